/*
 * Gathers the input of a distribution and drives the solution through it. Repartir saves the
 * source's positions, has Rechercher split the relations into movable and fixed ones and list the
 * candidate rooms, then runs pass after pass on the weeks still without a result. Rechercher
 * stores the weeks and options that the course filters read, so it must set them before any filter
 * runs.
 */
#include "engine/rooms/RepartiteurSalles.h"

#include <algorithm>
#include <set>

#include "core/objects/Traduction.h"
#include "engine/rooms/GroupesSalles.h"
#include "engine/rooms/SolutionRepartition.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_RepartiteurSallesInterruption{"RepartiteurSalles_RS_Interruption",
                                                              "Interruption par l'utilisateur"};

// Bits outside MotAnnee are dropped before the word becomes a week set.
TypeDomaineHebdomadaire rsDomaine(TMotSemaines m) { return DomaineDe(m & MotAnnee); }

// Puts the positions the source keeps back on every exit.
class TRsPositionsGardees {
 public:
  explicit TRsPositionsGardees(ISourceRepartitionSalles& source) : Source(source) { Source.EmpilerPositions(); }
  ~TRsPositionsGardees() { Source.DepilerPositions(); }
  // A copy would pop the positions a second time for a single push.
  TRsPositionsGardees(const TRsPositionsGardees&) = delete;
  TRsPositionsGardees& operator=(const TRsPositionsGardees&) = delete;

 private:
  ISourceRepartitionSalles& Source;
};

}  // namespace

TRepartiteurSalles::EInterruption::EInterruption()
    : std::runtime_error(TexteRessource(RS_RepartiteurSallesInterruption)) {}

TRepartiteurSalles::TRepartiteurSalles(ISourceCours& cours, ISourceRepartitionSalles& source)
    : Cours(cours), Source(source) {}

void TRepartiteurSalles::DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>& liste) {
  Genre = genre;
  Liste = liste;
}

bool TRepartiteurSalles::CoursARepartir(const TCoursMoteur& cours) const {
  // A course failing this test is left out altogether: its relations become neither movable nor
  // fixed. Semaines is the set stored by Rechercher, and sharing one week with it is enough.
  return cours.Numero != 0 && cours.EstPlace() && cours.Parente != ParentePere &&
         cours.StatutCours == StatutEnseignement && !(rsDomaine(cours.DomaineCours) & Semaines).EstVide();
}

bool TRepartiteurSalles::CoursRetenu(const TCoursMoteur& cours) {
  if ((Options & ORS_CoursExtraitsSeulement) == 0 || cours.EstExtrait) return true;
  if (cours.Parente != ParenteFils) return false;
  TCoursMoteur pere;
  // A son that is not extracted itself follows its father; when the father cannot be read, the son
  // is refused.
  return Cours.LireCours(cours.CoursPere, pere) && pere.EstExtrait;
}

bool TRepartiteurSalles::DansGroupe(std::uint32_t salle, std::uint32_t groupe) {
  const std::uint32_t nombreSalles = static_cast<std::uint32_t>(Cours.RessourcesDuGenre(GenreMoteurSalle).size());
  // Passing 0 as the distributed group lets the climb reach the top. Passing groupe would stop the
  // walk just before it, and the search below would never find it. The list starts with the room
  // itself, so the group counts as inside itself and relations pointing straight at it are found.
  const std::vector<std::uint32_t> montee =
      SallesOccupeesParSalle(salle, 0, [&](std::uint32_t s) { return Cours.GroupeDeSalle(s); }, nombreSalles);
  return std::find(montee.begin(), montee.end(), groupe) != montee.end();
}

void TRepartiteurSalles::ChercherRelations(std::uint32_t groupe, TypeRecherche& recherche) {
  for (std::uint32_t salle : Cours.RessourcesDuGenre(GenreMoteurSalle)) {
    if (!DansGroupe(salle, groupe)) continue;
    for (std::uint32_t relation : Cours.RelationsDeRessource(GenreMoteurSalle, salle)) {
      TRelationMoteur r;
      TCoursMoteur c;
      if (!Cours.LireRelation(relation, r) || r.Genre != GenreMoteurSalle || !Cours.LireCours(r.Cours, c) ||
          !CoursARepartir(c))
        continue;
      bool aRepartir = false;
      // The extraction option filters only relations pointing at the group itself; those pointing
      // at a room below it depend on the two room options instead.
      if (r.Ressource == groupe) {
        aRepartir = CoursRetenu(c);
      } else {
        // A room taking one course still counts as multiple when it is not a direct member. With
        // ORS_SallesSimples alone, a relation on a direct single room is movable, and one on a
        // room of a sub-group is fixed.
        const bool multiple =
            Cours.NombreSimultane(GenreMoteurSalle, r.Ressource) > 1 || Cours.GroupeDeSalle(r.Ressource) != groupe;
        aRepartir = ((Options & ORS_SallesSimples) != 0 && !multiple) || ((Options & ORS_SallesMultiples) != 0 && multiple);
      }
      (aRepartir ? recherche.ARepartir : recherche.Fixes).push_back(relation);
    }
  }
}

