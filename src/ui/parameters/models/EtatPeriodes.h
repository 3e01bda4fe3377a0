#pragma once
// What the periods page's rules keep for the whole run of the program (in the parameters
// context): the two temporary period lists (one per calendar rank), the column each list is
// sorted by, the alternations offered by one alternation choice, and the record of the last
// boundary change that the waiting-window routines read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

// One row of a temporary period list: one run of consecutive weeks of one period of the
// rank's calendar.
struct TLignePeriode {
  std::string Libelle;      // at most 25 characters
  std::string Abreviation;  // at most 2 characters
  TypeDomaineHebdomadaire Semaines{};
  std::uint32_t Alternance = 0;       // the period's alternation in the calendar
  std::int32_t SemainesOuvrees = 0;   // worked weeks of the run
  std::int32_t Cle = 0;               // the sort key; the list shows the rows by it
  std::uint32_t Couleur = 0;
  std::uint32_t Periode = 0;
  bool Cloturee = false;
};

// The record of one boundary change.
struct TMouvementLimite {
  std::uint32_t Calendrier = 0;
  TypeDomaineHebdomadaire PremiereAvant{}, PremiereApres{};
  TypeDomaineHebdomadaire SecondeAvant{}, SecondeApres{};
  std::int32_t Semaine = 0;     // the week at which the boundary stood
  std::uint8_t Direction = 0;   // 0 or 1
  std::int32_t NombreSemaines = 0;
};

struct TEtatPeriodes {
  // Index rank − 1; absent until built (and when the rank's calendar has no period).
  std::array<std::optional<std::vector<TLignePeriode>>, 2> ListesPeriodesTemporaires;
  // The column (1 to 8) each rank's list is sorted by; 4 (first date) at program start.
  std::array<std::int32_t, 2> ColonnesTriPeriodes{4, 4};
  // Filled for one alternation choice, emptied afterwards.
  std::vector<std::uint32_t> AlternancesProposees;
  TMouvementLimite MouvementLimite;
  // Set when a boundary change moved the current period of the displays; the periods page
  // clears it at its creation and hands it over at its destruction.
  bool CalendrierChange = false;
};

}  // namespace brevanor
