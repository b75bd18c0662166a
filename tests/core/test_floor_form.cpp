// The floor window's switches, topping warnings, input check, loaders and
// "Calcola" driver, exercised on the window state without any widget. The
// results are checked as the texts the window shows.

#include <fstream>
#include <functional>

#include "FloorFixture.h"

namespace hpc::testing {
namespace {

using floor::DecBox;
using floor::IntBox;
using floor::ResultId;

// Window-state tests. `form`, `session`, `ui` and the helpers (load, typeWorkedSection,
// tickTopping, support) come from FloorFixture.
class FloorForm : public FloorFixture {};

// ---- Switches ------------------------------------------------------------------

TEST_F(FloorForm, StartsAtMidSpanWithoutToppingAndFC135)
{
    EXPECT_TRUE(form.midSpan() && !form.support());
    // The scheme caption defaults to the Italian mid-span text.
    EXPECT_EQ(form.schemeCaption, "Zona Tesa");
    EXPECT_EQ(form.scheme, floor::Scheme::MidSpan);
    EXPECT_FALSE(form.strengthenBox);
    // Without the topping ticked, the thickness box is disabled and panel-coloured.
    EXPECT_FALSE(form.wholeBoxes[IntBox::hR].enabled);
    EXPECT_EQ(form.wholeBoxes[IntBox::hR].background, colours::panel);
    // The HPC preset boxes stay empty until the topping is ticked.
    for (DecBox box : kHpcBoxes) EXPECT_TRUE(decimalBoxes(box).empty()) << boxRef(box).name();
    // Exactly one confidence-factor option, FC 1.35, is selected at start.
    EXPECT_TRUE(form.fc135Option && !form.fc100Option && !form.fc120Option);
    EXPECT_FALSE(form.printEnabled);
    // No record exists until a calculation or a canvas click loads one.
    EXPECT_FALSE(form.record);
}

TEST_F(FloorForm, ToppingShowsTheHpcPresetsInTheUsersFormat)
{
    struct Case {
        char sep;
        // Sized by kHpcBoxes, so a case with more texts than boxes does not compile.
        const char* texts[std::size(kHpcBoxes)]; // in the order of kHpcBoxes
    };
    for (const Case& c : {Case{',', {"1,5", "70", "38000", "0,825", "8,5", "39,67", "5,67", "0,712"}},
                          Case{'.', {"1.5", "70", "38000", "0.825", "8.5", "39.67", "5.67", "0.712"}}}) {
        // load re-creates the window with this separator and language, so each case starts from a
        // fresh form.
        load(c.sep, Italian);
        // Ticking with an empty thickness still fills the presets, formatted with the chosen
        // separator.
        tickTopping("");
        for (std::size_t i = 0; i < std::size(kHpcBoxes); ++i)
            EXPECT_EQ(decimalBoxes(kHpcBoxes[i]), c.texts[i]) << boxRef(kHpcBoxes[i]).name() << " with " << c.sep;
        EXPECT_TRUE(form.wholeBoxes[IntBox::hR].enabled);
        EXPECT_EQ(form.wholeBoxes[IntBox::hR].background, colours::white);
    }
}

TEST_F(FloorForm, TickingAgainEmptiesTheThicknessAndUntickingKeepsTheFactors)
{
    tickTopping("40");
    // Ticking a second time clears the thickness but leaves the preset factors as they were.
    tickTopping("");
    EXPECT_TRUE(wholeBoxes(IntBox::hR).empty());
    EXPECT_EQ(decimalBoxes(DecBox::fFcd), "39,67");

    wholeBoxes(IntBox::hR) = "40";
    form.strengthenBox = false;
    // Unticking through its handler empties the strengths and the thickness and disables the box;
    // the partial factor and the stress-block factors keep their texts.
    floor::strengtheningChanged(form, session);
    for (DecBox box : {DecBox::fck, DecBox::Ec, DecBox::fFtk, DecBox::fFcd, DecBox::fFtd})
        EXPECT_TRUE(decimalBoxes(box).empty()) << boxRef(box).name();
    EXPECT_EQ(decimalBoxes(DecBox::partialFactor), "1,5");
    EXPECT_EQ(decimalBoxes(DecBox::eta), "0,825");
    EXPECT_EQ(decimalBoxes(DecBox::lambda), "0,712");
    EXPECT_TRUE(wholeBoxes(IntBox::hR).empty());
    EXPECT_FALSE(form.wholeBoxes[IntBox::hR].enabled);
}

TEST_F(FloorForm, SectionSwitchesFollowTheLanguage)
{
    struct Case {
        std::int16_t language;
        const char* tension;
        const char* compression;
    };
    // NotChosen falls back to the Italian captions.
    for (const Case& c :
         {Case{NotChosen, "Zona Tesa", "Zona Compressa"}, Case{Italian, "Zona Tesa", "Zona Compressa"},
          Case{Spanish, "Zona Tracionada", "Zona Comprimida"}, Case{English, "Tensile Area", "Compressive Area"}}) {
        load(',', c.language);
        support();
        EXPECT_EQ(form.schemeCaption, c.compression);
        EXPECT_TRUE(form.support() && !form.midSpan());
        EXPECT_EQ(form.scheme, floor::Scheme::Support);
        // Going back to mid-span restores the tension caption in the same language.
        floor::clickMidSpan(form, session);
        EXPECT_EQ(form.schemeCaption, c.tension);
        EXPECT_TRUE(form.midSpan());
    }
}

TEST_F(FloorForm, ThinToppingIsQuestionedUntilAccepted)
{
    // 8 mm is below the 10 mm threshold named in the question, which is asked when the box loses
    // focus.
    tickTopping("8");
    // The queued answer No is used by the next question.
    ui.answers = {false};
    floor::lostFocusWholeNumber(form, session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Question);
    EXPECT_EQ(ui.messages[0].text,
              "Attenzione è consigliato uno spessore minimo di Strativ HPC non inferiore a 10 mm. Continuare con "
              "questo spessore?");
    EXPECT_EQ(form.focus, boxRef(IntBox::hR));
    EXPECT_EQ(wholeBoxes(IntBox::hR), "8"); // a No keeps the text and only brings the focus back

    // The queue is now empty, so this question gets a Yes, which sets thinLayerAccepted.
    floor::lostFocusWholeNumber(form, session); // asked again, answered Yes
    floor::lostFocusWholeNumber(form, session);
    wholeBoxes(IntBox::hR) = "3";
    // Once accepted, even 3 mm asks nothing more: the count stays at the two questions already
    // asked.
    floor::lostFocusWholeNumber(form, session);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(form.thinLayerAccepted);
}

TEST_F(FloorForm, ThinToppingQuestionIsItalianInEveryLanguage)
{
    load(',', English);
    tickTopping("5");
    floor::lostFocusWholeNumber(form, session);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The question is not translated, so its start is the Italian word even in English.
    EXPECT_EQ(ui.messages[0].text.substr(0, 10), "Attenzione");
}

TEST_F(FloorForm, ThickToppingIsWarnedOncePerWindow)
{
    struct Case {
        std::int16_t language;
        // A null text means the language shows no warning at all.
        const char* text; // null: nothing shown
    };
    for (const Case& c :
         {Case{Italian, "Attenzione per spessori superiori a 40 mm è consigliato l'uso di una armatura aggiuntiva"},
          Case{Spanish, "¡Atención! Con un espesor mayor de 40 mm de Sartiv HPC se sugiere el uso de rejilla metálica"},
          Case{English,
               "Attention! With thickness greater than 40 mm of Strativ HPC is suggested the use of metallic grid"},
          Case{NotChosen, nullptr}}) {
        ui.messages.clear();
        load(',', c.language);
        tickTopping("40");
        floor::lostFocusWholeNumber(form, session);
        // The warning is for thicknesses above 40 mm, so 40 itself triggers nothing.
        EXPECT_TRUE(ui.messages.empty()); // 40 mm itself is fine
        wholeBoxes(IntBox::hR) = "45";
        floor::lostFocusWholeNumber(form, session);
        wholeBoxes(IntBox::hR) = "50";
        // A second thick value (50 after 45) is not warned again in the same window.
        floor::lostFocusWholeNumber(form, session);
        if (c.text) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.text);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        // The flag is set even when NotChosen shows no text, so the warning cannot appear later in
        // that window.
        EXPECT_TRUE(form.thickToppingWarned);
    }
}

TEST_F(FloorForm, ToppingWarningsNeedTheToppingTicked)
{
    // With the topping unticked, neither a thin nor a thick value triggers a question or a
    // warning.
    wholeBoxes(IntBox::hR) = "5";
    floor::lostFocusWholeNumber(form, session);
    wholeBoxes(IntBox::hR) = "60";
    floor::lostFocusWholeNumber(form, session);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FloorForm, EditingADecimalBoxWhitensTheSlabWidth)
{
    form.decimalBoxes[DecBox::Bs].background = colours::yellow;
    // Any edit of a decimal box resets the slab width's background to white, clearing a yellow
    // left by a refused check.
    floor::decimalChanged(form);
    EXPECT_EQ(form.decimalBoxes[DecBox::Bs].background, colours::white);
}

// ---- Strength information panel ---------------------------------------------------

TEST_F(FloorForm, OpeningTheInfoPanelKeepsTheStrengthsUntilSomethingIsChosen)
{
    typeWorkedSection();
    form.fc100Option = false, form.fc135Option = true;
    // Opening the panel reads nothing back into the boxes and leaves the FC options untouched.
    floor::clickInfoLabel(form);
    EXPECT_TRUE(form.info.open);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "25");
    EXPECT_EQ(decimalBoxes(DecBox::fym), "430");
    EXPECT_TRUE(!form.fc100Option && form.fc135Option) << "nothing taken over, FC as chosen";

