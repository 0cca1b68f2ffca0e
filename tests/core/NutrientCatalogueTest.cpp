#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/catalogue/NutrientCatalogue.h"
#include "core/person/NutrientSelection.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Literal.h"

namespace nv {
namespace {

struct Loaded {
  Status loaded;
  NutrientCatalogue cat{};
};

Loaded Load(std::string_view content) {
  test::TempDir dir;
  test::WriteFile(dir / "nvnamn.txt", content);
  Loaded l;
  l.loaded = LoadNutrientCatalogue(dir / "nvnamn.txt", l.cat);
  return l;
}

}  // namespace

TEST(NutrientCatalogue, ReadsNamesUnitsAndDecimals) {
  auto l = Load(
      "* comment line\r\n"
      "15 Energi kJ,0\r\n"
      "16xEnergi kcal,0\r\n"  // any separator character
      "19 Protein g,1 anything after\r\n"
      "22 Retinolekvivalent ug,0\r\n"  // long name: cut to 12
      "28 NoBlank,2\r\n"               // no blank before the comma
      "36 J\x94rn mg,1\r\n"            // DOS letter
      "19 Prot g,2\r\n");              // later line wins
  ASSERT_TRUE(l.loaded) << l.loaded.error();
  EXPECT_EQ(l.cat[15].ShortName, "Energi");
  EXPECT_EQ(l.cat[15].LabelName, "Energi kJ");
  EXPECT_EQ(l.cat[15].Unit, "kJ");
  EXPECT_EQ(l.cat[16].Unit, "kc");
  EXPECT_EQ(l.cat[16].LabelName, "Energi kcal");
  EXPECT_EQ(l.cat[19].ShortName, "Prot");
  EXPECT_EQ(l.cat[19].Decimals, 2);
  EXPECT_EQ(l.cat[22].ShortName, "Retinolekviv");
  EXPECT_EQ(l.cat[22].LabelName, "Retinolekviv");
  EXPECT_EQ(l.cat[28].ShortName, "");
  EXPECT_EQ(l.cat[28].Unit, "No");
  EXPECT_EQ(l.cat[28].LabelName, "NoBlank");
  EXPECT_EQ(l.cat[36].ShortName, "J\xF6rn");
  EXPECT_EQ(l.cat[17].LabelName, "");  // no line: empty entry
}

TEST(NutrientCatalogue, OnlyCommentsLeaveItEmpty) {
  auto l = Load("* a\r\n*b\r\n");
  ASSERT_TRUE(l.loaded) << l.loaded.error();
  for (int n = 15; n <= 65; ++n) EXPECT_TRUE(l.cat[n].LabelName.empty());
}

TEST(NutrientCatalogue, FormatErrorsAreReportedNeverStored) {
  const char* bad[] = {
      "xx Energi kJ,0\r\n",      // not a number
      "15 Energi kJ,0\r\n\r\n",  // an empty line
      "99 Energi kJ,0\r\n",      // outside 0..65
      "15 Energi kJ\r\n",        // no comma
      "15 Energi kJ,x\r\n",      // no decimals digit
  };
  for (const char* content : bad) {
    auto l = Load(content);
    ASSERT_FALSE(l.loaded) << content;
    EXPECT_EQ(l.loaded.error(), "Fel i namnfilen nvnamn.txt") << content;
  }
  NutrientCatalogue cat{};
  auto missing = LoadNutrientCatalogue("/nonexistent/nvnamn.txt", cat);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("nvnamn.txt"), std::string::npos);
}

// The catalogue the program is installed with: micrograms written "µg", and short names of
// at most 6 characters, so that the report's column titles (7 wide) keep a blank between.
TEST(NutrientCatalogue, TheBundledCatalogue) {
  using namespace literals;
  const auto text =
      WorkingText(test::ReadFile(std::filesystem::path(NUTRIVAL_DATA) / "nvnamn.txt"));
  ASSERT_TRUE(text);
  auto l = Load(*text);
  ASSERT_TRUE(l.loaded) << l.loaded.error();
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    const TNutrientInfo& info = l.cat[static_cast<std::size_t>(n)];
    EXPECT_FALSE(info.ShortName.empty()) << n;
    EXPECT_LE(info.ShortName.size(), 6u) << info.ShortName;
    EXPECT_NE(info.Unit, "ug") << n;
  }
  for (int n : {22, 23, 24, 25, 33, 64, 65}) EXPECT_EQ(l.cat[n].Unit, "µg"_w) << n;
  for (int n : {nutrient::VitaminC, nutrient::Iron, nutrient::Calcium})
    EXPECT_EQ(l.cat[n].Unit, "mg");
  // The selection window names retinol, carotene and retinol equivalents in the same unit.
  for (const SelectionBox& box : SelectionBoxes()) {
    if (box.Number >= 22 && box.Number <= 24) {
      EXPECT_EQ(box.Label.substr(box.Label.size() - 3), " " + l.cat[box.Number].Unit) << box.Label;
    }
  }
}

}  // namespace nv
