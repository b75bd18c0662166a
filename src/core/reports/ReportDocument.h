#pragma once
// A calculation report as a plain description: running text with the style in
// force when it was written, paragraph marks, page breaks, tables with their
// cell texts and widths, pictures and the section drawing of the annex. The
// reports are built here, without any toolkit; the program renders the
// description into a word-processor document and a PDF.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "beamcolumn/SectionSketch.h"

namespace hpc::reports {

inline constexpr const char* kReportFont = "Times New Roman";

// The settings of the working paragraph: they apply to the text written after
// them until changed.
struct TextStyle {
    std::string font = kReportFont;
    bool bold = false;
    double size_pt = 12;
    double spaceAfter_pt = 0;
    bool justified = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Text appended at the end of the document; a line feed inside it ends a line.
struct TextRun {
    std::string text;
    TextStyle style;
};

// Ends the current paragraph.
struct ParagraphMark {
    TextStyle style;
};

// What follows starts on a new page.
struct PageBreak {};

// The technical schematics shipped with the program.
enum class ReportPicture { Column, Beam, Floor };

struct TableCell {
    std::string text;
    std::optional<ReportPicture> picture;
};

// A table appended at the end of the document, after everything written before
// it. Rows and columns count from 1, as the cells are addressed.
struct ReportTable {
    int rows = 0;
    int columns = 0;
    std::vector<TableCell> cells; // row after row
    std::vector<double> columnWidths_pt; // 0: the default width (the text width shared evenly)
    double spaceAfter_pt = 0;
    bool rowsAlignedLeft = false;
    TextStyle style; // the working paragraph's settings where the table was added

    ReportTable(int rowCount, int columnCount, TextStyle tableStyle);
    TableCell& cell(int row, int column);
    const TableCell& cell(int row, int column) const;
    // Text of every cell of one row, for reading a table back.
    std::vector<std::string> rowTexts(int row) const;
};

// The to-scale section sketch, drawn with the same primitives as the window's
// canvas (twips, origin top left).
struct SectionDrawing {
    std::vector<SketchItem> items;
    double width_twips = beamcolumn::kSketchCanvasWidth;
    double height_twips = beamcolumn::kSketchCanvasHeight;
};

using ReportBlock = std::variant<TextRun, ParagraphMark, PageBreak, ReportTable, SectionDrawing>;

struct ReportDocument {
    std::string member; // names the written files, in the report's language: "pilastro", "viga", "forjado"...
    std::vector<ReportBlock> blocks;

    // All running text in order, one entry per text run.
    std::vector<std::string> texts() const;
    // The tables in the order they were added.
    std::vector<const ReportTable*> tables() const;
};

// Writes a report from top to bottom through the working paragraph, as a
// word processor driven from a program would be used.
class ReportBuilder {
public:
    explicit ReportBuilder(std::string member) { document_.member = std::move(member); }

    TextStyle style; // the working paragraph

    void heading(); // bold, 14 pt, 12 pt after
    void body(); // not bold, 11 pt, justified

    void text(std::string text) { document_.blocks.emplace_back(TextRun{std::move(text), style}); }
    void mark() { document_.blocks.emplace_back(ParagraphMark{style}); }
    void blankParagraph() // a paragraph holding one blank
    {
        text(" ");
        mark();
    }
    void pageBreak() { document_.blocks.emplace_back(PageBreak{}); }
    ReportTable newTable(int rows, int columns) const { return ReportTable(rows, columns, style); }
    void add(ReportTable table) { document_.blocks.emplace_back(std::move(table)); }
    void add(SectionDrawing drawing) { document_.blocks.emplace_back(std::move(drawing)); }

    ReportDocument finish() { return std::move(document_); }

private:
    ReportDocument document_;
};

} // namespace hpc::reports
