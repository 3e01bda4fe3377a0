/*
 * Keeps two kinds of record per resource, modifications and publications, with one date for each
 * of the 52 weeks, and compares them to tell whether a publication is out of date. Constant tables
 * describe the fields, indexes and order classes to the generic order code, which calls back the
 * handlers here to check the resource and settle the dates before a record is written. The public
 * functions find the table, build an order by class name, set its parameters by index and run it,
 * so those names and indexes must match the tables. In the dates, plus infinity means now and is
 * replaced before writing, and 0 means never.
 */
#include "model/timetable/relations/Publications.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "core/services/Qo.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TMr = TypeModificationRessource;
using TPu = TypePublication;

// The names of the 52 date fields: "Date1" to "Date52".
struct TNomsDates {
  // The longest name, "Date52", takes 6 characters; the zero initialisation supplies the
  // terminator, which the code below does not write.
  char Noms[NombreSemainesDates][8] = {};
};
// Built at compile time with static storage, because the constexpr field tables keep pointers to
// these names.
constexpr TNomsDates publicationsNomsDates = [] {
  TNomsDates n;
  for (std::size_t i = 0; i < NombreSemainesDates; ++i) {
    const std::size_t s = i + 1;
    char* p = n.Noms[i];
    p[0] = 'D', p[1] = 'a', p[2] = 't', p[3] = 'e';
    // Index 9 is week 10 and gives '1' then '0', so "Date10"; index 0 gives "Date1".
    if (s >= 10) {
      p[4] = static_cast<char>('0' + s / 10);
      p[5] = static_cast<char>('0' + s % 10);
    } else {
      p[4] = static_cast<char>('0' + s);
    }
  }
  return n;
}();

// Fields 0 Ident, 1 GenreRessource, 2 the resource, 3 the kind, 4 to 55 the dates, [56 the
// calendar]; both kinds share the wire layout up to byte 432.
template <std::size_t N>
constexpr std::array<TChampGenre, N> publicationsChamps(std::size_t ressource, std::size_t genre2, std::size_t dates,
                                                      const char* nomRessource, const char* nomGenre2,
                                                      std::size_t calendrier) {
  // Memory offsets come in as parameters because the two record types differ there, while the wire
  // offsets are fixed: ident at 0, genre at 4, resource at 8, kind at 12, dates from 16.
  std::array<TChampGenre, N> c{};
  c[0] = ChampEntier("Ident", 4, 0);
  c[1] = ChampEntier("GenreRessource", 8, 4, 1);
  // The table this reference points into depends on the genre held in field 1. Code 43 is also
  // what the creation handlers raise for a missing resource.
  c[2] = ChampReferenceSelon(nomRessource, ressource, 8, 1, TablesGenresRessourcesEx, "Ressource inexistante", 43);
  c[2].Requise = true;
  c[3] = ChampEntier(nomGenre2, genre2, 12, 1);
  // Eight bytes a date: week 1 lies at wire offset 16 and week 52 at 16 + 8 x 51 = 424, so the
  // dates end at 432.
  for (std::size_t i = 0; i < NombreSemainesDates; ++i)
    c[4 + i] = ChampReel(publicationsNomsDates.Noms[i], dates + 8 * i, static_cast<std::uint32_t>(16 + 8 * i));
  // The number of fields decides: 56 for a modification, 57 for a publication, whose last field,
  // the calendar, follows the dates.
  if (N > 4 + NombreSemainesDates)
    c[N - 1] = ChampReference("Calendrier", calendrier, 432, "CALENDRIER", "Calendrier inexistant", 18);
  return c;
}

// The final 0 is a calendar offset that is not used, since 56 fields leave that branch out.
constexpr auto modificationChamps = publicationsChamps<4 + NombreSemainesDates>(
    offsetof(TMr, NumeroRessource), offsetof(TMr, GenreModification), offsetof(TMr, Dates), "NumeroRessource",
    "GenreModification", 0);
constexpr auto publicationChamps = publicationsChamps<5 + NombreSemainesDates>(
    offsetof(TPu, Ressource), offsetof(TPu, GenrePublication), offsetof(TPu, Dates), "Ressource", "GenrePublication",
    offsetof(TPu, Calendrier));
// Field 56, the one right after the last date.
constexpr std::uint8_t pubCalendrier = 4 + NombreSemainesDates;

// Key fields by index: kind, genre, resource. The 3 in the index below is the number
// ChercherModificationRessource passes to ChercherCle, so the two must agree.
constexpr std::array<std::uint8_t, 3> modificationCle{3, 1, 2};
constexpr std::array modificationIndex{TIndexGenre{3, modificationCle, true}};
// Ties field 2, the resource, to the order that deletes the record; the name must match an entry
// of modificationOrdres.
constexpr std::array modificationVerif{
    TVerificateurGenre{2, nullptr, "TOrdreSupprimerModificationRessource", true}};
constexpr std::array modificationDump{
    TElementDump{"GenreRessource = '%s';", 1, &LibelleGenreRessourceDump}, TElementDump{"Ressource = %d;", 2},
    TElementDump{"GenreModification = '%s';", 3, &GenreModificationTexte}};
