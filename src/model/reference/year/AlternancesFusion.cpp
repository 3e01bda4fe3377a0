// The merge of the alternation-period-calendar relations (references translated through the
// merge's correspondences, then the alternations' weeks set again), the alternation that
// applies to one resource of a course, and the test for normal courses on a calendar with
// closed weeks.
#include <cstring>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/AlternancesInterne.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

// The kind of items that holds resources of that genre.
std::uint8_t altfTypeElements(std::uint8_t genre) {
  switch (genre) {
    case GenreProfesseur: return ECProfesseurs;
    case GenreGroupe: return ECGroupes;
    case GenreSalle: return ECSalles;
    default: return ECClassesEtParties;
  }
}

}  // namespace

// A source relation: its alternation, its period and its calendar (when it has one) are the
// records the merge made of them; one without a counterpart is left out. The relation of the
// destination with those references is taken, else created, and noted.
TResultat* FusionnerRelationAlternance(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || parametres->BaseSource == nullptr || table->Curseur() == nullptr) return nullptr;
  TypeRelationAlternancePeriodeCalendrier r;
  std::memcpy(&r, source, sizeof r);
  if (!TraduireReferenceFusion(parametres, "ALTERNANCE", r.NumeroAlternance) ||
      !TraduireReferenceFusion(parametres, "PERIODE", r.NumeroPeriode) ||
      (r.NumeroCalendrier != 0 && !TraduireReferenceFusion(parametres, "CALENDRIER", r.NumeroCalendrier)))
    return nullptr;
  std::uint32_t cible = ChercherRelationAlternancePeriodeCalendrier(base, r.NumeroAlternance, r.NumeroPeriode,
                                                                    r.NumeroCalendrier);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    if (!CreerRelationAlternancePeriodeCalendrier(base, r.NumeroAlternance, r.NumeroPeriode, r.NumeroCalendrier,
                                                  &resultat))
      return resultat;
    Liberer(resultat);
    cible = ChercherRelationAlternancePeriodeCalendrier(base, r.NumeroAlternance, r.NumeroPeriode,
                                                        r.NumeroCalendrier);
  }
  if (cible != 0 && dynamic_cast<TNetGenre*>(parametres->TableSource) != nullptr) {
    parametres->Correspondances.NoterCorrespondanceFusion(dynamic_cast<TNetGenre*>(parametres->TableSource),
                                                          TypeQo::ArticleCourant(source), cible);
  }
  return nullptr;
}

// After the relations are merged, with the destination base current: the no-alternation
// article has no weeks, every other alternation the union of its periods' weeks, each
// written only when it changes.
TResultat* ApresFusionRelationsAlternances(TNetGenre* table, TNetParametresFusion*) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || TAlternance::Table(base) == nullptr) return nullptr;
  TBaseCouranteTemporaire courante(base->Contexte(), base->GetNumero());
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> changements;
  (void)TAlternance::PourChaque(base, 1, [&](std::uint32_t n, const TypeAlternance& a) {
    const TypeDomaineHebdomadaire voulu = n == vide ? TypeDomaineHebdomadaire{} : TAlternance::DomaineDepuisPeriodes(base, n);
    if (!(voulu == a.DomaineAlternance)) changements.emplace_back(n, voulu);
    return false;
  });
  for (const auto& [n, semaines] : changements) {
    auto* o = static_cast<TOrdreDBReseauUnitaire*>(
        OrdreAlternance(base, "TOrdreModifierDomaineAlternanceAlternance", 0, n));
    if (o == nullptr) continue;
    o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
    TResultatParCode* r = nullptr;
    if (!ExecuterOrdreGenre(o, &r)) return r;
    Liberer(r);
  }
  return nullptr;
}

std::uint32_t PositionnerAlternanceDeRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return 0;
  std::uint32_t alternance = c.Alternance;
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  for (const std::uint32_t n : TRelationCoursRessource::RelationsDuCoursSurDomaine(base, cours, semaines)) {
    TypeElementsDesCours elements;
    InitialiserElementsDesCours(elements);
    CollecterElementsDeRelation(base, altfTypeElements(genre), n, semaines, elements);
    const bool trouvee = genre < NombreGenresRessources && elements.RessourcesParGenre[genre].contains(ressource);
    LibererElementsDesCours(elements);
    if (!trouvee) continue;
    const std::uint32_t propre = TRelationCoursRessource::GetNumeroAlternance(base, n);
    if (propre != 0 && propre != vide && TAlternance::Existe(base, propre)) alternance = propre;
    break;
  }
  if (TNetGenre* t = TAlternance::Table(base); t != nullptr && alternance != 0 && t->Existe(alternance))
    (void)t->AllerA(alternance);
  return alternance;
}

bool ExisteCoursSurCalendrierAvecSemainesCloturees(TNetBase* base) {
  const auto cloture = [base](std::uint32_t cours) {
    TypeCours c;
    return TCours::Lire(base, cours, c) && TCours::AvecSemainesCloturees(base, c);
  };
  if (TCours::PourChaque(base, 1, cloture)) return true;
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  if (relations == nullptr || relations->Curseur() == nullptr) return false;
  for (std::uint32_t p = 1; p <= relations->NombreArticles(); ++p) {
    TypeRelationCoursRessource r;
    if (TypeQo::LireALaPosition(relations->Curseur(), 1, p, &r) != 0 && cloture(r.Cours)) return true;
  }
  return false;
}

}  // namespace brevanor
