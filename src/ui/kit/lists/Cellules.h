#pragma once
// Cell painters, the drag ghost, the graphic panel and the frame base.
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/kit/FormeFenetre.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/models/FormatsTexte.h"

class QPainter;

namespace brevanor {


// The painters use the painter's brush (background), font and pen as the caller set them.
void DessinerTexteCellule(QPainter& p, const TRect& r, int marge, int decalageHaut, const QString& texte, int format);
void DessinerTexteCelluleSansFond(QPainter& p, const TRect& r, int marge, int decalageHaut, const QString& texte, int format);
void DessinerTexte(QPainter& p, const TRect& r, const QString& texte, int format);
void DessinerTexteCentreMultiligne(QPainter& p, const TRect& r, const QString& texte, bool actif);
void DessinerTexteEtComplement(const QString& texte, const QString& complement, QPainter& p, const TRect& r, int marge,
                               int decalageHaut);
bool TexteTientDansRectangle(QPainter& p, const TRect& r, const QString& texte);
void HachurerRectangle(QPainter& p, const TRect& r, int pas, TColor couleur1, TColor couleur2);
// A line from (x0, y0) that stops before (x1, y1).
void Ligne(QPainter& p, int x0, int y0, int x1, int y1);
// A rotated font: the font and its angle in degrees (the painter turns the text).
struct TPoliceTournee {
  QFont Police;
  int Angle = 0;
};
TPoliceTournee PoliceTournee(const QFont& police, int angle);
void DessinerTexteTourne(QPainter& p, const TRect& r, int dx, int dy, int angle, const QString& texte);

// The drag ghost: a small frameless window following the mouse, or a hint bubble.
class TFantome : public QWidget {
 public:
  TFantome();
  bool MultiLigne = false, AvecPointe = false, SansCadre = false, Arrondi = false, PointeADroite = false,
       RegionARefaire = true;
  TColor Couleur = 0x00FFFF;
  TColor CouleurPolice = 0;
  QString Texte;
  // The window's region of the rounded style (also for tests: offscreen ignores masks).
  QRegion RegionArrondie() const;
  // Its outline, from which the region is made.
  QPainterPath CheminArrondi() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  std::unique_ptr<TFormeFenetre> Forme;
};

// What the ghost creators read of the owner-drawn list.
struct TListePourFantome {
  bool Skinnee = false, DrapeauFantome = false, GlisserPourSupprimer = false;
  int LargeurColonne = 64, HauteurLigne = 24;
  QFont Police;
};
TFantome* FantomeGlisser(const TListePourFantome& liste);
TFantome* FantomeBulle(const TListePourFantome& liste);
TFantome* FantomeSimple(int bas, int haut, const QFont& police, bool arrondi);
void PlacerFantome(int x, int y, bool garderDedans);
void PlacerFantomeSelonZone(int x, int y, int xClient, int yClient, int largeur, int hauteur);
void CacherFantome();

// A panel with a paint event.
class TGraphicPanel : public TZoKPanel {
 public:
  using TZoKPanel::TZoKPanel;
  std::function<void(TGraphicPanel*)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class ERessourceNonTrouvee : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The frame base. A frame class's design is a builder registered by its class name.
class TBVCustomFrame : public QWidget {
 public:
  explicit TBVCustomFrame(QWidget* parent = nullptr) : QWidget(parent) {}
  virtual std::string NomClasse() const { return "TBVFrame"; }
  // Builds the class's design; false for TBVFrame itself; raises ERessourceNonTrouvee
  // ("Ressource %s non trouvée") for a class without design.
  virtual bool ChargerRessource();
  // The second phase of construction: the design, else the size 320 x 240.
  void Initialiser();
};
class TBVFrame : public TBVCustomFrame {
 public:
  using TBVCustomFrame::TBVCustomFrame;
};
using TConstructeurCadre = void (*)(TBVCustomFrame*);
void EnregistrerConstructeurCadre(const std::string& nomClasse, TConstructeurCadre constructeur);

template <class T>
T* CreerCadre(QWidget* parent = nullptr) {
  auto cadre = std::make_unique<T>(parent);  // deleted if its set-up raises
  cadre->Initialiser();
  return cadre.release();
}

}  // namespace brevanor
