#pragma once
// One distribution of a room group over its rooms: the relations to distribute and the fixed
// ones, their batches, the room occupations per place and week, and the substitutions found;
// and the choices that depend on week sets and scores only (which weeks a room may be given
// on, which candidate room wins, which batch is placed first).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "containers/VecteurSemaineCardinal.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/SourceCours.h"
#include "engine/rooms/Lots.h"
#include "engine/rooms/SourceRepartitionSalles.h"
#include "model/timetable/OrdresRessourcesCours.h"

namespace brevanor {

class TSolutionRepartition {
 public:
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

  // A room and the weeks on which it is free for the relation or batch evaluated.
  struct TypeChoix {
    std::uint32_t Salle = 0;
    TypeDomaineHebdomadaire Semaines;
  };

  // The relations to distribute (reordered by Preparer) and the fixed ones, the candidate
  // rooms in their order, the weeks W; each relation starts without a room on its weeks.
  TSolutionRepartition(ISourceCours& cours, ISourceRepartitionSalles& source, std::uint32_t groupe,
                       std::vector<std::uint32_t>& aRepartir, const std::vector<std::uint32_t>& fixes,
                       const std::vector<std::uint32_t>& salles, const TypeDomaineHebdomadaire& semaines,
                       IPatienceRepartition* patience);
  TSolutionRepartition(const TSolutionRepartition&) = delete;
  TSolutionRepartition& operator=(const TSolutionRepartition&) = delete;

  // Priority resources, the order of the relations to distribute, the batches.
  void Preparer(std::uint8_t genre, const std::vector<std::uint32_t>& liste, const TypeDomaineHebdomadaire& semaines);
  // One pass over W: the weeks on which every relation to distribute got a room.
  TypeDomaineHebdomadaire Chercher(const TypeDomaineHebdomadaire& semaines, bool semainesIndependantes);
  // Hands the substitutions out; the solution keeps an empty set.
  TSubstitutionRessources ExtraireSubstitutions();

  const TSubstitutionRessources& Substitutions() const { return Subst; }
  // The priority resource of a relation (-1: none).
  std::int64_t RessourcePrioritaireDe(std::uint32_t relation) const;

 private:
  struct TRelationLue {
    TRelationMoteur Relation;
    TCoursMoteur Cours;
  };
  const TRelationLue& Lue(std::uint32_t relation);
  TypeDomaineHebdomadaire SemainesDe(std::uint32_t relation) const;
  std::uint32_t SubstitutionSur(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines) const;
  std::uint32_t SubstitutionEn(std::uint32_t relation, std::int32_t semaine) const;
  bool EstFixe(std::uint32_t relation) const { return Fixes.count(relation) != 0; }
  bool EstARepartir(std::uint32_t relation) const { return ARepartirEnsemble.count(relation) != 0; }
  bool Multiple(std::uint32_t salle);
  bool EstCandidate(std::uint32_t salle) const;
  bool ToutesLesSemaines(std::uint32_t relation);

  std::int64_t RessourcePrioritaire(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines);
  bool RessourcePrioritaireDejaPrise(std::uint32_t relation, std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines);
  void ConstruireLots(const TypeDomaineHebdomadaire& semaines);
  std::int32_t DifficulteDe(const TLots::TypeLot& lot);
  void Initialiser(const TypeDomaineHebdomadaire& semaines);
  bool PlacerLot(const TLots::TypeLot& lot, TypeDomaineHebdomadaire& t);
  bool PlacerRelations(const std::vector<std::uint32_t>& relations, TypeDomaineHebdomadaire& t);
  bool ABesoinDeSalle(std::uint32_t relation, const TypeDomaineHebdomadaire& t);
  std::vector<TypeValeurSalle> ValeursInitiales(const TypeDomaineHebdomadaire& y) const;
  TypeChoix Choisir(std::vector<TypeValeurSalle>& valeurs) const;
  TypeChoix EvaluerRelation(std::uint32_t relation, const TypeDomaineHebdomadaire& y);
  TypeChoix EvaluerLot(const TLots::TypeLot& lot, const TypeDomaineHebdomadaire& y);
  void EvaluerSalles(std::uint32_t relation, const TypeDomaineHebdomadaire& y, std::vector<TypeValeurSalle>& valeurs);
  void BonusProximite(std::int32_t jourBase, std::int32_t debut, std::int32_t longueur,
                      const TypeDomaineHebdomadaire& y, std::vector<TypeValeurSalle>& valeurs);
  bool Affecter(std::uint32_t relation, TypeChoix& choix, TypeDomaineHebdomadaire& t);
  TypeDomaineHebdomadaire Restreindre(std::uint32_t relation, const TypeDomaineHebdomadaire& t,
                                      const TypeDomaineHebdomadaire& c);
  void AffecterSalle(std::uint32_t relation, std::uint32_t salle, const TypeDomaineHebdomadaire& z);
  void MettreAJourOccupation(std::uint32_t relation, const TypeDomaineHebdomadaire& z, std::int32_t delta, bool fixe);
  void RecalculerSaturations();
  bool Echanger(std::uint32_t relation, const TypeDomaineHebdomadaire& t, TypeChoix& choix);
  void LibererSalle(std::uint32_t relation, std::uint32_t salle, const TypeDomaineHebdomadaire& t);
  bool Detient(std::uint32_t relation, std::uint32_t salle, std::int32_t semaine) const;

  ISourceCours& Cours;
  ISourceRepartitionSalles& Source;
  TGrilleRepartition Grille;
  std::uint32_t Groupe;
  std::vector<std::uint32_t>& ARepartir;
  std::vector<std::uint32_t> RelationsFixes;
  std::vector<std::uint32_t> Salles;
  std::set<std::uint32_t> ARepartirEnsemble, Fixes;
  IPatienceRepartition* Patience;
  std::uint32_t NombreSallesBase;
  std::uint8_t GenrePriorite = 0;
  std::vector<std::uint32_t> ListePriorite;
  bool SemainesIndependantes = false;
  TSubstitutionRessources Subst;
  std::map<std::uint32_t, TypeDomaineHebdomadaire> DomainesARepartir;
  std::map<std::uint32_t, std::int64_t> RessourcesPrioritaires;
  std::optional<TLots> Lots;
  TypeDomaineHebdomadaire SemainesDeQuinzaine;
  std::vector<std::unique_ptr<TAssociationCardinalOccupation>> Occupations;
  std::vector<std::map<std::uint32_t, TypeDomaineHebdomadaire>> OccupationsFixes;
  // Room -> relation to distribute -> weeks on which the room is full at one of its places.
  std::map<std::uint32_t, std::map<std::uint32_t, TypeDomaineHebdomadaire>> Saturations;
  // Relation -> room -> weeks on which the relation was moved out of the room.
  std::map<std::uint32_t, std::map<std::uint32_t, TypeDomaineHebdomadaire>> Evictions;
  bool SaturationsPerimees = true;
  std::map<std::uint32_t, TRelationLue> Lues;
  std::map<std::uint32_t, std::uint32_t> Simultanes;
};

}  // namespace brevanor
