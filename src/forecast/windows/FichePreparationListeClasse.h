#pragma once
// The class list of the preparation work group: the classes with their name, headcount,
// level, MEF and calendar, under a title, and below them, when the structures are counted by
// forecast class, the button that transfers the forecast classes and services into the base
// with the date of the last transfer. Its selection is the class display's, that the service
// preparation window beside it reads. Its rules are models/PreparationListeClasses.h.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/resources/FicheListeClasses.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class IContextePeintresListes;

class TFichePreparationListeClasse : public TCustomFicheListeClasses {
 public:
  // The list-module context's class share is not owned and must outlive the window.
  explicit TFichePreparationListeClasse(TContexteListeClasses& contexte, QWidget* parent = nullptr);
  ~TFichePreparationListeClasse() override;

  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;

  void DefinirColonnes();
  void Disposer();
  // The selected rows published as the class display's selection, the current class's level
  // as the forecast's current level, and the displays refreshed.
  void PublierSelection();
  // The transfer button's click.
  void RecupererClassesPrev();

  TBVSkinPanel* PanelPreparationFenetreClasses;
  TBVSkinPanelTitre* PanelTitreClasses;
  TBVSkinPanel* PanelPreparationListeClasse;
  TBVSkinListe* ListePreparationClasses;  // the class list's control
  TBVSkinPanel* PanelRecuperationClassesPrev;
  TBVbsSkinButton* BtnRecupereClassesPrev;
  QLabel* LabelDateDerniereRecup;

 private:
  bool Consultation();
  std::uint32_t NiveauDeClasse(std::uint32_t element) const;
  std::uint32_t ClassesSelectionnees();

  std::uint32_t NiveauSelection = 0;  // the level of the first selected class, kept when published
  std::uint16_t Options = 0;
  std::uint32_t PositionSauvee = 0;  // the class table's position while the pointers are saved
  std::unique_ptr<IContextePeintresListes> Titres;
};

// The window's class with the displays ("TFichePreparationListeClasse") over the class share
// of the program's list context that the source gives at each build, its cells edited and its
// classes created through the class commands the second source gives (none: read only); and
// its removal.
void EnregistrerFichePreparationListeClasse(std::function<TContexteListeClasses*()> classes,
                                            std::function<TContexteCommandesClasses*()> commandes = {});
void RetirerFichePreparationListeClasse();

}  // namespace brevanor
