#pragma once
// The plannings: printed grids whose bands are resources (a line per teacher, class, class
// part or room) and whose time axis is one school day or several chosen days laid end to
// end. Their options (days, layout of the days, periods, title, line labels, a course
// rendering per line kind), their grids (the selected resources, days and periods cut into
// grids of lines) and the course set of one grid.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/timetables/CoordsGrilleProgramme.h"
#include "print/timetables/CoursDansGrilleProgramme.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/ImprimableGrilleProgramme.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {

class TNetBase;

// The kinds of plannings: teachers, classes with their parts, rooms, or all three together.
enum TypeGenrePlanning : std::uint8_t {
  PlanningProfesseurs = 0,
  PlanningClasses = 1,
  PlanningSalles = 2,
  PlanningGeneral = 3,
};
// Bits of ContenuTitre: the subject pole's name, the period's name, the dates of the weeks.
enum TypeContenuTitrePlanning : std::uint8_t { impTitrePole = 0, impTitrePeriodePlanning, impTitreDatesPlanning };
inline constexpr std::uint8_t ContenuTitrePlanningConnu = 0x07;
// Bits of RenduRessourceTitre: how teacher lines are labelled.
enum TypeRenduRessourceTitre : std::uint8_t {
  impLigneNom = 0,
  impLigneAbreviation,
  impLigneCivilite,
  impLignePrenom,
  impLigneInitialePrenom,
};
inline constexpr std::uint8_t RenduRessourceTitreConnu = 0x1F;
// The indexes of the course renderings by line kind.
inline constexpr std::uint8_t RenduPlanningProfesseur = 0, RenduPlanningClasse = 1, RenduPlanningSalle = 2;

// A list of school-week day indexes (0 the week's first day, up to 6) in print order.
using TypeJoursPlanning = std::vector<std::uint32_t>;

class TOptionsImprimablePlanning : public TOptionsImprimableGrilleZOK {
  BV_CLASSE(TOptionsImprimablePlanning)

 public:
  // The kind is fixed for the options' life; a general planning owns two more renderings.
  explicit TOptionsImprimablePlanning(std::uint8_t genrePlanning, const TReglagesGrilleEcole& reglages = {});
  ~TOptionsImprimablePlanning() override;

  const std::uint8_t GenrePlanning;
  // 0: the chosen days laid out by SansEnchainementDesJours; 1: one day per grid, several grids
  // on a page.
  std::uint8_t GrilleAImprimer = 0;
  TypeJoursPlanning JoursPlanning{0};
  bool EstPlanningParPeriode = false;
  bool EstPlanningMatieres = false;  // not kept: launched from the subjects display
  std::uint8_t ContenuTitre = BitImp(impTitreDatesPlanning);
  std::uint8_t RenduRessourceTitre = BitImp(impLigneNom);
  bool SansEnchainementDesJours = false;

  // The rendering at index 0 (teacher lines), 1 (classes and class parts) or 2 (rooms); none
  // where the planning's kind has none.
  TRenduCoursZOK* GetRenduCours(std::uint8_t index) const;
  // One grid spans every chosen day.
  bool EstJoursEnchaines() const { return GrilleAImprimer == 0 && !SansEnchainementDesJours; }
  bool Question() const override { return EstJoursEnchaines(); }
  // The base keys, then the planning's: each present key read on its own, bounded; the days
  // kept at most once each, 0 to 6.
  void Echanger(TProprietes& sac, TSensEchange sens) override;

 private:
  TPossede<TRenduCoursZOK> renduClasse_, renduSalle_;  // general plannings only
};

// One grid of a planning: its days (one, or the chained ones), its lines (each a resource with
// the resources whose courses fill it), its weeks, its period (0 or 1: the options' weeks) and
// the page it was printed on (0 until then).
struct TypeJoursGrille {
  TypeJoursPlanning Jours;
  std::unique_ptr<TTableAssociationRessourcesImp> Lignes;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Periode = 0;
  std::int32_t Page = 0;
};

// The lines of a planning grid are its bands.
class TCoordsUtilesPlanning : public TCoordsUtilesGrilleZOK {
  BV_CLASSE(TCoordsUtilesPlanning)

