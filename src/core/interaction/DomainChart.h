#pragma once
// The chart of the interaction-domain viewer as a list of drawing primitives in
// canvas twips (origin at the canvas's top-left corner, y down): axes, tick
// values, grid, the existing (blue) and strengthened (black) domains and the
// design point. N (kN, compression positive) runs to the right, M (kNm) upward.
// The window paints the list; this code decides every coordinate.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Sketch.h"
#include "interaction/DomainFile.h"
#include "interaction/SafetyFactor.h"

namespace hpc {

// Canvas size at design, twips.
inline constexpr double kDomainCanvasWidth = 8535;
inline constexpr double kDomainCanvasHeight = 5775;
// Top of the window's "N" label on the canvas; only its left edge follows the
// M axis.
inline constexpr double kDomainLabelNTop = 3000;

// A design action drawn on the chart: a small square with its name beside it,
// red for the governing one, orange for one the final domain does not hold,
// dark grey otherwise.
struct ChartAction {
    std::string name;
    DomainPoint point; // N (kN), M (kNm)
    bool governing = false;
    bool holds = true;
};

// What the drawing reads from the window and the machine.
struct DomainChartInput {
    std::filesystem::path folder; // where the calculation wrote "SdF.txt" and "SdP.txt"
    char decimalSeparator = ','; // of the files
    bool strengthened = false; // showStrengthened = 1: draw the jacketed domain too
    std::string designN; // the boxes as typed; '.' or ',' is the decimal point
    std::string designM;
    std::vector<ChartAction> actions; // the table of design actions, if any; the chart takes them all in
};

// Maximum axial load of each section (kN), when known: caps the safety factors.
struct MaxAxialLoads {
    std::optional<double> existing_kN;
    std::optional<double> strengthened_kN;
};

struct DomainChart {
    std::vector<SketchItem> items;
    // Left edge of the "N" label, twips: beside the M axis. Unset until the
    // scales are known.
    std::optional<double> labelNLeft;
    // The design point as read from the boxes (kN, kNm).
    DomainPoint design;
    // Safety factors of the design point, set when a box is filled and the
    // domain was read.
    std::optional<SafetyFactor> existingFactor;
    std::optional<SafetyFactor> strengthenedFactor;
};

// The chart as a document shows it, without the window's labels and boxes:
// the design-point marker is left out (the actions' markers stay), and the axes get their titles, "N [kN]"
// where the window puts its "N" label (below the N axis, beside the M axis)
// and "M [kNm]" beside the top of the M axis. Nothing changes on a chart that
// was not drawn.
void keepDomainsWithAxisTitles(DomainChart& chart);

// Draws the domains into `chart` (which should start empty). False, with the
// chart untouched, when there is no "SdF.txt". A domain file that is short or
// holds a field that is not a number, or a domain of no extent, throws
// runtime::RuntimeError and leaves in `chart` what was drawn up to that point.
bool layOutDomainChart(const DomainChartInput& input, DomainChart& chart, const MaxAxialLoads& maxAxial = {});

// The design point as typed in the viewer's boxes; '.' or ',' is the decimal point.
struct DesignPointText {
    std::string N;
    std::string M;
};

// Draws the domains one calculation holds in memory, as their files show them:
// every value is the one its field holds, rounded to the hundredth and written
// with `decimalSeparator`, so that chart and factors are those of the files.
// The jacketed domain is drawn when `strengthened`; each section's maximum
// axial load caps its factor. False, with the chart untouched, without an
// existing domain. A value its field cannot hold, or a domain of no extent,
// throws runtime::RuntimeError as the files' version does. Every design action
// of `actions` is drawn as a named square, and the chart takes them all in.
bool layOutDomainChart(const CalculatedDomains& domains, bool strengthened, char decimalSeparator,
                       const DesignPointText& design, DomainChart& chart, const std::vector<ChartAction>& actions = {});

} // namespace hpc
