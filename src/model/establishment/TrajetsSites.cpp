// The travel times between sites: the kind's declaration, its older layout with the time in
// minutes, its checks that delete a travel time whose sites are missing or the same, its
// orders creating the travel times of one site or of all, its merge, accessors and procedures.
#include "model/establishment/TrajetsSites.h"

#include <array>
#include <cstring>
#include <set>
#include <utility>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Sites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Comportements.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TTs = TypeTrajetSite;

// These values are positions in trChamps, and the key, dump, check and parameter lists below all
// refer to fields through them. The enum and the array must therefore keep the same order: a field
// inserted in one alone would shift every later reference without any compile error.
enum : std::uint8_t { trIdent, trSiteA, trSiteB, trDuree, trSite, trMinutes };
// The two site references carry the codes a failed access reports. NumeroSite and MinutesAnciennes
// are marked SansReseau, so they have no place in the stored record: the first backs the parameter
// of the order that works on one site, the second holds an old record's minutes until they are
// converted.
constexpr std::array trChamps{
    ChampEntier("Ident", offsetof(TTs, Ident), 0),
    ChampReference("NumeroSiteA", offsetof(TTs, SiteA), 4, "SITE", "Impossible d'accéder au premier site",
                   CodeSiteDepartInexistant, true),
    ChampReference("NumeroSiteB", offsetof(TTs, SiteB), 8, "SITE", "Impossible d'accéder au deuxième site",
                   CodeSiteArriveeInexistant, true),
    ChampDureeStockee("DureeTrajet", offsetof(TTs, DureeTrajet), 16),
    ChampReference("NumeroSite", offsetof(TTs, Site), SansReseau, "SITE", "Site inexistant", 3),
    ChampEntier("MinutesAnciennes", offsetof(TTs, MinutesAnciennes), SansReseau),
};
// The key is an ordered pair: the journey from 2 to 5 and the one from 5 to 2 are two records with
// two keys. Pair searches use this index with both sites filled in.
constexpr std::array<std::uint8_t, 2> trCle3{trSiteA, trSiteB};
// The same two fields with B first, so that the records arriving at a site can be found by SiteB,
// which index 3 cannot do from its leading field.
constexpr std::array<std::uint8_t, 2> trCle4{trSiteB, trSiteA};
constexpr std::array trIndex{TIndexGenre{3, trCle3, true}, TIndexGenre{4, trCle4, false}};

// Below 13: 16 bytes, the time as a 32-bit count of minutes at 12.
constexpr std::array<std::int32_t, 6> trDecalages1300{0, 4, 8, -1, -1, 12};
// Runs once the old record's fields are in memory. The minutes are read at 60 units to the hour,
// so 90 becomes an hour and a half, and the scratch field is then cleared so that it holds nothing
// once DureeTrajet carries the value.
void trCompleter1300(void* memoire) {
  auto* t = static_cast<TTs*>(memoire);
  t->DureeTrajet = TOutilDuree::UnitesParHeureVersDuree(60, t->MinutesAnciennes).Valeur();
  t->MinutesAnciennes = 0;
}
// The offsets are listed in the order of trChamps. DureeTrajet has -1 because the old record does
// not hold it in its present form: its value comes from the completion routine alone, fed by the
// minutes read at 12.
constexpr std::array trAnciennes{TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 16, .Decalages = trDecalages1300,
                                                .Completer = &trCompleter1300, .NombresCompares = 1}};

// Shared by the dump and by TexteDureeTrajet, so a duration reads the same in both.
std::string trTexteDuree(double v) {
  std::string texte;
  TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(v), texte);
  return texte;
}
constexpr std::array trDump{
    TElementDump{"SiteA = %d;", trSiteA},
    TElementDump{"SiteB = %d;", trSiteB},
    TElementDump{.Format = "DureeTrajet = %s;", .Champ = trDuree, .TexteReel = &trTexteDuree},
};

