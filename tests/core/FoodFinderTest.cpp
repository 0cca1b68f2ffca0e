#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/app/PlanCommands.h"
#include "core/plan/FoodFinder.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// A session on an in-memory food list: the finder reads nothing else.
struct Finder {
  ScriptedDialogs dialogs;
  Session s{dialogs};
  test::ChangeLog notices;

  explicit Finder(std::vector<TFoodListEntry> foods) {
    s.Ref.FoodList = std::move(foods);
    notices.Attach(s);
  }
  const ShownFoodList& Shown() const { return s.Finder.Shown(); }
  std::vector<std::string> Search(std::optional<std::string> word) {
    dialogs.inputs.push_back(std::move(word));
    SearchFoodsByName(s);
    return Shown().Items;
  }
  // Each notice so far told of the food list and of nothing else.
  bool OnlyFoodListChanges() const {
    for (const Change& c : notices.changes) {
      Change other = c;
      other.FoodList = false;
      if (!c.FoodList || !other.Empty()) return false;
    }
    return true;
  }
};

TFoodListEntry Food(std::string kod, std::string name, std::string g1 = "", std::string g2 = "") {
  return {std::move(kod), std::move(name), std::move(g1), std::move(g2), "port", "150"};
}

using Names = std::vector<std::string>;

}  // namespace

TEST(FoodFinder, NameSearchListsBeginningsFirstThenTheRestEachInListOrder) {
  // The list is in name order, as BuildFoodList leaves it.
  Finder f({Food("5", "Buljongsoppa"), Food("7", "Kålsoppa"_w), Food("3", "Soppa tomat"),
            Food("4", "soppa ärt"_w), Food("R001", "RESERV"), Food("R002", "reserv"),
            Food("9", "Ärtsoppa"_w), Food("8", "Äpple"_w), Food("6", "Sås crème fraiche"_w)});
  EXPECT_EQ(f.Search("soppa"_w),
            (Names{"Soppa tomat", "soppa ärt"_w, "Buljongsoppa", "Kålsoppa"_w, "Ärtsoppa"_w}));
  EXPECT_EQ(f.Shown().Hidden[0], "3;Soppa tomat!150@port");
  EXPECT_EQ(f.Shown().Hidden[2], "5;Buljongsoppa!150@port");
  EXPECT_EQ(f.dialogs.prompts.back(), "Skriv ett ord att söka på (t.ex. soppa)"_w);
  // Upper case covers å ä ö é: "ÄRT"_w is found in "soppa ärt"_w and at the start of "Ärtsoppa"_w.
  EXPECT_EQ(f.Search("ÄRT"_w), (Names{"Ärtsoppa"_w, "soppa ärt"_w}));
  EXPECT_EQ(f.Search("CRÈME"_w), Names{"Sås crème fraiche"_w});
  // Only the placeholders hold "serv": nothing is listed, and the old list is gone.
  EXPECT_EQ(f.Search("serv"), Names{});
  EXPECT_EQ(f.Search("reserv"), Names{});
  EXPECT_TRUE(f.Shown().Hidden.empty());
  EXPECT_EQ(f.notices.changes.size(), 5u);
  EXPECT_TRUE(f.OnlyFoodListChanges());
}

TEST(FoodFinder, CancelledOrEmptyNameSearchChangesNothing) {
  Finder f({Food("1", "Gurka"), Food("2", "Tomat")});
  f.Search("gurka");
  f.notices.Clear();
  for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_EQ(f.Search(answer), Names{"Gurka"});
    EXPECT_EQ(f.Shown().Hidden, Names{"1;Gurka!150@port"});
  }
  // The list is not filled again, so whatever the user selected in it stays.
  EXPECT_TRUE(f.notices.changes.empty());
}

