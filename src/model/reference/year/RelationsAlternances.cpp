#include "model/reference/year/RelationsAlternances.h"

#include <array>
#include <cstring>
#include <functional>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/AlternancesInterne.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRapc = TypeRelationAlternancePeriodeCalendrier;
constexpr std::uint32_t rapcModule = ModuleRelationAlternancePeriodeCalendrier;

enum : std::uint8_t { rapcIdent, rapcAlternance, rapcPeriode, rapcCalendrier };

constexpr TChampGenre rapcReference(const char* nom, std::size_t memoire, std::uint32_t reseau, const char* genre,
                                    const char* echec, std::uint32_t code, bool requise) {
  return ChampReference(nom, memoire, reseau, genre, echec, code, requise);
}

constexpr std::array rapcChamps{
    ChampEntier("Ident", offsetof(TRapc, Ident), 0),
    rapcReference("NumeroAlternance", offsetof(TRapc, NumeroAlternance), 4, "ALTERNANCE", "Alternance inexistante", 29,
                  true),
    rapcReference("NumeroPeriode", offsetof(TRapc, NumeroPeriode), 8, "PERIODE", "Période Inexistante", 28, true),
    rapcReference("NumeroCalendrier", offsetof(TRapc, NumeroCalendrier), 12, "CALENDRIER", "Calendrier inexistant",
                  18, false),
};
constexpr std::array<std::uint8_t, 3> rapcCle{rapcAlternance, rapcCalendrier, rapcPeriode};
constexpr std::array<std::uint8_t, 2> rapcCle4{rapcCalendrier, rapcPeriode};
constexpr std::array<std::uint8_t, 2> rapcCle5{rapcPeriode, rapcCalendrier};
constexpr std::array rapcIndex{TIndexGenre{3, rapcCle, true}, TIndexGenre{4, rapcCle4, false},
                               TIndexGenre{5, rapcCle5, false}};
constexpr std::array rapcDump{
    TElementDump{"Alternance = %d;", rapcAlternance},
    TElementDump{"Periode = %d;", rapcPeriode},
    TElementDump{"Calendrier = %d;", rapcCalendrier},
};
constexpr std::array<std::uint8_t, 3> rapcCreation{rapcAlternance, rapcPeriode, rapcCalendrier};

// The standard alternations whose yearly relations a calendar gets, in order.
constexpr std::array<const char*, 4> rapcAlternancesStandards{"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1",
                                                              "WinAlternanceQ2"};

std::uint32_t rapcAlternanceVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  return r != nullptr ? r->AlternanceVide() : 0;
}

std::uint32_t rapcPeriodeAnneeComplete(TNetBase* base) {
  IAlternancesPeriodes* s = AlternancesPeriodes(base);
  return s != nullptr ? s->PeriodeAnneeComplete() : 0;
}

TOrdreDBReseauModal* rapcOrdre(TNetQo* table, std::string_view classe, std::uint8_t mode,
                               TArrayOfNumero* tableau = nullptr) {
  return table != nullptr ? CreerOrdreGenre(GenreRelationAlternancePeriodeCalendrier, classe, table, mode, tableau)
                          : nullptr;
}

TOrdreGenreCreation* rapcOrdreSurModele(TNetQo* table, const TRapc& modele, std::uint8_t mode) {
  auto* o = static_cast<TOrdreGenreCreation*>(
      rapcOrdre(table, "TOrdreCreerRelationAlternancePeriodeCalendrierSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    o->Modele.assign(p, p + sizeof modele);
  }
  return o;
}

std::vector<std::pair<std::uint32_t, TRapc>> rapcListe(TNetGenre* t, std::int32_t index = 3) {
  std::vector<std::pair<std::uint32_t, TRapc>> liste;
  if (t == nullptr || t->Curseur() == nullptr) return liste;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TRapc a;
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index);
    (void)TypeQo::LireALaPosition(t->Curseur(), index, p, &a);
    liste.emplace_back(n, a);
  }
  return liste;
}

