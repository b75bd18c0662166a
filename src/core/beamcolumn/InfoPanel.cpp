/*
 * Connects the beam/column form to the shared strength information panel: class and grade clicks
 * put proposals into form.info in the session's separator, and opening or closing the panel hands
 * it the fcm and fym boxes with two callbacks into this form's handlers.
 */
#include "beamcolumn/InfoPanel.h"

#include "beamcolumn/FormSwitches.h"
#include "form/StrengthInfoPanel.h"
#include "model/MaterialPresets.h"

namespace hpc::beamcolumn {

namespace {

void showInfoPanel(BeamColumnForm& form, bool open)
{
    // The first callback discards the results through inputEdited, and the second selects the FC =
    // 1.0 option through selectConfidenceFactor, which does nothing if that option is already
    // selected.
    showStrengthInfoPanel(
        form.info, open, form.decimalBoxes[DecBox::fcm].text, form.decimalBoxes[DecBox::fym].text,
        [&] { inputEdited(form); }, [&] { selectConfidenceFactor(form, true, false, false); });
}

} // namespace

void clickConcreteClass(BeamColumnForm& form, int index, const Session& session)
{
    proposeConcreteClass(form.info, index, session.decimalSeparator);
}

// The grade's characteristic strength over its own partial factor.
void clickSteelGrade(BeamColumnForm& form, int index, const Session& session)
{
    proposeSteelGrade(form.info, steelPresetText(session.language, index, session.decimalSeparator));
}

void clickInfoLabel(BeamColumnForm& form) { showInfoPanel(form, !form.info.open); }

void closeInfoPanel(BeamColumnForm& form) { showInfoPanel(form, false); }

} // namespace hpc::beamcolumn
