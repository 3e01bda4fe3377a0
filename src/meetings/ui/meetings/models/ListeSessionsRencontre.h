#pragma once
// The meeting sessions list's logic: the sessions in the order of their numbers with their six
// columns, the selection that makes a session current, the edits of a session's name, day and
// period, the two pauses between meetings, the deletion and the creation through the session
// dialog. Every change runs its order; a refusal (a taken name, a read-only base) is shown and
// leaves the session as it was.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"

namespace brevanor {

extern const TColonneListeConseils ColonnesSessionsRencontre[6];
// The saved widths of the six columns, one per width level (the list's number is 32).
inline constexpr std::uint8_t NumeroListeSessionsRencontre = 32;
extern const std::array<int, 10> LargeursSessionsRencontre[6];

// A start or length in minutes as hours and minutes ("17h00").
std::string TexteMinutes(std::int32_t minutes);

// The period chooser's rows: the periods in name order, each with its shown name (the
// whole-year period's own text).
std::vector<std::pair<std::uint32_t, std::string>> PeriodesChoixSessionRencontre(TNetBase* base);

class TModeleListeSessionsRencontre {
 public:
  TModeleListeSessionsRencontre(TNetBase* base, IServicesRencontres* services);

  TNetBase* Base() const { return BaseSessions; }
  IServicesRencontres& Servir() { return Services != nullptr ? *Services : Defaut; }
  std::uint32_t SessionCourante() { return SessionRencontreCourante(BaseSessions); }

  // ---- Rows (sessions by number) and cells ("1" to "6"); the period column only with calendars.
  std::vector<std::uint32_t> Sessions() const;
  std::string TexteSession(std::uint32_t session, std::string_view colonne);
  bool PeriodeVisible() const;
  std::string Titre() const;

  // ---- Selection: every existing session of it becomes the genre's selection, the first one
  // the current session (none: no current session and the working copy blank); the displays
  // are told.
  void SelectionChangee(const std::vector<std::uint32_t>& sessions);

  // ---- Edits (refused in consultation); true when the base changed.
  bool EditerNom(std::uint32_t session, const std::string& texte);
  bool EditerJour(std::uint32_t session, double date);
  bool EditerPeriode(std::uint32_t session);
  // The teachers' (professeurs) or guardians' pause; Cancel keeps the old one.
  bool ModifierPause(std::uint32_t session, bool professeurs, std::int32_t pause);
  // The session dialog in mode 1, 2 or 3 on the current session; in mode 0 the new session
  // becomes current.
  bool ModifierSession(std::uint8_t mode);
  bool CreerSession();
  // Asks first; only the session given is deleted.
  bool Supprimer(std::uint32_t session);

 private:
  TNetBase* BaseSessions;
  IServicesRencontres* Services;
  IServicesRencontres Defaut;
};

}  // namespace brevanor
