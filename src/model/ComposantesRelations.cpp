#include "model/ComposantesRelations.h"

#include <algorithm>

#include "model/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

IRessourcesRelations* composantesRessources(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
             : nullptr;
}

// The resource and the resources tied to it (a class's parts, a part's class, linked parts).
std::vector<TGenreRessourceEtNumero> composantesLiees(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<TGenreRessourceEtNumero> liees{{genre, ressource}};
  if (IRessourcesRelations* r = composantesRessources(base))
    (void)r->ParcourirRessourcesLiees(genre, ressource,
                                      TOptionsRessourcesLiees{.ClasseDePartie = true, .PartiesComposantesLiens = true},
                                      [&](std::uint8_t g, std::uint32_t n) {
                                        if (std::find(liees.begin(), liees.end(), TGenreRessourceEtNumero{g, n}) ==
                                            liees.end())
                                          liees.push_back({g, n});
                                        return false;
                                      });
  return liees;
}

}  // namespace

std::vector<TGenreRessourceEtNumero> ComposantesDeGroupeRelations(TNetBase* base, std::uint32_t groupe) {
  std::vector<TGenreRessourceEtNumero> composantes;
  if (IRessourcesRelations* r = composantesRessources(base))
    (void)r->ParcourirRessourcesLiees(GenreGroupe, groupe, TOptionsRessourcesLiees{.PartiesComposantesLiens = true},
                                      [&](std::uint8_t g, std::uint32_t n) {
                                        if (g == GenreClasse || g == GenrePartieDeClasse) composantes.push_back({g, n});
                                        return false;
                                      });
  std::sort(composantes.begin(), composantes.end(), [](const auto& a, const auto& b) {
    return a.Genre != b.Genre ? a.Genre < b.Genre : a.Numero < b.Numero;
  });
  composantes.erase(std::unique(composantes.begin(), composantes.end()), composantes.end());
  return composantes;
}

std::uint32_t ClasseDePartieRelations(TNetBase* base, std::uint32_t partie) {
  std::uint32_t classe = 0;
  if (IRessourcesRelations* r = composantesRessources(base))
    (void)r->ParcourirRessourcesLiees(GenrePartieDeClasse, partie, TOptionsRessourcesLiees{.ClasseDePartie = true},
                                      [&](std::uint8_t g, std::uint32_t n) {
                                        if (g != GenreClasse) return false;
                                        classe = n;
                                        return true;
                                      });
  return classe;
}

bool EstComposanteDeGroupeRelations(TNetBase* base, std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante) {
  const auto composantes = ComposantesDeGroupeRelations(base, groupe);
  return std::find(composantes.begin(), composantes.end(), TGenreRessourceEtNumero{genre, composante}) !=
         composantes.end();
}

bool GroupeAvecComposanteCommune(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                 const TypeDomaineHebdomadaire& semaines, bool sauterSoiMeme) {
  const auto miennes = ComposantesDeGroupeRelations(base, groupe);
  for (const std::uint32_t autre :
       TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines)) {
    if (sauterSoiMeme && autre == groupe) continue;
    for (const TGenreRessourceEtNumero& c : ComposantesDeGroupeRelations(base, autre))
      for (const TGenreRessourceEtNumero& liee : composantesLiees(base, c.Genre, c.Numero))
        if (std::find(miennes.begin(), miennes.end(), liee) != miennes.end()) return true;
  }
  return false;
}

}  // namespace brevanor