void TRepartiteurSalles::TraiterSalleDuGroupe(std::uint32_t groupeDistribue, std::uint32_t membre,
                                              std::vector<std::uint32_t>& salles, std::uint32_t profondeur) {
  // The distributed group is never a candidate for itself, even when met again below one of its
  // members.
  if (membre == groupeDistribue) return;
  const std::uint32_t n = Cours.NombreSimultane(GenreMoteurSalle, membre);
  bool eclatee = false;
  if (n > 1) {
    const auto contient = [](const std::vector<std::uint32_t>& v, std::uint32_t s) {
      return std::find(v.begin(), v.end(), s) != v.end();
    };
    if (contient(SallesEclatees, membre)) {
      eclatee = true;
    } else if (!contient(SallesNonEclatees, membre)) {
      // The sum is 64 bits wide so that adding several 32-bit capacities does not wrap.
      std::uint64_t somme = 0;
      for (std::uint32_t m : Source.MembresParPriorite(membre)) somme += Cours.NombreSimultane(GenreMoteurSalle, m);
      bool coursARepartir = false;
      for (std::uint32_t relation : Cours.RelationsDeRessource(GenreMoteurSalle, membre)) {
        TRelationMoteur r;
        TCoursMoteur c;
        if (Cours.LireRelation(relation, r) && Cours.LireCours(r.Cours, c) && CoursARepartir(c)) {
          coursARepartir = true;
          break;
        }
      }
      // A member gives way to its own members when they can hold as many courses together and no
      // course to distribute points at it. A member taking 3 with rooms of 1, 1 and 1 is split;
      // with only two such rooms it stays a candidate as a whole.
      eclatee = somme >= n && !coursARepartir;
      (eclatee ? SallesEclatees : SallesNonEclatees).push_back(membre);
    }
  }
  if (!eclatee) {
    salles.push_back(membre);
    return;
  }
  const std::uint32_t nombreSalles = static_cast<std::uint32_t>(Cours.RessourcesDuGenre(GenreMoteurSalle).size());
  // Direct members are at depth 1. With 5 rooms in the base, a split member reached at depth 5
  // raises the error instead of recursing through a cycle.
  if (profondeur >= nombreSalles) throw ECycleGroupesSalles(membre);
  for (std::uint32_t m : Source.MembresParPriorite(membre))
    TraiterSalleDuGroupe(groupeDistribue, m, salles, profondeur + 1);
}

void TRepartiteurSalles::AjouterSallesDuGroupe(std::uint32_t groupe, TypeRecherche& recherche) {
  for (std::uint32_t membre : Source.MembresParPriorite(groupe)) TraiterSalleDuGroupe(groupe, membre, recherche.Salles, 1);
}

TRepartiteurSalles::TypeRecherche TRepartiteurSalles::Rechercher(std::uint32_t groupe,
                                                                 const TypeDomaineHebdomadaire& semaines,
                                                                 std::uint8_t options) {
  // Both fields must be set before ChercherRelations, whose filters read them.
  Semaines = semaines;
  Options = options;
  TypeRecherche recherche;
  ChercherRelations(groupe, recherche);
  // Candidate rooms are not looked up when no relation can move.
  if (!recherche.ARepartir.empty()) AjouterSallesDuGroupe(groupe, recherche);
  return recherche;
}

std::optional<TSubstitutionRessources> TRepartiteurSalles::Repartir(std::uint32_t groupe,
                                                                    const TypeDomaineHebdomadaire& semaines,
                                                                    std::uint8_t options,
                                                                    TypeDomaineHebdomadaire& semainesTrouvees,
                                                                    IPatienceRepartition* patience) {
  // Declared before the search and outside the try block, so the positions are put back only after
  // the solution is destroyed.
  const TRsPositionsGardees positions(Source);
  TypeRecherche recherche = Rechercher(groupe, semaines, options);
  if (recherche.ARepartir.empty()) {
    semainesTrouvees = semaines;
    return std::nullopt;
  }
  TypeDomaineHebdomadaire w = semaines & Source.SemainesRepresentatives();
  try {
    // The solution holds ARepartir by reference and reorders it, so recherche must outlive it.
    TSolutionRepartition solution(Cours, Source, groupe, recherche.ARepartir, recherche.Fixes, recherche.Salles, w,
                                  patience);
    // The batches are built here, before the first pass.
    solution.Preparer(Genre, Liste, w);
    for (;;) {
      // Each pass sees only the weeks not yet found. From weeks 1, 2 and 3, a pass finding 1 and 3
      // leaves 2 for the next; the loop ends when a pass finds nothing or no week remains.
      const TypeDomaineHebdomadaire t = solution.Chercher(w, (options & ORS_SemainesIndependantes) != 0);
      semainesTrouvees = semainesTrouvees | t;
      w = w - t;
      if (t.EstVide() || w.EstVide()) break;
    }
    return solution.ExtraireSubstitutions();
  } catch (const EInterruption&) {
    // Weeks found by completed passes are discarded too, since their substitutions are lost with
    // the solution.
    semainesTrouvees = {};
    return std::nullopt;
  }
}

}  // namespace brevanor
