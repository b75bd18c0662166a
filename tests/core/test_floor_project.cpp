// Floor project files (".hpcf"): exact bytes on saving, reading back into the
// window state, refusal of files that are not floor projects, and the state the
// open handler leaves behind.

#include "FloorFixture.h"
#include "TestFiles.h"

namespace hpc::testing {
namespace {

using floor::DecBox;
using floor::IntBox;
using floor::ResultId;
namespace fs = std::filesystem;

// Appends the terminator after every value, so the result also ends with one; lines({"a", "b"})
// gives "a\r\nb\r\n", and the default CRLF is what a save is expected to write.
std::string lines(std::initializer_list<const char*> values, const char* end = "\r\n")
{
    std::string out;
    for (const char* v : values) out += std::string(v) + end;
    return out;
}

const std::initializer_list<const char*> kWorkedToppedMidSpan = {
    "False", " 1 ", "100", "40", "20", "157", "100", "25.5", "430", "200", "500", "40", "False", "False", "True"};

class FloorProject : public FloorFixture {
protected:
    // Tests save and write here, and the failed-save test counts its entries, so it relies on this
    // folder starting empty.
    fs::path folder() const { return session.dataDir; }
    // Writes the bytes as given and returns the full path for the load and open calls.
    fs::path write(const std::string& name, const std::string& bytes)
    {
        writeBytes(folder() / name, bytes);
        return folder() / name;
    }
};

TEST_F(FloorProject, SavesAToppedMidSpanStripLineByLine)
{
    typeWorkedSection();
    // Typed with a comma as the user's separator, yet the file must hold "25.5".
    decimalBoxes(DecBox::fcm) = "25,5";
    tickTopping("40");
    // The name is passed without an extension; the check on projectName shows it keeps the path as
    // given, while the file itself gets ".hpcf".
    ASSERT_TRUE(floor::saveProjectFile(form, (folder() / "solaio").string(), session));
    EXPECT_EQ(fileBytes(folder() / "solaio.hpcf"), lines(kWorkedToppedMidSpan));
    EXPECT_EQ(form.projectName, (folder() / "solaio").string());
}

TEST_F(FloorProject, WithoutToppingTheThicknessLineIsEmptyAndComesBackLocked)
{
    typeWorkedSection();
    support();
    form.fc135Option = false, form.fc100Option = true;
    ASSERT_TRUE(floor::saveProjectFile(form, (folder() / "appoggio").string(), session));
    const fs::path file = folder() / "appoggio.hpcf";
    EXPECT_EQ(fileBytes(file), lines({"True", " 0 ", "100", "40", "20", "157", "100", "25", "430", "200", "500", "",
                                      "True", "False", "False"}));

    // The window is given a topping before loading, so the checks below prove the load clears it
    // rather than leaving it untouched.
    load(',', Italian);
    tickTopping("30"); // whatever the window held before
    ASSERT_TRUE(floor::loadProjectFile(form, file.string(), session));
    EXPECT_FALSE(form.strengthenBox);
    EXPECT_TRUE(wholeBoxes(IntBox::hR).empty());
    EXPECT_FALSE(form.wholeBoxes[IntBox::hR].enabled);
    EXPECT_TRUE(decimalBoxes(DecBox::fFcd).empty());
    EXPECT_TRUE(form.support());
    EXPECT_EQ(form.scheme, floor::Scheme::Support);
    EXPECT_EQ(form.schemeCaption, "Zona Compressa");
    EXPECT_TRUE(form.fc100Option && !form.fc120Option && !form.fc135Option);
}

TEST_F(FloorProject, DecimalsTravelWithAPointAndComeBackInTheUsersFormat)
{
    const fs::path file = write("p.hpcf", lines(kWorkedToppedMidSpan));
    // The same file is read under both separators; only the way the decimals are shown changes,
    // from "25.5" in the file to "25,5" or "25.5".
    for (const auto& [sep, shownFcm] : {std::pair{',', "25,5"}, std::pair{'.', "25.5"}}) {
        load(sep, Italian);
        ASSERT_TRUE(floor::loadProjectFile(form, file.string(), session));
        EXPECT_EQ(decimalBoxes(DecBox::fcm), shownFcm);
        EXPECT_EQ(wholeBoxes(IntBox::hR), "40");
        EXPECT_TRUE(form.wholeBoxes[IntBox::hR].enabled);
        EXPECT_TRUE(form.strengthenBox);
        EXPECT_EQ(decimalBoxes(DecBox::fFcd), sep == ',' ? "39,67" : "39.67"); // the presets are restored
        EXPECT_TRUE(form.midSpan());
    }
}

TEST_F(FloorProject, ExtensionIsAppendedOnlyWhenMissing)
{
    typeWorkedSection();
    // "c.HPCF" gets no second extension, so the check for an existing extension ignores case.
    for (const char* name : {"a", "b.hpcf", "c.HPCF"})
        ASSERT_TRUE(floor::saveProjectFile(form, (folder() / name).string(), session));
    EXPECT_TRUE(fs::exists(folder() / "a.hpcf"));
    EXPECT_TRUE(fs::exists(folder() / "b.hpcf"));
    EXPECT_TRUE(fs::exists(folder() / "c.HPCF"));
    EXPECT_FALSE(fs::exists(folder() / "b.hpcf.hpcf"));
    EXPECT_FALSE(fs::exists(folder() / "c.HPCF.hpcf"));
}

TEST_F(FloorProject, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    typeWorkedSection();
    // The parent folder does not exist, so the save returns false and posts exactly one error
    // whose text begins with the Italian sentence.
    EXPECT_FALSE(floor::saveProjectFile(form, (folder() / "no-such-folder" / "p").string(), session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text.find("Il progetto non è stato salvato."), 0u);

    // Saving over an existing file replaces its three bytes "old" entirely; the new file opens
    // with the worked section's "False" line.
    const fs::path target = write("p.hpcf", "old");
    ASSERT_TRUE(floor::saveProjectFile(form, target.string(), session));
    EXPECT_EQ(fileBytes(target).substr(0, 7), "False\r\n");
    // Exactly one entry shows that the failed save created nothing and the successful one left no
    // side file next to p.hpcf.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder())) ++files;
    EXPECT_EQ(files, 1); // no temporary file left behind
}

TEST_F(FloorProject, LineFeedsAloneAndTrailingBlankLinesAreAccepted)
{
    // Bare LF terminators load the same values as CRLF.
    const fs::path lf = write("lf.hpcf", lines(kWorkedToppedMidSpan, "\n"));
    ASSERT_TRUE(floor::loadProjectFile(form, lf.string(), session));
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "25,5");
    // Two extra empty lines after the fifteenth are accepted, and neither load posts any message.
    const fs::path trailing = write("t.hpcf", lines(kWorkedToppedMidSpan) + "\r\n\r\n");
    EXPECT_TRUE(floor::loadProjectFile(form, trailing.string(), session));
    EXPECT_TRUE(ui.messages.empty());
}

struct MalformedCase {
    const char* what;
    int line; // the line to replace (1-based), or 0
    const char* value; // its new text
    std::size_t keepLines; // cut the file to this many lines (0: all)
    // The line number the error message must name, checked as "riga N.".
    int reportedLine;
};

// Google Test calls this to print a parameter, so failures show the case's description instead of
// raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.what; }

class FloorMalformed : public FloorProject, public ::testing::WithParamInterface<MalformedCase> {};

// A file that is not a floor project is reported with the line at fault and
// changes nothing in the window.
TEST_P(FloorMalformed, IsReportedAndChangesNothing)
{
    const MalformedCase& c = GetParam();
    std::vector<std::string> content(kWorkedToppedMidSpan.begin(), kWorkedToppedMidSpan.end());
    if (c.line) content[c.line - 1] = c.value;
    if (c.keepLines) content.resize(c.keepLines);
    std::string bytes;
    for (const std::string& l : content) bytes += l + "\r\n";
    const fs::path file = write("bad.hpcf", bytes);

    typeWorkedSection();
    // A full copy of the form is taken after typing, so each box text, the scheme, the
    // strengthening box and fc135Option can be compared after the refused load.
    const floor::FloorForm before = form;
    EXPECT_FALSE(floor::loadProjectFile(form, file.string(), session)) << c.what;
    ASSERT_EQ(ui.messages.size(), 1u) << c.what;
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_NE(ui.messages[0].text.find("riga " + std::to_string(c.reportedLine) + "."), std::string::npos)
        << c.what << ": " << ui.messages[0].text;
    for (std::size_t i = 0; i < form.wholeBoxes.size(); ++i)
        EXPECT_EQ(form.wholeBoxes[i].text, before.wholeBoxes[i].text) << c.what;
    for (std::size_t i = 0; i < form.decimalBoxes.size(); ++i)
        EXPECT_EQ(form.decimalBoxes[i].text, before.decimalBoxes[i].text) << c.what;
    EXPECT_EQ(form.scheme, before.scheme);
    EXPECT_EQ(form.strengthenBox, before.strengthenBox);
    EXPECT_EQ(form.fc135Option, before.fc135Option);
}

INSTANTIATE_TEST_SUITE_P(FloorProject, FloorMalformed,
                         ::testing::Values(MalformedCase{"fourteen lines", 0, "", 14, 15},
                                           MalformedCase{"empty file", 0, "", 1, 2},
                                           MalformedCase{"a sixteenth line", 15, "True\r\nmore", 0, 16},
                                           MalformedCase{"section not a boolean", 1, "Vero", 0, 1},
                                           MalformedCase{"topping switch 2", 2, " 2 ", 0, 2},
                                           MalformedCase{"letters for the web width", 3, "cento", 0, 3},
                                           MalformedCase{"two decimal points in fcm", 8, "25.5.1", 0, 8},
                                           MalformedCase{"a comma splits the slab width", 11, "500,0", 0, 11},
                                           MalformedCase{"confidence factor not a boolean", 14, "1.2", 0, 14},
                                           MalformedCase{"no confidence factor", 15, "False", 0, 13},
                                           MalformedCase{"two confidence factors", 13, "True", 0, 13}));

TEST_F(FloorProject, ABeamColumnProjectIsNamedAsSuch)
{
    // Every ".hpc" example, a beam or column project, must be refused with one message naming it
    // as such; messages are cleared per file because exactly one is expected each time.
    for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".hpc") continue;
        ui.messages.clear();
        EXPECT_FALSE(floor::loadProjectFile(form, entry.path().string(), session)) << entry.path();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text.rfind("Il file è un progetto di trave o pilastro", 0), 0u) << ui.messages[0].text;
    }
}

