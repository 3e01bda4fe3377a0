#pragma once
// The period boundaries of a calendar without a window: the requests and changes of the
// periods page's week controls (a boundary created inside a period, moved between two
// periods, or removed), applied through the period orders. A period both calendars share is
// kept whole for the other calendar (a copy takes its place there), and the courses and
// availabilities of the calendar are carried over to the new weeks (from 51 courses on, each
// step under the waiting window). Each change is one base transaction: a refused order stops
// it, its refusal is shown and the base is left as it was (no temporary "_" name survives).
#include <cstdint>
#include <optional>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/parameters/models/ReglesPeriodes.h"

namespace brevanor {

// From this many courses on, the course and availability updates run under the waiting window.
inline constexpr std::uint32_t SeuilPatienceLimites = 51;

// For each course of the calendar (every course when 0) whose possible weeks meet the weeks,
// the alternation that fits its weeks, given through the timetable facade when it differs
// (with restreindre, the normal teaching courses only). False when the facade refused one.
bool RecalculerAlternancesCours(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier,
                                bool restreindre);

class TBornesPeriodes {
 public:
  explicit TBornesPeriodes(TReglesPeriodes& regles);

  // The requests of the week control of a rank (its tag): whether it may go on.
  bool DomaineDesPeriodesSurRequeteCreationPeriode(std::int32_t rang, std::int32_t semaine);
  bool DomaineDesPeriodesSurRequeteModificationPeriode(std::int32_t rang, std::int32_t semaine);
  bool DomaineDesPeriodesSurRequeteSuppressionPeriode(std::int32_t, std::int32_t) { return true; }

  // The changes. A creation or a move answers the control's new selected weeks (none when
  // nothing changed); nombreSemaines is the control's number of weeks.
  std::optional<TypeDomaineHebdomadaire> DomaineDesPeriodesSurCreationPeriode(std::int32_t rang, std::int32_t semaine,
                                                                               std::int32_t nombreSemaines);
  std::optional<TypeDomaineHebdomadaire> DomaineDesPeriodesSurModificationPeriode(std::int32_t rang,
                                                                                  std::int32_t ancienne,
                                                                                  std::int32_t nouvelle);
  void DomaineDesPeriodesSurSuppressionPeriode(std::int32_t rang, std::int32_t semaine, std::uint8_t direction);
  // The boundary at week a removed in direction c (1: the weeks from a pass to the period
  // before; 0: the weeks before a pass to the period of a); true when it was.
  bool SupprimerLimite(std::int32_t rang, std::int32_t semaine, std::uint8_t direction);
  // A closed giving or receiving period refuses (message); otherwise the question; true on Yes.
  bool ConfirmerSuppressionLimite(std::int32_t rang, std::uint32_t videe, std::uint32_t recevante,
                                  std::uint32_t donneuse);

  // The two carry-overs of the last change (MouvementLimite of the parameters context), run
  // directly or under the waiting window; false when refused.
  bool MettreAJourCoursLimite();
  bool MettreAJourDisponibilitesLimite();

  TReglesPeriodes& Regles;

 private:
  TNetBase* Base() const;
  std::uint32_t PeriodeDeSemaine(std::uint32_t calendrier, std::int32_t semaine);
  // Both carry-overs of MouvementLimite, each under the waiting window from 51 courses on.
  bool ReporterLimite();
};

}  // namespace brevanor
