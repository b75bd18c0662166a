/*
 * Checks each design action against the form's last calculation and turns the outcome into
 * domain-chart markers. checkActions learns which results exist from whether their result boxes
 * hold text. It then fills one ActionOutcome per action: a column through columnCheck's safety
 * factors on the stored domains, a beam through moment ratios against the record's MRd and
 * MRd_post, and shear ratios for either when the action carries V. holds, allHold and governing
 * are judged on the jacketed section when it was calculated and on the existing one otherwise;
 * chartActions reads that check back.
 */
#include "beamcolumn/DesignActionCheck.h"

#include <cmath>
#include <limits>

#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

namespace {

// Nothing when the resistance was not calculated; an infinite ratio when it is zero or negative,
// so such an action never holds. Example: M = -120 kNm against MRd = 150 gives 0.8.
std::optional<double> ratio(double demand, double resistance, bool available)
{
    if (!available) return std::nullopt;
    return resistance > 0 ? std::abs(demand) / resistance : std::numeric_limits<double>::infinity();
}

// How close the action comes to failing on the final section: 1 / lambda for a
// column, the largest ratio for a beam (a column's shear ratio counts too).
double demandOf(const ActionOutcome& o, bool jacketed)
{
    // Starting at 0 ranks an action with no factor and no ratio lowest; lambda = 1.25 gives 0.8,
    // lambda 0 gives infinity, and the larger of that and the moment and shear ratios is kept.
    double worst = 0;
    const auto& factor = jacketed ? o.jacketed : o.existing;
    if (factor) worst = factor->lambda > 0 ? 1 / factor->lambda : std::numeric_limits<double>::infinity();
    for (const auto& r : {jacketed ? o.momentRatioAfter : o.momentRatio, jacketed ? o.shearRatioAfter : o.shearRatio})
        if (r && *r > worst) worst = *r;
    return worst;
}

bool columnCheck(const BeamColumnForm& form, std::span<const NamedAction> actions, char sep, ActionCheck& check)
{
    const CalculatedDomains& d = form.domains;
    if (!d.existing) return false;
    // A RuntimeError while reading the domains or computing the factors leaves the column
    // unchecked: check.jacketed may already be set, but the caller returns before check.checked is
    // set.
    try {
        const DomainTable existing = asWritten(*d.existing, sep);
        const std::optional<DomainTable> jacketed =
            d.jacketed ? std::optional<DomainTable>(asWritten(*d.jacketed, sep)) : std::nullopt;
        check.jacketed = jacketed.has_value();
        std::vector<DomainPoint> points;
        points.reserve(actions.size());
        for (const NamedAction& a : actions) points.push_back({a.N_kN, a.M_kNm});
        const std::vector<SafetyFactor> before = safetyFactors(existing, points, d.existingMaxAxial_kN);
        const std::vector<SafetyFactor> after =
            jacketed ? safetyFactors(*jacketed, points, d.jacketedMaxAxial_kN) : std::vector<SafetyFactor>{};
        for (std::size_t i = 0; i < actions.size(); ++i) {
            check.outcomes[i].existing = before[i];
            if (jacketed) check.outcomes[i].jacketed = after[i];
        }
    } catch (const runtime::RuntimeError&) {
        return false;
    }
    return true;
}

} // namespace

ActionCheck checkActions(const BeamColumnForm& form, std::span<const NamedAction> actions, char decimalSeparator)
{
    ActionCheck check;
    check.column = form.isColumn();
    check.outcomes.resize(actions.size());
    if (!form.record) return check;
    const SectionRecord& p = *form.record;
    // A result box with text is how the check knows that quantity was calculated; an empty box
    // marks it as unavailable.
    const bool momentBefore = !form.result(ResultId::momentExisting).text.empty();
    const bool momentAfter = !form.result(ResultId::momentStrengthened).text.empty();
    const bool shearBefore = !form.result(ResultId::shearExisting).text.empty();
    const bool shearAfter = !form.result(ResultId::shearStrengthened).text.empty();
    if (check.column) {
        if (!columnCheck(form, actions, decimalSeparator, check)) return check;
    } else {
        if (!momentBefore) return check;
        // The beam's final section is the jacketed one only when MRd_post was shown; momentRatio
        // is always set here, so the dereference below never meets an empty ratio.
        check.jacketed = momentAfter;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            check.outcomes[i].momentRatio = ratio(actions[i].M_kNm, p.MRd, true);
            check.outcomes[i].momentRatioAfter = ratio(actions[i].M_kNm, p.MRd_post, momentAfter);
        }
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ActionOutcome& o = check.outcomes[i];
        if (actions[i].V_kN) {
            // Vrd and Vrd_post are divided by 1000 to compare with V in kN.
            o.shearRatio = ratio(*actions[i].V_kN, p.Vrd / 1000, shearBefore);
            o.shearRatioAfter = ratio(*actions[i].V_kN, p.Vrd_post / 1000, shearAfter);
        }
        const auto& factor = check.jacketed ? o.jacketed : o.existing;
        const auto& shear = check.jacketed ? o.shearRatioAfter : o.shearRatio;
        const bool bending =
            check.column ? factor && factor->inside : *(check.jacketed ? o.momentRatioAfter : o.momentRatio) <= 1;
        // An action with a design shear holds only if the final shear was calculated and its ratio
        // is at most 1; a column bends safely when its factor puts the point inside the domain.
        o.holds = bending && (!actions[i].V_kN || (shear && *shear <= 1));
    }
    check.checked = true;
    check.allHold = true;
    // Starting below zero makes the first action govern even when every demand is 0; the strict
    // comparison keeps the first of equal demands.
    double worst = -1;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        check.allHold = check.allHold && check.outcomes[i].holds;
        const double demand = demandOf(check.outcomes[i], check.jacketed);
        if (demand > worst) worst = demand, check.governing = i;
    }
    return check;
}

std::vector<ChartAction> chartActions(const ActionCheck& check, std::span<const NamedAction> actions)
{
    std::vector<ChartAction> markers;
    markers.reserve(actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Outside a completed check no marker is governing and every marker counts as holding,
        // which gives plain markers.
        const bool checked = check.checked && i < check.outcomes.size();
        markers.push_back({actions[i].name,
                           {actions[i].N_kN, actions[i].M_kNm},
                           checked && i == check.governing,
                           !checked || check.outcomes[i].holds});
    }
    return markers;
}

std::vector<DesignActions> sizingActions(std::span<const NamedAction> actions)
{
    std::vector<DesignActions> list;
    list.reserve(actions.size());
    for (const NamedAction& a : actions) list.push_back({a.N_kN, a.M_kNm, a.V_kN});
    return list;
}

} // namespace hpc::beamcolumn
