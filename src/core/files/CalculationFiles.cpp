/*
 * Builds and reads the text lines of a saved calculation and deletes calculations. PlanFileLines
 * and NormFileLines produce the lines of the plan and norm files. ReadNormLines, ReadPlanBlocks
 * and ReadFirstGenerationRows read those lines back from a LineSource, look each food up in
 * ReferenceData and report through Dialogs. Each reader collects the line numbers of values
 * outside their sane range and reports them once with SkippedRowsMessage instead of stopping.
 * DeleteCalculations keeps reopening its dialog and removes a plan file before its activity file.
 */
#include "core/files/CalculationFiles.h"

#include <system_error>

#include "core/catalogue/ReferenceData.h"
#include "core/catalogue/SaneValues.h"
#include "core/person/Norms.h"
#include "core/ports/Dialogs.h"
#include "core/text/FileMessages.h"
#include "core/text/LineFile.h"
#include "core/text/LineSource.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

namespace {

// PlanFileLines writes exactly these lines after the date, and ReadPlanBlocks skips the same
// count, so the two must change together.
constexpr int kHeaderLinesAfterDate = 10;  // "flera maltider" and nine "reserv"
// Unknown foods after this many are only counted, then reported together in one closing message.
constexpr int kNotFoundMessages = 20;      // per-row messages before the rest is summed up

// Turns a path's UTF-8 text into the program's own text with FromUtf8, for messages and questions.
std::string ProgramText(const std::filesystem::path& p) {
  return FromUtf8(p.u8string());
}

// The parts of an amount line "grams/unitgrams@unit&spare".
struct AmountParts {
  std::string grams, unitGrams, unit, spare;
};

// Example "150/25@st&x": slash 3, at 6, amp 9 gives grams "150", unit grams "25", unit "st" (the 2
// characters between 6 and 9) and spare "x". Without "/" the whole text is grams and the other
// parts stay empty. A unit is taken only when there is no "&" or it comes after "@".
AmountParts SplitAmount(const std::string& b) {
  AmountParts p;
  const std::size_t slash = b.find('/');
  if (slash == std::string::npos) {
    p.grams = b;
    return p;
  }
  p.grams = b.substr(0, slash);
  const std::size_t at = b.find('@');
  const std::size_t amp = b.find('&');
  // Unit grams run from the first "/" to the first "@" (to the end when there is none).
  const std::size_t ugEnd = at == std::string::npos ? b.size() : at;
  if (ugEnd > slash) p.unitGrams = b.substr(slash + 1, ugEnd - slash - 1);
  if (at != std::string::npos) {
    if (amp == std::string::npos) {
      p.unit = b.substr(at + 1);
    } else if (amp > at) {
      p.unit = b.substr(at + 1, amp - at - 1);
    }
  }
  if (amp != std::string::npos) p.spare = b.substr(amp + 1);
  return p;
}

// False when the amounts cannot be computed with: the row is then left empty.
bool PlaceEntry(ReferenceData& ref, TMealRow& row, const std::string& code,
                const std::string& amount) {
  // A null food means the code is not in the tables; returning true keeps the row from being
  // reported as insane.
  const RecordView* food = ref.FindFood(code);
  if (!food) return true;  // an unknown food leaves its row empty
  const AmountParts p = SplitAmount(amount);
  const float grams = ParseNumber(p.grams);
  const float unitGrams = ParseNumber(p.unitGrams);
  // Both numbers are checked before the row is touched, so a refused entry leaves its row exactly
  // as it was.
  if (!InRange(grams, kMaxRowGrams) || !InRange(unitGrams, kMaxRowGrams)) return false;
  // The row is filled from the table first; unit and unit grams then replace the table's values
  // only when the file gave them, while grams and spare always come from the file, so an empty
  // spare clears the row's spare.
  FillRowFromFood(row, code, *food);
  if (!p.unit.empty()) SetShort(row.Unit, p.unit, kUnitLength);
  if (!p.unitGrams.empty()) row.UnitGrams = unitGrams;
  row.Grams = grams;
  SetShort(row.Spare, p.spare, kSpareLength);
  return true;
}

// Days are zero-based inside and one-based in the caption: day 0 gives "Dag1 " followed by
// kMealNames[meal].
std::string MealCaption(int day, int meal) {
  return "Dag" + std::to_string(day + 1) + " " + kMealNames[meal];
}

}  // namespace

