#pragma once
// The flat picture button (five looks side by side in one strip) and the kit's small drawing
// utilities: text measures, parent background, gradients, hatching, text drawing and shaping,
// and the save and restore of a painter's state.
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"

class QPainter;

namespace brevanor {

class TBVFlatBoutonImage : public QWidget {
 public:
  explicit TBVFlatBoutonImage(QWidget* parent = nullptr);

  void SetImage(const QImage* image, bool png = true);
  void ChargerImageBouton(const std::string& nom);
  void SetEnfonce(bool v);
  bool Enfonce() const { return Bas; }
  bool Presse() const { return Appuye; }
  bool Survole() const { return Chaud; }
  void SetCaption(const QString& c);
  QString Caption() const { return Texte; }
  void SetFont(const QFont& f) { Police = f; }
  void SetTransparent(bool v);
  bool Transparent() const { return EstTransparent; }
  void SetTransparentColor(TColor c);
  TColor TransparentColor() const { return CouleurTransparente; }
  void SetAllowAllUp(bool v);
  bool AllowAllUp() const { return ToutLever; }
  void SetGroupIndex(int g) { Groupe = g; }
  int GroupIndex() const { return Groupe; }
  void RecalculerImage();
  TRect RectangleTexte;  // empty: the whole client area
  std::function<void()> OnMouseEnter, OnMouseLeave, OnClick;

  // The cell of the strip shown now (0 normal, 1 disabled, 2 pressed, 3 down, 4 hot).
  int Cellule() const;
  const QImage& Face() const { return Visage; }
  const QImage& Bande() const { return BandeImage; }
  // A click (also from the mouse): the group rules, then OnClick.
  void Click();
  // A notification of the group: the sender was pressed.
  void BoutonPresse(int groupe, TBVFlatBoutonImage* emetteur);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  void PreparerFace();
  void NotifierGroupe();
  QImage BandeImage, Visage;
  bool Bas = false, Appuye = false, Chaud = false, AppuiIci = false;
  int Groupe = 0;
  bool ToutLever = false;
  bool EstTransparent = true;
  TColor CouleurTransparente = 0xFF00FF;
  QString Texte;
  QFont Police;
};

class TBVRetaillageObjet {
 public:
  static int LargeurTexte(const QFont& police, const QString& texte);
  static int HauteurTexte(const QFont& police, const QString& texte);
};

class TBVDessinerObjet {
 public:
  // The part of the parent under a control, drawn into the control's painter.
  static void PeindreFondParent(QPainter& p, QWidget* controle, bool avecPeinture);
  // n colours (at least 2) over (0, 0) to the rectangle's size, horizontal or vertical.
  static void DessinerDegrade(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs, bool horizontal);
  static void DessinerHachures(QImage& image, const TRect& r, TColor couleur, int ecart, int trait);
};

class TBVEcrireTexte {
 public:
  static void EcrireTexte(QPainter& p, const TRect& r, int format, const QString& texte);
  static QString DoublerEperluettes(const QString& texte);
  static void TronquerTexte(QString& texte, QPainter* p, const QString& suffixe, int largeur);
};

// The painter's font, pen and brush and its state, restored on request.
class ISauvegardeCanvas {
 public:
  virtual ~ISauvegardeCanvas() = default;
  virtual void Restaurer(QPainter& p) = 0;
};
std::shared_ptr<ISauvegardeCanvas> SauvegarderCanvas(QPainter& p);

}  // namespace brevanor
