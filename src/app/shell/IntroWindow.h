#pragma once
// The launcher: a borderless window where the user picks the interface language
// (three flags, remembered in "L.txt") and the module to open.

#include <QDialog>
#include <array>
#include <filesystem>

#include "session/Session.h"
#include "session/Startup.h"

class QLabel;

namespace hpcapp {

class AppDialogs;
class BorderedPanel;
class ClickableLabel;
class Picture;

class IntroWindow : public QDialog {
    Q_OBJECT
public:
    IntroWindow(hpc::Session& session, hpc::Modulo& moduloScelto, AppDialogs& dialogs, QWidget* parent = nullptr);

    // Applies the launcher texts of the current language.
    void applyLanguage();

    // The user's actions, also driven by the tests.
    void chooseBeamColumn();
    void chooseFloor();
    void chooseLanguage(std::int16_t language);
    void toggleInfo();

    // Controls by their names, for the tests.
    ClickableLabel* beamColumnBox = nullptr;
    ClickableLabel* floorBox = nullptr;
    ClickableLabel* floorCaption = nullptr;
    Picture* italianFlag = nullptr;
    Picture* spanishFlag = nullptr;
    Picture* englishFlag = nullptr;
    Picture* closeButton = nullptr;
    Picture* minimiseButton = nullptr;
    Picture* logo = nullptr;
    ClickableLabel* infoLink = nullptr;
    QWidget* italianInfo = nullptr; // Italian information panel
    QWidget* Picture3 = nullptr; // Spanish
    QWidget* Picture2 = nullptr; // English
    std::array<QWidget*, 3> affiliations{}; // Italian, Spanish, English blocks

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPictures();
    void buildModuleBoxes();
    void buildAffiliations();
    void buildInfoPanels();
    QWidget* infoPanel(const QString& usage, const QString& disclaimer, const QString& versionCaption,
                       const QString& version, const QString& contactCaption);
    QWidget* infoPanelOfLanguage() const;

    hpc::Session& session_;
    hpc::Modulo& moduloScelto_;
    AppDialogs& dialogs_;
};

} // namespace hpcapp
