#pragma once
// The input boxes of the module windows. Whole-number boxes take digits only;
// decimal boxes take digits and, once something is typed, a comma (a typed point
// becomes a comma); no sign can be typed. A key refused is said (refused()), and
// text that arrives any other way (Ctrl+V, the middle-click selection paste, drag
// and drop, an input method) is taken whole when every character of it passes
// and refused whole otherwise: "226.19" in a whole-number box, or "2e5" in a
// decimal one, never becomes another number. The whole text is selected when the
// box gets the focus.

#include <QLineEdit>

namespace hpcapp {

class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Whole, Decimal };
    // Boxes take at most this many typed characters.
    static constexpr int kMaxTypedLength = 10;

    NumericBox(Kind kind, QWidget* parent = nullptr);
    Kind kind() const { return kind_; }

signals:
    // The user moved the focus elsewhere in the window (tab, click, a box taking
    // the focus); not emitted when the whole window loses the focus.
    void lostFocus();
    // The box refused a character typed or a text pasted into it.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Text from outside the keyboard: taken whole or refused whole.
    void typeText(const QString& text);
    bool paste(const QString& text);
    bool typeCharacter(int code);
    Kind kind_;
};

// A locked box that shows a result. A value never shows cut: a text wider than
// the box is drawn in a smaller font until it fits.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitText();
    bool fitting_ = false;
};

} // namespace hpcapp