// The calendar is part of this key, so one resource can have a record of the same kind for each
// calendar.
constexpr std::array<std::uint8_t, 4> publicationCle{3, 1, 2, pubCalendrier};
constexpr std::array publicationIndex{TIndexGenre{3, publicationCle, true}};
// Where each of today's fields lies in the older 432-byte form. The offsets are today's, as the
// calendar was added at the end; the calendar itself, absent from that form, gets -1.
constexpr std::array<std::int32_t, 5 + NombreSemainesDates> publicationDecalages1303 = [] {
  std::array<std::int32_t, 5 + NombreSemainesDates> d{};
  // Stops one short of the end, leaving the last entry to the line that marks the calendar.
  for (std::size_t i = 0; i + 1 < d.size(); ++i) d[i] = static_cast<std::int32_t>(publicationChamps[i].Reseau);
  d.back() = -1;
  return d;
}();
constexpr std::array publicationAnciennes{TFormeAncienne{1300, 432, publicationDecalages1303, 3}};
constexpr std::array publicationVerif{
    TVerificateurGenre{2, "Ressource", "TOrdreSupprimerPublication", true},
    TVerificateurGenre{pubCalendrier, "Calendrier", "TOrdreSupprimerPublication", true}};
// The range is tested before the cast because a byte would wrap: 257 would become 1 and be shown
// as "HTML".
std::string publicationLibelleGenrePublication(std::uint32_t genre) {
  return genre < 256 ? TexteGenrePublication(static_cast<std::uint8_t>(genre)) : std::string();
}
constexpr std::array publicationDump{
    TElementDump{"GenreRessource = '%s';", 1, &LibelleGenreRessourceDump}, TElementDump{"Ressource = %d;", 2},
    TElementDump{"GenrePublication = '%s';", 3, &publicationLibelleGenrePublication}};

// Without a base or a context the answer is 0.0.
double publicationsMaintenant(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  return base != nullptr && base->Contexte() != nullptr ? base->Contexte()->Maintenant() : 0.0;
}

// The dates of a record: plus infinity becomes now; a date not a number or minus infinity
// is refused with the code.
void publicationsDates(TOrdreDBReseauModal* o, double* dates, std::uint32_t code, std::uint32_t element) {
  // Works in place on the model before it is written; 0 and ordinary dates pass unchanged.
  for (std::size_t i = 0; i < NombreSemainesDates; ++i) {
    if (std::isnan(dates[i]) || (std::isinf(dates[i]) && dates[i] < 0)) LeverErreurParCode(code, element);
    if (std::isinf(dates[i])) dates[i] = publicationsMaintenant(o);
  }
}

template <class T>
T& publicationsModele(std::vector<std::uint8_t>& modele) {
  // Brings the bytes to exactly one record before they are read as T: a short model is completed
  // with zeros, a long one is cut. The reference points into the vector, so resizing it again
  // would leave the reference dangling.
  modele.resize(sizeof(T));
  return *reinterpret_cast<T*>(modele.data());
}

// Creation of a modification record: the genre byte without its high bit, the resource (43
// with its number), one record per (kind, resource) (37 with the first one's ident).
TResultat* modificationCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TMr& m = publicationsModele<TMr>(c->Modele);
  TResultat* r = o->TraiterForme(ModuleModificationRessource, 5, NumeroAucun, [&] {
    // Normalised before the existence test and the search, and stored that way.
    // ChercherModificationRessource normalises its key too, so a record stored with the raw genre
    // would not be found again.
    m.GenreRessource = GenresRessourcesEx.Normaliser(m.GenreRessource);
    if (!GenresRessourcesEx.Existe(o->Base(), m.GenreRessource, m.NumeroRessource))
      LeverErreurParCode(43, m.NumeroRessource);
    const std::uint32_t existant =
        ChercherModificationRessource(o->Base(), m.GenreModification, m.GenreRessource, m.NumeroRessource);
    TMr e;
    // The search gives a record number, while the error reports an ident, so the existing record
    // has to be read.
    if (existant != 0 && LireModificationRessource(o->Base(), existant, e)) LeverErreurParCode(37, e.Ident);
    publicationsDates(o, m.Dates, 5, NumeroAucun);
  });
  // The record is created only when the checks came back without a result.
  return r != nullptr ? r : c->TraiterSelonForme();
}

// Same steps as modificationCreer without the search for an existing record. A caller that wants
// one record per key looks first, as PublierRessource does.
TResultat* publicationCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TPu& p = publicationsModele<TPu>(c->Modele);
  TResultat* r = o->TraiterForme(ModulePublication, 5, NumeroAucun, [&] {
    p.GenreRessource = GenresRessourcesEx.Normaliser(p.GenreRessource);
    if (!GenresRessourcesEx.Existe(o->Base(), p.GenreRessource, p.Ressource)) LeverErreurParCode(43, p.Ressource);
    publicationsDates(o, p.Dates, 5, NumeroAucun);
  });
  return r != nullptr ? r : c->TraiterSelonForme();
}

