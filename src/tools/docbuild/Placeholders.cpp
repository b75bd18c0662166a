/*
 * Fills the {{…}} placeholders of a Markdown template and checks a built document against its
 * template. A placeholder can be the version, one of the material tables, or a
 * "file:section.field" reference. A reference is resolved by running the external calculator on an
 * example file and reading a value from its JSON output. ExampleResults caches each file's output,
 * so many references to one file run the calculator once. checkBuiltDocument splits the template
 * into its literal pieces, recovers what the built document has in place of each placeholder, and
 * compares the example values with freshly calculated ones.
 */
#include "Placeholders.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "MaterialTables.h"
#include "runtime/Format.h"

namespace docbuild {

namespace {

const QRegularExpression& placeholderPattern()
{
    // The pattern matches double braces around text without braces. Static storage compiles it
    // once, and callers trim the capture so that "{{ version }}" also matches.
    static const QRegularExpression pattern(QStringLiteral("\\{\\{([^{}]+)\\}\\}"));
    return pattern;
}

// "table:" names contain a colon too but are filled locally. Any other reference with a colon,
// such as "beam.hpc:record.Nsd/1000", is an example value.
bool isExampleReference(const QString& reference)
{
    return reference.contains(QLatin1Char(':')) && !reference.startsWith(QLatin1String("table:"));
}

QString recordNumber(double value, QChar separator)
{
    return QString::fromStdString(runtime::toText(value, static_cast<char>(separator.toLatin1())));
}

// "record.Nsd/1000": the field and its divisor (1 when none is written).
bool splitDivisor(const QString& path, QString* field, double* divisor)
{
    // With no slash, left(-1) keeps the whole path and the divisor stays 1. "Nsd/1000" gives Nsd
    // and 1000, while "Nsd/0" or a non-numeric divisor returns false.
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    *field = path.left(slash);
    *divisor = 1;
    if (slash < 0) return true;
    bool ok = false;
    *divisor = path.mid(slash + 1).toDouble(&ok);
    return ok && *divisor != 0;
}

} // namespace

// The numeric id is what the calculator receives with --language. An unknown code becomes Italian,
// with its code normalised to "it".
DocumentLanguage documentLanguage(const QString& code)
{
    if (code == QLatin1String("es")) return {code, 2, QLatin1Char(',')};
    if (code == QLatin1String("en")) return {code, 3, QLatin1Char('.')};
    return {QStringLiteral("it"), 1, QLatin1Char(',')};
}

ExampleResults::ExampleResults(QString hpcCalc, QString examplesDir, DocumentLanguage language)
    : hpcCalc_(std::move(hpcCalc)), examplesDir_(std::move(examplesDir)), language_(std::move(language))
{
}

// The calculator gets up to 60 s. A timeout, a crash, exit code 1 or empty output counts as
// failure. Failures are not cached, so a later reference to the same file tries again. The
// temporary domain folder is deleted when the function returns.
QByteArray ExampleResults::answerFor(const QString& fileName, QString* error)
{
    if (answers_.contains(fileName)) return answers_.value(fileName);
    // The domain files of a column go to a folder of their own, never the user's.
    QTemporaryDir domainDir;
    QProcess run;
    run.start(hpcCalc_, {QStringLiteral("--json"), QStringLiteral("--separator"), QString(language_.separator),
                         QStringLiteral("--language"), QString::number(language_.language),
                         QStringLiteral("--domain-dir"), domainDir.path(), QDir(examplesDir_).filePath(fileName)});
    const bool finished = run.waitForFinished(60000);
    const QByteArray answer = run.readAllStandardOutput().trimmed();
    if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() == 1 || answer.isEmpty()) {
        *error = QStringLiteral("hpc-calc could not calculate %1: %2")
                     .arg(fileName, QString::fromLocal8Bit(run.readAllStandardError()).trimmed());
        return {};
    }
    answers_.insert(fileName, answer);
    return answer;
}

