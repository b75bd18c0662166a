// Whether a window's inputs have changed since they were last freshly loaded,
// opened or saved, and which module a project file belongs to.

#include <functional>

#include "BeamColumnFixture.h"
#include "FloorFixture.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "session/Startup.h"

namespace hpc::testing {
namespace {

namespace fs = std::filesystem;

// The module follows from the extension, whatever its case. A bare "hpc" with no dot and a folder
// named ".hpc" do not count as project files.
TEST(ProjectModule, ToldByTheExtensionInAnyCase)
{
    // clang-format off
    const std::pair<const char*, Modulo> cases[] = {
        {"trave.hpc", Modulo::BeamColumn},   {"/home/ing/PILASTRO.HPC", Modulo::BeamColumn},
        {"solaio.hpcf", Modulo::Floor},      {"Solaio.Hpcf", Modulo::Floor},
        {"relazione.pdf", Modulo::None},     {"hpc", Modulo::None},
        {"progetti.hpc/nota", Modulo::None}, {"", Modulo::None},
    };
    // clang-format on
    for (const auto& [name, module] : cases) EXPECT_EQ(projectModule(name), module) << name;
}

// One window as the tracking sequence sees it.
struct TrackedWindow {
    std::function<bool()> changed;
    std::function<bool(const std::string&)> save, open; // open: the name as saved
    // These return references to the text of the boxes, so the sequence can type into them.
    std::function<std::string&()> width, fcm;
    std::function<void()> typeWorkedSection;
    fs::path folder;
};

// The same sequence for both windows: fresh, typed, typed back, saved, edited,
// reopened, a failed open.
void checkTracking(const TrackedWindow& w)
{
    EXPECT_FALSE(w.changed()) << "a freshly loaded window";
    w.width() = "300";
    EXPECT_TRUE(w.changed()) << "a typed width";
    // Clearing the box brings back the loaded content, so the window counts as unchanged: tracking
    // compares content, not whether a key was pressed.
    w.width().clear();
    EXPECT_FALSE(w.changed()) << "the width typed away again";

    // A full set of inputs is typed before the first save.
    w.typeWorkedSection();
    EXPECT_TRUE(w.changed());
    const std::string file = (w.folder / "project").string();
    ASSERT_TRUE(w.save(file));
    EXPECT_FALSE(w.changed()) << "just saved";
    w.fcm() = "30";
    EXPECT_TRUE(w.changed()) << "edited after saving";

    ASSERT_TRUE(w.open(file));
    EXPECT_FALSE(w.changed()) << "just reopened";
    // The saved fcm is not "30", so typing it again makes an edit that differs from the reopened
    // file.
    w.fcm() = "30";
    EXPECT_FALSE(w.open((w.folder / "missing").string()));
    // The failed open must leave the comparison baseline as it was.
    EXPECT_TRUE(w.changed()) << "a failed open leaves the edit unsaved";
}

class BeamColumnUnsaved : public BeamColumnFixture {};

TEST_F(BeamColumnUnsaved, ChangedOnlyWhenTheInputsDifferFromTheLastOpenOrSave)
{
    // save is given the bare name and open adds the module's extension, ".hpc" here.
    checkTracking({[&] { return beamcolumn::inputsChangedSinceSaved(form); },
                   [&](const std::string& name) { return beamcolumn::saveProjectFile(form, name, session); },
                   [&](const std::string& name) { return beamcolumn::loadProjectFile(form, name + ".hpc", session); },
                   [&]() -> std::string& { return wholeBoxes(IntBox::b); },
                   [&]() -> std::string& { return decimalBoxes(DecBox::fcm); }, [&] { typeWorkedSection(); },
                   session.dataDir});
    // Changing the member type after the sequence must count as a change.
    beamcolumn::selectColumn(form, session);
    EXPECT_TRUE(beamcolumn::inputsChangedSinceSaved(form)) << "the member type is an input";
}

class FloorUnsaved : public FloorFixture {};

TEST_F(FloorUnsaved, ChangedOnlyWhenTheInputsDifferFromTheLastOpenOrSave)
{
    checkTracking({[&] { return floor::inputsChangedSinceSaved(form); },
                   [&](const std::string& name) { return floor::saveProjectFile(form, name, session); },
                   [&](const std::string& name) { return floor::loadProjectFile(form, name + ".hpcf", session); },
                   [&]() -> std::string& { return wholeBoxes(IntBox::b); },
                   [&]() -> std::string& { return decimalBoxes(DecBox::fcm); }, [&] { typeWorkedSection(); },
                   session.dataDir});
    // The scheme is set before clickSupport; the section choice that follows must mark the inputs
    // as changed.
    form.scheme = floor::Scheme::Support;
    floor::clickSupport(form, session);
    EXPECT_TRUE(floor::inputsChangedSinceSaved(form)) << "the section choice is an input";
}

} // namespace
} // namespace hpc::testing
