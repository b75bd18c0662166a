/*
 * Turns the text of an exported or pasted table of design actions into NamedActions and checks
 * numbers typed into the action table. readDesignActions numbers the non-blank lines and picks the
 * delimiter from the first one. It then takes that line either as a header or as data in fixed
 * columns, splits and pads every row, chooses one decimal mark for the whole file and converts row
 * by row; the first fault stops it with no actions kept. appendActions keeps the row limit when
 * tables are joined, and actionReadMessage words any fault in Italian, Spanish or English.
 */
#include "beamcolumn/DesignActionTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include "runtime/Convert.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

namespace {

// The enumerators index Layout::at and the labels in headerLayout; ColumnKinds is their count.
enum Column { NameColumn, NColumn, MColumn, VColumn, ColumnKinds };

struct Layout {
    std::array<std::optional<std::size_t>, ColumnKinds> at; // field index of each quantity
    std::size_t fields = 0; // fields a row must hold
};

struct Line {
    // Position in the whole text, blank lines included and counted from 1, so a fault names the
    // line the user sees in the file.
    std::size_t number;
    std::string_view text;
};

std::string trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    s = s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
    // Only a field both opened and closed by a quote is unquoted; anything else is returned
    // trimmed as it stands.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
    // A quoted field: a doubled quote inside it stands for one.
    std::string field;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        field += s[i];
        // Example: the six-character field "a""b" yields a"b, keeping the quote at index 2 and
        // skipping the one at index 3.
        if (s[i] == '"' && s[i + 1] == '"' && i + 2 < s.size()) ++i;
    }
    return field;
}

// Fields split at the delimiter; a delimiter inside double quotes belongs to the field.
std::vector<std::string> fieldsOf(std::string_view line, char delimiter)
{
    std::vector<std::string> fields;
    bool quoted = false;
    std::size_t from = 0;
    // Running up to i == size flushes the last field, so a line always yields at least one field
    // and a;;b gives three, the middle one empty.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (i == line.size() || (line[i] == delimiter && !quoted)) {
            fields.push_back(trimmed(line.substr(from, i - from)));
            from = i + 1;
        }
    }
    return fields;
}

