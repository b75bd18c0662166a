/*
 * Shows and edits a beam/column form's design actions in a table whose first four columns (name,
 * N, M, V) are typed and whose later columns show the core's check of each action. Every change (a
 * cell edit, an added or deleted row, a pasted block or an imported file) writes
 * form_.designActions and then goes through changed(). That call checks the actions again,
 * rebuilds every cell in showCheck() and emits actionsChanged. The cells hold no values of their
 * own: showCheck recreates all items from the form and the check, with the table's signals blocked
 * so the rebuild is not taken for an edit.
 */
#include "app/domainview/DesignActionsTable.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <filesystem>
#include <set>

#include "app/shell/AppDialogs.h"
#include "app/shell/FormWidgets.h"
#include "app/shell/Twips.h"
#include "app/shell/WindowTexts.h"
#include "beamcolumn/ActionsFile.h"
#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/DesignActionTexts.h"

namespace hpcapp::domainview {

namespace {

using hpc::beamcolumn::NamedAction;

// The columns the user types: name, N, M, V; the check's columns follow.
constexpr int kNameColumn = 0, kNColumn = 1, kMColumn = 2, kVColumn = 3, kTypedColumns = 4;
// The governing row: a light red behind its cells, bold.
const QColor kGoverningBackground(255, 215, 215);

// Passes the length explicitly, so the whole std::string is converted even if it holds a null
// byte.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Returns a new item that the table takes over through setItem; read-only cells lose
// ItemIsEditable, and number cells are right-aligned.
QTableWidgetItem* cell(const QString& text, bool editable, bool number)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Keys in a number's cell pass while the text may still become a number, as
// in the input boxes; text pasted into the cell is taken or refused whole. A
// V cell may also stay empty or hold "-" (no shear).
class ActionValueValidator : public QValidator {
public:
    ActionValueValidator(bool shear, QObject* parent) : QValidator(parent), shear_(shear) {}
    // Acceptable when the whole text reads as an action value, or, for V, when it is blank or "-".
    // Intermediate when it may still grow into one. Invalid otherwise, which makes the QLineEdit
    // refuse the key or paste and emit inputRejected. The cursor position is ignored.
    State validate(QString& input, int&) const override
    {
        const std::string text = input.toStdString();
        if (hpc::beamcolumn::typedActionValue(text)) return Acceptable;
        if (shear_ && (input.trimmed().isEmpty() || input.trimmed() == QStringLiteral("-"))) return Acceptable;
        return hpc::beamcolumn::typedActionValueStart(text) ? Intermediate : Invalid;
    }

private:
    // True only for the V column, the one cell where blank or "-" is allowed.
    bool shear_;
};

// The editors of the table's cells: number cells filter their keys and beep
// on a key or a paste refused.
class ActionCellDelegate : public QStyledItemDelegate {
public:
    ActionCellDelegate(AppDialogs& dialogs, QObject* parent) : QStyledItemDelegate(parent), dialogs_(dialogs) {}
    // Name cells, and any editor that is not a QLineEdit, keep the base delegate's editor
    // unchanged. The validator is parented to the box, so it goes away with the editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box || index.column() == kNameColumn) return editor;
        box->setValidator(new ActionValueValidator(index.column() == kVColumn, box));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QObject::connect(box, &QLineEdit::inputRejected, box, [this] { dialogs_.beep(); });
        return editor;
    }

private:
    AppDialogs& dialogs_;
};

} // namespace

// The order matters: the controls must exist before texts are applied to them and before refresh
// fills the table.
DesignActionsTable::DesignActionsTable(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session,
                                       AppDialogs& dialogs, QWidget* parent)
    : QWidget(parent), form_(form), session_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("designActions"));
    buildControls();
    applyTexts();
    refresh();
}

void DesignActionsTable::buildControls()
{
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("actionsTable"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing in a selected cell starts editing at once, as a double click or the platform's edit
    // key does.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Row height given in twips and converted by px.
    table_->verticalHeader()->setDefaultSectionSize(px(285));
    table_->setItemDelegate(new ActionCellDelegate(dialogs_, table_));
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromUtf8(name));
        // Not auto-default, so pressing Enter while the dialog is open does not press one of these
        // buttons.
        b->setAutoDefault(false);
        return b;
    };
    addButton_ = button("actionsAdd");
    deleteButton_ = button("actionsDelete");
    pasteButton_ = button("actionsPaste");
    importButton_ = button("actionsImport");
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("actionsSummary"));
    summary_->setWordWrap(true);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("actionsStatus"));
    status_->setWordWrap(true);
    setTextColour(status_, hpc::colours::red);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {addButton_, deleteButton_, pasteButton_, importButton_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
    layout->addWidget(summary_);
    layout->addWidget(status_);

    connect(addButton_, &QPushButton::clicked, this, &DesignActionsTable::addAction);
    connect(deleteButton_, &QPushButton::clicked, this, &DesignActionsTable::deleteSelected);
    connect(pasteButton_, &QPushButton::clicked, this, &DesignActionsTable::pasteBlock);
    connect(importButton_, &QPushButton::clicked, this, &DesignActionsTable::importFile);
    // cellChanged also fires for setItem; showCheck blocks the table's signals while it rebuilds,
    // so only the user's edits reach cellEdited.
    connect(table_, &QTableWidget::cellChanged, this, &DesignActionsTable::cellEdited);
}