    floor::clickConcreteClass(form, 4, session); // C25/30
    floor::clickSteelGrade(form, 0, session); // B450C
    // The proposals use two decimals and the comma separator, unlike the typed "25" and "430".
    EXPECT_EQ(form.info.proposedFcm, "33,00");
    EXPECT_EQ(form.info.proposedFym, "391,30");
    EXPECT_TRUE(form.info.fcmUnitVisible && form.info.fymUnitVisible);
    // Closing through the same label copies both proposals into fcm and fym.
    floor::clickInfoLabel(form); // closes and takes the proposals over
    EXPECT_FALSE(form.info.open);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "33,00");
    EXPECT_EQ(decimalBoxes(DecBox::fym), "391,30");

    form.fc135Option = true, form.fc100Option = false;
    // Index -1 means no class is selected. Closing through closeInfoPanel then writes "8,00" into
    // fcm and selects FC 1.00.
    floor::clickConcreteClass(form, -1, session);
    floor::closeInfoPanel(form);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "8,00"); // no class selected
    EXPECT_TRUE(form.fc100Option);
}

TEST_F(FloorForm, SteelProposalsFollowTheLanguagesGradeList)
{
    struct Case {
        std::int16_t language;
        int index;
        const char* proposal;
    };
    // The steel grade list depends on the language. An index past a language's list gives the
    // proposal "0,00" (Italian 4, Spanish 2).
    for (const Case& c : {Case{Italian, 1, "373,91"}, Case{Italian, 3, "273,91"}, Case{Italian, 4, "0,00"},
                          Case{Spanish, 1, "434,78"}, Case{Spanish, 2, "0,00"}, Case{English, 0, "391,30"}}) {
        load(',', c.language);
        floor::clickSteelGrade(form, c.index, session);
        EXPECT_EQ(form.info.proposedFym, c.proposal) << c.language << " " << c.index;
    }
}

