#pragma once
// The meeting grid display ("ZOK" of the meetings work group's tabs): one column per clock hour
// of the current session, one row per minute, for one teacher or one or two guardians. The
// meetings are blocks laid on the grid; a second click on the only selected meeting shows the
// moving block, which a drag moves, an edge drag stretches and a double-click drops, each
// change through the scheduler (models/PlacementGrilleRencontre.h). The grid is the window's
// control "Grille" of its interfacer "FicheAffGrilleRencontre".
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/application/PreferencesUtilisateur.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/PlacementGrilleRencontre.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/grid/Grille.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVCheckBox;
class TBVbsSkinComboBox;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinListe;
class TGraphicPanel;
class TGrilleRencontre;
class TInterfaceurAffGrilleRencontre;

// The visible part of a block: 0 a meeting block, 1 the moving block, 3 the proposal block.
class TBlocShapeRencontre : public QWidget {
 public:
  TBlocShapeRencontre(TGrilleRencontre* grille, std::uint8_t genre);
  std::uint8_t Genre;
  std::size_t Journee = 0;
  std::int32_t Place = 0, Longueur = 0;
  std::vector<std::uint32_t> Rencontres;
  // The moving block: its place when it received its meeting (1440 not placed).
  std::int32_t PlaceInitiale = 1440;
  std::array<bool, 4> Etirements{};
  std::int32_t MaximumAvant = 0, MaximumApres = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void PeindreRencontre(QPainter& p);
  // 2 the top edge, 3 the bottom edge, 0 elsewhere (as the stretch permissions allow).
  int BordSous(int y) const;
  TGrilleRencontre* Grille;
  bool Glisse = false;
  int Bord = 0, PriseLigne = 0, DepartY = 0, LongueurDepart = 0;
};

class TGrilleRencontre : public TCustomGrille, public IGrilleRencontre, public IChangementRencontre {
 public:
  explicit TGrilleRencontre(QWidget* parent = nullptr);
  ~TGrilleRencontre() override;
  void Configurer(TNetBase* base, IServicesRencontres* services, TReglagesPlacementRencontre reglages);

  void CreerJournees(std::int32_t n);
  std::int32_t NombreJournees() const { return static_cast<std::int32_t>(Journees.size()); }
  void DefinirGenre(std::uint8_t genre);
  void DefinirRessources(std::uint32_t ressource1, std::uint32_t ressource2);
  std::uint8_t Genre() const { return GenreGrille; }
  std::uint32_t Ressource1() const { return Ressource[0]; }
  std::uint32_t Ressource2() const { return Ressource[1]; }
  void ReconstruireJournees();
  const TJourneeRencontreModele& Journee(std::size_t i) const { return Journees[i]; }
  const TSessionGrille& Session() const { return SessionCourante; }

  // A click on a block (Ctrl: the meeting joins or leaves the selection).
  void SelectionnerBloc(TBlocShapeRencontre* bloc, std::uint32_t rencontre, Qt::KeyboardModifiers touches);
  void ConfirmerPlacement();
  void ConfirmerNouvelleDuree();
  void MasquerBlocsFlottants();
  // Escape: the floating blocks hidden, the selection emptied, the meeting card hidden.
  void Echap();
  // The meetings become the selection and the meeting card's contents.
  void Selectionner(const std::vector<std::uint32_t>& rencontres);
  // The settings of the hand changes (the user's preferences when the display opens).
  void DefinirReglages(TReglagesPlacementRencontre r) {
    Reglages = r;
    Placement = std::make_unique<TPlacementGrilleRencontre>(BaseGrille, Services, r);
  }
  // The moving block of the evaluated meeting is shown.
  bool BlocDeplacementVisible() const;
  TBlocShapeRencontre* BlocDeplacement() const { return Deplacement; }
  const TPlacementGrilleRencontre* PlacementBloc() const { return Placement.get(); }
  TBlocShapeRencontre* BlocProposition() const { return Proposition; }
  const std::vector<TBlocShapeRencontre*>& Formes() const { return Blocs; }
  // The block shape's rectangle on the surface for rows [ligne, ligne + longueur) of column c.
  QRect RectangleBloc(std::int32_t colonne, std::int32_t ligne, std::int32_t longueur) const;
  void PlacerForme(TBlocShapeRencontre* forme);
  // The row under y on the surface (clamped to the rows).
  std::int32_t LigneSous(int y) const;
  std::int32_t ColonneSous(int x) const;
  bool Consultation() const;
  TNetBase* Base() const { return BaseGrille; }
  const TOptionsAffichageRencontre& Options() const { return OptionsAffichage; }
  void DefinirOptions(const TOptionsAffichageRencontre& o) { OptionsAffichage = o; }

  // IGrilleRencontre.
  void MasquerBlocFlottantRencontre() override { MasquerBlocsFlottants(); }
  void MarquerRencontres(const TTableauIndices& rencontres) override;
  void ActiverCartesRencontre(std::uint32_t rencontre, bool actives) override;
  void PlacerRencontreDansJournees(std::uint32_t rencontre) override;
  void RetirerRencontreDesJournees(std::uint32_t rencontre) override;
  // IChangementRencontre: the scheduler's calls around each change.
  void AvantChangement(std::uint32_t rencontre, std::uint8_t drapeaux) override;
  void ApresChangement(std::uint32_t rencontre, std::uint8_t drapeaux) override;

 protected:
  void ApresRedimensionnement() override;

