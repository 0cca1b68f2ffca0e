#pragma once
// The person's day of activities and its arithmetic: the basal metabolism, each activity's
// energy, the totals, and the activity norm that replaces the current requirement. Every row
// holds texts exactly as shown, and the arithmetic reads them back, so the rounding of the
// shown texts is part of the arithmetic.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {
class TableStore;
struct TCurrentNorm;
struct TCalcSettings;

constexpr int kActivityRows = 39;

struct ActivityRow {
  std::string ActivityName;   // empty: an empty row
  std::string KcalPerMinute;  // two decimals, "." separator
  std::string Minutes;        // whole number
  std::string ActivityKcal;   // whole number
  std::string BmrFactor;      // the catalogue's factor text
  // The kJ view's own columns; it shows the same name and minutes.
  std::string KjPerMinute;  // whole number
  std::string ActivityKj;   // whole number
  bool operator==(const ActivityRow&) const = default;
};

struct TActivityList {
  std::string AgeText = "15";
  std::string WeightText = "55";
  int Sex = 0;                                        // 1 = man, anything else woman
  int DisplayUnit = 0;                                // 0 = kcal, 1 = kJ
  std::array<ActivityRow, kActivityRows + 1> Rows{};  // rows 1..39; row 0 unused

  float BmrKcal = 0.0f;
  float BmrPerMinute = 0.0f;
  float ActivityTotalKcal = 0.0f;
  float TotalKcal = 0.0f;

  // The three display fields and the two labels, as the window shows them.
  std::string BmrText = "1356";
  std::string ActivityText = "0";
  std::string MinutesLeftText = "1440";
  std::string BmrLabel = "Grundf\xF6rbrukn. kcal";
  std::string ActivityLabel = "Aktivitet, kcal";
  bool operator==(const TActivityList&) const = default;
};

// The activity catalogue: 300 rows of (name, BMR factor text); row 0 holds the titles.
constexpr int kActivityCatalogueRows = 300;
using ActivityCatalogueRows = std::array<std::array<std::string, 2>, kActivityCatalogueRows>;

// One entry of the activity choice list.
struct ActivityChoice {
  std::string Name;
  std::string Factor;
};

// The column titles of the two views.
inline const std::array<std::string, 4> kActivityTitlesKcal = {"Aktivitet", "+kcal/min", "Minuter",
                                                               "+kcal"};
inline const std::array<std::string, 4> kActivityTitlesKj = {"Aktivitet", "+kJ/min", "Minuter",
                                                             "+kJ"};

// The persons the arithmetic takes: an age from six months (the youngest group NNR 2023
// gives reference values for) to 110 years (the last band of the equations and of the
// norms), a weight from 2 to 400 kg. For another person, what is wrong, as a message says
// it; nullopt for a possible one.
std::optional<std::string> ImpossiblePerson(const TActivityList& list);

// Why the list gives no activity norm: an impossible person, or a day whose expenditure is
// not above 0 (activities below rest for longer than a day can make up); nullopt when it
// gives one.
std::optional<std::string> WhyNoActivityNorm(const TActivityList& list);

// The basal metabolism from sex, age and weight (WHO/FAO/UNU 1985), its display text and
// every named row's extra kcal per minute; 0 for an impossible person.
void ComputeBmr(TActivityList& list);

// The rows' energy, the totals and display texts, the kJ view and the labels, after
// ComputeBmr.
void RecomputeActivityList(TActivityList& list);

// The activity norm: the standard row of the person's sex and age band (from the norms
// table, when it has one), then energy and the six ideal shares from the total expenditure;
// kind "aktivnorm" and the PersonText "Man 30 år, 70 kg.  <kJ> kJ/dag (<kcal> kcal/dag)".
TCurrentNorm ActivityNorm(const TActivityList& list, TableStore* norms,
                          const TCalcSettings& settings, const TCurrentNorm& current);

// The choice list: catalogue rows 1..299 whose name is longer than 2 characters, sorted
// by name.
std::vector<ActivityChoice> ActivityChoices(const ActivityCatalogueRows& catalogue);

// A choice with 30 minutes into the first empty row; the row it went into, or 0 (and the
// list unchanged) when the list is full.
int AddActivityRow(TActivityList& list, const ActivityChoice& choice);
// The message when the list is full.
extern const std::string kActivityListFull;

// The row's minutes plus delta (not below 0), if the row has an energy text.
void ChangeActivityMinutes(TActivityList& list, int row, int delta);

// Removes a row (1..39); later rows move up, row 39 becomes empty.
void RemoveActivityRow(TActivityList& list, int row);

// Empties all 39 rows of both views (the person fields stay).
void ClearActivityRows(TActivityList& list);

// The lines of the printed list under a title, dated today.
std::vector<std::string> ActivityListPrintLines(const TActivityList& list, const std::string& title,
                                                const std::string& today);

}  // namespace nv
