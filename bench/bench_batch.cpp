// The batch calculator over many beam/column projects, as a user checking a whole
// building's columns would run it (JSON mode, domain files written each time).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Batch.h"

namespace {

namespace fs = std::filesystem;

// 1000 column projects with jackets of varying thickness and axial loads.
std::vector<fs::path> makeProjects(const fs::path& folder)
{
    fs::create_directories(folder);
    std::vector<fs::path> files;
    for (int i = 0; i < 1000; ++i) {
        const int jacket = 20 + i % 60;
        const int axial_kN = 200 + (i * 37) % 2500;
        const std::string lines[] = {"True",
                                     " 1 ",
                                     "300",
                                     "500",
                                     "30",
                                     "603",
                                     "603",
                                     "25",
                                     "430",
                                     "8",
                                     "200",
                                     std::to_string(axial_kN),
                                     std::to_string(jacket),
                                     std::to_string(jacket),
                                     std::to_string(jacket),
                                     std::to_string(jacket),
                                     "",
                                     "True",
                                     "False",
                                     "False",
                                     " 0 ",
                                     " 0 "};
        const fs::path file = folder / ("column" + std::to_string(i) + ".hpc");
        std::ofstream out(file, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
        files.push_back(file);
    }
    return files;
}

void BM_HpcCalcOver1000ColumnProjects(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / "hpc-bench-batch";
    const std::vector<fs::path> files = makeProjects(folder);
    hpc::cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = ',';
    options.lingua = 1;
    // Domain files in a folder of their own: the driver looks through that folder
    // for old domain files at every calculation.
    options.domainDir = folder / "domains";
    fs::create_directories(options.domainDir);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const fs::path& file : files) bytes += hpc::cli::runProjectFile(file, options).text.size();
        benchmark::DoNotOptimize(bytes);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_HpcCalcOver1000ColumnProjects)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
