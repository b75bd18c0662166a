#pragma once
// The interaction-domain viewer: the M-N domains of the last column calculation
// (existing section, and the strengthened one when the jacket is ticked), a
// design point typed by the user with its safety factor against each domain,
// and the export of the domains to a workbook with a chart.

#include <QDialog>
#include <filesystem>
#include <vector>

#include "app/domainview/DomainWorkbook.h"
#include "beamcolumn/BeamColumnForm.h"
#include "session/Session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hpc {
struct ChartAction;
struct DomainChart;
} // namespace hpc

namespace hpcapp {
class AppDialogs;
class BorderedPanel;
class SketchCanvas;
} // namespace hpcapp

namespace hpcapp::domainview {

class DesignActionsTable;

// Shows the domains the beam/column form's last calculation holds in memory:
// the existing section's, and the jacketed section's too when the form's jacket
// is ticked. For a design point outside the domain of the section as
// calculated, the form also gives the thinnest jacket that carries it. The
// form's design actions are shown in a table beside the chart, each one a
// named marker on it. The
// form outlives the viewer; the tests find the controls by object name.
class DomainViewer : public QDialog {
    Q_OBJECT
public:
    // exportFolder: where the workbooks go (the user's documents folder).
    DomainViewer(const hpc::Session& session, AppDialogs& dialogs, std::filesystem::path exportFolder,
                 hpc::beamcolumn::BeamColumnForm& form, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildChartArea();
    void buildInputRow();
    void applyTexts();
    void drawDomain();
    void exportWorkbook();
    QString sizingText(const hpc::DomainChart& chart) const;

    const hpc::Session& session_;
    AppDialogs& dialogs_;
    std::filesystem::path exportFolder_;
    hpc::beamcolumn::BeamColumnForm& form_; // its table of design actions is edited here
    bool shown_ = false;

    BorderedPanel* chartPanel = nullptr;
    SketchCanvas* chartCanvas = nullptr;
    QLabel *nAxisLabel = nullptr, *mAxisLabel = nullptr, *checkCaption = nullptr, *mCaption = nullptr,
           *nCaption = nullptr;
    QLineEdit *designNBox = nullptr, *designMBox = nullptr;
    QPushButton *viewButton = nullptr, *exportButton = nullptr;
    QLabel *existingFactorLabel = nullptr, *strengthenedFactorLabel = nullptr; // safety factors of the design point
    QLabel* thicknessLabel = nullptr; // the thinnest jacket for a point outside
    DesignActionsTable* actionsTable = nullptr; // beside the chart, each action a marker on it
};

enum class ExportOutcome { NoDomain, Written, Failed };

// Writes the workbook of a calculation's domains, as their files show them, to
// `file` (named as `naming` says; `file` then holds the path written): what the
// export button writes, also used without a window. A value that its field
// cannot hold or a workbook that cannot be written is told to the user
// (Failed); without an existing domain nothing happens (NoDomain). With a form,
// its checked design actions get a sheet and a series of their own.
ExportOutcome exportDomainWorkbook(const hpc::Session& session, const hpc::CalculatedDomains& domains,
                                   bool withStrengthened, std::filesystem::path& file, WorkbookName naming,
                                   const hpc::beamcolumn::BeamColumnForm* form = nullptr);

} // namespace hpcapp::domainview