// After the deletion of a relation of alternation A in calendar C: when a single relation
// R1 of A remains in C, on period P1, R1 goes when another alternation (not the
// no-alternation article) has a relation on P1 in C and no other relation in C.
void rapcNettoyer(TOrdreDBReseauModal* o, TNetGenre* t, std::uint32_t alternance, std::uint32_t calendrier,
                  std::uint32_t vide) {
  const auto liste = rapcListe(t);
  const auto dansC = [&](std::uint32_t a) {
    std::vector<std::pair<std::uint32_t, TRapc>> siennes;
    for (const auto& e : liste)
      if (e.second.NumeroAlternance == a && e.second.NumeroCalendrier == calendrier) siennes.push_back(e);
    return siennes;
  };
  const auto restes = dansC(alternance);
  if (restes.size() != 1) return;
  const auto& [r1, relation1] = restes.front();
  for (const auto& [n, r] : liste) {
    if (r.NumeroCalendrier != calendrier || r.NumeroPeriode != relation1.NumeroPeriode) continue;
    if (r.NumeroAlternance == alternance || r.NumeroAlternance == vide) continue;
    if (dansC(r.NumeroAlternance).size() == 1) {
      o->AllerAExistant(r1);
      o->EcrireSuppression(r1);
      return;
    }
  }
}

// Deletion: the target (3), the default relation unless forced (38); then the deletion (9),
// the clean-up of the alternation's relations in the calendar and its weeks set again from
// its remaining relations (none for the no-alternation article). All or nothing.
TResultat* rapcSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(rapcModule, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TRapc r;
    std::memcpy(&r, t->Article(), sizeof r);
    if (!o->GetBooleen(0) && EstRelationParDefaut(o->Base(), r)) LeverErreurParCode(38, n);
    const std::uint32_t vide = rapcAlternanceVide(o->Base());
    if (o->AvecEcriture()) {
      o->EcrireSuppression(n);
      if (r.NumeroAlternance != vide) rapcNettoyer(o, t, r.NumeroAlternance, r.NumeroCalendrier, vide);
    }
    if (IAlternancesPeriodes* s = AlternancesPeriodes(o->Base()))
      s->ModifierDomaineAlternance(o, r.NumeroAlternance,
                                   r.NumeroAlternance == vide ? TypeDomaineHebdomadaire{}
                                                              : s->DomaineDesRelations(r.NumeroAlternance));
  });
}

// The default relations: the yearly relations of no calendar, with the same mode.
TResultat* rapcParDefaut(TOrdreDBReseauModal* o) {
  TPossede<TOrdreCreerRelationsAlternancesAnnuellesCalendrier> annuelles(
      Creer<TOrdreCreerRelationsAlternancesAnnuellesCalendrier>(o->Table(), o->GetMode()));
  annuelles->SetCardinal(0, 0);
  return annuelles->Executer();
}

// For every (period, calendar) of a relation, the default relation with the no-alternation
// article exists too; the correction creates it.
bool rapcDefautLie(TNetGenre* t, const void* article) {
  const auto* r = static_cast<const TRapc*>(article);
  const std::uint32_t vide = rapcAlternanceVide(t->GetBase());
  return vide == 0 || ChercherRelationAlternancePeriodeCalendrier(t->GetBase(), vide, r->NumeroPeriode,
                                                                   r->NumeroCalendrier) != 0;
}
void rapcLierDefaut(TNetGenre* t, std::uint32_t numero) {
  TRapc r;
  if (!TypeQo::LireArticle(t->Curseur(), numero, &r)) return;
  TResultatParCode* resultat = nullptr;
  (void)CreerRelationAlternancePeriodeCalendrier(t->GetBase(), rapcAlternanceVide(t->GetBase()), r.NumeroPeriode,
                                                 r.NumeroCalendrier, &resultat);
  Liberer(resultat);
}

