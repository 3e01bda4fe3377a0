#pragma once
// Who could take a course, or one zone of it, at a place on some weeks: every resource of a
// genre is attached at once to a temporary copy of the course, one run of the base's
// week-by-week constraint set fills the shared diagnostics, and the causes are sorted into one
// table per candidate (one set of causes per evaluated place). The callers then ask which
// candidates are acceptable at a place under a tolerance. One evaluation at a time per base: a
// second one asked while one runs is refused. Each evaluation holds a scope guard that, in
// every case, deletes the temporary records, restores moved courses, gives the compaction lock
// its level back, restores the table positions and lets the automatic tasks run again.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// One set of causes per evaluated place (index 0: the first place evaluated).
using TypeDiagnosticsParPlace = std::vector<TypeDiagnostics>;

// Resource -> its causes per place; a resource without entry has none.
class TAssociationRemplacantDiagnostic {
 public:
  explicit TAssociationRemplacantDiagnostic(std::uint32_t nombrePlaces = 0) : NombrePlaces(nombrePlaces) {}
  void AjouterDiagnostics(std::uint32_t ressource, std::uint32_t indice, TypeDiagnostics causes);
  // A candidate without any cause is still listed.
  void AssurerRessource(std::uint32_t ressource);
  TypeDiagnostics DiagnosticsALaPlace(std::uint32_t ressource, std::uint32_t indice) const;
  const std::map<std::uint32_t, TypeDiagnosticsParPlace>& Entrees() const { return ParRessource; }
  std::uint32_t Places() const { return NombrePlaces; }

 private:
  std::uint32_t NombrePlaces;
  std::map<std::uint32_t, TypeDiagnosticsParPlace> ParRessource;
};

// The tolerance sets the callers choose from (bits: the ordinals of the causes).
inline constexpr TypeDiagnostics DiagnosticsToujoursToleres = TypeDiagnostics::De({0, 1, 2});
inline constexpr TypeDiagnostics DiagnosticsSouples = TypeDiagnostics::Intervalle(3, 19) |
                                                      TypeDiagnostics::Intervalle(21, 36) |
                                                      TypeDiagnostics::De({42, 43, 54});
inline constexpr TypeDiagnostics DiagnosticsDurs = TypeDiagnostics::Intervalle(37, 41) | TypeDiagnostics::De({44}) |
                                                   TypeDiagnostics::Intervalle(47, 49) |
                                                   TypeDiagnostics::De({51, 52, 55, 61});
inline constexpr TypeDiagnostics DiagnosticsOccupation = TypeDiagnostics::Intervalle(46, 49) | TypeDiagnostics::De({53});
inline constexpr TypeDiagnostics DiagnosticsCriteresRemplacement = TypeDiagnostics::Intervalle(56, 60);

// (genre, course, subject) -> whether the resource may be a candidate.
using TFiltreRemplacant = std::function<bool(std::uint8_t, std::uint32_t, std::uint32_t)>;

// Holds the base's automatic tasks (the backup copy, the save) while an evaluation runs; the
// program installs it (none: nothing to hold).
void InstallerSuspensionTachesEvaluation(TContexteApplication& contexte, std::function<void(bool)> suspendre);

class TEvaluationRemplacement {
 public:
  explicit TEvaluationRemplacement(TNetBase* base) : Base(base) {}
  ~TEvaluationRemplacement() { Vider(); }
  TEvaluationRemplacement(const TEvaluationRemplacement&) = delete;
  TEvaluationRemplacement& operator=(const TEvaluationRemplacement&) = delete;

  void Vider();
  // One zone (place, duration, week kind, weeks). False when refused (another evaluation runs
  // on the base, no engine, no course): the tables are then empty.
  bool EvaluerSurOccupation(std::uint32_t cours, std::uint8_t genre, bool placeParPlace, bool ignorerSubstitues,
                            bool copieSubstitution, TypeDiagnostics ignores, TFiltreRemplacant filtre,
                            const TypePlaceEtDuree& occupation, const TypeDomaineHebdomadaire& semainesSubstituees,
                            std::uint32_t remplace);
  // Every start place of the week; with a chosen resource only the common causes of the
  // course with that resource; with rooms, the rooms too.
  bool EvaluerSurSemaine(std::uint32_t cours, std::uint8_t genre, bool dureeUnitaire, bool avecSalles,
                         TypeDiagnostics ignores, TFiltreRemplacant filtre, const TypePlaceEtDuree& occupation,
                         const TypeDomaineHebdomadaire& semainesSubstituees, std::uint32_t choisie,
                         std::uint32_t remplace);
  // The candidates acceptable at the place, in ascending number (none where the course would
  // pass the day's end; none when the common causes are outside the tolerance and asked so).
  std::vector<std::uint32_t> CandidatsALaPlace(std::uint32_t place, TypeDiagnostics tolerance,
                                               bool controlerCommuns) const;
  std::vector<std::uint32_t> SallesALaPlace(std::uint32_t place) const;

  std::uint32_t Cours = 0;
  TypePlaceEtDuree Occupation;
  std::uint8_t Genre = 0;
  std::uint32_t RessourceRemplacee = 0;
  std::uint32_t DureeCours = 0;
  TAssociationRemplacantDiagnostic Diagnostics;
  TAssociationRemplacantDiagnostic DiagnosticsSalles;
  bool AvecSalles = false;
  bool SurCopieSubstitution = false;
  TypeDiagnosticsParPlace DiagnosticsCommuns;
  bool PasseSurSemaine = false;
  TFiltreRemplacant Filtre;
  // The resource the filter is asked about while it runs.
  std::uint32_t CandidatFiltre = 0;
  std::vector<std::uint32_t> CoursIgnores;

 private:
  struct TGarde;
  bool Evaluer(bool surSemaine, std::uint32_t cours, std::uint8_t genre, bool placeParPlace, bool ignorerSubstitues,
               bool copieSubstitution, bool avecSalles, TypeDiagnostics ignores, TFiltreRemplacant filtre,
               const TypePlaceEtDuree& occupation, const TypeDomaineHebdomadaire& semainesSubstituees,
               std::uint32_t choisie, std::uint32_t remplace);
  void PasseContraintes(std::uint32_t copie, bool candidats, TypeDiagnostics ignores,
                        const TypeDomaineHebdomadaire& semainesSubstituees);
  void AjouterAbsences(std::uint32_t copie, bool candidats);
  void AttacherCandidats(TEmploiDuTempsParSemaine& edt, std::uint32_t copie, const TypeDomaineHebdomadaire& semaines);
  std::uint32_t PasParJour() const;
  std::uint32_t PremierePlace() const;

  TNetBase* Base;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Attaches;
};

}  // namespace brevanor
