#pragma once
// The kit's plain controls: the speed button and the panel.
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/kit/Kit.h"

namespace brevanor {

enum TZoKButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum TZoKButtonAlign { baLeft, baRight, baTop, baBottom, baCenter };
enum TZoKButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TAlignementTexte { taLeftJustify, taRightJustify, taCenter };

// Where picture and caption go in a button of width x height.
struct TDispositionBouton {
  int GlypheX = 0, GlypheY = 0;
  TRect Texte;
};

class TZokSpeedButton : public QWidget {
 public:
  explicit TZokSpeedButton(QWidget* parent = nullptr);

  bool AllowAllUp = false;
  TColor BevelInnerLightColor = clBtnHighlight, BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight, BevelOuterShadowColor = clBtnShadow;
  int BevelInnerWidth = 0, BevelOuterWidth = 1;
  bool BorderSingle = true;
  bool Cancel = false;
  bool Default = false;
  TColor ColorBtn[4] = {clBtnFace, clBtnFace, clBtnFace, clBtnFace};
  TColor GlyphTransparentColor = 0x008080;
  bool Flat = false;
  TZoKButtonLayout Layout = blGlyphLeft;
  TZoKButtonAlign GlyphAlign = baCenter, CaptionAlign = baCenter;
  TAlignementTexte CaptionAlignment = taLeftJustify;
  int ModalResult = 0;
  int Spacing = 4;
  bool Transparent = true;
  bool WithFontDisabled = true;
  bool WordWrap = false;
  std::function<void()> OnClick, OnDblClick;

  void SetCaption(const QString& c);
  QString Caption() const { return Texte; }
  void SetGlyph(const QImage& strip);
  const QImage& Glyph() const { return Bande; }
  void SetNumGlyphs(int n);
  int NumGlyphs() const { return NombreImages; }
  void SetGroupIndex(int g);
  int GroupIndex() const { return Groupe; }
  void SetDown(bool d);
  bool Down() const { return Enfonce; }
  void SetMargins(int captionH, int captionV, int glyphH, int glyphV);  // values below -1 ignored
  TZoKButtonState State() const { return Etat; }

  void Click();
  // Enter and Escape of the window: true when this button took the key.
  bool ToucheDialogue(int touche, Qt::KeyboardModifiers mods);
  TDispositionBouton Disposition() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  QImage ImageEtat(TZoKButtonState e) const;
  void Dessiner(class QPainter& p);
  QString Texte;
  QImage Bande;
  int NombreImages = 1;
  int Groupe = 0;
  bool Enfonce = false;
  bool Glisse = false;
  bool SourisDedans = false;
  int CHM = -1, CVM = -1, GHM = -1, GVM = -1;
  TZoKButtonState Etat = bsUp;
};

enum TBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TZoKCustomPanel : public QWidget {
 public:
  explicit TZoKCustomPanel(QWidget* parent = nullptr);

  TAlignementTexte Alignment = taCenter;
  TBevel BevelInner = bvNone, BevelOuter = bvRaised;
  int BevelWidth = 1, BorderWidth = 0;
  bool BorderSingle = false;
  TColor BevelInnerLightColor = clBtnHighlight, BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight, BevelOuterShadowColor = clBtnShadow;
  TColor Color = clBtnFace, DisabledColor = clBtnFace;
  bool Locked = false;
  QString Caption;
  std::function<void()> OnPreResize, OnPostResize, OnClick;

  // The rectangle in which children are aligned.
  virtual TRect ZoneEnfants() const;
  void SetColor(TColor c);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
};

class TZoKPanel : public TZoKCustomPanel {
 public:
  using TZoKCustomPanel::TZoKCustomPanel;
  TRect ZoneEnfants() const override;
};

// The children of a widget that are of a kit class (qobject_cast cannot tell the kit's classes,
// which carry no meta-object of their own).
template <class T>
std::vector<T*> EnfantsDe(const QWidget* w, bool directs) {
  std::vector<T*> r;
  for (QWidget* e : w->findChildren<QWidget*>(directs ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively))
    if (T* t = dynamic_cast<T*>(e)) r.push_back(t);
  return r;
}

// Frames of the kit: a 3D frame of width pixels (light top-left, shadow bottom-right).
void DessinerCadre3D(class QPainter& p, TRect& r, TColor clair, TColor sombre, int largeur);
// Enter, Escape and accelerators of a window go to its speed buttons; true when one took it.
bool DiffuserToucheDialogue(QWidget* fenetre, int touche, Qt::KeyboardModifiers mods);

}  // namespace brevanor
