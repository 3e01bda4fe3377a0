#pragma once
// What every council window shares for one open base: the current council session and its
// weeks, whether the participant lists show everybody, the column the councils are sorted on,
// the session made by the last duplication and the display period saved while the sessions
// list is hosted. Kept in the base's application context: each base (and each test) has its
// own. The weeks of the current session are set, in one call, into the displayed weeks and
// into the three frequency week sets the council grids read (in memory, never written to the
// base's settings).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/councils/SessionsConseil.h"
#include "print/timetables/ConseilsImp.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The selection genres of the council sessions and of the councils of the display.
inline constexpr std::uint8_t GenreSessionsConseil = 10, GenreConseilsAffiches = 13;
// The limits of a session's name and of the sort column's name, in characters.
inline constexpr std::size_t LongueurNomSession = 20, LongueurColonneTri = 30;

struct TContexteSessionsConseil {
  std::uint32_t SessionConseilCourante = 0;
  TypeDomaineHebdomadaire DomaineSessionConseilCourante{};
  // Every week, first fortnight, second fortnight, as the council grids read them.
  std::array<TypeDomaineHebdomadaire, 3> FrequencesSession{};
  bool TousLesParticipants = true;
  std::string ColonneTriConseils = "2";
  std::uint32_t DerniereSessionDupliquee = 0;
  // The displays' period when the sessions list was hosted (none while it is not).
  bool PeriodeSauvee = false;
  std::uint32_t PeriodeAffichee = 0;
  // The council planning's filter of hindering courses, kept between two visits.
  std::uint8_t FiltreCoursPlanningConseils = 0;
  // The participant last chosen in a participant list (genre 0 teacher to 4 other participant;
  // 0: none), whose councils still to place the councils tab lists.
  std::uint8_t GenreParticipantChoisi = 0;
  std::uint32_t ParticipantChoisi = 0;
  // The rows of the participant list last chosen in, in its order, with its selected rows
  // (from 1), as the council planning prints read them.
  std::vector<TParticipantListeConseil> ParticipantsListe;
  std::vector<std::uint32_t> LignesParticipantsChoisies;
};

// The base's context, made when missing; a scratch one without a base.
TContexteSessionsConseil& ContexteSessionsConseil(TNetBase* base);

// What the menus ask of the base's current council session: it exists; one of its councils is
// not extracted; one of its extracted councils waits to be placed (not placed, or failed).
// Each is false without a base or a current session.
bool SessionConseilCouranteExiste(TNetBase* base);
bool ConseilsSessionCouranteNonExtraits(TNetBase* base);
bool ConseilsSessionCouranteAPlacer(TNetBase* base);

// The weeks from the week of debut to that of fin (empty unless both lie in weeks 1 to 52),
// set as the current session's, the displays' and the three frequency sets.
void DefinirDomaineSessionConseil(TNetBase* base, double debut, double fin);
// The four sets emptied.
void ViderDomaineSessionConseil(TNetBase* base);

// Hosting the sessions list: the displays' current period saved, the displayed weeks and the
// frequency sets those of the current session. Leaving it: the saved period current again with
// its weeks when it still exists, else the whole year; the calendars' weeks recomputed.
void EntrerListeSessions(TNetBase* base);
void SortirListeSessions(TNetBase* base);

// A text trimmed and cut to n characters, never inside a UTF-8 sequence.
std::string TexteCoupe(std::string_view texte, std::size_t n);
// The sort column's name, cut to 30 characters (also when it comes from print settings).
void DefinirColonneTriConseils(TNetBase* base, std::string_view colonne);

// A session record as read from a base, bounded before use: a session is usable when its
// slots per hour are 1, 2, 4 or 6, it has slots a day, at most 31 days and its day starts
// within the grid day. The counts of an unusable one are never used (its name is shown).
struct TSessionLue {
  TypeSessionConseil Article;
  bool Utilisable = false;
  std::string Nom() const;
};
bool LireSessionBornee(TNetBase* base, std::uint32_t session, TSessionLue& lue);

// The sessions in name order.
std::vector<std::uint32_t> SessionsParNom(TNetBase* base);
// The current session (0 when none), the weeks emptied, then for each existing session given
// its row (1-based rank in name order): the first one becomes current with the weeks of its
// dates. Missing sessions are skipped. Answers the rows to select.
std::vector<std::uint32_t> EcrireSelectionSessions(TNetBase* base, const std::vector<std::uint32_t>& sessions);
// The sessions of the rows given (1-based ranks in name order), first to last.
std::vector<std::uint32_t> LireSelectionSessions(TNetBase* base, const std::vector<std::uint32_t>& rangs);

// The open days from debut to fin, both included (closed days of the school week skipped).
std::int32_t NombreJoursOuvresEntre(TNetBase* base, double debut, double fin);
// The date reached from debut by n further open days.
double AvancerJoursOuvres(TNetBase* base, double debut, std::int32_t n);
// An open day of the school week, and one that falls in a public holiday.
bool EstJourOuvreSession(TNetBase* base, double date);
bool EstJourFerieSession(TNetBase* base, double date);

// The session's record replaced by the model's fields (name, dates, hours, counts).
bool ModifierSessionConseilSurModele(TNetBase* base, std::uint32_t session, const TypeSessionConseil& modele,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);

// What the council windows ask of the application, the display model and the dialogs; every
// answer has a "nothing" default (questions No, choices cancelled).
struct IServicesSessionsConseil {
  virtual ~IServicesSessionsConseil() = default;
  virtual bool Consultation() { return false; }
  // A Yes/No question: true for Yes.
  virtual bool Question(const std::string& texte) { (void)texte; return false; }
  virtual void Information(const std::string& texte) { (void)texte; }
  virtual void Bip() {}
  virtual void SignalerModification() {}
  virtual void ActualiserAffichages() {}
  // The selected items of the sessions' genre replaced.
  virtual void SelectionnerSessions(const std::vector<std::uint32_t>& sessions) { (void)sessions; }
  // The periods dialog: true with the chosen period when validated.
  virtual bool ChoisirPeriode(std::uint32_t& periode) { (void)periode; return false; }
  // The session dialog in creation (session 0) or on the session with the field to focus:
  // true when it was validated.
  virtual bool DialogueSession(std::uint32_t session, std::uint8_t focus) { (void)session, (void)focus; return false; }
  // The current display is that one of that tab of that work group.
  virtual bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) {
    (void)groupe, (void)onglet, (void)affichage;
    return false;
  }
  // The list of the current display's genre refreshed.
  virtual void ActualiserListeCourante() {}
  // The course sheet: its courses, a course taken off it and put back on it.
  virtual std::vector<std::uint32_t> CoursFicheCours() { return {}; }
  virtual void RetirerCoursFicheCours(std::uint32_t cours) { (void)cours; }
  virtual void AjouterCoursFicheCours(std::uint32_t cours) { (void)cours; }
  // The pending window messages processed during a long run.
  virtual void TraiterMessagesEnAttente() {}
  // The duplication dialog on the session: true when a copy was made.
  virtual bool DupliquerSession(std::uint32_t session) { (void)session; return false; }
};

}  // namespace brevanor
