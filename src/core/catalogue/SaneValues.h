#pragma once
// The ranges within which a number read from a user's file, a table or an import is one
// the program can compute with. Everything outside is refused where it is read, so that no
// sum overflows and no view, report or export ever shows an infinite or undefined number
// or a negative share of a requirement.

namespace nv {

inline constexpr double kMaxRowGrams = 100'000.0;        // 100 kg in one row of a meal
inline constexpr double kMaxPricePerKg = 1'000'000.0;    // kr/kg
inline constexpr double kMaxRequirement = 10'000'000.0;  // a day's requirement of a nutrient

// The most 100 g of food can hold of nutrient n (15..65), in the nutrient's unit: 100 g of
// a gram nutrient, 100 000 mg, 10^8 µg, and the energy of 100 g of pure fat with a margin.
double MaxPer100g(int nutrient);

// True for a finite value in [0, max].
bool InRange(double value, double max);

// value when InRange, else 0: for a stored value that can only be a damage or a mistake,
// read as if the field were empty.
double SaneOrZero(double value, double max);

}  // namespace nv