// ---- Input check -------------------------------------------------------------

struct CheckCase {
    const char* what;
    bool support;
    // A null pointer means the topping is left unticked; "" ticks it with an empty thickness.
    const char* topping; // null: not ticked
    std::optional<IntBox> emptiedBox;
    std::optional<IntBox> zeroedBox; // set to "0"
    const char* slabWidth;
    // The box the check stops on; nullopt means the check passes.
    std::optional<BoxRef> expected;
};

// Lets gtest print the case by its description instead of its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class FloorCheck : public FloorFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FloorCheck, FindsTheFirstMissingInput)
{
    const CheckCase& c = GetParam();
    typeWorkedSection();
    decimalBoxes(DecBox::Bs) = c.slabWidth;
    if (c.support) support();
    if (c.topping) tickTopping(c.topping);
    if (c.emptiedBox) wholeBoxes(*c.emptiedBox).clear();
    if (c.zeroedBox) wholeBoxes(*c.zeroedBox) = "0";
    // checkInputs stops at the first failing box; boxOf turns its result into a box for
    // comparison.
    EXPECT_EQ(boxOf(floor::checkInputs(form, session)), c.expected) << c.what;
    if (c.expected) {
        // A failing check also moves the focus to that box.
        EXPECT_EQ(form.focus, c.expected) << c.what;
    }
    // The check itself opens no message box.
    EXPECT_TRUE(ui.messages.empty()) << c.what;
}

// At mid-span an empty slab width passes the check, but over a support it must be positive. A zero
// topping passes, while an empty one is refused. With the topping ticked, an empty existing input
// (hs) is still reported before the topping's own boxes.
INSTANTIATE_TEST_SUITE_P(
    FloorForm, FloorCheck,
    ::testing::Values(
        CheckCase{"complete mid-span strip", false, nullptr, std::nullopt, std::nullopt, "500", std::nullopt},
        CheckCase{"no bottom bars", false, nullptr, IntBox::Afinf, std::nullopt, "500", boxRef(IntBox::Afinf)},
        CheckCase{"zero web width", false, nullptr, std::nullopt, IntBox::b, "500", boxRef(IntBox::b)},
        CheckCase{"zero joist depth", false, nullptr, std::nullopt, IntBox::ha, "500", boxRef(IntBox::ha)},
        CheckCase{"zero cover", false, nullptr, std::nullopt, IntBox::cover, "500", boxRef(IntBox::cover)},
        CheckCase{"mid-span without slab width", false, nullptr, std::nullopt, std::nullopt, "", std::nullopt},
        CheckCase{"support without slab width", true, nullptr, std::nullopt, std::nullopt, "", boxRef(DecBox::Bs)},
        CheckCase{"support with zero slab width", true, nullptr, std::nullopt, std::nullopt, "0", boxRef(DecBox::Bs)},
        CheckCase{"zero topping", false, "0", std::nullopt, std::nullopt, "500", std::nullopt},
        CheckCase{"empty topping", true, "", std::nullopt, std::nullopt, "500", boxRef(IntBox::hR)},
        CheckCase{"topping with the existing inputs missing", false, "", IntBox::hs, std::nullopt, "500",
                  boxRef(IntBox::hs)}));

TEST_F(FloorForm, CheckNeedsTheStrengthsAndTheHpcValues)
{
    // On an empty window the web width is the first box checked.
    EXPECT_EQ(boxOf(floor::checkInputs(form, session)), boxRef(IntBox::b));
    typeWorkedSection();
    // "0,0" parses as zero and is refused like an empty box.
    decimalBoxes(DecBox::fym) = "0,0";
    EXPECT_EQ(boxOf(floor::checkInputs(form, session)), boxRef(DecBox::fym));
    decimalBoxes(DecBox::fym) = "430";
    tickTopping("40");
    // With the topping ticked, the HPC strengths join the check.
    decimalBoxes(DecBox::fFtd).clear();
    EXPECT_EQ(boxOf(floor::checkInputs(form, session)), boxRef(DecBox::fFtd));
    decimalBoxes(DecBox::eta).clear(); // the stress-block factors are not checked
    decimalBoxes(DecBox::lambda).clear();
    decimalBoxes(DecBox::fFtd) = "5,67";
    EXPECT_EQ(boxOf(floor::checkInputs(form, session)), std::nullopt);
}