// The dates of the weeks of a set (weeks 1 to 52) of record N take the date (plus infinity:
// now); the other weeks keep theirs. A date not a number or minus infinity: 4.
TResultat* publicationsModifierDates(TOrdreDBReseauModal* o, std::uint32_t module, std::size_t dates,
                                     std::int32_t indiceDomaine, std::int32_t indiceDate) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  // The work's arguments in one place: the work holds one pointer to them, which its function
  // object keeps without allocating.
  struct {
    TOrdreDBReseauModal* Ordre;
    std::uint32_t Numero;
    std::size_t Dates;
    std::int32_t IndiceDomaine, IndiceDate;
  } const a{o, u->GetNumeroCible(), dates, indiceDomaine, indiceDate};
  // The loop below indexes the dates by week, so the range of weeks and the number of dates must
  // stay equal.
  static_assert(static_cast<std::size_t>(DerniereSemaineAnnee - PremiereSemaineAnnee + 1) == NombreSemainesDates);
  return o->TraiterForme(module, 4, a.Numero, [p = &a] {
    TOrdreDBReseauModal* ordre = p->Ordre;
    const std::uint32_t n = p->Numero;
    auto* t = dynamic_cast<TNetGenre*>(ordre->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    // The record must be current before its buffer is copied.
    ordre->AllerAExistant(n);
    // Only the dates change: they are changed in a copy, written back with the record.
    std::array<std::uint8_t, 8 * NombreSemainesDates> bloc;
    std::memcpy(bloc.data(), t->Article() + p->Dates, bloc.size());
    // Index -1 means the order has no date parameter, as for modifications; HUGE_VAL then stands
    // for now and is resolved just below.
    double date = p->IndiceDate >= 0 ? ordre->GetReel(p->IndiceDate) : HUGE_VAL;
    if (std::isnan(date) || (std::isinf(date) && date < 0)) LeverErreurParCode(4, n);
    if (std::isinf(date)) date = publicationsMaintenant(ordre);
    const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisInt64(ordre->GetInt64(p->IndiceDomaine));
    // Week s starts at byte 8 x (s - 1): week 1 at 0, week 52 at 408. The bytes are copied with
    // memcpy because the block is a byte array, with no promise of a double's alignment.
    for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if (semaines.Contient(s)) std::memcpy(bloc.data() + 8 * static_cast<std::size_t>(s - 1), &date, 8);
    // An order that runs without writing leaves here after all the checks, with the table's buffer
    // untouched, since only the copy was changed.
    if (!ordre->AvecEcriture()) return;
    std::memcpy(t->Article() + p->Dates, bloc.data(), bloc.size());
    ordre->EcrireModification(n);
  });
}

TResultat* modificationDates(TOrdreDBReseauModal* o) {
  return publicationsModifierDates(o, ModuleModificationRessource, offsetof(TMr, Dates), 0, -1);
}
// Parameters in the order of publicationParametres: 0 the weeks, 1 the date.
TResultat* publicationDates(TOrdreDBReseauModal* o) {
  return publicationsModifierDates(o, ModulePublication, offsetof(TPu, Dates), 0, 1);
}

// A creation from parameters: the model made, then the kind's creation from a model run in
// place with the same mode; its result and its record are this order's.
TResultat* publicationsCreerDepuis(TOrdreDBReseauModal* o, const TGenreTable& g, const char* classe,
                                   std::vector<std::uint8_t> modele) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared first and set only after a success, so a failed creation shows no number.
  c->SetNumeroCree(0);
  // A parameter that did not convert is reported before an inner order is built from it.
  if (o->GetErreurConversion()) return o->TraiterForme(g.Module, 11, NumeroAucun, [&] { o->ControlerConversion(); });
  // The cast is unchecked, so classe must name a creation order; Modele is its whole input.
  auto* interne = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(g, classe, o->Table(), o->GetMode()));
  interne->Modele = std::move(modele);
  TPossede<TOrdreGenreCreation> ordre(interne);
  TResultat* r = ordre->Executer();
  // A result that is not an error still counts as a creation. The number is read here, before the
  // guard frees the inner order on return.
  if (r == nullptr || !r->EstErreur()) c->SetNumeroCree(ordre->GetNumeroCree());
  return r;
}

TResultat* modificationCreerParametres(TOrdreDBReseauModal* o) {
  // Starts from zero bytes, so the weeks outside the set keep the date 0.
  std::vector<std::uint8_t> modele(sizeof(TMr), 0);
  TMr& m = *reinterpret_cast<TMr*>(modele.data());
  m.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(0));
  m.NumeroRessource = o->GetCardinal(1);
  m.GenreModification = static_cast<std::uint8_t>(o->GetCardinal(2));
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisInt64(o->GetInt64(3));
  // Infinity marks the chosen weeks as now; modificationCreer replaces it with the time when the
  // inner order runs.
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (semaines.Contient(s)) m.Dates[s - 1] = HUGE_VAL;
  return publicationsCreerDepuis(o, GenreModificationRessource, "TOrdreCreerModificationRessourceSurModele",
                                 std::move(modele));
}

TResultat* publicationCreerParametres(TOrdreDBReseauModal* o) {
  std::vector<std::uint8_t> modele(sizeof(TPu), 0);
  TPu& p = *reinterpret_cast<TPu*>(modele.data());
  // Like the modification's, with the calendar as parameter 3, which moves the weeks to 4 and the
  // date to 5.
  p.GenreRessource = static_cast<std::uint8_t>(o->GetCardinal(0));
  p.Ressource = o->GetCardinal(1);
  p.GenrePublication = static_cast<std::uint8_t>(o->GetCardinal(2));
  p.Calendrier = o->GetCardinal(3);
  const TypeDomaineHebdomadaire semaines = TMethodesDomaine::DepuisInt64(o->GetInt64(4));
  // Taken as given: infinity and refused values are dealt with by publicationCreer, on the
  // finished model.
  const double date = o->GetReel(5);
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (semaines.Contient(s)) p.Dates[s - 1] = date;
  return publicationsCreerDepuis(o, GenrePublication, "TOrdreCreerPublicationSurModele", std::move(modele));
}

