#pragma once
// The class change window: the student, his former and new classes, and the list of the new
// class's partitions, each followed by its parts, where a click ticks a part (the model's
// exclusions put the parts it excludes in italics). The decisions are the model's
// (models/ChangementClasse.h).
#include <QWidget>
#include <cstdint>

#include "ui/coursedialogs/models/ChangementClasse.h"

class QLabel;
class QPushButton;

namespace brevanor {

class TNetBase;

// The list of the rows: partition rows on light grey, part rows with a tick square.
class TListeChangementClasse : public QWidget {
 public:
  TListeChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* parent = nullptr);
  static constexpr int HauteurEnTete = 32, HauteurLigne = 19, Largeur = 200;
  QRect Ligne(std::size_t i) const { return QRect(0, HauteurEnTete + static_cast<int>(i) * HauteurLigne, Largeur, HauteurLigne); }
  // The font of a part row's name: italic when excluded, bold otherwise.
  QFont PoliceLigne(std::size_t i) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TNetBase* Base;
  TChangementClasse& Modele;
};

class TFicheChangementClasse : public QWidget {
 public:
  TFicheChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* parent = nullptr);
  QLabel *PanelNomEleve = nullptr, *PanelAncienneClasse = nullptr, *PanelNouvelleClasse = nullptr;
  TListeChangementClasse* ListePartiesAffectees = nullptr;
  QPushButton *BtnCreerValider = nullptr, *BtnAnnulerFermer = nullptr;
};

}  // namespace brevanor
