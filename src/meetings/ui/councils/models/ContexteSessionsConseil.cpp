// The council windows' shared state of a base, the weeks of the current session and the
// bounded reading of the session records.
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

#include <algorithm>
#include <cmath>

#include "model/councils/ConseilsDeClasse.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Only the address of this constant is used: it is the key under which TEtatsParBase files the
// council context, so the value itself does not matter.
const char cscCle = 0;
// The index of the session table's names.
constexpr std::int32_t cscIndexNom = 3;
constexpr std::uint32_t cscPlacesParHeure[] = {1, 2, 4, 6};
// The longest session, in days.
constexpr std::int32_t cscJoursMax = 31;

// The one place where the session's weeks are written, so that the context, its three frequency
// sets, the displayed weeks and the calendars' weeks stay equal.
void cscPoserDomaines(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TContexteSessionsConseil& c = ContexteSessionsConseil(base);
  c.DomaineSessionConseilCourante = semaines;
  c.FrequencesSession.fill(semaines);
  // Without a base or its application context, the two writes above went to the scratch context
  // and there is no display to update.
  if (base == nullptr || base->Contexte() == nullptr) return;
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  d.Domaine = semaines;
  d.ParCalendrier.fill(semaines);
}

// The school-week day (0 .. 6) of a date.
std::uint32_t cscJourSemaine(const TGrilleSemaine& g, double date) {
  const int jour = platform::JourDeLaSemaine(date);  // 1 Sunday .. 7 Saturday
  // With PremierJourSemaine at 2, a Monday (2) gives 0 and a Sunday (1) gives (1 - 2 + 7) % 7 = 6.
  // Adding 7 keeps the remainder from going negative.
  return static_cast<std::uint32_t>((jour - static_cast<int>(g.PremierJourSemaine) + 7) % 7);
}

}  // namespace

TContexteSessionsConseil& ContexteSessionsConseil(TNetBase* base) {
  // One scratch object per thread, not reset between calls: what one caller without a base writes,
  // the next one on that thread reads.
  static thread_local TContexteSessionsConseil sansBase;
  if (base == nullptr || base->Contexte() == nullptr) return sansBase;
  return TEtatsParBase<TContexteSessionsConseil>::Obtenir(*base->Contexte(), &cscCle, base->GetNumero());
}

bool SessionConseilCouranteExiste(TNetBase* base) {
  if (base == nullptr) return false;
  const std::uint32_t session = ContexteSessionsConseil(base).SessionConseilCourante;
  // The number kept in the context can outlive its record, so a non-zero value is not enough.
  return session != 0 && TSessionConseil::Existe(base, session);
}

bool ConseilsSessionCouranteNonExtraits(TNetBase* base) {
  if (!SessionConseilCouranteExiste(base)) return false;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, ContexteSessionsConseil(base).SessionConseilCourante)) {
    TypeConseilDeClasse c;
    if (TConseilDeClasse::Lire(base, conseil, c) && c.EstExtrait == 0) return true;
  }
  return false;
}

bool ConseilsSessionCouranteAPlacer(TNetBase* base) {
  if (!SessionConseilCouranteExiste(base)) return false;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, ContexteSessionsConseil(base).SessionConseilCourante)) {
    TypeConseilDeClasse c;
    TypeCours cours;
    // The order of the tests matters: the course is read only for an extracted council, and its
    // state is looked at only once that read has succeeded.
    if (TConseilDeClasse::Lire(base, conseil, c) && c.EstExtrait != 0 && TCours::Lire(base, c.Cours, cours) &&
        (cours.Etat == EC_NonPlace || cours.Etat == EC_EnEchec))
      return true;
  }
  return false;
}

void DefinirDomaineSessionConseil(TNetBase* base, double debut, double fin) {
  const double premier = base != nullptr ? GrilleDeBase(base).DebutAnnee : 0;
  cscPoserDomaines(base, TMethodesDomaine::DomaineEntreDates(debut, fin, premier));
}

