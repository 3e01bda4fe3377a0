#include "model/councils/SessionsConseil.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/services/Qo.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TSC = TypeSessionConseil;

enum : std::uint8_t {
  scIdent,
  scLibelle,
  scDateDebut,
  scDateFin,
  scPlaceRelative,
  scPlacesParSequence,
  scDureeParJour,
  scJours,
  scPlaces,
  scDureeParDefaut,
  scPeriode,
  scReserve,
  scNbMax,
};

constexpr std::array scChamps{
    ChampEntier("Ident", offsetof(TSC, Ident), 0),
    ChampTexte("Libelle", offsetof(TSC, Libelle), 4, LargeurLibelleSessionConseil),
    ChampDateHeure("DateDebut", offsetof(TSC, DateDebut), 32),
    ChampDateHeure("DateFin", offsetof(TSC, DateFin), 40),
    ChampEntier("PlaceRelativeAZoZ", offsetof(TSC, PlaceRelativeAZoZ), 48),
    ChampEntier("PlacesParSequence", offsetof(TSC, PlacesParSequence), 52),
    ChampEntier("DureeParJour", offsetof(TSC, DureeParJour), 56),
    ChampEntierSigne("JoursDansSession", offsetof(TSC, JoursDansSession), 60),
    ChampEntierSigne("PlacesDansSession", offsetof(TSC, PlacesDansSession), 64),
    ChampEntier("DureeParDefaut", offsetof(TSC, DureeParDefaut), 68),
    ChampReference("PeriodeSessionConseil", offsetof(TSC, PeriodeSessionConseil), 72, "PERIODESESSIONCONSEIL",
                   "Periode Session Conseil Inexistante", 91, true),
    ChampEntier("Reserve", offsetof(TSC, Reserve), 76),
    ChampEntierSigne("NbMaxConseils", offsetof(TSC, NbMaxConseils), 80),
};
constexpr std::span<const TChampGenre> scC{scChamps};

constexpr std::array<std::uint8_t, 1> scCleLibelle{scLibelle};
constexpr std::array<std::uint8_t, 1> scCleReserve{scReserve};
constexpr std::array<std::uint8_t, 1> scCleFin{scDateFin};
constexpr std::array scIndex{TIndexGenre{3, scCleLibelle, true}, TIndexGenre{4, scCleReserve, false},
                             TIndexGenre{5, scCleFin, false}};

std::string scDate(double jour) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(jour));
}
std::string scNombre(std::uint32_t valeur) { return std::to_string(valeur); }
std::string scNombreSigne(std::uint32_t valeur) { return std::to_string(static_cast<std::int32_t>(valeur)); }
constexpr std::array scDump{
    TElementDump{"Libelle = '%s';", scLibelle},
    TElementDump{"DateDebut = %s;", scDateDebut, nullptr, {}, &scDate},
    TElementDump{"DateFin = %s;", scDateFin, nullptr, {}, &scDate},
    TElementDump{"PlaceRelativeAZoZ = %s;", scPlaceRelative, &scNombre},
    TElementDump{"PlacesParSequence = %s;", scPlacesParSequence, &scNombre},
    TElementDump{"DureeParJour = %s;", scDureeParJour, &scNombre},
    TElementDump{"JoursDansSession = %s;", scJours, &scNombreSigne},
    TElementDump{"PlacesDansSession = %s;", scPlaces, &scNombreSigne},
    TElementDump{"DureeParDefaut = %s;", scDureeParDefaut, &scNombre},
    TElementDump{"NbMaxConseils = %s;", scNbMax, &scNombreSigne},
    TElementDump{"PeriodeSessionConseil = %d;", scPeriode},
};

// Before 12 the record ends after the reserved field: no limit of councils held together.
constexpr std::array<std::int32_t, 13> scDecalages12{0, 4, 32, 40, 48, 52, 56, 60, 64, 68, 72, 76, -1};
constexpr std::array scAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 80, .Decalages = scDecalages12, .NombresCompares = 1}};

void scInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TSC a = TSessionConseil::ArticleVierge(ordre->Base());
  std::memcpy(modele, &a, sizeof a);
}

// A session from its parameters: the blank record given the label (cut to its width) and the
// seven values, created by the order on a model in this order's mode.
TResultat* scCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleSessionConseil, 11, NumeroAucun);
  TSC m = TSessionConseil::ArticleVierge(o->Base());
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionConseil, o->GetChaine(0));
  m.DateDebut = o->GetDateHeure(1);
  m.DateFin = o->GetDateHeure(2);
  m.PlaceRelativeAZoZ = o->GetCardinal(3);
  m.PlacesParSequence = o->GetCardinal(4);
  m.DureeParJour = o->GetCardinal(5);
  m.JoursDansSession = o->GetEntier(6);
  m.PlacesDansSession = o->GetEntier(7);
  std::uint32_t cree = 0;
  TResultat* r = CreerSurModeleDansOrdre(o, GenreSessionConseil, "TOrdreCreerSessionConseilSurModele", &m,
                                         ModuleSessionConseil, cree);
  c->SetNumeroCree(cree);
  return r;
}

