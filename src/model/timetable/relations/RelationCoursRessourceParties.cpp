/*
 * Decides whether a class part or a group touches a course, either through the course's own
 * relations or through a clash. For a part, the relations of the course and its siblings come
 * first, then the time slots and weeks of the part's other courses. For groups, the components are
 * walked and compared with what is attached to the course. The walks share one convention: a
 * callback's false or 0 continues, true or 1 stops and decides the result. Only the component
 * search may move the relation table.
 */
#include <algorithm>

#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Both ends are included, and the test depends on the order of the state values.
bool partiesPlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }

// The placed normal teaching courses of the resource that are not fathers.
std::vector<TypeCours> partiesCoursPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<TypeCours> liste;
  std::vector<std::uint32_t> vus;
  (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      base, genre, ressource, StatutCoursNormal, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune,
      [&](const TVisiteCours& v) {
        // A course reached through several relations is kept once. It is noted before it is read,
        // so a course that fails the tests is not read again.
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
  // For a child course the father's children are searched in its place, so a part attached to a
  // sibling counts as concerned.
  if (c.Parente == PC_CoursFils) voisins = TCours::GetCoursFils(base, TCours::GetCoursPere(base, cours));
  for (std::uint32_t v : voisins)
    if (!RelationsDuCoursPourRessource(base, v, GenrePartieDeClasse, partie, &annee).empty()) return true;
  // From here only an overlap in time can concern the part, which needs a placed course that is
  // not a father.
  if (!partiesPlace(c) || c.Parente == PC_CoursPere) return false;
  std::vector<TypeCours> autres = partiesCoursPlaces(base, GenrePartieDeClasse, partie);
  // The class's courses are consulted only when the part's own list is empty; they do not complete
  // it.
  if (autres.empty())
    if (IRessourcesClasses* classes = RessourcesClasses(base))
      autres = partiesCoursPlaces(base, GenreClasse, classes->ClasseDePartie(partie));
  // A stored place is not trusted: one beyond the week's places is on no grid, and the
  // spans are summed wide.
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint64_t places = std::uint64_t{grille.NombreJours} * grille.PasParJour;
  if (c.Place >= places) return false;
  const std::uint64_t debut = c.Place, fin = debut + c.Duree;
  // Spans are half open. A course at place 10 lasting 4 covers 10 to 13: another at 12 overlaps,
  // one at 14 does not, nor one at 8 lasting 2. A common week is needed too. Placement is tested
  // here because the list was built without looking at it.
  return std::any_of(autres.begin(), autres.end(), [&](const TypeCours& a) {
    return partiesPlace(a) && a.Place < places && a.Place < fin && std::uint64_t{a.Place} + a.Duree > debut &&
           !(a.DomaineCours & c.DomaineCours).EstVide();
  });
}

bool TRelationCoursRessource::ComposanteEnConflitDansCours(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                                           const TypeDomaineHebdomadaire& domaine,
                                                           const std::vector<std::uint32_t>& exclues,
                                                           bool garderPosition) {
  IRessourcesRelations* liees = base != nullptr && base->Contexte() != nullptr
                                    ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                    : nullptr;
  if (liees == nullptr) return false;
  std::uint32_t trouvee = 0;
  const bool conflit =
      TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t genre, std::uint32_t composante) {
        if (genre != GenreClasse && genre != GenrePartieDeClasse) return 0u;
        // The links followed depend on the component: the second option is on for a class part,
        // the third for a class, the first for neither.
        const TOptionsRessourcesLiees options{false, genre == GenrePartieDeClasse, genre == GenreClasse};
        const bool vu = liees->ParcourirRessourcesLiees(genre, composante, options, [&](std::uint8_t g, std::uint32_t r) {
          // The component itself is passed over, so its own presence in the course is no conflict;
          // only a resource linked to it can be one.
          if (g == genre && r == composante) return false;
          return ChercherRelation(base, g, r, cours, domaine, true, exclues, trouvee);
        });
        return vu ? 1u : 0u;
      }) != 0;
  // trouvee has a meaning only after a conflict, so the table is moved in that case alone, and
  // only if the caller did not ask to keep its position.
  if (conflit && !garderPosition)
    if (TNetGenre* t = Table(base)) (void)t->AllerA(trouvee);
  return conflit;
}

bool TRelationCoursRessource::GroupeAvecComposanteCommune(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                                          const TypeDomaineHebdomadaire& domaine, bool sautSoiMeme) {
  for (std::uint32_t autre : RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, domaine)) {
    // A group already attached to the course would otherwise be compared with its own components
    // and found in common with itself.
    if (sautSoiMeme && autre == groupe) continue;
    if (TRelationGroupeComposante::ParcourirComposantesGroupe(base, autre, [&](std::uint8_t genre, std::uint32_t c) {
          return TRelationGroupeComposante::RessourceLieeAuGroupe(base, genre, c, groupe) ? 1u : 0u;
        }) != 0)
      return true;
  }
  return false;
}

}  // namespace brevanor
