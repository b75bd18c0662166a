// Beam/column project files: exact bytes on saving, reading back into the window
// state, and refusal of files that are not projects.

#include "BeamColumnFixture.h"
#include "TestFiles.h"
#include "project/LineFile.h"
#include "project/ProjectFields.h"

namespace hpc::testing {
namespace {

using beamcolumn::DecBox;
using beamcolumn::IntBox;
using beamcolumn::ResultId;
namespace fs = std::filesystem;

// Joins the given lines, ending each with CR LF, so expected and written project bytes can be
// spelled line by line; an empty entry still adds its own line end, and an empty list gives an
// empty string.
std::string crlf(std::initializer_list<const char*> lines)
{
    std::string out;
    for (const char* l : lines) out += std::string(l) + "\r\n";
    return out;
}

// Adds a folder to BeamColumnFixture's form, session and captured messages; every project and
// companion table these tests write or count goes into that folder.
class BeamColumnProject : public BeamColumnFixture {
protected:
    fs::path folder() const { return session.dataDir; }
};

// The shapes a stored box value may take; anything else makes the file a
// non-project (an exponent, a comma, blanks inside, a plus sign, two points).
TEST(StoredBoxValue, AcceptsPlainNumbersOnly)
{
    // Each row gives a text and whether it must pass as a decimal box (second argument false) and
    // as a whole-number box (true); "-3" passes only as decimal, so a minus sign is refused in
    // whole boxes, and 32 digits pass while 33 do not.
    const struct {
        const char* text;
        bool decimalBox, wholeBox;
        // clang-format off
    } cases[] = {
        {"", true, true},
        {"430", true, true},
        {"25.5", true, true},
        {"5.", true, true},
        {".5", true, true},
        {"-3", true, false},
        {"-.5", true, false},
        {"-0", true, false},
        {"-", false, false},
        {".", false, false},
        {"-.", false, false},
        {"1e5", false, false},
        {"25,5", false, false},
        {"+3", false, false},
        {"1.2.3", false, false},
        {"2 5", false, false},
        {"--3", false, false},
        {"3-", false, false},
        {"0x1A", false, false},
        {"١٢", false, false},
        {"12345678901234567890123456789012", true, true},
        {"123456789012345678901234567890123", false, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The text goes into the failure report between quotes so that the empty case is still
        // visible.
        EXPECT_EQ(isStoredBoxValue(c.text, false), c.decimalBox) << '"' << c.text << '"';
        EXPECT_EQ(isStoredBoxValue(c.text, true), c.wholeBox) << '"' << c.text << '"';
    }
}

TEST_F(BeamColumnProject, SavesABeamWithoutJacketLineByLine)
{
    typeWorkedSection();
    // The fcm box gets a decimal comma, yet the file must hold "25.5": stored numbers keep a point
    // whatever mark the user types.
    decimalBoxes(DecBox::fcm) = "25,5";
    // The name has no extension; the project must appear as trave1.hpc.
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, (folder() / "trave1").string(), session));
    // Exactly 22 CRLF lines: "False" for the member type, the switch " 0 " with its blanks, the
    // boxes as typed, six empty jacket boxes for a beam without a jacket, three True/False flags
    // and two more switch lines.
    EXPECT_EQ(fileBytes(folder() / "trave1.hpc"),
              crlf({"False", " 0 ", "300", "500", "30", "603", "603",  "25.5",  "430",   "8",   "200",
                    "",      "",    "",    "",    "",   "",    "True", "False", "False", " 0 ", " 0 "}));
    // After saving, the form keeps the path as it was passed, without the added extension.
    EXPECT_EQ(form.projectName, (folder() / "trave1").string());
}

TEST_F(BeamColumnProject, AppendsTheExtensionOnlyWhenMissing)
{
    typeWorkedSection();
    // The name already ends in .hpc, so nothing is appended; the second check catches a doubled
    // extension.
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, (folder() / "pilastro.hpc").string(), session));
    EXPECT_TRUE(fs::exists(folder() / "pilastro.hpc"));
    EXPECT_FALSE(fs::exists(folder() / "pilastro.hpc.hpc"));
}

