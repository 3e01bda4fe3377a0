#pragma once
// The forecast structure window: for the chosen level, the structures of the coming year by MEF
// or by forecast class with their subtotals, the line of total needs below, the level combo in
// the title, and the grouping and calculation buttons. Its logic is
// models/FenetreStructurePrev.h.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "forecast/windows/models/FenetreStructurePrev.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ListeGeometrie.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TNetBase;

class TFicheStructurePRV : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); without services, the kit's dialogs.
  explicit TFicheStructurePRV(TNetBase* base, QWidget* parent = nullptr, IServicesStructurePrev* services = nullptr);
  ~TFicheStructurePRV() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  // The refresh, keeping the selected structures or not.
  void Rafraichir(bool garderSelection);
  // The columns of the mode, their clicks and painters.
  void DefinirColonnes();
  void Disposer();
  TModeleStructurePrev& Modele() { return *Logique; }
  // The screen point of a dialog opened from the last clicked cell (none before a click).
  std::optional<QPoint> PositionDialogue() const;

  TBVSkinPanel* PanelStructurePRV;
  TBVSkinPanelTitre* PanelTitre;
  TBVbsSkinComboBox* ComboNiveau;
  QLabel* LabelTitreApresCombo;
  TBVSkinListe* ListeEffectif;
  TBVSkinListe* ListeTotaux;
  TBVSkinPanel* PanelBtnCalculer;
  TBVbsSkinButton* BoutonRegrouper;
  TBVbsSkinButton* BoutonDegrouper;
  TBVbsSkinButton* BtnCalculNombreStructures;

 private:
  bool Consultation();
  std::vector<std::uint32_t> StructuresSelectionnees() const;
  void MettreAJourBoutons();
  void PeindreEnTete(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreCellule(std::uint8_t colonne, int ligne, std::uint8_t etat, TRect& rect);
  void PeindreTotal(std::uint8_t colonne, TRect& rect);
  void Cliquer(std::uint8_t colonne, int ligne);

  TNetBase* Base;
  std::unique_ptr<IServicesStructurePrev> ServicesKit;
  std::unique_ptr<TModeleStructurePrev> Logique;
  bool Entre = false;
  bool ModeColonnes = false;
  TListCoord CelluleCliquee{-1, -1};
};

// The window's class with the displays ("TFicheStructurePRV"), over the base the source gives
// at each build (none: the build raises); and its removal.
// The kit's radio dialog of the forecast windows: the index of the item chosen (items are text
// keys), -1 when cancelled.
int ChoisirParmiKit(const char* titre, const char* texte, const std::vector<const char*>& items, int courant);

void EnregistrerFicheStructurePRV(std::function<TNetBase*()> base);
void RetirerFicheStructurePRV();

}  // namespace brevanor
