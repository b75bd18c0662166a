// The batch calculator: each example project against its expected output, and
// the exit statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BatchFolder.h"
#include "TestFiles.h"
#include "cli/Batch.h"
#include "cli/ModuleRun.h"
#include "interaction/DomainFile.h"
#include "project/ProjectFields.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using namespace hpc::cli;

using Batch = hpc::testing::BatchFolderTest;

// Golden files: the exact output for every example project, written by
// tests/data/update-golden.sh and reviewed when results change on purpose.
TEST_F(Batch, ExampleProjectsGiveTheirExpectedOutput)
{
    // The reports name the file as given: run from the source folder, as the
    // update script does, so that the names are the same relative paths.
    const fs::path examples = HPC_EXAMPLES_DIR;
    const fs::path previous = fs::current_path();
    fs::current_path(examples.parent_path());
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        const fs::path golden = fs::path(HPC_TESTDATA_DIR) / "golden" / entry.path().filename();
        if (!fs::exists(golden.string() + ".json") || !fs::exists(golden.string() + ".txt")) {
            ADD_FAILURE() << "no golden output for " << entry.path().filename() << " (tests/data/update-golden.sh)";
            continue;
        }
        const fs::path given = fs::path("examples") / entry.path().filename();
        options.json = true;
        EXPECT_EQ(runProjectFile(given, options).text, hpc::testing::fileBytes(golden.string() + ".json")) << given;
        options.json = false;
        EXPECT_EQ(runProjectFile(given, options).text, hpc::testing::fileBytes(golden.string() + ".txt")) << given;
        ++compared;
    }
    fs::current_path(previous);
    EXPECT_GT(compared, 0);
}

TEST_F(Batch, StatusesTellCalculatedCheckFailedAndUnreadable)
{
    const fs::path incomplete = folder / "incomplete.hpc";
    std::ofstream(incomplete, std::ios::binary)
        << "False\r\n 0 \r\n300\r\n\r\n30\r\n603\r\n603\r\n25\r\n430\r\n8\r\n200\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
           "True\r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n";
    options.json = true;
    const FileReport failed = runProjectFile(incomplete, options);
    EXPECT_EQ(failed.status, CheckFailed);
    EXPECT_NE(failed.text.find(R"x("check":{"passed":false,"box":"txInt(2)"})x"), std::string::npos);

    EXPECT_EQ(runProjectFile(folder / "missing.hpc", options).status, Unreadable);
    EXPECT_EQ(runProjectFile(fs::path(HPC_EXAMPLES_DIR) / "beam.hpc", options).status, Calculated);
    const fs::path other = folder / "notes.txt";
    std::ofstream(other) << "x";
    EXPECT_EQ(runProjectFile(other, options).status, Unreadable);

    // A run-time error (here an overflow of the 32-bit sizes) cuts the calculation short.
    std::string huge = hpc::testing::fileBytes(fs::path(HPC_EXAMPLES_DIR) / "column-jacket.hpc");
    huge.replace(huge.find("\r\n300\r\n"), 7, "\r\n999999999\r\n");
    hpc::testing::writeBytes(folder / "huge.hpc", huge);
    const FileReport cut = runProjectFile(folder / "huge.hpc", options);
    EXPECT_EQ(cut.status, NotCompleted);
    EXPECT_NE(cut.text.find(R"("error":"Overflow")"), std::string::npos) << cut.text;
}

TEST_F(Batch, WorstStatusOrdersUnreadableNotCompletedCheckFailedCalculated)
{
    const ExitStatus order[] = {Calculated, CheckFailed, NotCompleted, Unreadable};
    for (std::size_t i = 0; i < std::size(order); ++i)
        for (std::size_t j = 0; j < std::size(order); ++j) {
            EXPECT_EQ(worstStatus(order[i], order[j]), order[std::max(i, j)]) << i << " " << j;
        }
}

// The domain rows of the JSON are the text this calculation wrote, and a domain
// file that cannot be written is that project's failure: named, no rows, exit 3,
// and the batch goes on.
TEST_F(Batch, DomainRowsAreThoseWrittenAndAFailedWriteIsThatProjectsError)
{
    options.json = true;
    const fs::path column = fs::path(HPC_EXAMPLES_DIR) / "column-jacket.hpc";
    const FileReport good = runProjectFile(column, options);
    ASSERT_EQ(good.status, Calculated);
    const auto rowsOf = [&](const char* name) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const hpc::DomainPoint& p : hpc::readDomainFile(folder / name, ',')) rows.push_back({p.N_kN, p.M_kNm});
        return rows;
    };
    const auto j = nlohmann::ordered_json::parse(good.text);
    EXPECT_EQ(j["domains"]["SdF"], rowsOf("SdF.txt"));
    EXPECT_EQ(j["domains"]["SdP"], rowsOf("SdP.txt"));

    fs::remove(folder / "SdF.txt");
    fs::create_directories(folder / "SdF.txt" / "inside");
    const FileReport blocked = runProjectFile(column, options);
    EXPECT_EQ(blocked.status, NotCompleted);
    const auto b = nlohmann::ordered_json::parse(blocked.text);
    EXPECT_EQ(b["domains"], nlohmann::ordered_json::object());
    EXPECT_EQ(b["error"], "Path/File access error: " + (folder / "SdF.txt").string());
    fs::remove_all(folder / "SdF.txt");
    EXPECT_EQ(runProjectFile(column, options).text, good.text);
}

