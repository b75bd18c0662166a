// The jacketed section: set-up and gate, the response cases, the two neutral-axis
// searches, shear after strengthening, the interaction domain and the silent
// common ending on run-time errors.

#include <climits>
#include <cmath>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "AnalysisFixtures.h"
#include "beamcolumn/AnalysisJacketed.h"
#include "runtime/Format.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {
namespace {

using fixtures::Jacket;
using fixtures::jacketedRecord;
using fixtures::kGammaSteelShear;

constexpr double kSentinel = 12345.678; // a result the analysis must leave alone

struct JacketedRun {
    SectionRecord p;
    JacketedSectionEvents events;
};

JacketedRun analyse(SectionRecord p, MemberType member, bool coverRemoval = false,
                    const std::function<void(const DomainTable&)>& writeDomain = nullptr)
{
    JacketedRun run{p, {}};
    analyseJacketedSection(run.p, member, coverRemoval, kGammaSteelShear, writeDomain, run.events);
    return run;
}

// Jacket whose overall depth is 625 mm: the final search's step is 1/16 mm, so
// every trial depth is exact and the bar depths 93 and 533 mm are met exactly.
constexpr Jacket kSixteenthStepJacket{50, 50, 62, 63, 0};

// A record after a first analysis: the HPC strengths and the overall sizes are
// set, so that the response can be evaluated on it directly.
JacketedRun setUp(MemberType member, double nsd_N, Jacket jacket = {})
{
    return analyse(jacketedRecord(member, nsd_N, jacket), member);
}

// The final search written out plainly: the first trial depth whose N lies
// within the tolerance of Nsd.
std::optional<double> firstBalancedDepth(const SectionRecord& p, const JacketedGeometry& g, double tolerance)
{
    const double step = g.Htot / 10000.0;
    for (double x = -g.Htot / 2.0; x <= 1.5 * g.Htot; x = x + step)
        if (std::fabs(jacketedSectionResponse(p, g, x, false).N - p.Nsd) < tolerance) return x;
    return std::nullopt;
}

// ---- Set-up and gate ------------------------------------------------------------

struct CoverCase {
    MemberType member;
    std::int32_t b, H;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << (c.member == MemberType::Column ? "column" : "beam"); }

class JacketedCoverRemoval : public ::testing::TestWithParam<CoverCase> {};

TEST_P(JacketedCoverRemoval, CoreLosesTheCoverOnTheJacketedFaces)
{
    const CoverCase& c = GetParam();
    const JacketedRun run = analyse(jacketedRecord(c.member, 1000), c.member, true);
    EXPECT_EQ(run.p.b, c.b);
    EXPECT_EQ(run.p.H, c.H);
    EXPECT_EQ(run.p.C, 0);
    EXPECT_FALSE(run.events.interruptedBy.has_value());
}

INSTANTIATE_TEST_SUITE_P(ByMember, JacketedCoverRemoval,
                         ::testing::Values(CoverCase{MemberType::Column, 240, 440},
                                           CoverCase{MemberType::Beam, 240, 470}));

TEST(JacketedSetUp, SizesStrengthsAndSquashLoad)
{
    const JacketedRun column = analyse(jacketedRecord(MemberType::Column, 1000), MemberType::Column);
    EXPECT_EQ(column.events.geometry.Btot, 400);
    EXPECT_EQ(column.events.geometry.Htot, 600);
    EXPECT_EQ(column.events.geometry.Arinf, 500 * 100 + 400 * 100);
    EXPECT_DOUBLE_EQ(column.p.ffcd, 70 * 0.85 / 1.5);
    EXPECT_DOUBLE_EQ(column.p.fftd, 8.5 / 1.5);
    EXPECT_DOUBLE_EQ(column.p.fck, 17);
    // 0.8*300*500*25 + 1206*430 + 90000*39.667*0.9
    EXPECT_NEAR(column.p.NRd_max, 6731580, 1e-6);
    EXPECT_EQ(runtime::format(column.p.NRd_max / 1000, "###", ','), "6732");

    // Beam under a 150 mm slab: side jackets below the slab, no top jacket.
    const JacketedRun beam = analyse(jacketedRecord(MemberType::Beam, 1000), MemberType::Beam);
    EXPECT_EQ(beam.events.geometry.Htot, 550);
    EXPECT_EQ(beam.events.geometry.Arinf, (500 - 150) * 100 + 50 * 400);
    EXPECT_NEAR(beam.p.NRd_max, 5482080, 1e-6);
}

TEST(JacketedGate, SquashLoadItselfPassesOneNewtonMoreTouchesNothing)
{
    const double nrdMax = analyse(jacketedRecord(MemberType::Column, 0), MemberType::Column).p.NRd_max;

    const JacketedRun atLimit = analyse(jacketedRecord(MemberType::Column, nrdMax), MemberType::Column);
    EXPECT_FALSE(atLimit.events.axialLoadTooHigh);
    EXPECT_TRUE(atLimit.events.shearComputed);

    SectionRecord p = jacketedRecord(MemberType::Column, nrdMax + 1);
    p.MRd_post = p.Vrd_post = p.neutralAxis_post = p.eps_sup_post = p.Nrd_post = kSentinel;
    const JacketedRun above = analyse(p, MemberType::Column);
    EXPECT_TRUE(above.events.axialLoadTooHigh);
    EXPECT_EQ(above.p.NRd_max, nrdMax);
    EXPECT_EQ(above.p.MRd_post, kSentinel);
    EXPECT_EQ(above.p.Vrd_post, kSentinel);
    EXPECT_EQ(above.p.neutralAxis_post, kSentinel);
    EXPECT_EQ(above.p.eps_sup_post, kSentinel);
    EXPECT_EQ(above.p.Nrd_post, kSentinel);
    EXPECT_FALSE(above.events.equivalentStirrupShear.has_value());
    EXPECT_FALSE(above.events.domain.has_value());
}

TEST(JacketedSetUp, TheExistingSectionStrainsAreLeftAlone)
{
    SectionRecord p = jacketedRecord(MemberType::Column, 1000);
    p.eps_sup = 0.001;
    p.eps_inf = 0.002;
    const JacketedRun run = analyse(p, MemberType::Column);
    EXPECT_EQ(run.p.eps_sup, 0.001);
    EXPECT_EQ(run.p.eps_inf, 0.002);
}

// ---- Final search ---------------------------------------------------------------

TEST(JacketedFinalSearch, ToleranceNeverFallsBelow100N)
{
    auto [p, events] = setUp(MemberType::Column, 0, kSixteenthStepJacket);
    const JacketedGeometry& g = events.geometry;
    p.NRd = 50000; // one thousandth would be 50 N
    p.Nsd = jacketedSectionResponse(p, g, 80, false).N + 75;
    ASSERT_EQ(firstBalancedDepth(p, g, 100), 80.0);
    ASSERT_NE(firstBalancedDepth(p, g, 50), 80.0);
    const JacketedRun run = analyse(p, MemberType::Column);
    EXPECT_TRUE(run.events.finalSearchAccepted);
    EXPECT_EQ(run.p.neutralAxis_post, 80.0);
}

// With the 1/16 mm step the exact-equality cases are reached: an Nsd equal to N
// there is accepted at that very depth, with that case's moment. At the bottom
// bars the core concrete's lever arm is taken from the jacketed section's
// mid-depth, which puts that moment far beyond the column's own domain: the
// moment shown is the domain's.
struct ExactDepthCase {
    double depth;
    int caseNumber;
    bool limitedToDomain;
};

class JacketedExactBarDepth : public ::testing::TestWithParam<ExactDepthCase> {};

TEST_P(JacketedExactBarDepth, IsReachedByTheSweep)
{
    const auto [depth, caseNumber, limitedToDomain] = GetParam();
    auto [p, events] = setUp(MemberType::Column, 0, kSixteenthStepJacket);
    const JacketedGeometry& g = events.geometry;
    p.NRd = 0; // tolerance 100 N, well below the change of N over one step
    const JacketedResponse expected = jacketedSectionResponse(p, g, depth, false);
    ASSERT_EQ(expected.caseNumber, caseNumber);
    p.Nsd = expected.N;
    const JacketedRun run = analyse(p, MemberType::Column);
    EXPECT_TRUE(run.events.finalSearchAccepted);
    EXPECT_EQ(run.p.neutralAxis_post, depth);
    EXPECT_EQ(run.p.Nrd_post, expected.N);
    ASSERT_TRUE(run.events.domain.has_value());
    if (!limitedToDomain) {
        EXPECT_EQ(run.events.flexure, FlexureOutcome::Balanced);
        EXPECT_EQ(run.p.MRd_post, expected.M / 1000000);
        return;
    }
    EXPECT_EQ(run.events.flexure, FlexureOutcome::MomentLimitedToDomain);
    const auto onDomain = topCompressedMomentAt(*run.events.domain, p.Nsd / 1000);
    ASSERT_TRUE(onDomain.has_value());
    EXPECT_EQ(run.p.MRd_post, onDomain->M_kNm);
    EXPECT_LT(run.p.MRd_post, 0.8 * expected.M / 1000000);
}

INSTANTIATE_TEST_SUITE_P(TopAndBottomBars, JacketedExactBarDepth,
                         ::testing::Values(ExactDepthCase{93.0, 4, false}, ExactDepthCase{533.0, 6, true}));

// An Nsd that no trial depth balances: the moment stays the simplified
// search's and the depth ends one step past 1.5 Htot.
struct UnbalancedCase {
    const char* what;
    std::function<double(const SectionRecord&, const JacketedGeometry&)> nsd_N;
};

void PrintTo(const UnbalancedCase& c, std::ostream* os) { *os << c.what; }

class JacketedUnbalanced : public ::testing::TestWithParam<UnbalancedCase> {};

TEST_P(JacketedUnbalanced, KeepsTheSimplifiedMoment)
{
    auto [p, events] = setUp(MemberType::Column, 0);
    const JacketedGeometry& g = events.geometry;
    p.Nsd = GetParam().nsd_N(p, g);
    const double tolerance = p.NRd / 1000;
    ASSERT_FALSE(firstBalancedDepth(p, g, tolerance).has_value());
    const JacketedRun run = analyse(p, MemberType::Column);
    ASSERT_FALSE(run.events.axialLoadTooHigh);
    EXPECT_FALSE(run.events.finalSearchAccepted);
    EXPECT_GT(run.p.neutralAxis_post, 900);
    EXPECT_LE(run.p.neutralAxis_post, 900 + 0.06 + 1e-9);
    const detail::SimplifiedSearchResult simplified =
        detail::simplifiedNeutralAxis(p, MemberType::Column, g, tolerance);
    ASSERT_TRUE(simplified.moment_Nmm.has_value());
    EXPECT_EQ(run.p.MRd_post, *simplified.moment_Nmm / 1000000);
}

INSTANTIATE_TEST_SUITE_P(Cases, JacketedUnbalanced,
                         ::testing::Values(
                             // N jumps upwards where the axis leaves the core for the bottom jacket
                             // (core concrete from 0.8 b fcd (x - h2) to b fcd H).
                             UnbalancedCase{"in the jump below the core",
                                            [](const SectionRecord& p, const JacketedGeometry& g) {
                                                const double coreBottom = p.h2 + p.H;
                                                return (jacketedSectionResponse(p, g, coreBottom, false).N +
                                                        jacketedSectionResponse(p, g, coreBottom + 0.001, false).N) /
                                                       2;
                                            }}));

// Below the tensile capacity of bars and HPC no moment is carried: neither
// search runs, the moment, axis and strains keep their zeros; shear and the
// domain are as for any other load. At the capacity itself the searches run.
TEST(JacketedTension, BeyondTheCapacityNoMomentAxisOrStrains)
{
    const JacketedRun first = setUp(MemberType::Column, 0);
    const double capacity = jacketedTensileCapacity(first.p, first.events.geometry);
    EXPECT_EQ(capacity, -(1206 * 430.0 + 90000 * 8.5 / 1.5));
    for (MemberType member : {MemberType::Column, MemberType::Beam}) {
        const JacketedRun beyond = analyse(jacketedRecord(member, capacity - 1), member);
        EXPECT_EQ(beyond.events.flexure, FlexureOutcome::TensionBeyondCapacity);
        EXPECT_EQ(beyond.p.MRd_post, 0);
        EXPECT_EQ(beyond.p.neutralAxis_post, 0);
        EXPECT_EQ(beyond.p.eps_sup_post, 0);
        EXPECT_EQ(beyond.p.eps_inf_post, 0);
        EXPECT_TRUE(beyond.events.shearComputed);
        EXPECT_EQ(beyond.events.domain.has_value(), member == MemberType::Column);
    }
    const JacketedRun at = analyse(jacketedRecord(MemberType::Column, capacity), MemberType::Column);
    EXPECT_NE(at.events.flexure, FlexureOutcome::TensionBeyondCapacity);
    EXPECT_NE(at.p.neutralAxis_post, 0);
}

TEST(JacketedFinalSearch, UnloadedSymmetricColumnBalancesInTheUpperCore)
{
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, 0), MemberType::Column);
    EXPECT_TRUE(run.events.finalSearchAccepted);
    const int caseNumber =
        jacketedSectionResponse(run.p, run.events.geometry, run.p.neutralAxis_post, false).caseNumber;
    EXPECT_TRUE(caseNumber == 3 || caseNumber == 5) << caseNumber;
    EXPECT_GT(run.p.MRd_post, 0);
}

