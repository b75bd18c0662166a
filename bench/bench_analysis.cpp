// Timing of the beam/column analyses as one "Calcola" runs them: the existing
// section, the jacketed section with both interaction domains, and one domain.

#include <benchmark/benchmark.h>

#include "support/AnalysisRecords.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedResponse.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/SectionTypes.h"

namespace {

using namespace hpc;
using namespace hpc::beamcolumn;

using fixtures::kGammaSteelShear;

// A 300 x 500 column, 603 mm^2 top and bottom, fcd 25, fyd 430, stirrups 8/200,
// HPC jacket 50 mm on all four faces, 850 kN acting.
SectionRecord columnRecord() { return fixtures::jacketedRecord(MemberType::Column, 850000); }

void existingSection(SectionRecord& p)
{
    ExistingSectionEvents events;
    analyseExistingSection(p, MemberType::Column, kGammaSteelShear, events);
    benchmark::DoNotOptimize(events.domain);
}

void BM_ExistingSection(benchmark::State& state)
{
    for (auto _ : state) {
        SectionRecord p = columnRecord();
        existingSection(p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ExistingSection)->Unit(benchmark::kMicrosecond);

// The whole calculation of a jacketed column: both analyses, both domains
// (handed to a writer that keeps them in memory). The argument is the acting
// load in kN: 850 balances early in both sweeps; at 6000 kN neither the
// existing section's gate nor any trial depth of the jacketed searches is met,
// so every sweep runs to its end (the slowest case).
void BM_JacketedColumnWithBothDomains(benchmark::State& state)
{
    for (auto _ : state) {
        SectionRecord p = columnRecord();
        p.Nsd = static_cast<double>(state.range(0)) * 1000;
        existingSection(p);
        JacketedSectionEvents events;
        analyseJacketedSection(
            p, MemberType::Column, false, kGammaSteelShear, [](const DomainTable& t) { benchmark::DoNotOptimize(t); },
            events);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_JacketedColumnWithBothDomains)->Arg(850)->Arg(6000)->Unit(benchmark::kMicrosecond);

// The 101 trial depths of the jacketed column's interaction domain.
void BM_JacketedDomain(benchmark::State& state)
{
    SectionRecord p = columnRecord();
    existingSection(p);
    JacketedSectionEvents setUp;
    analyseJacketedSection(p, MemberType::Column, false, kGammaSteelShear, nullptr, setUp);
    const JacketedGeometry g = setUp.geometry;
    for (auto _ : state) {
        for (int k = 0; k <= 100; ++k) {
            const JacketedResponse r = jacketedSectionResponse(p, g, g.Htot * (k - 25) / 50.0, true);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_JacketedDomain)->Unit(benchmark::kMicrosecond);

} // namespace
