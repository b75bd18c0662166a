#include "app/domainview/ExportCommand.h"

#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

#include "app/domainview/DomainViewer.h"
#include "beamcolumn/FormLogic.h"

namespace hpcapp::domainview {

namespace {

const QString kOption = QStringLiteral("--export-xlsx=");

void printMessages(const hpc::RecordingUserInterface& ui)
{
    for (const hpc::Message& m : ui.messages) std::fprintf(stderr, "%s\n", m.text.c_str());
}

} // namespace

bool exportRequested(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.startsWith(kOption)) return true;
    return false;
}

int exportFromCommandLine(const QStringList& arguments, const hpc::Session& session)
{
    QString target, project;
    for (const QString& a : arguments.mid(1)) {
        if (a.startsWith(kOption)) target = a.mid(kOption.size());
        else if (!a.startsWith(QLatin1String("--"))) project = a;
    }
    if (target.isEmpty() || project.isEmpty()) {
        std::fprintf(stderr, "usage: strativ-hpc --export-xlsx=FILE PROJECT.hpc\n");
        return 1;
    }
    QTemporaryDir domains;
    if (!domains.isValid()) return 1;
    hpc::RecordingUserInterface ui;
    const hpc::Session run{session.decimalSeparator, session.lingua, domains.path().toStdString(), &ui};
    const std::filesystem::path projectFile = project.toStdString();
    hpc::beamcolumn::BeamColumnForm form;
    hpc::beamcolumn::formLoad(form, run);
    if (!hpc::beamcolumn::openProject(form, projectFile.string(), projectFile.parent_path(), run)) {
        printMessages(ui);
        return 1;
    }
    if (hpc::beamcolumn::Calcola(form, run)) {
        printMessages(ui);
        return 2;
    }
    const ExportOutcome outcome = exportDomainWorkbook(run, form.ckRinforzo == 1, target.toStdString());
    printMessages(ui);
    if (outcome == ExportOutcome::NoDomain)
        std::fprintf(stderr, "%s: no interaction domain (not a column, or its axial load exceeds the maximum)\n",
                     project.toLocal8Bit().constData());
    return outcome == ExportOutcome::Written ? 0 : 1;
}

} // namespace hpcapp::domainview
