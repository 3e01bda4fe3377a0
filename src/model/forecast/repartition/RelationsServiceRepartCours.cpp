// The course links of distribution services: their record, stored forms, indexes, checks,
// dump and orders, the hours they carry kept in their services, the removal of a deleted
// course from the distribution (the base's external course links) and the move of a link.
#include "model/forecast/repartition/RelationsServiceRepartCours.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>

#include "core/objects/Duree.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TRc = TypeRelationServiceRepartCours;
using F = FormeOrdre;

enum : std::uint8_t { rcIdent, rcService, rcCours, rcDuree, rcProfesseur, rcIndice, rcDomaine, rcDomaineDuCours, rcMinutes };

constexpr std::array rcChamps{
    ChampEntier("Ident", offsetof(TRc, Ident), 0),
    ChampReference("ServiceRepart", offsetof(TRc, ServiceRepart), 4, "SERVICEREPARTITION",
                   "Service de répartition inexistant", 25, true),
    ChampReference("Cours", offsetof(TRc, Cours), 8, "COURS", "Cours référencé inexistant", 30, true),
    ChampDureeStockee("DureeCours", offsetof(TRc, DureeCours), 16),
    ChampReference("Professeur", offsetof(TRc, Professeur), 24, "PROFESSEUR", "Professeur inexistant", 41),
    ChampEntier("IndiceProfDuCours", offsetof(TRc, IndiceProfDuCours), 28),
    ChampSemaines("DomaineRelation", offsetof(TRc, DomaineRelation), 32),
    ChampEntier("DomaineDuCours", offsetof(TRc, DomaineDuCours), SansReseau, 1),
    ChampEntier("MinutesLues", offsetof(TRc, MinutesLues), SansReseau),
};

// Before 12 the hours are an unsigned count of minutes and the weeks those of the course
// (taken once the record is read, when its course is known).
constexpr std::array<std::int32_t, 9> rcDecalages12{0, 4, 8, -1, 16, 20, -1, -1, 12};
constexpr std::array<std::int32_t, 9> rcDecalages1300{0, 4, 8, -1, 16, 20, 24, -1, 12};
void rcMinutesEnDuree(TRc* l) {
  l->DureeCours = static_cast<double>(l->MinutesLues) / 1440.0;
  l->MinutesLues = 0;
}
void rcCompleterAvant12(void* memoire) {
  auto* l = static_cast<TRc*>(memoire);
  rcMinutesEnDuree(l);
  l->DomaineDuCours = 1;
}
void rcCompleterAvant1300(void* memoire) { rcMinutesEnDuree(static_cast<TRc*>(memoire)); }
constexpr std::array rcAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 24, .Decalages = rcDecalages12,
                   .Completer = &rcCompleterAvant12, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 32, .Decalages = rcDecalages1300,
                   .Completer = &rcCompleterAvant1300, .NombresCompares = 1}};

TResultat* rcApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* l = reinterpret_cast<TRc*>(table->Article());
  if (l == nullptr || TypeQo::ArticleCourant(table->Curseur()) != numero || l->DomaineDuCours == 0) return nullptr;
  TNetBase* base = table->GetBase();
  l->DomaineRelation = l->Cours != 0 && TCours::Existe(base, l->Cours) ? TCours::GetDomainePotentiel(base, l->Cours)
                                                                        : TypeDomaineHebdomadaire::AnneeEntiere();
  l->DomaineDuCours = 0;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

constexpr std::array<std::uint8_t, 2> rcCle3{rcService, rcCours};
constexpr std::array<std::uint8_t, 2> rcCle4{rcCours, rcService};
constexpr std::array<std::uint8_t, 4> rcCle5{rcCours, rcProfesseur, rcIndice, rcService};
constexpr std::array rcIndex{TIndexGenre{3, rcCle3, true}, TIndexGenre{4, rcCle4}, TIndexGenre{5, rcCle5}};

std::string rcTexteDuree(double jours) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(jours), texte);
  return texte;
}
constexpr std::array rcDump{
    TElementDump{"ServiceRepart = %d;", rcService, nullptr, {}, nullptr, nullptr, nullptr, 1},
    TElementDump{"Cours = %d;", rcCours},
    TElementDump{"DureeCours = %s;", rcDuree, nullptr, {}, &rcTexteDuree},
    TElementDump{"Professeur = %d;", rcProfesseur},
    TElementDump{"IndiceProfDuCours = %d;", rcIndice},
};

constexpr const char* rcOrdreSupprimer = "TOrdreSupprimerRelationServiceRepartCours";

