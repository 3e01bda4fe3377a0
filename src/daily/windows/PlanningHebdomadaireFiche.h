#pragma once
// The weekly planning of daily management: the timetable of one resource over several weeks,
// one row per week and one column per step of the open days, with the card menu of the week
// timetable (its orders on the updated course card's weeks). The weeks chosen are kept per
// genre for the whole run; the displays' weeks follow the planning's while it is current.
// Its rules are models/PlanningHebdomadaireModele.h.
#include <QPointer>
#include <array>
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/models/PlanningHebdomadaireModele.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/displays/Composition.h"

class QAction;
class QMenu;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVSkinPanelTitre;
class TGrilleZoom;
class TNetBase;
class TZoKPanel;

// The weeks last planned for each extended genre (0 teacher ... 4 room, 5 student, 6 other);
// empty at start.
std::array<TypeDomaineHebdomadaire, 7>& SemainesPlanningParGenre();

// While entered it imposes the genre's planned weeks on the displays, again after the periods'
// recomputation.
class TFicheGrillePlanningHebdomadaire : public TFormAffichageZOK, public IFicheSemainesPropres {
 public:
  explicit TFicheGrillePlanningHebdomadaire(IApplicationGrilleSemaine& application, QWidget* parent = nullptr);
  ~TFicheGrillePlanningHebdomadaire() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  bool AvecChoixPeriodes() override { return false; }
  void ReimposerSemaines(std::uint32_t periode) override;

  // The weeks planned: the grid's rows, the genre's entry, the displays' weeks.
  void DefinirSemaines(const TypeDomaineHebdomadaire& semaines);
  void AfficherRessource(std::uint8_t genre, std::uint32_t ressource);
  // False when it is the resource and the weeks shown already; other weeks are added.
  bool AfficherRessourceSurSemaines(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
  int Constructions() const { return NombreConstructions; }
  // The rows the grid is asked to show (it shows fewer when its cells do not fit).
  int LignesDemandees = 0;

  TEtatPlanning Etat;
  TZoKPanel* PanelFond = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVbsSkinComboBox* ComboPremiere = nullptr;
  TBVbsSkinComboBox* ComboDerniere = nullptr;
  TGrilleZoom* Grille = nullptr;
  QMenu* MenuCours = nullptr;
  std::array<QAction*, 4> Items{};

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void Disposer();
  void SemainesChoisies();
  std::uint32_t CoursCourant() const;
  TypeDomaineHebdomadaire SemainesCarte() const;
  IApplicationGrilleSemaine& Application;
  TDomaineAffiche Garde;
  int NombreConstructions = 0;
  bool Remplissage = false;
  TInscriptionSemainesPropres Inscription{*this};
};

// The program's weekly planning, open or nil.
TFicheGrillePlanningHebdomadaire* FicheGrillePlanningHebdomadaire();
void EnregistrerPlanningHebdomadaire(IApplicationGrilleSemaine& application);
void RetirerPlanningHebdomadaire();

}  // namespace brevanor