TEST(JacketedFinalSearch, SlabDepthDoesNotChangeTheBeamsFinalAxis)
{
    const JacketedRun thin =
        analyse(jacketedRecord(MemberType::Beam, 1000, Jacket{50, 50, 50, 0, 100}), MemberType::Beam);
    const JacketedRun thick =
        analyse(jacketedRecord(MemberType::Beam, 1000, Jacket{50, 50, 50, 0, 250}), MemberType::Beam);
    ASSERT_TRUE(thin.events.finalSearchAccepted);
    EXPECT_EQ(thin.p.neutralAxis_post, thick.p.neutralAxis_post);
    EXPECT_EQ(thin.p.MRd_post, thick.p.MRd_post);
}

// ---- Simplified search ----------------------------------------------------------

TEST(JacketedSimplifiedSearch, TopBarsInTensionCountAgainstTheAxialLoad)
{
    // An unloaded column with equal bars balances with the axis in the core,
    // close to the final search's depth, not inside the 50 mm top jacket.
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, 0), MemberType::Column);
    const detail::SimplifiedSearchResult simplified =
        detail::simplifiedNeutralAxis(run.p, MemberType::Column, run.events.geometry, run.p.NRd / 1000);
    EXPECT_GT(simplified.x, 50);
    EXPECT_NEAR(simplified.x, run.p.neutralAxis_post, 5);
    EXPECT_EQ(run.p.eps_sup_post, simplified.epsSup);
    EXPECT_EQ(run.p.eps_inf_post, simplified.epsInf);
}

