/*
 * Builds the warning and notice texts of the beam/column analysis, each in Italian, Spanish and
 * English, picked by the session's language code. The axial-load warnings all go through one
 * helper that pairs a title with a text and appends the caller's value in kN. The plain notices
 * return the language's text directly. The equivalent-stirrup text takes no language, and the slab
 * message uses a different lookup from the rest.
 */
#include "beamcolumn/Messages.h"

namespace hpc::beamcolumn::messages {

namespace {

// One string per language, passed by value, and handed to byLanguage in the order it, es, en.
struct ByLanguage {
    const char* it;
    const char* es;
    const char* en;
};

// An axial-load warning: the language's title, its text, the value and " kN";
// nothing while no language has been chosen.
std::optional<Message> axialLoadWarning(std::int16_t language, ByLanguage title, ByLanguage text,
                                        const std::string& value_kN)
{
    // Only the title lookup decides whether a message is produced. The text is then looked up with
    // the same language, so the two always match.
    const char* t = byLanguage(language, title.it, title.es, title.en);
    if (!t) return std::nullopt;
    // The value arrives already formatted by the caller. For example, a value of "1250" yields the
    // text followed by "1250 kN".
    return Message{MessageKind::Warning, t, byLanguage(language, text.it, text.es, text.en) + value_kN + " kN"};
}

} // namespace

// Warning for the unreinforced section when the acting axial load exceeds its maximum; the caller
// passes that maximum in kN.
std::optional<Message> existingAxialLoadTooHigh(std::int16_t language, const std::string& nrd_kN)
{
    return axialLoadWarning(language,
                            {"Il valore dello sforzo normale sollecitante è troppo elevato!",
                             "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!"},
                            {"Lo sforzo Normale massimo della sezione non rinforzata è ",
                             "Esfuerzo Normal previa el refuerzo es", "Maximum Axial load of Unreinforced section is "},
                            nrd_kN);
}

// Same warning for the jacketed section; the value shown is its NRd_max in kN.
std::optional<Message> jacketedAxialLoadTooHigh(std::int16_t language, const std::string& nrdMax_kN)
{
    return axialLoadWarning(language,
                            {"Il valore dello Sforzo Normale sollecitante è troppo elevato!",
                             "Esfuerzo Normal Solicitante es Excesivo!", "Exsisting Axial Load is Excessive!"},
                            {"Lo Sforzo Normale massimo della sezione rinforzata è ",
                             "El Esfuerzo Normal máximo de la sección reforzada es ",
                             "Maximum Axial load of Reinforced section is "},
                            nrdMax_kN);
}

// Tension-side counterpart for the unreinforced section; the value is its minimum (tensile) axial
// capacity, passed in kN.
std::optional<Message> existingTensionBeyondCapacity(std::int16_t language, const std::string& capacity_kN)
{
    return axialLoadWarning(language,
                            {"Il valore dello sforzo normale di trazione è troppo elevato!",
                             "¡Esfuerzo Normal de tracción excesivo!", "Tensile Axial Load is Excessive!"},
                            {"Lo sforzo Normale minimo (trazione) della sezione non rinforzata è ",
                             "El Esfuerzo Normal mínimo (tracción) de la sección sin refuerzo es ",
                             "Minimum (tensile) Axial load of Unreinforced section is "},
                            capacity_kN);
}

// Tension-side warning for the jacketed section, paired with the capacity from
// jacketedTensileCapacity after conversion to kN.
std::optional<Message> jacketedTensionBeyondCapacity(std::int16_t language, const std::string& capacity_kN)
{
    return axialLoadWarning(language,
                            {"Il valore dello Sforzo Normale di trazione è troppo elevato!",
                             "¡Esfuerzo Normal de tracción excesivo!", "Tensile Axial Load is Excessive!"},
                            {"Lo Sforzo Normale minimo (trazione) della sezione rinforzata è ",
                             "El Esfuerzo Normal mínimo (tracción) de la sección reforzada es ",
                             "Minimum (tensile) Axial load of Reinforced section is "},
                            capacity_kN);
}

// Returns byLanguage's pointer as it is, so callers receive whatever that lookup gives for a
// language code it does not match.
const char* axisOutsideSection(std::int16_t language)
{
    return byLanguage(language,
                      "Sezione non rinforzata: l'asse neutro cade fuori dalla sezione; il momento resistente è "
                      "quello del dominio M-N allo sforzo normale sollecitante.",
                      "Sección sin refuerzo: el eje neutro cae fuera de la sección; el momento resistente es el del "
                      "dominio M-N con el esfuerzo normal solicitante.",
                      "Unreinforced section: the neutral axis lies outside the section; the resisting moment is "
                      "that of the M-N domain at the acting axial load.");
}

// Notice shown when the jacketed section's resisting moment is capped at the M-N domain value for
// the acting axial load.
const char* momentLimitedToDomain(std::int16_t language)
{
    return byLanguage(language,
                      "Sezione rinforzata: il momento resistente è limitato a quello del dominio M-N allo sforzo "
                      "normale sollecitante.",
                      "Sección reforzada: el momento resistente se limita al del dominio M-N con el esfuerzo normal "
                      "solicitante.",
                      "Reinforced section: the resisting moment is limited to that of the M-N domain at the acting "
                      "axial load.");
}

const char* strutCrushed(std::int16_t language)
{
    return byLanguage(
        language,
        "La tensione nel cls compresso è maggiore della massima compressione di calcolo. Verificare NTC 4 4.1.2.1.3.2",
        "La tensión en el hormigón comprimido es mayor que la máxima compresión de cálculo. Compruebe NTC 4 "
        "4.1.2.1.3.2",
        "The tension in the compressed concrete is greater than the maximum compression of calculation. Check NTC 4 "
        "4.1.2.1.3.2");
}

// Takes no language, so this text is always Italian; only the shear value in kN is inserted.
std::string equivalentStirrups(const std::string& vrd_kN)
{
    return "Utilizzando il metodo delle staffe equivalneti la resitenza al taglio trazione della sezione "
           "rinforzata (staffe + HPC) è pari a " +
           vrd_kN + " kN";
}

// Unlike the other lookups, this goes through italianByDefault and returns an owned std::string,
// which the input check passes to inputs.rejects.
std::string slabTooDeep(std::int16_t language)
{
    return hpc::messages::italianByDefault(
        language, "Attenzione! L'altezza del solaio deve essere minore dell'altezza della trave.",
        "¡Atención! El espesor del forjado debe ser menor que el canto de la viga.",
        "Attention! The floor thickness must be smaller than the beam height.");
}

} // namespace hpc::beamcolumn::messages
