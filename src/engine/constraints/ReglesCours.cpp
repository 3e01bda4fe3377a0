/*
 * Builds a set of course rules from the catalogue and gives the rules their shared helpers.
 * Construction creates the set with its exclusion filter, then fills it group by group. While
 * evaluating, rules reach the set's services through the context and apply refusals or values to a
 * range of places, which the helpers split into one piece per day so that days can be skipped
 * individually.
 */
#include "engine/constraints/ReglesCours.h"
#include "core/objects/ConversionDynamique.h"

#include <algorithm>

namespace brevanor {

namespace {
const TParametresRegles reglesParDefaut{};
}  // namespace

ISourceRegles* SourceReglesDe(const TContexteContraintesCours& ctx) {
  // Null covers both a context without services and services without a rule source, so callers
  // need a single test.
  return ctx.Services() != nullptr ? ctx.Services()->Regles : nullptr;
}

TJeuDeContraintesCours* JeuCoursDe(const TContrainte& contrainte) {
  return ConversionDynamique<TJeuDeContraintesCours>(contrainte.Jeu());
}

TMotSemaines InterdireParJours(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx, TMotSemaines semaines,
                               std::uint32_t p, std::uint32_t q, std::uint32_t duree, const TMasqueCours* masque,
                               std::uint32_t cause, std::uint8_t parRessource, bool seulsJoursAdmis,
                               std::span<const std::uint32_t> cours, std::uint32_t arg1, std::uint32_t arg2) {
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  TMotSemaines sortie = 0;
  if (semaines == 0 || pj == 0 || p > q) return 0;
  // The end is brought back to the last place of the grid; a start beyond it then leaves the loop
  // nothing to do.
  q = std::min(q, n - 1);
  for (std::uint32_t a = p; a <= q;) {
    const std::uint32_t jour = a / pj;
    // The piece ends at the day's last place or at q, whichever is first. With 10 places per day,
    // 8 to 23 gives 8 to 9, 10 to 19 and 20 to 23.
    const std::uint32_t b = std::min(q, (jour + 1) * pj - 1);
    if (!seulsJoursAdmis || ctx.JourAdmis(jour))
      sortie |= valeurs.InterdireDebutsSurSemaines(semaines, a, b, duree, masque, {}, cause, parRessource, true, cours,
                                                   arg1, arg2);
    a = b + 1;
  }
  // The union over the pieces: a week refused on one day is reported even if other days left it
  // alone.
  return sortie;
}

void AjouterValeurParJours(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx, TMotSemaines semaines,
                           std::uint32_t p, std::uint32_t q, std::uint32_t duree, const TMasqueCours* masque,
                           std::int32_t valeur, std::uint32_t cause, std::uint8_t parRessource, bool seulsJoursAdmis) {
  const std::uint32_t pj = ctx.Grille.PlacesParJour;
  const std::uint32_t n = ctx.Grille.NombrePlaces;
  // A zero value would change no total, so it ends here along with empty weeks and empty ranges.
  if (semaines == 0 || pj == 0 || p > q || valeur == 0) return;
  q = std::min(q, n - 1);
  for (std::uint32_t a = p; a <= q;) {
    const std::uint32_t jour = a / pj;
    const std::uint32_t b = std::min(q, (jour + 1) * pj - 1);
    if (!seulsJoursAdmis || ctx.JourAdmis(jour))
      valeurs.AjouterValeurDebutsSurSemaines(semaines, a, b, duree, masque, valeur, {}, cause, parRessource);
    a = b + 1;
  }
}

void AjouterReglesCours(TJeuDeContraintesCours& jeu) {
  // Rules are collected per group first because the set takes a whole group in one call; within a
  // group they keep the catalogue's order.
  std::array<std::vector<std::unique_ptr<TContrainte>>, NombreGroupesContraintes> groupes;
  for (const TEntreeCatalogueRegles& e : CatalogueReglesCours()) {
    std::unique_ptr<TContrainte> regle = e.Creer(jeu.ParSemaine());
    // The rules of groups 2 to 4 test their declared kinds first (ActiveSelonDeclaration); a rule
    // declared for every kind is asked for each (one of them takes the kinds past the five too).
    if (regle != nullptr && e.Declaration->Groupe >= 2 && e.Declaration->Genres != GenresTous)
      regle->DeclarerGenres(e.Declaration->Genres);
    groupes[e.Declaration->Groupe].push_back(std::move(regle));
  }
  for (std::uint32_t g = 0; g < NombreGroupesContraintes; ++g) jeu.AjouterGroupe(g, std::move(groupes[g]));
}

std::unique_ptr<TJeuDeContraintesCours> ConstruireJeuDeContraintesCours(const TParametresGrilleMoteur& parametres,
                                                                        ISourceCours& source, TEtatEvaluation& etat,
                                                                        bool parSemaine,
                                                                        const TServicesContraintes* services) {
  // The filter is chosen here, before any rule is added, because the set applies it as the groups
  // come in.
  auto jeu = std::make_unique<TJeuDeContraintesCours>(parametres, source, etat, parSemaine,
                                                      parSemaine ? ExclusJeuParSemaine : ExclusJeuAnnuel, services);
  AjouterReglesCours(*jeu);
  return jeu;
}

}  // namespace brevanor
