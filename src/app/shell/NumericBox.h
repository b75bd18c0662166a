#pragma once
// The input boxes of the module windows. Whole-number boxes take digits only;
// decimal boxes take digits and, once something is typed, a comma (a typed
// point becomes a comma). No sign can be typed and nothing can be pasted. The
// whole text is selected when the box gets the focus.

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typeCharacter(int code);
    Kind kind_;
};

// A locked box that shows a result.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);
};

} // namespace hpcapp
