/*
 * Writes the interaction domains, and optionally the checked design actions, into an .xlsx
 * workbook with libxlsxwriter. writeDomainWorkbook stages the target file and switches the thread
 * to the C numeric locale. It fills the domain sheet through writeColumns, adds the actions sheet
 * through writeActionsSheet when there are action rows, and builds the scatter chart, whose series
 * refer back to those cells by formula ranges. Only after workbook_close succeeds is the staged
 * file published, either replacing the target or under the next free name. workbookActions and
 * newWorkbookName prepare its inputs: the actions' texts in the session's language and a dated
 * file name.
 */
#include "app/domainview/DomainWorkbook.h"

#include <locale.h>
#include <xlsxwriter.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/NewFiles.h"
#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTexts.h"
#include "session/SharedMessages.h"

namespace hpcapp::domainview {

namespace {

// Zero-based index of the first data row: row 0 holds the section title, row 1 the N and M
// headers.
constexpr int kFirstDataRow = 2; // row 3 of the sheet
// The chart formulas build their sheet references from this same name, so renaming the sheet here
// keeps them pointing at it.
constexpr const char* kSheetName = "Foglio1";

// The chart at 250, 40 points from the sheet's top-left corner, 600 x 300
// points; the library places charts in pixels (96 per inch) relative to its
// default 480 x 288.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// addChart turns these into pixel offsets of 333 and 53 (250 × 4/3 = 333.3 and 40 × 4/3 = 53.3,
// rounded) and scales of 800/480 ≈ 1.667 and 400/288 ≈ 1.389.
constexpr double kChartLeft_pt = 250, kChartTop_pt = 40, kChartWidth_pt = 600, kChartHeight_pt = 300;

// Writes one section's pair of columns at firstColumn: the title in row 0, "N" and "M" in row 1,
// then one row per table entry. A null table still gets its headings, so its columns stay empty
// but named for the chart series.
void writeColumns(lxw_worksheet* sheet, int firstColumn, const char* title, const hpc::DomainTable* table)
{
    const auto column = static_cast<lxw_col_t>(firstColumn);
    worksheet_write_string(sheet, 0, column, title, nullptr);
    worksheet_write_string(sheet, 1, column, "N", nullptr);
    worksheet_write_string(sheet, 1, column + 1, "M", nullptr);
    if (!table) return;
    for (std::size_t i = 0; i < table->size(); ++i) {
        // Entry i goes to zero-based row 2 + i, which the sheet shows as row 3 + i.
        const auto row = static_cast<lxw_row_t>(kFirstDataRow + static_cast<int>(i));
        worksheet_write_number(sheet, row, column, (*table)[i].N_kN, nullptr);
        worksheet_write_number(sheet, row, column + 1, (*table)[i].M_kNm, nullptr);
    }
}

// "=Foglio1!$A$3:$A$207"
std::string range(char column)
{
    // Zero-based row kFirstDataRow is sheet row 3, so the last of kDomainRows entries is sheet row
    // kFirstDataRow + kDomainRows. The range always spans the full row count, whatever the table's
    // size.
    return std::string("=") + kSheetName + "!$" + column + "$3:$" + column + "$" +
           std::to_string(kFirstDataRow + hpc::kDomainRows);
}

// The series name is the title cell in row 1 above the column, e.g. "Sezione NON Rinforzata" for
// A.
std::string nameCell(char column) { return std::string("=") + kSheetName + "!$" + column + "$1"; }

// One straight-line scatter series: xColumn gives the x values, yColumn the y values, and the
// series takes the x column's title as its legend name.
void addSeries(lxw_chart* chart, char xColumn, char yColumn)
{
    lxw_chart_series* series = chart_add_series(chart, range(xColumn).c_str(), range(yColumn).c_str());
    chart_series_set_name(series, nameCell(xColumn).c_str());
}

// A cell text of the actions' table as the number it shows, when it shows one
// ("1500,5", "0,82"); "-", "∞", names and verdicts stay text.
std::optional<double> shownNumber(std::string text, char decimalSeparator)
{
    // The table's separator, e.g. ',', becomes '.' because from_chars reads only the point form
    // and ignores the locale.
    for (char& c : text)
        if (c == decimalSeparator) c = '.';
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects empty text, text from_chars cannot parse and text with anything left after the
    // number, so "-" or "0,82 x" stay text while "1500,5" becomes 1500.5.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Row 1 the headers, one row per action, the summary two rows below the last.
// The first column (the name) and the last (the verdict) are always text.
void writeActionsSheet(lxw_worksheet* sheet, const WorkbookActions& actions)
{
    const auto& t = actions.table;
    for (std::size_t c = 0; c < t.headers.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), t.headers[c].c_str(), nullptr);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        const std::vector<std::string>& cells = t.rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            const std::optional<double> number =
                c == 0 || c + 1 == cells.size() ? std::nullopt : shownNumber(cells[c], actions.decimalSeparator);
            if (number)
                worksheet_write_number(sheet, row, column, *number, nullptr);
            else
                worksheet_write_string(sheet, row, column, cells[c].c_str(), nullptr);
        }
    }
    // With n action rows in sheet rows 2 to n+1, the summary lands in zero-based row n + 2, i.e.
    // sheet row n + 3, leaving one blank row between.
    worksheet_write_string(sheet, static_cast<lxw_row_t>(t.rows.size() + 2), 0, t.summary.c_str(), nullptr);
    // The name column is 16 characters wide, every further header column 12.
    worksheet_set_column(sheet, 0, 0, 16, nullptr);
    worksheet_set_column(sheet, 1, static_cast<lxw_col_t>(t.headers.size() - 1), 12, nullptr);
}

