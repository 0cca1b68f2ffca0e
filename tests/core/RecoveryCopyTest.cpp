#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/files/RecoveryCopy.h"
#include "core/person/Activities.h"
#include "core/text/Literal.h"

namespace nv {
using namespace literals;
namespace {

struct RecoveryFixture : test::Fixture {
  RecoveryFixture() {
    if (auto started = Start(); !started) throw std::runtime_error(started.error());
    s().Doc.RecoveryFile = dir / "copies" / "unsaved.nvrec";
    s().Now = [] { return std::string("2026-03-04 15:16"); };
  }
};

// Fills a session with values that only an exact copy brings back.
void FillOddly(Session& s) {
  TMealRow& a = s.Doc.Plan.Row(0, 0, 1);
  a.Code = "101";
  a.Name = "Mj\xF6lk, mellan";
  a.Unit = "glas";
  a.UnitGrams = 206.3f;
  a.AltUnit[2] = {"dl", 103.15f};
  a.Grams = 1.0f / 3.0f;
  a.PricePerKg = 12.345678f;
  a.Spare = "x&1";
  for (int i = 0; i < kNutrientCount; ++i) a.Per100g[i] = 0.1f * static_cast<float>(i) + 1e-7f;
  s.Doc.Plan.Row(6, 3, 29) = a;
  s.Doc.Plan.Row(6, 3, 29).Code = "9999999999999999999999";
  // An emptied row keeps its alternative units, and so does the copy.
  ClearRow(s.Doc.Plan.Row(3, 2, 5) = a);
  s.Doc.Plan.Row(2, 1, 0).Code = "0";
  s.Doc.Plan.Row(2, 1, 0).Grams = 5.0f;

  s.Person.Norm.NormKind = "aktivnorm";
  s.Person.Norm.NormName = "Man 30 \xE5r";
  s.Person.Norm.PersonText = "Man 30 \xE5r, 80 kg.  12000 kJ/dag";
  s.Person.Norm.Requirement[7] = 123.456789f;
  s.Person.Activities.AgeText = "30";
  s.Person.Activities.WeightText = "80,5";
  s.Person.Activities.Sex = 1;
  s.Person.Activities.DisplayUnit = 1;
  s.Person.Activities.SelectedRow = 3;
  s.Person.Activities.Rows[2] = {"Cykla", "5.37", "45", "242", "4.0", "22", "1011"};
  s.Person.Activities.BmrKcal = 1812.7f;
  s.Person.Activities.TotalKcal = 2054.99f;
  s.Person.Activities.BmrText = "7584";
  s.Doc.CalcFile = "/home/anna/vecka 1.dkal";
  s.Doc.SetTitle("/home/anna/vecka 1.dkal   Man 30 \xE5r  /2026-01-02");
  s.Doc.Pos.CurrentDay = 6;
  s.Doc.Pos.CurrentMeal = 3;
  s.Doc.Pos.CurrentMealName = kMealNames[3];
  s.Doc.Pos.CurrentRow = 29;
  s.Doc.Pos.CurrentCol = 4;
  s.Doc.SetModified(true);
}

TEST(RecoveryCopy, EveryValueComesBackExactly) {
  RecoveryFixture f;
  FillOddly(f.s());
  const auto copy = ParseRecoveryCopy(RecoveryBytes(f.s()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->SavedAt, "2026-03-04 15:16");
  for (int d = 0; d < kDays; ++d)
    for (int m = 0; m < kMeals; ++m)
      for (int r = 0; r < kRows; ++r)
        EXPECT_TRUE(copy->Plan.Row(d, m, r) == f.s().Doc.Plan.Row(d, m, r)) << d << m << r;
  EXPECT_TRUE(copy->Document == CurrentDocument(f.s()));
  EditPosition pos = f.s().Doc.Pos;
  pos.Modified = false;
  EXPECT_TRUE(copy->Position == pos);
}

TEST(RecoveryCopy, DamagedCopiesAreRefused) {
  RecoveryFixture f;
  FillOddly(f.s());
  const std::string bytes = RecoveryBytes(f.s());
  EXPECT_FALSE(ParseRecoveryCopy(bytes.substr(0, bytes.size() / 2)));
  EXPECT_FALSE(ParseRecoveryCopy(bytes.substr(0, bytes.size() - 6)));  // no end line
  EXPECT_FALSE(ParseRecoveryCopy(""));
  EXPECT_FALSE(ParseRecoveryCopy("100\r\n2026-01-01\r\n"));  // a plan file is no copy
  std::string badRow = bytes;
  badRow.replace(badRow.find("\r\n0 0 1 ") + 2, 5, "9 0 1");  // a day that does not exist
  EXPECT_FALSE(ParseRecoveryCopy(badRow));
}

TEST(RecoveryCopy, WrittenWhileUnsavedAndOfferedAtTheNextStart) {
  RecoveryFixture f;
  Session& s = f.s();
  EXPECT_TRUE(UpdateRecoveryCopy(s));
  EXPECT_FALSE(std::filesystem::exists(s.Doc.RecoveryFile));  // nothing unsaved, no copy
  FillOddly(s);
  EXPECT_TRUE(UpdateRecoveryCopy(s));
  ASSERT_TRUE(std::filesystem::exists(s.Doc.RecoveryFile));

  // The next run: No throws the copy away.
  RecoveryFixture next;
  next.s().Doc.RecoveryFile = s.Doc.RecoveryFile;
  next.dialogs.answers = {Answer::No};
  EXPECT_FALSE(OfferRecovery(next.s()));
  ASSERT_EQ(next.dialogs.questions.size(), 1u);
  EXPECT_EQ(next.dialogs.questions[0],
            "NUTRIVAL avslutades ov\xE4ntat. Vill du \xE5terst\xE4lla den osparade ber\xE4kningen "
            "fr\xE5n 2026-03-04 15:16?");
  EXPECT_FALSE(std::filesystem::exists(s.Doc.RecoveryFile));
  EXPECT_FALSE(OfferRecovery(next.s()));  // nothing left to offer
  EXPECT_EQ(next.dialogs.questions.size(), 1u);

  // Yes restores it, unsaved, and it can be undone.
  EXPECT_TRUE(UpdateRecoveryCopy(s));
  RecoveryFixture third;
  third.s().Doc.RecoveryFile = s.Doc.RecoveryFile;
  third.dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(OfferRecovery(third.s()));
  EXPECT_TRUE(third.s().Doc.Plan.Days == s.Doc.Plan.Days);
  EXPECT_TRUE(CurrentDocument(third.s()) == CurrentDocument(s));
  EXPECT_TRUE(third.s().Doc.Pos.Modified);
  EXPECT_EQ(third.s().Doc.Pos.CurrentDay, 6);
  EXPECT_EQ(third.s().Doc.ShownTitle(), "*" + s.Doc.Title());
  EXPECT_TRUE(third.s().Doc.History.CanUndo());

  // Saving makes the copy go at its next update; so does a clean end.
  third.s().Doc.SetModified(false);
  EXPECT_TRUE(UpdateRecoveryCopy(third.s()));
  EXPECT_FALSE(std::filesystem::exists(s.Doc.RecoveryFile));
}

TEST(RecoveryCopy, AnUnreadableCopyIsNamedAndRemoved) {
  RecoveryFixture f;
  std::filesystem::create_directories(f.s().Doc.RecoveryFile.parent_path());
  test::WriteFile(f.s().Doc.RecoveryFile, "NUTRIVAL recovery 1\r\nhalf");
  EXPECT_FALSE(OfferRecovery(f.s()));
  EXPECT_TRUE(f.dialogs.questions.empty());
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_NE(f.dialogs.messages[0].find(f.s().Doc.RecoveryFile.string()), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f.s().Doc.RecoveryFile));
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
