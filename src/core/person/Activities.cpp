/*
 * Computes the person's activity day from its shown texts. ComputeBmr sets the basal metabolism
 * and each named row's extra kcal per minute. RecomputeActivityList turns minutes into energies,
 * totals, the kJ columns and the labels. ActivityNorm turns the total into a requirement. Numbers
 * are parsed back from texts that are already rounded, so ComputeBmr must run before
 * RecomputeActivityList, and WhyNoActivityNorm runs both on a copy because a list's totals may be
 * stale. ImpossiblePerson bounds age and weight, and the editing functions add, shift, remove and
 * clear rows 1..39 in place.
 */
#include "core/person/Activities.h"

#include <algorithm>

#include "core/catalogue/SaneValues.h"
#include "core/catalogue/TableStore.h"
#include "core/person/Norms.h"
#include "core/person/Records.h"
#include "core/text/Collation.h"
#include "core/text/Literal.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

namespace nv {
using namespace literals;

namespace {

// Used for every kJ text and for the energy requirement in kJ.
constexpr double kKjPerKcal = 4.184;
// The first three limits are caps given to SaneOrZero for parsed weight, BMR factor and minutes.
// The age and person-weight limits are the ones ImpossiblePerson checks.
constexpr double kMaxWeightKg = 1'000.0;
constexpr double kMaxBmrFactor = 100.0;
constexpr double kMaxMinutes = 100'000.0;
constexpr double kMinAgeYears = 0.5;
constexpr double kMaxAgeYears = 110.0;
constexpr double kMinWeightKg = 2.0;
constexpr double kMaxPersonWeightKg = 400.0;

struct BmrEquation {
  // Both ends of the age band are inclusive; a and b are given for each sex.
  int fromAge, toAge;
  double manA, manB, womanA, womanB;
};

// WHO/FAO/UNU 1985: kcal per day = a x weight + b.
constexpr BmrEquation kBmrTable[] = {
    {0, 3, 60.9, -54, 61.0, -51},   {4, 10, 22.7, 495, 22.5, 499}, {11, 18, 17.5, 651, 12.2, 746},
    {19, 30, 15.3, 679, 14.7, 496}, {31, 60, 11.6, 879, 8.7, 829}, {61, 110, 13.5, 487, 10.5, 596},
};

bool IsMan(const TActivityList& list) {
  return list.Sex == 1;
}
bool InKj(const TActivityList& list) {
  return list.DisplayUnit == 1;
}

// The age as the computations use it: rounded, halves to the even neighbour.
std::int64_t RoundedAge(const TActivityList& list) {
  // Halves go to the even neighbour: 30.5 rounds to 30 and 31.5 to 32.
  return RoundHalfEven(ParseNumber(list.AgeText));
}

// The standard rows by age band: Nr 1..6 for men and 11..16 for women, for the bands
// 11-14, 15-18, 19-30, 31-60, 61-75 and 76-110. 0 outside the bands.
int StandardRowKey(std::int64_t age, bool man) {
  // A man of 16 falls in band 1 (not above 18), so his key is 2. A woman of 76 falls in band 5, so
  // her key is 16. Ages below 11 and above 110 give 0.
  constexpr std::int64_t kBandEnds[] = {14, 18, 30, 60, 75, 110};
  if (age < 11) return 0;
  for (int band = 0; band < 6; ++band) {
    if (age <= kBandEnds[band]) return (man ? 1 : 11) + band;
  }
  return 0;
}

int ClampedRow(int row) {
  // Keeps the index inside Rows: a selection of 0 acts on row 1, and one above 39 acts on row 39.
  return std::clamp(row, 1, kActivityRows);
}

}  // namespace

std::optional<std::string> ImpossiblePerson(const TActivityList& list) {
  const double age = ParseNumber(list.AgeText);
  // Compared unrounded first, so that no huge or invalid text reaches the rounding.
  if (!(age >= kMinAgeYears && age <= kMaxAgeYears + 1.0 &&
        RoundHalfEven(age) <= static_cast<std::int64_t>(kMaxAgeYears))) {
    return "Åldern ska vara mellan 0,5 och 110 år."_w;
  }
  const double weight = ParseNumber(list.WeightText);
  // Negated, so an unparsable weight (NaN) fails as well.
  if (!(weight >= kMinWeightKg && weight <= kMaxPersonWeightKg)) {
    return std::string("Vikten ska vara mellan 2 och 400 kg.");
  }
  return std::nullopt;
}

std::optional<std::string> WhyNoActivityNorm(const TActivityList& list) {
  if (auto why = ImpossiblePerson(list)) return why;
  // The totals as a recomputation gives them: a list read or made is not computed yet.
  TActivityList computed = list;
  ComputeBmr(computed);
  RecomputeActivityList(computed);
  if (!(computed.TotalKcal > 0.0f)) {
    return "Dygnets energiförbrukning blir inte större än 0: minska minuterna."_w;
  }
  return std::nullopt;
}

void ComputeBmr(TActivityList& list) {
  // An impossible person has no basal metabolism: a previous one would be another person's.
  list.BmrKcal = 0.0f;
  const double weight = SaneOrZero(ParseNumber(list.WeightText), kMaxWeightKg);
  const std::int64_t age = RoundedAge(list);
  // ImpossiblePerson is checked on the first pass, so an impossible person breaks out at once and
  // BmrKcal stays 0. A man of 30 weighing 70 kg gets 15.3×70+679 = 1750 kcal, about 1.2153 per
  // minute. A row with factor 3 then shows (3−1)×1.2153 = "2.43" kcal per minute.
  for (const BmrEquation& e : kBmrTable) {
    if (ImpossiblePerson(list)) break;
    if (age < e.fromAge || age > e.toAge) continue;
    const double a = IsMan(list) ? e.manA : e.womanA;
    const double b = IsMan(list) ? e.manB : e.womanB;
    list.BmrKcal = static_cast<float>(a * weight + b);
    break;
  }
  list.BmrPerMinute = static_cast<float>(static_cast<double>(list.BmrKcal) / 1440.0);
  const double bmr = list.BmrKcal;
  list.BmrText = Whole(InKj(list) ? bmr * kKjPerKcal : bmr);
  for (int r = 1; r <= kActivityRows; ++r) {
    ActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) continue;
    const double factor = SaneOrZero(ParseNumber(row.BmrFactor), kMaxBmrFactor);
    row.KcalPerMinute = Fixed((factor - 1.0) * list.BmrPerMinute, 0, 2);
  }
}

