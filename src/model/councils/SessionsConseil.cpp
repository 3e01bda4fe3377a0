/*
 * Declares the council session record to the generic order machinery, with its own rules for
 * creation, deletion and merge, and answers questions on sessions' dates, places and periods. A
 * session is a span of dates with a daily grid of places, and its figures only make sense against
 * the base's week grid, which the blank record, the merge and the duration and date readers
 * therefore consult. Creation from values fills a blank record and passes it to the creation on a
 * model, which the merge uses too. Deletion first empties the session of what refers to it.
 * Readers go through Table and LireArticle and answer 0, false or empty when the session cannot be
 * read.
 */
#include "model/councils/SessionsConseil.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/services/Qo.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/OrdresPlages.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/orders/OptionsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetDonnee.h"
#include "netbase/Comportements.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

using TSC = TypeSessionConseil;

// Positions in scChamps and in the older offsets below; the three lists must stay in the same
// order.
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

// Days, places and the limit of councils are signed, the other numbers unsigned; the dump below
// follows the same split. The last field ends at 84 in a stored record of 88 bytes.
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
// Index 3 makes the label unique and serves Chercher. Several sessions may share a reserved value
// or an end date.
constexpr std::array scIndex{TIndexGenre{3, scCleLibelle, true}, TIndexGenre{4, scCleReserve, false},
                             TIndexGenre{5, scCleFin, false}};

// The time of day is dropped before formatting, so two moments of one day print alike.
std::string scDate(double jour) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(jour));
}
std::string scNombre(std::uint32_t valeur) { return std::to_string(valeur); }
// Values arrive as unsigned whatever the field; the cast gives signed fields their sign back, so
// 4294967295 prints as -1.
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
// The old record is today's one stopped at 80 bytes: its offsets are unchanged and -1 marks the
// limit it lacks.
constexpr std::array scAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 80, .Decalages = scDecalages12, .NombresCompares = 1}};

// Copies a whole blank record over the raw model memory, which must hold at least one TSC.
void scInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TSC a = TSessionConseil::ArticleVierge(ordre->Base());
  std::memcpy(modele, &a, sizeof a);
}

// A session from its parameters: the blank record given the label (cut to its width) and the
// seven values, created by the order on a model in this order's mode.
TResultat* scCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first so that a refusal leaves no number from an earlier execution on the order.
  c->SetNumeroCree(0);
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleSessionConseil, 11, NumeroAucun);
  // Starting from the blank record matters: the default duration and the period are not among the
  // parameters and keep the values ArticleVierge chose.
  TSC m = TSessionConseil::ArticleVierge(o->Base());
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionConseil, o->GetChaine(0));
  // The positions 1 to 7 are those of scCreation and of the setters in CreerSessionConseil; a
  // change in one place must be made in all three.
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
    // The table is tested before any move in it; without a usable cursor the deletion is refused
    // with 3.
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    // For each table, the numbers of the records naming this session are collected, then given to
    // that table's array deletion. A refusal raises 9 and leaves the lambda, so the session itself
    // is not reached.
    for (const TEtapeSession& e : scEtapes)
      ExecuterSurReferencants(o, e.Table, e.Ordre, ArticlesNommant(TableDuGenre(base, e.Table), GenreSessionConseil.Nom, n),
                              {}, 9, n);
    // Without writing, the steps have still been tried in that mode, so a dependent record that
    // refuses to go is reported.
    if (!o->AvecEcriture()) return;
    // The session is made current again because other orders have run since the first positioning,
    // and the deletion below must act on record n.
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
  // The default period is looked up before the order is built and sent as its parameter 0; the
  // outcome of the repair is not reported.
  const std::uint32_t defaut = TPeriodeSessionConseil::PeriodeParDefaut(base);
  (void)ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreModifierPeriodeSessionConseilSessionConseil", numero,
                                nullptr, 0, [defaut](TOrdreDBReseauModal* m) { m->SetCardinal(0, defaut); });
}

// Judges a record by the existence of its period alone. When it answers false, the check above is
// the one that sets the default period.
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

// The weekday of the date is turned into its rank in the grid's week, which need not start on the
// same day, and the grid says whether that rank is open.
bool scJourOuvre(const TGrilleSemaine& grille, double date) {
  return grille.JourOuvre(TJoursOuvres::DecalageJour(grille, static_cast<std::uint32_t>(platform::JourDeLaSemaine(date))));
}

