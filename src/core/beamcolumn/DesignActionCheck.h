#pragma once
// Every design action of a table checked against a calculated beam or column:
// a column's safety factor on each domain (before and after the jacket), a
// beam's |M| / MRd and, with a design shear, |V| / VRd before and after.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "beamcolumn/BeamColumnForm.h"
#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/JacketSizing.h"
#include "interaction/DomainChart.h"
#include "interaction/SafetyFactor.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

struct ActionOutcome {
    std::optional<SafetyFactor> existing; // column: against "SdF"
    std::optional<SafetyFactor> jacketed; // column: against "SdP"
    std::optional<double> momentRatio, momentRatioAfter; // beam: |M| / MRd, |M| / MRd after
    std::optional<double> shearRatio, shearRatioAfter; // with V: |V| / VRd, |V| / VRd after
    bool holds = false; // on the final section: jacketed when the jacket was calculated
};

struct ActionCheck {
    bool checked = false; // false: the calculation left nothing to check against
    bool column = false;
    bool jacketed = false; // the final section is the jacketed one
    std::vector<ActionOutcome> outcomes; // one per action, in order
    std::size_t governing = 0; // smallest lambda (column) or largest ratio (beam), first of equals
    bool allHold = false;
};

// Against the results of the form's last "Calcola": a column's domains as their
// files hold them (as the viewer reads them, with the maximum axial loads as
// caps), a beam's MRd and VRd from the record when their boxes show a value.
ActionCheck checkActions(const BeamColumnForm& form, std::span<const NamedAction> actions, char decimalSeparator);

// The actions as markers of the domain chart: the governing one and those the
// final section does not carry flagged. Plain markers when nothing was checked.
std::vector<ChartAction> chartActions(const ActionCheck& check, std::span<const NamedAction> actions);

// The actions as the jacket sizing takes them.
std::vector<DesignActions> sizingActions(std::span<const NamedAction> actions);

} // namespace hpc::beamcolumn
