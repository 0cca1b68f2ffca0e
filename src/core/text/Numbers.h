#pragma once
// Reading and writing numbers in program text. Every number text of the program is made
// by these helpers and every number is read by ParseNumber, so rounding and separators
// are decided in one place.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// The lenient reader of typed, table and file numbers: leading blanks skipped, the first
// "," taken as the decimal point, then the whole rest must be a decimal number (sign,
// digits, decimals, exponent) or the result is 0. Rounded to a 32-bit float.
float ParseNumber(std::string_view text);

// A number the user typed: as ParseNumber, but blanks at either end are ignored, an empty
// text or "-" is 0, and anything else that is not a number is nullopt instead of 0.
std::optional<float> ParseTypedNumber(std::string_view text);

// Turns the nine DOS code-page letters (Ä Å Ö ä å ö ° è é) into their Windows-1252 codes.
std::string ConvertDosLetters(std::string_view text);

// x rounded to d decimals, halves away from zero, "." as decimal separator, right-aligned
// with blanks in at least w characters (w = 0: no blanks). A result that rounds to zero
// carries no minus sign. A value that is not finite (which the readers never let in) shows
// as "-", never as INF or NAN.
std::string Fixed(double x, int w, int d);

// x rounded to a whole number with a blank between groups of three digits ("1 000 000"): a
// bound in a message.
std::string WholeInGroups(double x);

// Fixed(x, 0, d) by the general path only, which the fast path of the common values must
// always agree with.
std::string FixedGeneral(double x, int d);

// Fixed(x, 0, d) with the given decimal separator (the grid's numbers).
std::string FixedSep(double x, int d, char decimalSeparator);

// Money: two decimals with the user's decimal separator, at most 7 significant digits;
// more than 7 digits before the separator gives exponent notation.
std::string Money(double x, char decimalSeparator);

// x with one decimal and the given separator, none when it rounds to a whole number ("3,5",
// "6"): amounts counted in units.
std::string UpToOneDecimal(double x, char decimalSeparator);

// x as a whole number, halves away from zero, no separators.
std::string Whole(double x);

// Rounding helpers.
double RoundHalfAwayFromZero(double x, int decimals);
std::int64_t RoundHalfAwayFromZero(double x);
std::int64_t RoundHalfEven(double x);

// Reads a whole number (optional sign and digits, nothing else); false when it is not one
// or does not fit in 32 bits.
bool ParseInt(std::string_view text, std::int32_t& out);

}  // namespace nv
