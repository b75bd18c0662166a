/*
 * Builds a fixed-size dialog with a chart of interaction domains, a row for a typed design point
 * with its buttons and three result lines, and the design-actions table on the right. drawDomain
 * is the only path that draws. It lays out the chart from the form's calculated domains, the typed
 * point and the table's checked actions, gives the primitives to the canvas, and fills the
 * safety-factor lines and the jacket line. It runs at the first show, on the view button, on Enter
 * in either box and whenever the table reports changed actions. exportWorkbook and
 * exportDomainWorkbook write the same domains to a workbook.
 */
#include "app/domainview/DomainViewer.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

#include "app/domainview/DesignActionsTable.h"
#include "app/domainview/DomainWorkbook.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/FormWidgets.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "beamcolumn/JacketSizing.h"
#include "interaction/DomainChart.h"
#include "interaction/DomainViewTexts.h"
#include "runtime/RuntimeError.h"

namespace hpcapp::domainview {

namespace {

// All positions and sizes here are in twips and are converted with px.
constexpr int kClientWidth = 8775;
// The input row ends at 6555; three lines of results follow it.
constexpr int kResultLineTop = 6630, kResultLineHeight = 255;
// 6630 + 3 × 255 + 60 = 7455 twips, enough for the three result lines and a bottom margin.
constexpr int kClientHeight = kResultLineTop + 3 * kResultLineHeight + 60;
// The table of design actions to the right of the chart.
constexpr int kActionsLeft = kClientWidth, kActionsWidth = 10200;
constexpr const char* kDesignNTooltip = "Inserire il valore dello sforzo normale di progetto";
constexpr const char* kDesignMTooltip = "Inserire il valore del momento flettente di progetto";

// Colour and transparent background are set by style sheet; adjustSize fits the label to its text.
QLabel* captionLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(toQColor(hpc::colours::label).name()));
    label->move(px(left), px(top));
    label->adjustSize();
    return label;
}

// A child of the canvas with a translucent background, so the chart shows through around the
// letter.
QLabel* axisLabel(QWidget* canvas, const char* name, const char* text, int left, int top)
{
    auto* label = new QLabel(QString::fromUtf8(text), canvas);
    label->setObjectName(QString::fromUtf8(name));
    label->setFont(uiFont(9.75));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(px(left), px(top));
    label->adjustSize();
    return label;
}

} // namespace

DomainViewer::DomainViewer(const hpc::Session& session, AppDialogs& dialogs, std::filesystem::path exportFolder,
                           hpc::beamcolumn::BeamColumnForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session), dialogs_(dialogs), exportFolder_(std::move(exportFolder)), form_(form)
{
    setObjectName(QStringLiteral("frmDominioMicro"));
    setWindowTitle(QString::fromUtf8(hpc::domainViewCaptions(hpc::Italian).title));
    setFont(uiFont(9));
    setBackground(this, hpc::colours::panel);
    // Width 8775 + 10200 + 60 = 19035 twips: the chart area, the table and a margin.
    setFixedSize(px(kClientWidth + kActionsWidth + 60), px(kClientHeight));
    buildChartArea();
    buildInputRow();
    // Created after the input row, and it must exist before the first drawDomain, which reads its
    // check. Its own construction only refreshes and emits nothing, so no redraw runs yet.
    actionsTable = new DesignActionsTable(form_, session_, dialogs_, this);
    placeTw(actionsTable, kActionsLeft, 60, kActionsWidth, kClientHeight - 120);
    connect(actionsTable, &DesignActionsTable::actionsChanged, this, &DomainViewer::drawDomain);
}

void DomainViewer::buildChartArea()
{
    chartPanel = panel(this, "asxPanel5", 60, 60, 8655, 5910);
    chartPanel->setBackgroundColour(hpc::colours::white);
    // The canvas has the chart's own twip size, so the core's coordinates match it.
    chartCanvas = new SketchCanvas(hpc::kDomainCanvasWidth, hpc::kDomainCanvasHeight, chartPanel);
    chartCanvas->setObjectName(QStringLiteral("Picture1"));
    placeTw(chartCanvas, 60, 60, static_cast<int>(hpc::kDomainCanvasWidth), static_cast<int>(hpc::kDomainCanvasHeight));
    // Starting position only; drawDomain may move the N label sideways to where the chart puts it.
    nAxisLabel = axisLabel(chartCanvas, "Label1", "N", 8280, static_cast<int>(hpc::kDomainLabelNTop));
    mAxisLabel = axisLabel(chartCanvas, "Label2", "M", 1560, 120);
}

