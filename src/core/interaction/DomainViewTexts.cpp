/*
 * Builds the viewer's captions, the safety-factor line and the workbook messages in the interface
 * language. Fixed texts come either from a switch on the language or from pick, which falls back
 * to the Italian text. lambdaText is shared by every line that shows lambda. It writes lambda as a
 * plain two-decimal number, or as a mantissa with a power of ten when the size falls outside the
 * plain bounds.
 */
#include "interaction/DomainViewTexts.h"

#include <cmath>

#include "runtime/Format.h"
#include "session/Session.h"

namespace hpc {

namespace {

// Lambda is written as a plain decimal within these bounds, otherwise in powers
// of ten: a point very near the origin would give hundreds of digits, one far
// outside only "0,00".
constexpr double kLambdaPlainLow = 0.01, kLambdaPlainHigh = 1e6;

// Italian for languages 0 and 1.
const char* pick(std::int16_t language, const char* it, const char* es, const char* en)
{
    const char* text = byLanguage(language, it, es, en);
    // A null from byLanguage falls back to the Italian text, so callers always get a string.
    return text ? text : it;
}

} // namespace

std::string lambdaText(double lambda, char decimalSeparator)
{
    // Infinity is the lambda of a design point at the origin.
    if (std::isinf(lambda)) return "\u221e";
    if (std::isnan(lambda)) return "?";
    const double size = std::fabs(lambda);
    // Zero skips the power form because log10(0) has no finite value; it gives the plain "0.00".
    if (size != 0 && (size < kLambdaPlainLow || size >= kLambdaPlainHigh)) {
        // Three significant digits and the power of ten, the mantissa cut as above.
        int exponent = static_cast<int>(std::floor(std::log10(size)));
        double mantissa = size / std::pow(10.0, exponent);
        // log10 rounding can leave the mantissa at 10 or just under 1; moving one power keeps it
        // in [1, 10).
        if (mantissa >= 10) {
            mantissa /= 10;
            ++exponent;
        } else if (mantissa < 1) {
            mantissa *= 10;
            --exponent;
        }
        // The mantissa is taken from the size, so the sign is added separately. For 2.5e-5 the
        // mantissa is 2.5 and the exponent is -5, giving the power "E-5".
        const std::string sign = lambda < 0 ? "-" : "";
        const std::string power = exponent < 0 ? "E-" + std::to_string(-exponent) : "E+" + std::to_string(exponent);
        return sign + runtime::format(std::floor(mantissa * 100) / 100, "0.00", decimalSeparator) + power;
    }
    // floor of lambda*100 cuts rather than rounds, so 1.278 shows 1.27.
    return runtime::format(std::floor(lambda * 100) / 100, "0.00", decimalSeparator);
}

DomainViewCaptions domainViewCaptions(std::int16_t language)
{
    // Any language other than Spanish or English gets the Italian captions.
    switch (language) {
    case Spanish: return {"Dominio de Interacción", "Verificación", "Abrir .xls", "Mostrar"};
    case English: return {"Interaction Domain", "Verify", "Open .xls", "Show"};
    default: return {"Dominio di Interazione", "VERIFICA", "Apri in .xls", "VISUALIZZA"};
    }
}

std::string safetyFactorLine(std::int16_t language, bool strengthened, const SafetyFactor& factor,
                             char decimalSeparator)
{
    const std::string section =
        strengthened ? pick(language, "Sezione rinforzata", "Sección reforzada", "Strengthened section")
                     : pick(language, "Sezione non rinforzata", "Sección no reforzada", "Unstrengthened section");
    const std::string verdict = factor.inside ? pick(language, "verificata", "verificada", "verified")
                                              : pick(language, "NON verificata", "NO verificada", "NOT verified");
    // The verdict follows factor.inside, not the shortened lambda text.
    return section + ": \u03bb = " + lambdaText(factor.lambda, decimalSeparator) + " (" + verdict + ")";
}

std::string workbookNotOpenedText(std::int16_t language, const std::string& path)
{
    return pick(language, "Il foglio di calcolo è stato salvato in:\n", "La hoja de cálculo se ha guardado en:\n",
                "The spreadsheet has been saved to:\n") +
           path +
           pick(language, "\nNessun programma ha potuto aprirlo.", "\nNingún programa ha podido abrirla.",
                "\nNo program could open it.");
}

std::string workbookNotWrittenText(std::int16_t language, const std::string& path, const std::string& reason)
{
    return pick(language, "Impossibile scrivere il foglio di calcolo:\n",
                "No se ha podido escribir la hoja de cálculo:\n", "The spreadsheet could not be written:\n") +
           path + "\n" + reason;
}

} // namespace hpc
