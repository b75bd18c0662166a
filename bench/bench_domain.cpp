// Timing of the design point's safety factor against the 205-row domains of the
// jacketed example column (existing and strengthened), for points inside, outside
// and on the tension side; and of writing those domains as file text.

#include <benchmark/benchmark.h>

#include <utility>

#include "support/AnalysisRecords.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/SectionTypes.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/JacketSizing.h"
#include "interaction/DomainFile.h"
#include "interaction/SafetyFactor.h"

namespace {

using namespace hpc;
using namespace hpc::beamcolumn;

struct Domains {
    DomainTable existing;
    DomainTable strengthened;
};

Domains columnDomains()
{
    SectionRecord p = fixtures::jacketedRecord(MemberType::Column, 850000);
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

// The text of both domain files, 410 "##0.00" fields each, as a column's
// calculation writes them.
void BM_DomainFileTexts(benchmark::State& state)
{
    const Domains domains = columnDomains();
    for (auto _ : state) {
        benchmark::DoNotOptimize(domainFileText(domains.existing, ','));
        benchmark::DoNotOptimize(domainFileText(domains.strengthened, ','));
    }
}
BENCHMARK(BM_DomainFileTexts)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The worked column (300 x 500, 603 mm^2 top and bottom, fcm 25, fym 430, FC 1)
// under 1500 kN, as the window holds it after "Calcola".
hpc::beamcolumn::BeamColumnForm workedColumnForm(const hpc::Session& session)
{
    using namespace hpc::beamcolumn;
    BeamColumnForm form;
    formLoad(form, session);
    selectColumn(form, session);
    for (const auto& [box, text] : fixtures::kWorkedWholeBoxes) form.wholeBoxes[box].text = text;
    form.decimalBoxes[DecBox::fcm].text = fixtures::kWorkedFcm;
    form.decimalBoxes[DecBox::fym].text = fixtures::kWorkedFym;
    form.decimalBoxes[DecBox::Nsd].text = "1500";
    form.fc100Option = true;
    form.fc120Option = form.fc135Option = false;
    return form;
}

// One sizing: at 550 kNm a jacket of a few centimetres; at 5000 kNm none, so
// every thickness from 10 to 150 mm is calculated with its domain.
void BM_JacketSizing(benchmark::State& state)
{
    hpc::RecordingUserInterface ui;
    const hpc::Session session{',', hpc::Italian, {}, &ui};
    const hpc::beamcolumn::BeamColumnForm form = workedColumnForm(session);
    const hpc::beamcolumn::DesignActions actions{1500, static_cast<double>(state.range(0)), {}};
    for (auto _ : state) benchmark::DoNotOptimize(hpc::beamcolumn::sizeJacket(form, session, actions));
}
BENCHMARK(BM_JacketSizing)->Arg(550)->Arg(5000)->ArgName("M_kNm")->Unit(benchmark::kMillisecond);

} // namespace
