#include "interaction/DomainChart.h"

#include <algorithm>
#include <cmath>

#include "interaction/DomainLock.h"
#include "project/LineFile.h"
#include "runtime/Convert.h"
#include "runtime/RuntimeError.h"

namespace hpc {

namespace {

constexpr double kMargin_twips = 200;
constexpr double kMarkerRadius_twips = 100;
constexpr double kActionHalfSide_twips = 45;
constexpr double kActionNameHeight_twips = 140; // 7 points
constexpr Rgb kActionGrey{64, 64, 64};
constexpr int kCurveWidth_px = 3;
constexpr int kNTicks = 6;
constexpr int kMTicks = 4;
constexpr double kTickHeight_twips = 160; // 8 points
constexpr double kTitleHeight_twips = 180; // 9 points

// Largest |N|, largest |M| and smallest N, all starting at 0.
struct Extremes {
    double nAbs = 0, mAbs = 0, nMin = 0;

    void include(const DomainPoint& p)
    {
        nAbs = std::max(nAbs, std::abs(p.N_kN));
        mAbs = std::max(mAbs, std::abs(p.M_kNm));
        nMin = std::min(nMin, p.N_kN);
    }
};

// From (N, M) to canvas twips. N spans the width between the margins, from the
// smallest N on the left to the largest |N| on the right; ±Mabs fall on the
// top and bottom margins.
struct Scales {
    double sx, sy, x0, yAxis;

