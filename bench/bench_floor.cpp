// Timing of the floor checks: the topped section at mid-span and over a support
// (the finest neutral-axis searches of the floor module), and the batch
// calculator over a thousand floor projects in JSON mode.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/Batch.h"
#include "floor/FloorAnalysis.h"
#include "session/Session.h"

namespace {

namespace fs = std::filesystem;
using namespace hpc;

// Web 100 x 200 under a 500 x 40 slab, cover 20, 157 / 100 mm^2 of bars,
// fcm 25, fym 430, FC 1.35, with a 40 mm HPC topping.
SectionRecord toppedStrip()
{
    SectionRecord p;
    p.b = 100, p.Bs = 500, p.ha = 200, p.hs = 40, p.H = 240, p.C = 20;
    p.Afinf = 157, p.Afsup = 100;
    p.fcm = 25, p.fym = 430, p.FC = 1.35;
    p.fcd = p.fcm / p.FC, p.fyd = p.fym / p.FC, p.fck = p.fcm - 8;
    p.Esteel = kEsteel;
    p.hR = 40, p.fck_hpc = 70, p.hpcModulus = 38000, p.fftk = 8.5;
    p.ffcd = 70 * 0.85 / 1.5, p.fftd = 8.5 / 1.5, p.hpcTensileModulus = 3800;
    p.eps_HPC = p.fftd / p.hpcTensileModulus;
    p.eta = 0.825, p.lambda = 0.712;
    return p;
}

void toppedSection(benchmark::State& state, bool midSpan)
{
    const SectionRecord input = toppedStrip();
    for (auto _ : state) {
        SectionRecord p = input;
        benchmark::DoNotOptimize(floor::analyseToppedFloor(p, midSpan));
        benchmark::DoNotOptimize(p.MRd_post);
    }
}

void BM_FloorToppedMidSpan(benchmark::State& state) { toppedSection(state, true); }
void BM_FloorToppedSupport(benchmark::State& state) { toppedSection(state, false); }
BENCHMARK(BM_FloorToppedMidSpan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorToppedSupport)->Unit(benchmark::kMicrosecond);

// 1000 floor projects: both sections, with and without topping, varying joist
// depths, bars and topping thicknesses.
std::vector<fs::path> makeFloorProjects(const fs::path& folder)
{
    fs::create_directories(folder);
    std::vector<fs::path> files;
    for (int i = 0; i < 1000; ++i) {
        const bool support = i % 2 == 1;
        const bool topping = i % 4 < 2 || i % 4 == 3;
        const std::string lines[] = {support ? "True" : "False",
                                     topping ? " 1 " : " 0 ",
                                     "100",
                                     "40",
                                     "20",
                                     std::to_string(113 + i % 200),
                                     std::to_string(100 + i % 57),
                                     "25",
                                     "430",
                                     std::to_string(160 + i % 120),
                                     "500",
                                     topping ? std::to_string(20 + i % 40) : "",
                                     "False",
                                     "False",
                                     "True"};
        const fs::path file = folder / ("floor" + std::to_string(i) + ".hpcf");
        std::ofstream out(file, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
        files.push_back(file);
    }
    return files;
}

void BM_HpcCalcOver1000FloorProjects(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("hpc-bench-floor-" + std::to_string(::getpid()));
    const std::vector<fs::path> files = makeFloorProjects(folder);
    cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = ',';
    options.language = Italian;
    // The domain files are deleted at every calculation: a folder of their own
    // keeps the directory listing short, as the per-user data folder is.
    options.domainDir = folder / "data";
    fs::create_directories(options.domainDir);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const fs::path& file : files) bytes += cli::runFloorFile(file, options).text.size();
        benchmark::DoNotOptimize(bytes);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_HpcCalcOver1000FloorProjects)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
