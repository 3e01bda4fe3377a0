#pragma once
// The violation manager of a base: the manager on the base's own tables "VIOLATION" and
// "RELATIONVIOLATIONCOURS", every write journaled like any change of the base. Tracking is
// on exactly when the violation table holds its default violation: switching it on rebuilds
// every violation from the placed courses, switching it off deletes them all, each in one
// base transaction that rolls back whole. It re-evaluates a course after it was placed or
// moved, keeps a snapshot of the violations outside their softening for the resolver, and
// follows the base's save points.
#include <cstdint>
#include <array>
#include <map>
#include <memory>

#include "engine/constraints/softenings/GestionViolations.h"

namespace brevanor {

class TEtatEvaluation;
class TJeuDeContraintesCours;
class TNetBaseZoK;
class TNetGenre;
class TValeursPlacesAssouplies;

class TGestionViolationsBase : public TGestionViolations {
 public:
  // The base (not owned), the source of its courses and the yearly constraint set (not owned;
  // without it, course values are used as they are).
  TGestionViolationsBase(TNetBaseZoK* base, TSourceAssouplissements source, TJeuDeContraintesCours* jeu);
  ~TGestionViolationsBase() override;

  bool OuvrirTables() override;
  // Deletes every relation (from the last) and every violation (from the first).
  bool FermerTables() override;
  std::uint32_t CreerViolation(const TypeArticleViolation& violation) override;
  bool ModifierViolation(std::uint32_t numero, const TypeArticleViolation& violation) override;
  // Refuses the default violation; deletes the violation's relations first.
  bool SupprimerViolation(std::uint32_t numero) override;
  std::uint32_t CreerRelation(const TypeRelationViolationCours& relation) override;
  bool ModifierRelation(std::uint32_t numero, const TypeRelationViolationCours& relation) override;
  bool SupprimerRelation(std::uint32_t numero) override;

  bool EstActif() const override;
  // Switches tracking on (a rebuild with the values) or off; false, with the base as it
  // was, when a write failed.
  bool Activer(bool actif, TValeursPlacesAssouplies& valeurs);
  bool ReconstruireViolations(TValeursPlacesAssouplies& valeurs);
  // Tracking switched on when a base read from an older version asked for a rebuild (the
  // request cleared in every case).
  void DemanderReconstruction() { ReconstructionDemandee = true; }
  bool ReconstructionEnAttente() const { return ReconstructionDemandee; }
  void ReconstruireSiDemande(TValeursPlacesAssouplies& valeurs);

  // Re-evaluates a course after a change: its former contributions at the place removed,
  // then, placed, its violations recorded.
  void EvaluerCours(std::uint32_t cours, TMotSemaines semaines, TValeursPlacesAssouplies& valeurs, std::uint32_t place);
  void EvaluerListeDeCours(std::span<const std::uint32_t> cours, TMotSemaines semaines,
                           TValeursPlacesAssouplies& valeurs);
  void EnregistrerViolationsDuCoursCourant(std::uint32_t cours, TMotSemaines semaines,
                                           TValeursPlacesAssouplies& valeurs);
  // Course `ancien` hands its relations to course `nouveau` (as course, father, accomplice and
  // accomplice's father); then `nouveau` takes off its contributions on the weeks outside its
  // own. False when a write failed.
  bool RemplacerCours(std::uint32_t ancien, std::uint32_t nouveau, TMotSemaines semaines, TJeuDAssouplissements* jeu);
  // Course `ancien` merged into course `nouveau`: a relation of `ancien` whose violation already
  // has one with `nouveau` in the same role widens it (contribution weeks joined, weeks if absent
  // met) and goes; the others are handed to `nouveau`. False when a write failed.
  bool FusionnerCours(std::uint32_t ancien, std::uint32_t nouveau);
  // A course with a relation is being deleted: tracking is switched off (every violation
  // goes); true when it was.
  bool DesactiverSiRelation(std::uint32_t cours, TValeursPlacesAssouplies& valeurs);
  void RetirerContributions(std::uint32_t cours, TMotSemaines semaines, TJeuDAssouplissements* jeu,
                            std::uint32_t place);
  // A course placed at (or taken from) the place for the duration inside the base's half-board
  // window: the other courses of the violations of its resources on those weeks whose located
  // span it overlaps (sens true) or does not (false), on the day of the place, are evaluated
  // again with fresh values over the softening set, never the courses under re-evaluation.
  void ReevaluerCoursVoisins(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, bool sens,
                             TJeuDAssouplissements* jeu, TMotSemaines semaines);
  // The evaluation state the fresh values of the neighbours' re-evaluation use (not owned; nil:
  // no neighbour is re-evaluated).
  void DefinirEtatEvaluation(TEtatEvaluation* etat) { EtatVoisins = etat; }

