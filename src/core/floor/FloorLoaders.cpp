// Input check of the floor window and the loaders that copy its boxes into the
// parameter record with the design values derived from them.

#include "floor/FloorLogic.h"
#include "shell/MaterialPresets.h"
#include "shell/NumericInput.h"
#include "vb/VbError.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

namespace hpc::floor {

namespace {

constexpr double kConfidenceFactors[] = {1.0, 1.2, 1.35};
// The HPC's tensile modulus is taken as a tenth of its compressive one.
constexpr double kTensileModulusRatio = 10;

BoxRef intBox(int i) { return {BoxRef::Int, i}; }
BoxRef decBox(int i) { return {BoxRef::Dec, i}; }

bool wholeIsZero(const FloorForm& form, int i) { return numberAtStart(form.txInt[i].text) == 0.0; }

// A decimal box must hold a number other than 0 (raises "Type mismatch" when
// the text is malformed).
bool decimalMissing(const FloorForm& form, int i, char separator)
{
    const std::string& text = form.txDec[i].text;
    return text.empty() || plainNumber(text, separator) == 0.0;
}

std::optional<BoxRef> firstMissingInput(const FloorForm& form, char separator, BoxRef& checking)
{
    for (int i = 1; i <= 6; ++i)
        if (wholeIsZero(form, i))
            return intBox(i);
    for (int i : {1, 2})
        if (checking = decBox(i); decimalMissing(form, i, separator))
            return decBox(i);
    // Over a support the slab is compressed beyond the web and needs its width.
    if (form.optAppoggi && (checking = decBox(kSlabWidthBox), decimalMissing(form, kSlabWidthBox, separator)))
        return decBox(kSlabWidthBox);
    if (!form.strengthened())
        return std::nullopt;
    if (form.txInt[kToppingBox].text.empty()) // a topping of 0 mm is allowed
        return intBox(kToppingBox);
    for (int i : {4, 5, 7, 8, 9})
        if (checking = decBox(i); decimalMissing(form, i, separator))
            return decBox(i);
    return std::nullopt;
}

double confidenceFactor(const FloorForm& form)
{
    if (form.optFC1) return kConfidenceFactors[0];
    if (form.optFC2) return kConfidenceFactors[1];
    if (form.optFC3) return kConfidenceFactors[2];
    return 0.0; // no option selected: the design strengths raise a division error
}

// Reads a decimal box through a copy, so that the box keeps what the user typed.
double readDecimal(const FloorForm& form, int i, const Session& session)
{
    std::string text = form.txDec[i].text;
    return leggiNumero(text, session);
}

// Mean strengths divided by the confidence factor only: no partial factor on the
// existing materials.
void loadExisting(FloorForm& form, CParametri& p, const Session& session)
{
    const char sep = session.decimalSeparator;
    p.pi_greco = kPiGreco;
    p.b = wholeNumber(form.txInt[1].text, sep);
    p.Bs = wholeNumber(form.txDec[kSlabWidthBox].text, sep);
    p.ha = wholeNumber(form.txInt[6].text, sep);
    p.d_staffe = p.ha;
    p.hs = wholeNumber(form.txInt[2].text, sep);
    p.H = vb::add32(p.ha, p.hs);
    p.C = wholeNumber(form.txInt[3].text, sep);
    p.Afinf = wholeNumber(form.txInt[4].text, sep);
    p.Afsup = wholeNumber(form.txInt[5].text, sep);
    p.fcm = readDecimal(form, 1, session);
    p.fym = readDecimal(form, 2, session);
    p.Esteel = kEsteel;
    p.FC = confidenceFactor(form);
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
    p.hR = vb::toLong(plainNumber(form.txInt[kToppingBox].text, sep));
    p.fck_fibro = vb::toLong(plainNumber(form.txDec[4].text, sep));
    p.Ecls_fibro = plainNumber(form.txDec[5].text, sep);
    p.fftk = plainNumber(form.txDec[7].text, sep);
    p.ffcd = vb::finite(p.fck_fibro * hpc.compressionFactor / hpc.partialFactor);
    p.fftd = vb::finite(p.fftk / hpc.partialFactor);
    p.Ecls_fibro_traz = vb::finite(p.Ecls_fibro / kTensileModulusRatio);
    p.eps_HPC = vb::div(p.fftd, p.Ecls_fibro_traz); // tensile strain at the HPC's tensile strength
    p.eta = plainNumber(form.txDec[6].text, sep);
    p.lambda = plainNumber(form.txDec[10].text, sep);
}

// Runs a loader; a run-time error is shown and ends the loader, keeping the
// fields already written. Returns the error.
template <typename Load>
std::optional<vb::RuntimeError> runLoader(FloorForm& form, const Session& session, Load load)
{
    if (!form.record)
        form.record.emplace();
    try {
        load(*form.record);
    } catch (const vb::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        return e;
    }
    return std::nullopt;
}

} // namespace

std::optional<BoxRef> ControllaDati(FloorForm& form, const Session& session)
{
    BoxRef checking;
    try {
        std::optional<BoxRef> missing = firstMissingInput(form, session.decimalSeparator, checking);
        if (missing)
            form.focus = missing;
        return missing;
    } catch (const vb::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        form.focus = checking;
        return checking;
    }
}

std::optional<vb::RuntimeError> CaricaDatiEsistente(FloorForm& form, const Session& session)
{
    auto error = runLoader(form, session, [&](CParametri& p) { loadExisting(form, p, session); });
    if (error) {
        // Design strengths of an earlier record must not stand beside this one.
        form.result(ResultId::Txfcd).text.clear();
        form.result(ResultId::Txfyd).text.clear();
    }
    return error;
}

std::optional<vb::RuntimeError> CaricaDatiRinforzo(FloorForm& form, const Session& session)
{
    return runLoader(form, session, [&](CParametri& p) { loadTopping(form, p, session); });
}

} // namespace hpc::floor
