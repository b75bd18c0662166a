#pragma once
// Text-to-number conversions of the classic runtime.

#include <string_view>

namespace vb {

// Val: locale-independent. Skips blanks, tabs and line feeds, reads an optional
// sign, digits with one '.', an optional exponent, and stops at the first
// character that cannot continue a number. Never fails: no number gives 0.
double val(std::string_view text);

// CDbl-style locale-aware conversion with the user's decimal separator
// (',' or '.'). Blanks around the number are allowed; the other one of ',' and
// '.' is accepted and ignored as digit grouping in the integer part.
// An empty or malformed text raises "Type mismatch" (13).
double toDouble(std::string_view text, char decimalSeparator);

} // namespace vb
