#pragma once
// The person's day of activities, held by the activity window for the whole run.

#include <array>
#include <string>

namespace nv {

constexpr int kActivityRows = 39;

struct TActivityRow {
  std::string ActivityName;   // empty: an empty row
  std::string KcalPerMinute;  // two decimals, "." separator
  std::string Minutes;        // whole number
  std::string ActivityKcal;   // whole number
  std::string BmrFactor;      // the catalogue's factor text
};

struct TActivityList {
  std::string AgeText = "15";
  std::string WeightText = "55";
  int Sex = 0;          // 1 = man, anything else woman
  int DisplayUnit = 0;  // 0 = kcal, 1 = kJ
  std::array<TActivityRow, kActivityRows + 1> Rows{};  // rows 1..39; row 0 unused
  int SelectedRow = 1;

  float BmrKcal = 0.0f;
  float BmrPerMinute = 0.0f;
  float ActivityTotalKcal = 0.0f;
  float TotalKcal = 0.0f;
};

}  // namespace nv
