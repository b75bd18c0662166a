// The "Calcola" driver: what the window shows after a calculation, the domain
// files it leaves behind, and its warnings.

#include "BeamColumnFixture.h"

#include "project/LineFile.h"

namespace hpc::testing {
namespace {

using beamcolumn::DecBox;
using beamcolumn::IntBox;
using beamcolumn::ResultId;
namespace fs = std::filesystem;

class BeamColumnDriver : public BeamColumnFixture {
protected:
    bool domainFileExists(const char* name) const { return fs::exists(session.dataDir / name); }
    void leaveStaleDomainFiles()
    {
        writeLinesAtomically(session.dataDir / "sdf.TXT", {"old"});
        writeLinesAtomically(session.dataDir / "SdP.txt", {"old"});
    }
};

TEST_F(BeamColumnDriver, EmptyFormBeepsAndAsksForEveryInput)
{
    EXPECT_EQ(beamcolumn::Calcola(form, session), boxRef(IntBox::b));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(form.status.background, colours::yellow);
    EXPECT_EQ(form.status.caption, "Attenzione! E' necessario valorizzare tutti i campi richiesti.");
    EXPECT_FALSE(form.record.has_value());
}

TEST_F(BeamColumnDriver, WorkedColumnShowsItsResultsAndWritesItsDomain)
{
    typeWorkedSection();
    makeColumn("1500");
    leaveStaleDomainFiles();
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    EXPECT_EQ(shown(ResultId::Text1), "3519");
    EXPECT_EQ(shown(ResultId::Txfcd), "25,00");
    EXPECT_EQ(shown(ResultId::TxFyd), "430");
    EXPECT_EQ(form.record->NRd, 3518580.0);
    // Equilibrium at 1500 kN lies next to the domain point N = 1500.00 kN, M = 339.09 kNm.
    EXPECT_EQ(shown(ResultId::txMRd), "338,92");
    EXPECT_EQ(shown(ResultId::txepssup).substr(shown(ResultId::txepssup).size() - 3), "\u2030");
    EXPECT_TRUE(domainFileExists("SdF.txt"));
    EXPECT_FALSE(domainFileExists("SdP.txt"));
    EXPECT_FALSE(domainFileExists("sdf.TXT"));
    EXPECT_TRUE(form.pVisualizzaEnabled);
    EXPECT_TRUE(form.stampaEnabled);
    EXPECT_TRUE(form.sketchVisible);
    EXPECT_EQ(form.record->calcoloeseguito, 1);
    EXPECT_EQ(form.status.background, colours::statusBar);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BeamColumnDriver, BeamLeavesNoDomainFilesAndNoDomainButton)
{
    typeWorkedSection();
    leaveStaleDomainFiles();
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    EXPECT_FALSE(domainFileExists("SdF.txt") || domainFileExists("sdf.TXT") || domainFileExists("SdP.txt"));
    EXPECT_FALSE(form.pVisualizzaEnabled);
    EXPECT_EQ(form.record->Nsd, 1000.0);
    // A beam's bottom bars are stretched: the strain shows negative.
    EXPECT_EQ(shown(ResultId::txepsinf)[0], '-');
}

TEST_F(BeamColumnDriver, EnglishKeepsThePrintMenuDisabled)
{
    load('.', English);
    typeWorkedSection();
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    EXPECT_FALSE(form.stampaEnabled);
    EXPECT_EQ(shown(ResultId::Txfcd), "25.00");
}

TEST_F(BeamColumnDriver, AxialLoadAboveTheMaximumStopsTheExistingAnalysis)
{
    typeWorkedSection();
    makeColumn("3519"); // NRd = 3518.58 kN
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.messages[0].title, "Il valore dello sforzo normale sollecitante è troppo elevato!");
    EXPECT_EQ(ui.messages[0].text, "Lo sforzo Normale massimo della sezione non rinforzata è 3519 kN");
    EXPECT_EQ(form.txDec[DecBox::Nsd].background, colours::red);
    EXPECT_EQ(form.result(ResultId::Text1).background, colours::red);
    EXPECT_EQ(shown(ResultId::txMRd), "0,00");
    EXPECT_FALSE(domainFileExists("SdF.txt"));

    // Without a chosen language the warning is not shown, the red boxes are.
    load(',', NotChosen);
    typeWorkedSection();
    makeColumn("3519");
    beamcolumn::Calcola(form, session);
    EXPECT_TRUE(ui.messages.size() == 1u);
    EXPECT_EQ(form.txDec[DecBox::Nsd].background, colours::red);
}

TEST_F(BeamColumnDriver, SymmetricJacketIsCopiedBeforeTheCheck)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    form.Check2 = 1;
    beamcolumn::clickCheck2(form);
    txInt(IntBox::b1) = "40";
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    for (IntBox box : kMirroredBoxes) EXPECT_EQ(txInt(box), "40");
    EXPECT_EQ(form.record->h2, 40);
}

