/*
 * Carries a change of a session's dates, hours or school year through to its councils, their
 * courses and the unavailabilities, which are held as place numbers counted from the session's
 * first day. Separate functions do the arithmetic; the orders listed in cscOrdres read the old
 * records, apply it and write through sub-orders started by cscExecuter. The public procedures
 * fill the orders' parameters by index, two of them after testing whether placed councils would
 * fall out. The orders are asked for by name, so InitialiserOrdresConseilsRencontres must have
 * registered them first.
 */
#include "meetings/councils/CascadesSessionConseil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/Modules.h"
#include "core/objects/Serialisation.h"
#include "kernel/Traduire.h"
#include "meetings/councils/OrdresConseilsDeClasse.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using F = FormeOrdre;

// The states that count as placed. The place itself can still be PlaceConseilNonPlace in such a
// state, so code that computes with it tests both.
bool cscPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Division rounded down, where C++ rounds towards zero: -7 by 2 gives -4 here and not -3. The
// divisor must not be 0.
std::int64_t cscDivBas(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

// ---------------------------------------------------------------------------
// The arithmetic of a change of hours

THorairesSession DecalageHoraire(std::uint32_t a, std::uint32_t b, std::uint32_t q, std::uint32_t placeRelative,
                                 std::uint32_t g, std::uint32_t placesAvant) {
  // The old start of the day, held in grid steps, is first brought to the new resolution so that
  // it can be subtracted from the new start. With placeRelative 64, g 4 and q 2 the old start is
  // 32; for a = 34 and b = 42 the offset is 2 and the day has 8 places. A positive offset means
  // that the day begins later, a negative one that it begins earlier.
  THorairesSession h;
  const std::int64_t debut = g != 0 ? cscDivBas(static_cast<std::int64_t>(q) * placeRelative, g) : 0;
  h.Decalage = static_cast<std::int64_t>(a) - debut;
  // The end b is exclusive. An end at or before the start gives a day of 0 places, for which
  // RedecouperPlageHoraire returns no piece.
  h.PlacesParJour = b > a ? b - a : 0;
  // The two resolutions are filled only when they really differ; otherwise they keep their
  // defaults and DeplacerConseilHoraire skips its conversion.
  if (placesAvant != 0 && q != 0 && placesAvant != q) h.ResolutionAvant = placesAvant, h.ResolutionApres = q;
  return h;
}

// Works on a copy and writes nothing, so that the order and the test made beforehand in
// ModifierPlageHoraireSessionConseil share one rule for which councils lose their place.
TConseilHoraire DeplacerConseilHoraire(TConseilHoraire c, std::uint32_t d, std::uint32_t jours,
                                       const THorairesSession& h) {
  // The resolution is converted before the shift, since the offset and the new day length are
  // counted in new places. The conversion of the council still needs the old day length, which is
  // why d is replaced only after it.
  if (const std::uint32_t p = h.ResolutionAvant, q = h.ResolutionApres; p != 0 && q != 0 && p != q && d != 0) {
    const std::uint32_t jour = ConvertirResolution({0, 0}, d, p, q).PlacesParJour;
    ConvertirConseilResolution(cscPlace(c.Etat) && c.Place != PlaceConseilNonPlace, c.Place, c.Duree, d, p, q);
    d = jour;
  }
  const std::int64_t l = h.PlacesParJour;
  if (cscPlace(c.Etat) && d != 0 && c.Place != PlaceConseilNonPlace) {
    const std::int64_t jour = c.Place / d;
    // The place is split into a day and a place in that day, and only the latter is shifted. With
    // d = 10, an offset of 2 and 8 new places, place 25 with duration 2 is day 2, place 5; it
    // becomes place 3 of that day, hence 2 * 8 + 3 = 19. Place 21 would give -1 and the council
    // loses its place. The whole duration has to fit in the same day.
    const std::int64_t x = static_cast<std::int64_t>(c.Place % d) - h.Decalage;
    if (x >= 0 && x + c.Duree <= l && jour < jours)
      c.Place = static_cast<std::uint32_t>(jour * l + x);
    else
      c.Etat = EC_NonPlace;
  } else if (cscPlace(c.Etat)) {
    // A placed state without a usable place, or with a day length of 0, cannot be shifted and
    // becomes unplaced.
    c.Etat = EC_NonPlace;
  }
  // The cap comes after the fit test, so a placed council that is too long is unplaced first and
  // then shortened. It applies to unplaced councils too, so that they can be placed in the new
  // day.
  c.Duree = static_cast<std::uint32_t>(std::min<std::int64_t>(l, c.Duree));
  // Keeps state and place consistent: a council in an unplaced state leaves here with
  // PlaceConseilNonPlace.
  if (!cscPlace(c.Etat)) c.Place = PlaceConseilNonPlace;
  return c;
}

// Both ends of the range are inclusive. It is cut day by day because the days change length, so
// one range can become several. With d = 10, 8 new places and an offset of 2, the range 5 to 23
// gives 3 to 7 on day 0, 8 to 15 on day 1 and 16 to 17 on day 2.
std::vector<TPlagePlaces> RedecouperPlageHoraire(TPlagePlaces plage, std::uint32_t d, std::uint32_t jours,
                                                 const THorairesSession& h) {
  std::vector<TPlagePlaces> pieces;
  const std::int64_t l = h.PlacesParJour, sh = h.Decalage;
  if (d == 0 || l == 0 || plage.Debut > plage.Fin) return pieces;
  const TResolutionConvertie convertie = ConvertirResolution(plage, d, h.ResolutionAvant, h.ResolutionApres);
  plage = convertie.Plage;
  d = convertie.PlacesParJour;
  const std::int64_t premier = plage.Debut / d, dernier = plage.Fin / d;
  // Days past the session's number of days are dropped, even if the stored range reaches further.
  for (std::int64_t i = premier; i <= dernier && i < jours; ++i) {
    // The first and last days use the range's own ends, the days between run from end to end of
    // the old day. If the day now begins one place earlier, the offset is -1 and such a day starts
    // at 1: the added place was not covered before and stays free.
    const std::int64_t f = i == premier ? std::max<std::int64_t>(0, plage.Debut % d - sh) : std::max<std::int64_t>(0, -sh);
    const std::int64_t g = i == dernier ? std::min<std::int64_t>(l - 1, plage.Fin % d - sh)
                                        : std::min<std::int64_t>(l - 1, static_cast<std::int64_t>(d) - sh - 1);
    // Nothing is left of a day whose covered places all lie in the hours taken away.
    if (f >= l || g < 0 || f > g) continue;
    pieces.push_back({static_cast<std::uint32_t>(i * l + f), static_cast<std::uint32_t>(i * l + g)});
  }
  return pieces;
}

// ---------------------------------------------------------------------------
// Dates

std::uint32_t JoursOuvresEntre(TNetBase* base, double debut, double fin) {
  // Both ends count, and a start after the end gives 0. A day is open when JourDeSession, counting
  // from that day to itself, answers 0.
  const TGrilleSemaine grille = GrilleDeBase(base);
  std::uint32_t n = 0;
  for (double d = std::floor(debut); d <= std::floor(fin); d += 1) n += JourDeSession(grille, d, d) == 0 ? 1 : 0;
  return n;
}

// Sorts the placed councils whose date would fall outside the new dates. An imposed one goes to
// Verrouilles, unless tousLesConseils is set, in which case it joins those to be unplaced.
TConseilsHorsDates ConseilsHorsDates(TNetBase* base, std::uint32_t session, double debut, double fin,
                                     bool tousLesConseils) {
  TConseilsHorsDates hors;
  TypeSessionConseil s;
  // A day length of 0 is refused here because the place is divided by it below.
  if (!TSessionConseil::LireArticle(base, session, s) || s.DureeParJour == 0) return hors;
  const TGrilleSemaine grille = GrilleDeBase(base);
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    TypeCours cours;
    if (!TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), cours) || !cscPlace(cours.Etat) ||
        cours.Place == PlaceConseilNonPlace)
      continue;
    // The whole quotient is the session day: place 25 with 10 places a day is day 2. The date
    // comes from the session's stored start, so this must run before the new dates are written.
    const double jour = DateJourSession(grille, s.DateDebut, cours.Place / s.DureeParJour);
    if (jour >= std::floor(debut) && jour <= std::floor(fin)) continue;
    (tousLesConseils || cours.Etat != EC_Impose ? hors.ADepositionner : hors.Verrouilles).push_back(conseil);
  }
  return hors;
}

