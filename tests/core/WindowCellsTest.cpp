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

// Every edit is refused until UnlockActivityCatalogue succeeds with the scripted password. After
// that, row 0 (the titles), row 300 and column 2 are still refused, and the title cell keeps
// "Aktivitet".
TEST(WindowCells, CatalogueCellsOnlyOnceUnlockedAndNeverTheTitles) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 5, 0, "Simma"));
  EXPECT_EQ(s.Person.ActivityCatalogue[5][0], "");
  // The next input dialog answers with this text.
  f.dialogs.inputs = {"valnotr"};
  ASSERT_TRUE(UnlockActivityCatalogue(s.Ui, s.Person));
  EXPECT_TRUE(SetActivityCatalogueCell(s.Person, 5, 0, "Simma"));
  EXPECT_TRUE(SetActivityCatalogueCell(s.Person, 5, 1, "6,0"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 0, 0, "Ny titel"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 300, 0, "Utanf\xF6r"));
  EXPECT_FALSE(SetActivityCatalogueCell(s.Person, 5, 2, "x"));
  EXPECT_EQ(s.Person.ActivityCatalogue[0][0], "Aktivitet");
  // aktiv.txt holds one cell per CRLF line, so the new row appears as consecutive lines.
  ASSERT_TRUE(SaveActivityCatalogue(s.Ui, s.Dir, s.Person.ActivityCatalogue));
  const std::string saved = test::ReadFile(f.dir / "aktiv.txt");
  EXPECT_NE(saved.find("\r\nSimma\r\n6,0\r\n"), std::string::npos);
}

// The settings window types into its own copy of the cells; "Verkställ" hands them over.
TEST(WindowCells, TypedSettingsCellsTakeEffectWhenApplied) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  // A copy of the cells; nothing changes in the session until ApplySettings.
  SettingsCells cells = s.Person.SettingsTexts;
  EXPECT_EQ(cells[0], "25");
  cells[0] = "40";
  // Cell 0 is a meal share in percent ("40" becomes 0.40), and cell 9 takes a decimal comma ("8,5"
  // becomes 8.5).
  cells[9] = "8,5";
  EXPECT_EQ(s.Person.SettingsTexts[0], "25");  // nothing in use before "Verkställ"
  EXPECT_FLOAT_EQ(s.Person.Settings().MealShare[0], 0.25f);
  // Applying parses the cells into the settings and copies them into SettingsTexts.
  ASSERT_TRUE(ApplySettings(s.Ui, s.Person, s.Dir, cells));
  EXPECT_FLOAT_EQ(s.Person.Settings().MealShare[0], 0.40f);
  EXPECT_FLOAT_EQ(s.Person.Settings().IdealSaturatedPct, 8.5f);
  EXPECT_EQ(s.Person.SettingsTexts, cells);
}

TEST(WindowCells, AdviceTextBoxesSplitIntoLines) {
  test::Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  AdviceTextBoxes boxes = SplitAdviceLines(s.Ref.AdviceLines);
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
  // Splitting accepts \n, \r\n and \r. One final line end adds no empty line, while a lone "\n"
  // gives a single empty line, and inner empty lines are kept.
  for (const Case& c : cases) {
    SetAdviceEditorText(boxes, 6, c.text);
    EXPECT_EQ(boxes[6], c.lines) << c.text;
  }
  SetAdviceEditorText(boxes, 6, "Bra!\r\nFortsätt så.\r\n\r\nsparas ej"_w);
  // Reading a box joins its lines with \n.
  EXPECT_EQ(AdviceEditorText(boxes, 6), "Bra!\nFortsätt så.\n\nsparas ej"_w);
  // Box 32 and box -1 are out of range: setting is ignored and reading gives an empty string.
  SetAdviceEditorText(boxes, 32, "utanför"_w);  // no such box
  EXPECT_EQ(AdviceEditorText(boxes, 32), "");
  EXPECT_EQ(AdviceEditorText(boxes, -1), "");
  EXPECT_TRUE(s.Ref.AdviceLines.empty());  // the editor's boxes until saved
  // Saving prefixes each line with "M" and the box number plus one (box 6 gives M7). It stops at
  // the first empty line, so "sparas ej" is not saved.
  ASSERT_TRUE(SaveAdviceTexts(s.Ui, s.Dir, s.Ref, boxes));
  EXPECT_EQ(s.Ref.AdviceLines, (std::vector<std::string>{"M7 Bra!", "M7 Fortsätt så."_w}));
}

}  // namespace
}  // namespace nv
