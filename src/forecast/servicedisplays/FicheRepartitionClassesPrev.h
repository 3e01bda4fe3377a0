#pragma once
// The pupils per MEF and forecast class display (display "TAB" of the forecast classes tab) on
// the window kit: the MEF's codes and planned headcounts over the columns, one row per forecast
// class, the totals line under them; a double click on a class's cell or on a planned headcount
// opens an editor over the cell. Its logic is models/AffichageRepartitionClassesPrev.h.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

#include "forecast/servicedisplays/models/AffichageRepartitionClassesPrev.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TNetBase;

class TGrilleRepartitionWidget : public QWidget {
 public:
  static constexpr int LargeurColonne = 110, HauteurLigne = 19;
  explicit TGrilleRepartitionWidget(TAffichageRepartitionClassesPrev& affichage, QWidget* parent);
  // Rows: 0 the codes, 1 the planned headcounts, 2 on the classes, then the totals; column 0 the
  // class names, then one per MEF.
  QRect RectangleCellule(std::size_t ligne, std::size_t colonne) const;
  QSize TailleNecessaire() const;
  // The editor over a cell: true with the text typed (none: an in-place line edit).
  std::function<bool(const QRect& cellule, std::string& texte)> Saisir;
  std::function<void(const std::string& erreur)> Refus;
  std::function<void()> SurModification;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  void Appliquer(std::size_t ligne, std::size_t colonne, const std::string& texte);
  TAffichageRepartitionClassesPrev& Affichage;
};

class TFicheAffRepartitionClassePrev : public TFormAffichageZOK {
 public:
  explicit TFicheAffRepartitionClassePrev(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheAffRepartitionClassePrev() override;
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;

  TAffichageRepartitionClassesPrev* Modele() const { return Donnees.get(); }
  bool ConsultationHorsAffichage = false;

  TBVSkinPanel* PanelFond;
  QLabel* LabelTitre;
  QLabel* LabelAucunMEF;
  TGrilleRepartitionWidget* Grille = nullptr;

 private:
  void Disposer();
  TNetBase* Base;
  std::unique_ptr<TAffichageRepartitionClassesPrev> Donnees;
  bool Entre = false;
};

void EnregistrerFicheRepartitionClassesPrev(std::function<TNetBase*()> base);
void RetirerFicheRepartitionClassesPrev();

}  // namespace brevanor
