#pragma once
// The council card: one frameless tool window above the others for the whole application,
// created hidden on first use, that shows what the councils selected in the council lists hold,
// section by section (models/FicheConseils.h). It is dragged by its body and resized at its
// top and bottom edges; a click on a teacher's marker makes him mandatory or not in the
// selected councils (models/EditionFicheConseils.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QRect>

#include "meetings/ui/councils/models/FicheConseils.h"
#include "ui/kit/FormesSkin.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
class TBVFlatBoutonImage;
}  // namespace brevanor
class QLabel;
namespace brevanor {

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
  // While a council is being placed on the planning, the place under it: each line then shows
  // why its element is busy there (none: the presence counts).
  void DefinirPlaceDiagnostic(std::optional<std::uint32_t> place);
  // The contents read again from the base's selection (not shown again, not moved).
  void Redessiner(std::optional<std::uint32_t> place);
  std::optional<std::uint32_t> PlaceDiagnostic() const { return Diagnostic; }
  // The base of the last refresh (compared only: it may be gone).
  const TNetBase* BaseFiche() const { return Base; }
  // The mail-merge buttons of the title row (letters, SMS), and the legend's button.
  TBVFlatBoutonImage* EnvoiCourrier = nullptr;
  TBVFlatBoutonImage* EnvoiSMS = nullptr;
  TBVFlatBoutonImage* BtnLegende = nullptr;
  // The legend asked for or not (for the whole run; it shows with exactly one council): the
  // card hidden, widened or narrowed by the legend's width, and shown again.
  void BasculerLegende();
  bool LegendeVisible() const { return LegendeAffichee(LegendeDemandee, ContenuCourant.Conseils.size()); }
  // The ghost of a line being dragged off the card (nil when none).
  QLabel* Fantome = nullptr;
  // The legend's rectangle in the card (empty when hidden).
  QRect RectangleLegende() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Disposer();
  TNetBase* Base = nullptr;
  std::uint8_t Rubrique = 0;
  std::uint32_t Element = 0;
  std::uint32_t Rang = 0;
  bool LegendeDemandee = false;
  struct TPlaceLegende {
    QRect Texte, Image;
  };
  std::vector<TPlaceLegende> PlacesLegende;
  int LargeurLegende = 0, HauteurLegende = 0;
  void DisposerLegende();
  // The line pressed, that a move of the pointer drags.
  std::optional<QPoint> DepartGlisser;
  TZoneFantome ZoneSous(const QPoint& global) const;
  TContenuFicheConseils ContenuCourant;
  TEnteteFicheConseils EnteteCourant;
  TLargeursFicheConseils Largeurs;
  int HautListes = 0;
  std::optional<std::uint32_t> Diagnostic;
  std::vector<int> HautRubriques;
};

// The application's card, made hidden on first use; refreshed on a base's selection, hidden,
// and freed when the council windows are removed.
TFicheConseils& FicheConseilsApplication();
void ActualiserFicheConseils(TNetBase* base);
void CacherFicheConseils();
// The card, when it exists and shows that base, repainted on the base's contents as they are
// now, with the place under the council being placed (none: no diagnostic).
void RedessinerFicheConseils(TNetBase* base, std::optional<std::uint32_t> place);
void DetruireFicheConseils();

}  // namespace brevanor
