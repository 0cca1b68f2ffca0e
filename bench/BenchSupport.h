/*
 * Provides the fixtures every benchmark reads: a temporary directory with a random suffix, a
 * working directory built from the bundled data, a generated table of 100 000 foods, and a
 * collation callback for SQLite. BundledDir and LargeDir each build their directory inside a
 * function-local static, so the work is done at the first call and every later call in the run
 * returns that same path. A failed build throws from that first call. CollateSwedish adapts
 * SwedishCompareUtf8 to SQLite's collation signature, so a bare query can order names by the same
 * comparison.
 */
#pragma once
// Working directories the benchmarks read: the bundled data built once, and a generated
// food table of 100 000 foods.

#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "core/catalogue/AgencyExport.h"
#include "core/catalogue/TableSchema.h"
#include "core/setup/WorkingDirectory.h"
#include "core/text/Collation.h"

namespace nv::bench {

// One random_device value is appended to the tag, so separate calls usually get distinct
// directories. create_directories does not fail if the path already exists. Nothing here removes
// the directory.
inline std::filesystem::path TempDirectory(const std::string& tag) {
  std::random_device rd;
  auto p =
      std::filesystem::temp_directory_path() / ("nutrival-bench-" + tag + std::to_string(rd()));
  std::filesystem::create_directories(p);
  return p;
}

// The working directory built from data/, once per run.
inline const std::filesystem::path& BundledDir() {
  // A throw during the static's initialisation leaves it uninitialised, so the next call tries the
  // build again.
  static const std::filesystem::path dir = [] {
    auto d = TempDirectory("bundled");
    const auto report = BuildWorkingDirectory(NUTRIVAL_DATA, d);
    if (!report.error.empty()) throw std::runtime_error(report.error);
    return d;
  }();
  return dir;
}

// A food table of 100 000 foods with names made of Swedish words, once per run.
inline const std::filesystem::path& LargeDir() {
  static const std::filesystem::path dir = [] {
    auto d = TempDirectory("large");
    const char* words[] = {"Soppa",
                           "gurka",
                           "\xE4pple",
                           "br\xF6"
                           "d",
                           "ost",
                           "k\xF6tt",
                           "fisk",
                           "gr\xE4"
                           "dde",
                           "tomat",
                           "potatis",
                           "kokt",
                           "stekt",
                           "r\xE5",
                           "fet",
                           "mager",
                           "sylt"};
    const char* groups[] = {
        "Br\xF6"
        "d",
        "Frukt, b\xE4r",
        "Gr\xF6nsaker, baljv\xE4xter, svamp",
        "K\xF6tt",
        "Fisk, skaldjur",
        "R\xE4tter",
        "Mejeri",
        "Dryck"};
    const char* pictures[] = {
        "Br\xF6"
        "d",
        "Frukt,b\xE4r",
        "Gr\xF6nsaker",
        "K\xF6tt",
        "Fisk",
        "\xD6vrigt",
        "Mj\xF6lk",
        "Drycker"};
    // The fixed seed 42 makes every run produce the same names, groups and values, so timings
    // compare across runs.
    std::mt19937 random(42);
    const std::size_t width = FoodTableDef("nvbase100").fields.size();
    std::vector<RowTexts> rows;
    for (int i = 0; i < 100000; ++i) {
      RowTexts row(width);
      row[0] = std::to_string(i + 1);
      for (int w = 0; w < 4; ++w)
        row[1] += std::string(w ? " " : "") + words[random() % std::size(words)];
      // One draw picks both the group and its picture text, so index g pairs the two eight-entry
      // arrays.
      const auto g = random() % 8;
      row[4] = groups[g];
      row[5] = pictures[g];
      row[3] = "port";
      // random() % 200 is 0..199, so row[2] holds a whole number from 50 to 249.
      row[2] = std::to_string(50 + random() % 200);
      // Columns 14 through 64 each get a text of the form N.5, with N from 0 to 999.
      for (int n = 14; n < 65; ++n)
        row[static_cast<std::size_t>(n)] = std::to_string(random() % 1000) + ".5";
      rows.push_back(std::move(row));
    }
    // The failure message in error() is thrown, so the run stops at the first call.
    if (auto created = TableStore::Create(d, FoodTableDef("nvbase100"), rows); !created)
      throw std::runtime_error(created.error());
    return d;
  }();
  return dir;
}

// SQLite's user-data pointer is unused. The lengths are byte counts, so each view covers exactly
// the given bytes and needs no terminating zero.
inline int CollateSwedish(void*, int na, const void* a, int nb, const void* b) {
  return SwedishCompareUtf8(
      std::u8string_view(static_cast<const char8_t*>(a), static_cast<std::size_t>(na)),
      std::u8string_view(static_cast<const char8_t*>(b), static_cast<std::size_t>(nb)));
}

}  // namespace nv::bench
