#pragma once
// A table of named design actions (load combinations) as an analysis program
// or a spreadsheet exports it: one action a row, N [kN] positive in
// compression, M [kNm], optionally V [kN].

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hpc::beamcolumn {

inline constexpr std::size_t kMaxDesignActions = 10000;
// A table of that many rows with long names stays well inside this size.
inline constexpr std::size_t kMaxActionsFileBytes = 4 * 1024 * 1024;

struct NamedAction {
    std::string name;
    double N_kN = 0;
    double M_kNm = 0;
    std::optional<double> V_kN;
    friend bool operator==(const NamedAction&, const NamedAction&) = default;
};

enum class ActionReadFault {
    Empty, // no row at all
    NoDelimiter, // the first row has a single column: no ';', ',' or tab
    MissingColumn, // the header names no N or M column, or a row without a header has fewer than 3
    DuplicateColumn, // two header columns for the same quantity
    ColumnCount, // a row with a different number of columns from the first
    BadNumber, // a field that is not a number in the file's decimal mark
    TooManyRows, // more than kMaxDesignActions rows
};

struct ActionReadError {
    ActionReadFault fault = ActionReadFault::Empty;
    std::size_t line = 0; // 1-based line of the file; 0 for the whole file
    std::string detail; // the column or the field text
};

struct ActionReading {
    std::vector<NamedAction> actions; // empty whenever error is set
    std::optional<ActionReadError> error;
    char delimiter = ';';
    char decimalMark = '.';
};

// Reads the text of a CSV or TSV file. The delimiter is the first of tab, ';'
// and ',' found in the first row; the decimal mark is ',' when a number holds
// one (then a '.' in a number is refused, since it may group thousands), '.'
// otherwise; with ',' as delimiter it is '.'. A first row whose N and M fields
// are not numbers is a header naming the columns (name/label/combination/combo and the Italian and Spanish words,
// N/P/NEd/NSd, M/M2/M3/MEd, V/V2/V3/VEd, any case; other columns ignored);
// without one the columns are name, N, M[, V]. Blank lines are skipped. Any
// faulty row refuses the whole table.
ActionReading readDesignActions(std::string_view text);

// A number typed into a cell of a table of actions: an optional sign, digits
// and at most one decimal point, '.' or ',' (either, as the input boxes take a
// typed point for a comma); blanks around it left out. Nothing for any other
// text ("1.500,5", "2e5", "12 kN", "inf", ""), so that a text is never read as
// another number.
std::optional<double> typedActionValue(std::string_view text);
// True while `text` may still become such a number as more is typed: empty, a
// sign alone, digits with at most one decimal point ("-", "12,").
bool typedActionValueStart(std::string_view text);

// Adds `added` under the actions of `table`, all or none: a table never holds
// more than kMaxDesignActions, as a file may not. When they do not fit, the
// table stays as it was and the fault names the first row beyond the limit.
std::optional<ActionReadError> appendActions(std::vector<NamedAction>& table, std::vector<NamedAction> added);

// The fault in the interface language (Italian for 0), with its line number.
std::string actionReadMessage(std::int16_t language, const ActionReadError& error);

} // namespace hpc::beamcolumn
