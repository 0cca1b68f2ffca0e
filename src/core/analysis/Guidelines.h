#pragma once
// The plan against the food-based dietary guidelines: grams of each guideline group (fish
// also as occasions), whole grain, added and free sugar as a share of the energy, salt,
// iodine and vitamin K, for each planned day and for the whole period (weekly amounts
// scaled to the days planned), each against its guideline with a verdict coloured as the
// day at a glance colours: green within, yellow too little, red too much. What cannot be
// known (a mixed dish, a food without a group, a missing value) is counted as unknown and
// said, never taken as zero.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/DayGlance.h"
#include "core/catalogue/GuidelineGroups.h"
#include "core/plan/DietPlan.h"

namespace nv {

enum class GuidelineVerdict {
  Good,       // within the guideline
  TooLittle,  // under an "at least" or a range
  TooMuch,    // over an "at most" or a range, or any amount of what should be avoided
  NoAmount,   // the guideline gives a direction only: the amount is shown, not judged
  Unknown     // nothing to judge: no energy, or every value unknown
};

// One guideline as one line: what was eaten in the scope against the guideline's amount
// scaled to the scope. Texts Windows-1252, numbers with the user's decimal separator.
struct GuidelineLine {
  std::string Id;     // "vegetables_fruits_berries", "added_sugar", "iodine" ...
  std::string Label;  // "Grönsaker, frukt och bär"
  GuidelineKind Kind = GuidelineKind::AtLeast;
  double Amount = 0.0;             // eaten in the scope, in Unit; known part only
  std::optional<double> Min, Max;  // the guideline's amount scaled to the scope
  std::string Unit;                // "g", "ml", "gånger", "E%", "µg"
  std::string AmountText;          // "412 g"
  std::string TargetText;  // "minst 500 g", "300–450 g", "högst 350 g", "så lite som möjligt"
  GuidelineVerdict Verdict = GuidelineVerdict::Unknown;
  std::string VerdictText;  // "bra", "för lite", "för mycket", "inget mål", "okänt"
  std::string UnknownText;  // "3 rätter kunde inte delas upp", "jod saknas för 2 livsmedel"
  bool operator==(const GuidelineLine&) const = default;
};

struct GuidelineScope {
  std::string Caption;  // "Dag 1", "Hela perioden, 5 dagar"
  int Days = 1;         // planned days the scope covers
  std::vector<GuidelineLine> Lines;
  bool operator==(const GuidelineScope&) const = default;
};

struct GuidelineReport {
  std::string SetId;                 // "nnr2023"
  std::string SetName;               // "NNR 2023"
  std::string PersonGroup;           // "Kvinna 31-60 år": whose iodine and vitamin K values apply
  std::vector<GuidelineScope> Days;  // each planned day, in order
  GuidelineScope Period;             // the planned days together
  std::vector<std::string> Sources;  // one line per source, with the food data's attribution
  bool operator==(const GuidelineReport&) const = default;
};

// Whose reference values apply: read from the requirement's name ("Kvinna 31-60 år",
// "Man 30 år, 70 kg.", "Barn 1-3 år", "Gravid kvinna"); an own norm's name tells nothing.
struct PersonGroup {
  char Sex = 0;               // 'F', 'M'; 0 for a child or unknown
  std::optional<double> Age;  // years; nullopt unknown
  bool Pregnant = false;
  bool Lactating = false;
};
PersonGroup PersonGroupOf(std::string_view normName);

// A fish meal: a meal with at least this much fish and seafood counts as one occasion.
inline constexpr double kFishOccasionGrams = 50.0;

// The plan against a set. A day is planned when its energy is above 10 kJ (as the period
// average counts days).
GuidelineReport ComputeGuidelines(const TDietPlan& plan, const GuidelineData& data,
                                  const GuidelineSet& set, const PersonGroup& person,
                                  char decimalSeparator);

// The green/yellow/red of a verdict (nullopt: not judged), as the day at a glance paints it.
std::optional<GlanceColour> VerdictColour(GuidelineVerdict verdict);

}  // namespace nv
