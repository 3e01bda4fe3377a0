#pragma once
// What the person identity windows share on the kit (rules: models/FichesIdentite.h): a title
// bar with its bold title and pencil, a text cut with "..." to a width, the SMS consent
// button set from its state, and the SMS and letter sending of the phone and address panels:
// a click on the SMS picture (with a mobile number) or on the envelope (with an address line)
// only clicks the main window's button of that name ("BtnSMS", "BtnCourrier"); nothing is run.
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "ui/sheets/models/FichesIdentite.h"

class QFontMetrics;
class QWidget;

namespace brevanor {

class TBVLabel;
class TBVSkinPanelAdresseVisualisation;
class TBVSkinPanelTelephonesVisualisation;
class TBVbsSkinButton;

// A title bar in parent: its bold title and its pencil (the skin's pencil, one state).
void CreerTitreFiche(QWidget* parent, const char* panneau, const char* puce, const char* crayon, QWidget*& barre,
                     TBVLabel*& titre, TBVbsSkinButton*& pencil);
// The text cut from its end until it fits, then "..." in place of its last characters.
QString TronquerTexteFiche(const QString& texte, const QFontMetrics& m, int largeur);
// The button enabled, pressed and hinted from its state; the hints by BulleSMSFiche.
void AppliquerBoutonSMSFiche(QWidget* bouton, const TEtatBoutonSMSFiche& etat, const std::array<QString, 3>& bulles);
// The sending applied to the panels (bulleSMS, bulleCourrier: the hints of the SMS picture
// and of the envelope); a deferred one posts the window's message 1025 and changes nothing
// (false then).
bool AppliquerEnvoisFiche(QWidget* fenetre, const TEnvoisFiche& envois, TBVSkinPanelTelephonesVisualisation* telephone,
                          TBVSkinPanelAdresseVisualisation* adresse, const QString& bulleSMS,
                          const QString& bulleCourrier, const std::function<void(const std::string&)>& cliquer);

}  // namespace brevanor