// A teacher that is set must be a real one, not the no-teacher record.
bool rcProfesseurCorrect(TNetGenre* table, const void* article) {
  const std::uint32_t p = static_cast<const TRc*>(article)->Professeur;
  TNetBase* base = table->GetBase();
  return p == 0 || (TAccesProfesseurs::Existe(base, p) && p != TAccesProfesseurs::NumeroVide(base));
}
constexpr std::array rcVerificateurs{
    TVerificateurGenre{.Champ = rcService, .ClasseCorrection = rcOrdreSupprimer,
                       .Entete = "NumeroService incorrect pour la relationServiceRepartCours "},
    TVerificateurGenre{.Champ = rcCours, .ClasseCorrection = rcOrdreSupprimer,
                       .Entete = "NumeroCours incorrect pour la relationServiceRepartCours "},
    TVerificateurGenre{.Champ = rcProfesseur, .ClasseCorrection = rcOrdreSupprimer, .Correct = &rcProfesseurCorrect,
                       .Entete = "NumeroProfDuCours incorrect pour la relationServiceRepartCours "},
};

std::uint32_t rcCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// The duration upkeep of service S by the difference, run locally in the order's mode; a
// refusal raised.
void rcDureeService(TOrdreDBReseauModal* o, std::uint32_t service, double difference, std::uint32_t code,
                    std::uint32_t element) {
  ExecuterSurReferencants(
      o, GenreServiceRepartition.Nom, "TOrdreModifierDureeServiceServiceRepartition", {service},
      [&](TOrdreDBReseauModal* m) { m->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(difference))); }, code,
      element);
}

