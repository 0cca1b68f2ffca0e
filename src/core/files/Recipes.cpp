/*
 * Stores a meal as a recipe file of fixed-size binary records, kRecipeRecordSize bytes each. The
 * first record is meal row 0; after it comes each non-empty food row, in order. EncodeRecipeRecord
 * and DecodeRecipeRecord place a TMealRow's fields at fixed offsets, each text as a length byte
 * plus its bytes and each float as four little-endian bytes. SaveRecipe writes the bytes from
 * RecipeBytes with SafeSave. LoadRecipe reads the start of a file, and LoadRecipeData skips the
 * first record and puts the sane foods into the current meal's empty rows.
 */
#include "core/files/Recipes.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <system_error>

#include "core/catalogue/ReferenceData.h"
#include "core/catalogue/SaneValues.h"
#include "core/plan/PlanDocument.h"
#include "core/ports/Dialogs.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

// Field offsets of the record.
constexpr std::size_t kCodeAt = 0;
constexpr std::size_t kNameAt = 23;
constexpr std::size_t kUnitAt = 104;
constexpr std::size_t kUnitGramsAt = 124;
// Alternative unit k starts at 128 + 24k, with its grams at 20 bytes further on. For k = 2 that is
// 176 and 196. With the four entries, the last grams end at 224, where kGramsAt begins.
constexpr std::size_t kAltUnitAt = 128;  // four times: name (17 bytes), 3 free, grams
constexpr std::size_t kAltUnitStride = 24;
constexpr std::size_t kAltGramsOffset = 20;
constexpr std::size_t kGramsAt = 224;
constexpr std::size_t kPriceAt = 228;
constexpr std::size_t kSpareAt = 232;
// Per-100 g value i is at 244 + 4i.
constexpr std::size_t kPer100gAt = 244;

// The length byte is the count actually copied, so longer text is cut to room. Bytes after the
// text keep the zeros the record was created with.
void PutText(std::string& rec, std::size_t at, std::size_t room, std::string_view text) {
  const std::size_t n = std::min(text.size(), room);
  rec[at] = static_cast<char>(n);
  std::copy_n(text.data(), n, rec.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

void PutFloat(std::string& rec, std::size_t at, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) rec[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::string GetText(std::string_view rec, std::size_t at, std::size_t room) {
  // The stored length is limited to room, so a damaged length byte cannot read into the next
  // field.
  const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(rec[at]), room);
  return std::string(rec.substr(at + 1, n));
}

float GetFloat(std::string_view rec, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(rec[at + i])) << (8 * i);
  }
  return std::bit_cast<float>(bits);
}

}  // namespace

std::string EncodeRecipeRecord(const TMealRow& row) {
  std::string rec(kRecipeRecordSize, '\0');
  PutText(rec, kCodeAt, kCodeLength, row.Code);
  PutText(rec, kNameAt, kNameLength, row.Name);
  PutText(rec, kUnitAt, kUnitLength, row.Unit);
  PutFloat(rec, kUnitGramsAt, row.UnitGrams);
  for (std::size_t k = 0; k < row.AltUnit.size(); ++k) {
    const std::size_t at = kAltUnitAt + k * kAltUnitStride;
    PutText(rec, at, kUnitLength, row.AltUnit[k].Name);
    PutFloat(rec, at + kAltGramsOffset, row.AltUnit[k].Grams);
  }
  PutFloat(rec, kGramsAt, row.Grams);
  PutFloat(rec, kPriceAt, row.PricePerKg);
  PutText(rec, kSpareAt, kSpareLength, row.Spare);
  for (std::size_t i = 0; i < row.Per100g.size(); ++i) {
    PutFloat(rec, kPer100gAt + 4 * i, row.Per100g[i]);
  }
  return rec;
}

TMealRow DecodeRecipeRecord(std::string_view rec) {
  TMealRow row;
  // Input shorter than a record yields a default row, which LoadRecipeData then skips as empty.
  if (rec.size() < kRecipeRecordSize) return row;
  row.Code = GetText(rec, kCodeAt, kCodeLength);
  row.Name = GetText(rec, kNameAt, kNameLength);
  row.Unit = GetText(rec, kUnitAt, kUnitLength);
  row.UnitGrams = GetFloat(rec, kUnitGramsAt);
  for (std::size_t k = 0; k < row.AltUnit.size(); ++k) {
    const std::size_t at = kAltUnitAt + k * kAltUnitStride;
    row.AltUnit[k].Name = GetText(rec, at, kUnitLength);
    row.AltUnit[k].Grams = GetFloat(rec, at + kAltGramsOffset);
  }
  row.Grams = GetFloat(rec, kGramsAt);
  row.PricePerKg = GetFloat(rec, kPriceAt);
  row.Spare = GetText(rec, kSpareAt, kSpareLength);
  for (std::size_t i = 0; i < row.Per100g.size(); ++i) {
    row.Per100g[i] = GetFloat(rec, kPer100gAt + 4 * i);
  }
  return row;
}

