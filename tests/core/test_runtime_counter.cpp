// The trial depths of a sweep, formed in runs or passed over, must be bit for
// bit those of the counter advanced one addition at a time: across binades, through zero, with
// steps whose rounding is a tie, near the end of the sweep and for any number
// of values asked for at once.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "runtime/Counter.h"

namespace {

struct Sweep {
    const char* name;
    double start, step, end;
};

// The counter as the loop advances it.
std::vector<double> addOneByOne(double& x, double step, double end, std::size_t most)
{
    std::vector<double> values;
    while (values.size() < most && x <= end) {
        values.push_back(x);
        x = x + step;
    }
    return values;
}

void expectSameSweep(const Sweep& s, std::size_t chunk)
{
    double fast = s.start, plain = s.start, passed = s.start;
    std::vector<double> out(chunk);
    for (int round = 0; round < 1000000; ++round) {
        double last = 0;
        const std::size_t skipped = runtime::advanceCounter(passed, s.step, s.end, chunk, last);
        const std::size_t n = runtime::fillCounterValues(fast, s.step, s.end, out);
        const std::vector<double> expected = addOneByOne(plain, s.step, s.end, chunk);
        ASSERT_EQ(skipped, expected.size()) << s.name << " round " << round;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(passed), std::bit_cast<std::uint64_t>(plain)) << s.name;
        if (skipped > 0) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(last), std::bit_cast<std::uint64_t>(expected.back())) << s.name;
        }
        ASSERT_EQ(n, expected.size()) << s.name << " round " << round;
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(out[i]), std::bit_cast<std::uint64_t>(expected[i]))
                << s.name << " round " << round << " value " << i << ": " << out[i] << " vs " << expected[i];
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain)) << s.name;
        if (n == 0) return;
    }
    FAIL() << s.name << ": the sweep did not end";
}

// clang-format off
const Sweep kSweeps[] = {
    {"final search of a 600 mm section", -300, 0.06, 900},
    {"support search with topping", 0.1, 280 / 100000.0, 280},
    {"simplified search of a 1000 mm section", 0.1, 1000 / 100000.0, 1000},
    {"existing floor section", 0.1, 240 / 10000.0, 240},
    {"odd section depth", -(1237 / 2.0), 1237 / 10000.0, 1.5 * 1237},
    {"step a rounding tie in [1, 2)", 1.0, 3 * std::ldexp(1.0, -53), 1.0 + 1e-12},
    {"step a rounding tie through zero", -1.0, 0.5 + std::ldexp(1.0, -53), 3.0},
    {"start at zero", 0.0, 0.001, 2.0},
    {"start at minus zero", -0.0, 0.001, 2.0},
    {"tiny start", 1e-300, 1e-3, 1.0},
    {"step larger than the start", 0.1, 7.3, 100.0},
    {"end before the start", 5.0, 0.1, 1.0},
    {"huge values", 1e300, 1e295, 1.2e300},
};
// clang-format on

TEST(RuntimeCounter, RunsGiveTheValuesOfOneAdditionAtATime)
{
    for (const Sweep& s : kSweeps)
        for (std::size_t chunk : {1u, 2u, 7u, 256u, 4096u}) expectSameSweep(s, chunk);
}

// A sweep passing over stretches of values must stop on the value, with the
// last value tried, of the sweep that tries every value: with the accepted
// window early, deep, at the very end or nowhere, and with stretches that the
// proof refuses where they cross a zone boundary (so that wide stretches are
// halved and tried again).
TEST(RuntimeCounter, SweepPassingStretchesEndsAsTheSweepTryingEveryValue)
{
    struct Window {
        const char* name;
        double from, to; // share of the sweep's range: accepted in [from, to)
    };
    const Window windows[] = {{"early", 0.001, 0.002},
                              {"deep", 0.73, 0.7300001},
                              {"last values", 0.99999, 2},
                              {"nowhere", 2, 3},
                              {"everything", -1, 2}};
    for (const Sweep& s : kSweeps)
        for (const Window& w : windows)
            for (const bool zones : {false, true}) {
                const double range = s.end - s.start;
                const double lo = s.start + w.from * range, hi = s.start + w.to * range;
                const double boundary = s.start + 0.4 * range;
                const auto accepts = [&](double x) { return lo <= x && x < hi; };
                const auto zone = [&](double x) { return zones && x >= boundary; };
                const auto rejected = [&](double first, double last) {
                    return zone(first) == zone(last) && (last < lo || first >= hi);
                };
                const runtime::SweepEnd got = runtime::sweepByBlocks<256>(s.start, s.step, s.end, accepts, rejected);
                double x = s.start;
                std::optional<double> lastTried;
                bool accepted = false;
                while (x <= s.end) {
                    lastTried = x;
                    if (accepts(x)) {
                        accepted = true;
                        break;
                    }
                    x = x + s.step;
                }
                SCOPED_TRACE(::testing::Message() << s.name << ", window " << w.name << (zones ? ", zones" : ""));
                EXPECT_EQ(got.accepted, accepted);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got.x), std::bit_cast<std::uint64_t>(x));
                ASSERT_EQ(got.lastTried.has_value(), lastTried.has_value());
                if (lastTried) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(*got.lastTried), std::bit_cast<std::uint64_t>(*lastTried));
                }
            }
}

