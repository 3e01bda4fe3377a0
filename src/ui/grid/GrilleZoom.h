#pragma once
// The base of every week timetable grid: a skinned grid whose cells are the places of the
// school week, holding one day strip per line of days (JourneeRessource.h), each showing the
// course cards (Bloc.h) of one resource over a set of weeks; the weeks and calendar shown,
// the display modes with their change events, the floating card of a picked course, the
// lift mode and the per-week diagnostics of the picked course, and the services through
// which the display windows fill and refresh a grid.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "ui/kit/grid/GrilleSkin.h"

class QMenu;

namespace brevanor {

class TZoKJourneeRessource;
class TBloc;
class TDiagnostics;
class TNetBase;
struct TypeFicheCours;

// What the windows of other subsystems hold a grid through.
struct IGrilleZOK {
  virtual ~IGrilleZOK() = default;
  virtual void MasquerBlocFlottant() = 0;
  virtual void ActualiserJournees() = 0;
};

// The grid contexts (TZokContexteGrille::Genre).
inline constexpr int ContexteSansGrille = -1;
inline constexpr int ContexteGrilleEmploiDuTemps = 0;
inline constexpr int ContextePlanningConseils = 1;
inline constexpr int ContexteGrilleComplexe = 2;
inline constexpr int ContexteGrilleSemaine = 3;
inline constexpr int ContexteGrilleAbsences = 4;
inline constexpr int ContexteIndisponibilitesConseils = 5;
inline constexpr int ContextePlanningHebdomadaire = 6;

// The place found for the picked course by the last evaluation; a place at or above the
// week's places means none. Linked grids copy the whole record.
struct TEvaluationGrille {
  std::uint32_t PlaceEvaluee = 0xFFFFFFFFu;
  std::uint8_t QuinzaineEvaluee = 2;
};

using TEvenementModeGrille = std::function<void(bool valeur)>;
using TEvenementCoursGrille = std::function<void(std::uint32_t cours)>;

class TCustomGrilleZoom : public TBVCustomGrille, public IGrilleZOK {
 public:
  // The base control alone; Construire (called by Creer) makes the rest.
  explicit TCustomGrilleZoom(QWidget* parent = nullptr);
  ~TCustomGrilleZoom() override;
  // Makes a grid of class T in two phases: the base control, then the grid's construction.
  template <class T = TCustomGrilleZoom>
  static T* CreerGrilleZoom(QWidget* parent = nullptr) {
    T* g = TCustomGrille::Creer<T>(parent);
    g->Construire();
    return g;
  }
  // The grid's construction: strips of the open days, the week set-up, the floating card.
  virtual void Construire();

  // --- Fields -------------------------------------------------------------------------------
  bool JourneesVisiblesSeules = false;
  bool FiltreApparentees() const { return FiltreApparenteesValeur; }
  bool ModeSalleMultiple() const { return ModeSalleMultipleValeur; }
  bool ModeGroupeDeSalles() const { return ModeGroupeDeSallesValeur; }
  bool ModeOccupationFiche() const { return ModeOccupationFicheValeur; }
  bool ModeOccupation() const { return ModeOccupationValeur; }
  bool SelectionActive() const { return SelectionActiveValeur; }
  bool ModePermutation() const { return ModePermutationValeur; }
  std::uint32_t CoursSourcePermutation() const { return SourcePermutation; }
  std::uint32_t CoursCiblePermutation() const { return CiblePermutation; }
  TEvenementModeGrille SurChangementModePermutation, SurChangementModeOccupationFiche, SurChangementModeOccupation,
      SurChangementModeSalleMultiple, SurChangementModeGroupeDeSalles;
  TEvenementCoursGrille SurChangementCoursSourcePermutation, SurChangementCoursCiblePermutation;
  std::uint8_t OptionsJournees = 0;
  bool EnCours = false;
  bool PermutationAutorisee = false;
  std::uint32_t CoursSouleve = 0;
  TypeDomaineHebdomadaire SemainesCoursSouleve;
  TEvaluationGrille Evaluation;
  TTableauIndices CoursAMasquer, CoursAAfficher;
  QImage DiagCoursEchec1Fiche, DiagCoursEchec2Fiches, DiagCoursEchec3Fiches, AncrePourGrille;
  // The course sheet record the grid edits, not owned (as a rule the global one).
  TypeFicheCours* FicheCours = nullptr;

