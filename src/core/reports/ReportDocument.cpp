/*
 * Gives a report document its cell addressing, its read-back helpers and the builder's two
 * paragraph presets. A table keeps its cells row after row in one vector of rows × columns
 * entries. Both overloads of `cell` share one bounds check. `texts` and `tables` scan the blocks
 * in order and keep one variant alternative each. `heading` and `body` only change the builder's
 * working style, so they affect text and marks written after the call.
 */
#include "reports/ReportDocument.h"

#include <stdexcept>

namespace hpc::reports {

ReportTable::ReportTable(int rowCount, int columnCount, TextStyle tableStyle)
    : rows(rowCount), columns(columnCount), cells(static_cast<std::size_t>(rowCount * columnCount)),
      columnWidths_pt(static_cast<std::size_t>(columnCount), 0.0), style(std::move(tableStyle))
{
}

TableCell& ReportTable::cell(int row, int column)
{
    // Reuses the const overload's bounds check; the cast only removes the const that this same
    // line added.
    return const_cast<TableCell&>(static_cast<const ReportTable&>(*this).cell(row, column));
}

const TableCell& ReportTable::cell(int row, int column) const
{
    if (row < 1 || row > rows || column < 1 || column > columns)
        throw std::out_of_range("report table cell " + std::to_string(row) + "," + std::to_string(column));
    // Cells are 1-based and row-major: in a 3 × 2 table, cell(3,2) maps to (3−1)·2 + (2−1) = 5,
    // the last of six entries.
    return cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
}

std::vector<std::string> ReportTable::rowTexts(int row) const
{
    std::vector<std::string> out;
    for (int c = 1; c <= columns; ++c) out.push_back(cell(row, c).text);
    return out;
}

std::vector<std::string> ReportDocument::texts() const
{
    std::vector<std::string> out;
    for (const ReportBlock& block : blocks)
        if (const auto* run = std::get_if<TextRun>(&block)) out.push_back(run->text);
    return out;
}

std::vector<const ReportTable*> ReportDocument::tables() const
{
    std::vector<const ReportTable*> out;
    // The pointers point into `blocks`; appending to that vector can invalidate them.
    for (const ReportBlock& block : blocks)
        if (const auto* table = std::get_if<ReportTable>(&block)) out.push_back(table);
    return out;
}

void ReportBuilder::heading()
{
    // `justified` is left as it was.
    style.bold = true;
    style.size_pt = 14;
    style.spaceAfter_pt = 12;
}

void ReportBuilder::body()
{
    // `spaceAfter_pt` is left as it was, so body() after heading() keeps 12 pt after paragraphs.
    style.bold = false;
    style.size_pt = 11;
    style.justified = true;
}

} // namespace hpc::reports
