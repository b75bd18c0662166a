#pragma once
// Number-to-text conversion as the classic runtime's format function did it:
// digit patterns such as "##0.00", "###", "0.##", rounding half away from zero
// on the value written with 15 significant digits, and the user's decimal
// separator. Every displayed result of the program goes through here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Formats value with a digit pattern made of '#' and '0' placeholders and at most
// one '.', which stands for the decimal separator `separator`.
// "0" always shows a digit, "#" only a significant one; trailing '#' decimals drop
// trailing zeros, the separator itself is always written when the pattern has it.
// Throws std::invalid_argument for a pattern with other characters (a programming
// error, not a user input).
std::string format(double value, std::string_view pattern, char separator);

// format's text appended to `out`.
void appendFormat(std::string& out, double value, std::string_view pattern, char separator);

// |value| rounded to `decimals` places (0 to 6) as a whole number of
// 10^-decimals units, as format rounds it, read off the binary value where that
// provably gives the same; nothing where only the 15-digit form can tell (near
// a half of the last place, or from 10^13 units on).
std::optional<std::uint64_t> roundedUnits(double magnitude, int decimals);

// A digit pattern read once, for formatting many values with it: the '0'
// places before the point, whether it has a point, and the placeholders after
// it (a view into the pattern text, which must outlive it).
struct NumberPattern {
    std::size_t minIntegerDigits = 0;
    bool hasPoint = false;
    std::string_view fraction;
};

// The most placeholders a pattern may have.
constexpr std::size_t kMaxPatternPlaceholders = 32;

// Reads a pattern as format does; throws std::invalid_argument for other
// characters or more than kMaxPatternPlaceholders placeholders.
NumberPattern parsePattern(std::string_view pattern);

// format's text with a pattern read once, right-aligned in a field of `width`
// characters and appended to `out`: blanks in front, or only its last `width`
// characters when longer, as the classic
// Right$(Space$(width) & Format$(value, pattern), width) gives it.
void appendFormatInField(std::string& out, double value, const NumberPattern& pattern, std::size_t width,
                         char separator);

// Default conversion of a number to text (no pattern): up to 15 significant
// digits, no trailing zeros, the user's separator, scientific notation
// ("1E-05", "1.5E+15") outside 1E-4 .. 1E15.
std::string toText(double value, char separator);

// Replaces every `from` character by `to`.
std::string replaceAll(std::string text, char from, char to);

} // namespace runtime
