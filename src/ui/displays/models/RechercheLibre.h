#pragma once
// The free-room search behind the free-room window (IRechercheSallesLibres): for a course of
// some duration, at every start place of the week, the rooms free on the displayed weeks of
// each fortnight (table 1 the first fortnight, 2 the second), a room that takes several
// courses at once listed once per course it can still take there; and the two placing
// operations, the placement of an existing course being one base step rolled back whole when
// either the place or the rooms are refused. What it reads of the base and does there is
// ISourceRechercheLibre: TSourceRechercheLibreBase over an open base, fakes in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/models/ModeleRechercheSalleLibre.h"

namespace brevanor {

class TContexteApplication;
class ISourceCours;
class TContexteEvaluation;
class TNetBase;
class TValeursPlaces;
class TZoKAnnuel;

// A room as the search reads it: its seat count (0 not given), how many courses it takes at
// once and its room group (0 none).
struct TSalleRechercheLibre {
  std::uint32_t Effectif = 0;
  std::uint32_t Simultane = 1;
  std::uint32_t Groupe = 0;
};

// The current course of the course table, for a search that moves it.
struct TCoursRechercheLibre {
  std::uint32_t Numero = 0;
  std::uint32_t Place = 0;  // the grid's places and beyond: not placed
  std::uint32_t Duree = 1;
  std::uint8_t Periode = 2;  // 0 first fortnight only, 1 second only, 2 every week
  TMotSemaines Potentiel = 0;  // DomainePotentiel
  std::uint32_t Site = 0;
};

class ISourceRechercheLibre {
 public:
  virtual ~ISourceRechercheLibre() = default;
  // The grid: steps per day and places of the week.
  virtual std::uint32_t PasParJour() = 0;
  virtual std::uint32_t NombrePlaces() = 0;
  // The displayed weeks, and the weeks of a fortnight (1 first, 2 second).
  virtual TMotSemaines SemainesAffichees() = 0;
  virtual TMotSemaines SemainesQuinzaine(std::uint8_t moitie) = 0;
  // The rooms looked at (0 those selected in the room display, 1 those marked extracted, 2
  // all), in room index order, the empty room left out.
  virtual std::vector<std::uint32_t> Salles(std::uint8_t portee) = 0;
  virtual TSalleRechercheLibre Salle(std::uint32_t salle) = 0;
  // The annual occupancy of a room or room group over the weeks (a room taking several
  // courses at once holds its counts).
  virtual std::unique_ptr<TZoKAnnuel> Occupation(std::uint32_t salle, TMotSemaines semaines) = 0;

  // ---- The existing course.
  virtual std::optional<TCoursRechercheLibre> CoursCourant() = 0;
  // The course's place values over its weeks of the year (option 0 before a search, 1 after
  // it), and the weeks of those where it can be placed.
  virtual void CalculerValeursCours(std::uint32_t cours, std::uint8_t option) = 0;
  virtual TMotSemaines SemainesPlacables(std::uint32_t cours, TMotSemaines semaines) = 0;
  virtual bool PlaceAutoriseeCours(std::uint32_t place, std::int32_t semaine) = 0;
  // The place values of the course with the room added, and their reading.
  virtual void CalculerValeursSalle(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) = 0;
  virtual bool PlaceAutoriseeSalle(std::uint32_t place, std::int32_t semaine) = 0;
  // The room takes part in the course on the weeks; how many times the course uses it there.
  virtual bool SalleDansCours(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) = 0;
  virtual std::uint32_t UtilisationsDansCours(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) = 0;

