#pragma once
// The values a document template takes from the program when it is built:
//   {{FILE:display.BOX}}       the text of a result box exactly as hpc-calc prints
//                              it for the example project FILE (".hpc" or ".hpcf")
//   {{FILE:record.FIELD}}      a field of that project's parameter record, and
//   {{FILE:record.FIELD/1000}} the same field divided by 1000 (N to kN, say)
//   {{table:jacket-hpc}}, {{table:floor-hpc}}  the HPC mortar property tables
//   {{version}}                the program's version
// The numbers of the examples never live in the template, so the built guide
// cannot disagree with the calculation.

#include <QMap>
#include <QString>
#include <QStringList>

namespace docbuild {

struct DocumentLanguage {
    QString code; // "it", "es" or "en"
    int language = 1; // interface language code of the program (1, 2, 3)
    QChar separator = QLatin1Char(','); // decimal separator of the numbers printed
};
DocumentLanguage documentLanguage(const QString& code);

// Runs hpc-calc once per example project and keeps its JSON answer.
class ExampleResults {
public:
    ExampleResults(QString hpcCalc, QString examplesDir, DocumentLanguage language);
    // The value of one example placeholder ("FILE:display.BOX"); an error text in
    // `error` when the example cannot be run or the field does not exist.
    QString value(const QString& reference, QString* error);

private:
    QString hpcCalc_;
    QString examplesDir_;
    DocumentLanguage language_;
    QMap<QString, QByteArray> answers_;
    QByteArray answerFor(const QString& fileName, QString* error);
};

struct FillResult {
    QString text;
    QStringList errors;
};

// Replaces every placeholder of the template.
FillResult fillTemplate(const QString& templateText, ExampleResults& examples, const DocumentLanguage& language,
                        const QString& version);

// Compares the example numbers of a built document with a fresh run of hpc-calc:
// the template, with its placeholders as wildcards, must match the built text
// whole, and each example placeholder must have today's value. Returns the
// differences found, empty when the built document is current.
QStringList checkBuiltDocument(const QString& templateText, const QString& builtText, ExampleResults& examples);

} // namespace docbuild
