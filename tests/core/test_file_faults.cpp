// Files that are not what they claim to be: pipes, folders and huge files given
// as projects, negative numbers in boxes that take digits only, saving through a
// symbolic link, and the lock shared by the processes that use one domain folder.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BeamColumnFixture.h"
#include "TestFiles.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "interaction/DomainLock.h"
#include "project/LineFile.h"
#include "session/SharedMessages.h"

namespace hpc::testing {
namespace {

namespace fs = std::filesystem;

class FileFaults : public ::testing::Test {
protected:
    fs::path folder = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    RecordingUserInterface ui;
    Session session{',', Italian, folder, &ui};

    void TearDown() override { fs::remove_all(folder); }
    std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

struct RefusedCase {
    const char* name;
    void (*make)(const fs::path&);
    FileRefused::Reason reason;
};

// clang-format off
const RefusedCase kRefused[] = {
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, FileRefused::NotRegularFile},
    {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, FileRefused::NotRegularFile},
    {"one byte over 64 KiB", [](const fs::path& p) { writeBytes(p, std::string(kMaxReadableFileBytes + 1, '1')); },
     FileRefused::TooLarge},
};
// clang-format on

// A pipe without a writer would block a plain reader forever; a huge file would
// be read until memory runs out.
TEST_F(FileFaults, OnlyRegularFilesUpTo64KiBAreRead)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / (std::string(c.name) + ".hpc");
        c.make(file);
        try {
            readSmallFile(file);
            ADD_FAILURE() << "read";
        } catch (const FileRefused& e) {
            EXPECT_EQ(e.reason(), c.reason);
        }
        // The windows' "Apri" of both modules refuses it with the reason in the user's language.
        beamcolumn::BeamColumnForm form;
        EXPECT_FALSE(beamcolumn::loadProjectFile(form, file.string(), session));
        EXPECT_NE(lastMessage().find(c.reason == FileRefused::TooLarge ? "troppo grande" : "Non è un file ordinario"),
                  std::string::npos)
            << lastMessage();
        floor::FloorForm floorForm;
        EXPECT_FALSE(floor::loadProjectFile(floorForm, file.string(), session));
    }
    writeBytes(folder / "limit.txt", std::string(kMaxReadableFileBytes, '1'));
    EXPECT_EQ(readSmallFile(folder / "limit.txt").size(), kMaxReadableFileBytes);
}

TEST_F(FileFaults, MissingFileAndFolderKeepTheirErrors)
{
    const std::pair<fs::path, int> cases[] = {{folder / "missing.hpc", runtime::FileNotFound},
                                              {folder / "no-folder" / "x.hpc", runtime::PathNotFound}};
    for (const auto& [file, number] : cases) {
        try {
            readSmallFile(file);
            ADD_FAILURE() << file;
        } catch (const runtime::RuntimeError& e) {
            EXPECT_EQ(e.number(), number) << file;
        }
    }
}

// Project lines as written by the window, one list per module.
std::vector<std::string> beamColumnLines()
{
    return {"True", " 1 ", "300", "500", "30", "603", "603",  "25",    "430",   "8",   "200",
            "1500", "50",  "50",  "50",  "50", "",    "True", "False", "False", " 0 ", " 0 "};
}
std::vector<std::string> floorLines()
{
    return {"False", " 1 ", "100", "40", "20", "157", "100", "25", "430", "200", "500", "40", "False", "False", "True"};
}

struct NegativeCase {
    const char* module;
    std::vector<std::string> (*lines)();
    std::vector<int> wholeNumberLines; // 1-based
    bool (*open)(const fs::path&, const Session&);
};

// clang-format off
const NegativeCase kNegative[] = {
    {"beam/column", beamColumnLines, {3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, 17},
     [](const fs::path& f, const Session& s) {
         beamcolumn::BeamColumnForm form;
         return beamcolumn::loadProjectFile(form, f.string(), s);
     }},
    {"floor", floorLines, {3, 4, 5, 6, 7, 10, 12},
     [](const fs::path& f, const Session& s) {
         floor::FloorForm form;
         return floor::loadProjectFile(form, f.string(), s);
     }},
};
// clang-format on

// The whole-number boxes take digits only: "-30" from a file (a cover of -30
// raises MRd, a width of -30 gives a negative shear resistance) is refused with
// the line at fault, like any malformed file.
TEST_F(FileFaults, NegativeValueInAWholeNumberLineIsRefusedNamingTheLine)
{
    for (const NegativeCase& c : kNegative) {
        const fs::path file = folder / "p.txt";
        writeLinesAtomically(file, c.lines());
        ASSERT_TRUE(c.open(file, session)) << c.module << ": " << lastMessage();
        for (int line : c.wholeNumberLines) {
            std::vector<std::string> lines = c.lines();
            lines[static_cast<std::size_t>(line - 1)] = "-30";
            writeLinesAtomically(file, lines);
            EXPECT_FALSE(c.open(file, session)) << c.module << " line " << line;
            EXPECT_NE(lastMessage().find("riga " + std::to_string(line) + "."), std::string::npos)
                << c.module << ": " << lastMessage();
        }
    }
}

