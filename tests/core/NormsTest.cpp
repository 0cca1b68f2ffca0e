#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "core/app/PersonCommands.h"
#include "core/catalogue/TableStore.h"
#include "core/person/Norms.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

class NormsTest : public ::testing::Test {
 protected:
  test::Fixture f;
  Session& s() { return f.s(); }
  void Start(const char* password = nullptr) {
    if (password) test::WriteFile(f.dir / "losenord.txt", password);
    f.WriteNorms({
        {12, "Kvinna 15-18 år"_w, {{15, 9200}, {16, 2199}, {19, 50}}},
        {3, "Man 31-60 år"_w, {{15, 9199.5}, {16, 2198.4}, {20, 80}}},
        {5, std::string(100, 'x'), {}},
    });
    ASSERT_TRUE(f.Start());
    f.notices.Clear();
  }
};

TEST_F(NormsTest, ChoosingANormTakesItsValuesAndDescribesIt) {
  Start();
  TCurrentNorm activity = s().Person.Norm();
  activity.NormKind = kActivityNorm;
  s().Person.SetNorm(activity);
  f.notices.Clear();
  ASSERT_TRUE(ChooseStandardNorm(s(), 3));
  const TCurrentNorm& norm = s().Person.Norm();
  // kJ and kcal are rounded separately, halves away from zero.
  EXPECT_EQ(norm.PersonText, "Norm: Man 31-60 år  9200 kJ/dag (2198 kcal/dag)"_w);
  EXPECT_EQ(s().Doc.Title(), norm.PersonText);
  EXPECT_EQ(norm.NormKind, "standardnorm");
  EXPECT_EQ(norm.Requirement[Slot(nutrient::Fat)], 80.0f);
  // Norm and title in one notice, the totals made once.
  ASSERT_EQ(f.notices.changes.size(), 1u);
  EXPECT_TRUE(f.notices.changes[0].Norm);
  EXPECT_TRUE(f.notices.changes[0].Title);
  EXPECT_EQ(f.notices.Recalculations(), 1);

  ASSERT_TRUE(ChooseStandardNorm(s(), 12));
  EXPECT_EQ(norm.PersonText, "Norm: Kvinna 15-18 år  9200 kJ/dag (2199 kcal/dag)"_w);
  EXPECT_EQ(norm.Requirement[Slot(nutrient::Fat)], 0.0f);
  EXPECT_EQ(norm.Requirement[Slot(nutrient::Protein)], 50.0f);

  ASSERT_TRUE(ChooseStandardNorm(s(), 5));
  EXPECT_EQ(norm.NormName, std::string(80, 'x'));
  // A number the table does not hold changes nothing.
  f.notices.Clear();
  EXPECT_FALSE(ChooseStandardNorm(s(), 99));
  EXPECT_EQ(norm.NormName, std::string(80, 'x'));
  EXPECT_TRUE(f.notices.changes.empty());
}

// A row of a shipped set brings the values that set gives as upper limits; the user's own
// rows and the 2012 set's have none.
TEST_F(NormsTest, LimitsComeWithTheRowsSet) {
  Start();
  TableStore& t = *s().Ref.Norms;
  struct Case {
    const char* datum;
    std::string line;  // LimitsLine of the norm chosen
  } cases[] = {{"2023", "h\xF6gst 38 41"}, {"2012", ""}, {"", ""}, {"2023 (egen)", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datum);
    ASSERT_TRUE(t.FindKey("3") && t.Edit() && t.SetText("Datum", c.datum) && t.Post());
    ASSERT_TRUE(ChooseStandardNorm(s(), 3));
    const TCurrentNorm& norm = s().Person.Norm();
    EXPECT_EQ(LimitsLine(norm), c.line);
    EXPECT_EQ(norm.Limit[Slot(nutrient::Sodium)], !c.line.empty());
    EXPECT_EQ(norm.Limit[Slot(nutrient::Saturated)], !c.line.empty());
    EXPECT_EQ(std::count(norm.Limit.begin(), norm.Limit.end(), true), c.line.empty() ? 0 : 2);
    // The line reads back into the same limits; "reserv" (an older file) into none.
    TCurrentNorm read;
    ReadLimitsLine(LimitsLine(norm), read);
    EXPECT_EQ(read.Limit, norm.Limit);
    ReadLimitsLine("reserv", read);
    EXPECT_EQ(std::count(read.Limit.begin(), read.Limit.end(), true), 0);
  }
}

TEST_F(NormsTest, UnlockingTheTableNeedsTheEditPassword) {
  struct Case {
    const char* passwordFile;  // nullptr: no losenord.txt
    std::optional<std::string> typed;
    bool unlocked;
    bool wrongMessage;
  } cases[] = {
      {nullptr, "valnotr", true, false},
      {nullptr, "VALNOTR", true, false},
      {nullptr, "valnot", false, true},
      {nullptr, std::nullopt, false, false},
      {"hemlig\r\n", "Hemlig", true, false},
      {"hemlig\r\n", "valnotr", false, true},
      // å, ä, ö keep their case on both sides.
      {"\xE5sa\r\n", "\xE5sa", true, false},
      {"\xE5sa\r\n", "\xC5SA", false, true},
  };
  for (const auto& c : cases) {
    test::Fixture fresh;
    if (c.passwordFile) test::WriteFile(fresh.dir / "losenord.txt", c.passwordFile);
    ASSERT_TRUE(fresh.Start());
    fresh.dialogs.messages.clear();
    fresh.dialogs.inputs = {c.typed};
    EXPECT_EQ(UnlockNormTable(fresh.s()), c.unlocked);
    EXPECT_EQ(fresh.dialogs.prompts, std::vector<std::string>{"Ange VALNOTR lösenord"_w});
    EXPECT_EQ(fresh.dialogs.messages, c.wrongMessage ? std::vector<std::string>{"Fel lösenord!"_w}
                                                     : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace nv
