#pragma once
// The coherence checker's unavailability window, shown beside the variable: the two paint
// buttons (hard, optional) with their labels, the fortnight buttons H, Q1 and Q2 (shown only
// when the base has fortnights), the selector of what the grid shows, and the week grid (days
// in columns, steps in rows, with their titles), each cell split into the first fortnight
// (left half) and the second (right half), painted from the working arrays by the model's
// colour rule. The left button paints or erases the kind's bit over a rectangle, written to
// the base at mouse up. The kind and the fortnight live in the context; read-only, nothing
// paints. The decisions and the data are the model's (models/IndisponibilitesCoherence.h).
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>

#include "ui/coursedialogs/models/IndisponibilitesCoherence.h"
#include "ui/kit/displays/Composition.h"

class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TBVbsSkinComboBox;
class TZoKPanel;
struct TRect;

class TFormIndisponibilites : public TFormAffichageZOK {
 public:
  TFormIndisponibilites(TDonneesIndisponibilites& donnees, IContexteIndisponibilites& contexte,
                        QWidget* parent = nullptr);
  ~TFormIndisponibilites() override;

  void BtnIndisponibilitesClick();
  void BtnOptionnellesClick();
  void SkinRadioGroupQuinzaineClick(TBVSkinRadioButton* bouton);
  // Rebuilds the grid's data from the selection and repaints it.
  using TFormAffichageZOK::Actualiser;
  void Actualiser();
  // The half (0 first fortnight, 1 second) of cell (jour, pas), in the window's coordinates.
  QRect DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const;
  // The point of the grid's surface at the centre of the first half of a cell.
  QPoint PointCellule(std::uint32_t jour, std::uint32_t pas) const;

  static constexpr int Largeur = 356, Hauteur = 479;
  static constexpr int LargeurColonne = 24, HauteurLigne = 8, TitreColonnes = 20, TitreLignes = 46;

  TBVSkinGroupBox* SkinGroupBoxIndispos = nullptr;
  TZoKPanel *PanelOptionEdition = nullptr, *PanelRessources = nullptr;
  TBVFlatBoutonImage *BtnIndisponibilites = nullptr, *BtnOptionnelles = nullptr;
  TBVLabel *LabelIndispoDure = nullptr, *LabelIndispoSouple = nullptr;
  TBVSkinRadioButton *SkinRadioButtonH = nullptr, *SkinRadioButtonQ1 = nullptr, *SkinRadioButtonQ2 = nullptr;
  // The selector's controls (each made only when the selector needs it).
  std::array<TBVSkinCheckBox*, 2> CasesSelection{};
  TBVbsSkinComboBox* ComboSelection = nullptr;
  TBVLabel* TitreSelection = nullptr;
  TBVCustomGrille* GrilleRessource = nullptr;
  TPaletteIndisponibilites Palette;
  QImage FicheCours;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void CreerSelectionneur();
  void MontrerOptions();
  void Disposer();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);

  TDonneesIndisponibilites& Donnees;
  IContexteIndisponibilites& Contexte;
  TPeintureIndisponibilites Pinceau;
  bool EnActualisation = false;
};

// The window the variable window shows beside it (its parent's child): read-only in
// consultation or on a read-only base.
TFormIndisponibilites* CreerFormIndisponibilites(TDonneesIndisponibilites& donnees, IContexteIndisponibilites& contexte,
                                                 QWidget* parent);

}  // namespace brevanor
