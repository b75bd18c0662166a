// The section sketch: scale and offsets, jacket outline, neutral axes and bar
// symbols, in canvas twips.

#include <gtest/gtest.h>

#include "beamcolumn/SectionSketch.h"
#include "runtime/RuntimeError.h"

using namespace hpc;
using namespace hpc::beamcolumn;

namespace {

// Builds a record from width b, height H, cover C and the top and bottom bar areas; every other
// field keeps the value SectionRecord gives it by default, so the jacket sizes and q count only
// where a test sets them.
SectionRecord section(int b, int H, int C, int Afsup, int Afinf)
{
    SectionRecord p;
    p.b = b;
    p.H = H;
    p.C = C;
    p.Afsup = Afsup;
    p.Afinf = Afinf;
    return p;
}

// A 300 x 300 mm core with a 50 mm jacket on all four sides, so the outline is 400 x 400 mm.
SectionRecord jacketedColumn()
{
    SectionRecord p = section(300, 300, 30, 603, 603);
    p.b1 = p.b2 = p.h1 = p.h2 = 50;
    return p;
}

// Default SketchOptions draw a plain section with no jacket and no column flag.
std::vector<SketchItem> draw(const SectionRecord& p, SketchOptions o = {})
{
    std::vector<SketchItem> items;
    drawSection(p, o, items);
    return items;
}

// Keeps only the items of one alternative, in draw order, so index 0 is always the first item of
// that kind drawn.
template <typename T>
std::vector<T> itemsOf(const std::vector<SketchItem>& items)
{
    std::vector<T> out;
    for (const auto& item : items)
        if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
    return out;
}

} // namespace

TEST(SectionSketch, PlainSectionIsScaledToTheTighterDirectionAndCentred)
{
    // A = min(3895 / 300, 3295 / 500) = 6.59 twips per mm.
    const auto rects = itemsOf<SketchRect>(draw(section(300, 500, 30, 603, 603)));
    ASSERT_EQ(rects.size(), 1u);
    const SketchRect& r = rects[0];
    // The width is 6.59 x 300 = 1977 twips and the height is 6.59 x 500 = 3295 twips, so height is
    // the tighter direction and fills its span.
    EXPECT_NEAR(r.right - r.left, 1977, 1e-9);
    EXPECT_NEAR(r.bottom - r.top, 3295, 1e-9);
    // Centred across the 4695-twip canvas: (4695 - 1977) / 2 = 1359; the top here sits at 400
    // twips.
    EXPECT_NEAR(r.left, (4695 - 1977) / 2.0, 1e-9);
    EXPECT_NEAR(r.top, 400, 1e-9);
    EXPECT_EQ(r.border, colours::red);
    EXPECT_EQ(r.fill, SketchFill::UpwardHatch);
}

TEST(SectionSketch, JacketedColumnDrawsGreyOutlineThenHatchedSectionInside)
{
    SketchOptions o;
    o.jacket = o.column = true;
    const auto rects = itemsOf<SketchRect>(draw(jacketedColumn(), o));
    // The rectangles come in draw order: the grey jacket outline, a solid white rectangle, then
    // the existing section, whose hatch turns downward once a jacket is drawn.
    ASSERT_EQ(rects.size(), 3u);
    // Outline 400 x 400 mm at A = 3295 / 400.
    const double A = 3295.0 / 400;
    EXPECT_NEAR(rects[0].right - rects[0].left, 400 * A, 1e-9);
    EXPECT_NEAR(rects[0].bottom - rects[0].top, 400 * A, 1e-9);
    EXPECT_EQ(rects[0].fillColour, colours::grey);
    EXPECT_EQ(rects[1].fill, SketchFill::Solid);
    EXPECT_EQ(rects[1].fillColour, colours::white);
    EXPECT_EQ(rects[2].fill, SketchFill::DownwardHatch);
    // The existing section is offset from the outline corner by b1 and h1: 50 x 8.2375 = 411.875
    // twips each way.
    EXPECT_NEAR(rects[2].left - rects[0].left, 50 * A, 1e-9);
    EXPECT_NEAR(rects[2].top - rects[0].top, 50 * A, 1e-9);
}

TEST(SectionSketch, BeamJacketStopsUnderTheSlab)
{
    SectionRecord p = section(300, 500, 30, 603, 603);
    p.b1 = p.b2 = 40;
    p.h1 = 50;
    p.q = 150;
    SketchOptions o;
    o.jacket = true;
    const auto rects = itemsOf<SketchRect>(draw(p, o));
    // The outline is 300 + 40 + 40 = 380 mm wide and 500 + 50 = 550 mm tall; min(10.25, 5.99)
    // picks the height.
    const double A = std::min(3895.0 / 380, 3295.0 / 550);
    // The jacket height is H + h1 - q = 400 mm, so the jacket ends at the underside of the 150 mm
    // slab.
    EXPECT_NEAR(rects[0].bottom - rects[0].top, (500 + 50 - 150) * A, 1e-9);
    // The existing section rises above the jacket into the slab.
    EXPECT_NEAR(rects[0].top - rects[2].top, 150 * A, 1e-9);
}