TResultat* rcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// The link (3); with the hours upkeep its service loses the link's hours (a refusal there is
// passed over); then, unless checking only, the link goes (9).
TResultat* rcSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = rcCible(o);
  const bool avecDuree = o->GetBooleen(1);
  return o->TraiterForme(ModuleRelationServiceRepartCours, 9, n, [&] {
    o->AllerAExistant(n);
    const TRc l = *reinterpret_cast<const TRc*>(o->Tampon());
    if (!o->AvecEcriture()) return;
    if (avecDuree && ExisteServiceRepartition(o->Base(), l.ServiceRepart)) {
      TResultatParCode* ignore = nullptr;
      (void)ExecuterModifierDureeServiceDe(o->Base(), l.ServiceRepart, -l.DureeCours, &ignore, o->GetMode());
      Liberer(ignore);
    }
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The link's hours (3): the difference reaches its service and every father (a refusal: 4
// with it attached), then the link is written (4).
TResultat* rcModifierDuree(TOrdreDBReseauModal* o) {
  const std::uint32_t n = rcCible(o);
  const double duree = TypeDureeStockee::DepuisStockee(o->GetDuree(0)).Valeur();
  return o->TraiterForme(ModuleRelationServiceRepartCours, 4, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    const TRc l = *reinterpret_cast<const TRc*>(o->Tampon());
    rcDureeService(o, l.ServiceRepart, duree - l.DureeCours, 4, n);
    o->AllerAExistant(n);
    reinterpret_cast<TRc*>(o->Tampon())->DureeCours = duree;
    o->EcrireModification(n);
  });
}

constexpr TProprieteDeclaree rcProprietesSupprimer[] = {{"AvecMiseAJourDuree", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree rcProprietesDuree[] = {{"DureeCours", "TypeDureeStockee", tkRecord, nullptr, true, -1}};
constexpr std::array<std::uint8_t, 6> rcCreation{rcService, rcCours, rcDuree, rcProfesseur, rcIndice, rcDomaine};

constexpr std::span<const TChampGenre> rcC{rcChamps};
#define BV_RC_CHAMP(NOM, NOMTABLEAU, CHAMP, PARAMETRE)                                                              \
  {"TOrdreModifier" NOM "RelationServiceRepartCours", &GenreRelationServiceRepartCours, rcC, F::ModifierChamp,     \
   CHAMP, PARAMETRE},                                                                                               \
  {                                                                                                                 \
    "TOrdreModifier" NOMTABLEAU "TableauRelationsServiceRepartCours", &GenreRelationServiceRepartCours, rcC,        \
        F::ModifierChampTableau, CHAMP, PARAMETRE, "TOrdreModifier" NOM "RelationServiceRepartCours"                \
  }
constinit const TClasseOrdreGenre rcOrdres[] = {
    {"TOrdreCreerRelationsServiceRepartCoursParDefaut", &GenreRelationServiceRepartCours, rcC, F::ParDefaut, -1,
     nullptr, nullptr, {}, &rcParDefaut},
    {"TOrdreCreerRelationServiceRepartCoursSurModele", &GenreRelationServiceRepartCours, rcC, F::CreerSurModele},
    {"TOrdreCreerRelationServiceRepartCours", &GenreRelationServiceRepartCours, rcC, F::Creer, -1, nullptr, nullptr,
     rcCreation},
    {rcOrdreSupprimer, &GenreRelationServiceRepartCours, rcC, F::Supprimer, -1, nullptr, nullptr, {}, &rcSupprimer,
     rcProprietesSupprimer},
    {"TOrdreSupprimerTableauDeRelationsServiceRepartCours", &GenreRelationServiceRepartCours, rcC,
     F::SupprimerTableau, -1, nullptr, rcOrdreSupprimer},
    {"TOrdreModifierRelationServiceRepartCoursSurModele", &GenreRelationServiceRepartCours, rcC, F::ModifierSurModele},
    {"TOrdreModifierDureeCoursRelationServiceRepartCours", &GenreRelationServiceRepartCours, rcC, F::Unitaire, -1,
     nullptr, nullptr, {}, &rcModifierDuree, rcProprietesDuree},
    BV_RC_CHAMP("Professeur", "Professeur", rcProfesseur, "NumeroProfesseur"),
    BV_RC_CHAMP("NumeroService", "NumeroService", rcService, "NumeroServiceRepartition"),
    BV_RC_CHAMP("DomaineRelation", "Domainerelation", rcDomaine, "DomaineRelation"),
};
#undef BV_RC_CHAMP

// The distribution's share of a deleted course's dependants.
class TLiensRepartitionCours : public TPartLiensExternesCours {
 public:
  TLiensRepartitionCours(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}
  TResultat* SupprimerLiensRepartition(std::uint32_t cours, std::uint8_t mode) override {
    TResultatParCode* r = nullptr;
    if (RetirerCoursDesServicesRepartition(Contexte.BaseExistante(Numero), cours, mode, &r)) return nullptr;
    return r != nullptr ? static_cast<TResultat*>(r) : Creer<TResultatParCode>(ModuleRelationServiceRepartCours, 9u, cours);
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};
const char cleLiensRepartition = 0;

std::unique_ptr<TPartLiensExternesCours> rcCreerLiens(TContexteApplication& contexte, std::int32_t numero) {
  return std::make_unique<TLiensRepartitionCours>(contexte, numero);
}

void rcApresDeclaration(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  InscrirePartLiensExternesCours(*base->Contexte(), base->GetNumero(), &cleLiensRepartition, &rcCreerLiens);
}

}  // namespace

constinit const TGenreTable GenreRelationServiceRepartCours{
    .Nom = "RELATIONSERVICEREPARTCOURS",
    .ClasseTable = "TNetRelationServiceRepartCours",
    .Module = ModuleRelationServiceRepartCours,
    .TailleMemoire = sizeof(TRc),
    .TailleReseau = 40,
    .Champs = rcChamps,
    .Index = rcIndex,
    .Verificateurs = rcVerificateurs,
    .Feminin = true,
    .Dump = rcDump,
    .Anciennes = rcAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rcOrdres,
    .ApresDeclaration = &rcApresDeclaration,
    .ApresLecture = &rcApresLecture,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de la RelationServiceRepartCours ",
    .TexteSuppressionImpossible = "Suppression impossible de la RelationServiceRepartCours ",
};

void InitialiserRelationsServiceRepartCours() { (void)EnregistrerGenre(GenreRelationServiceRepartCours); }

TNetGenre* TableRelationsServiceRepartCours(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreRelationServiceRepartCours) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}
bool LireRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, TRc& article) {
  TNetGenre* t = TableRelationsServiceRepartCours(base);
  return t != nullptr && lien != 0 && TypeQo::LireArticle(t->Curseur(), lien, &article);
}
std::uint32_t ChercherRelationServiceRepartCours(TNetBase* base, std::uint32_t service, std::uint32_t cours) {
  TNetGenre* t = TableRelationsServiceRepartCours(base);
  if (t == nullptr) return 0;
  TRc cle;
  cle.ServiceRepart = service;
  cle.Cours = cours;
  return ChercherCleDans(t->Curseur(), 3, &cle);
}
std::vector<std::uint32_t> GetRelationsCoursDuServiceRepartition(TNetBase* base, std::uint32_t service) {
  TNetGenre* t = TableRelationsServiceRepartCours(base);
  return t != nullptr ? ArticlesReferencantSelonIndex(t, 3, "ServiceRepart", service) : std::vector<std::uint32_t>{};
}
std::vector<std::uint32_t> GetRelationsServiceRepartitionDuCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = TableRelationsServiceRepartCours(base);
  return t != nullptr ? ArticlesReferencantSelonIndex(t, 4, "Cours", cours) : std::vector<std::uint32_t>{};
}
std::vector<std::uint32_t> GetRelationsServiceRepartCoursDuProfesseur(TNetBase* base, std::uint32_t professeur) {
  TNetGenre* t = TableRelationsServiceRepartCours(base);
  return t != nullptr ? ArticlesReferencant(t, "Professeur", professeur) : std::vector<std::uint32_t>{};
}

