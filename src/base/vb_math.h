#pragma once
// The arithmetic content numbers obey: rounding halves to the even neighbour,
// Int as the floor, 16-bit integers that saturate or wrap on purpose (never
// undefined behaviour), and the reading of decimal text.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quibbo {

using Int16 = std::int16_t;

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
double RoundHalfEven(double value);
// The greatest whole number not above the value (Int(-0.5) is -1).
double Int(double value);

// Out-of-range values clamp to -32768..32767; NaN gives 0.
Int16 SaturateToInt16(double value);
Int16 SaturateToInt16(long long value);
// Two's-complement wrap, for counters that are meant to roll over.
Int16 WrapToInt16(long long value);

// Rounded, halves to even, then clamped.
Int16 CInt(double value);

Int16 AddInt16(Int16 a, Int16 b);
Int16 SubtractInt16(Int16 a, Int16 b);
Int16 MultiplyInt16(Int16 a, Int16 b);

// The whole text (blanks around it allowed) as a decimal number: optional sign,
// digits with an optional fraction, optional exponent. Nothing else.
std::optional<double> ParseDecimal(std::string_view text);

// The number the text begins with, after leading blanks; 0 when it begins with none.
double Val(std::string_view text);

// A content number taken as the greatest whole number not above it ("2.9" -> 2,
// "-0.5" -> -1), held as a 16-bit integer.
std::optional<Int16> ParseInt16Floor(std::string_view text);
// A content number rounded to the nearest whole number, halves to even.
std::optional<Int16> ParseInt16Rounded(std::string_view text);

}  // namespace quibbo
