// Bending and shear of the floor T-section before and after the HPC topping,
// checked on the worked strip and on the sections that take the searches and
// the shear formulas to their edges.

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "FloorFixture.h"
#include "floor/FloorAnalysis.h"
#include "runtime/Format.h"

namespace hpc::testing {
namespace {

using floor::analyseExistingFloor;
using floor::analyseToppedFloor;
using floor::AnalysisProgress;

std::string twoDecimals(double v) { return runtime::format(v, "##0.00", ','); }
std::string kN(double newtons) { return twoDecimals(newtons / 1000); }

constexpr bool kMidSpan = true;
constexpr bool kSupport = false;

double yieldStrain(const SectionRecord& p) { return p.fyd / p.Esteel; }

TEST(FloorAnalysis, WorkedStripAtMidSpanBeforeTheTopping)
{
    SectionRecord p = workedFloorRecord();
    const AnalysisProgress progress = analyseExistingFloor(p, kMidSpan);
    ASSERT_TRUE(progress.complete());
    EXPECT_EQ(twoDecimals(p.neutralAxis), "10,97");
    EXPECT_LT(p.neutralAxis, p.hs); // compressed zone inside the slab
    EXPECT_EQ(twoDecimals(p.MRd), "11,21");
    // Top bars just below the neutral axis yield in tension; the bottom bars
    // yield too, tension positive until the driver turns the sign.
    EXPECT_DOUBLE_EQ(p.eps_sup, -yieldStrain(p));
    EXPECT_DOUBLE_EQ(p.eps_inf, yieldStrain(p));
    EXPECT_EQ(p.effectiveDepth, 220);
    EXPECT_EQ(kN(p.Vrd), "20,93");
    EXPECT_EQ(kN(p.Vrd_min), "8,67");
    EXPECT_TRUE(p.calculated);
}

TEST(FloorAnalysis, WorkedStripOverTheSupportBeforeTheTopping)
{
    SectionRecord p = workedFloorRecord();
    ASSERT_TRUE(analyseExistingFloor(p, kSupport).complete());
    EXPECT_EQ(twoDecimals(p.neutralAxis), "20,21");
    EXPECT_LT(p.neutralAxis, p.ha); // compressed zone inside the web
    EXPECT_EQ(twoDecimals(p.MRd), "-6,66");
    EXPECT_DOUBLE_EQ(p.eps_sup, -yieldStrain(p)); // top bars in tension
    EXPECT_GT(p.eps_inf, 0); // bottom bars compressed
    EXPECT_EQ(kN(p.Vrd), "20,93"); // shear does not depend on the section
}

TEST(FloorAnalysis, WorkedStripAtMidSpanWithA40mmTopping)
{
    SectionRecord p = workedFloorRecord(40);
    const AnalysisProgress progress = analyseToppedFloor(p, kMidSpan);
    ASSERT_TRUE(progress.complete());
    EXPECT_TRUE(progress.bendingDone);
    EXPECT_EQ(twoDecimals(p.neutralAxis_post), "4,94");
    EXPECT_LE(p.neutralAxis_post, p.hR); // inside the topping
    EXPECT_DOUBLE_EQ(p.eps_sup_post, -yieldStrain(p));
    EXPECT_DOUBLE_EQ(p.eps_inf_post, -yieldStrain(p));
    EXPECT_EQ(twoDecimals(p.MRd_post / 1e6), "14,62"); // stored in N*mm
    EXPECT_EQ(p.effectiveDepth_post, 260);
    EXPECT_EQ(kN(p.Vrd_post), "22,48");
    EXPECT_EQ(kN(p.Vrdf_min), "9,65");
    // The existing section's strains are not touched by the topped analysis.
    EXPECT_EQ(p.eps_sup, 0);
    EXPECT_EQ(p.eps_inf, 0);
}

TEST(FloorAnalysis, WorkedStripOverTheSupportWithA40mmTopping)
{
    SectionRecord p = workedFloorRecord(40);
    const double toppingCrackingStrain = p.eps_HPC;
    ASSERT_TRUE(analyseToppedFloor(p, kSupport).complete());
    EXPECT_EQ(twoDecimals(p.neutralAxis_post), "80,50");
    EXPECT_LE(p.neutralAxis_post, p.ha);
    EXPECT_EQ(twoDecimals(p.MRd_post / 1e6), "-30,02");
    // The curvature is governed by the topping: its top keeps its cracking
    // strain while the bottom fibre stays below 0.0035.
    const int HT = p.H + p.hR;
    const double curvature = toppingCrackingStrain / (HT - p.neutralAxis_post);
    EXPECT_LT(curvature, 0.0035 / p.neutralAxis_post);
    EXPECT_NEAR(p.eps_HPC, toppingCrackingStrain, 1e-15);
    EXPECT_NEAR(p.eps_inf_post, (p.neutralAxis_post - p.C) * curvature, 1e-12);
}

TEST(FloorAnalysis, BarsTooHeavyToBalanceLeaveTheAxisJustBeyondTheDepth)
{
    SectionRecord p = workedFloorRecord();
    p.Afinf = 100000, p.Afsup = 100000; // one step of the search moves the force sum by far more than the band
    ASSERT_TRUE(analyseExistingFloor(p, kMidSpan).complete());
    EXPECT_GT(p.neutralAxis, p.H);
    EXPECT_LE(p.neutralAxis, p.H + p.H / 10000.0 + 1e-9);
    EXPECT_TRUE(std::isfinite(p.MRd));
    EXPECT_NE(p.MRd, 0);
}

// k = 1 + (200/d)^0.5 up to 2; an effective depth below 200 mm caps it.
TEST(FloorAnalysis, ShearSizeFactorIsCappedAtTwo)
{
    struct Case {
        std::int32_t ha, hs, C;
        double k;
    };
    for (const Case c : {Case{120, 40, 20, 2.0}, Case{180, 40, 20, 2.0}, Case{200, 40, 20, 1 + std::sqrt(200.0 / 220)},
                         Case{400, 60, 60, 1 + std::sqrt(200.0 / 400)}}) {
        SectionRecord p = workedFloorRecord();
        p.ha = c.ha, p.hs = c.hs, p.H = c.ha + c.hs, p.C = c.C;
        ASSERT_TRUE(analyseExistingFloor(p, kMidSpan).complete());
        const double expectedMin = 0.035 * std::pow(c.k, 1.5) * std::sqrt(p.fck) * p.b * p.effectiveDepth;
        EXPECT_NEAR(p.Vrd_min, expectedMin, 1e-9 * expectedMin) << "d = " << p.effectiveDepth;
    }
}

TEST(FloorAnalysis, ShearBelowTheMinimumIsRaisedToIt)
{
    for (bool topped : {false, true}) {
        SectionRecord p = workedFloorRecord();
        p.Afinf = 1, p.Afsup = 1; // almost no longitudinal steel
        if (topped) {
            ASSERT_TRUE(analyseToppedFloor(p, kSupport).complete());
            EXPECT_EQ(p.Vrd_post, p.Vrdf_min);
        } else {
            ASSERT_TRUE(analyseExistingFloor(p, kSupport).complete());
            EXPECT_EQ(p.Vrd, p.Vrd_min);
        }
    }
}

// fcm below 8 MPa gives a negative fck: bending results are complete, the
// shear stops with the run-time error and keeps the zeros of the fresh record.
TEST(FloorAnalysis, ConcreteBelowEightMPaStopsAtTheShear)
{
    SectionRecord p = workedFloorRecord();
    p.fcm = 7, p.fcd = 7 / 1.35, p.fck = -1;
    const AnalysisProgress before = analyseExistingFloor(p, kMidSpan);
    EXPECT_TRUE(before.bendingDone);
    EXPECT_FALSE(before.shearDone);
    ASSERT_TRUE(before.interruptedBy);
    EXPECT_EQ(before.interruptedBy->description(), "Invalid procedure call or argument");
    EXPECT_NE(p.MRd, 0);
    EXPECT_EQ(p.Vrd, 0);
    EXPECT_EQ(p.Vrd_min, 0);
    EXPECT_FALSE(p.calculated);

    const AnalysisProgress after = analyseToppedFloor(p, kMidSpan);
    EXPECT_TRUE(after.bendingDone);
    EXPECT_FALSE(after.shearDone);
    EXPECT_EQ(p.Vrd_post, 0);
    EXPECT_EQ(p.Vrdf_min, 0);
    EXPECT_NE(p.MRd_post, 0);
}

struct FailureCase {
    const char* name;
    void (*spoil)(SectionRecord&);
    bool topped;
    const char* error;
    bool bendingDone;
};

// clang-format off
const FailureCase kFailures[] = {
    {"cover equal to the depth", [](SectionRecord& p) { p.C = p.H; }, false, "Division by zero", true},
    {"gross area beyond 32 bits", [](SectionRecord& p) { p.b = 100000, p.ha = 100000; }, false, "Overflow", false},
    {"depth with topping beyond 32 bits", [](SectionRecord& p) { p.hR = std::numeric_limits<std::int32_t>::max(); }, true,
     "Overflow", false},
    {"no steel modulus", [](SectionRecord& p) { p.Esteel = 0; }, false, "Division by zero", false},
    {"no steel modulus, topped", [](SectionRecord& p) { p.Esteel = 0; }, true, "Division by zero", false},
    {"zero web width", [](SectionRecord& p) { p.b = 0; }, false, "Division by zero", true},
    {"zero web width, topped", [](SectionRecord& p) { p.b = 0; }, true, "Division by zero", true},
};
// clang-format on

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FloorAnalysisFailure : public ::testing::TestWithParam<FailureCase> {};

// A run-time error ends the analysis where it happened and is returned; what was
// not reached keeps the zeros of the fresh record, and nothing is NaN or inf.
TEST_P(FloorAnalysisFailure, EndsAtTheErrorWithFiniteValues)
{
    const FailureCase& c = GetParam();
    for (bool midSpan : {kMidSpan, kSupport}) {
        SectionRecord p = workedFloorRecord();
        c.spoil(p);
        const AnalysisProgress progress = c.topped ? analyseToppedFloor(p, midSpan) : analyseExistingFloor(p, midSpan);
        ASSERT_TRUE(progress.interruptedBy) << c.name;
        EXPECT_EQ(progress.interruptedBy->description(), c.error) << c.name;
        EXPECT_EQ(progress.bendingDone, c.bendingDone) << c.name;
        EXPECT_FALSE(progress.shearDone) << c.name;
        if (!c.bendingDone) {
            EXPECT_EQ(c.topped ? p.neutralAxis_post : p.neutralAxis, 0) << c.name;
        }
        forEachField(p, [&](const char* field, double v) { EXPECT_TRUE(std::isfinite(v)) << c.name << " " << field; });
    }
}

INSTANTIATE_TEST_SUITE_P(FloorAnalysis, FloorAnalysisFailure, ::testing::ValuesIn(kFailures));

// When even the yield force of all the bars cannot balance a 0.1 mm deep HPC
// block, the topped mid-span section has no flexural result; shear still runs.
TEST(FloorAnalysis, TinyBarsUnderAToppingSkipTheMidSpanBending)
{
    SectionRecord p = workedFloorRecord();
    p.Afinf = 1, p.Afsup = 1;
    const AnalysisProgress progress = analyseToppedFloor(p, kMidSpan);
    EXPECT_TRUE(progress.complete());
    EXPECT_TRUE(progress.bendingSkipped);
    EXPECT_FALSE(progress.bendingDone);
    EXPECT_EQ(p.neutralAxis_post, 0);
    EXPECT_EQ(p.MRd_post, 0);
    EXPECT_TRUE(progress.shearDone);
    EXPECT_GT(p.Vrd_post, 0);
}

// Without a topping the mid-span search starts in the slab case and finds the
// existing section again with a finer step; over a support the cracking strain
// of the (absent) topping still limits the curvature at the top face.
TEST(FloorAnalysis, ZeroToppingKeepsTheExistingDepths)
{
    for (bool midSpan : {kMidSpan, kSupport}) {
        SectionRecord p = workedFloorRecord(0);
        ASSERT_TRUE(analyseExistingFloor(p, midSpan).complete());
        ASSERT_TRUE(analyseToppedFloor(p, midSpan).complete());
        EXPECT_EQ(p.effectiveDepth_post, p.effectiveDepth);
        EXPECT_EQ(kN(p.Vrd_post), kN(p.Vrd));
        EXPECT_GT(p.neutralAxis_post, 0);
        EXPECT_LE(p.neutralAxis_post, p.H);
        if (midSpan) {
            EXPECT_NEAR(p.neutralAxis_post, p.neutralAxis, 0.05);
            EXPECT_NEAR(p.MRd_post / 1e6, p.MRd, 0.005 * p.MRd); // the tolerance of the search differs
        }
    }
}

// A thick topping over a support pulls the neutral axis into the topping. The
// moment about mid-depth must then be the moment of the forces that balance the
// section: with their sum nearly zero it equals, within the tolerance, minus
// their moment about the bottom face, computed here independently.
TEST(FloorAnalysis, SupportAxisInsideTheToppingGivesTheMomentOfTheBalancedForces)
{
    SectionRecord p = workedFloorRecord(400);
    ASSERT_TRUE(analyseToppedFloor(p, kSupport).complete());
    const double x = p.neutralAxis_post;
    ASSERT_GT(x, p.H);
    const double HT = p.H + p.hR, Es = p.Esteel;
    struct Force {
        double N, y;
    };
    // clang-format off
    const Force forces[] = {
        {p.fcd * p.b * p.ha, p.ha / 2.0},
        {p.fcd * p.Bs * p.hs, p.ha + p.hs / 2.0},
        {0.8 * p.ffcd * p.Bs * (x - p.H), (p.H + x) / 2},
        {p.Afinf * p.eps_inf_post * Es, double(p.C)},
        {p.Afsup * p.eps_sup_post * Es, double(p.H - p.C)},
        {-(HT - x) * p.Bs * p.fftd, (x + HT) / 2},
    };
    // clang-format on
    double sum = 0, aboutBottom = 0;
    for (const Force& f : forces) {
        sum += f.N;
        aboutBottom += f.N * f.y;
    }
    const double tol = p.Nrd_post / 1000;
    EXPECT_LT(std::fabs(sum), tol);
    EXPECT_LT(p.MRd_post, 0);
    EXPECT_NEAR(p.MRd_post, -std::fabs(aboutBottom), tol * p.H / 2);
}

// Every search of the floor passes over blocks of trials that cannot balance.
// Over random sections, from ordinary strips to odd ones (heavy bars, no bars,
// deep toppings, a topping strain of zero or far above cracking, a topping
// area beyond 32 bits), before and after the topping, at mid-span and over the
// support, the record, progress and error must be bit for bit those of the
// searches run trial by trial, wherever the axis ends.
using Analysis = AnalysisProgress (*)(SectionRecord&, bool);

void expectSameAnalysis(const SectionRecord& start, bool midSpan, Analysis fast, Analysis plain, int& interrupted)
{
    SectionRecord p = start, reference = start;
    const AnalysisProgress got = fast(p, midSpan);
    const AnalysisProgress expected = plain(reference, midSpan);
    ASSERT_EQ(got.interruptedBy.has_value(), expected.interruptedBy.has_value());
    if (got.interruptedBy) {
        EXPECT_EQ(got.interruptedBy->description(), expected.interruptedBy->description());
        ++interrupted;
    }
    EXPECT_EQ(got.bendingDone, expected.bendingDone);
    EXPECT_EQ(got.bendingSkipped, expected.bendingSkipped);
    EXPECT_EQ(got.shearDone, expected.shearDone);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got.eps_concrete), std::bit_cast<std::uint64_t>(expected.eps_concrete));
    std::vector<std::uint64_t> fields;
    forEachField(reference, [&](const char*, double v) { fields.push_back(std::bit_cast<std::uint64_t>(v)); });
    std::size_t field = 0;
    forEachField(
        p, [&](const char* name, double v) { EXPECT_EQ(std::bit_cast<std::uint64_t>(v), fields[field++]) << name; });
}