TEST_F(BeamColumnProject, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    typeWorkedSection();
    // The folder does not exist, so writing fails; the save returns false and leaves exactly one
    // error message holding the Italian text.
    EXPECT_FALSE(beamcolumn::saveProjectFile(form, (folder() / "missing-folder" / "p").string(), session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_NE(ui.messages[0].text.find("Il progetto non è stato salvato."), std::string::npos);

    // Saving over an existing project replaces it whole; no temporary file stays.
    const fs::path target = folder() / "p.hpc";
    // An older file with other bytes sits where the project will be saved.
    writeBytes(target, "old");
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, target.string(), session));
    // The new first line replaces "old", so the file was rewritten rather than left as it was.
    EXPECT_EQ(fileBytes(target).substr(0, 7), "False\r\n");
    // Counting every entry in the folder catches a temporary file left beside p.hpc; the failed
    // save above must also have left nothing here.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(BeamColumnProject, ExampleProjectsSurviveOpenAndSaveByteForByte)
{
    // Both decimal marks are tried because stored numbers must not follow the user's mark: every
    // shipped .hpc example must load and then save back to the same bytes.
    for (char sep : {',', '.'}) {
        for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
            if (entry.path().extension() != ".hpc") continue;
            // load is called again for each file, so each round trip starts from a form set up
            // with this separator and Italian.
            load(sep, Italian);
            ASSERT_TRUE(beamcolumn::loadProjectFile(form, entry.path().string(), session)) << entry.path();
            // The copy keeps the example's filename, extension included, so the saved bytes can be
            // compared one to one.
            const fs::path copy = folder() / entry.path().filename();
            ASSERT_TRUE(beamcolumn::saveProjectFile(form, copy.string(), session));
            EXPECT_EQ(fileBytes(copy), fileBytes(entry.path())) << entry.path() << " with " << sep;
        }
    }
}

TEST_F(BeamColumnProject, OpeningAColumnFillsItsBoxesInTheUserFormat)
{
    for (char sep : {',', '.'}) {
        load(sep, Italian);
        const fs::path file = folder() / "col.hpc";
        // A column ("True") with the jacket switch " 1 " and the jacket boxes filled; the N box
        // holds "1500.5" with a point.
        writeBytes(file, crlf({"True",   " 1 ", "300", "500", "30", "603", "603",   "25.5", "430",   "8",   "200",
                               "1500.5", "50",  "50",  "50",  "40", "",    "False", "True", "False", " 1 ", " 0 "}));
        ASSERT_TRUE(beamcolumn::loadProjectFile(form, file.string(), session));
        EXPECT_TRUE(form.columnOption);
        EXPECT_TRUE(form.strengthenBox);
        EXPECT_TRUE(form.decimalBoxes[DecBox::Nsd].enabled);
        // Boxes show the user's mark: with ',' the stored "25.5" becomes "25,5", and with '.' it
        // stays as stored.
        EXPECT_EQ(decimalBoxes(DecBox::fcm), sep == ',' ? "25,5" : "25.5");
        EXPECT_EQ(decimalBoxes(DecBox::Nsd), sep == ',' ? "1500,5" : "1500.5");
        EXPECT_EQ(wholeBoxes(IntBox::h2), "40");
        // The False/True/False flags must select only the fc120 option, and the " 1 " switch after
        // them ticks the cover removal box.
        EXPECT_TRUE(form.fc120Option && !form.fc100Option && !form.fc135Option);
        EXPECT_TRUE(form.coverRemovalBox);
        // fck is not among the 22 lines: it shows "70" whatever the file holds.
        EXPECT_EQ(decimalBoxes(DecBox::fck), "70"); // presets come from the program, not the file
    }
}

TEST_F(BeamColumnProject, LfLineEndsAreAcceptedToo)
{
    const fs::path file = folder() / "lf.hpc";
    // The LF-only file is made by dropping every CR from the CRLF form, so the loader must still
    // find the same 22 lines.
    std::string bytes = crlf({"False", " 0 ", "300", "500", "30", "603", "603",  "25",    "430",   "8",   "200",
                              "",      "",    "",    "",    "",   "",    "True", "False", "False", " 0 ", " 0 "});
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf.push_back(c);
    writeBytes(file, lf);
    ASSERT_TRUE(beamcolumn::loadProjectFile(form, file.string(), session));
    // One box read in place shows the lines were split and assigned correctly.
    EXPECT_EQ(wholeBoxes(IntBox::b), "300");
}

