/*
 * Builds the user-facing texts shared by the modules in Italian, Spanish and English, chosen by
 * the session's language code through byLanguage. Most functions fall back to the Italian text
 * when no language has been chosen, so they always return a text; thinLayerQuestion instead
 * returns nullptr then. The "calculation not completed" prefixes both build that message and
 * recognise it later in a status caption, so the two stay in step. calculationInterruption
 * combines that check with a scan of the messages shown during a calculation.
 */
#include "session/SharedMessages.h"

#include "project/LineFile.h"

namespace hpc::messages {

// byLanguage gives nullptr for language 0 or any code other than 1 to 3; the Italian text stands
// in then, so language 0 yields the Italian string.
std::string italianByDefault(std::int16_t language, const char* it, const char* es, const char* en)
{
    const char* text = byLanguage(language, it, es, en);
    return text ? text : it;
}

const char* thinLayerQuestion(std::int16_t language)
{
    // Unlike the other texts here, this returns nullptr for language 0 or an unknown code, so a
    // caller must check for nullptr before showing it.
    return byLanguage(language,
                      "Attenzione è consigliato uno spessore minimo di Strativ HPC non inferiore a 10 mm. Continuare "
                      "con questo spessore?",
                      "¡Atención! Se sugiere un espesor mínimo de 10 mm de Strativ HPC. Continuar con este grosor ?",
                      "Attention! Minimum 10 mm thickness of Sartiv HPC is suggested. Continue with this thickness??");
}

namespace {
// These prefixes open the message built by calculationNotCompleted and are what
// isCalculationNotCompleted looks for; changing one changes both.
constexpr const char* kNotCompletedIt = "Attenzione! Calcolo non completato (";
constexpr const char* kNotCompletedEs = "¡Atención! Cálculo no completado (";
constexpr const char* kNotCompletedEn = "Attention! Calculation not completed (";
} // namespace

bool isCalculationNotCompleted(const std::string& caption)
{
    // rfind from position 0 matches only at the very start, so a caption holding the prefix
    // elsewhere is not taken as an interruption.
    for (const char* start : {kNotCompletedIt, kNotCompletedEs, kNotCompletedEn})
        if (caption.rfind(start, 0) == 0) return true;
    return false;
}

std::optional<std::string> calculationInterruption(const std::vector<Message>& shown, std::size_t firstShown,
                                                   const std::string& statusCaption)
{
    // Only messages from firstShown on count; the first error among them is returned, even when
    // later errors follow it.
    for (std::size_t i = firstShown; i < shown.size(); ++i)
        if (shown[i].kind == MessageKind::Error) return shown[i].text;
    // With no error message, a status caption that starts with a not-completed prefix in any of
    // the three languages reports the interruption, and the whole caption becomes the text.
    if (isCalculationNotCompleted(statusCaption)) return statusCaption;
    return std::nullopt;
}

std::string calculationNotCompleted(std::int16_t language, const std::string& description)
{
    // The description sits between the prefix ending in '(' and the closing text starting with
    // ')': English with "Overflow" gives "Attention! Calculation not completed (Overflow): results
    // that were not calculated are left empty."
    return italianByDefault(language, kNotCompletedIt, kNotCompletedEs, kNotCompletedEn) + description +
           italianByDefault(language, "): i risultati non calcolati sono lasciati vuoti.",
                            "): los resultados no calculados se dejan vacíos.",
                            "): results that were not calculated are left empty.");
}

std::string notANumber(std::int16_t language)
{
    return italianByDefault(language, "Attenzione! Il campo selezionato non contiene un numero valido.",
                            "¡Atención! El campo seleccionado no contiene un número válido.",
                            "Attention! The selected field does not hold a valid number.");
}

std::string coverTooDeep(std::int16_t language)
{
    return italianByDefault(language,
                            "Attenzione! Il copriferro deve essere minore della metà dell'altezza della sezione.",
                            "¡Atención! El recubrimiento debe ser menor que la mitad del canto de la sección.",
                            "Attention! The cover must be smaller than half the section height.");
}

std::string wholeNumbersOnly(std::int16_t language)
{
    return italianByDefault(language,
                            "Attenzione! Questo campo accetta solo numeri interi (senza virgola, punto o lettere).",
                            "¡Atención! Este campo solo acepta números enteros (sin coma, punto ni letras).",
                            "Attention! This box accepts whole numbers only (no comma, point or letters).");
}

std::string positiveNumbersOnly(std::int16_t language)
{
    return italianByDefault(language,
                            "Attenzione! Questo campo accetta solo numeri positivi (cifre e virgola decimale).",
                            "¡Atención! Este campo solo acepta números positivos (cifras y coma decimal).",
                            "Attention! This box accepts positive numbers only (digits and a decimal comma).");
}

std::string projectNotSaved(std::int16_t language)
{
    return italianByDefault(language, "Il progetto non è stato salvato.", "El proyecto no se ha guardado.",
                            "The project was not saved.");
}

SaveChangesQuestion saveChangesQuestion(std::int16_t language)
{
    // Aggregate initialisation fills the question, then the Save, Don't Save and Cancel labels, in
    // the order of SaveChangesQuestion's members.
    return {italianByDefault(language, "Salvare le modifiche al progetto?", "¿Guardar los cambios del proyecto?",
                             "Save the changes to the project?"),
            italianByDefault(language, "Salva", "Guardar", "Save"),
            italianByDefault(language, "Non salvare", "No guardar", "Don't Save"),
            italianByDefault(language, "Annulla", "Cancelar", "Cancel")};
}

std::string projectNotOpened(std::int16_t language)
{
    return italianByDefault(language, "Il file non è un progetto Strativ HPC leggibile; nulla è stato modificato.",
                            "El archivo no es un proyecto Strativ HPC legible; no se ha modificado nada.",
                            "The file is not a readable Strativ HPC project; nothing was changed.");
}

std::string floorProjectInBeamColumn(std::int16_t language)
{
    return italianByDefault(
        language,
        "Il file è un progetto di solaio: lo apre il modulo Solaio (menu \"Passa a Solaio\"). Nulla è stato "
        "modificato.",
        "El archivo es un proyecto de forjado: se abre en el módulo de forjados (menú \"Ir a forjados\"). No se ha "
        "modificado nada.",
        "The file is a floor project: the floor module opens it (menu \"Go to Floor\"). Nothing was changed.");
}

std::string beamColumnProjectInFloor(std::int16_t language)
{
    return italianByDefault(language,
                            "Il file è un progetto di trave o pilastro: lo apre il modulo Trave/Pilastro (menu "
                            "\"Passa a Pilastro/Trave\"). Nulla è stato modificato.",
                            "El archivo es un proyecto de viga o pilar: se abre en el módulo de vigas y pilares (menú "
                            "\"Ir a Viga  Pilar\"). No se ha modificado nada.",
                            "The file is a beam or column project: the beam/column module opens it (menu \"Go to "
                            "Beams and Columns\"). Nothing was changed.");
}

std::string invalidProjectLine(std::int16_t language, std::size_t line)
{
    return italianByDefault(language, "Valore mancante o non valido alla riga ",
                            "Valor ausente o no válido en la línea ", "Missing or invalid value at line ") +
           std::to_string(line) + ".";
}

std::string readFailureText(std::int16_t language, const runtime::RuntimeError& error)
{
    // Only a FileRefused error gets a translated text here; any other RuntimeError shows its own
    // description unchanged.
    const auto* refused = dynamic_cast<const FileRefused*>(&error);
    if (!refused) return error.description();
    // NotRegularFile has its own text; every other reason falls through to the too-large message.
    if (refused->reason() == FileRefused::NotRegularFile)
        return italianByDefault(language, "Non è un file ordinario (una cartella, una pipe o un dispositivo).",
                                "No es un archivo normal (una carpeta, una tubería o un dispositivo).",
                                "Not a regular file (a folder, a pipe or a device).");
    return italianByDefault(language, "Il file è troppo grande per essere un progetto (più di 64 KiB).",
                            "El archivo es demasiado grande para ser un proyecto (más de 64 KiB).",
                            "The file is too large to be a project (more than 64 KiB).");
}

} // namespace hpc::messages
