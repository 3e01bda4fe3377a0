/*
 * Draws a list of values as a curve with axes, title, legend, value labels and a scroll bar when
 * the values need one. Changes to the data or settings ask for a repaint, and paintEvent does the
 * rest: it calls Disposer, which works out the rectangles, plot zone, step and points and places
 * the bar, then draws from those fields. They are therefore valid for the latest paint only. The
 * bar's value is the index of the first value drawn, so scrolling needs no more than a repaint.
 */
#include "ui/kit/charts/Graphe.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

constexpr TColor grisGraphe = 0x808080, argentGraphe = 0xC0C0C0, grisMoyenGraphe = 0xA4A0A0, limeGraphe = 0x00FF00;

QRect versQGraphe(const TRect& r) { return VersQRect(r); }

// Takes a size and gives exclusive right and bottom edges: (10, 5, 20, 8) becomes left 10, top 5,
// right 30, bottom 13.
TRect rectGraphe(int x, int y, int l, int h) { return TRect{x, y, x + l, y + h}; }

}  // namespace

TVCLGraphe::TVCLGraphe(QWidget* parent) : TZoKPanel(parent) {
  SetColor(grisGraphe);
  setFont(PoliceKit("Arial", 8));
  Barre = new QScrollBar(Qt::Horizontal, this);
  Barre->hide();
  QObject::connect(Barre, &QScrollBar::valueChanged, this, [this] { update(); });
}

void TVCLGraphe::SetModePassif(bool v) {
  // Leaving early on an unchanged mode keeps colours set since the last switch; a real switch
  // overwrites the panel colour and FCouleurMin.
  if (v == Passif) return;
  Passif = v;
  SetColor(v ? argentGraphe : grisGraphe);
  FCouleurMin = v ? grisMoyenGraphe : limeGraphe;
  update();
}

void TVCLGraphe::SetEntete(const std::string& t) { ChangerEtRepeindre(this, Titre, t); }

void TVCLGraphe::SetPasMin(int v) {
  // The minimum must stay below the maximum, and a refused value is dropped silently. To go from
  // 2..10 to 12..20, set the maximum first, as 12 is refused while the maximum is 10; to go down,
  // set the minimum first.
  if (v < FPasMax) ChangerEtRepeindre(this, FPasMin, v);
}

void TVCLGraphe::SetPasMax(int v) {
  if (v >= FPasMin) ChangerEtRepeindre(this, FPasMax, v);
}

// A fixed width of four digits plus 6, so the plot does not shift sideways as the values change.
int TVCLGraphe::LargeurLibelle() const { return fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 6; }

void TVCLGraphe::AjouterPoint(const TVCLGrapheData& point) {
  Valeurs.push_back(point);
  // isHidden tells whether the bar itself was hidden, even while the whole panel is not on screen.
  // With a hidden bar nothing is done here: the next Disposer decides whether one is needed.
  if (!Barre->isHidden()) {
    const int maximum = graphes::MaximumApresAjout(Valeurs.size(), width(), BevelWidth, BorderWidth, 2 * LargeurLibelle(),
                                                   V(), FPasMin);
    const QSignalBlocker bloque(Barre);
    // The maximum goes first because the bar clamps its value to its range; the value then jumps
    // to the end to bring the new point into view. Signals are blocked since update() follows
    // anyway.
    Barre->setMaximum(maximum);
    Barre->setValue(maximum);
  }
  update();
}

void TVCLGraphe::Vider() {
  Barre->hide();
  Valeurs.clear();
  update();
}