// "=Azioni!$B$2:$B$13": a column of the actions' rows.
std::string actionRange(const WorkbookActions& actions, char column)
{
    // Zero-based rows 1 to n hold the n actions, i.e. sheet rows 2 to n+1; with 12 actions this
    // gives $2:$13.
    return "=" + actions.sheetName + "!$" + column + "$2:$" + column + "$" +
           std::to_string(actions.table.rows.size() + 1);
}

// The actions as squares without lines, each labelled with its name.
void addActionSeries(lxw_chart* chart, const WorkbookActions& actions, std::vector<std::string>& labelFormulas)
{
    // Columns B and C of the actions sheet give the points' x and y values.
    lxw_chart_series* series =
        chart_add_series(chart, actionRange(actions, 'B').c_str(), actionRange(actions, 'C').c_str());
    chart_series_set_name(series, actions.seriesName.c_str());
    // Without a line the points stay separate markers instead of a path joining the actions in
    // table order.
    lxw_chart_line noLine{};
    noLine.none = LXW_TRUE;
    chart_series_set_line(series, &noLine);
    chart_series_set_marker_type(series, LXW_CHART_MARKER_SQUARE);
    chart_series_set_marker_size(series, 6);
    const std::size_t count = actions.table.rows.size();
    // Cleared first, so index i of the vector lines up with action i even when the vector was used
    // before.
    labelFormulas.clear();
    for (std::size_t i = 0; i < count; ++i)
        labelFormulas.push_back("=" + actions.sheetName + "!$A$" + std::to_string(i + 2));
    std::vector<lxw_chart_data_label> labels(count);
    std::vector<lxw_chart_data_label*> pointers;
    for (std::size_t i = 0; i < count; ++i) {
        // labels[i] takes the address of formula i's characters. labelFormulas is fully filled
        // before this loop, so no later push_back can move them.
        labels[i].value = labelFormulas[i].data();
        pointers.push_back(&labels[i]);
    }
    // The pointer list ends with a null pointer, the end marker libxlsxwriter expects for custom
    // labels.
    pointers.push_back(nullptr);
    // Labels are switched on before their position and custom contents are set.
    chart_series_set_labels(series);
    chart_series_set_labels_position(series, LXW_CHART_LABEL_POSITION_RIGHT);
    chart_series_set_labels_custom(series, pointers.data());
}

// `labelFormulas` holds the label texts until the workbook is closed.
void addChart(lxw_workbook* workbook, lxw_worksheet* sheet, bool withStrengthened, const WorkbookActions* actions,
              std::vector<std::string>& labelFormulas)
{
    lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_SCATTER_STRAIGHT);
    addSeries(chart, 'A', 'B');
    // The C-D series is added whenever the strengthened domain is shown, even with an absent
    // table, so it then appears with its title but no points.
    if (withStrengthened) addSeries(chart, 'C', 'D');
    if (actions) addActionSeries(chart, *actions, labelFormulas);
    chart_title_set_name(chart, "Dominio di Interazione M-N");
    chart_axis_set_name(chart->x_axis, "N [kN]");
    chart_axis_set_name(chart->y_axis, "M [kNm]");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    // The axes cross at (0, 0) inside the curves: their numbers go to the edges.
    chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    chart_axis_set_label_position(chart->y_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    // Zero-initialized, so every option not set below keeps libxlsxwriter's default.
    lxw_chart_options place{};
    place.x_offset = static_cast<int32_t>(kChartLeft_pt * kPixelsPerPoint + 0.5);
    place.y_offset = static_cast<int32_t>(kChartTop_pt * kPixelsPerPoint + 0.5);
    place.x_scale = kChartWidth_pt * kPixelsPerPoint / 480;
    place.y_scale = kChartHeight_pt * kPixelsPerPoint / 288;
    // Anchored at cell A1; the offsets then move it 333 px right and 53 px down from that corner.
    worksheet_insert_chart_opt(sheet, 0, 0, chart, &place);
}

