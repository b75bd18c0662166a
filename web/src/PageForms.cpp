#include "PageForms.h"

#include <emscripten/val.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "JsonViews.h"
#include "beamcolumn/FormLogic.h"
#include "beamcolumn/JacketSizing.h"
#include "beamcolumn/SectionSketch.h"
#include "domain/DomainChart.h"
#include "domain/DomainViewTexts.h"
#include "floor/FloorDrawings.h"
#include "floor/FloorLogic.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "shell/MaterialPresets.h"
#include "shell/SharedMessages.h"
#include "vb/VbError.h"

namespace hpc::web {

namespace {

char separatorOf(const std::string& separator) { return separator == "." ? '.' : ','; }

std::int16_t languageOf(int lingua) { return lingua >= 0 && lingua <= 3 ? static_cast<std::int16_t>(lingua) : 0; }

std::string fileNameOnly(const std::string& fileName)
{
    std::filesystem::path name = std::filesystem::path(fileName).filename();
    if (name.empty() || name == "." || name == "..") name = "project";
    return name.string();
}

std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end)
{
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
    return true;
}

Json focusJson(const std::optional<BoxRef>& focus)
{
    if (!focus) return nullptr;
    return {{"kind", focus->kind == BoxRef::Int ? "int" : "dec"}, {"index", focus->index}};
}

Json factorJson(const std::optional<SafetyFactor>& factor)
{
    if (!factor) return nullptr;
    return {{"lambda", factor->lambda}, {"inside", factor->inside}};
}

} // namespace

bool PageUserInterface::askYesNo(const Message& question)
{
    shown.push_back(question);
    const emscripten::val ask = emscripten::val::global("hpcAskYesNo");
    if (ask.typeOf().as<std::string>() != "function") return true;
    return ask(question.title, question.text).as<bool>();
}

PageModule::PageModule(const std::string& folder, int lingua, const std::string& separator) : folder_(folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder_ + "/data", ec);
    std::filesystem::create_directories(folder_ + "/files", ec);
    session_.dataDir = folder_ + "/data";
    session_.ui = &ui_;
    session_.domainFilesShared = true; // the domain chart and the report read them back
    setSession(lingua, separator);
}

void PageModule::setSession(int lingua, const std::string& separator)
{
    session_.lingua = languageOf(lingua);
    session_.decimalSeparator = separatorOf(separator);
}

