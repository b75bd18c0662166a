#include "runtime/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "runtime/RuntimeError.h"

namespace runtime {

namespace {

// The magnitude of a value written with 15 significant digits:
// |v| = 0.d1 d2 ... d15 x 10^(pointPos). digits holds d1..d15.
struct Decimal15 {
    std::string digits;
    int pointPos = 0;
};

// The 15 significant digits of a finite magnitude, correctly rounded (half to
// even on the exact binary value, as printf's "%.14e" gives them).
Decimal15 toDecimal15(double magnitude)
{
    if (!std::isfinite(magnitude)) runtime::raise(runtime::Overflow); // no finite value to show
    char buf[32];
#if defined(__cpp_lib_to_chars)
    const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14).ptr;
#else
    // A standard library without floating-point to_chars (libc++ before 17, as
    // in the WebAssembly build): printf's "%.14e" gives the same correctly
    // rounded digits; the character after the first digit is skipped below, so
    // the locale's decimal point does not matter.
    const int length = std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    const char* const end = buf + length;
#endif
    // buf: "d.dddddddddddddde[+-]xx[x]"
    Decimal15 d;
    d.digits.reserve(15);
    d.digits.push_back(buf[0]);
    const char* p = buf + 2;
    for (; *p != 'e'; ++p) d.digits.push_back(*p);
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    d.pointPos = exponent + 1;
    return d;
}

// Adds one unit at the last position of a digit string; returns true when the
// string grew by a leading digit ("99" -> "100").
bool incrementDigits(std::string& digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// A digit count or position, computed in int and never negative where it is used.
std::size_t count(int digits) { return static_cast<std::size_t>(digits); }

struct FixedDigits {
    std::string integerPart; // without leading zeros, may be empty
    std::string fractionPart; // exactly `decimals` digits
};

// Powers of ten, each exact in a double, for the places roundedUnits handles.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

// The digits of a rounded magnitude: the integer part without leading zeros
// (may be empty), and exactly `decimals` digits after the point.
struct FixedView {
    std::string_view integerPart;
    std::string_view fractionPart;
};

// Rounds |value| to `decimals` places, half away from zero, on its 15-digit form.
FixedDigits roundToFixed(double magnitude, int decimals)
{
    FixedDigits out;
    if (magnitude == 0.0) {
        out.fractionPart.assign(count(decimals), '0');
        return out;
    }
    Decimal15 d = toDecimal15(magnitude);
    const int keep = d.pointPos + decimals; // digits of d.digits that stay
    std::string kept;
    int pointPos = d.pointPos;
    if (keep < 0) {
        kept = "";
    } else if (keep >= static_cast<int>(d.digits.size())) {
        kept = d.digits + std::string(count(keep) - d.digits.size(), '0');
    } else {
        kept = d.digits.substr(0, count(keep));
        if (d.digits[count(keep)] >= '5') {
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
    if (static_cast<int>(kept.size()) < totalKept) kept.insert(kept.begin(), count(totalKept) - kept.size(), '0');
    if (totalKept <= 0) {
        out.fractionPart.assign(count(decimals), '0');
        return out;
    }
    const int intLen = totalKept - decimals;
    if (intLen > 0) {
        out.integerPart = kept.substr(0, count(intLen));
        out.fractionPart = kept.substr(count(intLen));
    } else {
        out.fractionPart = std::string(count(-intLen), '0') + kept;
    }
    const auto firstNonZero = out.integerPart.find_first_not_of('0');
    out.integerPart = firstNonZero == std::string::npos ? "" : out.integerPart.substr(firstNonZero);
    return out;
}

} // namespace

// The 15-digit form D lies within half a unit of its 15th digit of the value x,
// and that half unit is at most 5e-15 x. A half of the last kept place,
// h = (k + 0.5) 10^-decimals, is itself a 15-digit number when x 10^decimals is
// below 10^13. So if no such h is within 5e-15 x of x, D and x are on the same
// side of every h, D is no h, and both round to the same k. The scaled value
// x 10^decimals carries one rounding error of 1.1e-16 relative, well inside the
// margin of 1e-14 kept around the halves. Values near a half, like 0.125 or
// 1.005 (stored as 1.00499999999999989...), go the long way.
std::optional<std::uint64_t> roundedUnits(double magnitude, int decimals)
{
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kPowersOfTen))) return std::nullopt;
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e13)) return std::nullopt; // also infinities and NaN
    const auto whole = static_cast<std::uint64_t>(scaled); // below 2^53: exact, as is the fraction
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 1e-14) return std::nullopt;
    return whole + (fraction > 0.5 ? 1u : 0u);
}

NumberPattern parsePattern(std::string_view pattern)
{
    if (pattern.size() > kMaxPatternPlaceholders + 1)
        throw std::invalid_argument("number pattern too long: " + std::string(pattern));
    NumberPattern p;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '.' && !p.hasPoint) {
            p.hasPoint = true;
            p.fraction = pattern.substr(i + 1);
        } else if (c == '0' || c == '#') {
            if (c == '0' && !p.hasPoint) ++p.minIntegerDigits;
        } else {
            throw std::invalid_argument("unsupported number pattern: " + std::string(pattern));
        }
    }
    return p;
}