// True means the record is correct. A record going from site 4 to site 4 answers false, which
// leads the check below to its deletion order.
bool trSitesDistincts(TNetGenre*, const void* article) {
  const auto& t = *static_cast<const TTs*>(article);
  return t.SiteA != t.SiteB;
}
constexpr const char* trSuppression = "TOrdreSupprimerTrajetSite";
// The first two entries give no test of their own and rest on the SITE reference declared for the
// field; only the third needs a routine, since it compares two fields of the record. All three
// repair by deleting the record, as a travel time with a wrong site has no value to fall back on.
constexpr std::array trVerificateurs{
    TVerificateurGenre{.Champ = trSiteA, .Entete = "NumeroSiteA incorrect pour le trajetSite ",
                       .ClasseSuppression = trSuppression},
    TVerificateurGenre{.Champ = trSiteB, .Entete = "NumeroSiteB incorrect pour le trajetSite ",
                       .ClasseSuppression = trSuppression},
    TVerificateurGenre{.Champ = trSiteA, .Correct = &trSitesDistincts,
                       .Entete = "NumeroSiteA et NumeroSiteB identiques pour le trajetSite  ",
                       .ClasseSuppression = trSuppression},
};

// A table without a cursor counts as no table. The functions here pass Curseur() straight on, so
// this single null test spares them a second one.
TNetGenre* trTable(TNetBase* base) {
  TNetGenre* t = TableTrajetsSites(base);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The guard keeps the table's position across the search, so a caller can test pairs in the middle
// of a walk. The order of the arguments matters: asking for (3, 7) does not find (7, 3).
bool trExistePaire(TNetGenre* t, std::uint32_t a, std::uint32_t b) {
  TTs cle;
  cle.SiteA = a;
  cle.SiteB = b;
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle) != 0;
}

// From a model: site A missing (or lost in the conversion) 133, site B 134; an ordered pair
// already there, or a write that fails, 5 (element 0). The new record is the order's.
TResultat* trCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared before anything can fail, so that a refused creation never leaves the number of an
  // earlier run in the order. trCreer relies on this when it copies the number without looking at
  // the result.
  c->SetNumeroCree(0);
  TTs m;
  // The model travels as raw bytes and is taken only when its size is exactly that of the record.
  // Otherwise m keeps its initial values and the site tests below decide.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleTrajetSite, 5, 0, [&] {
    TNetBase* base = o->Base();
    TNetGenre* t = trTable(base);
    if (t == nullptr) LeverErreurParCode(5, 0);
    if (!TSite::Existe(base, m.SiteA)) LeverErreurParCode(CodeSiteDepartInexistant, m.SiteA);
    if (!TSite::Existe(base, m.SiteB)) LeverErreurParCode(CodeSiteArriveeInexistant, m.SiteB);
    o->ControlerConversion();
    // A run that does not write stops here, before the search for an existing pair. A check
    // therefore accepts a pair that is already present, and code 5 for a duplicate appears only
    // when the order really writes.
    if (!o->AvecEcriture()) return;
    if (trExistePaire(t, m.SiteA, m.SiteB)) LeverErreurParCode(5, 0);
    // The model may be a copy of an existing record, so its position and ident are dropped before
    // writing, along with the two fields that live in memory only. Sites and duration are all that
    // is kept.
    m.Position = 0;
    m.Ident = 0;
    m.Site = 0;
    m.MinutesAnciennes = 0;
    // The table's own record buffer must be filled first, because EcrireCreation receives only the
    // place for the new number, not the record.
    std::memcpy(t->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// A creation on a model of the kind, in the mode; nil without a table.
TOrdreGenreCreation* trOrdreSurModele(TNetGenre* table, const TTs& modele, std::uint8_t mode) {
  // The caller owns the order returned. The whole record is copied into it byte for byte, which
  // gives the exact size that trCreerSurModele demands.
  if (table == nullptr) return nullptr;
  auto* o = dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreTrajetSite, "TOrdreCreerTrajetSiteSurModele", table, mode));
  if (o == nullptr) return nullptr;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  o->Modele.assign(p, p + sizeof modele);
  return o;
}