namespace {

// ---------------------------------------------------------------------------
// Sub-orders run inside an order: locally, in its mode, their refusal raised so that the
// order's TraiterForme gives it under its own code and the order path undoes the whole order.

void cscExecuter(TOrdreDBReseauModal* o, const TGenreTable& genre, std::string_view classe, std::uint32_t cible,
                 const std::function<void(TOrdreDBReseauModal*)>& parametres,
                 const std::vector<std::uint32_t>* tableau = nullptr) {
  // A missing table or cursor is raised as code 4 on the target, as is an order that cannot be
  // created, so the calling order fails instead of skipping the step.
  TNetGenre* t = TableDuGenre(o->Base(), genre);
  if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(4, cible);
  // The numbers are copied into a list that lives until this function returns, thus through the
  // execution of the order that receives it.
  auto liste = CreerPossede<TArrayOfNumero>();
  if (tableau != nullptr)
    for (const std::uint32_t n : *tableau) (void)liste->Ajouter(n);
  TOrdreDBReseauModal* u = CreerOrdreGenre(genre, classe, t, o->GetMode(), tableau != nullptr ? liste.get() : nullptr);
  if (u == nullptr) LeverErreurParCode(4, cible);
  if (parametres) parametres(u);
  // Only a unit order with a target number runs on that target. Array orders, and orders called
  // with target 0 that find their records from their parameters, run without one.
  if (auto* unitaire = dynamic_cast<TOrdreDBReseauUnitaire*>(u); unitaire != nullptr && cible != 0)
    unitaire->ExecuterEnLocalSur(cible);
  else
    u->ExecuterEnLocal();
}

void cscEtatCours(TOrdreDBReseauModal* o, std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                  std::uint32_t duree) {
  cscExecuter(o, GenreCours, "TOrdreModifierEtatConseilPlaceEtDureeConseilCours", cours, [&](TOrdreDBReseauModal* u) {
    u->SetCardinal(0, etat);
    u->SetCardinal(1, place);
    u->SetCardinal(2, duree);
  });
}

void cscSupprimerIndispoConseil(TOrdreDBReseauModal* o, std::uint32_t numero) {
  cscExecuter(o, GenreIndisponibiliteConseil, "TOrdreSupprimerIndisponibiliteConseil", numero,
              [](TOrdreDBReseauModal* u) { u->SetBooleen(0, false); });
}
void cscPlacesIndispoConseil(TOrdreDBReseauModal* o, std::uint32_t numero, TPlagePlaces p) {
  cscExecuter(o, GenreIndisponibiliteConseil, "TOrdreModifierPlacesIndisponibiliteConseil", numero,
              [p](TOrdreDBReseauModal* u) {
                u->SetCardinal(0, p.Debut);
                u->SetCardinal(1, p.Fin);
              });
}
// Target 0, because the order is given a council and a range and not the number of an
// unavailability. The range is inclusive and may touch several records or none.
void cscEnleverIndispoConseil(TOrdreDBReseauModal* o, std::uint32_t conseil, TPlagePlaces p) {
  cscExecuter(o, GenreIndisponibiliteConseil, "TOrdreEnleverIndisponibiliteAuConseil", 0, [&](TOrdreDBReseauModal* u) {
    u->SetCardinal(0, conseil);
    u->SetCardinal(1, p.Debut);
    u->SetCardinal(2, p.Fin);
  });
}
void cscSupprimerIndispoParticipant(TOrdreDBReseauModal* o, std::uint32_t numero) {
  cscExecuter(o, GenreIndisponibiliteParticipantConseil, "TOrdreSupprimerIndisponibiliteParticipantConseil", numero,
              [](TOrdreDBReseauModal* u) { u->SetBooleen(0, false); });
}
void cscPlacesIndispoParticipant(TOrdreDBReseauModal* o, std::uint32_t numero, TPlagePlaces p) {
  cscExecuter(o, GenreIndisponibiliteParticipantConseil, "TOrdreModifierPlacesIndisponibiliteParticipantConseil",
              numero, [p](TOrdreDBReseauModal* u) {
                u->SetCardinal(0, p.Debut);
                u->SetCardinal(1, p.Fin);
              });
}

// A record created from a model inside the order; its refusal raised.
template <class T>
void cscCreer(TOrdreDBReseauModal* o, const TGenreTable& genre, std::string_view classe, const T& modele,
              std::uint32_t module) {
  std::uint32_t cree = 0;
  TResultatParCode::LeverSiErreur(CreerSurModeleDansOrdre(o, genre, classe, &modele, module, cree));
}

// The session's dates, days and places written at once from its record (the field orders of
// the dates and of the counts carry only their first value).
void cscDatesSession(TOrdreDBReseauModal* o, std::uint32_t session, double debut, double fin, std::uint32_t jours,
                     std::uint32_t duree) {
  // The whole record is read and sent back as a model, so that the fields not set here keep their
  // values.
  TypeSessionConseil s;
  if (!TSessionConseil::LireArticle(o->Base(), session, s)) LeverErreurParCode(3, session);
  s.DateDebut = debut;
  s.DateFin = fin;
  s.JoursDansSession = static_cast<std::int32_t>(jours);
  // Keeps the total equal to days times places per day: 5 days of 10 places give 50.
  s.PlacesDansSession = static_cast<std::int32_t>(jours * duree);
  cscExecuter(o, GenreSessionConseil, "TOrdreModifierSessionConseilSurModele", session, [&](TOrdreDBReseauModal* u) {
    auto& modele = static_cast<TOrdreGenreUnitaire*>(u)->Modele;
    // The buffer must have the record's size before the bytes are copied into it.
    modele.resize(sizeof s);
    std::memcpy(modele.data(), &s, sizeof s);
  });
}

// The unchecked cast holds because the functions that call this are registered as unit orders in
// cscOrdres; an array order must not use it.
std::uint32_t cscCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

TypeSessionConseil cscSessionLue(TOrdreDBReseauModal* o, std::uint32_t n) {
  // The order has to stand on the record before its buffer is read. The caller gets a copy, so its
  // old values stay at hand while sub-orders write.
  o->AllerAExistant(n);
  TypeSessionConseil s;
  std::memcpy(&s, o->Tampon(), sizeof s);
  return s;
}

// ---------------------------------------------------------------------------
// The councils' own cascades (module 15, code 4)

struct TConseilLu {
  TypeConseilDeClasse Conseil;
  TypeCours Cours;
  TypeSessionConseil Session;
};
// Reads the council with its course and session. A missing course is always refused with code 30.
// A missing session is refused with code 58 only when session is true; with false the caller must
// not rely on the Session field.
TConseilLu cscConseilLu(TOrdreDBReseauModal* o, std::uint32_t n, bool session) {
  o->AllerAExistant(n);
  TConseilLu lu;
  std::memcpy(&lu.Conseil, o->Tampon(), sizeof lu.Conseil);
  TNetBase* base = o->Base();
  if (!TCours::Lire(base, lu.Conseil.Cours, lu.Cours)) LeverErreurParCode(30, lu.Conseil.Cours);
  if (!TSessionConseil::LireArticle(base, lu.Conseil.Session, lu.Session) && session)
    LeverErreurParCode(58, lu.Conseil.Session);
  return lu;
}

// The session's first day moves by ds open days and its last by de, to the days debut and fin:
// the council keeps its date, its unavailabilities theirs; what falls outside the new days goes.
TResultat* cscConseilSurPlageDates(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cscCible(o);
  const double debut = o->GetDateHeure(0), fin = o->GetDateHeure(1);
  const std::int64_t ds = o->GetEntier(2), de = o->GetEntier(3);
  return o->TraiterForme(ModuleConseilDeClasse, 4, n, [&] {
    const TConseilLu lu = cscConseilLu(o, n, true);
    // Past this point everything writes; an order without writing stops after the reads and their
    // refusals.
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    // Signed 64-bit values are used because the shifts can go below 0 while the stored places are
    // unsigned. A negative place count is taken as 0.
    const std::int64_t v = lu.Session.DureeParJour, p = std::max<std::int32_t>(lu.Session.PlacesDansSession, 0);
    // With 10 places a day and 50 in all, a start one open day later and an end one open day
    // earlier leave 50 - 10 - 10 = 30 places.
    const std::int64_t nouvelles = std::max<std::int64_t>(0, p - ds * v + de * v);
    // The place number moves against the start so that the date stays: with ds = 1 and 10 places a
    // day, place 25 becomes 15, while place 5 becomes -5 and is lost. With ds = 0 the numbers are
    // unchanged and nothing is written.
    if (cscPlace(lu.Cours.Etat) && ds != 0) {
      const std::int64_t place = static_cast<std::int64_t>(lu.Cours.Place) - ds * v;
      if (lu.Cours.Place == PlaceConseilNonPlace || place < 0 || place + lu.Cours.Duree > nouvelles)
        cscEtatCours(o, lu.Conseil.Cours, EC_NonPlace, PlaceConseilNonPlace, lu.Cours.Duree);
      else
        cscEtatCours(o, lu.Conseil.Cours, lu.Cours.Etat, static_cast<std::uint32_t>(place), lu.Cours.Duree);
    }
    // Takes an inclusive range in the old numbering, cuts it at 0 and ignores it when it is empty
    // or the session has no places.
    const auto enlever = [&](std::int64_t a, std::int64_t b) {
      a = std::max<std::int64_t>(a, 0);
      if (p > 0 && a <= b) cscEnleverIndispoConseil(o, n, {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)});
    };
    // The removed days are cleared before the shift, while the unavailabilities still have their
    // old numbers. With 10 places a day and 50 in all, ds = 2 clears 0 to 19 and de = -1 clears 40
    // to 49. If the new dates no longer meet the old ones, the whole session is cleared.
    if (ds > 0) enlever(0, std::floor(debut) > std::floor(lu.Session.DateFin) ? p - 1 : std::min(ds * v, p) - 1);
    if (de < 0) enlever(std::floor(fin) >= std::floor(lu.Session.DateDebut) ? p + de * v : 0, p - 1);
    // With the same first day the remaining unavailabilities already have the right numbers.
    if (ds == 0) return;
    for (const std::uint32_t i : TIndisponibiliteConseil::DeConseil(base, n)) {
      TypeIndisponibiliteConseil a;
      if (!TIndisponibiliteConseil::LireArticle(base, i, a)) continue;
      // What is left is shifted like the council and cut to the new places: with ds = 1 and 10
      // places a day, 15 to 24 becomes 5 to 14. A range that ends before 0 or starts past the new
      // end is deleted.
      const std::int64_t b = static_cast<std::int64_t>(a.PlaceDebut) - ds * v;
      const std::int64_t f = std::min<std::int64_t>(static_cast<std::int64_t>(a.PlaceFin) - ds * v, nouvelles - 1);
      if (f < 0 || b > f)
        cscSupprimerIndispoConseil(o, i);
      else
        cscPlacesIndispoConseil(o, i, {static_cast<std::uint32_t>(std::max<std::int64_t>(b, 0)), static_cast<std::uint32_t>(f)});
    }
  });
}

