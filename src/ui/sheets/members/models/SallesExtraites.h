#pragma once
// The room list and the extracted rooms window without a widget: the counters of the room
// list, the selection buttons' states, the extraction by a button's tag (the room kind's
// extraction) and the window's layout.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/ListeSalles.h"

namespace brevanor {

// The room list's fill options.
inline constexpr std::uint8_t OptionsListeSalles = 216;
// The buttons' tags: every room, the selected ones, the selected ones taken away.
enum : std::uint8_t { ExtraireToutesSalles = 0, ExtraireSallesSelection = 1, EnleverSallesSelection = 2 };

// Whether the room lists show the rooms of the room groups (shared, for the program's life).
bool& AfficherSallesDesGroupes();

// The counter "listed / extracted / records": the room records less the no-room article (0
// without any record).
std::string TexteCompteurSalles(std::uint32_t listees, std::uint32_t extraites, std::uint32_t enregistrements);

// The extracted rooms window's buttons: the selection's two enabled with a selection, "Tout
// extraire" while fewer rooms are listed than exist.
struct TEtatBoutonsSallesExtraites {
  bool ToutExtraire = false, ExtraireSelection = false, EnleverSelection = false;
  bool operator==(const TEtatBoutonsSallesExtraites&) const = default;
};
TEtatBoutonsSallesExtraites EtatBoutonsSallesExtraites(std::uint32_t total, std::uint32_t listees,
                                                       std::uint32_t selectionnees);

// A button's extraction: the room kind's extraction with the tag (another tag: nothing).
void ExtractionSalle(TGenreListeSalles& genre, std::uint8_t tag);

// The window's layout: the list 300 pixels high over the buttons' width, the buttons 10
// pixels below it, the client area down to the buttons' bottom.
struct TDispositionSallesExtraites {
  TRect Liste, Boutons;
  int LargeurClient = 0, HauteurClient = 0;
};
TDispositionSallesExtraites DisposerSallesExtraites(int largeurBoutons, int hauteurBoutons);

}  // namespace brevanor
