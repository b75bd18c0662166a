// Timing of the design point's safety factor against the 205-row domains of the
// jacketed example column (existing and strengthened), for points inside, outside
// and on the tension side.

#include <benchmark/benchmark.h>

#include "support/AnalysisRecords.h"
#include "beamcolumn/SectionAnalysis.h"
#include "domain/SafetyFactor.h"

namespace {

using namespace hpc;
using namespace hpc::beamcolumn;

struct Domains {
    DomainTable existing;
    DomainTable strengthened;
};

Domains columnDomains()
{
    CParametri p = fixtures::jacketedRecord(MemberType::Column, 850000);
    ExistingSectionEvents existing;
    analyseExistingSection(p, MemberType::Column, fixtures::kGammaSteelShear, existing);
    JacketedSectionEvents jacketed;
    analyseJacketedSection(p, MemberType::Column, false, fixtures::kGammaSteelShear, nullptr, jacketed);
    return {existing.domain.value(), jacketed.domain.value()};
}

const DomainPoint kDesignPoints[] = {{850, 250}, {2500, 450}, {-300, 30}, {5000, -100}};

void BM_SafetyFactor(benchmark::State& state)
{
    const Domains domains = columnDomains();
    const DomainTable& domain = state.range(0) == 0 ? domains.existing : domains.strengthened;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(safetyFactor(domain, kDesignPoints[i++ % std::size(kDesignPoints)]));
    }
}
BENCHMARK(BM_SafetyFactor)->Arg(0)->Arg(1)->ArgName("strengthened")->Unit(benchmark::kMicrosecond);

} // namespace
