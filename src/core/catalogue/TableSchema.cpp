#include "core/catalogue/TableSchema.h"

#include "core/text/Literal.h"

namespace nv {
using namespace literals;

const std::array<std::string, 51>& NutrientFieldNames() {
  static const std::array<std::string, 51> names = {"Energi _kJ_ _kJ_"_w,
                                                    "Energi _kcal_ _kcal_"_w,
                                                    "Vatten _g_"_w,
                                                    "Aska _g_"_w,
                                                    "Protein _g_"_w,
                                                    "Fett _g_"_w,
                                                    "Kolhydrater _g_"_w,
                                                    "Retinol _mcg_"_w,
                                                    "Karoten _mcg_"_w,
                                                    "Retinolekv _mcg_"_w,
                                                    "D vitamin _mcg_"_w,
                                                    "a-Tokoferol _mg_"_w,
                                                    "Tiamin _mg_"_w,
                                                    "Askorbinsyra _mg_"_w,
                                                    "Riboflavin _mg_"_w,
                                                    "Niacin _mg_"_w,
                                                    "Niacinekv _mg_"_w,
                                                    "Vitamin B6 _mg_"_w,
                                                    "Vitamin B12 _mcg_"_w,
                                                    "Kalcium _mg_"_w,
                                                    "Fosfor _mg_"_w,
                                                    "Järn _mg_"_w,
                                                    "Magnesium _mg_"_w,
                                                    "Natrium _mg_"_w,
                                                    "Kalium _mg_"_w,
                                                    "Zink _mg_"_w,
                                                    "Mättade fettsyror _g_"_w,
                                                    "Enkelomättade fettsyror _"_w,
                                                    "Fleromättade fettsyror _g"_w,
                                                    "Kolesterol _mg_"_w,
                                                    "Monosackarider _g_"_w,
                                                    "Disackarider _g_"_w,
                                                    "Sackaros _g_"_w,
                                                    "Fibrer _g_"_w,
                                                    "Alkohol _g_"_w,
                                                    "Fettsyra C4-C10 _g_"_w,
                                                    "Fettsyra C12:0 _g_"_w,
                                                    "Fettsyra C14:0 _g_"_w,
                                                    "Fettsyra C16:0 _g_"_w,
                                                    "Fettsyra C18:0 _g_"_w,
                                                    "Fettsyra C20:0 _g_"_w,
                                                    "Fettsyra C16:1 _g_"_w,
                                                    "Fettsyra C18:1 _g_"_w,
                                                    "Fettsyra C18:2 _g_"_w,
                                                    "Fettsyra C18:3 _g_"_w,
                                                    "Fettsyra C20:4 _g_"_w,
                                                    "Fettsyra C20:5 _g_"_w,
                                                    "Fettsyra C22:5 _g_"_w,
                                                    "Fettsyra C22:6 _g_"_w,
                                                    "Folat _mcg_"_w,
                                                    "Selen _mcg_"_w};
  return names;
}

namespace {

// Fields 0..13, shared in shape by the food and norms tables.
std::vector<FieldDef> LeadingFields(const std::string& keyName, FieldType keyType, int keySize,
                                    const std::string& nameField) {
  return {{keyName, keyType, keySize},
          {nameField, FieldType::Text, 100},
          {"Portionsstorlek", FieldType::Float, 0},
          {"Enhet", FieldType::Text, 10},
          {"Grupp1", FieldType::Text, 30},
          {"Grupp2", FieldType::Text, 30},
          {"kgpris", FieldType::Text, 10},
          {"Datum", FieldType::Text, 10},
          {"Grossist", FieldType::Text, 12},
          {"Grossartnr", FieldType::Text, 20},
          {"ean", FieldType::Text, 20},
          {"Res1", FieldType::Text, 20},
          {"Res2", FieldType::Text, 20},
          {"Avfall _%_", FieldType::Float, 0}};
}

void AddNutrients(std::vector<FieldDef>& fields) {
  for (const auto& n : NutrientFieldNames()) fields.push_back({n, FieldType::Float, 0});
}

}  // namespace

TableDef FoodTableDef(const std::string& name) {
  TableDef def;
  def.name = name;
  def.fields = LeadingFields("Kod", FieldType::Text, 12, "Livsmedel");
  AddNutrients(def.fields);
  for (int k = 1; k <= 4; ++k) {
    def.fields.push_back({"port" + std::to_string(k), FieldType::Float, 0});
    def.fields.push_back({"enhet" + std::to_string(k), FieldType::Text, 16});
  }
  def.primaryKey = "Kod";
  def.indexes = {{"livsmedel", "Livsmedel"}};
  return def;
}

TableDef NormsTableDef() {
  TableDef def;
  def.name = "normer";
  def.fields = LeadingFields("Nr", FieldType::Integer, 0, "Norm");
  AddNutrients(def.fields);
  def.primaryKey = "Nr";
  return def;
}

}  // namespace nv
