#pragma once
// Input check of the floor window and the loaders that copy its boxes into the
// section record.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::floor {

// Input check before a calculation: the first box that is missing or is not a
// number in the user's format, with the reason; nothing when every required
// input is present. Also sets form.focus.
std::optional<InputFault> checkInputs(FloorForm& form, const Session& session);

// Loaders: copy the boxes into form.record and derive the design values. A box
// that cannot be converted is reported and ends the loader, which returns that
// error (nothing when the record was filled completely).
std::optional<runtime::RuntimeError> loadExistingInputs(FloorForm& form, const Session& session);
std::optional<runtime::RuntimeError> loadStrengtheningInputs(FloorForm& form, const Session& session);

} // namespace hpc::floor
