#include "beamcolumn/SectionSketch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/Checked.h"

namespace hpc::beamcolumn {

namespace {

// Room left around the drawing, twips (400 on each side).
constexpr double kMargin = 800;
// Radius of the symbol of the larger bar area, twips.
constexpr double kBarRadius = 80;
// Axis labels sit 100 twips above the axis; the left one 250 twips before it.
constexpr double kLabelRise = 100;
constexpr double kLabelGapRight = 10;
constexpr double kLabelWidth = 250;
// Room a label takes, twips: "X*" in bold 9 points with its line spacing.
constexpr double kLabelHeight = 260;

// Model (mm, origin bottom-left of the outline, y up) to canvas twips (y down).
struct Scale {
    double A = 0; // twips per mm
    double ox = 0, oy = 0;
    double height = 0;
    double X(double x_mm) const { return ox + A * x_mm; }
    double Y(double y_mm) const { return height - A * y_mm - oy; }
};

Scale sketchScale(const SectionRecord& p, const SketchOptions& o)
{
    const std::int32_t width_mm = runtime::add32(runtime::add32(p.b, p.b1), p.b2);
    const std::int32_t height_mm = runtime::add32(runtime::add32(p.H, p.h1), p.h2); // h2 is 0 for a beam
    Scale s;
    s.height = o.canvasHeight;
    s.A = std::min(runtime::div(o.canvasWidth - kMargin, width_mm), runtime::div(o.canvasHeight - kMargin, height_mm));
    s.ox = (o.canvasWidth - s.A * runtime::add32(p.b, p.b1)) / 2;
    s.oy = (o.canvasHeight - s.A * runtime::add32(p.H, p.h1)) / 2;
    return s;
}

SketchRect modelRect(const Scale& s, double x1, double y1, double x2, double y2, Rgb border, SketchFill fill,
                     Rgb fillColour)
{
    return {s.X(x1), s.Y(y2), s.X(x2), s.Y(y1), border, fill, fillColour};
}

SketchRect existingSection(const SectionRecord& p, const Scale& s, SketchFill fill, Rgb fillColour)
{
    return modelRect(s, p.b1, p.h1, runtime::add32(p.b1, p.b), runtime::add32(p.h1, p.H), colours::red, fill,
                     fillColour);
}

// The jacketed outline: a column is wrapped on four faces; the jacket of a beam
// stops under the floor slab of depth q cast on its top.
SketchRect outline(const SectionRecord& p, const SketchOptions& o, const Scale& s)
{
    const std::int32_t width_mm = runtime::add32(runtime::add32(p.b, p.b1), p.b2);
    const std::int32_t top_mm =
        o.column ? runtime::add32(runtime::add32(p.H, p.h1), p.h2) : runtime::sub32(runtime::add32(p.H, p.h1), p.q);
    return modelRect(s, 0, 0, width_mm, top_mm, colours::black, SketchFill::Solid, colours::grey);
}

// Label positions of one axis: right of the section and left of it, each kept
// whole inside the canvas.
struct AxisLabels {
    double rightX, leftX, top;
};

AxisLabels axisLabels(double y, const SketchRect& frame, const SketchOptions& o)
{
    const double rightX = std::min(1.1 * frame.right + kLabelGapRight, o.canvasWidth - kLabelWidth);
    const double leftX = std::max(0.8 * frame.left - kLabelWidth, 0.0);
    const double top = std::clamp(y - kLabelRise, 0.0, o.canvasHeight - kLabelHeight);
    return {rightX, leftX, top};
}

void drawNeutralAxis(double y, const char* label, Rgb colour, const SketchRect& frame, const AxisLabels& at,
                     std::vector<SketchItem>& items)
{
    items.push_back(SketchLine{1.1 * frame.right, y, 0.8 * frame.left, y, colour, true});
    items.push_back(SketchText{at.rightX, at.top, label, colour});
    items.push_back(SketchText{at.leftX, at.top, label, colour});
}

// The second label moves clear of the first when the axes lie close together:
// to the side of the first it is on, or below it when that side has no room.
AxisLabels clearOf(AxisLabels second, const AxisLabels& first, const SketchOptions& o)
{
    if (std::abs(second.top - first.top) >= kLabelHeight) return second;
    const double above = first.top - kLabelHeight, below = first.top + kLabelHeight;
    const bool goAbove = second.top < first.top ? above >= 0 : below > o.canvasHeight - kLabelHeight;
    second.top = goAbove ? above : below;
    return second;
}

// Draws the axes found by the calculation; returns the colour of the last
// label, which also outlines the bar symbols.
Rgb drawNeutralAxes(const SectionRecord& p, const SketchOptions& o, const Scale& s, const SketchRect& frame,
                    std::vector<SketchItem>& items)
{
    // Depths are measured from the compressed top face: of the existing section
    // for "X" and for a beam's "X*", of the jacketed outline for a column's "X*".
    const double topOfExisting_mm = runtime::add32(p.H, p.h1);
    Rgb last = colours::black;
    std::optional<AxisLabels> existing;
    if (o.existingAxisFound) {
        const double y = s.Y(topOfExisting_mm - p.neutralAxis);
        existing = axisLabels(y, frame, o);
        drawNeutralAxis(y, "X", colours::red, frame, *existing, items);
        last = colours::red;
    }
    if (!o.jacket || !o.jacketedAxisFound) return last;
    const double yPost = o.column ? frame.top + s.A * p.neutralAxis_post : s.Y(topOfExisting_mm - p.neutralAxis_post);
    AxisLabels labels = axisLabels(yPost, frame, o);
    if (existing) labels = clearOf(labels, *existing, o);
    drawNeutralAxis(yPost, "X*", colours::black, frame, labels, items);
    return colours::black;
}

// Bar symbols on the section's vertical centre line, the larger area with the
// larger circle. Without cover removal they sit on the bar axes, C inside the
// faces; with cover removal they touch the faces from inside.
void drawBars(const SectionRecord& p, const SketchOptions& o, const Scale& s, Rgb outlineColour,
              std::vector<SketchItem>& items)
{
    const double largerArea = std::max(p.Afsup, p.Afinf);
    const double rTop = runtime::div(kBarRadius * p.Afsup, largerArea);
    const double rBottom = runtime::div(kBarRadius * p.Afinf, largerArea);
    const int k = o.coverRemoval ? 0 : 1;
    const double x = s.ox + s.A * runtime::add32(runtime::add32(p.b, p.b1), p.b2) / 2;
    const double yTop = s.Y(runtime::sub32(runtime::add32(p.H, p.h1), k * p.C)) + (1 - k) * rTop;
    const double yBottom = s.Y(runtime::add32(p.h1, k * p.C)) - (1 - k) * rBottom;
    items.push_back(SketchCircle{x, yTop, rTop, outlineColour, colours::lightGrey});
    items.push_back(SketchCircle{x, yBottom, rBottom, outlineColour, colours::lightGrey});
}

} // namespace

void drawSection(const SectionRecord& p, const SketchOptions& options, std::vector<SketchItem>& items)
{
    const Scale s = sketchScale(p, options);
    SketchRect frame;
    if (options.jacket) {
        frame = outline(p, options, s);
        items.push_back(frame);
        items.push_back(existingSection(p, s, SketchFill::Solid, colours::white));
        items.push_back(existingSection(p, s, SketchFill::DownwardHatch, colours::lightGrey));
    } else {
        frame = existingSection(p, s, SketchFill::UpwardHatch, colours::lightGrey);
        items.push_back(frame);
    }
    Rgb textColour = colours::black;
    if (p.calculated) textColour = drawNeutralAxes(p, options, s, frame, items);
    drawBars(p, options, s, textColour, items);
}

} // namespace hpc::beamcolumn
