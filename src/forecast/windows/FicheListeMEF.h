#pragma once
// The MEF list window: the base's MEF with their six columns, sorted on the column the user
// chose; the creation row makes a MEF from its label and code, the cells edit the MEF through
// the MEF orders, the selection feeds the detail window. Its rules are models/ListeMEFPrevision.h.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "forecast/windows/models/ListeMEFPrevision.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TNetBase;
class IContexteEditeurColonnes;

class TFicheListeMEF : public TCustomFicheListe {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeMEF(TNetBase* base, IServicesListeMEF* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeMEF() override;

  TBVSkinListe* Liste() override { return ListeMEF; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;

  // The columns as the column catalogue's list 12 arranges them in the work group; the list is
  // edited only in work groups 1 and 2, never in consultation.
  void DefinirColonnes();
  void Disposer();
  // The work group the list is shown in: its composition's, else the one given.
  std::uint8_t Groupe();
  std::uint8_t GroupeSansComposition = TypeGroupePREV;
  void Selection();
  void TrierColonnes();
  // The list's delete key: the selected MEF deleted, the rows that remain selected again.
  void ListeMEFSurSuppression();
  std::vector<std::uint32_t> MEFsSelectionnes() const;
  // The MEF of a grid row (0: a fixed row or none).
  std::uint32_t MEFDeLigne(int ligne) const;
  TModeleListeMEF& Modele() { return *ModeleListe; }
  // The key button's list customisation of the MEF columns.
  void PersonnaliserListe();

  TBVSkinPanel* PanelFenetreMEF;
  TBVSkinPanelTitre* PanelTitreMEF;
  TBVSkinPanel* PanelListeMEF;
  TBVSkinListe* ListeMEF;

 private:
  void Peindre(std::uint8_t colonne, int ligne, TRect& rect);
  void PeindreCreation(std::uint8_t colonne, TRect& rect);
  void PeindreTitre(int colonne, int ligne, TRect& rect);
  void Editer(std::uint8_t colonne, int ligne, bool& continuer);

  TNetBase* Base;
  std::unique_ptr<IServicesListeMEF> ServicesKit;
  std::unique_ptr<TModeleListeMEF> ModeleListe;
  std::unique_ptr<IContexteEditeurColonnes> ContexteEditeur;
};

// The kit's services of the forecast lists: the shared list services for the questions,
// messages and chooser, the display model for the selections.
std::unique_ptr<IServicesListeMEF> CreerServicesListeMEFKit();

// The list's class with the displays ("TFicheListeMEF"), over the base the source gives at
// each build (none: the build raises); and its removal.
void EnregistrerFicheListeMEF(std::function<TNetBase*()> base);
void RetirerFicheListeMEF();
// The program's forecast windows over the running application's main base, and their removal.
void InstallerFichesPrevision();
void RetirerFichesPrevision();

}  // namespace brevanor
