#pragma once
// Small labels of the forms: the bullet title (a bullet, the caption and a rule to the far edge
// along the bottom), the margin label (a label whose text keeps inside four margins) and the
// step panel that highlights the current step of a wizard among the labels of a panel.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Controles.h"

class QPushButton;

namespace brevanor {

class TBVCustomPuceTitre : public QWidget {
 public:
  explicit TBVCustomPuceTitre(QWidget* parent = nullptr);

  bool VertAutoSize() const { return HauteurAuto; }
  void SetVertAutoSize(bool v);
  TColor CouleurTrait() const { return Trait; }
  void SetCouleurTrait(TColor c);
  int LargeurTrait() const { return Epaisseur; }
  void SetLargeurTrait(int v);
  // The bullet: setting it copies the picture.
  const QImage& Picture() const { return Image; }
  void SetPicture(const QImage& image);
  QString Caption() const { return Texte; }
  void SetCaption(const QString& c);
  TColor Color() const { return Couleur; }
  void SetColor(TColor c);
  bool Transparent() const { return EstTransparent; }
  void SetTransparent(bool v);
  TColor CouleurPolice() const { return CouleurTexte; }
  void SetCouleurPolice(TColor c);
  TAlignementTexte Alignment = taLeftJustify;

  virtual int LargeurPuce() const { return Image.width(); }
  virtual int HauteurPuce() const { return Image.height(); }
  // The bullet's picture; nil when none.
  virtual const QImage* GraphiquePuce();

  // The height that fits bullet and text (VertAutoSize applies it at each paint).
  int HauteurAjustee() const;
  // The rectangles of the bullet, the caption and the rule for the control's present size.
  struct TZones {
    TRect Puce, Texte, Trait;
  };
  TZones Zones() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent*) override;
  QImage Image;

 private:
  bool HauteurAuto = true, EstTransparent = false;
  TColor Trait = 0xB3B3B3, Couleur = clBtnFace, CouleurTexte = 0;
  int Epaisseur = 1;
  QString Texte;
};

class TBVPuceTitre : public TBVCustomPuceTitre {
 public:
  using TBVCustomPuceTitre::TBVCustomPuceTitre;
};

// The skinned bullet title: the bullet is the skin's element "puce" (a grey disc 8 pixels wide
// without one), the colours and the font (font 2) come from the skin.
class TBVSkinPuceTitre : public TAvecLienSkin<TBVPuceTitre> {
 public:
  explicit TBVSkinPuceTitre(QWidget* parent = nullptr);
  // Finds the skin element once; it is then kept for the control's life.
  void ChercherElementPuce();
  int IndexElement() const { return Index; }
  int LargeurPuce() const override;
  int HauteurPuce() const override;
  const QImage* GraphiquePuce() override;
  virtual void AppliquerSkin(TBVbsSkinData* d);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int Index = -1;
  TRect RectElement;
  TColor CouleurTransparente = 0;
  QImage ImageSkin;
};

class TBVCustomLabel;

// Four margins of a label; writing one repaints the label.
class TBVMarges {
 public:
  explicit TBVMarges(TBVCustomLabel* label) : Label(label) {}
  int Top() const { return Haut; }
  int Left() const { return Gauche; }
  int Bottom() const { return Bas; }
  int Right() const { return Droite; }
  void SetTop(int v) { Changer(Haut, v); }
  void SetLeft(int v) { Changer(Gauche, v); }
  void SetBottom(int v) { Changer(Bas, v); }
  void SetRight(int v) { Changer(Droite, v); }
  TBVCustomLabel* GetOwner() const { return Label; }

 private:
  void Changer(int& champ, int v);
  TBVCustomLabel* Label;
  int Haut = 0, Gauche = 0, Bas = 0, Droite = 0;
};

// A label whose text is drawn inside its margins (measuring ignores them). Its text is plain.
class TBVCustomLabel : public QLabel {
 public:
  explicit TBVCustomLabel(QWidget* parent = nullptr);
  TBVMarges Marges{this};
  int Tag = 0;
  bool AutoSize() const { return TailleAuto; }
  // On: the label takes its natural size now and after each change of its text.
  void SetAutoSize(bool v);
  void SetCaption(const QString& c);
  QString Caption() const { return text(); }
  // Its colour; with ParentColor, a kit panel parent's colour (none under another parent).
  TColor Color() const { return Couleur; }
  void SetColor(TColor c);
  bool ParentColor() const { return CouleurDuParent; }
  void SetParentColor(bool v);
  bool Transparent() const { return EstTransparent; }
  void SetTransparent(bool v);
  TColor CouleurPolice() const { return CouleurTexte; }
  void SetCouleurPolice(TColor c);
  // The natural size (its width kept with WordWrap) and the height of the text at a width;
  // measuring ignores the margins.
  QSize TailleNaturelle() const;
  int HauteurNaturelle(int largeur) const;
  // The rectangle the text is drawn in: the client area narrowed to the margins.
  TRect ZoneTexte() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool TailleAuto = false, CouleurDuParent = true, EstTransparent = false;
  TColor Couleur = clBtnFace, CouleurTexte = 0;
};

class TBVLabel : public TBVCustomLabel {
 public:
  using TBVCustomLabel::TBVCustomLabel;
};

// Highlights the current step among the labels of the form's panel `TableauGeneral`: its
// first control is the panel's title, each following label carries its step number in Tag.
// Controls that are not labels are skipped; the panel is forgotten when it is destroyed.
class TEtape : public TZoKCustomPanel {
 public:
  explicit TEtape(QWidget* parent = nullptr);
  ~TEtape() override;

  TZoKPanel* TableauGeneral() const { return Tableau ? static_cast<TZoKPanel*>(Tableau.data()) : nullptr; }
  void SetTableauGeneral(TZoKPanel* p);
  std::uint16_t Niveau() const { return Etape; }
  void SetNiveau(std::uint16_t n);
  TColor CouleurFond() const { return Fond; }
  void SetCouleurFond(TColor c);
  TColor CouleurSelection() const { return Selection; }
  void SetCouleurSelection(TColor c);
  bool MajusculeMinuscule() const { return Gras; }
  void SetMajusculeMinuscule(bool v);
  QPushButton* Bouton() const { return BoutonDebogage; }
  // The arrowheads right of the step labels, in the panel's coordinates, with their colours.
  struct TFleche {
    QPolygon Points;
    TColor Couleur;
  };
  const std::vector<TFleche>& Fleches() const { return Pointes; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Redessiner();
  void MontrerControles();
  QPointer<QWidget> Tableau;  // a TZoKPanel
  std::uint16_t Etape = 0;
  TColor Fond = clBtnFace, Selection = clBtnFace;
  bool Gras = true;
  QPushButton* BoutonDebogage;
  std::vector<TFleche> Pointes;
};

// A left click released on a label (or any widget) acts as a click on its button: the handler
// runs guarded (ProtegerGestionnaire) and the release goes no further. The filter belongs to
// the label.
void RelierClicLibelle(QObject* libelle, std::function<void()> clic);

}  // namespace brevanor
