#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace hpc::cli {

namespace {

// Well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF): exactly what the dump passes through unchanged.
bool isWellFormedUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

bool needsEscaping(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return true;
    return false;
}

// Printable ASCII other than the quote and the backslash, written as it stands:
// the keys and most texts, checked in one pass.
bool isPlainAscii(std::string_view text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

// A whole number below 10^15 in magnitude: its shortest digits are its own, and
// the library writes them in full followed by ".0" ("300.0", "-0.0").
bool isSmallWholeNumber(double number) { return std::fabs(number) < 1e15 && std::trunc(number) == number; }

char* appendWholeNumber(char* first, char* last, double number)
{
    if (std::signbit(number)) *first++ = '-';
    first = std::to_chars(first, last, static_cast<std::uint64_t>(std::fabs(number))).ptr;
    *first++ = '.';
    *first++ = '0';
    return first;
}

// -units/100 or units/100 by its shortest digits, from `p` on: the fraction
// without trailing zeros, ".0" for a whole number; the end of them.
char* writeHundredthsDigits(char* p, bool negative, std::uint64_t units)
{
    if (negative) *p++ = '-';
    p = std::to_chars(p, p + 20, units / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + units % 100 / 10);
    if (units % 10 != 0) *p++ = static_cast<char>('0' + units % 10);
    return p;
}

// The digits hundredths() writes for `text`, from `p` on; the end of them, or
// nothing when the text is not a two-decimal number in range.
char* writeHundredths(char* p, std::string_view text, char separator)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.size() < 4) return nullptr;
    const std::size_t separatorAt = text.size() - 3;
    if (text[separatorAt] != separator) return nullptr;
    std::uint64_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == separatorAt) continue;
        if (text[i] < '0' || text[i] > '9') return nullptr;
        units = units * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (units >= JsonWriter::kMaxHundredths) return nullptr;
    }
    return writeHundredthsDigits(p, negative, units);
}

// Room for one number written by writeHundredthsDigits.
constexpr std::size_t kHundredthsRoom = 24;

} // namespace

void JsonWriter::separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) out_.push_back(',');
    first_ = false;
}

JsonWriter& JsonWriter::open(char bracket)
{
    separate();
    out_.push_back(bracket);
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    out_.push_back(bracket);
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    separate();
    appendString(name);
    out_.push_back(':');
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::writtenKey(std::string_view written)
{
    separate();
    out_.append(written);
    afterKey_ = true;
    return *this;
}

std::string JsonWriter::keyText(std::string_view name)
{
    std::string written;
    JsonWriter(written).key(name);
    return written;
}

JsonWriter& JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        out_.append("null");
        return *this;
    }
    std::array<char, 64> buffer;
    const char* end = isSmallWholeNumber(number)
                          ? appendWholeNumber(buffer.data(), buffer.data() + buffer.size(), number)
                          : nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    out_.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    return *this;
}

JsonWriter& JsonWriter::value(std::int32_t number)
{
    separate();
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    out_.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    separate();
    out_.append(flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    separate();
    appendString(text);
    return *this;
}

JsonWriter& JsonWriter::null()
{
    separate();
    out_.append("null");
    return *this;
}

bool JsonWriter::hundredths(std::string_view text, char separator)
{
    std::array<char, kHundredthsRoom> number;
    const char* end = writeHundredths(number.data(), text, separator);
    if (!end) return false;
    separate();
    out_.append(number.data(), static_cast<std::size_t>(end - number.data()));
    return true;
}

JsonWriter& JsonWriter::hundredthsValue(bool negative, std::uint64_t units)
{
    std::array<char, kHundredthsRoom> number;
    const char* end = writeHundredthsDigits(number.data(), negative, units);
    separate();
    out_.append(number.data(), static_cast<std::size_t>(end - number.data()));
    return *this;
}

JsonWriter& JsonWriter::hundredthsPair(bool negativeFirst, std::uint64_t first, bool negativeSecond,
                                       std::uint64_t second)
{
    std::array<char, 2 * kHundredthsRoom + 3> pair;
    char* p = pair.data();
    *p++ = '[';
    p = writeHundredthsDigits(p, negativeFirst, first);
    *p++ = ',';
    p = writeHundredthsDigits(p, negativeSecond, second);
    *p++ = ']';
    separate();
    out_.append(pair.data(), static_cast<std::size_t>(p - pair.data()));
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json)
{
    separate();
    out_.append(json);
    return *this;
}

void JsonWriter::appendString(std::string_view text)
{
    if (isPlainAscii(text) || (!needsEscaping(text) && isWellFormedUtf8(text))) {
        out_.push_back('"');
        out_.append(text);
        out_.push_back('"');
        return;
    }
    // Escapes and replacement characters exactly as the library writes them.
    out_.append(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace hpc::cli
