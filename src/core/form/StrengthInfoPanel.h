#pragma once
// The strength information panel of the module windows: when no test results
// of the existing structure are at hand, mean strengths are proposed from a
// concrete class (fcm = fck + 8 MPa) and a steel grade, and taken over into
// the fcm and fym boxes with the confidence factor 1.0.

#include <functional>
#include <string>

namespace hpc {

struct StrengthInfoPanel {
    bool open = false; // the panel shown, its "?" mark red and larger
    std::string proposedFcm;
    std::string proposedFym;
    bool fcmUnitVisible = false; // "MPa" beside a proposal once it was chosen
    bool fymUnitVisible = false;
};

// The proposal of a concrete class of the list (-1 or out of the list: 8.00).
void proposeConcreteClass(StrengthInfoPanel& panel, int index, char decimalSeparator);
// The proposal of a steel grade, as the module words it.
void proposeSteelGrade(StrengthInfoPanel& panel, std::string text);

// Opens or closes the panel and takes its proposals over into the fcm and fym
// texts: when either was chosen, `edited` runs if a text changed, then
// `selectConfidenceFactorOne`.
void showStrengthInfoPanel(StrengthInfoPanel& panel, bool open, std::string& fcm, std::string& fym,
                           const std::function<void()>& edited, const std::function<void()>& selectConfidenceFactorOne);

} // namespace hpc
