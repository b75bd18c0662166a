#pragma once
// Member-type and jacket switches of the beam/column window, the thin-jacket
// questions and the handlers of the boxes and options that discard the results.

#include <filesystem>
#include <optional>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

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

} // namespace hpc::beamcolumn