// From the parameters (sites A and B, the duration): the record built goes through the
// creation on a model, run locally in this order's mode; its result and record are this order's.
TResultat* trCreer(TOrdreDBReseauModal* o) {
  TTs m;
  m.SiteA = o->GetCardinal(0);
  m.SiteB = o->GetCardinal(1);
  // The parameter holds the stored form of a duration, so it is decoded here. Whoever fills
  // parameter 2 must encode it with VersStockee, as trCreerPaire and CreerTrajetSite do.
  m.DureeTrajet = TypeDureeStockee::DepuisStockee(o->GetDuree(2)).Valeur();
  TNetBase* base = o->Base();
  if (!TSite::Existe(base, m.SiteA)) return Creer<TResultatParCode>(ModuleTrajetSite, CodeSiteDepartInexistant, m.SiteA);
  if (!TSite::Existe(base, m.SiteB)) return Creer<TResultatParCode>(ModuleTrajetSite, CodeSiteArriveeInexistant, m.SiteB);
  TPossede<TOrdreGenreCreation> sur(trOrdreSurModele(dynamic_cast<TNetGenre*>(o->Table()), m, o->GetMode()));
  if (sur == nullptr) return Creer<TResultatParCode>(ModuleTrajetSite, 5, 0);
  // The inner order is the one that calls ControlerConversion, so a conversion error met by this
  // order has to be handed over or it would go unreported.
  sur->SetErreurConversion(o->GetErreurConversion());
  TResultat* r = sur->Executer(&TComportementLocal::ClasseStatique());
  // Copied even after a failure: the inner order has then left 0, so this order also reports that
  // nothing was created.
  static_cast<TOrdreDBReseauCreation*>(o)->SetNumeroCree(sur->GetNumeroCree());
  return r;
}

// The sites in ident order (index 1); 0 for a position that names none.
std::vector<std::uint32_t> trSitesParIdent(TNetBase* base) {
  std::vector<std::uint32_t> sites;
  TNetGenre* s = TSite::Table(base);
  if (s == nullptr) return sites;
  // Positions start at 1 and a 0 is kept in the list rather than skipped, so that entry p - 1
  // always matches position p. The callers need this to report the position of a site they could
  // not reach.
  for (std::uint32_t p = 1; p <= s->NombreArticles(); ++p) sites.push_back(TypeQo::ArticleALaPosition(s->Curseur(), p, 1));
  return sites;
}

// One creation of a pair with a zero duration, run locally; its error under the cumulated result.
void trCreerPaire(TOrdreDBReseauModal* o, std::uint32_t a, std::uint32_t b, TResultatParCode*& cumul) {
  // Mode 1 stays 1 and any other mode becomes 0, so a caller in mode 2 creates its pairs in mode
  // 0. The creation goes through trCreer, and so through the same site and duplicate tests as a
  // single creation.
  TPossede<TOrdreDBReseauModal> creation(CreerOrdreGenre(GenreTrajetSite, "TOrdreCreerTrajetSite", o->Table(),
                                                         o->GetMode() == 1 ? 1 : 0));
  if (creation == nullptr) {
    (void)AjouterResultatParCode(Creer<TResultatParCode>(ModuleTrajetSite, 5, 0), cumul, 0, 0, NumeroAucun);
    return;
  }
  creation->SetCardinal(0, a);
  creation->SetCardinal(1, b);
  // Even zero goes through VersStockee, since trCreer decodes whatever it finds in parameter 2.
  creation->SetDuree(2, TypeDureeStockee::VersStockee(TDuree(0.0)));
  (void)TResultatParCode::AjouterSiErreur(creation->Executer(&TComportementLocal::ClasseStatique()), cumul, 0, 0,
                                          NumeroAucun);
}

// The travel times of one site to and from every other site, in ident order: a site that
// cannot be reached attaches (151, 135, its position), each refused pair its error (an
// existing pair 5). The results gather under an empty result (module 0); none when all went.
// A check only does nothing; mode 2 runs as 0.
TResultat* trCreerDuSite(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  const std::uint32_t site = o->GetCardinal(0);
  // Tested before the mode, so a check still reports a missing site even though it does nothing
  // else.
  if (!TSite::Existe(base, site)) return Creer<TResultatParCode>(ModuleTrajetSite, 3, site);
  if (o->GetMode() == 1) return nullptr;
  // The walk and the creations move both tables. These guards keep the caller's current site and
  // current travel time.
  const TPositionGardee gardeSites(TSite::Table(base));
  const TPositionGardee gardeTrajets(trTable(base));
  TResultatParCode* cumul = nullptr;
  // The list is taken in full before the first creation. With sites 2, 5 and 9 and the order run
  // for 5, the pairs come as (5, 2), (2, 5), (5, 9), (9, 5). One refused pair does not stop the
  // following ones.
  const std::vector<std::uint32_t> sites = trSitesParIdent(base);
  for (std::uint32_t p = 1; p <= sites.size(); ++p) {
    const std::uint32_t autre = sites[p - 1];
    if (autre == 0) {
      (void)AjouterResultatParCode(Creer<TResultatParCode>(ModuleTrajetSite, CodeErreurCreationTrajets, p), cumul, 0,
                                   0, NumeroAucun);
      continue;
    }
    if (autre == site) continue;
    trCreerPaire(o, site, autre, cumul);
    trCreerPaire(o, autre, site, cumul);
  }
  return cumul;
}