// Text that cannot be converted is refused by calculate on that box, with a status-bar message
// instead of a message box.
TEST_F(FloorForm, TextThatIsNotANumberStopsTheCalculationOnItsBox)
{
    struct Case {
        const char* what;
        char separator;
        BoxRef box;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {"fcm with two separators, comma user", ',', boxRef(DecBox::fcm), "25,5,5"},
        {"fcm with two separators, point user", '.', boxRef(DecBox::fcm), "25,5,5"},
        {"web width pasted with its unit", ',', boxRef(IntBox::b), "120 mm"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Spanish is loaded, so the status caption below is the Spanish text for either separator.
        load(c.separator, Spanish);
        typeWorkedSection();
        form.box(c.box).text = c.text;
        EXPECT_EQ(floor::calculate(form, session), c.box) << c.what;
        EXPECT_EQ(form.focus, c.box) << c.what;
        EXPECT_EQ(form.status.caption, "¡Atención! El campo seleccionado no contiene un número válido.") << c.what;
        EXPECT_EQ(form.status.background, colours::yellow) << c.what;
        EXPECT_TRUE(ui.messages.empty()) << c.what;
        // Clears any message before the next case so that each case's check stands alone.
        ui.messages.clear();
    }
}

// ---- Loaders -----------------------------------------------------------------

TEST_F(FloorForm, LoadersDeriveTheDesignValues)
{
    // fcm 25,5 with FC 1.2 and a 41 mm topping exercise derivations the worked section does not
    // reach.
    typeWorkedSection();
    decimalBoxes(DecBox::fcm) = "25,5";
    form.fc135Option = false, form.fc120Option = true;
    tickTopping("41");
    // Both loaders write into an existing record, so one is created first.
    form.record.emplace();
    // An empty result means the loader read every box without error.
    EXPECT_FALSE(floor::loadExistingInputs(form, session));
    EXPECT_FALSE(floor::loadStrengtheningInputs(form, session));
    const SectionRecord& p = *form.record;
    EXPECT_EQ(p.b, 100);
    EXPECT_EQ(p.Bs, 500);
    EXPECT_EQ(p.H, 240);
    EXPECT_EQ(p.stirrupDiameter, 200); // the joist depth, kept where the beam keeps its stirrups
    EXPECT_EQ(p.Esteel, 210000);
    EXPECT_EQ(p.FC, 1.2);
    // fcd = fcm / FC = 25.5 / 1.2 = 21.25, shown as "21,25".
    EXPECT_DOUBLE_EQ(p.fcd, 25.5 / 1.2);
    // fck is 17.5 for fcm 25.5, 8 below it.
    EXPECT_DOUBLE_EQ(p.fck, 17.5);
    EXPECT_EQ(shown(ResultId::fcd), "21,25");
    // fyd 430 / 1.2 = 358.33 is shown with no decimals as "358".
    EXPECT_EQ(shown(ResultId::fyd), "358");
    EXPECT_EQ(p.hR, 41);
    EXPECT_EQ(p.fck_hpc, 70);
    // 70 × 0.85 / 1.5 = 39.67, the value the fFcd preset shows.
    EXPECT_DOUBLE_EQ(p.ffcd, 70 * 0.85 / 1.5);
    // The fFtk preset 8.5 over the partial factor 1.5 gives 5.67, the fFtd preset; divided by 3800
    // this is about 0.00149.
    EXPECT_DOUBLE_EQ(p.eps_HPC, (8.5 / 1.5) / 3800);
    EXPECT_EQ(p.eta, 0.825);
    EXPECT_EQ(p.lambda, 0.712);
    EXPECT_EQ(decimalBoxes(DecBox::fcm), "25,5"); // the box keeps what the user typed
}

TEST_F(FloorForm, ToppingThicknessIsRoundedHalfToEven)
{
    typeWorkedSection();
    // "40,5" becomes 40 and "41,5" becomes 42: halves go to the even neighbour. A fresh record is
    // made each round.
    for (const auto& [typed, hR] : {std::pair{"40,5", 40}, std::pair{"41,5", 42}}) {
        tickTopping(typed);
        form.record.emplace();
        floor::loadStrengtheningInputs(form, session);
        EXPECT_EQ(form.record->hR, hR) << typed;
    }
}

TEST_F(FloorForm, LoaderStopsAtAConversionErrorKeepingWhatItRead)
{
    typeWorkedSection();
    decimalBoxes(DecBox::Bs).clear();
    // A stale design strength is put on display to prove that a stopped loader blanks it.
    form.result(ResultId::fcd).text = "18,52";
    form.record.emplace();
    const auto error = floor::loadExistingInputs(form, session);
    ASSERT_TRUE(error);
    // The returned error carries the same description the message box shows.
    EXPECT_EQ(error->description(), "Type mismatch");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.messages[0].text, "Type mismatch");
    // The web width, read before the slab width, keeps its value. The joist depth, read after it,
    // stays at the fresh record's zero.
    EXPECT_EQ(form.record->b, 100);
    EXPECT_EQ(form.record->ha, 0);
    EXPECT_TRUE(shown(ResultId::fcd).empty()); // no design strength of an earlier record
}

