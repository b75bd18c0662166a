// Input check and the loaders that copy the boxes into the parameter record.

#include "beamcolumn/FormLogic.h"
#include "beamcolumn/JacketPresets.h"
#include "shell/FormInputs.h"
#include "vb/VbError.h"
#include "vb/VbMath.h"

namespace hpc::beamcolumn {

namespace {

constexpr double kSteelPartialFactorShear = 1.15;

std::optional<BoxRef> firstMissingInput(const BeamColumnForm& form, char separator, BoxRef& checking)
{
    for (int i = 1; i <= 7; ++i)
        if (wholeIsZero(form, i)) return intBox(i);
    const bool column = form.isColumn();
    for (int i : {1, 2})
        if (checking = decBox(i); decimalMissing(form, i, separator)) return decBox(i);
    if (column && (checking = decBox(3), decimalMissing(form, 3, separator))) return decBox(3);
    if (form.ckRinforzo != 1) return std::nullopt;
    // A beam may have side jackets of 0 mm but not empty boxes; a column needs
    // all four jacket thicknesses.
    for (int i : {8, 9})
        if (form.txInt[i].text.empty()) return intBox(i);
    if (wholeIsZero(form, 10)) return intBox(10);
    if (column) {
        for (int i : {8, 9, 11})
            if (wholeIsZero(form, i)) return intBox(i);
    } else if (wholeIsZero(form, 12)) {
        return intBox(12);
    }
    for (int i = 4; i <= 9; ++i)
        if (checking = decBox(i); decimalMissing(form, i, separator)) return decBox(i);
    return std::nullopt;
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

std::optional<BoxRef> ControllaDati(BeamColumnForm& form, const Session& session)
{
    return runInputCheck(form.focus, session,
                         [&](BoxRef& checking) { return firstMissingInput(form, session.decimalSeparator, checking); });
}

void CaricaDatiEsistente(BeamColumnForm& form, const Session& session)
{
    runLoader(form.record, session, [&](CParametri& p) { loadExisting(form, p, session); });
}

void CaricaDatiRinforzo(BeamColumnForm& form, const Session& session)
{
    runLoader(form.record, session, [&](CParametri& p) { loadJacket(form, p, session); });
}

} // namespace hpc::beamcolumn
