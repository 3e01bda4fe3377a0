#pragma once
// The kit's plain controls: the speed button and the panel, the alignment of children and the
// actions with their picture lists.
#include <QAction>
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

// Where a child sits in its parent: aligned children are laid out by the parent, alTop, alBottom,
// alLeft, alRight and then alClient, each kind in the order of its position.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Stored on the control; a kit panel holding it aligns its children again.
void SetAlign(QWidget* controle, TAlign a);
TAlign AlignDe(const QWidget* controle);
// Lays out the children of parent that are not hidden and have an alignment inside zone:
// alTop stacked from the top (their heights kept), alBottom from the bottom, alLeft from the
// left (their widths kept), alRight from the right, alClient filling what is left. Each kind
// goes in the order of its position; on a tie `declencheur` (the control whose alignment,
// size, place or visibility changed) comes first, then the creation order.
void AlignerControles(QWidget* parent, const TRect& zone, QWidget* declencheur = nullptr);

// A picture list: pictures of one size (Largeur x Hauteur), drawn from their top-left corner.
struct TListeImages {
  int Largeur = 16, Hauteur = 16;
  std::vector<QImage> Images;
};
// An action with a picture in a list (not owned); -1: none.
class TActionKit : public QAction {
 public:
  using QAction::QAction;
  TListeImages* Images = nullptr;
  int ImageIndex = -1;
};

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

  // Enter clicks the focused default of the window: this button when it is Default and no push
  // button of the window holds the focus. Setting it makes the window recompute that default.
  void SetDefault(bool d);
  bool Default() const { return ParDefaut; }
  // Whether the button is the window's focused default (it then shows its focus rectangle).
  bool DefautActif() const { return ParDefaut && Actif; }
  // The action: caption, enabled, visible and hint follow it; a click runs it (unless OnClick is
  // set); without a picture of its own, the button takes the action's picture over fuchsia.
  void SetAction(QAction* a);
  QAction* Action() const { return ActionLiee; }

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
  friend void RecalculerDefautFocalise(QWidget* fenetre);
  QImage ImageEtat(TZoKButtonState e) const;
  void Dessiner(class QPainter& p);
  void SuivreAction();
  bool ParDefaut = false;
  bool Actif = true;  // no push button of the window holds the focus
  QAction* ActionLiee = nullptr;  // not owned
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

  // Read freely; once children are aligned, change the layout through the setters, which
  // align them again and repaint.
  TAlignementTexte Alignment = taCenter;
  TBevel BevelInner = bvNone, BevelOuter = bvRaised;
  int BevelWidth = 1, BorderWidth = 0;
  bool BorderSingle = false;  // a one-pixel black window border around the client area
  TColor BevelInnerLightColor = clBtnHighlight, BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight, BevelOuterShadowColor = clBtnShadow;
  TColor Color = clBtnFace, DisabledColor = clBtnFace;
  bool Locked = false;  // kept for the forms that set it; it changes nothing of the drawing
  QString Caption;
  std::function<void()> OnPreResize, OnPostResize, OnClick;

  // The client area: the panel less its single border.
  TRect ZoneClient() const;
  // The rectangle in which children are aligned.
  virtual TRect ZoneEnfants() const;
  void SetColor(TColor c);
  void SetBevelInner(TBevel b);
  void SetBevelOuter(TBevel b);
  void SetBevelWidth(int w);
  void SetBorderWidth(int w);
  void SetBorderSingle(bool b);
  void SetAlignment(TAlignementTexte a);
  // Aligns the children again (AlignerControles in ZoneEnfants).
  void Realigner(QWidget* declencheur = nullptr);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void childEvent(QChildEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void changeEvent(QEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  bool Alignement = false;  // the children are being aligned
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
// Enter, Escape and accelerators of a window go to its speed buttons; Enter goes to the push
// button that holds the focus when there is one. True when a button took the key.
bool DiffuserToucheDialogue(QWidget* fenetre, int touche, Qt::KeyboardModifiers mods);
// The button that Enter clicks in the window: the enabled push button holding the focus, else
// the first enabled Default speed button; nil when none.
QWidget* BoutonParDefautFocalise(QWidget* fenetre);
// After a change of focus or of Default: the speed buttons of the window learn whether they
// are the focused default, and those that changed repaint.
void RecalculerDefautFocalise(QWidget* fenetre);

}  // namespace brevanor
