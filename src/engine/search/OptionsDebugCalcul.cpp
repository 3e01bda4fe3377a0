/*
 * Writes one calculation option, found by its text name, into the debug options record, either as
 * a bit flag or through a table of bounds.
 */
#include "engine/search/OptionsDebugCalcul.h"

#include <array>

namespace brevanor {

namespace {

// One row ties a name to the record's field through a member pointer, so a further bounded option
// needs only another row.
struct TOptionBornee {
  std::string_view Nom;
  std::uint32_t TOptionsDebug::*Champ;
  std::int64_t Minimum;
  std::int64_t Maximum;
  std::uint32_t Defaut;
};

constexpr std::int64_t optionsJourMs = 24LL * 3600 * 1000;
constexpr std::int64_t optionsSemaineS = 7LL * 24 * 3600;

constexpr std::array<TOptionBornee, 8> optionsBornees{{
    {"placementauto.timeout_placement", &TOptionsDebug::TimeoutPlacement, 1, optionsJourMs, 30000},
    {"placementauto.timeout_resoluteur", &TOptionsDebug::TimeoutResoluteur, 1, optionsJourMs, 300000},
    {"placementauto.passes_resoluteur", &TOptionsDebug::PassesResoluteur, 1, 100, 2},
    {"placementauto.delai_max_reevaluation", &TOptionsDebug::DelaiMaxReevaluation, 10, 10000, 50},
    {"DureeMaxOptimisation", &TOptionsDebug::DureeMaxOptimisation, 0, optionsSemaineS, 0},
    {"PeriodeEvaluationOptimisation", &TOptionsDebug::PeriodeEvaluationOptimisation, 1, optionsSemaineS, 60},
    {"multicalcul.limite_calculs", &TOptionsDebug::LimiteCalculs, 1, 65535, 500},
    {"multicalcul.travailleurs", &TOptionsDebug::TravailleursMultiCalcul, 0, 1024, 0},
}};

}  // namespace

bool FixerOptionDebugCalcul(TOptionsDebug& options, std::string_view nom, std::int64_t valeur) {
  if (nom == "optimisation.parametres_amelioration") {
    // Only bit 0 is read: 3 turns the option on, 2 turns it off, and so does a negative value.
    options.UtiliserGenantsIndirects = valeur >= 0 && (valeur & 1) != 0;
    return true;
  }
  for (const TOptionBornee& o : optionsBornees) {
    if (o.Nom != nom) continue;
    // An out-of-range value is not clamped: 70000 for multicalcul.limite_calculs stores 500, not
    // 65535. Each maximum in the table fits 32 bits, so the cast loses nothing.
    options.*o.Champ =
        valeur >= o.Minimum && valeur <= o.Maximum ? static_cast<std::uint32_t>(valeur) : o.Defaut;
    return true;
  }
  return false;
}

}  // namespace brevanor