// ---- Driver ------------------------------------------------------------------

class FloorDriver : public FloorFixture {
protected:
    // Collects every result box by its display name, so a test compares the whole window and also
    // catches unexpected texts.
    std::map<std::string, std::string> display() const
    {
        std::map<std::string, std::string> texts;
        for (int i = 0; i < floor::kResultCount; ++i) texts[floor::resultName(ResultId(i))] = form.results[i].text;
        return texts;
    }
};

struct WorkedCase {
    bool support;
    // Decimal separator for this case; results such as "18,52" follow it.
    char sep;
    std::map<std::string, std::string> texts;
};

// Names the case after the section and the separator in gtest output.
void PrintTo(const WorkedCase& c, std::ostream* os)
{
    *os << (c.support ? "support" : "mid-span") << " with '" << c.sep << "'";
}

class FloorWorked : public FloorDriver, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(FloorWorked, ShowsTheWorkedStripBeforeAndAfterTheTopping)
{
    const WorkedCase& c = GetParam();
    load(c.sep, Italian);
    typeWorkedSection();
    if (c.support) support();
    tickTopping("40");
    // A nullopt from calculate means no box was refused; errors met during the run appear in
    // `ui.messages` and the status bar instead.
    EXPECT_EQ(floor::calculate(form, session), std::nullopt);
    EXPECT_EQ(display(), c.texts);
    EXPECT_TRUE(ui.messages.empty());
    // A completed run leaves the status bar empty and in its normal colour.
    EXPECT_TRUE(form.status.caption.empty());
    EXPECT_EQ(form.status.background, colours::statusBar);
    EXPECT_TRUE(form.record->calculated);
    EXPECT_TRUE(form.printEnabled);
    EXPECT_TRUE(form.picture2Visible && form.picture3Visible && form.axisPanelsVisible);
}

// Mid-span with a comma and support with a point. Both give Txfcd 25 / 1.35 = 18.52 and Txfyd 430
// / 1.35 = 318.5, shown as "319". The shear results are the same in both cases; the moment and
// strains change sign with the scheme.
INSTANTIATE_TEST_SUITE_P(FloorDriver, FloorWorked,
                         ::testing::Values(WorkedCase{false,
                                                      ',',
                                                      {{"Txfcd", "18,52"},
                                                       {"Txfyd", "319"},
                                                       {"txMRd", "11,21"},
                                                       {"txasse", "10,97"},
                                                       {"txepssup", "-1,52‰"},
                                                       {"txepsinf", "-1,52‰"},
                                                       {"txVRd", "20,93"},
                                                       {"txVRdc", "220,00"},
                                                       {"txVRdmin", "8,67"},
                                                       {"txMRd2", "14,62"},
                                                       {"txasse_post", "4,94"},
                                                       {"txepssup_post", "-1,52‰"},
                                                       {"txepsinf_post", "-1,52‰"},
                                                       {"txVRd2", "22,48"},
                                                       {"txVRdc_post", "260,00"},
                                                       {"txVRdfmin", "9,65"}}},
                                           WorkedCase{true,
                                                      '.',
                                                      {{"Txfcd", "18.52"},
                                                       {"Txfyd", "319"},
                                                       {"txMRd", "-6.66"},
                                                       {"txasse", "20.21"},
                                                       {"txepssup", "-1.52‰"},
                                                       {"txepsinf", "0.04‰"},
                                                       {"txVRd", "20.93"},
                                                       {"txVRdc", "220.00"},
                                                       {"txVRdmin", "8.67"},
                                                       {"txMRd2", "-30.02"},
                                                       {"txasse_post", "80.50"},
                                                       {"txepssup_post", "-1.04‰"},
                                                       {"txepsinf_post", "0.45‰"},
                                                       {"txVRd2", "22.48"},
                                                       {"txVRdc_post", "260.00"},
                                                       {"txVRdfmin", "9.65"}}}));

// At mid-span the bottom bars are stretched: the strain is shown negative and
// kept negative in the record for the report. Over a support it is compressed.
TEST_F(FloorDriver, BottomStrainIsStoredCompressionPositive)
{
    typeWorkedSection();
    floor::calculate(form, session);
    // The record keeps the shown sign: the bottom strain is negative at mid-span.
    EXPECT_LT(form.record->eps_inf, 0);
    support();
    // The second calculation reuses the typed inputs with only the scheme switched.
    floor::calculate(form, session);
    EXPECT_GT(form.record->eps_inf, 0);
}

TEST_F(FloorDriver, MissingInputBeepsAndTurnsTheStatusBarYellow)
{
    for (std::int16_t language : {Italian, English}) {
        load(',', language);
        // Resetting the count checks one beep per refused calculation.
        ui.beeps = 0;
        EXPECT_EQ(floor::calculate(form, session), boxRef(IntBox::b));
        EXPECT_EQ(ui.beeps, 1);
        // The missing-input caption is Italian in English too.
        EXPECT_EQ(form.status.caption, "Attenzione! E' necessario valorizzare tutti i campi richiesti.");
        EXPECT_EQ(form.status.background, colours::yellow);
        // A failed check creates no record.
        EXPECT_FALSE(form.record);
    }
}