 public:
  // With weeks, places run across the chained days (day x places per day + place).
  TCoordsUtilesPlanning(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t placesParJour,
                        std::int32_t nombreLignes)
      : TCoordsUtilesGrilleZOK(base, semaines, placesParJour), NombreLignesGrille(nombreLignes) {}

  const std::int32_t NombreLignesGrille;
  // Lines 1 to min(lines per grid, lines of the grid); none past the known layouts of days.
  void TranchesCandidates(const TOptionsImprimableGrille& options, std::vector<std::int32_t>& tranches) override;
};

// The courses of one planning grid: the courses of each line's resources, band = the line.
class TCoursDansGrillePlanning : public TCoursDansGrilleZOK {
  BV_CLASSE(TCoursDansGrillePlanning)

 public:
  // Keeps its own copy of the lines; chained: places across the days.
  TCoursDansGrillePlanning(TNetBase* base, const TTableAssociationRessourcesImp& lignes,
                           const TypeDomaineHebdomadaire& semaines, std::uint32_t periode, bool enchaines);

  const TTableAssociationRessourcesImp& Lignes() const { return lignes_; }
  std::uint32_t Periode() const { return periode_; }

  void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
  void Remplir(const TOptionsImprimableGrille& options, bool test) override;
  void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) override;
  void GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) override;
  const TTableRessourcesImp& GetRessourcesImp() override;
  const TRenduCoursZOK& RenduDuBloc(const TOptionsImprimableGrille& options) override;

 private:
  // The current block's course is shown in grey without text (another subject than those
  // selected in the subjects display).
  bool EnGris(const TOptionsImprimableGrille& options);
  void AjouterCours(const TOptionsImprimableGrille& options, std::uint32_t cours, std::uint32_t jour,
                    std::uint32_t pas, std::uint32_t duree, std::int32_t ligne);

  TTableAssociationRessourcesImp lignes_;
  std::uint32_t periode_;
  bool enchaines_;
  std::uint32_t placesParJour_;
  std::vector<std::uint32_t> matieresSelectionnees_;
  bool arret_ = false;
  TTableRessourcesImp aucune_;
};

// The grids of a planning print.
class TJoursGrilles : public TSourcesGrillesZOK {
  BV_CLASSE(TJoursGrilles)

 public:
  TJoursGrilles(TNetBase* base, std::uint8_t genrePlanning);

  const std::uint8_t GenrePlanning;
  // The grids in print order; GrilleCourante from 1, 0 when none.
  std::vector<TypeJoursGrille> Grilles;
  std::int32_t GrilleCourante = 0;

  // Builds the grids of the selected resources (none without a table): their count, the first
  // current.
  std::int32_t Debuter(const TOptionsImprimableGrille& options) override;
  void Terminer() override;
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille& options) override;
  std::uint32_t Courante() override { return static_cast<std::uint32_t>(GrilleCourante); }
  void Suivante() override;
  void AllerA(std::uint32_t cle) override;
  void NoterPage(std::int32_t page) override;
  TypeDomaineHebdomadaire GetSemaines() override;
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                       TCoordsUtilesGrille& coords) override;
  // The public-holiday mention of the day (open-day position); the band is not read.
  std::string TexteTravers(std::int32_t tranche, std::uint32_t jour, const TOptionsImprimableGrille& options) override;
  std::string LibelleTranche(std::int32_t tranche, bool longue, const TOptionsImprimableGrille& options) override;
  std::uint8_t StyleTranche(std::int32_t tranche, const TOptionsImprimableGrille& options) override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) override;

  std::int32_t NombreGrilles() const { return static_cast<std::int32_t>(Grilles.size()); }
  // The current grid (none past the end).
  const TypeJoursGrille* Courant() const;
  // The day of the current grid when it spans one day, else -1.
  std::int32_t JourUnique() const;
  TypeJoursPlanning GetJours() const;
  // The open-day position of a school-week day index.
  std::uint32_t PositionJour(std::uint32_t jour) const;
  TNetBase* Base() const { return base_; }

 protected:
  // Appends the grids of the days and period, their lines cut from the table.
  void AjouterGrilles(const TOptionsImprimablePlanning& options, const TTableAssociationRessourcesImp& lignes,
                      const TypeJoursPlanning& jours, std::uint32_t periode);

 private:
  TNetBase* base_;  // not owned
};

}  // namespace brevanor