TEST_F(FloorProject, MissingFileIsReportedAndChangesNothing)
{
    typeWorkedSection();
    // A missing file posts one message with "File not found" and leaves the typed b box at "100".
    EXPECT_FALSE(floor::loadProjectFile(form, (folder() / "none.hpcf").string(), session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("File not found"), std::string::npos);
    EXPECT_EQ(wholeBoxes(IntBox::b), "100");
}

TEST_F(FloorProject, OpeningEmptiesTheResultsAndLeavesTheInputsUncalculated)
{
    typeWorkedSection();
    tickTopping("40");
    floor::calculate(form, session);
    // Calculating first fills the results, so the open below can be seen to empty them.
    ASSERT_EQ(shown(ResultId::momentStrengthened), "14,62");
    const fs::path file = write("worked.hpcf", lines(kWorkedToppedMidSpan));
    // A status left from earlier work, which the open must clear.
    form.status = StatusBar{"Relazione salvata in /tmp: Relazione solaio (.odt e .pdf)"};

    floor::openProject(form, file.string(), folder(), session);
    EXPECT_TRUE(form.status.caption.empty()); // nothing said about the earlier project
    // After the open only the design strengths fcd and fyd are shown; every other result is empty.
    for (int i = 0; i < floor::kResultCount; ++i) {
        const ResultId id = ResultId(i);
        const bool designStrength = id == ResultId::fcd || id == ResultId::fyd;
        EXPECT_EQ(shown(id).empty(), !designStrength) << floor::resultName(id);
    }
    EXPECT_EQ(shown(ResultId::fcd), "18,89"); // 25.5 / 1.35, reloaded from the opened inputs
    EXPECT_FALSE(form.record->calculated);
    EXPECT_EQ(form.record->hR, 40);
    EXPECT_FALSE(form.picture2Visible || form.picture3Visible || form.axisPanelsVisible);
    EXPECT_TRUE(form.projectLabelVisible);
    // The label is the file name without its extension, padded with one space on each side.
    EXPECT_EQ(form.projectLabel, " worked ");
    EXPECT_FALSE(form.printEnabled); // no report of inputs that were not calculated
}

TEST_F(FloorProject, CancelledOpenReloadsTheCurrentInputsAndKeepsTheLabel)
{
    const fs::path file = write("worked.hpcf", lines(kWorkedToppedMidSpan));
    floor::openProject(form, file.string(), folder(), session);
    floor::calculate(form, session);
    // An empty path stands for a cancelled dialog: the label of the project opened before stays,
    // the results are emptied and the record is marked uncalculated.
    floor::openProject(form, "", folder(), session);
    EXPECT_EQ(form.projectLabel, " worked ");
    EXPECT_TRUE(shown(ResultId::momentExisting).empty());
    EXPECT_FALSE(form.record->calculated);
}

TEST_F(FloorProject, FailedOpenKeepsTheResultsOnDisplay)
{
    typeWorkedSection();
    floor::calculate(form, session);
    // A failed open leaves the calculated results shown and the project label hidden.
    floor::openProject(form, (folder() / "none.hpcf").string(), folder(), session);
    EXPECT_EQ(shown(ResultId::momentExisting), "11,21");
    EXPECT_FALSE(form.projectLabelVisible);
}

// Every example project, opened and saved again, gives the same bytes.
TEST_F(FloorProject, ExampleProjectsSurviveOpenAndSaveByteForByte)
{
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
        const fs::path example = entry.path();
        if (example.extension() != ".hpcf") continue;
        ++examples;
        // Each example is loaded under both separators and saved again, so decimals must go back
        // to a point whatever the user's format.
        for (char sep : {',', '.'}) {
            load(sep, Italian);
            ASSERT_TRUE(floor::loadProjectFile(form, example.string(), session)) << example;
            const fs::path copy = folder() / example.filename();
            ASSERT_TRUE(floor::saveProjectFile(form, copy.string(), session));
            EXPECT_EQ(fileBytes(copy), fileBytes(example)) << example << " with " << sep;
        }
    }
    // Requiring at least four examples keeps an empty examples folder from passing the round trip
    // unnoticed.
    EXPECT_GE(examples, 4);
}

} // namespace
} // namespace hpc::testing