// The places per sequence of a session copied from a grid of `source` minutes a sequence into
// one of `cible` minutes: kept when it gives this base whole places of the same length, else the
// nearest of 6, 4, 2 and 1 places that divides the sequence (the first on ties); never 4 places
// on 6 steps a sequence nor 6 places on 4.
std::uint32_t scPlacesParSequenceFusion(double source, std::int64_t cible, std::uint32_t places,
                                        std::uint32_t pasParSequence) {
  // Zero is ruled out first, as the remainder by 0 is undefined. For a sequence of 55 minutes, 6,
  // 4 and 2 all leave a remainder and only 1 is left.
  const auto admis = [&](std::uint32_t q) {
    return q != 0 && cible % q == 0 && !(q == 4 && pasParSequence == 6) && !(q == 6 && pasParSequence == 4);
  };
  // Length of a place in minutes; a session without places per sequence counts as one place per
  // sequence.
  const double longueur = places != 0 ? source / places : source;
  // The count is kept only if the place keeps its exact length: 4 places of 15 minutes stay 4 on a
  // 60-minute sequence, not on one of 120. A count outside the list below, such as 3, can be kept
  // here too.
  if (admis(places) && static_cast<double>(cible / places) == longueur) return places;
  std::uint32_t meilleur = 1;
  // Starts at the minutes of a whole day, more than the gaps expected between two place lengths; 1
  // place is the fallback.
  double distance = 1440;
  for (const std::uint32_t q : {6u, 4u, 2u, 1u}) {
    if (!admis(q)) continue;
    const double d = std::fabs(longueur - static_cast<double>(cible / q));
    // The strict comparison leaves ties to the larger count. With 50 minutes in 4 places the
    // length is 12.5; on 60 minutes, 6 places give 10 and 4 give 15, both 2.5 away, and 6 is kept
    // if the steps allow both.
    if (d < distance) meilleur = q, distance = d;
  }
  return meilleur;
}

