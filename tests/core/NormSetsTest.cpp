#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "TestSupport.h"
#include "core/catalogue/CellTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/files/CalculationFiles.h"
#include "core/person/Norms.h"
#include "core/setup/NormSets.h"
#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
namespace {

const std::filesystem::path kData = NUTRIVAL_DATA;

// The NNR 2023 reference values as shipped beside the norms: value by nutrient, group, kind.
class Nnr2023Source {
 public:
  Nnr2023Source() {
    const auto cells = ReadCsvFile(kData / "nnr2023-reference-values.csv");
    if (!cells) throw std::runtime_error(cells.error());
    for (std::size_t r = 1; r < cells->rows.size(); ++r) {
      const auto& c = cells->rows[r];
      // Table 22 has one group for both sexes: its key carries the sex instead.
      const std::string group = c[8] == "Table 22" ? "Table 22 " + c[3] : c[2];
      values_[c[0] + "|" + group + "|" + c[7]] = c[6];
    }
  }
  double operator()(const std::string& nutrient, const std::string& group,
                    const std::string& kind) const {
    const auto it = values_.find(nutrient + "|" + group + "|" + kind);
    if (it == values_.end()) throw std::runtime_error("no " + nutrient + " " + group + " " + kind);
    return *CellNumber(it->second);
  }

 private:
  std::map<std::string, std::string> values_;
};

// The 2012 table's value of a row in the field of a nutrient.
double Value2012(int nr, int nutrient) {
  const auto cells = ReadCsvFile(kData / "normer.csv");
  for (std::size_t r = 1; r < cells->rows.size(); ++r) {
    if (cells->rows[r][0] == std::to_string(nr)) {
      return *CellNumber(cells->rows[r][nutrient - 1]);
    }
  }
  throw std::runtime_error("no 2012 row " + std::to_string(nr));
}

// The 2012 table's energy of a row, in MJ: the energy the per-MJ values are taken at.
double Energy2012Mj(int nr) {
  return Value2012(nr, 15) / 1000;
}

class BuiltNnr2023 : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto rows = ReadNormSet(kData, NewestNormSet());
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_TRUE(TableStore::Create(dir.path(), NormsTableDef(), *rows));
    table = TableStore::Open(dir.path(), "normer").value();
    ASSERT_TRUE(table);
  }
  double Cell(int nr, int nutrient) {
    EXPECT_TRUE(table->FindKey(std::to_string(nr))) << nr;
    return table->FloatAt(nutrient - 1);
  }
  test::TempDir dir;
  std::unique_ptr<TableStore> table;
  Nnr2023Source nnr;
};

