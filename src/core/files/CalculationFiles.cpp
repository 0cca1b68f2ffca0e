#include "files/CalculationFiles.h"

#include "app/Session.h"
#include "person/ActivityFile.h"
#include "text/LineFile.h"
#include "text/Literal.h"
#include "text/Numbers.h"
#include "text/Text.h"

namespace nv {
using namespace literals;

std::vector<std::string> PlanFileLines(const Session& s) {
  std::vector<std::string> lines = {"100", s.Today(), "flera maltider"};
  lines.insert(lines.end(), 9, "reserv");
  for (int d = 0; d < kDays; ++d) {
    for (int m = 0; m < kMeals; ++m) {
      for (const TMealRow& row : s.Plan.Meal(d, m)) {
        if (IsEmptyRow(row)) continue;
        lines.push_back(row.Code);
        std::string amount = Whole(row.Grams) + "/" + Whole(row.UnitGrams) + "@" + row.Unit;
        if (!row.Spare.empty()) amount += "&" + row.Spare;
        lines.push_back(std::move(amount));
      }
      lines.push_back("*" + std::to_string(d) + "/" + std::to_string(m));
    }
  }
  return lines;
}

std::vector<std::string> NormFileLines(const Session& s) {
  std::vector<std::string> lines(10, "reserv");
  lines.push_back(s.Norm.NormKind);
  lines.push_back(s.Norm.PersonText);
  for (float v : s.Norm.Requirement) lines.push_back(Fixed(v, 0, 3));
  return lines;
}

void SaveCalculation(Session& s) {
  auto chosen = s.Ui.SaveFileName("Spara beräkning"_w, "dkal|*.dkal", s.WorkDirPath(), true);
  if (!chosen) return;
  std::filesystem::path base = *chosen;

  std::filesystem::path plan = base;
  plan.replace_extension(".dkal");
  if (SaveLines(plan, PlanFileLines(s))) {
    s.Ui.Message("Kan ej spara beräkningen"_w);
  } else {
    s.SetTitle(FromUtf8(plan.string()) + "   " + s.Norm.PersonText);
    s.Pos.Modified = false;
  }

  std::filesystem::path norm = base;
  norm.replace_extension(".norm");
  if (SaveLines(norm, NormFileLines(s))) s.Ui.Message("Kan ej spara aktuell norm"_w);

  std::filesystem::path akt = base;
  akt.replace_extension(".akt");
  if (SaveLines(akt, ActivityListLines(s.Activities))) {
    s.Ui.Message("Kan ej spara aktiviteterna."_w);
  }
}

}  // namespace nv
