#pragma once
// The choices of the room distributor that depend on week sets and scores only: which weeks a
// room may be given on, which candidate room wins, and which batch is placed first.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "engine/rooms/Lots.h"

namespace brevanor {

struct TSolutionRepartition {
  // The score of one candidate room for the relation or batch being placed.
  struct TypeValeurSalle {
    TypeDomaineHebdomadaire SemainesBloquees;  // held by relations that do not move
    TypeDomaineHebdomadaire SemainesLibres;    // free for the relation or batch
    std::int32_t NbSemainesBloquees = 0;
    std::int32_t NbSemainesLibres = 0;
    std::int32_t Evictions = 0;     // weeks of relations already moved once that fill the room
    std::int32_t Encombrement = 0;  // weeks x duration of the other relations that fill it
    std::int32_t Proximite = 0;     // adjacency on the same day
  };

  // The weeks the choice may keep of T for a relation of the weeks given, the room covering
  // C: all of T when the room covers every week of the relation in T; otherwise T without every
  // period (of the course's calendar) holding a missed week, all weeks when the calendar has one
  // period or no period holds one. With independent weeks, an every-week course that would
  // keep nothing keeps the weeks the room covers.
  static TypeDomaineHebdomadaire RestreindreSemaines(const TypeDomaineHebdomadaire& t, const TypeDomaineHebdomadaire& c,
                                                     const TypeDomaineHebdomadaire& semainesRelation,
                                                     const std::vector<TypeDomaineHebdomadaire>& periodesCalendrier,
                                                     bool semainesIndependantes, bool toutesLesSemaines);
  // Without independent weeks, a free week of Y leaves the free weeks when its partner week
  // (0: none) is in Y and not free.
  static void AppliquerSemainesPartenaires(TypeValeurSalle& valeur, const TypeDomaineHebdomadaire& y,
                                           const std::function<std::int32_t(std::int32_t)>& partenaire);
  // Counts the weeks of every record and answers the index of the best: more free weeks, fewer
  // blocked weeks, fewer evictions, greater proximity, smaller encumbrance, at the first
  // difference; a later candidate wins only when strictly better. -1 when there is none.
  static std::int32_t ChoisirSalle(std::vector<TypeValeurSalle>& valeurs);

  // The difficulty of a batch: when one of its relations has a definite room on the batch's
  // weeks (definie), the longest duration among those that have none (0 when all have one);
  // otherwise the batch's length in steps.
  static std::int32_t Difficulte(const TLots::TypeLot& lot, const std::function<bool(std::uint32_t)>& definie,
                                 const std::function<std::int32_t(std::uint32_t)>& duree);
  // Negative when a comes first: the greater difficulty, then more weeks, then the later key
  // in the priority list (a key not in it counting last of all).
  static int ComparerLots(const TLots::TypeLot& a, std::int32_t difficulteA, const TLots::TypeLot& b,
                          std::int32_t difficulteB, const std::vector<std::uint32_t>& listePriorite);
};

}  // namespace brevanor
