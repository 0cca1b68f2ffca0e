/*
 * Tests the import of the agency's CSV food export. It covers parsing CSV text, reading the
 * shipped export into food rows and extra-value rows, choosing groups and units from a group table
 * and a keyword table, and refusing malformed exports with a message that names file, row and
 * column. The helpers build small exports on the real header, so each case changes one cell of an
 * otherwise valid line. One test builds a full working directory from the data folder and checks
 * the stored nutrients cell by cell against the source file. Source() reads the shipped export
 * once, and every test that needs the real header or rows shares it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestSupport.h"
#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/FoodExtras.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;
namespace {

// Data folder that the export and the grouping tables are read from; its value comes from the
// NUTRIVAL_DATA macro set for the build.
const std::filesystem::path kData = NUTRIVAL_DATA;

// Turns CSV text into a table and throws on a parse error, so a malformed fixture fails the test
// at once instead of being checked as if it were an empty table.
CellTable Csv(const std::string& text) {
  auto t = ParseCsv(text);
  if (!t) throw std::runtime_error(t.error());
  return *t;
}

// The agency's export as shipped.
const CellTable& Source() {
  // Read once on first use through a function-local static and kept for the whole test run;
  // rows[0] is the header and every later row is one food. A missing or unreadable export throws
  // here.
  static const CellTable source = [] {
    auto t = ReadCsvFile(FindAgencyExport(kData));
    if (!t) throw std::runtime_error(t.error());
    return *t;
  }();
  return source;
}

FoodGrouping Grouping() {
  // Loads the group and keyword-unit tables from the data folder, throwing on error as Source()
  // does.
  auto g = FoodGrouping::Load(kData);
  if (!g) throw std::runtime_error(g.error());
  return *g;
}

// A CSV export of the real header and the given food lines.
std::string ExportCsv(const std::vector<std::string>& foods) {
  // Each header cell is wrapped in double quotes so that names holding a comma, such as "Fett,
  // totalt (g)", stay one cell; the food lines are appended as given, one per line.
  std::string text;
  for (const auto& h : Source().rows[0]) text += (text.empty() ? "\"" : ",\"") + h + "\"";
  text += "\n";
  for (const auto& f : foods) text += f + "\n";
  return text;
}

// A food line of the real header's width: code, name, group, then every other cell "1".
std::string Line(const std::string& code, const std::string& name, std::size_t badColumn = 0,
                 const std::string& bad = "") {
  // Cells are name, code and group in that order, and the cells from index 3 on are "1". With the
  // default badColumn of 0 no cell matches, since the loop starts at 3, so the line is fully
  // valid. Otherwise the one cell at badColumn holds bad, which the caller quotes itself when it
  // contains a comma, as in "\"1,5\"".
  std::string line = name + "," + code + ",Bröd";
  for (std::size_t i = 3; i < Source().rows[0].size(); ++i)
    line += "," + (i == badColumn ? bad : "1");
  return line;
}

// Index of the header cell equal to name, compared exactly; throws when the shipped header has no
// such column, so a renamed agency column fails every test that looks it up.
std::size_t ColumnNamed(const std::string& name) {
  const auto& h = Source().rows[0];
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (h[i] == name) return i;
  }
  throw std::runtime_error("no column " + name);
}

}  // namespace

// The nutrient fields of two real foods against the cells of the source file, by the
// agency column each nutrient number is documented to come from.
TEST(AgencyExport, NutrientsOfRealFoodsMatchTheSourceColumns) {
  // Maps the nutrient numbers 15 to 65 to their agency columns; 47 has no entry because the export
  // carries no sucrose. Nutrient n is read from the table at index n - 1, so nutrient 19, protein,
  // is field 18.
  const std::map<int, std::string> documented = {{15, "Energi (kJ)"},
                                                 {16, "Energi (kcal)"},
                                                 {17, "Vatten (g)"},
                                                 {18, "Aska (g)"},
                                                 {19, "Protein (g)"},
                                                 {20, "Fett, totalt (g)"},
                                                 {21, "Kolhydrater, tillgängliga (g)"},
                                                 {22, "Retinol (µg)"},
                                                 {23, "Betakaroten/β-Karoten (µg)"},
                                                 {24, "Vitamin A (RE/µg)"},
                                                 {25, "Vitamin D (µg)"},
                                                 {26, "Vitamin E (mg)"},
                                                 {27, "Tiamin (mg)"},
                                                 {28, "Vitamin C (mg)"},
                                                 {29, "Riboflavin (mg)"},
                                                 {30, "Niacin (mg)"},
                                                 {31, "Niacinekvivalenter (NE/mg)"},
                                                 {32, "Vitamin B6 (mg)"},
                                                 {33, "Vitamin B12 (µg)"},
                                                 {34, "Kalcium, Ca (mg)"},
                                                 {35, "Fosfor, P (mg)"},
                                                 {36, "Järn, Fe (mg)"},
                                                 {37, "Magnesium, Mg (mg)"},
                                                 {38, "Natrium, Na (mg)"},
                                                 {39, "Kalium, K (mg)"},
                                                 {40, "Zink, Zn (mg)"},
                                                 {41, "Summa mättade fettsyror (g)"},
                                                 {42, "Summa enkelomättade fettsyror (g)"},
                                                 {43, "Summa fleromättade fettsyror (g)"},
                                                 {44, "Kolesterol (mg)"},
                                                 {45, "Monosackarider (g)"},
                                                 {46, "Disackarider (g)"},
                                                 {48, "Fibrer (g)"},
                                                 {49, "Alkohol (g)"},
                                                 {50, "Fettsyra 4:0-10:0 (g)"},
                                                 {51, "Laurinsyra C12:0 (g)"},
                                                 {52, "Myristinsyra C14:0 (g)"},
                                                 {53, "Palmitinsyra C16:0 (g)"},
                                                 {54, "Stearinsyra C18:0 (g)"},
                                                 {55, "Arakidinsyra C20:0 (g)"},
                                                 {56, "Palmitoljesyra C16:1 (g)"},
                                                 {57, "Oljesyra C18:1 (g)"},
                                                 {58, "Linolsyra C18:2 (g)"},
                                                 {59, "Linolensyra C18:3 (g)"},
                                                 {60, "Arakidonsyra C20:4 (g)"},
                                                 {61, "EPA (C20:5) (g)"},
                                                 {62, "DPA (C22:5) (g)"},
                                                 {63, "DHA (C22:6) (g)"},
                                                 {64, "Folat (µg)"},
                                                 {65, "Selen, Se (µg)"}};
  // The working directory is built from the data folder into a fresh temporary directory, so the
  // nvbase100 table opened next is the one this build just wrote.
  test::TempDir dir;
  const auto report = BuildWorkingDirectory(kData, dir.path());
  ASSERT_EQ(report.error, "");
  auto table = TableStore::Open(dir.path(), "nvbase100").value();
  ASSERT_TRUE(table);
  const CellTable& src = Source();
  // Amarant mjöl lacks some fatty acids, Pizza orientalisk its sugars.
  for (const std::string code : {"6677", "6950"}) {
    // Row 0 is the header, so the search for the food's row starts at 1; reaching the end means
    // the code is not in the export, and the assert then stops the test.
    std::size_t r = 1;
    while (r < src.rows.size() && src.Cell(r, ColumnNamed("Livsmedelsnummer")) != code) ++r;
    ASSERT_LT(r, src.rows.size());
    ASSERT_TRUE(table->FindKey(code));
    EXPECT_EQ(table->TextByName("livsmedel"),
              FromUtf8Chars(src.Cell(r, ColumnNamed("Livsmedelsnamn"))));
    EXPECT_EQ(table->TextByName("grupp1"), FromUtf8Chars(src.Cell(r, ColumnNamed("Gruppering"))));
    int empty = 0;
    for (int n = 15; n <= 65; ++n) {
      // Nutrient 47 has no map entry, so at() would throw for it; its field must be empty text
      // instead.
      if (n == 47) {
        EXPECT_EQ(table->TextAt(46), "") << "sucrose is not in the export";
        continue;
      }
      const std::string& cell = src.Cell(r, ColumnNamed(documented.at(n)));
      // An empty cell must be stored as empty text, which marks the value as unknown; the float
      // read of that field is 0.0, so only the text tells an unknown value from a real zero.
      if (cell.empty()) {
        ++empty;
        EXPECT_EQ(table->TextAt(n - 1), "") << code << " nutrient " << n;
        EXPECT_EQ(table->FloatAt(n - 1), 0.0);
      } else {
        // A filled cell must read back exactly as std::stod parses the cell's text.
        EXPECT_EQ(table->FloatAt(n - 1), std::stod(cell)) << code << " nutrient " << n;
      }
    }
    // Guards the choice of foods: if both had every cell filled, the empty-cell branch above would
    // go untested.
    EXPECT_GT(empty, 0) << "the chosen foods have empty cells";
    // The export has no price per kilo, so an imported food has none.
    EXPECT_EQ(table->TextByName("kgpris"), "");
  }
}

TEST(AgencyExport, GroupsUnitsNamesAndReserveRowsOfTheBundledTable) {
  // The whole shipped export is read into food rows with the real grouping tables.
  const auto read = FoodRowsFromExport(Source(), Grouping(), "export.csv");
  ASSERT_TRUE(read) << read.error();
  const ExportFoods& foods = *read;
  // One food row per line after the header: no food line is dropped or merged.
  EXPECT_EQ(foods.rows.size(), Source().rows.size() - 1);
  EXPECT_TRUE(foods.unknownGroups.empty());
  std::set<std::string> pictureWords;
  for (const auto& row : foods.rows) {
    // For every food, row[5] (its picture group) and row[3] must be filled and row[2] must parse
    // as a positive number; the name in row[1] is printed on failure.
    EXPECT_FALSE(row[5].empty()) << row[1];
    EXPECT_FALSE(row[3].empty()) << row[1];
    EXPECT_GT(ParseNumber(row[2]), 0.0f) << row[1];
    pictureWords.insert(row[5]);
    // Code "1" is checked by name, which catches a swap of the code and name columns.
    if (row[0] == "1") {
      EXPECT_EQ(row[1], "Nöt talg"_w);
    }
  }
  // Every picture group is part of a word that the picture or a button filters with.
  const std::string words = UpperSwedish(
      "Mjölk,ost Matfett Bröd,spannmål Potatis,rotfrukter Kött,fisk,ägg Grönsaker Frukt,bär "
      "Drycker Övrigt"_w);
  // Both sides are upper-cased with Swedish letters, so case does not matter; every picture group
  // must be found by Occurs in the list of filter words.
  for (const auto& w : pictureWords) EXPECT_TRUE(Occurs(UpperSwedish(w), words)) << w;
  bool found = false;
  // A name holding ">=" and "%" must come through unchanged.
  for (const auto& row : foods.rows) found = found || row[1] == "Mörk choklad kakao >= 70%"_w;
  EXPECT_TRUE(found);

  // The reserve rows are 100 fixed rows coded R001 to R100; the one at index 41 is checked for the
  // name "RESERV". IsNumericCode tells such codes from the all-digit food codes.
  const auto reserve = ReserveRows();
  ASSERT_EQ(reserve.size(), 100u);
  EXPECT_EQ(reserve.front()[0], "R001");
  EXPECT_EQ(reserve.back()[0], "R100");
  EXPECT_EQ(reserve[41][1], "RESERV");
  EXPECT_FALSE(IsNumericCode("R001"));
  EXPECT_TRUE(IsNumericCode("6988"));
}

TEST(AgencyExport, KeywordUnitsWinOverTheGroupRowAndUnknownGroupsGoToOvrigt) {
  // The group table gives Potatis the unit "st" of 80 g, with "st" 80 and "port" 160 as
  // alternatives, and gives Övrigt a portion of 100 g; the keyword table gives "gratäng" and
  // "potatis" their own units.
  const CellTable groups =
      Csv("Gruppering,Bildgrupp,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,Port3,"
          "Enhet4,Port4\n"
          "Potatis,Potatis,st,80,st,80,port,160,,,,\n"
          "Övrigt,Övrigt,port,100,,,,,,,,\n");
  const CellTable units =
      Csv("Nyckelord,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,Port3,Enhet4,Port4\n"
          "gratäng,port,250,port,250,dl,90,,,,\n"
          "potatis,st,90,,,,,,,,\n");
  // The file names are passed so that error messages can name the table, as the bad-unit case
  // below shows.
  const auto g = FoodGrouping::FromTables(groups, "g.csv", units, "u.csv");
  ASSERT_TRUE(g) << g.error();
  // Each case gives a food name and export group, then the expected picture group, unit, grams,
  // first alternative unit and whether the group was known. "Potatisgratäng" holds both keywords
  // and gets the gratäng row. "POTATIS KOKT" matches "potatis" despite its case and gets 90 g with
  // no alternative, because the keyword row's empty alternatives are used instead of the group's.
  // "Mos" matches no keyword and falls back to its group row. An unknown group goes to Övrigt with
  // knownGroup false.
  const struct {
    std::string name, group, grupp2, unit, grams, alt1;
    bool known;
  } cases[] = {
      {"Potatisgratäng"_w, "Potatis", "Potatis", "port", "250", "port", true},
      {"POTATIS KOKT", "Potatis", "Potatis", "st", "90", "", true},
      {"Mos", "Potatis", "Potatis", "st", "80", "st", true},
      {"Okänt"_w, "Nya gruppen", "Övrigt"_w, "port", "100", "", false},
  };
  for (const auto& c : cases) {
    const auto choice = g->For(c.name, c.group);
    EXPECT_EQ(*choice.grupp2, c.grupp2) << c.name;
    EXPECT_EQ(choice.units->enhet, c.unit) << c.name;
    EXPECT_EQ(choice.units->portionsstorlek, c.grams) << c.name;
    EXPECT_EQ(choice.units->altUnits[0], c.alt1) << c.name;
    EXPECT_EQ(choice.knownGroup, c.known) << c.name;
  }
  // A portion size of "3 dl" is not a number of grams, so the whole keyword table is refused. The
  // message counts the header as row 1, which makes the first data row 2, and names the column and
  // the allowed range.
  const CellTable badUnits =
      Csv("Nyckelord,Enhet,Portionsstorlek,Enhet1,Port1,Enhet2,Port2,Enhet3,"
          "Port3,Enhet4,Port4\nsoppa,port,3 dl,,,,,,,,\n");
  const auto bad = FoodGrouping::FromTables(groups, "g.csv", badUnits, "u.csv");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(),
            "u.csv: rad 2, kolumn \"Portionsstorlek\": \"3 dl\" är inte ett antal gram (0 till "
            "100 000)"_w);
}

TEST(AgencyExport, FilesThatAreNotSuchAnExportAreRefusedNamingRowAndColumn) {
  // Index of protein's column in the real header, used by several cases.
  const std::size_t protein = ColumnNamed("Protein (g)");
  std::string noSelen = ExportCsv({Line("1", "Mat")});
  // The first occurrence of "Selen, Se" is in the header, because the food line holds only "1"
  // cells after its name, code and group; changing its first five letters removes the Selen
  // column.
  noSelen.replace(noSelen.find("Selen, Se"), 5, "Xelen");
  // Each case is an export that must be refused with exactly this message. Rows count from the
  // header as row 1, so a second food line is row 3. A decimal comma is not a number. Each column
  // has its own range per 100 g, for example 0 to 100 for protein, 0 to 100000 for sodium and 0 to
  // 4000 for kJ. A repeated code names both rows, and a code must be whole digits. A header
  // without "Livsmedelsnummer" means the file is not an export at all.
  const struct {
    std::string csv, message;
  } cases[] = {
      {ExportCsv({Line("1", "Mat"), Line("2", "Dryck", protein, "\"1,5\"")}),
       "f.csv: rad 3, kolumn \"Protein (g)\": \"1,5\" är inte ett tal"},
      // The column and the cell come from the file: Swedish letters stay themselves.
      {ExportCsv({Line("1", "Mat", ColumnNamed("Järn, Fe (mg)"), "två")}),
       "f.csv: rad 2, kolumn \"Järn, Fe (mg)\": \"två\" är inte ett tal"},
      // Values no food can hold: nothing could be computed with them.
      {ExportCsv({Line("1", "Mat", protein, "1e300")}),
       "f.csv: rad 2, kolumn \"Protein (g)\": \"1e300\" ligger utanför 0 till 100 per 100 g"},
      {ExportCsv({Line("1", "Mat"), Line("2", "Dryck", ColumnNamed("Natrium, Na (mg)"), "-607")}),
       "f.csv: rad 3, kolumn \"Natrium, Na (mg)\": \"-607\" ligger utanför 0 till 100000 per 100 "
       "g"},
      {ExportCsv({Line("1", "Mat", ColumnNamed("Energi (kJ)"), "4100")}),
       "f.csv: rad 2, kolumn \"Energi (kJ)\": \"4100\" ligger utanför 0 till 4000 per 100 g"},
      {ExportCsv({Line("7", "A"), Line("8", "B"), Line("7", "C")}),
       "f.csv: rad 4, kolumn \"Livsmedelsnummer\": livsmedelsnummer 7 finns också på rad 2"},
      {ExportCsv({Line("x1", "Mat")}),
       "f.csv: rad 2, kolumn \"Livsmedelsnummer\": \"x1\" är inte ett livsmedelsnummer"},
      {ExportCsv({Line("1.5", "Mat")}),
       "f.csv: rad 2, kolumn \"Livsmedelsnummer\": \"1.5\" är inte ett livsmedelsnummer"},
      {ExportCsv({Line("1", "")}),
       "f.csv: rad 2, kolumn \"Livsmedelsnamn\": livsmedlet saknar namn"},
      {noSelen, "f.csv: rad 1: kolumner saknas: \"Selen, Se (µg)\""},
      // The extra values are checked like the nutrients.
      {ExportCsv({Line("1", "Mat"), Line("2", "Tång", ColumnNamed("Jod, I (µg)"), "spår")}),
       "f.csv: rad 3, kolumn \"Jod, I (µg)\": \"spår\" är inte ett tal"},
      {ExportCsv({Line("1", "Mat", ColumnNamed("Salt, NaCl (g)"), "101")}),
       "f.csv: rad 2, kolumn \"Salt, NaCl (g)\": \"101\" ligger utanför 0 till 100 per 100 g"},
      {ExportCsv({Line("1", "Mat", ColumnNamed("Fullkorn totalt (g)"), "-1")}),
       "f.csv: rad 2, kolumn \"Fullkorn totalt (g)\": \"-1\" ligger utanför 0 till 100 per "
       "100 g"},
      {ExportCsv({}), "f.csv: inga livsmedel under rubrikraden"},
      {"Namn,Nummer\nMat,1\n",
       "f.csv: inte en export av livsmedelsdatabasen: ingen rubrikrad med kolumnen "
       "\"Livsmedelsnummer\""},
  };
  // The real grouping is loaded once and used for every case.
  const FoodGrouping g = Grouping();
  for (const auto& c : cases) {
    const auto foods = FoodRowsFromExport(Csv(c.csv), g, "f.csv");
    ASSERT_FALSE(foods) << c.message;
    // The error is passed through Utf8Chars before it is compared with the UTF-8 literals of the
    // cases.
    EXPECT_EQ(Utf8Chars(foods.error()), c.message);
  }
  // Blank lines and blanks around numbers are no faults; an empty cell stays empty.
  const auto read = FoodRowsFromExport(
      Csv(ExportCsv({Line("1", "Mat", protein, " 2.5 "), ",,,", Line("2", "Bröd", protein, "")})),
      g, "f.csv");
  ASSERT_TRUE(read) << read.error();
  const ExportFoods& ok = *read;
  ASSERT_EQ(ok.rows.size(), 2u);
  EXPECT_EQ(ok.rows[0][18], "2.5");
  EXPECT_EQ(ok.rows[1][18], "");
}

// The extra values of every food against the source cells: an empty cell stays an empty
// field (unknown), never 0.
TEST(AgencyExport, ExtraValuesFollowTheSourceAndEmptyCellsStayUnknown) {
  const auto read = FoodRowsFromExport(Source(), Grouping(), "export.csv");
  ASSERT_TRUE(read) << read.error();
  // There is one extras row per food row, in the same order, and the shipped export lacks none of
  // the extra columns.
  ASSERT_EQ(read->extras.size(), read->rows.size());
  EXPECT_TRUE(read->missingExtras.empty());
  const CellTable& src = Source();
  std::array<std::size_t, kExtraCount> empty{};
  for (std::size_t r = 1; r < src.rows.size(); ++r) {
    // Source row r is food r - 1, because row 0 is the header.
    const RowTexts& extras = read->extras[r - 1];
    // An extras row holds the food code at index 0 and one cell per extra column from index 1 on,
    // and it ends with a field left empty; its length matches the extras table definition.
    ASSERT_EQ(extras.size(), ExtrasTableDef().fields.size());
    EXPECT_EQ(extras[0], src.Cell(r, ColumnNamed("Livsmedelsnummer")));
    // The code is what links the extras row to its food row.
    EXPECT_EQ(extras[0], read->rows[r - 1][0]);
    for (std::size_t i = 0; i < kExtraCount; ++i) {
      // Each extra is compared with its agency column as text, so the cell is kept verbatim, an
      // empty cell included.
      const std::string& cell =
          src.Cell(r, ColumnNamed(std::string(ExtraColumns()[i].agencyColumn)));
      EXPECT_EQ(extras[1 + i], cell) << extras[0] << " " << ExtraColumns()[i].agencyColumn;
      if (cell.empty()) ++empty[i];
    }
    EXPECT_EQ(extras.back(), "") << "the guideline group is the user's";
  }
  // The export leaves vitamin K and iodine empty for many foods.
  EXPECT_GT(empty[static_cast<std::size_t>(Extra::VitaminK)], 1000u);
  EXPECT_GT(empty[static_cast<std::size_t>(Extra::Iodine)], 100u);
}

// An older or smaller export without some extra columns is still imported: their values
// are unknown, and the missing columns are named.
TEST(AgencyExport, AnExportWithoutExtraColumnsHasThemUnknown) {
  // A one-food export in which every extra cell is "1".
  std::string csv = ExportCsv({Line("1", "Mat")});
  for (const char* column : {"Jod, I (µg)", "Fullkorn totalt (g)"}) {
    // Replacing the first three letters of each of these names removes the two columns, while the
    // rest of the header stays valid.
    csv.replace(csv.find(column), 3, "Xyz");
  }
  const auto read = FoodRowsFromExport(Csv(csv), Grouping(), "f.csv");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->missingExtras,
            (std::vector<std::string_view>{"Fullkorn totalt (g)", "Jod, I (µg)"}));
  ASSERT_EQ(read->extras.size(), 1u);
  // The code comes first, then "1" for each extra the file still has and "" where its column is
  // gone, then the trailing empty field.
  EXPECT_EQ(read->extras[0], (RowTexts{"1", "", "1", "1", "1", "1", "", ""}));
}

TEST(AgencyExport, CsvReadingAndHeaderKeys) {
  // An opening quote that is never closed is an error, not a cell that runs to the end of the
  // text.
  const auto quoting = ParseCsv("a,\"b\nc\n");
  ASSERT_FALSE(quoting);
  EXPECT_EQ(quoting.error(), "rad 3: felaktiga citattecken");  // noticed at the end of the file
  // A lone byte that is not valid UTF-8 is refused with its row number.
  const auto latin1 = ParseCsv("a,b\n\xE4\n");
  ASSERT_FALSE(latin1);
  EXPECT_EQ(latin1.error(), "rad 2: inte UTF-8-text");
  // The text starts with a UTF-8 byte order mark, which is dropped. A doubled quote inside a
  // quoted cell becomes one quote, CR LF ends a row as LF does, and the blank line yields no row.
  const auto t = ParseCsv(
      "\xEF\xBB\xBF"
      "a,\"b, \"\"c\"\"\"\r\n\r\nd");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->rows, (std::vector<std::vector<std::string>>{{"a", "b, \"c\""}, {"d"}}));
  EXPECT_EQ(t->rowNumbers, (std::vector<std::size_t>{1, 2}));
  // Header keys are compared after trimming, folding each run of blanks and line breaks into one
  // space, and lower-casing, so a reformatted header still matches.
  EXPECT_EQ(HeaderKey(" Fett,\n totalt  (G) "), "fett, totalt (g)");
  // Exponent notation is accepted; a decimal comma, a plus sign, inf, nan, inner blanks, hex and
  // the empty string are not numbers.
  EXPECT_EQ(CellNumber("1e3"), 1000.0);
  for (const char* bad : {"", "1,5", "+1", "inf", "nan", "1 2", "0x10"}) {
    EXPECT_FALSE(CellNumber(bad)) << bad;
  }
}

}  // namespace nv