void DesignActionsTable::applyTexts() { applyWindowTexts(*this, designActionTexts(), session_.language); }

void DesignActionsTable::refresh()
{
    // Every check uses the form's current actions and the session's decimal separator; the table
    // is then rebuilt from scratch.
    check_ = hpc::beamcolumn::checkActions(form_, form_.designActions, session_.decimalSeparator);
    showCheck();
}

// The cells of row `i`: the core's texts when the calculation gave something to
// check against, the typed values alone (the check's cells empty) otherwise.
std::vector<std::string> DesignActionsTable::rowTexts(std::size_t i,
                                                      const hpc::beamcolumn::ActionTableTexts& texts) const
{
    // When the core gave no row for i, the typed values are shown instead, with a missing V as
    // "-". The resize pads with empty cells up to the header count: with six headers the row is
    // {name, N, M, "-", "", ""}.
    if (i < texts.rows.size()) return texts.rows[i];
    const NamedAction& a = form_.designActions[i];
    const char sep = session_.decimalSeparator;
    std::vector<std::string> cells{a.name, hpc::beamcolumn::actionValueText(a.N_kN, sep),
                                   hpc::beamcolumn::actionValueText(a.M_kNm, sep),
                                   a.V_kN ? hpc::beamcolumn::actionValueText(*a.V_kN, sep) : "-"};
    cells.resize(texts.headers.size());
    return cells;
}

// Row `i` into the table: the governing row bold on a light red, a verdict of
// an action not carried in red.
void DesignActionsTable::fillRow(std::size_t i, const std::vector<std::string>& cells)
{
    // Both flags stay false until the check has been run against a calculation, so an unchecked
    // table shows no highlight.
    const bool governing = check_.checked && check_.governing == i;
    const bool fails = check_.checked && !check_.outcomes[i].holds;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int column = static_cast<int>(c);
        // Columns before the check's are editable, and every column but the name is a number.
        QTableWidgetItem* item = cell(fromUtf8(cells[c]), column < kTypedColumns, column != kNameColumn);
        if (governing) {
            item->setBackground(kGoverningBackground);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        // Only the last cell, the verdict, turns red for an action that does not hold.
        if (fails && c + 1 == cells.size()) item->setForeground(toQColor(hpc::colours::red));
        table_->setItem(static_cast<int>(i), column, item);
    }
}

void DesignActionsTable::showCheck()
{
    const hpc::beamcolumn::ActionTableTexts texts =
        hpc::beamcolumn::actionTableTexts(check_, form_.designActions, session_.language, session_.decimalSeparator);
    // The blocker stops cellChanged during the rebuild; without it every setItem would run
    // cellEdited and write the shown text back into the form.
    const QSignalBlocker quiet(table_);
    table_->setUpdatesEnabled(false);
    // clearContents deletes the old items but keeps the row and column counts, which are then set
    // again from the headers and the form.
    table_->clearContents();
    table_->setColumnCount(static_cast<int>(texts.headers.size()));
    QStringList headers;
    for (const std::string& h : texts.headers) headers << fromUtf8(h);
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(form_.designActions.size()));
    for (std::size_t i = 0; i < form_.designActions.size(); ++i) fillRow(i, rowTexts(i, texts));
    table_->resizeColumnsToContents();
    table_->setUpdatesEnabled(true);
    summary_->setText(fromUtf8(texts.summary));
    // The summary turns red only when a check ran and at least one action fails.
    setTextColour(summary_, check_.checked && !check_.allHold ? hpc::colours::red : hpc::colours::label);
}

void DesignActionsTable::changed()
{
    // The check runs before the signal, so a listener that reads check(), such as the domain
    // viewer's redraw, sees the new result.
    refresh();
    emit actionsChanged();
}

void DesignActionsTable::addAction()
{
    status_->clear();
    // At the limit the user hears a beep and nothing is added.
    if (form_.designActions.size() >= hpc::beamcolumn::kMaxDesignActions) {
        dialogs_.beep();
        return;
    }
    // The new action is named by its 1-based position, with N and M zero and no shear: with three
    // actions the new one is "4".
    form_.designActions.push_back({std::to_string(form_.designActions.size() + 1), 0, 0, std::nullopt});
    changed();
    // changed() has just rebuilt the table, so the new action is the last row; its name cell opens
    // for typing.
    const int row = table_->rowCount() - 1;
    table_->setCurrentCell(row, kNameColumn);
    table_->editItem(table_->item(row, kNameColumn));
}

void DesignActionsTable::deleteSelected()
{
    status_->clear();
    std::set<int> rows;
    // selectedIndexes gives one index per cell; the set reduces them to distinct rows in ascending
    // order.
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) rows.insert(index.row());
    if (rows.empty()) return;
    // Erasing from the highest row down keeps the lower rows' indices valid: rows {1, 3} erase 3
    // then 1.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row < static_cast<int>(form_.designActions.size()))
            form_.designActions.erase(form_.designActions.begin() + *row);
    table_->clearSelection();
    changed();
}