// What lives in a session goes first, in this order: its councils, the courses that hinder
// it, its session hours, its participants' unavailabilities. Each step runs in the deletion's
// mode inside its transaction; the first refusal ends the deletion (9, the session).
struct TEtapeSession {
  const char* Table;
  const char* Ordre;
};
constexpr std::array<TEtapeSession, 4> scEtapes{{
    {"CONSEILDECLASSE", "TOrdreSupprimerTableauDeConseilsDeClasse"},
    {"COURSGENANTSESSION", "TOrdreSupprimerTableauDeCoursGenantsSession"},
    {"HORAIRESESSION", "TOrdreSupprimerTableauDeHorairesSession"},
    {"INDISPONIBILITEPARTICIPANTCONSEIL", "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil"},
}};

TResultat* scSupprimer(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModuleSessionConseil, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    for (const TEtapeSession& e : scEtapes)
      ExecuterSurReferencants(o, e.Table, e.Ordre, ArticlesNommant(TableDuGenre(base, e.Table), GenreSessionConseil.Nom, n),
                              {}, 9, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The period may be set to none (the check then gives the session the default period); a
// period that does not exist answers 11.
TResultat* scModifierPeriode(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleSessionConseil, scC, true); }

// A session without an existing period is given the default period.
void scCorrigerPeriode(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  const std::uint32_t defaut = TPeriodeSessionConseil::PeriodeParDefaut(base);
  (void)ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreModifierPeriodeSessionConseilSessionConseil", numero,
                                nullptr, 0, [defaut](TOrdreDBReseauModal* m) { m->SetCardinal(0, defaut); });
}

bool scPeriodeCorrecte(TNetGenre* table, const void* article) {
  return TPeriodeSessionConseil::Existe(table->GetBase(), static_cast<const TSC*>(article)->PeriodeSessionConseil);
}

constexpr std::array scVerificateurs{TVerificateurGenre{
    .Champ = scPeriode,
    .Message = "NumeroPeriodeSessionConseil",
    .Correct = &scPeriodeCorrecte,
    .Corriger = &scCorrigerPeriode,
    .TexteCorrection = "Correction NumeroPeriodeSessionConseil pour le SessionConseil ",
    .ClasseSuppression = "TOrdreSupprimerSessionConseil",
}};

// Creating the default sessions creates none.
TResultat* scParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
constexpr std::array<std::uint8_t, 8> scCreation{scLibelle, scDateDebut,    scDateFin, scPlaceRelative,
                                                 scPlacesParSequence, scDureeParJour, scJours,   scPlaces};
constexpr std::array<std::uint8_t, 1> scDateFinSuite{scDateFin};
constexpr std::array<std::uint8_t, 1> scPlacesSuite{scPlaces};
constinit const TClasseOrdreGenre scOrdres[] = {
    {"TOrdreCreerSessionsConseilParDefaut", &GenreSessionConseil, scC, F::ParDefaut, -1, nullptr, nullptr, {},
     &scParDefaut},
    {"TOrdreCreerSessionConseilSurModele", &GenreSessionConseil, scC, F::CreerSurModele},
    {"TOrdreCreerSessionConseil", &GenreSessionConseil, scC, F::Creer, -1, nullptr, nullptr, scCreation, &scCreer},
    {"TOrdreSupprimerSessionConseil", &GenreSessionConseil, scC, F::Supprimer, -1, nullptr, nullptr, {},
     &scSupprimer},
    {"TOrdreModifierSessionConseilSurModele", &GenreSessionConseil, scC, F::ModifierSurModele},
    {"TOrdreModifierLibelleSessionConseil", &GenreSessionConseil, scC, F::ModifierChamp, scLibelle, "Libelle"},
    {"TOrdreModifierDatesSessionConseil", &GenreSessionConseil, scC, F::ModifierChamp, scDateDebut, "DateDebut",
     nullptr, scDateFinSuite},
    {"TOrdreModifierJoursEtPlacesDansSessionConseil", &GenreSessionConseil, scC, F::ModifierChamp, scJours,
     "JoursDansSession", nullptr, scPlacesSuite},
    {"TOrdreModifierPeriodeSessionConseilSessionConseil", &GenreSessionConseil, scC, F::ModifierChamp, scPeriode,
     "PeriodeSessionConseil", nullptr, {}, &scModifierPeriode},
    {"TOrdreModifierPeriodeSessionConseilTableauSessionsConseil", &GenreSessionConseil, scC, F::ModifierChampTableau,
     scPeriode, "PeriodeSessionConseil", "TOrdreModifierPeriodeSessionConseilSessionConseil"},
};

}  // namespace

constinit const TGenreTable GenreSessionConseil{
    .Nom = "SESSIONCONSEIL",
    .ClasseTable = "TNetSessionConseil",
    .Module = ModuleSessionConseil,
    .TailleMemoire = sizeof(TSC),
    .TailleReseau = 88,
    .Champs = scChamps,
    .Index = scIndex,
    .Verificateurs = scVerificateurs,
    .Dump = scDump,
    .Anciennes = scAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = scOrdres,
    .InitialiserModele = &scInitialiserModele,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du SessionConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le SessionConseil",
    .CodeCleModification = 4,
};