void RecomputeActivityList(TActivityList& list) {
  float total = 0.0f;
  // The day starts with 1440 minutes and may go below 0. Each row's kcal is added unrounded:
  // "2.43" × 30 min = 72.9, which is added to the total, while the row shows it whole.
  double minutesLeft = 1440.0;
  for (int r = 1; r <= kActivityRows; ++r) {
    ActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) continue;
    const double minutes = SaneOrZero(ParseNumber(row.Minutes), kMaxMinutes);
    const double k = static_cast<double>(ParseNumber(row.KcalPerMinute)) * minutes;
    row.ActivityKcal = Whole(k);
    total = static_cast<float>(static_cast<double>(total) + k);
    minutesLeft -= minutes;
  }
  list.ActivityTotalKcal = total;
  list.TotalKcal = static_cast<float>(static_cast<double>(list.BmrKcal) + total);
  const double activity = total;
  list.ActivityText = Whole(InKj(list) ? activity * kKjPerKcal : activity);
  list.MinutesLeftText = Whole(minutesLeft);

  for (int r = 1; r <= kActivityRows; ++r) {
    ActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) continue;
    // The kJ columns are worked out from the shown kcal texts, so a row's kJ comes from its
    // rounded kcal, not from the unrounded value in the total.
    row.KjPerMinute = Whole(static_cast<double>(ParseNumber(row.KcalPerMinute)) * kKjPerKcal);
    row.ActivityKj = Whole(static_cast<double>(ParseNumber(row.ActivityKcal)) * kKjPerKcal);
  }
  list.BmrLabel = InKj(list) ? "Grundförbrukn. kJ"_w : "Grundförbrukn. kcal"_w;
  list.ActivityLabel = InKj(list) ? "Aktivitet kJ" : "Aktivitet kcal";
}

TCurrentNorm ActivityNorm(const TActivityList& list, TableStore* norms, const TCalcSettings& set,
                          const TCurrentNorm& current) {
  // Starts from the current norm. A standard row, when found, overlays it; then energy and the six
  // shares are overwritten. For 2000 kcal, e is 8368 kJ; 15 % protein gives 15×8368/1700 = 73.8 g,
  // and 30 % fat gives 30×8368/3700 = 67.8 g.
  TCurrentNorm norm = current;
  const int key = StandardRowKey(RoundedAge(list), IsMan(list));
  if (key != 0 && norms && norms->FindKey(std::to_string(key))) TakeNormRow(*norms, norm);

  const double e = static_cast<double>(list.TotalKcal) * kKjPerKcal;
  auto share = [e](float pct, double kjPerGramTimes100) {
    return static_cast<float>(static_cast<double>(pct) * e / kjPerGramTimes100);
  };
  norm.Requirement[Slot(nutrient::EnergyKcal)] = list.TotalKcal;
  norm.Requirement[Slot(nutrient::EnergyKj)] = static_cast<float>(e);
  norm.Requirement[Slot(nutrient::Protein)] = share(set.IdealProteinPct, 1700.0);
  norm.Requirement[Slot(nutrient::Fat)] = share(set.IdealFatPct, 3700.0);
  norm.Requirement[Slot(nutrient::Carbohydrate)] = share(set.IdealCarbohydratePct, 1700.0);
  norm.Requirement[Slot(nutrient::Saturated)] = share(set.IdealSaturatedPct, 3700.0);
  norm.Requirement[Slot(nutrient::Monounsaturated)] = share(set.IdealMonounsaturatedPct, 3700.0);
  norm.Requirement[Slot(nutrient::Polyunsaturated)] = share(set.IdealPolyunsaturatedPct, 3700.0);

  norm.PersonText = (IsMan(list) ? "Man " : "Kvinna ") + list.AgeText + " år, "_w +
                    list.WeightText + " kg.  " + Whole(e) + " kJ/dag (" + Whole(list.TotalKcal) +
                    " kcal/dag)";
  norm.NormKind = kActivityNorm;
  return norm;
}