namespace {

// The rounded digits laid out by the pattern, after the sign.
void appendLaidOut(std::string& out, bool negative, const FixedView& digits, const NumberPattern& p, char separator)
{
    // Optional ('#') decimals drop their trailing zeros, from the right.
    std::string_view fraction = digits.fractionPart;
    while (!fraction.empty() && p.fraction[fraction.size() - 1] == '#' && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (negative) out.push_back('-');
    if (digits.integerPart.size() < p.minIntegerDigits) out.append(p.minIntegerDigits - digits.integerPart.size(), '0');
    out += digits.integerPart;
    if (p.hasPoint) {
        out.push_back(separator);
        out += fraction;
    }
}

// Room for a number laid out by a pattern: 20 digits at most, the decimals, the
// separator, the sign and the leading zeros.
using LayoutBuffer = std::array<char, 24 + kMaxPatternPlaceholders>;

// "00" to "99", for writing two digits at once.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// A whole number of 10^-decimals units laid out by the pattern, sign included:
// the digits are written from the right into `buffer`, whose end they occupy.
std::string_view layOutUnits(LayoutBuffer& buffer, bool negative, std::uint64_t units, const NumberPattern& p,
                             char separator)
{
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    // Optional ('#') decimals drop their trailing zeros, from the right.
    bool droppingZeros = true;
    for (std::size_t place = p.fraction.size(); place-- > 0; units /= 10) {
        const auto digit = static_cast<char>('0' + units % 10);
        if (droppingZeros && p.fraction[place] == '#' && digit == '0') continue;
        droppingZeros = false;
        *--first = digit;
    }
    if (p.hasPoint) *--first = separator;
    char* const integerEnd = first;
    for (; units >= 100; units /= 100) { // two digits at a time
        first -= 2;
        std::memcpy(first, &kDigitPairs[2 * (units % 100)], 2);
    }
    if (units >= 10) {
        first -= 2;
        std::memcpy(first, &kDigitPairs[2 * units], 2);
    } else if (units != 0) {
        *--first = static_cast<char>('0' + units);
    }
    for (auto integerDigits = static_cast<std::size_t>(integerEnd - first); integerDigits < p.minIntegerDigits;
         ++integerDigits)
        *--first = '0';
    if (negative) *--first = '-';
    return {first, static_cast<std::size_t>(end - first)};
}

// `text` right-aligned in `width` characters: blanks in front, or its last
// `width` characters.
void appendInField(std::string& out, std::string_view text, std::size_t width)
{
    if (text.size() < width) out.append(width - text.size(), ' ');
    out.append(text.substr(text.size() > width ? text.size() - width : 0));
}

// Formats `value` with the parsed pattern: the digits read off the binary value
// where that is exact, the 15-digit form otherwise.
void appendFormatted(std::string& out, double value, const NumberPattern& p, char separator)
{
    const int decimals = static_cast<int>(p.fraction.size());
    const double magnitude = std::fabs(value);
    if (const std::optional<std::uint64_t> units = roundedUnits(magnitude, decimals)) {
        LayoutBuffer buffer;
        out.append(layOutUnits(buffer, value < 0.0, *units, p, separator));
        return;
    }
    const FixedDigits f = roundToFixed(magnitude, decimals);
    appendLaidOut(out, value < 0.0, {f.integerPart, f.fractionPart}, p, separator);
}

} // namespace

void appendFormat(std::string& out, double value, std::string_view pattern, char separator)
{
    appendFormatted(out, value, parsePattern(pattern), separator);
}

void appendFormatInField(std::string& out, double value, const NumberPattern& p, std::size_t width, char separator)
{
    if (const std::optional<std::uint64_t> units =
            roundedUnits(std::fabs(value), static_cast<int>(p.fraction.size()))) {
        LayoutBuffer buffer;
        const std::string_view text = layOutUnits(buffer, value < 0.0, *units, p, separator);
        if (width > buffer.size()) {
            appendInField(out, text, width);
            return;
        }
        // Blanks in front within the buffer, then the field's characters at once.
        char* const fieldStart = buffer.data() + buffer.size() - width;
        if (text.size() < width) std::fill(fieldStart, buffer.data() + buffer.size() - text.size(), ' ');
        out.append(fieldStart, width);
        return;
    }
    std::string text;
    appendFormatted(text, value, p, separator);
    appendInField(out, text, width);
}

std::string format(double value, std::string_view pattern, char separator)
{
    std::string out;
    appendFormat(out, value, pattern, separator);
    return out;
}

std::string toText(double value, char separator)
{
    if (value == 0.0) return "0";
    // A whole number below 10^15 is its own 15-digit form: its digits, no point.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
        std::array<char, 24> buffer;
        char* first = buffer.data();
        if (value < 0.0) *first++ = '-';
        const char* end =
            std::to_chars(first, buffer.data() + buffer.size(), static_cast<std::uint64_t>(std::fabs(value))).ptr;
        return std::string(static_cast<const char*>(buffer.data()), end);
    }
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
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out.push_back('0');
        return out + std::to_string(magnitude);
    }
    if (d.pointPos <= 0) {
        out += "0";
        out.push_back(separator);
        out += std::string(count(-d.pointPos), '0') + digits;
        return out;
    }
    if (static_cast<int>(digits.size()) <= d.pointPos)
        return out + digits + std::string(count(d.pointPos) - digits.size(), '0');
    out += digits.substr(0, count(d.pointPos));
    out.push_back(separator);
    out += digits.substr(count(d.pointPos));
    return out;
}

std::string replaceAll(std::string text, char from, char to)
{
    for (char& c : text)
        if (c == from) c = to;
    return text;
}

} // namespace runtime