// A session of another base: its period translated (none copied: the session neither), only a
// chosen one when a merge of a chosen base chose sessions, its grid fitted to this base's
// (places per sequence, default duration, start of its day with the run's shift of sequences),
// its dates to this base's school year and open days, its label made free; created by the
// creation order inside the merge's transaction. Its day keeps its hours at a new resolution. A conversion notes the sessions it had to adjust.
TResultat* scFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Null is returned on every path, whether the session was created or left out; the merge learns
  // of a creation through the correspondence noted at the end.
  if (table->Curseur() == nullptr || parametres == nullptr) return nullptr;
  TSC m;
  std::memcpy(&m, source, sizeof m);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Replaces the source's period number by this base's. Without a translation the session would
  // name an unrelated period, so it is left out.
  if (!TraduireReferenceFusion(parametres, "PERIODESESSIONCONSEIL", m.PeriodeSessionConseil)) return nullptr;
  TOptionsFusion* options = OptionsFusion(parametres);
  // The binary search requires the list of chosen sessions, which holds numbers of the source
  // base, to be sorted.
  if (parametres->GenreDemande == 1 && options != nullptr && options->SessionsConseilsChoisies &&
      !std::binary_search(options->SessionsConseils.begin(), options->SessionsConseils.end(), numeroSource))
    return nullptr;
  TNetBase* base = table->GetBase();
  const TGrilleSemaine gs = GrilleDeBase(parametres->BaseSource), gt = GrilleDeBase(base);
  bool ajustee = false;

  // Lengths are fractions of a day, so 1/24 gives 60 minutes. Rounding removes the floating-point
  // remainder, without which the divisibility and equality tests would fail.
  const double sequenceSource = std::round(gs.LongueurHeure * 1440);
  const auto sequenceCible = static_cast<std::int64_t>(std::llround(gt.LongueurHeure * 1440));
  const std::uint32_t places = scPlacesParSequenceFusion(sequenceSource, sequenceCible, m.PlacesParSequence, gt.PasParHeure);
  if (places != m.PlacesParSequence) {
    // Both durations below are converted from the old places per sequence, so m.PlacesParSequence
    // must not be replaced before them. The empty run {0, 0} is a mere argument: just the places
    // per day are taken from the answer.
    ajustee = true;
    // The day keeps its hours: its places at the new resolution.
    m.DureeParJour = ResolutionEntreBases(parametres->BaseSource, m.PlacesParSequence, base, places, m.DureeParJour)
                         .Convertir({0, 0})
                         .PlacesParJour;
    // A duration of 0 stays 0, and the second test protects the division by the old count. The
    // conversion is asked to round down and to give at least one step, so a short duration does
    // not vanish.
    if (m.DureeParDefaut != 0 && m.PlacesParSequence != 0)
      m.DureeParDefaut = static_cast<std::uint32_t>(std::max(
          0, TOutilDuree::ConvertirPasEntreGrilles(static_cast<std::int32_t>(m.DureeParDefaut),
                                                   TDuree(gs.LongueurHeure / m.PlacesParSequence),
                                                   TOutilDuree::ArrondiInferieur | TOutilDuree::AuMoinsUnPas,
                                                   TDuree(gt.LongueurHeure / places))));
    m.PlacesParSequence = places;
  }
  // A number of sequences, negative to move the start earlier.
  const std::int32_t decalage = options != nullptr ? options->DecalageDebut : 0;
  // A start of 0 is left as it is, without any shift. A grid without steps per sequence is skipped
  // too, since the start is divided by that number.
  if (m.PlaceRelativeAZoZ != 0 && gs.PasParHeure != 0 && gt.PasParHeure != 0) {
    // Goes through time because the two grids may have different sequences. Place 8 with 4 steps a
    // sequence is 2 sequences, or 120 minutes if they last 60; on a grid of 60-minute sequences of
    // 6 steps, with a shift of 1, it becomes (2 + 1) × 6 = 18. The integer division drops steps
    // inside a sequence.
    const TDuree duree = TOutilDuree::PasVersDureeGrille(TDuree(gs.LongueurHeure), m.PlaceRelativeAZoZ / gs.PasParHeure);
    const std::int64_t sequences = TOutilDuree::NombreDePasGrille(duree, TDuree(gt.LongueurHeure));
    std::int64_t place = (sequences + decalage) * static_cast<std::int64_t>(gt.PasParHeure);
    // The computation is signed so that a shift past the start of the day shows as negative; the
    // start is then held at 0 and the session counts as adjusted.
    if (place < 0) {
      place = 0;
      ajustee = true;
    } else if (place > static_cast<std::int64_t>(gt.PasParJour)) {
      // Starts past the day's end are brought to one place, a sequence after it. With 48 steps a
      // day and 4 a sequence, 56 or 60 becomes 52, while 48 is kept.
      place = gt.PasParJour + gt.PasParHeure;
    }
    m.PlaceRelativeAZoZ = static_cast<std::uint32_t>(place);
  }

  // Within this base's school year (a grid without one clips nothing).
  double debut = std::floor(m.DateDebut), fin = std::floor(m.DateFin);
  // The bounds are whole days, like the dates floored above, and the intersection can only shorten
  // the session.
  if (gt.FinAnnee > 0 && gt.FinAnnee >= gt.DebutAnnee) {
    debut = std::max(debut, std::floor(gt.DebutAnnee));
    fin = std::min(fin, std::floor(gt.FinAnnee));
  }
  while (debut <= fin && !scJourOuvre(gt, debut)) debut += 1;
  while (fin >= debut && !scJourOuvre(gt, fin)) fin -= 1;
  // Both ends now stand on open days if one was left: from a Saturday to the Sunday of the next
  // week, with Monday to Friday open, the session runs from that Monday to that Friday.
  m.DateDebut = debut;
  m.DateFin = fin;
  m.JoursDansSession = 0;
  // The source's count is replaced, since the open days may differ here. Closed days inside the
  // session are passed over, and with no open day left the loop does not run and the count stays
  // 0.
  for (double d = debut; d <= fin; d += 1) m.JoursDansSession += scJourOuvre(gt, d) ? 1 : 0;
  // The product is made on 64 bits and held at INT32_MAX, as the field is a signed 32-bit number;
  // 5 days of 10 places give 50.
  m.PlacesDansSession = static_cast<std::int32_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(m.JoursDansSession) * m.DureeParJour, INT32_MAX));

  const std::string libelle =
      LibelleLibreFusion(LireTexteCourt(&m.Libelle), LargeurLibelleSessionConseil, [&](const std::string& l) {
        // The test for a label already taken searches the very table being merged into, so its
        // position is guarded around each search.
        const TPositionGardee garde(table);
        return TSessionConseil::Chercher(base, l) != 0;
      });
  // No free label could be formed; the unique index would refuse the session, so it is left out.
  if (libelle.empty()) return nullptr;
  EcrireTexteCourt(&m.Libelle, LargeurLibelleSessionConseil, libelle);
  // The source's position and ident have no meaning in this base and are reset before the model is
  // sent.
  m.Position = 0;
  m.Ident = 0;
  TPossede<TOrdreGenreCreation> o(dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreSessionConseil, "TOrdreCreerSessionConseilSurModele", table, 0)));
  if (!o) return nullptr;
  // The order receives the record as bytes, so every change to m must come before this copy.
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
  o->Modele.assign(octets, octets + sizeof m);
  // A result object means a refusal. It belongs to this function, which frees it and lets the
  // merge go on without the session.
  if (TResultat* r = o->Executer()) {
    Liberer(r);
    return nullptr;
  }
  const std::uint32_t cree = o->GetNumeroCree();
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  // Links the source number to the new one, so that the merge can tell which session here stands
  // for the source's.
  if (cree != 0 && depuis != nullptr) parametres->Correspondances.NoterCorrespondanceFusion(depuis, numeroSource, cree);
  if (cree != 0 && ajustee && parametres->GenreDemande == 3 && options != nullptr) {
    auto& liste = options->SessionsConseils;
    // Inserted at its sorted place. The numbers here are those of the sessions created in this
    // base, not of the source as in the selection above.
    liste.insert(std::lower_bound(liste.begin(), liste.end(), cree), cree);
  }
  return nullptr;
}