// What the user is told about a project file a window cannot open or write: the
// sentence, the file's name, then the reason, each on a line of its own (the other
// module's project needs no reason); the same layout in both modules.
TEST_F(FileFaults, RefusedProjectFilesAreNamedWithTheReason)
{
    const fs::path missing = folder / "missing.txt";
    const fs::path beamColumnProject = folder / "beam.txt";
    const fs::path floorProject = folder / "floor.txt";
    const fs::path badBeamColumn = folder / "bad-beam.txt";
    const fs::path badFloor = folder / "bad-floor.txt";
    const fs::path noFolder = folder / "no-folder" / "p";
    writeLinesAtomically(beamColumnProject, beamColumnLines());
    writeLinesAtomically(floorProject, floorLines());
    std::vector<std::string> lines = beamColumnLines();
    lines[0] = "Maybe";
    writeLinesAtomically(badBeamColumn, lines);
    lines = floorLines();
    lines[0] = "Maybe";
    writeLinesAtomically(badFloor, lines);
    const auto openBeamColumn = kNegative[0].open;
    const auto openFloor = kNegative[1].open;
    const std::string notOpened = messages::projectNotOpened(Italian) + "\n";
    const struct {
        const char* what;
        std::function<bool()> run;
        std::string text;
        // clang-format off
    } cases[] = {
        {"beam/column, missing file", [&] { return openBeamColumn(missing, session); },
         notOpened + missing.string() + "\nFile not found"},
        {"floor, missing file", [&] { return openFloor(missing, session); },
         notOpened + missing.string() + "\nFile not found"},
        {"beam/column, a floor project", [&] { return openBeamColumn(floorProject, session); },
         messages::floorProjectInBeamColumn(Italian) + "\n" + floorProject.string()},
        {"floor, a beam/column project", [&] { return openFloor(beamColumnProject, session); },
         messages::beamColumnProjectInFloor(Italian) + "\n" + beamColumnProject.string()},
        {"beam/column, first line malformed", [&] { return openBeamColumn(badBeamColumn, session); },
         notOpened + badBeamColumn.string() + "\nValore mancante o non valido alla riga 1."},
        {"floor, first line malformed", [&] { return openFloor(badFloor, session); },
         notOpened + badFloor.string() + "\nProgetto Floor non valido alla riga 1."},
        {"beam/column, saved into a missing folder",
         [&] {
             beamcolumn::BeamColumnForm form;
             return beamcolumn::saveProjectFile(form, noFolder.string(), session);
         },
         messages::projectNotSaved(Italian) + "\n" + noFolder.string() + ".hpc\nPath not found"},
        {"floor, saved into a missing folder",
         [&] {
             floor::FloorForm form;
             return floor::saveProjectFile(form, noFolder.string(), session);
         },
         messages::projectNotSaved(Italian) + "\n" + noFolder.string() + ".hpcf\nPath not found"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        EXPECT_FALSE(c.run());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.messages[0].title, kApplicationTitle);
        EXPECT_EQ(ui.messages[0].text, c.text);
    }
}

// Saving over a project reached through a symbolic link replaces the file the
// link names, keeps the link, and keeps the file's private permissions.
TEST_F(FileFaults, SavingWritesThroughASymlinkAndKeepsThePermissions)
{
    fs::create_directory(folder / "real");
    const fs::path target = folder / "real" / "col.hpc";
    writeBytes(target, "old\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink(fs::path("real") / "col.hpc", folder / "link.hpc");

    writeLinesAtomically(folder / "link.hpc", {"new"});

    EXPECT_TRUE(fs::is_symlink(folder / "link.hpc"));
    EXPECT_EQ(fileBytes(target), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator{}), 1); // no temp left
}

// Whether another open file description could take the lock right now.
bool lockFree(const fs::path& folder, int operation)
{
    const int fd = ::open((folder / kDomainLockFile).c_str(), O_RDONLY);
    if (fd < 0) return true;
    const bool free = ::flock(fd, operation | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

TEST_F(FileFaults, DomainFolderLockExcludesWritersAndSharesReaders)
{
    {
        const DomainFolderLock writing(folder, DomainFolderLock::Exclusive);
        ASSERT_TRUE(writing.held());
        EXPECT_FALSE(lockFree(folder, LOCK_SH));
    }
    {
        const DomainFolderLock reading(folder, DomainFolderLock::Shared);
        EXPECT_TRUE(lockFree(folder, LOCK_SH));
        EXPECT_FALSE(lockFree(folder, LOCK_EX));
    }
    EXPECT_TRUE(lockFree(folder, LOCK_EX));
    // A folder that does not exist: nothing held, nothing thrown.
    EXPECT_FALSE(DomainFolderLock(folder / "missing", DomainFolderLock::Exclusive).held());
}

} // namespace
} // namespace hpc::testing