TEST(FoodFinder, PictureGroupListsFoodsWhoseGroupIsPartOfTheWord) {
  Finder f({Food("1", "Biff", "", "Kött,fisk,ägg"_w), Food("2", "Torsk", "", "Fisk"),
            Food("3", "Ägg"_w, "", "ägg"_w), Food("4", "Fiskbullar", "", "Fiskbullar"),
            Food("5", "Vatten", "", ""), Food("6", "Godis", "", "övrigt"_w),
            Food("7", "Chips", "", "Övr"_w), Food("8", "Tårta", "", "Övrigt mm"_w)});
  f.s.Finder.FilterBySlvGroup("Bröd"_w);
  EXPECT_EQ(f.s.Finder.GroupText(), "Bröd"_w);
  f.notices.Clear();
  f.s.Finder.FilterByGroup("Kött,fisk,ägg"_w);
  EXPECT_EQ(f.Shown().Items, (Names{"Biff", "Torsk", "Ägg"_w}));
  EXPECT_EQ(f.Shown().Hidden[1], "2;Torsk!150@port");
  EXPECT_EQ(f.s.Finder.GroupText(), "Livsmedelsgrupper, utökat"_w);
  EXPECT_EQ(f.Shown().Selected, -1);
  // "Diverse": every group that is part of "ÖVRIGT"_w.
  f.s.Finder.FilterByGroup("Övrigt"_w);
  EXPECT_EQ(f.Shown().Items, (Names{"Godis", "Chips"}));
  EXPECT_EQ(f.notices.changes.size(), 2u);
  EXPECT_TRUE(f.OnlyFoodListChanges());
}

TEST(FoodFinder, ExtendedGroupOfThreeOrMoreCharactersListsEveryGroupHoldingIt) {
  Finder f({Food("1", "Torsk", "Fisk, skaldjur"), Food("2", "Sill", "Fisk"), Food("3", "Fil", "Fi"),
            Food("4", "Fikon", "fi"), Food("5", "Vatten", ""), Food("6", "Mjölk"_w, "Mejeri")});
  const struct {
    std::string group;
    Names expected;
  } cases[] = {
      {"Fisk", {"Torsk", "Sill"}},
      {"fisk, skaldjur", {"Torsk"}},
      {"Fi", {"Fil", "Fikon"}},  // fewer than 3 characters: the whole group, any case
      {"", {"Vatten"}},          // the empty group item lists the foods without a group
      {"Bröd"_w, {}},
  };
  for (const auto& c : cases) {
    f.s.Finder.FilterBySlvGroup(c.group);
    EXPECT_EQ(f.Shown().Items, c.expected) << c.group;
    EXPECT_EQ(f.Shown().Hidden.size(), c.expected.size());
    EXPECT_EQ(f.s.Finder.GroupText(), c.group);
  }
  EXPECT_EQ(f.notices.changes.size(), std::size(cases));
  EXPECT_TRUE(f.OnlyFoodListChanges());
}

TEST(FoodFinder, TypedWordsFindNamesHoldingEveryWordBeginningsFirst) {
  // In name order, as BuildFoodList leaves it.
  Finder f({Food("1", "Crème fraiche"_w), Food("2", "Grädde vispgrädde"_w),
            Food("3", "Gröt havre"_w), Food("4", "Havregrynsgröt"_w), Food("5", "Mjölk fett 3%"_w),
            Food("6", "MJOLKCHOKLAD"), Food("7", "Ost mjölkfri"_w), Food("R1", "RESERV"),
            Food("R2", "Reserv"), Food("8", "Reservdel (ätbar)"_w), Food("9", "Ärtsoppa"_w)});
  const struct {
    std::string typed;
    Names expected;
  } cases[] = {
      // every word, in any order; those beginning with the first word first
      {"gröt havre"_w, {"Gröt havre"_w, "Havregrynsgröt"_w}},
      {"havre gröt"_w, {"Havregrynsgröt"_w, "Gröt havre"_w}},
      {"  havre   GRÖT "_w, {"Havregrynsgröt"_w, "Gröt havre"_w}},
      // case and accents do not count, either way round
      {"mjolk", {"Mjölk fett 3%"_w, "MJOLKCHOKLAD", "Ost mjölkfri"_w}},
      {"MJÖLK"_w, {"Mjölk fett 3%"_w, "MJOLKCHOKLAD", "Ost mjölkfri"_w}},
      {"creme", {"Crème fraiche"_w}},
      {"CRÉME FRAÎCHE"_w, {"Crème fraiche"_w}},
      {"artsoppa", {"Ärtsoppa"_w}},
      // a word found twice in one name lists it once
      {"grädde"_w, {"Grädde vispgrädde"_w}},
      {"3%", {"Mjölk fett 3%"_w}},
      // the placeholders are never listed, other names holding the word are
      {"reserv", {"Reservdel (ätbar)"_w}},
      {"mjölk gurka"_w, {}},
      {"x", {}},
  };
  for (const auto& c : cases) {
    f.s.Finder.FindAsTyped(c.typed);
    EXPECT_EQ(f.Shown().Items, c.expected) << Utf8Chars(c.typed);
    ASSERT_EQ(f.Shown().Hidden.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(f.Shown().Hidden[i].substr(f.Shown().Hidden[i].find(';') + 1, c.expected[i].size()),
                c.expected[i]);
    }
    // The first hit is chosen, so that Enter adds it.
    EXPECT_EQ(f.Shown().Selected, c.expected.empty() ? -1 : 0);
  }
  EXPECT_EQ(f.notices.changes.size(), std::size(cases));
  EXPECT_TRUE(f.OnlyFoodListChanges());
}

