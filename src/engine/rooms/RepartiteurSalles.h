#pragma once
// The room distributor: over a set of weeks, gives each course relation that may take any
// room of a room group one real room per week, so that no room holds more courses at a
// place than it can. It changes no data: its result is a set of resource substitutions.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/SourceCours.h"
#include "engine/rooms/SourceRepartitionSalles.h"
#include "model/timetable/OrdresRessourcesCours.h"

namespace brevanor {

// The options of a distribution.
enum : std::uint8_t {
  // Relations pointing at the group only when their course (or its father) is extracted.
  ORS_CoursExtraitsSeulement = 1,
  // Also the relations pointing at a room of the group taking one course at a time.
  ORS_SallesSimples = 2,
  // The two weeks of a fortnight pair judged separately.
  ORS_SemainesIndependantes = 4,
  // Also the relations pointing at a member taking several courses, or at a room of a sub-group.
  ORS_SallesMultiples = 8,
};

class TRepartiteurSalles {
 public:
  // The user interrupted the distribution.
  class EInterruption : public std::runtime_error {
   public:
    EInterruption();
  };

  TRepartiteurSalles(ISourceCours& cours, ISourceRepartitionSalles& source);

  // The genre (0 teachers, 2 classes) and a copy of the priority list.
  void DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>& liste);
  // The substitutions of one attempt, and the weeks on which every relation to distribute got
  // a room added to semainesTrouvees. None with the found weeks set to the weeks given when
  // there is nothing to distribute, and none with the found weeks emptied when the user
  // interrupted.
  std::optional<TSubstitutionRessources> Repartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint8_t options, TypeDomaineHebdomadaire& semainesTrouvees,
                                                  IPatienceRepartition* patience = nullptr);

  std::uint8_t GenrePriorite() const { return Genre; }
  const std::vector<std::uint32_t>& ListePriorite() const { return Liste; }

  // What one call's search finds before the solution is made: the relations to distribute
  // and the fixed ones, and the candidate rooms (kept for the tests).
  struct TypeRecherche {
    std::vector<std::uint32_t> ARepartir, Fixes, Salles;
  };
  TypeRecherche Rechercher(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines, std::uint8_t options);

 private:
  bool CoursARepartir(const TCoursMoteur& cours) const;
  bool CoursRetenu(const TCoursMoteur& cours);
  bool DansGroupe(std::uint32_t salle, std::uint32_t groupe);
  void ChercherRelations(std::uint32_t groupe, TypeRecherche& recherche);
  void AjouterSallesDuGroupe(std::uint32_t groupe, TypeRecherche& recherche);
  void TraiterSalleDuGroupe(std::uint32_t groupeDistribue, std::uint32_t membre, std::vector<std::uint32_t>& salles,
                            std::uint32_t profondeur);

  ISourceCours& Cours;
  ISourceRepartitionSalles& Source;
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Options = 0;
  std::uint8_t Genre = 0;
  std::vector<std::uint32_t> Liste;
  // Members taking several courses found to stand for their own members, or not.
  std::vector<std::uint32_t> SallesEclatees, SallesNonEclatees;
};

}  // namespace brevanor
