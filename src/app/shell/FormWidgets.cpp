/*
 * Builds the widgets both module windows share and copies the core's box states onto them. The
 * creation helpers name each widget and place it in twips through placed and placeTw. The show
 * functions run on every refresh and call setText only when the text differs. check and
 * tabIntoSelected work around the behaviour of exclusive option groups. showProjectLabels works in
 * pixels, from the caption's laid-out geometry.
 */
#include "app/shell/FormWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/shell/BorderedPanel.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/Twips.h"
#include "model/MaterialPresets.h"

namespace hpcapp {

BorderedPanel* panel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return placed(new BorderedPanel(parent), name, left, top, width, height);
}

QRadioButton* optionButton(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return placed(new QRadioButton(parent), name, left, top, width, height);
}

Picture* linkPicture(QWidget* parent, const char* resource, const char* name, int left, int top, int width, int height)
{
    // The picture loads the resource path it is given; the cursor marks it as clickable.
    auto* picture = placed(new Picture(QString::fromUtf8(resource), parent), name, left, top, width, height);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

QLabel* areaHeading(QWidget* parent, const char* name, double pointSize, int left, int top, int width, int height)
{
    auto* heading = new QLabel(parent);
    heading->setObjectName(QString::fromUtf8(name));
    heading->setFont(uiFont(pointSize, true));
    heading->setAlignment(Qt::AlignCenter);
    setTextColour(heading);
    placeTw(heading, left, top, width, height);
    return heading;
}

void fillConcreteClasses(QComboBox* list)
{
    // Index -1 leaves the list showing no class until a form state chooses one.
    for (const hpc::ConcreteClass& c : hpc::kConcreteClasses) list->addItem(QString::fromUtf8(c.name));
    list->setCurrentIndex(-1);
}

void fillSteelGrades(QComboBox* list, std::int16_t language)
{
    // Cleared first so that refilling after a language change does not duplicate the grades.
    list->clear();
    for (const hpc::SteelGrade& g : hpc::steelGrades(language)) list->addItem(QString::fromUtf8(g.name));
    list->setCurrentIndex(-1);
}

QLabel* symbolLabel(QWidget* parent, const char* html, int left, int top, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(html), parent);
    label->setTextFormat(Qt::RichText);
    setTextColour(label);
    placeTw(label, left, top, width, height);
    return label;
}

RowColumns boxToRightEdge(RowColumns columns, const QWidget* panel)
{
    // The panel's pixel width is converted to twips. For example, with kTwipsPerPixel at 15, a
    // 300-pixel panel is 4500 twips, so a box starting at 3000 gets 4500 - 3000 - 90 = 1410 twips.
    columns.boxWidth = panel->width() * kTwipsPerPixel - columns.boxLeft - 90;
    return columns;
}

ResultField* resultRow(QWidget* panel, const char* name, int top, int height, const char* symbol, const char* unit,
                       const RowColumns& columns)
{
    // Uses the panel's current width, so the panel must be placed before its rows are added.
    const RowColumns c = boxToRightEdge(columns, panel);
    auto* field = new ResultField(panel);
    field->setObjectName(QString::fromUtf8(name));
    placeTw(field, c.boxLeft, top, c.boxWidth, height);
    symbolLabel(panel, symbol, c.symbolLeft, top, c.symbolWidth, height);
    // A null unit adds no label; the unit column is left empty.
    if (unit) symbolLabel(panel, unit, c.unitLeft, top, c.unitWidth, height);
    return field;
}

void setTextColour(QWidget* widget, hpc::Rgb colour)
{
    // The transparent background lets the panel's painted background show through behind the text.
    widget->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3); background: transparent;").arg(colour.r).arg(colour.g).arg(colour.b));
}

void tabIntoSelected(std::initializer_list<QRadioButton*> group)
{
    // The group must not be empty, because begin() is dereferenced. If several buttons are
    // checked, the last of them becomes the entry.
    QRadioButton* entry = *group.begin();
    for (QRadioButton* b : group)
        if (b->isChecked()) entry = b;
    // The other buttons lose only their Tab stop: they still take focus when clicked.
    for (QRadioButton* b : group) b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

void showInputBox(NumericBox* widget, const hpc::InputBox& box)
{
    const QString text = QString::fromStdString(box.text);
    // Comparing first means setText is called only when the core's text actually changed.
    if (widget->text() != text) widget->setText(text);
    widget->setEnabled(box.enabled);
    // A box without a tab stop can still be focused by clicking it.
    widget->setFocusPolicy(box.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setBackground(widget, box.background);
}

void showResult(ResultField* widget, const hpc::ResultBox& box)
{
    const QString text = QString::fromStdString(box.text);
    if (widget->text() != text) widget->setText(text);
    setBackground(widget, box.background);
}

void check(QRadioButton* button, bool on)
{
    // Nothing changes when the button already shows the wanted state.
    if (button->isChecked() == on) return;
    // While auto-exclusive, a group refuses to uncheck its only checked button. Switching
    // exclusivity off for the change lets the group be left with none selected; switching it back
    // on restores the group's behaviour.
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(true);
}

} // namespace hpcapp

namespace hpcapp {

void showProjectLabels(QLabel* caption, QLabel* name, const QString& projectName)
{
    // Sized to its text first, so its geometry gives the right edge the name follows.
    caption->adjustSize();
    const int left = caption->geometry().right() + 1;
    // The room is the parent's width less the name's left edge and a margin of px(60). ElideMiddle
    // keeps both the start and the end of the name.
    const int room = name->parentWidget()->width() - left - px(60);
    const QString shown = name->fontMetrics().elidedText(projectName, Qt::ElideMiddle, room);
    name->setText(shown);
    // The tooltip is set only when the name was shortened, and cleared otherwise.
    name->setToolTip(shown == projectName ? QString() : projectName);
    name->adjustSize();
    // The name lines up with the caption's top edge.
    name->move(left, caption->y());
}

void styleCommandButton(QPushButton* button)
{
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #f7fafd; border: 1px solid #8fa9c6; border-radius: 3px; padding: 2px 8px; }"
        "QPushButton:hover { background: #e6eef8; }"
        "QPushButton:pressed { background: #d3e2f3; }"
        "QPushButton:focus { border: 2px solid rgb(43, 109, 166); background: #e6eef8; }"
        "QPushButton:disabled { color: #9aa7b4; background: #eef2f7; border-color: #c5d1de; }"));
}

} // namespace hpcapp
