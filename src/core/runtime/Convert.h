#pragma once
// Text-to-number conversions of the classic runtime.

#include <charconv>
#include <string>
#include <string_view>

namespace runtime {

// Val: locale-independent. Skips blanks, tabs and line feeds, reads an optional
// sign, digits with one '.', an optional exponent, and stops at the first
// character that cannot continue a number. Never fails: no number gives 0.
double val(std::string_view text);

// CDbl-style locale-aware conversion with the user's decimal separator
// (',' or '.'). Blanks around the number are allowed; the other one of ',' and
// '.' is accepted and ignored as digit grouping in the integer part.
// An empty or malformed text raises "Type mismatch" (13).
double toDouble(std::string_view text, char decimalSeparator);

// Reads the longest plain decimal "[-]digits[.digits][(e|E)[+|-]digits]" at
// the start of [first, last) with a point whatever the C library's numeric
// locale, as std::from_chars does (no sign '+', no hexadecimal, no infinity).
// Where the standard library has no floating-point from_chars (libc++ before
// 17, as in the WebAssembly build) strtod reads the same digits to the same
// nearest double, under the C locale that build always has.
std::from_chars_result readDecimal(const char* first, const char* last, double& value);

// The shortest plain decimal with a point that readDecimal reads back as the
// same finite value ("1500", "-200.5", "0.0000001"): never an exponent.
std::string plainDecimal(double value);

} // namespace runtime
