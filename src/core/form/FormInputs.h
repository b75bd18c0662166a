#pragma once
// Input-check and loader pieces shared by the module windows: what counts as a
// missing input or as a text that is not a number, the confidence factor of the
// option buttons, and the error handling every loader and input check applies.

#include <optional>
#include <string>
#include <type_traits>

#include "form/FormState.h"
#include "form/NumericInput.h"
#include "model/SectionRecord.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"
#include "session/SharedMessages.h"

namespace hpc {

// Status bar when a required input is missing (the same in every language).
inline constexpr const char* kMissingInputsCaption = "Attenzione! E' necessario valorizzare tutti i campi richiesti.";

inline BoxRef intBox(int i) { return {BoxRef::Int, i}; }
inline BoxRef decBox(int i) { return {BoxRef::Dec, i}; }

// Why the input check stopped on a box: the box gets the focus and the status
// bar, turned yellow, shows the caption.
struct InputFault {
    BoxRef box;
    std::string caption;
};

// The box at fault, if any.
inline std::optional<BoxRef> boxOf(const std::optional<InputFault>& fault)
{
    return fault ? std::optional<BoxRef>(fault->box) : std::nullopt;
}

// A whole-number input is missing when the number at the start of its text is 0
// (an empty box reads as 0).
inline bool wholeIsZero(const InputBox& box) { return numberAtStart(box.text) == 0.0; }

// The required-input rules of a module window's input check. Each rule returns
// true when its box stops the check: the box is missing (as the rule says) or it
// holds a text the loader cannot read as a number in the user's format. fault()
// then tells which box and why.
template <typename Form>
class RequiredInputs {
public:
    RequiredInputs(const Form& form, const Session& session) : form_(form), session_(session) {}

    // Missing when the number at the start of the text is 0 (empty included).
    bool wholeZero(int i)
    {
        return stops(intBox(i), [&] { return readWhole(i), wholeIsZero(form_.wholeBoxes[i]); });
    }
    // Missing when empty; 0 is allowed.
    bool wholeEmpty(int i)
    {
        return stops(intBox(i), [&] { return readWhole(i), form_.wholeBoxes[i].text.empty(); });
    }
    // A decimal box the user types, read by the loader as readTypedNumber reads it:
    // missing when empty or 0.
    bool typedMissing(int i)
    {
        return stops(decBox(i),
                     [&] { return typedDecimal(form_.decimalBoxes[i].text, session_.decimalSeparator) == 0.0; });
    }
    // A decimal box read by the plain conversion: missing when empty or 0.
    bool plainMissing(int i)
    {
        return stops(decBox(i), [&] {
            const std::string& text = form_.decimalBoxes[i].text;
            return text.empty() || plainNumber(text, session_.decimalSeparator) == 0.0;
        });
    }
    // The same rules by a module's named box.
    template <typename Name>
    requires std::is_enum_v<Name>
    bool wholeZero(Name name) { return wholeZero(boxIndex(name)); }
    template <typename Name>
    requires std::is_enum_v<Name>
    bool wholeEmpty(Name name) { return wholeEmpty(boxIndex(name)); }
    template <typename Name>
    requires std::is_enum_v<Name>
    bool typedMissing(Name name) { return typedMissing(boxIndex(name)); }
    template <typename Name>
    requires std::is_enum_v<Name>
    bool plainMissing(Name name) { return plainMissing(boxIndex(name)); }
    // A rule of the window's own, on boxes already known to hold numbers.
    bool rejects(BoxRef box, bool rejected, std::string caption)
    {
        if (rejected) fault_ = InputFault{box, std::move(caption)};
        return rejected;
    }

    const InputFault& fault() const { return fault_; }

private:
    // Raises "Type mismatch" (or "Overflow") when a whole-number box holds text
    // the loader cannot convert.
    void readWhole(int i) const
    {
        if (!form_.wholeBoxes[i].text.empty()) wholeNumber(form_.wholeBoxes[i].text, session_.decimalSeparator);
    }

    template <typename Missing>
    bool stops(BoxRef ref, Missing missing)
    {
        try {
            return rejects(ref, missing(), kMissingInputsCaption);
        } catch (const runtime::RuntimeError&) {
            return rejects(ref, true, messages::notANumber(session_.language));
        }
    }

    const Form& form_;
    const Session& session_;
    InputFault fault_;
};

// Confidence factor FC of the three option buttons 1.0, 1.2, 1.35; 0 when none is
// selected (the design strengths then raise a division error).
inline double confidenceFactor(bool fc1, bool fc2, bool fc3)
{
    if (fc1) return 1.0;
    if (fc2) return 1.2;
    if (fc3) return 1.35;
    return 0.0;
}

// Reads a typed decimal box (fcm, fym, the axial load) for a loader: a text
// that is not a number in the user's format raises "Type mismatch", which ends
// the loader.
inline double readDecimal(const InputBox& box, const Session& session)
{
    return typedDecimal(box.text, session.decimalSeparator);
}

// Runs a loader on the window's record (created when there is none). A run-time
// error is shown and ends the loader; the fields already written keep their
// values. Returns the error.
template <typename Load>
std::optional<runtime::RuntimeError> runLoader(std::optional<SectionRecord>& record, const Session& session, Load load)
{
    if (!record) record.emplace();
    try {
        load(*record);
    } catch (const runtime::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        return e;
    }
    return std::nullopt;
}

// Runs a module's input check (a function of RequiredInputs returning true when
// a box stops it). The box at fault gets the focus; returns the fault.
template <typename Form, typename Check>
std::optional<InputFault> runInputCheck(Form& form, const Session& session, Check check)
{
    RequiredInputs<Form> inputs(form, session);
    if (!check(inputs)) return std::nullopt;
    form.focus = inputs.fault().box;
    return inputs.fault();
}

// A number box refused what was typed or pasted into it: the status bar,
// turned yellow, says what the box accepts. The box keeps its text.
template <typename Form>
void refuseWholeNumberInput(Form& form, const Session& session)
{
    form.status = StatusBar{messages::wholeNumbersOnly(session.language), colours::yellow, true};
}
// The same for a decimal box.
template <typename Form>
void refuseDecimalInput(Form& form, const Session& session)
{
    form.status = StatusBar{messages::positiveNumbersOnly(session.language), colours::yellow, true};
}

// "Calcola": the input check first (a box at fault beeps and turns the status
// bar yellow with the reason), then the calculation; a run-time error of the
// driver itself is shown and ends it. Returns the box at fault, or nothing.
template <typename Form, typename Check, typename Calculate>
std::optional<BoxRef> checkThenCalculate(Form& form, const Session& session, Check check, Calculate calculate)
{
    if (std::optional<InputFault> fault = check(form, session)) {
        session.dialogs().beep();
        form.status = StatusBar{fault->caption, colours::yellow};
        return fault->box;
    }
    try {
        calculate(form, session);
    } catch (const runtime::RuntimeError& e) {
        showError(session.dialogs(), e.description());
    }
    return std::nullopt;
}

} // namespace hpc