  // Re-evaluates the placed normal-teaching courses of the resources (teachers, groups,
  // classes, parts, rooms) whose constraints changed, each course once in ascending number,
  // under a waiting window from 20 courses.
  void MettreAJourAssouplissement(const std::array<std::vector<std::uint32_t>, 5>& ressourcesParGenre,
                                  TMotSemaines semaines, TValeursPlacesAssouplies& valeurs);
  void MettreAJourAssouplissementRessource(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                                           TValeursPlacesAssouplies& valeurs);

  // The snapshot: every violation but the default one outside its softening (or every one
  // with a softening when softening is off), on the weeks given.
  void ConstruireInstantane(TJeuDAssouplissements& jeu, TMotSemaines semaines);
  void LibererInstantane() { Instantane.clear(); }
  // The manager started for an engine run with the softening set and the run's weeks: the
  // snapshot in place is kept aside and the run's own is built (nothing when tracking is off);
  // stopping frees the run's snapshot and puts the kept one back, so that runs nest. Tracking
  // itself is neither switched nor suspended: the placements of the run keep the violations up
  // to date as they are made.
  void DemarrerCalcul(TJeuDAssouplissements& jeu, TMotSemaines semaines);
  void ArreterCalcul();
  std::size_t CalculsDemarres() const { return InstantanesGardes.size(); }
  const TypeInstantaneViolation* ChercherDansInstantane(const TypeIdentiteViolation& identite) const override;
  std::uint32_t CompterDansInstantane(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines) const override;

  // The base's save points: tracking off once a save point is taken, the tables let go before a
  // restore and taken again after it.
  bool ApresSauverBase(TValeursPlacesAssouplies& valeurs);
  bool AvantRestaurerBase();
  bool ApresRestaurerBase();

 private:
  TNetGenre* Table(bool violations) const;
  // The whole-week violations the course contributes to on the weeks, each as the potential
  // violation that records it.
  std::vector<TViolationPotentielle> ViolationsSemaineEntiereDuCours(std::uint32_t cours, TMotSemaines semaines) const;
  // Adds the potential violation recording a whole-week violation violated on the weeks (once
  // per identity).
  void AjouterViolationSemaineEntiere(const TypeArticleViolation& violation, TMotSemaines semaines,
                                      std::vector<TViolationPotentielle>& potentielles) const;
  bool ViolationInvalide(const TypeArticleViolation& violation) const;
  bool RelationInvalide(const TypeRelationViolationCours& relation) const;
  // Runs the step in one base transaction, rolled back whole when it answers false.
  template <class F>
  bool EnTransaction(F&& etape);

  TNetBaseZoK* Base;                  // not owned
  TJeuDeContraintesCours* JeuAnnuel;  // not owned
  bool ReconstructionDemandee = false;
  TEtatEvaluation* EtatVoisins = nullptr;  // not owned
  std::vector<std::uint32_t> CoursEnCours;
  std::map<std::array<std::uint8_t, 20>, TypeInstantaneViolation> Instantane;
  std::vector<std::map<std::array<std::uint8_t, 20>, TypeInstantaneViolation>> InstantanesGardes;
  // EstActif's last answer, with the violation table and its change stamp it was read at.
  mutable const void* ActifTable = nullptr;
  mutable std::uint64_t ActifEstampille = 0;
  mutable bool ActifConnu = false;
};

}  // namespace brevanor
