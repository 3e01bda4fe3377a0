#pragma once
// The teachers' meeting planning ("PLANNING" of the meetings tab): one column per teacher of
// the current session's meetings, grouped by room when asked, one row per minute of the
// session, the meetings as blocks in their teacher's column, under a title list of rooms and
// teachers, with the session chooser above it. The rules are models/PlanningRencontre.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "meetings/ui/meetings/models/PlacementGrilleRencontre.h"
#include "meetings/ui/meetings/models/PlanningRencontre.h"
#include "meetings/ui/meetings/models/TableRencontres.h"
#include "app/application/PreferencesUtilisateur.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "ui/kit/displays/Composition.h"

#include <QWidget>

namespace brevanor {

class TBVCheckBox;
class TBVFlatBoutonImage;
class TBVLabel;
class TCustomGrille;
class TFicheChoixSessionRencontre;
class TInterfaceurAffGrilleRencontre;
class TNetBase;
class TPanneauGrilleRencontre;
struct IServicesRencontres;

// The columns are grouped by room; on when the program starts, not saved.
bool& RegrouperPlanningParSalle();

// The title list: one row of teachers' names, under a row of room titles spanning their
// teachers when grouped.
class TTitresPlanningRencontre : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<std::string> Salles, Professeurs;
  std::vector<TTitreSallePlanning> TitresSalles;
  int LargeurColonne = 40;
  static constexpr int HauteurLigne = 16;
  int Lignes() const { return TitresSalles.empty() ? 1 : 2; }

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TFichePlanningRencontre;

// A block of the planning: genre 0 the meetings of a run of rows of one teacher, its first
// meeting painted with its information lines; genre 1 the moving block of the selected
// meeting, which a vertical drag moves within its teacher's column and a release or a
// double-click drops; genre 3 the proposal, the scheduler's best place for that meeting, which
// lets the mouse through.
class TBlocPlanningRencontre : public QWidget {
 public:
  TBlocPlanningRencontre(TFichePlanningRencontre* fiche, QWidget* parent, std::uint8_t genre);
  std::uint8_t Genre;
  int Colonne = 0;
  std::int32_t Place = 0, Longueur = 1;
  // The moving block: its place when it received its meeting (-1 not placed).
  std::int32_t PlaceInitiale = -1;
  // The longest lengths the meeting reaches by its start and by its end.
  std::int32_t MaximumAvant = 0, MaximumApres = 0;
  std::vector<std::uint32_t> Rencontres;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  TFichePlanningRencontre* Fiche;
  bool Glisse = false;
  // 2 the top edge, 3 the bottom edge is stretched, 0 the block is moved.
  int Bord = 0, Prise = 0, DepartY = 0, LongueurDepart = 0;
};

class TFichePlanningRencontre : public TFormAffichageZOK, public IFicheAffRencontre {
 public:
  TFichePlanningRencontre(TNetBase* base, IServicesRencontres* services = nullptr, QWidget* parent = nullptr);
  ~TFichePlanningRencontre() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition&, QSize&) override {}
  QWidget* ControlePrincipal() override;

  // Select all: the placed meetings of the session (of the class chosen) added to the
  // selection; the planning marks its selection.
  void ToutSelectionner() override;
  bool MarqueSelection() const override { return true; }
  // The grouping flipped, the planning rebuilt.
  void BasculerRegroupement();
  const std::vector<TColonneTableRencontres>& Colonnes() const { return Table.Colonnes(); }
  const TJourneeRencontreModele& Journee(std::size_t c) const { return Journees[c]; }
  const std::vector<TBlocPlanningRencontre*>& Blocs() const { return FormesBlocs; }
  // A click on a meeting's block: the meeting alone becomes the selection; a second click on the
  // only selected one shows its moving block (unless it is locked and may not move).
  void CliquerBloc(std::uint32_t rencontre);
  TBlocPlanningRencontre* BlocDeplacement() const { return Deplacement; }
  bool BlocDeplacementVisible() const { return Deplacement != nullptr && !Deplacement->isHidden(); }
  // Shown with the moving block when the scheduler's best place differs from the meeting's.
  TBlocPlanningRencontre* BlocProposition() const { return Proposition; }
  bool BlocPropositionVisible() const { return Proposition != nullptr && !Proposition->isHidden(); }
  // The title's legend button: the teachers' legend, then the blocks painted again.
  void OuvrirLegende();
  const TOptionsAffichageRencontre& Options() const { return OptionsAffichage; }
  TNetBase* BaseFiche() const { return Base; }
  // The moving block dragged to a row of the surface, grabbed at row `prise` of the block.
  void GlisserBloc(int ligne, int prise);
  // The moving block's meeting dropped at its row through the scheduler.
  void ConfirmerPlacement();
  // The moving block of a placed meeting stretched by its top or bottom edge by that many rows
  // from its length when shown (3 to 30 minutes, within the free minutes of its clock hour),
  // and the new length given through the scheduler, in one transaction.
  void EtirerBloc(bool haut, int lignes);
  void ConfirmerNouvelleDuree();
  void PlacerBloc(TBlocPlanningRencontre* b);
  bool Consultation() const;

  TPanneauGrilleRencontre* Panneau;
  TBVLabel* LabelTitre;
  TBVFlatBoutonImage* BoutonConfiguration;
  TBVLabel* LabelMessage;
  QWidget* PanelChoixSession;
  TFicheChoixSessionRencontre* ChoixSession = nullptr;
  TBVCheckBox* CheckBoxRegroupement;
  TTitresPlanningRencontre* ListeTitrePlanning;
  TCustomGrille* Grille = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerGrille();
  void LibererGrille();
  void RemplirTitres();
  void AlignerTitres();
  void Disposer();
  void DessinerCase(QPainter& p, int col, int row, const TRect& r);
  TNetBase* Base;
  IServicesRencontres* Services;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  TInterfaceurAffGrilleRencontre* Interfaceur = nullptr;
  TTableRencontres Table;
  TSessionGrille SessionAffichee;
  std::vector<TJourneeRencontreModele> Journees;
  std::vector<std::vector<std::uint32_t>> Drapeaux;
  std::vector<TBlocPlanningRencontre*> FormesBlocs;
  TBlocPlanningRencontre* Deplacement = nullptr;
  TBlocPlanningRencontre* Proposition = nullptr;
  TOptionsAffichageRencontre OptionsAffichage;
  void MasquerBlocsFlottants();
  std::unique_ptr<TPlacementGrilleRencontre> Placement;
  TReglagesPlacementRencontre Reglages;
};

void EnregistrerFichePlanningRencontre(std::function<TNetBase*()> base);
void RetirerFichePlanningRencontre();

}  // namespace brevanor