TEST_F(BeamColumnProject, SymmetricJacketComesBackAsTyped)
{
    // From a fresh form, and over a form that already has the option ticked.
    for (bool alreadyTicked : {false, true}) {
        load(',', Italian);
        const fs::path file = folder() / "sym.hpc";
        // Only one jacket thickness, "40", is stored and the last switch is " 1 "; opening must
        // copy 40 into every mirrored box and lock those boxes.
        writeBytes(file, crlf({"True", " 1 ", "300", "500", "30", "603", "603",  "25",    "430",   "8",   "200",
                               "1500", "40",  "",    "",    "",   "",    "True", "False", "False", " 0 ", " 1 "}));
        if (alreadyTicked) {
            // The jacket is ticked before the symmetric flag is set, and the click handler runs
            // after the flag, in the same order as a user's clicks.
            tickJacket();
            form.symmetricJacketBox = true;
            beamcolumn::clickSymmetricJacket(form);
        }
        // openProject runs the whole open path, record update included, and must do so without any
        // message.
        ASSERT_TRUE(beamcolumn::openProject(form, file.string(), folder(), session));
        EXPECT_TRUE(ui.messages.empty()) << alreadyTicked;
        for (IntBox box : kMirroredBoxes) {
            EXPECT_EQ(wholeBoxes(box), "40") << boxRef(box).name() << " " << alreadyTicked;
            EXPECT_FALSE(form.wholeBoxes[box].enabled) << boxRef(box).name() << " " << alreadyTicked;
        }
        // The record receives the mirrored values as numbers, not only the boxes as text.
        EXPECT_EQ(form.record->b2, 40);
        EXPECT_EQ(form.record->h1, 40);
        EXPECT_EQ(form.record->h2, 40);
        // The reopened project must calculate: calculate gives false and a strengthened moment
        // appears.
        EXPECT_FALSE(beamcolumn::calculate(form, session));
        EXPECT_FALSE(shown(ResultId::momentStrengthened).empty());
    }
}

TEST_F(BeamColumnProject, AFloorProjectIsNamedAsSuch)
{
    // Each .hpcf example is a floor project; loading one into the beam/column form is refused with
    // one message.
    for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".hpcf") continue;
        ui.messages.clear();
        EXPECT_FALSE(beamcolumn::loadProjectFile(form, entry.path().string(), session)) << entry.path();
        ASSERT_EQ(ui.messages.size(), 1u);
        // rfind from position 0 checks that the message begins with this text.
        EXPECT_EQ(ui.messages[0].text.rfind("Il file è un progetto di solaio: lo apre il modulo Solaio", 0), 0u)
            << ui.messages[0].text;
    }
}