std::filesystem::path WithExtension(std::filesystem::path p, const char* ext) {
  p.replace_extension(ext);
  return p;
}

// Empty rows are not written, so on reading the foods land one after another from kFirstFoodRow.
// Each meal's block ends with "*d/m", where d and m are zero-based. The amount always carries "/"
// and "@" and adds "&spare" only for a non-empty spare, which is the form SplitAmount reads.
std::vector<std::string> PlanFileLines(const TDietPlan& plan, const std::string& today) {
  std::vector<std::string> lines = {std::string(kPlanFileMark), OneLine(today), "flera maltider"};
  lines.insert(lines.end(), 9, "reserv");
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (const TMealRow& row : plan.Meal(d, m)) {
        if (IsEmptyRow(row)) continue;
        lines.push_back(OneLine(row.Code));
        std::string amount = Whole(row.Grams) + "/" + Whole(row.UnitGrams) + "@" + row.Unit;
        if (!row.Spare.empty()) amount += "&" + row.Spare;
        lines.push_back(OneLine(amount));
      }
      lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
    }
  }
  return lines;
}

// ReadNormLines reads the same order: ten reserve lines, the kind, the person text, then one value
// per requirement written with Fixed.
std::vector<std::string> NormFileLines(const TCurrentNorm& norm) {
  std::vector<std::string> lines(10, "reserv");
  // The first reserve line keeps which values are limits; older readers skip it.
  if (std::string limits = LimitsLine(norm); !limits.empty()) lines[0] = std::move(limits);
  lines.push_back(OneLine(norm.NormKind));
  lines.push_back(OneLine(norm.PersonText));
  for (float v : norm.Requirement) lines.push_back(Fixed(v, 0, 3));
  return lines;
}

NormLines ReadNormLines(LineSource& in, TCurrentNorm& norm) {
  NormLines read;
  // The first line goes to ReadLimitsLine even when it is a plain "reserv"; the other nine are
  // only skipped.
  ReadLimitsLine(in.Next(), norm);
  for (int i = 1; i < 10; ++i) in.Next();
  read.Kind = in.Next();
  // When the kind cannot be read it is cleared, so the caller sees an empty kind; a failure after
  // it returns the kind with the name unchanged.
  if (in.Failed()) {
    read.Kind.clear();
    return read;
  }
  const std::string person = in.Next();
  if (in.Failed()) return read;
  SetShort(norm.NormName, person, kNormNameLength);
  // PersonText takes the name after it was cut to kNormNameLength, not the full line.
  norm.PersonText = norm.NormName;
  for (float& value : norm.Requirement) {
    const std::string line = in.Next();
    if (in.Failed()) break;
    const double v = ParseNumber(line);
    // An out-of-range value records its line number and is stored as whatever SaneOrZero gives; a
    // failed read stops the loop and leaves the remaining values as they were.
    if (!InRange(v, kMaxRequirement)) read.Insane.push_back(in.LineNumber());
    value = static_cast<float>(SaneOrZero(v, kMaxRequirement));
  }
  return read;
}

// The source must already be past the mark line. A "*" line ends a meal's block, and so does
// reaching maxEntries entries; after that, the next line starts the following meal.
std::string ReadPlanBlocks(Dialogs& ui, ReferenceData& ref, LineSource& in, int maxEntries,
                           TDietPlan& plan) {
  const std::string date = in.Next();
  for (int i = 0; i < kHeaderLinesAfterDate; ++i) in.Next();

  int notLoaded = 0;
  std::string where;
  std::vector<std::size_t> insane;
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      int r = kFirstFoodRow;
      int dropped = 0;
      for (int entry = 0; entry < maxEntries; ++entry) {
        // Past the end every line is empty and no row could be filled any more.
        if (in.AtEnd() || in.Failed()) break;
        const std::string code = in.Next();
        if (!code.empty() && code[0] == '*') break;
        const std::string amount = in.Next();
        // Entries beyond kLastFoodRow still have both of their lines read, which keeps the source
        // in step with the blocks. Only non-empty codes count as not loaded.
        if (r > kLastFoodRow) {
          if (code != kEmptyCode) ++dropped;
          continue;
        }
        if (code != kEmptyCode && !PlaceEntry(ref, plan.Row(d, m, r), code, amount)) {
          // The line number is taken after the amount line was read, so the message names the
          // amount line.
          insane.push_back(in.LineNumber());
        }
        ++r;  // also for "0" and unknown codes: their row stays empty
      }
      if (dropped > 0) {
        notLoaded += dropped;
        where += (where.empty() ? "" : ", ") + MealCaption(d, m);
      }
    }
  }
  if (notLoaded > 0) {
    ui.Message("En måltid rymmer 29 livsmedel. "_w + std::to_string(notLoaded) +
               " livsmedel lästes inte in ("_w + where + ").");
  }
  if (!insane.empty()) ui.Message(SkippedRowsMessage(in.Name(), insane));
  return date;
}

