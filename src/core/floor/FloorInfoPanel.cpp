// The strength information panel of the floor window: when no test results of
// the existing structure are at hand, mean strengths are proposed from the
// concrete class (fcm = fck + 8 MPa) and the steel grade, and taken over into
// the fcm and fym boxes with the confidence factor 1.0.

#include "floor/FloorInfoPanel.h"
#include "floor/FloorDriver.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "form/StrengthInfoPanel.h"
#include "model/MaterialPresets.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"

namespace hpc::floor {

namespace {

// The floor module proposes the grade's strength over 1.15 for every grade list,
// the Spanish one included.
constexpr double kSteelProposalFactor = 1.15;

void showInfoPanel(FloorForm& form, bool open)
{
    showStrengthInfoPanel(
        form.info, open, form.decimalBoxes[DecBox::fcm].text, form.decimalBoxes[DecBox::fym].text,
        [&] { inputEdited(form); }, [&] { selectConfidenceFactor(form, true, false, false); });
}

} // namespace

void clickConcreteClass(FloorForm& form, int index, const Session& session)
{
    proposeConcreteClass(form.info, index, session.decimalSeparator);
}

void clickSteelGrade(FloorForm& form, int index, const Session& session)
{
    const SteelGrade* grade = steelGradeAt(session.language, index);
    const double fyk_MPa = grade ? grade->strength_MPa : 0;
    proposeSteelGrade(form.info, runtime::format(fyk_MPa / kSteelProposalFactor, "0.00", session.decimalSeparator));
}

void clickInfoLabel(FloorForm& form) { showInfoPanel(form, !form.info.open); }

void closeInfoPanel(FloorForm& form) { showInfoPanel(form, false); }

} // namespace hpc::floor
