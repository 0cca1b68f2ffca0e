#pragma once
// "Anpassa portioner": new gram amounts for the foods of the current meal or day, so that
// the energy meets the requirement and the chosen nutrients come as close to it as they can
// without passing an upper limit, each amount within limits around today's. Solved as a
// mixed-integer linear programme (whole grams) with GLPK; the proposal is only data until
// ApplyPortions puts it into the plan in one step.

#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/NutrientCatalogue.h"
#include "core/person/Records.h"
#include "core/plan/DietPlan.h"

namespace nv {
class PlanDocument;

enum class FitScope { Meal, Day };

struct FitRequest {
  FitScope Scope = FitScope::Day;
  int Day = 0;
  int Meal = 0;                // the meal, for FitScope::Meal
  double LowPct = 50.0;        // each amount at least this per cent of today's
  double HighPct = 200.0;      // and at most this
  double UpperPct = 115.0;     // no chosen nutrient above this per cent of its target
  std::vector<int> Nutrients;  // the chosen nutrients (numbers; energy is always fitted)
};

// The nutrients fitted when the user chooses none: the energy nutrients and the rest of the
// day at a glance.
std::vector<int> DefaultFitNutrients();

struct FitRow {
  int Meal = 0, Row = 0;
  std::string Code, Name, Unit;
  float UnitGrams = 0.0f;
  float Grams = 0.0f;     // today
  float Proposed = 0.0f;  // whole grams
};

struct FitNutrient {
  int Number = 0;
  double Target = 0.0;    // in the nutrient's unit, for the meal or the day
  double Today = 0.0;     // per cent of the target
  double Proposed = 0.0;  // per cent of the target
};

struct FitResult {
  bool Ok = false;
  int Day = 0;
  std::vector<FitRow> Rows;
  std::vector<FitNutrient> Nutrients;  // energy first, then the chosen ones with a target
  std::string Message;                 // why there is no proposal, naming the nutrient
  int Unreachable = 0;                 // that nutrient's number
};

// The energy the fit aims at (kJ).
inline constexpr int kFitEnergy = nutrient::EnergyKj;

FitResult FitPortions(const TDietPlan& plan, const TCurrentNorm& norm,
                      const TCalcSettings& settings, const NutrientCatalogue& catalogue,
                      const FitRequest& request);

// The request for the current day, or the current meal.
FitRequest FitRequestOf(const PlanDocument& doc, FitScope scope);

// What the proposal window shows side by side, as text: for each food its meal (a day's lunch
// and dinner may hold the same food) and unit, today's
// count and grams and the proposed ones; for each fitted nutrient its target and the per
// cent of it today and with the proposal.
extern const std::vector<std::string> kFitFoodColumns;
extern const std::vector<std::string> kFitNutrientColumns;
std::vector<std::vector<std::string>> FitFoodCells(const FitResult& result, char decimalSeparator);
std::vector<std::vector<std::string>> FitNutrientCells(const FitResult& result,
                                                       const NutrientCatalogue& catalogue,
                                                       char decimalSeparator);

// "Använd": every proposed amount into the plan at once, as one step. False (and nothing
// changed) for a result without a proposal or one whose rows no longer hold the same foods.
bool ApplyPortions(PlanDocument& doc, const FitResult& result);

}  // namespace nv
