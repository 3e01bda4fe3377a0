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
#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/ListeProfesseurs.h"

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
  // ---- The list's selection and counts: the sessions of the selected rows in their order;
  // the rows of the sessions given selected, the first one current; a session listed found.
  void LireSelection(TypeTableauIndices& selection) override;
  void AppliquerSelection(const TypeTableauIndices& selection) override;
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                         std::uint32_t& secondNumero, std::uint8_t& secondGenre) override;
  // The base's sessions, the rows, the selected rows.
  TComptesListe Compter() const;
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
  void PeindreCellule(TBVSkinListe* liste, const char* colonne, int c, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreCreation(TBVSkinListe* liste, const char* cle, TRect& rect);
  // The point size of a list's creation row, painted and given to the list's own label.
  int TaillePoliceCreation(const TBVSkinListe* liste) const;
  void PeindreTitre(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n, int colonne, int ligne,
                    TRect& rect);

  // The column settings are saved only for a display of a composition.
  bool ColonnesCataloguees();

  TNetBase* Base;
  // The layout's large-font option and font size (the creation rows' text).
  bool GrandesPolices = false;
  int TaillePoliceClasses = 7;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::unique_ptr<TModeleListeSessionsRencontre> ModeleListe;
  std::unique_ptr<TModeleClassesSessionRencontre> Classes;
  std::vector<std::uint32_t> SessionsAffichees, ClassesAffichees;
};

// The period chooser on the selection dialog: the periods in name order, beside the screen
// rectangle given (an empty one: at the dialog's place); true with the period of the chosen
// row when validated.
bool ChoisirPeriodeSessionRencontre(TNetBase* base, const TRect& ancre, std::uint32_t& periode);
// The class chooser on the selection dialog: the classes, several to pick, a click on a row
// validating (the list's edit gesture on it) and the typed text finding the first class at or
// after it; beside the screen rectangle given (an empty one: at the dialog's place). True with
// the chosen classes added.
bool ChoisirClassesSessionRencontre(TNetBase* base, const TRect& ancre, std::vector<std::uint32_t>& classes);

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
