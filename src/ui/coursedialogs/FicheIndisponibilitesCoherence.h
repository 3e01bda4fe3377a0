#pragma once
// The week grid of the coherence checker's unavailability window: one column per open day,
// one row per step, each cell split into the first fortnight (left half) and the second
// (right half), painted from the working arrays by the model's colour rule; the left button
// paints or erases the kind's bit over a rectangle (models/IndisponibilitesCoherence.h) and
// the rectangle is handed to the writer at mouse up.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/coursedialogs/models/IndisponibilitesCoherence.h"

class QAbstractButton;
class QRadioButton;
class QToolButton;

namespace brevanor {

class TGrilleIndisponibilitesCoherence : public QWidget {
 public:
  TGrilleIndisponibilitesCoherence(std::uint32_t jours, std::uint32_t pasParJour, QWidget* parent = nullptr);

  // The working arrays (one cell per place, place = day x steps + step), their colours, the
  // mode (courses or resource), and what the mouse paints.
  std::vector<std::uint32_t> Q1, Q2;
  TPaletteIndisponibilites Palette;
  bool ModeCours = false;
  std::uint8_t Type = IndispoDure;
  std::uint8_t Quinzaine = QuinzaineH;
  // Painting allowed (not in the combination, not read-only).
  bool Peinture = true;
  // Writes the rectangle painted; the arrays are then reloaded by the caller.
  std::function<void(const TRectanglePeint&)> Ecrire;

  // Column widths and heights (titles included), as the grid's settings give them.
  static constexpr int LargeurColonne = 24, HauteurLigne = 8, TitreColonnes = 20, TitreLignes = 46;
  // The rectangle of the half (0 first fortnight, 1 second) of cell (jour, pas).
  QRect DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool Cellule(const QPoint& p, std::uint32_t& jour, std::uint32_t& pas) const;
  std::uint32_t Jours, PasParJour;
  TPeintureIndisponibilites Pinceau;
};

// The window beside the variable: the two paint buttons (hard, optional), the fortnight
// buttons H, Q1 and Q2 (shown only when the base has fortnights), and the grid. The kind and
// the fortnight live in the context; read-only, nothing paints.
class TFicheIndisponibilitesCoherence : public QWidget {
 public:
  TFicheIndisponibilitesCoherence(IContexteIndisponibilites& contexte, std::uint32_t jours, std::uint32_t pasParJour,
                                  bool avecQuinzaines, bool lectureSeule, QWidget* parent = nullptr);
  void BtnIndisponibilitesClick();
  void BtnOptionnellesClick();
  void SkinRadioGroupQuinzaineClick(QAbstractButton* bouton);

  QToolButton *BtnIndisponibilites = nullptr, *BtnOptionnelles = nullptr;
  QRadioButton *SkinRadioButtonH = nullptr, *SkinRadioButtonQ1 = nullptr, *SkinRadioButtonQ2 = nullptr;
  TGrilleIndisponibilitesCoherence* GrilleRessource = nullptr;

 private:
  void Montrer();
  IContexteIndisponibilites& Contexte;
};

}  // namespace brevanor
