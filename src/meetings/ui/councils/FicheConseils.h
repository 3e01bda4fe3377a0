#pragma once
// The council card: one frameless tool window above the others for the whole application,
// created hidden on first use, that shows what the councils selected in the council lists hold,
// section by section (models/FicheConseils.h). It is dragged by its body and resized at its
// top and bottom edges; a click on a teacher's marker makes him mandatory or not in the
// selected councils (models/EditionFicheConseils.h).
#include <cstdint>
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
  // A click at a point of the card: the edit request of the row there.
  void Cliquer(int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Disposer();
  TNetBase* Base = nullptr;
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