// Stretches taken one after another from a remembered run, with the counter
// also advanced by plain additions in between (as a search does after a
// stretch it could not pass over), must give the values of one addition at a
// time; where a stretch reports a single run's spacing, its values must be
// exactly first + i * spacing. With `retried`, each stretch is first taken
// longer and given up, then taken again from the same value, as a search
// does when it halves a stretch it could not pass over.
void expectSameStretches(const Sweep& s, std::size_t chunk, std::size_t plainEvery, bool retried)
{
    runtime::CounterStretches stretches(s.step, s.end);
    double fast = s.start, plain = s.start;
    for (int round = 0; round < 1000000; ++round) {
        SCOPED_TRACE(::testing::Message() << s.name << ", stretch " << chunk << ", round " << round);
        if (plainEvery != 0 && round % plainEvery == plainEvery - 1 && plain <= s.end) {
            fast = fast + s.step; // one trial made the plain way
            plain = plain + s.step;
        }
        const double first = fast;
        double last = 0, increment = 0;
        if (retried) {
            double longer = fast;
            stretches.advance(longer, 2 * chunk + 5, last, increment);
        }
        const std::size_t n = stretches.advance(fast, chunk, last, increment);
        const std::vector<double> expected = addOneByOne(plain, s.step, s.end, chunk);
        ASSERT_EQ(n, expected.size());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain));
        if (n == 0) return;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(last), std::bit_cast<std::uint64_t>(expected.back()));
        if (increment != 0) {
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(first + static_cast<double>(i) * increment),
                          std::bit_cast<std::uint64_t>(expected[i]))
                    << "value " << i;
        }
    }
    FAIL() << s.name << ": the sweep did not end";
}

TEST(RuntimeCounter, StretchesFromARememberedRunGiveTheValuesOfOneAdditionAtATime)
{
    for (const Sweep& s : kSweeps)
        for (std::size_t chunk : {1u, 7u, 256u})
            for (std::size_t plainEvery : {0u, 3u})
                for (bool retried : {false, true}) expectSameStretches(s, chunk, plainEvery, retried);
}

// Stretches read from a walked record as a galloping sweep asks for them:
// taken again from the same value with fewer values, continued from where the
// last one ended with more or fewer, or from a value the counter reached by a
// plain addition; each must give the values of one addition at a time.
void expectSameRecordedStretches(const Sweep& s, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    runtime::CounterRecord record(s.step, s.end);
    double x = s.start;
    std::size_t width = 256;
    for (int round = 0; round < 1000000; ++round) {
        SCOPED_TRACE(::testing::Message() << s.name << ", seed " << seed << ", round " << round);
        const double first = x;
        double plain = x, last = 0;
        const std::size_t n = record.advance(x, width, last);
        const std::vector<double> expected = addOneByOne(plain, s.step, s.end, width);
        ASSERT_EQ(n, expected.size());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(plain));
        if (n == 0) return;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(last), std::bit_cast<std::uint64_t>(expected.back()));
        switch (random() % 4) {
        case 0: // refused: the half, again from the same value
            x = first;
            width = std::max<std::size_t>(1, width / 2);
            break;
        case 1: // passed: twice as many next
            width = std::min<std::size_t>(width * 2, 1 << 20);
            break;
        case 2: // passed, then a trial made the plain way
            if (x <= s.end) x = x + s.step;
            break;
        default: // passed: a few values next
            width = 1 + random() % 9;
            break;
        }
    }
    FAIL() << s.name << ": the sweep did not end";
}

TEST(RuntimeCounter, RecordedStretchesGiveTheValuesOfOneAdditionAtATime)
{
    for (const Sweep& s : kSweeps)
        for (std::uint64_t seed : {1u, 2u, 3u}) expectSameRecordedStretches(s, seed);
}

TEST(RuntimeCounter, RandomSweepsGiveTheValuesOfOneAdditionAtATime)
{
    std::mt19937_64 random(20261213);
    const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    for (int i = 0; i < 300; ++i) {
        const double depth = std::floor(real(1, 5000));
        const double steps = i % 3 == 0 ? 10000 : 100000;
        const double start = i % 2 == 0 ? -(depth / 2.0) : real(-depth, depth);
        const Sweep s{"random", start, depth / steps, real(start, 1.5 * depth)};
        expectSameSweep(s, 256);
    }
}

} // namespace
