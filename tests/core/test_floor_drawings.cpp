// The floor section drawings: scale, outline, topping, bars, neutral axis and
// compressed zone in canvas twips, and the run-time errors of a drawing.

#include <gtest/gtest.h>

#include "FloorFixture.h"
#include "floor/FloorDrawings.h"

namespace hpc::testing {
namespace {

using floor::DecBox;
using floor::DrawingOptions;
using floor::IntBox;

template <typename T>
std::vector<T> itemsOf(const std::vector<SketchItem>& items)
{
    std::vector<T> out;
    for (const auto& item : items)
        if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
    return out;
}

std::vector<SketchRect> hatched(const std::vector<SketchItem>& items)
{
    std::vector<SketchRect> out;
    for (const SketchRect& r : itemsOf<SketchRect>(items))
        if (r.fill != SketchFill::Solid) out.push_back(r);
    return out;
}

void expectRect(const SketchRect& r, double left, double top, double right, double bottom)
{
    EXPECT_NEAR(r.left, left, 1e-6);
    EXPECT_NEAR(r.top, top, 1e-6);
    EXPECT_NEAR(r.right, right, 1e-6);
    EXPECT_NEAR(r.bottom, bottom, 1e-6);
}

// The worked strip, 40 mm topping. The large canvas (4692 x 2412) is governed by
// the height: 1912 / 280 mm twips per mm, 250 twips above and below; the slab
// 500 mm wide is centred on x = 2346.
TEST(FloorDrawings, SectionCanvasOfTheWorkedStripWithTopping)
{
    std::vector<SketchItem> items;
    floor::drawSection(workedFloorRecord(40), DrawingOptions{true, true}, items);
    const double c = 1912.0 / 280.0;
    const auto lines = itemsOf<SketchLine>(items);
    ASSERT_EQ(lines.size(), 8u);
    // Corner 1 (-50, 0) to corner 2 (50, 0) along the bottom face.
    EXPECT_NEAR(lines[0].x1, 2346 - 50 * c, 1e-6);
    EXPECT_NEAR(lines[0].y1, 2162, 1e-6);
    EXPECT_NEAR(lines[0].x2, 2346 + 50 * c, 1e-6);
    // Corner 5 (250, 240): top right of the slab.
    EXPECT_NEAR(lines[4].x1, 2346 + 250 * c, 1e-6);
    EXPECT_NEAR(lines[4].y1, 2162 - 240 * c, 1e-6);
    const auto rects = itemsOf<SketchRect>(items);
    ASSERT_EQ(rects.size(), 3u); // web, slab, topping
    expectRect(rects[2], 2346 - 250 * c, 250, 2346 + 250 * c, 2162 - 240 * c);
    EXPECT_EQ(rects[2].fillColour, (Rgb{64, 64, 64}));
    const auto bars = itemsOf<SketchCircle>(items);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].centreY, 2162 - 220 * c, 1e-6); // top bars, 20 mm below the slab's top
    EXPECT_NEAR(bars[0].radius, 50.0 * 100 / 157, 1e-9);
    EXPECT_NEAR(bars[1].centreY, 2162 - 20 * c, 1e-6);
    EXPECT_EQ(bars[1].radius, 50);
    EXPECT_EQ(bars[1].centreX, 2346);
}

TEST(FloorDrawings, BarRadiiFollowTheAreasNotTheScale)
{
    struct Case {
        std::int32_t Afsup, Afinf;
        double rTop, rBottom;
    };
    for (const Case& k : {Case{100, 200, 25, 50}, Case{300, 300, 50, 50}, Case{400, 100, 50, 12.5}}) {
        SectionRecord p = workedFloorRecord();
        p.Afsup = k.Afsup;
        p.Afinf = k.Afinf;
        std::vector<SketchItem> items;
        floor::drawSection(p, {}, items);
        const auto bars = itemsOf<SketchCircle>(items);
        EXPECT_EQ(bars[0].radius, k.rTop) << k.Afsup << "/" << k.Afinf;
        EXPECT_EQ(bars[1].radius, k.rBottom) << k.Afsup << "/" << k.Afinf;
    }
}

