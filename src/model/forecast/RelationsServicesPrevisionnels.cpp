// The parent-child links of forecast services, declared as a link kind whose creations mark
// both services, whose deletion gives the sub-service back its own root, whose reading
// repairs the sub-service and whose check refuses a sub-service of two parents.
#include "model/forecast/RelationsServicesPrevisionnels.h"

#include "core/services/Qo.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TL = TypeLienPrevision;

// The parent mark of service N, run locally in the order's mode; a refusal raised.
void rspMarquer(TOrdreDBReseauModal* o, std::uint32_t service, bool estPere, std::uint32_t racine,
                std::uint32_t code) {
  ExecuterSurReferencants(
      o, GenreServicePrevisionnel.Nom, "TOrdreModifierPereServicePrevisionnel", {service},
      [&](TOrdreDBReseauModal* m) {
        m->SetBooleen(0, estPere);
        m->SetCardinal(1, racine);
      },
      code, NumeroAucun);
}

// After the link is written, unless checking only: the parent and the sub-service marked
// (wrapped under 6).
TResultat* rspMarquerApresCreation(TOrdreDBReseauModal* o, TResultat* creation, std::uint32_t cree) {
  if (creation != nullptr || !o->AvecEcriture() || cree == 0) return creation;
  TNetGenre* t = TableDuGenre(o->Base(), GenreRelationServicesPrevisionnels);
  TL lien;
  if (t == nullptr || !TypeQo::LireArticle(t->Curseur(), cree, &lien)) return nullptr;
  return o->TraiterForme(ModuleRelationServicesPrevisionnels, 6, cree, [&] {
    rspMarquer(o, lien.Premier, true, lien.Premier, 6);
    rspMarquer(o, lien.Second, false, lien.Premier, 6);
  });
}

TResultat* rspCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TResultat* r = c->TraiterSelonForme();
  return rspMarquerApresCreation(o, r, c->GetNumeroCree());
}

TResultat* rspCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationServicesPrevisionnels, 11u, NumeroAucun);
  TResultat* r = c->TraiterSelonForme();
  return rspMarquerApresCreation(o, r, c->GetNumeroCree());
}

// The link must exist (3); the sub-service becomes its own root (a parent-shaped service of
// its own), then, unless checking only, the link goes (9).
TResultat* rspSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationServicesPrevisionnels, 9, n, [&] {
    o->AllerAExistant(n);
    const TL lien = *reinterpret_cast<const TL*>(o->Tampon());
    rspMarquer(o, lien.Second, true, lien.Second, 9);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Read from the base file: the sub-service's root is its parent and it is no parent itself,
// written straight into its record.
TResultat* rspApresLecture(TNetGenre* table, std::uint32_t numero) {
  TL lien;
  if (!TypeQo::LireArticle(table->Curseur(), numero, &lien)) return nullptr;
  TNetGenre* services = TableServicesPrevisionnels(table->GetBase());
  if (services == nullptr || !services->AllerA(lien.Second)) return nullptr;
  auto* s = reinterpret_cast<TypeServicePrevisionnel*>(services->Article());
  if (s->NumeroServicePere == lien.Premier && s->EstPere == 0) return nullptr;
  s->NumeroServicePere = lien.Premier;
  s->EstPere = 0;
  (void)TypeQo::EcrireCourant(services->Curseur());
  return nullptr;
}

// A sub-service has one parent: no other link names it.
bool rspUnSeulPere(TNetGenre* table, const void* article) {
  return LiensDe(GenreRelationServicesPrevisionnels, table->GetBase(), CoteLien::Second,
                 static_cast<const TL*>(article)->Second)
             .size() <= 1;
}

constexpr TDescriptionLien rspDescription{
    .Genre = &GenreRelationServicesPrevisionnels,
    .Nom = "RELATIONSERVICESPREVISIONNELS",
    .ClasseTable = "TNetRelationServicesPrevisionnels",
    .Module = ModuleRelationServicesPrevisionnels,
    .Feminin = true,
    .Premier = {"NumeroServicePere", "SERVICEPREVISIONNEL", "Service prévisionnel inexistant", 22,
                "ServicesPrevisionnels père = %d;",
                "NumeroServicePere incorrect pour le RelationServicesPrevisionnels ", false, nullptr, true},
    .Second = {"NumeroServiceFils", "SERVICEPREVISIONNEL", "Service prévisionnel inexistant", 22,
               "ServicesPrevisionnels fils = %d;",
               "NumeroServiceFils incorrect pour la RelationServicesPrevisionnels ", false, nullptr, true},
    .SecondSeulEnIndex4 = true,
    .TexteSuppression = "Suppression de la RelationServicesPrevisionnels",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationServicesPrevisionnels",
    .OrdreParDefaut = "TOrdreCreerRelationsServicesPrevisionnelsParDefaut",
    .OrdreSurModele = "TOrdreCreerRelationServicesPrevisionnelsSurModele",
    .OrdreCreer = "TOrdreCreerRelationServicesPrevisionnels",
    .OrdreSupprimer = "TOrdreSupprimerRelationServicesPrevisionnels",
    .OrdreSupprimerTableau = "TOrdreSupprimerTableauDeRelationsServicesPrevisionnels",
    .CorrectSupplementaire = &rspUnSeulPere,
    .EnteteSupplementaire = "Service fils avec plusieurs peres  pour la RelationServicesPrevisionnels ",
    .TraiterSurModele = &rspCreerSurModele,
    .TraiterCreer = &rspCreer,
    .TraiterSupprimer = &rspSupprimer,
    .ApresLecture = &rspApresLecture,
};

}  // namespace

constinit const TGenreTable GenreRelationServicesPrevisionnels = TDeclarationLien<rspDescription>::Genre();

void InitialiserRelationsServicesPrevisionnels() { (void)EnregistrerGenre(GenreRelationServicesPrevisionnels); }

std::uint32_t PereDuServicePrevisionnel(TNetBase* base, std::uint32_t service) {
  const std::vector<std::uint32_t> peres =
      AutresBoutsDe(GenreRelationServicesPrevisionnels, base, CoteLien::Second, service);
  return peres.empty() ? 0 : peres.front();
}

std::vector<std::uint32_t> ServicesPrevisionnelsFils(TNetBase* base, std::uint32_t pere) {
  return AutresBoutsDe(GenreRelationServicesPrevisionnels, base, CoteLien::Premier, pere);
}

}  // namespace brevanor