void ViderDomaineSessionConseil(TNetBase* base) { cscPoserDomaines(base, TypeDomaineHebdomadaire{}); }

void EntrerListeSessions(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteSessionsConseil& c = ContexteSessionsConseil(base);
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  // A second entry before SortirListeSessions keeps the period saved by the first.
  if (!c.PeriodeSauvee) {
    c.PeriodeSauvee = true;
    c.PeriodeAffichee = d.PeriodeCourante;
  }
  // The argument is the very field that cscPoserDomaines assigns first, so the session's weeks
  // stay as they are; the call serves to copy them to the frequency sets and the display.
  cscPoserDomaines(base, c.DomaineSessionConseilCourante);
}

void SortirListeSessions(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteSessionsConseil& c = ContexteSessionsConseil(base);
  // Leaving without having entered, or leaving twice, changes nothing in the display.
  if (!c.PeriodeSauvee) return;
  c.PeriodeSauvee = false;
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  // The saved period may have been deleted while the list was hosted, hence the check before its
  // weeks are read.
  if (c.PeriodeAffichee != 0 && TPeriode::Existe(base, c.PeriodeAffichee)) {
    d.Domaine = TPeriode::GetDomaine(base, c.PeriodeAffichee);
    d.PeriodeCourante = c.PeriodeAffichee;
  } else {
    d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    d.PeriodeCourante = TPeriode::NumeroAnneeComplete(base);
  }
  // Hosting the list overwrote each calendar's weeks with those of the session; they are rebuilt
  // here whichever branch was taken.
  CalculerDomainesDesCalendriers(*base->Contexte(), base->GetNumero());
}

std::string TexteCoupe(std::string_view texte, std::size_t n) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
  // The text is trimmed first so that leading blanks do not use up the n characters. The cut can
  // itself end on a blank, hence the second trim: "ab cd" cut to 3 gives "ab ", then "ab".
  std::string coupe = platform::PremiersCaracteres(texte, n);
  while (!coupe.empty() && blanc(coupe.back())) coupe.pop_back();
  return coupe;
}

void DefinirColonneTriConseils(TNetBase* base, std::string_view colonne) {
  ContexteSessionsConseil(base).ColonneTriConseils = TexteCoupe(colonne, LongueurColonneTri);
}

std::string TSessionLue::Nom() const { return LireTexteCourt(&Article.Libelle); }

// The result says only that the record was read; callers must test Utilisable before relying on
// its counts. On failure lue is back to its defaults, so nothing remains of an earlier read.
bool LireSessionBornee(TNetBase* base, std::uint32_t session, TSessionLue& lue) {
  lue = TSessionLue{};
  if (!TSessionConseil::LireArticle(base, session, lue.Article)) return false;
  const TypeSessionConseil& a = lue.Article;
  const TGrilleSemaine g = GrilleDeBase(base);
  const bool pas = std::find(std::begin(cscPlacesParHeure), std::end(cscPlacesParHeure), a.PlacesParSequence) !=
                   std::end(cscPlacesParHeure);
  // The bounds are inclusive: 0 and 31 days pass, 32 does not, and a start place equal to
  // PasParJour is accepted.
  lue.Utilisable = pas && a.DureeParJour > 0 && a.JoursDansSession >= 0 && a.JoursDansSession <= cscJoursMax &&
                   a.PlaceRelativeAZoZ <= g.PasParJour;
  return true;
}

std::vector<std::uint32_t> SessionsParNom(TNetBase* base) {
  TNetGenre* t = TSessionConseil::Table(base);
  return t != nullptr ? NumerosSelonIndex(t, cscIndexNom) : std::vector<std::uint32_t>{};
}

