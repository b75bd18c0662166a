/*
 * Connects the page's events to the core's form handlers for the beam/column and the floor
 * modules. Each public method changes the form held by its page object, most often by calling the
 * core handler inside run, and then returns the whole view as one JSON text. run turns run-time
 * and standard exceptions into error messages on the PageUserInterface, which collects every
 * message box; takeMessages drains that list into each reply. Project files cross as bytes:
 * received files are written under the module's folder before the core opens them, and saved files
 * are read back from it after the core writes them.
 */
#include "PageForms.h"

#include <emscripten/val.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "JsonViews.h"
#include "beamcolumn/ActionsFile.h"
#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTexts.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/JacketSizing.h"
#include "beamcolumn/SectionSketch.h"
#include "interaction/DomainChart.h"
#include "interaction/DomainViewTexts.h"
#include "floor/FloorDrawings.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "form/FormInputs.h"
#include "floor/FloorSwitches.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "model/MaterialPresets.h"
#include "session/SharedMessages.h"
#include "runtime/RuntimeError.h"

namespace hpc::web {

namespace {

// Only an exact "." picks the decimal point; any other text, the empty one included, gives the
// comma.
char separatorOf(const std::string& separator) { return separator == "." ? '.' : ','; }

// Languages 0 to 3 pass through unchanged; any other number, e.g. -1 or 7, falls back to 0.
std::int16_t languageOf(int language) { return language >= 0 && language <= 3 ? static_cast<std::int16_t>(language) : 0; }

std::string fileNameOnly(const std::string& fileName)
{
    // Keeps only the last component of the name the page sends, so "a/b/c.hpc" becomes "c.hpc" and
    // every file stays in the module's own folder; an empty, "." or ".." last part, e.g. from
    // "a/", becomes "project".
    std::filesystem::path name = std::filesystem::path(fileName).filename();
    if (name.empty() || name == "." || name == "..") name = "project";
    return name.string();
}

std::string readBytes(const std::filesystem::path& file)
{
    // Reads the whole file in binary mode; a file that cannot be opened yields no characters, so
    // the result is empty.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end)
{
    // A text shorter than the suffix cannot end with it.
    if (text.size() < end.size()) return false;
    // Only the characters of text are lowered; end is compared as given, so "Beam.HPC" matches
    // ".hpc" but a suffix holding capitals never matches anything.
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
    return true;
}

Json focusJson(const std::optional<BoxRef>& focus)
{
    // null when no box is to take the focus; otherwise the kind as the "int" or "dec" the page
    // also passes to setBox, and the box's index.
    if (!focus) return nullptr;
    return {{"kind", focus->kind == BoxRef::Int ? "int" : "dec"}, {"index", focus->index}};
}

Json factorJson(const std::optional<SafetyFactor>& factor)
{
    // null when the chart has no factor for that section; otherwise the factor and whether the
    // design point lies inside the domain.
    if (!factor) return nullptr;
    return {{"lambda", factor->lambda}, {"inside", factor->inside}};
}

} // namespace

bool PageUserInterface::askYesNo(const Message& question)
{
    // The question is also kept in shown, so it comes back in the reply's message list after it
    // has been answered.
    shown.push_back(question);
    const emscripten::val ask = emscripten::val::global("hpcAskYesNo");
    // Without a global function of that name the answer is Yes, so code that asks still goes on.
    if (ask.typeOf().as<std::string>() != "function") return true;
    // The page function is called synchronously and its return value is read as a bool.
    return ask(question.title, question.text).as<bool>();
}

PageModule::PageModule(const std::string& folder, int language, const std::string& separator) : folder_(folder)
{
    // The error code keeps create_directories from throwing; a folder that already exists is not
    // an error.
    std::error_code ec;
    std::filesystem::create_directories(folder_ + "/data", ec);
    std::filesystem::create_directories(folder_ + "/files", ec);
    session_.dataDir = folder_ + "/data";
    // The session reports through this object's ui_; the copy operations are deleted so no copy of
    // the module can hold a pointer to another object's ui_.
    session_.ui = &ui_;
    session_.domainFilesShared = true; // the domain chart and the report read them back
    // The same clamping of language and separator applies here as in later calls.
    setSession(language, separator);
}

// Can be called at any time; handlers and texts that run afterwards use the new language and
// decimal mark.
void PageModule::setSession(int language, const std::string& separator)
{
    session_.language = languageOf(language);
    session_.decimalSeparator = separatorOf(separator);
}

std::string PageModule::saveChangesQuestion() const
{
    const messages::SaveChangesQuestion question = messages::saveChangesQuestion(session_.language);
    const Json texts = {{"question", question.text}, {"save", question.save}, {"dontSave", question.discard},
                        {"cancel", question.cancel}};
    // error_handler_t::replace puts U+FFFD in place of invalid UTF-8 bytes instead of throwing, as
    // the other JSON replies here do.
    return texts.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Operation>
void PageModule::run(Operation&& operation)
{
    // The core's RuntimeError is caught first for its own description, any other std::exception
    // shows what(); nothing is rethrown, so the caller goes on and reports the form as the failed
    // handler left it.
    try {
        operation();
    } catch (const runtime::RuntimeError& e) {
        showError(ui_, e.description());
    } catch (const std::exception& e) {
        showError(ui_, e.what());
    }
}

std::string PageModule::receivedFile(const std::string& fileName, const std::string& bytes)
{
    const std::string path = folder_ + "/files/" + fileNameOnly(fileName);
    // Truncates any earlier file of that name, so opening the same name twice keeps only the newer
    // bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The stream is destroyed when the function returns, which flushes the bytes before the caller
    // opens the path.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

template <typename Save>
SavedProject PageModule::savedFile(const std::string& fileName, const char* extension, Save&& save)
{
    std::string name = fileNameOnly(fileName);
    const std::string path = folder_ + "/files/" + name;
    std::error_code ec;
    // Both the plain name and the name with the extension are removed first, so a file left by an
    // earlier save cannot be read back as if it were the new one.
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + extension, ec);
    SavedProject result;
    // save reports success; if it throws, run shows the error and saved stays false.
    run([&] { result.saved = save(path); });
    // The program appends the extension when the name lacks it.
    result.fileName = endsWithIgnoringCase(name, extension) ? name : name + extension;
    // Example: "beam" with ".hpc" reads "beam.hpc", while "Beam.HPC" is read as given; only a
    // successful save is read, otherwise bytes stay empty.
    if (result.saved) result.bytes = readBytes(folder_ + "/files/" + result.fileName);
    // Messages shown during the save, an error included, travel with the result.
    result.messages = takeMessages();
    return result;
}

std::string PageModule::takeMessages()
{
    // The list is cleared after the dump, so each message reaches one reply only.
    const std::string text = messagesJson(ui_.shown).dump(-1, ' ', false, Json::error_handler_t::replace);
    ui_.shown.clear();
    return text;
}

std::string materialPresets(int language)
{
    Json concrete = Json::array(), steel = Json::array();
    // Concrete class names come from a table that takes no language; steel grade names are looked
    // up for the clamped language.
    for (const ConcreteClass& c : kConcreteClasses) concrete.push_back(c.name);
    for (const SteelGrade& g : steelGrades(languageOf(language))) steel.push_back(g.name);
    return Json{{"concrete", concrete}, {"steel", steel}}.dump();
}

// ---- Beam/column ------------------------------------------------------------------

BeamColumnPage::BeamColumnPage(int language, const std::string& separator)
    : PageModule("/page/beamcolumn", language, separator)
{
    // A failing load is shown as a message, which the first state() call then carries to the page.
    run([&] { beamcolumn::formLoad(form_, session_); });
}

std::string BeamColumnPage::state()
{
    Json results = Json::object();
    // Results are keyed by the name of each ResultId from 0 to kResultCount - 1, so the page looks
    // them up by name, not position.
    for (int i = 0; i < beamcolumn::kResultCount; ++i)
        results[beamcolumn::resultName(beamcolumn::ResultId(i))] = form_.results[i].text;
    // confidence folds the three option flags into one number: 1, 2 or 3 for the first flag set,
    // checked in that order, and 0 when none is set; building the object also drains the message
    // list.
    const Json state = {
        {"txInt", boxesJson(form_.wholeBoxes)},
        {"txDec", boxesJson(form_.decimalBoxes)},
        {"results", results},
        {"column", form_.isColumn()},
        {"jacket", form_.strengthenBox},
        {"coverRemoval", form_.coverRemovalBox},
        {"symmetric", form_.symmetricJacketBox},
        {"confidence", form_.fc100Option ? 1 : form_.fc120Option ? 2 : form_.fc135Option ? 3 : 0},
        {"jacketPanelEnabled", form_.jacketPanelEnabled},
        {"title", form_.pictureTitle},
        {"illustration", static_cast<int>(form_.illustration)},
        {"status", form_.status.caption},
        {"domainEnabled", form_.viewButtonEnabled},
        {"domainVisible", form_.viewButtonVisible},
        {"printEnabled", form_.printEnabled},
        {"sketchVisible", form_.sketchVisible},
        {"resultPanelsVisible", form_.resultPanelsVisible},
        {"staffeEqVisible", form_.equivalentStirrupMarkVisible},
        {"projectLabel", form_.projectLabelVisible ? form_.projectLabel : ""},
        {"focus", focusJson(form_.focus)},
        {"messages", Json::parse(takeMessages())},
    };
    form_.focus.reset(); // the page moves the focus once, as the window does
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::setBox(const std::string& kind, int index, const std::string& text)
{
    const bool decimal = kind == "dec";
    // Indexes run from 1 here: 0 and anything past the end return the state unchanged.
    if (index < 1 || index >= (decimal ? int(form_.decimalBoxes.size()) : int(form_.wholeBoxes.size()))) return state();
    InputBox& box = decimal ? form_.decimalBoxes[index] : form_.wholeBoxes[index];
    // A disabled box or unchanged text returns without running a handler, so repeated events with
    // the same text change nothing.
    if (!box.enabled || box.text == text) return state();
    box.text = text;
    // Only decimal boxes call a handler on each change; whole-number boxes are dealt with by
    // lostFocus.
    if (decimal) run([&] { beamcolumn::decimalChanged(form_); });
    return state();
}

std::string BeamColumnPage::refuseInput(const std::string& kind)
{
    // Any kind other than "dec" is treated as a whole-number box.
    run([&] { kind == "dec" ? refuseDecimalInput(form_, session_) : refuseWholeNumberInput(form_, session_); });
    return state();
}

std::string BeamColumnPage::lostFocus()
{
    run([&] { beamcolumn::lostFocusWholeNumber(form_, session_); });
    return state();
}

std::string BeamColumnPage::setMember(bool column)
{
    run([&] { column ? beamcolumn::selectColumn(form_, session_) : beamcolumn::selectBeam(form_, session_); });
    return state();
}

std::string BeamColumnPage::setJacket(bool on)
{
    run([&] {
        // The flag is set before the handler so strengtheningChanged sees the new value; an error
        // thrown by the handler leaves the flag set.
        form_.strengthenBox = on;
        beamcolumn::strengtheningChanged(form_, session_);
    });
    return state();
}

std::string BeamColumnPage::setCoverRemoval(bool on)
{
    // Only the flag changes; no handler runs.
    form_.coverRemovalBox = on;
    return state();
}

std::string BeamColumnPage::setSymmetric(bool on)
{
    run([&] {
        // As with the jacket, the flag is stored first so the handler works on the value just
        // chosen.
        form_.symmetricJacketBox = on;
        beamcolumn::clickSymmetricJacket(form_);
    });
    return state();
}

std::string BeamColumnPage::setConfidence(int choice)
{
    // Any choice outside 1 to 3 clears all three flags, which state reports as 0.
    form_.fc100Option = choice == 1;
    form_.fc120Option = choice == 2;
    form_.fc135Option = choice == 3;
    return state();
}

std::string BeamColumnPage::calculate()
{
    run([&] { beamcolumn::calculate(form_, session_); });
    return state();
}

std::string BeamColumnPage::canvasClick()
{
    run([&] { beamcolumn::canvasClick(form_, session_); });
    return state();
}

std::string BeamColumnPage::presetProposals(int concreteIndex, int steelIndex) const
{
    // A negative index gives an empty proposal for that material only, so one of the two may be
    // proposed alone.
    const Json proposals = {
        {"fcm", concreteIndex < 0 ? "" : concretePresetText(concreteIndex, session_.decimalSeparator)},
        {"fym", steelIndex < 0 ? "" : steelPresetText(session_.language, steelIndex, session_.decimalSeparator)}};
    return proposals.dump();
}

std::string BeamColumnPage::takeOverPresets(const std::string& proposedFcm, const std::string& proposedFym)
{
    run([&] {
        // The fcm and fym box texts are handed to the core together with the proposals; a false
        // answer returns before any flag is touched.
        if (!takeOverStrengthProposals(form_.decimalBoxes[beamcolumn::DecBox::fcm].text, form_.decimalBoxes[beamcolumn::DecBox::fym].text,
                                       proposedFcm, proposedFym))
            return; // nothing chosen: the inputs and the confidence factor stay as typed
        // A take-over selects the 1.0 confidence factor and clears the other two.
        form_.fc100Option = true;
        form_.fc120Option = form_.fc135Option = false;
    });
    return state();
}

std::string BeamColumnPage::equivalentStirrupMessage()
{
    // The message is built for the reply, not shown through ui_, so it does not enter
    // takeMessages' list.
    return messagesJson({beamcolumn::equivalentStirrupMessage(form_, session_.decimalSeparator)})
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::sketch()
{
    beamcolumn::SketchOptions options;
    // The drawing options copy the form's switches and the two axis flags of the last calculation.
    options.jacket = form_.strengthenBox;
    options.coverRemoval = form_.coverRemovalBox;
    options.column = form_.isColumn();
    options.existingAxisFound = form_.existingAxisFound;
    options.jacketedAxisFound = form_.jacketedAxisFound;
    std::vector<SketchItem> items;
    // A run-time error stops the drawing where it was; what was drawn stays.
    run([&] { beamcolumn::drawSection(form_.record.value_or(SectionRecord{}), options, items); });
    const Json drawing = {{"width", options.canvasWidth}, {"height", options.canvasHeight},
                          {"items", sketchJson(items)}, {"messages", Json::parse(takeMessages())}};
    return drawing.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::domainChart(const std::string& designN, const std::string& designM)
{
    DomainChartInput input;
    input.folder = session_.dataDir;
    input.decimalSeparator = session_.decimalSeparator;
    input.strengthened = form_.strengthenBox;
    input.designN = designN;
    input.designM = designM;
    // The actions are first checked against the form; chartActions then takes from that check and
    // the list what the chart plots.
    input.actions = beamcolumn::chartActions(
        beamcolumn::checkActions(form_, form_.designActions, session_.decimalSeparator), form_.designActions);
    DomainChart chart;
    bool drawn = false;
    // drawn stays false when layOutDomainChart throws or reports that it drew nothing.
    run([&] { drawn = layOutDomainChart(input, chart); });
    Json lines = Json::array();
    // Walks the existing and then the strengthened factor, writing one line for each that is
    // present together with its inside flag.
    for (const auto& [factor, strengthened] : {std::pair{&chart.existingFactor, false}, {&chart.strengthenedFactor, true}})
        if (*factor)
            lines.push_back({{"text", safetyFactorLine(session_.language, strengthened, **factor, session_.decimalSeparator)},
                             {"inside", (*factor)->inside}});
    // As the desktop viewer: the thinnest jacket when the point lies outside the
    // domain of the section as calculated (the strengthened one, or the existing one).
    std::string sizing;
    // Judges by the section the inputs describe: the strengthened factor when the jacket box is
    // ticked, else the existing one; no factor, or a point inside, gives an empty sizing text.
    const std::optional<SafetyFactor>& judged = input.strengthened ? chart.strengthenedFactor : chart.existingFactor;
    if (judged && !judged->inside)
        run([&] {
            const beamcolumn::JacketSizing found =
                beamcolumn::sizeJacket(form_, session_, {chart.design.N_kN, chart.design.M_kNm, {}});
            sizing = beamcolumn::sizingLine(session_.language, found, session_.decimalSeparator);
        });
    const DomainViewCaptions captions = domainViewCaptions(session_.language);
    // Null caption pointers become empty strings, since a null char pointer cannot make a JSON
    // string.
    const Json result = {{"drawn", drawn},
                         {"title", captions.title ? captions.title : ""},
                         {"verifica", captions.checkFont ? captions.checkFont : ""},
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
    // report stays null when building it throws; the messages then carry the error.
    Json result = {{"report", nullptr}};
    run([&] {
        result["report"] =
            reportJson(reports::beamColumnReport(form_, session_.language, session_.decimalSeparator, session_.dataDir));
    });
    result["messages"] = Json::parse(takeMessages());
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::open(const std::string& fileName, const std::string& bytes)
{
    const std::string path = receivedFile(fileName, bytes);
    // The page hands over the project alone: a table left beside an earlier
    // save of that name is not this project's.
    std::error_code ec;
    // The error code makes a missing companion harmless.
    std::filesystem::remove(beamcolumn::actionsFileFor(path), ec);
    // The core gets the files folder too, where it looks beside the project.
    run([&] { beamcolumn::openProject(form_, path, folder_ + "/files", session_); });
    return state();
}

SavedProject BeamColumnPage::save(const std::string& fileName)
{
    // The companion of the name as given is removed before saving, so a table from an earlier save
    // is not sent with a project that has no actions.
    const std::filesystem::path companion = beamcolumn::actionsFileFor(folder_ + "/files/" + fileNameOnly(fileName));
    std::error_code ec;
    std::filesystem::remove(companion, ec);
    SavedProject saved = savedFile(fileName, ".hpc", [&](const std::string& path) {
        return beamcolumn::saveProjectFile(form_, path, session_);
    });
    // The actions go with the project, as the program writes them beside it.
    const std::filesystem::path written = beamcolumn::actionsFileFor(folder_ + "/files/" + saved.fileName);
    // The companion is looked up by the name savedFile settled on, e.g. "beam" becomes the
    // companion of "beam.hpc"; it is sent only after a successful save that wrote it.
    if (saved.saved && std::filesystem::exists(written, ec)) {
        saved.actionsFileName = written.filename().string();
        saved.actionsBytes = readBytes(written);
    }
    return saved;
}

bool BeamColumnPage::changedSinceSaved() const { return beamcolumn::inputsChangedSinceSaved(form_); }

namespace {

std::string pageText(std::int16_t language, const char* it, const char* es, const char* en)
{
    // The three texts, in Italian, Spanish and English order, go to the core's chooser for the
    // language.
    return messages::italianByDefault(language, it, es, en);
}

// The captions of the page's table of actions.
Json actionCaptions(std::int16_t language)
{
    namespace words = beamcolumn::actionWords;
    // Every caption but the paste hint comes from the core's action words.
    return {{"title", words::title.in(language)},
            {"add", words::add.in(language)},
            {"delete", words::remove.in(language)},
            {"paste", words::paste.in(language)},
            {"pasteHint", pageText(language, "Incollare qui un blocco copiato da un foglio di calcolo",
                                   "Pegar aquí un bloque copiado de una hoja de cálculo",
                                   "Paste a block copied from a spreadsheet here")},
            {"import", words::import.in(language)}};
}

std::string withoutBlanks(const std::string& text)
{
    // Trims spaces and tabs at both ends, e.g. "  12,5\t" gives "12,5"; a text of blanks only
    // gives an empty one.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string BeamColumnPage::actions()
{
    const std::vector<beamcolumn::NamedAction>& list = form_.designActions;
    // Checked anew on each call, so the table follows the current list and the last calculation.
    const beamcolumn::ActionCheck check = beamcolumn::checkActions(form_, list, session_.decimalSeparator);
    const beamcolumn::ActionTableTexts texts =
        beamcolumn::actionTableTexts(check, list, session_.language, session_.decimalSeparator);
    Json rows = Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Json cells;
        if (check.checked) {
            cells = texts.rows[i];
        } else { // not calculated yet: the action as typed, nothing checked
            const beamcolumn::NamedAction& a = list[i];
            const char sep = session_.decimalSeparator;
            std::vector<std::string> shown{a.name, beamcolumn::actionValueText(a.N_kN, sep),
                                           beamcolumn::actionValueText(a.M_kNm, sep),
                                           a.V_kN ? beamcolumn::actionValueText(*a.V_kN, sep) : "-"};
            // Pads or cuts the typed cells to the header count so every row has one cell per
            // column.
            shown.resize(texts.headers.size(), "");
            cells = shown;
        }
        // Only the row check.governing names is marked; before a check every row counts as
        // holding, so none is flagged.
        rows.push_back({{"cells", cells},
                        {"governing", check.checked && i == check.governing},
                        {"holds", !check.checked || check.outcomes[i].holds}});
    }
    const Json table = {{"captions", actionCaptions(session_.language)},
                        {"headers", texts.headers},
                        {"rows", rows},
                        {"summary", texts.summary},
                        {"checked", check.checked},
                        {"max", beamcolumn::kMaxDesignActions},
                        {"messages", Json::parse(takeMessages())}};
    return table.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string BeamColumnPage::addAction(const std::string& name, const std::string& n, const std::string& m,
                                      const std::string& v)
{
    // At the limit the action is dropped with no message and the table comes back unchanged.
    if (form_.designActions.size() >= beamcolumn::kMaxDesignActions) return actions();
    // The typed values as the windows' table cells take them: either decimal
    // point, a sign; an empty V (or "-") is no shear.
    const std::string vText = withoutBlanks(v);
    // A blank V or a lone "-" means no shear; any other V must read as a number.
    const bool noShear = vText.empty() || vText == "-";
    const std::optional<double> N = beamcolumn::typedActionValue(n), M = beamcolumn::typedActionValue(m),
                                V = noShear ? std::nullopt : beamcolumn::typedActionValue(vText);
    // The first failing value in N, M, V order is reported, with the text as the user typed it but
    // trimmed.
    const std::string* refused = !N ? &n : !M ? &m : !noShear && !V ? &v : nullptr;
    const std::size_t row = form_.designActions.size() + 1; // the line of the table the row would take
    if (refused) {
        const beamcolumn::ActionReadError error{beamcolumn::ActionReadFault::BadNumber, row, withoutBlanks(*refused)};
        showError(ui_, beamcolumn::actionReadMessage(session_.language, error));
    } else {
        const std::string typedName = withoutBlanks(name);
        // An empty name becomes the row number, e.g. "4".
        form_.designActions.push_back({typedName.empty() ? std::to_string(row) : typedName, *N, *M, V});
    }
    return actions();
}

std::string BeamColumnPage::deleteAction(int index)
{
    // Out-of-range indexes, negative ones included, leave the list unchanged.
    if (index >= 0 && static_cast<std::size_t>(index) < form_.designActions.size())
        form_.designActions.erase(form_.designActions.begin() + index);
    return actions();
}

std::string BeamColumnPage::pasteActions(const std::string& text)
{
    const beamcolumn::ActionReading reading = beamcolumn::readDesignActions(text);
    std::optional<beamcolumn::ActionReadError> error = reading.error;
    // A reading error takes precedence; only a clean reading goes to appendActions, which may
    // itself refuse the rows with an error.
    if (!error) error = beamcolumn::appendActions(form_.designActions, reading.actions);
    if (error) showError(ui_, beamcolumn::actionReadMessage(session_.language, *error));
    return actions();
}

std::string BeamColumnPage::importActions(const std::string& fileName, const std::string& bytes)
{
    const std::filesystem::path folder = folder_ + "/imported";
    const std::string name = fileNameOnly(fileName);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    {
        // The braces close the stream, flushing the bytes before the core reads the file.
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Read from its own folder, so that a message names the file as the user
    // chose it, not by the page's internal folder.
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    // The working folder is process-wide, so it must be set back; run catches the core's errors,
    // so the restore below is reached even when the import fails.
    std::filesystem::current_path(folder, ec);
    run([&] {
        auto read = beamcolumn::importActionsFile(name, session_);
        if (!read) return;
        if (const auto error = beamcolumn::appendActions(form_.designActions, std::move(*read)))
            showError(ui_, beamcolumn::actionReadMessage(session_.language, *error));
    });
    std::filesystem::current_path(previous, ec);
    // The imported copy is deleted after reading, so the folder keeps no file between calls.
    std::filesystem::remove(folder / name, ec);
    return actions();
}

// ---- Floor ------------------------------------------------------------------------

FloorPage::FloorPage(int language, const std::string& separator) : PageModule("/page/floor", language, separator)
{
    // As for the beam/column page, a failing load reaches the page with the first state.
    run([&] { floor::formLoad(form_, session_); });
}

std::string FloorPage::state()
{
    Json results = Json::object();
    // Results are keyed by the name of each ResultId, as on the beam/column page.
    for (int i = 0; i < floor::kResultCount; ++i)
        results[floor::resultName(floor::ResultId(i))] = form_.results[i].text;
    const Json state = {
        {"txInt", boxesJson(form_.wholeBoxes)},
        {"txDec", boxesJson(form_.decimalBoxes)},
        {"results", results},
        {"midSpan", form_.midSpan()},
        {"topping", form_.strengthenBox},
        {"confidence", form_.fc100Option ? 1 : form_.fc120Option ? 2 : form_.fc135Option ? 3 : 0},
        {"zone", form_.schemeCaption},
        {"scheme", form_.scheme == floor::Scheme::MidSpan ? "midSpan" : "support"},
        {"infoPanelVisible", form_.info.open},
        {"infoMarkHighlighted", form_.info.open},
        {"proposedFcm", form_.info.fcmUnitVisible ? form_.info.proposedFcm + " MPa" : form_.info.proposedFcm},
        {"proposedFym", form_.info.fymUnitVisible ? form_.info.proposedFym + " MPa" : form_.info.proposedFym},
        {"status", form_.status.caption},
        {"printEnabled", form_.printEnabled},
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
    // Adds a locked flag to each decimal box's JSON; the form's decimal boxes and the txDec
    // entries share their index.
    for (std::size_t i = 0; i < form_.decimalBoxes.size(); ++i)
        shown["txDec"][i]["locked"] = floor::isLockedBox({BoxRef::Dec, static_cast<int>(i)});
    form_.focus.reset(); // the page moves the focus once, as the window does
    return shown.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloorPage::setBox(const std::string& kind, int index, const std::string& text)
{
    const bool decimal = kind == "dec";
    // Here index 0 is a valid box for both kinds.
    if (index < 0 || index >= (decimal ? int(form_.decimalBoxes.size()) : int(form_.wholeBoxes.size()))) return state();
    const BoxRef ref{decimal ? BoxRef::Dec : BoxRef::Int, index};
    InputBox& box = form_.box(ref);
    // Locked boxes ignore typing, as disabled ones do, and no handler runs.
    if (floor::isLockedBox(ref) || !box.enabled || box.text == text) return state();
    box.text = text;
    if (decimal) run([&] { floor::decimalChanged(form_); });
    return state();
}

std::string FloorPage::refuseInput(const std::string& kind)
{
    run([&] { kind == "dec" ? refuseDecimalInput(form_, session_) : refuseWholeNumberInput(form_, session_); });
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
        midSpan ? floor::clickMidSpan(form_, session_) : floor::clickSupport(form_, session_);
    });
    return state();
}

std::string FloorPage::setTopping(bool on)
{
    run([&] {
        // The flag is stored before the handler so it works on the topping just chosen.
        form_.strengthenBox = on;
        floor::strengtheningChanged(form_, session_);
    });
    return state();
}

std::string FloorPage::setConfidence(int choice)
{
    // Any choice outside 1 to 3 clears all three flags, which state reports as 0.
    form_.fc100Option = choice == 1;
    form_.fc120Option = choice == 2;
    form_.fc135Option = choice == 3;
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
    run([&] { floor::calculate(form_, session_); });
    return state();
}

std::string FloorPage::report()
{
    Json result = {{"report", nullptr}};
    // report stays null when building it throws; the messages then carry the error.
    run([&] { result["report"] = reportJson(reports::floorReport(form_, session_.language, session_.decimalSeparator)); });
    result["messages"] = Json::parse(takeMessages());
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloorPage::open(const std::string& fileName, const std::string& bytes)
{
    const std::string path = receivedFile(fileName, bytes);
    // No companion table is removed before opening here.
    run([&] { floor::openProject(form_, path, folder_ + "/files", session_); });
    return state();
}

SavedProject FloorPage::save(const std::string& fileName)
{
    // The extension comes from the floor core, so the name savedFile settles on and the file it
    // reads back follow it; no companion table goes with the project.
    return savedFile(fileName, floor::kFloorProjectExtension,
                     [&](const std::string& path) { return floor::saveProjectFile(form_, path, session_); });
}

bool FloorPage::changedSinceSaved() const { return floor::inputsChangedSinceSaved(form_); }

} // namespace hpc::web
