#include "ui/kit/controls/Cases.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

TBVCustomCBRB::TBVCustomCBRB(QWidget* parent) : QWidget(parent) {
  const TJeuxCouleurs gris = JeuCouleursPredefini(0);
  SetState(cbUnchecked);
  Couleur = gris.Light;
  Coches = gris.Foncee;
  Clic = Cadre = Inactive = gris.Moyen1;
  FondCadre = 0xFFFFFF;
  resize(93, 17);
  SetTabStop(true);
  setFont(PoliceKit("Arial", 8));
  CouleurTexte = 0;
  CouleurDuParent = true;
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TColor TBVCustomCBRB::CouleurAffichee() const {
  if (CouleurDuParent)
    if (auto* panneau = dynamic_cast<const TZoKCustomPanel*>(parentWidget())) return panneau->Color;
  return Couleur;
}

void TBVCustomCBRB::SetColor(TColor c) {
  Couleur = c;
  CouleurDuParent = false;
  update();
}

void TBVCustomCBRB::SetParentColor(bool v) {
  CouleurDuParent = v;
  update();
}

void TBVCustomCBRB::SetState(TCheckBoxState e) {
  Etat = e;
  Coche = e == cbChecked;
  update();
  if (!Construction) EtatChange();
}

void TBVCustomCBRB::SetChecked(bool v) {
  if (v == Coche && Etat != cbGrayed) return;
  Coche = v;
  Etat = v ? cbChecked : cbUnchecked;
  update();
  EtatChange();
}

void TBVCustomCBRB::SetCoche(bool v) {
  if (v == Coche && Etat != cbGrayed) return;
  Coche = v;
  Etat = v ? cbChecked : cbUnchecked;
  update();
}

void TBVCustomCBRB::SetEtat(TCheckBoxState e) {
  Etat = e;
  Coche = e == cbChecked;
  update();
}

void TBVCustomCBRB::SetAutoSize(bool v) {
  TailleAuto = v;
  Retailler();
}

void TBVCustomCBRB::SetWordWrap(bool v) {
  if (v == Retour) return;
  Retour = v;
  Retailler();
}

void TBVCustomCBRB::SetCaption(const QString& c) {
  Texte = c;
  if (IdRaccourci) releaseShortcut(IdRaccourci);
  const QKeySequence mnemonique = QKeySequence::mnemonic(c);
  IdRaccourci = mnemonique.isEmpty() ? 0 : grabShortcut(mnemonique);
  Retailler();
  update();
}

void TBVCustomCBRB::SetTransparent(bool v) {
  EstTransparent = v;
  setAttribute(Qt::WA_OpaquePaintEvent, !v);
  update();
}

void TBVCustomCBRB::SetTabStop(bool v) { setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus); }

void TBVCustomCBRB::Loaded() {
  Chargement = false;
  Retailler();
}

bool TBVCustomCBRB::AfficherFocus() const { return TabStop() && hasFocus(); }

void TBVCustomCBRB::FireClick() {
  if (!Chargement && OnClick) ProtegerGestionnaire([this] { OnClick(this); });
}

void TBVCustomCBRB::MesurerTexte(int& w, int& t) const {
  const QFontMetrics m(font());
  const int hW = TBVRetaillageObjet::HauteurTexte(font(), QStringLiteral("W"));
  if (Retour) {
    w = width() - TailleBoite() - Supplement();
    const int enveloppe = Texte.isEmpty()
                              ? 0
                              : m.boundingRect(QRect(0, 0, std::max(w, 1), 1 << 20),
                                               Qt::TextWordWrap | Qt::TextShowMnemonic, Texte)
                                    .height();
    t = std::max(hW, enveloppe);
  } else {
    w = Texte.isEmpty() ? 0 : m.horizontalAdvance(QString(Texte).remove(QLatin1Char('&')));
    t = hW;
  }
}

int TBVCustomCBRB::LargeurNaturelle() const {
  const QFontMetrics m(font());
  return (Texte.isEmpty() ? 0 : m.horizontalAdvance(QString(Texte).remove(QLatin1Char('&')))) + TailleBoite() +
         Supplement();
}