bool ExecuterCreerRelationServiceRepartCoursSurModele(TNetBase* base, const TRc& modele, TResultatParCode** resultat,
                                                      std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationServiceRepartCours, base, "TOrdreCreerRelationServiceRepartCoursSurModele",
                             &modele, resultat, mode);
}
bool ExecuterSupprimerRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, bool avecDuree,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationServiceRepartCours, base, rcOrdreSupprimer, lien, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(1, avecDuree); });
}
bool ExecuterModifierDureeCoursRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, double duree,
                                                          TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationServiceRepartCours, base,
                                 "TOrdreModifierDureeCoursRelationServiceRepartCours", lien, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree)));
                                 });
}

bool RetirerCoursDesServicesRepartition(TNetBase* base, std::uint32_t cours, std::uint8_t mode,
                                        TResultatParCode** resultat) {
  std::vector<std::uint32_t> liens, services;
  for (const std::uint32_t lien : GetRelationsServiceRepartitionDuCours(base, cours)) {
    TRc l;
    TypeServiceRepartition s;
    if (!LireRelationServiceRepartCours(base, lien, l)) continue;
    if (LireServiceRepartition(base, l.ServiceRepart, s) && TDuree::Superieur(TDuree(s.DureeService), l.DureeCours))
      liens.push_back(lien);
    else
      services.push_back(l.ServiceRepart);
  }
  if (!services.empty() && !ExecuterSupprimerServicesRepartition(base, services, resultat, mode)) return false;
  for (const std::uint32_t lien : liens)
    if (!ExecuterSupprimerRelationServiceRepartCours(base, lien, true, resultat, mode)) return false;
  return true;
}

bool DeplacerRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, std::uint32_t service,
                                        std::uint32_t& tenant, TResultatParCode** resultat) {
  tenant = 0;
  TRc r;
  if (!LireRelationServiceRepartCours(base, lien, r)) return false;
  TPositionGardee garde(TableRelationsServiceRepartCours(base));
  std::uint32_t porteur = 0;
  const bool fait = EssayerDansTransaction(base, [&] {
    const double h = r.DureeCours;
    if (const std::uint32_t e = ChercherRelationServiceRepartCours(base, service, r.Cours); e != 0) {
      TRc existant;
      if (!LireRelationServiceRepartCours(base, e, existant) || !(existant.DomaineRelation & r.DomaineRelation).EstVide())
        return false;
      existant.DomaineRelation = existant.DomaineRelation | r.DomaineRelation;
      if (!ExecuterSurArticleGenre(GenreRelationServiceRepartCours, base, "TOrdreModifierDomaineRelationRelationServiceRepartCours",
                                   e, resultat, 0, [&](TOrdreDBReseauModal* o) {
                                     std::uint64_t v = 0;
                                     std::memcpy(&v, &existant.DomaineRelation, sizeof existant.DomaineRelation);
                                     o->SetInt64(0, static_cast<std::int64_t>(v));
                                   }) ||
          !ExecuterModifierDureeCoursRelationServiceRepartCours(base, e, existant.DureeCours + h, resultat))
        return false;
      porteur = e;
      return ExecuterModifierDureeServiceDe(base, r.ServiceRepart, -h, resultat) &&
             ExecuterSupprimerRelationServiceRepartCours(base, lien, false, resultat);
    }
    porteur = lien;
    return ExecuterModifierDureeServiceDe(base, r.ServiceRepart, -h, resultat) &&
           ExecuterSurArticleGenre(GenreRelationServiceRepartCours, base,
                                   "TOrdreModifierNumeroServiceRelationServiceRepartCours", lien, resultat, 0,
                                   [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, service); }) &&
           ExecuterModifierDureeServiceDe(base, service, h, resultat);
  });
  if (fait) tenant = porteur;
  return fait;
}

}  // namespace brevanor
