// Section and strengthening switches of the floor window, the topping-thickness
// warnings and the change handler of the decimal boxes.

#include "floor/FloorLogic.h"
#include "floor/FloorMessages.h"
#include "shell/NumericInput.h"
#include "vb/VbConvert.h"
#include "vb/VbFormat.h"

namespace hpc::floor {

const char* resultName(ResultId id)
{
    static constexpr const char* names[kResultCount] = {
        "Txfcd",    "Txfyd",  "txMRd",       "txasse",        "txepssup",      "txepsinf", "txVRd",       "txVRdc",
        "txVRdmin", "txMRd2", "txasse_post", "txepssup_post", "txepsinf_post", "txVRd2",   "txVRdc_post", "txVRdfmin"};
    return names[static_cast<int>(id)];
}

bool isLockedBox(BoxRef ref)
{
    if (ref.kind != BoxRef::Dec) return false;
    return ref.index == boxIndex(DecBox::partialFactor) ||
           (ref.index >= boxIndex(DecBox::fck) && ref.index <= boxIndex(DecBox::lambda));
}

namespace {

constexpr double kThinToppingLimit_mm = 10;
constexpr double kThickToppingLimit_mm = 40;

// The HPC boxes that the strengthening switch fills and empties; the partial
// factor and the stress-block factors keep their text once written.
constexpr DecBox kSwitchedHpcBoxes[] = {DecBox::fck, DecBox::Ec, DecBox::fFtk, DecBox::fFcd, DecBox::fFtd};

void writeHpcPresets(FloorForm& form, char sep)
{
    const HpcPresets& hpc = kHpcPresets;
    form.txDec[DecBox::fck].text = vb::toText(hpc.fck_MPa, sep);
    form.txDec[DecBox::Ec].text = vb::toText(hpc.Ec_MPa, sep);
    form.txDec[DecBox::fFtk].text = vb::toText(hpc.fFtk_MPa, sep);
    // Design strengths of the HPC from the values now in the boxes.
    const double fck = vb::toDouble(form.txDec[DecBox::fck].text, sep);
    const double fFtk = vb::toDouble(form.txDec[DecBox::fFtk].text, sep);
    form.txDec[DecBox::fFcd].text = vb::format(fck * hpc.compressionFactor / hpc.partialFactor, "##.00", sep);
    form.txDec[DecBox::fFtd].text = vb::format(fFtk / hpc.partialFactor, "##.00", sep);
    form.txDec[DecBox::partialFactor].text = vb::format(hpc.partialFactor, "##.0", sep);
    form.txDec[DecBox::lambda].text = vb::format(hpc.lambda, "#0.000", sep);
    form.txDec[DecBox::eta].text = vb::format(hpc.eta, "#0.000", sep);
}

InputBox& toppingBox(FloorForm& form) { return form.txInt[IntBox::hR]; }

void askThinTopping(FloorForm& form, const Session& session)
{
    const InputBox& box = toppingBox(form);
    if (box.text.empty() || !form.strengthened() || form.SpessoreMinimoAccettato != 0) return;
    if (!(numberAtStart(box.text) < kThinToppingLimit_mm)) return;
    if (session.dialogs().askYesNo(messages::thinToppingQuestion())) {
        form.SpessoreMinimoAccettato = 1;
    } else {
        form.focus = boxRef(IntBox::hR);
        form.SpessoreMinimoAccettato = 0;
    }
}

void warnThickTopping(FloorForm& form, const Session& session)
{
    const InputBox& box = toppingBox(form);
    if (form.AvvisoSpessoreDato != 0 || !form.strengthened() || box.text.empty()) return;
    if (!(numberAtStart(box.text) > kThickToppingLimit_mm)) return;
    if (auto warning = messages::thickToppingWarning(session.lingua)) session.dialogs().showMessage(*warning);
    form.AvvisoSpessoreDato = 1;
}

} // namespace

void formLoad(FloorForm& form, const Session& session)
{
    form.optCampata = true;
    clickCampata(form, session);
    OPT_RINFORZO(form, session); // ckRinforzo is not ticked at load
    rememberSavedInputs(form);
}

void APRI_CAMPATA(FloorForm& form, const Session& session)
{
    form.LABZONA = messages::tensionZoneCaption(session.lingua);
    form.scheme = Scheme::MidSpan;
    form.optAppoggi = false;
    form.optCampata = true;
    form.InCampata = 1;
    discardResults(form);
}

void APRI_APPOGGIO(FloorForm& form, const Session& session)
{
    // Selecting the support option raises its click, which marks the support section.
    if (!form.optAppoggi) form.InCampata = 0;
    form.optAppoggi = true;
    form.optCampata = false;
    form.LABZONA = messages::compressionZoneCaption(session.lingua);
    form.scheme = Scheme::Support;
    discardResults(form);
}

void clickCampata(FloorForm& form, const Session& session)
{
    form.InCampata = 1;
    APRI_CAMPATA(form, session);
}

void clickAppoggi(FloorForm& form, const Session& session)
{
    form.InCampata = 0;
    APRI_APPOGGIO(form, session);
}

void OPT_RINFORZO(FloorForm& form, const Session& session)
{
    discardResults(form);
    InputBox& topping = toppingBox(form);
    topping.text.clear();
    topping.setActive(form.strengthened());
    if (form.strengthened()) {
        writeHpcPresets(form, session.decimalSeparator);
        return;
    }
    for (DecBox i : kSwitchedHpcBoxes) form.txDec[i].text.clear();
}

void lostFocusWholeNumber(FloorForm& form, const Session& session)
{
    askThinTopping(form, session);
    warnThickTopping(form, session);
}

void decimalChanged(FloorForm& form) { form.txDec[DecBox::Bs].background = colours::white; }

void discardResults(FloorForm& form)
{
    for (ResultBox& box : form.results) box = ResultBox{};
    form.stampaEnabled = false;
    if (!form.status.inputHint) form.status = StatusBar{};
    form.picture2.clear();
    form.picture3.clear();
    form.picture2Visible = form.picture3Visible = false;
    form.axisPanelsVisible = false;
    if (form.record) form.record->calcoloeseguito = 0;
}

void inputEdited(FloorForm& form) { discardResults(form); }

void selectConfidenceFactor(FloorForm& form, bool fc1, bool fc2, bool fc3)
{
    if (form.optFC1 == fc1 && form.optFC2 == fc2 && form.optFC3 == fc3) return;
    form.optFC1 = fc1;
    form.optFC2 = fc2;
    form.optFC3 = fc3;
    discardResults(form);
}

} // namespace hpc::floor
