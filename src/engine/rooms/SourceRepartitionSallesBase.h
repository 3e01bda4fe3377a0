#pragma once
// What the room distributor reads beyond the courses, over an open base: the grid of the
// engine's settings, the members of a group in their priority order, the periods of the
// calendars, the head counts of a course's classes and class parts, and the base's positions
// and pending messages.
#include <cstdint>
#include <vector>

#include "engine/rooms/SourceRepartitionSalles.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

class TSourceRepartitionSallesBase : public ISourceRepartitionSalles {
 public:
  TSourceRepartitionSallesBase(TContexteApplication& contexte, std::int32_t numeroBase);

  // The grid of the engine's settings (no inter-class break is known to them).
  TGrilleRepartition Grille() override;
  std::vector<std::uint32_t> MembresParPriorite(std::uint32_t groupe) override;
  // Every week stands for itself: the base keeps no representative weeks. The partner of a
  // week is the one the engine's settings pair it with in the other fortnight (0: none).
  TypeDomaineHebdomadaire SemainesRepresentatives() override;
  std::int32_t SemainePartenaire(std::int32_t semaine) override;
  // The base's calendar and a course calendar's periods, through the base's calendar service;
  // the whole year when it gives none.
  std::vector<TypeDomaineHebdomadaire> Periodes() override;
  std::vector<TypeDomaineHebdomadaire> PeriodesDuCalendrier(std::uint32_t calendrier) override;
  // The largest head count of the course's classes and class parts whose relation meets the
  // weeks.
  std::uint32_t Effectif(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  void TraiterMessages() override;
  void EmpilerPositions() override;
  void DepilerPositions() override;

 private:
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

}  // namespace brevanor
