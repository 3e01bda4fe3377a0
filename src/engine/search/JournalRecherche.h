#pragma once
// What the best-place search cost each course of a run, for the diagnosis of one run: the
// strategies note each search they run (the course, the strategy, the search level, what the
// search counted, the time it took and how it ended) when the base's engine context holds a
// journal; without one nothing is noted. The journal only reads what the search counts: it
// never changes a decision.
//
// A node of the search is a candidate place tried or a combination of accomplices tried; the
// nested transactions opened and the search calls are counted beside them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The counters of one best-place search, from its creation on (each only grows, but for the
// two deepest marks).
struct TCompteursRecherche {
  std::uint64_t Places = 0;        // candidate places tried
  std::uint64_t Combinaisons = 0;  // combinations of accomplices tried (taken off or not)
  std::uint64_t Transactions = 0;  // nested transactions opened
  std::uint64_t Appels = 0;        // search calls, the leaves included
  std::int32_t Profondeur = 0;     // the deepest entry's displacement depth
  std::uint32_t Imbrication = 0;   // the most search calls open at once
  // Where the search of the course asked for (depth 1) was last: the attempt's rank among its
  // candidate places, and how many it had listed then (0 and 0: none tried).
  std::uint32_t Candidat = 0, Candidats = 0;
  std::uint64_t Noeuds() const { return Places + Combinaisons; }
};

// One course's searches, summed over the run.
struct TCoursJournal {
  std::uint32_t Cours = 0;
  std::uint32_t Recherches = 0;         // searches run for it
  std::uint8_t DerniereStrategie = 0;   // the strategy of its last search
  std::uint32_t Niveau = 0;             // the highest search level it was searched at
  TCompteursRecherche Compteurs;        // sums; the depth and the nesting: the deepest; the
                                        // candidate: its last search's
  double Secondes = 0;
  bool Place = false;                   // its last search placed it
  bool Interrompu = false;              // its last search was interrupted
};

class TJournalRecherche {
 public:
  // The clock of the journal's times, in seconds (a steady clock unless given another).
  std::function<double()> Horloge;
  TJournalRecherche();
  double Maintenant() const { return Horloge ? Horloge() : 0.0; }

  // One search of the course: the search's counters before and after it (the deepest marks
  // are those of the search alone when it began them at 0).
  void Noter(std::uint32_t cours, std::uint8_t strategie, std::uint32_t niveau, const TCompteursRecherche& avant,
             const TCompteursRecherche& apres, double secondes, bool place, bool interrompu);
  // The course's line (nil when it was never searched).
  const TCoursJournal* Cours(std::uint32_t cours) const;
  const std::vector<TCoursJournal>& Tous() const { return Entrees; }
  // The n costliest courses: the most nodes first, then the most time, then the lower number.
  std::vector<TCoursJournal> LesPlusCouteux(std::size_t n) const;
  // Every search summed (the deepest marks: the deepest of all) and its time.
  TCompteursRecherche Total() const;
  double Secondes() const;
  // The nodes of every search counted as the searches run (each node at once, so that a run
  // can be stopped after a number of nodes, whatever search holds it).
  void CompterNoeud() { ++NoeudsVus; }
  std::uint64_t NoeudsComptes() const { return NoeudsVus; }

 private:
  std::uint64_t NoeudsVus = 0;
  std::vector<TCoursJournal> Entrees;
  std::vector<std::uint32_t> Rangs;  // by course number, 1 + the rank of its line (0: none)
};

// The journal a strategy notes its searches in (nil when the base's engine context holds none);
// the journal installed is not owned by the context, and nil takes it away.
TJournalRecherche* JournalRecherche(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerJournalRecherche(TContexteApplication& contexte, std::int32_t numeroBase, TJournalRecherche* journal);

// The journal of a run written out, one line a course: every course of the calculation
// period that the run failed or never reached (its state and failure reason from the base,
// its searches, level, depth, nesting, nodes, transactions and time), then the ten costliest
// courses whatever their state, then the totals and the nodes per second over `secondes`.
void EcrireJournalRecherche(const TJournalRecherche& journal, TNetBase* base, double secondes, std::ostream& sortie);
// The ten costliest courses and the totals alone (the end of the journal).
void EcrireCoursLesPlusCouteux(const TJournalRecherche& journal, TNetBase* base, double secondes, std::ostream& sortie);
// The text of one course's line (without its number and state): its searches, the strategy of
// the last one, the highest level and depth of all, its nodes, transactions, calls and time, and
// the candidate place its last search was at.
std::string TexteCoursJournal(const TCoursJournal& c);

}  // namespace brevanor
