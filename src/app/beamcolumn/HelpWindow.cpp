/*
 * Builds the modal help dialog for the cover-removal option: a word-wrapped italic serif label
 * above three illustrations that share one rectangle. The constructor sets the window's fixed size
 * and flags, creates the label and pictures, then picks a text and a single visible picture
 * according to the language it receives. A language it does not know leaves the design state in
 * place: the Italian picture with no text.
 */
#include "app/beamcolumn/HelpWindow.h"

#include <QLabel>

#include "app/shell/Pictures.h"
#include "app/shell/Twips.h"
#include "session/Session.h"

namespace hpcapp::beamcolumn {

namespace {

// Shown verbatim in the label when the language is hpc::Italian, converted from UTF-8.
const char* const kItalianText =
    "Selezionando l'opzione 'Rimozione del Copriferro' il calcolo nella condizione esistente verrà eseguito "
    "considerando le dimensioni originarie della sezione (quelle inserite nelle celle di input) mentre nella "
    "condizione rinforzata tali dimensioni verranno ridotte di una quantità pari al copriferro ed addizionate del "
    "ringrosso scelto.Nel caso dell'esempio (a) avendo scelto di rimuovere il copriferro ed utilizzando un rinforzo "
    "dello stesso spessore le dimensioni della sezione, prima e dopo il rinforzo non cambieranno. Eseguendo invece "
    "un ringrosso di dimensioni maggiori rispetto al copriferro, esempio (b), la sezione rinforzata risulterà di "
    "dimensioni maggiori rispetto quella iniziale.";

// Shown verbatim in the label when the language is hpc::English.
const char* const kEnglishText =
    "Selecting the option 'Cover Removing' the calculation of the existing condition will be done considering the "
    "original conditions of the section (inserted into input cells) , whereas in the reinforced condition, these "
    "dimensions will be reduced by the amount of  the cover and they will be added of chosen widening. In the "
    "example (a) the dimensions do not change, due to the choice of not removing the cover  and using a "
    "reinforcement having the same thickness of the section. Using instead a larger reinforcement , as in example "
    "(b), the reinforced section will become larger.";

} // namespace

HelpWindow::HelpWindow(std::int16_t language, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setModal(true);
    // The sizes pass through px, like the placeTw positions below.
    setFixedSize(px(7815), px(5235));
    setBackground(this, hpc::colours::white);

    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("Label1"));
    placeTw(textLabel, 120, 90, 7575, 2400);
    QFont serif(QStringLiteral("DejaVu Serif"));
    // The serif style hint lets Qt fall back to another serif face if DejaVu Serif is missing.
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(9);
    serif.setItalic(true);
    textLabel->setFont(serif);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    italianPicture = new Picture(QStringLiteral(":/assets/help-it.svg"), this);
    spanishPicture = new Picture(QStringLiteral(":/assets/help-es.svg"), this);
    englishPicture = new Picture(QStringLiteral(":/assets/help-en.svg"), this);
    italianPicture->setObjectName(QStringLiteral("ImagITA"));
    spanishPicture->setObjectName(QStringLiteral("ImagESP"));
    englishPicture->setObjectName(QStringLiteral("ImagENG"));
    // All three pictures share one rectangle below the text, so only one may be visible at a time.
    for (Picture* p : {italianPicture, spanishPicture, englishPicture}) placeTw(p, 120, 2520, 7575, 2625);
    // Design state: the Italian picture, no text.
    spanishPicture->hide();
    englishPicture->hide();

    // Sets the text and shows only the picture passed in, hiding the other two.
    auto show = [this](const char* text, Picture* picture) {
        textLabel->setText(QString::fromUtf8(text));
        for (Picture* p : {italianPicture, spanishPicture, englishPicture}) p->setVisible(p == picture);
    };
    switch (language) {
    case hpc::Italian: show(kItalianText, italianPicture); break;
    case hpc::Spanish: show("", spanishPicture); break;
    case hpc::English: show(kEnglishText, englishPicture); break;
    // Any other language keeps the design state set above.
    default: break;
    }
}

} // namespace hpcapp::beamcolumn
