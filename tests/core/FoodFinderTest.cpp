#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/plan/FoodFinder.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// Records the widget requests the finder makes.
struct RecordingSink : ModelEvents, ViewIntents {
  std::vector<std::string> calls;
  void FoodListChanged() override { calls.push_back("changed"); }
  void FocusFoodList() override { calls.push_back("focus"); }
  void HideUnitList() override { calls.push_back("hideUnits"); }
};

// A session on an in-memory food list: the finder reads nothing else.
struct Finder {
  ScriptedDialogs dialogs;
  RecordingSink sink;
  Session s{dialogs, sink, sink};

  explicit Finder(std::vector<TFoodListEntry> foods) {
    s.Ref.FoodList = std::move(foods);
    s.StartingUp = false;
  }
  std::vector<std::string> Search(std::optional<std::string> word) {
    dialogs.inputs.push_back(std::move(word));
    SearchFoodsByName(s);
    return s.Ref.FoodBox.Items;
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
  EXPECT_EQ(f.s.Ref.FoodBox.Hidden[0], "3;Soppa tomat!150@port");
  EXPECT_EQ(f.s.Ref.FoodBox.Hidden[2], "5;Buljongsoppa!150@port");
  EXPECT_EQ(f.dialogs.prompts.back(), "Skriv ett ord att söka på (t.ex. soppa)"_w);
  // Upper case covers å ä ö é: "ÄRT"_w is found in "soppa ärt"_w and at the start of "Ärtsoppa"_w.
  EXPECT_EQ(f.Search("ÄRT"_w), (Names{"Ärtsoppa"_w, "soppa ärt"_w}));
  EXPECT_EQ(f.Search("CRÈME"_w), Names{"Sås crème fraiche"_w});
  // Only the placeholders hold "serv": nothing is listed, and the old list is gone.
  EXPECT_EQ(f.Search("serv"), Names{});
  EXPECT_EQ(f.Search("reserv"), Names{});
  EXPECT_TRUE(f.s.Ref.FoodBox.Hidden.empty());
  EXPECT_EQ(f.sink.calls, (std::vector<std::string>(5, "changed")));  // focus never moves
}

TEST(FoodFinder, CancelledOrEmptyNameSearchChangesNothing) {
  Finder f({Food("1", "Gurka"), Food("2", "Tomat")});
  f.Search("gurka");
  f.s.Ref.FoodBox.Selected = 0;
  f.sink.calls.clear();
  for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    EXPECT_EQ(f.Search(answer), Names{"Gurka"});
    EXPECT_EQ(f.s.Ref.FoodBox.Selected, 0);
  }
  EXPECT_TRUE(f.sink.calls.empty());
}

TEST(FoodFinder, PictureGroupListsFoodsWhoseGroupIsPartOfTheWord) {
  Finder f({Food("1", "Biff", "", "Kött,fisk,ägg"_w), Food("2", "Torsk", "", "Fisk"),
            Food("3", "Ägg"_w, "", "ägg"_w), Food("4", "Fiskbullar", "", "Fiskbullar"),
            Food("5", "Vatten", "", ""), Food("6", "Godis", "", "övrigt"_w),
            Food("7", "Chips", "", "Övr"_w), Food("8", "Tårta", "", "Övrigt mm"_w)});
  f.s.Ref.SlvGroupText = "Bröd"_w;
  FilterFoodsByGroup(f.s, "Kött,fisk,ägg"_w);
  EXPECT_EQ(f.s.Ref.FoodBox.Items, (Names{"Biff", "Torsk", "Ägg"_w}));
  EXPECT_EQ(f.s.Ref.FoodBox.Hidden[1], "2;Torsk!150@port");
  EXPECT_EQ(f.s.Ref.SlvGroupText, "Livsmedelsgrupper, utökat"_w);
  EXPECT_EQ(f.s.Ref.FoodBox.Selected, -1);
  // "Diverse": every group that is part of "ÖVRIGT"_w.
  FilterFoodsByGroup(f.s, "Övrigt"_w);
  EXPECT_EQ(f.s.Ref.FoodBox.Items, (Names{"Godis", "Chips"}));
  EXPECT_EQ(f.sink.calls, (std::vector<std::string>{"hideUnits", "changed", "focus", "hideUnits",
                                                    "changed", "focus"}));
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
    FilterFoodsBySlvGroup(f.s, c.group);
    EXPECT_EQ(f.s.Ref.FoodBox.Items, c.expected) << c.group;
    EXPECT_EQ(f.s.Ref.FoodBox.Hidden.size(), c.expected.size());
  }
  EXPECT_EQ(f.sink.calls[0], "hideUnits");
}