TEST_F(BeamColumnDriver, JacketedColumnFillsBothColumnsAndBothDomains)
{
    typeWorkedSection();
    makeColumn("1500");
    tickJacket();
    typeJacket("50", "50", "50", "50");
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    EXPECT_TRUE(domainFileExists("SdF.txt"));
    EXPECT_TRUE(domainFileExists("SdP.txt"));
    EXPECT_EQ(form.Btot, 400);
    EXPECT_EQ(form.Htot, 600);
    EXPECT_EQ(form.Arinf, 500 * 100 + 400 * 100);
    EXPECT_EQ(shown(ResultId::txffcd), "39,67"); // 0.85 * 70 / 1.5
    EXPECT_EQ(shown(ResultId::TxFftd), "5,67"); // 8.5 / 1.5
    for (int i = 0; i < beamcolumn::kResultCount; ++i)
        EXPECT_FALSE(form.results[i].text.empty()) << beamcolumn::resultName(beamcolumn::ResultId(i));
    EXPECT_TRUE(form.staffeEqVisible);
    EXPECT_GT(form.VrdStaffeEq, 0.0);
    const Message info = beamcolumn::staffeEqMessage(form, ',');
    EXPECT_EQ(info.text.rfind("Utilizzando il metodo delle staffe equivalneti", 0), 0u);
    EXPECT_EQ(info.text.substr(info.text.size() - 3), " kN");
}

TEST_F(BeamColumnDriver, AxialLoadAboveTheJacketedMaximumTurnsItsBoxRed)
{
    typeWorkedSection();
    makeColumn("3500");
    tickJacket();
    typeJacket("10", "10", "10", "10");
    ui.answers = {};
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    // The jacketed maximum is above the existing one here, so raise the load beyond it.
    const double nrdMax_kN = form.record->NRd_max / 1000.0;
    ASSERT_GT(nrdMax_kN, 3500.0);

    load(',', English);
    typeWorkedSection();
    makeColumn(std::to_string(static_cast<int>(nrdMax_kN) + 1));
    tickJacket();
    typeJacket("10", "10", "10", "10");
    beamcolumn::Calcola(form, session);
    // The existing section's own gate fires first, then the jacketed one.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, "Exsisting Axial Load is Excessive!");
    EXPECT_EQ(ui.messages[1].text.rfind("Maximum Axial load of Reinforced section is ", 0), 0u);
    EXPECT_EQ(form.result(ResultId::Text4).background, colours::red);
    EXPECT_EQ(shown(ResultId::txMRd2), "0,00");
    EXPECT_FALSE(domainFileExists("SdP.txt"));
}

TEST_F(BeamColumnDriver, JacketedAnalysisCutShortIsNotShownAsAResult)
{
    typeWorkedSection();
    txInt(IntBox::b) = "2147483000"; // the overall width b + b1 + b2 overflows 32 bits
    tickJacket();
    typeJacket("400", "400", "50", "150");
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    EXPECT_EQ(form.status.background, colours::yellow);
    EXPECT_EQ(form.status.caption,
              "Attenzione! Calcolo non completato (Overflow): i risultati non calcolati sono lasciati vuoti.");
    for (ResultId id : {ResultId::txMRd2, ResultId::txasse_post, ResultId::txepssup_post, ResultId::txVRd2})
        EXPECT_TRUE(shown(id).empty()) << beamcolumn::resultName(id);
    EXPECT_FALSE(form.stampaEnabled);
}

// A stirrup spacing below 1 mm divides by zero in the existing section's shear:
// the window shows the error and offers no report of the calculation.
TEST_F(BeamColumnDriver, ExistingAnalysisCutShortOffersNoReport)
{
    load('.', Italian);
    typeWorkedSection();
    txInt(IntBox::stirrupSpacing) = "0.001";
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Division by zero");
    EXPECT_FALSE(form.stampaEnabled);
}

TEST_F(BeamColumnDriver, CanvasClickReloadsWithoutCalculating)
{
    typeWorkedSection();
    ASSERT_EQ(beamcolumn::Calcola(form, session), std::nullopt);
    txInt(IntBox::b) = "400";
    beamcolumn::canvasClick(form, session);
    EXPECT_EQ(form.record->b, 400);
    EXPECT_EQ(form.record->calcoloeseguito, 0);
    EXPECT_EQ(form.record->MRd, 0.0);
    EXPECT_TRUE(form.sketchVisible);
}

} // namespace
} // namespace hpc::testing
