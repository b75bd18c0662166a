#pragma once
// The values of a floating-point loop counter advanced by repeated addition
// (x = x + step), as the neutral-axis sweeps take their trial depths. Each
// addition rounds, so the depths drift from start + k * step and must be
// reproduced bit for bit; done one addition after another they form a chain
// of dependent additions that dominates a sweep that only collects depths.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace runtime {

// Fills `out` with x and the values that follow it while they are not above
// `end`, at most out.size() of them, and returns how many; x is left on the
// value after the last one filled, exactly as the additions leave it. `step`
// must be positive. Inside one binade every addition adds the same rounded
// increment (unless the step is a tie of that rounding), so long runs are
// formed as x + j * d without the chain; elsewhere the additions are made one
// by one.
std::size_t fillCounterValues(double& x, double step, double end, std::span<double> out);

// As fillCounterValues for `most` values, keeping only the last of them in
// `last` (untouched when none is passed): a sweep passing over a block of
// trial depths needs only the block's ends.
std::size_t advanceCounter(double& x, double step, double end, std::size_t most, double& last);

// A counter's values taken a stretch at a time, as advanceCounter gives them,
// for a sweep that passes over many short stretches one after another: the
// run of values in closed form found at one stretch (all the values of a
// binade up to `end`) serves the stretches that follow inside it, instead of
// being worked out again for each.
class CounterStretches {
public:
    CounterStretches(double step, double end) : step_(step), end_(end) {}

    // As advanceCounter(x, step, end, most, last). `increment` is set to d
    // when the values passed are x, x + d, x + 2d, ... exactly (one run), and
    // to 0 otherwise.
    std::size_t advance(double& x, std::size_t most, double& last, double& increment);

private:
    double step_;
    double end_;
    double runAt_ = 0; // the value the remembered run has reached
    double runIncrement_ = 0;
    std::size_t runLeft_ = 0; // values of the run from runAt_ on
};

// A counter's values walked once over a stretch and kept as runs (x, x + d,
// x + 2d, ... exactly), for a sweep that then takes shorter stretches inside
// it: halves of a stretch it could not pass over, tried again from the same
// value, and the stretches that follow them. Those are read from the runs
// instead of being walked again; a stretch reaching beyond the record is
// walked anew and becomes the record.
class CounterRecord {
public:
    CounterRecord(double step, double end) : step_(step), end_(end) {}

    // As advanceCounter(x, step, end, most, last).
    std::size_t advance(double& x, std::size_t most, double& last);

private:
    struct Run {
        double first;
        double increment;
        std::size_t offset; // of its first value in the record
    };
    static constexpr std::size_t kMostRuns = 128; // beyond this the stretch is walked without a record

    std::size_t walk(double& x, std::size_t most, double& last);
    std::optional<std::size_t> offsetOf(double x) const;
    double valueAt(std::size_t offset) const; // offset < total_; total_ gives the value after the record

    double step_;
    double end_;
    std::array<Run, kMostRuns> runs_{};
    std::size_t runCount_ = 0;
    std::size_t total_ = 0; // values recorded
    bool reachedEnd_ = false; // no value after the record is within `end`
    double after_ = 0; // the counter's value after the recorded ones
    // The last stretch taken: the offsets of its first value and of the value
    // after it, and those values.
    std::size_t lastStart_ = 0, lastEnd_ = 0;
    double lastStartValue_ = 0, lastEndValue_ = 0;
};

// How a sweep ended: on the accepted value, or on the first value past `end`
// with the last value tried.
struct SweepEnd {
    double x = 0;
    bool accepted = false;
    std::optional<double> lastTried;
};

// The sweep x = start, x + step, ... while x <= end, stopping at the first x
// that `accepts`; stretches of values are passed over without trying them
// when `blockRejected(first, last)` proves that none of the values from first
// to last would be accepted (it must hold for a stretch of any length). A
// stretch starts as kBlock values and doubles after each one passed over, so
// that a long run of rejected depths costs a few proofs rather than one per
// block; a stretch that cannot be passed over is halved and tried again from
// the same value, down to a few values, which are then tried one by one: the
// accepted value is closed in by proofs, each far cheaper than the trials it
// spares. The values tried, and the end, are those of the sweep that tries
// every value.
template <std::size_t kBlock, typename Accepts, typename BlockRejected>
SweepEnd sweepByBlocks(double start, double step, double end, Accepts&& accepts, BlockRejected&& blockRejected)
{
    constexpr std::size_t kTriedOneByOne = 8; // values
    static_assert(kBlock >= kTriedOneByOne && (kBlock & (kBlock - 1)) == 0, "halving must end on kTriedOneByOne");
    constexpr std::size_t kWidestStretch = 4096 * kBlock; // values
    std::array<double, kTriedOneByOne> values;
    SweepEnd result{start, false, std::nullopt};
    double& x = result.x;
    CounterRecord counter(step, end);
    std::size_t width = kBlock; // values in the next stretch
    for (;;) {
        const double first = x;
        double last = x;
        double after = x;
        if (counter.advance(after, width, last) == 0) break;
        if (blockRejected(first, last)) {
            x = after;
            result.lastTried = last;
            if (width < kWidestStretch) width *= 2;
            continue;
        }
        if (width > kTriedOneByOne) {
            width /= 2;
            continue;
        }
        x = after;
        result.lastTried = last;
        double again = first;
        const std::size_t n = fillCounterValues(again, step, end, values);
        for (std::size_t i = 0; i < n; ++i)
            if (accepts(values[i])) return {values[i], true, values[i]};
    }
    return result;
}

} // namespace runtime
