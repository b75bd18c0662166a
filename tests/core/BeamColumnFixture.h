#pragma once
// A beam/column window state after its load, with a recording user interface and
// a private folder for the domain files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "support/AnalysisRecords.h"

namespace hpc::testing {

inline std::filesystem::path freshFolder(const std::string& name)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("hpc-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class BeamColumnFixture : public ::testing::Test {
protected:
    RecordingUserInterface ui;
    Session session;
    beamcolumn::BeamColumnForm form;

    void SetUp() override { load(',', Italian); }

    void load(char separator, std::int16_t language)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        session =
            Session{separator, language, freshFolder(std::string(info->test_suite_name()) + "-" + info->name()), &ui};
        form = beamcolumn::BeamColumnForm{};
        beamcolumn::formLoad(form, session);
    }

    void TearDown() override { std::filesystem::remove_all(session.dataDir); }

    using IntBox = beamcolumn::IntBox;
    using DecBox = beamcolumn::DecBox;

    // The jacket thicknesses with the slab depth, and the three that follow b1
    // when the jacket is symmetric.
    static constexpr IntBox kJacketBoxes[] = {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2, IntBox::slab};
    static constexpr IntBox kMirroredBoxes[] = {IntBox::b2, IntBox::h1, IntBox::h2};

    std::string& wholeBoxes(IntBox box) { return form.wholeBoxes[box].text; }
    std::string& decimalBoxes(DecBox box) { return form.decimalBoxes[box].text; }
    const std::string& shown(beamcolumn::ResultId id) const { return form.result(id).text; }

    // The worked section: 300 x 500, cover 30, 603 mm2 top and bottom,
    // fcm 25, fym 430, stirrups 8 mm at 200 mm, FC 1.0.
    void typeWorkedSection()
    {
        for (const auto& [box, text] : beamcolumn::fixtures::kWorkedWholeBoxes) wholeBoxes(box) = text;
        decimalBoxes(DecBox::fcm) = beamcolumn::fixtures::kWorkedFcm;
        decimalBoxes(DecBox::fym) = beamcolumn::fixtures::kWorkedFym;
        form.fc100Option = true;
        form.fc120Option = form.fc135Option = false;
    }

    void makeColumn(const std::string& axialLoad_kN)
    {
        beamcolumn::selectColumn(form, session);
        decimalBoxes(DecBox::Nsd) = axialLoad_kN;
    }

    void tickJacket()
    {
        form.strengthenBox = true;
        beamcolumn::strengtheningChanged(form, session);
    }

    void typeJacket(const char* b1, const char* b2, const char* h1, const char* h2OrSlab)
    {
        wholeBoxes(IntBox::b1) = b1;
        wholeBoxes(IntBox::b2) = b2;
        wholeBoxes(IntBox::h1) = h1;
        wholeBoxes(form.isColumn() ? IntBox::h2 : IntBox::slab) = h2OrSlab;
    }
};

} // namespace hpc::testing