// Every ordered pair of two distinct existing sites that has no travel time gets one; only
// real failures are reported. A check only does nothing; mode 2 runs as 0.
TResultat* trCreerDesSitesExistants(TOrdreDBReseauModal* o) {
  // Unlike the order for one site, the mode is tested before anything else, so a check answers
  // success without even looking for the table.
  if (o->GetMode() == 1) return nullptr;
  TNetBase* base = o->Base();
  TNetGenre* t = trTable(base);
  if (t == nullptr) return Creer<TResultatParCode>(ModuleTrajetSite, 5, 0);
  const TPositionGardee gardeSites(TSite::Table(base));
  const TPositionGardee gardeTrajets(t);
  TResultatParCode* cumul = nullptr;
  const std::vector<std::uint32_t> sites = trSitesParIdent(base);
  for (std::uint32_t p = 1; p <= sites.size(); ++p) {
    const std::uint32_t site = sites[p - 1];
    if (site == 0) {
      (void)AjouterResultatParCode(Creer<TResultatParCode>(ModuleTrajetSite, CodeErreurCreationTrajets, p), cumul, 0,
                                   0, NumeroAucun);
      continue;
    }
    // Each site is taken as departure against the full list, so both directions are covered
    // without creating the return pair here. With sites 2, 5 and 9 and only (2, 5) present, five
    // of the six ordered pairs are created. Testing for the pair first is what keeps existing ones
    // from being reported as error 5.
    for (std::uint32_t autre : sites)
      if (autre != 0 && autre != site && !trExistePaire(t, site, autre)) trCreerPaire(o, site, autre, cumul);
  }
  return cumul;
}

// A travel time has no default records: the order exists and succeeds without creating anything.
TResultat* trParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// A travel time of another base: both sites through the merge's correspondences (either not
// copied: skipped), a positive time brought to whole steps of the source base's grid; then
// the pair here is its counterpart, or a copy is made.
TResultat* trFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  auto* t = static_cast<TTs*>(source);
  // The source record is altered in place before the key merge reads it. A zero time is left out
  // of the rounding, whose options include AuMoinsUnPas, so that a journey with no duration is not
  // turned into one of a whole step.
  if (t->DureeTrajet > 0 && parametres != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(parametres->BaseSource);
    t->DureeTrajet = TOutilDuree::ArrondirAuPas(TDuree(t->DureeTrajet), TDuree(grille.LongueurPas),
                                                TOutilDuree::AuMoinsUnPas | TOutilDuree::ArrondiInferieur)
                         .Valeur();
  }
  return FusionnerParCle(table, source, parametres);
}