// A new school year of `places` places: the council loses its place when asked or when it ends
// past them; its unavailabilities are cut at the new end.
TResultat* cscConseilSurAnneeScolaire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cscCible(o);
  const bool depositionner = o->GetBooleen(0);
  const std::int64_t places = o->GetCardinal(1);
  return o->TraiterForme(ModuleConseilDeClasse, 4, n, [&] {
    const TConseilLu lu = cscConseilLu(o, n, false);
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    // A council that ends exactly on the last place stays: with 50 places, place 45 and duration 5
    // fit, duration 6 does not. When asked to unplace, the state is written whatever it was
    // before.
    if (depositionner ||
        (cscPlace(lu.Cours.Etat) && (lu.Cours.Place == PlaceConseilNonPlace ||
                                     places < static_cast<std::int64_t>(lu.Cours.Place) + lu.Cours.Duree)))
      cscExecuter(o, GenreCours, "TOrdreModifierEtatConseilCoursConseil", lu.Conseil.Cours,
                  [](TOrdreDBReseauModal* u) { u->SetCardinal(0, EC_NonPlace); });
    for (const std::uint32_t i : TIndisponibiliteConseil::DeConseil(base, n)) {
      TypeIndisponibiliteConseil a;
      if (!TIndisponibiliteConseil::LireArticle(base, i, a)) continue;
      // With 50 places, a range from 50 on is deleted, and one from 45 to 60 loses 50 to 60 and
      // keeps 45 to 49.
      if (a.PlaceDebut >= places)
        cscSupprimerIndispoConseil(o, i);
      else if (a.PlaceFin >= places)
        cscEnleverIndispoConseil(o, n, {static_cast<std::uint32_t>(places), a.PlaceFin});
    }
  });
}

