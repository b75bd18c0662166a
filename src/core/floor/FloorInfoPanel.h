#pragma once
// The strength information panel of the floor window.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::floor {

// Strength information panel. A class or grade index out of the list (-1: no
// selection) proposes fcm = 8.00 and fym = 0.00.
void clickConcreteClass(FloorForm& form, int index, const Session& session);
void clickSteelGrade(FloorForm& form, int index, const Session& session);
// Click on the "?" label (or any label of its group): opens or closes the panel.
// Both take the proposals over into fcm and fym and select FC = 1.0.
void clickInfoLabel(FloorForm& form);
void closeInfoPanel(FloorForm& form);

} // namespace hpc::floor
