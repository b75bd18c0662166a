/*
 * Turns box text into numbers and decides what the boxes accept while typing or pasting.
 * readTypedNumber and typedDecimal choose how to convert from the separator text that
 * separatoreDecimale derives. The whole-number, plain and leading-number readers wrap the runtime
 * conversions. Pastes go through the same filters as single keys, one character at a time, so a
 * paste is either taken whole or refused whole.
 */
#include "form/NumericInput.h"

#include "runtime/Checked.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc {

std::string separatoreDecimale(char separator) { return runtime::format(0.0, ".#", separator); }

// The caller's text is rewritten, commas becoming points when the point is the user's separator,
// before it is converted. A conversion error is shown and gives 0, so the caller sees the same
// result for an error as for a typed 0.
double readTypedNumber(std::string& text, const Session& session)
{
    if (text.empty()) return 0.0;
    try {
        if (separatoreDecimale(session.decimalSeparator) == ".") text = runtime::replaceAll(text, ',', '.');
        return typedDecimal(text, session.decimalSeparator);
    } catch (const runtime::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        return 0.0;
    }
}

double typedDecimal(const std::string& text, char separator)
{
    if (text.empty()) return 0.0;
    const std::string sep = separatoreDecimale(separator);
    // With the comma the text is converted as it stands; with the point every comma first becomes
    // a point, so "2,5" reads as 2.5. Any other separator text gives 0 without converting.
    if (sep == ",") return runtime::toDouble(text, ',');
    if (sep == ".") return runtime::toDouble(runtime::replaceAll(text, ',', '.'), '.');
    return 0.0;
}

double numberAtStart(const std::string& text) { return runtime::val(text); }

std::int32_t wholeNumber(const std::string& text, char separator)
{
    // The floor is taken after the decimal conversion, so "7,9" with the comma separator gives 7
    // and "-2,5" gives -3.
    return runtime::toLong(runtime::intFloor(runtime::toDouble(text, separator)));
}

double plainNumber(const std::string& text, char separator) { return runtime::toDouble(text, separator); }

namespace {
constexpr int kBackspace = 8;
bool isDigitKey(int key) { return key >= '0' && key <= '9'; }
} // namespace

namespace {
// The text without the blanks around it; nothing when only blanks are left.
std::optional<std::string> withoutBlanksAround(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return std::nullopt;
    // The length runs from the first to the last non-blank character, so "  12 " gives "12".
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
} // namespace

bool acceptWholeNumberKey(int key) { return key == kBackspace || isDigitKey(key); }

// Only digits may remain once the outer blanks are dropped; a sign, a separator or an inner blank
// refuses the whole paste.
std::optional<std::string> wholeNumberPaste(const std::string& text)
{
    const std::optional<std::string> digits = withoutBlanksAround(text);
    if (!digits) return std::nullopt;
    for (char c : *digits)
        if (!isDigitKey(static_cast<unsigned char>(c))) return std::nullopt;
    return *digits;
}

std::optional<int> filterDecimalKey(int key, const std::string& currentText)
{
    if (key == kBackspace || isDigitKey(key)) return key;
    // Both separator keys are inserted as a comma, and only after at least one character, so a box
    // can never start with a separator.
    if ((key == ',' || key == '.') && !currentText.empty()) return ',';
    return std::nullopt;
}

// Each character is filtered against the box as it would stand after the characters before it.
// With an empty `remaining`, ",5" is refused; with "1", ".5" becomes ",5". A Backspace character
// in the pasted text refuses it.
std::optional<std::string> decimalPaste(const std::string& text, const std::string& remaining)
{
    const std::optional<std::string> trimmed = withoutBlanksAround(text);
    if (!trimmed) return std::nullopt;
    std::string box = remaining, taken;
    for (char c : *trimmed) {
        const std::optional<int> key = filterDecimalKey(static_cast<unsigned char>(c), box);
        if (!key || *key == kBackspace) return std::nullopt;
        box += static_cast<char>(*key);
        taken += static_cast<char>(*key);
    }
    return taken;
}

} // namespace hpc