// ---- Response cases and the domain ----------------------------------------------

// The domain takes the side jackets' HPC compression at eta * ffcd (the whole
// HPC compression term with the axis in the top jacket or above the top bars);
// everything else, moments included, is as in the final search.
struct EtaCase {
    double x;
    int caseNumber;
    double reducedArea_mm2; // HPC area whose compression the domain reduces by (1 - eta)
};

void PrintTo(const EtaCase& c, std::ostream* os) { *os << "case " << c.caseNumber << " at x = " << c.x; }

class JacketedDomainForm : public ::testing::TestWithParam<EtaCase> {};

TEST_P(JacketedDomainForm, ReducesOnlyTheSideJacketCompression)
{
    const EtaCase& c = GetParam();
    const auto [p, events] = setUp(MemberType::Column, 0);
    const JacketedGeometry& g = events.geometry;
    ASSERT_GT(p.ffcd, 0);
    const JacketedResponse search = jacketedSectionResponse(p, g, c.x, false);
    const JacketedResponse domain = jacketedSectionResponse(p, g, c.x, true);
    ASSERT_EQ(search.caseNumber, c.caseNumber);
    EXPECT_NEAR(search.N - domain.N, (1 - p.eta) * p.ffcd * c.reducedArea_mm2, 1e-6);
    EXPECT_EQ(search.M, domain.M);
}

