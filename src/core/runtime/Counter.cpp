#include "runtime/Counter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace runtime {

namespace {

constexpr int kMantissaBits = std::numeric_limits<double>::digits - 1; // 52
constexpr int kExponentBias = 1023;

// The binade of a finite non-zero double read from its exponent field, as
// std::ilogb gives it for a normal number; -kExponentBias for zero and the
// subnormals, kExponentBias + 1 for infinities and NaN. A sweep asks for it at
// every block, so it is read from the bits rather than called from the library.
int binadeOf(double v)
{
    return static_cast<int>((std::bit_cast<std::uint64_t>(v) >> kMantissaBits) & 0x7ff) - kExponentBias;
}

// 2^e for the normal range and one beyond it (infinity), as std::ldexp(1.0, e).
double powerOfTwo(int e)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + kExponentBias) << kMantissaBits);
}

// The floor of a non-negative value, exact below 2^53 (every double there
// with a fraction); larger values come back as 2^53 (a run is capped far
// below, and they have no fraction) and negative ones as -1 (no run).
double countFloor(double v)
{
    constexpr double kLargest = 9007199254740992.0; // 2^53
    if (!(v >= 0)) return -1;
    if (v >= kLargest) return kLargest;
    return static_cast<double>(static_cast<std::int64_t>(v));
}

// How many of x, x + d, x + 2d, ... can be taken in closed form: the additions
// x = x + step from x on all add the same increment d, and the values are not
// above `end`; at most `limit`. Returns 0 (and leaves d alone) where that is
// not certain.
std::size_t closedFormRun(double x, double step, double end, std::size_t limit, double& d)
{
    if (!(x != 0) || !std::isfinite(x) || !std::isfinite(end)) return 0;
    const int binade = binadeOf(x);
    if (binade - kMantissaBits < std::numeric_limits<double>::min_exponent - 1) return 0; // near subnormal
    const double unit = powerOfTwo(binade - kMantissaBits); // spacing of doubles in x's binade
    // step / unit, as a product: both scale by a power of two whose inverse is
    // a normal double here, so both give the one correctly rounded value.
    const double stepInUnits = step * powerOfTwo(kMantissaBits - binade);
    if (!(stepInUnits >= 0 && stepInUnits < std::ldexp(1.0, kMantissaBits - 1))) return 0;
    if (stepInUnits - countFloor(stepInUnits) == 0.5) return 0; // rounding ties go to even: not constant
    const double increment = (x + step) - x; // exact: both in the binade (checked below)
    if (!(increment > 0)) return 0;
    // Values up to `end`, and the value after the run still strictly inside the
    // binade, so that every addition of the run rounds on the same spacing.
    const double lower = powerOfTwo(binade), upper = powerOfTwo(binade + 1);
    const double room = x > 0 ? upper - x : -x - lower; // distance to the binade's far edge
    double count = countFloor((room - unit) / increment); // next value x + count*d inside the binade
    count = std::min(count, countFloor((end - x) / increment) + 1);
    count = std::min(count, static_cast<double>(std::min<std::size_t>(limit, std::size_t{1} << 30)));
    if (!(count >= 2)) return 0;
    auto n = static_cast<std::size_t>(count);
    while (n > 0 && x + static_cast<double>(n - 1) * increment > end) --n; // the floors above may be one off
    const double after = x + static_cast<double>(n) * increment;
    if (n < 2 || binadeOf(after) != binade || std::fabs(after) <= lower) return 0;
    d = increment;
    return n;
}

} // namespace

namespace {

// Advances x over at most `most` values not above `end`, handing each run of
// values to `take(first, increment, count)` (a single addition is a run of one
// with the step as its increment); returns how many values were passed.
template <typename Take>
std::size_t walkCounter(double& x, double step, double end, std::size_t most, Take&& take)
{
    std::size_t passed = 0;
    while (passed < most && x <= end) {
        double d = 0;
        const std::size_t run = closedFormRun(x, step, end, most - passed, d);
        if (run == 0) {
            take(x, step, std::size_t{1});
            x = x + step;
            ++passed;
            continue;
        }
        take(x, d, run);
        x = x + static_cast<double>(run) * d; // exact
        passed += run;
        // A run mostly ends on the last value of its binade, whose addition
        // crosses into the next one: it is made as it stands, without asking
        // for a run that cannot be formed there.
        if (passed < most && x <= end) {
            take(x, step, std::size_t{1});
            x = x + step;
            ++passed;
        }
    }
    return passed;
}

} // namespace