// Sections the analyses cannot describe are refused before the calculation,
// with the focus on the box to correct and the reason in the status bar.
TEST_F(FloorDriver, ImpossibleGeometryIsRefusedWithItsReason)
{
    struct Case {
        const char* change;
        BoxRef box;
        const char* it;
        const char* es;
        const char* en;
    };
    // clang-format off
    const Case cases[] = {
        {"c 250 with H 240", boxRef(IntBox::cover),
         "Attenzione! Il copriferro deve essere minore della metà dell'altezza della sezione.",
         "¡Atención! El recubrimiento debe ser menor que la mitad del canto de la sección.",
         "Attention! The cover must be smaller than half the section height."},
        {"c 120 with H 240 (bars meet at mid-depth)", boxRef(IntBox::cover),
         "Attenzione! Il copriferro deve essere minore della metà dell'altezza della sezione.",
         "¡Atención! El recubrimiento debe ser menor que la mitad del canto de la sección.",
         "Attention! The cover must be smaller than half the section height."},
        {"hs 200 as deep as ha", boxRef(IntBox::hs),
         "Attenzione! L'altezza della soletta deve essere minore dell'altezza del travetto.",
         "¡Atención! El canto del ala debe ser menor que el canto del alma.",
         "Attention! The slab height must be smaller than the web height."},
        {"Bs 90 under b 100", boxRef(DecBox::Bs),
         "Attenzione! La larghezza della soletta non può essere minore della larghezza dell'anima.",
         "¡Atención! La base del ala no puede ser menor que la base del alma.",
         "Attention! The slab width cannot be smaller than the web width."},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Every refusal is checked in each of the three languages.
        for (std::int16_t language : {Italian, Spanish, English}) {
            SCOPED_TRACE(std::string(c.change) + ", language " + std::to_string(language));
            load(',', language);
            typeWorkedSection();
            const std::string change = c.change;
            // The change is chosen by comparing the case's description, so the description text
            // must match exactly.
            if (change == "c 250 with H 240") wholeBoxes(IntBox::cover) = "250";
            if (change == "c 120 with H 240 (bars meet at mid-depth)") wholeBoxes(IntBox::cover) = "120";
            if (change == "hs 200 as deep as ha") wholeBoxes(IntBox::hs) = "200";
            if (change == "Bs 90 under b 100") decimalBoxes(DecBox::Bs) = "90";
            EXPECT_EQ(floor::calculate(form, session), c.box);
            EXPECT_EQ(form.focus, c.box);
            // byLanguage picks the Italian, Spanish or English caption for the loaded language.
            EXPECT_EQ(form.status.caption, byLanguage(language, c.it, c.es, c.en));
            EXPECT_EQ(form.status.background, colours::yellow);
            // Geometry is refused before any record is created, unlike a loader stop.
            EXPECT_FALSE(form.record.has_value()); // nothing calculated, no runtime message
            EXPECT_TRUE(ui.messages.empty());
        }
    }
    // A slab as wide as the web (a rectangular section) and a section just
    // deeper than twice the cover are calculated.
    load(',', Italian);
    typeWorkedSection();
    // Boundary cases: a slab width equal to the web width, and a cover of 119 with H 240 (2 × 119
    // = 238 < 240), are accepted. A cover of 120, exactly half of 240, is refused above.
    decimalBoxes(DecBox::Bs) = "100";
    wholeBoxes(IntBox::cover) = "119";
    EXPECT_EQ(floor::calculate(form, session), std::nullopt);
}

