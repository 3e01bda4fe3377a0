#pragma once
// The meetings of one teacher or one guardian still to place in the current session, hosted
// under the meeting list: a title with the person's name, the list (length, teacher, student,
// guardians, subject) and the buttons "Tout placer" and "Arrêter". Its rules are
// models/RencontresNonPlacees.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/meetings/models/RencontresNonPlacees.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TBVbsSkinPageControlPopup;
class TBVbsSkinTabSheet;
struct IServicesRencontres;

class TFicheRencontresNonPlacees : public QWidget {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheRencontresNonPlacees(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFicheRencontresNonPlacees() override;

  // Hosted in the control given, client-aligned, or given back to the window (nullptr).
  void Heberger(QWidget* hote);
  bool Heberge() const { return Hote != nullptr; }
  // The columns built again and the resource of the open meeting grid shown (none without).
  void DefinirColonnes();
  // The resource of the open meeting grid shown (none without).
  void SuivreGrille();
  void DefinirRessource(std::uint8_t genre, std::uint32_t ressource);
  std::uint8_t Genre() const { return GenreRessource; }
  std::uint32_t Ressource() const { return NumeroRessource; }
  // The meetings collected again and the rows given.
  void Actualiser();
  const std::vector<std::uint32_t>& Rencontres() const { return Listees; }
  TToutPlacerRencontres& Run() { return ToutPlacer; }
  void Calculer();
  void Arreter();
  void Disposer();
  // The list's height for its rows (the form's is 140 more).
  int HauteurListe() const;
  // The host's panel height: the page control's (folded or not) and 20.
  int HauteurPanneau() const;
  // The page control in the host's panel of that size: 2 from the left, 10 from the top,
  // 4 narrower and 10 lower.
  void Placer(int largeur, int hauteur);
  // Told when the page folds or unfolds, so that the host lays itself out again.
  std::function<void()> SurHauteurPage;
  // The folding state this page shares, by its host.
  TGroupeDeploiementNonPlacees GroupeDeploiement = TGroupeDeploiementNonPlacees::Rencontres;

  // What "Tout placer" asks of the program (the program's services unless set).
  std::unique_ptr<IServicesPlacementRencontres> ServicesPlacement;

  // The foldable page control moved into the host, its one tab holding the page.
  TBVbsSkinPageControlPopup* PageNonPlaces;
  TBVbsSkinTabSheet* OngletNonPlaces;
  TBVSkinPanel* PanelPere;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListeRctNP;
  TBVSkinPanel* PanelBouton;
  TBVbsSkinButton* BtnArreter;
  TBVbsSkinButton* BtnCalculer;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Boutons();
  void LigneChoisie();
  void PeindreCellule(const char* colonne, int ligne, TRect& rect);
  // The ghost's text of a pressed cell of the list (and its look on a failed meeting's
  // guardians).
  QString TexteFantome(int colonne, int ligne);
  TNetBase* Base;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  IServicesRencontres* Services;
  QWidget* Hote = nullptr;
  std::uint8_t GenreRessource = 0;
  std::uint32_t NumeroRessource = 0;
  std::vector<std::uint32_t> Listees;
  TToutPlacerRencontres ToutPlacer;
};

// The program's "Tout placer": the application's leave to start and its automatic tasks, the
// skinned waiting window, the base's scheduler on the current session letting messages
// through, then the grid's floating blocks hidden, the placed meetings selected, the card and
// the grid's strips rebuilt and the displays refreshed.
std::unique_ptr<IServicesPlacementRencontres> CreerServicesPlacementRencontresProgramme(TNetBase* base,
                                                                                        IServicesRencontres& services);

// The meeting grid shown another person: the hosted unplaced page (if any) follows it.
void SuivreGrilleRencontresNonPlacees();

}  // namespace brevanor
