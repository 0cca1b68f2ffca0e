/*
 * Keeps the user's choice of nutrients: a fixed list of labelled check boxes, the loading of
 * nvval.txt into a TNutrientSelection, and the write-back when the window's ticks are applied.
 * Loading goes line by line through LineNumber, which sorts each line into a number, a line to
 * skip or a line that stops the reading. The window works on a SelectionTicks array seeded by
 * TicksOf and changed by SetSelectionTick. ApplyNutrientSelection saves the ticked numbers and
 * hands the same choice to PersonRecords. HasSelectionBox is the filter all of these share, so a
 * number without a box is never ticked or saved.
 */
#include "core/person/NutrientSelection.h"

#include <cstdint>

#include "core/person/PersonRecords.h"
#include "core/ports/Dialogs.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

namespace {

constexpr std::string_view kSelectionFile = "nvval.txt";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

enum class LineKind { Number, Blank, NotANumber };

// The first word of a line as a whole number; a number outside 0..65 has no entry and is
// taken as a blank line.
LineKind LineNumber(std::string_view line, int& number, std::string_view& word) {
  // Only the first word counts, so "22 retinol" selects 22.
  std::size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  std::size_t e = b;
  while (e < line.size() && !IsBlank(line[e])) ++e;
  // An empty line, or one holding only blanks, has no first word and is skipped.
  if (e == b) return LineKind::Blank;
  word = line.substr(b, e - b);
  std::int32_t n = 0;
  if (!ParseInt(word, n)) {
    // Digits too many for a number still make a whole number, one outside the catalogue.
    std::string_view digits = word;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    const bool whole =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    // For example, "99999999999" is all digits but does not parse, so it is skipped like "70". By
    // contrast, "abc" or a lone "+" stops the reading.
    return whole ? LineKind::Blank : LineKind::NotANumber;
  }
  // Negative numbers such as "-3" and numbers past kLastNutrient are skipped, not reported.
  if (n < 0 || n > kLastNutrient) return LineKind::Blank;
  number = n;
  return LineKind::Number;
}

}  // namespace

const std::vector<SelectionBox>& SelectionBoxes() {
  static const std::vector<SelectionBox> boxes = [] {
    struct Entry {
      int number;
      std::string label;
    };
    const std::vector<std::vector<Entry>> columns = {
        {{15, "kJ"},
         {16, "kcal"},
         {19, "prot g"},
         {20, "fett g"},
         {21, "kolhydrater g"},
         {48, "fiber g"},
         {28, "C-vit mg"},
         {36, "järn mg"_w},
         {34, "kalcium mg"},
         // micrograms, as the catalogue states them
         {22, "retinol µg"_w},
         {23, "karoten µg"_w},
         {24, "retinol ekv µg"_w},
         {25, "D-vit ug"},
         {26, "tokoferol mg"},
         {27, "tiamin mg"},
         {29, "riboflavin mg"},
         {30, "niacin mg"},
         {31, "niacin ekv mg"}},
        {{32, "B6 mg"},
         {33, "B12 ug"},
         {35, "fosf mg"},
         {37, "magnesium mg"},
         {38, "natrium mg"},
         {39, "kalium mg"},
         {40, "zink mg"},
         {49, "alkohol g"},
         {41, "fett mättat g"_w},
         {42, "fett enkelomättat g"_w},
         {43, "fett fleromättat g"_w},
         {44, "kolesterol mg"},
         {45, "monosackarider g"},
         {46, "disackarider g"},
         {47, "sackaros g"},
         {50, "F410, smörsyra g"_w},
         {51, "F120, laurinsyra g"}},
        {{52, "F140, myristinsyra g"},
         {53, "F160, palmitinsyra g"},
         {54, "F180, stearinsyra g"},
         {55, "F200, arakidinsyra g"},
         {56, "F161, palmitoljesyra g"},
         {57, "F181, oljesyra g"},
         {58, "F182, linolsyra g"},
         {59, "F183, linolensyra g"},
         {60, "F204, arakidonsyra g"},
         {61, "F205, eikosapentaensyra g"},
         {62, "F225, dokosapentaensyra g"},
         {63, "F226, cervonsyra g"},
         {64, "folacin ug"},
         {65, "selen ug"},
         {17, "vatten g"}},
    };
    std::vector<SelectionBox> all;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // Column is the index of the inner list, 0 to 2, and the order within each inner list is the
      // window's top-to-bottom order.
      for (const Entry& e : columns[c]) all.push_back({e.number, e.label, static_cast<int>(c)});
    }
    return all;
  }();
  return boxes;
}

bool HasSelectionBox(int number) {
  // Ash is the only number in range that has no box.
  return number >= kFirstNutrient && number <= kLastNutrient && number != nutrient::Ash;
}

TNutrientSelection LoadNutrientSelection(Dialogs& ui, const std::filesystem::path& workingDir) {
  TNutrientSelection sel;
  sel.Selected.fill(false);
  LineReader in(workingDir / kSelectionFile);
  if (!in.IsOpen()) {
    ui.Message(CannotReadMessage(kSelectionFile));
  } else {
    // lineNo counts every line, including blank and skipped ones, so the message points at the
    // file's real line.
    for (int lineNo = 1; !in.AtEnd(); ++lineNo) {
      const std::string line = in.Next();
      if (in.Failed()) break;
      int n = 0;
      std::string_view word;
      const LineKind kind = LineNumber(line, n, word);
      if (kind == LineKind::Blank) continue;
      if (kind == LineKind::NotANumber) {
        // The reading stops here; the numbers before the line stay selected.
        ui.Message("Fel i "_w + std::string(kSelectionFile) + " på rad "_w +
                   std::to_string(lineNo) + ": '" + std::string(word) + "' är inte ett heltal."_w);
        break;
      }
      // Numbers without a box are stored here too. Those below kFirstNutrient are ignored by Count
      // and TicksOf. Ash is set here, but TicksOf clears it and ApplyNutrientSelection does not
      // keep it.
      sel.Selected[n] = true;
    }
    // A read that fails after some lines keeps the numbers read so far and is reported once.
    if (in.Failed()) ui.Message(CannotReadMessage(kSelectionFile));
  }
  sel.SelectedCount = sel.Count();
  return sel;
}

SelectionTicks TicksOf(const TNutrientSelection& selection) {
  SelectionTicks ticks{};
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n)
    ticks[n] = HasSelectionBox(n) && selection.Selected[n];
  return ticks;
}

void SetSelectionTick(SelectionTicks& ticks, int number, bool ticked) {
  if (HasSelectionBox(number)) ticks[number] = ticked;
}

void ApplyNutrientSelection(PersonRecords& person, const std::filesystem::path& workingDir,
                            const SelectionTicks& ticks) {
  std::vector<std::string> lines;
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    // The loop runs upward, so the file lists the numbers in ascending order.
    if (HasSelectionBox(n) && ticks[n]) lines.push_back(std::to_string(n));
  }
  // A selection that cannot be saved still applies to this run.
  (void)SaveLines(workingDir / kSelectionFile, lines);

  TNutrientSelection sel;
  sel.Selected.fill(false);
  for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
    // The same filter is used as for the file, so the selection in memory matches what was saved.
    sel.Selected[n] = HasSelectionBox(n) && ticks[n];
  }
  sel.SelectedCount = sel.Count();
  // SetSelection recomputes the count and announces a change only when the selection differs.
  person.SetSelection(sel);
}

}  // namespace nv
