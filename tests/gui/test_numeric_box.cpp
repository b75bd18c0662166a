// What the input boxes accept while typing.

#include <QClipboard>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "app/shell/NumericBox.h"

using hpcapp::NumericBox;

// Each private slot ending in _data fills the table of rows that QtTest then runs through the slot
// of the same name, where QFETCH reads the columns back in the order they were added.
class NumericBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Each row types its keys one at a time into a fresh box and then checks two things: the text
    // left in the box, and how many refused signals the typing raised.
    void typing_data();
    void typing();
    void textFromOutsideMeetsTheFilter_data();
    void textFromOutsideMeetsTheFilter();
    void focusSelectsTheWholeText();
    void resultFieldShowsTheWholeValue_data();
    void resultFieldShowsTheWholeValue();
};

// clang-format off
void NumericBoxTest::typing_data()
{
    // True builds a Kind::Decimal box and false builds a Kind::Whole box.
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals"); // characters a whole-number box refused, each said in the status bar
    QTest::newRow("whole: digits pass") << false << ""
                                        << "300"
                                        << "300"
                                  << 0;
    // Traced: '-', 'a', ',', '.' and the trailing space are each refused, five signals in all,
    // while the digits 1, 2, 5 and 0 are kept in order, giving "1250".
    QTest::newRow("whole: letters, sign, separators refused") << false << ""
                                                              << "-1a2,5.0 "
                                                              << "1250"
                                  << 5;
    QTest::newRow("decimal: point becomes comma") << true << ""
                                                  << "2.5"
                                                  << "2,5"
                                  << 0;
    QTest::newRow("decimal: comma passes after a digit") << true << ""
                                                         << "2,5"
                                                         << "2,5"
                                  << 0;
    // The point finds no digit before it, so it is refused (one signal). The 5 is then typed into
    // the still-empty box.
    QTest::newRow("decimal: separator into an empty box refused") << true << ""
                                                                  << ".5"
                                                                  << "5"
                                  << 1;
    QTest::newRow("decimal: leading comma refused") << true << ""
                                                    << ",5"
                                                    << "5"
                                  << 1;
    QTest::newRow("decimal: no sign") << true << ""
                                      << "-25"
                                      << "25"
                                  << 1;
    // Typing does not limit the box to one comma: each point becomes a comma even when a comma is
    // already in the text.
    QTest::newRow("decimal: second comma not refused") << true << ""
                                                       << "1.2.3"
                                                       << "1,2,3"
                                  << 0;
    // Only 'e' and 'x' are refused, so the exponent form cannot be typed, and the digits 2 and 5
    // stay.
    QTest::newRow("decimal: letters and exponent refused") << true << ""
                                                           << "2e5x"
                                                           << "25"
                                  << 2;
    // The last two of the twelve digits are dropped without any refused signal. The length limit
    // only stops typing and does not count as a refusal.
    QTest::newRow("whole: at most ten typed characters") << false << ""
                                                         << "123456789012"
                                                         << "1234567890"
                                  << 0;
    // The cursor sits after "25", so the point follows a digit, is turned into a comma, and is
    // accepted.
    QTest::newRow("decimal: typing after text already there") << true << "25"
                                                              << ".5"
                                                              << "25,5"
                                  << 0;
}
// clang-format on

void NumericBoxTest::typing()
{
    QFETCH(bool, decimal);
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, refusals);
    NumericBox box(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole);
    // The spy is attached before the initial text is set. A row whose count is zero therefore also
    // shows that setText itself raised no refusal.
    QSignalSpy refused(&box, &NumericBox::refused);
    box.setText(initial);
    // This puts the typed keys after the initial text, which the separator rules depend on, since
    // they look at what comes before the cursor.
    box.setCursorPosition(initial.size());
    // keyClicks sends one press and one release for each character, so each refused character can
    // add exactly one signal to the spy.
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), expected);
    QCOMPARE(refused.count(), refusals);
}

// Every way text can arrive other than typing.
enum class Arrival { Paste, Drop, InputMethod };
// Without this declaration, addColumn<Arrival> and QFETCH(Arrival, …) could not store the enum in
// a QVariant, and the test would not build.
Q_DECLARE_METATYPE(Arrival)

// clang-format off
void NumericBoxTest::textFromOutsideMeetsTheFilter_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("expected"); // the box held "7" with the cursor after it
    QTest::addColumn<bool>("refused");
    // Every case below is added three times, once per arrival. The arrival's name is put in front
    // of each row name so that all the row names stay distinct.
    for (auto [arrival, name] : {std::pair{Arrival::Paste, "Ctrl+V"}, std::pair{Arrival::Drop, "drop"},
                                 std::pair{Arrival::InputMethod, "input method"}}) {
        // Holding the name in a QByteArray lets `how + ": …"` build the full row name by
        // concatenation.
        const QByteArray how(name);
        // A whole-number box takes a whole number or nothing: never another number.
        QTest::newRow(how + ": whole, a whole number") << arrival << false << " 500\n"
                                                       << "7500" << false;
        QTest::newRow(how + ": whole, decimal point refused whole") << arrival << false << "226.19"
                                                                    << "7" << true;
        QTest::newRow(how + ": whole, decimal comma refused whole") << arrival << false << "308,0"
                                                                    << "7" << true;
        QTest::newRow(how + ": whole, letters refused whole") << arrival << false << "12a.b,5-"
                                                              << "7" << true;
        QTest::newRow(how + ": whole, unit refused whole") << arrival << false << "500 mm"
                                                           << "7" << true;
        QTest::newRow(how + ": whole, sign refused whole") << arrival << false << "-12"
                                                           << "7" << true;
        // The incoming text is exactly ten digits, but after the "7" already in the box it would
        // make eleven characters. It is refused whole, not cut to fit as typing is.
        QTest::newRow(how + ": whole, longer than ten digits refused") << arrival << false << "1234567890"
                                                                       << "7" << true;
        // A decimal box the same: every character passes (a point becomes a comma) or none.
        QTest::newRow(how + ": decimal, point becomes comma") << arrival << true << "2.5"
                                                              << "72,5" << false;
        QTest::newRow(how + ": decimal, sign refused whole") << arrival << true << "-2.5"
                                                             << "7" << true;
        QTest::newRow(how + ": decimal, exponent refused whole") << arrival << true << "2e5"
                                                                 << "7" << true;
        // Twelve characters are refused all at once with a single signal. The typing row with the
        // same digits instead kept the first ten.
        QTest::newRow(how + ": decimal, longer than ten characters refused") << arrival << true << "123456789012"
                                                                             << "7" << true;
    }
}
// clang-format on

