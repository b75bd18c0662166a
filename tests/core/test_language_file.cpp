// The remembered language: reading, rewriting and the start-up decision.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/RuntimeError.h"
#include "session/LanguageFile.h"
#include "session/Startup.h"

using namespace hpc;
namespace fs = std::filesystem;

namespace {

// Fixture that gives each test an empty folder of its own under the system temp directory. The
// folder's name joins the run's random seed and the running test's name, so two tests of one run
// never share it, and neither do runs with different seeds.
class LanguageFileTest : public ::testing::Test {
protected:
    // Computed when the fixture object is built, before SetUp creates the folder on disk.
    fs::path folder =
        fs::temp_directory_path() / ("hpc-lang-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Only a path: no file exists until a test writes one.
    fs::path file = folder / kLanguageFileName;

    void SetUp() override { fs::create_directories(folder); }
    // remove_all deletes the folder and everything the test left in it, including a folder made in
    // place of the file.
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode keeps "\r\n" as exactly two bytes on every platform, so the cases can tell CRLF
    // files from LF ones. The stream is a temporary, so it is flushed and closed before the next
    // statement reads the file.
    void writeRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string readRaw()
    {
        std::ifstream in(file, std::ios::binary);
        // Reads the whole file byte for byte. A missing file gives an empty string, because the
        // iterator over a failed stream already equals the end iterator.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

} // namespace

// Each case runs against a fresh file. Codes 0 and "no file" both make the start decide from the
// system language and rewrite the file as "1\r\n" or "0\r\n". Only 1040 counts as the Italian
// system in these cases.
TEST_F(LanguageFileTest, StartLanguageFromTheFile)
{
    struct Case {
        const char* what;
        const char* contents; // nullptr: no file
        int systemLanguage;
        std::int16_t language;
        const char* fileAfter;
        Modulo moduleAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"chosen language kept", "3\r\n", 1033, 3, "3\r\n", Modulo::BeamColumn},
        {"LF only accepted", "2\n", 1040, 2, "2\n", Modulo::BeamColumn},
        {"0 on an Italian system", "0\r\n", 1040, 1, "1\r\n", Modulo::None},
        {"0 on another system", "0\r\n", 1033, 0, "0\r\n", Modulo::None},
        {"missing file on an Italian system", nullptr, 1040, 1, "1\r\n", Modulo::None},
        {"missing file on another system", nullptr, 3082, 0, "0\r\n", Modulo::None},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file so the nullptr cases really start without one.
        fs::remove(file);
        if (c.contents) writeRaw(c.contents);
        // Starts at BeamColumn so the cases can show the rule. A language read from the file
        // leaves the module as it was. Any language decided at start-up sets it to None.
        Modulo modulo = Modulo::BeamColumn;
        EXPECT_EQ(loadStartLanguage(folder, c.systemLanguage, modulo), c.language);
        EXPECT_EQ(readRaw(), c.fileAfter);
        EXPECT_EQ(modulo, c.moduleAfter);
    }
}

TEST_F(LanguageFileTest, UnreadableFileStopsTheStartWithItsErrorNumber)
{
    struct Case {
        const char* what;
        int error;
    };
    // clang-format off
    const Case cases[] = {
        {"empty file", runtime::InputPastEndOfFile},
        {"a folder in place of the file", runtime::PathFileAccessError},
        {"code beyond 16 bits", runtime::Overflow},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all rather than remove, because the folder case leaves a directory at the file's
        // path for the next case.
        fs::remove_all(file);
        // The error number picks how the file is spoiled: an empty file, a code too large for 16
        // bits, or a folder where the file should be.
        if (c.error == runtime::InputPastEndOfFile)
            writeRaw("");
        else if (c.error == runtime::Overflow)
            writeRaw("99999\r\n");
        else
            fs::create_directory(file);
        Modulo modulo = Modulo::None;
        try {
            loadStartLanguage(folder, 1040, modulo);
            ADD_FAILURE() << "no error";
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
            // rfind(..., 0) == 0 is a prefix test: the message must begin with the index, the
            // error number and ": ", and whatever text follows is not checked here.
            EXPECT_EQ(startupErrorText(e).rfind("[Index 1001] Errore n. " + std::to_string(c.error) + ": ", 0), 0u)
                << startupErrorText(e);
        }
    }
}

TEST_F(LanguageFileTest, FlagClickRewritesTheFileWhole)
{
    writeRaw("1\r\n");
    // Writing replaces the old contents; the file does not keep "1\r\n" in front of the new code.
    writeLanguageFile(file, 2);
    EXPECT_EQ(readRaw(), "2\r\n");
    EXPECT_EQ(readLanguageFile(file), 2);
}

TEST(StartupError, MessageText)
{
    // Error 53 gives the full text, which shows the format of the prefix checked in the test
    // above.
    EXPECT_EQ(startupErrorText(runtime::RuntimeError(runtime::FileNotFound)),
              "[Index 1001] Errore n. 53: File not found");
}
