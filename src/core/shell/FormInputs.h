#pragma once
// Input-check and loader pieces shared by the module windows: what counts as a
// missing input, the confidence factor of the option buttons, and the error
// handling every loader and input check applies.

#include <optional>
#include <string>

#include "shell/CParametri.h"
#include "shell/FormState.h"
#include "shell/NumericInput.h"
#include "shell/Session.h"
#include "vb/VbError.h"

namespace hpc {

// Status bar when a required input is missing (the same in every language).
inline constexpr const char* kMissingInputsCaption = "Attenzione! E' necessario valorizzare tutti i campi richiesti.";

inline BoxRef intBox(int i) { return {BoxRef::Int, i}; }
inline BoxRef decBox(int i) { return {BoxRef::Dec, i}; }

// A whole-number input is missing when the number at the start of its text is 0
// (an empty box reads as 0).
inline bool wholeIsZero(const InputBox& box) { return numberAtStart(box.text) == 0.0; }

// A decimal input is missing when empty or 0; a malformed text raises "Type mismatch".
inline bool decimalMissing(const InputBox& box, char separator)
{
    return box.text.empty() || plainNumber(box.text, separator) == 0.0;
}

// The same checks on the box arrays of a module window (txInt(i), txDec(i)).
template <typename Form>
bool wholeIsZero(const Form& form, int i)
{
    return wholeIsZero(form.txInt[i]);
}

template <typename Form>
bool decimalMissing(const Form& form, int i, char separator)
{
    return decimalMissing(form.txDec[i], separator);
}

// Confidence factor FC of the three option buttons 1.0, 1.2, 1.35; 0 when none is
// selected (the design strengths then raise a division error).
inline double confidenceFactor(bool fc1, bool fc2, bool fc3)
{
    if (fc1) return 1.0;
    if (fc2) return 1.2;
    if (fc3) return 1.35;
    return 0.0;
}

// Reads a decimal box through a copy, so that the box keeps what the user typed.
inline double readDecimal(const InputBox& box, const Session& session)
{
    std::string text = box.text;
    return leggiNumero(text, session);
}

// Runs a loader on the window's record (created when there is none). A run-time
// error is shown and ends the loader; the fields already written keep their
// values. Returns the error.
template <typename Load>
std::optional<vb::RuntimeError> runLoader(std::optional<CParametri>& record, const Session& session, Load load)
{
    if (!record) record.emplace();
    try {
        load(*record);
    } catch (const vb::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        return e;
    }
    return std::nullopt;
}

// Runs an input check that returns the first missing box and reports through
// `checking` the box it is reading. The missing box gets the focus; a conversion
// error is shown and fails the check on the box being read.
template <typename Check>
std::optional<BoxRef> runInputCheck(std::optional<BoxRef>& focus, const Session& session, Check check)
{
    BoxRef checking;
    try {
        std::optional<BoxRef> missing = check(checking);
        if (missing) focus = missing;
        return missing;
    } catch (const vb::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        focus = checking;
        return checking;
    }
}

// "Calcola": the input check first (a missing input beeps and turns the status
// bar yellow), then the calculation; a run-time error of the driver itself is
// shown and ends it. Returns the first missing box, or nothing.
template <typename Form, typename Check, typename Calculate>
std::optional<BoxRef> checkThenCalculate(Form& form, const Session& session, Check check, Calculate calculate)
{
    if (std::optional<BoxRef> missing = check(form, session)) {
        session.dialogs().beep();
        form.status = StatusBar{kMissingInputsCaption, colours::yellow};
        return missing;
    }
    try {
        calculate(form, session);
    } catch (const vb::RuntimeError& e) {
        showError(session.dialogs(), e.description());
    }
    return std::nullopt;
}

} // namespace hpc