// Results are never shown beside inputs they were not computed from: after a
// calculation of the topped strip every change of the inputs empties the result
// boxes, hides the neutral-axis drawings and disables the report until the next
// "Calcola".
TEST_F(FloorDriver, AnyInputChangeDiscardsTheResults)
{
    using Form = floor::FloorForm;
    struct Case {
        const char* change;
        // Each change receives the form and the session, the same arguments the window's handlers
        // receive.
        std::function<void(Form&, const Session&)> apply;
    };
    // clang-format off
    const Case cases[] = {
        {"a box typed into",
         [](Form& f, const Session&) {
             f.wholeBoxes[IntBox::hs].text = "50";
             // inputEdited is what typing calls; setting the text alone would not discard
             // anything.
             floor::inputEdited(f);
         }},
        {"topping unticked",
         [](Form& f, const Session& s) {
             f.strengthenBox = false;
             floor::strengtheningChanged(f, s);
         }},
        {"Campata to Appoggi", [](Form& f, const Session& s) { floor::clickSupport(f, s); }},
        {"confidence factor", [](Form& f, const Session&) { floor::selectConfidenceFactor(f, true, false, false); }},
        {"strengths taken over from the information panel",
         [](Form& f, const Session& s) {
             floor::clickConcreteClass(f, 4, s);
             // Closing the panel through the label takes the proposed strengths over, which is an
             // input change.
             floor::clickInfoLabel(f);
         }},
        {"input check failed (hs empty)",
         [](Form& f, const Session& s) {
             f.wholeBoxes[IntBox::hs].text.clear();
             // A refused calculation also discards the earlier results.
             floor::calculate(f, s);
         }},
        {"input not a number",
         [](Form& f, const Session& s) {
             // Two separators make fym unreadable, so calculate refuses it.
             f.decimalBoxes[DecBox::fym].text = "4,3,0";
             floor::calculate(f, s);
         }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case reloads and recalculates the topped strip, so the results exist before the
        // change is applied.
        load(',', Italian);
        typeWorkedSection();
        tickTopping("40");
        ASSERT_EQ(floor::calculate(form, session), std::nullopt);
        ASSERT_EQ(shown(ResultId::momentStrengthened), "14,62");
        // Without results, pictures and the report on offer there would be nothing to discard, so
        // the case stops here.
        ASSERT_TRUE(form.printEnabled && form.picture3Visible && !form.picture3.empty());

        c.apply(form, session);
        for (int i = 0; i < floor::kResultCount; ++i)
            EXPECT_TRUE(form.results[i].text.empty()) << floor::resultName(ResultId(i));
        EXPECT_FALSE(form.printEnabled);
        EXPECT_FALSE(form.picture2Visible || form.picture3Visible || form.axisPanelsVisible);
        EXPECT_TRUE(form.picture2.empty() && form.picture3.empty());
        // value_or covers changes that clear the record entirely; a record that remains must be
        // marked not calculated.
        EXPECT_FALSE(form.record.value_or(SectionRecord{}).calculated);
    }
}

// Without the topping, "Calcola" leaves no result of an earlier topped
// calculation in the boxes of the strengthened section.
TEST_F(FloorDriver, CalculateWithoutToppingEmptiesTheToppedBoxes)
{
    typeWorkedSection();
    tickTopping("40");
    floor::calculate(form, session);
    ASSERT_EQ(shown(ResultId::momentStrengthened), "14,62");
    form.strengthenBox = false; // unticked without its click handler: only "Calcola" runs
    // A different fcm makes the existing results differ from "11,21", proving that the run
    // recalculated.
    decimalBoxes(DecBox::fcm) = "30";
    floor::calculate(form, session);
    for (ResultId id : {ResultId::momentStrengthened, ResultId::axisStrengthened, ResultId::topStrainStrengthened,
                        ResultId::bottomStrainStrengthened, ResultId::shearStrengthened,
                        ResultId::strutShearStrengthened, ResultId::minShearStrengthened})
        EXPECT_TRUE(shown(id).empty()) << floor::resultName(id);
    EXPECT_NE(shown(ResultId::momentExisting), "11,21");
    // A fresh record keeps its default zero for the topped moment, since the topped analysis did
    // not run.
    EXPECT_EQ(form.record->MRd_post, 0); // the record is new
}

// A slab width left empty at mid-span passes the check but stops the loader:
// the incomplete record must not produce results.
TEST_F(FloorDriver, LoaderStopNeverShowsResultsOfTheIncompleteRecord)
{
    typeWorkedSection();
    tickTopping("40");
    floor::calculate(form, session); // earlier results on display
    // Forced on so the test can see the loader stop turn it off.
    form.printEnabled = true;
    decimalBoxes(DecBox::Bs).clear();
    // The check passes, so calculate returns nullopt; the stop is shown by the message and the
    // status caption.
    EXPECT_EQ(floor::calculate(form, session), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Type mismatch");
    for (int i = 0; i < floor::kResultCount; ++i)
        EXPECT_TRUE(form.results[i].text.empty()) << floor::resultName(ResultId(i));
    EXPECT_EQ(form.status.caption,
              "Attenzione! Calcolo non completato (Type mismatch): i risultati non calcolati sono lasciati vuoti.");
    EXPECT_EQ(form.status.background, colours::yellow);
    // The record exists but is marked not calculated.
    EXPECT_FALSE(form.record->calculated);
    EXPECT_FALSE(form.printEnabled);
}

// A slab width below 1 mm, whose section drawings would divide by zero, is
// now refused by the input check as narrower than the web: no results, no
// report on offer.
TEST_F(FloorDriver, SlabWidthBelowOneMillimetreOffersNoReport)
{
    typeWorkedSection();
    floor::calculate(form, session); // earlier results on display
    form.printEnabled = true;
    // 0,001 mm is narrower than the 100 mm web, so the check refuses it.
    decimalBoxes(DecBox::Bs) = "0,001";
    EXPECT_EQ(floor::calculate(form, session), boxRef(DecBox::Bs));
    // The record of the earlier run is kept but is no longer marked calculated.
    EXPECT_FALSE(form.record->calculated);
    EXPECT_FALSE(form.printEnabled);
}

TEST_F(FloorDriver, NotCompletedCaptionFollowsTheLanguage)
{
    // Only the start of the caption is compared: the language prefix and the error's name.
    // NotChosen gives Italian.
    for (const auto& [language, start] : {std::pair{Spanish, "¡Atención! Cálculo no completado (Type mismatch)"},
                                          std::pair{English, "Attention! Calculation not completed (Type mismatch)"},
                                          std::pair{NotChosen, "Attenzione! Calcolo non completato (Type mismatch)"}}) {
        load(',', language);
        typeWorkedSection();
        decimalBoxes(DecBox::Bs).clear();
        floor::calculate(form, session);
        EXPECT_EQ(form.status.caption.substr(0, std::string(start).size()), start);
    }
}

// fcm = 7 MPa: the shear formulas meet a negative fck. Bending results are
// shown, the shear boxes stay empty; the existing analysis reports the error,
// the topped one ends silently and only the status bar tells.
TEST_F(FloorDriver, ShearErrorLeavesOnlyTheShearBoxesEmpty)
{
    typeWorkedSection();
    // With fcm = 7 the fck is negative, and the shear formulas reject it with the error below.
    decimalBoxes(DecBox::fcm) = "7";
    tickTopping("40");
    floor::calculate(form, session);
    // Only one message: the topped analysis stops without its own message box.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Invalid procedure call or argument");
    for (ResultId id : {ResultId::momentExisting, ResultId::axisExisting, ResultId::topStrainExisting,
                        ResultId::bottomStrainExisting, ResultId::momentStrengthened, ResultId::axisStrengthened,
                        ResultId::topStrainStrengthened, ResultId::bottomStrainStrengthened})
        EXPECT_FALSE(shown(id).empty()) << floor::resultName(id);
    for (ResultId id : {ResultId::shearExisting, ResultId::strutShearExisting, ResultId::minShearExisting,
                        ResultId::shearStrengthened, ResultId::strutShearStrengthened, ResultId::minShearStrengthened})
        EXPECT_TRUE(shown(id).empty()) << floor::resultName(id);
    EXPECT_NE(form.status.caption.find("Invalid procedure call or argument"), std::string::npos);
    EXPECT_FALSE(form.printEnabled);
    // The record counts as calculated even though the report is not on offer.
    EXPECT_TRUE(form.record->calculated);
}

// With bars too small to balance a 0.1 mm HPC block the topped mid-span section
// has no flexural result: the zeros of the fresh record, no error.
TEST_F(FloorDriver, TinyBarsUnderAToppingShowZeroMoment)
{
    typeWorkedSection();
    // Bar areas of 1 with the 40 mm topping leave the topped flexure at its zeros.
    wholeBoxes(IntBox::Afinf) = "1";
    wholeBoxes(IntBox::Afsup) = "1";
    tickTopping("40");
    floor::calculate(form, session);
    EXPECT_EQ(shown(ResultId::momentStrengthened), "0,00");
    EXPECT_EQ(shown(ResultId::axisStrengthened), "0,00");
    EXPECT_EQ(shown(ResultId::topStrainStrengthened), "0,00‰");
    // Shear is still computed for the topped section.
    EXPECT_FALSE(shown(ResultId::shearStrengthened).empty());
    // No error is reported: the status bar stays empty.
    EXPECT_TRUE(form.status.caption.empty());
}

TEST_F(FloorDriver, ReportMenuIsForItalianAndSpanish)
{
    for (const auto& [language, enabled] :
         {std::pair{Italian, true}, std::pair{Spanish, true}, std::pair{English, false}}) {
        load(',', language);
        typeWorkedSection();
        floor::calculate(form, session);
        // The report menu depends only on the language: on for Italian and Spanish, off for
        // English.
        EXPECT_EQ(form.printEnabled, enabled) << language;
    }
}

TEST_F(FloorDriver, DeletesTheDomainFilesWhateverTheirLetterCase)
{
    // Two files differ only in letter case from the names calculate deletes; a third file with
    // another name must survive.
    for (const char* name : {"SDF.TXT", "sdp.txt", "other.txt"}) std::ofstream(session.dataDir / name) << "x";
    typeWorkedSection();
    floor::calculate(form, session);
    EXPECT_FALSE(std::filesystem::exists(session.dataDir / "SDF.TXT"));
    EXPECT_FALSE(std::filesystem::exists(session.dataDir / "sdp.txt"));
    EXPECT_TRUE(std::filesystem::exists(session.dataDir / "other.txt"));
}

TEST_F(FloorDriver, CanvasClickReloadsWithoutCalculating)
{
    typeWorkedSection();
    tickTopping("40");
    floor::calculate(form, session);
    // With unchanged inputs, a canvas click reloads but keeps the calculated results and the
    // report on offer.
    floor::canvasClick(form, session); // the results on show belong to the inputs as typed: kept
    EXPECT_TRUE(form.record->calculated);
    EXPECT_EQ(shown(ResultId::momentExisting), "11,21");
    EXPECT_TRUE(form.printEnabled);

    wholeBoxes(IntBox::b) = "120";
    // The edit discards the results first, as typing in the window does.
    floor::inputEdited(form); // as typing does
    floor::canvasClick(form, session);
    // The click reloads the record from the boxes, so the new web width and the topping are read.
    EXPECT_EQ(form.record->b, 120);
    EXPECT_EQ(form.record->hR, 40);
    EXPECT_FALSE(form.record->calculated);
    // Nothing is calculated: the moment stays at the fresh record's zero.
    EXPECT_EQ(form.record->MRd, 0);
    // The section picture is still redrawn from the reloaded record.
    EXPECT_FALSE(form.picture1.empty());
}

} // namespace
} // namespace hpc::testing
