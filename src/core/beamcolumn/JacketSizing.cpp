/*
 * Finds the thinnest HPC jacket, in whole millimetres from kSizingMinJacket_mm to
 * kSizingMaxJacket_mm, that carries every given set of design actions. Each trial is a copy of the
 * form set up as if the jacket were ticked and the thickness typed on each face the member takes,
 * and it is analysed with a silent user interface. The existing section is analysed once per
 * action, and that record is the start of the action's jacketed trials. judge turns each analysis
 * into Margins, governingOf picks the action reported, and sizingLine words the outcome.
 */
#include "beamcolumn/JacketSizing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beamcolumn/Driver.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/SectionTypes.h"
#include "interaction/DomainViewTexts.h"
#include "interaction/SafetyFactor.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

namespace {

// These are the faces that every member takes a jacket on; h2 is set separately, and only for a
// column.
constexpr IntBox kSideJacketBoxes[] = {IntBox::b1, IntBox::b2, IntBox::h1};

// What a section at one jacket thickness (or without one) carries.
struct Margins {
    bool holds = false;
    std::optional<double> lambda;
    double MRd_kNm = 0;
    double VRd_kN = 0;
};

MemberType memberOf(const BeamColumnForm& form) { return form.isColumn() ? MemberType::Column : MemberType::Beam; }

// The form as "Calcola" would see it with a jacket of t mm on every face the
// member takes: jacket ticked, HPC presets, no symmetric copy, slab depth kept.
BeamColumnForm formWithJacket(const BeamColumnForm& base, const Session& session, int t_mm)
{
    BeamColumnForm form = base;
    const std::string slabDepth = form.wholeBoxes[IntBox::slab].text;
    form.strengthenBox = true;
    form.symmetricJacketBox = false;
    strengtheningChanged(form, session);
    const std::string t = std::to_string(t_mm);
    for (const IntBox box : kSideJacketBoxes) form.wholeBoxes[box].text = t;
    form.wholeBoxes[IntBox::h2].text = form.isColumn() ? t : "";
    form.wholeBoxes[IntBox::slab].text = slabDepth;
    return form;
}

// An unfinished analysis never holds but keeps its MRd and VRd. A column holds in bending when
// safetyFactor finds (N, M) inside the domain, with the maximum axial load given in kN; a beam
// holds when |M| <= MRd. For example, M = 120 kNm, MRd = 135 kNm, V = 80 kN and vRd_N = 95000 give
// VRd = 95 kN, so the section holds.
Margins judge(bool completed, const std::optional<DomainTable>& domain, double maxAxial_N, double mRd_kNm, double vRd_N,
              bool column, const DesignActions& a)
{
    Margins m;
    m.MRd_kNm = mRd_kNm;
    m.VRd_kN = vRd_N / 1000;
    if (!completed) return m;
    bool bending = false;
    if (column) {
        if (!domain) return m;
        const SafetyFactor f = safetyFactor(*domain, {a.N_kN, a.M_kNm}, maxAxial_N / 1000);
        m.lambda = f.lambda;
        bending = f.inside;
    } else {
        bending = std::abs(a.M_kNm) <= mRd_kNm;
    }
    m.holds = bending && (!a.V_kN || std::abs(*a.V_kN) <= m.VRd_kN);
    return m;
}

// The existing section's analysis on a fresh record, as "Calcola" runs it first.
Margins existingMargins(BeamColumnForm& form, const Session& session, const DesignActions& a)
{
    // The record is rebuilt for each action so that nothing of the previous action remains. The
    // loader's result is not examined; a run-time error or the axial-load gate marks the analysis
    // unfinished. For a column, N = 850 kN goes into Nsd as 850000 N.
    form.record.emplace();
    loadExistingInputs(form, session);
    SectionRecord& p = *form.record;
    if (form.isColumn()) p.Nsd = a.N_kN * 1000; // the acting load typed as N
    ExistingSectionEvents events;
    bool completed = true;
    try {
        analyseExistingSection(p, memberOf(form), form.gammaSteelShear, events);
    } catch (const runtime::RuntimeError&) {
        completed = false;
    }
    completed = completed && !events.axialLoadTooHigh;
    return judge(completed, events.domain, p.NRd, p.MRd, p.Vrd, form.isColumn(), a);
}

// The jacketed analysis at t on a copy of the record the existing analysis left.
Margins jacketedMargins(BeamColumnForm& form, const Session& session, const SectionRecord& afterExisting,
                        const DesignActions& a)
{
    // The trial starts from the record that the existing analysis left for the same action; the
    // domain arrives through the callback, and the axial-load gate or an interruption marks the
    // analysis unfinished.
    form.record = afterExisting;
    loadStrengtheningInputs(form, session);
    SectionRecord& p = *form.record;
    JacketedSectionEvents events;
    std::optional<DomainTable> domain;
    analyseJacketedSection(
        p, memberOf(form), form.coverRemovalBox, form.gammaSteelShear,
        [&](const DomainTable& table) { domain = table; }, events);
    const bool completed = !events.axialLoadTooHigh && !events.interruptedBy;
    return judge(completed, domain, p.NRd_max, p.MRd_post, p.Vrd_post, form.isColumn(), a);
}

// The action with the least margin: the smallest lambda of a column, else the
// smallest resisting moment (they differ only with the acting load).
std::size_t governingOf(const std::vector<Margins>& margins)
{
    // A failing action replaces a holding one; between two with the same holds, the smaller lambda
    // wins, and without lambdas (beams) the earliest stays. For example, {holds, λ 1.4}, {fails},
    // {holds, λ 1.1} gives index 1.
    std::size_t best = 0;
    for (std::size_t i = 1; i < margins.size(); ++i) {
        const Margins& m = margins[i];
        const Margins& b = margins[best];
        if (m.holds != b.holds ? !m.holds : (m.lambda && b.lambda ? *m.lambda < *b.lambda : false)) best = i;
    }
    return best;
}

JacketSizing answer(SizingOutcome outcome, int t_mm, const Margins& m)
{
    return {outcome, t_mm, m.lambda, m.MRd_kNm, m.VRd_kN};
}

} // namespace

