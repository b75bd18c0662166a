#pragma once
// Reading numbers out of the input boxes, and what the boxes accept while typing.
// Decimal boxes hold text typed with a comma (a typed point becomes a comma) or
// text the program wrote in the user's number format.

#include <cstdint>
#include <optional>
#include <string>

#include "session/Session.h"

namespace hpc {

// The user's decimal separator as text: 0 formatted with ".#".
std::string separatoreDecimale(char separator);

// Reads a decimal box. Empty text gives 0. With the point as the user's separator
// every comma of `text` is replaced by a point, and the caller's text keeps that
// change. A conversion error shows its description and gives 0.
double readTypedNumber(std::string& text, const Session& session);

// A typed decimal box read as readTypedNumber reads it (commas count as the point
// when the point is the user's separator), without the message: raises "Type
// mismatch" when the text is not a number in the user's format. Empty gives 0.
double typedDecimal(const std::string& text, char separator);

// The number at the start of the text (0 for an empty or non-numeric text).
double numberAtStart(const std::string& text);

// Whole-number box: the locale-aware conversion, then the largest integer not
// above it, as a 32-bit integer. Raises "Type mismatch" for an empty or malformed
// text and "Overflow" out of range.
std::int32_t wholeNumber(const std::string& text, char separator);

// Plain locale-aware conversion of a box (raises "Type mismatch").
double plainNumber(const std::string& text, char separator);

// Key filters. Keys are character codes; 8 is Backspace.
// Whole-number boxes: Backspace and the digits pass.
bool acceptWholeNumberKey(int key);
// Text pasted (or dropped) into a whole-number box: taken whole when it is a
// whole number (blanks around it are left out), refused whole otherwise, so that
// "226.19" or "500 mm" never turns into a different number.
std::optional<std::string> wholeNumberPaste(const std::string& text);
// Text pasted (or dropped) into a decimal box that already holds `remaining`
// (its text less the selection the paste replaces): each character through the
// key filter, taken whole when no character is refused, refused whole otherwise,
// so that "2e5" or "-200" never turns into another number. Blanks around it are
// left out.
std::optional<std::string> decimalPaste(const std::string& text, const std::string& remaining);
// Decimal boxes: Backspace and digits pass; a comma passes, and a point becomes a
// comma, only when the box is not empty. Returns the key to insert, or nothing.
std::optional<int> filterDecimalKey(int key, const std::string& currentText);

} // namespace hpc
