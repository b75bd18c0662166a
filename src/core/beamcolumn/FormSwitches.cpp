// Member-type and jacket switches of the beam/column window, and the handlers of
// the numeric boxes that need no widget.

#include <string>
#include <vector>

#include "beamcolumn/FormLogic.h"
#include "beamcolumn/JacketPresets.h"
#include "beamcolumn/Messages.h"
#include "shell/NumericInput.h"
#include "shell/SharedMessages.h"
#include "vb/VbFormat.h"

namespace hpc::beamcolumn {

const char* resultName(ResultId id)
{
    static constexpr const char* names[kResultCount] = {
        "Text1",       "Txfcd",         "TxFyd",         "txMRd",  "txasse",      "txepssup", "txepsinf",
        "txVRd",       "txVRdc",        "txVRds",        "Text4",  "txffcd",      "TxFftd",   "txMRd2",
        "txasse_post", "txepssup_post", "txepsinf_post", "txVRd2", "txVRdc_post", "txVRdf"};
    return names[static_cast<int>(id)];
}

namespace {

void clearAndActivate(InputBox& box, bool active)
{
    box.text.clear();
    box.setActive(active);
}

// Common to both member types: the boxes a member-type change empties.
void resetForMemberChange(BeamColumnForm& form)
{
    form.txInt[IntBox::h2].text.clear();
    form.txInt[IntBox::slab].text.clear();
    form.sketchVisible = false;
}

void setMemberType(BeamColumnForm& form, bool column, const Session& session)
{
    form.optPilastro = column;
    form.optTrave = !column;
    const char* title = column ? byLanguage(session.lingua, "Pilastro", "Pilar", "Column")
                               : byLanguage(session.lingua, "Trave", "Viga", "Beam");
    if (title) form.labtitolo = title;
    if (column) {
        form.illustration = Illustration::Image1;
    } else {
        // Beam pictures per language; with no language chosen the Italian one.
        switch (session.lingua) {
        case Spanish: form.illustration = Illustration::ImageViga; break;
        case English: form.illustration = Illustration::ImageSlab; break;
        default: form.illustration = Illustration::Image2; break;
        }
    }
    resetForMemberChange(form);
    discardResults(form);
    clearAndActivate(form.txDec[DecBox::Nsd], column);
    if (form.ckRinforzo == 1) {
        // A column has a top jacket; a beam has the floor slab on top instead.
        clearAndActivate(form.txInt[IntBox::h2], column);
        clearAndActivate(form.txInt[IntBox::slab], !column);
    }
}

// The question about each jacket thinner than 10 mm; "No" empties that box.
void askAboutThinJackets(BeamColumnForm& form, const Session& session)
{
    constexpr double kMinimumJacket_mm = 10.0;
    for (const IntBox thickness : {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2}) {
        InputBox& box = form.txInt[thickness];
        if (box.text.empty() || form.SpessoreMinimoAccettato || form.ckRinforzo != 1) continue;
        const char* question = hpc::messages::thinLayerQuestion(session.lingua);
        if (!question || numberAtStart(box.text) >= kMinimumJacket_mm) continue;
        if (session.dialogs().askYesNo({MessageKind::Question, kApplicationTitle, question})) {
            form.SpessoreMinimoAccettato = true;
        } else {
            box.text.clear();
            form.focus = boxRef(thickness);
            form.SpessoreMinimoAccettato = false;
        }
    }
}


void writeHpcPresets(BeamColumnForm& form, char separator)
{
    const JacketHpcPresets& hpc = kJacketHpcPresets;
    form.txDec[DecBox::fck].text = std::to_string(hpc.fck_MPa);
    form.txDec[DecBox::Ec].text = vb::toText(hpc.Ec_MPa, separator);
    form.txDec[DecBox::density].text = std::to_string(hpc.density_kg_m3);
    form.txDec[DecBox::fFtk].text = vb::toText(hpc.fFtk_MPa, separator);
    form.txDec[DecBox::lambda].text = vb::format(hpc.lambda, "#0.00", separator);
    form.txDec[DecBox::eta].text = vb::format(hpc.eta, "#0.00", separator);
}

} // namespace

void APRI_TRAVE(BeamColumnForm& form, const Session& session) { setMemberType(form, false, session); }

void APRI_PILASTRO(BeamColumnForm& form, const Session& session) { setMemberType(form, true, session); }

void OPT_RINFORZO(BeamColumnForm& form, const Session& session)
{
    discardResults(form);
    if (form.ckRinforzo != 1) {
        form.jacketPanelEnabled = false;
        for (int i = boxIndex(IntBox::b1); i <= boxIndex(IntBox::slab); ++i) clearAndActivate(form.txInt[i], false);
        for (int i = boxIndex(DecBox::fck); i <= boxIndex(DecBox::eta); ++i) form.txDec[i].text.clear();
        return;
    }
    form.jacketPanelEnabled = true;
    for (int i = boxIndex(IntBox::b1); i <= boxIndex(IntBox::h1); ++i) clearAndActivate(form.txInt[i], true);
    form.txInt[form.isColumn() ? IntBox::h2 : IntBox::slab].setActive(true);
    writeHpcPresets(form, session.decimalSeparator);
}

void formLoad(BeamColumnForm& form, const Session& session)
{
    for (int i = boxIndex(DecBox::fck); i <= boxIndex(DecBox::eta); ++i) // the HPC boxes only display presets
        form.txDec[i].tabStop = false;
    APRI_TRAVE(form, session);
    OPT_RINFORZO(form, session);
    form.pVisualizzaEnabled = false;
    rememberSavedInputs(form);
}

void clickCheck2(BeamColumnForm& form)
{
    discardResults(form);
    const bool mirrored = form.Check2 == 1;
    for (int i = boxIndex(IntBox::b2); i <= boxIndex(IntBox::h2); ++i) {
        form.txInt[i].setActive(!mirrored);
        if (mirrored) form.txInt[i].text.clear();
    }
    if (!mirrored && !form.isColumn()) form.txInt[IntBox::h2].setActive(false);
}

void lostFocusWholeNumber(BeamColumnForm& form, const Session& session)
{
    // A thickness emptied after a "No", or b1 copied into the other jackets,
    // changes the inputs: the results go.
    std::vector<std::string> before;
    for (const InputBox& box : form.txInt) before.push_back(box.text);
    askAboutThinJackets(form, session);
    if (form.Check2 == 1) mirrorSideJacket(form);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (form.txInt[i].text != before[i]) return discardResults(form);
}

void mirrorSideJacket(BeamColumnForm& form)
{
    for (int i = boxIndex(IntBox::b2); i <= boxIndex(IntBox::h2); ++i) form.txInt[i].text = form.txInt[IntBox::b1].text;
}

void inputEdited(BeamColumnForm& form) { discardResults(form); }

void selectConfidenceFactor(BeamColumnForm& form, bool fc1, bool fc2, bool fc3)
{
    if (form.optFC1 == fc1 && form.optFC2 == fc2 && form.optFC3 == fc3) return;
    form.optFC1 = fc1;
    form.optFC2 = fc2;
    form.optFC3 = fc3;
    discardResults(form);
}

void clickCheck1(BeamColumnForm& form) { discardResults(form); }

void decimalChanged(BeamColumnForm& form)
{
    // Undo the red axial-load highlighting. A locked axial-load box (beam) keeps
    // the panel colour so that it never looks editable.
    InputBox& axial = form.txDec[DecBox::Nsd];
    axial.background = axial.enabled ? colours::white : colours::panel;
    form.result(ResultId::Text1).background = colours::panel;
    form.result(ResultId::Text4).background = colours::panel;
}

} // namespace hpc::beamcolumn
