// Timing of a table of 1 000 design actions checked against both domains of the
// example column (existing and strengthened), and of reading the table as an
// Italian spreadsheet exports it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/SectionTypes.h"
#include "support/AnalysisRecords.h"

namespace {

using namespace hpc;
using namespace hpc::beamcolumn;

constexpr std::size_t kActions = 1000;

// A column form as "Calcola" leaves it: the two domains and their axial caps.
BeamColumnForm calculatedColumn()
{
    SectionRecord p = fixtures::jacketedRecord(MemberType::Column, 850000);
    ExistingSectionEvents existing;
    analyseExistingSection(p, MemberType::Column, fixtures::kGammaSteelShear, existing);
    JacketedSectionEvents jacketed;
    analyseJacketedSection(p, MemberType::Column, false, fixtures::kGammaSteelShear, nullptr, jacketed);
    BeamColumnForm form;
    form.columnOption = true;
    form.domains = {existing.domain.value(), jacketed.domain.value(), p.NRd / 1000, p.NRd_max / 1000};
    form.record = p;
    return form;
}

// Combinations spread over compression and tension, both signs of M, with and without V.
std::string actionsText()
{
    std::string text = "Combinazione;N;M;V\n";
    for (std::size_t i = 0; i < kActions; ++i) {
        const long n = static_cast<long>(i * 37 % 4000) - 800, m = static_cast<long>(i * 53 % 900) - 450;
        text += 'C';
        text += std::to_string(i);
        text += ';';
        text += std::to_string(n);
        text += ",5;";
        text += std::to_string(m);
        text += ",25;";
        if (i % 2) text += std::to_string(i % 300);
        text += '\n';
    }
    return text;
}

void BM_CheckActions(benchmark::State& state)
{
    const BeamColumnForm form = calculatedColumn();
    const std::vector<NamedAction> actions = readDesignActions(actionsText()).actions;
    for (auto _ : state) benchmark::DoNotOptimize(checkActions(form, actions, ','));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * actions.size()));
}
BENCHMARK(BM_CheckActions)->Unit(benchmark::kMillisecond);

void BM_ReadActions(benchmark::State& state)
{
    const std::string text = actionsText();
    for (auto _ : state) benchmark::DoNotOptimize(readDesignActions(text));
}
BENCHMARK(BM_ReadActions)->Unit(benchmark::kMillisecond);

} // namespace