// Only row 0 is written whether empty or not; empty food rows are left out, so the loader's record
// i + 1 is the i-th stored food.
std::string RecipeBytes(const PlanMeal& meal) {
  std::string bytes = EncodeRecipeRecord(meal[0]);
  for (int r = kFirstFoodRow; r <= kLastFoodRow; ++r) {
    if (!IsEmptyRow(meal[r])) bytes += EncodeRecipeRecord(meal[r]);
  }
  return bytes;
}

void SaveRecipe(Dialogs& ui, const std::filesystem::path& workDir, const PlanMeal& meal) {
  auto chosen = ui.SaveFileName("Spara recept", "recept|*.recept", workDir, true);
  if (!chosen) return;
  std::filesystem::path file = *chosen;
  // The extension is forced to ".recept", whatever name the user typed.
  file.replace_extension(".recept");
  if (!SafeSave(file, RecipeBytes(meal))) {
    ui.Message(SaveFailedMessage("Kan ej spara beräkningen"_w, file));
    return;
  }
  ui.Message("Receptet är sparat."_w);
}

// A single value out of range rejects the whole row. Each nutrient is checked against its own
// maximum, MaxPer100g(kFirstNutrient + i).
bool HasSaneNumbers(const TMealRow& row) {
  bool sane = InRange(row.Grams, kMaxRowGrams) && InRange(row.UnitGrams, kMaxRowGrams) &&
              InRange(row.PricePerKg, kMaxPricePerKg);
  for (const AltUnitEntry& u : row.AltUnit) sane = sane && InRange(u.Grams, kMaxRowGrams);
  for (int i = 0; i < kNutrientCount; ++i) {
    sane = sane && InRange(row.Per100g[i], MaxPer100g(kFirstNutrient + i));
  }
  return sane;
}

void LoadRecipeData(Dialogs& ui, PlanDocument& doc, std::string_view data,
                    std::uint64_t recordCount, std::string_view fileName, ReferenceData* tables) {
  const int day = doc.Day();
  const int meal = doc.Meal();
  PlanMeal rows = doc.Meal(day, meal);
  // recordCount comes from the file size, which may be more than data holds, and the first record
  // is not a food. An empty file gives 0 records.
  const std::uint64_t records = recordCount > 0 ? recordCount - 1 : 0;
  std::uint64_t foods = 0, placed = 0;
  std::vector<std::size_t> insane;  // the recipe's rows, 1 for the first food
  int row = kFirstFoodRow;
  for (std::uint64_t i = 0; i < records; ++i) {
    // Food i is record i + 1. For i = 0 that is bytes kRecipeRecordSize to 2 × kRecipeRecordSize −
    // 1.
    const std::size_t at = static_cast<std::size_t>(i + 1) * kRecipeRecordSize;
    if (at + kRecipeRecordSize > data.size()) {
      // Only the records that can reach the meal were read; the rest are counted.
      foods += records - i;
      break;
    }
    TMealRow food = DecodeRecipeRecord(data.substr(at, kRecipeRecordSize));
    // Empty records are skipped without a message and are not counted.
    if (IsEmptyRow(food)) continue;
    if (!HasSaneNumbers(food)) {
      insane.push_back(static_cast<std::size_t>(i + 1));
      continue;
    }
    ++foods;
    // A recipe keeps its values, but not which of them its food lacks.
    if (const RecordView* inTable = tables ? tables->FindFood(food.Code) : nullptr) {
      MarkUnknownFromFood(food, *inTable);
    }
    // A recipe fills empty rows only: the meal's own foods are never overwritten.
    while (row <= kLastFoodRow && !IsEmptyRow(rows[row])) ++row;
    if (row > kLastFoodRow) continue;
    rows[row++] = std::move(food);
    ++placed;
  }
  // The whole meal copy is written back even when nothing was placed.
  doc.SetMeal(day, meal, rows);
  if (!insane.empty()) ui.Message(SkippedRowsMessage(fileName, insane));
  if (placed < foods) {
    ui.Message("Måltiden har inte plats för hela receptet. "_w + std::to_string(foods - placed) +
               " livsmedel hämtades inte."_w);
  }
}

void LoadRecipe(Dialogs& ui, const std::filesystem::path& workDir, PlanDocument& doc,
                ReferenceData* foods) {
  auto chosen = ui.OpenFileName("Hämta recept"_w, "recept|*.recept", workDir);
  if (!chosen) return;
  std::filesystem::path file = *chosen;
  file.replace_extension(".recept");
  std::error_code ec;
  // A missing file, a size that cannot be read or a file that cannot be opened ends the load
  // without a message.
  if (!std::filesystem::exists(file, ec)) return;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) return;
  // Only the records that can reach the meal are read, with room for records that are
  // skipped; a recipe longer than that is a meal that does not fit anyway.
  const std::size_t wanted = 1000 * kRecipeRecordSize;
  std::string data(static_cast<std::size_t>(std::min<std::uintmax_t>(size, wanted)), '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  // The buffer is shrunk to what was actually read, while the count passed on is still based on
  // the full file size.
  data.resize(static_cast<std::size_t>(in.gcount()));
  LoadRecipeData(ui, doc, data, size / kRecipeRecordSize, FromUtf8(file.u8string()), foods);
}

}  // namespace nv
