#pragma once
// The person's day of activities, held by the activity window for the whole run, and the
// window's commands: the basal metabolism, the activity norm that replaces the current
// requirement, the energy chart, adding, changing and removing activities and the printed
// list. Every row holds texts exactly as shown, and the arithmetic reads them back, so the
// rounding of the shown texts is part of the arithmetic.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {
class Session;
struct PersonRecords;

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
  int SelectedRow = 1;                                // the same in both views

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

// What the energy chart shows: two stacked series over the bars "Intag" and "Förbrukn.".
struct EnergyChartModel {
  std::string Title;
  std::array<std::string, 2> Labels;
  std::array<float, 2> First{};                 // intake, basal metabolism
  std::array<std::uint32_t, 2> FirstColours{};  // 0xRRGGBB per bar
  std::array<float, 2> Second{};                // 0, activities
  std::uint32_t SecondColour = 0;
};

// The basal metabolism from sex, age and weight (WHO/FAO/UNU 1985), its display text and
// every named row's extra kcal per minute. An age outside 0..110 keeps the old value.
void ComputeBmr(TActivityList& list);

// The whole recomputation: basal metabolism, the rows' energy, the totals and display
// texts, the activity norm, Recalculate, the kJ view and the labels.
void RecomputeActivities(Session& session);

// The activity norm: the standard row of the person's sex and age band, then energy and
// the six ideal shares from the total expenditure; PersonText and the title.
void BuildActivityNorm(Session& session);

// The energy chart of the last recomputation, in the display unit.
EnergyChartModel EnergyChart(const Session& session);

// The choice list: catalogue rows 1..299 whose name is longer than 2 characters, sorted
// by name.
std::vector<ActivityChoice> ActivityChoices(const ActivityCatalogueRows& catalogue);

// The activity window's creation: the choice list from the catalogue as it is now.
void StartActivitiesWindow(PersonRecords& person);

// Adds the choice list's entry (an index into PersonRecords::ActivityChoices; out of range does
// nothing) with 30 minutes in the first empty row. A full list refuses it with a message.
bool AddActivity(Session& session, int choice);

// The selected row's minutes plus delta (not below 0), if the row has an energy text.
void ChangeMinutes(Session& session, int delta);

// Removes the selected row; later rows move up, row 39 becomes empty.
void RemoveActivityRow(Session& session);

// A click into either view selects the row in both (rows outside 1..39 are ignored).
void SelectActivityRow(Session& session, int row);

// The input fields: a change recomputes, setting the same value does nothing.
void SetActivityAge(Session& session, std::string_view text);
void SetActivityWeight(Session& session, std::string_view text);
void SetActivitySex(Session& session, int sex);
void SetActivityDisplayUnit(Session& session, int unit);

// Empties all 39 rows of both views (the person fields stay).
void ClearActivityRows(TActivityList& list);

// "Utskrift": asks for a title, then the lines of the text preview; nullopt when the
// title was cancelled.
std::optional<std::vector<std::string>> PrintActivityList(Session& session);

}  // namespace nv
