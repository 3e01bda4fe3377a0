#pragma once
// The room-group display's distribution over an open base: the distributor on the engine's
// courses of the base and the base's rooms, the checks before a run (courses to distribute,
// an enclosing group to distribute first, week-by-week arrangements lost), the base's periods
// by name and the substitutions applied through the timetable's order.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/models/ModeleGestionGroupeSalles.h"
#include "engine/rooms/RepartiteurSalles.h"
#include "engine/rooms/SourceRepartitionSallesBase.h"

namespace brevanor {

class ISourceCours;
class TContexteApplication;

class TRepartitionGestionGroupeBase : public IRepartitionGestionGroupe {
 public:
  // The courses are the engine's source of the base (not owned; it outlives this object).
  TRepartitionGestionGroupeBase(TContexteApplication& contexte, std::int32_t numeroBase, ISourceCours& cours);

  bool ACoursARepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines, bool coursExtraits) override;
  std::uint32_t GroupeEnglobantARepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                         bool coursExtraits) override;
  // The family is the outermost group holding the group (the group itself when none) and
  // every room inside it at any depth; its courses of normal teaching changed week by week,
  // or its replacement, cancelled and study-hall courses, on the weeks.
  bool AmenagementsPerdus(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines) override;
  void DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>& liste) override;
  TypeDomaineHebdomadaire SemainesRepresentatives() override;
  std::optional<TSubstitutionRessources> Repartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint8_t options, TypeDomaineHebdomadaire& trouvees,
                                                  IPatienceRepartition* patience) override;
  std::vector<TPeriodeNommee> Periodes() override;
  std::string AppliquerSubstitutions(const TSubstitutionRessources& substitutions) override;
  void RafraichirGroupe(std::uint32_t groupe) override;

 private:
  // The groups holding the room, nearest first (a cycle raises ECycleGroupesSalles).
  std::vector<std::uint32_t> GroupesAuDessus(std::uint32_t salle);

  TContexteApplication& Contexte;
  std::int32_t Numero;
  ISourceCours& Cours;
  TSourceRepartitionSallesBase Source;
  TRepartiteurSalles Repartiteur;
};

}  // namespace brevanor
