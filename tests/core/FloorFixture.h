#pragma once
// A floor window state after its load, with a recording user interface and a
// private folder, and the worked joist-and-slab section typed into its boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BatchFolder.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"

namespace hpc::testing {

class FloorFixture : public ::testing::Test {
protected:
    RecordingUserInterface ui;
    Session session;
    floor::FloorForm form;

    void SetUp() override { load(',', Italian); }
    void TearDown() override { std::filesystem::remove_all(session.dataDir); }

    // A freshly loaded window; the test's folder is made on the first load and
    // kept by the following ones.
    void load(char separator, std::int16_t language)
    {
        std::filesystem::path folder = session.dataDir;
        if (folder.empty()) folder = freshTestFolder("hpc-floor-test");
        session = Session{separator, language, folder, &ui};
        form = floor::FloorForm{};
        floor::formLoad(form, session);
    }

    using IntBox = floor::IntBox;
    using DecBox = floor::DecBox;

    // The locked boxes of the HPC values and their design values.
    static constexpr DecBox kHpcBoxes[] = {DecBox::partialFactor, DecBox::fck,  DecBox::Ec,   DecBox::eta,
                                           DecBox::fFtk,          DecBox::fFcd, DecBox::fFtd, DecBox::lambda};

    std::string& wholeBoxes(IntBox box) { return form.wholeBoxes[box].text; }
    std::string& decimalBoxes(DecBox box) { return form.decimalBoxes[box].text; }
    const std::string& shown(floor::ResultId id) const { return form.result(id).text; }

    // The worked strip: web 100 x 200 under a slab 500 x 40, cover 20, 157 mm2
    // bottom and 100 mm2 top bars, fcm 25, fym 430, FC 1.35 (selected at load).
    void typeWorkedSection()
    {
        wholeBoxes(IntBox::b) = "100";
        wholeBoxes(IntBox::hs) = "40";
        wholeBoxes(IntBox::cover) = "20";
        wholeBoxes(IntBox::Afinf) = "157";
        wholeBoxes(IntBox::Afsup) = "100";
        wholeBoxes(IntBox::ha) = "200";
        decimalBoxes(DecBox::fcm) = "25";
        decimalBoxes(DecBox::fym) = "430";
        decimalBoxes(DecBox::Bs) = "500";
    }

    void support() { floor::clickSupport(form, session); }

    void tickTopping(const std::string& thickness_mm)
    {
        form.strengthenBox = true;
        floor::strengtheningChanged(form, session);
        wholeBoxes(IntBox::hR) = thickness_mm;
    }
};

// The worked strip as the loaders fill the record (mid-span or support), with
// the HPC presets and a topping of hR mm.
inline SectionRecord workedFloorRecord(std::int32_t hR = 40)
{
    SectionRecord p;
    p.pi = kPi;
    p.b = 100;
    p.Bs = 500;
    p.ha = 200;
    p.hs = 40;
    p.H = 240;
    p.C = 20;
    p.Afinf = 157;
    p.Afsup = 100;
    p.fcm = 25;
    p.fym = 430;
    p.Esteel = kEsteel;
    p.FC = 1.35;
    p.fcd = p.fcm / p.FC;
    p.fyd = p.fym / p.FC;
    p.fck = p.fcm - 8;
    p.hR = hR;
    p.fck_hpc = 70;
    p.hpcModulus = 38000;
    p.fftk = 8.5;
    p.ffcd = 70 * 0.85 / 1.5;
    p.fftd = 8.5 / 1.5;
    p.hpcTensileModulus = 3800;
    p.eps_HPC = p.fftd / p.hpcTensileModulus;
    p.eta = 0.825;
    p.lambda = 0.712;
    return p;
}

} // namespace hpc::testing