void InitialiserSessionsConseil() { (void)EnregistrerGenre(GenreSessionConseil); }

TNetGenre* TSessionConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreSessionConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TSessionConseil::Existe(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 && t->Existe(session);
}

bool TSessionConseil::LireArticle(TNetBase* base, std::uint32_t session, TypeSessionConseil& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 && TypeQo::LireArticle(t->Curseur(), session, &article);
}

std::string TSessionConseil::GetLibelle(TNetBase* base, std::uint32_t session) {
  TSC a;
  return LireArticle(base, session, a) ? LireTexteCourt(&a.Libelle) : std::string();
}

std::uint32_t TSessionConseil::GetPeriode(TNetBase* base, std::uint32_t session) {
  TSC a;
  return LireArticle(base, session, a) ? a.PeriodeSessionConseil : 0;
}

std::int32_t TSessionConseil::GetPlacesDansSession(TNetBase* base, std::uint32_t session) {
  TSC a;
  return LireArticle(base, session, a) ? a.PlacesDansSession : 0;
}

std::uint32_t TSessionConseil::Chercher(TNetBase* base, const std::string& libelle) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  TSC cle;
  EcrireTexteCourt(&cle.Libelle, LargeurLibelleSessionConseil, libelle);
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> TSessionConseil::SessionsDePeriode(TNetBase* base, std::uint32_t periode) {
  return ArticlesReferencant(Table(base), scChamps[scPeriode].Nom, periode);
}

double TSessionConseil::DureePlace(TNetBase* base, std::uint32_t session) {
  TSC a;
  if (!LireArticle(base, session, a) || a.PlacesParSequence == 0) return 0;
  const TGrilleSemaine grille = GrilleDeBase(base);
  return grille.LongueurPas * grille.PasParHeure / a.PlacesParSequence;
}

TypeSessionConseil TSessionConseil::ArticleVierge(TNetBase* base) {
  TSC a;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const double premier = std::floor(grille.DebutAnnee), dernier = std::floor(grille.FinAnnee);
  const double aujourdhui = base != nullptr && base->Contexte() != nullptr ? std::floor(base->Contexte()->Maintenant()) : 0;
  a.DateDebut = premier <= aujourdhui && aujourdhui <= dernier ? aujourdhui : premier;
  a.DateFin = std::floor(a.DateDebut) + 7;
  a.PlaceRelativeAZoZ = grille.PasParJour;
  a.PlacesParSequence = grille.PasParHeure;
  a.DureeParJour = 2 * grille.PasParHeure;
  a.PlacesDansSession = static_cast<std::int32_t>(2 * grille.PasParHeure);
  a.DureeParDefaut = grille.PasParHeure;
  a.PeriodeSessionConseil = TPeriodeSessionConseil::PeriodeParDefaut(base);
  return a;
}

bool CreerSessionConseilSurModele(TNetBase* base, const TypeSessionConseil& modele, TResultatParCode** resultat,
                                  std::uint8_t mode, std::uint32_t* cree) {
  const bool ok =
      CreerSurModeleGenre(GenreSessionConseil, base, "TOrdreCreerSessionConseilSurModele", &modele, resultat, mode);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionConseil, base) : 0;
  return ok;
}

bool CreerSessionConseil(TNetBase* base, const std::string& libelle, const TValeursSessionConseil& v,
                         TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreSessionConseil, base, "TOrdreCreerSessionConseil", mode);
  if (o != nullptr) {
    o->SetChaine(0, libelle);
    o->SetDateHeure(1, v.DateDebut);
    o->SetDateHeure(2, v.DateFin);
    o->SetCardinal(3, v.PlaceRelativeAZoZ);
    o->SetCardinal(4, v.PlacesParSequence);
    o->SetCardinal(5, v.DureeParJour);
    o->SetEntier(6, v.JoursDansSession);
    o->SetEntier(7, v.PlacesDansSession);
  }
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionConseil, base) : 0;
  return ok;
}

bool SupprimerSessionConseil(TNetBase* base, std::uint32_t session, bool forcer, TResultatParCode** resultat,
                             std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreSupprimerSessionConseil", session, resultat, mode,
                                 [forcer](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierLibelleSessionConseil(TNetBase* base, std::uint32_t session, const std::string& libelle,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreModifierLibelleSessionConseil", session, resultat,
                                 mode, [&libelle](TOrdreDBReseauModal* o) { o->SetChaine(0, libelle); });
}

bool ModifierPeriodeSessionConseil(TNetBase* base, std::uint32_t session, std::uint32_t periode,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreModifierPeriodeSessionConseilSessionConseil",
                                 session, resultat, mode, [periode](TOrdreDBReseauModal* o) { o->SetCardinal(0, periode); });
}

}  // namespace brevanor
