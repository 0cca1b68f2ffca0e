#include "core/plan/MealEditing.h"

#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {

namespace {

UnitChoice Unit(double grams, std::string_view unit) {
  UnitChoice c;
  c.Text = PadRight(Whole(grams), 3) + " g/" + std::string(unit);
  // The amount is the one the text shows: the grams before its first blank.
  c.Grams = ParseNumber(std::string_view(c.Text).substr(0, c.Text.find(' ')));
  c.Unit = std::string(unit);
  return c;
}

}  // namespace

std::vector<UnitChoice> UnitChoices(const TMealRow& row) {
  std::vector<UnitChoice> items;
  items.push_back({row.Name, {}, 0.0f});
  for (const AltUnitEntry& alt : row.AltUnit) {
    const double grams = alt.Grams;
    if (grams <= 0.001) continue;
    items.push_back(Unit(grams, alt.Name));
    if (alt.Name == "dl") {
      items.push_back(Unit(grams / 6.6, "msk"));
      items.push_back(Unit(grams / 20.0, "tsk"));
    }
  }
  return items;
}

}  // namespace nv
