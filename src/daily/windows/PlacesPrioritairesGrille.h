#pragma once
// The priority places part of the replacement settings for one teacher: the choice of the
// priority and of the fortnights, and the week grid whose cells are split into the two
// fortnights' halves, painted and driven from TPlacesPrioritairesModele.
#include <cstdint>
#include <functional>
#include <memory>

#include <QWidget>

#include "daily/windows/models/PlacesPrioritairesModele.h"

namespace brevanor {

class TBVLabel;
class TBVSkinRadioButton;
class TNetBase;

class TGrillePlacesPrioritaires : public QWidget {
 public:
  TGrillePlacesPrioritaires(TPlacesPrioritairesModele& modele, QWidget* parent);
  static constexpr int HauteurTitres = 20, LargeurTitres = 30;
  // A cell, and the half of a cell (0 left, 1 right).
  QRect Case(std::uint32_t place) const;
  QRect Moitie(std::uint32_t place, std::uint8_t moitie) const;
  int PlaceEn(const QPoint& p) const;
  // After a release wrote the priorities.
  std::function<void()> SurEcriture;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TPlacesPrioritairesModele& Modele;
};

// The priority 1 and 2 colours.
inline constexpr std::uint32_t CouleurPriorite1 = 0xFF00FF, CouleurPriorite2 = 0x990099;  // 0xBBGGRR

class TCadrePlacesPrioritaires : public QWidget {
 public:
  TCadrePlacesPrioritaires(TNetBase* base, QWidget* parent);
  ~TCadrePlacesPrioritaires() override;
  void Charger(std::uint32_t professeur, bool consultation);
  TPlacesPrioritairesModele& Modele() { return *Places; }

  TBVLabel* LabelChoixPriorite = nullptr;
  TBVSkinRadioButton *RdPriorite1 = nullptr, *RdPriorite2 = nullptr;
  TBVSkinRadioButton *RBhebdomadaire = nullptr, *RBQuinzaine1 = nullptr, *RbQuinzaine2 = nullptr;
  TGrillePlacesPrioritaires* GrilleRemplacement = nullptr;
  std::function<void()> SurEcriture;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  std::unique_ptr<TPlacesPrioritairesModele> Places;
};

}  // namespace brevanor
