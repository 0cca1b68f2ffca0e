/*
 * Builds the food table browser's grid columns once and implements the window's actions: choosing
 * the order, unlocking with a password, filtering keys, showing and parsing the guideline group,
 * and opening nvextra for edits. FoodTableColumns turns nvbase100's specs into columns and appends
 * nvextra's guideline group and extra values as companion columns. It then gives each remaining
 * column an upper limit. ChooseFoodTableOrder and UnlockFoodTable change the FoodTableBrowser
 * state, and FoodTableKeyPress reads it.
 */
#include "core/advice/FoodTableBrowser.h"

#include <algorithm>

#include "core/catalogue/CellTable.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableSchema.h"
#include "core/ports/Dialogs.h"
#include "core/ports/Password.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;

const std::string kGuidelineGroupField = "Kostradsgrupp";
const std::string kFoodTableCaption = "Näring per 100 gram"_w;
const std::string kFoodTableNumberOrder = "Nummerordning";
const std::string kFoodTableAlphabetical = "Alfabetisk ordning";
const std::string kFoodTableUnlockButton = "Ändra i livsmedelstabellen."_w;
const std::string kFoodTablePriceListButton = "Skriv prislista";

const std::vector<TableGridColumn>& FoodTableColumns() {
  // Built on the first call by an immediately invoked lambda. Because the vector is static, the
  // returned reference stays valid for the rest of the run.
  static const std::vector<TableGridColumn> columns = [] {
    // A named flag for the third spec field. It is set on every nutrient column except folate.
    const bool f = true;  // "0.##"
    std::vector<GridColumnSpec> specs = {
        {"Kod", ""},
        {"Livsmedel", ""},
        {"Portionsstorlek", "Portstorlek"},
        {"Enhet", ""},
        {"Grupp2", "Bildgrupp"},
        {"Grupp1", "Utökad grupp"_w},
        {"kgpris", ""},
        {"Energi _kJ_ _kJ_", "kJ", f},
        {"Energi _kcal_ _kcal_", "kcal", f},
        {"Protein _g_", "Prot g", f},
        {"Fett _g_", "Fett g", f},
        {"Kolhydrater _g_", "Kolh g", f},
        {"Fibrer _g_", "Fibrer g", f},
        {"Askorbinsyra _mg_", "C vit mg", f},
        {"Järn _mg_"_w, "Järn mg"_w, f},
        {"Kalcium _mg_", "Kalcium  mg", f},
        {"Retinol _mcg_", "Retinol  ug", f},
        {"Karoten _mcg_", "Karoten ug", f},
        {"Retinolekv _mcg_", "Retinolekv  ug", f},
        {"D vitamin _mcg_", "D vit", f},
        {"a-Tokoferol _mg_", "a-Tokoferol  mg", f},
        {"Tiamin _mg_", "Tiamin  mg", f},
        {"Riboflavin _mg_", "Riboflavin  mg", f},
        {"Niacin _mg_", "Niacin  mg", f},
        {"Niacinekv _mg_", "Niacinekv  mg", f},
        {"Vitamin B6 _mg_", "B6 mg", f},
        {"Vitamin B12 _mcg_", "B12 ug", f},
        {"Fosfor _mg_", "Fosfor  mg", f},
        {"Magnesium _mg_", "Magnesium mg", f},
        {"Natrium _mg_", "Natrium mg", f},
        {"Kalium _mg_", "Kalium mg", f},
        {"Zink _mg_", "Zink mg", f},
        {"Mättade fettsyror _g_"_w, "Mättat fett g"_w, f},
        {"Enkelomättade fettsyror _"_w, "Enkelomättat fett g"_w, f},
        {"Fleromättade fettsyror _g"_w, "Fleromättat fett g"_w, f},
        {"Kolesterol _mg_", "Kolesterol mg", f},
        {"Monosackarider _g_", "Monosackarider g", f},
        {"Disackarider _g_", "Disackarider g", f},
        {"Sackaros _g_", "Sackaros g", f},
        {"Alkohol _g_", "Alkohol g", f},
    };
    // Fourteen fatty acid columns whose field names follow the pattern "Fettsyra <acid> _g_", for
    // example "Fettsyra C18:2 _g_". Each has an empty second field.
    for (const char* acid : {"C4-C10", "C12:0", "C14:0", "C16:0", "C18:0", "C20:0", "C16:1",
                             "C18:1", "C18:2", "C18:3", "C20:4", "C20:5", "C22:5", "C22:6"}) {
      specs.push_back({std::string("Fettsyra ") + acid + " _g_", "", f});
    }
    specs.push_back({"Folat _mcg_", "Folat ug"});  // the one nutrient without a format
    specs.push_back({"Selen _mcg_", "Selen ug", f});
    specs.push_back({"Vatten _g_", "", f});
    // The alternative units are appended in pairs: port1, enhet1, and so on up to port4, enhet4.
    for (int k = 1; k <= 4; ++k) {
      specs.push_back({"port" + std::to_string(k), ""});
      specs.push_back({"enhet" + std::to_string(k), ""});
    }
    std::vector<TableGridColumn> columns = GridColumns(FoodTableDef("nvbase100"), specs);
    // The guideline group and the extra values, from nvextra.
    const TableDef extras = ExtrasTableDef();
    // The guideline group is nvextra's last field. The extra values read fields 1 onward in
    // ExtraColumns order, so extra 0 uses fields[1].
    columns.push_back({extras.fields.back(), "Kostrådsgrupp"_w, false, {}, true});
    for (std::size_t i = 0; i < ExtraColumns().size(); ++i) {
      const ExtraColumn& e = ExtraColumns()[i];
      // A unit of "mcg" is shown as "ug", matching the nvbase100 captions above.
      const std::string unit = e.unit == "mcg" ? "ug" : e.unit;
      columns.push_back({extras.fields[1 + i], e.label + " " + unit, f, e.maxPer100g, true});
    }
    // What the plan reads from a food: a value outside these would count as none there.
    const auto& nutrients = NutrientFieldNames();
    // Nutrient columns take the plan's limit for their nutrient, and the price and portion columns
    // take fixed limits. Companion columns keep the limit they were given when appended.
    for (TableGridColumn& c : columns) {
      const std::string& name = c.Field.name;
      const auto n = std::find(nutrients.begin(), nutrients.end(), name);
      if (n != nutrients.end()) {
        // The name's position in NutrientFieldNames, offset by kFirstNutrient, is the nutrient
        // number. For example, the third name gives kFirstNutrient + 2.
        c.Max = MaxPer100g(kFirstNutrient + static_cast<int>(n - nutrients.begin()));
      } else if (name == "kgpris") {
        c.Max = kMaxPricePerKg;
      } else if (c.Companion) {
        continue;
      } else if (name == "Portionsstorlek" || name.rfind("port", 0) == 0) {
        c.Max = kMaxRowGrams;
      }
    }
    return columns;
  }();
  return columns;
}

