// The father-child relations of distribution services and their class links, declared as
// link kinds: a relation's creation makes the father top-level and the child point to it, its
// deletion makes the child top-level again and takes its hours off the father, its reading
// re-links the child.
#include "model/forecast/repartition/RelationsServicesRepartition.h"

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TL = TypeLienPrevision;

// The father mark of service N set, run locally in the order's mode; a refusal raised.
void rsrMarquer(TOrdreDBReseauModal* o, std::uint32_t service, bool estPere, std::uint32_t pere, std::uint32_t code,
                std::uint32_t element) {
  ExecuterSurReferencants(
      o, GenreServiceRepartition.Nom, "TOrdreModifierPereServiceRepartition", {service},
      [&](TOrdreDBReseauModal* m) {
        // Argument 0 is the top-level flag and argument 1 the father's number. A top-level service
        // is given as its own father, so service 7 gets true and 7, while a child gets false and
        // its father's number.
        m->SetBooleen(0, estPere);
        m->SetCardinal(1, pere);
      },
      code, element);
}

// A child with a father already is refused as a creation the child index cannot take (5).
// After the write the father is made top-level and the child points to it; a failure there
// fails the order (5, its result attached), whose transaction takes the relation back.
TResultat* rsrCreerApres(TOrdreDBReseauModal* o, const TL& modele, const std::function<TResultat*()>& creer) {
  const std::uint32_t existante = GetRelationServicesRepartitionDuFils(o->Base(), modele.Second);
  // Only a link to a different father is refused here. With child 8 under father 3, creating 5-8
  // finds a relation for 8 but none for the pair and stops; creating 3-8 again passes and is left
  // to the ordinary creation to answer.
  if (existante != 0 && NumeroLien(GenreRelationServicesRepartition, o->Base(), modele.Premier, modele.Second) == 0)
    return Creer<TResultatParCode>(ModuleRelationServicesRepartition, 5u, NumeroAucun);
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TResultat* r = creer();
  // The services are marked only once a relation has really been written: a refusal, a checking
  // run or a creation that gave no number returns before touching them.
  if (r != nullptr || !o->AvecEcriture() || c->GetNumeroCree() == 0) return r;
  return o->TraiterForme(ModuleRelationServicesRepartition, 5, NumeroAucun, [&] {
    // The father is passed as its own father, which is how a top-level service is recorded; the
    // child's mark then names the same number.
    rsrMarquer(o, modele.Premier, true, modele.Premier, 5, NumeroAucun);
    rsrMarquer(o, modele.Second, false, modele.Premier, 5, NumeroAucun);
  });
}
TResultat* rsrCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TL modele;
  // The copy is bounded by the smaller size: a short model leaves the remaining fields as
  // constructed, a longer one is cut, so neither buffer is overrun.
  std::memcpy(&modele, c->Modele.data(), std::min(c->Modele.size(), sizeof modele));
  // The pair copied above serves the father check and the marks; the creation itself still works
  // from the order through TraiterSelonForme.
  return rsrCreerApres(o, modele, [&] { return c->TraiterSelonForme(); });
}
TResultat* rsrCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Tested before the arguments are read, so a number that failed to convert never reaches the
  // father check.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationServicesRepartition, 11u, NumeroAucun);
  TL modele;
  // Argument 0 is the father and argument 1 the child; swapping them would turn the hierarchy
  // upside down.
  modele.Premier = o->GetCardinal(0);
  modele.Second = o->GetCardinal(1);
  return rsrCreerApres(o, modele, [&] { return c->TraiterSelonForme(); });
}

