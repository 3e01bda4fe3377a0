#pragma once
// The periods of council sessions as their dialog edits them: the periods in name order, the
// creation row's and a row's name edits (trimmed, at most 20 characters; a name already used
// beeps, is told and the old name comes back), the deletion (refused for a default period and
// for a period a session uses, whatever its use), and the choice of the selected period. Each
// accepted edit is its own order; closing the dialog only declines the choice. And the place
// of the closing date dialog: at the point asked, pulled back inside the main window.
#include <cstdint>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

// A rectangle of the screen (left, top, right and bottom excluded).
struct TRectangleEcran {
  int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  int Largeur() const { return Droite - Gauche; }
  int Hauteur() const { return Bas - Haut; }
};
// The top-left corner of a dialog of that size asked at the point: the smaller of the point and
// the main window's far edge less the dialog's size, on each axis; a point (0, 0) centres it on
// the screen.
std::pair<int, int> PlacerDialogueDate(int x, int y, int largeur, int hauteur, const TRectangleEcran& principale,
                                       const TRectangleEcran& ecran);

class TModeleEditionPeriodes {
 public:
  TModeleEditionPeriodes(TNetBase* base, IServicesSessionsConseil* services);

  IServicesSessionsConseil& Servir() { return Services != nullptr ? *Services : Defaut; }
  std::vector<std::uint32_t> Periodes() const;
  std::string Nom(std::uint32_t periode) const;

  // The period of the selected row (0 none); validating is possible with one, out of
  // consultation.
  void Selectionner(std::uint32_t periode) { Choisie = periode; }
  std::uint32_t PeriodeChoisie() const { return Choisie; }
  bool ValidationPossible() { return Choisie != 0 && !Servir().Consultation(); }
  bool EditionPermise() { return !Servir().Consultation(); }

  // The name typed on the creation row (periode 0) or on a period's row: true when recorded
  // (the period selected); on a refusal the period keeps its name.
  bool EditerNom(std::uint32_t periode, const std::string& texte);
  // The deletion of a period: refused with its reason, else asked; true when deleted.
  bool Supprimer(std::uint32_t periode);

 private:
  TNetBase* Base;
  IServicesSessionsConseil* Services;
  IServicesSessionsConseil Defaut;
  std::uint32_t Choisie = 0;
};

}  // namespace brevanor