// ---------------------------------------------------------------------------
// The sessions' cascades (module 142, code 4)

TResultat* cscSessionSurPlageDates(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cscCible(o);
  const double debut = std::floor(o->GetDateHeure(0)), fin = std::floor(o->GetDateHeure(1));
  const bool tous = o->GetBooleen(2);
  return o->TraiterForme(ModuleSessionConseil, 4, n, [&] {
    const TypeSessionConseil s = cscSessionLue(o, n);
    TNetBase* base = o->Base();
    // Computed first because it reads the session's old start from the database. Those councils
    // are unplaced before the councils' own order runs, which then finds nothing to shift for
    // them.
    const TConseilsHorsDates hors = ConseilsHorsDates(base, n, debut, fin, tous);
    if (!hors.ADepositionner.empty()) {
      // The state belongs to the course, so council numbers are turned into course numbers and
      // changed by one array order.
      std::vector<std::uint32_t> cours;
      for (const std::uint32_t c : hors.ADepositionner) cours.push_back(TConseilDeClasse::CoursDe(base, c));
      cscExecuter(o, GenreCours, "TOrdreModifierEtatConseilTableauCoursConseils", 0,
                  [](TOrdreDBReseauModal* u) { u->SetCardinal(0, EC_NonPlace); }, &cours);
    }
    // The shifts count open days, not calendar days, since closed days have no places. Moving the
    // start from Monday to Wednesday counts Monday and Tuesday, so ds is 2 if both are open; the
    // reverse move gives -2. For the end, Wednesday to Friday counts Thursday and Friday, so de is
    // 2. A move over closed days alone gives 0.
    const double ancienDebut = std::floor(s.DateDebut), ancienneFin = std::floor(s.DateFin);
    const std::int64_t ds = debut == ancienDebut ? 0
                            : debut > ancienDebut ? JoursOuvresEntre(base, ancienDebut, debut - 1)
                                                  : -static_cast<std::int64_t>(JoursOuvresEntre(base, debut, ancienDebut - 1));
    const std::int64_t de = fin == ancienneFin ? 0
                            : fin > ancienneFin ? JoursOuvresEntre(base, ancienneFin + 1, fin)
                                                : -static_cast<std::int64_t>(JoursOuvresEntre(base, fin + 1, ancienneFin));
    // Must run while the session record still has its old dates and place count, which
    // cscConseilSurPlageDates reads. The array order is not started for a session without
    // councils.
    if (const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(base, n); !conseils.empty())
      cscExecuter(o, GenreConseilDeClasse, "TOrdreTraiterTableauConseilsSurModificationPlageDates", 0,
                  [&](TOrdreDBReseauModal* u) {
                    u->SetDateHeure(0, debut);
                    u->SetDateHeure(1, fin);
                    u->SetEntier(2, static_cast<std::int32_t>(ds));
                    u->SetEntier(3, static_cast<std::int32_t>(de));
                  }, &conseils);
    const std::uint32_t jours = JoursOuvresEntre(base, debut, fin);
    const std::int64_t v = s.DureeParJour, places = v * jours;
    for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(base, n)) {
      TypeIndisponibiliteParticipantConseil a;
      if (!TIndisponibiliteParticipantConseil::LireArticle(base, i, a)) continue;
      // One shift and one cut do the work for participants. With 10 places a day, 3 new days and
      // ds = 1, the range 5 to 34 becomes -5 to 24, stored as 0 to 24. Unchanged ranges are not
      // written.
      const std::int64_t b = static_cast<std::int64_t>(a.PlaceDebut) - ds * v;
      const std::int64_t f = std::min<std::int64_t>(static_cast<std::int64_t>(a.PlaceFin) - ds * v, places - 1);
      if (f < 0 || b > f)
        cscSupprimerIndispoParticipant(o, i);
      else if (b != a.PlaceDebut || f != a.PlaceFin)
        cscPlacesIndispoParticipant(o, i, {static_cast<std::uint32_t>(std::max<std::int64_t>(b, 0)), static_cast<std::uint32_t>(f)});
    }
    // The session comes last, since the steps above depend on its old record.
    if (o->AvecEcriture()) cscDatesSession(o, n, debut, fin, jours, s.DureeParJour);
  });
}

