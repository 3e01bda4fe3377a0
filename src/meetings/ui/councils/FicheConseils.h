#pragma once
// The council card: one frameless tool window above the others for the whole application,
// created hidden on first use, that shows what the councils selected in the council lists hold,
// section by section (models/FicheConseils.h). It is dragged by its body and resized at its
// top and bottom edges; a click on a teacher's marker makes him mandatory or not in the
// selected councils (models/EditionFicheConseils.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/FicheConseils.h"
#include "ui/kit/FormesSkin.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;

class TFicheConseils : public TBVSkinFormRubrique {
 public:
  TFicheConseils();
  // The card shown on the base's selected councils (kept hidden without councils).
  void Actualiser(TNetBase* base);
  const TContenuFicheConseils& Contenu() const { return ContenuCourant; }
  const TEnteteFicheConseils& Entete() const { return EnteteCourant; }
  const TLargeursFicheConseils& LargeursColonnes() const { return Largeurs; }
  // The rectangle of a row of a section (row 0 the header row), in the card.
  TRect RectangleLigne(std::uint8_t rubrique, std::uint32_t ligne) const;
  // A click at a point of the card: the row there remembered and, on a header row, a marker
  // or with a double click, its edit request run (a teacher's marker toggles his mandatory
  // mark; a people or resource section opens its chooser and changes the selected councils).
  void Cliquer(int x, int y, bool doubleClic = false);
  // The chooser of a section's elements (the window's by default): the chosen ones, false when
  // cancelled.
  std::function<bool(TNetBase*, const TContenuFicheConseils&, std::uint8_t rubrique, bool unSeul,
                     std::vector<std::uint32_t>& choisis)>
      Choisir;
  // The remembered element removed from the selected councils (the Delete key).
  void RetirerElement();
  // While the council planning is open, the card moved aside when it covers the first selected
  // council there: to its left when it fits, else to its right when that fits the screen.
  void PlacerHorsDuConseil();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void Disposer();
  TNetBase* Base = nullptr;
  std::uint8_t Rubrique = 0;
  std::uint32_t Element = 0;
  TContenuFicheConseils ContenuCourant;
  TEnteteFicheConseils EnteteCourant;
  TLargeursFicheConseils Largeurs;
  int HautListes = 0;
  std::vector<int> HautRubriques;
};

// The application's card, made hidden on first use; refreshed on a base's selection, hidden,
// and freed when the council windows are removed.
TFicheConseils& FicheConseilsApplication();
void ActualiserFicheConseils(TNetBase* base);
void CacherFicheConseils();
void DetruireFicheConseils();

}  // namespace brevanor