// h2 = 50, d' = 80, d = 520, core bottom 550, Htot 600, b1 + b2 = 100, b = 300.
INSTANTIATE_TEST_SUITE_P(AllCases, JacketedDomainForm,
                         ::testing::Values(EtaCase{-10, 1, 0}, EtaCase{30, 2, 400 * 30},
                                           EtaCase{70, 3, 100 * 70 + 50 * 300}, EtaCase{80, 4, 0}, EtaCase{300, 5, 0},
                                           EtaCase{520, 6, 100 * (520 - 50)}, EtaCase{540, 7, 100 * (540 - 50)},
                                           EtaCase{570, 8, 100 * 570}, EtaCase{700, 9, 0}));

TEST(JacketedDomain, FixedPointsAndTheEndOfTheSweep)
{
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, 1000), MemberType::Column);
    ASSERT_TRUE(run.events.domain.has_value());
    const DomainTable& t = *run.events.domain;
    auto text = [](double v) { return runtime::format(v, "##0.00", '.'); };
    // Tension: -(1206*430 + 90000*8.5/1.5); compression: 1206*430 + 300*500*25 + 90000*70*0.85/1.5.
    EXPECT_EQ(text(t[0].N_kN), "-1028.58");
    EXPECT_EQ(text(t[204].N_kN), "-1028.58");
    EXPECT_EQ(text(t[102].N_kN), "7838.58");
    EXPECT_EQ(t[102].M_kNm, 0);
    const JacketedResponse last = jacketedSectionResponse(run.p, run.events.geometry, 900, true);
    EXPECT_EQ(t[101].N_kN, last.N / 1000);
    EXPECT_EQ(t[101].M_kNm, last.M / 1000000);
    EXPECT_EQ(t[103].M_kNm, -last.M / 1000000);
}

