// The "Calcola" driver of the floor window: input check, loaders, the analyses
// before and after the topping, and the texts of every result box.
//
// A calculation that could not be completed (a box the loader could not read, a
// run-time error inside an analysis) never shows the values it did not reach:
// their boxes stay empty and the status bar says so.

#include "floor/FloorDriver.h"
#include "floor/FloorAnalysis.h"
#include "floor/FloorDrawings.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorMessages.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "form/FormInputs.h"
#include "form/ResultText.h"
#include "interaction/DomainFile.h"
#include "interaction/DomainLock.h"
#include "project/LineFile.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"
#include "session/SharedMessages.h"

namespace hpc::floor {

namespace {

constexpr ResultId kExistingBending[] = {ResultId::momentExisting, ResultId::axisExisting, ResultId::topStrainExisting,
                                         ResultId::bottomStrainExisting};
constexpr ResultId kExistingShear[] = {ResultId::shearExisting, ResultId::strutShearExisting,
                                       ResultId::minShearExisting};
constexpr ResultId kToppedBending[] = {ResultId::momentStrengthened, ResultId::axisStrengthened,
                                       ResultId::topStrainStrengthened, ResultId::bottomStrainStrengthened};
constexpr ResultId kToppedShear[] = {ResultId::shearStrengthened, ResultId::strutShearStrengthened,
                                     ResultId::minShearStrengthened};

template <std::size_t N>
void clearBoxes(FloorForm& form, const ResultId (&ids)[N])
{
    for (ResultId id : ids) form.result(id).text.clear();
}

std::string twoDecimals(double value, char sep) { return runtime::format(value, kTwoDecimals, sep); }

void setText(FloorForm& form, ResultId id, std::string text) { form.result(id).text = std::move(text); }

// Tells the user, in the status bar, that this calculation is incomplete. The
// first reason given is kept.
void markIncomplete(FloorForm& form, const Session& session, const runtime::RuntimeError& reason)
{
    if (!form.status.caption.empty()) return;
    form.status =
        StatusBar{hpc::messages::calculationNotCompleted(session.language, reason.description()), colours::yellow};
}

// Existing section. At mid-span the analysis gives the bottom-bar strain tension
// positive; the window (and the report, through the record) shows every strain
// compression positive, so the sign is turned and stored back.
void showExistingResults(FloorForm& form, const AnalysisProgress& progress, const Session& session)
{
    SectionRecord& p = *form.record;
    const char sep = session.decimalSeparator;
    if (form.midSpan()) p.eps_inf = -p.eps_inf;
    clearBoxes(form, kExistingBending);
    clearBoxes(form, kExistingShear);
    if (progress.bendingDone) {
        setText(form, ResultId::momentExisting, twoDecimals(p.MRd, sep));
        setText(form, ResultId::axisExisting, twoDecimals(p.neutralAxis, sep));
        setText(form, ResultId::topStrainExisting, perMilleText(p.eps_sup, sep));
        setText(form, ResultId::bottomStrainExisting, perMilleText(p.eps_inf, sep));
    }
    if (progress.shearDone) {
        setText(form, ResultId::shearExisting, kiloNewtonText(p.Vrd, sep));
        setText(form, ResultId::strutShearExisting, twoDecimals(p.effectiveDepth, sep));
        setText(form, ResultId::minShearExisting, kiloNewtonText(p.Vrd_min, sep));
    }
}

// Section with the topping; strains compression positive as computed, MRd_post
// held in N*mm. A mid-span section whose bars cannot balance the HPC block has
// no flexural result and shows the zeros of the fresh record.
void showToppedResults(FloorForm& form, const AnalysisProgress& progress, const Session& session)
{
    const SectionRecord& p = *form.record;
    const char sep = session.decimalSeparator;
    clearBoxes(form, kToppedBending);
    clearBoxes(form, kToppedShear);
    if (progress.bendingDone || progress.bendingSkipped) {
        setText(form, ResultId::momentStrengthened, twoDecimals(p.MRd_post / kMomentScale_NmmPerkNm, sep));
        setText(form, ResultId::axisStrengthened, twoDecimals(p.neutralAxis_post, sep));
        setText(form, ResultId::topStrainStrengthened, perMilleText(p.eps_sup_post, sep));
        setText(form, ResultId::bottomStrainStrengthened, perMilleText(p.eps_inf_post, sep));
    }
    if (progress.shearDone) {
        setText(form, ResultId::shearStrengthened, kiloNewtonText(p.Vrd_post, sep));
        setText(form, ResultId::strutShearStrengthened, twoDecimals(p.effectiveDepth_post, sep));
        setText(form, ResultId::minShearStrengthened, kiloNewtonText(p.Vrdf_min, sep));
    }
}

enum class Outcome { NotLoaded, Incomplete, Complete };

Outcome existingSection(FloorForm& form, const Session& session)
{
    if (auto loadError = loadExistingInputs(form, session)) {
        for (ResultBox& box : form.results) box.text.clear();
        markIncomplete(form, session, *loadError);
        return Outcome::NotLoaded;
    }
    const AnalysisProgress progress = analyseExistingFloor(*form.record, form.midSpan());
    if (progress.interruptedBy) {
        showError(session.dialogs(), progress.interruptedBy->description());
        markIncomplete(form, session, *progress.interruptedBy);
    }
    showExistingResults(form, progress, session);
    return progress.complete() ? Outcome::Complete : Outcome::Incomplete;
}

// The topped analysis ends silently on a run-time error; the status bar still
// tells which error left its boxes empty.
bool toppedSection(FloorForm& form, const Session& session)
{
    if (auto loadError = loadStrengtheningInputs(form, session)) {
        clearBoxes(form, kToppedBending);
        clearBoxes(form, kToppedShear);
        markIncomplete(form, session, *loadError);
        return false;
    }
    const AnalysisProgress progress = analyseToppedFloor(*form.record, form.midSpan());
    form.resultPanelsVisible = true;
    if (progress.interruptedBy) markIncomplete(form, session, *progress.interruptedBy);
    showToppedResults(form, progress, session);
    return progress.complete();
}

void runCalculation(FloorForm& form, const Session& session)
{
    form.status = StatusBar{};
    form.picture2Visible = false;
    // The interaction-domain files belong to the beam/column module's last
    // calculation; a floor calculation leaves none behind.
    std::optional<DomainFolderLock> lock;
    lockAndClearDomainFiles(session.dataDir, session.domainFilesShared, lock);

    form.record.emplace();
    const Outcome existing = existingSection(form, session);
    if (existing == Outcome::NotLoaded) {
        form.printEnabled = false; // no report of an incomplete record
        return;
    }
    bool complete = existing == Outcome::Complete;
    if (form.strengthened()) complete = toppedSection(form, session) && complete;
    form.record->calculated = true;
    // A drawing cut short by a run-time error would leave the report's section
    // drawings incomplete: no report then either.
    const bool sectionDrawn = drawSectionPicture(form, session);
    const bool axesDrawn = drawAxisPictures(form, session);
    form.printEnabled = complete && sectionDrawn && axesDrawn && session.language != English;
}

using DrawingRoutine = void (*)(const SectionRecord&, const DrawingOptions&, std::vector<SketchItem>&);

// Redraws one canvas; true when the drawing is complete.
bool draw(const FloorForm& form, DrawingRoutine routine, std::vector<SketchItem>& picture, const Session& session)
{
    picture.clear();
    try {
        routine(form.record.value_or(SectionRecord{}), DrawingOptions{form.strengthened(), form.midSpan()}, picture);
    } catch (const runtime::RuntimeError& e) {
        showError(session.dialogs(), e.description());
        return false;
    }
    return true;
}

} // namespace

std::optional<BoxRef> calculate(FloorForm& form, const Session& session)
{
    discardResults(form);
    return checkThenCalculate(form, session, checkInputs, runCalculation);
}

void canvasClick(FloorForm& form, const Session& session)
{
    // Results on show were computed from the inputs as they stand (any change
    // discards them): their record already holds the section as typed.
    if (form.record && form.record->calculated) {
        drawSectionPicture(form, session);
        return;
    }
    form.record.emplace();
    loadExistingInputs(form, session);
    if (form.strengthened()) loadStrengtheningInputs(form, session);
    drawSectionPicture(form, session);
}

bool drawSectionPicture(FloorForm& form, const Session& session)
{
    if (!draw(form, drawSection, form.picture1, session)) return false;
    form.axisPanelsVisible = true;
    return true;
}

bool drawAxisPictures(FloorForm& form, const Session& session)
{
    form.picture2Visible = true;
    const bool before = draw(form, drawExistingAxis, form.picture2, session);
    form.picture3Visible = true;
    return draw(form, drawToppedAxis, form.picture3, session) && before;
}

} // namespace hpc::floor
