// Input check of the floor window and the loaders that copy its boxes into the
// parameter record with the design values derived from them.

#include "floor/FloorLogic.h"
#include "floor/FloorMessages.h"
#include "shell/FormInputs.h"
#include "shell/MaterialPresets.h"
#include "vb/VbError.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

namespace hpc::floor {

namespace {

// Required inputs in the order the user fills them; true at the first box that
// stops the check.
bool anyRequiredInputMissing(const FloorForm& form, RequiredInputs<FloorForm>& inputs)
{
    for (int i = boxIndex(IntBox::b); i <= boxIndex(IntBox::ha); ++i)
        if (inputs.wholeZero(i)) return true;
    if (inputs.typedMissing(DecBox::fcm) || inputs.typedMissing(DecBox::fym)) return true;
    // Over a support the slab is compressed beyond the web and needs its width.
    if (form.optAppoggi && inputs.plainMissing(DecBox::Bs)) return true;
    if (!form.strengthened()) return false;
    if (inputs.wholeEmpty(IntBox::hR)) return true; // a topping of 0 mm is allowed
    for (DecBox i : {DecBox::fck, DecBox::Ec, DecBox::fFtk, DecBox::fFcd, DecBox::fFtd})
        if (inputs.plainMissing(i)) return true;
    return false;
}

// Sections the analyses cannot describe: bars at or past the mid-depth (the top
// and bottom layers would cross), a slab as deep as the web below it or deeper,
// a slab narrower than the web. The slab width is checked when it is given.
bool impossibleGeometry(const FloorForm& form, RequiredInputs<FloorForm>& inputs, const Session& session)
{
    const char sep = session.decimalSeparator;
    const std::int32_t slab_mm = wholeNumber(form.txInt[IntBox::hs].text, sep);
    const std::int32_t web_mm = wholeNumber(form.txInt[IntBox::ha].text, sep);
    const std::int32_t cover_mm = wholeNumber(form.txInt[IntBox::cover].text, sep);
    const double depth_mm = static_cast<double>(slab_mm) + web_mm;
    if (inputs.rejects(boxRef(IntBox::cover), 2.0 * cover_mm >= depth_mm, hpc::messages::coverTooDeep(session.lingua)))
        return true;
    if (inputs.rejects(boxRef(IntBox::hs), slab_mm >= web_mm, messages::slabTooDeep(session.lingua))) return true;
    const std::string& slabWidth = form.txDec[DecBox::Bs].text;
    if (slabWidth.empty()) return false;
    if (inputs.plainMissing(DecBox::Bs)) return true; // not a number
    return inputs.rejects(boxRef(DecBox::Bs), wholeNumber(slabWidth, sep) < wholeNumber(form.txInt[IntBox::b].text, sep),
                          messages::slabNarrowerThanWeb(session.lingua));
}

// Mean strengths divided by the confidence factor only: no partial factor on the
// existing materials.
void loadExisting(FloorForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi_greco = kPiGreco;
    p.b = wholeNumber(form.txInt[IntBox::b].text, sep);
    p.Bs = wholeNumber(form.txDec[DecBox::Bs].text, sep);
    p.ha = wholeNumber(form.txInt[IntBox::ha].text, sep);
    p.d_staffe = p.ha;
    p.hs = wholeNumber(form.txInt[IntBox::hs].text, sep);
    p.H = vb::add32(p.ha, p.hs);
    p.C = wholeNumber(form.txInt[IntBox::cover].text, sep);
    p.Afinf = wholeNumber(form.txInt[IntBox::Afinf].text, sep);
    p.Afsup = wholeNumber(form.txInt[IntBox::Afsup].text, sep);
    p.fcm = readDecimal(form.txDec[DecBox::fcm], session);
    p.fym = readDecimal(form.txDec[DecBox::fym], session);
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form.optFC1, form.optFC2, form.optFC3);
    p.fcd = vb::div(p.fcm, p.FC);
    p.fyd = vb::div(p.fym, p.FC);
    form.result(ResultId::Txfcd).text = vb::format(p.fcd, "0.##", sep);
    form.result(ResultId::Txfyd).text = vb::format(p.fyd, "0", sep);
    p.fck = p.fcm - kFcmMinusFck_MPa; // characteristic strength for the shear checks
}

void loadTopping(const FloorForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    const HpcPresets& hpc = kHpcPresets;
    p.hR = vb::toLong(plainNumber(form.txInt[IntBox::hR].text, sep));
    p.fck_fibro = vb::toLong(plainNumber(form.txDec[DecBox::fck].text, sep));
    p.Ecls_fibro = plainNumber(form.txDec[DecBox::Ec].text, sep);
    p.fftk = plainNumber(form.txDec[DecBox::fFtk].text, sep);
    p.ffcd = vb::finite(p.fck_fibro * hpc.compressionFactor / hpc.partialFactor);
    p.fftd = vb::finite(p.fftk / hpc.partialFactor);
    p.Ecls_fibro_traz = vb::finite(p.Ecls_fibro / hpc.tensileModulusRatio);
    p.eps_HPC = vb::div(p.fftd, p.Ecls_fibro_traz); // tensile strain at the HPC's tensile strength
    p.eta = plainNumber(form.txDec[DecBox::eta].text, sep);
    p.lambda = plainNumber(form.txDec[DecBox::lambda].text, sep);
}

} // namespace

std::optional<InputFault> ControllaDati(FloorForm& form, const Session& session)
{
    return runInputCheck(form, session, [&](RequiredInputs<FloorForm>& inputs) {
        return anyRequiredInputMissing(form, inputs) || impossibleGeometry(form, inputs, session);
    });
}

std::optional<vb::RuntimeError> CaricaDatiEsistente(FloorForm& form, const Session& session)
{
    auto error = runLoader(form.record, session, [&](CParametri& p) { loadExisting(form, p, session); });
    if (error) {
        // Design strengths of an earlier record must not stand beside this one.
        form.result(ResultId::Txfcd).text.clear();
        form.result(ResultId::Txfyd).text.clear();
    }
    return error;
}

std::optional<vb::RuntimeError> CaricaDatiRinforzo(FloorForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](CParametri& p) { loadTopping(form, p, session); });
}

} // namespace hpc::floor