std::vector<Line> nonBlankLines(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // byte order mark
    std::vector<Line> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Counted before the blank test, so blank lines still advance the number; a trailing
        // carriage return is left for trimmed to strip.
        ++number;
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) lines.push_back({number, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

char delimiterOf(std::string_view firstLine)
{
    // Tab wins over ';' and ';' over ',': the first line C1;1,5;20 splits on ';', leaving the
    // comma to act as a decimal mark. Returns 0 when none is found.
    for (const char c : {'\t', ';', ','})
        if (firstLine.find(c) != std::string_view::npos) return c;
    return 0;
}

std::optional<double> numberOf(std::string field, char decimalMark)
{
    const char other = decimalMark == ',' ? '.' : ',';
    // The mark not in use is refused outright, so with ',' as the mark 1.500 is never read as 1.5;
    // commas then become points for the parser.
    if (field.empty() || field.find(other) != std::string::npos) return std::nullopt;
    std::replace(field.begin(), field.end(), ',', '.');
    const char* first = field.c_str() + (field[0] == '+' ? 1 : 0);
    const char* last = field.c_str() + field.size();
    // A leading '+' is skipped, but '+' alone or +-5 is refused.
    if (first != field.c_str() && (first == last || *first == '-')) return std::nullopt;
    double value = 0;
    const auto read = runtime::readDecimal(first, last, value);
    // The whole field must be consumed and the value finite, so trailing text such as 12kN is
    // refused.
    if (read.ec != std::errc{} || read.ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Column> headerKind(std::string name)
{
    // The match is exact after lowering the case byte by byte: NEd and NED both find ned, while N
    // [kN] finds nothing and its column is ignored.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::pair<const char*, Column> kNames[] = {{"name", NameColumn},
                                                            {"label", NameColumn},
                                                            {"combination", NameColumn},
                                                            {"combo", NameColumn},
                                                            {"nome", NameColumn},
                                                            {"combinazione", NameColumn},
                                                            {"nombre", NameColumn},
                                                            {"combinación", NameColumn},
                                                            {"combinacion", NameColumn},
                                                            {"n", NColumn},
                                                            {"p", NColumn},
                                                            {"ned", NColumn},
                                                            {"nsd", NColumn},
                                                            {"m", MColumn},
                                                            {"m2", MColumn},
                                                            {"m3", MColumn},
                                                            {"med", MColumn},
                                                            {"v", VColumn},
                                                            {"v2", VColumn},
                                                            {"v3", VColumn},
                                                            {"ved", VColumn}};
    for (const auto& [known, kind] : kNames)
        if (name == known) return kind;
    return std::nullopt;
}

bool looksLikeHeader(const std::vector<std::string>& fields)
{
    const auto numeric = [](const std::string& f) { return numberOf(f, ',') || numberOf(f, '.'); };
    // Fields 1 and 2 are tested whatever the layout: C1;250;80 is data and Comb;N;M is a header. A
    // first row of fewer than three fields also counts as a header, which must then name N and M.
    return fields.size() < 3 || !numeric(fields[1]) || !numeric(fields[2]);
}

ActionReadError fault(ActionReadFault kind, std::size_t line, std::string detail = "")
{
    return {kind, line, std::move(detail)};
}

std::optional<ActionReadError> headerLayout(const std::vector<std::string>& fields, std::size_t line, Layout& layout)
{
    static const char* kLabels[] = {"name", "N", "M", "V"};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto kind = headerKind(fields[i]);
        if (!kind) continue;
        // A header holding both N and NEd is refused, and the detail names the quantity rather
        // than the field.
        if (layout.at[*kind]) return fault(ActionReadFault::DuplicateColumn, line, kLabels[*kind]);
        layout.at[*kind] = i;
    }
    // Name and V are optional; a header lacking N or M refuses the table.
    for (const Column needed : {NColumn, MColumn})
        if (!layout.at[needed]) return fault(ActionReadFault::MissingColumn, line, kLabels[needed]);
    return std::nullopt;
}

std::size_t lastNeeded(const Layout& layout)
{
    // V is left out so that a row may stop before it. Example: the header name;N;M;V gives 4
    // fields and lastNeeded 2; the row C1;10;20 is padded with an empty V, while C1;10 fails with
    // 2/4.
    std::size_t last = 0;
    for (const Column c : {NameColumn, NColumn, MColumn})
        if (layout.at[c]) last = std::max(last, *layout.at[c]);
    return last;
}

// The decimal mark: ',' when a numeric field of a row holds a comma.
char decimalMarkOf(const std::vector<std::vector<std::string>>& rows, const Layout& layout, char delimiter)
{
    // With ',' as delimiter a comma can only split fields, so the mark is '.'; otherwise a single
    // comma in any N, M or V cell switches the whole file to ','.
    if (delimiter == ',') return '.';
    for (const auto& row : rows)
        for (const Column c : {NColumn, MColumn, VColumn})
            if (layout.at[c] && *layout.at[c] < row.size() && row[*layout.at[c]].find(',') != std::string::npos)
                return ',';
    return '.';
}

} // namespace

ActionReading readDesignActions(std::string_view text)
{
    ActionReading reading;
    const std::vector<Line> lines = nonBlankLines(text);
    // The comma operator stores the error and returns the reading; every fault path below does the
    // same before any action is kept.
    if (lines.empty()) return reading.error = fault(ActionReadFault::Empty, 0), reading;
    reading.delimiter = delimiterOf(lines[0].text);
    if (!reading.delimiter) return reading.error = fault(ActionReadFault::NoDelimiter, lines[0].number), reading;
    const std::vector<std::string> first = fieldsOf(lines[0].text, reading.delimiter);
    Layout layout;
    layout.fields = first.size();
    const bool header = looksLikeHeader(first);
    if (header) {
        if (auto e = headerLayout(first, lines[0].number, layout)) return reading.error = e, reading;
    } else {
        layout.at = {0, 1, 2, 3}; // name, N, M, V: a row without V has three columns
        layout.fields = 4;
    }
    // A header with no row under it is reported as Empty for the whole file.
    const std::size_t rowCount = lines.size() - (header ? 1 : 0);
    if (rowCount == 0) return reading.error = fault(ActionReadFault::Empty, 0), reading;
    if (rowCount > kMaxDesignActions)
        return reading.error = fault(ActionReadFault::TooManyRows, lines[kMaxDesignActions + (header ? 1 : 0)].number),
               reading;
    std::vector<std::vector<std::string>> rows;
    rows.reserve(rowCount);
    for (std::size_t i = header ? 1 : 0; i < lines.size(); ++i) {
        rows.push_back(fieldsOf(lines[i].text, reading.delimiter));
        // A spreadsheet leaves out the empty cells at the end of a row: only the
        // columns after name, N and M may be missing (an action without V).
        if (rows.back().size() < layout.fields && rows.back().size() > lastNeeded(layout))
            rows.back().resize(layout.fields);
        if (rows.back().size() != layout.fields)
            return reading.error = fault(ActionReadFault::ColumnCount, lines[i].number,
                                         std::to_string(rows.back().size()) + "/" + std::to_string(layout.fields)),
                   reading;
    }
    reading.decimalMark = decimalMarkOf(rows, layout, reading.delimiter);
    std::vector<NamedAction> actions;
    actions.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::size_t lineNumber = lines[r + (header ? 1 : 0)].number;
        NamedAction action;
        action.name = layout.at[NameColumn] ? rows[r][*layout.at[NameColumn]] : "";
        // An absent or empty name becomes the 1-based ordinal among the data rows, so the third
        // action is named 3.
        if (action.name.empty()) action.name = std::to_string(r + 1);
        for (const Column c : {NColumn, MColumn, VColumn}) {
            if (!layout.at[c]) continue;
            const std::string& field = rows[r][*layout.at[c]];
            if (c == VColumn && field.empty()) continue; // no design shear for this action
            const auto value = numberOf(field, reading.decimalMark);
            if (!value) return reading.error = fault(ActionReadFault::BadNumber, lineNumber, field), reading;
            (c == NColumn ? action.N_kN : c == MColumn ? action.M_kNm : action.V_kN.emplace()) = *value;
        }
        actions.push_back(std::move(action));
    }
    reading.actions = std::move(actions);
    return reading;
}

