#pragma once
// Everything the floor window does that needs no widget: the section and
// strengthening switches, the topping-thickness warnings, the input check, the
// loaders, the "Calcola" driver with the texts of every result box, the canvas
// click and the project file. Each function works on the form state and talks
// to the user through the session.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "session/Session.h"
#include "runtime/RuntimeError.h"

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

// Strength information panel. A class or grade index out of the list (-1: no
// selection) proposes fcm = 8.00 and fym = 0.00.
void clickConcreteClass(FloorForm& form, int index, const Session& session);
void clickSteelGrade(FloorForm& form, int index, const Session& session);
// Click on the "?" label (or any label of its group): opens or closes the panel.
// Both take the proposals over into fcm and fym and select FC = 1.0.
void clickInfoLabel(FloorForm& form);
void closeInfoPanel(FloorForm& form);

// Input check before a calculation: the first box that is missing or is not a
// number in the user's format, with the reason; nothing when every required
// input is present. Also sets form.focus.
std::optional<InputFault> checkInputs(FloorForm& form, const Session& session);

// Loaders: copy the boxes into form.record and derive the design values. A box
// that cannot be converted is reported and ends the loader, which returns that
// error (nothing when the record was filled completely).
std::optional<runtime::RuntimeError> loadExistingInputs(FloorForm& form, const Session& session);
std::optional<runtime::RuntimeError> loadStrengtheningInputs(FloorForm& form, const Session& session);

// The "Calcola" button. Returns the input check's first offending box, or
// nothing when the check passed and the calculation ran.
std::optional<BoxRef> calculate(FloorForm& form, const Session& session);

// Click on the section canvas: reload the record from the boxes and draw the
// section again, no analysis.
void canvasClick(FloorForm& form, const Session& session);

// The drawings from the form's record. Each runs on its own: a run-time error is
// shown to the user and leaves that drawing incomplete; the other drawings and
// the results stay. drawSectionPicture shows the neutral-axis panels when it
// completes; drawAxisPictures shows both small canvases. Each returns false when
// a drawing was cut short.
bool drawSectionPicture(FloorForm& form, const Session& session);
bool drawAxisPictures(FloorForm& form, const Session& session);

// Project files. saveProjectFile writes `name` with ".hpcf" appended when missing;
// false (after telling the user) when the file could not be written.
bool saveProjectFile(FloorForm& form, const std::string& name, const Session& session);
// Reads a project into the form; false (after telling the user, form unchanged)
// when the file cannot be read or is not a floor project.
bool loadProjectFile(FloorForm& form, const std::string& fileName, const Session& session);
// "Apri" menu after the dialog: chosenName is empty when the dialog was
// cancelled. Reads the file (when chosen; a failed read changes nothing), then
// shows the project label (a cancelled dialog keeps its caption), reloads the
// record from the boxes, empties the results and hides the neutral-axis drawings.
void openProject(FloorForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session);

// Unsaved inputs: rememberSavedInputs records the inputs as they stand (after a
// fresh load, an open or a save); inputsChangedSinceSaved tells whether they
// have changed since, as a project file would store them.
void rememberSavedInputs(FloorForm& form);
bool inputsChangedSinceSaved(const FloorForm& form);

inline constexpr const char* kFloorProjectExtension = ".hpcf";

} // namespace hpc::floor