  // ---- Writes, each through the timetable facade: a new course (0 refused); a placement and
  // a room assignment (true accepted); the lock state read and set.
  virtual std::uint32_t CreerCours(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode,
                                   std::uint32_t calendrier, const std::vector<std::uint32_t>& salles,
                                   const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool PlacerCours(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                           const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool AffecterSalles(std::uint32_t cours, const std::vector<std::uint32_t>& salles,
                              const TypeDomaineHebdomadaire& semaines) = 0;
  virtual std::uint8_t Verrou(std::uint32_t cours) = 0;
  virtual void Verrouiller(std::uint32_t cours, std::uint8_t verrou) = 0;
  // One base step around several writes: kept, or rolled back whole (the base's modified mark
  // as it was).
  virtual void DebuterEtape() = 0;
  virtual void ValiderEtape() = 0;
  virtual void AnnulerEtape() = 0;
  // What the displays are told: a course being changed (fin false) and done (true), the
  // course selection emptied, the course selected, a room (or its group) to redraw, the
  // course's service relations brought up to date.
  virtual void SignalerModification(std::uint32_t, bool) {}
  virtual void ViderSelectionCours() {}
  virtual void SelectionnerCours(std::uint32_t) {}
  virtual void MarquerSalle(std::uint32_t) {}
  virtual void MettreAJourServices(std::uint32_t) {}
};

class TRechercheSallesLibres : public IRechercheSallesLibres {
 public:
  explicit TRechercheSallesLibres(ISourceRechercheLibre& source) : Source(source) {}

  TEtatRechercheLibre& Etat() override { return EtatRecherche; }
  // The search for a course of that duration (0 is searched as 1) and week kind: for the
  // course of the course table when the state says so, else for a course to create.
  bool RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) override;
  const std::vector<std::uint32_t>& SallesLibres(std::uint8_t table, std::uint32_t place) override;
  void ViderSallesLibres() override;
  std::uint32_t CreerCoursSurSalles(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode,
                                    std::uint32_t calendrier, const std::vector<std::uint32_t>& salles,
                                    const TypeDomaineHebdomadaire& semaines) override;
  // The course placed and given the rooms in one step: a refusal of either leaves course,
  // rooms and lock as they were, and answers false.
  bool PlacerCoursSurSalles(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                            const TypeDomaineHebdomadaire& semaines, std::uint8_t verrou,
                            const std::vector<std::uint32_t>& salles) override;

 private:
  struct TCoursEvalue;
  void EvaluerSalle(std::uint32_t salle, std::uint32_t duree, std::uint8_t periode, const TCoursEvalue* cours);
  void Ajouter(std::vector<std::uint32_t>& liste, std::uint32_t salle, std::int64_t fois, bool plusieurs);

  ISourceRechercheLibre& Source;
  TEtatRechercheLibre EtatRecherche;
  std::vector<std::vector<std::uint32_t>> LibresA, LibresB;  // per start place
};

// The source over the open base of a number: its rooms, grid and displayed weeks, the
// annual occupancy over the engine's reading of the base (the base's own reading when it has
// no engine), the engine's course constraint set when the base has one (none: every place is
// allowed and every week placeable), the facade's orders in one base transaction. What the displays are told goes through the hooks, left empty by default.
class TSourceRechercheLibreBase : public ISourceRechercheLibre {
 public:
  TSourceRechercheLibreBase(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TSourceRechercheLibreBase() override;

  std::uint32_t PasParJour() override;
  std::uint32_t NombrePlaces() override;
  TMotSemaines SemainesAffichees() override;
  TMotSemaines SemainesQuinzaine(std::uint8_t moitie) override;
  std::vector<std::uint32_t> Salles(std::uint8_t portee) override;
  TSalleRechercheLibre Salle(std::uint32_t salle) override;
  std::unique_ptr<TZoKAnnuel> Occupation(std::uint32_t salle, TMotSemaines semaines) override;
  std::optional<TCoursRechercheLibre> CoursCourant() override;
  void CalculerValeursCours(std::uint32_t cours, std::uint8_t option) override;
  TMotSemaines SemainesPlacables(std::uint32_t cours, TMotSemaines semaines) override;
  bool PlaceAutoriseeCours(std::uint32_t place, std::int32_t semaine) override;
  void CalculerValeursSalle(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) override;
  bool PlaceAutoriseeSalle(std::uint32_t place, std::int32_t semaine) override;
  bool SalleDansCours(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) override;
  std::uint32_t UtilisationsDansCours(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) override;
  std::uint32_t CreerCours(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode, std::uint32_t calendrier,
                           const std::vector<std::uint32_t>& salles, const TypeDomaineHebdomadaire& semaines) override;
  bool PlacerCours(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                   const TypeDomaineHebdomadaire& semaines) override;
  bool AffecterSalles(std::uint32_t cours, const std::vector<std::uint32_t>& salles,
                      const TypeDomaineHebdomadaire& semaines) override;
  std::uint8_t Verrou(std::uint32_t cours) override;
  void Verrouiller(std::uint32_t cours, std::uint8_t verrou) override;
  void DebuterEtape() override;
  void ValiderEtape() override;
  void AnnulerEtape() override;
  void SignalerModification(std::uint32_t cours, bool fin) override {
    if (SurModification) SurModification(cours, fin);
  }
  void ViderSelectionCours() override {
    if (SurViderSelection) SurViderSelection();
  }
  void SelectionnerCours(std::uint32_t cours) override {
    if (SurSelection) SurSelection(cours);
  }
  void MarquerSalle(std::uint32_t salle) override {
    if (SurMarquerSalle) SurMarquerSalle(salle);
  }
  void MettreAJourServices(std::uint32_t cours) override {
    if (SurServices) SurServices(cours);
  }

  // The rooms selected in the room display (scope 0; none: no room).
  std::function<std::vector<std::uint32_t>()> SallesSelectionnees;
  // A room counts as extracted through its room group too.
  bool ExtractionParGroupes = false;
  std::function<void(std::uint32_t, bool)> SurModification;
  std::function<void()> SurViderSelection;
  std::function<void(std::uint32_t)> SurSelection, SurMarquerSalle, SurServices;

 private:
  TNetBase* Base() const;
  TContexteEvaluation* Moteur() const;
  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::unique_ptr<TValeursPlaces> ValeursCours, ValeursSalle;
  // The base's own reading when it has no engine (made for the base it was made over).
  std::unique_ptr<ISourceCours> SourcePropre;
  TNetBase* BaseSource = nullptr;
  struct TEtape;
  std::unique_ptr<TEtape> Etape;
};

}  // namespace brevanor
