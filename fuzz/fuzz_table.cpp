// The table reader on a damaged table file: opening, the quick check, a walk in both
// orders reading every field, and a lookup. A read error must be reported, never taken
// for the end of the table silently.
#include <cstdint>
#include <string_view>

#include "../tests/core/TestSupport.h"
#include "core/catalogue/TableStore.h"

namespace {

void Walk(nv::TableStore& t) {
  std::size_t rows = 0;
  for (t.First(); !t.Eof() && rows < 10000; t.Next(), ++rows) {
    for (int i = 0; i < static_cast<int>(t.Fields().size()); ++i) {
      t.TextAt(i);
      t.FloatAt(i);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static nv::test::TempDir dir;
  std::error_code ec;
  for (const char* tail : {"-wal", "-shm", "-journal"}) {
    std::filesystem::remove(dir / (std::string("nvbase100.db") + tail), ec);
  }
  nv::test::WriteFile(dir / "nvbase100.db",
                      std::string_view(reinterpret_cast<const char*>(data), size));
  auto opened = nv::TableStore::Open(dir.path(), "nvbase100");
  if (!opened) {
    if (opened.error().empty()) __builtin_trap();
    return 0;
  }
  const auto& t = *opened;
  t->Check();
  t->SelectPrimaryIndex();
  Walk(*t);
  if (t->SelectIndex("livsmedel")) Walk(*t);
  t->FindKey("1");
  return 0;
}