TEST(FoodFinder, TypedHitsAreCountedAndAnEmptyFieldShowsTheGroupAgain) {
  Finder f({Food("1", "Gurka", "", "Grönsaker"_w), Food("2", "Gurksallad", "", "Grönsaker"_w),
            Food("3", "Sill inlagd", "", "Fisk"), Food("4", "Tomat", "", "Grönsaker"_w)});
  f.s.Finder.FilterByGroup("Grönsaker"_w);
  EXPECT_EQ(f.s.Finder.HitsText(), "");
  f.s.Finder.FindAsTyped("gurk");
  EXPECT_EQ(f.s.Finder.HitsText(), "2 träffar"_w);
  f.s.Finder.FindAsTyped("sill");
  EXPECT_EQ(f.s.Finder.HitsText(), "1 träff"_w);
  f.s.Finder.FindAsTyped("sillgurk");
  EXPECT_EQ(f.s.Finder.HitsText(), "Inga träffar"_w);
  for (const char* empty : {"", "   "}) {
    f.s.Finder.FindAsTyped("sill");
    f.s.Finder.FindAsTyped(empty);
    EXPECT_EQ(f.Shown().Items, (Names{"Gurka", "Gurksallad", "Tomat"}));
    EXPECT_EQ(f.Shown().Hidden[2], "4;Tomat!150@port");
    EXPECT_EQ(f.Shown().Selected, -1);
    EXPECT_EQ(f.s.Finder.HitsText(), "");
  }
  // A group chosen while hits are shown ends the typed search.
  f.s.Finder.FindAsTyped("sill");
  f.s.Finder.FilterBySlvGroup("");
  EXPECT_EQ(f.s.Finder.TypedText(), "");
  EXPECT_EQ(f.s.Finder.HitsText(), "");
  f.s.Finder.FindAsTyped("");
  EXPECT_EQ(f.Shown().Items, (Names{"Gurka", "Gurksallad", "Sill inlagd", "Tomat"}));
  // So does the name search.
  f.s.Finder.FindAsTyped("sill");
  f.Search("tomat");
  EXPECT_EQ(f.s.Finder.HitsText(), "");
  // A food list read anew is searched anew.
  f.s.Ref.FoodList = {Food("9", "Sillsallad")};
  f.s.Finder.FindAsTyped("sill");
  EXPECT_EQ(f.Shown().Items, Names{"Sillsallad"});
}

TEST(FoodFinder, StartShowsTheVegetables) {
  test::Fixture f;
  f.WriteFoods({{"1", "Gurka", "Grönsaker"_w, "Grönsaker"_w, "st", "300", "", {}, {}},
                {"2", "Äpple"_w, "Frukt"_w, "Frukt,bär"_w, "st", "150", "", {}, {}},
                {"3", "Sallad", "Grönsaker"_w, "Grönsaker"_w, "port", "30", "", {}, {}}});
  ASSERT_TRUE(f.Start());
  EXPECT_EQ(f.s().Finder.Shown().Items, (Names{"Gurka", "Sallad"}));
  EXPECT_EQ(f.s().Finder.Shown().Hidden, (Names{"1;Gurka!300@st", "3;Sallad!30@port"}));
  EXPECT_EQ(f.s().Finder.Shown().Selected, -1);
  EXPECT_EQ(f.s().Finder.GroupText(), "Livsmedelsgrupper, utökat"_w);
}

}  // namespace nv
