/*
 * Stores the concrete and steel proposals in the panel, marking their units visible, and copies
 * them into the fcm and fym texts when the panel is opened or closed.
 */
#include "form/StrengthInfoPanel.h"

#include "model/MaterialPresets.h"

namespace hpc {

void proposeConcreteClass(StrengthInfoPanel& panel, int index, char decimalSeparator)
{
    panel.proposedFcm = concretePresetText(index, decimalSeparator);
    panel.fcmUnitVisible = true;
}

void proposeSteelGrade(StrengthInfoPanel& panel, std::string text)
{
    panel.proposedFym = std::move(text);
    panel.fymUnitVisible = true;
}

void showStrengthInfoPanel(StrengthInfoPanel& panel, bool open, std::string& fcm, std::string& fym,
                           const std::function<void()>& edited, const std::function<void()>& selectConfidenceFactorOne)
{
    panel.open = open;
    const std::string fcmBefore = fcm, fymBefore = fym;
    // Nothing more happens when no proposal is taken over. Otherwise `edited` runs only when a
    // text actually changed, but confidence factor 1.0 is selected either way.
    if (!takeOverStrengthProposals(fcm, fym, panel.proposedFcm, panel.proposedFym)) return;
    if (fcm != fcmBefore || fym != fymBefore) edited();
    selectConfidenceFactorOne();
}

} // namespace hpc
