#pragma once
// A started session in a small temporary working directory, shared by the fuzz targets
// whose readers look foods up or recompute: built once, reset by each target per input.

#include <cstdio>
#include <cstdlib>

#include "../tests/core/Fixture.h"

namespace nv::fuzz {

inline test::Fixture& SharedFixture() {
  static test::Fixture f;
  return f;
}

inline Session& FuzzSession() {
  static Session* s = [] {
    test::Fixture& f = SharedFixture();
    f.WriteFoods({{"101",
                   "Mj\xF6lk",
                   "A",
                   "B",
                   "dl",
                   "103",
                   "12,5",
                   {{15, 270}, {19, 3.4}},
                   {{"glas", "206"}}},
                  {"102",
                   "Br\xF6"
                   "d",
                   "A",
                   "B",
                   "skiva",
                   "30",
                   "",
                   {{15, 1000}},
                   {}},
                  {"1", "Ett", "A", "B", "st", "1e30", "3e38", {{15, 1e30}}, {}}});
    f.WriteFoods({{"900", "Gammal", "A", "B", "st", "10", "1", {{15, 5}}, {}}}, "nvbase2005");
    f.WriteNorms({{2, "Man 15-18", {{15, 9000}}},
                  {12, "Kvinna 15-18", {{15, 8000}}},
                  {16, "Kvinna 76-", {{15, 7000}}}});
    if (auto e = f.Start()) {
      fprintf(stderr, "fuzz session: %s\n", e->c_str());
      abort();
    }
    return &f.s();
  }();
  SharedFixture().dialogs.messages.clear();
  return *s;
}

}  // namespace nv::fuzz
