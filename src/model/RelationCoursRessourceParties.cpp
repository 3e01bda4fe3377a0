/*
 * Decides whether a class part is concerned by a course. A relation between the part and the
 * course, or one of its sibling courses, is enough. Otherwise the course must be placed and
 * overlap, in time and in domain, a placed course of the part, or of its class when the part has
 * none.
 */
#include <algorithm>

#include "model/Cours.h"
#include "model/RelationCoursRessource.h"
#include "model/ServicesClasses.h"

namespace brevanor {

namespace {

// The range test relies on the order of the state constants, both bounds included.
bool partiesPlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }

// The placed normal teaching courses of the resource that are not fathers.
std::vector<TypeCours> partiesCoursPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<TypeCours> liste;
  std::vector<std::uint32_t> vus;
  (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      base, genre, ressource, StatutCoursNormal, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune,
      [&](const TVisiteCours& v) {
        // A course visited more than once is kept once.
        if (std::find(vus.begin(), vus.end(), v.Cours) != vus.end()) return false;
        vus.push_back(v.Cours);
        TypeCours c;
        if (TCours::Lire(base, v.Cours, c) && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursPere)
          liste.push_back(c);
        return false;
      });
  return liste;
}

}  // namespace

bool TRelationCoursRessource::PartieDeClasseConcernee(TNetBase* base, std::uint32_t partie, std::uint32_t cours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::vector<std::uint32_t> voisins{cours};
  // For a child course, the list becomes all the children of its father.
  if (c.Parente == PC_CoursFils) voisins = TCours::GetCoursFils(base, TCours::GetCoursPere(base, cours));
  for (std::uint32_t v : voisins)
    if (!RelationsDuCoursPourRessource(base, v, GenrePartieDeClasse, partie, &annee).empty()) return true;
  if (!partiesPlace(c) || c.Parente == PC_CoursPere) return false;
  std::vector<TypeCours> autres = partiesCoursPlaces(base, GenrePartieDeClasse, partie);
  if (autres.empty())
    if (IRessourcesClasses* classes = RessourcesClasses(base))
      autres = partiesCoursPlaces(base, GenreClasse, classes->ClasseDePartie(partie));
  // The end is exclusive: a course at place 10 lasting 2 ends at 12, so it overlaps one starting
  // at 11 but not one starting at 12.
  const std::uint32_t debut = c.Place, fin = c.Place + c.Duree;
  return std::any_of(autres.begin(), autres.end(), [&](const TypeCours& a) {
    return partiesPlace(a) && a.Place < fin && a.Place + a.Duree > debut && !(a.DomaineCours & c.DomaineCours).EstVide();
  });
}

}  // namespace brevanor
