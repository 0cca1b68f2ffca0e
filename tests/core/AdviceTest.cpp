/*
 * Tests the advice texts and the tips built from them. Advice lines are tagged M1 to M32; they are
 * split into one box per tag, edited, and saved back to info.txt. For each of eight topics, the
 * tips pick the texts of the band that the day's percentage of the requirement falls in: topic i
 * uses tags 4i+1 to 4i+4, so protein uses tags 5 to 8. The helpers give one line per tag and the
 * units of the advised nutrients, and Under takes the advice lines under a topic's header. Other
 * tests cover the file being missing or unwritable, the editor's password, and notes on incomplete
 * sums.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "core/advice/AdviceTexts.h"
#include "core/advice/Tips.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::test {
namespace {
using namespace literals;

// One line per tag, "text k", plus a second energy-good line.
std::vector<std::string> OneLinePerTag() {
  std::vector<std::string> lines;
  for (int k = 1; k <= kAdviceTextCount; ++k)
    lines.push_back(AdviceTag(k) + "text " + std::to_string(k));
  // A second line for tag 3, the good band of energy, shows that every line of a tag is shown, in
  // file order.
  lines.push_back("M3 text 3b");
  return lines;
}

// The units of the advised nutrients, as the bundled catalogue gives them.
NutrientCatalogue Units() {
  NutrientCatalogue c{};
  for (int n : {nutrient::Protein, nutrient::Fat, nutrient::Carbohydrate, nutrient::Fibre})
    c[static_cast<std::size_t>(n)].Unit = "g";
  for (int n : {nutrient::VitaminC, nutrient::Iron, nutrient::Calcium})
    c[static_cast<std::size_t>(n)].Unit = "mg";
  c[nutrient::EnergyKcal].Unit = "kc";
  return c;
}

// The advice lines that follow a header starting with prefix, up to the empty line.
std::vector<std::string> Under(const std::vector<std::string>& tips, std::string_view prefix) {
  // Matches the first line that starts with prefix; returns empty if there is none, otherwise
  // every line up to the next empty line or the end.
  auto it = std::find_if(tips.begin(), tips.end(), [&](const std::string& l) {
    return l.compare(0, prefix.size(), prefix) == 0;
  });
  std::vector<std::string> out;
  if (it == tips.end()) return out;
  for (++it; it != tips.end() && !it->empty(); ++it) out.push_back(*it);
  return out;
}

TEST(AdviceTexts, TagsBelongToExactlyOneText) {
  EXPECT_TRUE(HasAdviceTag("M1 a", 1));
  // A tag counts only when a space follows it, so "M10" is not tag 1, a bare "M1" has no tag, and
  // lower case is not matched.
  EXPECT_FALSE(HasAdviceTag("M10 a", 1));
  EXPECT_TRUE(HasAdviceTag("M10 a", 10));
  EXPECT_FALSE(HasAdviceTag("M1", 1));
  EXPECT_FALSE(HasAdviceTag("m1 a", 1));
  const auto boxes = SplitAdviceLines(
      {"M10 tio", "M1 ett", "x M1 inte", "M1 ett igen", "M32 sist", "M33 ingen", "M1", ""});
  // Box index is tag − 1. Lines without a leading tag, "M33", a bare "M1" and the empty line go
  // into no box.
  EXPECT_EQ(boxes[0], (std::vector<std::string>{"ett", "ett igen"}));
  EXPECT_EQ(boxes[9], (std::vector<std::string>{"tio"}));
  EXPECT_EQ(boxes[31], (std::vector<std::string>{"sist"}));
}

TEST(AdviceTexts, SavingKeepsEachBoxUpToItsFirstEmptyLine) {
  AdviceTextBoxes boxes;
  boxes[2] = {"c1", "c2", "", "lost"};
  boxes[0] = {"a1"};
  boxes[31] = {"", "lost too"};
  // Each box stops at its first empty line, so box 31, which starts empty, writes nothing. The
  // output is in tag order, with the tag added back.
  EXPECT_EQ(JoinAdviceTexts(boxes), (std::vector<std::string>{"M1 a1", "M3 c1", "M3 c2"}));
}

TEST(AdviceTexts, LoadedAtStartAndSavedBack) {
  Fixture f;
  // CR, LF and CR LF line ends; the order in the file does not matter.
  WriteFile(f.dir / "info.txt", "M2 l\xE5g\rM1 f\xF6rst\nM10 tio\r\nutan tagg\r\nM1 sedan\r\n");
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  EXPECT_TRUE(f.dialogs.messages.empty());
  // All five lines are kept in memory, the untagged one too; only the split drops it.
  EXPECT_EQ(s.Ref.AdviceLines.size(), 5u);
  AdviceTextBoxes boxes = SplitAdviceLines(s.Ref.AdviceLines);
  EXPECT_EQ(boxes[0], (std::vector<std::string>{"f\xF6rst", "sedan"}));
  EXPECT_EQ(boxes[1], (std::vector<std::string>{"l\xE5g"}));
  EXPECT_EQ(boxes[9], (std::vector<std::string>{"tio"}));

  boxes[1] = {"ny", "", "bort"};
  ASSERT_TRUE(SaveAdviceTexts(s.Ui, s.Dir, s.Ref, boxes));
  // The saved file is in tag order with CR LF endings; the untagged line and the text after box
  // 2's empty line are gone.
  EXPECT_EQ(ReadFile(f.dir / "info.txt"), "M1 f\xF6rst\r\nM1 sedan\r\nM2 ny\r\nM10 tio\r\n");
  EXPECT_EQ(s.Ref.AdviceLines,
            (std::vector<std::string>{"M1 f\xF6rst", "M1 sedan", "M2 ny", "M10 tio"}));
}

TEST(AdviceTexts, UnwritableFileKeepsTheNewTextsInMemory) {
  Fixture f;
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  std::filesystem::remove(f.dir / "info.txt");
  // A directory in place of the file makes writing fail.
  std::filesystem::create_directory(f.dir / "info.txt");  // cannot be replaced by a file
  AdviceTextBoxes boxes = SplitAdviceLines(s.Ref.AdviceLines);
  boxes[4] = {"protein"};
  EXPECT_FALSE(SaveAdviceTexts(s.Ui, s.Dir, s.Ref, boxes));
  EXPECT_EQ(f.dialogs.messages, (std::vector<std::string>{"Kan ej spara tips-texterna"}));
  // The texts in memory are replaced even though the file could not be written.
  EXPECT_EQ(s.Ref.AdviceLines, (std::vector<std::string>{"M5 protein"}));
}

TEST(AdviceTexts, MissingFileIsReportedAndTheRunGoesOn) {
  Fixture f;
  std::filesystem::create_directory(f.dir / "info.txt");  // present but unreadable as a file
  ASSERT_TRUE(f.Start());
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find("info.txt"), std::string::npos);
  EXPECT_TRUE(f.s().Ref.AdviceLines.empty());
  EXPECT_TRUE(SplitAdviceLines(f.s().Ref.AdviceLines)[0].empty());
  // The advice then shows the header lines only.
  const auto tips = ComputeTips(f.s().Analysis, f.s().Doc.Day(), f.s().Ref);
  // 2 warning lines plus 8 topics, each a header and an empty line: 2 + 16 = 18.
  EXPECT_EQ(tips.size(), 2u + 8 * 2);
}

TEST(AdviceTexts, EditorPassword) {
  struct Case {
    std::optional<std::string> typed;
    bool opens;
    bool refused;
  };
  // The password matches without regard to case; a trailing space or an empty answer is refused
  // with a message; cancelling is refused silently.
  const Case cases[] = {{"VALNOTR", true, false},
                        {"valNotr", true, false},
                        {"VALNOTR ", false, true},
                        {"", false, true},
                        {std::nullopt, false, false}};
  for (const Case& c : cases) {
    Fixture f;
    ASSERT_TRUE(f.Start());
    // The editor asks only for its own password, so a different edit password must not unlock it.
    f.s().EditPassword = "ANNAT";  // the password file does not apply here
    f.dialogs.inputs.push_back(c.typed);
    EXPECT_EQ(OpenAdviceEditor(f.s().Ui), c.opens) << c.typed.value_or("<cancel>");
    EXPECT_EQ(f.dialogs.prompts, (std::vector<std::string>{"Ange VALNOTR lösenord"_w}));
    EXPECT_EQ(f.dialogs.messages.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(f.dialogs.messages[0], "Fel lösenord!"_w);
    }
  }
  // Captions follow the box index: 0 is the lowest band of energy, 31 the highest band of calcium.
  EXPECT_EQ(AdviceEditorCaptions()[0], "Energi mkt låg"_w);
  EXPECT_EQ(AdviceEditorCaptions()[31], "Kalc högt"_w);
}

TEST(Tips, BandsByPercentage) {
  struct Case {
    float percent;
    const char* text;
  };
  // Each band's lower edge is inclusive: below 25 gives tag 5, 25 to below 85 tag 6, 85 to below
  // 115 tag 7, and 115 up tag 8.
  const Case cases[] = {{0.0f, "text 5"},   {24.99f, "text 5"}, {25.0f, "text 6"},
                        {84.99f, "text 6"}, {85.0f, "text 7"},  {114.99f, "text 7"},
                        {115.0f, "text 8"}, {300.0f, "text 8"}};
  for (const Case& c : cases) {
    TNutrientTotals t;
    t.DayPercent[2][Slot(nutrient::Protein)] = c.percent;
    const auto tips = TipsText(t, 2, OneLinePerTag(), Units());
    EXPECT_EQ(Under(tips, "Protein ("), (std::vector<std::string>{c.text})) << c.percent;
  }
}

TEST(Tips, HeadersAndTheEnergyRule) {
  TNutrientTotals t;
  const int day = 0;
  t.DaySum[day][Slot(nutrient::EnergyKcal)] = 1849.5f;
  t.DayPercent[day][Slot(nutrient::EnergyKcal)] = 10.0f;  // shown, not tested
  t.DayPercent[day][Slot(nutrient::EnergyKj)] = 91.5f;    // tested: the good band
  t.DaySum[day][Slot(nutrient::Protein)] = 63.5f;
  t.DayPercent[day][Slot(nutrient::Protein)] = 106.5f;
  t.DaySum[day][Slot(nutrient::VitaminC)] = 80.4f;
  t.DayPercent[day][Slot(nutrient::VitaminC)] = 107.0f;
  t.DaySum[day][Slot(nutrient::Calcium)] = 330.0f;
  t.DayPercent[day][Slot(nutrient::Calcium)] = 37.0f;
  const auto tips = TipsText(t, day, OneLinePerTag(), Units());
  ASSERT_GE(tips.size(), 3u);
  EXPECT_EQ(tips[0], "OBS! TIPSEN FÖRUTSÄTTER ATT DU ANGETT ALLT DU ÄTIT UNDER DAGEN."_w);
  EXPECT_EQ(tips[1], "");
  // Halves round up in the header: 1849.5 kcal shows as 1850, and later 63.5 g as 64 and 106.5 %
  // as 107.
  EXPECT_EQ(tips[2], "kcal (1850 kcal = 10% av dagsbehovet)");
  // Two lines of the same tag, in file order.
  EXPECT_EQ(Under(tips, "kcal ("), (std::vector<std::string>{"text 3", "text 3b"}));
  EXPECT_NE(std::find(tips.begin(), tips.end(), "Protein (64 g = 107% av dagsbehovet)"),
            tips.end());
  // Each amount in its nutrient's unit: milligrams of vitamin C and calcium, not grams.
  EXPECT_NE(std::find(tips.begin(), tips.end(), "C-vitamin (80 mg = 107% av dagsbehovet)"),
            tips.end());
  EXPECT_NE(std::find(tips.begin(), tips.end(), "Kalcium (330 mg = 37% av dagsbehovet)"),
            tips.end());
  // A nutrient with nothing eaten still gets its header, with 0 mg and 0 %.
  EXPECT_NE(std::find(tips.begin(), tips.end(), "Järn (0 mg = 0% av dagsbehovet)"_w), tips.end());
  // The eight topics in order, each with its text and an empty line.
  const char8_t* headers[] = {u8"kcal (",  u8"Protein (",   u8"Fett (", u8"Kolhydrat (",
                              u8"Fiber (", u8"C-vitamin (", u8"Järn (", u8"Kalcium ("};
  // Starts after the warning and its empty line. Each topic takes its header, its advice lines and
  // an empty line, so ending exactly at the size shows that nothing else was added.
  std::size_t at = 2;
  for (const char8_t* h : headers) {
    const std::string header = FromUtf8(h);
    ASSERT_LT(at, tips.size());
    EXPECT_EQ(tips[at].compare(0, header.size(), header), 0) << AsChars(h);
    at += Under(tips, header).size() + 2;
  }
  EXPECT_EQ(at, tips.size());
}

// A day's sum that lacks some foods' values says so under its heading, before the advice.
TEST(Tips, AnIncompleteSumIsToldBeforeItsAdvice) {
  TNutrientTotals t;
  TCompleteness& known = t.DayCompleteness[2];
  // Iron is missing for 1 of 2 foods, 100 of 200 g, which gives the 50 % in the note.
  known.Foods = 2;
  known.Grams = 200.0f;
  known.MissingFoods[Slot(nutrient::Iron)] = 1;
  known.MissingGrams[Slot(nutrient::Iron)] = 100.0f;
  const auto tips = TipsText(t, 2, OneLinePerTag(), Units());
  const auto iron = std::find(tips.begin(), tips.end(), "Järn (0 mg = 0% av dagsbehovet)"_w);
  ASSERT_NE(iron, tips.end());
  EXPECT_EQ(*(iron + 1), "Obs! Värdet saknas för 1 av 2 livsmedel (50 % av vikten)."_w);
  EXPECT_EQ(std::count_if(tips.begin(), tips.end(),
                          [](const std::string& l) { return l.rfind("Obs! ", 0) == 0; }),
            1);
}

TEST(Tips, GateOnThePeriodAverageWhileTheAdviceDescribesTheCurrentDay) {
  Fixture f;
  WriteFile(f.dir / "info.txt", JoinCrLf(OneLinePerTag()));
  ASSERT_TRUE(f.Start());
  Session& s = f.s();
  // With no food anywhere, no tips are given, only a message.
  EXPECT_FALSE(MatTips(s.Ui, s.Analysis, s.Doc.Day(), s.Ref));
  EXPECT_EQ(
      f.dialogs.messages,
      (std::vector<std::string>{"När du har fyllt i vad du ätit visas här goda råd om maten."_w}));

  // Food only on the second day; the first day is current.
  PlanMeal breakfast = s.Doc.Meal(1, 0);
  TMealRow& row = breakfast[1];
  row.Code = "1";
  row.Grams = 100.0f;
  row.Per100g[Slot(nutrient::EnergyKj)] = 2000.0f;
  row.Per100g[Slot(nutrient::Protein)] = 50.0f;
  s.Doc.SetMeal(1, 0, breakfast);
  ASSERT_EQ(s.Doc.Day(), 0);
  const auto tips = MatTips(s.Ui, s.Analysis, s.Doc.Day(), s.Ref);
  ASSERT_TRUE(tips);
  // No new message this time: the average over the days passes the gate, although the current day
  // is empty.
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  for (const char* h : {"kcal (", "Protein (", "Fett (", "Kalcium ("}) {
    const auto text = Under(*tips, h);
    ASSERT_EQ(text.size(), 1u) << h;
    // substr(5) skips "text ", leaving the tag number; (tag − 1) % 4 == 0 picks tags 1, 5, 9 and
    // 29.
    const int tag = std::stoi(text[0].substr(5));
    EXPECT_EQ((tag - 1) % 4, 0) << h;  // the lowest band of each topic
  }
  // The second day: 50 g protein of 40 g is the high band.
  TCurrentNorm norm = s.Person.Norm();
  // 50 g against a requirement of 40 g is 125 %, which is in the band from 115 up, tag 8.
  norm.Requirement[Slot(nutrient::Protein)] = 40.0f;
  s.Person.SetNorm(norm);
  s.Doc.SelectDay(1);
  const auto second = ComputeTips(s.Analysis, s.Doc.Day(), s.Ref);
  EXPECT_EQ(Under(second, "Protein ("), (std::vector<std::string>{"text 8"}));
  EXPECT_NE(std::find(second.begin(), second.end(), "Protein (50 g = 125% av dagsbehovet)"),
            second.end());
}

}  // namespace
}  // namespace nv::test