// The axial-load warnings are the JSON's messages, like the window's boxes: the
// compression above the maximum and the tension beyond the tensile capacity.
TEST_F(Batch, AxialLoadWarningsAreInTheJsonMessages)
{
    options.json = true;
    options.language = 3;
    struct Case {
        const char* nsd_kN;
        const char* warning;
        const char* emptyBox; // "" when the box keeps its zeros
    };
    // clang-format off
    const Case cases[] = {
        {"-2000", "Minimum (tensile) Axial load of Unreinforced section is -519 kN", "txMRd"},
        {"4000", "Maximum Axial load of Unreinforced section is 3519 kN", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        std::istringstream example(hpc::testing::fileBytes(fs::path(HPC_EXAMPLES_DIR) / "column-jacket.hpc"));
        for (std::string line; std::getline(example, line);) lines.push_back(line);
        lines[11] = std::string(c.nsd_kN) + "\r";
        const fs::path project = folder / "load.hpc";
        std::ofstream(project, std::ios::binary) << [&] {
            std::string bytes;
            for (const std::string& line : lines) bytes += line + "\n";
            return bytes;
        }();
        const FileReport report = runProjectFile(project, options);
        EXPECT_EQ(report.status, Calculated) << c.nsd_kN;
        const auto j = nlohmann::json::parse(report.text);
        EXPECT_EQ(j["messages"][0]["kind"], "warning") << c.nsd_kN;
        EXPECT_EQ(j["messages"][0]["text"], c.warning) << c.nsd_kN;
        if (*c.emptyBox) {
            EXPECT_EQ(j["display"][c.emptyBox], "") << c.nsd_kN;
        }
    }
}

// In the run's private folder the domain files are not written, and nothing in
// the folder is touched (the folder here holds a stranger's "SdF.txt" to show
// it), while the JSON line carries the same rows as when they are written.
TEST_F(Batch, PrivateFolderKeepsTheDomainsInMemoryWithTheSameRows)
{
    options.json = true;
    const fs::path column = fs::path(HPC_EXAMPLES_DIR) / "column-jacket.hpc";
    const FileReport shared = runProjectFile(column, options);
    ASSERT_EQ(shared.status, Calculated);
    fs::remove(folder / "SdP.txt");
    std::ofstream(folder / "SdF.txt") << "not ours";

    options.domainFilesShared = false;
    const FileReport kept = runProjectFile(column, options);
    EXPECT_EQ(kept.status, Calculated);
    EXPECT_EQ(kept.text, shared.text);
    EXPECT_FALSE(fs::exists(folder / "SdP.txt"));
    std::ifstream stranger(folder / "SdF.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stranger), {}), "not ours");
}

// The report's FC is the option button that is selected; "none" when no button is.
TEST(ConfidenceFactorText, NamesTheSelectedButtonOrNone)
{
    struct Case {
        bool fc1, fc2, fc3;
        const char* text;
    };
    const Case cases[] = {{true, false, false, "1.0"},
                          {false, true, false, "1.2"},
                          {false, false, true, "1.35"},
                          {false, false, false, "none"}};
    for (const Case& c : cases)
        EXPECT_STREQ(confidenceFactorText(c.fc1, c.fc2, c.fc3), c.text) << c.fc1 << c.fc2 << c.fc3;
}

// A project whose three FC lines are all "False" has no confidence factor: the
// batch refuses it at its first FC line, in both modules, rather than calculating
// with a factor nobody chose (its report never reaches an "FC: none" line).
TEST_F(Batch, ProjectWithNoConfidenceFactorIsRefusedAtItsFirstFcLine)
{
    struct Case {
        const char* example;
        std::size_t firstFcLine; // 0-based
    };
    const Case cases[] = {{"beam.hpc", hpc::kBeamColumnFirstFcLine}, {"floor-support.hpcf", hpc::kFloorFirstFcLine}};
    for (const Case& c : cases) {
        std::string bytes = hpc::testing::fileBytes(fs::path(HPC_EXAMPLES_DIR) / c.example);
        std::vector<std::string> lines;
        for (std::size_t start = 0;;) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        ASSERT_GT(lines.size(), c.firstFcLine + 2) << c.example;
        for (std::size_t i = 0; i < 3; ++i) lines[c.firstFcLine + i] = "False";
        std::string edited;
        for (std::size_t i = 0; i < lines.size(); ++i) edited += (i ? "\r\n" : "") + lines[i];
        const fs::path file = folder / c.example;
        hpc::testing::writeBytes(file, edited);

        options.json = false;
        const FileReport report = runProjectFile(file, options);
        EXPECT_EQ(report.status, Unreadable) << c.example;
        EXPECT_EQ(report.text.find("FC:"), std::string::npos) << report.text;
        EXPECT_NE(report.text.find(std::to_string(c.firstFcLine + 1) + "."), std::string::npos) << report.text;
    }
}

} // namespace
