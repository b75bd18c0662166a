#pragma once
// A beam/column window state after its load, with a recording user interface and
// a private folder for the domain files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "beamcolumn/FormLogic.h"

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

    std::string& txInt(int i) { return form.txInt[i].text; }
    std::string& txDec(int i) { return form.txDec[i].text; }
    const std::string& shown(beamcolumn::ResultId id) const { return form.result(id).text; }

    // The worked section: 300 x 500, cover 30, 603 mm2 top and bottom,
    // fcm 25, fym 430, stirrups 8 mm at 200 mm, FC 1.0.
    void typeWorkedSection()
    {
        const char* whole[] = {"", "300", "500", "30", "603", "603", "8", "200"};
        for (int i = 1; i <= 7; ++i) txInt(i) = whole[i];
        txDec(1) = "25";
        txDec(2) = "430";
        form.optFC1 = true;
        form.optFC2 = form.optFC3 = false;
    }

    void makeColumn(const std::string& axialLoad_kN)
    {
        beamcolumn::APRI_PILASTRO(form, session);
        txDec(3) = axialLoad_kN;
    }

    void tickJacket()
    {
        form.ckRinforzo = 1;
        beamcolumn::OPT_RINFORZO(form, session);
    }

    void typeJacket(const char* b1, const char* b2, const char* h1, const char* h2OrSlab)
    {
        txInt(8) = b1;
        txInt(9) = b2;
        txInt(10) = h1;
        txInt(form.isColumn() ? 11 : 12) = h2OrSlab;
    }
};

} // namespace hpc::testing