void TVCLGraphe::Disposer(const TVCLGrapheDataList& valeurs) {
  const int v = V();
  const QFontMetrics m = fontMetrics();
  const int hauteurLibelle = m.height() + 2, largeurLibelle = LargeurLibelle();
  // Cleared first because of the early returns below: a label not set in this pass stays empty,
  // and paintEvent skips empty rectangles.
  RectTitre = RectLegende = RectPremier = RectDernier = RectCourant = TRect{};
  TextePremier = TexteDernier = TexteCourant = QString();
  const int hauteurTitre = Titre.empty() ? 0 : QFontMetrics(FFontEntete).height();
  if (hauteurTitre) RectTitre = rectGraphe(v, v, width() - 2 * v, hauteurTitre);
  const int hauteurLegende = FLegende ? QFontMetrics(FFontLegende).height() : 0;
  if (FLegende)
    RectLegende = rectGraphe(2 * BorderWidth + BevelWidth, height() - v - hauteurLegende,
                             width() - 2 * BevelWidth - 4 * BorderWidth, hauteurLegende);
  const std::size_t n = valeurs.size();
  graphes::TEntreeTrace e;
  e.Largeur = width();
  e.Hauteur = height();
  e.V = v;
  // An inactive graph, which paintEvent lays out with an empty list, still asks for the first
  // label's column. The last label needs two values, as a single one already has the first label.
  e.AvecPremier = n >= 1 || !FActive;
  e.DroitePremier = v + largeurLibelle;
  e.AvecDernier = n >= 2;
  e.LargeurDernier = largeurLibelle;
  e.HauteurTitre = hauteurTitre;
  e.HauteurLegende = hauteurLegende;
  Zone = graphes::ZoneTrace(e);
  // The scroll bar at the right of the legend, else of the title (16 pixels high then: the
  // plot starts below it, so that the bar never covers the curve).
  const graphes::TDefilement d = graphes::Defilement(Zone.Largeur, n, FPasMin);
  // The zone is computed without the bar first, because its width decides whether the bar is
  // needed. A title 12 high then counts as 16, while one 20 high already leaves enough room and
  // the zone stays.
  if (d.Visible && !FLegende && hauteurTitre < 16) {
    e.HauteurTitre = 16;
    Zone = graphes::ZoneTrace(e);
  }
  PasCourant = graphes::Pas(Zone.Largeur, n, FPasMin, FPasMax);
  std::size_t debut = 0;
  if (d.Visible) {
    // This runs during a paint, and a range change can move the value; without the blocker,
    // valueChanged would ask for another repaint.
    const QSignalBlocker bloque(Barre);
    Barre->setRange(0, d.Maximum);
    Barre->setPageStep(d.Page);
    const int gauche = width() / 2;
    if (FLegende) Barre->setGeometry(gauche, RectLegende.Top, width() - v - gauche, std::max(hauteurLegende, 1));
    else Barre->setGeometry(gauche, v, width() - v - gauche, 16);
    Barre->show();
    // Read after setRange, which has clamped the value, so the start index lies between 0 and
    // d.Maximum.
    debut = static_cast<std::size_t>(Barre->value());
  } else {
    Barre->hide();
  }
  Points = graphes::PointsCourbe(valeurs, debut, Zone, PasCourant, FPasMin);
  // Without values there is nothing to label, and front() and back() below need a list that is not
  // empty.
  if (n == 0) return;

  // The first value's label at its height; the last one's after its point, or the current
  // value's above the window's last point when the window ends before the last value.
  const int basTitre = hauteurTitre ? RectTitre.Bottom : 0;
  const int rayon = graphes::RayonPoint(PasCourant);
  // Computed from index 0 even when the view is scrolled, so the label keeps showing the first
  // value of the whole list at that value's height.
  const graphes::TPointGraphe premier = graphes::PointsCourbe(valeurs, 0, Zone, PasCourant, FPasMin).front();
  RectPremier = rectGraphe(v, graphes::HautLibelle(premier.Y - hauteurLibelle / 2 - 5, basTitre), largeurLibelle,
                           hauteurLibelle);
  TextePremier = QString::fromStdString(graphes::TexteValeur(valeurs.front().Texte));
  if (Points.empty()) return;
  const graphes::TPointGraphe& dernier = Points.back();
  // With 100 values, a start of 20 and 50 points, 70 < 100, so the current label shows the value
  // at index 69. With a start of 50 the view reaches the end and the last label is used instead.
  if (debut + Points.size() < n) {
    TexteCourant = QString::fromStdString(graphes::TexteValeur(valeurs[debut + Points.size() - 1].Texte));
    const int l = m.horizontalAdvance(TexteCourant);
    RectCourant = rectGraphe(dernier.X - l, graphes::HautLibelle(dernier.Y - rayon - 1 - m.height(), basTitre), l,
                             m.height());
  } else if (n >= 2) {
    TexteDernier = QString::fromStdString(graphes::TexteValeur(valeurs.back().Texte));
    RectDernier = rectGraphe(dernier.X + rayon + 1, graphes::HautLibelle(dernier.Y - hauteurLibelle, basTitre),
                             largeurLibelle, hauteurLibelle);
  }
}

