#pragma once
// The unavailabilities of the councils shown on the council card, over the current session's
// grid (one column per open day, one row per place of the day). Each place keeps its flag word:
// bit 30 where some shown council is unavailable, bit 26 where every one is, bit 28 where a
// participant of the single shown council is unavailable. Dragging marks or clears a rectangle
// for every shown council; the release is one transaction, a refusal changes nothing and is
// shown.
#include <cstdint>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

class TypeOccupationConseils;

// How a cell is painted.
enum class TFondIndispoConseil : std::uint8_t { Grille, Rouge, Vert };
enum class THachureIndispoConseil : std::uint8_t { Aucune, Blanche10, Rouge7, Vert7, VertRouge7 };
struct TCelluleIndispoConseil {
  TFondIndispoConseil Fond = TFondIndispoConseil::Grille;
  THachureIndispoConseil Hachure = THachureIndispoConseil::Aucune;
  bool PlaceDuConseil = false;  // inside the single shown council's places
  bool operator==(const TCelluleIndispoConseil&) const = default;
};

// The flags of a place word read for painting (the top byte).
inline constexpr std::uint8_t MotIndispoConseil = 0x40, MotDispoConseil = 0x20, MotParticipantIndispo = 0x10,
                              MotTousLesConseils = 0x04;
// The painting of a place word, for one shown council or several.
TCelluleIndispoConseil CelluleDeMot(std::uint32_t mot, bool unSeulConseil);

// The least height of a row of the councils' unavailability grid, by the session's cells per
// line (1, 2, 4, 6) and the screen's width: smaller rows on screens narrower than 800 pixels.
int HauteurMinLigneIndispoConseil(std::uint32_t cellulesParLigne, int largeurEcran);

class TModeleIndisponibilitesConseils {
 public:
  // The occupation is the council card's contents (its councils, their participants' places).
  TModeleIndisponibilitesConseils(TNetBase* base, TypeOccupationConseils& occupation, IServicesSessionsConseil* services);
  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }

  // The session (0 or an unusable one: no grid); the councils shown are those of the card that
  // belong to it.
  void DefinirSession(std::uint32_t session);
  void DefinirConseils(const std::vector<std::uint32_t>& conseils);
  void ViderConseils() { DefinirConseils({}); }
  std::uint32_t Session() const { return NumeroSession; }
  const std::vector<std::uint32_t>& Conseils() const { return Shown; }
  std::uint32_t Colonnes() const { return Jours; }
  std::uint32_t Lignes() const { return PlacesParJour; }
  // The words read again from the base and the card's contents.
  void Calculer();
  std::uint32_t Mot(std::uint32_t colonne, std::uint32_t ligne) const;
  TCelluleIndispoConseil Cellule(std::uint32_t colonne, std::uint32_t ligne) const;

  // The gesture: pressed (false, nothing happens, without session or council, in consultation
  // or outside the grid), moved with the button held, released (the rectangle applied to every
  // shown council and the card's contents recomputed; false when refused).
  bool Appuyer(std::uint32_t colonne, std::uint32_t ligne);
  void Deplacer(std::uint32_t colonne, std::uint32_t ligne);
  bool Relacher();
  bool EnCours() const { return Peinture; }
  bool ModeMarquer() const { return Marquer; }

 private:
  std::size_t Indice(std::uint32_t c, std::uint32_t l) const { return static_cast<std::size_t>(c) * PlacesParJour + l; }

  TNetBase* Base;
  TypeOccupationConseils& Occupation;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
  std::uint32_t NumeroSession = 0, Jours = 0, PlacesParJour = 0;
  std::vector<std::uint32_t> Demandes, Shown;
  std::vector<std::uint32_t> Mots, Avant;
  std::uint32_t PlaceConseil = 0, DureeConseil = 0;
  std::uint32_t C0 = 0, L0 = 0, C1 = 0, L1 = 0;
  bool Peinture = false, Marquer = true;
};

}  // namespace brevanor
