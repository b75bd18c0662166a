// The batch calculator over a fixed mixed folder of projects (beams and columns
// with and without jacket, floors at mid-span and over a support, with and
// without topping), in one process as a parametric study runs it, side by side
// with the analyses alone over the same projects: the counter "per_project_us"
// of each, and their ratio, tell what the batch adds to the analyses (opening
// the file, formatting the boxes, the domain texts, the JSON line); the batch
// on two worker threads (hpc-calc --jobs 2) gives the speed-up of a second core. By default
// hpc-calc keeps the domain texts in memory; with --domain-dir it also writes
// the files to the shared folder, measured on its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/SectionTypes.h"
#include "cli/Batch.h"
#include "cli/OrderedWorkers.h"
#include "floor/FloorAnalysis.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"

namespace {

namespace fs = std::filesystem;
using namespace hpc;

constexpr int kProjectsPerModule = 300;

void writeLines(const fs::path& file, const std::vector<std::string>& lines)
{
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

std::string n(int value) { return std::to_string(value); }

// Project i of each module: sizes, bars, loads and layers vary with i.
void writeBeamColumn(const fs::path& file, int i)
{
    const bool column = i % 5 < 3, jacket = i % 5 != 4;
    const std::string t = jacket ? n(20 + i % 60) : "";
    writeLines(file, {column ? "True" : "False",
                      jacket ? " 1 " : " 0 ",
                      n(250 + i % 300),
                      n(300 + (i * 7) % 500),
                      n(25 + i % 20),
                      n(402 + (i % 4) * 201),
                      n(226 + (i % 3) * 176),
                      i % 2 ? "25" : "20.5",
                      "430",
                      "8",
                      n(150 + (i % 3) * 50),
                      column ? n(200 + (i * 37) % 3000) : "",
                      t,
                      t,
                      t,
                      column ? t : "",
                      column ? "" : n(150 + i % 80),
                      i % 3 == 0 ? "True" : "False",
                      i % 3 == 1 ? "True" : "False",
                      i % 3 == 2 ? "True" : "False",
                      i % 7 == 0 ? " 1 " : " 0 ",
                      " 0 "});
}

void writeFloor(const fs::path& file, int i)
{
    const bool support = i % 2 == 1, topping = i % 4 != 2;
    writeLines(file, {support ? "True" : "False", topping ? " 1 " : " 0 ", "100", "40", n(15 + i % 15),
                      n(113 + i % 200), n(100 + i % 57), "25", "430", n(160 + i % 120), "500",
                      topping ? n(20 + i % 40) : "", "False", "False", "True"});
}

struct MixedFolder {
    fs::path folder = fs::temp_directory_path() / ("hpc-bench-mixed-" + std::to_string(::getpid()));
    std::vector<fs::path> files;

    MixedFolder()
    {
        fs::create_directories(folder / "domains");
        for (int i = 0; i < kProjectsPerModule; ++i) {
            files.push_back(folder / ("bc" + n(i) + ".hpc"));
            writeBeamColumn(files.back(), i);
            files.push_back(folder / ("floor" + n(i) + ".hpcf"));
            writeFloor(files.back(), i);
        }
    }
    ~MixedFolder() { fs::remove_all(folder); }
};

void perProject(benchmark::State& state, std::size_t projects)
{
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(projects));
}

// `hpc-calc --json` over the folder: by default the domain files go to the
// run's private folder, that is to memory only; with --domain-dir they are
// written to the shared folder under its lock.
enum class DomainFolder { Private, Shared };

cli::BatchOptions jsonOptions(const MixedFolder& mixed, DomainFolder domains = DomainFolder::Private)
{
    cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = ',';
    options.language = Italian;
    options.domainDir = mixed.folder / "domains";
    options.domainFilesShared = domains == DomainFolder::Shared;
    return options;
}

std::size_t runBatch(const MixedFolder& mixed, const cli::BatchOptions& options)
{
    std::size_t bytes = 0;
    for (const fs::path& file : mixed.files) bytes += cli::runProjectFile(file, options).text.size();
    return bytes;
}

// hpc-calc --json over the folder: open, check, calculate, domain texts, JSON line.
void BM_HpcCalcMixedFolder(benchmark::State& state)
{
    const MixedFolder mixed;
    const cli::BatchOptions options = jsonOptions(mixed);
    for (auto _ : state) benchmark::DoNotOptimize(runBatch(mixed, options));
    perProject(state, mixed.files.size());
}
BENCHMARK(BM_HpcCalcMixedFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with --domain-dir: each column's domain files deleted, written and
// renamed in the shared folder.
void BM_HpcCalcMixedFolderSharedDomainDir(benchmark::State& state)
{
    const MixedFolder mixed;
    const cli::BatchOptions options = jsonOptions(mixed, DomainFolder::Shared);
    for (auto _ : state) benchmark::DoNotOptimize(runBatch(mixed, options));
    perProject(state, mixed.files.size());
}
BENCHMARK(BM_HpcCalcMixedFolderSharedDomainDir)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The analyses alone over the same projects, from the records the loaders filled
// (opened once, before timing): existing and jacketed section with both domains
// handed to a writer that keeps nothing; floor before and after the topping.
struct LoadedProject {
    SectionRecord record;
    beamcolumn::MemberType member = beamcolumn::MemberType::Beam;
    bool jacketed = false, coverRemoval = false, floor = false, midSpan = false;
    double gammaSteelShear = 0;
};

std::vector<LoadedProject> loadAll(const MixedFolder& mixed)
{
    RecordingUserInterface ui;
    const Session session{',', Italian, mixed.folder / "domains", &ui};
    std::vector<LoadedProject> loaded;
    for (const fs::path& file : mixed.files) {
        LoadedProject p;
        if (file.extension() == ".hpc") {
            beamcolumn::BeamColumnForm form;
            beamcolumn::formLoad(form, session);
            beamcolumn::openProject(form, file.string(), file.parent_path(), session);
            p.record = *form.record;
            p.member = form.isColumn() ? beamcolumn::MemberType::Column : beamcolumn::MemberType::Beam;
            p.jacketed = form.strengthenBox;
            p.coverRemoval = form.coverRemovalBox;
            p.gammaSteelShear = form.gammaSteelShear;
        } else {
            floor::FloorForm form;
            floor::formLoad(form, session);
            floor::openProject(form, file.string(), file.parent_path(), session);
            p.record = *form.record;
            p.floor = true;
            p.jacketed = form.strengthened();
            p.midSpan = form.midSpan();
        }
        loaded.push_back(p);
    }
    return loaded;
}

void analyse(const LoadedProject& project)
{
    SectionRecord p = project.record;
    if (project.floor) {
        benchmark::DoNotOptimize(floor::analyseExistingFloor(p, project.midSpan));
        if (project.jacketed) benchmark::DoNotOptimize(floor::analyseToppedFloor(p, project.midSpan));
    } else {
        beamcolumn::ExistingSectionEvents existing;
        try {
            beamcolumn::analyseExistingSection(p, project.member, project.gammaSteelShear, existing);
        } catch (const runtime::RuntimeError&) {
        }
        benchmark::DoNotOptimize(existing.domain);
        if (project.jacketed) {
            beamcolumn::JacketedSectionEvents events;
            beamcolumn::analyseJacketedSection(
                p, project.member, project.coverRemoval, project.gammaSteelShear,
                [](const DomainTable& t) { benchmark::DoNotOptimize(t); }, events);
        }
    }
    benchmark::DoNotOptimize(p);
}

void BM_AnalysesAloneMixedFolder(benchmark::State& state)
{
    const MixedFolder mixed;
    const std::vector<LoadedProject> loaded = loadAll(mixed);
    for (auto _ : state)
        for (const LoadedProject& project : loaded) analyse(project);
    perProject(state, loaded.size());
}
BENCHMARK(BM_AnalysesAloneMixedFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

namespace {

// The batch as hpc-calc --jobs 2 runs it: two worker threads, the reports
// handed on in input order.
std::size_t runBatchOnTwoWorkers(const MixedFolder& mixed, const cli::BatchOptions& options)
{
    std::vector<std::string> files;
    for (const fs::path& file : mixed.files) files.push_back(file.string());
    std::size_t bytes = 0;
    cli::runInInputOrder(
        files, 2, [&](const std::string& file) { return cli::runProjectFile(file, options); },
        [&](cli::FileReport& report) {
            bytes += report.text.size();
            return cli::Continue::Yes;
        },
        [] { return false; });
    return bytes;
}

// The batch, the analyses alone and the batch on two workers in turn within
// each iteration, so that a busy machine slows all alike: microseconds per
// project of each, the batch's cost over the analyses', and the speed-up of
// two workers (at most 2; less when the two cores are shared).
void BM_HpcCalcOverAnalysesRatio(benchmark::State& state)
{
    const MixedFolder mixed;
    const cli::BatchOptions options = jsonOptions(mixed);
    const std::vector<LoadedProject> loaded = loadAll(mixed);
    double batchSeconds = 0, analysesSeconds = 0, twoWorkersSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(runBatch(mixed, options));
        const auto middle = std::chrono::steady_clock::now();
        for (const LoadedProject& project : loaded) analyse(project);
        const auto analysed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(runBatchOnTwoWorkers(mixed, options));
        const auto end = std::chrono::steady_clock::now();
        batchSeconds += std::chrono::duration<double>(middle - start).count();
        analysesSeconds += std::chrono::duration<double>(analysed - middle).count();
        twoWorkersSeconds += std::chrono::duration<double>(end - analysed).count();
    }
    const double projects = static_cast<double>(state.iterations()) * static_cast<double>(loaded.size());
    state.counters["batch_us_per_project"] = batchSeconds / projects * 1e6;
    state.counters["analyses_us_per_project"] = analysesSeconds / projects * 1e6;
    state.counters["ratio"] = batchSeconds / analysesSeconds;
    state.counters["jobs2_batch_us_per_project"] = twoWorkersSeconds / projects * 1e6;
    state.counters["jobs2_speedup"] = batchSeconds / twoWorkersSeconds;
}
BENCHMARK(BM_HpcCalcOverAnalysesRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
