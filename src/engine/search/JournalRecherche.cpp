/*
 * Gathers the cost of each search into one line per course, then ranks, totals and prints those
 * lines. A search is noted with two snapshots of its counters, whose differences add up in the
 * line of its course; an index by course number finds that line without a scan. The strategies
 * reach the journal through a bare pointer kept in the base's engine context. The report joins the
 * journal with the course states read from the base, so it shows the timetable as it stands when
 * the report is written.
 */
#include "engine/search/JournalRecherche.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "model/courses/Cours.h"

namespace brevanor {

TJournalRecherche::TJournalRecherche()
    : Horloge([] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

void TJournalRecherche::Noter(std::uint32_t cours, std::uint8_t strategie, std::uint32_t niveau,
                              const TCompteursRecherche& avant, const TCompteursRecherche& apres, double secondes,
                              bool place, bool interrompu) {
  // Course numbers index Rangs directly, so it grows on demand, with 0 meaning no line yet. With
  // both lists empty, a first search of course 7 grows Rangs to 8 entries, adds one line and sets
  // Rangs[7] to 1, which leads to Entrees[0].
  if (cours >= Rangs.size()) Rangs.resize(std::size_t{cours} + 1, 0);
  if (Rangs[cours] == 0) {
    Entrees.push_back({});
    Entrees.back().Cours = cours;
    Rangs[cours] = static_cast<std::uint32_t>(Entrees.size());
  }
  TCoursJournal& c = Entrees[Rangs[cours] - 1];
  ++c.Recherches;
  c.DerniereStrategie = strategie;
  c.Niveau = std::max(c.Niveau, niveau);
  // The counters run on from one search to the next, so only the difference belongs to this
  // search: 100 before and 130 after adds 30. They are unsigned, so avant must be the earlier
  // snapshot or the sum would wrap.
  c.Compteurs.Places += apres.Places - avant.Places;
  c.Compteurs.Combinaisons += apres.Combinaisons - avant.Combinaisons;
  c.Compteurs.Transactions += apres.Transactions - avant.Transactions;
  c.Compteurs.Appels += apres.Appels - avant.Appels;
  // Two maxima cannot be subtracted like the sums, so avant is not used for these marks.
  c.Compteurs.Profondeur = std::max(c.Compteurs.Profondeur, apres.Profondeur);
  c.Compteurs.Imbrication = std::max(c.Compteurs.Imbrication, apres.Imbrication);
  c.Compteurs.Candidat = apres.Candidat;
  c.Compteurs.Candidats = apres.Candidats;
  c.Secondes += secondes;
  c.Place = place;
  c.Interrompu = interrompu;
}

const TCoursJournal* TJournalRecherche::Cours(std::uint32_t cours) const {
  // The pointer leads into Entrees and holds only until Noter adds a line for a new course, which
  // may move the vector.
  return cours < Rangs.size() && Rangs[cours] != 0 ? &Entrees[Rangs[cours] - 1] : nullptr;
}

std::vector<TCoursJournal> TJournalRecherche::LesPlusCouteux(std::size_t n) const {
  // A copy is sorted because Rangs refers to the positions in Entrees; reordering the lines
  // themselves would break the index.
  std::vector<TCoursJournal> tries = Entrees;
  const auto avant = [](const TCoursJournal& a, const TCoursJournal& b) {
    if (a.Compteurs.Noeuds() != b.Compteurs.Noeuds()) return a.Compteurs.Noeuds() > b.Compteurs.Noeuds();
    if (a.Secondes != b.Secondes) return a.Secondes > b.Secondes;
    // A course has one line only, so its number settles every tie and the order is the same from
    // one call to the next.
    return a.Cours < b.Cours;
  };
  const std::size_t k = std::min(n, tries.size());
  // Only the first k lines are put in order; the rest stay unsorted and are cut off below. An n
  // above the number of lines gives them all.
  std::partial_sort(tries.begin(), tries.begin() + static_cast<std::ptrdiff_t>(k), tries.end(), avant);
  tries.resize(k);
  return tries;
}

TCompteursRecherche TJournalRecherche::Total() const {
  TCompteursRecherche t;
  for (const TCoursJournal& c : Entrees) {
    t.Places += c.Compteurs.Places;
    t.Combinaisons += c.Compteurs.Combinaisons;
    t.Transactions += c.Compteurs.Transactions;
    t.Appels += c.Compteurs.Appels;
    t.Profondeur = std::max(t.Profondeur, c.Compteurs.Profondeur);
    t.Imbrication = std::max(t.Imbrication, c.Compteurs.Imbrication);
  }
  // Candidat and Candidats stay 0 here, since the position within one search has no meaning for a
  // total.
  return t;
}

double TJournalRecherche::Secondes() const {
  double s = 0;
  for (const TCoursJournal& c : Entrees) s += c.Secondes;
  return s;
}

TJournalRecherche* JournalRecherche(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur* moteur = ContexteMoteurExistant(contexte, numeroBase);
  return moteur != nullptr ? moteur->Journal : nullptr;
}

void InstallerJournalRecherche(TContexteApplication& contexte, std::int32_t numeroBase, TJournalRecherche* journal) {
  // The context keeps the bare pointer, so the journal must outlive its use there or be taken away
  // with nil first.
  ContexteMoteur(contexte, numeroBase).Journal = journal;
}

std::string TexteCoursJournal(const TCoursJournal& c) {
  char texte[384];
  // The output is limited to the buffer: a text beyond 383 bytes would be cut, not written past
  // its end.
  std::snprintf(texte, sizeof texte,
                "%u recherche(s), dernière stratégie %u, niveau %u, profondeur %d, imbrication %u, nœuds %llu (places %llu, "
                "combinaisons %llu), transactions %llu, appels %llu, %.3f s, dernière place essayée %u sur %u%s",
                c.Recherches, unsigned{c.DerniereStrategie}, c.Niveau, c.Compteurs.Profondeur, c.Compteurs.Imbrication,
                static_cast<unsigned long long>(c.Compteurs.Noeuds()),
                static_cast<unsigned long long>(c.Compteurs.Places),
                static_cast<unsigned long long>(c.Compteurs.Combinaisons),
                static_cast<unsigned long long>(c.Compteurs.Transactions),
                static_cast<unsigned long long>(c.Compteurs.Appels), c.Secondes, c.Compteurs.Candidat,
                c.Compteurs.Candidats, c.Interrompu ? ", interrompue" : "");
  return texte;
}

namespace {

std::string journalEtat(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return "?";
  switch (c.Etat) {
    case EC_EnEchec: return "en échec (" + TexteRaisonEchec(c.RaisonEchec) + ")";
    case EC_NonPlace: return "non placé";
    // Every state other than failed or not placed reads as placed; the list of costliest courses
    // can hold such courses.
    default: return "placé";
  }
}

}  // namespace

void EcrireJournalRecherche(const TJournalRecherche& journal, TNetBase* base, double secondes, std::ostream& sortie) {
  sortie << "Cours en échec ou jamais atteints :\n";
  std::vector<std::uint32_t> restes;
  // The numbers are collected first and printed after the sort, so the report lists them in
  // ascending order whatever the order of the walk.
  ParcourirCoursEnPlace(base, [&](std::uint32_t n, const TypeCours& c) {
    if (c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && c.DansDomaine != 0 &&
        (c.Etat == EC_EnEchec || c.Etat == EC_NonPlace))
      restes.push_back(n);
  });
  std::sort(restes.begin(), restes.end());
  for (const std::uint32_t n : restes) {
    sortie << "  cours " << n << " : " << journalEtat(base, n) << " ; ";
    // A course with no line in the journal was never searched, even if the base gives it a failed
    // state.
    if (const TCoursJournal* c = journal.Cours(n)) sortie << TexteCoursJournal(*c) << '\n';
    else sortie << "jamais atteint\n";
  }
  EcrireCoursLesPlusCouteux(journal, base, secondes, sortie);
}

void EcrireCoursLesPlusCouteux(const TJournalRecherche& journal, TNetBase* base, double secondes, std::ostream& sortie) {
  sortie << "Les dix cours les plus coûteux :\n";
  for (const TCoursJournal& c : journal.LesPlusCouteux(10))
    sortie << "  cours " << c.Cours << " : " << journalEtat(base, c.Cours) << " ; " << TexteCoursJournal(c) << '\n';
  const TCompteursRecherche t = journal.Total();
  char texte[256];
  // The search time printed is the journal's own sum, but the rate divides by the duration the
  // caller gives: 50,000 nodes over 20 s give 2500 nodes/s. A duration of 0 or less prints a rate
  // of 0.
  std::snprintf(texte, sizeof texte,
                "Recherche : %llu nœuds (places %llu, combinaisons %llu), transactions %llu, appels %llu, %.3f s "
                "de recherche, %.0f nœuds/s\n",
                static_cast<unsigned long long>(t.Noeuds()), static_cast<unsigned long long>(t.Places),
                static_cast<unsigned long long>(t.Combinaisons), static_cast<unsigned long long>(t.Transactions),
                static_cast<unsigned long long>(t.Appels), journal.Secondes(),
                secondes > 0 ? static_cast<double>(t.Noeuds()) / secondes : 0.0);
  sortie << texte;
}

}  // namespace brevanor
