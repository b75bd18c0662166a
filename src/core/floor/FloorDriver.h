#pragma once
// The "Calcola" driver of the floor window, the canvas click and the pictures.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::floor {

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

} // namespace hpc::floor
