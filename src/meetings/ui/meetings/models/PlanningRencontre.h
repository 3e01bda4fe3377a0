#pragma once
// The rules of the teachers' meeting planning as values: one column per teacher of the
// session's meetings (the meeting table's columns, grouped by room when asked), one row per
// minute of the session, the room titles spanning their teachers, the cell colours and the red
// line that closes each clock hour.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// A room title of the grouped planning: its first column and how many columns it spans.
struct TTitreSallePlanning {
  std::size_t Premiere = 0, Nombre = 0;
  std::uint32_t Salle = 0;
  bool operator==(const TTitreSallePlanning&) const = default;
};
// The runs of neighbouring columns of one room, given each column's room.
std::vector<TTitreSallePlanning> TitresSallesPlanning(const std::vector<std::uint32_t>& sallesDesColonnes);

// The red line under minute m: the minute closes a clock hour and is not the session's last.
bool LigneHeurePlanning(std::uint32_t minute, std::uint32_t debut, std::uint32_t duree);
// The row title of row k: the minute's time every five rows, else nothing.
std::string TitreLignePlanning(std::int32_t ligne, std::uint32_t debut);

// A cell of the planning for its teacher at one minute: hatched when the session pauses and the
// teacher is unavailable; else the teacher's unavailability, the pause, or grey; cream when the
// moving block of the teacher's selected meeting could go there.
struct TCasePlanning {
  TColor Couleur = 0;
  bool Hachure = false;
  bool operator==(const TCasePlanning&) const = default;
};
TCasePlanning CasePlanning(bool pause, bool indisponible, bool libreBlocDeplacement);

}  // namespace brevanor
