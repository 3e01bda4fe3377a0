/*
 * Paints and drives a week grid on which a mouse drag sets one teacher's priority places, inside a
 * frame whose radio buttons choose what the drag applies. The grid holds no copy of the
 * priorities: each paint asks the model how to draw every half cell, and the mouse handlers turn a
 * position into a place number, pass it to the model and repaint. Drawing and hit testing share
 * the same cell geometry, so they stay in step. When a release reports a write, the grid calls its
 * callback, which the frame forwards to its own. The frame owns the model and lends it to the grid
 * by reference.
 */
#include "daily/windows/PlacesPrioritairesGrille.h"

#include <QMouseEvent>
#include <QPainter>

#include "kernel/Traduire.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/timetable/EditionDisponibilites.h"
#include "platform/Dates.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"

namespace brevanor {
namespace {

// Red sits in the low byte, so 0x990099 gives red 153, green 0, blue 153. QColor's own integer
// constructor expects red in bits 16 to 23, hence the unpacking by hand.
QColor ppCouleur(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
QString ppTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The availability marks' colours: hard unavailability, wish, soft unavailability.
QColor ppCouleurMarque(std::uint32_t bit) {
  if (bit == BitGrille28) return QColor(200, 0, 0);
  if (bit == BitGrille29) return QColor(0, 160, 0);
  // Any other bit ends here, so a further kind of mark would show as orange until it gets its own
  // test.
  return QColor(255, 160, 0);
}

}  // namespace

TGrillePlacesPrioritaires::TGrillePlacesPrioritaires(TPlacesPrioritairesModele& modele, QWidget* parent)
    : QWidget(parent), Modele(modele) {
  setObjectName("GrilleRemplacement");
  // Without tracking, Qt sends move events only while a button is held, which is all a drag needs.
  setMouseTracking(false);
}

// Places are numbered day after day: with 10 steps a day, place 13 is day 1, step 3. At a width of
// 630 with 5 days a column is (630 - 30) / 5 = 120 pixels, so that cell starts at x = 30 + 120 =
// 150. The division drops the remainder, which stays blank at the right and bottom edges. A grid
// without days or steps gives an empty rectangle, which also avoids dividing by zero.
QRect TGrillePlacesPrioritaires::Case(std::uint32_t place) const {
  const TGrilleSemaine& g = Modele.Grille();
  if (g.PasParJour == 0 || g.NombreJours == 0) return {};
  const int l = std::max(1, (width() - LargeurTitres) / static_cast<int>(g.NombreJours));
  const int h = std::max(1, (height() - HauteurTitres) / static_cast<int>(g.PasParJour));
  const int jour = static_cast<int>(place / g.PasParJour), pas = static_cast<int>(place % g.PasParJour);
  return {LargeurTitres + jour * l, HauteurTitres + pas * h, l, h};
}

// The right half takes the odd pixel: a cell 121 wide splits into 60 and 61, leaving no gap
// between the halves.
QRect TGrillePlacesPrioritaires::Moitie(std::uint32_t place, std::uint8_t moitie) const {
  const QRect c = Case(place);
  const int demi = c.width() / 2;
  return moitie == 0 ? QRect(c.left(), c.top(), demi, c.height())
                     : QRect(c.left() + demi, c.top(), c.width() - demi, c.height());
}

// Tries the cells one by one, so a point on the titles or in the blank remainder matches none and
// gives -1. Callers must test for that before converting to an unsigned place.
int TGrillePlacesPrioritaires::PlaceEn(const QPoint& p) const {
  for (std::uint32_t n = 0; n < Modele.NombrePlaces(); ++n)
    if (Case(n).contains(p)) return static_cast<int>(n);
  return -1;
}

void TGrillePlacesPrioritaires::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TGrilleSemaine& g = Modele.Grille();
  for (std::uint32_t n = 0; n < Modele.NombrePlaces(); ++n) {
    for (std::uint8_t m = 0; m < 2; ++m) {
      // The fill starts one pixel in from the left and top, because the outlines of the
      // neighbouring cells already drawn run along those pixels.
      const QRect r = Moitie(n, m).adjusted(1, 1, 0, 0);
      const TDessinDemiPlace d = Modele.Dessin(m, n);
      switch (d.Genre) {
        case TDessinDemiPlace::Priorite1: p.fillRect(r, ppCouleur(CouleurPriorite1)); break;
        case TDessinDemiPlace::Priorite2: p.fillRect(r, ppCouleur(CouleurPriorite2)); break;
        case TDessinDemiPlace::Disponibilite: p.fillRect(r, ppCouleurMarque(d.Bit)); break;
        case TDessinDemiPlace::Hachure: p.fillRect(r, QBrush(QColor(120, 120, 120), Qt::BDiagPattern)); break;
        case TDessinDemiPlace::Grille: break;
      }
      // The card is drawn after the half's fill, whatever its kind, so a course stays visible on
      // top of a priority colour.
      if (d.Cours != 0) {
        // The course's mark, a small card in the middle of the half.
        const QRect carte(r.center().x() - 4, r.center().y() - 3, 8, 6);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(250, 250, 210));
        p.drawRect(carte);
      }
    }
    // The outline and the dotted divider come after both halves, otherwise the fills would cover
    // them.
    const QRect c = Case(n);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(c);
    p.setPen(QPen(QColor(210, 210, 210), 1, Qt::DotLine));
    p.drawLine(c.left() + c.width() / 2, c.top() + 1, c.left() + c.width() / 2, c.bottom() - 1);
  }
  // The midday line.
  if (g.FinMatin > 0 && g.FinMatin < g.PasParJour) {
    // A place number below the steps of one day lies in the first column, so the end of the
    // morning serves directly as a place there. At 0 or at the last step's end there is no
    // boundary inside the day, and no line.
    const int y = Case(g.FinMatin).top();
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.drawLine(LargeurTitres, y, Case(Modele.NombrePlaces() - 1).right(), y);
  }
  p.setPen(Qt::black);
  // The days by name (the weekdays of the year's first week).
  const TPlacesAnnuelles places(g, nullptr);
  for (std::uint32_t jour = 0; jour < g.NombreJours; ++jour) {
    const QRect c = Case(jour * g.PasParJour);
    p.drawText(QRect(c.left(), 0, c.width(), HauteurTitres), Qt::AlignCenter,
               QString::fromStdString(platform::FormaterDate("dddd", places.DateDePlace(jour * g.PasParJour, 1))));
  }
  for (std::uint32_t pas = 0; pas < g.PasParJour; ++pas)
    p.drawText(QRect(0, Case(pas).top(), LargeurTitres - 4, Case(pas).height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(pas + 1));
}

void TGrillePlacesPrioritaires::mousePressEvent(QMouseEvent* e) {
  const int n = PlaceEn(e->position().toPoint());
  if (e->button() == Qt::LeftButton && n >= 0 && Modele.Presser(static_cast<std::uint32_t>(n))) update();
}

// A position outside the cells is ignored, so the drag keeps the last place it reached.
void TGrillePlacesPrioritaires::mouseMoveEvent(QMouseEvent* e) {
  const int n = PlaceEn(e->position().toPoint());
  if (Modele.EnDrag() && n >= 0) {
    Modele.Deplacer(static_cast<std::uint32_t>(n));
    update();
  }
}

// The callback runs only when the model reports a write, and after the repaint is requested. A
// release without a drag under way does nothing.
void TGrillePlacesPrioritaires::mouseReleaseEvent(QMouseEvent* e) {
  if (!Modele.EnDrag()) return;
  const int n = PlaceEn(e->position().toPoint());
  const bool ecrit = Modele.Relacher(n >= 0 ? static_cast<std::uint32_t>(n) : Modele.NombrePlaces() - 1);
  update();
  if (ecrit && SurEcriture) SurEcriture();
}

TCadrePlacesPrioritaires::TCadrePlacesPrioritaires(TNetBase* base, QWidget* parent)
    : QWidget(parent), Places(std::make_unique<TPlacesPrioritairesModele>(base)) {
  setObjectName("PanelPlages");
  LabelChoixPriorite = new TBVLabel(this);
  LabelChoixPriorite->setWordWrap(true);
  LabelChoixPriorite->SetCaption(ppTexte("FicAffRemplacementSaisiePlage"));
  const auto radio = [this](const char* nom, const char* cle, std::function<void()> choix) {
    auto* r = new TBVSkinRadioButton(this);
    r->setObjectName(nom);
    r->SetCaption(ppTexte(cle));
    // A click that leaves the button unchecked must not change the model, so the state is tested
    // first.
    r->OnClick = [r, choix = std::move(choix)](QWidget*) {
      if (r->Checked()) choix();
    };
    return r;
  };
  RdPriorite1 = radio("BtnPriorite1", "FicAffRemplacementPriorite1", [this] { Places->ChoisirPriorite2(false); });
  RdPriorite2 = radio("BtnPriorite2", "FicAffRemplacementPriorite2", [this] { Places->ChoisirPriorite2(true); });
  // The fortnight values combine: 1 and 2 are one fortnight each, and 3, the weekly choice, is
  // both.
  RBhebdomadaire = radio("RBhebdomadaire", "FicAffRemplacementHebdomadaire", [this] { Places->ChoisirQuinzaines(3); });
  RBQuinzaine1 = radio("RBQuinzaine1", "FicAffRemplacementQuinzaine1", [this] { Places->ChoisirQuinzaines(1); });
  RbQuinzaine2 = radio("RbQuinzaine2", "FicAffRemplacementQuinzaine2", [this] { Places->ChoisirQuinzaines(2); });
  // The grid keeps a reference to the model, so the model has to exist before this line; the
  // initialiser list sees to it.
  GrilleRemplacement = new TGrillePlacesPrioritaires(*Places, this);
  // The frame's callback is looked up at each call, so it may be set or replaced after
  // construction.
  GrilleRemplacement->SurEcriture = [this] {
    if (SurEcriture) SurEcriture();
  };
}

TCadrePlacesPrioritaires::~TCadrePlacesPrioritaires() = default;

// The buttons are set from the model after it has loaded, since the priority and fortnights are
// read back from it. In consultation the five buttons are disabled, and the flag is handed to the
// model before loading.
void TCadrePlacesPrioritaires::Charger(std::uint32_t professeur, bool consultation) {
  Places->Consultation = consultation;
  Places->Charger(professeur);
  RdPriorite1->SetEtat(Places->EstPriorite2() ? cbUnchecked : cbChecked);
  RdPriorite2->SetEtat(Places->EstPriorite2() ? cbChecked : cbUnchecked);
  const bool quinzaines = Places->ChoixQuinzaineVisible();
  for (TBVSkinRadioButton* r : {RBhebdomadaire, RBQuinzaine1, RbQuinzaine2}) r->setVisible(quinzaines);
  RBhebdomadaire->SetEtat(Places->Quinzaines() == 3 ? cbChecked : cbUnchecked);
  RBQuinzaine1->SetEtat(Places->Quinzaines() == 1 ? cbChecked : cbUnchecked);
  RbQuinzaine2->SetEtat(Places->Quinzaines() == 2 ? cbChecked : cbUnchecked);
  for (QWidget* w : std::initializer_list<QWidget*>{RdPriorite1, RdPriorite2, RBhebdomadaire, RBQuinzaine1, RbQuinzaine2})
    w->setEnabled(!consultation);
  Disposer();
  GrilleRemplacement->update();
}

void TCadrePlacesPrioritaires::resizeEvent(QResizeEvent*) { Disposer(); }

void TCadrePlacesPrioritaires::Disposer() {
  const int l = width(), h = height();
  LabelChoixPriorite->setGeometry(5, 5, std::max(0, l - 10), 32);
  RdPriorite1->setGeometry(5, 40, 150, 20);
  RdPriorite2->setGeometry(160, 40, 150, 20);
  RBhebdomadaire->setGeometry(5, 64, 130, 20);
  RBQuinzaine1->setGeometry(140, 64, 130, 20);
  RbQuinzaine2->setGeometry(275, 64, 130, 20);
  // The grid takes what is left under the buttons with a 5 pixel margin: a height of 400 gives
  // 305, from 90 to 395. The floor at 0 avoids negative sizes in a small frame.
  GrilleRemplacement->setGeometry(5, 90, std::max(0, l - 10), std::max(0, h - 95));
}

}  // namespace brevanor
