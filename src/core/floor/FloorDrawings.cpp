#include "floor/FloorDrawings.h"

#include <algorithm>

#include "runtime/Checked.h"

namespace hpc::floor {

namespace {

// Room left around the drawing, twips (250 on each side).
constexpr double kMargin = 500;
// Radius of the symbol of the larger bar area, twips, whatever the scale.
constexpr double kBarRadius = 50;
// Axis labels: 100 twips above the axis, beyond its right end and before its left end.
constexpr double kLabelRise = 100;
constexpr double kLabelGapRightPre = 100;
constexpr double kLabelGapRightPost = 50;
constexpr double kLabelWidth = 250;

constexpr Rgb kSectionGrey{200, 192, 192};
constexpr Rgb kToppingGrey{64, 64, 64};
constexpr Rgb kBarBlue{0, 0, 255};
constexpr Rgb kAxisRed{255, 0, 0};

struct Canvas {
    double width, height;
};

// Model (mm, x from the web's centre line, y up from the bottom face) to canvas
// twips, centred horizontally on the web and with equal margins above and below.
struct Scale {
    double c = 0; // twips per mm
    double width = 0, height = 0, margin = 0;
    double X(double x_mm) const { return width / 2 + c * x_mm; }
    double Y(double y_mm) const { return height - c * y_mm - margin; }
};

// Half widths of the web and the slab, rounded like the whole numbers they are stored in.
struct Section {
    double halfWeb_mm, halfSlab_mm;
    double ha_mm, H_mm, top_mm; // top_mm: top of the topping (H when there is none)
};

Section sectionOf(const SectionRecord& p)
{
    return {static_cast<double>(runtime::toLong(p.b / 2.0)), static_cast<double>(runtime::toLong(p.Bs / 2.0)),
            static_cast<double>(p.ha), static_cast<double>(p.H), static_cast<double>(runtime::add32(p.H, p.hR))};
}

SketchRect modelRect(const Scale& s, double x1, double y1, double x2, double y2, Rgb border, SketchFill fill,
                     Rgb fillColour)
{
    return {s.X(std::min(x1, x2)),
            s.Y(std::max(y1, y2)),
            s.X(std::max(x1, x2)),
            s.Y(std::min(y1, y2)),
            border,
            fill,
            fillColour};
}

SketchRect filled(const Scale& s, double x1, double y1, double x2, double y2, Rgb colour)
{
    return modelRect(s, x1, y1, x2, y2, colour, SketchFill::Solid, colour);
}

SketchRect compressedZone(const Scale& s, double x1, double y1, double x2, double y2, SketchFill hatch)
{
    return modelRect(s, x1, y1, x2, y2, kAxisRed, hatch, kAxisRed);
}

// Scale, web and slab filled grey, black outline. The height to fit includes
// the topping when it is ticked, so all three canvases share one scale.
Scale setUp(const SectionRecord& p, const DrawingOptions& o, Canvas canvas, std::vector<SketchItem>& items)
{
    const Section sec = sectionOf(p);
    const double fitHeight_mm = o.topping ? sec.top_mm : sec.H_mm;
    Scale s;
    s.width = canvas.width;
    s.height = canvas.height;
    s.c = std::min(runtime::div(canvas.width - kMargin, p.Bs), runtime::div(canvas.height - kMargin, fitHeight_mm));
    s.margin = (canvas.height - s.c * fitHeight_mm) / 2;

    const double w = sec.halfWeb_mm, f = sec.halfSlab_mm;
    items.push_back(filled(s, -w, 0, w, sec.ha_mm, kSectionGrey));
    items.push_back(filled(s, -f, sec.ha_mm, f, sec.H_mm, kSectionGrey));
    const double corners[8][2] = {{-w, 0},       {w, 0},         {w, sec.ha_mm},  {f, sec.ha_mm},
                                  {f, sec.H_mm}, {-f, sec.H_mm}, {-f, sec.ha_mm}, {-w, sec.ha_mm}};
    for (int i = 0; i < 8; ++i) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 8];
        items.push_back(SketchLine{s.X(a[0]), s.Y(a[1]), s.X(b[0]), s.Y(b[1]), colours::black, false});
    }
    return s;
}

void drawTopping(const SectionRecord& p, const Scale& s, std::vector<SketchItem>& items)
{
    const Section sec = sectionOf(p);
    items.push_back(filled(s, -sec.halfSlab_mm, sec.H_mm, sec.halfSlab_mm, sec.top_mm, kToppingGrey));
}

