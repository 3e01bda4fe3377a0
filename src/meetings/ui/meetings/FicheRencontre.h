#pragma once
// The meeting card: a small floating window that sums up the selected meetings of the base
// (models/ContenuFicheRencontre.h): their number, their total length (with the day and start
// of a single placed meeting and its state's picture) and five lists (subjects, teachers,
// students, guardians, rooms) of what they involve, each item with the number of selected
// meetings involving it. One card for the program; the meeting windows rebuild and show it,
// its close button or Escape hides it, a press elsewhere moves it. A record card of the kit: its
// colour and its info panel's follow the skin's colour set; activated, it goes back on top of
// every window without keeping the activation's focus.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "ui/kit/FormesSkin.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVMultiListes;
class TBVPanelArrondi;
class TNetBase;
struct IServicesRencontres;

// The meeting grid's treatment run when an item dragged out of the card is released.
inline constexpr const char* TraitementDepotFicheRencontre = "TtFantomeSurGrilleRencontre";

class TFicheRencontre : public TBVSkinFormRubrique {
 public:
  explicit TFicheRencontre(QWidget* parent = nullptr);
  ~TFicheRencontre() override;
  // The contents of the base read again into the lists; shown when asked or when it was visible.
  void Reconstruire(TNetBase* base, bool afficher);
  // Only when AReafficher is set (then cleared): the lists emptied, the chosen item forgotten,
  // and when the contents hold meetings or the flag is false, filled and shown.
  void Reafficher(TNetBase* base, bool seulementAvecRencontres);
  bool AReafficher = false;
  // Editing from the lists; a change repaints them.
  void AutoriserEdition(bool autorisee);
  bool EditionAutorisee() const { return Edition; }
  // The lists repainted and the header rebuilt.
  void RafraichirListes();
  // An edit request on a subject row (1-based, the title being 0): the subject chooser, then the
  // card's meetings of that subject given the chosen one. Refused while editing is not allowed.
  bool ChangerMatiere(int ligne);
  // What the card asks of the application (unset: the program's services).
  IServicesRencontres* Services = nullptr;
  // The item chosen in a list (element 0: none).
  TElementChoisiFicheRencontre ElementChoisi() const { return Choix; }

  // What the card shows: the title, the duration label, and each list's rows end to end.
  using TLigne = TLigneFicheRencontre;
  const std::vector<TLigne>& Lignes() const { return Contenu; }
  const std::vector<TLigne>& LignesListe(int liste) const { return Listes[static_cast<std::size_t>(liste - 1)]; }
  std::string Titre, Duree;
  const char* Image = nullptr;
  int HauteurMinimale() const { return Dimensions.HauteurMinimale; }
  // Moved off the open meeting grid's block of the first selected meeting (placed, or the
  // moving block of an unplaced one); unmoved without a grid or a meeting.
  void EviterGrille();
  // The grid's moving block (none when hidden) and the scheduler's causes at its place: while
  // one is set the items are marked from them; a change repaints the lists.
  void DefinirBlocCourant(bool bloc, std::vector<std::uint32_t> causes);
  bool BlocCourant() const { return AvecBloc; }
  TMarqueDiagnosticFicheRencontre MarqueLigne(int liste, int ligne) const;
  // The resize grip, centred at the bottom (its picture's rectangle).
  QRect ZonePoignee() const;

  TBVLabel* LabelTitre;
  TBVFlatBoutonImage* BoutonFermer;
  QLabel* ImageEtatRencontre;
  TBVPanelArrondi* PanelLegendeInfos;
  TBVLabel* LabelDuree;
  TBVMultiListes* MultiListes;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  // The system's move and edge resize (tests count them).
  virtual void DemarrerDeplacement();
  virtual void DemarrerRetaillement(Qt::Edges bord);

 private:
  void Remplir(bool avecLignes);
  void ReconstruireEnTete();
  void CalculerDimensions();
  void Disposer();
  IServicesRencontres& ServicesCarte();
  void PrendreSkin();
  // The side margin of the contents: twice the base's.
  int MargeCadre() const { return 2 * Marge; }

  TNetBase* Base = nullptr;
  std::vector<TLigne> Contenu;
  std::vector<std::vector<TLigne>> Listes;
  TElementChoisiFicheRencontre Choix;
  bool Edition = true;
  TDimensionsFicheRencontre Dimensions;
  std::unique_ptr<IServicesRencontres> ServicesProgramme;
  TNetBase* BaseServices = nullptr;
  QImage ImagePoignee, ImageInterrencontre;
  bool AvecBloc = false;
  std::vector<std::uint32_t> CausesBloc;
};

// The program's card (made the first time), and its removal.
TFicheRencontre& FicheRencontreProgramme();
bool FicheRencontreExisteProgramme();
void MasquerFicheRencontreProgramme();
void DetruireFicheRencontreProgramme();
class TGrilleRencontre;
// Called by the meeting grid whenever its moving block is shown, moved or hidden: the program's
// card (when made) follows the block's place.
void SuivreBlocFicheRencontre(const TGrilleRencontre& grille);

}  // namespace brevanor