TEST(FloorAnalysis, SearchShortCutsMatchTheTrialByTrialSearches)
{
    std::mt19937 random(20261213);
    const auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int inWeb = 0, inSlab = 0, inTopping = 0, unbalanced = 0, interrupted = 0;
    for (int i = 0; i < 600; ++i) {
        SectionRecord p = workedFloorRecord(whole(0, 120));
        const bool odd = i % 4 == 3;
        p.b = whole(odd ? 0 : 60, odd ? 3000 : 200);
        p.Bs = whole(odd ? 0 : 300, odd ? 5000 : 1200);
        p.ha = whole(odd ? 1 : 100, odd ? 2000 : 400);
        p.hs = whole(odd ? 1 : 30, odd ? 400 : 80);
        p.H = p.ha + p.hs;
        p.C = whole(odd ? 0 : 10, odd ? p.H : 40);
        p.Afinf = whole(0, odd ? 40000 : 1200);
        p.Afsup = whole(0, odd ? 40000 : 800);
        p.fcd = real(odd ? 0 : 8, 45) / 1.35;
        p.fyd = real(220, odd ? 2000 : 500) / 1.35;
        p.fftd = real(odd ? 0 : 3, 12) / 1.5;
        p.eps_HPC = i % 10 == 9 ? real(0, 0.05) * (i % 20 == 19 ? 0 : 1) : p.fftd / p.hpcTensileModulus;
        if (i % 50 == 49) p.hR = 60000, p.Bs = 40000; // the topping's tension beyond 32 bits: "Overflow"
        SCOPED_TRACE(::testing::Message()
                     << "case " << i << ": b " << p.b << " Bs " << p.Bs << " ha " << p.ha << " hs " << p.hs << " C "
                     << p.C << " hR " << p.hR << " Af " << p.Afinf << "/" << p.Afsup);
        for (bool midSpan : {kMidSpan, kSupport}) {
            expectSameAnalysis(p, midSpan, analyseExistingFloor, floor::detail::analyseExistingFloorTrialByTrial,
                               interrupted);
            expectSameAnalysis(p, midSpan, analyseToppedFloor, floor::detail::analyseToppedFloorTrialByTrial,
                               interrupted);
        }
        SectionRecord support = p;
        analyseToppedFloor(support, kSupport);
        const double x = support.neutralAxis_post;
        if (x > p.H + p.hR)
            ++unbalanced;
        else if (x > p.H)
            ++inTopping;
        else if (x > p.ha)
            ++inSlab;
        else
            ++inWeb;
    }
    // Every ending of the support search must be met, or the comparison above
    // went unchecked for it.
    EXPECT_GT(inWeb, 0);
    EXPECT_GT(inSlab, 0);
    EXPECT_GT(inTopping, 0);
    EXPECT_GT(unbalanced, 0);
    EXPECT_GT(interrupted, 0);
}