  // --- Virtual operations -------------------------------------------------------------------
  TClasseContexteGrille ClasseContexte() const override;
  int Evaluer(int valeur, bool drapeau) override;
  virtual void ActiverSelection(bool actif);
  void MasquerBlocFlottant() override;
  void ActualiserJournees() override;
  virtual void GrilleMouseDown(Qt::MouseButton bouton, TEtatSouris etat, int x, int y,
                               const TCoordonneeGrille& cellule);
  virtual void ChangerFrequenceCours() {}
  virtual void ChangerDureeCours() {}
  virtual void DeposerCours() {}
  virtual void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) = 0;
  virtual void SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) {
    (void)bloc;
    (void)cours;
    (void)options;
  }
  virtual void CelluleCoursCourant(TBloc* bloc) { (void)bloc; }

  // --- Services (strip indexes from 0; an index out of range raises the list's error) -------
  void PreparerJournees(int nombre);
  void PreparerJourneesParSemaine(const TypeDomaineHebdomadaire& semaines);
  void ViderJournees();
  int NombreJournees() const;
  TZoKJourneeRessource* Journee(int indice) const;
  // The strip's index in the list; -1 when it is not a strip of this grid.
  int IndiceJournee(const TZoKJourneeRessource* journee) const;
  void SetGenreJournee(int indice, std::uint8_t genre);
  std::uint8_t GenreJournee(int indice) const;
  void SetRessourceJournee(int indice, std::uint32_t ressource);
  std::uint32_t RessourceJournee(int indice) const;
  void SetQuinzaineJournee(int indice, std::uint8_t quinzaine);
  std::uint8_t QuinzaineJournee(int indice) const;
  void SetSemainesJournee(int indice, const TypeDomaineHebdomadaire& semaines);
  const TypeDomaineHebdomadaire& SemainesJournee(int indice) const;
  const TypeDomaineHebdomadaire& SemainesAffichees() const { return Semaines; }
  void SetSemainesAffichees(const TypeDomaineHebdomadaire& semaines);
  void SetCalendrier(std::uint32_t calendrier) { NumeroCalendrier = calendrier; }
  std::uint32_t Calendrier() const { return NumeroCalendrier; }
  std::uint32_t RangCalendrier() const;
  void SetPremierePlaceJournee(int indice, std::int32_t place);
  std::int32_t PremierePlaceJournee(int indice) const;
  std::uint8_t GenreGrille() const;
  void SetGenreJournees(std::uint8_t genre);
  std::uint32_t RessourceGrille() const;
  void SetRessourceJournees(std::uint32_t ressource);
  bool EstRessourceMultiple() const;
  std::uint8_t QuinzaineGrille() const;
  void SetQuinzaineJournees(std::uint8_t quinzaine);
  bool PlaceSousPointeur(const QPoint& ecran, std::uint32_t& place, int& journee, std::uint8_t& quinzaine) const;
  std::uint8_t MarqueJournee(int indice) const;
  void SetMarqueJournee(int indice, std::uint8_t marque);
  std::uint8_t MarqueGrille() const;
  void SetMarqueJournees(std::uint8_t marque);
  void SetDateJournee(int indice, double date);
  void SetFiltreApparentees(bool valeur);
  void SetOptionsJournees(std::uint8_t options);
  void SetOptionsJourneesAvecCours(std::uint8_t options);
  void SetModePermutation(bool valeur);
  void SetModeOccupationFiche(bool valeur);
  void SetModeSalleMultiple(bool valeur);
  void SetModeOccupation(bool valeur);
  void SetModeGroupeDeSalles(bool valeur);
  void SetCoursSourcePermutation(std::uint32_t cours);
  void SetCoursCiblePermutation(std::uint32_t cours);
  void SoulevementAnnuel();
  void ReposeAnnuelle();
  void ActualiserJourneeIndex(int indice);
  void ActualiserCoursSurGrille(const TTableauIndices& cours);
  void InvaliderCours(const TTableauIndices& cours);
  int JourneePlaceEvaluee(bool& trouve);
  // The entry of that rank of the shown weeks; nil when not created or out of range.
  TDiagnostics* DiagnosticsParSemaine(int rang) const;
  TDiagnostics* DiagnosticsComplementairesParSemaine(int rang) const;
  TBloc* BlocDuCours(std::uint32_t cours) const;
  TBloc* BlocDuCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) const;
  void RepeindreBlocs();
  void AfficherBlocsDuCours(std::uint32_t cours, bool visible);
  void MarquerBlocsDuCours(std::uint32_t cours, std::uint8_t valeur);
  void AjouterCoursAuxJournees(std::uint32_t cours);
  void RetirerCoursDesJournees(std::uint32_t cours);
  void InvaliderCellulesDuCours(std::uint32_t cours);
  bool PlacerBlocFlottant(TBloc* bloc);
  TBloc* BlocFlottant() const { return Flottant.get(); }
  // Whether the strips show courses as columns (days across: orientation 2).
  bool JourneesEnColonnes() const;
  // The base the grid shows: the grid-module context's.
  TNetBase* Base() const;
  // The places of the week and the steps of a day of the base's grid parameters.
  std::uint32_t PlacesSemaine() const;
  std::uint32_t PasParJour() const;
  // Invalidates the whole line of cells of the strip.
  void InvaliderLigneJournee(int indice);
  // The week set-up's cursor-set reference is released when the grid goes.
  bool CurseursPris = false;
  // --- q: the card menu ---
  // The grid's card menu (not owned; nil: none), opened on a card holding a selected course.
  QMenu* MenuCartes = nullptr;

 protected:
  bool FiltreApparenteesValeur = false;
  bool ModeSalleMultipleValeur = false, ModeGroupeDeSallesValeur = false, ModeOccupationFicheValeur = false,
       ModeOccupationValeur = false, SelectionActiveValeur = false, ModePermutationValeur = false;
  std::uint32_t SourcePermutation = 0, CiblePermutation = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t NumeroCalendrier = 0;
  std::vector<std::unique_ptr<TZoKJourneeRessource>> Journees;
  std::vector<std::unique_ptr<TDiagnostics>> DiagnosticsSemaines, DiagnosticsComplementairesSemaines;
  std::unique_ptr<TBloc> Flottant;

  // Strip re-dimensioning after a change of the line or place counts, and strip activity
  // after a scroll.
  void NombreColonnesChange() override;
  void NombreLignesChange() override;
  void PremiereCaseChangee() override;
  void ApresRedimensionnement() override;
  void RedimensionnerJournees(bool reconstruire);
  bool PreparationParSemaine = false;  // the week strips are being made
  TZoKJourneeRessource& JourneeVerifiee(int indice) const;
  bool ContientSelection(TZoKJourneeRessource& journee, std::uint32_t cours) const;
};

// The base of the complex-course grid of the course dialogs: the complex course shown.
class TCustomGrilleComplexe : public TCustomGrilleZoom {
 public:
  using TCustomGrilleZoom::TCustomGrilleZoom;
  std::uint32_t CoursComplexe = 0;
  // Answered by the concrete grid from its visualisation frame.
  virtual bool OperationComplexe() = 0;
  // --- q: the previews of a card dragged on the complex grid ---
  // The place values of the course evaluated on the weeks (the tentative course while a
  // length or half changes), and the view refreshed; the concrete grid fills them.
  virtual void EvaluerPlacesComplexe(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)semaines;
  }
  virtual void RafraichirVueComplexe() {}
};

}  // namespace brevanor
