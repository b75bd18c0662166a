// The number formatter against the printf-based one it replaced: the same text
// for every value and pattern, halves, 15-digit boundaries, -0, subnormals,
// powers of ten and their neighbours, and random values over the whole range.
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

#include "vb/VbFormat.h"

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

std::vector<double> edgeValues()
{
    std::vector<double> values = {0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, 4.9e-324, DBL_MAX, -DBL_MAX,
                                  2.675, 430.5, 3628.5, 0.5, 1.5, 2.5, -0.005, 0.015, 1.005, 999999999999999.5,
                                  99999999999999.95, 0.1 + 0.2, 123456789012345.6, 1e15, 1e16, 9.999999999999995e14};
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), 5 * p, 0.5 * p})
            if (std::isfinite(v)) values.insert(values.end(), {v, -v});
    }
    for (int k = -2000; k <= 2000; ++k) values.push_back(k / 200.0 + 0.0025); // halves of the last shown place
    return values;
}

std::size_t randomValueCount()
{
    const char* count = std::getenv("HPC_FORMAT_EQUIVALENCE_VALUES");
    return count ? std::strtoull(count, nullptr, 10) : 20000;
}

// Any finite double: random bits (every exponent, subnormals included) and
// random values of the magnitudes results have.
std::vector<double> randomValues(std::size_t count)
{
    std::mt19937_64 random(20260613);
    std::uniform_real_distribution<double> exponent(-8.0, 12.0);
    std::vector<double> values;
    values.reserve(count);
    while (values.size() < count) {
        const std::uint64_t bits = random();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (values.size() % 2 == 0) v = std::copysign(std::pow(10.0, exponent(random)), v);
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

void compareAll(const std::vector<double>& values, std::size_t& compared)
{
    for (const double v : values) {
        for (const char* pattern : kPatterns)
            for (const char separator : {',', '.'}) {
                ASSERT_EQ(vb::format(v, pattern, separator), reference::format(v, pattern, separator))
                    << std::hexfloat << v << " " << pattern;
                ++compared;
            }
        ASSERT_EQ(vb::toText(v, ','), reference::toText(v, ',')) << std::hexfloat << v;
        ++compared;
    }
}

TEST(VbFormatEquivalence, EdgeValuesFormatAsBefore)
{
    std::size_t compared = 0;
    compareAll(edgeValues(), compared);
}

TEST(VbFormatEquivalence, RandomValuesFormatAsBefore)
{
    const std::vector<double> values = randomValues(randomValueCount());
    std::size_t compared = 0;
    compareAll(values, compared);
    RecordProperty("values", static_cast<int>(values.size()));
    RecordProperty("comparisons", static_cast<int>(compared));
}

TEST(VbFormatEquivalence, NonFiniteValuesAreAnOverflow)
{
    for (const double v : {INFINITY, -INFINITY, NAN}) EXPECT_THROW(vb::format(v, "##0.00", ','), std::exception);
}

} // namespace