void ReadFirstGenerationRows(Dialogs& ui, ReferenceData& ref, LineSource& in, TDietPlan& plan) {
  int shown = 0;
  int more = 0;
  std::vector<std::size_t> insane;
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (int r = 0; r < kRows; ++r) {
        if (in.AtEnd() || in.Failed()) goto done;
        const std::string code = in.Next();
        const std::string grams = in.Next();
        if (code == kEmptyCode) continue;
        if (!InRange(ParseNumber(grams), kMaxRowGrams)) {
          insane.push_back(in.LineNumber());
        } else if (ref.Foods && ref.Foods->FindKey(code)) {
          TMealRow& row = plan.Row(d, m, r);
          FillRowFromFood(row, code, *ref.Foods);
          row.Grams = ParseNumber(grams);
        } else if (shown < kNotFoundMessages) {
          ++shown;
          // Day, meal and row are shown one-based, and the code is cut to kNameLength.
          ui.Message("dag=" + std::to_string(d + 1) + " maltid=" + std::to_string(m + 1) +
                     " rad=" + std::to_string(r + 1) + " Livsmedel med nr " +
                     Cut(code, kNameLength) + " finns ej.");
        } else {
          ++more;
        }
      }
    }
  }
done:
  if (more > 0) {
    ui.Message("Ytterligare "_w + std::to_string(more) + " livsmedel finns ej.");
  }
  if (!insane.empty()) ui.Message(SkippedRowsMessage(in.Name(), insane));
}

namespace {

// Deletes a file; the reason when it is still there afterwards.
Status RemoveFile(const std::filesystem::path& file) {
  // Success needs both no error from remove and no entry left at the path. symlink_status is used
  // so that a link is checked itself rather than its target. When nothing failed but the file is
  // still there, an I/O error supplies the message.
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!ec && !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
  if (!ec) ec = std::make_error_code(std::errc::io_error);
  return Failure(FromUtf8Chars(ec.message()));
}

// A path whose status cannot be read counts as absent.
bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// "Radera vecka.dkal och vecka.akt? vecka.norm är kvar.": the files that go, by name, and the
// requirement that stays when there is one.
std::string DeleteQuestion(const std::filesystem::path& chosen) {
  const std::filesystem::path akt = WithExtension(chosen, ".akt");
  const std::filesystem::path norm = WithExtension(chosen, ".norm");
  std::string question = "Radera " + ProgramText(chosen.filename());
  if (Exists(akt)) question += " och " + ProgramText(akt.filename());
  question += "?";
  if (Exists(norm)) question += " " + ProgramText(norm.filename()) + " är kvar."_w;
  return question;
}

}  // namespace

// Declining the question returns to the dialog. When the plan cannot be removed, its activity file
// is left untouched, so both files stay together. The closing message names the chosen path with
// ".dkal", whatever extension was picked.
void DeleteCalculations(Dialogs& ui, const std::filesystem::path& workDir) {
  while (auto chosen = ui.OpenFileName("Välj beräkning som du vill radera."_w, "nutrival|*.dkal",
                                       workDir, "Radera")) {
    if (!ui.Confirm(DeleteQuestion(*chosen), "Radera")) continue;
    // The plan first: only when it is gone does the activity list go too, and only what is
    // gone is reported deleted.
    if (Exists(*chosen)) {
      if (auto removed = RemoveFile(*chosen); !removed) {
        ui.Message("Kan ej radera "_w + ProgramText(*chosen) + ": " + removed.error());
        continue;
      }
    }
    const std::filesystem::path akt = WithExtension(*chosen, ".akt");
    if (Exists(akt)) {
      if (auto removed = RemoveFile(akt); !removed) {
        ui.Message("Kan ej radera "_w + ProgramText(akt) + ": " + removed.error());
        continue;
      }
    }
    ui.Message(ProgramText(WithExtension(*chosen, ".dkal")) + " borttagen");
  }
}

}  // namespace nv
