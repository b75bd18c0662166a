// The number formatter against the printf-based one it replaced: the same text
// for every value and pattern, halves, 15-digit boundaries, -0, subnormals,
// powers of ten and their neighbours, the values around halves of the last
// shown place where rounding the binary value and the 15-digit form part, and
// random values over the whole range and around those halves.
// HPC_FORMAT_EQUIVALENCE_VALUES sets how many random values (a few million for
// a thorough run outside the suite).

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Format.h"

namespace {

// The formatter as it was, digits from printf's "%.14e".
namespace reference {

// The magnitude of a value written with 15 significant digits:
// |v| = 0.d1 d2 ... d15 x 10^(pointPos). digits holds d1..d15.
struct Decimal15 {
    std::string digits;
    int pointPos = 0;
};

Decimal15 toDecimal15(double magnitude)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    // buf: "d.dddddddddddddde[+-]xx"
    Decimal15 d;
    d.digits.push_back(buf[0]);
    int i = 2;
    for (; buf[i] != 'e'; ++i) d.digits.push_back(buf[i]);
    d.pointPos = std::atoi(buf + i + 1) + 1;
    return d;
}

// Adds one unit at the last position of a digit string; returns true when the
// string grew by a leading digit ("99" -> "100").
bool incrementDigits(std::string& digits)
{
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

struct FixedDigits {
    std::string integerPart; // without leading zeros, may be empty
    std::string fractionPart; // exactly `decimals` digits
};

// Rounds |value| to `decimals` places, half away from zero, on its 15-digit form.
FixedDigits roundToFixed(double magnitude, int decimals)
{
    FixedDigits out;
    if (magnitude == 0.0) {
        out.fractionPart.assign(decimals, '0');
        return out;
    }
    Decimal15 d = toDecimal15(magnitude);
    const int keep = d.pointPos + decimals; // digits of d.digits that stay
    std::string kept;
    int pointPos = d.pointPos;
    if (keep < 0) {
        kept = "";
    } else if (keep >= static_cast<int>(d.digits.size())) {
        kept = d.digits + std::string(keep - d.digits.size(), '0');
    } else {
        kept = d.digits.substr(0, keep);
        if (d.digits[keep] >= '5') {
            if (kept.empty()) {
                kept.assign(1, '1');
                ++pointPos;
            } else if (incrementDigits(kept)) {
                ++pointPos;
            }
        }
    }
    // kept now represents the digits from 10^(pointPos-1) down to 10^-decimals.
    const int totalKept = pointPos + decimals;
    if (static_cast<int>(kept.size()) < totalKept) kept.insert(kept.begin(), totalKept - kept.size(), '0');
    if (totalKept <= 0) {
        out.fractionPart.assign(decimals, '0');
        return out;
    }
    const int intLen = totalKept - decimals;
    if (intLen > 0) {
        out.integerPart = kept.substr(0, intLen);
        out.fractionPart = kept.substr(intLen);
    } else {
        out.fractionPart = std::string(-intLen, '0') + kept;
    }
    const auto firstNonZero = out.integerPart.find_first_not_of('0');
    out.integerPart = firstNonZero == std::string::npos ? "" : out.integerPart.substr(firstNonZero);
    return out;
}

struct Pattern {
    int minIntegerDigits = 0;
    bool hasPoint = false;
    std::string fraction; // the placeholders after the point
};

Pattern parsePattern(std::string_view pattern)
{
    Pattern p;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            p.hasPoint = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint)
                p.fraction.push_back(c);
            else if (c == '0')
                ++p.minIntegerDigits;
        } else {
            throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
        }
    }
    return p;
}