// The relation (3); the child made top-level, the father one child and the child's hours
// less; then, unless checking only, the relation goes (9). All in the order's transaction.
TResultat* rsrSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationServicesRepartition, 9, n, [&] {
    o->AllerAExistant(n);
    // The pair is copied out of the order's buffer, because it is still needed after other orders
    // have run.
    const TL lien = *reinterpret_cast<const TL*>(o->Tampon());
    // A checking run ends here: it has shown that the relation can be reached and has written
    // nothing.
    if (!o->AvecEcriture()) return;
    // The child becomes its own father again, the same form that a top-level service has at
    // creation.
    rsrMarquer(o, lien.Second, true, lien.Second, 9, n);
    // The father's order receives the child's number as its argument, so this runs while the pair
    // is at hand and before the relation is deleted.
    ExecuterSurReferencants(o, GenreServiceRepartition.Nom, "TOrdreMiseAJourServiceRepartitionSurEnleverUnFils",
                            {lien.Premier}, [&](TOrdreDBReseauModal* m) { m->SetCardinal(0, lien.Second); }, 9, n);
    // The position is taken again because the orders on the services ran in between, and the
    // deletion must act on record n.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Read from the base file: the child points to the father and is no top-level service,
// written straight into its record.
TResultat* rsrApresLecture(TNetGenre* table, std::uint32_t numero) {
  TL lien;
  // A null result means no error: a relation that cannot be read, or whose child is absent from
  // the service table, is passed over and leaves the services as they are.
  if (!TypeQo::LireArticle(table->Curseur(), numero, &lien)) return nullptr;
  TNetGenre* services = TableServicesRepartition(table->GetBase());
  if (services == nullptr || !services->AllerA(lien.Second)) return nullptr;
  // The pointer aims at the service table's current record, so the table must already stand on the
  // child. The two fields are changed in place and written back without any order; the father's
  // record is not touched here.
  auto* s = reinterpret_cast<TypeServiceRepartition*>(services->Article());
  s->NumeroServicePere = lien.Premier;
  s->EstPere = 0;
  (void)TypeQo::EcrireCourant(services->Curseur());
  return nullptr;
}

// Premier is the father and Second the child, and the lookups below depend on it: asking from the
// Premier side gives a father's children, from the Second side a child's father. The four
// functions named at the end keep the service records in step with the relations.
constexpr TDescriptionLien rsrDescription{
    .Genre = &GenreRelationServicesRepartition,
    .Nom = "RELATIONSERVICESREPARTITION",
    .ClasseTable = "TNetRelationServicesRepartition",
    .Module = ModuleRelationServicesRepartition,
    .Feminin = true,
    .Premier = {"NumeroServicePere", "SERVICEREPARTITION", "Service de répartition inexistant", 25,
                "ServicesRepartition père = %d;", "NumeroServicePere incorrect pour la RelationServicesRepartition ",
                false, nullptr, true},
    .Second = {"NumeroServiceFils", "SERVICEREPARTITION", "Service de répartition inexistant", 25,
               "ServicesRepartition fils = %d;", "NumeroServiceFils incorrect pour la RelationServicesRepartition ",
               false, nullptr, true},
    .SecondSeulEnIndex4 = true,
    .TexteSuppression = "Suppression de la RelationServicesRepartition ",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationServicesRepartition ",
    .OrdreParDefaut = "TOrdreCreerRelationsServicesRepartitionParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServicesRepartitionSurModele",
    .OrdreCreer = "TOrdreCreerRelationServicesRepartition",
    .OrdreSupprimer = "TOrdreSupprimerRelationServicesRepartition",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServicesRepartition",
    .TraiterSurModele = &rsrCreerSurModele,
    .TraiterCreer = &rsrCreer,
    .TraiterSupprimer = &rsrSupprimer,
    .ApresLecture = &rsrApresLecture,
};

// False for the number the class table uses as its empty one, which is asked of the base at run
// time.
bool rscClasseNommee(TNetBase* base, std::uint32_t classe) { return classe != TAccesClasses::NumeroVide(base); }

// Premier is the service and Second the class. No creation, deletion or reading function is named,
// so this description adds no step on the service records.
constexpr TDescriptionLien rscDescription{
    .Genre = &GenreRelationServiceRepartClasse,
    .Nom = "RELATIONSERVICEREPARTCLASSE",
    .ClasseTable = "TNetRelationServiceRepartClasse",
    .Module = ModuleRelationServiceRepartClasse,
    .Feminin = true,
    .Premier = {"ServiceRepart", "SERVICEREPARTITION", "Service de répartition inexistant", 25,
                "ServiceRepart = %d;", "NumeroService incorrect pour la relationServiceRepartClasse ", false, nullptr,
                true},
    .Second = {"Classe", "CLASSE", "Classe référencée inexistante", 54, "Classe = %d;",
               "NumeroClasse incorrect pour la relationServiceRepartClasse ", false, &rscClasseNommee, true},
    .TexteSuppression = "Suppression de la RelationServiceRepartClasse ",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationServiceRepartClasse ",
    .OrdreParDefaut = "TOrdreCreerRelationsServiceRepartClasseParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServiceRepartClasseSurModele",
    .OrdreCreer = "TOrdreCreerRelationServiceRepartClasse",
    .OrdreSupprimer = "TOrdreSupprimerRelationServiceRepartClasse",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServiceRepartClasse",
};

}  // namespace

// constinit makes the compiler reject a description that cannot be evaluated at compile time, so
// both tables are ready before any dynamic initialisation runs.
constinit const TGenreTable GenreRelationServicesRepartition = TDeclarationLien<rsrDescription>::Genre();
constinit const TGenreTable GenreRelationServiceRepartClasse = TDeclarationLien<rscDescription>::Genre();

void InitialiserRelationsServicesRepartition() {
  (void)EnregistrerGenre(GenreRelationServicesRepartition);
  (void)EnregistrerGenre(GenreRelationServiceRepartClasse);
}

