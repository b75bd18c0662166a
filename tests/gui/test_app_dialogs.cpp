// The real file dialogs: the save dialog asks about the file that will really be
// written, with the project's extension, and in the interface language.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/QtTranslations.h"

// Checks, once per row, that a save dialog set up by configureFileDialog asks about overwriting
// the file that will really be written (typed name plus suffix), in the language just installed,
// and then returns that name.
class AppDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsksAboutTheNameWithItsExtension_data();
    void saveAsksAboutTheNameWithItsExtension();
};

// clang-format off
void AppDialogsTest::saveAsksAboutTheNameWithItsExtension_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("replaceWord"); // in the overwrite question, for the language
    // Here "col1" is typed but "col1.hpc" is the file on disk, so the overwrite question only
    // comes if the dialog adds the suffix before looking for the file.
    QTest::newRow("beam/column project typed without extension, English") << 3 << "col1"
                                                                           << "hpc"
                                                                           << "col1.hpc"
                                                                           << "replace";
    QTest::newRow("floor project typed without extension, Italian") << 1 << "sol1"
                                                                    << "hpcf"
                                                                    << "sol1.hpcf"
                                                                    << "sostituir";
    // The extension is typed already, so it must not be added a second time: the selected file is
    // still "col1.hpc".
    QTest::newRow("typed with its extension, Spanish") << 2 << "col1.hpc"
                                                       << "hpc"
                                                       << "col1.hpc"
                                                       << "reemplaz";
}
// clang-format on

void AppDialogsTest::saveAsksAboutTheNameWithItsExtension()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, existing);
    QFETCH(QString, replaceWord);
    // Puts Qt's own dialog texts into the row's language (1, 2 or 3), which the overwrite question
    // is checked against below.
    QVERIFY(hpcapp::useQtTranslations(static_cast<std::int16_t>(language)));
    QTemporaryDir folder;
    // Creates the existing file, left empty, in the temporary folder so that saving under its name
    // asks about replacing it.
    QFile(folder.filePath(existing)).open(QIODevice::WriteOnly);

    QFileDialog dialog;
    // The filter is built from the same suffix, for example "file (*.hpcf)" in the floor row.
    hpcapp::configureFileDialog(
        dialog, {QStringLiteral("Salva"), QStringLiteral("file (*.%1)").arg(suffix), folder.path(), suffix});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString question;
    // The first step types the name and accepts. The second reads the overwrite question and
    // answers Yes, and only that answer lets exec return Accepted.
    ModalScript script({[&](QWidget* modal) {
                            modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
                            // Queued so that accept runs later, inside the dialog's own event
                            // loop, after this step has returned.
                            QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
                        },
                        [&](QWidget* modal) {
                            auto* box = qobject_cast<QMessageBox*>(modal);
                            QVERIFY(box);
                            question = box->text();
                            box->button(QMessageBox::Yes)->click();
                        }});
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The question has to name the file with its extension, for example "col1.hpc" when only
    // "col1" was typed.
    QVERIFY2(question.contains(existing), qPrintable(question));
    // Only the start of the word is matched, without regard to case, so "replace", "reemplazar" or
    // "sostituire" all count.
    QVERIFY2(question.contains(replaceWord, Qt::CaseInsensitive), qPrintable(question));
    QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), existing);
    hpcapp::useQtTranslations(3); // back to Qt's own English
}

QTEST_MAIN(AppDialogsTest)
#include "test_app_dialogs.moc"
