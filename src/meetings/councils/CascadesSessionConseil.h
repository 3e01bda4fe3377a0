#pragma once
// What a change of a council session forces on everything that holds places of its grid: the
// councils' courses, the council unavailabilities and the participants' unavailabilities. Three
// cascades, each one order of the session kind and so one base transaction (a refused step
// undoes the whole cascade): a change of the session's dates, of its daily hours, and of the
// school year; with the councils' own orders they run, the window procedures that refuse or
// confirm a change first, and the fitting of every session into new school-year dates.
// Every place a cascade computes is signed and checked against the session's places before it
// is written: a council that would leave the grid is unplaced, a run outside it is dropped.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/councils/PlagesPlaces.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TModule;

// ---- The arithmetic of a change of hours
// The start shift and the new day length of a change of a session's hours: the new first place
// a and end place b count places of q to a sequence from the start of the timetable day; the
// session's day starts placeRelative steps into it, g steps to a sequence. The shift is signed
// (negative: the day now starts earlier), the division rounded down. With the session's places
// per sequence before the change (placesAvant, 0: the same as q), the councils and the runs of
// places are first taken to the new resolution.
struct THorairesSession {
  std::int64_t Decalage = 0;
  std::uint32_t PlacesParJour = 0;
  std::uint32_t ResolutionAvant = 0, ResolutionApres = 0;  // places per sequence; 0: unchanged
};
THorairesSession DecalageHoraire(std::uint32_t a, std::uint32_t b, std::uint32_t q, std::uint32_t placeRelative,
                                 std::uint32_t g, std::uint32_t placesAvant = 0);

// A council's course once the days of d places of a session of `jours` days start h.Decalage
// places later and hold h.PlacesParJour: a placed council (states 1 to 3) keeps its state at its
// new place when it still fits its day, and is unplaced (state 4, place 65535) otherwise; its
// duration is cut to the new day length. A change of resolution converts it first.
struct TConseilHoraire {
  std::uint8_t Etat = 0;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  bool operator==(const TConseilHoraire&) const = default;
};
TConseilHoraire DeplacerConseilHoraire(TConseilHoraire conseil, std::uint32_t d, std::uint32_t jours,
                                       const THorairesSession& h);

// A run of places cut again day by day for the same change: one piece for each day it covers
// that keeps a place of the new day; pieces past the session's days are dropped. A change of
// resolution converts it first.
std::vector<TPlagePlaces> RedecouperPlageHoraire(TPlagePlaces plage, std::uint32_t d, std::uint32_t jours,
                                                 const THorairesSession& h);

// ---- The councils outside new dates
// The placed councils of a session whose day falls outside the days debut to fin: those that
// go (every one with tousLesConseils, else those not locked) and the locked ones that keep a
// change from being made.
struct TConseilsHorsDates {
  std::vector<std::uint32_t> ADepositionner;  // councils
  std::vector<std::uint32_t> Verrouilles;
};
TConseilsHorsDates ConseilsHorsDates(TNetBase* base, std::uint32_t session, double debut, double fin,
                                     bool tousLesConseils);
// The open days of the base's school week from debut to fin, both included.
std::uint32_t JoursOuvresEntre(TNetBase* base, double debut, double fin);

// ---- The orders' procedures (mode 0 unless given); true on success.
bool TraiterSessionSurModificationPlageDates(TNetBase* base, std::uint32_t session, double debut, double fin,
                                             bool tousLesConseils, TResultatParCode** resultat, std::uint8_t mode = 0);
bool TraiterSessionSurModificationPlageHoraire(TNetBase* base, std::uint32_t session, std::uint32_t premierePlace,
                                               std::uint32_t finPlace, std::uint32_t placesParSequence,
                                               TResultatParCode** resultat, std::uint8_t mode = 0);
// Every session of the base: kept and shifted to the new school year (the base's current year,
// whose previous first day is given), or deleted when conserver is false.
bool TraiterSessionsSurChangementAnneeScolaire(TNetBase* base, bool conserver, bool depositionner,
                                               double debutAnneePrecedente, TResultatParCode** resultat,
                                               std::uint8_t mode = 0);
bool TraiterSessionSurChangementAnneeScolaire(TNetBase* base, std::uint32_t session, bool conserver,
                                              bool depositionner, double debutAnneePrecedente,
                                              TResultatParCode** resultat, std::uint8_t mode = 0);

// ---- The window procedures
// The questions and refusals of a session's window: a refusal shown (its text), a Yes/No
// question answered.
struct IQuestionsSessionConseil {
  virtual ~IQuestionsSessionConseil() = default;
  virtual void Refuser(const std::string& texte) = 0;
  virtual bool Demander(const std::string& texte) = 0;
};
// The window's change of dates: refused (shown) while a locked council lies outside the new
// dates; with demander, a question first when councils would lose their place (No: nothing
// changes). Then the date cascade in the mode given. True when it ran and succeeded.
bool ModifierPlageDatesSessionConseil(TNetBase* base, std::uint32_t session, double debut, double fin,
                                      bool tousLesConseils, bool demander, IQuestionsSessionConseil* questions,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
// The window's change of hours: refused while a locked council would leave its day, a question
// when others would; then the hour cascade in mode 0.
bool ModifierPlageHoraireSessionConseil(TNetBase* base, std::uint32_t session, std::uint32_t premierePlace,
                                        std::uint32_t finPlace, std::uint32_t placesParSequence,
                                        IQuestionsSessionConseil* questions, TResultatParCode** resultat);
// The school year's new dates: a session wholly outside them is deleted, one straddling them
// brought inside (every council outside losing its place, nothing asked); all in one base
// transaction, undone whole on a refusal.
bool AdapterSessionsAuxDatesAnneeScolaire(TNetBase* base, double premierJour, double dernierJour,
                                          TResultatParCode** resultat);

// The modules of the councils' orders (they join the program's module list).
std::span<const TModule> ModulesConseilsRencontres();
void InitialiserOrdresConseilsRencontres();

}  // namespace brevanor
