#pragma once
// A test's own folder, made empty before the test and removed after it, and
// batch options that keep their domain files there: comma separator, Italian.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "cli/Batch.h"
#include "session/Session.h"

namespace hpc::testing {

// An empty folder named after `prefix`, this process and the running test.
inline std::filesystem::path freshTestFolder(const std::string& prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = info ? std::string(info->test_suite_name()) + "-" + info->name() : "none";
    for (char& c : test)
        if (c == '/') c = '_'; // parameterised tests: one folder, not nested ones left behind
    const auto folder =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class BatchFolderTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    cli::BatchOptions options;

    void SetUp() override
    {
        folder = freshTestFolder("hpc-batch");
        options.decimalSeparator = ',';
        options.language = Italian;
        options.domainDir = folder;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

} // namespace hpc::testing
