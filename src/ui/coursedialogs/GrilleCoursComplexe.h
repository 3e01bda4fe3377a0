#pragma once
// The grid of the sessions of one distributed complex course: one column per teacher of the
// course, one row per step of the father course, the sessions as cards. Clicking a card
// selects its session (a second click shows its floating card); moving, stretching or
// switching the fortnight of a card places the session again inside its father through the
// timetable facade, after the place's occupation check and a confirmation. The view that
// holds the grid listens to it through ISuiviGrilleCoursComplexe.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"
#include "ui/grid/GrilleZoom.h"

namespace brevanor {

class TBVLabel;
class TZoKPanel;
class TPrecisionsCoursComplexe;

class TGrilleCoursComplexe;

// What the grid tells the view that holds it (a plain reference, never counted).
struct ISuiviGrilleCoursComplexe {
  virtual ~ISuiviGrilleCoursComplexe() = default;
  // The selected session changed (0: none).
  virtual void NotifierSelectionSeance(TGrilleCoursComplexe& grille, std::uint32_t seance) = 0;
  // A session was changed in the base; rafraichir: the view shows the base again.
  virtual void NotifierModification(TGrilleCoursComplexe& grille, bool rafraichir) = 0;
  virtual void Redessiner() = 0;
  // The view is running an operation of its own on the complex course.
  virtual bool OperationComplexe() { return false; }
};

class TGrilleCoursComplexe : public TCustomGrilleComplexe {
 public:
  explicit TGrilleCoursComplexe(QWidget* parent = nullptr);
  ~TGrilleCoursComplexe() override;
  void Construire() override;

  // Shows the sessions of the precisions' course.
  void Remplir(const TPrecisionsCoursComplexe& precisions);
  // The card showing the course, searched column by column; nil when none.
  TBloc* CarteDuCours(std::uint32_t cours) const;
  void PlacerEtiquettes();
  std::uint32_t CoursPere() const { return Pere; }
  const std::vector<TColonneGrilleComplexe>& Colonnes() const { return ColonnesGrille; }
  // The selected session(s).
  TypeFicheCours* FicheSeances() const { return Seances.get(); }
  TZoKPanel* PanneauEtiquettes() const { return Panneau; }
  TBVLabel* Etiquette(int indice) const { return Etiquettes.at(static_cast<std::size_t>(indice)); }

  ISuiviGrilleCoursComplexe* Suivi = nullptr;
  // The user's preferences the changes read: confirmations asked, locked sessions movable.
  bool AfficherConfirmations = true;
  bool DeplacementCoursImposes = true;
  // The question with a check box (answers 6 Yes, 7 No, 2 Cancel); the kit's box when unset.
  std::function<int(const std::string& question, const std::string& libelleCase, bool& coche)> ConfirmerAvecCase;
  // An OK box; the kit's message box when unset.
  std::function<void(const std::string& texte)> Message;

  bool OperationComplexe() override { return Suivi != nullptr && Suivi->OperationComplexe(); }
  void ChangerFrequenceCours() override;
  void ChangerDureeCours() override;
  void DeposerCours() override;
  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override;
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) override;
  void CelluleCoursCourant(TBloc* bloc) override;
  void SignalerRedessin();

  // The causes of the session's diagnostic at a place of the week for a week kind (the
  // engine's evaluation; tests may replace it).
  std::function<TypeDiagnostics(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine)> CausesPlace;
  // The causes of the session's diagnostic at a place for a week kind for one line of the
  // view's lists (list kind 0 to 5): the subject's are the course's own, a resource's its own
  // table's (the same evaluation; tests may replace it).
  TypeDiagnostics CausesLigne(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine, std::uint8_t liste,
                              std::uint32_t ressource);
  std::function<TypeDiagnostics(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine, std::uint8_t liste,
                                std::uint32_t ressource)>
      CausesLignePlace;

 protected:
  void ApresRedimensionnement() override;

 private:
  enum class TChangement : std::uint8_t { Frequence, Duree, Depot };
  void Changer(TChangement genre);
  void AfficherMessage(const std::string& texte);
  void AfficherCartesDuPere(bool visible);
  TypeDiagnostics Causes(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine,
                         TypeDiagnostics* complementaires);
  // The engine's evaluation of the selected session, per week kind, kept until the selection
  // or the base changes.
  struct TEvaluationSeance;
  TEvaluationSeance* Evaluation(std::uint32_t seance, std::uint8_t quinzaine);
  std::array<std::unique_ptr<TEvaluationSeance>, 3> Evaluations;
  void OublierEvaluations();
  std::uint32_t Pere = 0;
  bool SeancePlaceeALaSelection = false;
  std::unique_ptr<TypeFicheCours> Seances;
  std::vector<TColonneGrilleComplexe> ColonnesGrille;
  TZoKPanel* Panneau = nullptr;
  std::array<TBVLabel*, 2 * ColonnesVisiblesGrilleComplexe> Etiquettes{};
};

}  // namespace brevanor
