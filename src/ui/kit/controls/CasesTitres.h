#pragma once
// Check boxes as titles: the check-box title (a section title whose caption is followed by a
// horizontal rule to the right edge) and the check-box group box (a group box whose caption
// is a check box sitting in its frame), each with its skinned form.
#include <QString>

#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

class TBVCustomCheckBoxTitre : public TBVCustomCheckBox {
 public:
  explicit TBVCustomCheckBoxTitre(QWidget* parent = nullptr);
  TColor CouleurTrait() const { return Trait; }
  void SetCouleurTrait(TColor c);
  int EpaisseurTrait() const { return Epaisseur; }
  void SetEpaisseurTrait(int e);
  // On: the height follows the font (the larger of the box and the text of "W" + 2, plus 4).
  bool VertAutoSize() const { return HauteurAuto; }
  void SetVertAutoSize(bool v);
  // The rule: right of the caption (at the left edge from right to left), ending at
  // (text height + height) / 2 - 3; empty when the caption leaves no room.
  TRect RectangleTrait() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AjusterHauteur();
  TColor Trait;
  int Epaisseur = 1;
  bool HauteurAuto = true;
};

// Skinned: background the set's Light (unless it follows its parent), tick Foncee, click
// colour and rule Moyen1; with UseSkinFont, the skin's font 1.
class TBVSkinCheckBoxTitre : public TAvecLienSkin<TBVCustomCheckBoxTitre> {
 public:
  explicit TBVSkinCheckBoxTitre(QWidget* parent = nullptr);
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
};

class TBVCustomCheckBoxGroupBox : public TBVCustomGroupBox {
 public:
  explicit TBVCustomCheckBoxGroupBox(QWidget* parent = nullptr);

  // The check box's caption (the box itself has none).
  QString Caption() const { return Case->Caption(); }
  void SetCaption(const QString& c);
  bool CBChecked() const { return Case->Checked(); }
  void SetCBChecked(bool v) { Case->SetChecked(v); }
  TCheckBoxState CBState() const { return Case->State(); }
  void SetCBState(TCheckBoxState e) { Case->SetState(e); }
  bool CBAllowGrayed() const { return Case->AllowGrayed; }
  void SetCBAllowGrayed(bool v) { Case->AllowGrayed = v; }
  // The check box's click, with the box as sender.
  TNotifyEvent OnCBClick;
  int Tag() const { return Etiquette; }
  void SetTag(int v);
  void SetBorderWidth(int v);

  TBVCustomCheckBox* CaseACocher() const { return Case; }
  // Where the check box sits in the frame.
  TRect RectangleCase() const { return DepuisQRect(Case->geometry()); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The check box placed over the caption band; the frame's top enlarged when it is taller
  // than a line of text.
  void PlacerCase();
  TBVCustomCheckBox* Case;
  int Etiquette = 0;
  bool DoubleClic = false;
};

// Skinned: check box background the set's Light, tick Foncee, click colour Moyen1, outline
// Moyen1; with UseSkinFont, the skin's font 1.
class TBVSkinCheckBoxGroupBox : public TAvecLienSkin<TBVCustomCheckBoxGroupBox> {
 public:
  explicit TBVSkinCheckBoxGroupBox(QWidget* parent = nullptr);
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
};

}  // namespace brevanor