// A table without a cursor counts as no table, so callers have one null to test.
TNetGenre* publicationsTable(TNetBase* base, const TGenreTable& g) {
  TNetGenre* t = TableDuGenre(base, g);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Copies sizeof(T) bytes from the record buffer, so T must be the record type of that table. On
// failure sortie is left as it was, and callers must reset it or ignore it.
template <class T>
bool publicationsLire(TNetGenre* t, std::uint32_t numero, T& sortie) {
  if (t == nullptr || !t->Existe(numero)) return false;
  // Saved after the existence test and restored on both outcomes. A return between the two calls
  // would leave the saved position on the stack.
  t->EmpilerPosition();
  const bool ok = t->AllerA(numero);
  if (ok) std::memcpy(&sortie, t->Article(), sizeof sortie);
  t->DepilerPosition();
  return ok;
}

// Merging a publication onto an existing one of the same kind, resource and calendar: every
// kind of that resource and calendar is reset to never published (the missing kinds made).
TResultat* publicationFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Null means no error, whether the record was merged or skipped.
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis == nullptr) return nullptr;
  std::vector<std::uint8_t> reseau(GenrePublication.TailleReseau);
  TPu p;
  std::string echec;
  // The numbers in the source record belong to the source base. Writing them in wire form there
  // and reading them back against the destination's base gives the numbers that hold here.
  if (!ConvertirVersReseau(GenrePublication, depuis->GetBase(), source, reseau.data(), &echec) ||
      !ConvertirVersMemoire(GenrePublication, table->GetBase(), reseau.data(), &p, &echec))
    return nullptr;  // the resource or the calendar was not copied: skipped
  TNetBase* base = table->GetBase();
  std::uint32_t numero = 0;
  // With no record of the same key, the source record is created with its own dates.
  if (ChercherPublication(base, p.GenrePublication, p.GenreRessource, p.Ressource, p.Calendrier) == 0)
    return table->Creer(&p, numero);
  // Goes over the kinds of publication, not just the source's: an HTML publication that meets an
  // existing one also resets the printed and the updated HTML ones.
  for (std::uint8_t genre = 0; genre < NombreGenresPublication; ++genre) {
    // Used only where a kind has no record yet: the source's resource and calendar, this kind, and
    // no date.
    TPu vierge = p;
    std::memset(vierge.Dates, 0, sizeof vierge.Dates);
    vierge.GenrePublication = genre;
    const std::uint32_t n = ChercherPublication(base, genre, p.GenreRessource, p.Ressource, p.Calendrier);
    TPu existante;
    // An existing record is rewritten from its own copy, not from vierge, so that it keeps its
    // ident.
    if (n != 0 && publicationsLire(table, n, existante)) {
      std::memset(existante.Dates, 0, sizeof existante.Dates);
      if (TErreur* e = table->Modifier(n, &existante)) return e;
    } else if (TErreur* e = table->Creer(&vierge, numero)) {
      return e;
    }
  }
  return nullptr;
}

using F = FormeOrdre;
// Field indexes that become the first parameters of a creation: fields 1, 2 and 3 are parameters
// 0, 1 and 2. The declared parameters follow, so the weeks are number 3 for a modification.
constexpr std::array<std::uint8_t, 3> modificationCreation{1, 2, 3};
constexpr std::array<std::uint8_t, 4> publicationCreation{1, 2, 3, pubCalendrier};
constexpr std::array modificationParametres{TProprieteDeclaree{"_DomaineTraitement", "Int64", tkInt64, nullptr, true, -1}};
constexpr std::array publicationParametres{TProprieteDeclaree{"_Domaine", "Int64", tkInt64, nullptr, true, -1},
                                           TProprieteDeclaree{"Date", "Double", tkFloat, nullptr, true, -1}};
constexpr std::span<const TChampGenre> modificationC{modificationChamps};
constexpr std::span<const TChampGenre> publicationC{publicationChamps};

