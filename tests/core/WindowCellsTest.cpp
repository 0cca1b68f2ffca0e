// The cells the windows hand to the core as the user types: the activity catalogue, the
// settings grids and the advice editor's text boxes.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/advice/AdviceTexts.h"
#include "core/person/ActivityCatalogue.h"
#include "core/person/Settings.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

TEST(WindowCells, CatalogueCellsOnlyOnceUnlockedAndNeverTheTitles) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 5, 0, "Simma"));
  EXPECT_EQ(s.Person.ActivityCatalogue[5][0], "");
  f.dialogs.inputs = {"valnotr"};
  ASSERT_TRUE(UnlockActivityCatalogue(s));
  EXPECT_TRUE(SetActivityCatalogueCell(s.Person, 5, 0, "Simma"));
  EXPECT_TRUE(SetActivityCatalogueCell(s.Person, 5, 1, "6,0"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 0, 0, "Ny titel"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 300, 0, "Utanf\xF6r"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 5, 2, "x"));
  EXPECT_EQ(s.Person.ActivityCatalogue[0][0], "Aktivitet");
  ASSERT_TRUE(SaveActivityCatalogue(s));
  const std::string saved = test::ReadFile(f.dir / "aktiv.txt");
  EXPECT_NE(saved.find("\r\nSimma\r\n6,0\r\n"), std::string::npos);
}

TEST(WindowCells, SettingsCellsOnlyWhileUnlocked) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_FALSE(SetSettingsCell(s.Person, 0, "40"));
  EXPECT_EQ(s.Person.TypedSettings.Texts[0], "25");
  f.dialogs.inputs = {"VALNOTR"};
  ASSERT_TRUE(UnlockSettings(s));
  EXPECT_TRUE(SetSettingsCell(s.Person, 0, "40"));
  EXPECT_TRUE(SetSettingsCell(s.Person, 9, "8,5"));
  EXPECT_FALSE(SetSettingsCell(s.Person, 10, "1"));
  ASSERT_TRUE(ApplySettings(s));
  EXPECT_FLOAT_EQ(s.Person.Settings.MealShare[0], 0.40f);
  EXPECT_FLOAT_EQ(s.Person.Settings.IdealSaturatedPct, 8.5f);
}

TEST(WindowCells, AdviceTextBoxesSplitIntoLines) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"Ät mer"_w, {"Ät mer"_w}},
      {"a\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\rc", {"a", "b", "c"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
  };
  for (const Case& c : cases) {
    SetAdviceEditorText(s.Ref, 6, c.text);
    EXPECT_EQ(s.Ref.AdviceBoxes[6], c.lines) << c.text;
  }
  SetAdviceEditorText(s.Ref, 6, "Bra!\r\nFortsätt så.\r\n\r\nsparas ej"_w);
  EXPECT_EQ(AdviceEditorText(s.Ref, 6), "Bra!\nFortsätt så.\n\nsparas ej"_w);
  SetAdviceEditorText(s.Ref, 32, "utanför"_w);  // no such box
  EXPECT_EQ(AdviceEditorText(s.Ref, 32), "");
  ASSERT_TRUE(SaveAdviceTexts(s));
  EXPECT_EQ(s.Ref.AdviceLines, (std::vector<std::string>{"M7 Bra!", "M7 Fortsätt så."_w}));
}

}  // namespace
}  // namespace nv