// One circle per bar layer on the web's centre line, at the bar axes; the larger
// area gets the full radius.
void drawBars(const SectionRecord& p, const Scale& s, std::vector<SketchItem>& items)
{
    const double largerArea = std::max(p.Afsup, p.Afinf);
    const double rTop = runtime::div(kBarRadius * p.Afsup, largerArea);
    const double rBottom = runtime::div(kBarRadius * p.Afinf, largerArea);
    items.push_back(SketchCircle{s.X(0), s.Y(runtime::sub32(p.H, p.C)), rTop, kBarBlue, kBarBlue});
    items.push_back(SketchCircle{s.X(0), s.Y(p.C), rBottom, kBarBlue, kBarBlue});
}

// Dash-dot axis across the slab width at height y_mm, labelled at both ends.
void drawAxis(const SectionRecord& p, const Scale& s, double y_mm, const char* label, double gapRight,
              std::vector<SketchItem>& items)
{
    const Section sec = sectionOf(p);
    const double right = s.X(sec.halfSlab_mm), left = s.X(-sec.halfSlab_mm), y = s.Y(y_mm);
    items.push_back(SketchLine{right, y, left, y, kAxisRed, true});
    items.push_back(SketchText{right + gapRight, y - kLabelRise, label, kAxisRed});
    items.push_back(SketchText{left - kLabelWidth, y - kLabelRise, label, kAxisRed});
}

} // namespace

void drawSection(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items)
{
    const Scale s = setUp(p, options, {kSectionCanvasWidth, kSectionCanvasHeight}, items);
    if (options.topping) drawTopping(p, s, items);
    drawBars(p, s, items);
}

void drawExistingAxis(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items)
{
    const Scale s = setUp(p, options, {kAxisCanvasWidth, kAxisCanvasHeight}, items);
    const Section sec = sectionOf(p);
    const double x = p.neutralAxis;
    const double w = sec.halfWeb_mm, f = sec.halfSlab_mm;
    constexpr SketchFill hatch = SketchFill::DownwardHatch;
    if (options.midSpan) {
        // Slab on top compressed; below the slab the web as well.
        const double axis_mm = sec.H_mm - x;
        drawAxis(p, s, axis_mm, "X", kLabelGapRightPre, items);
        if (x >= p.hs) {
            items.push_back(compressedZone(s, f, sec.H_mm, -f, sec.ha_mm, hatch));
            items.push_back(compressedZone(s, w, sec.ha_mm, -w, axis_mm, hatch));
        } else {
            items.push_back(compressedZone(s, f, sec.H_mm, -f, axis_mm, hatch));
        }
    } else {
        // Over a support the web is compressed from the bottom face.
        items.push_back(compressedZone(s, -w, 0, w, x, hatch));
        drawAxis(p, s, x, "X", kLabelGapRightPre, items);
    }
    drawBars(p, s, items);
}

void drawToppedAxis(const SectionRecord& p, const DrawingOptions& options, std::vector<SketchItem>& items)
{
    const Scale s = setUp(p, options, {kAxisCanvasWidth, kAxisCanvasHeight}, items);
    if (options.topping) {
        drawTopping(p, s, items);
        const Section sec = sectionOf(p);
        const double x = p.neutralAxis_post;
        const double w = sec.halfWeb_mm, f = sec.halfSlab_mm;
        constexpr SketchFill hatch = SketchFill::UpwardHatch;
        if (options.midSpan) {
            // Depth measured from the top of the topping.
            const double axis_mm = sec.top_mm - x;
            if (x < runtime::add32(p.hR, p.hs)) {
                items.push_back(compressedZone(s, f, axis_mm, -f, sec.top_mm, hatch));
            } else {
                items.push_back(compressedZone(s, f, sec.ha_mm, -f, sec.top_mm, hatch));
                items.push_back(compressedZone(s, w, sec.ha_mm, -w, axis_mm, hatch));
            }
            drawAxis(p, s, axis_mm, "X*", kLabelGapRightPost, items);
        } else {
            items.push_back(compressedZone(s, -w, 0, w, x, hatch));
            drawAxis(p, s, x, "X*", kLabelGapRightPost, items);
        }
    }
    drawBars(p, s, items);
}

} // namespace hpc::floor
