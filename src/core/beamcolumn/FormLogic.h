#pragma once
// Everything the beam/column window does that needs no widget: the member-type
// and jacket switches, the thin-jacket questions, the input check, the loaders,
// the calculation driver, the canvas click and the project file handlers. Each
// function works on the form state and talks to the user through the session.

#include <filesystem>
#include <optional>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "form/FormInputs.h"
#include "session/Session.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

// Form load: beam selected, jacket off, domain button disabled.
void formLoad(BeamColumnForm& form, const Session& session);

// Set the form up for a beam / a column (option buttons, project reader).
void selectBeam(BeamColumnForm& form, const Session& session);
void selectColumn(BeamColumnForm& form, const Session& session);

// Applies the state of strengthenBox: jacket boxes cleared and locked, or opened
// with the HPC presets.
void strengtheningChanged(BeamColumnForm& form, const Session& session);

// Click on the symmetric-jacket check box (after its value has changed).
void clickSymmetricJacket(BeamColumnForm& form);

// Symmetric jacket: b2, h1 and h2 take the text of b1.
void mirrorSideJacket(BeamColumnForm& form);

// Lost focus of any whole-number box: thin-jacket questions, symmetric copy.
void lostFocusWholeNumber(BeamColumnForm& form, const Session& session);

// Change of any decimal box: undoes the red axial-load highlighting.
void decimalChanged(BeamColumnForm& form);

// Results are never shown beside inputs they were not computed from. After any
// change of the inputs (a box typed into, a switch, an option, a failed input
// check) the result boxes are emptied, the sketch loses its neutral axes, the
// domains and the report wait for the next "Calcola", and the status bar drops
// what it said about the last calculation.
void discardResults(BeamColumnForm& form);
// The user typed into, or pasted into, an input box.
void inputEdited(BeamColumnForm& form);
// Click on a confidence-factor option, or on the cover-removal check box (after
// its value has changed).
void selectConfidenceFactor(BeamColumnForm& form, bool fc1, bool fc2, bool fc3);
void clickCoverRemoval(BeamColumnForm& form);

// Draws the sketch of the form's record into form.sketch and shows it; a
// run-time error is shown and leaves what was drawn up to it.
void drawSketch(BeamColumnForm& form, const Session& session);

// Input check before a calculation: the first box that is missing, is not a
// number in the user's format or describes an impossible section, with the
// reason; nothing when the inputs can be calculated. Also sets form.focus.
std::optional<InputFault> checkInputs(BeamColumnForm& form, const Session& session);

// Loaders: copy the boxes into form.record and derive the design values. A box
// that cannot be converted is reported and ends the loader, which returns that
// error (nothing when the record was filled completely).
std::optional<runtime::RuntimeError> loadExistingInputs(BeamColumnForm& form, const Session& session);
std::optional<runtime::RuntimeError> loadStrengtheningInputs(BeamColumnForm& form, const Session& session);

// The "Calcola" button. Returns the input check's first offending box, or
// nothing when the check passed and the calculation ran.
std::optional<BoxRef> calculate(BeamColumnForm& form, const Session& session);

// Click on the sketch canvas: reload the record from the boxes, no analysis.
void canvasClick(BeamColumnForm& form, const Session& session);

// Click on the red "!" next to the jacket shear: the equivalent-stirrup message.
Message equivalentStirrupMessage(const BeamColumnForm& form, char decimalSeparator);

// Project files. saveProjectFile writes `name` with ".hpc" appended when missing;
// it returns false (after telling the user) when the file could not be written.
bool saveProjectFile(BeamColumnForm& form, const std::string& name, const Session& session);
// Reads a project into the form; false (after telling the user, form unchanged)
// when the file cannot be read or is not a project file.
bool loadProjectFile(BeamColumnForm& form, const std::string& fileName, const Session& session);
// "Apri" menu after the dialog: chosenName is empty when the dialog was cancelled.
// Reads the file (when chosen), then shows the project label, reloads the record,
// empties the results and disables the domain button. Returns false, with the
// form unchanged, when the chosen file could not be read.
bool openProject(BeamColumnForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session);

// Unsaved inputs: rememberSavedInputs records the inputs as they stand (after a
// fresh load, an open or a save); inputsChangedSinceSaved tells whether they
// have changed since, as a project file would store them.
void rememberSavedInputs(BeamColumnForm& form);
bool inputsChangedSinceSaved(const BeamColumnForm& form);

// The text of the project label for a chosen file name.
std::string projectLabelText(const std::string& chosenName, const std::filesystem::path& applicationFolder);

} // namespace hpc::beamcolumn
