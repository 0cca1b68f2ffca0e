/*
 * Builds the one-line summary of a single day: energy, the three macronutrients' shares of energy,
 * fibre and salt, each with a text, a percentage of its target and a colour. Amounts come from the
 * day's analysis totals, and targets come from the person's norm, settings and salt scale. Targets
 * are coloured by the 85 to 115 % bands, while salt is a limit that stays green up to 100 %.
 * GlanceBackground turns a colour into the fill the view paints.
 */
#include "core/analysis/DayGlance.h"

#include "core/analysis/AnalysisResults.h"
#include "core/analysis/SaltView.h"
#include "core/person/PersonRecords.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"

namespace nv {
using namespace literals;

namespace {

// Grams of salt in one milligram of sodium.
constexpr double kSaltPerSodium = 0.0025;

// Under an activity norm the sex comes from the activity records, where 1 counts as a man;
// otherwise it depends on whether the norm's name begins with "Man".
bool IsMan(const PersonRecords& person) {
  if (person.Norm().NormKind == kActivityNorm) return person.Activities().Sex == 1;
  return person.Norm().NormName.rfind("Man", 0) == 0;
}

// Index 1 of the salt scales is used for men and index 0 for everyone else.
const SaltScale& ScaleOf(const PersonRecords& person) {
  return SaltScales()[IsMan(person) ? 1 : 0];
}

// A missing or zero target yields 0 %, which colours yellow, instead of dividing by zero.
double PercentOf(double value, double target) {
  return target > 0.0 ? 100.0 * value / target : 0.0;
}

}  // namespace

// Example: 1800 of 2000 kcal is 90 %, which is green; exactly 115 % is already red, and 84.9 % is
// yellow.
GlanceColour GlanceColourOf(double percent) {
  if (percent < kGlanceLow) return GlanceColour::Yellow;
  if (percent < kGlanceHigh) return GlanceColour::Green;
  return GlanceColour::Red;
}

// A limit has no lower band, so exactly 100 % is still green.
GlanceColour LimitColourOf(double percent) {
  return percent > 100.0 ? GlanceColour::Red : GlanceColour::Green;
}

double SaltTarget(const PersonRecords& person) {
  // The lime band's upper end: the most salt the scale calls good.
  for (const SaltBand& band : ScaleOf(person).Bands) {
    if (band.Colour == colour::Lime) return band.ToGrams;
  }
  // Reached only when the person's scale has no lime band.
  return 6.0;
}

DayGlance DayGlanceOf(const AnalysisResults& analysis, int day, const PersonRecords& person,
                      char sep) {
  const TNutrientTotals& t = analysis.Totals();
  // The day index goes straight into the totals without clamping, so it must be a valid day.
  const NutrientValues& sum = t.DaySum[day];
  const auto amount = [&](int n) { return static_cast<double>(sum[Slot(n)]); };
  const auto need = [&](int n) { return static_cast<double>(person.Norm().Requirement[Slot(n)]); };
  DayGlance g;
  g.Day = "Dag " + std::to_string(day + 1);

  GlanceItem& energy = g.Items[kGlanceEnergy];
  energy.Percent = PercentOf(amount(nutrient::EnergyKcal), need(nutrient::EnergyKcal));
  energy.Text = "Energi " + Whole(amount(nutrient::EnergyKcal)) + " av " +
                Whole(need(nutrient::EnergyKcal)) + " kcal";
  energy.Colour = GlanceColourOf(energy.Percent);

  const TEnergyShares& shares = t.DayEnergy[day];
  const struct {
    GlanceTopic topic;
    std::string label;
    int nutrient;
    float share, ideal;
  } macros[] = {
      {kGlanceProtein, "Protein", nutrient::Protein, shares.Protein,
       person.Settings().IdealProteinPct},
      {kGlanceFat, "Fett", nutrient::Fat, shares.Fat, person.Settings().IdealFatPct},
      {kGlanceCarbohydrate, "Kolhydrat", nutrient::Carbohydrate, shares.Carbohydrate,
       person.Settings().IdealCarbohydratePct},
  };
  for (const auto& m : macros) {
    GlanceItem& item = g.Items[m.topic];
    // The percent compares energy shares, not grams: 16 E% against an ideal of 15 is about 107 %,
    // which is green.
    item.Percent = PercentOf(m.share, m.ideal);
    item.Text = m.label + " " + Whole(amount(m.nutrient)) + " g = " + Whole(m.share) + " E% av " +
                UpToOneDecimal(m.ideal, sep);
    item.Colour = GlanceColourOf(item.Percent);
  }

  GlanceItem& fibre = g.Items[kGlanceFibre];
  fibre.Percent = PercentOf(amount(nutrient::Fibre), need(nutrient::Fibre));
  fibre.Text = "Fiber " + FixedSep(amount(nutrient::Fibre), 1, sep) + " av " +
               FixedSep(need(nutrient::Fibre), 0, sep) + " g";
  fibre.Colour = GlanceColourOf(fibre.Percent);

  GlanceItem& salt = g.Items[kGlanceSalt];
  // Sodium is summed in milligrams, so 2400 mg gives 6.0 g. Against a 6 g limit that is 100 % and
  // still green, while 2440 mg (6.1 g) turns red.
  const double grams = kSaltPerSodium * amount(nutrient::Sodium);
  const double target = SaltTarget(person);
  salt.Percent = PercentOf(grams, target);
  salt.Text = "Salt " + FixedSep(grams, 1, sep) + " av högst "_w + FixedSep(target, 0, sep) + " g";
  salt.Colour = LimitColourOf(salt.Percent);
  return g;
}

Rgb GlanceBackground(GlanceColour c) {
  switch (c) {
    case GlanceColour::Green:
      return {200, 240, 200};
    case GlanceColour::Yellow:
      return {255, 240, 160};
    case GlanceColour::Red:
      // Red, and any value outside the enum, fall through to the red background.
      break;
  }
  return {250, 190, 190};
}

}  // namespace nv
