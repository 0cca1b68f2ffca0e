/*
 * Copies the food table into the session's in-memory food list and gathers the distinct food
 * groups. BuildFoodList walks nvbase100 in the order of its "livsmedel" index, reads six fields of
 * each row cut to the widths of TFoodListEntry, and passes each grupp1 to AddSortedUnique, which
 * keeps the group list in Swedish alphabetical order with no duplicates.
 */
#include "core/catalogue/FoodList.h"

#include <algorithm>

#include "core/catalogue/ReferenceData.h"
#include "core/text/Collation.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

void AddSortedUnique(std::vector<std::string>& list, const std::string& text) {
  auto less = [](const std::string& a, const std::string& b) { return SwedishCompare(a, b) < 0; };
  // lower_bound needs the list already sorted by SwedishCompare. The equality check looks only at
  // the insertion point, so an exact duplicate is dropped.
  auto it = std::lower_bound(list.begin(), list.end(), text, less);
  if (it != list.end() && *it == text) return;
  list.insert(it, text);
}

void BuildFoodList(ReferenceData& ref) {
  ref.FoodList.clear();
  ref.GroupList.clear();
  // "Bröd" is always in the group list, even with no food table or no food in that group.
  AddSortedUnique(ref.GroupList, "Bröd"_w);
  if (!ref.Foods) return;
  TableStore& t = *ref.Foods;
  t.SelectIndex("livsmedel");
  const int kod = t.FieldIndex("kod"), name = t.FieldIndex("livsmedel"),
            g1 = t.FieldIndex("grupp1"), g2 = t.FieldIndex("grupp2"), unit = t.FieldIndex("enhet"),
            portion = t.FieldIndex("portionsstorlek");
  ref.FoodList.reserve(static_cast<std::size_t>(t.RecordCount()));
  std::string lastGroup;
  bool haveLast = false;
  // First is given the fields the loop reads; every row is read again into a fresh entry.
  for (t.First({kod, name, g1, g2, unit, portion}); !t.Eof(); t.Next()) {
    TFoodListEntry e;
    t.ReadText(kod, e.kod, 12);
    t.ReadText(name, e.livsmedel, 80);
    t.ReadText(g1, e.grupp1, 30);
    t.ReadText(g2, e.grupp2, 30);
    t.ReadText(unit, e.enhet, 8);
    t.ReadText(portion, e.portionsstorlek, 8);
    // Consecutive foods mostly share a group: skip the search then.
    if (!haveLast || e.grupp1 != lastGroup) {
      AddSortedUnique(ref.GroupList, e.grupp1);
      lastGroup = e.grupp1;
      haveLast = true;
    }
    ref.FoodList.push_back(std::move(e));
  }
}

}  // namespace nv
