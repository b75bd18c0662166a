#include "app/shell/NumericBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "shell/NumericInput.h"

namespace hpcapp {

namespace {
constexpr int kBackspace = 8;
}

NumericBox::NumericBox(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu); // no paste past the key filter
    setDragEnabled(false);
    setAcceptDrops(false);
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool characterKey = typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
    if (event->key() == Qt::Key_Backspace || !characterKey) {
        QLineEdit::keyPressEvent(event); // editing and navigation keys
        return;
    }
    event->accept();
    typeCharacter(typed.at(0).unicode());
}

void NumericBox::typeCharacter(int code)
{
    if (isReadOnly()) return; // locked boxes only show their value
    std::optional<int> accepted;
    if (kind_ == Kind::Whole) {
        if (hpc::acceptWholeNumberKey(code)) accepted = code;
    } else {
        accepted = hpc::filterDecimalKey(code, text().toStdString());
    }
    if (!accepted || *accepted == kBackspace) return;
    if (text().size() - selectedText().size() >= kMaxTypedLength) return;
    insert(QString(QChar(*accepted)));
    emit textEdited(text());
}

void NumericBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the mouse press that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void NumericBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: emit lostFocus();
    }
}

ResultField::ResultField(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::ClickFocus);
}

} // namespace hpcapp
