/*
 * Builds and drives the small window shown while an archive is processed. Creer registers
 * Concevoir as the designer and then creates the window, and Concevoir lays out the controls that
 * SetTexte and StatusBar later write to. Showing the window disables the other windows and hiding
 * it enables them again, so each show needs its hide.
 */
#include "admin/archivewindows/FicheZip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr int zipLargeur = 380, zipHauteur = 110, zipMarge = 8, zipLogo = 64;

TZoKPanel* zipPanneau(QWidget* parent, const QRect& r) {
  auto* p = new TZoKPanel(parent);
  p->BevelOuter = bvNone;
  p->setGeometry(r);
  return p;
}

}  // namespace

TFicheZip::TFicheZip(QWidget* owner) : TBVSkinFormArrondie(owner), Desactivation(this) {}

TFicheZip* TFicheZip::Creer() {
  // Registration comes before creation because the design is attached through the class name; the
  // same name is returned by NomClasse.
  EnregistrerConstructeurFenetreArrondie("TFicheZip", &TFicheZip::Concevoir);
  return CreerFenetreArrondie<TFicheZip>();
}

void TFicheZip::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFicheZip*>(fenetre);
  f->setObjectName("FicheZip");
  f->SetAvecTitre(false);
  f->SetClientWidth(zipLargeur);
  f->SetClientHeight(zipHauteur);
  const QRect c = f->contentsRect();
  // Positions are relative to the contents rectangle. The picture panel is 64 + 8 = 72 wide and
  // 110 - 16 = 94 high, so the 64-pixel picture sits at y = (94 - 64) / 2 = 15.
  f->Panel3 = zipPanneau(f, QRect(c.left() + zipMarge, c.top() + zipMarge, zipLogo + 8, zipHauteur - 2 * zipMarge));
  f->Panel3->setObjectName("Panel3");
  f->Panel3->SetBevelOuter(bvLowered);
  f->Image1 = new QLabel(f->Panel3);
  f->Image1->setObjectName("Image1");
  f->Image1->setGeometry(4, (f->Panel3->height() - zipLogo) / 2, zipLogo, zipLogo);
  f->Image1->setPixmap(QPixmap::fromImage(ImageParNom("LogoBrevanorFairePatienter")));
  // QRect::right() is the last pixel inside the rectangle, hence the + 1. With the left edge at 0
  // the panel covers 8 to 79, x is 88 and the width l is 380 - 8 - 88 = 284.
  const int x = f->Panel3->geometry().right() + 1 + zipMarge;
  const int l = c.left() + zipLargeur - zipMarge - x;
  f->Panel2 = zipPanneau(f, QRect(x, c.top() + zipMarge, l, 26));
  f->Panel2->setObjectName("Panel2");
  f->Panel2->setFont(PoliceKit("Arial", -16, true));
  f->Panel2->Caption = QStringLiteral("BREVANOR");
  f->Panel1 = zipPanneau(f, QRect(x, c.top() + zipMarge + 30, l, 24));
  f->Panel1->setObjectName("Panel1");
  f->Panel1->setFont(PoliceKit("Arial", -11));
  f->Panel1->SetBevelOuter(bvLowered);
  f->Panel1->Caption = QStringLiteral("Compactage en cours ...");
  f->ProgressBar1 = new TBVbsSkinGauge(f);
  f->ProgressBar1->setObjectName("ProgressBar1");
  f->ProgressBar1->setGeometry(x, c.top() + zipMarge + 62, l, 18);
  f->ProgressBar1->DefinirBornes(0, 100, 0);
  f->ProgressBar1->SetBVCouleur(0x33FF33);
}

void TFicheZip::SetTexte(const QString& texte) {
  // Needs Panel1, which Concevoir creates; a window made by the constructor alone has a null
  // pointer here.
  Panel1->Caption = texte;
  Panel1->repaint();
}

void TFicheZip::StatusBar(int pourcent) {
  // Out-of-range values are brought to the nearest end: -5 gives 0 and 130 gives 100, matching the
  // bounds set in Concevoir.
  ProgressBar1->SetValue(std::clamp(pourcent, 0, 100));
  ProgressBar1->repaint();
}

void TFicheZip::showEvent(QShowEvent* e) {
  // Centred on the screen.
  if (QScreen* ecran = QGuiApplication::primaryScreen()) move(ecran->availableGeometry().center() - rect().center());
  TBVSkinFormArrondie::showEvent(e);
  Desactivation.Desactiver();
}

void TFicheZip::hideEvent(QHideEvent* e) {
  // Mirrors showEvent in reverse order: the other windows are enabled before the base class
  // handles the hide.
  Desactivation.Reactiver();
  TBVSkinFormArrondie::hideEvent(e);
}

}  // namespace brevanor
