#pragma once
// The forecast class list window: the named forecast classes with their name, MEF codes,
// headcount and level, sorted on the column chosen; the creation row makes a class, the cells
// rename it, open the MEF choice, take a headcount or a level. Its rules are
// models/ListeClassesPrev.h; its selection is the one the services display reads.
#include <cstdint>
#include <functional>
#include <memory>

#include "forecast/windows/models/ListeClassesPrev.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

class TBVhtmlLite;

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TNetBase;

// The list-window base of the forecast classes.
class TCustomFicheListeClassesPrevisionnelles : public TCustomFicheListe {
 public:
  using TCustomFicheListe::TCustomFicheListe;
};

class TFicheListeClassePrev : public TCustomFicheListeClassesPrevisionnelles {
 public:
  // The base outlives the window (not owned); the services are the kit's unless given.
  TFicheListeClassePrev(TNetBase* base, IServicesListeMEF* services = nullptr, QWidget* parent = nullptr);
  ~TFicheListeClassePrev() override;

  TBVSkinListe* Liste() override { return ListeClasses; }
  void Installer(QWidget* hote, std::uint16_t options) override;
  void InitialiserColonnes(std::uint8_t) override { DefinirColonnes(); }
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;
  void Actualiser(std::uint8_t option) override;
  void Detacher() override;
  // The work group of its display; outside a display, the one given.
  std::uint8_t TypeGroupe() override;
  std::uint8_t GroupeSansAffichage = 2;  // the forecast's second work group

  void DefinirColonnes();
  void Disposer();
  // The class of a grid row (0: a fixed row or none).
  std::uint32_t ClasseDeLigne(int ligne) const;
  TInfosAffichageClassePrev& Infos() { return *InfosClasses; }

  TBVSkinPanel* PanelFenetre;
  TBVSkinPanelTitre* PanelTitre;
  TBVSkinListe* ListeClasses;
  // The explanation shown over the list's empty rows while there are fewer than two classes.
  TBVhtmlLite* IEhtmlLiteInfos;
  // Under the list: the pupils of the selected classes per MEF, rebuilt on each selection;
  // hidden without a MEF row.
  TBVSkinPanel* PanelListeEffectif;
  TBVSkinPanelTitre* PanelTitreListeEffectif;
  TBVSkinListe* ListeEffectif;
  int HauteurRepartition = 150;
  const std::vector<TLigneRepartitionClassesPrev>& Repartition() const { return LignesRepartition; }

 private:
  bool Consultation();
  void Selection();
  void Peindre(int colonne, int ligne, TRect& rect);
  void PeindreTitre(int colonne, int ligne, TRect& rect);
  void Editer(int colonne, int ligne, bool& continuer);
  // The list's rows rebuilt from the logic, its selection set again from the logic's.
  void Remplir();
  void RemplirRepartition();
  void PeindreRepartition(int colonne, int ligne, TRect& rect);

  TNetBase* Base;
  std::vector<TLigneRepartitionClassesPrev> LignesRepartition;
  std::vector<std::uint32_t> ClassesRepartition;
  std::unique_ptr<IServicesListeMEF> ServicesKit;
  IServicesListeMEF* Services;
  TInfosAffichageClassePrev* InfosClasses;
};

// The list's class with the displays ("TFicheListeClassePrev") over the base the source gives
// at each build; and its removal.
void EnregistrerFicheListeClassePrev(std::function<TNetBase*()> base);
void RetirerFicheListeClassePrev();

}  // namespace brevanor