void DomainViewer::buildInputRow()
{
    // Empty until applyTexts sets its text.
    checkCaption = captionLabel(this, "Label3", QString(), 300, 6240);
    QFont checkFont = uiFont(8.25, true);
    checkFont.setItalic(true);
    checkCaption->setFont(checkFont);
    nCaption = captionLabel(this, "Label5", QStringLiteral("N:"), 1680, 6240);
    mCaption = captionLabel(this, "Label4", QStringLiteral("M:"), 3480, 6240);
    designNBox = new QLineEdit(this);
    designNBox->setObjectName(QStringLiteral("txX"));
    designNBox->setToolTip(QString::fromUtf8(kDesignNTooltip));
    placeTw(designNBox, 1980, 6180, 1215, 315);
    designMBox = new QLineEdit(this);
    designMBox->setObjectName(QStringLiteral("txY"));
    designMBox->setToolTip(QString::fromUtf8(kDesignMTooltip));
    placeTw(designMBox, 3780, 6180, 1095, 315);
    viewButton = new QPushButton(this);
    viewButton->setObjectName(QStringLiteral("pVisualizza"));
    placeTw(viewButton, 5220, 6120, 1455, 435);
    exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("Command3"));
    placeTw(exportButton, 6780, 6120, 1875, 435);
    for (QPushButton* b : {viewButton, exportButton}) b->setAutoDefault(false);
    connect(viewButton, &QPushButton::clicked, this, &DomainViewer::drawDomain);
    connect(exportButton, &QPushButton::clicked, this, &DomainViewer::exportWorkbook);
    // Enter in a box redraws, as the button does.
    for (QLineEdit* box : {designNBox, designMBox})
        connect(box, &QLineEdit::returnPressed, this, &DomainViewer::drawDomain);

    existingFactorLabel = captionLabel(this, "LabSdF", QString(), 300, kResultLineTop);
    strengthenedFactorLabel = captionLabel(this, "LabSdP", QString(), 300, kResultLineTop + kResultLineHeight);
    thicknessLabel = captionLabel(this, "LabSpessore", QString(), 300, kResultLineTop + 2 * kResultLineHeight);
    for (QLabel* line : {existingFactorLabel, strengthenedFactorLabel, thicknessLabel})
        line->setFixedWidth(px(kClientWidth - 600));
    // Runs last, once the labels and buttons it fills exist; the window title set earlier in
    // Italian is replaced by the session's language here.
    applyTexts();
}

void DomainViewer::applyTexts()
{
    const hpc::DomainViewCaptions captions = hpc::domainViewCaptions(session_.language);
    setWindowTitle(QString::fromUtf8(captions.title));
    // adjustSize follows because the text length depends on the language.
    checkCaption->setText(QString::fromUtf8(captions.checkFont));
    checkCaption->adjustSize();
    exportButton->setText(QString::fromUtf8(captions.exportButton));
    viewButton->setText(QString::fromUtf8(captions.showButton));
}

// Drawn at the first showing and on the redraw button; the canvas repaints the
// chart whenever it is uncovered.
void DomainViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent fires on each showing; the flag limits the texts and the drawing to the first one.
    if (shown_) return;
    shown_ = true;
    applyTexts();
    drawDomain();
}

