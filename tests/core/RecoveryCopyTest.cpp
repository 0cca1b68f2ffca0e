#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "Fixture.h"
#include "core/app/CalculationCommands.h"
#include "core/files/RecoveryCopy.h"
#include "core/person/Activities.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

struct RecoveryFixture : test::Fixture {
  RecoveryFixture() {
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
    s().RecoveryFile = dir / "copies" / "unsaved.nvrec";
    s().Now = [] { return std::string("2026-03-04 15:16"); };
  }
};

// Where the user was when the session below was copied.
const RecoveryPosition kWhere{6, 3, 29, 4};

// Fills a session with values that only an exact copy brings back.
void FillOddly(Session& s) {
  TDietPlan plan = s.Doc.Plan();
  TMealRow& a = plan.Row(0, 0, 1);
  a.Code = "101";
  a.Name = "Mj\xF6lk, mellan";
  a.Unit = "glas";
  a.UnitGrams = 206.3f;
  a.AltUnit[2] = {"dl", 103.15f};
  a.Grams = 1.0f / 3.0f;
  a.PricePerKg = 12.345678f;
  a.Spare = "x&1";
  for (int i = 0; i < kNutrientCount; ++i) a.Per100g[i] = 0.1f * static_cast<float>(i) + 1e-7f;
  a.Unknown.set(0).set(32).set(kNutrientCount - 1);  // values the food table lacks
  plan.Row(6, 3, 29) = a;
  plan.Row(6, 3, 29).Code = "9999999999999999999999";
  // An emptied row keeps its alternative units, and so does the copy.
  ClearRow(plan.Row(3, 2, 5) = a);
  plan.Row(2, 1, 0).Code = "0";
  plan.Row(2, 1, 0).Grams = 5.0f;
  s.Doc.SetPlan(plan);

  TCurrentNorm norm;
  norm.NormKind = "aktivnorm";
  norm.NormName = "Man 30 \xE5r";
  norm.PersonText = "Man 30 \xE5r, 80 kg.  12000 kJ/dag";
  norm.Requirement[7] = 123.456789f;
  norm.Limit[Slot(nutrient::Sodium)] = true;
  norm.Limit[kNutrientCount - 1] = true;
  s.Person.SetNorm(norm);
  TActivityList list;
  list.AgeText = "30";
  list.WeightText = "80,5";
  list.Sex = 1;
  list.DisplayUnit = 1;
  list.Rows[2] = {"Cykla", "5.37", "45", "242", "4.0", "22", "1011"};
  list.BmrKcal = 1812.7f;
  list.TotalKcal = 2054.99f;
  list.BmrText = "7584";
  s.Person.SetActivities(list);
  s.Doc.SetFile("/home/anna/vecka 1.dkal");
  s.Doc.SetTitle("/home/anna/vecka 1.dkal   Man 30 \xE5r  /2026-01-02");
  s.Doc.SelectDay(kWhere.Day);
  s.Doc.SelectMeal(kWhere.Meal);
}

// Whether two sessions hold the same calculation: plan, person, title and file.
bool SameCalculation(const Session& a, const Session& b) {
  return a.Doc.Plan().Days == b.Doc.Plan().Days && a.Person.Norm() == b.Person.Norm() &&
         a.Person.Activities() == b.Person.Activities() && a.Doc.Title() == b.Doc.Title() &&
         a.Doc.File() == b.Doc.File();
}

std::string CopyOf(const Session& s) {
  return RecoveryBytes(s.Doc, s.Person, kWhere, s.Now());
}