// With the name order {7, 3, 9} and sessions {9, 5, 7}, the rows are {3, 1} and session 9 becomes
// current. A session given twice yields its row twice.
std::vector<std::uint32_t> EcrireSelectionSessions(TNetBase* base, const std::vector<std::uint32_t>& sessions) {
  TContexteSessionsConseil& c = ContexteSessionsConseil(base);
  c.SessionConseilCourante = 0;
  ViderDomaineSessionConseil(base);
  const std::vector<std::uint32_t> ordre = SessionsParNom(base);
  std::vector<std::uint32_t> rangs;
  for (const std::uint32_t s : sessions) {
    const auto it = std::find(ordre.begin(), ordre.end(), s);
    if (s == 0 || it == ordre.end()) continue;
    rangs.push_back(static_cast<std::uint32_t>(it - ordre.begin()) + 1);
    if (c.SessionConseilCourante != 0) continue;
    TypeSessionConseil a;
    // The row is already recorded, but an unreadable session does not become current: the number
    // stays 0 and the next one given is tried.
    if (!TSessionConseil::LireArticle(base, s, a)) continue;
    c.SessionConseilCourante = s;
    DefinirDomaineSessionConseil(base, a.DateDebut, a.DateFin);
  }
  return rangs;
}

std::vector<std::uint32_t> LireSelectionSessions(TNetBase* base, const std::vector<std::uint32_t>& rangs) {
  // The order is read again on each call, so ranks hold only as long as no session is added,
  // removed or renamed in between.
  const std::vector<std::uint32_t> ordre = SessionsParNom(base);
  std::vector<std::uint32_t> sessions;
  for (const std::uint32_t r : rangs)
    if (r >= 1 && r <= ordre.size()) sessions.push_back(ordre[r - 1]);
  return sessions;
}

bool EstJourOuvreSession(TNetBase* base, double date) {
  const TGrilleSemaine g = GrilleDeBase(base);
  return g.JourOuvre(cscJourSemaine(g, std::floor(date)));
}

bool EstJourFerieSession(TNetBase* base, double date) { return EstJourFerie(base, std::floor(date)); }

std::int32_t NombreJoursOuvresEntre(TNetBase* base, double debut, double fin) {
  const TGrilleSemaine g = GrilleDeBase(base);
  std::int32_t n = 0;
  // Adds 1 for an open day and 0 for a closed one: Monday to the next Monday with the weekend
  // closed gives 6. Public holidays are not deducted, and an end before the start gives 0.
  for (double d = std::floor(debut); d <= std::floor(fin) && n <= 366; d += 1) n += g.JourOuvre(cscJourSemaine(g, d));
  return n;
}

double AvancerJoursOuvres(TNetBase* base, double debut, std::int32_t n) {
  const TGrilleSemaine g = GrilleDeBase(base);
  double d = std::floor(debut);
  // Without an open day in the week, k would never grow and the loop below would not end.
  if (std::none_of(g.JoursOuvres.begin(), g.JoursOuvres.end(), [](bool o) { return o; })) return d;
  // The starting day is not counted: one day on from a Friday, weekend closed, is Monday. With n
  // at 0 the start is returned even if it is a closed day.
  for (std::int32_t k = 0; k < n;) {
    d += 1;
    k += g.JourOuvre(cscJourSemaine(g, d));
  }
  return d;
}

bool ModifierSessionConseilSurModele(TNetBase* base, std::uint32_t session, const TypeSessionConseil& modele,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TSessionConseil::Table(base);
  if (t == nullptr || !t->Existe(session)) return false;
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreSessionConseil, "TOrdreModifierSessionConseilSurModele", t, mode);
  auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o);
  if (u == nullptr) return ExecuterOrdreGenre(o, resultat);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  // The record is copied as raw bytes, so TypeSessionConseil must keep the memory layout and size
  // that GenreSessionConseil describes.
  u->Modele.assign(p, p + GenreSessionConseil.TailleMemoire);
  u->SetNumeroCible(session);
  return ExecuterOrdreGenre(o, resultat);
}

}  // namespace brevanor