TEST_F(BeamColumnProject, FilesThatAreNotProjectsChangeNothing)
{
    // A valid 22-line project; each case breaks exactly one line of it or drops the last line.
    const std::string valid[] = {"False", " 0 ", "300", "500", "30", "603", "603",  "25",    "430",   "8",   "200",
                                 "",      "",    "",    "",    "",   "",    "True", "False", "False", " 0 ", " 0 "};
    const struct {
        const char* what;
        int line; // 0-based line to replace, -1 to drop the last line
        const char* with;
    } cases[] = {{"21 lines", -1, ""},
                 {"member type not True/False", 0, "Maybe"},
                 {"jacket switch not 0/1", 1, " 2 "},
                 {"width not a number", 2, "abc"},
                 {"strength with a comma", 7, "25,5"},
                 {"no confidence factor", 17, "False"},
                 {"cover removal not 0/1", 20, "yes"}};
    // The form is filled and copied first so each refused file can be shown to leave boxes and
    // options as they were.
    typeWorkedSection();
    const beamcolumn::BeamColumnForm before = form;
    for (const auto& c : cases) {
        std::string bytes;
        // Builds 22 lines, putting the case's text on its line; with -1 the loop stops before the
        // 22nd, which gives the 21-line file.
        for (int i = 0; i < 22; ++i) {
            if (c.line == -1 && i == 21) break;
            bytes += (i == c.line ? std::string(c.with) : valid[i]) + "\r\n";
        }
        const fs::path file = folder() / "bad.hpc";
        writeBytes(file, bytes);
        ui.messages.clear();
        // Every broken file gives false and exactly one error message, and the check of b and the
        // member type shows nothing was half applied.
        EXPECT_FALSE(beamcolumn::loadProjectFile(form, file.string(), session)) << c.what;
        ASSERT_EQ(ui.messages.size(), 1u) << c.what;
        EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
        EXPECT_EQ(wholeBoxes(IntBox::b), before.wholeBoxes[IntBox::b].text) << c.what;
        EXPECT_EQ(form.columnOption, before.columnOption);
    }
    ui.messages.clear();
    // A file that does not exist is refused as well, with a message holding "File not found".
    EXPECT_FALSE(beamcolumn::loadProjectFile(form, (folder() / "nothing.hpc").string(), session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("File not found"), std::string::npos);
}

TEST_F(BeamColumnProject, OpenHandlerShowsTheLabelAndDiscardsOldResults)
{
    typeWorkedSection();
    // Saving, calculating, enabling the view button and setting a status caption give the open
    // below old results and texts to discard.
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, (folder() / "trave1").string(), session));
    ASSERT_FALSE(beamcolumn::calculate(form, session));
    ASSERT_FALSE(shown(ResultId::momentExisting).empty());
    form.viewButtonEnabled = true;
    form.status = StatusBar{"Relazione salvata in /tmp: Relazione trave (.odt e .pdf)"};

    beamcolumn::openProject(form, (folder() / "trave1.hpc").string(), folder(), session);
    EXPECT_TRUE(form.status.caption.empty()); // nothing said about the earlier project
    EXPECT_FALSE(form.printEnabled);
    EXPECT_EQ(form.projectFile, (folder() / "trave1.hpc").string());
    EXPECT_TRUE(form.projectLabelVisible);
    // The file is in the data folder, so the label is just its name without extension, with one
    // blank on each side.
    EXPECT_EQ(form.projectLabel, " trave1 ");
    for (ResultId id :
         {ResultId::axialExisting, ResultId::momentExisting, ResultId::axisExisting, ResultId::shearExisting})
        EXPECT_TRUE(shown(id).empty()) << beamcolumn::resultName(id);
    // Every result box is emptied, not only the four named above.
    for (const ResultBox& box : form.results) EXPECT_EQ(box.text, "") << "no result of the earlier project";
    EXPECT_FALSE(form.equivalentStirrupMarkVisible);
    EXPECT_FALSE(form.viewButtonEnabled);
    // The record is rebuilt from the file: not calculated, with the width of 300 that was saved.
    EXPECT_FALSE(form.record->calculated);
    EXPECT_EQ(form.record->b, 300);
    EXPECT_TRUE(form.sketchVisible);

    // A project elsewhere shows its full path; a cancelled dialog still clears.
    EXPECT_EQ(beamcolumn::projectLabelText("/elsewhere/p.hpc", folder()), "/elsewhere/p ");
    ASSERT_FALSE(beamcolumn::calculate(form, session));
    form.equivalentStirrupMarkVisible = true;
    // An empty path stands for a cancelled dialog: the label is emptied but stays visible, and the
    // results and the stirrup mark are cleared anyway.
    beamcolumn::openProject(form, "", folder(), session);
    EXPECT_EQ(form.projectLabel, "");
    EXPECT_TRUE(form.projectLabelVisible);
    for (const ResultBox& box : form.results) EXPECT_EQ(box.text, "") << "cancelled dialog";
    EXPECT_FALSE(form.equivalentStirrupMarkVisible);
}

