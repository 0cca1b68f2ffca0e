#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/app/PersonCommands.h"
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
