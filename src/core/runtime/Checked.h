#pragma once
// Checked arithmetic with the runtime's error rules: a division by zero, an
// integer result out of range or a non-finite floating result raises the run-time
// error the user would have seen, instead of silently producing inf, NaN or
// wrapped integers.

#include <cmath>
#include <cstdint>

#include "runtime/RuntimeError.h"

namespace runtime {

// These checks run in every trial of the neutral-axis searches (hundreds of
// thousands per project), so they are defined here to be inlined; the raising
// path stays out of line.

// Raises "Overflow" when v is infinite or NaN; returns v otherwise.
inline double finite(double v)
{
    if (!std::isfinite(v)) [[unlikely]]
        raise(Overflow);
    return v;
}

// a / b: "Division by zero" when b = 0 and a != 0, "Overflow" for 0 / 0 or an
// infinite quotient.
inline double div(double a, double b)
{
    if (b == 0.0) [[unlikely]]
        raise(a == 0.0 || std::isnan(a) ? Overflow : DivisionByZero);
    return finite(a / b);
}

// base ^ exponent: a negative base with a fractional exponent raises "Invalid
// procedure call or argument"; an infinite result raises "Overflow".
double power(double base, double exponent);

// Square root; a negative argument raises "Invalid procedure call or argument".
double sqrt(double v);

// 32-bit (Long) and 16-bit (Integer) arithmetic; out of range raises "Overflow".
inline std::int32_t add32(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r)) [[unlikely]]
        raise(Overflow);
    return r;
}

inline std::int32_t sub32(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) [[unlikely]]
        raise(Overflow);
    return r;
}

inline std::int32_t mul32(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) [[unlikely]]
        raise(Overflow);
    return r;
}

// CLng / CInt: round half to even, "Overflow" outside the type's range.
std::int32_t toLong(double v);
std::int16_t toInteger(double v);

// Int: the largest integer not above v. Fix: v truncated toward zero.
double intFloor(double v);
double fix(double v);

// Round half to even to a whole number (the rounding of CLng/CInt).
double roundHalfEven(double v);

} // namespace runtime
