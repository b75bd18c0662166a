// Section and strengthening switches of the floor window, the topping-thickness
// warnings and the change handler of the decimal boxes.

#include "floor/FloorSwitches.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorMessages.h"
#include "floor/FloorProjectFile.h"
#include "form/NumericInput.h"
#include "runtime/Convert.h"
#include "runtime/Format.h"

namespace hpc::floor {

// Looks up the name by position in a table of kResultCount entries, so the id's integer value must
// lie in 0..kResultCount-1.
const char* resultName(ResultId id)
{
    static constexpr const char* names[kResultCount] = {
        "Txfcd",    "Txfyd",  "txMRd",       "txasse",        "txepssup",      "txepsinf", "txVRd",       "txVRdc",
        "txVRdmin", "txMRd2", "txasse_post", "txepssup_post", "txepsinf_post", "txVRd2",   "txVRdc_post", "txVRdfmin"};
    return names[static_cast<int>(id)];
}

// Only decimal boxes can be locked: the partial factor and every index from fck to lambda
// inclusive. A whole-number box with the same index is not.
bool isLockedBox(BoxRef ref)
{
    if (ref.kind != BoxRef::Dec) return false;
    return ref.index == boxIndex(DecBox::partialFactor) ||
           (ref.index >= boxIndex(DecBox::fck) && ref.index <= boxIndex(DecBox::lambda));
}

namespace {

// Topping thresholds in mm. The comparisons are strict, so exactly 10 or 40 raises neither the
// question nor the warning.
constexpr double kThinToppingLimit_mm = 10;
constexpr double kThickToppingLimit_mm = 40;

// The HPC boxes that the strengthening switch fills and empties; the partial
// factor and the stress-block factors keep their text once written.
constexpr DecBox kSwitchedHpcBoxes[] = {DecBox::fck, DecBox::Ec, DecBox::fFtk, DecBox::fFcd, DecBox::fFtd};

// fck and fFtk are read back from the box text, so the design strengths use the values as shown.
// For example, fFcd is 70·0.85/1.5 = 39.666…, written as 39.67, and fFtd is 8.5/1.5, written as
// 5.67.
void writeHpcPresets(FloorForm& form, char sep)
{
    const HpcPresets& hpc = kHpcPresets;
    form.decimalBoxes[DecBox::fck].text = runtime::toText(hpc.fck_MPa, sep);
    form.decimalBoxes[DecBox::Ec].text = runtime::toText(hpc.Ec_MPa, sep);
    form.decimalBoxes[DecBox::fFtk].text = runtime::toText(hpc.fFtk_MPa, sep);
    // Design strengths of the HPC from the values now in the boxes.
    const double fck = runtime::toDouble(form.decimalBoxes[DecBox::fck].text, sep);
    const double fFtk = runtime::toDouble(form.decimalBoxes[DecBox::fFtk].text, sep);
    form.decimalBoxes[DecBox::fFcd].text =
        runtime::format(fck * hpc.compressionFactor / hpc.partialFactor, "##.00", sep);
    form.decimalBoxes[DecBox::fFtd].text = runtime::format(fFtk / hpc.partialFactor, "##.00", sep);
    form.decimalBoxes[DecBox::partialFactor].text = runtime::format(hpc.partialFactor, "##.0", sep);
    form.decimalBoxes[DecBox::lambda].text = runtime::format(hpc.lambda, "#0.000", sep);
    form.decimalBoxes[DecBox::eta].text = runtime::format(hpc.eta, "#0.000", sep);
}

InputBox& toppingBox(FloorForm& form) { return form.wholeBoxes[IntBox::hR]; }

// Runs only for a filled topping box of a strengthened floor that has not been accepted yet.
// numberAtStart reads "8 mm" as 8. Answering No moves the focus back to the topping box for
// correcting.
void askThinTopping(FloorForm& form, const Session& session)
{
    const InputBox& box = toppingBox(form);
    if (box.text.empty() || !form.strengthened() || form.thinLayerAccepted) return;
    if (!(numberAtStart(box.text) < kThinToppingLimit_mm)) return;
    if (session.dialogs().askYesNo(messages::thinToppingQuestion())) {
        form.thinLayerAccepted = true;
    } else {
        form.focus = boxRef(IntBox::hR);
        form.thinLayerAccepted = false;
    }
}

void warnThickTopping(FloorForm& form, const Session& session)
{
    const InputBox& box = toppingBox(form);
    // The flag is set even when no warning text exists for the language, so the warning is not
    // offered again for this window.
    if (form.thickToppingWarned || !form.strengthened() || box.text.empty()) return;
    if (!(numberAtStart(box.text) > kThickToppingLimit_mm)) return;
    if (auto warning = messages::thickToppingWarning(session.language)) session.dialogs().showMessage(*warning);
    form.thickToppingWarned = true;
}

} // namespace

// The mid-span section and the unticked strengthening state are applied before the inputs are
// remembered, so the emptied and disabled boxes count as the saved state.
void formLoad(FloorForm& form, const Session& session)
{
    clickMidSpan(form, session);
    strengtheningChanged(form, session); // strengthenBox is not ticked at load
    rememberSavedInputs(form);
}

void selectMidSpan(FloorForm& form, const Session& session)
{
    form.schemeCaption = messages::tensionZoneCaption(session.language);
    form.scheme = Scheme::MidSpan;
    // Results were computed for the other section, so they are dropped.
    discardResults(form);
}

void selectSupport(FloorForm& form, const Session& session)
{
    form.schemeCaption = messages::compressionZoneCaption(session.language);
    form.scheme = Scheme::Support;
    discardResults(form);
}

void clickMidSpan(FloorForm& form, const Session& session) { selectMidSpan(form, session); }

void clickSupport(FloorForm& form, const Session& session) { selectSupport(form, session); }

// Results are dropped and the topping emptied in both states; the box's enabled state follows the
// switch. Unticking empties only the five switched boxes, so the partial factor, lambda and eta
// keep their text.
void strengtheningChanged(FloorForm& form, const Session& session)
{
    discardResults(form);
    InputBox& topping = toppingBox(form);
    topping.text.clear();
    topping.setActive(form.strengthened());
    if (form.strengthened()) {
        writeHpcPresets(form, session.decimalSeparator);
        return;
    }
    for (DecBox i : kSwitchedHpcBoxes) form.decimalBoxes[i].text.clear();
}

// Both checks look only at the topping box, whichever box lost focus. Their ranges cannot overlap,
// so at most one of them fires.
void lostFocusWholeNumber(FloorForm& form, const Session& session)
{
    askThinTopping(form, session);
    warnThickTopping(form, session);
}

// Only the slab-width box is reset to white, whichever decimal box changed.
void decimalChanged(FloorForm& form) { form.decimalBoxes[DecBox::Bs].background = colours::white; }

void discardResults(FloorForm& form)
{
    for (ResultBox& box : form.results) box = ResultBox{};
    form.printEnabled = false;
    // An input hint survives, so the note about what a box accepts stays while the user keeps
    // typing.
    if (!form.status.inputHint) form.status = StatusBar{};
    form.picture2.clear();
    form.picture3.clear();
    form.picture2Visible = form.picture3Visible = false;
    form.axisPanelsVisible = false;
    // The calculated flag is cleared only when a record exists.
    if (form.record) form.record->calculated = false;
}

void inputEdited(FloorForm& form) { discardResults(form); }

void selectConfidenceFactor(FloorForm& form, bool fc1, bool fc2, bool fc3)
{
    // Re-clicking the option already selected leaves the results in place.
    if (form.fc100Option == fc1 && form.fc120Option == fc2 && form.fc135Option == fc3) return;
    form.fc100Option = fc1;
    form.fc120Option = fc2;
    form.fc135Option = fc3;
    discardResults(form);
}

} // namespace hpc::floor
