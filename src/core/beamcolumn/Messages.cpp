#include "beamcolumn/Messages.h"

namespace hpc::beamcolumn::messages {

const char* thinJacketQuestion(std::int16_t lingua)
{
    return byLanguage(lingua,
        "Attenzione è consigliato uno spessore minimo di Strativ HPC non inferiore a 10 mm. Continuare con questo spessore?",
        "¡Atención! Se sugiere un espesor mínimo de 10 mm de Strativ HPC. Continuar con este grosor ?",
        "Attention! Minimum 10 mm thickness of Sartiv HPC is suggested. Continue with this thickness??");
}

std::optional<Message> existingAxialLoadTooHigh(std::int16_t lingua, const std::string& nrd_kN)
{
    const char* title = byLanguage(lingua, "Il valore dello sforzo normale sollecitante è troppo elevato!",
                                   "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!");
    const char* text = byLanguage(lingua, "Lo sforzo Normale massimo della sezione non rinforzata è ",
                                  "Esfuerzo Normal previa el refuerzo es",
                                  "Maximum Axial load of Unreinforced section is ");
    if (!title)
        return std::nullopt;
    return Message{MessageKind::Warning, title, text + nrd_kN + " kN"};
}

std::optional<Message> jacketedAxialLoadTooHigh(std::int16_t lingua, const std::string& nrdMax_kN)
{
    const char* title = byLanguage(lingua, "Il valore dello Sforzo Normale sollecitante è troppo elevato!",
                                   "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!");
    const char* text = byLanguage(lingua, "Lo Sforzo Normale massimo della sezione rinforzata è ",
                                  "El Esfuerzo Normal máximo de la sección reforzada es ",
                                  "Maximum Axial load of Reinforced section is ");
    if (!title)
        return std::nullopt;
    return Message{MessageKind::Warning, title, text + nrdMax_kN + " kN"};
}

const char* strutCrushed(std::int16_t lingua)
{
    return byLanguage(lingua,
        "La tensione nel cls compresso è maggiore della massima compressione di calcolo. Verificare NTC 4 4.1.2.1.3.2",
        "La tensión en el hormigón comprimido es mayor que la máxima compresión de cálculo. Compruebe NTC 4 4.1.2.1.3.2",
        "The tension in the compressed concrete is greater than the maximum compression of calculation. Check NTC 4 4.1.2.1.3.2");
}

std::string equivalentStirrups(const std::string& vrd_kN)
{
    return "Utilizzando il metodo delle staffe equivalneti la resitenza al taglio trazione della sezione "
           "rinforzata (staffe + HPC) è pari a " + vrd_kN + " kN";
}

std::string projectNotSaved(std::int16_t lingua)
{
    const char* t = byLanguage(lingua, "Il progetto non è stato salvato.", "El proyecto no se ha guardado.",
                               "The project was not saved.");
    return t ? t : "Il progetto non è stato salvato.";
}

std::string projectNotOpened(std::int16_t lingua)
{
    const char* t = byLanguage(lingua, "Il file non è un progetto Strativ HPC leggibile; nulla è stato modificato.",
                               "El archivo no es un proyecto Strativ HPC legible; no se ha modificado nada.",
                               "The file is not a readable Strativ HPC project; nothing was changed.");
    return t ? t : "Il file non è un progetto Strativ HPC leggibile; nulla è stato modificato.";
}

} // namespace hpc::beamcolumn::messages
