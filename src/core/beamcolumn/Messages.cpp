#include "beamcolumn/Messages.h"

namespace hpc::beamcolumn::messages {

namespace {

struct ByLanguage {
    const char* it;
    const char* es;
    const char* en;
};

// An axial-load warning: the language's title, its text, the value and " kN";
// nothing while no language has been chosen.
std::optional<Message> axialLoadWarning(std::int16_t lingua, ByLanguage title, ByLanguage text,
                                        const std::string& value_kN)
{
    const char* t = byLanguage(lingua, title.it, title.es, title.en);
    if (!t) return std::nullopt;
    return Message{MessageKind::Warning, t, byLanguage(lingua, text.it, text.es, text.en) + value_kN + " kN"};
}

} // namespace

std::optional<Message> existingAxialLoadTooHigh(std::int16_t lingua, const std::string& nrd_kN)
{
    return axialLoadWarning(lingua,
                            {"Il valore dello sforzo normale sollecitante è troppo elevato!",
                             "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!"},
                            {"Lo sforzo Normale massimo della sezione non rinforzata è ",
                             "Esfuerzo Normal previa el refuerzo es", "Maximum Axial load of Unreinforced section is "},
                            nrd_kN);
}

std::optional<Message> jacketedAxialLoadTooHigh(std::int16_t lingua, const std::string& nrdMax_kN)
{
    return axialLoadWarning(lingua,
                            {"Il valore dello Sforzo Normale sollecitante è troppo elevato!",
                             "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!"},
                            {"Lo Sforzo Normale massimo della sezione rinforzata è ",
                             "El Esfuerzo Normal máximo de la sección reforzada es ",
                             "Maximum Axial load of Reinforced section is "},
                            nrdMax_kN);
}

const char* strutCrushed(std::int16_t lingua)
{
    return byLanguage(
        lingua,
        "La tensione nel cls compresso è maggiore della massima compressione di calcolo. Verificare NTC 4 4.1.2.1.3.2",
        "La tensión en el hormigón comprimido es mayor que la máxima compresión de cálculo. Compruebe NTC 4 "
        "4.1.2.1.3.2",
        "The tension in the compressed concrete is greater than the maximum compression of calculation. Check NTC 4 "
        "4.1.2.1.3.2");
}

std::string equivalentStirrups(const std::string& vrd_kN)
{
    return "Utilizzando il metodo delle staffe equivalneti la resitenza al taglio trazione della sezione "
           "rinforzata (staffe + HPC) è pari a " +
           vrd_kN + " kN";
}

std::string slabTooDeep(std::int16_t lingua)
{
    return hpc::messages::italianByDefault(
        lingua, "Attenzione! L'altezza del solaio deve essere minore dell'altezza della trave.",
        "¡Atención! El espesor del forjado debe ser menor que el canto de la viga.",
        "Attention! The floor thickness must be smaller than the beam height.");
}

} // namespace hpc::beamcolumn::messages
