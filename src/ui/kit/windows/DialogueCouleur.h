#pragma once
// The colour choice dialog: a component that, executed, builds a skinned rounded window with
// the base colours, the custom colours, a hue ring around a saturation and lightness square,
// the red, green, blue and hue, saturation, brightness fields and a preview. The custom
// colours live as long as the component.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/kit/Skin.h"
#include "ui/kit/models/ChoixCouleur.h"

namespace brevanor {

class TBVSkinFormArrondie;
class TBVbsSkinSpinEdit;
class TBVbsSkinButton;
class TBVLabel;

// A grid of colour cells (rows x columns), one selected; a click selects and tells.
class TGrilleCouleurs : public TControleSkinnable {
 public:
  TGrilleCouleurs(QWidget* parent, int lignes, int colonnes);
  std::vector<TColor> Couleurs;
  int Selection = -1;
  std::function<void(TColor)> OnChange;
  // Selects the cell of that colour (none when absent).
  void SelectionnerCouleur(TColor c);
  TRect Cellule(int index) const;
  int CelluleEn(int x, int y) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int Lignes, Colonnes;
};

// The custom colours' grid: twelve cells filled in turn.
class TGrilleCouleursPerso : public TGrilleCouleurs {
 public:
  explicit TGrilleCouleursPerso(QWidget* parent);
  void Definir(const choixcouleur::TCouleursPerso& p);
  choixcouleur::TCouleursPerso Perso() const;
  void AjouterCouleur(TColor c);

 private:
  int Index = 0;
};

class TApercuCouleur : public QWidget {
 public:
  using QWidget::QWidget;
  TColor Couleur() const { return Valeur; }
  void SetCouleur(TColor c);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TColor Valeur = 0;
};

// The picker's picture: the ring, the square and the two XOR markers.
class TSelecteurCouleur : public QWidget {
 public:
  explicit TSelecteurCouleur(QWidget* parent);
  QImage Image;
  std::function<void(QMouseEvent*)> OnPress, OnMove, OnRelease;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override { if (OnPress) OnPress(e); }
  void mouseMoveEvent(QMouseEvent* e) override { if (OnMove) OnMove(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { if (OnRelease) OnRelease(e); }
};

class TBVbsSkinColorDialog : public QObject {
 public:
  explicit TBVbsSkinColorDialog(QObject* owner = nullptr);
  ~TBVbsSkinColorDialog() override;

  TColor Color = 0;
  TBVbsSkinData* SkinData() const { return Skin; }
  void SetSkinData(TBVbsSkinData* d) { Skin = d; }  // cleared when the skin data goes
  const choixcouleur::TCouleursPerso& CouleursPerso() const { return Perso; }

  // Builds the window, shows it modally; true when confirmed (Color and the custom colours
  // then hold the choice). The window is freed on every path.
  bool Executer(TBVbsSkinData* donnees);

  // The window's controls while it shows (nil otherwise).
  struct TControles {
    TBVSkinFormArrondie* Fenetre = nullptr;
    TGrilleCouleurs* GrilleBase = nullptr;
    TGrilleCouleursPerso* GrillePerso = nullptr;
    TSelecteurCouleur* Selecteur = nullptr;
    TApercuCouleur* Apercu = nullptr;
    TBVbsSkinSpinEdit *R = nullptr, *G = nullptr, *B = nullptr, *H = nullptr, *S = nullptr, *L = nullptr;
    TBVbsSkinButton *Ajouter = nullptr, *Valider = nullptr, *Annuler = nullptr;
  };
  const TControles& Controles() const { return C; }
  const choixcouleur::TCouleurSelecteur& CouleurSelecteur() const { return *Selecteur; }
  choixcouleur::TZone ZoneEnCours() const { return Zone; }
  // How many times the picker's picture was drawn whole (the ring and square included).
  int DessinsSelecteur = 0;

 private:
  void Construire(TBVSkinFormArrondie* f);
  void SurGrille(TColor c);
  void SurRVB();
  void SurTSV();
  void SuivreCouleur(TColor c);
  void SelecteurAChange();
  void DessinerSelecteur();
  void DessinerMarqueurs();
  void AppliquerPoint(int x, int y);
  void DefinirRVB(TColor c);
  void DefinirTSV(TColor c);

  QPointer<TBVbsSkinData> Skin;
  choixcouleur::TCouleursPerso Perso;
  std::unique_ptr<choixcouleur::TCouleurSelecteur> Selecteur;
  bool GardeRVB = false, GardeTSV = false, SourceSelecteur = false;
  choixcouleur::TZone Zone = choixcouleur::TZone::Aucune;
  int Decalage = 0;  // (picture width - 195) div 2
  TControles C;
};

}  // namespace brevanor
