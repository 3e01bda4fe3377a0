#pragma once
// The kit's check boxes and radio buttons, drawn by the kit: a square or a circle framed in the
// kit's colours with a filled square or disc as the mark, the caption beside it, the focus
// rectangle, transparency over the parent and automatic sizing to the caption.
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/kit/Kit.h"
#include "ui/kit/LienSkin.h"

class QPainter;

namespace brevanor {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TBVCustomCBRB : public QWidget {
 public:
  explicit TBVCustomCBRB(QWidget* parent = nullptr);

  bool AllowGrayed = false;
  // The control's own click, fired by a change of state (never while the control is loaded).
  std::function<void(QWidget* Sender)> OnClick;

  TCheckBoxState State() const { return Etat; }
  // Sets the state and Checked, repaints and reacts (also when the state did not change).
  void SetState(TCheckBoxState e);
  bool Checked() const { return Coche; }
  // Ignored when equal, unless the state is grayed; otherwise sets, repaints and reacts.
  void SetChecked(bool v);
  // Show a value without reacting to it: no OnClick, a radio button leaves its group alone.
  void SetCoche(bool v);
  void SetEtat(TCheckBoxState e);

  bool AutoSize() const { return TailleAuto; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return Retour; }
  void SetWordWrap(bool v);
  QString Caption() const { return Texte; }
  void SetCaption(const QString& c);
  // The width that shows the box and its caption on one line (the auto-size width).
  int LargeurNaturelle() const;
  bool Transparent() const { return EstTransparent; }
  void SetTransparent(bool v);
  bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
  void SetTabStop(bool v);
  // The control's colour; writing it turns ParentColor off. With ParentColor, a kit panel
  // parent gives its colour.
  TColor Color() const { return Couleur; }
  void SetColor(TColor c);
  bool ParentColor() const { return CouleurDuParent; }
  void SetParentColor(bool v);
  TColor CouleurAffichee() const;
  // The text colour of the control's font.
  TColor CouleurPolice() const { return CouleurTexte; }
  void SetCouleurPolice(TColor c) { Changer(CouleurTexte, c); }

  TColor CouleurCoche() const { return Coches; }
  TColor CouleurCadre() const { return Cadre; }
  TColor CouleurFondcadre() const { return FondCadre; }
  TColor CouleurInactive() const { return Inactive; }
  TColor CouleurClick() const { return Clic; }
  void SetCouleurCoche(TColor c) { Changer(Coches, c); }
  void SetCouleurCadre(TColor c) { Changer(Cadre, c); }
  void SetCouleurFondcadre(TColor c) { Changer(FondCadre, c); }
  void SetCouleurInactive(TColor c) { Changer(Inactive, c); }
  void SetCouleurClick(TColor c) { Changer(Clic, c); }

  // A window's form being read: State then Checked are set without OnClick; Loaded ends the
  // reading and re-sizes the control once.
  void DebutChargement() { Chargement = true; }
  void Loaded();
  bool EnChargement() const { return Chargement; }
  bool Presse() const { return Appuye; }

  // The click: the click action of the kind.
  void Click() { Basculer(); }
  // Whether the focus rectangle is drawn: TabStop and the focus.
  virtual bool AfficherFocus() const;

  // The measures of the drawing: the box's (circle's) width, its height, the top of the box
  // and the caption's text height for the control's present size.
  virtual int TailleBoite() const = 0;
  virtual int HauteurBoite() const = 0;
  int HautBoite() const;
  int HauteurTexteLegende() const;

 protected:
  virtual void EtatChange() = 0;
  virtual void Basculer() = 0;
  virtual bool CliqueAuClavier() const = 0;
  // Added to the box and the text for the natural width (the empty caption's allowance
  // included); the margin right of the text area in the focus rectangle.
  virtual int Supplement() const = 0;
  virtual int AjoutFocusVide() const { return 0; }
  // Draws the box or the circle and the mark at frame left `gauche`.
  virtual void DessinerBoite(QPainter& p, int gauche, int haut) = 0;
  virtual TColor CouleurTexteInactif(bool droiteAGauche) const = 0;
  void Construit() { Construction = false; }
  void FireClick();
  // The width of the text area (w) and the text height (t) of the auto-size rule.
  void MesurerTexte(int& w, int& t) const;
  void Retailler();

  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void changeEvent(QEvent*) override;

  TCheckBoxState Etat = cbUnchecked;
  bool Coche = false;

 private:
  void Changer(TColor& champ, TColor v) {
    champ = v;
    update();
  }
  bool TailleAuto = true, Retour = false, EstTransparent = false, Chargement = false, Construction = true;
  bool Appuye = false, EnPeinture = false, CouleurDuParent = true;
  QString Texte;
  int IdRaccourci = 0;
  TColor Couleur, Coches, Cadre, FondCadre, Inactive, Clic, CouleurTexte = 0;
};

class TBVCustomCheckBox : public TBVCustomCBRB {
 public:
  explicit TBVCustomCheckBox(QWidget* parent = nullptr);
  int TailleBoite() const override { return LargeurCase; }
  int HauteurBoite() const override { return HauteurCase; }
  static constexpr int HauteurCase = 11, LargeurCase = 11, HauteurMarque = 7, LargeurMarque = 7;

 protected:
  void EtatChange() override { FireClick(); }
  void Basculer() override;
  bool CliqueAuClavier() const override { return true; }
  int Supplement() const override { return Caption().isEmpty() ? 2 : 14; }
  int AjoutFocusVide() const override { return Caption().isEmpty() ? 6 : 0; }
  void DessinerBoite(QPainter& p, int gauche, int haut) override;
  TColor CouleurTexteInactif(bool droiteAGauche) const override {
    return droiteAGauche ? CouleurCadre() : CouleurInactive();
  }
};

class TBVCustomRadioButton : public TBVCustomCBRB {
 public:
  explicit TBVCustomRadioButton(QWidget* parent = nullptr);
  int GroupeIndex = 0;
  int TailleBoite() const override { return DiametreCercle; }
  int HauteurBoite() const override { return DiametreCercle; }
  static constexpr int DiametreCercle = 11, DiametreMarque = 5;

 protected:
  // Checked: becomes the group's tab stop, the other buttons of the same parent and index are
  // unchecked and leave the tab order, then OnClick.
  void EtatChange() override;
  void Basculer() override;
  bool CliqueAuClavier() const override { return false; }
  int Supplement() const override { return 12; }
  void DessinerBoite(QPainter& p, int gauche, int haut) override;
  TColor CouleurTexteInactif(bool droiteAGauche) const override {
    return droiteAGauche ? CouleurInactive() : CouleurCadre();
  }
};

class TBVCheckBox : public TBVCustomCheckBox {
 public:
  using TBVCustomCheckBox::TBVCustomCheckBox;
};
class TBVRadioButton : public TBVCustomRadioButton {
 public:
  using TBVCustomRadioButton::TBVCustomRadioButton;
};

// Skinned: the colours from the skin's colour set, the font from the skin's font 1 (check
// box) or 0 (radio button) when the link uses the skin's fonts.
class TBVSkinCheckBox : public TAvecLienSkin<TBVCustomCheckBox> {
 public:
  explicit TBVSkinCheckBox(QWidget* parent = nullptr);
};
class TBVSkinRadioButton : public TAvecLienSkin<TBVCustomRadioButton> {
 public:
  explicit TBVSkinRadioButton(QWidget* parent = nullptr);
};

}  // namespace brevanor
