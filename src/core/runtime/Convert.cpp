#include "runtime/Convert.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Checked.h"
#include "runtime/RuntimeError.h"

namespace runtime {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten, each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A "[sign]digits[.digits]" text of at most 15 digits, the common case of a
// typed or stored value, converted without strtod: its digits form a whole
// number below 2^53 and the power of ten dividing it is exact, so the one
// division is correctly rounded, which is the double strtod gives. Nothing for
// longer texts and exponents.
std::optional<double> shortDecimal(std::string_view s)
{
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    std::uint64_t digits = 0;
    std::size_t digitCount = 0, fractionDigits = 0;
    bool afterPoint = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(s[i]) || ++digitCount > 15) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(s[i] - '0');
        if (afterPoint) ++fractionDigits;
    }
    if (digitCount == 0) return std::nullopt;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    return negative ? -magnitude : magnitude;
}

// Whether a plain number too large or too small for a double is too large: its
// decimal order (digits before the point, or minus the zeros after it, plus the
// exponent) is positive. Such numbers lie hundreds of orders away from 0, so
// the exact count does not matter.
bool tooLarge(std::string_view s)
{
    const std::size_t e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    long long order = 0;
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return false;
    order = firstNonZero < point ? static_cast<long long>(point - firstNonZero)
                                 : -static_cast<long long>(firstNonZero - point - 1);
    if (e != std::string_view::npos) {
        std::string_view exponent = s.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
        long long magnitude = 0;
        for (char c : exponent) magnitude = std::min(magnitude * 10 + (c - '0'), 1000000000LL);
        order += negative ? -magnitude : magnitude;
    }
    return order > 0;
}

// Converts a plain "[-]digits[.digits][e[-]digits]" string, whatever the C
// library's numeric locale (strtod would stop at the point under a locale
// whose decimal separator is a comma); the string is built by the callers, so
// it is well formed. As strtod: a number too small gives 0, one too large
// overflows.
double parseNormalised(const std::string& s)
{
    if (s.empty() || s == "-" || s == "+") return 0.0;
    if (const std::optional<double> value = shortDecimal(s)) return *value;
    std::string_view text = s;
    if (text[0] == '+') text.remove_prefix(1);
    double value = 0.0;
    const std::from_chars_result read = readDecimal(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        const bool negative = text[0] == '-';
        if (tooLarge(text)) raise(Overflow);
        return negative ? -0.0 : 0.0;
    }
    if (read.ec != std::errc{}) return 0.0;
    return finite(value);
}
} // namespace

std::from_chars_result readDecimal(const char* first, const char* last, double& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    auto digits = [last](const char* p) {
        while (p < last && *p >= '0' && *p <= '9') ++p;
        return p;
    };
    const char* p = first < last && *first == '-' ? first + 1 : first;
    const char* integerEnd = digits(p);
    const char* end = integerEnd;
    if (end < last && *end == '.') end = digits(end + 1);
    if (end - p - (end != integerEnd ? 1 : 0) <= 0) return {first, std::errc::invalid_argument};
    if (end < last && (*end == 'e' || *end == 'E')) {
        const char* exponent = end + 1 < last && (end[1] == '+' || end[1] == '-') ? end + 2 : end + 1;
        const char* exponentEnd = digits(exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }
    const std::string plain(first, end);
    errno = 0;
    const double read = std::strtod(plain.c_str(), nullptr);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
#endif
}

std::string plainDecimal(double value)
{
#if defined(__cpp_lib_to_chars)
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (result.ec == std::errc()) return std::string(digits, result.ptr);
#endif
    // Without floating-point to_chars (the WebAssembly build, always under the
    // C locale): the fewest decimals that read back as the value.
    std::string text(400, '\0');
    for (int decimals = 0;; ++decimals) {
        const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
        double back = 0;
        readDecimal(text.data(), text.data() + length, back);
        if (back == value || decimals >= 340) return text.substr(0, static_cast<std::size_t>(length));
    }
}

double val(std::string_view text)
{
    std::string compact;
    for (char c : text)
        if (!isBlank(c)) compact.push_back(c);

    std::string number;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) number.push_back(compact[i++]);
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < compact.size(); ++i) {
        const char c = compact[i];
        if (isDigit(c)) {
            number.push_back(c);
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            number.push_back(c);
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < compact.size() && (compact[j] == '-' || compact[j] == '+')) exponent.push_back(compact[j++]);
        bool expDigit = false;
        for (; j < compact.size() && isDigit(compact[j]); ++j) {
            exponent.push_back(compact[j]);
            expDigit = true;
        }
        if (expDigit) number += exponent;
    }
    return parseNormalised(number);
}

double toDouble(std::string_view text, char decimalSeparator)
{
    const char grouping = decimalSeparator == ',' ? '.' : ',';
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string_view t = text.substr(begin, end - begin);

    std::string number;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) number.push_back(t[i++]);
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            number.push_back(t[i]);
            anyDigit = true;
        } else if (t[i] != grouping) {
            break;
        }
    }
    if (i < t.size() && t[i] == decimalSeparator) {
        number.push_back('.');
        for (++i; i < t.size() && isDigit(t[i]); ++i) {
            number.push_back(t[i]);
            anyDigit = true;
        }
    }
    if (!anyDigit) raise(TypeMismatch);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        number.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) number.push_back(t[i++]);
        bool expDigit = false;
        for (; i < t.size() && isDigit(t[i]); ++i) {
            number.push_back(t[i]);
            expDigit = true;
        }
        if (!expDigit) raise(TypeMismatch);
    }
    if (i != t.size()) raise(TypeMismatch);
    return parseNormalised(number);
}

} // namespace runtime