// The support search passes over runs of trials whose topping strain provably
// comes back unchanged, judged from the significands of the strain and of the
// remaining depth. The strains that sit on the edges of that judgement (a power
// of two, whose lower neighbour is nearer; a significand just above or just
// below one; the largest below two) and depths of the topped section that
// cross binades must give the trial-by-trial record bit for bit.
TEST(FloorAnalysis, SupportSearchStrainShortCutMatchesTheTrialByTrialSearch)
{
    const double strains[] = {std::ldexp(1.0, -10),
                              std::nextafter(std::ldexp(1.0, -10), 1.0),
                              std::nextafter(std::ldexp(1.0, -10), 0.0),
                              std::ldexp(1.5, -11),
                              std::nextafter(std::ldexp(2.0, -9), 0.0),
                              8.5 / 1.5 / 3800,
                              1.2e-4,
                              6.7e-5};
    const std::int32_t toppings[] = {1, 24, 40, 56, 120};
    int interrupted = 0;
    for (const double strain : strains)
        for (const std::int32_t hR : toppings) {
            SectionRecord p = workedFloorRecord(hR);
            p.eps_HPC = strain;
            SCOPED_TRACE(::testing::Message() << "strain " << strain << " hR " << hR);
            expectSameAnalysis(p, kSupport, analyseToppedFloor, floor::detail::analyseToppedFloorTrialByTrial,
                               interrupted);
        }
    EXPECT_EQ(interrupted, 0);
}

} // namespace
} // namespace hpc::testing