std::size_t fillCounterValues(double& x, double step, double end, std::span<double> out)
{
    double* values = out.data();
    return walkCounter(x, step, end, out.size(), [&values](double first, double d, std::size_t count) {
        values[0] = first; // as it is, even -0
        // Exact products and sums; a plain counted loop the compiler can vectorise.
        for (int j = 1; j < static_cast<int>(count); ++j) values[j] = first + j * d;
        values += count;
    });
}

std::size_t advanceCounter(double& x, double step, double end, std::size_t most, double& last)
{
    return walkCounter(x, step, end, most, [&last](double first, double d, std::size_t count) {
        last = count == 1 ? first : first + static_cast<double>(count - 1) * d; // a lone value as it is, even -0
    });
}

std::size_t CounterStretches::advance(double& x, std::size_t most, double& last, double& increment)
{
    increment = 0;
    if (most == 0) return 0;
    if (runLeft_ < most || std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(runAt_)) {
        runLeft_ = closedFormRun(x, step_, end_, std::numeric_limits<std::size_t>::max(), runIncrement_);
        runAt_ = x;
    }
    if (runLeft_ < most) {
        runLeft_ = 0;
        return advanceCounter(x, step_, end_, most, last);
    }
    // Exact: every value of the run, and the one after it, lies on the
    // spacing of one binade.
    last = x + static_cast<double>(most - 1) * runIncrement_;
    x = x + static_cast<double>(most) * runIncrement_;
    runAt_ = x;
    runLeft_ -= most;
    increment = runIncrement_;
    return most;
}

std::size_t CounterRecord::advance(double& x, std::size_t most, double& last)
{
    if (most == 0) return 0;
    const std::optional<std::size_t> start = offsetOf(x);
    if (!start || (*start + most > total_ && !reachedEnd_)) return walk(x, most, last);
    const std::size_t count = std::min(most, total_ - *start);
    if (count == 0) return 0; // x is the value past `end`
    last = valueAt(*start + count - 1);
    lastStartValue_ = x;
    x = valueAt(*start + count);
    lastStart_ = *start;
    lastEnd_ = *start + count;
    lastEndValue_ = x;
    return count;
}

// Walks `most` values from x as advanceCounter does, keeping them as runs.
std::size_t CounterRecord::walk(double& x, std::size_t most, double& last)
{
    const double first = x;
    runCount_ = 0;
    total_ = 0;
    bool recorded = true;
    const std::size_t passed = walkCounter(x, step_, end_, most, [&](double value, double d, std::size_t count) {
        last = count == 1 ? value : value + static_cast<double>(count - 1) * d; // a lone value as it is, even -0
        if (runCount_ == kMostRuns) {
            recorded = false;
            return;
        }
        runs_[runCount_++] = {value, d, total_};
        total_ += count;
    });
    if (!recorded) runCount_ = total_ = 0;
    after_ = x;
    reachedEnd_ = passed < most;
    lastStart_ = 0;
    lastStartValue_ = first;
    lastEnd_ = total_;
    lastEndValue_ = x;
    return passed;
}

// Where x lies in the record: a sweep comes back to the start of the stretch
// it last took, or goes on from its end.
std::optional<std::size_t> CounterRecord::offsetOf(double x) const
{
    if (runCount_ == 0) return std::nullopt;
    const auto same = [x](double v) { return std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(x); };
    if (same(lastStartValue_)) return lastStart_;
    if (same(lastEndValue_)) return lastEnd_;
    return std::nullopt;
}

double CounterRecord::valueAt(std::size_t offset) const
{
    if (offset >= total_) return after_;
    // The last run starting at or before the offset.
    const Run* run = std::upper_bound(runs_.data(), runs_.data() + runCount_, offset,
                                      [](std::size_t o, const Run& r) { return o < r.offset; }) -
                     1;
    const std::size_t inRun = offset - run->offset;
    return inRun == 0 ? run->first : run->first + static_cast<double>(inRun) * run->increment;
}

} // namespace runtime
