#pragma once
// The table of design actions of a beam/column form: one row per action (name,
// N, M, V typed by the user) followed by the columns of its check against the
// form's last calculation (a column's lambda before and after the jacket, a
// beam's ratios, the verdict), the governing row highlighted and the summary
// line under it. Rows are added, deleted, pasted from a spreadsheet through the
// clipboard or imported from a file; a block or a file that cannot be read is
// refused whole and told to the user, a cell typed with something that is not
// a number keeps its value. The widget writes the form's actions and never
// computes: the check and every text come from the core.

#include <QWidget>
#include <string>
#include <vector>

#include "beamcolumn/BeamColumnForm.h"
#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTexts.h"
#include "session/Session.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace hpcapp {
class AppDialogs;
}

namespace hpcapp::domainview {

class DesignActionsTable : public QWidget {
    Q_OBJECT
public:
    // The form outlives the widget.
    DesignActionsTable(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
                       QWidget* parent = nullptr);

    // Checks the actions again against the form's last calculation and shows
    // the result: after each "Calcola", and on its own after each edit.
    void refresh();
    // The check the table shows.
    const hpc::beamcolumn::ActionCheck& check() const { return check_; }

signals:
    // The form's actions changed (a cell, a row added, deleted, pasted or imported).
    void actionsChanged();

private:
    void buildControls();
    void applyTexts();
    void addAction();
    void deleteSelected();
    void pasteBlock();
    void importFile();
    void append(std::vector<hpc::beamcolumn::NamedAction> actions);
    void cellEdited(int row, int column);
    bool takeCell(hpc::beamcolumn::NamedAction& action, int column, const QString& text);
    void changed();
    void showCheck();
    std::vector<std::string> rowTexts(std::size_t i, const hpc::beamcolumn::ActionTableTexts& texts) const;
    void fillRow(std::size_t i, const std::vector<std::string>& cells);

    hpc::beamcolumn::BeamColumnForm& form_;
    const hpc::Session& session_;
    AppDialogs& dialogs_;
    hpc::beamcolumn::ActionCheck check_;

    QTableWidget* table_ = nullptr;
    QPushButton *addButton_ = nullptr, *deleteButton_ = nullptr, *pasteButton_ = nullptr, *importButton_ = nullptr;
    QLabel* summary_ = nullptr; // the governing action and the verdict
    QLabel* status_ = nullptr; // why the last cell or block was refused
};

// The table in a dialog of its own, modal (the beam/column window's "Azioni...").
void showDesignActionsDialog(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
                             QWidget* parent);

} // namespace hpcapp::domainview
