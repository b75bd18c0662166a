/*
 * Filters what reaches a numeric input box and fits result text into a locked box. Every way text
 * can arrive (a key, the paste shortcut, the middle-click selection, a drop, an input method) ends
 * in typeCharacter for single keys or in typeText and paste for whole texts, which ask the hpc
 * number filters and insert over the selection or refuse. Both paths cap the box at
 * kMaxTypedLength characters and announce accepted changes with textEdited. ResultField refits its
 * font whenever its text, size or font changes.
 */
#include "app/shell/NumericBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "form/NumericInput.h"

namespace hpcapp {

namespace {
// A filter answer of 8 (backspace) inserts nothing.
constexpr int kBackspace = 8;
}

NumericBox::NumericBox(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu); // its Paste would go past the key filter
    setDragEnabled(false);
    setAcceptDrops(true); // drops are filtered in dropEvent
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        // The paste shortcut goes through the same whole-or-nothing filter as other pasted text.
        if (!isReadOnly()) typeText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    const QString typed = event->text();
    // Only one printable character counts as typed: codes below 32 and 127 are control codes.
    const bool characterKey = typed.size() == 1 && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127;
    if (event->key() == Qt::Key_Backspace || !characterKey) {
        QLineEdit::keyPressEvent(event); // editing and navigation keys
        return;
    }
    event->accept();
    typeCharacter(typed.at(0).unicode());
}

bool NumericBox::typeCharacter(int code)
{
    // No refused() here: a locked box silently ignores keys.
    if (isReadOnly()) return false; // locked boxes only show their value
    std::optional<int> accepted;
    if (kind_ == Kind::Whole) {
        if (!hpc::acceptWholeNumberKey(code)) {
            emit refused();
            return false;
        }
        accepted = code;
    } else {
        // The filter sees the current text and may answer a different character, such as a comma
        // for a typed point.
        accepted = hpc::filterDecimalKey(code, text().toStdString());
        if (!accepted) {
            emit refused();
            return false;
        }
    }
    if (!accepted || *accepted == kBackspace) return false;
    // Length after the selection is replaced: 10 characters with nothing selected takes no more,
    // and this is not reported as a refusal.
    if (text().size() - selectedText().size() >= kMaxTypedLength) return false;
    insert(QString(QChar(*accepted)));
    // Announced as an edit so listeners for the user's edits see typed digits.
    emit textEdited(text());
    return true;
}

void NumericBox::typeText(const QString& typed)
{
    if (typed.isEmpty()) return;
    if (!paste(typed)) emit refused();
}

bool NumericBox::paste(const QString& typed)
{
    // True so a locked box does not report a refusal.
    if (isReadOnly()) return true; // locked boxes only show their value
    QString remaining = text();
    // The decimal filter judges the paste against the text it will join, without the selection it
    // replaces.
    if (hasSelectedText()) remaining.remove(selectionStart(), selectedText().size());
    const std::optional<std::string> taken = kind_ == Kind::Whole
                                                 ? hpc::wholeNumberPaste(typed.toStdString())
                                                 : hpc::decimalPaste(typed.toStdString(), remaining.toStdString());
    if (!taken) return false;
    const QString number = QString::fromStdString(*taken);
    // E.g. "12345678" with nothing selected plus a pasted "345" would make 11 characters, so the
    // whole paste is refused.
    if (text().size() - selectedText().size() + number.size() > kMaxTypedLength) return false;
    insert(number);
    emit textEdited(text());
    return true;
}

void NumericBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The X11 selection paste of the middle button, through the filter.
    if (event->button() == Qt::MiddleButton) {
        // Accepted even when nothing is pasted, so the line edit's own selection paste never runs
        // unfiltered.
        event->accept();
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!isReadOnly() && clipboard->supportsSelection()) {
            // The text lands where the button was released, as with the usual selection paste.
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            typeText(clipboard->text(QClipboard::Selection));
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumericBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void NumericBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void NumericBox::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // A copy action tells the drag source to keep its text.
    event->setDropAction(Qt::CopyAction); // never take the text away from where it came
    event->accept();
    setFocus(Qt::MouseFocusReason);
    typeText(event->mimeData()->text());
}

void NumericBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed text (dead keys, input methods) arrives here, not as key presses.
    const QString committed = event->commitString();
    event->accept();
    // The base class is not called, so a composition in progress is not shown; only the committed
    // text is filtered and inserted.
    if (!isReadOnly()) typeText(committed);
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
    // Switching windows, opening a popup or the menu bar keeps the box current, so no lostFocus().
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
    // Not reached by Tab, but a click still focuses it so the value can be selected.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QLineEdit::textChanged, this, &ResultField::fitText);
}

void ResultField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void ResultField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // fitting_ stops the font set by fitText from starting another fit.
    if (event->type() == QEvent::FontChange && !fitting_) fitText();
}

void ResultField::fitText()
{
    // Room for the text: the box less its frame and the line edit's margins.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int room = inside.width() - 2 * 2 - textMargins().left() - textMargins().right();
    // Starts from the normal font each time, so a shorter text grows back to full size.
    QFont font = parentWidget() ? parentWidget()->font() : QApplication::font(this);
    constexpr double kSmallestPoints = 4.0;
    // Steps of half a point until the text fits or 4 points is reached: a 10-point text too wide
    // at 10 and 9.5 is shown at 9.
    while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    fitting_ = true;
    setFont(font);
    fitting_ = false;
    // Shows the start of the text when even the smallest font is too narrow.
    setCursorPosition(0);
}

} // namespace hpcapp