std::string format(double value, std::string_view pattern, char separator)
{
    const Pattern p = parsePattern(pattern);
    const int decimals = static_cast<int>(p.fraction.size());
    FixedDigits f = roundToFixed(std::fabs(value), decimals);

    // Optional ('#') decimals drop their trailing zeros, from the right.
    while (!f.fractionPart.empty() && p.fraction[f.fractionPart.size() - 1] == '#' && f.fractionPart.back() == '0')
        f.fractionPart.pop_back();

    std::string integer = f.integerPart;
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
        integer.insert(integer.begin(), p.minIntegerDigits - integer.size(), '0');

    std::string out;
    if (value < 0.0) out.push_back('-');
    out += integer;
    if (p.hasPoint) {
        out.push_back(separator);
        out += f.fractionPart;
    }
    return out;
}

std::string toText(double value, char separator)
{
    if (value == 0.0) return "0";
    Decimal15 d = toDecimal15(std::fabs(value));
    const auto last = d.digits.find_last_not_of('0');
    std::string digits = d.digits.substr(0, last + 1);
    std::string out = value < 0.0 ? "-" : "";
    const int exponent = d.pointPos - 1;
    if (exponent >= 15 || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(separator);
            out += digits.substr(1);
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + buf;
    }
    if (d.pointPos <= 0) {
        out += "0";
        out.push_back(separator);
        out += std::string(-d.pointPos, '0') + digits;
        return out;
    }
    if (static_cast<int>(digits.size()) <= d.pointPos)
        return out + digits + std::string(d.pointPos - digits.size(), '0');
    out += digits.substr(0, d.pointPos);
    out.push_back(separator);
    out += digits.substr(d.pointPos);
    return out;
}

} // namespace reference

const char* const kPatterns[] = {"##0.00", "###", "##0", "0.00", "0.##", "0", "0.0", "#.###", "0.000000"};

// The value v stepped `steps` doubles up (or down, if negative).
double stepped(double v, int steps)
{
    for (; steps > 0; --steps) v = std::nextafter(v, INFINITY);
    for (; steps < 0; ++steps) v = std::nextafter(v, -INFINITY);
    return v;
}

// Around a half of the last kept place, h = (k + 0.5) 10^-decimals: where the
// rounding of the 15-digit form and of the binary value part. The doubles next
// to h, and those at and around half a unit of the 15th digit from h, where the
// 15-digit form stops being h; both signs.
void appendAroundHalf(std::vector<double>& values, double half)
{
    const double unit15 = std::pow(10.0, std::floor(std::log10(half)) - 14);
    for (const double centre : {half, half - unit15 / 2, half + unit15 / 2, half - unit15, half + unit15})
        for (int steps = -3; steps <= 3; ++steps) {
            const double v = stepped(centre, steps);
            values.insert(values.end(), {v, -v});
        }
}

// Halves of the last place of the patterns' decimals (none, 1, 2, 3 and 6), from
// the smallest to the largest magnitudes the direct rounding takes and past them.
void appendNearHalves(std::vector<double>& values)
{
    for (const int decimals : {0, 1, 2, 3, 6}) {
        const double place = std::pow(10.0, -decimals);
        for (int k = 0; k < 300; ++k) appendAroundHalf(values, (k + 0.5) * place);
        for (double k = 1e3; k < 1e16; k *= 10)
            for (const double j : {1.0, 3.0, 7.0, 9.99}) appendAroundHalf(values, (std::floor(k * j) + 0.5) * place);
        // Where the direct rounding stops: 10^13 places.
        const double limit = 1e13 * place;
        for (int steps = -3; steps <= 3; ++steps)
            values.insert(values.end(), {stepped(limit, steps), -stepped(limit, steps)});
    }
    // Negative values that round to zero keep their sign.
    for (const double v : {-0.004, -0.00499999999999999, -0.0049999999999999, -1e-300, -DBL_TRUE_MIN, -0.0})
        values.push_back(v);
}

