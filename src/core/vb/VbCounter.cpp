#include "vb/VbCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vb {

namespace {

constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1; // 52

// How many of x, x + d, x + 2d, ... can be taken in closed form: the additions
// x = x + step from x on all add the same increment d, and the values are not
// above `end`; at most `limit`. Returns 0 (and leaves d alone) where that is
// not certain.
std::size_t closedFormRun(double x, double step, double end, std::size_t limit, double& d)
{
    if (!(x != 0) || !std::isfinite(x) || !std::isfinite(end)) return 0;
    const int binade = std::ilogb(x);
    if (binade - kMantissaBits < std::numeric_limits<double>::min_exponent - 1) return 0; // near subnormal
    const double unit = std::ldexp(1.0, binade - kMantissaBits); // spacing of doubles in x's binade
    const double stepInUnits = step / unit; // exact: a power-of-two scaling
    if (!(stepInUnits < std::ldexp(1.0, kMantissaBits - 1))) return 0;
    if (stepInUnits - std::floor(stepInUnits) == 0.5) return 0; // rounding ties go to even: not constant
    const double increment = (x + step) - x; // exact: both in the binade (checked below)
    if (!(increment > 0)) return 0;
    // Values up to `end`, and the value after the run still strictly inside the
    // binade, so that every addition of the run rounds on the same spacing.
    const double lower = std::ldexp(1.0, binade), upper = std::ldexp(1.0, binade + 1);
    const double room = x > 0 ? upper - x : -x - lower; // distance to the binade's far edge
    double count = std::floor((room - unit) / increment); // next value x + count*d inside the binade
    count = std::fmin(count, std::floor((end - x) / increment) + 1);
    count = std::fmin(count, static_cast<double>(std::min<std::size_t>(limit, std::size_t{1} << 30)));
    if (!(count >= 2)) return 0;
    auto n = static_cast<std::size_t>(count);
    while (n > 0 && x + static_cast<double>(n - 1) * increment > end) --n; // the floors above may be one off
    const double after = x + static_cast<double>(n) * increment;
    if (n < 2 || std::ilogb(after) != binade || std::fabs(after) <= lower) return 0;
    d = increment;
    return n;
}

} // namespace

std::size_t fillCounterValues(double& x, double step, double end, std::span<double> out)
{
    std::size_t filled = 0;
    while (filled < out.size() && x <= end) {
        double d = 0;
        const std::size_t run = closedFormRun(x, step, end, out.size() - filled, d);
        if (run == 0) {
            out[filled++] = x;
            x = x + step;
            continue;
        }
        // Exact products and sums; a plain counted loop the compiler can vectorise.
        const double first = x;
        double* values = out.data() + filled;
        for (int j = 0; j < static_cast<int>(run); ++j) values[j] = first + j * d;
        x = x + static_cast<double>(run) * d;
        filled += run;
    }
    return filled;
}

} // namespace vb
