// What the input boxes accept while typing.

#include <QClipboard>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "app/shell/NumericBox.h"

using hpcapp::NumericBox;

class NumericBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void pasteIsRefused();
    void focusSelectsTheWholeText();
};

void NumericBoxTest::typing_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole: digits pass") << false << ""
                                        << "300"
                                        << "300";
    QTest::newRow("whole: letters, sign, separators dropped") << false << ""
                                                              << "-1a2,5.0 "
                                                              << "1250";
    QTest::newRow("decimal: point becomes comma") << true << ""
                                                  << "2.5"
                                                  << "2,5";
    QTest::newRow("decimal: comma passes after a digit") << true << ""
                                                         << "2,5"
                                                         << "2,5";
    QTest::newRow("decimal: separator into an empty box dropped") << true << ""
                                                                  << ".5"
                                                                  << "5";
    QTest::newRow("decimal: leading comma dropped") << true << ""
                                                    << ",5"
                                                    << "5";
    QTest::newRow("decimal: no sign") << true << ""
                                      << "-25"
                                      << "25";
    QTest::newRow("decimal: second comma not refused") << true << ""
                                                       << "1.2.3"
                                                       << "1,2,3";
    QTest::newRow("decimal: letters and exponent dropped") << true << ""
                                                           << "2e5x"
                                                           << "25";
    QTest::newRow("whole: at most ten typed characters") << false << ""
                                                         << "123456789012"
                                                         << "1234567890";
    QTest::newRow("decimal: typing after text already there") << true << "25"
                                                              << ".5"
                                                              << "25,5";
}

void NumericBoxTest::typing()
{
    QFETCH(bool, decimal);
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    NumericBox box(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole);
    box.setText(initial);
    box.setCursorPosition(initial.size());
    QTest::keyClicks(&box, keys);
    QCOMPARE(box.text(), expected);
}

void NumericBoxTest::pasteIsRefused()
{
    QApplication::clipboard()->setText(QStringLiteral("-12abc"));
    NumericBox box(NumericBox::Kind::Whole);
    QTest::keySequence(&box, QKeySequence::Paste);
    QCOMPARE(box.text(), QString());
}

void NumericBoxTest::focusSelectsTheWholeText()
{
    QWidget window;
    auto* other = new NumericBox(NumericBox::Kind::Whole, &window);
    auto* box = new NumericBox(NumericBox::Kind::Decimal, &window);
    box->move(0, 40);
    box->setText(QStringLiteral("25,5"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(box->selectedText(), QStringLiteral("25,5"));
    // Typing replaces the whole text.
    QTest::keyClicks(box, "3");
    QCOMPARE(box->text(), QStringLiteral("3"));
}

QTEST_MAIN(NumericBoxTest)
#include "test_numeric_box.moc"
