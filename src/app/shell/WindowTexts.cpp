/*
 * Gives a window's widgets, actions and panels their texts in the chosen language. Each entry
 * names a child by its object name and gives the property to set and the text in three languages.
 * applyWindowTexts looks each name up among the window's children and sets a caption or tooltip
 * according to the object's kind. Module windows get a shared table first and then their own. The
 * design-action entries take their captions from action words and can also be read one at a time.
 */
#include "app/shell/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <string_view>

#include "app/shell/BorderedPanel.h"
#include "beamcolumn/DesignActionTexts.h"
#include "session/Session.h"

namespace hpcapp {

// The language choice rule is the one of the core (hpc::byLanguage), so the
// windows and the core messages pick their texts the same way.
const char* textOf(const WindowText& text, std::int16_t language)
{
    return hpc::byLanguage(language, text.italian, text.spanish, text.english);
}

namespace {

// Short aliases for the table rows below.
constexpr TextProperty C = TextProperty::Caption;
constexpr TextProperty T = TextProperty::Tooltip;

const std::array kModuleWindowTexts = {
    WindowText{"Apri", C, "Apri", "Abrir", "Open"},
    WindowText{"Salva", C, "Salva", "Guardar", "Save"},
    WindowText{"Stampa", C, "Stampa", "Imprimir", "Print"},
    WindowText{"pCalcola", C, "Calcola", "Cálculo", "Calculation"},
    WindowText{"asxPanel11", C, "Sezione NON Rinforzata", "Sección Inicial", "Unreinforced Section"},
    WindowText{"asxPanel12", C, "Sezione Rinforzata", "Sección Reforzada", "Reinforced Section"},
    WindowText{"txDec(1)", T, "Resistenza media cilindrica del calcestruzzo esistente",
               "Resistencia a compresión  media del hormigon", "Mean Compressive Strength of Concrete"},
    WindowText{"Combo1", C, "Classe Cls", "Hormigon", "Concrete"},
    WindowText{"Combo2", C, "Acciaio", "Acero", "Steel"},
    WindowText{"Command2", C, "Chiudi", "Cerrar", "Close"},
    WindowText{"Label68", C, " Progetto:", " Proyecto:", "File"},
};

// Builds a caption entry from an action word, so its three languages are written in one place.
constexpr WindowText caption(const char* element, const hpc::beamcolumn::ActionWord& word)
{
    return {element, TextProperty::Caption, word.italian, word.spanish, word.english};
}

const std::array kDesignActionTexts = {
    caption("actionsAdd", hpc::beamcolumn::actionWords::add),
    caption("actionsDelete", hpc::beamcolumn::actionWords::remove),
    caption("actionsPaste", hpc::beamcolumn::actionWords::paste),
    caption("actionsImport", hpc::beamcolumn::actionWords::import),
    WindowText{"actionsAdd", T, "Aggiunge un'azione in fondo alla tabella", "Añade una acción al final de la tabla",
               "Adds an action at the end of the table"},
    WindowText{"actionsDelete", T, "Elimina le azioni selezionate", "Elimina las acciones seleccionadas",
               "Deletes the selected actions"},
    WindowText{"actionsPaste", T, "Aggiunge le righe copiate da un foglio di calcolo (nome, N, M, V)",
               "Añade las filas copiadas de una hoja de cálculo (nombre, N, M, V)",
               "Adds the rows copied from a spreadsheet (name, N, M, V)"},
    WindowText{"actionsImport", T, "Aggiunge le azioni di un file CSV o TSV",
               "Añade las acciones de un archivo CSV o TSV", "Adds the actions of a CSV or TSV file"},
    WindowText{"actionsImportTitle", C, "Importa azioni di progetto", "Importar acciones de cálculo",
               "Import design actions"},
    WindowText{"actionsImportFilter", C, "Tabelle di azioni (*.csv *.tsv *.txt)",
               "Tablas de acciones (*.csv *.tsv *.txt)", "Tables of actions (*.csv *.tsv *.txt)"},
    caption("actionsDialogTitle", hpc::beamcolumn::actionWords::title),
};

void applyText(QObject* target, TextProperty property, const QString& text)
{
    // A name with no matching child gives null and is skipped.
    if (!target) return;
    // Tooltips go to any widget. A caption goes through the first kind that matches, with the
    // bordered panel tried first. Objects of other kinds are left unchanged.
    if (property == TextProperty::Tooltip) {
        if (auto* w = qobject_cast<QWidget*>(target)) w->setToolTip(text);
    } else if (auto* p = qobject_cast<BorderedPanel*>(target)) {
        p->setCaption(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(target)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(target)) {
        l->setText(text);
    } else if (auto* a = qobject_cast<QAction*>(target)) {
        a->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(target)) {
        // A combo box takes the caption as its placeholder, shown only while no entry is chosen.
        c->setPlaceholderText(text);
    }
}
} // namespace

void applyWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t language)
{
    // An entry whose text is null for the language is skipped, and the object keeps its current
    // text.
    for (const WindowText& t : texts)
        if (const char* text = textOf(t, language))
            applyText(window.findChild<QObject*>(QString::fromUtf8(t.element)), t.property, QString::fromUtf8(text));
}

std::span<const WindowText> designActionTexts() { return kDesignActionTexts; }

const char* designActionText(const char* element, std::int16_t language)
{
    // Only caption entries count, because names such as actionsAdd also have tooltip entries. When
    // no caption matches, the result is empty text.
    for (const WindowText& t : kDesignActionTexts)
        if (t.property == C && std::string_view(t.element) == element) return textOf(t, language);
    return "";
}

void applyModuleWindowTexts(QWidget& window, std::span<const WindowText> texts, std::int16_t language)
{
    // The shared table goes first, so the window's own entries, applied after it, replace the text
    // for any name both contain.
    applyWindowTexts(window, kModuleWindowTexts, language);
    applyWindowTexts(window, texts, language);
}

} // namespace hpcapp
