/*
 * Builds the Italian, Spanish and English texts shared by both module windows. Each text is picked
 * by byLanguage, and most go through italianByDefault so that an unset language still gets a
 * caption.
 */
#include "shell/SharedMessages.h"

namespace hpc::messages {

std::string italianByDefault(std::int16_t lingua, const char* it, const char* es, const char* en)
{
    const char* text = byLanguage(lingua, it, es, en);
    // When byLanguage yields no text for this language, the Italian one is returned instead.
    return text ? text : it;
}

const char* thinLayerQuestion(std::int16_t lingua)
{
    // Calls byLanguage directly rather than through italianByDefault, so no Italian fallback
    // applies and the caller receives the raw pointer.
    return byLanguage(lingua,
                      "Attenzione è consigliato uno spessore minimo di Strativ HPC non inferiore a 10 mm. Continuare "
                      "con questo spessore?",
                      "¡Atención! Se sugiere un espesor mínimo de 10 mm de Strativ HPC. Continuar con este grosor ?",
                      "Attention! Minimum 10 mm thickness of Sartiv HPC is suggested. Continue with this thickness??");
}

std::string calculationNotCompleted(std::int16_t lingua, const std::string& description)
{
    // The error description sits between two halves, each chosen by language. Example: English
    // with "Division by zero" gives "Attention! Calculation not completed (Division by zero):
    // results that were not calculated are left empty."
    return italianByDefault(lingua, "Attenzione! Calcolo non completato (", "¡Atención! Cálculo no completado (",
                            "Attention! Calculation not completed (") +
           description +
           italianByDefault(lingua, "): i risultati non calcolati sono lasciati vuoti.",
                            "): los resultados no calculados se dejan vacíos.",
                            "): results that were not calculated are left empty.");
}

std::string notANumber(std::int16_t lingua)
{
    // Shown in the status bar when a box's text cannot be read as a number.
    return italianByDefault(lingua, "Attenzione! Il campo selezionato non contiene un numero valido.",
                            "¡Atención! El campo seleccionado no contiene un número válido.",
                            "Attention! The selected field does not hold a valid number.");
}

std::string projectNotSaved(std::int16_t lingua)
{
    // Opens the save-error box; ProjectFileCommands puts the file name and the reason on the lines
    // below.
    return italianByDefault(lingua, "Il progetto non è stato salvato.", "El proyecto no se ha guardado.",
                            "The project was not saved.");
}

std::string projectNotOpened(std::int16_t lingua)
{
    // Opens the box for any project that cannot be read or loaded; the reason follows on a line
    // after the file name.
    return italianByDefault(lingua, "Il file non è un progetto Strativ HPC leggibile; nulla è stato modificato.",
                            "El archivo no es un proyecto Strativ HPC legible; no se ha modificado nada.",
                            "The file is not a readable Strativ HPC project; nothing was changed.");
}

std::string floorProjectInBeamColumn(std::int16_t lingua)
{
    // Shown above the file name when the beam/column window refuses a floor project, pointing to
    // the menu command that switches module.
    return italianByDefault(
        lingua,
        "Il file è un progetto di solaio: lo apre il modulo Solaio (menu \"Passa a Solaio\"). Nulla è stato "
        "modificato.",
        "El archivo es un proyecto de forjado: se abre en el módulo de forjados (menú \"Ir a forjados\"). No se ha "
        "modificado nada.",
        "The file is a floor project: the floor module opens it (menu \"Go to Floor\"). Nothing was changed.");
}

std::string beamColumnProjectInFloor(std::int16_t lingua)
{
    // The counterpart shown when the floor window refuses a beam or column project.
    return italianByDefault(lingua,
                            "Il file è un progetto di trave o pilastro: lo apre il modulo Trave/Pilastro (menu "
                            "\"Passa a Pilastro/Trave\"). Nulla è stato modificato.",
                            "El archivo es un proyecto de viga o pilar: se abre en el módulo de vigas y pilares (menú "
                            "\"Ir a Viga  Pilar\"). No se ha modificado nada.",
                            "The file is a beam or column project: the beam/column module opens it (menu \"Go to "
                            "Beams and Columns\"). Nothing was changed.");
}

} // namespace hpc::messages