constexpr const char* rapcSupprimerClasse = "TOrdreSupprimerRelationAlternancePeriodeCalendrier";
constexpr std::array rapcVerificateurs{
    TVerificateurGenre{rapcAlternance, nullptr, rapcSupprimerClasse, true, nullptr,
                       "NumeroAlternance incorrect pour la RelationAlternancePeriodeCalendrier "},
    TVerificateurGenre{rapcPeriode, nullptr, rapcSupprimerClasse, true, nullptr,
                       "NumeroPeriode incorrect pour le RelationAlternancePeriodeCalendrier "},
    TVerificateurGenre{rapcCalendrier, nullptr, rapcSupprimerClasse, true, nullptr,
                       "NumeroCalendrier incorrect pour le RelationAlternancePeriodeCalendrier "},
    TVerificateurGenre{rapcPeriode, nullptr, nullptr, false, &rapcDefautLie,
                       "La période n'est pas liée au calendrier par l'alternance par défaut ", &rapcLierDefaut},
};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> rapcC{rapcChamps};
constinit const TClasseOrdreGenre rapcOrdres[] = {
    {"TOrdreCreerRelationsAlternancePeriodeCalendrierParDefaut", &GenreRelationAlternancePeriodeCalendrier, rapcC,
     F::ParDefaut, -1, nullptr, nullptr, {}, &rapcParDefaut},
    {"TOrdreCreerRelationAlternancePeriodeCalendrierSurModele", &GenreRelationAlternancePeriodeCalendrier, rapcC,
     F::CreerSurModele},
    {"TOrdreCreerRelationAlternancePeriodeCalendrier", &GenreRelationAlternancePeriodeCalendrier, rapcC, F::Creer, -1,
     nullptr, nullptr, rapcCreation},
    {"TOrdreSupprimerRelationAlternancePeriodeCalendrier", &GenreRelationAlternancePeriodeCalendrier, rapcC,
     F::Supprimer, -1, nullptr, nullptr, {}, &rapcSupprimer},
    {"TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier", &GenreRelationAlternancePeriodeCalendrier, rapcC,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRelationAlternancePeriodeCalendrier"},
    {"TOrdreModifierPeriodeRelationAlternancePeriodeCalendrier", &GenreRelationAlternancePeriodeCalendrier, rapcC,
     F::ModifierChamp, rapcPeriode, "NumeroPeriode"},
    {"TOrdreModifierPeriodeTableauRelationsAlternancePeriodeCalendrier", &GenreRelationAlternancePeriodeCalendrier,
     rapcC, F::ModifierChampTableau, rapcPeriode, "NumeroPeriode",
     "TOrdreModifierPeriodeRelationAlternancePeriodeCalendrier"},
};

constexpr TProprieteDeclaree rapcProprietesAnnuelles[] = {
    {"NumeroCalendrier", "CARDINAL", tkInteger, nullptr, true, 0},
};

TNetQo* rapcTableCalendriers(TNetBase* base) {
  auto* t = base != nullptr ? dynamic_cast<TNetQo*>(base->TableParNom("CALENDRIER")) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreCreerRelationsAlternancesAnnuellesCalendrier, TOrdreDBReseauModal,
                           ::brevanor::TClasse, rapcProprietesAnnuelles)

constinit const TGenreTable GenreRelationAlternancePeriodeCalendrier{
    .Nom = "RELATIONALTERNANCEPERIODECALENDRIER",
    .ClasseTable = "TNetRelationAlternancePeriodeCalendrier",
    .Module = rapcModule,
    .TailleMemoire = sizeof(TRapc),
    .TailleReseau = 16,
    .Champs = rapcChamps,
    .Index = rapcIndex,
    .Verificateurs = rapcVerificateurs,
    .Feminin = true,
    .Dump = rapcDump,
    .Ordres = rapcOrdres,
    .Fusionner = &FusionnerRelationAlternance,
    .TexteSuppression = "Suppression de la RelationAlternancePeriodeCalendrier",
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationAlternancePeriodeCalendrier",
    .ApresFusion = &ApresFusionRelationsAlternances,
    .DefautsALaCreation = true,
};

TNetGenre* TableRelationsAlternancePeriodeCalendrier(TNetBase* base) {
  return TableDuGenre(base, GenreRelationAlternancePeriodeCalendrier);
}

TypeRelationAlternancePeriodeCalendrier InitialiserRelationAlternancePeriodeCalendrier() { return {}; }

std::uint32_t ChercherRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t alternance,
                                                          std::uint32_t periode, std::uint32_t calendrier) {
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TRapc cle;
  cle.NumeroAlternance = alternance;
  cle.NumeroPeriode = periode;
  cle.NumeroCalendrier = calendrier;
  return t->ChercherCle(3, &cle);
}

bool EstRelationParDefaut(TNetBase* base, const TypeRelationAlternancePeriodeCalendrier& relation) {
  const std::uint32_t periode = rapcPeriodeAnneeComplete(base);
  return periode != 0 && relation.NumeroCalendrier == 0 && relation.NumeroPeriode == periode &&
         relation.NumeroAlternance == rapcAlternanceVide(base);
}

