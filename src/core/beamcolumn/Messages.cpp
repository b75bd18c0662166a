#include "beamcolumn/Messages.h"

namespace hpc::beamcolumn::messages {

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

} // namespace hpc::beamcolumn::messages