TResultat* cscSessionSurPlageHoraire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cscCible(o);
  const std::uint32_t a = o->GetCardinal(0), b = o->GetCardinal(1), q = o->GetCardinal(2);
  return o->TraiterForme(ModuleSessionConseil, 4, n, [&] {
    const TypeSessionConseil s = cscSessionLue(o, n);
    TNetBase* base = o->Base();
    // The offset is measured against the session's stored start and resolution, which therefore
    // have to be the old ones when this order runs.
    const THorairesSession h =
        DecalageHoraire(a, b, q, s.PlaceRelativeAZoZ, GrilleDeBase(base).PasParHeure, s.PlacesParSequence);
    const std::uint32_t d = s.DureeParJour, jours = static_cast<std::uint32_t>(std::max(s.JoursDansSession, 0));
    for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, n)) {
      const std::uint32_t numero = TConseilDeClasse::CoursDe(base, conseil);
      TypeCours cours;
      if (!TCours::Lire(base, numero, cours)) continue;
      const TConseilHoraire avant{cours.Etat, cours.Place, cours.Duree};
      const TConseilHoraire apres = DeplacerConseilHoraire(avant, d, jours, h);
      // Courses that come out the same are not written.
      if (apres != avant) cscEtatCours(o, numero, apres.Etat, apres.Place, apres.Duree);
    }
    for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(base, n)) {
      TypeIndisponibiliteParticipantConseil article;
      if (!TIndisponibiliteParticipantConseil::LireArticle(base, i, article)) continue;
      // The old record is deleted and its pieces created anew, because one range can give several
      // pieces or none. The copy read just before supplies the other fields of each piece.
      cscSupprimerIndispoParticipant(o, i);
      for (const TPlagePlaces& p : RedecouperPlageHoraire({article.PlaceDebut, article.PlaceFin}, d, jours, h)) {
        TypeIndisponibiliteParticipantConseil copie = article;
        copie.PlaceDebut = p.Debut;
        copie.PlaceFin = p.Fin;
        cscCreer(o, GenreIndisponibiliteParticipantConseil, "TOrdreCreerIndisponibiliteParticipantConseilSurModele",
                 copie, ModuleIndisponibiliteParticipantConseil);
      }
    }
    // Same treatment for the councils' own unavailabilities, reached through each council of the
    // session.
    for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, n))
      for (const std::uint32_t i : TIndisponibiliteConseil::DeConseil(base, conseil)) {
        TypeIndisponibiliteConseil article;
        if (!TIndisponibiliteConseil::LireArticle(base, i, article)) continue;
        cscSupprimerIndispoConseil(o, i);
        for (const TPlagePlaces& p : RedecouperPlageHoraire({article.PlaceDebut, article.PlaceFin}, d, jours, h)) {
          TypeIndisponibiliteConseil copie = article;
          copie.PlaceDebut = p.Debut;
          copie.PlaceFin = p.Fin;
          cscCreer(o, GenreIndisponibiliteConseil, "TOrdreCreerIndisponibiliteConseilSurModele", copie,
                   ModuleIndisponibiliteConseil);
        }
      }
  });
}