namespace {

// Blanks around the text left out; false when a character other than a sign
// in front, a digit or one decimal point is in it.
bool numberCharacters(std::string_view text, std::string& field, std::size_t& digits)
{
    const auto first = text.find_first_not_of(" \t");
    field = first == std::string_view::npos ? std::string()
                                            : std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    std::size_t points = 0;
    digits = 0;
    // Each ',' becomes '.' in field so numberOf later sees a single mark; a sign counts only as
    // the first character, and empty text passes with no digits.
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.' || c == ',')
            ++points, field[i] = '.';
        else if (!(i == 0 && (c == '-' || c == '+')))
            return false;
    }
    return points <= 1;
}

} // namespace

std::optional<double> typedActionValue(std::string_view text)
{
    std::string field;
    std::size_t digits = 0;
    // Digits are required, so '-' or '.' alone gives nothing; example: " -12,5 " becomes -12.5 and
    // reads -12.5.
    if (!numberCharacters(text, field, digits) || digits == 0) return std::nullopt;
    return numberOf(field, '.');
}

bool typedActionValueStart(std::string_view text)
{
    std::string field;
    std::size_t digits = 0;
    // The digit count is ignored, so empty text or a lone sign still counts as a start.
    return numberCharacters(text, field, digits);
}

std::optional<ActionReadError> appendActions(std::vector<NamedAction>& table, std::vector<NamedAction> added)
{
    const std::size_t room = kMaxDesignActions - std::min(table.size(), kMaxDesignActions);
    if (added.size() > room) return ActionReadError{ActionReadFault::TooManyRows, room + 1, {}};
    table.insert(table.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    return std::nullopt;
}

std::string actionReadMessage(std::int16_t language, const ActionReadError& error)
{
    struct Texts {
        const char* it;
        const char* es;
        const char* en;
    };
    static const Texts kTexts[] = {
        {"Il file non contiene azioni", "El archivo no contiene acciones", "The file holds no actions"},
        {"nessun separatore di colonna (; , o tabulazione)", "ningún separador de columnas (; , o tabulador)",
         "no column delimiter (; , or tab)"},
        {"manca la colonna", "falta la columna", "missing column"},
        {"colonna ripetuta", "columna repetida", "column given twice"},
        {"numero di colonne diverso dalla prima riga (trovate/attese)",
         "número de columnas distinto de la primera fila (halladas/esperadas)",
         "number of columns differs from the first row (found/expected)"},
        {"non è un numero", "no es un número", "is not a number"},
        {"più di 10 000 azioni", "más de 10 000 acciones", "more than 10 000 actions"},
    };
    static const Texts kLine = {"Riga ", "Fila ", "Line "};
    const auto pick = [language](const Texts& t) {
        const char* text = byLanguage(language, t.it, t.es, t.en);
        return std::string(text ? text : t.it);
    };
    // kTexts is indexed by the fault's value, so its rows follow the order of ActionReadFault; a
    // null text from byLanguage falls back to the Italian one.
    const std::string what = pick(kTexts[static_cast<int>(error.fault)]);
    if (error.fault == ActionReadFault::Empty) return what;
    std::string message = pick(kLine) + std::to_string(error.line) + ": ";
    if (error.fault == ActionReadFault::BadNumber) return message + "\"" + error.detail + "\" " + what;
    return message + what + (error.detail.empty() ? "" : " " + error.detail);
}

} // namespace hpc::beamcolumn
