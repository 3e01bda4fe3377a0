#pragma once
// The half-board comb: a ruler of hours, each divided into places, drawn under the half-board
// page's service bars. It only paints (on its parent: it fills no background of its own).
#include <QWidget>

#include "ui/parameters/models/PeigneModele.h"

namespace brevanor {

class TPeigne : public QWidget {
 public:
  // At creation 190 pixels wide and 150 high, at the parent's origin.
  explicit TPeigne(QWidget* parent = nullptr);

  // Each setter repaints the control only when the value changes.
  TColor GetColor() const { return Proprietes.Color; }
  void SetColor(TColor c);
  std::uint8_t GetRelief() const { return Proprietes.Relief; }
  void SetRelief(std::uint8_t r);
  std::uint8_t GetBorne() const { return Proprietes.Borne; }
  void SetBorne(std::uint8_t b);
  int GetEpaisseur() const { return Proprietes.Epaisseur; }
  void SetEpaisseur(int e);
  int GetEpaisseurBas() const { return Proprietes.EpaisseurBas; }
  void SetEpaisseurBas(int e);
  int GetNbHeures() const { return Proprietes.NbHeures; }
  void SetNbHeures(int n);
  int GetNbPlacesParheure() const { return Proprietes.NbPlacesParheure; }
  void SetNbPlacesParheure(int n);
  // The tick height K (not published).
  int GetHauteurTrait() const { return Proprietes.HauteurTrait; }
  void SetHauteurTrait(int k);

  // The place width W in pixels (not published): recomputed at each paint as the width div
  // (H x Q); a value set before the first paint stands until then.
  int LargeurPlace = 0;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  template <class T, class V>
  void Changer(T& propriete, V valeur) {
    if (ChangerProprietePeigne(propriete, valeur)) update();
  }
  TProprietesPeigne Proprietes;
};

}  // namespace brevanor