// A slab much wider than deep: the width governs, the drawing touches the side
// margins of 250 twips.
TEST(FloorDrawings, WideSlabIsScaledToTheWidth)
{
    SectionRecord p = workedFloorRecord();
    p.Bs = 2000;
    std::vector<SketchItem> items;
    floor::drawSection(p, {}, items);
    const auto slab = itemsOf<SketchRect>(items)[1];
    EXPECT_NEAR(slab.left, 250, 1e-9);
    EXPECT_NEAR(slab.right, 4692 - 250, 1e-9);
}

// The small canvases (2350 x 2136) of the worked strip share the scale of the
// topped height: min(1850 / 500, 1636 / 280) = 3.7 twips per mm, 550 twips
// above and below; x = 1175 on the web's centre line.
struct AxisCase {
    const char* name;
    bool support;
    bool post;
    double zoneLeft, zoneRight, zoneFixedY; // the zone's edge on the compressed face
    double axisAtZeroDepth, axisPerDepth; // canvas y of the axis = a + k * x
    const char* label;
    double rightLabelLeft;
};

class FloorAxisDrawing : public FloorFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(FloorAxisDrawing, AxisAndCompressedZoneWhereTheNumbersPutThem)
{
    const AxisCase& k = GetParam();
    typeWorkedSection();
    if (k.support) support();
    tickTopping("40");
    ASSERT_EQ(floor::calculate(form, session), std::nullopt);
    ASSERT_TRUE(ui.messages.empty());
    const SectionRecord& p = *form.record;
    const double x = k.post ? p.neutralAxis_post : p.neutralAxis;
    ASSERT_GT(x, 0);
    if (!k.support) {
        ASSERT_LT(x, 40); // within the slab (and topping): one hatched rectangle
    }
    const auto& items = k.post ? form.picture3 : form.picture2;

    const auto zones = hatched(items);
    ASSERT_EQ(zones.size(), 1u);
    const double axisY = k.axisAtZeroDepth + k.axisPerDepth * x;
    const double top = k.support ? axisY : k.zoneFixedY;
    const double bottom = k.support ? k.zoneFixedY : axisY;
    expectRect(zones[0], k.zoneLeft, top, k.zoneRight, bottom);
    EXPECT_EQ(zones[0].fill, k.post ? SketchFill::UpwardHatch : SketchFill::DownwardHatch);
    EXPECT_NEAR(bottom - top, 3.7 * x, 1e-6); // compressed depth to scale

