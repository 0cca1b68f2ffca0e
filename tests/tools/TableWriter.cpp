// A second program for the tests: sets one field of one record of a table and commits it,
// as another NUTRIVAL (or its table window) would.
//   nutrival-table-writer DIR TABLE KEY FIELD VALUE

#include <cstdio>

#include "core/catalogue/TableStore.h"
#include "core/text/Utf8Bytes.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: nutrival-table-writer DIR TABLE KEY FIELD VALUE\n");
    return 2;
  }
  auto opened = nv::TableStore::Open(argv[1], argv[2]);
  if (!opened) {
    std::fprintf(stderr, "%s\n", nv::Utf8Chars(opened.error()).c_str());
    return 1;
  }
  const auto& t = *opened;
  if (!t->FindKey(argv[3])) {
    std::fprintf(stderr, "not written: no record %s\n", argv[3]);
    return 1;
  }
  const nv::Status written =
      t->Edit().and_then([&] { return t->SetText(argv[4], argv[5]); }).and_then([&] {
        return t->Post();
      });
  if (!written) {
    std::fprintf(stderr, "not written: %s\n", nv::Utf8Chars(written.error()).c_str());
    return 1;
  }
  return 0;
}
