#pragma once
// The date picker without its window: where it opens beside the main window (a first call a
// quarter of the main window's height below its top, at a percentage of its width; a call at
// the position asked before where the user left it; always pulled back inside the main
// window's right and bottom edges), what it answers (a date, no date, or nothing) and what it
// remembers from one call to the next for the program's run.
#include <cstdint>

namespace brevanor {

// A window's outer rectangle on the screen.
struct TCadreFenetre {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
};

// What outlives the window: its last top and left, and the position it was asked at.
struct TMemoireSelecteurDate {
  int Haut = 0, Gauche = 0;
  std::uint8_t Position = 0;
};
// The program's memory (all 0 at the start of the run).
TMemoireSelecteurDate& MemoireSelecteurDate();

struct TPlaceFenetre {
  int Gauche = 0, Haut = 0;
};
// The top-left corner of a picker of that size for the position (a percentage of the main
// window's width).
TPlaceFenetre PlacerSelecteurDate(const TMemoireSelecteurDate& memoire, std::uint8_t position,
                                  const TCadreFenetre& principale, int largeur, int hauteur);

// One call's answer: the date chosen (0: no date) and the modal result (1 when a date or no
// date was chosen).
class TReponseSelecteurDate {
 public:
  // The calendar's date after the date given was set in it.
  explicit TReponseSelecteurDate(double dateCalendrier) : DateChoisie(dateCalendrier) {}
  void Valider(double dateCalendrier) {
    DateChoisie = dateCalendrier;
    Resultat = 1;
  }
  void AucuneDate() {
    DateChoisie = 0;
    Resultat = 1;
  }
  // The date written back only on 1.
  void Rendre(double& date) const {
    if (Resultat == 1) date = DateChoisie;
  }
  double DateChoisie = 0;
  int Resultat = 0;
};

}  // namespace brevanor