TEST(FoodFinder, FocusStaysWhileStartingUp) {
  Finder f({Food("1", "Gurka", "Grönsaker"_w, "Grönsaker"_w)});
  f.s.StartingUp = true;
  FilterFoodsByGroup(f.s, "Grönsaker"_w);
  FilterFoodsBySlvGroup(f.s, "Grönsaker"_w);
  EXPECT_EQ(f.sink.calls,
            (std::vector<std::string>{"hideUnits", "changed", "hideUnits", "changed"}));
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
    FindFoodsAsTyped(f.s, c.typed);
    EXPECT_EQ(f.s.Ref.FoodBox.Items, c.expected) << Utf8Chars(c.typed);
    ASSERT_EQ(f.s.Ref.FoodBox.Hidden.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(f.s.Ref.FoodBox.Hidden[i].substr(f.s.Ref.FoodBox.Hidden[i].find(';') + 1,
                                                 c.expected[i].size()),
                c.expected[i]);
    }
    // The first hit is chosen, so that Enter adds it.
    EXPECT_EQ(f.s.Ref.FoodBox.Selected, c.expected.empty() ? -1 : 0);
  }
  // The keyboard focus stays in the field.
  EXPECT_EQ(f.sink.calls, std::vector<std::string>(std::size(cases), "changed"));
}

TEST(FoodFinder, TypedHitsAreCountedAndAnEmptyFieldShowsTheGroupAgain) {
  Finder f({Food("1", "Gurka", "", "Grönsaker"_w), Food("2", "Gurksallad", "", "Grönsaker"_w),
            Food("3", "Sill inlagd", "", "Fisk"), Food("4", "Tomat", "", "Grönsaker"_w)});
  FilterFoodsByGroup(f.s, "Grönsaker"_w);
  EXPECT_EQ(FinderHitsText(f.s.Ref), "");
  FindFoodsAsTyped(f.s, "gurk");
  EXPECT_EQ(FinderHitsText(f.s.Ref), "2 träffar"_w);
  FindFoodsAsTyped(f.s, "sill");
  EXPECT_EQ(FinderHitsText(f.s.Ref), "1 träff"_w);
  FindFoodsAsTyped(f.s, "sillgurk");
  EXPECT_EQ(FinderHitsText(f.s.Ref), "Inga träffar"_w);
  for (const char* empty : {"", "   "}) {
    FindFoodsAsTyped(f.s, "sill");
    FindFoodsAsTyped(f.s, empty);
    EXPECT_EQ(f.s.Ref.FoodBox.Items, (Names{"Gurka", "Gurksallad", "Tomat"}));
    EXPECT_EQ(f.s.Ref.FoodBox.Hidden[2], "4;Tomat!150@port");
    EXPECT_EQ(f.s.Ref.FoodBox.Selected, -1);
    EXPECT_EQ(FinderHitsText(f.s.Ref), "");
  }
  // A group chosen while hits are shown ends the typed search.
  FindFoodsAsTyped(f.s, "sill");
  FilterFoodsBySlvGroup(f.s, "");
  EXPECT_EQ(f.s.Ref.FinderText, "");
  EXPECT_EQ(FinderHitsText(f.s.Ref), "");
  FindFoodsAsTyped(f.s, "");
  EXPECT_EQ(f.s.Ref.FoodBox.Items, (Names{"Gurka", "Gurksallad", "Sill inlagd", "Tomat"}));
  // So does the name search.
  FindFoodsAsTyped(f.s, "sill");
  f.Search("tomat");
  EXPECT_EQ(FinderHitsText(f.s.Ref), "");
  // A food list read anew is searched anew.
  f.s.Ref.FoodList = {Food("9", "Sillsallad")};
  FindFoodsAsTyped(f.s, "sill");
  EXPECT_EQ(f.s.Ref.FoodBox.Items, Names{"Sillsallad"});
}

TEST(FoodFinder, StartShowsTheVegetablesAndEndsTheStartingPhase) {
  test::Fixture f;
  f.WriteFoods({{"1", "Gurka", "Grönsaker"_w, "Grönsaker"_w, "st", "300", "", {}, {}},
                {"2", "Äpple"_w, "Frukt"_w, "Frukt,bär"_w, "st", "150", "", {}, {}},
                {"3", "Sallad", "Grönsaker"_w, "Grönsaker"_w, "port", "30", "", {}, {}}});
  ASSERT_TRUE(f.Start());
  EXPECT_FALSE(f.s().StartingUp);
  EXPECT_EQ(f.s().Ref.FoodBox.Items, (Names{"Gurka", "Sallad"}));
  EXPECT_EQ(f.s().Ref.FoodBox.Hidden, (Names{"1;Gurka!300@st", "3;Sallad!30@port"}));
  EXPECT_EQ(f.s().Ref.SlvGroupText, "Livsmedelsgrupper, utökat"_w);
}

}  // namespace nv
