// The batch calculator: each example project against its expected output, and
// the exit statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "TestFiles.h"
#include "cli/Batch.h"

namespace {

namespace fs = std::filesystem;
using namespace hpc::cli;

class Batch : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("hpc-batch-" + std::to_string(::getpid()));
    BatchOptions options;

    void SetUp() override
    {
        fs::create_directories(folder);
        options.decimalSeparator = ',';
        options.lingua = 1;
        options.domainDir = folder;
    }
    void TearDown() override { fs::remove_all(folder); }
};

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
        if (!fs::exists(golden.string() + ".json")) continue;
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

    EXPECT_EQ(worstStatus(Calculated, CheckFailed), CheckFailed);
    EXPECT_EQ(worstStatus(Unreadable, CheckFailed), Unreadable);
    EXPECT_EQ(worstStatus(CheckFailed, Calculated), CheckFailed);
}

} // namespace