// The functions below find these orders by name, so a renamed entry must be renamed there too. An
// order on an array names the unit order it applies to the records. With constinit the list is
// ready before any dynamic initialisation, so other static objects can rely on it.
constinit const TClasseOrdreGenre modificationOrdres[] = {
    {"TOrdreCreerModificationsRessourceParDefaut", &GenreModificationRessource, modificationC, F::ParDefaut},
    {"TOrdreCreerModificationRessourceSurModele", &GenreModificationRessource, modificationC, F::CreerSurModele, -1,
     nullptr, nullptr, {}, &modificationCreer},
    {"TOrdreSupprimerModificationRessource", &GenreModificationRessource, modificationC, F::Supprimer},
    {"TOrdreSupprimerTableauDeModificationsRessource", &GenreModificationRessource, modificationC,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerModificationRessource"},
    {"TOrdreCreerModificationRessource", &GenreModificationRessource, modificationC, F::Creer, -1, nullptr, nullptr,
     modificationCreation, &modificationCreerParametres, modificationParametres},
    {"TOrdreModifierDatesModificationModificationRessource", &GenreModificationRessource, modificationC, F::Unitaire,
     -1, nullptr, nullptr, {}, &modificationDates, modificationParametres},
    {"TOrdreModifierDatesModificationTableauModificationsRessource", &GenreModificationRessource, modificationC,
     F::Tableau, -1, nullptr, "TOrdreModifierDatesModificationModificationRessource", {}, nullptr,
     modificationParametres},
};

// The date orders take two parameters here, the weeks and then the date, where those of the
// modifications take the weeks alone.
constinit const TClasseOrdreGenre publicationOrdres[] = {
    {"TOrdreCreerPublicationsParDefaut", &GenrePublication, publicationC, F::ParDefaut},
    {"TOrdreCreerPublicationSurModele", &GenrePublication, publicationC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &publicationCreer},
    {"TOrdreSupprimerPublication", &GenrePublication, publicationC, F::Supprimer},
    {"TOrdreSupprimerTableauDePublications", &GenrePublication, publicationC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerPublication"},
    {"TOrdreCreerPublication", &GenrePublication, publicationC, F::Creer, -1, nullptr, nullptr, publicationCreation,
     &publicationCreerParametres, publicationParametres},
    {"TOrdreModifierDatesPublicationPublication", &GenrePublication, publicationC, F::Unitaire, -1, nullptr, nullptr,
     {}, &publicationDates, publicationParametres},
    {"TOrdreModifierDatesPublicationTableauPublications", &GenrePublication, publicationC, F::Tableau, -1, nullptr,
     "TOrdreModifierDatesPublicationPublication", {}, nullptr, publicationParametres},
};

template <class T>
bool publicationsSurModele(const TGenreTable& g, const char* classe, TNetBase* base, std::uint32_t cible,
                           const T& modele, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = publicationsTable(base, g);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(g, classe, t, mode) : nullptr;
  // The model is handed over as raw bytes, so its type must be the record type of the kind g.
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  // The order's real type decides what it receives: a creation gets the model, a unit order gets
  // the model and the record to change.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(ordre)) c->Modele.assign(p, p + sizeof modele);
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(ordre)) {
    u->Modele.assign(p, p + sizeof modele);
    u->SetNumeroCible(cible);
  }
  // ExecuterOrdreGenre is not reached without an order, so the result is cleared here.
  if (ordre == nullptr && resultat != nullptr) *resultat = nullptr;
  return ordre != nullptr && ExecuterOrdreGenre(ordre, resultat);
}

// An order of the kind on the table (a unit order on record N), its parameters set by the
// caller, run.
bool publicationsParametres(const TGenreTable& g, const char* classe, TNetBase* base, std::uint32_t numero,
                            const std::function<void(TOrdreDBReseauModal*)>& parametrer, TResultatParCode** resultat,
                            std::uint8_t mode) {
  TNetGenre* t = publicationsTable(base, g);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(g, classe, t, mode) : nullptr;
  if (ordre == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  // The number matters to unit orders; the creations pass 0.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) u->SetNumeroCible(numero);
  // The target and the parameters must be set before the run, and the order is not used again
  // after it.
  parametrer(ordre);
  return ExecuterOrdreGenre(ordre, resultat);
}

// Where a step of several hands its failure: resultat until one failure is there, then
// nowhere (dropped), so that the first one stays.
TResultatParCode** publicationsPremierEchec(TResultatParCode** resultat) {
  // Reads *resultat, so the caller must have set it to null before the first step.
  return resultat != nullptr && *resultat == nullptr ? resultat : nullptr;
}

}  // namespace

// The wire size of 432 is 16 bytes for the four leading fields plus 52 dates of 8.
constinit const TGenreTable GenreModificationRessource{
    .Nom = "MODIFICATIONRESSOURCE",
    .ClasseTable = "TNetModificationRessource",
    .Module = ModuleModificationRessource,
    .TailleMemoire = sizeof(TMr),
    .TailleReseau = 432,
    .Champs = modificationChamps,
    .Index = modificationIndex,
    .Verificateurs = modificationVerif,
    .Feminin = true,
    .Dump = modificationDump,
    .Ordres = modificationOrdres,
    .ApresDeclaration = &ApresDeclarationModificationsRessources,
    .Fusionner = &FusionnerModificationRessource,
    .TexteSuppression = "Suppression de la modificationRessource ",
    .TexteSuppressionImpossible = "Suppression impossible pour la modificationRessource ",
};

// The wire size is 8 bytes more than a modification's, for what follows the dates: the calendar at
// offset 432. The older form ends just before it.
constinit const TGenreTable GenrePublication{
    .Nom = "PUBLICATION",
    .ClasseTable = "TNetPublication",
    .Module = ModulePublication,
    .TailleMemoire = sizeof(TPu),
    .TailleReseau = 440,
    .Champs = publicationChamps,
    .Index = publicationIndex,
    .Verificateurs = publicationVerif,
    .Dump = publicationDump,
    .Anciennes = publicationAnciennes,
    .Ordres = publicationOrdres,
    .Fusionner = &publicationFusionner,
};

TNetGenre* TableModificationRessource(TNetBase* base) { return publicationsTable(base, GenreModificationRessource); }
TNetGenre* TablePublication(TNetBase* base) { return publicationsTable(base, GenrePublication); }

std::uint32_t ChercherModificationRessource(TNetBase* base, std::uint8_t genreModification, std::uint8_t genre,
                                            std::uint32_t ressource) {
  TNetGenre* t = TableModificationRessource(base);
  if (t == nullptr) return 0;
  // Only the three key fields are set, being the ones index 3 compares; 0 comes back when no table
  // is there to search.
  TMr cle;
  cle.GenreModification = genreModification;
  cle.GenreRessource = GenresRessourcesEx.Normaliser(genre);
  cle.NumeroRessource = ressource;
  return t->ChercherCle(3, &cle);
}

bool LireModificationRessource(TNetBase* base, std::uint32_t numero, TypeModificationRessource& m) {
  return publicationsLire(TableModificationRessource(base), numero, m);
}

bool CreerModificationRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                std::uint8_t genreModification, const TypeDomaineHebdomadaire& semaines,
                                TResultatParCode** resultat, std::uint8_t mode) {
  return publicationsParametres(GenreModificationRessource, "TOrdreCreerModificationRessource", base, 0,
                                [&](TOrdreDBReseauModal* o) {
                                  // The same indexes as modificationCreerParametres reads;
                                  // changing one side alone would put a value in the wrong field.
                                  o->SetCardinal(0, genre);
                                  o->SetCardinal(1, ressource);
                                  o->SetCardinal(2, genreModification);
                                  o->SetInt64(3, TMethodesDomaine::VersInt64(semaines));
                                },
                                resultat, mode);
}

