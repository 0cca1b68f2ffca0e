#pragma once
// The nutrient selection window: which nutrients the bars, number views and reports show,
// chosen with 50 check boxes and kept between runs in nvval.txt (one number per line,
// ascending).

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/person/Records.h"

namespace nv {
class Dialogs;
class PersonRecords;

struct SelectionBox {
  int Number = 0;     // nutrient number
  std::string Label;  // the check box's caption
  int Column = 0;     // 0 left, 1 middle, 2 right; top to bottom in the order given
};

// The 50 boxes in their columns, top to bottom (there is none for 18, ash).
const std::vector<SelectionBox>& SelectionBoxes();
bool HasSelectionBox(int number);

// The window's creation: the selection from nvval.txt.
// Lines that do not hold a nutrient number 0..65 are skipped. A file that cannot be read
// is reported by a message naming it, and nothing is selected.
TNutrientSelection LoadNutrientSelection(Dialogs& ui, const std::filesystem::path& workingDir);

// The window's boxes, by nutrient number: the pending choice, kept by the window until "OK".
using SelectionTicks = std::array<bool, kLastNutrient + 1>;

// The boxes ticked to match a selection (nutrients without a box stay clear).
SelectionTicks TicksOf(const TNutrientSelection& selection);

// Ticks or clears a box; numbers without a box are ignored.
void SetSelectionTick(SelectionTicks& ticks, int number, bool ticked);

// "OK": nvval.txt rewritten with the ticked numbers ascending (write errors are not
// reported), then the ticked boxes become the person's selection.
void ApplyNutrientSelection(PersonRecords& person, const std::filesystem::path& workingDir,
                            const SelectionTicks& ticks);

}  // namespace nv