TResultat* cscSessionSurAnneeScolaire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = cscCible(o);
  const bool conserver = o->GetBooleen(0);
  // A yes or no carried as a number, as cscSessionAnneeP declares it; the procedures send 1 or 0.
  const bool depositionner = o->GetCardinal(1) != 0;
  const double precedent = std::floor(o->GetDateHeure(2));
  return o->TraiterForme(ModuleSessionConseil, 4, n, [&] {
    const TypeSessionConseil s = cscSessionLue(o, n);
    TNetBase* base = o->Base();
    const auto supprimer = [&] {
      cscExecuter(o, GenreSessionConseil, "TOrdreSupprimerSessionConseil", n,
                  [](TOrdreDBReseauModal* u) { u->SetBooleen(0, false); });
    };
    // A session that is not kept is deleted and nothing else is done here.
    if (!conserver) return supprimer();
    const TGrilleSemaine grille = GrilleDeBase(base);
    // The session moves by the calendar days between the two year starts: if the year begins 364
    // days later, so does the session. The grid must already describe the new year, while the
    // previous start comes as a parameter.
    const double decalage = std::floor(grille.DebutAnnee) - precedent;
    const double debut = std::floor(s.DateDebut) + decalage;
    // Only the end is cut at the year's end; a session whose shifted start lies beyond it is
    // deleted.
    const double fin = std::min(std::floor(grille.FinAnnee), std::floor(s.DateFin) + decalage);
    if (debut > fin) return supprimer();
    const std::uint32_t jours = JoursOuvresEntre(base, debut, fin);
    const std::uint32_t places = jours * s.DureeParJour;
    // The session can be written before its councils here, because their order receives the new
    // place count as a parameter and does not use the session's record.
    if (o->AvecEcriture()) cscDatesSession(o, n, debut, fin, jours, s.DureeParJour);
    if (const std::vector<std::uint32_t> conseils = TConseilDeClasse::DeSession(base, n); !conseils.empty())
      cscExecuter(o, GenreConseilDeClasse, "TOrdreTraiterTableauConseilsSurChangementAnneeScolaire", 0,
                  [&](TOrdreDBReseauModal* u) {
                    u->SetBooleen(0, depositionner);
                    u->SetCardinal(1, places);
                  }, &conseils);
    for (const std::uint32_t i : TIndisponibiliteParticipantConseil::DeSession(base, n)) {
      TypeIndisponibiliteParticipantConseil a;
      if (!TIndisponibiliteParticipantConseil::LireArticle(base, i, a)) continue;
      // With 0 places this first test takes every range, so places - 1 below cannot wrap around.
      if (a.PlaceDebut >= places)
        cscSupprimerIndispoParticipant(o, i);
      else if (a.PlaceFin >= places)
        cscPlacesIndispoParticipant(o, i, {a.PlaceDebut, places - 1});
    }
  });
}

