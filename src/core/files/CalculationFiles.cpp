#include "core/files/CalculationFiles.h"

#include <system_error>

#include "core/app/EditStep.h"
#include "core/app/FileMessages.h"
#include "core/app/RecalculateAndRefresh.h"
#include "core/app/Session.h"
#include "core/catalogue/SaneValues.h"
#include "core/files/LineSource.h"
#include "core/person/Activities.h"
#include "core/person/ActivityFile.h"
#include "core/plan/MealEditing.h"
#include "core/text/LineFile.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "core/text/Utf8Bytes.h"

namespace nv {
using namespace literals;

namespace {

constexpr int kHeaderLinesAfterDate = 10;  // "flera maltider" and nine "reserv"
constexpr int kNotFoundMessages = 20;      // per-row messages before the rest is summed up

std::string ProgramText(const std::filesystem::path& p) {
  return FromUtf8(p.u8string());
}

std::filesystem::path WithExtension(std::filesystem::path p, const char* ext) {
  p.replace_extension(ext);
  return p;
}

void ShowOpenFailure(Dialogs& ui) {
  ui.Message("Kan ej öppna beräkningen"_w);
}

// The parts of an amount line "grams/unitgrams@unit&spare".
struct AmountParts {
  std::string grams, unitGrams, unit, spare;
};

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

// Looks a code up in nvbase100 and then in nvbase2005; the table positioned on it.
const RecordView* FindFood(ReferenceData& ref, const std::string& code) {
  if (ref.Foods && ref.Foods->FindKey(code)) return ref.Foods.get();
  if (ref.Foods2005 && ref.Foods2005->FindKey(code)) return ref.Foods2005.get();
  return nullptr;
}

// False when the amounts cannot be computed with: the row is then left empty.
bool PlaceEntry(ReferenceData& ref, TMealRow& row, const std::string& code,
                const std::string& amount) {
  const RecordView* food = FindFood(ref, code);
  if (!food) return true;  // an unknown food leaves its row empty
  const AmountParts p = SplitAmount(amount);
  const float grams = ParseNumber(p.grams);
  const float unitGrams = ParseNumber(p.unitGrams);
  if (!InRange(grams, kMaxRowGrams) || !InRange(unitGrams, kMaxRowGrams)) return false;
  FillRowFromFood(row, code, *food);
  if (!p.unit.empty()) SetShort(row.Unit, p.unit, kUnitLength);
  if (!p.unitGrams.empty()) row.UnitGrams = unitGrams;
  row.Grams = grams;
  SetShort(row.Spare, p.spare, kSpareLength);
  return true;
}

std::string MealCaption(int day, int meal) {
  return "Dag" + std::to_string(day + 1) + " " + kMealNames[meal];
}

// The grid's current cell moves to column "kr/kg"; the cell selection sets the position.
void MoveToPriceColumn(Session& s) {
  if (s.Doc.Pos.CurrentRow < kFirstFoodRow) s.Doc.Pos.CurrentRow = kFirstFoodRow;
  s.Doc.Pos.CurrentCol = 4;
  s.View.SetGridCurrentCell(s.Doc.Pos.CurrentRow, s.Doc.Pos.CurrentCol);
}

}  // namespace

std::vector<std::string> PlanFileLines(const Session& s) {
  std::vector<std::string> lines = {"100", OneLine(s.Today()), "flera maltider"};
  lines.insert(lines.end(), 9, "reserv");
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (const TMealRow& row : s.Doc.Plan.Meal(d, m)) {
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

std::vector<std::string> NormFileLines(const PersonRecords& person) {
  std::vector<std::string> lines(10, "reserv");
  lines.push_back(OneLine(person.Norm.NormKind));
  lines.push_back(OneLine(person.Norm.PersonText));
  for (float v : person.Norm.Requirement) lines.push_back(Fixed(v, 0, 3));
  return lines;
}

bool SaveCalculation(Session& s) {
  // The dialog offers the calculation's own file when it has one.
  const std::filesystem::path offered = s.Doc.CalcFile.empty() ? s.WorkDirPath() : s.Doc.CalcFile;
  auto chosen = s.Ui.SaveFileName("Spara beräkning"_w, "dkal|*.dkal", offered, true);
  if (!chosen) return false;
  return SaveCalculationAs(s, *chosen);
}

bool SaveToCurrentFile(Session& s) {
  if (s.Doc.CalcFile.empty()) return SaveCalculation(s);
  return SaveCalculationAs(s, s.Doc.CalcFile);
}

bool SaveCalculationAs(Session& s, const std::filesystem::path& chosen) {
  const std::filesystem::path plan = WithExtension(chosen, ".dkal");
  bool saved = false;
  if (!SaveLines(plan, PlanFileLines(s))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara beräkningen"_w, plan));
  } else {
    saved = true;
    s.Doc.CalcFile = plan;
    s.Doc.History.MarkSaved();
    s.Doc.SetModified(false);
    s.Doc.SetTitle(ProgramText(plan) + "   " + s.Person.Norm.PersonText);
  }
  const auto norm = WithExtension(chosen, ".norm");
  if (!SaveLines(norm, NormFileLines(s.Person))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara aktuell norm"_w, norm));
  }
  const auto akt = WithExtension(chosen, ".akt");
  if (!SaveLines(akt, ActivityListLines(s.Person.Activities))) {
    s.Ui.Message(SaveFailedMessage("Kan ej spara aktiviteterna."_w, akt));
  }
  return saved;
}

std::string ReadNormLines(LineSource& in, TCurrentNorm& norm) {
  for (int i = 0; i < 10; ++i) in.Next();
  std::string kind = in.Next();
  if (in.Failed()) return {};
  const std::string person = in.Next();
  if (in.Failed()) return kind;
  SetShort(norm.NormName, person, kNormNameLength);
  norm.PersonText = norm.NormName;
  for (float& value : norm.Requirement) {
    const std::string line = in.Next();
    if (in.Failed()) break;
    value = static_cast<float>(SaneOrZero(ParseNumber(line), kMaxRequirement));
  }
  return kind;
}

void ReadCompanionFiles(Session& s, const std::filesystem::path& planFile) {
  std::string kind;
  {
    FileLines in(WithExtension(planFile, ".norm"));
    if (!in.IsOpen()) return;
    kind = ReadNormLines(in, s.Person.Norm);
  }
  if (kind == kStandardNorm) {
    // The stored requirement is a standard norm: it must not be saved again as an
    // activity norm, which a later load would recompute from another activity list.
    s.Person.Norm.NormKind = kStandardNorm;
  } else if (kind == kActivityNorm) {
    const std::filesystem::path akt = WithExtension(planFile, ".akt");
    const TCurrentNorm stored = s.Person.Norm;
    if (ReadActivityFile(s, akt)) {
      RecomputeActivities(s);
    } else {
      // Never the previous person's activities under this calculation's norm, and the
      // norm as the calculation stored it.
      s.Person.Norm = stored;
      const int unit = s.Person.Activities.DisplayUnit;
      s.Person.Activities = TActivityList{};
      s.Person.Activities.DisplayUnit = unit;
      s.Events.ActivitiesChanged();
      s.Ui.Message("Kan ej öppna aktivitetslistan "_w + ProgramText(akt));
    }
  }
}

std::string ReadPlanBlocks(Session& s, LineSource& in, int maxEntries) {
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
        if (r > kLastFoodRow) {
          if (code != kEmptyCode) ++dropped;
          continue;
        }
        if (code != kEmptyCode && !PlaceEntry(s.Ref, s.Doc.Plan.Row(d, m, r), code, amount)) {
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
    s.Ui.Message("En måltid rymmer 29 livsmedel. "_w + std::to_string(notLoaded) +
                 " livsmedel lästes inte in ("_w + where + ").");
  }
  if (!insane.empty()) s.Ui.Message(SkippedRowsMessage(in.Name(), insane));
  return date;
}

void ReadFirstGenerationRows(Session& s, LineSource& in) {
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
        } else if (s.Ref.Foods && s.Ref.Foods->FindKey(code)) {
          TMealRow& row = s.Doc.Plan.Row(d, m, r);
          FillRowFromFood(row, code, *s.Ref.Foods);
          row.Grams = ParseNumber(grams);
        } else if (shown < kNotFoundMessages) {
          ++shown;
          s.Ui.Message("dag=" + std::to_string(d + 1) + " maltid=" + std::to_string(m + 1) +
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
    s.Ui.Message("Ytterligare "_w + std::to_string(more) + " livsmedel finns ej.");
  }
  if (!insane.empty()) s.Ui.Message(SkippedRowsMessage(in.Name(), insane));
}

namespace {

// A first-generation file after the new calculation: companions, rows, title.
LoadStatus ReadOldCalculation(Session& s, const std::filesystem::path& file) {
  ReadCompanionFiles(s, file);
  FileLines in(file);
  if (!in.IsOpen()) {
    ShowOpenFailure(s.Ui);
    return LoadStatus::Failed;
  }
  ReadFirstGenerationRows(s, in);
  if (in.Failed()) {
    ShowOpenFailure(s.Ui);
    Recalculate(s);  // the views show the rows that were read
    return LoadStatus::Failed;
  }
  s.Doc.SetTitle(ProgramText(file) + "   " + s.Person.Norm.PersonText);
  Recalculate(s);
  return LoadStatus::Loaded;
}

LoadStatus ReadCalculation(Session& s, const std::filesystem::path& file) {
  std::string first;
  {
    FileLines probe(file);
    if (!probe.IsOpen()) {
      ShowOpenFailure(s.Ui);
      return LoadStatus::Failed;
    }
    first = probe.Next();
    if (probe.Failed()) {
      ShowOpenFailure(s.Ui);
      return LoadStatus::Failed;
    }
  }
  if (first != "100") return ReadOldCalculation(s, file);

  ReadCompanionFiles(s, file);
  FileLines in(file);
  in.Next();
  const int maxEntries = static_cast<int>(ParseNumber(first)) - 1;
  const std::string date = ReadPlanBlocks(s, in, maxEntries);
  if (in.Failed() || !in.IsOpen()) {
    ShowOpenFailure(s.Ui);
    Recalculate(s);  // the views show the rows that were read
    return LoadStatus::Failed;
  }
  s.Doc.SetTitle(ProgramText(file) + "   " + s.Person.Norm.PersonText + "  /" + date);
  Recalculate(s);
  MoveToPriceColumn(s);
  return LoadStatus::Loaded;
}

// The load as one undoable step: the new calculation (which asks about unsaved work), then
// the file. What a load brings in is saved work; only a load that read the whole file makes
// it the calculation's file, so that "Spara" never writes a half-read plan over it.
LoadStatus LoadAsOneStep(Session& s, const std::filesystem::path& file,
                         LoadStatus (*read)(Session&, const std::filesystem::path&)) {
  EditStep step(s);
  step.WatchPlan().WatchDocument().LeavesSaved();
  if (!NewCalculation(s)) return LoadStatus::Cancelled;
  const LoadStatus status = read(s, file);
  if (status == LoadStatus::Loaded) s.Doc.CalcFile = WithExtension(file, ".dkal");
  s.Doc.SetModified(false);
  return status;
}

}  // namespace

LoadStatus LoadOldCalculation(Session& s, const std::filesystem::path& file) {
  return LoadAsOneStep(s, file, ReadOldCalculation);
}

LoadStatus LoadCalculationFile(Session& s, const std::filesystem::path& file) {
  return LoadAsOneStep(s, file, ReadCalculation);
}

void LoadCalculation(Session& s) {
  auto chosen = s.Ui.OpenFileName("Öppna beräkning"_w, "nutrival|*.dkal", s.WorkDirPath());
  if (!chosen) return;
  LoadCalculationFile(s, *chosen);
}

namespace {

// Deletes a file; the reason when it is still there afterwards.
Status RemoveFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!ec && !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
  if (!ec) ec = std::make_error_code(std::errc::io_error);
  return Failure(FromUtf8Chars(ec.message()));
}

}  // namespace

void DeleteCalculations(Session& s) {
  while (auto chosen = s.Ui.OpenFileName("Välj beräkning som du vill radera."_w, "nutrival|*.dkal",
                                         s.WorkDirPath())) {
    // The plan first: only when it is gone does the activity list go too, and only what is
    // gone is reported deleted.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(*chosen, ec))) {
      if (auto removed = RemoveFile(*chosen); !removed) {
        s.Ui.Message("Kan ej radera "_w + ProgramText(*chosen) + ": " + removed.error());
        continue;
      }
    }
    const std::filesystem::path akt = WithExtension(*chosen, ".akt");
    if (std::filesystem::exists(std::filesystem::symlink_status(akt, ec))) {
      if (auto removed = RemoveFile(akt); !removed) {
        s.Ui.Message("Kan ej radera "_w + ProgramText(akt) + ": " + removed.error());
        continue;
      }
    }
    s.Ui.Message(ProgramText(WithExtension(*chosen, ".dkal")) + " borttagen");
  }
}

}  // namespace nv
