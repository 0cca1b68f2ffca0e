#pragma once
// Whether a food of a table has a value for a nutrient the program can compute with.

#include "core/catalogue/RecordView.h"

namespace nv {

// False for an empty field and for one no food can hold (slot 0..50, field 14 + slot): a
// value the table does not know, never a 0.
bool FoodKnows(const RecordView& food, int slot);

}  // namespace nv
