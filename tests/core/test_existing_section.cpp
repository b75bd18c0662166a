// The existing (unstrengthened) section: squash load and its gate, the forward
// neutral-axis sweep, shear with stirrups and the 205-row interaction domain.

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "AnalysisFixtures.h"
#include "beamcolumn/AnalysisCommon.h"
#include "interaction/SafetyFactor.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {
namespace {

using fixtures::existingRecord;
using fixtures::kGammaSteelShear;

constexpr double kWorkedNRd_N = 3518580; // 300*25*0.8*500 + 1206*430

ExistingSectionEvents analyse(SectionRecord& p, MemberType member = MemberType::Beam)
{
    ExistingSectionEvents events;
    analyseExistingSection(p, member, kGammaSteelShear, events);
    return events;
}

TEST(ExistingSection, SquashLoadOfTheWorkedSectionShowsAs3519kN)
{
    SectionRecord p = existingRecord();
    analyse(p);
    EXPECT_DOUBLE_EQ(p.NRd, kWorkedNRd_N);
    EXPECT_EQ(runtime::format(p.NRd / 1000, "###", ','), "3519");
}

TEST(ExistingSection, GateLetsTheSquashLoadItselfThroughButNotOneNewtonMore)
{
    SectionRecord atLimit = existingRecord(kWorkedNRd_N);
    const ExistingSectionEvents passed = analyse(atLimit, MemberType::Column);
    EXPECT_FALSE(passed.axialLoadTooHigh);
    EXPECT_GT(atLimit.neutralAxis, 0);
    EXPECT_TRUE(passed.domain.has_value());

    SectionRecord above = existingRecord(kWorkedNRd_N + 1);
    const ExistingSectionEvents stopped = analyse(above, MemberType::Column);
    EXPECT_TRUE(stopped.axialLoadTooHigh);
    EXPECT_DOUBLE_EQ(above.NRd, kWorkedNRd_N);
    EXPECT_EQ(above.MRd, 0);
    EXPECT_EQ(above.neutralAxis, 0);
    EXPECT_EQ(above.eps_sup, 0);
    EXPECT_EQ(above.Vrd, 0);
    EXPECT_FALSE(stopped.domain.has_value());
}

// Rebuilds the sweep's trial depths by repeated addition and returns the
// residual of the section at depth x (N).
double residualAt(const SectionRecord& p, double x)
{
    const double eyd = p.fyd / p.Esteel;
    auto clamp = [eyd](double e) { return e > eyd ? eyd : (e < -eyd ? -eyd : e); };
    const double top = clamp((x - p.C) / x * 0.0035);
    const double bottom = clamp(((p.H - p.C) - x) / x * 0.0035);
    return p.b * p.fcd * 0.8 * x + p.Afsup * top * p.Esteel - p.Afinf * bottom * p.Esteel - p.Nsd;
}

TEST(ExistingSection, SweepStopsAtTheFirstDepthWithinTheTolerance)
{
    // A beam: tolerance NRd / 1000 = 3518.58 N.
    SectionRecord p = existingRecord(1000);
    analyse(p);
    const double tolerance = kWorkedNRd_N / 1000;
    const double step = p.H / 10000.0;
    const double r = residualAt(p, p.neutralAxis);
    EXPECT_TRUE(-tolerance <= r && r < tolerance) << r;
    const double before = residualAt(p, p.neutralAxis - step);
    EXPECT_FALSE(-tolerance <= before && before < tolerance) << before;
    EXPECT_GT(p.MRd, 0);
}

TEST(ExistingSection, ToleranceNeverFallsBelow50N)
{
    // No bars, 10 x 10 section: NRd = 2000 N, so NRd / 1000 would be 2 N. The
    // residual is 200 x - Nsd: with 50 N the first accepted depth is 4.75 mm,
    // with 2 N it would be 4.99 mm.
    SectionRecord p = existingRecord(1000);
    p.b = 10;
    p.H = 10;
    p.C = 2;
    p.Afinf = 0;
    p.Afsup = 0;
    analyse(p);
    EXPECT_NEAR(p.neutralAxis, 4.75, 0.0011);
}

TEST(ExistingSection, WithoutEquilibriumTheSweepEndsOneStepPastH)
{
    // A tension beyond what the bars can carry: no depth balances it.
    const SectionRecord p = existingRecord(-2e6);
    const double x = detail::existingNeutralAxis(p, 3518.58);
    EXPECT_GT(x, 500);
    EXPECT_LE(x, 500 + 0.05 + 1e-9);
}

// Between the stress block's reach with the axis at the bottom face
// (0.8 b H fcd + bars, about 3 286 kN) and NRd = 3 518.58 kN no depth balances
// the load: the moment is the column's own domain's at Nsd, the axis box shows
// the bottom face. Below the tensile capacity -(Af + A'f) fyd = -518.58 kN no
// moment is carried at all: the record keeps its zeros, shear still follows.
struct FlexureCase {
    double nsd_kN;
    FlexureOutcome outcome;
    double mRd_kNm; // expected within 1 %; unused when nothing is carried
    double axisDepth_mm;
};

void PrintTo(const FlexureCase& c, std::ostream* os) { *os << "Nsd = " << c.nsd_kN << " kN"; }

class ExistingFlexureCorner : public ::testing::TestWithParam<FlexureCase> {};

TEST_P(ExistingFlexureCorner, MomentFromTheDomainOrNone)
{
    const FlexureCase& c = GetParam();
    for (MemberType member : {MemberType::Column, MemberType::Beam}) {
        SectionRecord p = existingRecord(c.nsd_kN * 1000);
        const ExistingSectionEvents events = analyse(p, member);
        EXPECT_EQ(events.flexure, c.outcome);
        EXPECT_EQ(events.domain.has_value(), member == MemberType::Column);
        EXPECT_GT(p.Vrds, 0);
        if (c.outcome == FlexureOutcome::TensionBeyondCapacity) {
            EXPECT_EQ(p.MRd, 0);
            EXPECT_EQ(p.neutralAxis, 0);
            EXPECT_EQ(p.eps_sup, 0);
            EXPECT_EQ(p.eps_inf, 0);
            continue;
        }
        EXPECT_NEAR(p.MRd, c.mRd_kNm, 0.01 * std::fabs(c.mRd_kNm) + 0.005);
        EXPECT_NEAR(p.neutralAxis, c.axisDepth_mm, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(WorkedColumn, ExistingFlexureCorner,
                         ::testing::Values(FlexureCase{3400, FlexureOutcome::AxisOutsideSection, 175.98, 500},
                                           FlexureCase{3500, FlexureOutcome::AxisOutsideSection, 156.36, 500},
                                           FlexureCase{3518.58, FlexureOutcome::AxisOutsideSection, 152.7, 500},
                                           FlexureCase{1500, FlexureOutcome::Balanced, 338.92, 249.45},
                                           FlexureCase{-518.5, FlexureOutcome::Balanced, 0.15, 0.1},
                                           FlexureCase{-518.59, FlexureOutcome::TensionBeyondCapacity, 0, 0},
                                           FlexureCase{-600, FlexureOutcome::TensionBeyondCapacity, 0, 0},
                                           FlexureCase{-2000, FlexureOutcome::TensionBeyondCapacity, 0, 0}));

// alpha_c scales the strut resistance; the reference is Nsd = 0 (alpha_c = 1).
// fcd = 24 gives f'cd = 16 MPa exactly and sigma_cp = Nsd / 150000 mm^2.
struct StrutCase {
    double nsd_N;
    double alphaC;
    bool crushed;
};

void PrintTo(const StrutCase& c, std::ostream* os) { *os << "Nsd " << c.nsd_N << " N"; }

class ExistingStrut : public ::testing::TestWithParam<StrutCase> {};

TEST_P(ExistingStrut, AxialStressScalesTheStrut)
{
    auto withLoad = [](double nsd) {
        SectionRecord p = existingRecord(nsd);
        p.fcd = 24;
        return p;
    };
    SectionRecord reference = withLoad(0);
    analyse(reference, MemberType::Column);
    // alpha_c = 1: (H - C) 0.9 b (0.5 f'cd) (cot alpha + 1) / 2, cot alpha a residue of 1e-15.
    ASSERT_NEAR(reference.Vrdc, 470 * 0.9 * 300 * (0.5 * 16) / 2, 1e-6);
    SectionRecord p = withLoad(GetParam().nsd_N);
    const ExistingSectionEvents events = analyse(p, MemberType::Column);
    EXPECT_NEAR(p.Vrdc, GetParam().alphaC * reference.Vrdc, 1e-9 * reference.Vrdc);
    EXPECT_EQ(events.strutCrushed, GetParam().crushed);
    EXPECT_EQ(p.Vrd, p.Vrds >= p.Vrdc ? p.Vrdc : p.Vrds);
}

INSTANTIATE_TEST_SUITE_P(AlphaCBranches, ExistingStrut,
                         ::testing::Values(StrutCase{-300000, 0.875, false}, // tension: 1 + sigma / f'cd
                                           StrutCase{600000, 1.25, false}, // exactly 0.25 f'cd
                                           StrutCase{900000, 1.25, false},
                                           StrutCase{1200000, 1.25, false}, // exactly 0.5 f'cd
                                           StrutCase{1800000, 0.625, false}, // 2.5 (1 - 0.75)
                                           StrutCase{2400000, 0, true})); // at f'cd: crushed

TEST(ExistingSection, StirrupShearOfTheWorkedSection)
{
    // 470 * 1.8 * (64 pi / 4) / 200 * 430 / 1.15, cot(alpha) a residue of 1e-15.
    SectionRecord p = existingRecord();
    analyse(p);
    EXPECT_NEAR(p.Vrds, 470 * 1.8 * (64 * kPi / 4) / 200 * 430 / 1.15, 1e-6);
    EXPECT_EQ(p.Vrd, std::min(p.Vrds, p.Vrdc));
}

TEST(ExistingSection, ZeroStirrupSpacingRaisesAfterTheFlexuralResults)
{
    SectionRecord p = existingRecord();
    p.stirrupSpacing = 0;
    ExistingSectionEvents events;
    try {
        analyseExistingSection(p, MemberType::Column, kGammaSteelShear, events);
        FAIL() << "expected a division by zero";
    } catch (const runtime::RuntimeError& e) {
        EXPECT_EQ(e.number(), runtime::DivisionByZero);
    }
    EXPECT_GT(p.MRd, 0);
    EXPECT_EQ(p.Vrds, 0);
    EXPECT_FALSE(events.domain.has_value());
}

struct DomainRow {
    int row; // 1-based, as in the file
    const char* n_kN;
    const char* m_kNm;
};

TEST(ExistingDomain, RowsOfTheWorkedColumn)
{
    SectionRecord p = existingRecord(1000);
    const ExistingSectionEvents events = analyse(p, MemberType::Column);
    ASSERT_TRUE(events.domain.has_value());
    // clang-format off
    const DomainRow rows[] = {
        {1, "-518.58", "0.00"},    {27, "-340.12", "39.26"}, {28, "-458.58", "14.76"},   {52, "1500.00", "339.09"},
        {102, "4174.75", "20.64"}, {103, "4268.58", "0.00"}, {104, "4174.75", "-20.64"}, {205, "-518.58", "0.00"},
    };
    // clang-format on
    for (const DomainRow& r : rows) {
        const DomainPoint& point = (*events.domain)[r.row - 1];
        EXPECT_EQ(runtime::format(point.N_kN, "##0.00", '.'), r.n_kN) << "row " << r.row;
        EXPECT_EQ(runtime::format(point.M_kNm, "##0.00", '.'), r.m_kNm) << "row " << r.row;
    }
}

TEST(ExistingDomain, SymmetricSectionMirrorsItsHalves)
{
    SectionRecord p = existingRecord(1000);
    const ExistingSectionEvents events = analyse(p, MemberType::Column);
    ASSERT_TRUE(events.domain.has_value());
    for (int k = 0; k <= 100; ++k) {
        EXPECT_EQ((*events.domain)[k + 1].N_kN, (*events.domain)[203 - k].N_kN);
        EXPECT_EQ((*events.domain)[k + 1].M_kNm, -(*events.domain)[203 - k].M_kNm);
    }
}

// 1206 mm2 at the bottom, 402 at the top.
DomainTable asymmetricDomain(std::int32_t afinf = 1206, std::int32_t afsup = 402)
{
    SectionRecord p = existingRecord(800000);
    p.Afinf = afinf;
    p.Afsup = afsup;
    const ExistingSectionEvents events = analyse(p, MemberType::Column);
    if (!events.domain) throw std::logic_error("no domain");
    return *events.domain;
}

// The moment of the bottom-compressed half (rows 103 to 205) at N: the domain
// turned upside down puts that half on top.
double bottomCompressedMomentAt(const DomainTable& t, double n_kN)
{
    DomainTable upsideDown{};
    for (std::size_t i = 0; i < t.size(); ++i) upsideDown[i] = {t[204 - i].N_kN, -t[204 - i].M_kNm};
    const auto at = topCompressedMomentAt(upsideDown, n_kN);
    if (!at) throw std::logic_error("N outside the domain");
    return -at->M_kNm;
}

TEST(ExistingDomain, BottomCompressedHalfIsTheSectionUpsideDown)
{
    const DomainTable t = asymmetricDomain();
    const DomainTable flipped = asymmetricDomain(402, 1206);
    for (int k = 0; k <= 100; ++k) {
        EXPECT_EQ(t[203 - k].N_kN, flipped[k + 1].N_kN) << k;
        EXPECT_EQ(t[203 - k].M_kNm, -flipped[k + 1].M_kNm) << k;
    }
    // Ends: the uniform-strain resultants, (1206 - 402) * 430 * (250 - 30).
    const double ends[][2] = {{1, 76.0584}, {103, -76.0584}, {205, 76.0584}};
    for (const auto& [row, m] : ends) EXPECT_NEAR(t[static_cast<std::size_t>(row) - 1].M_kNm, m, 1e-9) << row;
    // Bottom-compressed capacities of an independent section library.
    const double capacities[][2] = {{-178.2, -39.88}, {300, -145.41}};
    for (const auto& [n, m] : capacities) EXPECT_NEAR(bottomCompressedMomentAt(t, n), m, 0.005 * -m) << n;
}

TEST(ExistingDomain, AsymmetricDesignPointsBeyondTheBottomCompressedHalfAreOutside)
{
    const DomainTable t = asWritten(asymmetricDomain(), '.');
    const DomainPoint outside[] = {{-178.2, -150}, {300, -250}, {-600, -60}};
    for (const DomainPoint& point : outside) {
        const SafetyFactor f = safetyFactor(t, point);
        EXPECT_FALSE(f.inside) << point.N_kN << ", " << point.M_kNm;
        EXPECT_LT(f.lambda, 1) << point.N_kN << ", " << point.M_kNm;
    }
    EXPECT_TRUE(safetyFactor(t, {300, -100}).inside);
}

TEST(ExistingDomain, OnlyAColumnGetsADomain)
{
    SectionRecord p = existingRecord(1000);
    EXPECT_FALSE(analyse(p, MemberType::Beam).domain.has_value());
}

// Inputs the window's input check would reject, or that only a file could
// bring: the analysis either raises the run-time error the user would see or
// leaves finite values; never inf or NaN.
TEST(ExistingSection, DegenerateInputsNeverLeaveNonFiniteValues)
{
    auto zeroed = [](auto field) { return [field](SectionRecord& p) { p.*field = 0; }; };
    // clang-format off
    const std::function<void(SectionRecord&)> changes[] = {
        zeroed(&SectionRecord::b),
        zeroed(&SectionRecord::H),
        zeroed(&SectionRecord::fcd),
        zeroed(&SectionRecord::fyd),
        zeroed(&SectionRecord::Esteel),
        zeroed(&SectionRecord::pi),
        zeroed(&SectionRecord::stirrupDiameter),
        [](SectionRecord& p) { p.C = 250; }, // bottom bars at mid-depth
        [](SectionRecord& p) { p.C = 600; }, // bars outside the section
        [](SectionRecord& p) { p.H = -500; },
        [](SectionRecord& p) { p.fcd = 1e308; }, // overflows the squash load
        [](SectionRecord& p) { p.b = 2000000000; }, // b * H beyond 32 bits
        [](SectionRecord& p) { p.Nsd = -1e300; },
    };
    // clang-format on
    for (const auto& change : changes) {
        SectionRecord p = existingRecord(1000);
        change(p);
        ExistingSectionEvents events;
        try {
            analyseExistingSection(p, MemberType::Column, kGammaSteelShear, events);
        } catch (const runtime::RuntimeError&) {
        }
        fixtures::expectEveryFieldFinite(p);
        if (events.domain) {
            for (const DomainPoint& point : *events.domain)
                EXPECT_TRUE(std::isfinite(point.N_kN) && std::isfinite(point.M_kNm));
        }
    }
}

} // namespace
} // namespace hpc::beamcolumn
