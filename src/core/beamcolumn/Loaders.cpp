// Input check and the loaders that copy the boxes into the parameter record.

#include "beamcolumn/Loaders.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/JacketPresets.h"
#include "beamcolumn/Messages.h"
#include "beamcolumn/ProjectFile.h"
#include "form/FormInputs.h"
#include "runtime/Checked.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

namespace {

constexpr double kSteelPartialFactorShear = 1.15;

// Required inputs in the order the user fills them; true at the first box that
// stops the check.
bool anyRequiredInputMissing(const BeamColumnForm& form, RequiredInputs<BeamColumnForm>& inputs)
{
    for (int i = boxIndex(IntBox::b); i <= boxIndex(IntBox::stirrupSpacing); ++i)
        if (inputs.wholeZero(i)) return true;
    const bool column = form.isColumn();
    if (inputs.typedMissing(DecBox::fcm) || inputs.typedMissing(DecBox::fym)) return true;
    if (column && inputs.typedMissing(DecBox::Nsd)) return true;
    if (!form.strengthenBox) return false;
    // A beam may have side jackets of 0 mm but not empty boxes; a column needs
    // all four jacket thicknesses.
    if (inputs.wholeEmpty(IntBox::b1) || inputs.wholeEmpty(IntBox::b2) || inputs.wholeZero(IntBox::h1)) return true;
    if (column) {
        for (IntBox i : {IntBox::b1, IntBox::b2, IntBox::h2})
            if (inputs.wholeZero(i)) return true;
    } else if (inputs.wholeZero(IntBox::slab)) {
        return true;
    }
    for (int i = boxIndex(DecBox::fck); i <= boxIndex(DecBox::eta); ++i)
        if (inputs.plainMissing(i)) return true;
    return false;
}

// Sections the analyses cannot describe: bars at or past the mid-depth (the top
// and bottom layers would cross), or a beam whose slab is as deep as the beam
// (the jacket would hang below it).
bool impossibleGeometry(const BeamColumnForm& form, RequiredInputs<BeamColumnForm>& inputs, const Session& session)
{
    const char sep = session.decimalSeparator;
    const std::int32_t depth_mm = wholeNumber(form.wholeBoxes[IntBox::H].text, sep);
    const std::int32_t cover_mm = wholeNumber(form.wholeBoxes[IntBox::cover].text, sep);
    if (inputs.rejects(boxRef(IntBox::cover), 2.0 * cover_mm >= depth_mm,
                       hpc::messages::coverTooDeep(session.language)))
        return true;
    if (!form.strengthenBox || form.isColumn()) return false;
    const std::int32_t slab_mm = wholeNumber(form.wholeBoxes[IntBox::slab].text, sep);
    return inputs.rejects(boxRef(IntBox::slab), slab_mm >= depth_mm, messages::slabTooDeep(session.language));
}

void loadExisting(BeamColumnForm& form, SectionRecord& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi = kPi;
    p.b = wholeNumber(form.wholeBoxes[IntBox::b].text, sep);
    p.H = wholeNumber(form.wholeBoxes[IntBox::H].text, sep);
    p.C = wholeNumber(form.wholeBoxes[IntBox::cover].text, sep);
    p.Afinf = wholeNumber(form.wholeBoxes[IntBox::Afinf].text, sep);
    p.Afsup = wholeNumber(form.wholeBoxes[IntBox::Afsup].text, sep);
    p.fcm = readDecimal(form.decimalBoxes[DecBox::fcm], session);
    p.fym = readDecimal(form.decimalBoxes[DecBox::fym], session);
    p.stirrupDiameter = wholeNumber(form.wholeBoxes[IntBox::stirrupDiameter].text, sep);
    p.stirrupSpacing = wholeNumber(form.wholeBoxes[IntBox::stirrupSpacing].text, sep);
    if (form.beamOption)
        p.Nsd = 1000.0; // a beam is analysed under a nominal axial load of 1 kN
    else if (form.columnOption)
        p.Nsd = runtime::finite(readDecimal(form.decimalBoxes[DecBox::Nsd], session) * 1000.0); // kN -> N
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form.fc100Option, form.fc120Option, form.fc135Option);
    p.fcd = runtime::div(p.fcm, p.FC);
    p.fyd = runtime::div(p.fym, p.FC);
    form.gammaSteelShear = kSteelPartialFactorShear;
}

void loadJacket(const BeamColumnForm& form, SectionRecord& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.b1 = wholeNumber(form.wholeBoxes[IntBox::b1].text, sep);
    p.b2 = wholeNumber(form.wholeBoxes[IntBox::b2].text, sep);
    p.h1 = wholeNumber(form.wholeBoxes[IntBox::h1].text, sep);
    p.h2 = form.columnOption ? wholeNumber(form.wholeBoxes[IntBox::h2].text, sep) : 0;
    p.q = form.beamOption ? wholeNumber(form.wholeBoxes[IntBox::slab].text, sep) : 0;
    p.fck_hpc = runtime::toLong(plainNumber(form.decimalBoxes[DecBox::fck].text, sep));
    p.hpcModulus = plainNumber(form.decimalBoxes[DecBox::Ec].text, sep);
    p.fftk = plainNumber(form.decimalBoxes[DecBox::fFtk].text, sep);
    p.fctk = 3.0;
    p.fftuk = p.fftk;
    p.eta = kJacketHpcPresets.eta; // stress-block factors of the HPC are fixed whatever the boxes show
    p.lambda = kJacketHpcPresets.lambda;
}

} // namespace

std::optional<InputFault> checkInputs(BeamColumnForm& form, const Session& session)
{
    return runInputCheck(form, session, [&](RequiredInputs<BeamColumnForm>& inputs) {
        return anyRequiredInputMissing(form, inputs) || impossibleGeometry(form, inputs, session);
    });
}

std::optional<runtime::RuntimeError> loadExistingInputs(BeamColumnForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](SectionRecord& p) { loadExisting(form, p, session); });
}

std::optional<runtime::RuntimeError> loadStrengtheningInputs(BeamColumnForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](SectionRecord& p) { loadJacket(form, p, session); });
}

} // namespace hpc::beamcolumn