TEST(SectionSketch, NeutralAxesOnlyAfterACalculation)
{
    SectionRecord p = jacketedColumn();
    SketchOptions o;
    o.jacket = o.column = true;
    EXPECT_TRUE(itemsOf<SketchLine>(draw(p, o)).empty());
    EXPECT_TRUE(itemsOf<SketchText>(draw(p, o)).empty());

    // The axis depth is given in mm: X = 100 and X* = 120.
    p.calculated = true;
    p.neutralAxis = 100;
    p.neutralAxis_post = 120;
    const auto items = draw(p, o);
    const auto lines = itemsOf<SketchLine>(items);
    const auto texts = itemsOf<SketchText>(items);
    const auto outline = itemsOf<SketchRect>(items)[0];
    const auto existing = itemsOf<SketchRect>(items)[2];
    const double A = 3295.0 / 400;
    ASSERT_EQ(lines.size(), 2u);
    // "X" from the top of the existing section, "X*" from the top of the outline.
    EXPECT_NEAR(lines[0].y1, existing.top + 100 * A, 1e-9);
    EXPECT_NEAR(lines[1].y1, outline.top + 120 * A, 1e-9);
    // The axis runs from 1.1 times the outline's right edge to 0.8 times its left edge, in canvas
    // twips; with left 700 and right 3995, that is from 4394.5 to 560.
    EXPECT_NEAR(lines[0].x1, 1.1 * outline.right, 1e-9);
    EXPECT_NEAR(lines[0].x2, 0.8 * outline.left, 1e-9);
    EXPECT_TRUE(lines[0].dashDot);
    EXPECT_EQ(lines[0].colour, colours::red);
    EXPECT_EQ(lines[1].colour, colours::black);
    // Each axis gets a label at both ends: texts[0] and [1] belong to X, and [2] and [3] belong to
    // X*.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "X");
    EXPECT_EQ(texts[2].text, "X*");
    // Right of the axis end, but no further than the canvas lets a label stand whole.
    EXPECT_NEAR(texts[0].left, std::min(1.1 * outline.right + 10, 4695.0 - 250), 1e-9);
    // The left label is 250 twips wide and ends where the axis starts: 560 - 250 = 310.
    EXPECT_NEAR(texts[1].left, 0.8 * outline.left - 250, 1e-9);
    EXPECT_NEAR(texts[0].top, lines[0].y1 - 100, 1e-9);
}

// Axis labels are written whole inside the canvas and never over each other.
TEST(SectionSketch, AxisLabelsStayInsideAndApart)
{
    struct Case {
        const char* what;
        int b, H;
        double neutralAxis, neutralAxis_post;
    };
    // clang-format off
    const Case cases[] = {
        {"axes 1 mm apart", 300, 500, 200, 201},
        {"axes on top of each other", 300, 500, 200, 200},
        {"square section, labels at the right edge", 500, 500, 250, 240},
        {"wide section", 2000, 300, 150, 160},
        {"axes at the top face", 300, 500, 0, 0},
        {"axes at the bottom face", 300, 500, 500, 600},
    };
    // clang-format on
    for (const Case& c : cases) {
        SectionRecord p = section(c.b, c.H, 30, 603, 603);
        p.b1 = p.b2 = p.h1 = p.h2 = 50;
        p.calculated = true;
        p.neutralAxis = c.neutralAxis;
        p.neutralAxis_post = c.neutralAxis_post;
        SketchOptions o;
        o.jacket = o.column = true;
        const auto texts = itemsOf<SketchText>(draw(p, o));
        ASSERT_EQ(texts.size(), 4u) << c.what;
        for (const SketchText& t : texts) {
            EXPECT_GE(t.left, 0) << c.what;
            // Each label is treated as a box 250 twips wide and 260 twips tall.
            EXPECT_LE(t.left + 250, o.canvasWidth) << c.what;
            EXPECT_GE(t.top, 0) << c.what;
            EXPECT_LE(t.top + 260, o.canvasHeight) << c.what;
        }
        // "X" and "X*" on the same side at least one label height apart.
        EXPECT_GE(std::abs(texts[2].top - texts[0].top), 260) << c.what;
    }
}