// The library writes every number of the sheet and the chart with the C
// library's printf, which follows the numeric locale: under one whose decimal
// separator is a comma it would store "-518,58". This thread writes the
// workbook under the "C" numeric locale, whatever the process's is.
class CNumericLocale {
public:
    // newlocale returns a null handle on failure; then nothing is switched, the destructor does
    // nothing and the thread keeps its locale.
    CNumericLocale() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr)))
    {
        if (c_) previous_ = uselocale(c_);
    }
    ~CNumericLocale()
    {
        if (!c_) return;
        // The earlier per-thread locale is restored before the C locale is freed, so the thread
        // never uses a freed locale.
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_ = nullptr;
};

} // namespace

std::filesystem::path writeDomainWorkbook(const std::filesystem::path& file, const WorkbookDomains& domains,
                                          WorkbookName naming)
{
    StagedFile staged(file);
    if (!staged.ok()) throw std::runtime_error(staged.error());
    // An empty parent path, as with a bare file name, means the current folder, so libxlsxwriter's
    // temporary files go beside the target.
    const std::string folder = file.parent_path().empty() ? std::string(".") : file.parent_path().string();
    // Declared before the workbook is created and alive until the function returns, so it covers
    // workbook_close, where the numbers are written out.
    const CNumericLocale numbersWithPoint;
    lxw_workbook_options options{};
    // folder stays alive until after workbook_close.
    options.tmpdir = const_cast<char*>(folder.c_str());
    // The workbook is written to the staged path, never straight to the target.
    lxw_workbook* workbook = workbook_new_opt(staged.path().c_str(), &options);
    if (!workbook) throw std::runtime_error("cannot create the workbook");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, kSheetName);
    writeColumns(sheet, 0, "Sezione NON Rinforzata", &domains.existing);
    if (domains.withStrengthened)
        writeColumns(sheet, 2, "Sezione Rinforzata", domains.strengthened ? &*domains.strengthened : nullptr);
    // An action table with no rows counts as none: no second sheet and no third series.
    const WorkbookActions* actions =
        domains.actions && !domains.actions->table.rows.empty() ? &*domains.actions : nullptr;
    if (actions) writeActionsSheet(workbook_add_worksheet(workbook, actions->sheetName.c_str()), *actions);
    std::vector<std::string> labelFormulas;
    // The chart is placed on the domain sheet; its action series reaches the actions sheet by its
    // name.
    addChart(workbook, sheet, domains.withStrengthened, actions, labelFormulas);
    // Printed, the columns and the chart beside them share the page width.
    worksheet_set_landscape(sheet);
    // One page wide, any number of pages tall.
    worksheet_fit_to_pages(sheet, 1, 0);
    // The file is produced at close; a failure here throws the library's error text.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(closed));
    // The staged file is checked on its own, so the call still fails when staging reports an error
    // after a successful close.
    if (!staged.written()) throw std::runtime_error(staged.error());
    if (naming == WorkbookName::Replace) {
        // A reason from publishReplacing means the target was not replaced.
        if (const auto why = publishReplacing(staged, file)) throw std::runtime_error(*why);
        return file;
    }
    // With NextFree, the target's stem and extension seed the search for an unused name in its
    // folder. The result is either an error text or the new paths, the first of which is the
    // workbook.
    const auto published =
        publishUnderNewNames({&staged}, file.parent_path(), file.stem().string(), {file.extension().string()});
    if (const std::string* why = std::get_if<std::string>(&published)) throw std::runtime_error(*why);
    return std::get<std::vector<std::filesystem::path>>(published).front();
}

std::optional<WorkbookActions> workbookActions(const hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session)
{
    // Without design actions the workbook has the domain sheet only.
    if (form.designActions.empty()) return std::nullopt;
    const hpc::beamcolumn::ActionCheck check =
        hpc::beamcolumn::checkActions(form, form.designActions, session.decimalSeparator);
    // When checkActions could not check them, there are no actions either, rather than an
    // unchecked table.
    if (!check.checked) return std::nullopt;
    const std::int16_t language = session.language;
    // Fields in declaration order: the table texts, the separator used to read them back as
    // numbers, the sheet name picked by language among the three words, and the series name.
    return WorkbookActions{
        hpc::beamcolumn::actionTableTexts(check, form.designActions, language, session.decimalSeparator),
        session.decimalSeparator, hpc::messages::italianByDefault(language, "Azioni", "Acciones", "Actions"),
        hpc::beamcolumn::actionWords::title.in(language)};
}

// dateTime is inserted unchanged between the fixed prefix and the .xlsx extension.
std::string newWorkbookName(const std::string& dateTime) { return "Domini M-N " + dateTime + ".xlsx"; }

} // namespace hpcapp::domainview