// Both halves of the domain: the bottom-compressed one is the section turned
// upside down (bars and top/bottom jackets swapped), the ends carry the moment
// of the uniform-strain states; top-to-bottom symmetry keeps the mirror exact.
TEST(JacketedDomain, BottomCompressedHalfIsTheSectionUpsideDown)
{
    const Jacket asymmetric{50, 50, 30, 70, 0};
    SectionRecord p = jacketedRecord(MemberType::Column, 1000, asymmetric);
    p.Afinf = 1206;
    p.Afsup = 402;
    SectionRecord upsideDown = jacketedRecord(MemberType::Column, 1000, Jacket{50, 50, 70, 30, 0});
    upsideDown.Afinf = 402;
    upsideDown.Afsup = 1206;
    const JacketedRun run = analyse(p, MemberType::Column);
    const JacketedRun flipped = analyse(upsideDown, MemberType::Column);
    ASSERT_TRUE(run.events.domain && flipped.events.domain);
    const DomainTable& t = *run.events.domain;
    for (int k = 0; k <= 100; ++k) {
        EXPECT_EQ(t[203 - k].N_kN, (*flipped.events.domain)[k + 1].N_kN) << k;
        EXPECT_EQ(t[203 - k].M_kNm, -(*flipped.events.domain)[k + 1].M_kNm) << k;
    }
    // H = 500, C = 30, Htot = 600, Btot = 400, fyd 430, fftd 8.5 / 1.5, ffcd 70 * 0.85 / 1.5.
    const double e = 220, bars = (1206 - 402) * 430.0 * e, fftd = 8.5 / 1.5, ffcd = 70 * 0.85 / 1.5;
    const double tension = bars - (250 + 35) * fftd * 300 * 70 + (250 + 15) * fftd * 300 * 30;
    const double compression = -bars + (300 - 35) * ffcd * 400 * 70 - (300 - 15) * ffcd * 400 * 30;
    EXPECT_NEAR(t[0].M_kNm, tension / 1e6, 1e-9);
    EXPECT_NEAR(t[204].M_kNm, tension / 1e6, 1e-9);
    EXPECT_NEAR(t[102].M_kNm, compression / 1e6, 1e-9);

    const JacketedRun symmetric = analyse(jacketedRecord(MemberType::Column, 1000), MemberType::Column);
    const DomainTable& s = *symmetric.events.domain;
    EXPECT_EQ(s[0].M_kNm, 0);
    EXPECT_EQ(s[102].M_kNm, 0);
    for (int k = 0; k <= 100; ++k) EXPECT_EQ(s[k + 1].M_kNm, -s[203 - k].M_kNm) << k;
}

