#pragma once
// Section and strengthening switches of the floor window, the HPC presets, the
// topping-thickness warnings and the handlers that discard the results.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::floor {

// The fixed HPC material values shown, locked, when the topping is ticked.
struct HpcPresets {
    double fck_MPa = 70.00;
    double Ec_MPa = 38000;
    double fFtk_MPa = 8.5;
    double partialFactor = 1.5; // gamma of the HPC, also the divisor of its design strengths
    double compressionFactor = 0.85; // long-term factor on the HPC compressive strength
    double eta = 0.825; // stress-block strength factor (EC2 3.1.7(3))
    double lambda = 0.712; // stress-block depth factor (EC2 3.1.7(3))
    double tensileModulusRatio = 10; // the tensile modulus is a tenth of the compressive one
};
inline constexpr HpcPresets kHpcPresets{};

// Form load: mid-span selected, topping off, "1.35" selected.
void formLoad(FloorForm& form, const Session& session);

// Section switches, also called by the project reader.
void selectMidSpan(FloorForm& form, const Session& session);
void selectSupport(FloorForm& form, const Session& session);
// Option-button clicks (after the button has been selected by the user).
void clickMidSpan(FloorForm& form, const Session& session);
void clickSupport(FloorForm& form, const Session& session);

// Applies the state of strengthenBox: topping box emptied; HPC boxes filled with the
// presets and their design values, or emptied.
void strengtheningChanged(FloorForm& form, const Session& session);

// Lost focus of any whole-number box: the topping-thickness question (under
// 10 mm) and the once-per-window warning (over 40 mm).
void lostFocusWholeNumber(FloorForm& form, const Session& session);

// Change of any decimal box: the slab-width box turns white again.
void decimalChanged(FloorForm& form);

// Results are never shown beside inputs they were not computed from. After any
// change of the inputs (a box typed into, a switch, an option, a failed input
// check) the result boxes are emptied, the neutral-axis drawings are hidden, the
// report waits for the next "Calcola", and the status bar drops what it said
// about the last calculation.
void discardResults(FloorForm& form);
// The user typed into, or pasted into, an input box.
void inputEdited(FloorForm& form);
// Click on a confidence-factor option.
void selectConfidenceFactor(FloorForm& form, bool fc1, bool fc2, bool fc3);

} // namespace hpc::floor
