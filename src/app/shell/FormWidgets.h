#pragma once
// Small pieces both module windows build their forms from: captioned panels,
// symbol labels, the hourglass of a calculation, and the binding of the core's
// box states to the widgets.

#include <QApplication>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "app/shell/Twips.h"
#include "form/FormState.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hpcapp {

class BorderedPanel;
class Picture;
class NumericBox;
class ResultField;

// `widget`, named `name` and placed in twips.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    placeTw(widget, left, top, width, height);
    return widget;
}

// A bordered panel named `name`, placed in twips.
BorderedPanel* panel(QWidget* parent, const char* name, int left, int top, int width, int height);

// An option button named `name`, placed in twips; its caption comes with the window's texts.
QRadioButton* optionButton(QWidget* parent, const char* name, int left, int top, int width, int height);

// A picture that opens something when clicked (logo, data sheet): named, placed in
// twips, with the pointing-hand cursor.
Picture* linkPicture(QWidget* parent, const char* resource, const char* name, int left, int top, int width, int height);

// Text in a colour of the windows (the label colour unless told), on the
// background of whatever lies beneath.
void setTextColour(QWidget* widget, hpc::Rgb colour = hpc::colours::label);

// An option group entered with Tab at its selected button (at its first when
// none is selected); the arrow keys move within the group.
void tabIntoSelected(std::initializer_list<QRadioButton*> group);

// The heading of a picture area: bold, centred, in the label colour; named and
// placed in twips.
QLabel* areaHeading(QWidget* parent, const char* name, double pointSize, int left, int top, int width, int height);

// The strength information panel's lists: the concrete classes, and the steel
// grades in `language`; neither with an entry selected.
void fillConcreteClasses(QComboBox* list);
void fillSteelGrades(QComboBox* list, std::int16_t language);

// A label in the label colour showing rich text (symbols with sub- and superscripts, units).
QLabel* symbolLabel(QWidget* parent, const char* html, int left, int top, int width, int height);

// Columns of an input or result row, twips from the panel's left edge: the
// symbol on the left, the unit in the middle, the box on the right.
struct RowColumns {
    int symbolLeft, symbolWidth, unitLeft, unitWidth, boxLeft, boxWidth;
};

// The columns of `columns` with the box reaching to 90 twips short of the
// right edge of `panel`.
RowColumns boxToRightEdge(RowColumns columns, const QWidget* panel);

// A result row: the locked box named `name` with its symbol and unit (rich
// text; no unit where null), from the box column to the panel's right edge.
ResultField* resultRow(QWidget* panel, const char* name, int top, int height, const char* symbol, const char* unit,
                       const RowColumns& columns);

// The result panels of a module window: two columns of bordered panels, the
// existing section's on the left and the strengthened section's facing it,
// each column stacked from the same top, the left one built first.
struct FacingLayout {
    int firstTop, pitch, rowHeight, padding, gap;
    std::array<int, 2> lefts, widths;
};
template <typename Row>
struct FacingPanels {
    std::array<const char*, 2> names; // left, right
    std::vector<std::array<Row, 2>> rows; // each row: left, right
};

// Builds the panels; `addRow(panel, row, top)` fills each row. Returns the
// panels built, [panel][side].
template <typename Row, typename AddRow>
std::vector<std::array<BorderedPanel*, 2>> layOutFacingPanels(QWidget* parent, const FacingLayout& layout,
                                                              std::span<const FacingPanels<Row>> panels, AddRow addRow)
{
    std::vector<std::array<BorderedPanel*, 2>> built(panels.size());
    for (std::size_t side : {0u, 1u}) {
        int top = layout.firstTop;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const FacingPanels<Row>& p = panels[i];
            const int height =
                static_cast<int>(p.rows.size()) * layout.pitch + 2 * layout.padding - (layout.pitch - layout.rowHeight);
            BorderedPanel* frame = panel(parent, p.names[side], layout.lefts[side], top, layout.widths[side], height);
            int rowTop = layout.padding;
            for (const std::array<Row, 2>& facing : p.rows) {
                addRow(frame, facing[side], rowTop);
                rowTop += layout.pitch;
            }
            built[i][side] = frame;
            top += height + layout.gap;
        }
    }
    return built;
}

// The hourglass for the length of a calculation.
class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

// Shows an input box's text, enabled state, tab-order membership and background.
void showInputBox(NumericBox* widget, const hpc::InputBox& box);

// The project caption (" Progetto:") and the project's name after it, each as
// wide as its text; a name too long for the room left in their parent loses its
// middle, marked "…", and shows whole as its tooltip.
void showProjectLabels(QLabel* caption, QLabel* name, const QString& projectName);

// A command button of a module window: flat in the window's colours, with a
// clear frame while it has the keyboard focus (Enter presses it then).
void styleCommandButton(QPushButton* button);

// Shows a result box's text and background.
void showResult(ResultField* widget, const hpc::ResultBox& box);

// Shows an option button's state, including a group left with no option
// selected (a project file may say so), which an exclusive group cannot show
// through setChecked alone.
void check(QRadioButton* button, bool on);

} // namespace hpcapp
