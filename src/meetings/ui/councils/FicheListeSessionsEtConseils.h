#pragma once
// The sessions and councils list: the list part of the councils work group's tab "CONS". From
// top to bottom the council sessions in name order, the row of three buttons and the councils
// of the current session. Selecting a session makes it the current one for every council
// display. Its rules are models/ListeSessionsConseil.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "ui/kit/displays/FichesListes.h"

class QLabel;

namespace brevanor {

class TActionsListeConseils;
class TFicheListeConseilNonPlace;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

class TFicheListeSessionsEtConseils : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeSessionsEtConseils(TNetBase* base, IServicesSessionsConseil* services = nullptr,
                                QWidget* parent = nullptr);
  ~TFicheListeSessionsEtConseils() override;

  TBVSkinListe* Liste() override { return ListeSessions; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;

  void DefinirColonnes();
  void Disposer();
  // The session of a row of the sessions list (0: a fixed row or none).
  std::uint32_t SessionDeLigne(int ligne) const;
  TModeleListeSessionsConseil& Modele() { return *ModeleListe; }

  TBVSkinPanel* PanelFenetreSessionsEtConseils;
  TBVSkinPanelTitre* PanelTitreSessionConseil;
  TBVSkinListe* ListeSessions;
  TBVSkinPanel* PanelBoutonSession;
  TBVbsSkinButton* BtnCreer;
  TBVbsSkinButton* BtnModifier;
  TBVbsSkinButton* BtnDupliquer;
  TBVSkinPanelTitre* TitreConseils;
  QLabel* LabelExtraction;
  TBVSkinListe* ListeConseils;
  // The councils list's menu and keys over its selected rows.
  std::unique_ptr<TActionsListeConseils> ActionsConseils;
  // The chosen participant's councils still to place, under the lists on the planning display.
  std::unique_ptr<TFicheListeConseilNonPlace> NonPlaces;

 private:
  void SessionsSelectionnees();
  void ChangementSession();
  void Editer(const char* colonne, int ligne, bool& continuer);
  void PeindreSession(const char* colonne, int ligne, TRect& rect);
  void PeindreCreation(TRect& rect);
  void PeindreConseil(const char* colonne, int ligne, TRect& rect);
  void PeindreTitre(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n, int colonne, int ligne,
                    TRect& rect);

  TNetBase* Base;
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  std::unique_ptr<TModeleListeSessionsConseil> ModeleListe;
  std::vector<std::uint32_t> ConseilsAffiches;
};

// The kit's services of the council windows: the questions and messages, the display model's
// selections and refreshes, the session dialog.
std::unique_ptr<IServicesSessionsConseil> CreerServicesSessionsConseilKit(TNetBase* base);

// The list's class with the displays ("TFicheListeSessionsEtConseils"), over the base the
// source gives at each build (none: the build raises); over the program's application's main
// base; and their removal. Registering also answers the menus' questions on the current council
// session (IConseilsMenus); the removal takes that away.
void EnregistrerFicheListeSessionsEtConseils(std::function<TNetBase*()> base);
void InstallerFichesConseils();
void RetirerFichesConseils();

}  // namespace brevanor