TEST_F(BuiltNnr2023, CellsTakeTheirGroupsValues) {
  const auto man = [](const char* a) { return std::string("males ") + a; };
  const auto woman = [](const char* a) { return std::string("females ") + a; };
  const struct {
    int nr, nutrient;
    double expected;
    const char* what;
  } cases[] = {
      // Man 31-60: the group 25-50 covers 20 of the band's 30 years.
      {4, 28, nnr("vitamin C", man("25-50 y"), "RI"), "vitamin C RI"},
      {4, 34, nnr("calcium", man("25-50 y"), "RI"), "calcium RI"},
      {4, 33, nnr("vitamin B12", man("25-50 y"), "AI"), "B12: AI, there is no RI"},
      {4, 65, nnr("selenium", man("25-50 y"), "AI"), "selenium AI"},
      {4, 40, nnr("zinc", man("25-50 y"), "RI"), "zinc from the table, not rounded"},
      {4, 38, 1000 * nnr("sodium", man("25-50 y"), "CDRR"), "sodium CDRR in mg"},
      {4, 27, nnr("thiamin", "Table 22 M", "RI"), "thiamin: Table 22"},
      {4, 31, nnr("niacin", "Table 22 M", "RI"), "niacin equivalents: Table 22"},
      {4, 15, 11000, "energy as in 2012"},
      // Woman 15-18: the group 15-17 covers three of the four years.
      {12, 64, nnr("folate", woman("15-17 y"), "RI"), "folate"},
      {12, 36, nnr("iron", woman("15-17 y"), "RI"), "iron"},
      {12, 39, nnr("potassium", woman("15-17 y"), "AI"), "potassium AI"},
      {12, 27, nnr("thiamin", woman("15-17 y"), "RI") * Energy2012Mj(12), "thiamin per MJ"},
      {12, 31, nnr("niacin", woman("15-17 y"), "RI") * Energy2012Mj(12), "niacin per MJ"},
      // An active row: per MJ of its higher energy.
      {19, 27, nnr("thiamin", woman("25-50 y"), "RI") * Energy2012Mj(19), "thiamin, active"},
      // Pregnant (provisional values).
      {30, 64, nnr("folate", "pregnant", "RI"), "folate, pregnant"},
      {30, 36, nnr("iron", "pregnant", "RI"), "iron, pregnant"},
      {30, 33, nnr("vitamin B12", "pregnant", "AI"), "B12, pregnant"},
      {30, 31, nnr("niacin", "pregnant", "RI") * Energy2012Mj(30), "niacin, pregnant"},
      // Child 2-5: the groups 1-3 and 4-6 cover two years each, the higher value counts.
      {23, 24,
       std::max(nnr("vitamin A", "children 1-3 y", "RI"), nnr("vitamin A", "children 4-6 y", "RI")),
       "vitamin A, shared band"},
      {23, 34,
       std::max(nnr("calcium", "children 1-3 y", "RI"), nnr("calcium", "children 4-6 y", "RI")),
       "calcium, shared band"},
      {23, 38,
       1000 * std::max(nnr("sodium", "children 1-3 y", "CDRR"),
                       nnr("sodium", "children 4-6 y", "CDRR")),
       "sodium, shared band"},
      {23, 27, nnr("thiamin", "children 4-6 y", "RI") * Energy2012Mj(23), "thiamin, child"},
      // Woman 19-30: 18-24 and 25-50 cover six years each.
      {13, 34,
       std::max(nnr("calcium", woman("18-24 y"), "RI"), nnr("calcium", woman("25-50 y"), "RI")),
       "calcium, shared band"},
      {13, 35,
       std::max(nnr("phosphorus", woman("18-24 y"), "AI"),
                nnr("phosphorus", woman("25-50 y"), "AI")),
       "phosphorus, shared band"},
      // NNR 2023's own groups.
      {37, 28, nnr("vitamin C", woman("25-50 y"), "RI"), "Kvinna 25-50, vitamin C"},
      {35, 25, nnr("vitamin D", man(">70 y"), "RI"), "Man 71+, vitamin D"},
      // No recommendation: 0.
      {4, 22, 0, "retinol"},
      {4, 30, 0, "preformed niacin"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Cell(c.nr, c.nutrient), c.expected, 1e-9)
        << "row " << c.nr << ", nutrient " << c.nutrient << ": " << c.what;
  }
}

TEST_F(BuiltNnr2023, RowsKeepTheirNumbersAndSayTheirSource) {
  const struct {
    int nr;
    const char8_t* name;
  } rows[] = {
      {4, u8"Man 31-60 år (NNR 2023)"},
      {12, u8"Kvinna 15-18 år (NNR 2023)"},
      {23, u8"Barn 2-5 år (NNR 2023)"},
      {30, u8"Gravid kvinna (NNR 2023, preliminär)"},
      {31, u8"Ammande kvinna (NNR 2023, preliminär)"},
      {33, u8"Man 25-50 år (NNR 2023)"},
      {43, u8"Barn 7-10 år (NNR 2023)"},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(table->FindKey(std::to_string(r.nr))) << r.nr;
    EXPECT_EQ(Utf8Chars(table->TextByName("Norm")), AsChars(r.name));
    EXPECT_EQ(table->TextByName("Datum"), "2023");
  }
  // Every row of the 2012 table is there with the same meaning.
  const auto old = ReadNormSet(kData, *FindNormSet("nnr2012"));
  ASSERT_TRUE(old);
  for (const auto& row : *old) {
    ASSERT_TRUE(table->FindKey(row[0])) << row[0];
    EXPECT_EQ(table->TextByName("Norm").rfind(row[1] + " (NNR 2023", 0), 0u) << row[0];
  }
}

