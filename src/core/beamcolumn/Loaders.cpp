// Input check and the loaders that copy the boxes into the parameter record.

#include "beamcolumn/FormLogic.h"
#include "beamcolumn/JacketPresets.h"
#include "beamcolumn/Messages.h"
#include "shell/FormInputs.h"
#include "vb/VbError.h"
#include "vb/VbMath.h"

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
    if (form.ckRinforzo != 1) return false;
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
    const std::int32_t depth_mm = wholeNumber(form.txInt[IntBox::H].text, sep);
    const std::int32_t cover_mm = wholeNumber(form.txInt[IntBox::cover].text, sep);
    if (inputs.rejects(boxRef(IntBox::cover), 2.0 * cover_mm >= depth_mm, hpc::messages::coverTooDeep(session.lingua)))
        return true;
    if (form.ckRinforzo != 1 || form.isColumn()) return false;
    const std::int32_t slab_mm = wholeNumber(form.txInt[IntBox::slab].text, sep);
    return inputs.rejects(boxRef(IntBox::slab), slab_mm >= depth_mm, messages::slabTooDeep(session.lingua));
}

void loadExisting(BeamColumnForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi_greco = kPiGreco;
    p.b = wholeNumber(form.txInt[IntBox::b].text, sep);
    p.H = wholeNumber(form.txInt[IntBox::H].text, sep);
    p.C = wholeNumber(form.txInt[IntBox::cover].text, sep);
    p.Afinf = wholeNumber(form.txInt[IntBox::Afinf].text, sep);
    p.Afsup = wholeNumber(form.txInt[IntBox::Afsup].text, sep);
    p.fcm = readDecimal(form.txDec[DecBox::fcm], session);
    p.fym = readDecimal(form.txDec[DecBox::fym], session);
    p.d_staffe = wholeNumber(form.txInt[IntBox::stirrupDiameter].text, sep);
    p.s_staffe = wholeNumber(form.txInt[IntBox::stirrupSpacing].text, sep);
    if (form.optTrave)
        p.Nsd = 1000.0; // a beam is analysed under a nominal axial load of 1 kN
    else if (form.optPilastro)
        p.Nsd = vb::finite(readDecimal(form.txDec[DecBox::Nsd], session) * 1000.0); // kN -> N
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form.optFC1, form.optFC2, form.optFC3);
    p.fcd = vb::div(p.fcm, p.FC);
    p.fyd = vb::div(p.fym, p.FC);
    form.gammaSteelShear = kSteelPartialFactorShear;
}

void loadJacket(const BeamColumnForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.b1 = wholeNumber(form.txInt[IntBox::b1].text, sep);
    p.b2 = wholeNumber(form.txInt[IntBox::b2].text, sep);
    p.h1 = wholeNumber(form.txInt[IntBox::h1].text, sep);
    p.h2 = form.optPilastro ? wholeNumber(form.txInt[IntBox::h2].text, sep) : 0;
    p.q = form.optTrave ? wholeNumber(form.txInt[IntBox::slab].text, sep) : 0;
    p.fck_fibro = vb::toLong(plainNumber(form.txDec[DecBox::fck].text, sep));
    p.Ecls_fibro = plainNumber(form.txDec[DecBox::Ec].text, sep);
    p.fftk = plainNumber(form.txDec[DecBox::fFtk].text, sep);
    p.fctk = 3.0;
    p.fftuk = p.fftk;
    p.eta = kJacketHpcPresets.eta; // stress-block factors of the HPC are fixed whatever the boxes show
    p.lambda = kJacketHpcPresets.lambda;
}

} // namespace

std::optional<InputFault> ControllaDati(BeamColumnForm& form, const Session& session)
{
    return runInputCheck(form, session, [&](RequiredInputs<BeamColumnForm>& inputs) {
        return anyRequiredInputMissing(form, inputs) || impossibleGeometry(form, inputs, session);
    });
}

std::optional<vb::RuntimeError> CaricaDatiEsistente(BeamColumnForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](CParametri& p) { loadExisting(form, p, session); });
}

std::optional<vb::RuntimeError> CaricaDatiRinforzo(BeamColumnForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](CParametri& p) { loadJacket(form, p, session); });
}

} // namespace hpc::beamcolumn
