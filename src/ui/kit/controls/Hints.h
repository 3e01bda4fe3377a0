#pragma once
// Hint windows: the kit's plain hint window and the hint windows drawn by the kit (speech
// bubble, rounded box, white rounded box, white rounded box with a bold title), and the
// manager that chooses, for the control under the mouse, the class of window to show.
#include <QFontMetrics>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "ui/kit/FormeFenetre.h"
#include "ui/kit/Kit.h"

namespace brevanor {

// The system's info background colour.
constexpr TColor clInfoBkHint = 0xFF000018;

// The kit's plain hint window (a refused press's message, the base of every hint window).
class TFenetreBulle : public QWidget {
 public:
  TFenetreBulle(QWidget* proprietaire);
  // Its size for the text within a width of at most largeurMax pixels.
  virtual QSize CalculerTaille(const QString& texte, int largeurMax) const;
  // The plain window's size for the text measured in the font.
  static QSize TailleTexte(const QFontMetrics& m, const QString& texte, int largeurMax);
  // Shows itself over the screen rectangle with the text.
  virtual void Activer(const TRect& ecran, const QString& texte);
  QString Texte;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The shared hint properties: the standard rule decides which events close a shown hint.
struct TBVHintProprietes {
  bool RegleStandard = true;
};

// What a hint window receives for one hint: the shared properties and the control.
struct TBVHintData {
  const TBVHintProprietes* Proprietes = nullptr;  // not owned
  QWidget* Controle = nullptr;                    // not owned
};

class TBVHint : public TFenetreBulle {
 public:
  using TFenetreBulle::TFenetreBulle;
  // Shows the hint; with data, keeps its properties and frees it.
  virtual void ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees);
  // Whether the hint may be hidden now: never when asked outside the interface thread.
  bool DoitCacher() const;
  const TBVHintProprietes* Proprietes = nullptr;  // not owned
};

// Shows itself without any animation (desktop settings are never switched).
class TBVHintSansAnimation : public TBVHint {
 public:
  using TBVHint::TBVHint;
};

// The radius of a rounded hint for the text rectangle: half its smaller side, at most 8.
int RayonHint(QSize texte);

// The region of a speech bubble W x H of radius r with its pointer at corner (0 top left,
// 1 top right, 2 bottom left, 3 bottom right).
QRegion RegionBulle(int largeur, int hauteur, int rayon, int coin);
// Its outline, for a translucent window.
QPainterPath CheminBulle(int largeur, int hauteur, int rayon, int coin);
// A rectangle with rounded corners (corner ellipse 2r x 2r); right and bottom excluded.
QRegion RegionArrondie(const TRect& r, int rayon);

// Places a bubble against a control (screen rectangles) inside the desktop; answers the
// bubble's place and sets the pointer corner.
TRect PlacerBulle(TRect bulle, const TRect& controle, const TRect& bureau, int& coin);

class TBVHintBulle : public TBVHintSansAnimation {
 public:
  explicit TBVHintBulle(QWidget* proprietaire);
  QSize CalculerTaille(const QString& texte, int largeurMax) const override;
  void ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees) override;
  mutable int Rayon = 8;  // set by CalculerTaille
  int Coin = 0;
  bool RegionARefaire = false;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TFormeFenetre> Forme;
};

class TBVHintArrondi : public TBVHintSansAnimation {
 public:
  explicit TBVHintArrondi(QWidget* proprietaire);
  QSize CalculerTaille(const QString& texte, int largeurMax) const override;
  void ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees) override;
  mutable int Rayon = 8;  // set by CalculerTaille
  bool RegionARefaire = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
  // Draws the text in the rectangle: centred, word-wrapped.
  virtual void DessinerTexte(QPainter& p, const TRect& r);

 private:
  std::unique_ptr<TFormeFenetre> Forme;
};

class TBVHintArrondiBlanc : public TBVHintArrondi {
 public:
  using TBVHintArrondi::TBVHintArrondi;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The first line (up to the first line break) is a bold title.
class TBVHintArrondiBlancAvecTitre : public TBVHintArrondiBlanc {
 public:
  using TBVHintArrondiBlanc::TBVHintArrondiBlanc;
  QSize CalculerTaille(const QString& texte, int largeurMax) const override;

 protected:
  void DessinerTexte(QPainter& p, const TRect& r) override;
};

// The class of a hint window: the maker of one owned by the given parent.
using TClasseHint = TBVHint* (*)(QWidget* proprietaire);
template <class T>
TBVHint* ClasseHint(QWidget* proprietaire) {
  return new T(proprietaire);
}

// Chooses and shows the hint window of the control under the mouse: one event filter on the
// application's hint events; the hint text is a kit list's own hint (when it shows hints),
// else the control's tool tip. A hint closes on a
// press, a key, the wheel, leaving its control, or after the hide pause on the kit's clock.
class THintManager : public QObject {
 public:
  THintManager();
  ~THintManager() override;

  void AssocierControle(QWidget* controle, TClasseHint classe);
  void DissocierControle(QWidget* controle);
  // The class for a control: its own, else its exact class's, else the default class.
  TClasseHint ChoisirFenetreHint(QWidget* controle) const;
  // Shows the hint of the control at the screen point; false when it has none.
  bool Montrer(QWidget* controle, QPoint ecran);
  void Cacher();
  TBVHint* HintAffiche() const { return Affiche.data(); }
  static QString TexteHint(const QWidget* controle);

  TClasseHint ClasseParDefaut = &ClasseHint<TBVHint>;
  // The class table, keyed by the exact class of the control.
  std::unordered_map<std::type_index, TClasseHint> TableClasses;
  template <class C>
  void AssocierClasse(TClasseHint classe) {
    TableClasses[std::type_index(typeid(C))] = classe;
  }
  TBVHintProprietes Proprietes;
  static constexpr int LargeurMax = 300, PauseCacherParDefaut = 2500;
  // The hide pause in milliseconds; the largest integer keeps a hint until the mouse or a key
  // acts.
  void DefinirPauseCacher(int millisecondes);
  int PauseCacher() const { return Pause; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  std::unordered_map<const QWidget*, TClasseHint> TableControles;
  QPointer<TBVHint> Affiche;
  QPointer<QWidget> ControleAffiche;
  std::unique_ptr<TMinuterie> MinuterieCacher;
  int Pause = PauseCacherParDefaut;
};

// The application's hint setting, made once at start-up: the bubble by default, the white
// rounded box for the owner-drawn string lists (their exact class).
void ConfigurerHintsApplication(THintManager& m);

}  // namespace brevanor