int TBVCustomCBRB::HauteurTexteLegende() const {
  int w = 0, t = 0;
  MesurerTexte(w, t);
  return t;
}

int TBVCustomCBRB::HautBoite() const {
  return (TBVRetaillageObjet::HauteurTexte(font(), QStringLiteral("W")) + 6 - HauteurBoite()) / 2;
}

void TBVCustomCBRB::Retailler() {
  if (Chargement || Construction || !TailleAuto) return;
  int w = 0, t = 0;
  MesurerTexte(w, t);
  resize(w + TailleBoite() + Supplement(), std::max(HauteurBoite(), t + 2) + 4);
  update();
}

bool TBVCustomCBRB::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    if (!isEnabled()) return false;
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
    ProtegerGestionnaire([this] { Click(); });
    return true;
  }
  return QWidget::event(e);
}

void TBVCustomCBRB::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    Appuye = true;
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  }
  update();
}

void TBVCustomCBRB::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = Appuye && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) Appuye = false;
  update();
  if (clic && isEnabled()) ProtegerGestionnaire([this] { Click(); });
}

void TBVCustomCBRB::keyReleaseEvent(QKeyEvent* e) {
  const int k = e->key();
  if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && !e->isAutoRepeat() && CliqueAuClavier() &&
      hasFocus() && isEnabled()) {
    update();
    ProtegerGestionnaire([this] { Click(); });
    return;
  }
  QWidget::keyReleaseEvent(e);
}

// A radio button never checks itself on receiving the focus: the focus only repaints.
void TBVCustomCBRB::focusInEvent(QFocusEvent*) { update(); }
void TBVCustomCBRB::focusOutEvent(QFocusEvent*) { update(); }

void TBVCustomCBRB::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange) Retailler();
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
  QWidget::changeEvent(e);
}

void TBVCustomCBRB::paintEvent(QPaintEvent*) {
  if (EnPeinture) return;
  EnPeinture = true;
  const int W = width(), H = height(), b = TailleBoite();
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&image);
    p.setFont(font());
    if (EstTransparent) {
      image.fill(Qt::transparent);
      DessinerFondParent(p, this);
    } else {
      p.fillRect(image.rect(), VersQColor(CouleurAffichee()));
    }
    const int haut = HautBoite();
    DessinerBoite(p, rtl ? W - b - 1 : 1, haut);
    int w = 0, t = 0;
    MesurerTexte(w, t);
    const int y = t < H ? (H - t) / 2 : 1;
    p.setPen(VersQColor(isEnabled() ? CouleurTexte : CouleurTexteInactif(rtl)));
    const int format = (Retour ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic | Qt::AlignTop |
                       (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const TRect zone = rtl ? TRect{6, y, W - b - 6, H - 1} : TRect{b + 6, y, W - 6, H - 1};
    p.drawText(VersQRect(zone), format, Texte);
    if (AfficherFocus()) {
      const int E = std::max(HauteurBoite(), t + 2) + 4;
      const int hautF = H < E ? 1 : (H - E) / 2 + 2, basF = H < E ? H - 1 : (H + E) / 2 - 2;
      const int naturelle = std::min(w + b + Supplement(), W);
      const TRect f = rtl ? TRect{W - naturelle + 5, hautF, W, basF} : TRect{0, hautF, naturelle + AjoutFocusVide() - 5, basF};
      DessinerRectanglePointille(p, f, CouleurTexte, true);
    }
  }
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
  EnPeinture = false;
}

// --- Check box -----------------------------------------------------------------------------

TBVCustomCheckBox::TBVCustomCheckBox(QWidget* parent) : TBVCustomCBRB(parent) {
  setFont(PoliceKit("Arial", 8));
  Construit();
}

