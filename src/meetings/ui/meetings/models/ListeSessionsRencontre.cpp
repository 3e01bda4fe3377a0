// The meeting sessions list's rules.
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"

#include <algorithm>
#include <cmath>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/courses/Calendriers.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"

namespace brevanor {

// Reads session records into list cells and turns edits into orders on the base. An edit first
// checks consultation mode and that its session exists, then runs its order and shows a refusal.
// When the edited session is the current one, it is chosen again so that the current-session state
// follows the new record. Selecting rows sets the current session first, then hands over the
// selection and refreshes the displays, which must find that session already in place.
const TColonneListeConseils ColonnesSessionsRencontre[6] = {
    {"1", 84, "FicListeSessionRencontreNomSession", "WinConstNom", false, 2},
    {"2", 42, "FicListeSessionRencontreJourSession", "FicListeSessionRencontreTitreListeJour", true, 2},
    {"3", 42, "FicListeSessionRencontreDebutSession", "FicListeSessionRencontreTitreListeDebut", true, 5},
    {"4", 42, "FicListeSessionRencontreDureeSession", "FicListeSessionRencontreTitreListeDuree", true, 5},
    {"5", 42, "FicListeSessionRencontreDureeRencontreparDefaut", "FicListeSessionRencontreTitreListeRencontre", true, 5},
    {"6", 42, "FicListeSessionRencontrePeriodeSession", "WinConstPeriode", false, 5},
};

// One row per column "1" to "6", in the order of the table above, indexed by width level. Column
// "5" is 55 wide at level 0, 70 at level 2 and 80 from level 6 on. Widths do not always grow with
// the level: column "3" goes from 60 at level 1 back to 55 at level 2.
const std::array<int, 10> LargeursSessionsRencontre[6] = {
    {95, 115, 115, 120, 140, 150, 170, 170, 170, 170}, {55, 60, 60, 65, 65, 65, 65, 65, 65, 65},
    {55, 60, 55, 65, 65, 65, 65, 65, 65, 65},          {55, 60, 55, 60, 60, 60, 60, 60, 60, 60},
    {55, 60, 70, 70, 70, 70, 80, 80, 80, 80},          {55, 75, 70, 80, 87, 94, 109, 109, 109, 109},
};

// Serves both clock times and lengths, since both are plain minute counts: a start of 1020 (17
// times 60) reads 17h00.
std::string TexteMinutes(std::int32_t minutes) {
  std::string t;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(minutes, t);
  return t;
}

namespace {

// Runs one order's procedure; a refusal is shown (beep first when asked).
bool lsrExecuter(IServicesRencontres& s, const char* cle, bool bip,
                 const std::function<bool(TResultatParCode**)>& ordre) {
  // Stays null unless the order fills it in. This function owns the result, so the refusal text
  // must be built from it before the delete below.
  TResultatParCode* r = nullptr;
  const bool fait = ordre(&r);
  if (!fait) {
    if (bip) s.Bip();
    s.Information(TexteRefus(r, cle));
  }
  delete r;
  return fait;
}

}  // namespace

TModeleListeSessionsRencontre::TModeleListeSessionsRencontre(TNetBase* base, IServicesRencontres* services)
    : BaseSessions(base), Services(services) {}

std::vector<std::uint32_t> TModeleListeSessionsRencontre::Sessions() const {
  // Sorted again because the source gives name order, while the rows go by session number.
  std::vector<std::uint32_t> s = SessionsRencontreParNom(BaseSessions);
  std::ranges::sort(s);
  return s;
}

bool TModeleListeSessionsRencontre::PeriodeVisible() const { return TCalendrier::Nombre(BaseSessions) > 0; }

std::string TModeleListeSessionsRencontre::Titre() const {
  return TraduireOuCle("FicListeSessionRencontreTitreSession");
}

std::string TModeleListeSessionsRencontre::TexteSession(std::uint32_t session, std::string_view colonne) {
  TypeSessionRencontre a;
  // A session that cannot be read gives empty cells rather than a stale or partial text.
  if (!LireSessionRencontreBornee(BaseSessions, session, a)) return {};
  if (colonne == "1") return TSessionRencontre::GetLibelle(BaseSessions, session);
  if (colonne == "2") return platform::FormaterDate("dd/mm/yy", a.Jour);
  if (colonne == "3") return TexteMinutes(a.DebutSession);
  if (colonne == "4") return TexteMinutes(a.Duree);
  // The only duration shown as bare minutes, such as "10 mn"; columns "3" and "4" use hours and
  // minutes.
  if (colonne == "5") return std::to_string(a.DureeRencontre) + " mn";
  // No period (0) and the whole-year period share one text, so the user sees no difference between
  // them.
  if (colonne == "6")
    return a.Periode == 0 || TPeriode::EstAnneeComplete(BaseSessions, a.Periode)
               ? TraduireOuCle("WinAffSessionRencontreAnneeComplete")
               : TPeriode::GetNom(BaseSessions, a.Periode);
  return {};
}

void TModeleListeSessionsRencontre::SelectionChangee(const std::vector<std::uint32_t>& sessions) {
  // Every selected session is the genre's selection; the first one is the current session.
  std::vector<std::uint32_t> existantes;
  // Sessions deleted since the rows were filled are dropped before the first is taken: with 12 and
  // 15 selected and 12 gone, 15 becomes current. If none is left, 0 clears the current session.
  for (const std::uint32_t s : sessions)
    if (TSessionRencontre::Existe(BaseSessions, s)) existantes.push_back(s);
  ChoisirSessionRencontre(BaseSessions, existantes.empty() ? 0 : existantes.front());
  Servir().SelectionnerSessions(existantes);
  Servir().ActualiserAffichages();
}

bool TModeleListeSessionsRencontre::EditerNom(std::uint32_t session, const std::string& texte) {
  IServicesRencontres& s = Servir();
  // Cut before the tests, so that the empty and unchanged checks compare the text that would
  // really be stored.
  const std::string nom = TexteCoupe(texte, LargeurLibelleSessionRencontre);
  if (s.Consultation() || nom.empty() || !TSessionRencontre::Existe(BaseSessions, session)) return false;
  if (nom == TSessionRencontre::GetLibelle(BaseSessions, session)) return false;
  TResultatParCode* r = nullptr;
  const bool fait = ModifierLibelleSessionRencontreNumero(BaseSessions, session, nom, &r, 0);
  // The detail of the result is not read here: the one message below covers every refusal of a
  // name.
  delete r;
  if (!fait) {
    s.Bip();
    s.Information(TraduireOuCle("FicRessoNomDejaDansListe"));
  }
  // Runs after a refusal too, unlike the day and period edits, which choose the session again only
  // on success.
  if (session == SessionRencontreCourante(BaseSessions)) ChoisirSessionRencontre(BaseSessions, session);
  return fait;
}

bool TModeleListeSessionsRencontre::EditerJour(std::uint32_t session, double date) {
  IServicesRencontres& s = Servir();
  if (s.Consultation() || !TSessionRencontre::Existe(BaseSessions, session)) return false;
  // The time of day is dropped here and from both year limits below, so the first and last days of
  // the year are accepted whole.
  date = std::floor(date);
  const TGrilleSemaine g = GrilleDeBase(BaseSessions);
  const char* refus = nullptr;
  if (date < std::floor(g.DebutAnnee) || date > std::floor(g.FinAnnee)) {
    s.Bip();
    s.Information(platform::FormaterDate("ddddd", date) + " " + TraduireOuCle("FicListeSessionRencontreDateHorsAnnee"));
    return false;
  }
  // The holiday test is reached only for a day that is normally worked, so a closed weekday that
  // is also a holiday gets the first message.
  if (!EstJourOuvreSession(BaseSessions, date)) refus = "FicListeSessionRencontreDateNeCorrespondPas";
  else if (EstJourFerieSession(BaseSessions, date)) refus = "FicListeSessionRencontreDateFerie";
  if (refus != nullptr) {
    s.Bip();
    s.Information(TraduireOuCle(refus));
    return false;
  }
  const bool fait = lsrExecuter(s, "FicListeSessionRencontreModificationImpossible", true, [&](TResultatParCode** r) {
    return ModifierSessionRencontreNumero(BaseSessions, session, ChampSessionRencontre::Jour, date, r, 0);
  });
  if (fait && session == SessionCourante()) ChoisirSessionRencontre(BaseSessions, session);
  if (fait) s.ActualiserAffichages();
  return fait;
}

bool TModeleListeSessionsRencontre::EditerPeriode(std::uint32_t session) {
  IServicesRencontres& s = Servir();
  std::uint32_t periode = 0;
  // The chooser comes last in the test, so it never opens for a read-only base or a missing
  // session; closing it without a choice ends the edit.
  if (s.Consultation() || !TSessionRencontre::Existe(BaseSessions, session) || !s.ChoisirPeriode(periode))
    return false;
  const bool fait = lsrExecuter(s, "FicListeSessionRencontreModificationImpossible", false, [&](TResultatParCode** r) {
    return ModifierSessionRencontreNumero(BaseSessions, session, ChampSessionRencontre::Periode, periode, r, 0);
  });
  if (fait && session == SessionCourante()) ChoisirSessionRencontre(BaseSessions, session);
  return fait;
}

bool TModeleListeSessionsRencontre::ModifierPause(std::uint32_t session, bool professeurs, std::int32_t pause) {
  IServicesRencontres& s = Servir();
  TypeSessionRencontre a;
  if (s.Consultation() || pause < 0 || !TSessionRencontre::LireArticle(BaseSessions, session, a)) return false;
  if (pause == (professeurs ? a.DureeInterRencontresProfesseurs : a.DureeInterRencontresResponsables)) return false;
  bool demande = false;
  const bool fait = lsrExecuter(s, "FicListeSessionRencontreModificationImpossible", false, [&](TResultatParCode** r) {
    // The order calls back with the question when existing meetings would no longer respect the
    // new pause. The flag records that it was asked, which tells a cancel from a real refusal.
    const bool ok = ModifierPauseSessionRencontre(BaseSessions, session, professeurs, pause, [&] {
      demande = true;
      return s.QuestionAvecAnnuler(
          TraduireOuCle("WinAffSessionRencontreLesRencontresNeRespectentPlusLaDureeInterRencontres"));
    }, r);
    // A cancelled question is no refusal.
    return ok || (demande && *r == nullptr);
  });
  // Success alone does not prove a change, because a cancelled question also counts as done. Going
  // from 5 to 10 and cancelling leaves 5 in the record, so reading it again gives false.
  TypeSessionRencontre apres;
  return fait && TSessionRencontre::LireArticle(BaseSessions, session, apres) &&
         (professeurs ? apres.DureeInterRencontresProfesseurs : apres.DureeInterRencontresResponsables) == pause;
}

bool TModeleListeSessionsRencontre::ModifierSession(std::uint8_t mode) {
  IServicesRencontres& s = Servir();
  // Mode 0 creates a session and so needs no current one; the other modes work on the current
  // session.
  if (s.Consultation() || (mode != 0 && SessionCourante() == 0)) return false;
  if (!s.DialogueSession(mode)) return false;
  s.ActualiserAffichages();
  return true;
}

bool TModeleListeSessionsRencontre::CreerSession() { return ModifierSession(0); }

bool TModeleListeSessionsRencontre::Supprimer(std::uint32_t session) {
  IServicesRencontres& s = Servir();
  if (s.Consultation() || !TSessionRencontre::Existe(BaseSessions, session)) return false;
  if (!s.Question(TraduireOuCle("WinAffSessionRencontreSupprimerSession"))) return false;
  const bool fait = lsrExecuter(s, "FicListeSessionRencontreModificationImpossible", false, [&](TResultatParCode** r) {
    return SupprimerSessionRencontreNumero(BaseSessions, session, false, r, 0);
  });
  // Deleting the current session leaves none current; deleting another one keeps the current
  // choice.
  if (fait && session == SessionCourante()) ChoisirSessionRencontre(BaseSessions, 0);
  if (fait) s.ActualiserAffichages();
  return fait;
}

std::vector<std::pair<std::uint32_t, std::string>> PeriodesChoixSessionRencontre(TNetBase* base) {
  std::vector<std::pair<std::uint32_t, std::string>> p;
  for (const auto& [n, a] : TPeriode::Periodes(base, 5))
    p.emplace_back(n, TPeriode::EstAnneeComplete(a) ? TraduireOuCle("WinAffSessionRencontreAnneeComplete")
                                                    : TPeriode::GetNom(base, n));
  return p;
}

}  // namespace brevanor
