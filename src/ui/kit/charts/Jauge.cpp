#include "ui/kit/charts/Jauge.h"

#include <QPainter>

namespace brevanor {

namespace {

// A part of the gauge: a raised bevel of 1 around its colour.
void dessinerPartieJauge(QPainter& p, const graphes::TRectJauge& g, TColor couleur) {
  if (g.Largeur <= 0 || g.Hauteur <= 0) return;
  TRect r{g.Left, g.Top, g.Right(), g.Top + g.Hauteur};
  DessinerCadre3D(p, r, clBtnHighlight, clBtnShadow, 1);
  if (!r.Vide()) p.fillRect(VersQRect(r), VersQColor(couleur));
}

QRect versQJauge(const graphes::TRectJauge& g) { return VersQRect(TRect{g.Left, g.Top, g.Right(), g.Top + g.Hauteur}); }

}  // namespace

TJauge::TJauge(QWidget* parent) : TZoKCustomPanel(parent) {
  BevelOuter = bvNone;
  BevelInner = bvNone;
}

void TJauge::SetDepart(std::uint32_t v) {
  if (Valeurs.SetDepart(v)) update();
}

void TJauge::SetArrive(std::uint32_t v) {
  if (Valeurs.SetArrive(v)) update();
}

void TJauge::SetProgress(std::uint32_t v) {
  if (Valeurs.SetProgress(v)) update();
}

void TJauge::SetProgressVisible(bool v) {
  if (v == ProgressVisible) return;
  ProgressVisible = v;
  if (!v) FResteVisible = false;
  update();
}

void TJauge::Disposer() {
  const QFontMetrics m = fontMetrics();
  const auto chiffre = [&](bool visible, std::uint32_t valeur, QString& texte) {
    texte = visible ? QString::number(valeur) : QString();
    return visible ? m.horizontalAdvance(texte) : 0;
  };
  graphes::TEntreeJauge e;
  e.Largeur = width();
  e.Hauteur = height();
  e.B = 2;  // the frame's bevel width and border width
  e.ProgressVisible = ProgressVisible;
  e.ResteVisible = ProgressVisible && FResteVisible;
  e.LargeurDepart = chiffre(FDepartVisible, Valeurs.Depart, TexteDepart);
  e.LargeurArrive = chiffre(FArriveVisible, Valeurs.Arrive, TexteArrive);
  e.LargeurProgress = chiffre(e.ProgressVisible, Valeurs.Progress, TexteProgress);
  e.LargeurReste = chiffre(e.ResteVisible, Valeurs.Arrive - Valeurs.Progress, TexteReste);
  e.HauteurChiffres = m.height();
  Disposition = graphes::DisposerJauge(e, Valeurs);
}

void TJauge::paintEvent(QPaintEvent* e) {
  Disposer();
  TZoKCustomPanel::paintEvent(e);
  QPainter p(this);
  const graphes::TDispositionJauge& d = Disposition;
  // The frame: outer bevel raised, a border in the frame's colour, inner bevel lowered.
  TRect cadre{d.Cadre.Left, d.Cadre.Top, d.Cadre.Right(), d.Cadre.Top + d.Cadre.Hauteur};
  if (!cadre.Vide()) {
    DessinerCadre3D(p, cadre, clBtnHighlight, clBtnShadow, 1);
    DessinerCadre3D(p, cadre, FCouleurFond, FCouleurFond, 1);
    DessinerCadre3D(p, cadre, clBtnShadow, clBtnHighlight, 1);
    if (!cadre.Vide()) p.fillRect(VersQRect(cadre), VersQColor(FCouleurFond));
  }
  dessinerPartieJauge(p, d.Fait, FCouleurGauche);
  if (d.AvecReste) dessinerPartieJauge(p, d.Reste, FCouleurDroite);
  if (d.AvecMarqueur) dessinerPartieJauge(p, d.Marqueur, Color);
  // The figures, transparent, in the gauge's font.
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(versQJauge(d.ChiffreDepart), Qt::AlignLeft | Qt::AlignVCenter, TexteDepart);
  p.drawText(versQJauge(d.ChiffreArrive), Qt::AlignLeft | Qt::AlignVCenter, TexteArrive);
  if (d.AvecMarqueur) {
    p.setPen(VersQColor(FCouleurGauche));
    p.drawText(versQJauge(d.ChiffreProgress), Qt::AlignLeft | Qt::AlignVCenter, TexteProgress);
  }
  if (d.AvecReste) {
    p.setPen(VersQColor(FCouleurDroite));
    p.drawText(versQJauge(d.ChiffreReste), Qt::AlignLeft | Qt::AlignVCenter, TexteReste);
  }
}

}  // namespace brevanor
