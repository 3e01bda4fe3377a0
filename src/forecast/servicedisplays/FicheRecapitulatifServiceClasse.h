#pragma once
// The class service summary display of the preparation (display "RECAP" of the class services
// tab) on the window kit: the level box beside the title, then the grid of subjects by class
// whose cells show each service's hours per duration kind with its active or switched-off
// picture; a click switches a service. Its logic is models/AffichageRecapitulatif.h.
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

#include "forecast/servicedisplays/models/AffichageRecapitulatif.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TBVbsSkinComboBox;
class TNetBase;

class TGrilleRecapitulatifWidget : public QWidget {
 public:
  static constexpr int HauteurLigne = 20;
  TGrilleRecapitulatifWidget(TAffichageRecapitulatif& affichage, QWidget* parent);
  // The rectangle of the cell (subject row, class column), in the widget's coordinates.
  QRect RectangleCellule(std::size_t matiere, std::size_t classe) const;
  int LargeurNecessaire() const;
  std::function<void(std::size_t matiere, std::size_t classe)> SurClic;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TAffichageRecapitulatif& Affichage;
  QImage Active, Desactive;
};

class TFicheAffPreparationRecapitulatifServiceClasse : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); the question before switching an aligned service
  // (none: the kit's Yes/No message).
  explicit TFicheAffPreparationRecapitulatifServiceClasse(TNetBase* base, QWidget* parent = nullptr,
                                                          std::function<bool()> confirmerAligne = {});
  ~TFicheAffPreparationRecapitulatifServiceClasse() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;

  TAffichageRecapitulatif* Modele() const { return Donnees.get(); }
  // Consultation when the window is not hosted by the program (tests).
  bool ConsultationHorsAffichage = false;

  TBVSkinPanel* PanelFond;
  QLabel* LabelTitre;
  TBVbsSkinComboBox* ComboNiveau;
  QLabel* PanelDroitGris;
  TGrilleRecapitulatifWidget* Grille = nullptr;

 private:
  void Remplir();
  void Disposer();
  TNetBase* Base;
  std::function<bool()> ConfirmerAligne;
  std::unique_ptr<TAffichageRecapitulatif> Donnees;
  std::uint32_t NiveauRetenu = 0;
  bool Entre = false;
};

void EnregistrerFicheRecapitulatifServiceClasse(std::function<TNetBase*()> base);
void RetirerFicheRecapitulatifServiceClasse();

}  // namespace brevanor
