/*
 * Answers whether resources overlap through the groups they belong to, reading group components
 * from TRelationGroupeComposante and class parts from the class services.
 * GroupeAvecComposanteCommune takes the course's groups on the given weeks, lists the components
 * of each and passes them to RessourceLieeAuGroupe, stopping at the first match. Nothing is
 * written or kept between calls, and a missing service narrows the search instead of raising.
 */
#include "model/ComposantesRelations.h"

#include "model/RelationGroupeComposante.h"
#include "model/ServicesClasses.h"
#include "model/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

std::vector<TGenreRessourceEtNumero> ComposantesDeGroupeRelations(TNetBase* base, std::uint32_t groupe) {
  std::vector<TGenreRessourceEtNumero> composantes;
  for (const auto& [genre, numero] : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
    composantes.push_back({genre, numero});
  return composantes;
}

std::uint32_t ClasseDePartieRelations(TNetBase* base, std::uint32_t partie) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? classes->ClasseDePartie(partie) : 0;
}

bool EstComposanteDeGroupeRelations(TNetBase* base, std::uint32_t groupe, std::uint8_t genre,
                                    std::uint32_t composante) {
  return TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, genre, composante);
}

bool RessourceLieeAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe) {
  // Tests one resource without following further ties; genres other than class and class part
  // never match.
  const auto dansGroupe = [&](std::uint8_t g, std::uint32_t n) {
    if (g == GenreClasse) return TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenreClasse, n);
    if (g != GenrePartieDeClasse) return false;
    if (TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenrePartieDeClasse, n)) return true;
    // A part also counts through its whole class: with class 5 as component, part 12 of class 5
    // matches although it is not listed itself. Class 0 means unknown and is not looked up.
    const std::uint32_t classe = ClasseDePartieRelations(base, n);
    return classe != 0 && TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, GenreClasse, classe);
  };
  // Done before the service lookup below, so a class is still matched through its parts when no
  // relation service is installed.
  if (genre == GenreClasse) {  // a class with its parts
    IRessourcesClasses* classes = RessourcesClasses(base);
    if (classes != nullptr)
      for (const std::uint32_t partie : classes->PartiesDeClasse(ressource))
        if (dansGroupe(GenrePartieDeClasse, partie)) return true;
  }
  IRessourcesRelations* ressources = base != nullptr && base->Contexte() != nullptr
                                         ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                         : nullptr;
  // Without the service, linked parts are not followed.
  if (ressources == nullptr) return dansGroupe(genre, ressource);
  return ressources->ParcourirRessourcesLiees(
      genre, ressource, TOptionsRessourcesLiees{.ClasseDePartie = true, .PartiesComposantesLiens = true}, dansGroupe);
}

bool GroupeAvecComposanteCommune(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                 const TypeDomaineHebdomadaire& semaines, bool sauterSoiMeme) {
  for (const std::uint32_t autre :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines)) {
    // Compared with itself, the group would match on its own components.
    if (sauterSoiMeme && autre == groupe) continue;
    for (const TGenreRessourceEtNumero& c : ComposantesDeGroupeRelations(base, autre))
      if (RessourceLieeAuGroupe(base, c.Genre, c.Numero, groupe)) return true;
  }
  return false;
}

}  // namespace brevanor
