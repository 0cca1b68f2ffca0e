#pragma once
// The choices of the report window that decide what a print run composes: the scope, how
// detailed, and the extras (prices, bars, energy line, compressed day listing, the plan
// against the dietary guidelines).

namespace nv {

// "Vad ska skrivas ut?"
enum class ReportScope { CurrentMeal = 0, CurrentDay = 1, AllDays = 2 };

// "Hur detaljerad ska utskriften vara?"
enum ReportDetailLevel : int {
  kAllFoodsInDetail = 0,  // "Alla livsmedel i detalj"
  kMealSumsOnly = 1,      // "Endast måltidssummor"
  kDaySumsOnly = 2,       // "Endast dagsummor"
  kPeriodSumOnly = 3,     // "Endast periodsumma"
};

// The report window's start state: current meal, full detail, bars and energy line on.
struct ReportOptions {
  ReportScope Scope = ReportScope::CurrentMeal;
  int DetailLevel = kAllFoodsInDetail;
  bool Price = false;       // "Skriv pris"
  bool Bars = true;         // "Stapeldiagram"
  bool Energy = true;       // "Skriv fettsammansättning"
  bool Compressed = false;  // "Komprimerad utskrift"
  bool Guidelines = false;  // "Kostråd": off, so that a report is what it always was
};

}  // namespace nv
