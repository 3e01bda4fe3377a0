#pragma once
// The optimiser: it improves a placed timetable pass after pass. Each pass takes the placed
// courses whose resources of the optimised kind (teachers or classes) score worst, one at a
// time, takes each off and searches it again; a complete solution is kept only when
// EstAmelioration accepts it: the optimised kind's scores must go down, and the other kind may
// not lose more than its tolerated percentage against the start. A pass that improved enough
// runs again with the same settings; otherwise the search gets one more displacement below
// depth 1, then one more at every depth, then one more level. Strategy 1 optimises teachers,
// 2 classes, 4 one teacher and 5 one class.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// Score sums of a large school overflow 64 bits once multiplied by a percentage: the
// comparisons are made in 128 bits.
__extension__ typedef __int128 TEntier128;

// The three differences of a score: now against the current state (D1), now against the start
// (D2), and the start (D3); squares of the scores unless the genre ignores equity.
struct TEcartsScore {
  TEntier128 D1 = 0;
  TEntier128 D2 = 0;
  TEntier128 D3 = 0;
  TEcartsScore& operator+=(const TEcartsScore& autre) {
    D1 += autre.D1;
    D2 += autre.D2;
    D3 += autre.D3;
    return *this;
  }
};
TEcartsScore EcartsScore(std::uint32_t maintenant, std::uint32_t courant, std::uint32_t reference,
                         bool ignorerEquite);
// A class with parts weighs twice against the sum of its parts: (2 x class + parts) div
// (parts + 2), each difference; the class alone without parts.
TEcartsScore EcartsClasseEtParties(const TEcartsScore& classe, const std::vector<TEcartsScore>& parties);
// The optimised kind improved (its D1 below 0), and the other kind lost no more than its
// tolerated percentage of its start: perte x D3 >= 100 x D2 whenever D2 is above 0.
bool AccepterEcarts(const TEcartsScore& principal, const TEcartsScore& secondaire, std::int32_t perteToleree);

// The differences of one touched resource of a solution.
struct TEcartRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  TEcartsScore Ecarts;
};
// The verdict on a solution from the differences of its touched resources, added by genre:
// refused at once when the single resource of the run (0: none) is of the optimised genre and
// did not improve; otherwise AccepterEcarts on the totals of the two genres (teachers 0 and
// classes 2).
bool AccepterSolution(const std::vector<TEcartRessource>& ecarts, std::uint8_t principal,
                      std::uint32_t ressourceSeule, std::int32_t perteSecondaire);

// The rule after a pass whose budget ran out: the same settings again when the improvements
// reach studied div 20 + 1 (6 of 100 repeat, 5 escalate); otherwise options 8 are added, then
// 4, then both go and the level rises. Answers the new options and whether the level rises.
struct TSuitePasse {
  bool MemeReglage = false;
  std::uint8_t Options = 0;
  bool MonterNiveau = false;
};
TSuitePasse SuiteDePasse(std::uint32_t ameliorations, std::uint32_t etudies, std::uint8_t options);

// The weights of the three criteria by rank: the criterion first in ordre weighs 6, the second
// 4, the third 2, in the teacher record (the class record when classes is true); the class
// record is then copied into the class-part record.
TParametresOptimisation FixerPoidsCriteres(bool classes, const TParametresOptimisation& parametres,
                                           const std::array<std::uint8_t, 3>& ordre);

class TOptimiseurZOK : public TObjetInterfacable, public IAmeliorationOptim {
  BV_CLASSE(TOptimiseurZOK)

 public:
  TOptimiseurZOK();
  // The window's progress is not owned (none: no window).
  TOptimiseurZOK(TContexteApplication& contexte, std::int32_t numeroBase, IProgressionOptimiseur* progression);
  ~TOptimiseurZOK() override;

  // The reference of one optimisation: every resource's statistics computed again and copied
  // as the start and the current state; true when fewer than 3 % of the normal courses (not
  // children) are failed or not placed.
  bool PreparerOptimisation();
  // Always true.
  bool Optimiser(TMotSemaines semaines, std::uint8_t strategie, std::uint32_t ressource, bool limiterALaPeriode);
  bool EstAmelioration(const std::vector<std::uint32_t>& cours) override;
  // The placed courses (normal, not children, in the extraction, on weeks meeting the weeks,
  // not studied) that have a resource of the optimised kind, by decreasing total score of
  // those resources in stats (the higher course number first among equal totals).
  std::vector<std::uint32_t> ListerCoursAEtudier(TMotSemaines semaines, std::uint8_t strategie,
                                                 const std::vector<std::uint32_t>& etudies,
                                                 const TAssociationRessourceStats& stats);
  // The criterion's fraction for teachers (principal 0), classes (1) or groups (other).
  std::pair<std::int64_t, std::int64_t> ValeurCritere(const TAssociationRessourceStats& stats, std::uint8_t critere,
                                                      std::uint8_t principal) const;
  // The first two criteria (up to the first none) are no worse in nouvelles than in reference.
  bool ComparerCriteres(std::uint8_t principal, std::uint8_t genre, const TAssociationRessourceStats& nouvelles,
                        const TAssociationRessourceStats& reference) const;

  // The criteria in order of priority (0, 1, 2; 3 none).
  std::uint8_t Critere1 = 3, Critere2 = 3, Critere3 = 3;
  TParametresOptimisation Parametres{};
  std::uint32_t RessourceSeule = 0;
  std::uint8_t Strategie = 0;
  bool PresqueComplet = false;
  const TAssociationRessourceStats& StatsReference() const { return *Reference; }
  const TAssociationRessourceStats& StatsCourantes() const { return *Courantes; }

 private:
  void Executer(TMotSemaines semaines, bool limiterALaPeriode);
  std::uint32_t Score(std::uint8_t genre, const TypeStatistiquesRessource& s) const;
  std::uint8_t GenrePrincipal() const;
  void RecalculerStatistiques();

  TContexteApplication* Contexte = nullptr;  // not owned
  std::int32_t Numero = 0;
  IProgressionOptimiseur* Progression = nullptr;  // not owned
  std::unique_ptr<TAssociationRessourceStats> Reference, Courantes, Nouvelles;
  std::uint32_t PassesFaites = 0;
};

}  // namespace brevanor