std::vector<double> edgeValues()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  DBL_MIN,
                                  -DBL_MIN,
                                  DBL_TRUE_MIN,
                                  4.9e-324,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  2.675,
                                  430.5,
                                  3628.5,
                                  0.5,
                                  1.5,
                                  2.5,
                                  -0.005,
                                  0.015,
                                  1.005,
                                  999999999999999.5,
                                  99999999999999.95,
                                  0.1 + 0.2,
                                  123456789012345.6,
                                  1e15,
                                  1e16,
                                  9.999999999999995e14};
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 5 * p, 0.5 * p})
            if (std::isfinite(v)) values.insert(values.end(), {v, -v});
    }
    for (int k = -2000; k <= 2000; ++k) values.push_back(k / 200.0 + 0.0025); // halves of the last shown place
    // Whole numbers of every length up to and past 10^15, as boxes read from files hold them.
    std::mt19937_64 random(20261213);
    for (double limit = 10; limit <= 1e17; limit *= 10)
        for (int i = 0; i < 200; ++i) {
            const double whole = static_cast<double>(random() % static_cast<std::uint64_t>(limit));
            values.insert(values.end(), {whole, -whole});
        }
    for (double v : {999999999999999.0, 1e15 - 2, 1e15 + 2, 9007199254740992.0}) values.insert(values.end(), {v, -v});
    appendNearHalves(values);
    return values;
}

std::size_t randomValueCount()
{
    const char* count = std::getenv("HPC_FORMAT_EQUIVALENCE_VALUES");
    return count ? std::strtoull(count, nullptr, 10) : 20000;
}

// Any finite double, in turn: random bits (every exponent, subnormals
// included), random values of the magnitudes results have, and random values
// within a few units of the 15th digit of a half of the last place of 0 to 6
// decimals (the shown values' decimals: k + 0.5 hundredths for "##0.00").
std::vector<double> randomValues(std::size_t count)
{
    std::mt19937_64 random(20260613);
    std::uniform_real_distribution<double> exponent(-8.0, 12.0);
    std::uniform_real_distribution<double> halfExponent(0.0, 14.0);
    std::uniform_real_distribution<double> offset(-3e-14, 3e-14);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::vector<double> values;
    values.reserve(count);
    while (values.size() < count) {
        const std::uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (values.size() % 3 == 1) v = std::copysign(std::pow(10.0, exponent(random)), v);
        if (values.size() % 3 == 2) {
            const double place = std::pow(10.0, -decimals(random));
            const double half = (std::floor(std::pow(10.0, halfExponent(random))) + 0.5) * place;
            v = std::copysign(half * (1 + offset(random)), v);
        }
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

void compareAll(const std::vector<double>& values, std::size_t& compared)
{
    for (const double v : values) {
        for (const char* pattern : kPatterns)
            for (const char separator : {',', '.'}) {
                ASSERT_EQ(runtime::format(v, pattern, separator), reference::format(v, pattern, separator))
                    << std::hexfloat << v << " " << pattern;
                ++compared;
            }
        ASSERT_EQ(runtime::toText(v, ','), reference::toText(v, ',')) << std::hexfloat << v;
        ++compared;
    }
}

TEST(FormatEquivalence, EdgeValuesFormatAsBefore)
{
    const std::vector<double> values = edgeValues();
    std::size_t compared = 0;
    compareAll(values, compared);
    RecordProperty("values", static_cast<int>(values.size()));
    RecordProperty("comparisons", static_cast<int>(compared));
}

TEST(FormatEquivalence, RandomValuesFormatAsBefore)
{
    const std::vector<double> values = randomValues(randomValueCount());
    std::size_t compared = 0;
    compareAll(values, compared);
    RecordProperty("values", static_cast<int>(values.size()));
    RecordProperty("comparisons", static_cast<int>(compared));
}

TEST(FormatEquivalence, NonFiniteValuesAreAnOverflow)
{
    for (const double v : {INFINITY, -INFINITY, NAN}) EXPECT_THROW(runtime::format(v, "##0.00", ','), std::exception);
}

} // namespace