TEST(JacketedDomain, OnlyAColumnGetsADomain)
{
    int written = 0;
    const JacketedRun beam = analyse(jacketedRecord(MemberType::Beam, 1000), MemberType::Beam, false,
                                     [&](const DomainTable&) { ++written; });
    EXPECT_FALSE(beam.events.domain.has_value());
    EXPECT_EQ(written, 0);
    analyse(jacketedRecord(MemberType::Column, 1000), MemberType::Column, false,
            [&](const DomainTable&) { ++written; });
    EXPECT_EQ(written, 1);
}

// ---- Shear after strengthening --------------------------------------------------

// Nsd = 0: the jacket's contribution is its minimum,
// 0.035 k^1.5 fck_hpc^0.5 (b1 + b2)(h1 + H - q), with k = 1 + (200 / (h2 + H))^0.5 <= 2.
struct MinimumShearCase {
    MemberType member;
    std::int32_t H;
    Jacket jacket;
    double k;
};

void PrintTo(const MinimumShearCase& c, std::ostream* os)
{
    *os << (c.member == MemberType::Column ? "column" : "beam") << " H " << c.H;
}

class JacketedMinimumShear : public ::testing::TestWithParam<MinimumShearCase> {};

TEST_P(JacketedMinimumShear, SizeFactorIsCappedAt2)
{
    const MinimumShearCase& c = GetParam();
    SectionRecord p = jacketedRecord(c.member, 0, c.jacket);
    p.H = c.H;
    const JacketedRun run = analyse(p, c.member);
    ASSERT_TRUE(run.events.shearComputed);
    const double depth = c.jacket.h1 + c.H - (c.member == MemberType::Beam ? c.jacket.q : 0);
    const double vMin = 0.035 * std::pow(c.k, 1.5) * std::sqrt(70.0) * (c.jacket.b1 + c.jacket.b2) * depth;
    EXPECT_NEAR(run.p.Vrdf, vMin, 1e-9 * vMin);
}

INSTANTIATE_TEST_SUITE_P(Members, JacketedMinimumShear,
                         ::testing::Values(MinimumShearCase{MemberType::Column, 500, {}, 1 + std::sqrt(200.0 / 550)},
                                           MinimumShearCase{MemberType::Column, 150, {}, 2}, // h2 + H = 200
                                           MinimumShearCase{MemberType::Column, 100, {}, 2}, // would be 2.15
                                           MinimumShearCase{MemberType::Beam, 500, {}, 1 + std::sqrt(200.0 / 500)}));

// alpha_c against fcd (no further factor here): sigma_cp = Nsd / 150000 mm^2.
struct JacketedStrutCase {
    double nsd_N;
    double alphaC;
};

void PrintTo(const JacketedStrutCase& c, std::ostream* os) { *os << "Nsd " << c.nsd_N << " N"; }

class JacketedStrut : public ::testing::TestWithParam<JacketedStrutCase> {};