// The position in these tables is the index used by the getters and setters: OffSetDateDebut is
// third, hence GetEntier(2). Moving an entry means changing the functions and the procedures that
// use its index. A unit order and its array form share one table.
constexpr TProprieteDeclaree cscConseilDatesP[] = {{"DateDebut", "TDateTime", tkFloat, nullptr, true, -1},
                                                   {"DateFin", "TDateTime", tkFloat, nullptr, true, -1},
                                                   {"OffSetDateDebut", "INTEGER", tkInteger, nullptr, true, -1},
                                                   {"OffSetDateFin", "INTEGER", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree cscConseilAnneeP[] = {{"Depositionner", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                                   {"PlacesDansSession", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree cscSessionDatesP[] = {{"DateDebut", "TDateTime", tkFloat, nullptr, true, -1},
                                                   {"DateFin", "TDateTime", tkFloat, nullptr, true, -1},
                                                   {"AvecTousLesConseils", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree cscSessionHeuresP[] = {{"PlaceDebut", "CARDINAL", tkInteger, nullptr, true, -1},
                                                    {"PlaceFin", "CARDINAL", tkInteger, nullptr, true, -1},
                                                    {"PlacesParSequence", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree cscSessionAnneeP[] = {{"ConserverSessions", "BOOLEAN", tkEnumeration, nullptr, true, -1},
                                                   {"DepositionnerConseils", "CARDINAL", tkInteger, nullptr, true, -1},
                                                   {"DebutAnneePrecedente", "TDateTime", tkFloat, nullptr, true, -1}};

// These names are constants because an array order names its unit order by the same text, and some
// procedures ask for the order by it.
constexpr const char* cscConseilDates1 = "TOrdreTraiterConseilSurModificationPlageDates";
constexpr const char* cscConseilAnnee1 = "TOrdreTraiterConseilSurChangementAnneeScolaire";
constexpr const char* cscSessionHeures1 = "TOrdreTraiterSessionSurModificationPlageHoraire";
constexpr const char* cscSessionAnnee1 = "TOrdreTtSessionSurChangementAnneeScolaire";

// A unit entry carries the function that does the work. An array entry has none and gives instead
// the name of the unit order for its elements, so the two must stay in step.
constinit const TClasseOrdreGenre cscOrdres[] = {
    {cscConseilDates1, &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {}, &cscConseilSurPlageDates,
     cscConseilDatesP},
    {"TOrdreTraiterTableauConseilsSurModificationPlageDates", &GenreConseilDeClasse, {}, F::Tableau, -1, nullptr,
     cscConseilDates1, {}, nullptr, cscConseilDatesP},
    {cscConseilAnnee1, &GenreConseilDeClasse, {}, F::Unitaire, -1, nullptr, nullptr, {}, &cscConseilSurAnneeScolaire,
     cscConseilAnneeP},
    {"TOrdreTraiterTableauConseilsSurChangementAnneeScolaire", &GenreConseilDeClasse, {}, F::Tableau, -1, nullptr,
     cscConseilAnnee1, {}, nullptr, cscConseilAnneeP},
    {"TOrdreTraiterSessionSurModificationPlageDates", &GenreSessionConseil, {}, F::Unitaire, -1, nullptr, nullptr, {},
     &cscSessionSurPlageDates, cscSessionDatesP},
    {cscSessionHeures1, &GenreSessionConseil, {}, F::Unitaire, -1, nullptr, nullptr, {}, &cscSessionSurPlageHoraire,
     cscSessionHeuresP},
    {"TOrdreTraiterTableauSessionsSurModificationPlageHoraire", &GenreSessionConseil, {}, F::Tableau, -1, nullptr,
     cscSessionHeures1, {}, nullptr, cscSessionHeuresP},
    {cscSessionAnnee1, &GenreSessionConseil, {}, F::Unitaire, -1, nullptr, nullptr, {}, &cscSessionSurAnneeScolaire,
     cscSessionAnneeP},
    {"TOrdreTtTableauSessionSurChangementAnneeScolaire", &GenreSessionConseil, {}, F::Tableau, -1, nullptr,
     cscSessionAnnee1, {}, nullptr, cscSessionAnneeP},
};

constexpr auto cscModules = std::to_array<TModule>({
    {"OrdresZOK_CascadesConseils", &InitialiserOrdresConseilsRencontres, nullptr},
});

// Pieces that begin with a carriage return are appended as they are; the others are translation
// keys, shown themselves when the dictionary lacks them.
std::string cscTexte(std::initializer_list<const char*> cles) {
  std::string texte;
  for (const char* c : cles) texte += c[0] == '\r' ? std::string(c) : TraduireOuCle(c);
  return texte;
}

}  // namespace

// The array orders and the sub-orders are created by name, so this has to run before the first
// cascade.
void InitialiserOrdresConseilsRencontres() {
  for (const TClasseOrdreGenre& o : cscOrdres) EnregistrerClasse(o);
  InitialiserOrdresConseilsDeClasse();
}

std::span<const TModule> ModulesConseilsRencontres() { return cscModules; }

// ---------------------------------------------------------------------------
// Procedures

bool TraiterSessionSurModificationPlageDates(TNetBase* base, std::uint32_t session, double debut, double fin,
                                             bool tousLesConseils, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, "TOrdreTraiterSessionSurModificationPlageDates", session,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetDateHeure(0, debut);
                                   o->SetDateHeure(1, fin);
                                   o->SetBooleen(2, tousLesConseils);
                                 });
}

bool TraiterSessionSurModificationPlageHoraire(TNetBase* base, std::uint32_t session, std::uint32_t premierePlace,
                                               std::uint32_t finPlace, std::uint32_t placesParSequence,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, cscSessionHeures1, session, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, premierePlace);
                                   o->SetCardinal(1, finPlace);
                                   o->SetCardinal(2, placesParSequence);
                                 });
}

bool TraiterSessionSurChangementAnneeScolaire(TNetBase* base, std::uint32_t session, bool conserver,
                                              bool depositionner, double debutAnneePrecedente,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreSessionConseil, base, cscSessionAnnee1, session, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetBooleen(0, conserver);
                                   // The order declares this parameter as a number, so the boolean
                                   // is turned into 1 or 0.
                                   o->SetCardinal(1, depositionner ? 1 : 0);
                                   o->SetDateHeure(2, debutAnneePrecedente);
                                 });
}

bool TraiterSessionsSurChangementAnneeScolaire(TNetBase* base, bool conserver, bool depositionner,
                                               double debutAnneePrecedente, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  // Without a table or without sessions there is nothing to do: the answer is true and resultat is
  // left untouched.
  TNetGenre* t = TSessionConseil::Table(base);
  if (t == nullptr) return true;
  const std::vector<std::uint32_t> sessions = NumerosSelonIndex(t, 0);
  if (sessions.empty()) return true;
  return ExecuterSurTableauGenre(GenreSessionConseil, base, "TOrdreTtTableauSessionSurChangementAnneeScolaire",
                                 sessions, resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetBooleen(0, conserver);
                                   o->SetCardinal(1, depositionner ? 1 : 0);
                                   o->SetDateHeure(2, debutAnneePrecedente);
                                 });
}

