#pragma once
// The room-group management display without its form: the width it needs for a size index,
// which of its buttons and arrows are enabled, the refusal of an addition of rooms beyond the
// group's capacity in courses, and the distribution: its attempts with more and more freedom
// and the text of their result. The display model of the group's rooms and priorities is
// TInfosAffichageSalleGestionGroupe; the distributor is reached through a callback.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/OrdresRessourcesCours.h"

namespace brevanor {

// The width needed for a size index 1 to 7; 0 for another index.
std::int32_t TailleNecessaireGestionGroupe(std::int32_t index);

// What the buttons depend on.
struct TEtatGestionGroupe {
  bool Consultation = false;          // the base is open in consultation mode
  std::uint32_t SallesManquantes = 0;  // placeholder rows of the group
  std::uint32_t OccurrencesGroupe = 0;
  bool SelectionGroupe = false, SelectionTotales = false, SelectionPartielles = false;
};
struct TBoutonsGestionGroupe {
  bool Generer = false, Retirer = false, AjouterTotale = false, AjouterPartielle = false;
};
TBoutonsGestionGroupe BoutonsGestionGroupe(const TEtatGestionGroupe& etat);
// The up arrow of a list: walking from the bottom, a selected row has an unselected row above
// it; only the rows from premiere count (the placeholders of the group list come first). The
// down arrow: walking from the top, a selected row has an unselected row below it. Both off in
// consultation mode.
bool FlecheHautGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation);
bool FlecheBasGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation);

// The key of the message refusing to add rooms taking `selection` courses to a group taking
// `occurrences` whose members take `membres`; empty when the addition may go on.
std::string_view RefusAjoutGestionGroupe(std::uint32_t occurrences, std::uint32_t membres, std::uint32_t selection);

// The options of the distribution attempts, in their order (bit 0 added for extracted courses).
inline constexpr std::array<std::uint8_t, 5> OptionsTentativesRepartition{0, 2, 4, 6, 14};

// One distribution attempt: the substitutions (none when interrupted or when there is nothing
// to distribute) and the weeks found, which it fills from empty.
using TTentativeRepartition =
    std::function<std::optional<TSubstitutionRessources>(std::uint8_t options, TypeDomaineHebdomadaire& trouvees)>;

struct TResultatRepartition {
  std::optional<TSubstitutionRessources> Substitutions;  // of the attempt kept
  TypeDomaineHebdomadaire Trouvees;                      // its weeks found
  bool Interrompue = false;
  std::size_t Tentatives = 0;  // attempts made
};
// The attempts in order, until one finds every week of w, after the fifth, or when one returns
// none. Each attempt's weeks are its own: the attempt with the most weeks found is kept (the
// earlier on a tie), with its own substitutions. An attempt that returns none with no week
// found was interrupted: nothing is kept.
TResultatRepartition TenterRepartitions(const TTentativeRepartition& tentative, const TypeDomaineHebdomadaire& w,
                                        bool coursExtraits);

// A period of the base: its name and weeks, in the period table's order.
using TPeriodeNommee = std::pair<std::string, TypeDomaineHebdomadaire>;
struct TConclusionRepartition {
  std::string_view Cle;    // the result text's key
  std::string Periodes;    // the names its text is formatted with
  bool Appliquer = false;  // the substitutions are to be applied
};
TConclusionRepartition ConclureRepartition(const TResultatRepartition& resultat, const TypeDomaineHebdomadaire& w,
                                           std::span<const TPeriodeNommee> periodes);

}  // namespace brevanor
