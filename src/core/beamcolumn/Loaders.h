#pragma once
// Input check of the beam/column window and the loaders that copy its boxes into
// the section record.

#include <filesystem>
#include <optional>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// Input check before a calculation: the first box that is missing, is not a
// number in the user's format or describes an impossible section, with the
// reason; nothing when the inputs can be calculated. Also sets form.focus.
std::optional<InputFault> checkInputs(BeamColumnForm& form, const Session& session);

// Loaders: copy the boxes into form.record and derive the design values. A box
// that cannot be converted is reported and ends the loader, which returns that
// error (nothing when the record was filled completely).
std::optional<runtime::RuntimeError> loadExistingInputs(BeamColumnForm& form, const Session& session);
std::optional<runtime::RuntimeError> loadStrengtheningInputs(BeamColumnForm& form, const Session& session);

} // namespace hpc::beamcolumn