TEST(SectionSketch, NoAxisWhereTheAxialLoadCheckStoppedTheAnalysis)
{
    SectionRecord p = jacketedColumn();
    p.calculated = true;
    SketchOptions o;
    o.jacket = o.column = true;
    // With no existing axis, only X* is drawn, with its two labels.
    o.existingAxisFound = false;
    auto texts = itemsOf<SketchText>(draw(p, o));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "X*");
    // Once neither axis was found, nothing of the axes is drawn at all.
    o.jacketedAxisFound = false;
    EXPECT_TRUE(itemsOf<SketchLine>(draw(p, o)).empty());
    EXPECT_TRUE(itemsOf<SketchText>(draw(p, o)).empty());
}

TEST(SectionSketch, BeamAxisAfterStrengtheningIsMeasuredFromTheExistingTop)
{
    SectionRecord p = section(300, 500, 30, 603, 603);
    p.h1 = 50;
    p.q = 150;
    p.calculated = true;
    p.neutralAxis_post = 80;
    SketchOptions o;
    o.jacket = true;
    const auto items = draw(p, o);
    const auto existing = itemsOf<SketchRect>(items)[2];
    // With no side jacket the outline is 300 mm wide; A = min(12.98, 5.99), so the height governs.
    const double A = std::min(3895.0 / 300, 3295.0 / 550);
    // lines[1] is X*. For this beam it is measured from the top of the existing section, which
    // stands above the jacket into the slab.
    EXPECT_NEAR(itemsOf<SketchLine>(items)[1].y1, existing.top + 80 * A, 1e-9);
}

TEST(SectionSketch, BarSymbols)
{
    struct Case {
        const char* what;
        int Afsup, Afinf;
        bool coverRemoval;
        double rTop, rBottom;
        double topBelowFace_mm, bottomAboveFace_mm; // centre from the face, in mm
    };
    // clang-format off
    const Case cases[] = {
        {"larger bottom area", 402, 804, false, 40, 80, 30, 30},
        {"equal areas", 603, 603, false, 80, 80, 30, 30},
        {"cover removal touches the faces", 402, 804, true, 40, 80, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SketchOptions o;
        o.coverRemoval = c.coverRemoval;
        const auto items = draw(section(300, 500, 30, c.Afsup, c.Afinf), o);
        const auto face = itemsOf<SketchRect>(items)[0];
        const auto bars = itemsOf<SketchCircle>(items);
        // A plain 300 x 500 section gives A = 6.59.
        const double A = 3295.0 / 500;
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_NEAR(bars[0].radius, c.rTop, 1e-9);
        EXPECT_NEAR(bars[1].radius, c.rBottom, 1e-9);
        EXPECT_NEAR(bars[0].centreX, (face.left + face.right) / 2, 1e-9);
        // With cover removal, a bar's edge touches the face, so its centre lies one radius in;
        // otherwise the centre lies at C = 30 mm, which is 30 x 6.59 = 197.7 twips.
        const double topGap = c.coverRemoval ? c.rTop : c.topBelowFace_mm * A;
        const double bottomGap = c.coverRemoval ? c.rBottom : c.bottomAboveFace_mm * A;
        EXPECT_NEAR(bars[0].centreY - face.top, topGap, 1e-9);
        EXPECT_NEAR(face.bottom - bars[1].centreY, bottomGap, 1e-9);
        EXPECT_EQ(bars[0].fill, colours::lightGrey);
    }
}

TEST(SectionSketch, BarOutlineTakesTheColourOfTheLastAxisLabel)
{
    SectionRecord p = section(300, 500, 30, 603, 603);
    // Before a calculation the outline is black; with calculated set it becomes red, even though
    // this section has no jacket.
    EXPECT_EQ(itemsOf<SketchCircle>(draw(p))[0].outline, colours::black);
    p.calculated = true;
    EXPECT_EQ(itemsOf<SketchCircle>(draw(p))[0].outline, colours::red);
}

TEST(SectionSketch, DegenerateRecordsRaiseAndKeepWhatWasDrawn)
{
    // Adding b1 = 1 to the largest 32-bit width makes the total width overflow.
    SectionRecord tooWide = section(2147483647, 500, 30, 603, 603);
    tooWide.b1 = 1;
    // With zero width the error comes before anything is drawn; with both bar areas at 0, the face
    // rectangle is already drawn when the overflow is raised.
    struct Case {
        const char* what;
        SectionRecord p;
        int error;
        size_t itemsDrawn;
    };
    // clang-format off
    const Case cases[] = {
        {"empty form: zero width", section(0, 0, 0, 0, 0), runtime::DivisionByZero, 0},
        {"both bar areas 0", section(300, 500, 30, 0, 0), runtime::Overflow, 1},
        {"dimensions overflow 32 bits", tooWide, runtime::Overflow, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SketchItem> items;
        try {
            // drawSection appends to the caller's vector, so the items drawn before the error stay
            // in it.
            drawSection(c.p, {}, items);
            ADD_FAILURE() << "no error raised";
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_EQ(items.size(), c.itemsDrawn);
    }
}
