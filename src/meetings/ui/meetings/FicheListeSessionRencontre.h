#pragma once
// The meeting sessions list: the list part of the meetings work group's tab "SESS". The
// sessions come in the order of their numbers with their six columns; under them the classes
// of the current session with their main teachers, with a creation row that opens the class
// chooser. Selecting a session makes it the current one for every meeting display. Its rules
// are models/ListeSessionsRencontre.h and models/ChoixEtClassesSession.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TNetBase;

class TFicheListeSessionRencontre : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeSessionRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeSessionRencontre() override;

  TBVSkinListe* Liste() override { return ListeSessions; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;

  void DefinirColonnes();
  void Disposer();
  // The session, and the class, of a row of its list (0: a fixed row or none).
  std::uint32_t SessionDeLigne(int ligne) const;
  std::uint32_t ClasseDeLigne(int ligne) const;
  TModeleListeSessionsRencontre& Modele() { return *ModeleListe; }
  TModeleClassesSessionRencontre& ModeleClasses() { return *Classes; }

  TBVSkinPanel* PanelListeSessionRencontre;
  TBVSkinPanelTitre* PanelTitreListeSessionRencontre;
  TBVSkinListe* ListeSessions;
  TBVSkinPanel* PanelFenetreClasseRencontre;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListeClasseSession;

 private:
  void SessionsSelectionnees();
  void ActualiserClasses();
  void Editer(const char* colonne, int ligne, bool& continuer);
  void PeindreCellule(TBVSkinListe* liste, const char* colonne, int ligne, TRect& rect);
  void PeindreCreation(TBVSkinListe* liste, const char* cle, TRect& rect);
  void PeindreTitre(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n, int colonne, int ligne,
                    TRect& rect);

  TNetBase* Base;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::unique_ptr<TModeleListeSessionsRencontre> ModeleListe;
  std::unique_ptr<TModeleClassesSessionRencontre> Classes;
  std::vector<std::uint32_t> SessionsAffichees, ClassesAffichees;
};

// The kit's services of the meeting windows: the questions and messages, the display model's
// selections and refreshes, the session dialog and the period and class choosers.
std::unique_ptr<IServicesRencontres> CreerServicesRencontresKit(TNetBase* base);
// What the meeting prints read of the meetings and their windows, and what a class chooser asks
// of them, over the base given (the program's main base), installed; taken out again.
void InstallerImpressionsRencontres(std::function<TNetBase*()> base);
void RetirerImpressionsRencontres();

// The list's class with the displays ("TFicheListeSessionRencontre"), over the base the source
// gives at each build (none: the build raises); over the program's application's main base;
// and their removal.
void EnregistrerFicheListeSessionRencontre(std::function<TNetBase*()> base);
void InstallerFichesRencontres();
void RetirerFichesRencontres();

}  // namespace brevanor