    double x(double n) const { return x0 + sx * n; }
    double y(double m) const { return yAxis - sy * m; }
};

Scales scalesFor(const Extremes& e)
{
    if (!std::isfinite(e.nAbs) || !std::isfinite(e.mAbs)) runtime::raise(runtime::Overflow);
    const double nSpan = std::abs(e.nMin) + e.nAbs;
    if (nSpan == 0 || e.mAbs == 0) runtime::raise(runtime::DivisionByZero);
    const double sx = (kDomainCanvasWidth - 2 * kMargin_twips) / nSpan;
    const double sy = (kDomainCanvasHeight / 2 - kMargin_twips) / e.mAbs;
    return {sx, sy, kMargin_twips + sx * std::abs(e.nMin), kDomainCanvasHeight / 2};
}

// The integer part of a tick value as plain digits; any whole number a double
// holds below 2^63 prints.
std::string tickText(double value)
{
    const double whole = std::trunc(value);
    if (!(std::abs(whole) < 9.2e18)) runtime::raise(runtime::Overflow);
    return std::to_string(static_cast<long long>(whole));
}

void drawAxes(const Scales& s, std::vector<SketchItem>& items)
{
    const double w = kDomainCanvasWidth, h = kDomainCanvasHeight, m = kMargin_twips;
    items.push_back(SketchLine{s.x0, h - m, s.x0, m, colours::black, false, 1});
    items.push_back(SketchLine{50, s.yAxis, w - m, s.yAxis, colours::black, false, 1});
}

void drawTicksAndGrid(const Extremes& e, const Scales& s, std::vector<SketchItem>& items)
{
    const double w = kDomainCanvasWidth, h = kDomainCanvasHeight, m = kMargin_twips;
    // N tick values centred under their places, kept whole inside the canvas
    // (the last one sits on the right margin); a negative one whose place lies
    // left of the canvas is not printed.
    const double tN = e.nAbs / kNTicks;
    for (int i = 1; i <= kNTicks; ++i) {
        const double x = s.x(i * tN);
        items.push_back(
            SketchText{x, s.yAxis + m, tickText(i * tN), colours::red, kTickHeight_twips, false, TextAnchor::Centre});
        if (s.x(-i * tN) >= 0)
            items.push_back(SketchText{s.x(-i * tN), s.yAxis + m, tickText(-i * tN), colours::red, kTickHeight_twips,
                                       false, TextAnchor::Centre});
        items.push_back(SketchLine{x, m, x, h - m, colours::lightGrey, false, 1});
    }
    const double tM = e.mAbs / kMTicks;
    for (int j = 1; j <= kMTicks; ++j) {
        items.push_back(SketchText{s.x0, s.y(j * tM), tickText(j * tM), colours::red, kTickHeight_twips, false});
        items.push_back(SketchText{s.x0, s.y(-j * tM), tickText(-j * tM), colours::red, kTickHeight_twips, false});
        items.push_back(SketchLine{m, s.y(j * tM), w - m, s.y(j * tM), colours::lightGrey, false, 1});
        items.push_back(SketchLine{m, s.y(-j * tM), w - m, s.y(-j * tM), colours::lightGrey, false, 1});
    }
}

// Rows 2 to 200 are joined; rows 1 and 201-205 count in the scales only.
void drawCurves(const DomainTable& existing, const std::optional<DomainTable>& strengthened, const Scales& s,
                std::vector<SketchItem>& items)
{
    auto segment = [&](const DomainTable& t, int k, Rgb colour) {
        const DomainPoint& a = t[static_cast<std::size_t>(k - 1)];
        const DomainPoint& b = t[static_cast<std::size_t>(k - 2)];
        items.push_back(
            SketchLine{s.x(a.N_kN), s.y(a.M_kNm), s.x(b.N_kN), s.y(b.M_kNm), colour, false, kCurveWidth_px});
    };
    for (int k = 3; k <= 200; ++k) {
        if (strengthened) segment(*strengthened, k, colours::black);
        segment(existing, k, colours::blue);
    }
}

// A design value as typed: the point is the decimal separator, and so is a
// comma, which would otherwise end the number and drop its decimals.
double designValue(std::string box)
{
    std::replace(box.begin(), box.end(), ',', '.');
    return runtime::val(box);
}

bool filled(const std::string& box) { return box.find_first_not_of(" \t") != std::string::npos; }

// Each action a filled square with its name to the upper right (lower right at
// the top of the canvas); the governing
// one is drawn last, so that no other covers it.
void drawActions(const std::vector<ChartAction>& actions, const Scales& s, std::vector<SketchItem>& items)
{
    auto draw = [&](const ChartAction& a) {
        const Rgb colour = a.governing ? colours::red : a.holds ? kActionGrey : colours::orange;
        const double x = s.x(a.point.N_kN), y = s.y(a.point.M_kNm);
        const double half = a.governing ? 1.5 * kActionHalfSide_twips : kActionHalfSide_twips;
        items.push_back(SketchRect{x - half, y - half, x + half, y + half, colour, SketchFill::Solid, colour});
        // The name goes below the square where above it would leave the canvas
        // (an action at the top of the M scale).
        const double above = y - 2 * half - kActionNameHeight_twips;
        items.push_back(SketchText{x + 2 * half, above >= 0 ? above : y + 2 * half, a.name, colour,
                                   kActionNameHeight_twips, a.governing});
    };
    for (const ChartAction& a : actions)
        if (!a.governing) draw(a);
    for (const ChartAction& a : actions)
        if (a.governing) draw(a);
}

// The chart of the domains as read, with the design point typed in the boxes.
void layOutTables(const DomainTable& existing, const std::optional<DomainTable>& strengthened,
                  const std::string& designN, const std::string& designM, DomainChart& chart,
                  const MaxAxialLoads& maxAxial, const std::vector<ChartAction>& actions)
{
    Extremes extremes;
    for (const DomainPoint& p : existing) extremes.include(p);
    if (strengthened)
        for (const DomainPoint& p : *strengthened) extremes.include(p);
    const DomainPoint design{designValue(designN), designValue(designM)};
    chart.design = design;
    if (filled(designN) || filled(designM)) {
        chart.existingFactor = safetyFactor(existing, design, maxAxial.existing_kN);
        if (strengthened) chart.strengthenedFactor = safetyFactor(*strengthened, design, maxAxial.strengthened_kN);
    }
    // The design point enlarges the chart, but the smallest N stays the domain's.
    extremes.nAbs = std::max(extremes.nAbs, std::abs(design.N_kN));
    extremes.mAbs = std::max(extremes.mAbs, std::abs(design.M_kNm));
    for (const ChartAction& a : actions) extremes.include(a.point);

    const Scales scales = scalesFor(extremes);
    chart.labelNLeft = scales.x0 + kMargin_twips;
    drawAxes(scales, chart.items);
    drawTicksAndGrid(extremes, scales, chart.items);
    drawCurves(existing, strengthened, scales, chart.items);
    drawActions(actions, scales, chart.items);
    chart.items.push_back(SketchCircle{scales.x(design.N_kN), scales.y(design.M_kNm), kMarkerRadius_twips, colours::red,
                                       colours::black, kCurveWidth_px});
}

} // namespace

bool layOutDomainChart(const DomainChartInput& input, DomainChart& chart, const MaxAxialLoads& maxAxial)
{
    // Both files read as one calculation left them: no calculation of another
    // process sharing the folder deletes or rewrites them meanwhile.
    const DomainFolderLock lock(input.folder, DomainFolderLock::Shared);
    const std::optional<std::filesystem::path> existingFile = findFileIgnoringCase(input.folder, kExistingDomainFile);
    if (!existingFile) return false;
    const DomainTable existing = readDomainTable(*existingFile, input.decimalSeparator);
    std::optional<DomainTable> strengthened;
    if (input.strengthened)
        if (const auto file = findFileIgnoringCase(input.folder, kJacketedDomainFile))
            strengthened = readDomainTable(*file, input.decimalSeparator);
    layOutTables(existing, strengthened, input.designN, input.designM, chart, maxAxial, input.actions);
    return true;
}

bool layOutDomainChart(const CalculatedDomains& domains, bool strengthened, char decimalSeparator,
                       const DesignPointText& design, DomainChart& chart, const std::vector<ChartAction>& actions)
{
    if (!domains.existing) return false;
    const DomainTable existing = asWritten(*domains.existing, decimalSeparator);
    std::optional<DomainTable> jacketed;
    if (strengthened && domains.jacketed) jacketed = asWritten(*domains.jacketed, decimalSeparator);
    layOutTables(existing, jacketed, design.N, design.M, chart,
                 {domains.existingMaxAxial_kN, domains.jacketedMaxAxial_kN}, actions);
    return true;
}

void keepDomainsWithAxisTitles(DomainChart& chart)
{
    if (!chart.labelNLeft) return;
    std::erase_if(chart.items, [](const SketchItem& item) { return std::holds_alternative<SketchCircle>(item); });
    const double x0 = *chart.labelNLeft - kMargin_twips;
    chart.items.push_back(
        SketchText{*chart.labelNLeft, kDomainLabelNTop, "N [kN]", colours::black, kTitleHeight_twips});
    chart.items.push_back(SketchText{x0 + kMargin_twips / 2, 0, "M [kNm]", colours::black, kTitleHeight_twips});
}

} // namespace hpc
