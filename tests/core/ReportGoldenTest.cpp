// Whole reports against expected listings: one folder per case under fixtures/reports with
// input.txt (the plan and the report options) and expected.txt (the listing, UTF-8).
//
// input.txt, one directive per line ("#" starts a comment):
//   options scope=meal|day|all detail=0..3 price=0|1 bars=0|1 energy=0|1 compressed=0|1
//           day=1..7 meal=1..4 separator=C
//   select N N ...                     the selected nutrients
//   person TEXT                        PersonText
//   requirement N=V N=V ...            requirements (others 100)
//   share F F F F                      the meal shares
//   food DAY MEAL NAME|UNIT|UNITGRAMS|GRAMS|PRICEPERKG|N=V N=V ...

#include <gtest/gtest.h>

#include <sstream>

#include "ReportFixture.h"
#include "core/text/LineFile.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv::test {
namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(s);
  while (std::getline(in, item, sep)) out.push_back(item);
  return out;
}

std::pair<int, float> NutrientValue(const std::string& item) {
  const auto eq = item.find('=');
  return {std::stoi(item.substr(0, eq)), ParseNumber(item.substr(eq + 1))};
}

// Reads a case's input into the fixture; returns the current day and meal (from 0).
std::pair<int, int> ReadInput(const std::vector<std::string>& lines, ReportFixture& f) {
  int day = 0, meal = 0;
  for (const std::string& utf8 : lines) {
    const std::string line = FromUtf8Chars(utf8);
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "options") {
      for (const auto& item : Split(rest, ' ')) {
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        if (key == "scope") {
          f.options.Scope = value == "meal"  ? ReportScope::CurrentMeal
                            : value == "day" ? ReportScope::CurrentDay
                                             : ReportScope::AllDays;
        } else if (key == "detail") {
          f.options.DetailLevel = std::stoi(value);
        } else if (key == "price") {
          f.options.Price = value == "1";
        } else if (key == "bars") {
          f.options.Bars = value == "1";
        } else if (key == "energy") {
          f.options.Energy = value == "1";
        } else if (key == "compressed") {
          f.options.Compressed = value == "1";
        } else if (key == "day") {
          day = std::stoi(value) - 1;
        } else if (key == "meal") {
          meal = std::stoi(value) - 1;
        } else if (key == "separator") {
          f.separator = value[0];
        } else {
          ADD_FAILURE() << "unknown option " << key;
        }
      }
    } else if (word == "select") {
      f.selection.Selected.fill(false);
      for (const auto& n : Split(rest, ' ')) f.selection.Selected[std::stoi(n)] = true;
    } else if (word == "person") {
      f.norm.PersonText = rest;
    } else if (word == "requirement") {
      for (const auto& item : Split(rest, ' ')) {
        const auto [n, v] = NutrientValue(item);
        f.norm.Requirement[Slot(n)] = v;
      }
    } else if (word == "share") {
      const auto shares = Split(rest, ' ');
      for (std::size_t m = 0; m < shares.size() && m < 4; ++m) {
        f.settings.MealShare[m] = ParseNumber(shares[m]);
      }
    } else if (word == "food") {
      const auto head = Split(rest, ' ');
      const int d = std::stoi(head.at(0)) - 1, m = std::stoi(head.at(1)) - 1;
      const auto fields = Split(rest.substr(head[0].size() + head[1].size() + 2), '|');
      TMealRow& row = f.Add(d, m, fields.at(0), ParseNumber(fields.at(3)), {}, fields.at(1),
                            ParseNumber(fields.at(2)), ParseNumber(fields.at(4)));
      if (fields.size() > 5) {
        for (const auto& item : Split(fields[5], ' ')) {
          const auto [n, v] = NutrientValue(item);
          row.Per100g[Slot(n)] = v;
        }
      }
    } else {
      ADD_FAILURE() << "unknown directive " << word;
    }
  }
  return {day, meal};
}

class ReportGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportGolden, ListingMatches) {
  const std::filesystem::path dir =
      std::filesystem::path(NUTRIVAL_FIXTURES) / "reports" / GetParam();
  const auto input = ReadAllLines(dir / "input.txt");
  const auto expected = ReadAllLines(dir / "expected.txt");
  ASSERT_TRUE(input && expected) << dir;
  ReportFixture f;
  const auto [day, meal] = ReadInput(*input, f);
  f.Compose(day, meal);
  std::vector<std::string> actual;
  for (const auto& line : ReportListing(f.state)) actual.push_back(Utf8Chars(line));
  const std::size_t n = std::max(actual.size(), expected->size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string a = i < actual.size() ? actual[i] : "<missing>";
    const std::string e = i < expected->size() ? (*expected)[i] : "<missing>";
    ASSERT_EQ(a, e) << "line " << i + 1 << " of " << GetParam();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportGolden,
                         ::testing::Values("meal-detail", "day-food-lists-with-prices",
                                           "all-days-compressed", "all-days-period-only"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace nv::test