JacketSizing sizeJacket(const BeamColumnForm& base, const Session& caller, const DesignActions& actions)
{
    return sizeJacket(base, caller, std::span<const DesignActions>(&actions, 1));
}

JacketSizing sizeJacket(const BeamColumnForm& base, const Session& caller, std::span<const DesignActions> actions)
{
    // With no member option or no actions, and when the input check fails on the thinnest trial
    // form, an empty JacketSizing is returned; the recording interface keeps every trial from
    // opening a dialog.
    if ((!base.columnOption && !base.beamOption) || actions.empty()) return {};
    RecordingUserInterface quiet; // trials show no message boxes
    const Session session{caller.decimalSeparator, caller.language, caller.dataDir, &quiet};
    BeamColumnForm form = formWithJacket(base, session, kSizingMinJacket_mm);
    if (checkInputs(form, session)) return {};
    // The existing analysis depends on a column's acting load: one record per action.
    std::vector<SectionRecord> afterExisting;
    std::vector<Margins> existing;
    for (const DesignActions& a : actions) {
        existing.push_back(existingMargins(form, session, a));
        afterExisting.push_back(*form.record);
    }
    std::size_t governing = governingOf(existing);
    // When every action holds without a jacket, the answer is thickness 0 with the governing
    // action's margins.
    if (std::all_of(existing.begin(), existing.end(), [](const Margins& m) { return m.holds; }))
        return answer(SizingOutcome::ExistingHolds, 0, existing[governing]);
    Margins last;
    std::size_t lastFailed = 0; // tried first at the next thickness: it most often fails again
    // Each thickness first retries the action that failed last, and only if it holds are the
    // others checked, stopping at the first failure, which is retried next. For example, if A
    // holds and B fails at 20 mm, the trial at 21 mm starts with B.
    for (int t = kSizingMinJacket_mm; t <= kSizingMaxJacket_mm; ++t) {
        BeamColumnForm trial = formWithJacket(base, session, t);
        // Each trial is rebuilt from base, so it takes the shear steel factor from the form that
        // the input check and existing analyses ran on.
        trial.gammaSteelShear = form.gammaSteelShear;
        last = jacketedMargins(trial, session, afterExisting[lastFailed], actions[lastFailed]);
        if (!last.holds) continue;
        std::vector<Margins> all(actions.size());
        bool every = true;
        for (std::size_t i = 0; i < actions.size() && every; ++i) {
            all[i] = i == lastFailed ? last : jacketedMargins(trial, session, afterExisting[i], actions[i]);
            if (!all[i].holds) every = false, lastFailed = i, last = all[i];
        }
        if (every) return answer(SizingOutcome::Found, t, all[governingOf(all)]);
    }
    // Past the largest thickness, the answer carries thickness 0 and the margins of the last
    // failing trial.
    return answer(SizingOutcome::NoneUpToMax, 0, last);
}

std::string sizingLine(std::int16_t language, const JacketSizing& sizing, char decimalSeparator)
{
    // When a language has no text, the Italian line is used; λ is added only when the sizing has
    // one, and InputsMissing gives the incomplete-inputs line, like any outcome not listed.
    auto pick = [language](const char* it, const char* es, const char* en) {
        const char* text = byLanguage(language, it, es, en);
        return std::string(text ? text : it);
    };
    switch (sizing.outcome) {
    case SizingOutcome::Found: {
        std::string line =
            pick("Spessore minimo del ringrosso per questo punto: ", "Espesor mínimo del recrecido para este punto: ",
                 "Minimum jacket thickness for this point: ") +
            std::to_string(sizing.t_mm) + " mm";
        if (sizing.lambda) line += " (\u03bb = " + lambdaText(*sizing.lambda, decimalSeparator) + ")";
        return line;
    }
    case SizingOutcome::ExistingHolds:
        return pick("La sezione esistente regge questo punto senza ringrosso",
                    "La sección existente resiste este punto sin recrecido",
                    "The existing section carries this point without a jacket");
    case SizingOutcome::NoneUpToMax:
        return pick("Nessun ringrosso fino a 150 mm regge questo punto",
                    "Ningún recrecido hasta 150 mm resiste este punto", "No jacket up to 150 mm carries this point");
    case SizingOutcome::InputsMissing: break;
    }
    return pick("Dati incompleti per il calcolo del ringrosso", "Datos incompletos para el cálculo del recrecido",
                "The inputs for the jacket calculation are incomplete");
}

} // namespace hpc::beamcolumn