TEST_P(JacketedStrut, AxialStressScalesTheStrut)
{
    const JacketedRun reference = analyse(jacketedRecord(MemberType::Column, 0), MemberType::Column);
    // alpha_c = 1: 0.9 (H - C) Btot 0.5 (fcd / 1.5) (cot alpha + 1) / 2.
    ASSERT_NEAR(reference.p.Vrdc_post, 0.9 * 470 * 400 * 0.5 * (25 / 1.5) / 2, 1e-6);
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, GetParam().nsd_N), MemberType::Column);
    ASSERT_TRUE(run.events.shearComputed);
    EXPECT_NEAR(run.p.Vrdc_post, GetParam().alphaC * reference.p.Vrdc_post, 1e-9 * reference.p.Vrdc_post);
    EXPECT_LE(run.p.Vrd_post, run.p.Vrdc_post);
}

INSTANTIATE_TEST_SUITE_P(AlphaCBranches, JacketedStrut,
                         ::testing::Values(JacketedStrutCase{-750000, 0.8}, // tension
                                           JacketedStrutCase{937500, 1.25}, // exactly 0.25 fcd
                                           JacketedStrutCase{1875000, 1.25}, // exactly 0.5 fcd
                                           JacketedStrutCase{3000000, 0.5}, // 2.5 (1 - 0.8)
                                           JacketedStrutCase{3750000, 0})); // at fcd: crushed

TEST(JacketedShear, CrushedStrutLeavesNoShearResistance)
{
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, 3750000), MemberType::Column);
    EXPECT_EQ(run.p.Vrdc_post, 0);
    EXPECT_EQ(run.p.Vrd_post, 0);
    EXPECT_GT(run.p.Vrdf, 0);
}

TEST(JacketedShear, EquivalentStirrupsAddTheJacketToTheStirrups)
{
    // (2 Asw1 / s + (fftuk / 1.5)(b1 + b2) / fyd) 0.9 (H - C) fyd / 1.15
    const JacketedRun run = analyse(jacketedRecord(MemberType::Column, 1000), MemberType::Column);
    ASSERT_TRUE(run.events.equivalentStirrupShear.has_value());
    const double area = 2 * (64 * kPi / 4) / 200 + 8.5 / 1.5 * 100 / 430;
    EXPECT_NEAR(*run.events.equivalentStirrupShear, area * 0.9 * 470 * 430 / 1.15, 1e-6);
}

// ---- JacketedRun-time errors end silently at the common ending ---------------------------

struct OverflowCase {
    const char* what;
    std::function<void(SectionRecord&)> change;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.what; }

class JacketedOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(JacketedOverflow, EndsAtTheCommonEndingWithTheAxisAtZero)
{
    SectionRecord p = jacketedRecord(MemberType::Column, 1000);
    GetParam().change(p);
    p.neutralAxis_post = p.NRd_max = p.MRd_post = kSentinel;
    const JacketedRun run = analyse(p, MemberType::Column);
    ASSERT_TRUE(run.events.interruptedBy.has_value());
    EXPECT_EQ(run.events.interruptedBy->number(), runtime::Overflow);
    EXPECT_FALSE(run.events.axialLoadTooHigh);
    EXPECT_EQ(run.p.neutralAxis_post, 0);
    EXPECT_EQ(run.p.NRd_max, kSentinel);
    EXPECT_EQ(run.p.MRd_post, kSentinel);
}

INSTANTIATE_TEST_SUITE_P(Int32Sizes, JacketedOverflow,
                         ::testing::Values(OverflowCase{"Btot", [](SectionRecord& p) { p.b = INT_MAX - 60; }},
                                           OverflowCase{"Arinf", [](SectionRecord& p) {
                                                            p.H = 60000;
                                                            p.b1 = p.b2 = 20000;
                                                        }}));