TEST(RecoveryCopy, EveryValueComesBackExactly) {
  RecoveryFixture f;
  FillOddly(f.s());
  const auto copy = ParseRecoveryCopy(CopyOf(f.s()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SavedAt, "2026-03-04 15:16");
  for (int d = 0; d < kDays; ++d)
    for (int m = 0; m < kMeals; ++m)
      for (int r = 0; r < kRows; ++r)
        EXPECT_TRUE(copy->Plan.Row(d, m, r) == f.s().Doc.Row({d, m, r})) << d << m << r;
  EXPECT_TRUE(copy->Norm == f.s().Person.Norm());
  EXPECT_TRUE(copy->Activities == f.s().Person.Activities());
  EXPECT_EQ(copy->Title, f.s().Doc.Title());
  EXPECT_EQ(copy->File, f.s().Doc.File());
  EXPECT_EQ(copy->Position, kWhere);

  // A copy from before limits were kept reads with every value a need.
  std::string older = CopyOf(f.s());
  const std::size_t limits = older.find("\r\nh\xF6gst 38 65\r\n");
  ASSERT_NE(limits, std::string::npos);
  older.erase(limits, std::string("\r\nh\xF6gst 38 65").size());
  // ...and without the rows' unknown marks.
  older = std::regex_replace(older, std::regex(" u[01]{51}"), "");
  const auto olderCopy = ParseRecoveryCopy(older);
  ASSERT_TRUE(olderCopy);
  EXPECT_EQ(std::count(olderCopy->Norm.Limit.begin(), olderCopy->Norm.Limit.end(), true), 0);
  EXPECT_EQ(olderCopy->Norm.Requirement, f.s().Person.Norm().Requirement);
  EXPECT_TRUE(olderCopy->Plan.Row(0, 0, 1).Unknown.none());
  EXPECT_EQ(olderCopy->Plan.Row(0, 0, 1).Per100g, f.s().Doc.Row({0, 0, 1}).Per100g);
}

TEST(RecoveryCopy, DamagedCopiesAreRefused) {
  RecoveryFixture f;
  FillOddly(f.s());
  const std::string bytes = CopyOf(f.s());
  EXPECT_FALSE(ParseRecoveryCopy(bytes.substr(0, bytes.size() / 2)));
  EXPECT_FALSE(ParseRecoveryCopy(bytes.substr(0, bytes.size() - 6)));  // no end line
  EXPECT_FALSE(ParseRecoveryCopy(""));
  EXPECT_FALSE(ParseRecoveryCopy("100\r\n2026-01-01\r\n"));  // a plan file is no copy
  std::string badRow = bytes;
  badRow.replace(badRow.find("\r\n0 0 1 ") + 2, 5, "9 0 1");  // a day that does not exist
  EXPECT_FALSE(ParseRecoveryCopy(badRow));
  std::string badMarks = bytes;
  badMarks.replace(badMarks.find(" u1") + 2, 1, "x");  // unknown marks that are no bits
  EXPECT_FALSE(ParseRecoveryCopy(badMarks));
}

TEST(RecoveryCopy, WrittenWhileUnsavedAndOfferedAtTheNextStart) {
  RecoveryFixture f;
  Session& s = f.s();
  EXPECT_TRUE(UpdateRecoveryCopy(s, kWhere));
  EXPECT_FALSE(std::filesystem::exists(s.RecoveryFile));  // nothing unsaved, no copy
  FillOddly(s);
  EXPECT_TRUE(UpdateRecoveryCopy(s, kWhere));
  ASSERT_TRUE(std::filesystem::exists(s.RecoveryFile));

  // The next run: No throws the copy away.
  RecoveryFixture next;
  next.s().RecoveryFile = s.RecoveryFile;
  next.dialogs.answers = {Answer::No};
  EXPECT_FALSE(OfferRecovery(next.s()));
  ASSERT_EQ(next.dialogs.questions.size(), 1u);
  EXPECT_EQ(next.dialogs.questions[0],
            "NUTRIVAL avslutades ov\xE4ntat. Vill du \xE5terst\xE4lla den osparade ber\xE4kningen "
            "fr\xE5n 2026-03-04 15:16?");
  EXPECT_FALSE(std::filesystem::exists(s.RecoveryFile));
  EXPECT_FALSE(OfferRecovery(next.s()));  // nothing left to offer
  EXPECT_EQ(next.dialogs.questions.size(), 1u);

  // Yes restores it, unsaved, as one step that can be undone.
  EXPECT_TRUE(UpdateRecoveryCopy(s, kWhere));
  RecoveryFixture third;
  third.s().RecoveryFile = s.RecoveryFile;
  third.dialogs.answers = {Answer::Yes};
  third.notices.Clear();
  const auto where = OfferRecovery(third.s());
  ASSERT_TRUE(where);
  EXPECT_EQ(*where, kWhere);  // the grid's current cell goes back there too
  EXPECT_TRUE(SameCalculation(third.s(), s));
  EXPECT_TRUE(third.s().Modified());
  EXPECT_EQ(third.s().Doc.Day(), 6);
  EXPECT_EQ(third.s().Doc.Meal(), 3);
  EXPECT_EQ(third.s().ShownTitle(), "*" + s.Doc.Title());
  ASSERT_EQ(third.notices.changes.size(), 1u);
  EXPECT_EQ(third.notices.Recalculations(), 1);
  EXPECT_EQ(third.s().History.UndoCount(), 1u);

  // Saving makes the copy go at its next update; so does a clean end.
  third.s().History.MarkSaved();
  EXPECT_TRUE(UpdateRecoveryCopy(third.s(), kWhere));
  EXPECT_FALSE(std::filesystem::exists(s.RecoveryFile));
}

TEST(RecoveryCopy, AnUnreadableCopyIsNamedAndRemoved) {
  RecoveryFixture f;
  std::filesystem::create_directories(f.s().RecoveryFile.parent_path());
  test::WriteFile(f.s().RecoveryFile, "NUTRIVAL recovery 1\r\nhalf");
  EXPECT_FALSE(OfferRecovery(f.s()));
  EXPECT_TRUE(f.dialogs.questions.empty());
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find(f.s().RecoveryFile.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f.s().RecoveryFile));
}

TEST(RecoveryCopy, EachWorkingDirectoryHasItsOwnCopy) {
  const auto a = RecoveryFileFor("/home/anna/.local/share/nutrival", "/home/anna/kost");
  const auto b = RecoveryFileFor("/home/anna/.local/share/nutrival", "/home/anna/kost2");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, RecoveryFileFor("/home/anna/.local/share/nutrival", "/home/anna/kost/"));
  EXPECT_EQ(a.parent_path(), std::filesystem::path("/home/anna/.local/share/nutrival/recovery"));
}

}  // namespace
}  // namespace nv