void DomainViewer::drawDomain()
{
    // The typed texts are passed as they stand; the core reads them as numbers.
    const hpc::DesignPointText design{designNBox->text().toStdString(), designMBox->text().toStdString()};
    hpc::DomainChart chart;
    bool drawn = false;
    std::optional<std::string> error;
    {
        // The inner block limits the wait cursor to the layout, so it is restored before any
        // message box appears.
        const WaitPointer hourglass;
        try {
            // When the layout reports nothing drawn, the function returns and the canvas keeps its
            // previous picture.
            drawn = hpc::layOutDomainChart(form_.domains, form_.strengthenBox, session_.decimalSeparator, design, chart,
                                           hpc::beamcolumn::chartActions(actionsTable->check(), form_.designActions));
        } catch (const runtime::RuntimeError& e) {
            drawn = true; // what was drawn before the error stays
            error = e.description();
        }
    }
    if (!drawn) return;
    chartCanvas->setItems(std::move(chart.items));
    // Only the x position changes, and only when the chart gives one; y stays where buildChartArea
    // put it.
    if (chart.labelNLeft) nAxisLabel->move(px(static_cast<int>(*chart.labelNLeft)), nAxisLabel->y());
    // A line is empty when its domain gave no factor, and red when the point lies outside that
    // domain.
    auto showFactor = [&](QLabel* line, const std::optional<hpc::SafetyFactor>& factor, bool strengthened) {
        line->setText(factor ? QString::fromStdString(hpc::safetyFactorLine(session_.language, strengthened, *factor,
                                                                            session_.decimalSeparator))
                             : QString());
        line->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;")
                .arg(toQColor(factor && !factor->inside ? hpc::colours::red : hpc::colours::label).name()));
    };
    showFactor(existingFactorLabel, chart.existingFactor, false);
    showFactor(strengthenedFactorLabel, chart.strengthenedFactor, true);
    thicknessLabel->setText(sizingText(chart));
    // The error is shown last, after the partial chart and the lines have been updated.
    if (error) hpc::showError(dialogs_, *error);
}

// The thinnest jacket, when the point lies outside the domain of the section as
// calculated: the strengthened one, or the existing one without a jacket.
QString DomainViewer::sizingText(const hpc::DomainChart& chart) const
{
    // The jacketed factor is judged when the form's jacket is ticked, and the existing one
    // otherwise; no factor, or a point inside, gives an empty line.
    const auto& judged = form_.strengthenBox ? chart.strengthenedFactor : chart.existingFactor;
    if (!judged || judged->inside) return {};
    const WaitPointer hourglass;
    const hpc::beamcolumn::JacketSizing sizing =
        hpc::beamcolumn::sizeJacket(form_, session_, {chart.design.N_kN, chart.design.M_kNm, {}});
    return QString::fromStdString(hpc::beamcolumn::sizingLine(session_.language, sizing, session_.decimalSeparator));
}

void DomainViewer::exportWorkbook()
{
    // Hyphens stand in place of colons in the time, since file names on Windows cannot hold
    // colons.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    // The name is only a request: exportDomainWorkbook may pick the next free one and writes the
    // path it used back into file.
    std::filesystem::path file = exportFolder_ / newWorkbookName(stamp.toStdString());
    ExportOutcome outcome;
    {
        const WaitPointer hourglass;
        outcome =
            exportDomainWorkbook(session_, form_.domains, form_.strengthenBox, file, WorkbookName::NextFree, &form_);
    }
    // Failed was already reported inside the export; NoDomain ends here without a message.
    if (outcome != ExportOutcome::Written) return;
    // When the workbook cannot be opened in another program, an information message gives its path
    // instead.
    if (!dialogs_.openExternal(QUrl::fromLocalFile(QString::fromStdString(file.string()))))
        dialogs_.showMessage({hpc::MessageKind::Info, hpc::kApplicationTitle,
                              hpc::workbookNotOpenedText(session_.language, file.string())});
}

ExportOutcome exportDomainWorkbook(const hpc::Session& session, const hpc::CalculatedDomains& domains,
                                   bool withStrengthened, std::filesystem::path& file, WorkbookName naming,
                                   const hpc::beamcolumn::BeamColumnForm* form)
{
    // Without an existing domain nothing is written and the user gets no message.
    if (!domains.existing) return ExportOutcome::NoDomain;
    WorkbookDomains workbook;
    workbook.withStrengthened = withStrengthened;
    if (form) workbook.actions = workbookActions(*form, session);
    try {
        // asWritten can throw a RuntimeError; it is shown through the session's dialogs and the
        // export stops before any file is written.
        workbook.existing = hpc::asWritten(*domains.existing, session.decimalSeparator);
        if (withStrengthened && domains.jacketed)
            workbook.strengthened = hpc::asWritten(*domains.jacketed, session.decimalSeparator);
    } catch (const runtime::RuntimeError& e) {
        hpc::showError(session.dialogs(), e.description());
        return ExportOutcome::Failed;
    }
    try {
        // The path actually written replaces file. When the write throws, file still holds the
        // requested path, which the message names.
        file = writeDomainWorkbook(file, workbook, naming);
    } catch (const std::runtime_error& e) {
        hpc::showError(session.dialogs(), hpc::workbookNotWrittenText(session.language, file.string(), e.what()));
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}

} // namespace hpcapp::domainview