bool CreerModificationRessourceSurModele(TNetBase* base, const TypeModificationRessource& modele,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return publicationsSurModele(GenreModificationRessource, "TOrdreCreerModificationRessourceSurModele", base, 0,
                               modele, resultat, mode);
}

bool ModifierDatesModificationRessource(TNetBase* base, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  // No date is given, so the chosen weeks take the current time.
  return publicationsParametres(GenreModificationRessource, "TOrdreModifierDatesModificationModificationRessource",
                                base, numero,
                                [&](TOrdreDBReseauModal* o) { o->SetInt64(0, TMethodesDomaine::VersInt64(semaines)); },
                                resultat, mode);
}

std::uint32_t ChercherPublication(TNetBase* base, std::uint8_t genrePublication, std::uint8_t genre,
                                  std::uint32_t ressource, std::uint32_t calendrier) {
  TNetGenre* t = TablePublication(base);
  if (t == nullptr) return 0;
  TPu cle;
  // The four fields of publicationCle, the calendar included: a search with another calendar does
  // not find the record.
  cle.GenrePublication = genrePublication;
  cle.GenreRessource = GenresRessourcesEx.Normaliser(genre);
  cle.Ressource = ressource;
  cle.Calendrier = calendrier;
  return t->ChercherCle(3, &cle);
}

bool LirePublication(TNetBase* base, std::uint32_t numero, TypePublication& p) {
  return publicationsLire(TablePublication(base), numero, p);
}

std::vector<std::uint32_t> PublicationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TablePublication(base);
  if (t == nullptr) return numeros;
  genre = GenresRessourcesEx.Normaliser(genre);
  // Walks the whole table, because the index key begins with the kind and ends with the calendar,
  // and neither is given here. The numbers come out in the order of the positions.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    TPu pub;
    if (publicationsLire(t, n, pub) && pub.GenreRessource == genre && pub.Ressource == ressource) numeros.push_back(n);
  }
  return numeros;
}

bool CreerPublicationSurModele(TNetBase* base, const TypePublication& modele, TResultatParCode** resultat,
                               std::uint8_t mode) {
  return publicationsSurModele(GenrePublication, "TOrdreCreerPublicationSurModele", base, 0, modele, resultat, mode);
}

bool CreerPublication(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genrePublication,
                      std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, double date,
                      TResultatParCode** resultat, std::uint8_t mode) {
  return publicationsParametres(GenrePublication, "TOrdreCreerPublication", base, 0,
                                [&](TOrdreDBReseauModal* o) {
                                  // Indexes 0 to 3 follow publicationCreation, then come the weeks
                                  // and the date, as publicationCreerParametres reads them.
                                  o->SetCardinal(0, genre);
                                  o->SetCardinal(1, ressource);
                                  o->SetCardinal(2, genrePublication);
                                  o->SetCardinal(3, calendrier);
                                  o->SetInt64(4, TMethodesDomaine::VersInt64(semaines));
                                  o->SetReel(5, date);
                                },
                                resultat, mode);
}

bool ModifierDatesPublication(TNetBase* base, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                              double date, TResultatParCode** resultat, std::uint8_t mode) {
  return publicationsParametres(GenrePublication, "TOrdreModifierDatesPublicationPublication", base, numero,
                                [&](TOrdreDBReseauModal* o) {
                                  o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
                                  o->SetReel(1, date);
                                },
                                resultat, mode);
}

