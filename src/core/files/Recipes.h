#pragma once
// Recipe files (.recept): one meal's rows kept whole for reuse, as records of exactly
// 532 bytes (little-endian IEEE floats, texts as a length byte and fixed room). The first
// record is the lead record (row 0 of the meal) and carries no food.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/plan/DietPlan.h"

namespace nv {
class Dialogs;
class PlanDocument;
class ReferenceData;

constexpr std::size_t kRecipeRecordSize = 532;

// One row as a record: every byte without data is zero.
std::string EncodeRecipeRecord(const TMealRow& row);

// A record (at least kRecipeRecordSize bytes) as a row; a length byte larger than its
// field is taken as the field's size.
TMealRow DecodeRecipeRecord(std::string_view record);

// The file of a meal: row 0 as the lead record, then each row 1..29 that holds a food.
std::string RecipeBytes(const PlanMeal& meal);

// "Spara denna måltid som recept": the save dialog in workDir, then the file.
void SaveRecipe(Dialogs& ui, const std::filesystem::path& workDir, const PlanMeal& meal);

// "Hämta ett recept": the open dialog in workDir, then the file into the current meal.
// With the food tables, a value 0 that a row's food in the table lacks is marked unknown.
void LoadRecipe(Dialogs& ui, const std::filesystem::path& workDir, PlanDocument& doc,
                ReferenceData* foods = nullptr);

// Puts the foods of the records after the lead record into the empty rows of the current
// meal, in order, never over a food the meal holds, as one step; a message says how many
// foods did not fit. data holds the file's first bytes;
// recordCount is the number of whole records in the file (a tail shorter than a record is
// ignored; records past data count as foods that were not fetched). A record with a number
// that cannot be computed with (negative, infinite, more than a row or a food can hold) is
// skipped, with one message naming the file (fileName, Windows-1252) and the rows.
void LoadRecipeData(Dialogs& ui, PlanDocument& doc, std::string_view data,
                    std::uint64_t recordCount, std::string_view fileName = {},
                    ReferenceData* foods = nullptr);

// True when every number of a row is one the program can compute with.
bool HasSaneNumbers(const TMealRow& row);

}  // namespace nv