bool ModifierPlageDatesSessionConseil(TNetBase* base, std::uint32_t session, double debut, double fin,
                                      bool tousLesConseils, bool demander, IQuestionsSessionConseil* questions,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  // Tested before the order starts, so a change refused here writes nothing. The answer is then
  // false with resultat untouched, which sets it apart from a refusal by the order itself.
  const TConseilsHorsDates hors = ConseilsHorsDates(base, session, debut, fin, tousLesConseils);
  if (!hors.Verrouilles.empty()) {
    if (questions != nullptr)
      questions->Refuser(cscTexte({"WinAffSessionConseilModifImpossible", "\r\n",
                                   "WinAffSessionConseilConseilsVerouillesJoursSupp"}));
    return false;
  }
  // When a question is required but nobody can be asked, the answer counts as no. With demander
  // false the councils are unplaced without a question.
  if (!hors.ADepositionner.empty() && demander &&
      (questions == nullptr ||
       !questions->Demander(cscTexte({"WinAffSessionConseilLesConseilsPlacesEnDehors", "\r\n",
                                      "WinAffSessionConseilContinuer"}))))
    return false;
  return TraiterSessionSurModificationPlageDates(base, session, debut, fin, tousLesConseils, resultat, mode);
}

bool ModifierPlageHoraireSessionConseil(TNetBase* base, std::uint32_t session, std::uint32_t premierePlace,
                                        std::uint32_t finPlace, std::uint32_t placesParSequence,
                                        IQuestionsSessionConseil* questions, TResultatParCode** resultat) {
  TypeSessionConseil s;
  // An unreadable session is answered with a result of code 3 instead of starting the order.
  if (!TSessionConseil::LireArticle(base, session, s))
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleSessionConseil, 3u, session), resultat);
  const THorairesSession h =
      DecalageHoraire(premierePlace, finPlace, placesParSequence, s.PlaceRelativeAZoZ, GrilleDeBase(base).PasParHeure,
                      s.PlacesParSequence);
  // A trial run with the same offset and the same function as the order, so the councils announced
  // as lost are those it will unplace.
  bool verrouille = false, dehors = false;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    TypeCours c;
    // Councils already without a place cannot lose one and are passed over.
    if (!TCours::Lire(base, TConseilDeClasse::CoursDe(base, conseil), c) || !cscPlace(c.Etat)) continue;
    const TConseilHoraire apres = DeplacerConseilHoraire({c.Etat, c.Place, c.Duree},
                                                         s.DureeParJour, static_cast<std::uint32_t>(std::max(s.JoursDansSession, 0)), h);
    if (cscPlace(apres.Etat)) continue;
    (c.Etat == EC_Impose ? verrouille : dehors) = true;
  }
  // An imposed council that would lose its place forbids the change outright, before the question
  // about the others is put.
  if (verrouille) {
    if (questions != nullptr)
      questions->Refuser(cscTexte({"WinAffSessionConseilModifImpossible", "\r\n", "WinAffSessionConseilHeuresSupp"}));
    return false;
  }
  if (dehors && (questions == nullptr ||
                 !questions->Demander(cscTexte({"WinAffSessionConseilLesConseilsPlacesEnDehors", "\r\n",
                                                "WinAffSessionConseilContinuer"}))))
    return false;
  return TraiterSessionSurModificationPlageHoraire(base, session, premierePlace, finPlace, placesParSequence,
                                                   resultat, 0);
}

bool AdapterSessionsAuxDatesAnneeScolaire(TNetBase* base, double premierJour, double dernierJour,
                                          TResultatParCode** resultat) {
  TNetGenre* t = TSessionConseil::Table(base);
  if (t == nullptr) return true;
  const double y1 = std::floor(premierJour), y2 = std::floor(dernierJour);
  TResultatParCode* refus = nullptr;
  // The sessions are treated in one transaction: the first refusal answers false and ends the
  // attempt, leaving the refusal in refus. The numbers are gathered before the loop, since
  // sessions may be deleted during it.
  const bool fait = EssayerDansTransaction(base, [&] {
    for (const std::uint32_t session : NumerosSelonIndex(t, 0)) {
      TypeSessionConseil s;
      if (!TSessionConseil::LireArticle(base, session, s)) continue;
      const double debut = std::floor(s.DateDebut), fin = std::floor(s.DateFin);
      // A session wholly outside the year is deleted, one that overlaps an end is cut. For a year
      // from day 100 to 200, a session from 201 to 205 goes and one from 95 to 105 becomes 100 to
      // 105.
      if (fin < y1 || debut > y2) {
        if (!SupprimerSessionConseil(base, session, false, &refus)) return false;
        continue;
      }
      const double nouveauDebut = std::max(debut, y1), nouvelleFin = std::min(fin, y2);
      // The flags true and false include imposed councils and ask no question, so neither test
      // made beforehand can refuse and questions may be null. Sessions already inside the year are
      // left alone.
      if ((nouveauDebut != debut || nouvelleFin != fin) &&
          !ModifierPlageDatesSessionConseil(base, session, nouveauDebut, nouvelleFin, true, false, nullptr, &refus))
        return false;
    }
    return true;
  });
  if (fait) {
    Liberer(refus);
    return true;
  }
  // A failure that left no result gets a general one of code 4, so the caller has something to
  // report.
  if (refus == nullptr) refus = Creer<TResultatParCode>(ModuleSessionConseil, 4u, NumeroAucun);
  return TResultatParCode::Succes(refus, resultat);
}

}  // namespace brevanor