void TBVCustomCheckBox::Basculer() {
  if (!isEnabled()) return;
  switch (Etat) {
    case cbUnchecked: SetState(AllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TBVCustomCheckBox::DessinerBoite(QPainter& p, int gauche, int haut) {
  const bool actif = isEnabled();
  const TRect cadre{gauche, haut, gauche + LargeurCase, haut + HauteurCase};
  TMenuUtilitaires::Encadrer(p, cadre, actif ? CouleurCadre() : CouleurInactive());
  if (Presse()) TMenuUtilitaires::Remplir(p, {cadre.Left + 1, haut + 1, cadre.Right - 1, cadre.Bottom - 1}, CouleurClick());
  else if (actif) TMenuUtilitaires::Remplir(p, {cadre.Left + 1, haut + 1, cadre.Right - 1, cadre.Bottom - 1}, CouleurFondcadre());
  if (Etat == cbUnchecked) return;
  const int x0 = gauche + (LargeurCase - LargeurMarque) / 2, y0 = haut + (HauteurCase - HauteurMarque) / 2;
  const TColor c = actif ? CouleurCoche() : CouleurInactive();
  if (Etat == cbChecked) {
    TMenuUtilitaires::Remplir(p, {x0, y0, x0 + LargeurMarque, y0 + HauteurMarque}, c);
    return;
  }
  QImage hachures(LargeurMarque, HauteurMarque, QImage::Format_ARGB32);
  hachures.fill(Qt::transparent);
  TBVDessinerObjet::DessinerHachures(hachures, {0, 0, LargeurMarque, HauteurMarque}, c, 1, 3);
  p.drawImage(x0, y0, hachures);
}

// --- Radio button --------------------------------------------------------------------------

TBVCustomRadioButton::TBVCustomRadioButton(QWidget* parent) : TBVCustomCBRB(parent) {
  setFont(PoliceKit("Arial", 8));
  Construit();
}

void TBVCustomRadioButton::Basculer() {
  if (!Checked()) SetChecked(true);
  update();
}

void TBVCustomRadioButton::EtatChange() {
  if (!Checked()) return;
  SetTabStop(true);
  if (QWidget* parent = parentWidget())
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (auto* autre = dynamic_cast<TBVCustomRadioButton*>(w); autre && autre != this && autre->GroupeIndex == GroupeIndex) {
        autre->SetChecked(false);
        autre->SetTabStop(false);
      }
  FireClick();
}

void TBVCustomRadioButton::DessinerBoite(QPainter& p, int gauche, int haut) {
  const bool actif = isEnabled();
  const int b = DiametreCercle;
  p.setPen(VersQColor(actif ? CouleurCadre() : CouleurInactive()));
  if (Presse()) p.setBrush(VersQColor(CouleurClick()));
  else if (actif) p.setBrush(VersQColor(CouleurFondcadre()));
  else p.setBrush(Qt::NoBrush);
  // An ellipse in the square left, top to left + b, top + b (right and bottom excluded).
  p.drawEllipse(QRect(gauche, haut, b - 1, b - 1));
  if (!Checked()) return;
  const int o = (b - DiametreMarque) / 2;
  const QColor c = VersQColor(actif ? CouleurCoche() : CouleurInactive());
  p.setPen(c);
  p.setBrush(c);
  p.drawEllipse(QRect(gauche + o, haut + o, DiametreMarque - 1, DiametreMarque - 1));
}

// --- Skinned -------------------------------------------------------------------------------

namespace {
template <class T>
void appliquerSkinCase(T* c, TBVbsSkinData* d, int police, bool couleurClic) {
  if (!d) return;
  const TJeuxCouleurs& jeu = d->SkinJeuxCouleurs();
  if (!c->ParentColor()) c->SetColor(jeu.Light);
  c->SetCouleurCoche(jeu.Foncee);
  if (couleurClic) c->SetCouleurClick(jeu.Moyen1);
  if (c->GetUseSkinFont()) PrendrePoliceSkin(c, d->Police(police));
}
}  // namespace

TBVSkinCheckBox::TBVSkinCheckBox(QWidget* parent) : TAvecLienSkin<TBVCustomCheckBox>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { appliquerSkinCase(this, d, 1, true); };
}

TBVSkinRadioButton::TBVSkinRadioButton(QWidget* parent) : TAvecLienSkin<TBVCustomRadioButton>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { appliquerSkinCase(this, d, 0, false); };
}

}  // namespace brevanor
