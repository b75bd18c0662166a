#pragma once
// The help window of the cover-removal option: one explanatory text and an
// illustration with two examples, (a) and (b), in the interface language.

#include <QDialog>

class QLabel;

namespace hpcapp {

class Picture;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(std::int16_t language, QWidget* parent = nullptr);

    QLabel* textLabel = nullptr;
    Picture* italianPicture = nullptr;
    Picture* spanishPicture = nullptr;
    Picture* englishPicture = nullptr;
};

} // namespace hpcapp
