#pragma once
// The service preparation window: beside the class list, the forecast services of the selected
// classes in ten columns, alike services of several classes on one row with their daughters
// below, filed under their MEF; the switch, the weighting and duration editors, the creation
// and deletion of daughter services. Its rows are models/PreparationServices.h, its edits
// models/EditionPreparation.h.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "forecast/windows/models/EditionPreparation.h"
#include "forecast/windows/models/PreparationServices.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TBVFlatBoutonImage;
class TNetBase;
struct TRect;

class TFichePreparationService : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); without services, the kit's dialogs.
  explicit TFichePreparationService(TNetBase* base, QWidget* parent = nullptr,
                                    IServicesPreparation* services = nullptr);
  ~TFichePreparationService() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  void Disposer();
  const TTablePreparation* Table() const;
  // The row of a grid row (nil: a fixed row or none).
  const TLignePreparation* LigneDe(int ligne) const;
  // The rows selected in the list, in selection order.
  std::vector<const TLignePreparation*> LignesChoisies() const;
  const std::set<std::uint32_t>& ServicesSelectionnes() const { return Selectionnes; }

  // The classes selected in the class display, in their order (the last one is the class last
  // chosen); the kit's selection of the class display unless replaced.
  std::function<std::vector<std::uint32_t>()> ClassesSelectionnees;

  TBVSkinPanel* PanelFondServicesPRV;
  TBVSkinPanel* PanelFenetreServicesPRV;
  TBVSkinPanelTitre* PanelTitreServicesPRV;
  TBVFlatBoutonImage* BtnMasquer;
  TBVSkinListe* ListeServicesPRV;
  TBVSkinPanel* PanelBouton;
  TBVbsSkinButton* BtnCreer;
  TBVbsSkinButton* BtnSupprimer;
  TBVbsSkinButton* BtnDedoubler;

 private:
  bool Consultation() const;
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreTitre(std::uint8_t colonne, TRect& rect);
  void PeindreEntete(const TLignePreparation& l, TRect& rect, bool derniere);
  void Editer(std::uint8_t colonne, int ligne);
  void Selection();
  void MettreAJourBoutons();
  void MettreAJourBoutonMasquer();
  void Creer();
  void Supprimer();
  // The row of those services selected again after a rebuild.
  void ReselectionnerServices(const std::set<std::uint32_t>& services);
  QString TitreDesClasses(const std::vector<std::uint32_t>& classes);

  TNetBase* Base;
  std::unique_ptr<IServicesPreparation> ServicesKit;
  std::unique_ptr<TEditionPreparation> Edition;
  std::set<std::uint32_t> Selectionnes;
  QImage ImageActive, ImageDesactive, ImageTrombone;
  bool Entre = false;
};

// The window's class with the displays ("TFichePreparationService"), over the base the source
// gives at each build (none: the build raises); and its removal.
void EnregistrerFichePreparationService(std::function<TNetBase*()> base);
void RetirerFichePreparationService();

}  // namespace brevanor
