#pragma once
// The "Calcola" driver of the beam/column window, the sketch, the canvas click
// and the equivalent-stirrup message.

#include <filesystem>
#include <optional>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// Draws the sketch of the form's record into form.sketch and shows it; a
// run-time error is shown and leaves what was drawn up to it.
void drawSketch(BeamColumnForm& form, const Session& session);

// The "Calcola" button. Returns the input check's first offending box, or
// nothing when the check passed and the calculation ran.
std::optional<BoxRef> calculate(BeamColumnForm& form, const Session& session);

// Click on the sketch canvas: reload the record from the boxes, no analysis.
void canvasClick(BeamColumnForm& form, const Session& session);

// Click on the red "!" next to the jacket shear: the equivalent-stirrup message.
Message equivalentStirrupMessage(const BeamColumnForm& form, char decimalSeparator);

} // namespace hpc::beamcolumn