void TVCLGraphe::paintEvent(QPaintEvent* e) {
  TZoKPanel::paintEvent(e);
  // An empty list that outlives the call lets the reference below stand for either list without
  // copying the values.
  static const TVCLGrapheDataList aucune;
  const TVCLGrapheDataList& valeurs = FActive ? Valeurs : aucune;
  // Redone at each paint, so a new size, font or value list needs no separate handling. It must
  // come before any drawing, which reads the fields it fills.
  Disposer(valeurs);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (!RectTitre.Vide()) {
    p.setFont(FFontEntete);
    p.setPen(Qt::black);
    p.drawText(versQGraphe(RectTitre), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(Titre));
  }
  if (!RectLegende.Vide()) {
    p.setFont(FFontLegende);
    p.setPen(Qt::black);
    p.drawText(versQGraphe(RectLegende), Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(FTextLegende));
  }
  // The axes with their arrow heads.
  const int gauche = Zone.Left, haut = Zone.Top, bas = Zone.Bottom(), droite = Zone.Left + Zone.Largeur;
  p.setPen(VersQColor(FCouleurAxes));
  Ligne(p, gauche, bas, gauche, haut - 1);
  Ligne(p, gauche, haut, gauche - 3, haut + 5);
  Ligne(p, gauche, haut, gauche + 3, haut + 5);
  Ligne(p, gauche, bas, droite + 1, bas);
  Ligne(p, droite, bas, droite - 5, bas - 3);
  Ligne(p, droite, bas, droite - 5, bas + 3);
  // The curve: a segment to the next value (for a step above 1) and a dot per value.
  const int rayon = graphes::RayonPoint(PasCourant);
  const auto point = [&](const graphes::TPointGraphe& pt) {
    p.setPen(VersQColor(FCouleurPoint));
    p.setBrush(VersQColor(FCouleurPoint));
    // A zero radius draws a single point, not an ellipse.
    if (rayon == 0) p.drawPoint(pt.X, pt.Y);
    else p.drawEllipse(QPoint(pt.X, pt.Y), rayon, rayon);
  };
  // Writing i + 1 < size avoids size - 1, which would wrap around on an empty list. A dot is drawn
  // after the segments that touch it, so it lies on top of the curve; the last one follows the
  // loop.
  for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
    if (PasCourant > 1) {
      p.setPen(VersQColor(FCouleurCourbe));
      Ligne(p, Points[i].X, Points[i].Y, Points[i + 1].X, Points[i + 1].Y);
    }
    point(Points[i]);
  }
  if (!Points.empty()) point(Points.back());
  // The value labels.
  p.setFont(font());
  // Labels come last and fill their background, so the text stays readable where the curve passes
  // under it.
  const auto libelle = [&](const TRect& r, TColor fond, const QString& texte) {
    if (r.Vide()) return;
    p.fillRect(versQGraphe(r), VersQColor(fond));
    p.setPen(Qt::black);
    p.drawText(versQGraphe(r), Qt::AlignLeft | Qt::AlignVCenter, texte);
  };
  libelle(RectPremier, FCouleurMin, TextePremier);
  libelle(RectDernier, FCouleurMax, TexteDernier);
  // The current value's label uses the panel's own colour, so it follows SetModePassif, as does
  // the first label through FCouleurMin.
  libelle(RectCourant, Color, TexteCourant);
}

}  // namespace brevanor