void NumericBoxTest::textFromOutsideMeetsTheFilter()
{
    QFETCH(Arrival, arrival);
    QFETCH(bool, decimal);
    QFETCH(QString, incoming);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    NumericBox box(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole);
    box.setText(QStringLiteral("7"));
    box.setCursorPosition(1);
    // Both spies are attached only after the box holds "7", so they count nothing but the arrival
    // under test.
    QSignalSpy edited(&box, &QLineEdit::textEdited);
    QSignalSpy refusals(&box, &NumericBox::refused);
    switch (arrival) {
    case Arrival::Paste:
        // The clipboard is shared by the whole application, and each paste row overwrites it with
        // its own text.
        QApplication::clipboard()->setText(incoming);
        QTest::keySequence(&box, QKeySequence::Paste);
        break;
    case Arrival::Drop: {
        QMimeData data;
        data.setText(incoming);
        // A QLineEdit only handles the drop if the drag-enter was accepted first. The QVERIFY
        // shows the box does take text drags, even ones it will go on to refuse.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QVERIFY(enter.isAccepted());
        // The drop is sent at the same point as the enter and carries the same mime data.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        break;
    }
    case Arrival::InputMethod: {
        // A commit string with no preedit text acts as a finished composition and is inserted at
        // the cursor.
        QInputMethodEvent commit;
        commit.setCommitString(incoming);
        QApplication::sendEvent(&box, &commit);
        break;
    }
    }
    QCOMPARE(box.text(), expected);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
    // An accepted arrival must emit textEdited, just as a typed key does. A refused one must emit
    // nothing, so the window does not react to unchanged text.
    QCOMPARE(edited.isEmpty(), refused); // the window hears about it as about typing
}

// The boxes are put in a shown window so that focus can actually move between them. Focus changes
// do not take effect on hidden widgets.
void NumericBoxTest::focusSelectsTheWholeText()
{
    QWidget window;
    // The other box takes focus first, so the box under test then receives a real focus-in with
    // the tab reason.
    auto* other = new NumericBox(NumericBox::Kind::Whole, &window);
    auto* box = new NumericBox(NumericBox::Kind::Decimal, &window);
    // Moving the box down keeps it from lying on top of the first box at the origin.
    box->move(0, 40);
    box->setText(QStringLiteral("25,5"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    box->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE keeps processing events until the comparison holds or times out. A selection
    // made after the focus event returns is therefore still seen.
    QTRY_COMPARE(box->selectedText(), QStringLiteral("25,5"));
    // Typing replaces the whole text.
    QTest::keyClicks(box, "3");
    QCOMPARE(box->text(), QStringLiteral("3"));
}

// clang-format off
void NumericBoxTest::resultFieldShowsTheWholeValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("short value") << "382";
    // Eleven digits is one more than a box accepts from typing, yet the result field must still
    // display all of it.
    QTest::newRow("eleven digits of a huge section") << "11000000382";
    // Carries a sign, a decimal comma and a unit character, so the measured width includes more
    // than digits.
    QTest::newRow("strain with its sign and unit") << "-1234567,89‰";
}
// clang-format on

void NumericBoxTest::resultFieldShowsTheWholeValue()
{
    QFETCH(QString, value);
    QWidget window;
    // A 70 by 20 pixel result field is placed inside a window and shown, so that style and font
    // metrics reflect the real painting.
    auto* field = new hpcapp::ResultField(&window);
    field->setGeometry(0, 0, 70, 20); // a result box of the beam/column window
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->setText(value);
    QStyleOptionFrame option;
    option.initFrom(field);
    // This asks the style for the rectangle a line edit paints its text into, the same way
    // QLineEdit computes it. The frame and margins are therefore already excluded.
    const QRect inside = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    // The value is measured in the field's own font after setText, so whatever font the field
    // chooses for this value is the one checked. It must fit within the content width less 4
    // pixels, and on failure the message names the value.
    QVERIFY2(QFontMetrics(field->font()).horizontalAdvance(value) <= inside.width() - 4, qPrintable(value));
    // The text must be stored unchanged: fitting the value is done without eliding or cutting it.
    QCOMPARE(field->text(), value);
}

// The moc include is needed because NumericBoxTest declares Q_OBJECT in this .cpp file rather than
// in a header.
QTEST_MAIN(NumericBoxTest)
#include "test_numeric_box.moc"
