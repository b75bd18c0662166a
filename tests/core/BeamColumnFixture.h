#pragma once
// A beam/column window state after its load, with a recording user interface and
// a private folder for the domain files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

#include "beamcolumn/FormLogic.h"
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

    void load(char separator, std::int16_t lingua)
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        session =
            Session{separator, lingua, freshFolder(std::string(info->test_suite_name()) + "-" + info->name()), &ui};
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

    std::string& txInt(IntBox box) { return form.txInt[box].text; }
    std::string& txDec(DecBox box) { return form.txDec[box].text; }
    const std::string& shown(beamcolumn::ResultId id) const { return form.result(id).text; }

    // The worked section: 300 x 500, cover 30, 603 mm2 top and bottom,
    // fcm 25, fym 430, stirrups 8 mm at 200 mm, FC 1.0.
    void typeWorkedSection()
    {
        for (const auto& [box, text] : beamcolumn::fixtures::kWorkedWholeBoxes) txInt(box) = text;
        txDec(DecBox::fcm) = beamcolumn::fixtures::kWorkedFcm;
        txDec(DecBox::fym) = beamcolumn::fixtures::kWorkedFym;
        form.optFC1 = true;
        form.optFC2 = form.optFC3 = false;
    }

    void makeColumn(const std::string& axialLoad_kN)
    {
        beamcolumn::APRI_PILASTRO(form, session);
        txDec(DecBox::Nsd) = axialLoad_kN;
    }

    void tickJacket()
    {
        form.ckRinforzo = 1;
        beamcolumn::OPT_RINFORZO(form, session);
    }

    void typeJacket(const char* b1, const char* b2, const char* h1, const char* h2OrSlab)
    {
        txInt(IntBox::b1) = b1;
        txInt(IntBox::b2) = b2;
        txInt(IntBox::h1) = h1;
        txInt(form.isColumn() ? IntBox::h2 : IntBox::slab) = h2OrSlab;
    }
};

} // namespace hpc::testing
