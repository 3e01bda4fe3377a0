#pragma once
// The updated course card without windows: which courses open it, the family's frames shown
// (the normal course and at most three substitutes from the scroll position), the scroll bar,
// the durations held, whether a frame concerns the weeks, and the refresh asked several times
// before it runs done once.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

inline constexpr int SubstitutsAffichesFicheCours = 3;

// A father course never opens the card; a normal course opens it only when placed (state 1 to
// 3); a substitute opens it whatever its state.
bool FicheCoursActualiseeOuvrable(std::uint8_t statut, std::uint8_t parente, std::uint8_t etatPlacement);

// The family: index 0 the normal course, then its substitutes.
struct TDefilementFamille {
  int PremierSubstitut = 1;
  // The frames shown: index 0 and the substitutes from PremierSubstitut, four frames at most.
  std::vector<int> Indices;
  bool BarreVisible = false;
  int Minimum = 1, Maximum = 0, Page = SubstitutsAffichesFicheCours;
};
// nouveau: the course was just given, and indiceCourant (its index in the family, -1 when
// absent) is brought into view.
TDefilementFamille DefilerFamille(int nombreCours, int premierSubstitut, bool nouveau, int indiceCourant);

// The durations of the labels: the normal course's and every substitute's of the family, shown
// or not; the label of the substitutes' in the singular for one.
struct TDureesFamille {
  std::uint32_t Initiale = 0, Assuree = 0;
  bool LibellesVisibles = false;
  std::string CleAssuree;
};
TDureesFamille DureesFamille(const std::vector<std::uint32_t>& durees);

// One frame as UnFrameConcerne reads it.
struct TCadreConcerne {
  std::uint8_t Statut = 0;
  TypeDomaineHebdomadaire Semaines;  // the course's weeks
  std::uint8_t Etat = 0;
  bool PlaceFeriee = false;          // the normal course's place falls on a public holiday
};
bool UnCadreConcerne(const std::vector<TCadreConcerne>& cadres, const TypeDomaineHebdomadaire& semaines);

// The message of a subject change refused because the place is taken (the collision kinds the
// refusal met): a resource absent there, else another substitute there, else none (empty).
std::string CleRefusMatiereSubstitut(std::uint32_t genes);

// A refresh asked while one waits is not asked again; the card rebuilds once per refresh run.
class TActualisationDifferee {
 public:
  // True when the refresh must be posted.
  bool Demander() {
    if (EnAttente) return false;
    EnAttente = true;
    return true;
  }
  // The posted refresh runs: true when one was waiting.
  bool Executer() {
    const bool attente = EnAttente;
    EnAttente = false;
    return attente;
  }
  bool Attend() const { return EnAttente; }

 private:
  bool EnAttente = false;
};

}  // namespace brevanor
