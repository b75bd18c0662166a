#pragma once
// Number-to-text conversion as the classic runtime's format function did it:
// digit patterns such as "##0.00", "###", "0.##", rounding half away from zero
// on the value written with 15 significant digits, and the user's decimal
// separator. Every displayed result of the program goes through here.

#include <string>
#include <string_view>

namespace vb {

// Formats value with a digit pattern made of '#' and '0' placeholders and at most
// one '.', which stands for the decimal separator `separator`.
// "0" always shows a digit, "#" only a significant one; trailing '#' decimals drop
// trailing zeros, the separator itself is always written when the pattern has it.
// Throws std::invalid_argument for a pattern with other characters (a programming
// error, not a user input).
std::string format(double value, std::string_view pattern, char separator);

// format's text appended to `out`.
void appendFormat(std::string& out, double value, std::string_view pattern, char separator);

// Default conversion of a number to text (no pattern): up to 15 significant
// digits, no trailing zeros, the user's separator, scientific notation
// ("1E-05", "1.5E+15") outside 1E-4 .. 1E15.
std::string toText(double value, char separator);

// Replaces every `from` character by `to`.
std::string replaceAll(std::string text, char from, char to);

} // namespace vb