// Creating the default sessions creates none.
TResultat* scParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
// Gives the creation's parameters their positions, 0 for the label to 7 for the places.
constexpr std::array<std::uint8_t, 8> scCreation{scLibelle, scDateDebut,    scDateFin, scPlaceRelative,
                                                 scPlacesParSequence, scDureeParJour, scJours,   scPlaces};
// The dates go in one order, the end as second parameter, so that no state with only one of them
// changed is written. The days and places of the session are paired likewise.
constexpr std::array<std::uint8_t, 1> scDateFinSuite{scDateFin};
constexpr std::array<std::uint8_t, 1> scPlacesSuite{scPlaces};
// Orders without a function of their own use the generic treatment of their form. The array order
// on periods applies the single-record one named on its line, and so passes through
// scModifierPeriode.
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

// The merge is declared by article because scFusionner settles label conflicts itself by renaming,
// where a merge by key would treat equal labels as one session.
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
    .Fusion = FusionGenre::ParArticle,  // by the kind's own rule (Fusionner)
    .Ordres = scOrdres,
    .InitialiserModele = &scInitialiserModele,
    .Fusionner = &scFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du SessionConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le SessionConseil",
    .CodeCleModification = 4,
};

void InitialiserSessionsConseil() { (void)EnregistrerGenre(GenreSessionConseil); }

TNetGenre* TSessionConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreSessionConseil) : nullptr;
  // A table without a cursor is answered as null, like a missing base, so one test covers both.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TSessionConseil::Existe(TNetBase* base, std::uint32_t session) {
  TNetGenre* t = Table(base);
  return t != nullptr && session != 0 && t->Existe(session);
}

bool TSessionConseil::LireArticle(TNetBase* base, std::uint32_t session, TypeSessionConseil& article) {
  TNetGenre* t = Table(base);
  // The buffer is not cleared on failure: a caller must test the answer before using the record,
  // as the readers below do.
  return t != nullptr && session != 0 && TypeQo::LireArticle(t->Curseur(), session, &article);
}

std::string TSessionConseil::GetLibelle(TNetBase* base, std::uint32_t session) {
  TSC a;
  return LireArticle(base, session, a) ? LireTexteCourt(&a.Libelle) : std::string();
}