// The text before the first colon names the file, and the rest is split at every '.'.
// "display.key" returns the calculator's string as is. "record.field" or "record.field/divisor"
// returns the number divided and written with the language's separator. A divisor written with a
// decimal point splits into three parts and ends at the error below.
QString ExampleResults::value(const QString& reference, QString* error)
{
    const qsizetype colon = reference.indexOf(QLatin1Char(':'));
    const QString fileName = reference.left(colon);
    const QStringList path = reference.mid(colon + 1).split(QLatin1Char('.'));
    const QByteArray answer = answerFor(fileName, error);
    if (answer.isEmpty()) return {};
    // Output that is not a JSON object gives an empty object, so every lookup falls through to the
    // error.
    const QJsonObject object = QJsonDocument::fromJson(answer).object();
    if (path.size() == 2 && path[0] == QLatin1String("display")) {
        const QJsonValue text = object.value(path[0]).toObject().value(path[1]);
        if (text.isString()) return text.toString();
    } else if (path.size() == 2 && path[0] == QLatin1String("record")) {
        QString field;
        double divisor = 1;
        const QJsonValue number =
            splitDivisor(path[1], &field, &divisor) ? object.value(path[0]).toObject().value(field) : QJsonValue();
        if (number.isDouble()) return recordNumber(number.toDouble() / divisor, language_.separator);
    }
    *error = QStringLiteral("no value for {{%1}}").arg(reference);
    return {};
}

// The text between matches is copied unchanged. A placeholder that fails adds its error and
// contributes no text, and the walk goes on, so one pass reports every bad placeholder.
FillResult fillTemplate(const QString& templateText, ExampleResults& examples, const DocumentLanguage& language,
                        const QString& version)
{
    FillResult result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : placeholderPattern().globalMatch(templateText)) {
        result.text += templateText.mid(done, m.capturedStart() - done);
        done = m.capturedEnd();
        const QString reference = m.captured(1).trimmed();
        QString error;
        if (reference == QLatin1String("version"))
            result.text += version;
        else if (reference == QLatin1String("table:jacket-hpc"))
            result.text += jacketHpcTable(language);
        else if (reference == QLatin1String("table:floor-hpc"))
            result.text += floorHpcTable(language);
        else if (isExampleReference(reference))
            result.text += examples.value(reference, &error);
        else
            error = QStringLiteral("unknown placeholder {{%1}}").arg(reference);
        if (!error.isEmpty()) result.errors << error;
    }
    // The template text after the last placeholder, or the whole template when there is none.
    result.text += templateText.mid(done);
    return result;
}

namespace {

// The text each placeholder of the template stands for in the built document:
// the literal pieces must follow one another in order, and a placeholder takes
// what lies before the next piece's first occurrence (the last piece ends the
// document). Walked piece by piece: one regular expression of a whole guide
// grows beyond what the expression engine compiles.
std::optional<QStringList> placeholderTexts(const QStringList& pieces, const QString& builtText)
{
    // Worked example: the pieces "A ", " B " and " C" against "A 1 B 2 C" yield "1" and "2".
    // Middle pieces take their first occurrence after the previous one, and the last piece must
    // end the text without overlapping what was already matched.
    if (!builtText.startsWith(pieces.front())) return std::nullopt;
    qsizetype at = pieces.front().size();
    QStringList captured;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        qsizetype found = -1;
        if (i + 1 == pieces.size()) {
            if (builtText.size() - piece.size() >= at && builtText.endsWith(piece))
                found = builtText.size() - piece.size();
        } else {
            found = builtText.indexOf(piece, at);
        }
        if (found < 0) return std::nullopt;
        captured << builtText.mid(at, found - at);
        at = found + piece.size();
    }
    // A template without placeholders must equal the built text exactly.
    if (pieces.size() == 1 && at != builtText.size()) return std::nullopt;
    return captured;
}

} // namespace

// Pieces and references come from the same pattern as fillTemplate, so captured text i belongs to
// reference i. Only example references are compared; the version and tables are not checked, and a
// failure to recalculate is reported as a difference.
QStringList checkBuiltDocument(const QString& templateText, const QString& builtText, ExampleResults& examples)
{
    QStringList pieces;
    QStringList references;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : placeholderPattern().globalMatch(templateText)) {
        pieces << templateText.mid(done, m.capturedStart() - done);
        references << m.captured(1).trimmed();
        done = m.capturedEnd();
    }
    pieces << templateText.mid(done);
    const std::optional<QStringList> built = placeholderTexts(pieces, builtText);
    if (!built) return {QStringLiteral("the built document does not follow its template")};
    QStringList differences;
    for (qsizetype i = 0; i < references.size(); ++i) {
        if (!isExampleReference(references[i])) continue;
        QString error;
        const QString today = examples.value(references[i], &error);
        const QString& printed = (*built)[i];
        if (!error.isEmpty())
            differences << error;
        else if (printed != today)
            differences << QStringLiteral("{{%1}}: the document says \"%2\", hpc-calc says \"%3\"")
                               .arg(references[i], printed, today);
    }
    return differences;
}

} // namespace docbuild
