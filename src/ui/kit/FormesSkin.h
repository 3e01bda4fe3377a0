#pragma once
// Form bases coloured by the skin's colour set: a plain skinned form and the record-card form
// with its shaped outline; the work groups' colour sets in the application's XML parameters.
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/Xml.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TErreurStatut;
class TGroupesDeTravailApp;

class TBVSkinForm : public TAvecLienSkin<QWidget> {
 public:
  explicit TBVSkinForm(QWidget* parent = nullptr);
  // The colour of the set used as the window colour.
  virtual TColor CouleurFenetre(const TJeuxCouleurs& jeu) const { return jeu.Light; }
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
  TColor Couleur() const { return CouleurCourante; }
  // Called after each application of a skin.
  std::function<void(TBVbsSkinData*)> SurInitialisationSkin;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TColor CouleurCourante = clBtnFace;
};

// The outline of a record card W x H: a full-width heading band down to E - R, joined through
// two concave quarter circles to a body narrower by M + R on each side, rounded at the bottom.
QRegion RegionRubrique(int largeur, int hauteur, int rayon, int marge, int hauteurEntete);
// The pixels of a region that touch its outside (a frame one pixel wide and high).
QRegion ContourRegion(const QRegion& region);

class TBVSkinFormRubrique : public TBVSkinForm {
 public:
  explicit TBVSkinFormRubrique(QWidget* parent = nullptr);
  const int Rayon = 14;
  const int Marge = 3;
  const int HauteurEntete = 60;
  TColor CouleurFenetre(const TJeuxCouleurs& jeu) const override { return jeu.Legere; }
  // Gives the window its outline; the descendants call it on creation and on resizing.
  virtual void DefinirRegion();
  QRegion RegionFenetre() const { return Region; }
  // Blending on (opacity 0 to 1, to the nearest 1/255) or off.
  void SetTransparence(bool active, double opacite);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QRegion Region;
};

// The application's work groups' colour sets, written and read under "GROUPESDETRAVAIL";
// reading sets the kit-wide grey flag. Nil on success, else the error met.
[[nodiscard]] TErreurStatut* EcrireParametresXML(TGroupesDeTravailApp& groupes, platform::TElementXml noeud);
[[nodiscard]] TErreurStatut* LireParametresXML(TGroupesDeTravailApp& groupes, platform::TElementXml noeud);
// Stores the windows' set and gives it to the application's skin when it has one.
void SetJeuxCouleursFenetre(TGroupesDeTravailApp& groupes, const TJeuxCouleurs& jeu);

}  // namespace brevanor
