// Member-type and jacket switches of the beam/column window, and the handlers of
// the numeric boxes that need no widget.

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

constexpr int kTopJacketBox = 11;
constexpr int kSlabDepthBox = 12;
constexpr int kAxialLoadBox = 3;

void clearAndActivate(InputBox& box, bool active)
{
    box.text.clear();
    box.setActive(active);
}

// Common to both member types: the boxes a member-type change empties.
void resetForMemberChange(BeamColumnForm& form)
{
    form.txInt[kTopJacketBox].text.clear();
    form.txInt[kSlabDepthBox].text.clear();
    form.result(ResultId::txMRd2).text.clear();
    form.result(ResultId::txVRd2).text.clear();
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
    clearAndActivate(form.txDec[kAxialLoadBox], column);
    if (form.ckRinforzo == 1) {
        // A column has a top jacket; a beam has the floor slab on top instead.
        clearAndActivate(form.txInt[kTopJacketBox], column);
        clearAndActivate(form.txInt[kSlabDepthBox], !column);
    }
}

void writeHpcPresets(BeamColumnForm& form, char separator)
{
    const JacketHpcPresets& hpc = kJacketHpcPresets;
    form.txDec[4].text = std::to_string(hpc.fck_MPa);
    form.txDec[5].text = vb::toText(hpc.Ec_MPa, separator);
    form.txDec[6].text = std::to_string(hpc.density_kg_m3);
    form.txDec[7].text = vb::toText(hpc.fFtk_MPa, separator);
    form.txDec[8].text = vb::format(hpc.lambda, "#0.00", separator);
    form.txDec[9].text = vb::format(hpc.eta, "#0.00", separator);
}

} // namespace

void APRI_TRAVE(BeamColumnForm& form, const Session& session) { setMemberType(form, false, session); }

void APRI_PILASTRO(BeamColumnForm& form, const Session& session) { setMemberType(form, true, session); }

void OPT_RINFORZO(BeamColumnForm& form, const Session& session)
{
    if (form.ckRinforzo != 1) {
        form.jacketPanelEnabled = false;
        for (int i = 8; i <= 12; ++i) clearAndActivate(form.txInt[i], false);
        for (int i = 4; i <= 9; ++i) form.txDec[i].text.clear();
        return;
    }
    form.jacketPanelEnabled = true;
    for (int i = 8; i <= 10; ++i) clearAndActivate(form.txInt[i], true);
    form.txInt[form.isColumn() ? kTopJacketBox : kSlabDepthBox].setActive(true);
    writeHpcPresets(form, session.decimalSeparator);
}

void formLoad(BeamColumnForm& form, const Session& session)
{
    for (int i = 4; i <= 9; ++i) // the HPC boxes only display presets
        form.txDec[i].tabStop = false;
    APRI_TRAVE(form, session);
    OPT_RINFORZO(form, session);
    form.pVisualizzaEnabled = false;
    rememberSavedInputs(form);
}

void clickCheck2(BeamColumnForm& form)
{
    const bool mirrored = form.Check2 == 1;
    for (int i = 9; i <= 11; ++i) {
        form.txInt[i].setActive(!mirrored);
        if (mirrored) form.txInt[i].text.clear();
    }
    if (!mirrored && !form.isColumn()) form.txInt[kTopJacketBox].setActive(false);
}

void lostFocusWholeNumber(BeamColumnForm& form, const Session& session)
{
    constexpr double kMinimumJacket_mm = 10.0;
    for (int i = 8; i <= 11; ++i) {
        InputBox& box = form.txInt[i];
        if (box.text.empty() || form.SpessoreMinimoAccettato || form.ckRinforzo != 1) continue;
        const char* question = hpc::messages::thinLayerQuestion(session.lingua);
        if (!question || numberAtStart(box.text) >= kMinimumJacket_mm) continue;
        if (session.dialogs().askYesNo({MessageKind::Question, kApplicationTitle, question})) {
            form.SpessoreMinimoAccettato = true;
        } else {
            box.text.clear();
            form.focus = BoxRef{BoxRef::Int, i};
            form.SpessoreMinimoAccettato = false;
        }
    }
    if (form.Check2 == 1) mirrorSideJacket(form);
}

void mirrorSideJacket(BeamColumnForm& form)
{
    for (int i = 9; i <= 11; ++i) form.txInt[i].text = form.txInt[8].text;
}

void decimalChanged(BeamColumnForm& form)
{
    // Undo the red axial-load highlighting. A locked axial-load box (beam) keeps
    // the panel colour so that it never looks editable.
    InputBox& axial = form.txDec[kAxialLoadBox];
    axial.background = axial.enabled ? colours::white : colours::panel;
    form.result(ResultId::Text1).background = colours::panel;
    form.result(ResultId::Text4).background = colours::panel;
}

} // namespace hpc::beamcolumn