TEST(JacketedCommonEnding, DomainFileErrorSkipsTheFinalSearch)
{
    SectionRecord p = jacketedRecord(MemberType::Column, 1000);
    p.Nrd_post = kSentinel;
    const JacketedRun run = analyse(p, MemberType::Column, false,
                                    [](const DomainTable&) { throw runtime::RuntimeError(runtime::PermissionDenied); });
    ASSERT_TRUE(run.events.interruptedBy.has_value());
    EXPECT_EQ(run.events.interruptedBy->number(), runtime::PermissionDenied);
    EXPECT_TRUE(run.events.domain.has_value());
    EXPECT_FALSE(run.events.finalSearchAccepted);
    EXPECT_EQ(run.p.Nrd_post, kSentinel);
    EXPECT_EQ(run.p.neutralAxis_post, 900); // the last trial depth of the domain, 1.5 Htot
    const detail::SimplifiedSearchResult simplified =
        detail::simplifiedNeutralAxis(run.p, MemberType::Column, run.events.geometry, run.p.NRd / 1000);
    EXPECT_EQ(run.p.MRd_post, *simplified.moment_Nmm / 1000000);
}

TEST(JacketedCommonEnding, ZeroStirrupSpacingLeavesTheLaterShearUndone)
{
    SectionRecord p = jacketedRecord(MemberType::Column, 1000);
    p.stirrupSpacing = 0;
    const JacketedRun run = analyse(p, MemberType::Column);
    ASSERT_TRUE(run.events.interruptedBy.has_value());
    EXPECT_EQ(run.events.interruptedBy->number(), runtime::DivisionByZero);
    EXPECT_FALSE(run.events.equivalentStirrupShear.has_value());
    EXPECT_EQ(run.p.Vrdc_post, 0);
    EXPECT_NE(run.p.eps_sup_post, 0); // the simplified search had run
    EXPECT_EQ(run.p.neutralAxis_post, 0);
}

TEST(JacketedCommonEnding, SectionWithNoOverallDepthEndsTheFinalSearch)
{
    // A negative bottom jacket cancelling the core: Htot = 0, so the step of the
    // final search is 0 and only the depth 0 can be tried.
    SectionRecord p = jacketedRecord(MemberType::Column, 1000, Jacket{50, 50, -100, 0, 0});
    p.H = 100;
    p.Nrd_post = kSentinel;
    const JacketedRun run = analyse(p, MemberType::Column);
    ASSERT_EQ(run.events.geometry.Htot, 0);
    EXPECT_FALSE(run.events.interruptedBy.has_value());
    EXPECT_NE(run.p.Nrd_post, kSentinel);
    EXPECT_EQ(run.p.neutralAxis_post, 0);
}

TEST(JacketedCommonEnding, DegenerateInputsNeverLeaveNonFiniteValues)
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
        zeroed(&SectionRecord::stirrupSpacing),
        zeroed(&SectionRecord::b1),
        zeroed(&SectionRecord::h1),
        zeroed(&SectionRecord::eta),
        zeroed(&SectionRecord::lambda),
        zeroed(&SectionRecord::fck_hpc),
        [](SectionRecord& p) { p.C = 260; }, // bottom bars above the top bars
        [](SectionRecord& p) {
            p.H = -50;
            p.h2 = 25;
            p.h1 = 25;
        }, // no overall depth, no shear depth
        [](SectionRecord& p) { p.h2 = -550; }, // bottom bars at the top face
        [](SectionRecord& p) { p.fcd = 1e308; },
        [](SectionRecord& p) { p.Nsd = -1e300; },
        [](SectionRecord& p) { p.fck_hpc = -70; },
    };
    // clang-format on
    for (MemberType member : {MemberType::Column, MemberType::Beam, MemberType::None}) {
        for (const auto& change : changes) {
            SectionRecord p = jacketedRecord(member, 1000);
            change(p);
            const JacketedRun run = analyse(p, member);
            fixtures::expectEveryFieldFinite(run.p);
            if (run.events.domain) {
                for (const DomainPoint& point : *run.events.domain)
                    EXPECT_TRUE(std::isfinite(point.N_kN) && std::isfinite(point.M_kNm));
            }
        }
    }
}

} // namespace
} // namespace hpc::beamcolumn
