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
    for (int i = 1; i <= 7; ++i)
        if (inputs.wholeZero(i)) return true;
    const bool column = form.isColumn();
    if (inputs.typedMissing(1) || inputs.typedMissing(2)) return true;
    if (column && inputs.typedMissing(3)) return true;
    if (form.ckRinforzo != 1) return false;
    // A beam may have side jackets of 0 mm but not empty boxes; a column needs
    // all four jacket thicknesses.
    if (inputs.wholeEmpty(8) || inputs.wholeEmpty(9) || inputs.wholeZero(10)) return true;
    if (column) {
        for (int i : {8, 9, 11})
            if (inputs.wholeZero(i)) return true;
    } else if (inputs.wholeZero(12)) {
        return true;
    }
    for (int i = 4; i <= 9; ++i)
        if (inputs.plainMissing(i)) return true;
    return false;
}

// Sections the analyses cannot describe: bars at or past the mid-depth (the top
// and bottom layers would cross), or a beam whose slab is as deep as the beam
// (the jacket would hang below it).
bool impossibleGeometry(const BeamColumnForm& form, RequiredInputs<BeamColumnForm>& inputs, const Session& session)
{
    const char sep = session.decimalSeparator;
    const std::int32_t depth_mm = wholeNumber(form.txInt[2].text, sep);
    const std::int32_t cover_mm = wholeNumber(form.txInt[3].text, sep);
    if (inputs.rejects(intBox(3), 2.0 * cover_mm >= depth_mm, messages::coverTooDeep(session.lingua))) return true;
    if (form.ckRinforzo != 1 || form.isColumn()) return false;
    const std::int32_t slab_mm = wholeNumber(form.txInt[12].text, sep);
    return inputs.rejects(intBox(12), slab_mm >= depth_mm, messages::slabTooDeep(session.lingua));
}

void loadExisting(BeamColumnForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi_greco = kPiGreco;
    p.b = wholeNumber(form.txInt[1].text, sep);
    p.H = wholeNumber(form.txInt[2].text, sep);
    p.C = wholeNumber(form.txInt[3].text, sep);
    p.Afinf = wholeNumber(form.txInt[4].text, sep);
    p.Afsup = wholeNumber(form.txInt[5].text, sep);
    p.fcm = readDecimal(form.txDec[1], session);
    p.fym = readDecimal(form.txDec[2], session);
    p.d_staffe = wholeNumber(form.txInt[6].text, sep);
    p.s_staffe = wholeNumber(form.txInt[7].text, sep);
    if (form.optTrave)
        p.Nsd = 1000.0; // a beam is analysed under a nominal axial load of 1 kN
    else if (form.optPilastro)
        p.Nsd = vb::finite(readDecimal(form.txDec[3], session) * 1000.0); // kN -> N
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form.optFC1, form.optFC2, form.optFC3);
    p.fcd = vb::div(p.fcm, p.FC);
    p.fyd = vb::div(p.fym, p.FC);
    form.gammaSteelShear = kSteelPartialFactorShear;
}

void loadJacket(const BeamColumnForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.b1 = wholeNumber(form.txInt[8].text, sep);
    p.b2 = wholeNumber(form.txInt[9].text, sep);
    p.h1 = wholeNumber(form.txInt[10].text, sep);
    p.h2 = form.optPilastro ? wholeNumber(form.txInt[11].text, sep) : 0;
    p.q = form.optTrave ? wholeNumber(form.txInt[12].text, sep) : 0;
    p.fck_fibro = vb::toLong(plainNumber(form.txDec[4].text, sep));
    p.Ecls_fibro = plainNumber(form.txDec[5].text, sep);
    p.fftk = plainNumber(form.txDec[7].text, sep);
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
