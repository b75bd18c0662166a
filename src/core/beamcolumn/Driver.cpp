// The "Calcola" driver of the beam/column window: input check, loaders, the
// analyses before and after strengthening, and the texts of every result box.

#include <cmath>
#include <initializer_list>

#include "beamcolumn/Driver.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/Messages.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/SectionSketch.h"
#include "beamcolumn/SectionTypes.h"
#include "form/FormInputs.h"
#include "form/ResultText.h"
#include "interaction/DomainFile.h"
#include "interaction/DomainLock.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn {

namespace {

MemberType memberType(const BeamColumnForm& form)
{
    if (form.columnOption) return MemberType::Column;
    if (form.beamOption) return MemberType::Beam;
    return MemberType::None;
}

std::string kN(double newtons, const char* pattern, char sep)
{
    return runtime::format(newtons / 1000.0, pattern, sep);
}

// Top bars above the neutral axis are compressed (positive), below it stretched.
double signedTopStrain(double strain, double neutralAxis_mm, double topBarDepth_mm)
{
    if (neutralAxis_mm > topBarDepth_mm) return std::fabs(strain);
    if (neutralAxis_mm < topBarDepth_mm) return -std::fabs(strain);
    return strain;
}

void showExistingResults(BeamColumnForm& form, char sep)
{
    const SectionRecord& p = *form.record;
    form.result(ResultId::momentExisting).text = runtime::format(p.MRd, kTwoDecimals, sep);
    form.result(ResultId::axisExisting).text = runtime::format(p.neutralAxis, kTwoDecimals, sep);
    form.result(ResultId::topStrainExisting).text = perMilleText(p.eps_sup, sep);
    form.result(ResultId::bottomStrainExisting).text = perMilleText(-p.eps_inf, sep); // tension shows negative
    form.result(ResultId::shearExisting).text = kiloNewtonText(p.Vrd, sep);
    form.result(ResultId::strutShearExisting).text = kiloNewtonText(p.Vrdc, sep);
    form.result(ResultId::stirrupShearExisting).text = kiloNewtonText(p.Vrds, sep);
    form.result(ResultId::fcd).text = runtime::format(p.fcd, kTwoDecimals, sep);
    form.result(ResultId::fyd).text = runtime::format(p.fyd, "##0", sep);
}

void showJacketedResults(BeamColumnForm& form, char sep)
{
    const SectionRecord& p = *form.record;
    form.result(ResultId::momentStrengthened).text = runtime::format(p.MRd_post, kTwoDecimals, sep);
    form.result(ResultId::axisStrengthened).text = runtime::format(p.neutralAxis_post, kTwoDecimals, sep);
    form.result(ResultId::topStrainStrengthened).text = perMilleText(p.eps_sup_post, sep);
    form.result(ResultId::bottomStrainStrengthened).text = perMilleText(-p.eps_inf_post, sep);
    form.result(ResultId::shearStrengthened).text = kiloNewtonText(p.Vrd_post, sep);
    form.result(ResultId::strutShearStrengthened).text = kiloNewtonText(p.Vrdc_post, sep);
    form.result(ResultId::jacketShear).text = kiloNewtonText(p.Vrdf, sep);
    form.result(ResultId::hpcFcd).text = runtime::format(p.ffcd, kTwoDecimals, sep);
    form.result(ResultId::hpcFtd).text = runtime::format(p.fftd, kTwoDecimals, sep);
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
    const SectionRecord& p = *form.record;
    const char sep = session.decimalSeparator;
    form.result(ResultId::axialExisting).text = kN(p.NRd, "###", sep);
    if (events.axialLoadTooHigh) {
        if (auto warning = messages::existingAxialLoadTooHigh(session.language, kN(p.NRd, "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.decimalBoxes[DecBox::Nsd].background = colours::red;
        form.result(ResultId::axialExisting).background = colours::red;
    }
    if (events.flexure == FlexureOutcome::TensionBeyondCapacity) {
        if (auto warning =
                messages::existingTensionBeyondCapacity(session.language, kN(existingTensileCapacity(p), "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.decimalBoxes[DecBox::Nsd].background = colours::red;
    }
    if (events.strutCrushed) {
        session.dialogs().beep();
        form.status.background = colours::orange;
        if (const char* caption = messages::strutCrushed(session.language)) form.status.caption = caption;
    }
    if (events.flexure == FlexureOutcome::AxisOutsideSection)
        addStatusNotice(form, messages::axisOutsideSection(session.language));
}

// The existing-section analysis with its window-facing effects: maximum axial
// load box, warnings, status bar and, for a column, "SdF.txt". False when a
// run-time error cut it short.
bool calculateExistingSection(BeamColumnForm& form, const Session& session)
{
    ExistingSectionEvents events;
    std::optional<runtime::RuntimeError> error;
    try {
        analyseExistingSection(*form.record, memberType(form), form.gammaSteelShear, events);
    } catch (const runtime::RuntimeError& e) {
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
    } catch (const runtime::RuntimeError& e) {
        error = e;
    }
    if (error) showError(session.dialogs(), error->description());
    return !error;
}

// Tells the user, in the status bar, that this calculation is incomplete.
void markIncomplete(BeamColumnForm& form, const Session& session, const runtime::RuntimeError& reason)
{
    form.status =
        StatusBar{hpc::messages::calculationNotCompleted(session.language, reason.description()), colours::yellow};
}

// The jacketed analysis with its window-facing effects. A run-time error ends the
// analysis at its common ending; the status bar then says that the calculation
// was not completed (returns false).
bool calculateStrengthenedSection(BeamColumnForm& form, const Session& session)
{
    SectionRecord& p = *form.record;
    const char sep = session.decimalSeparator;
    const std::filesystem::path domainFile = session.dataDir / kJacketedDomainFile;
    JacketedSectionEvents events;
    analyseJacketedSection(
        p, memberType(form), form.coverRemovalBox, form.gammaSteelShear,
        [&](const DomainTable& table) {
            if (session.domainFilesShared) writeDomainFile(domainFile, table, sep);
            form.domains.jacketed = table;
            form.domains.jacketedMaxAxial_kN = p.NRd_max / 1000;
        },
        events);
    form.Btot = events.geometry.Btot;
    form.Htot = events.geometry.Htot;
    form.Arinf = events.geometry.Arinf;
    form.result(ResultId::axialStrengthened).text = kN(p.NRd_max, "###", sep);
    if (events.axialLoadTooHigh) {
        if (auto warning = messages::jacketedAxialLoadTooHigh(session.language, kN(p.NRd_max, "##0", sep)))
            session.dialogs().showMessage(*warning);
        form.result(ResultId::axialStrengthened).background = colours::red;
        return true;
    }
    form.jacketedFlexure = events.flexure;
    form.jacketedAxisFound = !events.interruptedBy && events.flexure != FlexureOutcome::TensionBeyondCapacity;
    if (events.flexure == FlexureOutcome::TensionBeyondCapacity)
        if (auto warning = messages::jacketedTensionBeyondCapacity(
                session.language, kN(jacketedTensileCapacity(p, events.geometry), "##0", sep)))
            session.dialogs().showMessage(*warning);
    if (events.flexure == FlexureOutcome::MomentLimitedToDomain)
        addStatusNotice(form, messages::momentLimitedToDomain(session.language));
    if (events.equivalentStirrupShear) form.equivalentStirrupShear = *events.equivalentStirrupShear;
    if (events.shearComputed) form.equivalentStirrupMarkVisible = true;
    form.resultPanelsVisible = true;
    if (events.interruptedBy) markIncomplete(form, session, *events.interruptedBy);
    return !events.interruptedBy;
}

// After a run-time error inside the jacketed analysis the searches did not finish:
// their boxes stay empty rather than show zeros or intermediate values as results.
void emptyUnfinishedJacketedResults(BeamColumnForm& form)
{
    for (ResultId id : {ResultId::momentStrengthened, ResultId::axisStrengthened, ResultId::topStrainStrengthened,
                        ResultId::bottomStrainStrengthened, ResultId::shearStrengthened,
                        ResultId::strutShearStrengthened, ResultId::jacketShear})
        form.result(id).text.clear();
    if (form.record->ffcd == 0 && form.record->fftd == 0) {
        form.result(ResultId::hpcFcd).text.clear();
        form.result(ResultId::hpcFtd).text.clear();
    }
}

// Returns false when the jacket inputs could not be read or the jacketed
// analysis was cut short by a run-time error.
bool strengthenedBranch(BeamColumnForm& form, const Session& session)
{
    if (auto loadError = loadStrengtheningInputs(form, session)) {
        for (int id = static_cast<int>(ResultId::axialStrengthened); id < kResultCount; ++id)
            form.results[id].text.clear();
        markIncomplete(form, session, *loadError);
        return false;
    }
    const bool completed = calculateStrengthenedSection(form, session);
    SectionRecord& p = *form.record;
    p.eps_sup_post = signedTopStrain(p.eps_sup_post, p.neutralAxis_post, static_cast<double>(p.h2) + p.C);
    showJacketedResults(form, session.decimalSeparator);
    if (form.jacketedFlexure == FlexureOutcome::TensionBeyondCapacity)
        emptyFlexureBoxes(form, {ResultId::momentStrengthened, ResultId::axisStrengthened,
                                 ResultId::topStrainStrengthened, ResultId::bottomStrainStrengthened});
    if (!completed) emptyUnfinishedJacketedResults(form);
    return completed;
}

void runCalculation(BeamColumnForm& form, const Session& session)
{
    form.status = StatusBar{};
    form.equivalentStirrupMarkVisible = false; // shown again only by this calculation's jacketed shear
    form.existingAxisFound = form.jacketedAxisFound = false;
    form.existingFlexure = form.jacketedFlexure = FlexureOutcome::Balanced;
    form.sketchVisible = false;
    form.viewButtonEnabled = form.isColumn();
    form.domains = {};
    // The domain files always belong to the last calculation: no other process
    // sharing the folder deletes or reads them until this calculation has
    // written its own.
    std::optional<DomainFolderLock> lock;
    lockAndClearDomainFiles(session.dataDir, session.domainFilesShared, lock);

    form.record.emplace();
    if (auto loadError = loadExistingInputs(form, session)) {
        // Nothing was calculated: no result of this or an earlier record shows.
        for (ResultBox& box : form.results) box.text.clear();
        form.equivalentStirrupMarkVisible = false;
        markIncomplete(form, session, *loadError);
        form.printEnabled = false;
        return;
    }
    const bool existingCompleted = calculateExistingSection(form, session);
    SectionRecord& p = *form.record;
    p.eps_sup = signedTopStrain(p.eps_sup, p.neutralAxis, p.C);
    showExistingResults(form, session.decimalSeparator);
    if (form.existingFlexure == FlexureOutcome::TensionBeyondCapacity)
        emptyFlexureBoxes(form, {ResultId::momentExisting, ResultId::axisExisting, ResultId::topStrainExisting,
                                 ResultId::bottomStrainExisting});

    const bool completed = (!form.strengthenBox || strengthenedBranch(form, session)) && existingCompleted;
    form.record->calculated = true;
    form.sketchVisible = true;
    form.viewButtonVisible = true;
    // No report of a calculation that did not complete.
    form.printEnabled = session.language != English && completed;
}

// Draws the sketch of the form's record into form.sketch; a run-time error
// leaves what was drawn up to it and is returned.
std::optional<runtime::RuntimeError> drawSketchItems(BeamColumnForm& form)
{
    SketchOptions options;
    options.jacket = form.strengthenBox;
    options.coverRemoval = form.coverRemovalBox;
    options.column = form.isColumn();
    options.existingAxisFound = form.existingAxisFound;
    options.jacketedAxisFound = form.jacketedAxisFound;
    form.sketch.clear();
    try {
        drawSection(form.record.value_or(SectionRecord{}), options, form.sketch);
    } catch (const runtime::RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

void discardResults(BeamColumnForm& form)
{
    for (ResultBox& box : form.results) box = ResultBox{};
    form.equivalentStirrupMarkVisible = false;
    form.equivalentStirrupShear = 0;
    form.existingAxisFound = form.jacketedAxisFound = false;
    form.domains = {};
    form.viewButtonEnabled = false;
    form.printEnabled = false;
    if (!form.status.inputHint) form.status = StatusBar{};
    InputBox& axial = form.decimalBoxes[DecBox::Nsd];
    axial.background = axial.enabled ? colours::white : colours::panel;
    if (!form.record || !form.record->calculated) return;
    // The sketch keeps the section as last drawn, without the neutral axes. It
    // was drawn before from this record: an error met again was shown then.
    form.record->calculated = false;
    if (form.sketchVisible)
        drawSketchItems(form);
    else
        form.sketch.clear();
}

void drawSketch(BeamColumnForm& form, const Session& session)
{
    form.sketchVisible = true;
    if (auto error = drawSketchItems(form)) showError(session.dialogs(), error->description());
}

std::optional<BoxRef> calculate(BeamColumnForm& form, const Session& session)
{
    discardResults(form);
    if (form.symmetricJacketBox) mirrorSideJacket(form);
    return checkThenCalculate(form, session, checkInputs, runCalculation);
}

void canvasClick(BeamColumnForm& form, const Session& session)
{
    form.sketchVisible = true;
    // Results on show were computed from the inputs as they stand (any change
    // discards them): their record already holds the section as typed.
    if (form.record && form.record->calculated) return;
    form.record.emplace();
    loadExistingInputs(form, session);
    if (form.strengthenBox) loadStrengtheningInputs(form, session);
    form.sketchVisible = true;
}

Message equivalentStirrupMessage(const BeamColumnForm& form, char decimalSeparator)
{
    return {MessageKind::Info, kApplicationTitle,
            messages::equivalentStirrups(kN(form.equivalentStirrupShear, "0", decimalSeparator))};
}

} // namespace hpc::beamcolumn
