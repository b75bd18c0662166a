#pragma once
// The values of a floating-point loop counter advanced by repeated addition
// (x = x + step), as the neutral-axis sweeps take their trial depths. Each
// addition rounds, so the depths drift from start + k * step and must be
// reproduced bit for bit; done one addition after another they form a chain
// of dependent additions that dominates a sweep that only collects depths.

#include <cstddef>
#include <span>

namespace vb {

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

} // namespace vb