std::uint32_t TSessionConseil::GetPeriode(TNetBase* base, std::uint32_t session) {
  TSC a;
  // 0 stands both for a session that cannot be read and for one without period; a caller who must
  // tell them apart has to ask Existe.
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
  // The label is cut to the field's width before the search, as it is when a session is created,
  // so an overlong label still finds its session.
  EcrireTexteCourt(&cle.Libelle, LargeurLibelleSessionConseil, libelle);
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> TSessionConseil::SessionsDePeriode(TNetBase* base, std::uint32_t periode) {
  return ArticlesReferencant(Table(base), scChamps[scPeriode].Nom, periode);
}

double TSessionConseil::DureePlace(TNetBase* base, std::uint32_t session) {
  TSC a;
  // A session with 0 places per sequence is answered 0 instead of dividing by it.
  if (!LireArticle(base, session, a) || a.PlacesParSequence == 0) return 0;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // Steps per sequence times the step's length give the sequence, then shared among its places: 4
  // steps of 15 minutes with 6 places give 10 minutes a place, expressed in the unit of
  // LongueurPas.
  return grille.LongueurPas * grille.PasParHeure / a.PlacesParSequence;
}

std::vector<double> TSessionConseil::DatesOuvertes(TNetBase* base, std::uint32_t session) {
  TSC a;
  std::vector<double> dates;
  if (!LireArticle(base, session, a)) return dates;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The loop has no bound of its own: it ends when DateJourSession gives 0 or a day past the
  // session's last one, which is itself included. The dates must therefore come in increasing
  // order.
  for (std::uint32_t n = 0;; ++n) {
    const double date = DateJourSession(grille, a.DateDebut, n);
    if (date == 0 || date > std::floor(a.DateFin)) return dates;
    dates.push_back(date);
  }
}

namespace {
// Common walk of the two questions below: it stops at the first session that satisfies the test,
// skips records that cannot be read, and compares whole days so that hours play no part.
template <class Test>
bool scUneSession(TNetBase* base, Test&& test) {
  TNetGenre* t = TSessionConseil::Table(base);
  if (t == nullptr) return false;
  for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TSC a;
    if (TSessionConseil::LireArticle(base, n, a) && test(std::floor(a.DateDebut), std::floor(a.DateFin))) return true;
  }
  return false;
}
}  // namespace

bool TSessionConseil::SessionHorsPlage(TNetBase* base, double debut, double fin) {
  const double d = std::floor(debut), f = std::floor(fin);
  // The session must lie wholly outside, both limits belonging to the range. For days 100 to 200,
  // a session from 201 to 205 qualifies and one from 195 to 205 does not.
  return scUneSession(base, [d, f](double premier, double dernier) { return dernier < d || premier > f; });
}

bool TSessionConseil::SessionACheval(TNetBase* base, double debut, double fin) {
  const double d = std::floor(debut), f = std::floor(fin);
  return scUneSession(base, [d, f](double premier, double dernier) {
    // The session must cross a limit. For days 100 to 200, 195 to 205 qualifies, and so does 90 to
    // 100, as day 100 is inside; 90 to 210 qualifies by crossing both, 150 to 160 does not.
    return (premier < d && dernier >= d) || (premier <= f && dernier > f);
  });
}

TypeSessionConseil TSessionConseil::ArticleVierge(TNetBase* base) {
  TSC a;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const double premier = std::floor(grille.DebutAnnee), dernier = std::floor(grille.FinAnnee);
  // Without a base or its context today is taken as 0.
  const double aujourdhui = base != nullptr && base->Contexte() != nullptr ? std::floor(base->Contexte()->Maintenant()) : 0;
  // A session created outside the school year would start on a day the grid does not cover, so the
  // first day of the year replaces today.
  a.DateDebut = premier <= aujourdhui && aujourdhui <= dernier ? aujourdhui : premier;
  a.DateFin = std::floor(a.DateDebut) + 7;
  // The session's day starts where the grid's day ends, and a place is one step long. With 4 steps
  // a sequence, a day has 8 places, the places of the session are those 8 and a council lasts 4 by
  // default.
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
  // The number is the current record after a success; mode 1 gives 0, as does a failure.
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionConseil, base) : 0;
  return ok;
}

bool CreerSessionConseil(TNetBase* base, const std::string& libelle, const TValeursSessionConseil& v,
                         TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreSessionConseil, base, "TOrdreCreerSessionConseil", mode);
  // The setters are skipped when no order could be built; the execution function still receives
  // the null order and gives the answer.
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
  // Mode 1 takes the plain execution; the other modes take the creation path, after which the
  // current record is the new session.
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreSessionConseil, base) : 0;
  return ok;
}

bool SupprimerSessionConseil(TNetBase* base, std::uint32_t session, bool forcer, TResultatParCode** resultat,
                             std::uint8_t mode) {
  // The choice to force travels as boolean parameter 0, and the dependent records are dealt with
  // by the order, not here.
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
  // Period 0 is a valid argument and means none, since the order accepts an empty reference.
  return ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreModifierPeriodeSessionConseilSessionConseil",
                                 session, resultat, mode, [periode](TOrdreDBReseauModal* o) { o->SetCardinal(0, periode); });
}

}  // namespace brevanor
