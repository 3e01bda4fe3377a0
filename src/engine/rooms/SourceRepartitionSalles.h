#pragma once
// What the room distributor reads beyond the courses and relations of ISourceCours: the
// grid, the calendar's representative weeks, partner weeks and periods, the head count of a
// course, the members of a room group in priority order; and the waiting window it reports
// to. Installed over a base by the room-group display; built by hand in the tests.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

struct TGrilleRepartition {
  std::int32_t PasParJour = 1;
  std::int32_t PasParHeure = 1;
  std::int32_t PlacesParSemaine = 0;
  // The morning and afternoon inter-class breaks: the step after which each lies.
  std::optional<std::int32_t> PauseMatin, PauseApresMidi;
  // The weeks of the first and of the second fortnight.
  TypeDomaineHebdomadaire SemainesQ1, SemainesQ2;
};

class ISourceRepartitionSalles {
 public:
  virtual ~ISourceRepartitionSalles() = default;
  virtual TGrilleRepartition Grille() = 0;
  // The rooms and groups the group directly holds, by increasing priority.
  virtual std::vector<std::uint32_t> MembresParPriorite(std::uint32_t groupe) = 0;
  // The representative weeks of the base, and the partner week of a representative week (0: none).
  virtual TypeDomaineHebdomadaire SemainesRepresentatives() = 0;
  virtual std::int32_t SemainePartenaire(std::int32_t semaine) = 0;
  // The periods of the base's calendar, and those of a course calendar (0: the base's).
  virtual std::vector<TypeDomaineHebdomadaire> Periodes() = 0;
  virtual std::vector<TypeDomaineHebdomadaire> PeriodesDuCalendrier(std::uint32_t calendrier) = 0;
  // The largest head count of the course's classes and class parts over the periods of its
  // calendar that meet the weeks.
  virtual std::uint32_t Effectif(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // Lets the application serve its pending messages.
  virtual void TraiterMessages() {}
  // Keeps the current positions of the relations and courses tables, and puts them back.
  virtual void EmpilerPositions() {}
  virtual void DepilerPositions() {}
};

// The waiting window of a distribution: its gauge and the user's interruption request.
class IPatienceRepartition {
 public:
  virtual ~IPatienceRepartition() = default;
  virtual void Demarrer(std::int32_t position, std::int32_t maximum) = 0;
  virtual void Avancer() = 0;
  virtual bool InterruptionDemandee() = 0;
};

}  // namespace brevanor
