#pragma once
// Checked arithmetic with the runtime's error rules: a division by zero, an
// integer result out of range or a non-finite floating result raises the run-time
// error the user would have seen, instead of silently producing inf, NaN or
// wrapped integers.

#include <cstdint>

namespace vb {

// a / b: "Division by zero" when b = 0 and a != 0, "Overflow" for 0 / 0 or an
// infinite quotient.
double div(double a, double b);

// Raises "Overflow" when v is infinite or NaN; returns v otherwise.
double finite(double v);

// base ^ exponent: a negative base with a fractional exponent raises "Invalid
// procedure call or argument"; an infinite result raises "Overflow".
double power(double base, double exponent);

// Square root; a negative argument raises "Invalid procedure call or argument".
double sqrt(double v);

// 32-bit (Long) and 16-bit (Integer) arithmetic; out of range raises "Overflow".
std::int32_t add32(std::int32_t a, std::int32_t b);
std::int32_t sub32(std::int32_t a, std::int32_t b);
std::int32_t mul32(std::int32_t a, std::int32_t b);

// CLng / CInt: round half to even, "Overflow" outside the type's range.
std::int32_t toLong(double v);
std::int16_t toInteger(double v);

// Int: the largest integer not above v. Fix: v truncated toward zero.
double intFloor(double v);
double fix(double v);

// Round half to even to a whole number (the rounding of CLng/CInt).
double roundHalfEven(double v);

} // namespace vb
