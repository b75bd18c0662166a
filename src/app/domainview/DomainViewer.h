#pragma once
// The interaction-domain viewer: the M-N domains of the last column calculation
// (existing section, and the strengthened one when the jacket is ticked), a
// design point typed by the user with its safety factor against each domain,
// and the export of the domains to a workbook with a chart.

#include <QDialog>
#include <cstdint>
#include <filesystem>

#include "app/domainview/DomainWorkbook.h"
#include "beamcolumn/BeamColumnForm.h"
#include "session/Session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hpc {
struct DomainChart;
}

namespace hpcapp {
class AppDialogs;
class BorderedPanel;
class SketchCanvas;
} // namespace hpcapp

namespace hpcapp::domainview {

class DomainViewer : public QDialog {
    Q_OBJECT
public:
    // exportFolder: where the workbooks go (the user's documents folder).
    DomainViewer(const hpc::Session& session, AppDialogs& dialogs, std::filesystem::path exportFolder,
                 QWidget* parent = nullptr);

    // 1: the strengthened domain is drawn and exported too.
    bool showStrengthened = false;
    // The calculated beam/column form, for the thinnest jacket that carries a
    // design point outside the domain; none: no such line.
    const hpc::beamcolumn::BeamColumnForm* form = nullptr;

    void drawDomain();
    void exportWorkbook();

    // Controls by their names, for the tests.
    BorderedPanel* chartPanel = nullptr;
    SketchCanvas* Picture1 = nullptr;
    QLabel *nAxisLabel = nullptr, *mAxisLabel = nullptr, *checkCaption = nullptr, *mCaption = nullptr, *nCaption = nullptr;
    QLineEdit *txX = nullptr, *txY = nullptr;
    QPushButton *viewButton = nullptr, *exportButton = nullptr;
    QLabel *existingFactorLabel = nullptr, *strengthenedFactorLabel = nullptr; // safety factors of the design point
    QLabel* thicknessLabel = nullptr; // the thinnest jacket for a point outside

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildChartArea();
    void buildInputRow();
    void applyTexts();
    QString sizingText(const hpc::DomainChart& chart) const;

    const hpc::Session& session_;
    AppDialogs& dialogs_;
    std::filesystem::path exportFolder_;
    bool shown_ = false;
};

enum class ExportOutcome { NoDomain, Written, Failed };

// Writes the workbook of the domain files in the session's data folder to
// `file` (named as `naming` says; `file` then holds the path written): what the
// export button writes, also used without a window. A domain file that cannot
// be read or a workbook that cannot be written is told to the user (Failed);
// without "SdF.txt" nothing happens (NoDomain). With a form, its checked design
// actions get a sheet and a series of their own.
ExportOutcome exportDomainWorkbook(const hpc::Session& session, bool withStrengthened, std::filesystem::path& file,
                                   WorkbookName naming, const hpc::beamcolumn::BeamColumnForm* form = nullptr);

} // namespace hpcapp::domainview
