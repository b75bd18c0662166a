// The open and save dialogs start in the folder of the last project chosen,
// remembered between runs, and in the documents folder the first time.

#include <QSettings>
#include <QtTest>

#include "app/shell/AppDialogs.h"

class ProjectFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }
    void remembersTheLastFolderChosen();

private:
    QTemporaryDir settingsDir;
};

void ProjectFolderTest::remembersTheLastFolderChosen()
{
    const QString documents = QStringLiteral("/home/ing/Documenti");
    QCOMPARE(hpcapp::projectDialogFolder(documents), documents); // first run

    QTemporaryDir projects;
    hpcapp::rememberProjectDialogFolder(projects.filePath(QStringLiteral("pilastro.hpc")));
    QCOMPARE(hpcapp::projectDialogFolder(documents), projects.path());

    hpcapp::rememberProjectDialogFolder(QString()); // a cancelled dialog remembers nothing
    QCOMPARE(hpcapp::projectDialogFolder(documents), projects.path());

    QSettings().sync(); // what the next run reads
    QVERIFY(QFileInfo(QSettings().fileName()).absoluteFilePath().startsWith(settingsDir.path()));

    QVERIFY(projects.remove());
    QCOMPARE(hpcapp::projectDialogFolder(documents), documents); // a folder since removed
}

QTEST_MAIN(ProjectFolderTest)
#include "test_project_folder.moc"
