#pragma once
// The choice of both wishes of a set of meetings at once: the levels found among the meetings
// on each side (teacher, family), a click making one level the side's only one, and the
// priority that results (shown 1 to 8; undetermined while a side holds several levels).
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// How a level's cell is ticked: not, grey (the side holds several levels), green.
enum class TCocheVoeu : std::uint8_t { Aucune, Grise, Verte };

class TPrioriteRencontre {
 public:
  void Initialiser(TNetBase* base, const std::vector<std::uint32_t>& rencontres);
  // Side 0 the teachers', 1 the families'.
  bool Mixte(std::uint8_t cote) const;
  // The side's only level; 0 when mixed, 4 when empty.
  std::uint8_t Choisi(std::uint8_t cote) const;
  void Choisir(std::uint8_t cote, std::uint8_t niveau);
  TCocheVoeu Coche(std::uint8_t cote, std::uint8_t niveau) const;
  // The priority shown (1 to 8) of the two single levels; 0 while a side is mixed.
  std::int32_t PrioriteAffichee() const;
  // "Priorité : 6" or the undetermined text.
  std::string Titre() const;
  // The level written on the meetings for a side: its only level, -1 when mixed or empty.
  std::int32_t VoeuAEcrire(std::uint8_t cote) const;

 private:
  std::uint8_t Niveaux[2] = {0, 0};  // bit K for level K
};

// The key of a level's label.
const char* CleNiveauVoeu(std::uint8_t niveau);

}  // namespace brevanor