std::uint32_t GetRelationServicesRepartitionDuFils(TNetBase* base, std::uint32_t service) {
  const std::vector<std::uint32_t> liens = LiensDe(GenreRelationServicesRepartition, base, CoteLien::Second, service);
  // Creation refuses a second father, so one link is expected; if the records hold several, the
  // first in the list is taken.
  return liens.empty() ? 0 : liens.front();
}
std::uint32_t GetServiceRepartitionPereParRelations(TNetBase* base, std::uint32_t service) {
  const std::vector<std::uint32_t> peres =
      AutresBoutsDe(GenreRelationServicesRepartition, base, CoteLien::Second, service);
  // A service without a relation answers itself, matching the record of a top-level service, which
  // names itself as father.
  return peres.empty() ? service : peres.front();
}
std::vector<std::uint32_t> RelationsServicesRepartitionDuPere(TNetBase* base, std::uint32_t pere) {
  return LiensDe(GenreRelationServicesRepartition, base, CoteLien::Premier, pere);
}
bool AllerAuPereDuServiceRepartition(TNetBase* base, std::uint32_t service) {
  TypeServiceRepartition s;
  TNetGenre* t = TableServicesRepartition(base);
  // This relies on the father fields of the service record, not on the relations. The tests go
  // from left to right: a top-level service stops at EstPere, and the move is tried only for a
  // father that exists.
  return LireServiceRepartition(base, service, s) && s.EstPere == 0 && t->Existe(s.NumeroServicePere) &&
         t->AllerA(s.NumeroServicePere);
}
bool PourChaqueServiceRepartitionFils(TNetBase* base, std::uint32_t pere,
                                      const std::function<bool(std::uint32_t)>& visiteur) {
  return PourChaqueLien(GenreRelationServicesRepartition, base, CoteLien::Premier, pere, [&](std::uint32_t lien) {
    TL l;
    TNetGenre* t = TableLien(GenreRelationServicesRepartition, base);
    // A link that cannot be read answers false, so the walk goes on to the next one instead of
    // ending.
    return t != nullptr && TypeQo::LireArticle(t->Curseur(), lien, &l) && visiteur(l.Second);
  });
}

std::size_t GetDescendantsServiceRepartition(TNetBase* base, std::uint32_t service, std::vector<std::uint32_t>& services) {
  TNetGenre* t = TableServicesRepartition(base);
  // The count returned is the size of the whole vector, entries present before the call included:
  // 2 already there and 3 appended give 5.
  if (t == nullptr) return services.size();
  // One budget is shared by all levels of the recursion. A sound tree of n services has at most n
  // - 1 descendants and is never cut short, while a loop such as 4 under 9 under 4 runs out of
  // steps and ends.
  std::size_t pas = t->NombreArticles();
  // A std::function is used because the lambda has to call itself by name.
  const std::function<void(std::uint32_t)> descendre = [&](std::uint32_t pere) {
    for (const std::uint32_t fils : AutresBoutsDe(GenreRelationServicesRepartition, base, CoteLien::Premier, pere)) {
      if (pas == 0) return;
      --pas;
      TypeServiceRepartition s;
      if (LireServiceRepartition(base, fils, s) && s.EstPere != 0 && s.NombreDeFils > 0) descendre(fils);
      // Added after the recursion, so descendants come before their father: if 1 has children 2
      // and 3, and 2 is descended into and has child 4, the result is 4, 2, 3. Service 1 itself is
      // not added.
      services.push_back(fils);
    }
  };
  descendre(service);
  return services.size();
}

bool PourChaqueServiceRepartitionDeClasse(TNetBase* base, std::uint32_t classe,
                                          const std::function<bool(std::uint32_t)>& visiteur) {
  // The links are found from the class side, and the visitor receives the service at the other
  // end, not the link's number.
  return PourChaqueLien(GenreRelationServiceRepartClasse, base, CoteLien::Second, classe, [&](std::uint32_t lien) {
    TL l;
    TNetGenre* t = TableLien(GenreRelationServiceRepartClasse, base);
    return t != nullptr && TypeQo::LireArticle(t->Curseur(), lien, &l) && visiteur(l.Premier);
  });
}
bool PourChaqueClasseDuServiceRepartition(TNetBase* base, std::uint32_t service,
                                          const std::function<bool(std::uint32_t)>& visiteur) {
  // The same walk from the service side, so the visitor receives the class.
  return PourChaqueLien(GenreRelationServiceRepartClasse, base, CoteLien::Premier, service, [&](std::uint32_t lien) {
    TL l;
    TNetGenre* t = TableLien(GenreRelationServiceRepartClasse, base);
    return t != nullptr && TypeQo::LireArticle(t->Curseur(), lien, &l) && visiteur(l.Second);
  });
}

}  // namespace brevanor