std::vector<std::pair<std::uint32_t, TypeRelationAlternancePeriodeCalendrier>> RelationsAlternancePeriodeCalendrier(
    TNetBase* base) {
  return rapcListe(TableRelationsAlternancePeriodeCalendrier(base));
}

std::vector<std::uint32_t> RelationsDAlternance(TNetBase* base, std::uint32_t alternance) {
  std::vector<std::uint32_t> numeros;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 3))
    if (r.NumeroAlternance == alternance) numeros.push_back(n);
  return numeros;
}

std::vector<std::uint32_t> RelationsDeCalendrier(TNetBase* base, std::uint32_t calendrier) {
  std::vector<std::uint32_t> numeros;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 4))
    if (r.NumeroCalendrier == calendrier) numeros.push_back(n);
  return numeros;
}

std::vector<std::uint32_t> RelationsDePeriode(TNetBase* base, std::uint32_t periode) {
  std::vector<std::uint32_t> numeros;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 5))
    if (r.NumeroPeriode == periode) numeros.push_back(n);
  return numeros;
}

std::vector<std::uint32_t> RelationsDeCalendrierEtPeriode(TNetBase* base, std::uint32_t calendrier,
                                                          std::uint32_t periode) {
  std::vector<std::uint32_t> numeros;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 4))
    if (r.NumeroCalendrier == calendrier && r.NumeroPeriode == periode) numeros.push_back(n);
  return numeros;
}

bool PourChaqueRelation(TNetBase* base, const std::vector<std::uint32_t>& relations,
                        const std::function<bool(std::uint32_t, const TypeRelationAlternancePeriodeCalendrier&)>& visiteur) {
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  for (std::uint32_t n : relations) {
    TRapc r;
    if (!TypeQo::LireArticle(t->Curseur(), n, &r)) continue;  // deleted by an earlier visit
    if (visiteur(n, r)) return true;
  }
  return false;
}

std::uint32_t NombreRelationsAlternanceCalendrier(TNetBase* base, std::uint32_t alternance, std::uint32_t calendrier) {
  std::uint32_t nombre = 0;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 3))
    if (r.NumeroAlternance == alternance && r.NumeroCalendrier == calendrier) ++nombre;
  return nombre;
}

std::vector<std::uint32_t> CalendriersDePeriode(TNetBase* base, std::uint32_t periode) {
  std::vector<std::uint32_t> calendriers;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 5))
    if (r.NumeroPeriode == periode && (calendriers.empty() || calendriers.back() != r.NumeroCalendrier))
      calendriers.push_back(r.NumeroCalendrier);
  return calendriers;
}

std::vector<std::uint32_t> PeriodesDeCalendrier(TNetBase* base, std::uint32_t calendrier, bool avecAnneeComplete) {
  std::vector<std::uint32_t> periodes;
  for (const auto& [n, r] : rapcListe(TableRelationsAlternancePeriodeCalendrier(base), 4))
    if (r.NumeroCalendrier == calendrier && (periodes.empty() || periodes.back() != r.NumeroPeriode))
      periodes.push_back(r.NumeroPeriode);
  if (!avecAnneeComplete && periodes.size() > 1) {
    const std::uint32_t annee = rapcPeriodeAnneeComplete(base);
    std::erase(periodes, annee);
  }
  return periodes;
}

// The calendar as its ident on the wire; one that does not convert sets the conversion error.
void TOrdreCreerRelationsAlternancesAnnuellesCalendrier::SerialiserModeRequete(IFormatter* f) {
  const std::uint32_t numero = GetCardinal(0);
  std::uint32_t ident = 0;
  if (numero != 0) {
    TNetQo* t = rapcTableCalendriers(Base());
    if (t == nullptr || !t->IdentDeNumero(numero, ident)) ErreurConversion = true;
  }
  SetCardinal(0, ident);
  TOrdreDBReseauModal::SerialiserModeRequete(f);
  SetCardinal(0, numero);
}

void TOrdreCreerRelationsAlternancesAnnuellesCalendrier::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  const std::uint32_t ident = GetCardinal(0);
  std::uint32_t numero = 0;
  if (ident != 0) {
    TNetQo* t = rapcTableCalendriers(Base());
    if (t == nullptr || !t->NumeroDIdent(ident, numero)) ErreurConversion = true;
  }
  SetCardinal(0, numero);
}

