#pragma once
// Small fixed grouping tables for the targets that fuzz the other one, or the export.

#include "core/catalogue/FoodGrouping.h"

namespace nv::fuzz {

inline const CellTable& FixedGroups() {
  static const CellTable t = *ParseCsv(
      "Gruppering,Bildgrupp,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,"
      "Port3,Enhet4,Port4\nBröd,Bröd,skiva,35,st,60,,,,,,\n");
  return t;
}

inline const CellTable& FixedUnits() {
  static const CellTable t = *ParseCsv(
      "Nyckelord,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,Port3,"
      "Enhet4,Port4\nbulle,st,40,,,,,,,,\n");
  return t;
}

// Every choice a grouping gives must be whole: a picture group and units.
inline void RequireChoices(const FoodGrouping& g) {
  for (const char* name : {"BULLE", "Bröd", "x"}) {
    for (const char* group : {"Bröd", "Övrigt", ""}) {
      const auto c = g.For(name, group);
      if (!c.grupp2 || !c.units) __builtin_trap();
    }
  }
}

}  // namespace nv::fuzz
