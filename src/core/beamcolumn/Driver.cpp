// The "Calcola" driver of the beam/column window: input check, loaders, the
// analyses before and after strengthening, and the texts of every result box.

#include <cmath>
#include <initializer_list>

#include "beamcolumn/FormLogic.h"
#include "beamcolumn/Messages.h"
#include "beamcolumn/SectionAnalysis.h"
#include "beamcolumn/SectionSketch.h"
#include "domain/DomainFile.h"
#include "domain/DomainLock.h"
#include "shell/FormInputs.h"
#include "shell/ResultText.h"
#include "shell/SharedMessages.h"
#include "vb/VbError.h"
#include "vb/VbFormat.h"

namespace hpc::beamcolumn {

namespace {

MemberType memberType(const BeamColumnForm& form)
{
    if (form.optPilastro) return MemberType::Column;
    if (form.optTrave) return MemberType::Beam;
    return MemberType::None;
}

std::string kN(double newtons, const char* pattern, char sep) { return vb::format(newtons / 1000.0, pattern, sep); }

// Top bars above the neutral axis are compressed (positive), below it stretched.
double signedTopStrain(double strain, double neutralAxis_mm, double topBarDepth_mm)
{
    if (neutralAxis_mm > topBarDepth_mm) return std::fabs(strain);
    if (neutralAxis_mm < topBarDepth_mm) return -std::fabs(strain);
    return strain;
}

void showExistingResults(BeamColumnForm& form, char sep)
{
    const CParametri& p = *form.record;
    form.result(ResultId::txMRd).text = vb::format(p.MRd, kTwoDecimals, sep);
    form.result(ResultId::txasse).text = vb::format(p.asse_n, kTwoDecimals, sep);
    form.result(ResultId::txepssup).text = perMilleText(p.eps_sup, sep);
    form.result(ResultId::txepsinf).text = perMilleText(-p.eps_inf, sep); // tension shows negative
    form.result(ResultId::txVRd).text = kiloNewtonText(p.Vrd, sep);
    form.result(ResultId::txVRdc).text = kiloNewtonText(p.Vrdc, sep);
    form.result(ResultId::txVRds).text = kiloNewtonText(p.Vrds, sep);
    form.result(ResultId::Txfcd).text = vb::format(p.fcd, kTwoDecimals, sep);
    form.result(ResultId::TxFyd).text = vb::format(p.fyd, "##0", sep);
}

void showJacketedResults(BeamColumnForm& form, char sep)
{
    const CParametri& p = *form.record;
    form.result(ResultId::txMRd2).text = vb::format(p.MRd_post, kTwoDecimals, sep);
    form.result(ResultId::txasse_post).text = vb::format(p.asse_n_post, kTwoDecimals, sep);
    form.result(ResultId::txepssup_post).text = perMilleText(p.eps_sup_post, sep);
    form.result(ResultId::txepsinf_post).text = perMilleText(-p.eps_inf_post, sep);
    form.result(ResultId::txVRd2).text = kiloNewtonText(p.Vrd_post, sep);
    form.result(ResultId::txVRdc_post).text = kiloNewtonText(p.Vrdc_post, sep);
    form.result(ResultId::txVRdf).text = kiloNewtonText(p.Vrdf, sep);
    form.result(ResultId::txffcd).text = vb::format(p.ffcd, kTwoDecimals, sep);
    form.result(ResultId::TxFftd).text = vb::format(p.fftd, kTwoDecimals, sep);
}

// Adds a notice to the status bar after any caption already there.
void addStatusNotice(BeamColumnForm& form, const char* notice)
{
    if (!notice) return;
    if (!form.status.caption.empty()) form.status.caption += ' ';
    form.status.caption += notice;
    form.status.background = colours::orange;
}

// The boxes of the moment, the neutral axis and the strains stay empty when the
// acting tension exceeds the section's tensile capacity: no moment is carried.
void emptyFlexureBoxes(BeamColumnForm& form, std::initializer_list<ResultId> boxes)
{
    for (ResultId id : boxes) form.result(id).text.clear();
}

void reportExistingEvents(BeamColumnForm& form, const ExistingSectionEvents& events, const Session& session)
{
    const CParametri& p = *form.record;
    const char sep = session.decimalSeparator;
    form.result(ResultId::Text1).text = kN(p.NRd, "###", sep);
    if (events.axialLoadTooHigh) {
        if (auto warning = messages::existingAxialLoadTooHigh(session.lingua, kN(p.NRd, "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.txDec[DecBox::Nsd].background = colours::red;
        form.result(ResultId::Text1).background = colours::red;
    }
    if (events.flexure == FlexureOutcome::TensionBeyondCapacity) {
        if (auto warning = messages::existingTensionBeyondCapacity(session.lingua,
                                                                   kN(existingTensileCapacity(p), "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.txDec[DecBox::Nsd].background = colours::red;
    }
    if (events.strutCrushed) {
        session.dialogs().beep();
        form.status.background = colours::orange;
        if (const char* caption = messages::strutCrushed(session.lingua)) form.status.caption = caption;
    }
    if (events.flexure == FlexureOutcome::AxisOutsideSection)
        addStatusNotice(form, messages::axisOutsideSection(session.lingua));
}

// The existing-section analysis with its window-facing effects: maximum axial
// load box, warnings, status bar and, for a column, "SdF.txt". False when a
// run-time error cut it short.
bool CalcoloSezioneEsistente(BeamColumnForm& form, const Session& session)
{
    ExistingSectionEvents events;
    std::optional<vb::RuntimeError> error;
    try {
        analyseExistingSection(*form.record, memberType(form), form.gammaSteelShear, events);
    } catch (const vb::RuntimeError& e) {
        error = e;
    }
    reportExistingEvents(form, events, session);
    form.existingFlexure = events.flexure;
    form.existingAxisFound =
        !error && !events.axialLoadTooHigh && events.flexure != FlexureOutcome::TensionBeyondCapacity;
    try {
        if (!error && events.domain) {
            if (session.domainFilesShared)
                writeDomainFile(session.dataDir / kExistingDomainFile, *events.domain, session.decimalSeparator);
            form.domains.existing = *events.domain;
            form.domains.existingMaxAxial_kN = form.record->NRd / 1000;
        }
    } catch (const vb::RuntimeError& e) {
        error = e;
    }
    if (error) showError(session.dialogs(), error->description());
    return !error;
}

// Tells the user, in the status bar, that this calculation is incomplete.
void markIncomplete(BeamColumnForm& form, const Session& session, const vb::RuntimeError& reason)
{
    form.status =
        StatusBar{hpc::messages::calculationNotCompleted(session.lingua, reason.description()), colours::yellow};
}

// The jacketed analysis with its window-facing effects. A run-time error ends the
// analysis at its common ending; the status bar then says that the calculation
// was not completed (returns false).
bool CalcoloSezioneRinforzata(BeamColumnForm& form, const Session& session)
{
    CParametri& p = *form.record;
    const char sep = session.decimalSeparator;
    const std::filesystem::path domainFile = session.dataDir / kJacketedDomainFile;
    JacketedSectionEvents events;
    analyseJacketedSection(
        p, memberType(form), form.Check1 == 1, form.gammaSteelShear,
        [&](const DomainTable& table) {
            if (session.domainFilesShared) writeDomainFile(domainFile, table, sep);
            form.domains.jacketed = table;
            form.domains.jacketedMaxAxial_kN = p.NRd_max / 1000;
        },
        events);
    form.Btot = events.geometry.Btot;
    form.Htot = events.geometry.Htot;
    form.Arinf = events.geometry.Arinf;
    form.result(ResultId::Text4).text = kN(p.NRd_max, "###", sep);
    if (events.axialLoadTooHigh) {
        if (auto warning = messages::jacketedAxialLoadTooHigh(session.lingua, kN(p.NRd_max, "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.result(ResultId::Text4).background = colours::red;
        return true;
    }
    form.jacketedFlexure = events.flexure;
    form.jacketedAxisFound = !events.interruptedBy && events.flexure != FlexureOutcome::TensionBeyondCapacity;
    if (events.flexure == FlexureOutcome::TensionBeyondCapacity)
        if (auto warning = messages::jacketedTensionBeyondCapacity(
                session.lingua, kN(jacketedTensileCapacity(p, events.geometry), "##0", sep)))
            session.dialogs().showMessage(*warning);
    if (events.flexure == FlexureOutcome::MomentLimitedToDomain)
        addStatusNotice(form, messages::momentLimitedToDomain(session.lingua));
    if (events.VrdStaffeEq) form.VrdStaffeEq = *events.VrdStaffeEq;
    if (events.shearComputed) form.staffeEqVisible = true;
    form.resultPanelsVisible = true;
    if (events.interruptedBy) markIncomplete(form, session, *events.interruptedBy);
    return !events.interruptedBy;
}

// After a run-time error inside the jacketed analysis the searches did not finish:
// their boxes stay empty rather than show zeros or intermediate values as results.
void emptyUnfinishedJacketedResults(BeamColumnForm& form)
{
    for (ResultId id : {ResultId::txMRd2, ResultId::txasse_post, ResultId::txepssup_post, ResultId::txepsinf_post,
                        ResultId::txVRd2, ResultId::txVRdc_post, ResultId::txVRdf})
        form.result(id).text.clear();
    if (form.record->ffcd == 0 && form.record->fftd == 0) {
        form.result(ResultId::txffcd).text.clear();
        form.result(ResultId::TxFftd).text.clear();
    }
}

// Returns false when the jacket inputs could not be read or the jacketed
// analysis was cut short by a run-time error.
bool strengthenedBranch(BeamColumnForm& form, const Session& session)
{
    if (auto loadError = CaricaDatiRinforzo(form, session)) {
        for (int id = static_cast<int>(ResultId::Text4); id < kResultCount; ++id) form.results[id].text.clear();
        markIncomplete(form, session, *loadError);
        return false;
    }
    const bool completed = CalcoloSezioneRinforzata(form, session);
    CParametri& p = *form.record;
    p.eps_sup_post = signedTopStrain(p.eps_sup_post, p.asse_n_post, static_cast<double>(p.h2) + p.C);
    showJacketedResults(form, session.decimalSeparator);
    if (form.jacketedFlexure == FlexureOutcome::TensionBeyondCapacity)
        emptyFlexureBoxes(form, {ResultId::txMRd2, ResultId::txasse_post, ResultId::txepssup_post,
                                 ResultId::txepsinf_post});
    if (!completed) emptyUnfinishedJacketedResults(form);
    return completed;
}

void runCalculation(BeamColumnForm& form, const Session& session)
{
    form.status = StatusBar{};
    form.staffeEqVisible = false; // shown again only by this calculation's jacketed shear
    form.existingAxisFound = form.jacketedAxisFound = false;
    form.existingFlexure = form.jacketedFlexure = FlexureOutcome::Balanced;
    form.sketchVisible = false;
    form.pVisualizzaEnabled = form.isColumn();
    form.domains = {};
    // The domain files always belong to the last calculation: no other process
    // sharing the folder deletes or reads them until this calculation has
    // written its own.
    std::optional<DomainFolderLock> lock;
    lockAndClearDomainFiles(session.dataDir, session.domainFilesShared, lock);

    form.record.emplace();
    if (auto loadError = CaricaDatiEsistente(form, session)) {
        // Nothing was calculated: no result of this or an earlier record shows.
        for (ResultBox& box : form.results) box.text.clear();
        form.staffeEqVisible = false;
        markIncomplete(form, session, *loadError);
        form.stampaEnabled = false;
        return;
    }
    const bool existingCompleted = CalcoloSezioneEsistente(form, session);
    CParametri& p = *form.record;
    p.eps_sup = signedTopStrain(p.eps_sup, p.asse_n, p.C);
    showExistingResults(form, session.decimalSeparator);
    if (form.existingFlexure == FlexureOutcome::TensionBeyondCapacity)
        emptyFlexureBoxes(form, {ResultId::txMRd, ResultId::txasse, ResultId::txepssup, ResultId::txepsinf});

    const bool completed = (form.ckRinforzo != 1 || strengthenedBranch(form, session)) && existingCompleted;
    form.record->calcoloeseguito = 1;
    form.sketchVisible = true;
    form.pVisualizzaVisible = true;
    // No report of a calculation that did not complete.
    form.stampaEnabled = session.lingua != English && completed;
}

// Draws the sketch of the form's record into form.sketch; a run-time error
// leaves what was drawn up to it and is returned.
std::optional<vb::RuntimeError> drawSketchItems(BeamColumnForm& form)
{
    SketchOptions options;
    options.jacket = form.ckRinforzo == 1;
    options.coverRemoval = form.Check1 == 1;
    options.column = form.isColumn();
    options.existingAxisFound = form.existingAxisFound;
    options.jacketedAxisFound = form.jacketedAxisFound;
    form.sketch.clear();
    try {
        DisegnaSezione(form.record.value_or(CParametri{}), options, form.sketch);
    } catch (const vb::RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

void discardResults(BeamColumnForm& form)
{
    for (ResultBox& box : form.results) box = ResultBox{};
    form.staffeEqVisible = false;
    form.VrdStaffeEq = 0;
    form.existingAxisFound = form.jacketedAxisFound = false;
    form.domains = {};
    form.pVisualizzaEnabled = false;
    form.stampaEnabled = false;
    if (!form.status.inputHint) form.status = StatusBar{};
    InputBox& axial = form.txDec[DecBox::Nsd];
    axial.background = axial.enabled ? colours::white : colours::panel;
    if (!form.record || form.record->calcoloeseguito == 0) return;
    // The sketch keeps the section as last drawn, without the neutral axes. It
    // was drawn before from this record: an error met again was shown then.
    form.record->calcoloeseguito = 0;
    if (form.sketchVisible) drawSketchItems(form);
    else form.sketch.clear();
}

void drawSketch(BeamColumnForm& form, const Session& session)
{
    form.sketchVisible = true;
    if (auto error = drawSketchItems(form)) showError(session.dialogs(), error->description());
}

std::optional<BoxRef> Calcola(BeamColumnForm& form, const Session& session)
{
    discardResults(form);
    if (form.Check2 == 1) mirrorSideJacket(form);
    return checkThenCalculate(form, session, ControllaDati, runCalculation);
}

void canvasClick(BeamColumnForm& form, const Session& session)
{
    form.sketchVisible = true;
    // Results on show were computed from the inputs as they stand (any change
    // discards them): their record already holds the section as typed.
    if (form.record && form.record->calcoloeseguito == 1) return;
    form.record.emplace();
    CaricaDatiEsistente(form, session);
    if (form.ckRinforzo == 1) CaricaDatiRinforzo(form, session);
    form.sketchVisible = true;
}

Message staffeEqMessage(const BeamColumnForm& form, char decimalSeparator)
{
    return {MessageKind::Info, kApplicationTitle,
            messages::equivalentStirrups(kN(form.VrdStaffeEq, "0", decimalSeparator))};
}

} // namespace hpc::beamcolumn
