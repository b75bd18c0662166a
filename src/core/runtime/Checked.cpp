/*
 * Out-of-line parts of the checked arithmetic. Arguments are tested before the cmath call, so bad
 * input raises a runtime error instead of returning NaN or inf. Integer conversions round half to
 * even before their range check.
 */
#include "runtime/Checked.h"

#include <cmath>
#include <limits>

#include "runtime/RuntimeError.h"

namespace runtime {

double power(double base, double exponent)
{
    // A negative base with a fractional exponent has no real result, as in (−8)^(1/3).
    if (base < 0.0 && exponent != std::floor(exponent)) raise(InvalidProcedureCall);
    // 0^−1 raises "Division by zero" rather than returning infinity.
    if (base == 0.0 && exponent < 0.0) raise(DivisionByZero);
    return finite(std::pow(base, exponent));
}

double sqrt(double v)
{
    if (v < 0.0) raise(InvalidProcedureCall);
    return std::sqrt(v);
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v)) raise(Overflow);
    const double lower = std::floor(v);
    const double diff = v - lower;
    // 2.5 gives 2 and 3.5 gives 4; for −2.5, lower is −3, fmod gives −1, so the result is −2.
    if (diff > 0.5) return lower + 1.0;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

namespace {
template <typename T>
T toIntegral(double v)
{
    const double r = roundHalfEven(v);
    // The range check follows rounding: 32767.4 becomes 32767 and fits an int16, while 32767.5
    // becomes 32768 and overflows.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        raise(Overflow);
    return static_cast<T>(r);
}
} // namespace

std::int32_t toLong(double v) { return toIntegral<std::int32_t>(v); }
std::int16_t toInteger(double v) { return toIntegral<std::int16_t>(v); }

double intFloor(double v) { return std::floor(v); }
double fix(double v) { return std::trunc(v); }

} // namespace runtime