    const auto lines = itemsOf<SketchLine>(items);
    ASSERT_EQ(lines.size(), 9u);
    const SketchLine& axis = lines[8];
    EXPECT_TRUE(axis.dashDot);
    EXPECT_NEAR(axis.y1, axisY, 1e-6);
    EXPECT_NEAR(axis.x1, 2100, 1e-6); // across the slab width
    EXPECT_NEAR(axis.x2, 250, 1e-6);
    const auto labels = itemsOf<SketchText>(items);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, k.label);
    EXPECT_NEAR(labels[0].left, k.rightLabelLeft, 1e-6);
    EXPECT_NEAR(labels[0].top, axisY - 100, 1e-6);
    EXPECT_NEAR(labels[1].left, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    FloorDrawings, FloorAxisDrawing,
    ::testing::Values(
        // Mid-span before the topping: the slab's top at y = 1586 - 3.7 * 240 = 698.
        AxisCase{"MidSpanExisting", false, false, 250, 2100, 698, 698, 3.7, "X", 2200},
        // Mid-span with the topping: depth from the topping's top at y = 550.
        AxisCase{"MidSpanTopped", false, true, 250, 2100, 550, 550, 3.7, "X*", 2150},
        // Over a support the web (100 mm: 990 to 1360) is compressed from the bottom face at y = 1586.
        AxisCase{"SupportExisting", true, false, 990, 1360, 1586, 1586, -3.7, "X", 2200},
        AxisCase{"SupportTopped", true, true, 990, 1360, 1586, 1586, -3.7, "X*", 2150}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Axis below the slab at mid-span: the whole slab and the web down to the axis.
TEST(FloorDrawings, DeepAxisHatchesTheSlabAndTheWebAboveIt)
{
    SectionRecord p = workedFloorRecord();
    p.neutralAxis = 100;
    p.neutralAxis_post = 150;
    std::vector<SketchItem> pre, post;
    floor::drawExistingAxis(p, DrawingOptions{true, true}, pre);
    floor::drawToppedAxis(p, DrawingOptions{true, true}, post);
    const auto zonesPre = hatched(pre);
    ASSERT_EQ(zonesPre.size(), 2u);
    expectRect(zonesPre[0], 250, 698, 2100, 698 + 3.7 * 40);
    expectRect(zonesPre[1], 990, 698 + 3.7 * 40, 1360, 698 + 3.7 * 100);
    const auto zonesPost = hatched(post);
    ASSERT_EQ(zonesPost.size(), 2u);
    expectRect(zonesPost[0], 250, 550, 2100, 550 + 3.7 * 80);
    expectRect(zonesPost[1], 990, 550 + 3.7 * 80, 1360, 550 + 3.7 * 150);
}

TEST(FloorDrawings, WithoutToppingTheToppedCanvasHasNoAxis)
{
    SectionRecord p = workedFloorRecord();
    p.neutralAxis_post = 20;
    std::vector<SketchItem> items;
    floor::drawToppedAxis(p, DrawingOptions{false, true}, items);
    EXPECT_TRUE(hatched(items).empty());
    EXPECT_TRUE(itemsOf<SketchText>(items).empty());
    EXPECT_EQ(itemsOf<SketchLine>(items).size(), 8u);
    EXPECT_EQ(itemsOf<SketchCircle>(items).size(), 2u);
}

// Run-time errors of the drawings: each is shown once, the drawing keeps what
// it drew before the error, the others are drawn and the results stay.
TEST_F(FloorFixture, BothBarAreasZeroLeaveTheOutlineWithoutBars)
{
    typeWorkedSection();
    wholeBoxes(IntBox::Afinf) = "0";
    wholeBoxes(IntBox::Afsup) = "0";
    floor::canvasClick(form, session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Overflow");
    EXPECT_EQ(itemsOf<SketchLine>(form.picture1).size(), 8u);
    EXPECT_TRUE(itemsOf<SketchCircle>(form.picture1).empty());
    EXPECT_FALSE(form.axisPanelsVisible);
}

TEST_F(FloorFixture, ZeroSlabWidthIsRefusedAndReportedByEachDrawing)
{
    typeWorkedSection();
    decimalBoxes(DecBox::Bs) = "0";
    EXPECT_EQ(floor::calculate(form, session), boxRef(DecBox::Bs)); // refused at mid-span too
    // A record of no slab width stops each drawing on its own.
    decimalBoxes(DecBox::Bs) = "500";
    ASSERT_EQ(floor::calculate(form, session), std::nullopt);
    form.record->Bs = 0;
    ui.messages.clear();
    floor::drawSectionPicture(form, session);
    floor::drawAxisPictures(form, session);
    std::vector<std::string> shown;
    for (const Message& m : ui.messages) shown.push_back(m.text);
    EXPECT_EQ(shown, std::vector<std::string>(3, "Division by zero"));
    EXPECT_TRUE(form.picture1.empty() && form.picture2.empty() && form.picture3.empty());
    EXPECT_TRUE(form.picture2Visible && form.picture3Visible);
}

} // namespace
} // namespace hpc::testing
