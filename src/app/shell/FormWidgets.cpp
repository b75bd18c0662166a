#include "app/shell/FormWidgets.h"

#include <QLabel>
#include <QRadioButton>

#include "app/shell/BorderedPanel.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/Twips.h"

namespace hpcapp {

BorderedPanel* panel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* p = new BorderedPanel(parent);
    p->setObjectName(QString::fromUtf8(name));
    placeTw(p, left, top, width, height);
    return p;
}

QRadioButton* optionButton(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::fromUtf8(name));
    placeTw(button, left, top, width, height);
    return button;
}

Picture* linkPicture(QWidget* parent, const char* resource, const char* name, int left, int top, int width, int height)
{
    auto* picture = new Picture(QString::fromUtf8(resource), parent);
    picture->setObjectName(QString::fromUtf8(name));
    placeTw(picture, left, top, width, height);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

QLabel* symbolLabel(QWidget* parent, const char* html, int left, int top, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(html), parent);
    label->setTextFormat(Qt::RichText);
    setTextColour(label);
    placeTw(label, left, top, width, height);
    return label;
}

void setTextColour(QWidget* widget, hpc::Rgb colour)
{
    widget->setStyleSheet(
        QStringLiteral("color: rgb(%1, %2, %3); background: transparent;").arg(colour.r).arg(colour.g).arg(colour.b));
}

void tabIntoSelected(std::initializer_list<QRadioButton*> group)
{
    QRadioButton* entry = *group.begin();
    for (QRadioButton* b : group)
        if (b->isChecked()) entry = b;
    for (QRadioButton* b : group) b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
}

void showInputBox(NumericBox* widget, const hpc::InputBox& box)
{
    const QString text = QString::fromStdString(box.text);
    if (widget->text() != text) widget->setText(text);
    widget->setEnabled(box.enabled);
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
    if (button->isChecked() == on) return;
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(true);
}

} // namespace hpcapp