bool SupprimerPublication(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TablePublication(base);
  auto* ordre = t != nullptr ? dynamic_cast<TOrdreDBReseauUnitaire*>(
                                   CreerOrdreGenre(GenrePublication, "TOrdreSupprimerPublication", t, mode))
                             : nullptr;
  if (ordre == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  ordre->SetNumeroCible(numero);
  return ExecuterOrdreGenre(ordre, resultat);
}

bool SupprimerPublicationCourante(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenrePublication, base, "TOrdreSupprimerPublication",
                                 NumeroCourantGenre(GenrePublication, base), resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool ModifierDatesPublicationCourante(TNetBase* base, const TypeDomaineHebdomadaire& semaines, double date,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  // The current record is resolved to a number first; from there on it is an ordinary change by
  // number.
  return ModifierDatesPublication(base, NumeroCourantGenre(GenrePublication, base), semaines, date, resultat, mode);
}

bool ModifierDatesTableauPublications(TNetBase* base, const std::vector<std::uint32_t>& publications,
                                      const TypeDomaineHebdomadaire& semaines, double date,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  // One order covers the list, with the same weeks and date for the publications in it.
  return ExecuterSurTableauGenre(GenrePublication, base, "TOrdreModifierDatesPublicationTableauPublications",
                                 publications, resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetInt64(0, TMethodesDomaine::VersInt64(semaines));
                                   o->SetReel(1, date);
                                 });
}

bool PublierRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genresPublication,
                      std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines, double date,
                      TResultatParCode** resultat, std::uint8_t mode) {
  // publicationsPremierEchec needs this null to recognise the first failure.
  if (resultat != nullptr) *resultat = nullptr;
  bool succes = true;
  std::vector<std::uint32_t> existantes;
  for (std::uint8_t k = 0; k < NombreGenresPublication; ++k) {
    // Bit k stands for kind k: 5 is binary 101 and selects 0 and 2, printing and updated HTML.
    if ((genresPublication & (1u << k)) == 0) continue;
    if (const std::uint32_t n = ChercherPublication(base, k, genre, ressource, calendrier); n != 0) {
      existantes.push_back(n);
      continue;
    }
    // A failure does not stop the loop: the other kinds are still handled, the first error is kept
    // and the answer is false at the end.
    if (!CreerPublication(base, genre, ressource, k, calendrier, semaines, date, publicationsPremierEchec(resultat),
                          mode))
      succes = false;
  }
  // The existing publications are dated together in one order. Those just created already have
  // their date and are not in this list.
  if (!existantes.empty()) {
    if (!ModifierDatesTableauPublications(base, existantes, semaines, date, publicationsPremierEchec(resultat), mode))
      succes = false;
  }
  return succes;
}

bool RedaterPublicationsDeCalendrier(TNetBase* base, std::uint32_t calendrier, std::uint8_t genresPublication,
                                     const TypeDomaineHebdomadaire& semaines, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TablePublication(base);
  if (t == nullptr) return false;
  std::vector<std::uint32_t> publications;
  for (std::uint8_t k = 0; k < NombreGenresPublication; ++k) {
    // Tested before the walk, because the table is read through once for each selected kind.
    if ((genresPublication & (1u << k)) == 0) continue;
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
      TPu pub;
      // The calendar must be equal, 0 included: passing 0 selects the publications without a
      // calendar, not those of every calendar.
      if (publicationsLire(t, n, pub) && pub.GenrePublication == k && pub.Calendrier == calendrier)
        publications.push_back(n);
    }
  }
  // Having nothing to change is a success. The date 0 puts the weeks back to never published,
  // which PublicationPerimee reports as out of date.
  return publications.empty() || ModifierDatesTableauPublications(base, publications, semaines, 0, resultat, mode);
}

void MettreAJourPublicationsDePeriodes(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                                       const TypeDomaineHebdomadaire& b, const TypeDomaineHebdomadaire& c,
                                       const TypeDomaineHebdomadaire& d, std::uint8_t mode) {
  // x lies within y when nothing of x is left once y is taken away.
  const auto inclus = [](const TypeDomaineHebdomadaire& x, const TypeDomaineHebdomadaire& y) {
    return (x - y).EstVide();
  };
  // The weeks that a period gained or lost: a = {1, 2} and b = {1, 2, 3} give {3}, while a = {1,
  // 2, 3} and b = {1} give {2, 3}. Equal sets give none.
  const TypeDomaineHebdomadaire e = inclus(a, b) ? b - a : a - b;
  // The same difference for the other pair, with d in the place of a and c in the place of b.
  const TypeDomaineHebdomadaire f = inclus(d, c) ? c - d : d - c;
  // One bit per kind, in the form RedaterPublicationsDeCalendrier expects, so that kinds can be
  // joined with |.
  constexpr std::uint8_t html = 1u << PublicationHTML;
  constexpr std::uint8_t actualise = 1u << PublicationActualiseHTML;
  constexpr std::uint8_t impression = 1u << PublicationImpression;
  (void)RedaterPublicationsDeCalendrier(base, calendrier, html, e, nullptr, mode);  // no result asked
  // An empty b extends the change to the HTML publications without a calendar.
  if (b.EstVide()) (void)RedaterPublicationsDeCalendrier(base, 0, html, e, nullptr, mode);
  (void)RedaterPublicationsDeCalendrier(base, 0, actualise, e, nullptr, mode);
  if (f != e) {
    (void)RedaterPublicationsDeCalendrier(base, calendrier, html, f, nullptr, mode);
    (void)RedaterPublicationsDeCalendrier(base, 0, impression | actualise, f, nullptr, mode);
  }
}