// The design actions travel with the project in a companion table; the ".hpc"
// file itself keeps its 22 lines.
TEST_F(BeamColumnProject, DesignActionsComeBackFromTheCompanionTable)
{
    typeWorkedSection();
    // Three actions test the table's quoting and numbers: a name with quotes and a semicolon, a
    // missing V, and a tiny N with -0.0 for V.
    form.designActions = {{"SLU \"A\"; sisma +X", 1500.5, -450.25, 120.0},
                          {"G2", -200, 0.1, std::nullopt},
                          {"tiny", 1e-7, 123456789.125, -0.0}};
    const fs::path project = folder() / "trave1.hpc";
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, project.string(), session));
    // The companion table is semicolon-delimited under "name;N;M;V", with every name quoted and
    // inner quotes doubled; numbers use points and no exponent (1e-7 becomes 0.0000001), a missing
    // V is an empty cell and -0.0 is written as "-0".
    EXPECT_EQ(fileBytes(folder() / "trave1.actions.csv"),
              crlf({"name;N;M;V", "\"SLU \"\"A\"\"; sisma +X\";1500.5;-450.25;120", "\"G2\";-200;0.1;",
                    "\"tiny\";0.0000001;123456789.125;-0"}));
    // The actions add no lines to the project file itself.
    EXPECT_EQ(splitLines(fileBytes(project)).size(), 22u);
    EXPECT_FALSE(beamcolumn::inputsChangedSinceSaved(form));

    form.designActions.clear();
    // Clearing the table counts as a change; loading the project then brings all three actions
    // back from the companion table.
    EXPECT_TRUE(beamcolumn::inputsChangedSinceSaved(form)); // a deleted action is an unsaved change
    ASSERT_TRUE(beamcolumn::loadProjectFile(form, project.string(), session));
    ASSERT_EQ(form.designActions.size(), 3u);
    EXPECT_EQ(form.designActions[0].name, "SLU \"A\"; sisma +X");
    EXPECT_EQ(form.designActions[1], (beamcolumn::NamedAction{"G2", -200, 0.1, std::nullopt}));
    // 123456789.125 is exact in a double, so it must come back equal, not only near.
    EXPECT_EQ(form.designActions[2].M_kNm, 123456789.125);
    EXPECT_FALSE(beamcolumn::inputsChangedSinceSaved(form));
    EXPECT_TRUE(ui.messages.empty());

    // Saved without actions, the old table goes: it would come back on opening.
    form.designActions.clear();
    // Saving without actions deletes the companion table; otherwise a later load would bring back
    // actions the user removed.
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, project.string(), session));
    EXPECT_FALSE(fs::exists(folder() / "trave1.actions.csv"));
    form.designActions = {{"x", 1, 2, std::nullopt}};
    // The load then empties the form's actions instead of keeping the ones set just before.
    ASSERT_TRUE(beamcolumn::loadProjectFile(form, project.string(), session));
    EXPECT_TRUE(form.designActions.empty());
}

// A companion table that cannot be read does not keep the project from opening:
// the user is told why, and the project opens without actions.
TEST_F(BeamColumnProject, AnUnreadableActionsTableIsToldAndLeftOut)
{
    typeWorkedSection();
    const fs::path project = folder() / "p.hpc";
    ASSERT_TRUE(beamcolumn::saveProjectFile(form, project.string(), session));
    // A table with a cell that is not a number makes the reader refuse the whole table.
    writeBytes(folder() / "p.actions.csv", "name;N;M\r\nG1;15OO;3\r\n");
    form.designActions = {{"x", 1, 2, std::nullopt}};
    // The project still loads, the earlier actions are dropped, and the single message quotes the
    // offending cell.
    ASSERT_TRUE(beamcolumn::loadProjectFile(form, project.string(), session));
    EXPECT_TRUE(form.designActions.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("Le azioni di progetto non sono state lette."), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("15OO"), std::string::npos);

    // A table the companion name cannot hold (a folder there) stops the save
    // before the project is written.
    fs::remove(folder() / "p.actions.csv");
    // A folder under the companion name makes writing the table fail; the save returns false and
    // no q.hpc appears, so the table is written before the project.
    fs::create_directory(folder() / "q.actions.csv");
    form.designActions = {{"x", 1, 2, std::nullopt}};
    EXPECT_FALSE(beamcolumn::saveProjectFile(form, (folder() / "q").string(), session));
    EXPECT_FALSE(fs::exists(folder() / "q.hpc"));
    // back() is used because the message from the load above is still in the list.
    EXPECT_NE(ui.messages.back().text.find("Le azioni di progetto non sono state salvate."), std::string::npos);
}

} // namespace
} // namespace hpc::testing
