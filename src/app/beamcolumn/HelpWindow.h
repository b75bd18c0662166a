#pragma once
// The help window of the cover-removal option: one explanatory text and an
// illustration with two examples, (a) and (b), in the interface language.

#include <QDialog>
#include <cstdint>

class QLabel;

namespace hpcapp {
class Picture;
} // namespace hpcapp

namespace hpcapp::beamcolumn {

// The tests find its controls by object name: "Label1" (the text), "ImagITA",
// "ImagESP" and "ImagENG" (the illustrations).
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(std::int16_t language, QWidget* parent = nullptr);

private:
    QLabel* textLabel = nullptr;
    Picture* italianPicture = nullptr;
    Picture* spanishPicture = nullptr;
    Picture* englishPicture = nullptr;
};

} // namespace hpcapp::beamcolumn
