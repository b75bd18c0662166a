#pragma once
// Renders a report description into a QTextDocument through the report writer:
// the running text with its settings, the tables, the schematics of the jacket
// or topping and the section drawings of the annex, at print resolution.

#include <QImage>

#include "app/reports/ReportWriter.h"
#include "reports/ReportDocument.h"

class QTextDocument;

namespace hpcapp::reports {

// Layout units of a document written to an ODF file (read at 96 units per
// inch, column widths in points) and of one printed to PDF (laid out at the
// toolkit's default resolution).
inline constexpr LayoutUnits kOdfUnits{96.0 / 72.0, 1.0};
LayoutUnits printUnits();

// Resolution of the pictures placed in the document.
inline constexpr double kPictureDotsPerInch = 300;

void renderReport(const hpc::reports::ReportDocument& report, QTextDocument& document, LayoutUnits units);

// The schematic of the jacketed column or beam, or of the topped joist, `width_pt` wide.
QImage reportPicture(hpc::reports::ReportPicture picture, double width_pt);

// A section drawing to scale: one twip of the window's canvas is one twip on paper.
QImage sectionDrawingImage(const hpc::reports::SectionDrawing& drawing);

} // namespace hpcapp::reports
