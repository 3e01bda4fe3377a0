#pragma once
// The free-room search display, a display of the main window: the form of
// TModeleRechercheSalleLibre. It binds the model's captions and state to its controls, paints
// the result grid's half-cells and the free rooms as the model gives them, forwards the
// controls' events and the display slots to the model and lays itself out by the font size
// index; it decides nothing.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleRechercheSalleLibre.h"
#include "ui/kit/displays/Composition.h"

class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVLabel;
class TBVSkinGroupBox;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinSpinEdit;
class TContexteApplication;
class TZoKCustomList;

class TFicheAffRechercheSalleLibre : public TFormAffichageZOK {
 public:
  // Both services are not owned and outlive the window; the window becomes the one instance
  // (a former one is freed).
  TFicheAffRechercheSalleLibre(TContexteApplication& contexte, IApplicationRechercheSalleLibre& application,
                               IRechercheSallesLibres& recherche, QWidget* parent = nullptr);
  ~TFicheAffRechercheSalleLibre() override;
  // The one instance; nil when none.
  static TFicheAffRechercheSalleLibre* Fenetre();

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  bool AfficherControle() override { return Modele().PanelVisible; }
  // The width for the layout's font size index (its width level, 1 to 7).
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;

  TModeleRechercheSalleLibre& Modele() const { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The layout of the main panel (its post-resize event).
  void Disposer();
  // A half (1 left or alone, 2 right) of a cell of the grid, in the grid surface's pixels.
  TRect RectangleDemi(int colonne, int ligne, std::uint8_t demi) const;

  TBVSkinPanel* PanelSalleLibre = nullptr;
  TBVSkinPanelTitre* PanelTitreSalleLibre = nullptr;
  TBVSkinPanelTitre *TitreGrille = nullptr, *TitreListeSalles = nullptr;
  TBVCustomGrille* GrilleSalles = nullptr;
  TBVSkinPanel* PanelDroite = nullptr;
  TBVSkinListe* RechercheListeSalles = nullptr;
  TBVSkinPanel* PanelGroupBox = nullptr;
  TBVSkinGroupBox* GroupeRechercheSalle = nullptr;
  TBVSkinRadioButton *SallesExtraites = nullptr, *SallesSelectionnees = nullptr, *ToutesLesSalles = nullptr;
  TBVbsSkinButton* BtnSallesExtraites = nullptr;
  TBVSkinPanel* PanelPeriode = nullptr;
  TBVSkinRadioButton *PanelHebdomadaire = nullptr, *PanelQuinzaine = nullptr;
  TBVSkinPanel* PanelDuree = nullptr;
  TBVLabel* LabelDuree = nullptr;
  TBVbsSkinComboBox* SaisieDuree = nullptr;
  TBVSkinPanel* PanelCapacite = nullptr;
  TBVLabel* LabelEffectif = nullptr;
  TBVbsSkinSpinEdit* Effectif = nullptr;
  TBVbsSkinButton* Rechercher = nullptr;
  TBVSkinPanel* PanelMatiereCours = nullptr;
  TBVLabel* Label1 = nullptr;
  TBVbsSkinComboBox* MatiereDuCours = nullptr;
  TBVSkinPanel* PanelInfos = nullptr;
  TBVLabel* CaptionInfos = nullptr;
  TBVbsSkinButton* PlacerCreerLeCours = nullptr;

 private:
  void Concevoir();
  void PreparerGrille();
  void AfficherListe();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& rect);
  void PeindreSalle(TZoKCustomList* liste, std::uint8_t colonne, int ligne, std::uint8_t etat, TRect& rect);
  // Runs an event of the model, then shows its state.
  template <class F>
  void Transmettre(F&& evenement);

  TContexteApplication& Contexte;
  IApplicationRechercheSalleLibre& Application;
  std::unique_ptr<TModeleRechercheSalleLibre> ModeleFenetre;
  QPointer<QWidget> PanneauPrincipal;
  bool EnAffichage = false;
};

}  // namespace brevanor