// A block copied from a spreadsheet: read whole as a table file is, then added
// under the rows already there; a block that cannot be read changes nothing.
void DesignActionsTable::pasteBlock()
{
    status_->clear();
    // The clipboard text is taken as UTF-8 and read as a whole block.
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    hpc::beamcolumn::ActionReading reading = hpc::beamcolumn::readDesignActions(text);
    if (reading.error) {
        hpc::showError(dialogs_, hpc::beamcolumn::actionReadMessage(session_.language, *reading.error));
        return;
    }
    append(std::move(reading.actions));
}

void DesignActionsTable::importFile()
{
    status_->clear();
    // The file dialog starts in the project file's folder when the form has one, and otherwise at
    // the dialog's default.
    const std::int16_t language = session_.language;
    FileDialogRequest request{
        QString::fromUtf8(designActionText("actionsImportTitle", language)),
        QString::fromUtf8(designActionText("actionsImportFilter", language)),
        form_.projectFile.empty()
            ? QString()
            : QString::fromStdString(std::filesystem::path(form_.projectFile).parent_path().string()),
        QString()};
    const QString chosen = dialogs_.openFileName(request);
    // An empty name means the user cancelled.
    if (chosen.isEmpty()) return;
    std::optional<std::vector<NamedAction>> actions =
        hpc::beamcolumn::importActionsFile(std::filesystem::path(chosen.toStdU16String()), session_);
    // When importActionsFile gives no list, nothing is appended.
    if (actions) append(std::move(*actions));
}

// The actions under those already there, all or none: the table never holds
// more than a file may.
void DesignActionsTable::append(std::vector<NamedAction> actions)
{
    // On an error changed() is skipped, so neither the check nor the table is rebuilt and no
    // actionsChanged is emitted.
    if (const auto error = hpc::beamcolumn::appendActions(form_.designActions, std::move(actions))) {
        hpc::showError(dialogs_, hpc::beamcolumn::actionReadMessage(session_.language, *error));
        return;
    }
    changed();
}

void DesignActionsTable::cellEdited(int row, int column)
{
    // Edits outside the form's rows, or in the check's columns, are ignored.
    if (row < 0 || row >= static_cast<int>(form_.designActions.size()) || column >= kTypedColumns) return;
    const QTableWidgetItem* item = table_->item(row, column);
    NamedAction& action = form_.designActions[static_cast<std::size_t>(row)];
    // On refusal the message names the 1-based row and the typed text. showCheck then shows the
    // form's unchanged value again, since the cell would otherwise keep the refused text.
    if (!item || !takeCell(action, column, item->text())) {
        dialogs_.beep();
        const hpc::beamcolumn::ActionReadError error{hpc::beamcolumn::ActionReadFault::BadNumber,
                                                     static_cast<std::size_t>(row) + 1,
                                                     item ? item->text().toStdString() : std::string()};
        status_->setText(fromUtf8(hpc::beamcolumn::actionReadMessage(session_.language, error)));
        showCheck(); // the cell shows its value again
        return;
    }
    status_->clear();
    changed();
}

// The cell's text into the action; false, with the action unchanged, when a
// number's cell holds something that is not a number. An empty name is the
// row's number, as in a file; an empty V (or "-") is no shear.
bool DesignActionsTable::takeCell(NamedAction& action, int column, const QString& text)
{
    const std::string typed = text.toStdString();
    if (column == kNameColumn) {
        const QString name = text.simplified();
        // Only correct when action is an element of form_.designActions: its offset gives the row,
        // so an emptied name in the third row becomes "3". simplified() trims the ends and
        // collapses inner runs of spaces.
        action.name = name.isEmpty() ? std::to_string(&action - form_.designActions.data() + 1) : name.toStdString();
        return true;
    }
    if (column == kVColumn && (text.trimmed().isEmpty() || text.trimmed() == QStringLiteral("-"))) {
        action.V_kN.reset();
        return true;
    }
    // Exactly one of the three columns below matches; a refused text returns before any field is
    // written.
    const std::optional<double> value = hpc::beamcolumn::typedActionValue(typed);
    if (!value) return false;
    if (column == kNColumn) action.N_kN = *value;
    if (column == kMColumn) action.M_kNm = *value;
    if (column == kVColumn) action.V_kN = *value;
    return true;
}

void showDesignActionsDialog(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
                             QWidget* parent)
{
    // exec() makes the dialog modal; the table is the dialog's child and goes away with it, while
    // its edits remain in the form.
    QDialog dialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("frmAzioni"));
    dialog.setWindowTitle(QString::fromUtf8(designActionText("actionsDialogTitle", session.language)));
    dialog.setFont(uiFont(9));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new DesignActionsTable(form, session, dialogs, &dialog));
    // Size in twips, converted by px.
    dialog.resize(px(9600), px(6000));
    dialog.exec();
}

} // namespace hpcapp::domainview