TResultat* TOrdreCreerRelationsAlternancesAnnuellesCalendrier::Traiter() {
  if (ErreurConversion) return Creer<TResultatParCode>(rapcModule, 11, NumeroAucun);
  const std::uint32_t calendrier = GetCardinal(0);
  if (calendrier != 0) {
    TNetQo* t = rapcTableCalendriers(Base());
    if (t == nullptr || !TypeQo::Existe(t->Curseur(), calendrier))
      return Creer<TResultatParCode>(rapcModule, 18, calendrier);
  }
  IAlternancesPeriodes* s = AlternancesPeriodes(Base());
  const std::uint32_t periode = s != nullptr ? s->PeriodeAnneeComplete() : 0;
  TResultatParCode* cumul = nullptr;
  const auto creer = [&](std::uint32_t alternance) {
    if (ChercherRelationAlternancePeriodeCalendrier(Base(), alternance, periode, calendrier) != 0) return;
    TRapc modele = InitialiserRelationAlternancePeriodeCalendrier();
    modele.NumeroAlternance = alternance;
    modele.NumeroPeriode = periode;
    modele.NumeroCalendrier = calendrier;
    (void)rapcOrdreSurModele(Table(), modele, Mode)->ExecuterEnLocalEtCumuler(0, cumul, rapcModule, 5, NumeroAucun);
  };
  creer(rapcAlternanceVide(Base()));
  if (s != nullptr)
    for (const char* cle : rapcAlternancesStandards) {
      const std::uint32_t alternance = s->AlternanceDeCle(cle);
      if (alternance == 0) continue;
      const TypeDomaineHebdomadaire semaines = s->DomaineAlternance(alternance);
      if (semaines.EstVide() || semaines == TypeDomaineHebdomadaire::AnneeEntiere()) creer(alternance);
    }
  return cumul;
}

TOrdreDBReseauModal* OrdreRelationAlternancePeriodeCalendrier(TNetBase* base, const char* classe, std::uint8_t mode,
                                                              TArrayOfNumero* tableau) {
  return rapcOrdre(TableRelationsAlternancePeriodeCalendrier(base), classe, mode, tableau);
}

TOrdreDBReseauModal* OrdreCreerRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t alternance,
                                                                   std::uint32_t periode, std::uint32_t calendrier,
                                                                   std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreRelationAlternancePeriodeCalendrier(base, "TOrdreCreerRelationAlternancePeriodeCalendrier", mode);
  if (o != nullptr) {
    o->SetCardinal(0, alternance);
    o->SetCardinal(1, periode);
    o->SetCardinal(2, calendrier);
  }
  return o;
}

TOrdreCreerRelationsAlternancesAnnuellesCalendrier* OrdreCreerRelationsAlternancesAnnuellesCalendrier(
    TNetBase* base, std::uint32_t calendrier, std::uint8_t mode) {
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr) return nullptr;
  auto* o = Creer<TOrdreCreerRelationsAlternancesAnnuellesCalendrier>(t, mode);
  o->SetCardinal(0, calendrier);
  return o;
}

bool CreerRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t alternance, std::uint32_t periode,
                                              std::uint32_t calendrier, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreCreerRelationAlternancePeriodeCalendrier(base, alternance, periode, calendrier, mode),
                            resultat);
}

bool SupprimerRelationAlternancePeriodeCalendrier(TNetBase* base, std::uint32_t relation, bool forcer,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TOrdreDBReseauModal* o = rapcOrdre(t, "TOrdreSupprimerRelationAlternancePeriodeCalendrier", mode);
  static_cast<TOrdreDBReseauUnitaire*>(o)->SetNumeroCible(relation);
  o->SetBooleen(0, forcer);
  return ExecuterOrdreGenre(o, resultat);
}

bool CreerRelationsAlternancesAnnuellesCalendrier(TNetBase* base, std::uint32_t calendrier,
                                                  TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterOrdreGenre(OrdreCreerRelationsAlternancesAnnuellesCalendrier(base, calendrier, mode), resultat);
}

void InitialiserModuleRelationsAlternances() {
  (void)EnregistrerGenre(GenreRelationAlternancePeriodeCalendrier);
  EnregistrerClasse(TOrdreCreerRelationsAlternancesAnnuellesCalendrier::ClasseStatique());
}

}  // namespace brevanor