std::vector<ActivityChoice> ActivityChoices(const ActivityCatalogueRows& catalogue) {
  std::vector<ActivityChoice> choices;
  // Row 0 holds the titles and is skipped. Names of two characters or fewer are dropped. The
  // stable sort keeps catalogue order for names that SwedishCompare ranks equal.
  for (int r = 1; r < kActivityCatalogueRows; ++r) {
    if (catalogue[r][0].size() > 2) choices.push_back({catalogue[r][0], catalogue[r][1]});
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const ActivityChoice& a, const ActivityChoice& b) {
                     return SwedishCompare(a.Name, b.Name) < 0;
                   });
  return choices;
}

const std::string kActivityListFull =
    "Aktivitetslistan är full. Ta bort en aktivitet innan du lägger till en ny."_w;

int AddActivityRow(TActivityList& list, const ActivityChoice& choice) {
  // The empty row is found before ComputeBmr runs, so a full list is left untouched. ComputeBmr
  // refreshes BmrPerMinute, so the new row's kcal per minute is computed for the current person.
  int target = 0;
  for (int r = 1; r <= kActivityRows; ++r) {
    if (list.Rows[r].ActivityName.empty()) {
      target = r;
      break;
    }
  }
  if (target == 0) return 0;
  ComputeBmr(list);
  ActivityRow& row = list.Rows[target];
  row.ActivityName = choice.Name;
  row.BmrFactor = choice.Factor;
  row.KcalPerMinute = Fixed((ParseNumber(choice.Factor) - 1.0) * list.BmrPerMinute, 0, 2);
  row.Minutes = "30";
  return target;
}

void ChangeActivityMinutes(TActivityList& list, int selected, int delta) {
  ActivityRow& row = list.Rows[ClampedRow(selected)];
  // Rows without a kcal text are left alone. A result below 0.5 shows as "0": "10" minutes with
  // delta −15 gives −5, which becomes "0".
  if (row.KcalPerMinute.empty()) return;
  const double m = static_cast<double>(ParseNumber(row.Minutes)) + delta;
  row.Minutes = m >= 0.5 ? Whole(m) : "0";
}

void RemoveActivityRow(TActivityList& list, int selected) {
  // Removing row 3 moves rows 4..39 up to 3..38 and empties row 39.
  for (int r = ClampedRow(selected); r < kActivityRows; ++r) list.Rows[r] = list.Rows[r + 1];
  list.Rows[kActivityRows] = ActivityRow{};
}

void ClearActivityRows(TActivityList& list) {
  // Also resets the unused row 0.
  for (ActivityRow& row : list.Rows) row = ActivityRow{};
}

std::vector<std::string> ActivityListPrintLines(const TActivityList& list, const std::string& title,
                                                const std::string& today) {
  std::vector<std::string> lines;
  lines.push_back(title + "   " + today);
  lines.emplace_back();
  lines.push_back("AKTIVITETSLISTA för "_w + (IsMan(list) ? "Man" : "Kvinna") + " " + list.AgeText +
                  " år  "_w + list.WeightText + " kg");
  lines.emplace_back();
  auto tableLine = [](const std::string& name, const std::string& perMinute,
                      const std::string& minutes, const std::string& kcal) {
    return PadRight(name, 41) + " " + PadLeft(perMinute, 10) + " " + PadLeft(minutes, 8) + " " +
           PadLeft(kcal, 10);
  };
  // The printed table always uses the kcal titles and columns, whatever DisplayUnit is. The two
  // total lines below show the labels and texts as last computed, which may be in kJ.
  const auto& t = kActivityTitlesKcal;
  lines.push_back(tableLine(t[0], t[1], t[2], t[3]));
  lines.emplace_back();
  for (int r = 1; r <= kActivityRows; ++r) {
    const ActivityRow& row = list.Rows[r];
    if (row.ActivityName.empty()) continue;
    lines.push_back(tableLine(row.ActivityName, row.KcalPerMinute, row.Minutes, row.ActivityKcal));
  }
  lines.emplace_back();
  lines.push_back(list.BmrLabel + "   " + list.BmrText);
  lines.push_back(list.ActivityLabel + "  " + list.ActivityText);
  return lines;
}

}  // namespace nv
