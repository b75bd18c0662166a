// The jacketed analysis's two sweeps take short cuts (blocks of trial depths
// passed over, the moment worked out only where a depth is accepted). Their
// results must be bit for bit those of the sweeps evaluated trial by trial, over
// a wide range of sections and acting loads.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "AnalysisFixtures.h"
#include "beamcolumn/AnalysisJacketed.h"

namespace hpc::beamcolumn {
namespace {

using fixtures::jacketedRecord;
using fixtures::kGammaSteelShear;

struct Case {
    SectionRecord p;
    MemberType member;
};

// Random sections within and somewhat beyond the sizes engineers meet, each
// at acting loads from beyond the tensile limit to the squash load.
std::vector<Case> sampleCases()
{
    std::mt19937 random(20260613);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Case> cases;
    for (int i = 0; i < 48; ++i) {
        const MemberType member = i % 2 == 0 ? MemberType::Column : MemberType::Beam;
        fixtures::Jacket jacket{whole(0, 120), whole(0, 120), whole(10, 120), whole(10, 120), 0};
        SectionRecord p = jacketedRecord(member, 0, jacket);
        p.b = whole(150, 800);
        p.H = whole(200, 1000);
        p.C = whole(15, 70);
        p.q = member == MemberType::Beam ? whole(40, p.H - 50) : 0;
        p.Afinf = whole(0, 4000);
        p.Afsup = whole(0, 4000);
        const double fc = i % 3 == 0 ? 1.35 : 1.0;
        p.fcd = uniform(8, 45) / fc;
        p.fyd = uniform(220, 500) / fc;
        p.fck_hpc = whole(40, 120);
        p.fftk = p.fftuk = uniform(4, 12);
        p.NRd = p.b * p.fcd * 0.8 * p.H + (p.Afinf + p.Afsup) * p.fyd;
        for (double share : {-1.2, -0.6, -0.2, 0.0, 0.05, 0.15, 0.3, 0.45, 0.6, 0.8, 0.95}) {
            Case c{p, member};
            c.p.Nsd = share * p.NRd + uniform(-5000, 5000);
            cases.push_back(c);
        }
    }
    return cases;
}

JacketedSectionEvents analyse(SectionRecord& p, MemberType member)
{
    JacketedSectionEvents events;
    analyseJacketedSection(p, member, false, kGammaSteelShear, nullptr, events);
    return events;
}

// The final search evaluated trial by trial, N and M at every depth.
struct LiteralFinal {
    bool accepted = false;
    double x = 0;
    double nrdPost = 0;
    double mRd_kNm = 0;
};

LiteralFinal finalSearchLiterally(const SectionRecord& p, const JacketedGeometry& g, double tolerance)
{
    LiteralFinal result;
    const double step = g.Htot / 10000.0;
    double x = -(g.Htot / 2.0);
    while (x <= 1.5 * g.Htot) {
        const JacketedResponse r = jacketedSectionResponse(p, g, x, false);
        result.nrdPost = r.N;
        if (std::fabs(r.N - p.Nsd) < tolerance) {
            result.accepted = true;
            result.mRd_kNm = r.M / 1000000;
            break;
        }
        x = x + step;
    }
    result.x = x;
    return result;
}

TEST(JacketedSearchShortCuts, GiveTheResultsOfTheTrialByTrialSweeps)
{
    int compared = 0;
    for (Case& c : sampleCases()) {
        const JacketedSectionEvents events = analyse(c.p, c.member);
        if (events.axialLoadTooHigh || events.interruptedBy) continue;
        ++compared;
        const double tolerance = std::max(c.p.NRd / 1000, 100.0);
        const JacketedGeometry& g = events.geometry;
        SCOPED_TRACE(::testing::Message() << "b " << c.p.b << " H " << c.p.H << " C " << c.p.C << " Nsd " << c.p.Nsd
                                          << (c.member == MemberType::Column ? " column" : " beam"));

        const detail::SimplifiedSearchResult fast = detail::simplifiedNeutralAxis(c.p, c.member, g, tolerance);
        const detail::SimplifiedSearchResult literal =
            detail::simplifiedNeutralAxisLiterally(c.p, c.member, g, tolerance);
        EXPECT_EQ(fast.x, literal.x);
        EXPECT_EQ(fast.moment_Nmm, literal.moment_Nmm);
        EXPECT_EQ(fast.epsSup, literal.epsSup);
        EXPECT_EQ(fast.epsInf, literal.epsInf);
        // A tension beyond the capacity runs neither search on the record.
        if (events.flexure == FlexureOutcome::TensionBeyondCapacity) continue;
        EXPECT_EQ(c.p.eps_sup_post, literal.epsSup);

        const LiteralFinal final = finalSearchLiterally(c.p, g, tolerance);
        EXPECT_EQ(events.finalSearchAccepted, final.accepted);
        EXPECT_EQ(c.p.neutralAxis_post, final.x);
        EXPECT_EQ(c.p.Nrd_post, final.nrdPost);
        std::optional<double> searched;
        if (final.accepted)
            searched = final.mRd_kNm;
        else if (literal.moment_Nmm)
            searched = *literal.moment_Nmm / 1000000;
        if (!searched) continue;
        // A moment beyond the column's own domain is limited to it.
        if (events.flexure == FlexureOutcome::MomentLimitedToDomain)
            EXPECT_LT(c.p.MRd_post, *searched);
        else
            EXPECT_EQ(c.p.MRd_post, *searched);
    }
    // The sample cases whose analysis runs to the end; fewer means cases now
    // stop early and the searches above went unchecked for them.
    EXPECT_EQ(compared, 528);
}

// The existing section's sweep passes over blocks of depths too. Over random
// sections, from tension to beyond the squash load, with and without bars, it
// must end on the very depth of the sweep evaluated trial by trial.
TEST(ExistingSearchShortCut, EndsOnTheDepthOfTheTrialByTrialSweep)
{
    std::mt19937 random(20261213);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int accepted = 0, notAccepted = 0;
    for (int i = 0; i < 400; ++i) {
        SectionRecord p = jacketedRecord(MemberType::Column, 0, fixtures::Jacket{0, 0, 0, 0, 0});
        p.b = whole(100, 1200);
        p.H = whole(100, 1500);
        p.C = whole(0, 80);
        p.Afsup = i % 9 == 0 ? 0 : whole(0, 6000);
        p.Afinf = i % 7 == 0 ? 0 : whole(0, 6000);
        p.fcd = uniform(5, 45) / 1.35;
        p.fyd = uniform(200, 500) / 1.35;
        const double squash = p.b * p.fcd * 0.8 * p.H + (p.Afinf + p.Afsup) * p.fyd;
        p.Nsd = uniform(-0.5, 1.1) * squash;
        const double tolerance = std::max(squash / 1000, 50.0);
        const double plain = detail::existingNeutralAxisTrialByTrial(p, tolerance);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(detail::existingNeutralAxis(p, tolerance)),
                  std::bit_cast<std::uint64_t>(plain))
            << "b " << p.b << " H " << p.H << " C " << p.C << " Nsd " << p.Nsd;
        ++(plain <= p.H ? accepted : notAccepted);
    }
    // Both endings must be met, or the comparison went unchecked for one.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(notAccepted, 0);
}

} // namespace
} // namespace hpc::beamcolumn