// Gathers the publication's dates, the kinds of modification that count and the resources tied to
// this one, then answers true at the first requested week that has no publication date or a
// modification later than it. One changed class can therefore make a pupil's publication out of
// date.
bool PublicationPerimee(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t genrePublication,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier) {
  genre = GenresRessourcesEx.Normaliser(genre);
  TPu publication;
  const std::uint32_t n = ChercherPublication(base, genrePublication, genre, ressource, calendrier);
  // A publication that does not exist is treated as one with no date, so any requested week makes
  // it out of date. Only the dates are cleared, as nothing else of the record is read below.
  if (n == 0 || !LirePublication(base, n, publication)) std::memset(publication.Dates, 0, sizeof publication.Dates);
  // The kinds of modification that matter: 0, and 1 for the update of an HTML publication.
  std::vector<std::uint8_t> genresModification{0};
  if (genrePublication == PublicationActualiseHTML) genresModification.push_back(1);
  // The resource and those tied to it (a pupil or a guardian alone).
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources{{genre, ressource}};
  IRessourcesRelations* liens = base != nullptr && base->Contexte() != nullptr
                                    ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                    : nullptr;
  // Limits this walk to the genres numbered below the pupil; a pupil's links come from the class
  // service further down. Without the service the resource stands alone.
  if (liens != nullptr && genre < GenreExEleve) {
    TOptionsRessourcesLiees options;
    // The options depend on the genre asked for: a group sets one, a class and a class part set
    // two each.
    if (genre == GenreExGroupe) options.PartiesComposantesLiens = true;
    if (genre == GenreExClasse) options.GroupesContenant = options.PartiesComposantesLiens = true;
    if (genre == GenreExPartieDeClasse) options.GroupesContenant = options.ClasseDePartie = true;
    (void)liens->ParcourirRessourcesLiees(genre, ressource, options, [&](std::uint8_t g, std::uint32_t r) {
      // The resource is already first in the list, so it is not added again if the walk meets it.
      if (g != genre || r != ressource) ressources.emplace_back(g, r);
      return false;
    });
  }
  // A pupil: its class and its class parts (a guardian alone).
  if (IRessourcesClasses* classes = RessourcesClasses(base); classes != nullptr && genre == GenreExEleve) {
    // Class 0 means the pupil has none, and adds nothing.
    if (const std::uint32_t classe = classes->ClasseDeLEleve(ressource); classe != 0)
      ressources.emplace_back(GenreExClasse, classe);
    for (std::uint32_t partie : classes->PartiesDeLEleve(ressource)) ressources.emplace_back(GenreExPartieDeClasse, partie);
  }
  for (const auto& [g, r] : ressources)
    for (std::uint8_t gm : genresModification) {
      TMr modification;
      const std::uint32_t m = ChercherModificationRessource(base, gm, g, r);
      // Without a modification record the dates are 0, so only a missing publication date can make
      // the answer true for that resource.
      if (m == 0 || !LireModificationRessource(base, m, modification)) std::memset(modification.Dates, 0, sizeof modification.Dates);
      for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
        if (!semaines.Contient(s)) continue;
        const double publiee = publication.Dates[s - 1];
        // Strictly earlier: published at 100.5 and modified at 100.75 is out of date, while two
        // equal dates are up to date.
        if (publiee == 0 || publiee < modification.Dates[s - 1]) return true;
      }
    }
  // Also the answer when semaines holds no week, since no date is then compared.
  return false;
}

bool PublicationPerimeeCourante(TNetBase* base, std::uint8_t genre, std::uint8_t genrePublication,
                                const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  const std::uint32_t courante = classes != nullptr ? classes->NumeroCourant(GenresRessourcesEx.Normaliser(genre)) : 0;
  return PublicationPerimee(base, genre, courante, genrePublication, semaines, calendrier);
}

bool PublicationAJour(TNetBase* base, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                      std::uint8_t genrePublication, std::uint32_t calendrier) {
  // The exact opposite of PublicationPerimeeCourante for the same resource; note that the weeks
  // and the kind change places between the two parameter lists.
  return !PublicationPerimeeCourante(base, genre, genrePublication, semaines, calendrier);
}

std::string TexteGenrePublication(std::uint8_t genrePublication) {
  // Indexed by the kind's number, the same number that gives the bit in the masks. A value past
  // the last kind gives an empty text and does not read beyond the array.
  static constexpr const char* textes[] = {"Impression", "HTML", "Actualise HTML"};
  return genrePublication < NombreGenresPublication ? textes[genrePublication] : "";
}

void DessinerEtatPublication(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                             std::uint8_t genrePublication, const TypeDomaineHebdomadaire& semaines,
                             std::uint32_t calendrier, ICanevasPublication& canevas, std::int32_t gauche,
                             std::int32_t haut, std::int32_t droite, std::int32_t bas, bool selectionne) {
  // The background is drawn in both cases, so an image from an earlier drawing is covered once the
  // publication is up to date.
  canevas.Remplir(gauche, haut, droite, bas, selectionne);
  if (!PublicationPerimee(base, genre, ressource, genrePublication, semaines, calendrier)) return;
  std::int32_t largeur = 0, hauteur = 0;
  canevas.TailleImage("ImprimanteRouge", largeur, hauteur);
  // Centres the image: between 10 and 110, a width of 16 gives 10 + (100 - 16) / 2 = 52. An image
  // larger than the cell gets a negative margin and sticks out on both sides.
  canevas.DessinerImage("ImprimanteRouge", gauche + (droite - gauche - largeur) / 2, haut + (bas - haut - hauteur) / 2);
}

// Registers the two kind tables, each of which brings its order classes along through its Ordres
// entry.
void InitialiserPublications() {
  (void)EnregistrerGenre(GenreModificationRessource);
  (void)EnregistrerGenre(GenrePublication);
}

}  // namespace brevanor
