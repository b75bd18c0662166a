// Input check of the floor window and the loaders that copy its boxes into the
// parameter record with the design values derived from them.

#include "floor/FloorLoaders.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorMessages.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "form/FormInputs.h"
#include "model/MaterialPresets.h"
#include "runtime/Checked.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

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
    if (form.support() && inputs.plainMissing(DecBox::Bs)) return true;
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
    const std::int32_t slab_mm = wholeNumber(form.wholeBoxes[IntBox::hs].text, sep);
    const std::int32_t web_mm = wholeNumber(form.wholeBoxes[IntBox::ha].text, sep);
    const std::int32_t cover_mm = wholeNumber(form.wholeBoxes[IntBox::cover].text, sep);
    const double depth_mm = static_cast<double>(slab_mm) + web_mm;
    if (inputs.rejects(boxRef(IntBox::cover), 2.0 * cover_mm >= depth_mm,
                       hpc::messages::coverTooDeep(session.language)))
        return true;
    if (inputs.rejects(boxRef(IntBox::hs), slab_mm >= web_mm, messages::slabTooDeep(session.language))) return true;
    const std::string& slabWidth = form.decimalBoxes[DecBox::Bs].text;
    if (slabWidth.empty()) return false;
    if (inputs.plainMissing(DecBox::Bs)) return true; // not a number
    return inputs.rejects(boxRef(DecBox::Bs),
                          wholeNumber(slabWidth, sep) < wholeNumber(form.wholeBoxes[IntBox::b].text, sep),
                          messages::slabNarrowerThanWeb(session.language));
}

// Mean strengths divided by the confidence factor only: no partial factor on the
// existing materials.
void loadExisting(FloorForm& form, SectionRecord& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi = kPi;
    p.b = wholeNumber(form.wholeBoxes[IntBox::b].text, sep);
    p.Bs = wholeNumber(form.decimalBoxes[DecBox::Bs].text, sep);
    p.ha = wholeNumber(form.wholeBoxes[IntBox::ha].text, sep);
    p.stirrupDiameter = p.ha;
    p.hs = wholeNumber(form.wholeBoxes[IntBox::hs].text, sep);
    p.H = runtime::add32(p.ha, p.hs);
    p.C = wholeNumber(form.wholeBoxes[IntBox::cover].text, sep);
    p.Afinf = wholeNumber(form.wholeBoxes[IntBox::Afinf].text, sep);
    p.Afsup = wholeNumber(form.wholeBoxes[IntBox::Afsup].text, sep);
    p.fcm = readDecimal(form.decimalBoxes[DecBox::fcm], session);
    p.fym = readDecimal(form.decimalBoxes[DecBox::fym], session);
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form.fc100Option, form.fc120Option, form.fc135Option);
    p.fcd = runtime::div(p.fcm, p.FC);
    p.fyd = runtime::div(p.fym, p.FC);
    form.result(ResultId::fcd).text = runtime::format(p.fcd, "0.##", sep);
    form.result(ResultId::fyd).text = runtime::format(p.fyd, "0", sep);
    p.fck = p.fcm - kFcmMinusFck_MPa; // characteristic strength for the shear checks
}

void loadTopping(const FloorForm& form, SectionRecord& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    const HpcPresets& hpc = kHpcPresets;
    p.hR = runtime::toLong(plainNumber(form.wholeBoxes[IntBox::hR].text, sep));
    p.fck_hpc = runtime::toLong(plainNumber(form.decimalBoxes[DecBox::fck].text, sep));
    p.hpcModulus = plainNumber(form.decimalBoxes[DecBox::Ec].text, sep);
    p.fftk = plainNumber(form.decimalBoxes[DecBox::fFtk].text, sep);
    p.ffcd = runtime::finite(p.fck_hpc * hpc.compressionFactor / hpc.partialFactor);
    p.fftd = runtime::finite(p.fftk / hpc.partialFactor);
    p.hpcTensileModulus = runtime::finite(p.hpcModulus / hpc.tensileModulusRatio);
    p.eps_HPC = runtime::div(p.fftd, p.hpcTensileModulus); // tensile strain at the HPC's tensile strength
    p.eta = plainNumber(form.decimalBoxes[DecBox::eta].text, sep);
    p.lambda = plainNumber(form.decimalBoxes[DecBox::lambda].text, sep);
}

} // namespace

std::optional<InputFault> checkInputs(FloorForm& form, const Session& session)
{
    return runInputCheck(form, session, [&](RequiredInputs<FloorForm>& inputs) {
        return anyRequiredInputMissing(form, inputs) || impossibleGeometry(form, inputs, session);
    });
}

std::optional<runtime::RuntimeError> loadExistingInputs(FloorForm& form, const Session& session)
{
    auto error = runLoader(form.record, session, [&](SectionRecord& p) { loadExisting(form, p, session); });
    if (error) {
        // Design strengths of an earlier record must not stand beside this one.
        form.result(ResultId::fcd).text.clear();
        form.result(ResultId::fyd).text.clear();
    }
    return error;
}

std::optional<runtime::RuntimeError> loadStrengtheningInputs(FloorForm& form, const Session& session)
{
    return runLoader(form.record, session, [&](SectionRecord& p) { loadTopping(form, p, session); });
}

} // namespace hpc::floor
