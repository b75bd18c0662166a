#include "app/shell/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>

#include "app/shell/BorderedPanel.h"
#include "shell/Session.h"

namespace hpcapp {

// The language choice rule is the one of the core (hpc::byLanguage), so the
// windows and the core messages pick their texts the same way.
const char* textOf(const WindowText& text, std::int16_t lingua)
{
    return hpc::byLanguage(lingua, text.italian, text.spanish, text.english);
}

namespace {
void applyText(QObject* target, TextProperty property, const QString& text)
{
    if (!target) return;
    if (property == TextProperty::Tooltip) {
        if (auto* w = qobject_cast<QWidget*>(target)) w->setToolTip(text);
    } else if (auto* p = qobject_cast<BorderedPanel*>(target)) {
        p->setCaption(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(target)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(target)) {
        l->setText(text);
    } else if (auto* a = qobject_cast<QAction*>(target)) {
        a->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(target)) {
        c->setPlaceholderText(text);
    }
}
} // namespace

void applyWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t lingua)
{
    for (const WindowText& t : texts)
        if (const char* text = textOf(t, lingua))
            applyText(window.findChild<QObject*>(QString::fromUtf8(t.element)), t.property, QString::fromUtf8(text));
}

} // namespace hpcapp