std::string ChooseFoodTableOrder(FoodTableBrowser& b, FoodTableOrder order) {
  b.Order = order;
  if (order == FoodTableOrder::Alphabetical) {
    // The price list is printed in code order only.
    b.PriceListVisible = false;
    // Only alphabetical order names an index. The other orders return an empty name and show the
    // price list again.
    return "livsmedel";
  }
  b.PriceListVisible = true;
  return {};
}

bool UnlockFoodTable(Dialogs& ui, const std::string& password, FoodTableBrowser& b) {
  // Any result other than Right leaves the browser state unchanged.
  if (AskPassword(ui, password) != PasswordResult::Right) return false;
  b.Unlocked = true;
  b.InstructionVisible = true;
  ui.Message("Obs! Nu är det du som har ansvaret, ändringar går inte att ångra."_w);
  return true;
}

bool FoodTableKeyPress(Dialogs& ui, const FoodTableBrowser& b, GridKey key) {
  if (b.Unlocked || key == GridKey::Moves) return true;
  ui.Message(
      "För kunna skriva i tabellen måste du först klicka på knappen Ändra i livsmedelstabellen."_w);
  return false;
}

std::string GuidelineGroupCellText(std::string_view stored, std::string_view name,
                                   std::string_view agencyGroup,
                                   const GuidelineClassification* rules, bool editing) {
  const auto chosen = GuidelineGroupFromText(stored);
  // A stored text that names no known group is shown as stored, so an unrecognised value stays
  // visible. Only an empty stored value falls back to the rules.
  if (!stored.empty()) return chosen ? NameOf(*chosen).label : std::string(stored);
  if (editing || !rules) return {};
  return NameOf(rules->For(name, agencyGroup)).label;
}

Result<std::string> GuidelineGroupInput(std::string_view typed) {
  // Surrounding blanks are trimmed first, so a text of only blanks clears the choice just as an
  // empty text does.
  const std::string_view text = Trimmed(typed);
  if (text.empty()) return std::string();
  if (const auto group = GuidelineGroupFromText(text)) return std::string(NameOf(*group).id);
  std::string known;
  // The error message lists every group label, separated by commas.
  for (const auto& n : GuidelineGroupNames()) known += (known.empty() ? "" : ", ") + n.label;
  return Failure("Okänd kostrådsgrupp: "_w + std::string(text) + ". Skriv en av "_w + known + ".");
}

Status OpenExtrasForEditing(ReferenceData& ref, const std::filesystem::path& dbDir) {
  // Once ref.Extras is open, nothing is done. ref.Guidelines is cleared only after nvextra has
  // just been opened.
  if (ref.Extras) return {};
  std::error_code ec;
  // exists returns false when it reports an error, so an unreadable path also leads to Create. A
  // failure from Create converts to the returned Status as is.
  if (!std::filesystem::exists(TableStore::FileOf(dbDir, "nvextra"), ec)) {
    // A directory made before nvextra existed: its values start unknown.
    if (auto created = TableStore::Create(dbDir, ExtrasTableDef(), {}); !created) return created;
  }
  auto opened = TableStore::OpenChecked(dbDir, "nvextra");
  // The error from OpenChecked is wrapped in a Failure, and ref.Extras is left untouched.
  if (!opened) return Failure(opened.error());
  ref.Extras = std::move(*opened);
  ref.Guidelines.reset();
  return {};
}

const std::array<std::string, 3>& FoodTableInstruction() {
  static const std::array<std::string, 3> lines = {
      "När du ändrat på en rad ska du klicka på raden ovan för att ändringen "_w,
      "ska sparas. På slutet finns reservplatser för att lägga in nya livsmedel."_w,
      "OBS! Ändringarna träder i kraft när nu startat om Nutrival-programmet."_w,
  };
  return lines;
}

}  // namespace nv
