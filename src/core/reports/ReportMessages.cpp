/*
 * Builds the print command's user messages. Each function picks one of three templates through
 * messages::italianByDefault, passed in Italian, Spanish and English order. It then fills the
 * template's "%1" and "%2" with the caller's values. The file-name prefix is chosen by a direct
 * language test.
 */
#include "reports/ReportMessages.h"

#include "session/SharedMessages.h"

namespace hpc::reports {

namespace {

// Replaces "%1", "%2" in order.
std::string fill(std::string text, const std::string& first, const std::string& second = {})
{
    // Only the first occurrence of each marker is replaced; a template without a marker is
    // returned unchanged, and an omitted second value fills "%2" with nothing.
    if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
    if (auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
}

} // namespace

std::string reportWritten(std::int16_t language, const std::string& folder, const std::string& baseName)
{
    // With folder "out" and base name "Relazione_pilastro", the English template gives "Report
    // saved in out: Relazione_pilastro (.odt and .pdf)".
    return fill(messages::italianByDefault(language, "Relazione salvata in %1: %2 (.odt e .pdf)",
                                           "Informe guardado en %1: %2 (.odt y .pdf)",
                                           "Report saved in %1: %2 (.odt and .pdf)"),
                folder, baseName);
}

std::string reportNotOpened(std::int16_t language, const std::string& documentPath, const std::string& pdfPath)
{
    // The two paths each land on their own line after the sentence.
    return fill(messages::italianByDefault(
                    language,
                    "Nessun programma disponibile per aprire la relazione. La relazione è stata salvata in:\n%1\n%2",
                    "No hay ningún programa disponible para abrir el informe. El informe se ha guardado en:\n%1\n%2",
                    "No program is available to open the report. The report has been saved as:\n%1\n%2"),
                documentPath, pdfPath);
}

std::string reportNotWritten(std::int16_t language, const std::string& folder, const std::string& reason)
{
    return fill(messages::italianByDefault(language, "Impossibile scrivere la relazione nella cartella %1:\n%2",
                                           "No se ha podido escribir el informe en la carpeta %1:\n%2",
                                           "The report could not be written to the folder %1:\n%2"),
                folder, reason);
}

// Only the Italian value gives "Relazione"; every other language value, English included, gives
// "Informe".
const char* reportFilePrefix(std::int16_t language) { return language == Italian ? "Relazione" : "Informe"; }

} // namespace hpc::reports