std::string PageModule::saveChangesQuestion() const
{
    const messages::SaveChangesQuestion question = messages::saveChangesQuestion(session_.lingua);
    const Json texts = {{"question", question.text}, {"save", question.save}, {"dontSave", question.discard},
                        {"cancel", question.cancel}};
    return texts.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Operation>
void PageModule::run(Operation&& operation)
{
    try {
        operation();
    } catch (const vb::RuntimeError& e) {
        showError(ui_, e.description());
    } catch (const std::exception& e) {
        showError(ui_, e.what());
    }
}

std::string PageModule::receivedFile(const std::string& fileName, const std::string& bytes)
{
    const std::string path = folder_ + "/files/" + fileNameOnly(fileName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

template <typename Save>
SavedProject PageModule::savedFile(const std::string& fileName, const char* extension, Save&& save)
{
    std::string name = fileNameOnly(fileName);
    const std::string path = folder_ + "/files/" + name;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + extension, ec);
    SavedProject result;
    run([&] { result.saved = save(path); });
    // The program appends the extension when the name lacks it.
    result.fileName = endsWithIgnoringCase(name, extension) ? name : name + extension;
    if (result.saved) result.bytes = readBytes(folder_ + "/files/" + result.fileName);
    result.messages = takeMessages();
    return result;
}

std::string PageModule::takeMessages()
{
    const std::string text = messagesJson(ui_.shown).dump(-1, ' ', false, Json::error_handler_t::replace);
    ui_.shown.clear();
    return text;
}

std::string materialPresets(int lingua)
{
    Json concrete = Json::array(), steel = Json::array();
    for (const ConcreteClass& c : kConcreteClasses) concrete.push_back(c.name);
    for (const SteelGrade& g : steelGrades(languageOf(lingua))) steel.push_back(g.name);
    return Json{{"concrete", concrete}, {"steel", steel}}.dump();
}

// ---- Beam/column ------------------------------------------------------------------

BeamColumnPage::BeamColumnPage(int lingua, const std::string& separator)
    : PageModule("/page/beamcolumn", lingua, separator)
{
    run([&] { beamcolumn::formLoad(form_, session_); });
}

std::string BeamColumnPage::state()
{
    Json results = Json::object();
    for (int i = 0; i < beamcolumn::kResultCount; ++i)
        results[beamcolumn::resultName(beamcolumn::ResultId(i))] = form_.results[i].text;
    const Json state = {
        {"txInt", boxesJson(form_.txInt)},
        {"txDec", boxesJson(form_.txDec)},
        {"results", results},
        {"column", form_.isColumn()},
        {"jacket", form_.ckRinforzo == 1},
        {"coverRemoval", form_.Check1 == 1},
        {"symmetric", form_.Check2 == 1},
        {"confidence", form_.optFC1 ? 1 : form_.optFC2 ? 2 : form_.optFC3 ? 3 : 0},
        {"jacketPanelEnabled", form_.jacketPanelEnabled},
        {"title", form_.labtitolo},
        {"illustration", static_cast<int>(form_.illustration)},
        {"status", form_.status.caption},
        {"domainEnabled", form_.pVisualizzaEnabled},
        {"domainVisible", form_.pVisualizzaVisible},
        {"printEnabled", form_.stampaEnabled},
        {"sketchVisible", form_.sketchVisible},
        {"resultPanelsVisible", form_.resultPanelsVisible},
        {"staffeEqVisible", form_.staffeEqVisible},
        {"projectLabel", form_.projectLabelVisible ? form_.projectLabel : ""},
        {"focus", focusJson(form_.focus)},
        {"messages", Json::parse(takeMessages())},
    };
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::setBox(const std::string& kind, int index, const std::string& text)
{
    const bool decimal = kind == "dec";
    if (index < 1 || index >= (decimal ? int(form_.txDec.size()) : int(form_.txInt.size()))) return state();
    InputBox& box = decimal ? form_.txDec[index] : form_.txInt[index];
    if (!box.enabled || box.text == text) return state();
    box.text = text;
    if (decimal) run([&] { beamcolumn::decimalChanged(form_); });
    return state();
}

std::string BeamColumnPage::lostFocus()
{
    run([&] { beamcolumn::lostFocusWholeNumber(form_, session_); });
    return state();
}

std::string BeamColumnPage::setMember(bool column)
{
    run([&] { column ? beamcolumn::APRI_PILASTRO(form_, session_) : beamcolumn::APRI_TRAVE(form_, session_); });
    return state();
}

std::string BeamColumnPage::setJacket(bool on)
{
    run([&] {
        form_.ckRinforzo = on ? 1 : 0;
        beamcolumn::OPT_RINFORZO(form_, session_);
    });
    return state();
}

std::string BeamColumnPage::setCoverRemoval(bool on)
{
    form_.Check1 = on ? 1 : 0;
    return state();
}

std::string BeamColumnPage::setSymmetric(bool on)
{
    run([&] {
        form_.Check2 = on ? 1 : 0;
        beamcolumn::clickCheck2(form_);
    });
    return state();
}

std::string BeamColumnPage::setConfidence(int choice)
{
    form_.optFC1 = choice == 1;
    form_.optFC2 = choice == 2;
    form_.optFC3 = choice == 3;
    return state();
}

std::string BeamColumnPage::calculate()
{
    run([&] { beamcolumn::Calcola(form_, session_); });
    return state();
}

std::string BeamColumnPage::canvasClick()
{
    run([&] { beamcolumn::canvasClick(form_, session_); });
    return state();
}

std::string BeamColumnPage::presetProposals(int concreteIndex, int steelIndex) const
{
    const Json proposals = {
        {"fcm", concreteIndex < 0 ? "" : concretePresetText(concreteIndex, session_.decimalSeparator)},
        {"fym", steelIndex < 0 ? "" : steelPresetText(session_.lingua, steelIndex, session_.decimalSeparator)}};
    return proposals.dump();
}

std::string BeamColumnPage::takeOverPresets(const std::string& proposedFcm, const std::string& proposedFym)
{
    run([&] {
        if (!takeOverStrengthProposals(form_.txDec[beamcolumn::DecBox::fcm], form_.txDec[beamcolumn::DecBox::fym],
                                       proposedFcm, proposedFym))
            return; // nothing chosen: the inputs and the confidence factor stay as typed
        form_.optFC1 = true;
        form_.optFC2 = form_.optFC3 = false;
    });
    return state();
}

std::string BeamColumnPage::staffeEqMessage()
{
    return messagesJson({beamcolumn::staffeEqMessage(form_, session_.decimalSeparator)})
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::sketch()
{
    beamcolumn::SketchOptions options;
    options.jacket = form_.ckRinforzo == 1;
    options.coverRemoval = form_.Check1 == 1;
    options.column = form_.isColumn();
    options.existingAxisFound = form_.existingAxisFound;
    options.jacketedAxisFound = form_.jacketedAxisFound;
    std::vector<SketchItem> items;
    // A run-time error stops the drawing where it was; what was drawn stays.
    run([&] { beamcolumn::DisegnaSezione(form_.record.value_or(CParametri{}), options, items); });
    const Json drawing = {{"width", options.canvasWidth}, {"height", options.canvasHeight},
                          {"items", sketchJson(items)}, {"messages", Json::parse(takeMessages())}};
    return drawing.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::domainChart(const std::string& designN, const std::string& designM)
{
    DomainChartInput input;
    input.folder = session_.dataDir;
    input.decimalSeparator = session_.decimalSeparator;
    input.strengthened = form_.ckRinforzo == 1;
    input.designN = designN;
    input.designM = designM;
    DomainChart chart;
    bool drawn = false;
    run([&] { drawn = DisegnaDominio(input, chart); });
    Json lines = Json::array();
    for (const auto& [factor, strengthened] : {std::pair{&chart.existingFactor, false}, {&chart.strengthenedFactor, true}})
        if (*factor)
            lines.push_back({{"text", safetyFactorLine(session_.lingua, strengthened, **factor, session_.decimalSeparator)},
                             {"inside", (*factor)->inside}});
    // As the desktop viewer: the thinnest jacket when the point lies outside the
    // domain of the section as calculated (the strengthened one, or the existing one).
    std::string sizing;
    const std::optional<SafetyFactor>& judged = input.strengthened ? chart.strengthenedFactor : chart.existingFactor;
    if (judged && !judged->inside)
        run([&] {
            const beamcolumn::JacketSizing found =
                beamcolumn::sizeJacket(form_, session_, {chart.design.N_kN, chart.design.M_kNm, {}});
            sizing = beamcolumn::sizingLine(session_.lingua, found, session_.decimalSeparator);
        });
    const DomainViewCaptions captions = domainViewCaptions(session_.lingua);
    const Json result = {{"drawn", drawn},
                         {"title", captions.title ? captions.title : ""},
                         {"verifica", captions.verifica ? captions.verifica : ""},
                         {"lines", lines},
                         {"sizing", sizing},
                         {"width", kDomainCanvasWidth},
                         {"height", kDomainCanvasHeight},
                         {"items", sketchJson(chart.items)},
                         {"labelNLeft", chart.labelNLeft ? Json(*chart.labelNLeft) : Json(nullptr)},
                         {"existing", factorJson(chart.existingFactor)},
                         {"strengthened", factorJson(chart.strengthenedFactor)},
                         {"messages", Json::parse(takeMessages())}};
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::report()
{
    Json result = {{"report", nullptr}};
    run([&] {
        result["report"] =
            reportJson(reports::beamColumnReport(form_, session_.lingua, session_.decimalSeparator, session_.dataDir));
    });
    result["messages"] = Json::parse(takeMessages());
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::open(const std::string& fileName, const std::string& bytes)
{
    const std::string path = receivedFile(fileName, bytes);
    run([&] { beamcolumn::openProject(form_, path, folder_ + "/files", session_); });
    return state();
}

SavedProject BeamColumnPage::save(const std::string& fileName)
{
    return savedFile(fileName, ".hpc",
                     [&](const std::string& path) { return beamcolumn::Salvafile(form_, path, session_); });
}

bool BeamColumnPage::changedSinceSaved() const { return beamcolumn::inputsChangedSinceSaved(form_); }

// ---- Floor ------------------------------------------------------------------------

FloorPage::FloorPage(int lingua, const std::string& separator) : PageModule("/page/floor", lingua, separator)
{
    run([&] { floor::formLoad(form_, session_); });
}

std::string FloorPage::state()
{
    Json results = Json::object();
    for (int i = 0; i < floor::kResultCount; ++i)
        results[floor::resultName(floor::ResultId(i))] = form_.results[i].text;
    const Json state = {
        {"txInt", boxesJson(form_.txInt)},
        {"txDec", boxesJson(form_.txDec)},
        {"results", results},
        {"midSpan", form_.optCampata},
        {"topping", form_.ckRinforzo == 1},
        {"confidence", form_.optFC1 ? 1 : form_.optFC2 ? 2 : form_.optFC3 ? 3 : 0},
        {"zone", form_.LABZONA},
        {"scheme", form_.scheme == floor::Scheme::MidSpan ? "midSpan" : "support"},
        {"infoPanelVisible", form_.infoPanelVisible},
        {"infoMarkHighlighted", form_.infoMarkHighlighted},
        {"proposedFcm", form_.fcmUnitVisible ? form_.txRck0 + " MPa" : form_.txRck0},
        {"proposedFym", form_.fymUnitVisible ? form_.txACC1 + " MPa" : form_.txACC1},
        {"status", form_.status.caption},
        {"printEnabled", form_.stampaEnabled},
        {"resultPanelsVisible", form_.resultPanelsVisible},
        {"axisPanelsVisible", form_.axisPanelsVisible},
        {"picture1", sketchJson(form_.picture1)},
        {"picture2", form_.picture2Visible ? sketchJson(form_.picture2) : Json::array()},
        {"picture3", form_.picture3Visible ? sketchJson(form_.picture3) : Json::array()},
        {"sectionSize", {floor::kSectionCanvasWidth, floor::kSectionCanvasHeight}},
        {"axisSize", {floor::kAxisCanvasWidth, floor::kAxisCanvasHeight}},
        {"projectLabel", form_.projectLabelVisible ? form_.projectLabel : ""},
        {"focus", focusJson(form_.focus)},
        {"messages", Json::parse(takeMessages())},
    };
    // The HPC boxes only show the fixed material values and their design values.
    Json shown = state;
    for (std::size_t i = 0; i < form_.txDec.size(); ++i)
        shown["txDec"][i]["locked"] = floor::isLockedBox({BoxRef::Dec, static_cast<int>(i)});
    return shown.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloorPage::setBox(const std::string& kind, int index, const std::string& text)
{
    const bool decimal = kind == "dec";
    if (index < 0 || index >= (decimal ? int(form_.txDec.size()) : int(form_.txInt.size()))) return state();
    const BoxRef ref{decimal ? BoxRef::Dec : BoxRef::Int, index};
    InputBox& box = form_.box(ref);
    if (floor::isLockedBox(ref) || !box.enabled || box.text == text) return state();
    box.text = text;
    if (decimal) run([&] { floor::decimalChanged(form_); });
    return state();
}

std::string FloorPage::lostFocus()
{
    run([&] { floor::lostFocusWholeNumber(form_, session_); });
    return state();
}

std::string FloorPage::setSection(bool midSpan)
{
    run([&] {
        form_.optCampata = midSpan;
        form_.optAppoggi = !midSpan;
        midSpan ? floor::clickCampata(form_, session_) : floor::clickAppoggi(form_, session_);
    });
    return state();
}

std::string FloorPage::setTopping(bool on)
{
    run([&] {
        form_.ckRinforzo = on ? 1 : 0;
        floor::OPT_RINFORZO(form_, session_);
    });
    return state();
}

std::string FloorPage::setConfidence(int choice)
{
    form_.optFC1 = choice == 1;
    form_.optFC2 = choice == 2;
    form_.optFC3 = choice == 3;
    return state();
}

std::string FloorPage::clickInfoLabel()
{
    run([&] { floor::clickInfoLabel(form_); });
    return state();
}

std::string FloorPage::closeInfoPanel()
{
    run([&] { floor::closeInfoPanel(form_); });
    return state();
}

std::string FloorPage::chooseConcreteClass(int index)
{
    run([&] { floor::clickConcreteClass(form_, index, session_); });
    return state();
}

std::string FloorPage::chooseSteelGrade(int index)
{
    run([&] { floor::clickSteelGrade(form_, index, session_); });
    return state();
}

std::string FloorPage::calculate()
{
    run([&] { floor::Calcola(form_, session_); });
    return state();
}

std::string FloorPage::report()
{
    Json result = {{"report", nullptr}};
    run([&] { result["report"] = reportJson(reports::floorReport(form_, session_.lingua, session_.decimalSeparator)); });
    result["messages"] = Json::parse(takeMessages());
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloorPage::open(const std::string& fileName, const std::string& bytes)
{
    const std::string path = receivedFile(fileName, bytes);
    run([&] { floor::openProject(form_, path, folder_ + "/files", session_); });
    return state();
}

SavedProject FloorPage::save(const std::string& fileName)
{
    return savedFile(fileName, floor::kFloorProjectExtension,
                     [&](const std::string& path) { return floor::Salvafile(form_, path, session_); });
}

bool FloorPage::changedSinceSaved() const { return floor::inputsChangedSinceSaved(form_); }

} // namespace hpc::web