// Energy has no "higher is safer": a row whose band takes parts of several 2012 rows gets
// their energy weighted by the years of each it covers, and every year keeps the energy
// split of its own 2012 row (the under-twos' 10/35/55), so the row's split lies between.
TEST_F(BuiltNnr2023, ABandsEnergyIsTheMeanOfItsYearsEachWithItsOwnSplit) {
  struct Part {
    int row;
    double years;
  };
  const struct {
    int nr;
    std::vector<Part> parts;
    const char* what;
  } cases[] = {
      {34, {{4, 10}, {5, 10}}, "Man 51-70: half 31-60, half 61-75"},
      {38, {{14, 10}, {15, 10}}, "Kvinna 51-70: half 31-60, half 61-75"},
      {33, {{3, 6}, {4, 20}}, "Man 25-50: mostly 31-60"},
      {43, {{24, 3}, {25, 1}}, "Barn 7-10: 6-9 and 10"},
      {41, {{22, 1}, {23, 2}}, "Barn 1-3: one year under two, two over"},
      {40, {{21, 1}}, "Barn 7-11 månader: under two only"},
      {22, {{22, 1}}, "Barn 1 år: under two only"},
      {35, {{6, 1}}, "Man 71+: the open-ended 2012 row alone"},
      {31, {{31, 1}}, "Ammande: its own 2012 row"},
  };
  // Protein, fat, carbohydrate: field, kJ a gram gives, per cent under two and from two.
  const struct {
    int nutrient;
    double kjPerGram, underTwo, fromTwo;
  } shares[] = {{19, 17, 10, 15}, {20, 37, 35, 32}, {21, 17, 55, 53}};
  const auto underTwo = [](int row2012) { return row2012 == 21 || row2012 == 22; };

  for (const auto& c : cases) {
    double years = 0, brought = 0;
    for (const Part& p : c.parts) {
      years += p.years;
      brought += p.years * Value2012(p.row, 15);
    }
    // To 100 kJ, halves to even.
    EXPECT_EQ(Cell(c.nr, 15), std::nearbyint(brought / years / 100) * 100)
        << "row " << c.nr << ": " << c.what;
    const double energy = Cell(c.nr, 15);
    for (const auto& sh : shares) {
      double share = 0;
      for (const Part& p : c.parts) {
        share += p.years * Value2012(p.row, 15) * (underTwo(p.row) ? sh.underTwo : sh.fromTwo);
      }
      share /= brought;
      // Grams are given to 0.1 g.
      const double slack = 0.05 * sh.kjPerGram / energy * 100 + 1e-9;
      EXPECT_NEAR(Cell(c.nr, sh.nutrient) * sh.kjPerGram / energy * 100, share, slack)
          << "row " << c.nr << ", nutrient " << sh.nutrient << ": " << c.what;
    }
  }
}

// A saved calculation keeps the title a click on a row gives (its .norm file's line 12 is
// read back as at most kNormNameLength characters): no shipped name may be cut there.
TEST(ShippedNorms, EveryRowsTitleSurvivesASavedCalculation) {
  for (const auto& set : kNormSets) {
    const auto rows = ReadNormSet(kData, set);
    ASSERT_TRUE(rows) << rows.error();
    test::TempDir dir;
    ASSERT_TRUE(TableStore::Create(dir.path(), NormsTableDef(), *rows));
    auto table = TableStore::Open(dir.path(), "normer").value();
    ASSERT_TRUE(table);
    for (const auto& row : *rows) {
      const auto chosen = StandardNorm(*table, std::stoi(row[0]));
      ASSERT_TRUE(chosen) << set.id << " row " << row[0];
      const std::string saved = JoinCrLf(NormFileLines(*chosen));
      TextLines in(saved);
      TCurrentNorm read;
      ReadNormLines(in, read);
      EXPECT_EQ(Utf8Chars(read.PersonText), Utf8Chars(chosen->PersonText))
          << set.id << " row " << row[0];
    }
  }
}

TEST(NormSets, InUseIsTheNewestSetARowComesFrom) {
  const auto make = [](const test::TempDir& dir, std::vector<std::string> datums) {
    std::vector<RowTexts> rows;
    for (std::size_t i = 0; i < datums.size(); ++i) {
      RowTexts row(NormsTableDef().fields.size());
      row[0] = std::to_string(i + 1);
      row[7] = datums[i];
      rows.push_back(row);
    }
    ASSERT_TRUE(TableStore::Create(dir.path(), NormsTableDef(), rows));
  };
  const struct {
    std::vector<std::string> datums;
    const char* expected;
  } cases[] = {
      {{"2012", "2012"}, "NNR 2012"},
      {{"2012", "2023", ""}, "NNR 2023"},  // an update that kept a changed 2012 row
      {{"", "egen"}, nullptr},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    make(dir, c.datums);
    const NormSet* set = NormSetInUse(dir.path());
    EXPECT_EQ(std::string(set ? set->name : ""), std::string(c.expected ? c.expected : ""));
  }
  test::TempDir none;
  EXPECT_EQ(NormSetInUse(none.path()), nullptr);
}

}  // namespace
}  // namespace nv