 private:
  void DessinerCellule(QPainter& p, int col, int row, const TRect& r);
  void ReconstruireFormes();
  TRencontreJournee LireRencontre(std::uint32_t rencontre) const;
  TNetBase* BaseGrille = nullptr;
  IServicesRencontres* Services = nullptr;
  std::unique_ptr<TPlacementGrilleRencontre> Placement;
  TReglagesPlacementRencontre Reglages;
  TSessionGrille SessionCourante;
  std::uint8_t GenreGrille = 0;
  std::uint32_t Ressource[2] = {0, 0};
  std::vector<TJourneeRencontreModele> Journees;
  std::vector<std::uint32_t> Drapeaux;
  std::vector<TBlocShapeRencontre*> Blocs;
  TBlocShapeRencontre* Deplacement = nullptr;
  TBlocShapeRencontre* Proposition = nullptr;
  TOptionsAffichageRencontre OptionsAffichage;
};

// The panel the display lends to the work group: its title, message and grid, laid out at
// each of its resizes.
class TPanneauGrilleRencontre : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> SurRedimensionnement;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (SurRedimensionnement) SurRedimensionnement();
  }
};

class TFicheGrilleRencontre : public TFormAffichageZOK, public IFicheAffRencontre {
 public:
  TFicheGrilleRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFicheGrilleRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override { return Panneau; }

  TPanneauGrilleRencontre* Panneau;
  TBVLabel* LabelTitre;
  TBVLabel* LabelMessage;
  // The legend button of the title: the legend dialog, then the grid painted again.
  TBVFlatBoutonImage* BoutonConfiguration;
  void OuvrirLegende();
  TGrilleRencontre* Grille() const { return GrilleRencontre; }
  // The person the grid shows for the current display genre: (grid genre, resource 1, resource 2).
  struct TPersonne {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource1 = 0, Ressource2 = 0;
  };
  TPersonne PersonneAffichee() const;
  // Select all on the teachers' and students' tabs: the placed meetings of the first selected
  // teacher or student become the selection.
  void ToutSelectionner() override;
  // An item dragged out of the meeting card released: with the mouse over the grid and the
  // item from the card's teachers', students' or guardians' list, the card is hidden and the
  // element is shown by a deferred treatment (the tab switch may replace this display); false
  // when the drop is ignored.
  bool DeposerElementFiche(QObject* liste);
  // The element becomes the selection of its genre and the grid kind the current one; then the
  // meetings work group switches to the tab whose grid shows it, or the display is refreshed.
  void AfficherRessource(const TDepotFicheRencontre& depot);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void CreerGrille(std::int32_t colonnes);
  void LibererGrille();
  std::string Titre(const TPersonne& p) const;
  TNetBase* Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  TGrilleRencontre* GrilleRencontre = nullptr;
  TInterfaceurAffGrilleRencontre* Interfaceur = nullptr;
  std::int32_t CodeTaille = 0;
};

// The legend of the blocks for one grid genre (2 teachers, 3 guardians): which information
// lines are shown, in which order, and whether the blocks take their wishes' colours; its
// changes are made in place (models/GrilleRencontreModele.h).
class TFrameLegendeGrilleRencontre : public TBVSkinFrame {
 public:
  explicit TFrameLegendeGrilleRencontre(QWidget* parent = nullptr);
  void Preparer(TOptionsAffichageRencontre* options, std::int32_t genre);
  // A click on row r (1-based): the tick column flips the line, any column selects the row.
  void Cliquer(int ligne, bool coche);
  void Monter();
  void Descendre();
  int LigneSelectionnee() const { return Selection; }
  TBVSkinListe* ListeGenre;
  TBVFlatBoutonImage *BoutonHaut, *BoutonBas;
  TBVCheckBox* CheckBoxDesiderata;
  TBVLabel *LabelChoixGenre, *LabelInfosAffichees, *LabelInfosGenre, *LabelAsterixEleve;
  // The grid being configured: the teachers' (item 0) or the guardians' (item 1).
  TBVbsSkinComboBox* ComboBoxGenre;
  // The wish and unavailability labels beside the four colour boxes, in the genre's order.
  std::array<TBVLabel*, 4> LabelsLegende{};
  // The four colour boxes beside those labels.
  std::array<TGraphicPanel*, 4> BoitesLegende{};

 private:
  void Rafraichir();
  TOptionsAffichageRencontre* Options = nullptr;
  TOptionsAffichageRencontre Vide;
  std::int32_t Genre = 2;
  int Selection = 0;
};
// The legend dialog over the options given, for the teachers' grid or the guardians'.
void OuvrirLegendeGrilleRencontre(TOptionsAffichageRencontre& options, bool professeurs);

// The settings of the hand changes from the user's preferences of the base (the defaults
// without an application that keeps them).
TReglagesPlacementRencontre ReglagesPlacementRencontre(TNetBase* base);
// The user's options of the meeting blocks for the base; `sinon` without an application that
// keeps them.
TOptionsAffichageRencontre OptionsAffichageRencontreBase(TNetBase* base, const TOptionsAffichageRencontre& sinon);
// The legend over the user's options of the base, which `options` then receives; over
// `options` itself without an application that keeps them.
void OuvrirLegendeRencontre(TNetBase* base, TOptionsAffichageRencontre& options, bool professeurs);
// The title's legend button of both meeting displays: the title's tools picture, its hint,
// and the click given.
void PreparerBoutonLegendeRencontre(TBVFlatBoutonImage& bouton, std::function<void()> clic);

// The display's class ("TFicheGrilleRencontre") over the base the source gives, and its removal.
void EnregistrerFicheGrilleRencontre(std::function<TNetBase*()> base);
void RetirerFicheGrilleRencontre();

}  // namespace brevanor
