#pragma once
// The standard grid dialog of the teachers or the classes: three painting tools (one pressed
// at a time; a label acts as its button), the week grid of the kind's empty record painted
// solid or hatched, the comment, Annuler (result 2, the base rolled back to the opening) and
// Valider (result 1, the changes kept). A base open for consultation only shows the grid
// without painting, Valider disabled.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/coursedialogs/models/GrilleStandard.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QPainter;

namespace brevanor {

class TBVCustomGrille;
class TBVFlatBoutonImage;
class TBVLabel;
class TBVbsSkinButton;
class TZoKPanel;
struct TRect;

class TFicheStandard : public TBVSkinFormArrondie {
 public:
  TFicheStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage, bool consultation,
                 QWidget* owner = nullptr);
  ~TFicheStandard() override;
  std::string NomClasse() const override { return "TFicheStandard"; }
  static TFicheStandard* Creer(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage,
                               bool consultation);

  TGrilleStandard& Modele() { return *ModeleGrille; }
  void ChoisirOutil(std::uint32_t outil);
  void BtnValiderClick();
  void BtnAnnulerClick();
  // The cell's rectangle in the dialog's coordinates.
  QRect RectangleCellule(int colonne, int ligne) const;

  TZoKPanel *PanelOptionStandard = nullptr, *PanelBouton = nullptr;
  std::array<TBVFlatBoutonImage*, 3> Boutons{};  // unavailability, optional, wish
  std::array<TBVLabel*, 3> Labels{};
  TBVCustomGrille* GrilleStandard = nullptr;
  TBVLabel* LabelCommentaire = nullptr;
  TBVbsSkinButton *BtnFermer = nullptr, *BtnValider = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r);
  std::unique_ptr<TGrilleStandard> ModeleGrille;
};

// Opens the standard grid of the resource kind modally (teachers 0, classes 2); answers the
// modal result (1 validated, 2 cancelled).
int OuvrirGrilleStandard(TNetBase* base, std::uint8_t genreRessource, std::uint32_t& outilPartage, bool consultation);

}  // namespace brevanor
