#pragma once
// Council session times ("HORAIRESESSION", module 40): for a council session, a step of the
// day (from 0) and its start (0) or end (1), the clock time printed and shown for it (a
// date-time of which only the time counts; 0 no time). A session has at most one start and one
// end per step. Bases below version 13 kept the time as a text of at most 6 characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

enum : std::uint8_t { HoraireDebutPlage = 0, HoraireFinPlage = 1 };
struct TypeHoraireSession {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Session = 0;
  std::uint32_t PlaceDansJour = 0;
  std::uint8_t PositionPlage = HoraireDebutPlage;
  double Horaire = 0;
  // Working field of the older layout: the time as it was stored, converted once read.
  TTexteCourt<6> HoraireTexte;
};

inline constexpr std::uint32_t ModuleHoraireSession = 40;
inline constexpr std::uint32_t TailleReseauHoraireSession = 24;
extern const TGenreTable GenreHoraireSession;
void InitialiserHorairesSession();

// The time of a stored text: hours and minutes around the separator (minutes 0 when missing;
// without separator the whole text is the hours), each trimmed; a part that is no number makes
// both 0; an impossible time or an empty text gives 0.
double HoraireDeTexte(std::string_view texte, char separateur = ':');
// "hh:nn" with the separator; empty for 0.
std::string TexteHoraire(double horaire, char separateur = ':');

// What the session times read of the council sessions, a kind of the meetings subsystem: one
// interface per base number in the context (not owned).
struct ISessionsConseil {
  virtual ~ISessionsConseil() = default;
  // The council session of that number exists.
  virtual bool ExisteSession(std::uint32_t session) = 0;
};
ISessionsConseil* SessionsConseil(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerSessionsConseil(TContexteApplication& contexte, std::int32_t numeroBase, ISessionsConseil* sessions);
// Whether the council session exists: the interface installed for the base answers; with none,
// the base's council session table when it holds one; with neither nothing is known (nullopt):
// the times keep their session number as it is, unchecked.
std::optional<bool> ExisteSessionConseil(TNetBase* base, std::uint32_t session);

TNetGenre* TableHoraireSession(TNetBase* base);
TypeHoraireSession LireHoraireSession(TNetBase* base, std::uint32_t numero);
// The table positioned on the entry of (session, step, start or end); true when found.
bool ChercherHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t position);
// The entries of a session, in record order.
std::vector<std::uint32_t> HorairesDeSession(TNetBase* base, std::uint32_t session);
// The time of the current council session (the current record of the base's council session
// table) at that step and end, as "hh:nn" text; empty when there is no such table, no current
// session, no entry or a time of 0.
std::string HoraireSessionCourante(TNetBase* base, std::uint32_t place, std::uint8_t position, char separateur = ':');

// The procedures (true on success, the error in resultat).
bool CreerHoraireSession(TNetBase* base, std::uint32_t session, std::uint32_t place, std::uint8_t position,
                         double horaire, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerHoraireSession(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerHorairesSession(TNetBase* base, const std::vector<std::uint32_t>& numeros, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool ModifierHoraireHoraireSession(TNetBase* base, std::uint32_t numero, double horaire, TResultatParCode** resultat,
                                   std::uint8_t mode = 0);

}  // namespace brevanor
