/*
 * Builds the floor window's user texts by choosing the Italian, Spanish or English variant for the
 * session language, through the shared helpers italianByDefault and byLanguage. Captions and
 * status-bar texts come back as plain strings. The topping question and the thick-topping warning
 * come back as Message values titled with the application title. malformedProjectLine appends the
 * offending line number to the chosen text.
 */
#include "floor/FloorMessages.h"

#include "session/Session.h"
#include "session/SharedMessages.h"

namespace hpc::floor::messages {

using hpc::messages::italianByDefault;

std::string tensionZoneCaption(std::int16_t language)
{
    return italianByDefault(language, "Zona Tesa", "Zona Tracionada", "Tensile Area");
}

std::string compressionZoneCaption(std::int16_t language)
{
    return italianByDefault(language, "Zona Compressa", "Zona Comprimida", "Compressive Area");
}

Message thinToppingQuestion()
{
    // The Italian language constant is passed whatever the session language, so this question
    // reads the same in every language.
    return {MessageKind::Question, kApplicationTitle, hpc::messages::thinLayerQuestion(Italian)};
}

std::optional<Message> thickToppingWarning(std::int16_t language)
{
    const char* text =
        byLanguage(language, "Attenzione per spessori superiori a 40 mm è consigliato l'uso di una armatura aggiuntiva",
                   "¡Atención! Con un espesor mayor de 40 mm de Sartiv HPC se sugiere el uso de rejilla metálica",
                   "Attention! With thickness greater than 40 mm of Strativ HPC is suggested the use of metallic grid");
    // byLanguage gives a null pointer when it has no text for the language; then no message is
    // returned and no warning is shown.
    if (!text) return std::nullopt;
    return Message{MessageKind::Info, kApplicationTitle, text};
}

std::string slabTooDeep(std::int16_t language)
{
    return italianByDefault(language,
                            "Attenzione! L'altezza della soletta deve essere minore dell'altezza del travetto.",
                            "¡Atención! El canto del ala debe ser menor que el canto del alma.",
                            "Attention! The slab height must be smaller than the web height.");
}

std::string slabNarrowerThanWeb(std::int16_t language)
{
    return italianByDefault(language,
                            "Attenzione! La larghezza della soletta non può essere minore della larghezza dell'anima.",
                            "¡Atención! La base del ala no puede ser menor que la base del alma.",
                            "Attention! The slab width cannot be smaller than the web width.");
}

std::string malformedProjectLine(std::int16_t language, int line)
{
    return italianByDefault(language, "Progetto Floor non valido alla riga ", "Proyecto Floor no válido en la línea ",
                            "Invalid Floor project at line ") +
           std::to_string(line) + ".";
}

} // namespace hpc::floor::messages