// The positions here are the parameter numbers: 0 for site A, 1 for site B, 2 for the duration.
// trCreer reads them by number and both trCreerPaire and CreerTrajetSite fill them by number, so a
// change of order must be made in all of them.
constexpr std::array<std::uint8_t, 3> trCreation{trSiteA, trSiteB, trDuree};
constexpr std::array<std::uint8_t, 1> trCreationDuSite{trSite};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> trC{trChamps};
// Entries ending with a routine run the code above; the others leave the work to their form. The
// orders on a list name the single-record order they go with. Orders are requested by these class
// names as plain text, here and in the procedures below, so renaming one means changing its
// callers too.
constinit const TClasseOrdreGenre trOrdres[] = {
    {"TOrdreCreerTrajetsSiteParDefaut", &GenreTrajetSite, trC, F::ParDefaut, -1, nullptr, nullptr, {}, &trParDefaut},
    {"TOrdreCreerTrajetSiteSurModele", &GenreTrajetSite, trC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &trCreerSurModele},
    {"TOrdreCreerTrajetSite", &GenreTrajetSite, trC, F::Creer, -1, nullptr, nullptr, trCreation, &trCreer},
    {"TOrdreSupprimerTrajetSite", &GenreTrajetSite, trC, F::Supprimer},
    {"TOrdreSupprimerTableauDeTrajetsSite", &GenreTrajetSite, trC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerTrajetSite"},
    {"TOrdreModifierDureeTrajetTrajetSite", &GenreTrajetSite, trC, F::ModifierChamp, trDuree, "DureeTrajet"},
    {"TOrdreModifierDureeTrajetTableauTrajetsSite", &GenreTrajetSite, trC, F::ModifierChampTableau, trDuree,
     "DureeTrajet", "TOrdreModifierDureeTrajetTrajetSite"},
    {"TOrdreCreerTrajetsSitesDuSite", &GenreTrajetSite, trC, F::Table, -1, nullptr, nullptr, trCreationDuSite,
     &trCreerDuSite},
    {"TOrdreCreerTrajetsSitesDesSitesExistants", &GenreTrajetSite, trC, F::Table, -1, nullptr, nullptr, {},
     &trCreerDesSitesExistants},
};

// The flag tells whether the order takes a site at all. The order for all existing sites declares
// no parameter, so nothing may be set at position 0 for it.
bool trExecuterModal(TNetBase* base, const char* classe, std::uint32_t site, bool avecSite,
                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreTrajetSite, base, classe, mode);
  if (o != nullptr && avecSite) o->SetCardinal(0, site);
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace

// Gathers the tables above into the single declaration that is registered and that every order
// refers to. Being constinit, it is ready before any dynamic initialisation, so other units may
// use it during start-up.
constinit const TGenreTable GenreTrajetSite{
    .Nom = "TRAJETSITE",
    .ClasseTable = "TNetTrajetSite",
    .Module = ModuleTrajetSite,
    .TailleMemoire = sizeof(TTs),
    .TailleReseau = TailleReseauTrajetSite,
    .Champs = trChamps,
    .Index = trIndex,
    .Verificateurs = trVerificateurs,
    .Dump = trDump,
    .Anciennes = trAnciennes,
    .Ordres = trOrdres,
    .Fusionner = &trFusionner,
    .TexteSuppression = "Suppression du trajet site ",
    .TexteSuppressionImpossible = "Suppression impossible pour le trajet site ",
};

void InitialiserTrajetsSites() { (void)EnregistrerGenre(GenreTrajetSite); }

// Looks the table up by the kind's name without testing its cursor; trTable adds that test for the
// functions here.
TNetGenre* TableTrajetsSites(TNetBase* base) { return TableDuGenre(base, GenreTrajetSite.Nom); }

// A missing table, number 0, an unknown record and a failed read all give a fresh empty record.
// The local one is not returned after a failure, as the read may have filled part of it.
TypeTrajetSite LireTrajetSite(TNetBase* base, std::uint32_t trajet) {
  TTs t;
  TNetGenre* table = trTable(base);
  if (table == nullptr || trajet == 0 || !table->Existe(trajet) || !TypeQo::LireArticle(table->Curseur(), trajet, &t))
    return TTs{};
  return t;
}

// A successful search moves the table to the record found, where trExistePaire keeps the position.
// Only the direction from A to B is looked for.
bool ChercherTrajetSite(TNetBase* base, std::uint32_t siteA, std::uint32_t siteB) {
  TNetGenre* t = trTable(base);
  if (t == nullptr) return false;
  TTs cle;
  cle.SiteA = siteA;
  cle.SiteB = siteB;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

bool ChercherTrajetSiteParIdent(TNetBase* base, std::uint32_t ident) {
  TNetGenre* t = trTable(base);
  const std::uint32_t n = TNetQo::NumeroDIdentDe(t, ident);
  return n != 0 && t->AllerA(n);
}

// Departures come first, then arrivals: for site 5, records such as (5, 2) and (5, 9) precede (2,
// 5) and (9, 5). The two lists are joined without removing duplicates, so a record with 5 on both
// sides would appear twice.
std::vector<std::uint32_t> TrajetsDuSite(TNetBase* base, std::uint32_t site) {
  TNetGenre* t = trTable(base);
  std::vector<std::uint32_t> trajets = ArticlesReferencantSelonIndex(t, 3, "NumeroSiteA", site);
  for (std::uint32_t n : ArticlesReferencantSelonIndex(t, 4, "NumeroSiteB", site)) trajets.push_back(n);
  return trajets;
}

// The list is complete before the walk begins, so travel times created by the routine are not
// visited.
bool PourChaqueTrajetDuSite(TNetBase* base, std::uint32_t site, const std::function<bool(std::uint32_t)>& routine) {
  return ParcourirArticlesGenre(trTable(base), TrajetsDuSite(base, site), routine);
}

// Existence is tested before reading, because LireTrajetSite answers an unknown record with an
// empty one, whose duration could not be told from a real zero. An unknown record gives an empty
// text instead.
std::string TexteDureeTrajet(TNetBase* base, std::uint32_t trajet) {
  TNetGenre* t = trTable(base);
  return t != nullptr && trajet != 0 && t->Existe(trajet) ? trTexteDuree(LireTrajetSite(base, trajet).DureeTrajet)
                                                          : std::string();
}

// In mode 1 nothing is created, so the order goes through the plain execution; the other modes use
// the one meant for creations.
bool CreerTrajetSite(TNetBase* base, std::uint32_t siteA, std::uint32_t siteB, double duree,
                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreTrajetSite, base, "TOrdreCreerTrajetSite", mode);
  if (o != nullptr) {
    o->SetCardinal(0, siteA);
    o->SetCardinal(1, siteB);
    o->SetDuree(2, TypeDureeStockee::VersStockee(TDuree(duree)));
  }
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

// The model carries its duration as the record holds it, so no encoding is needed here, unlike in
// CreerTrajetSite.
bool CreerTrajetSiteSurModele(TNetBase* base, const TypeTrajetSite& modele, TResultatParCode** resultat,
                              std::uint8_t mode) {
  return CreerSurModeleGenre(GenreTrajetSite, base, "TOrdreCreerTrajetSiteSurModele", &modele, resultat, mode);
}

// Without a site table the number passed is 0, and the order's own existence test deals with it.
bool CreerTrajetsDuSiteCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* s = TSite::Table(base);
  return CreerTrajetsDuSite(base, s != nullptr ? TypeQo::ArticleCourant(s->Curseur()) : 0, resultat, mode);
}

bool CreerTrajetsDuSite(TNetBase* base, std::uint32_t site, TResultatParCode** resultat, std::uint8_t mode) {
  return trExecuterModal(base, "TOrdreCreerTrajetsSitesDuSite", site, true, resultat, mode);
}

bool CreerTrajetsDesSitesExistants(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return trExecuterModal(base, "TOrdreCreerTrajetsSitesDesSitesExistants", 0, false, resultat, mode);
}

bool SupprimerTrajetSite(TNetBase* base, std::uint32_t trajet, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreTrajetSite, base, "TOrdreSupprimerTrajetSite", trajet, resultat, mode,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool SupprimerTrajetsSite(TNetBase* base, const std::vector<std::uint32_t>& trajets, TResultatParCode** resultat,
                          std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreTrajetSite, base, "TOrdreSupprimerTableauDeTrajetsSite", trajets, resultat, mode);
}

// This order has a single parameter, so the duration goes to position 0 and not to 2 as in a
// creation. It is encoded in the same way.
bool ModifierDureeTrajet(TNetBase* base, std::uint32_t trajet, double duree, TResultatParCode** resultat,
                         std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreTrajetSite, base, "TOrdreModifierDureeTrajetTrajetSite", trajet, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree))); });
}

// One duration, set once on the order, applies to the whole list.
bool ModifierDureeTrajets(TNetBase* base, const std::vector<std::uint32_t>& trajets, double duree,
                          TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(
      GenreTrajetSite, base, "TOrdreModifierDureeTrajetTableauTrajetsSite", trajets, resultat, mode,
      [&](TOrdreDBReseauModal* o) { o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree))); });
}

}  // namespace brevanor
