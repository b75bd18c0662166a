#pragma once
// The strength information panel of the beam/column window.

#include "beamcolumn/BeamColumnForm.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// A class or grade chosen in the panel's lists (-1: none) is proposed.
void clickConcreteClass(BeamColumnForm& form, int index, const Session& session);
void clickSteelGrade(BeamColumnForm& form, int index, const Session& session);
// The "?" label or a proposal's "MPa" opens or closes the panel, the close
// button closes it; each takes the proposals over into fcm and fym and selects
// FC = 1.0 when anything was chosen.
void clickInfoLabel(BeamColumnForm& form);
void closeInfoPanel(BeamColumnForm& form);

} // namespace hpc::beamcolumn
