#pragma once
// The teaching team display: the distribution services of the one class selected in the
// class list, by subject with their subtotals, and the class total at the bottom right. The
// form of TModeleRepartitionEquipePedagogique; read-only.
#include <cstdint>
#include <memory>

#include "forecast/distribution/models/ModeleRepartitionEquipePedagogique.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TContexteApplication;

class TFicheRepartitionEquipePedagogique : public TFormAffichageZOK {
 public:
  // The context outlives the window.
  TFicheRepartitionEquipePedagogique(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* parent = nullptr);
  ~TFicheRepartitionEquipePedagogique() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  QWidget* ControlePrincipal() override;

  TModeleRepartitionEquipePedagogique& Modele() { return *ModeleFiche; }
  // The one class selected among the displays' classes (0: none or several), and how many.
  static std::uint32_t ClasseSelectionnee(int& nombre);
  // The full refresh over the class selected: with one class its rows and total, else the rows
  // kept, the total hidden and only the title changed.
  void Rafraichir();
  void Disposer();

  TBVSkinPanel* PanelRepartitionEquipePedagogique;
  TBVSkinPanelTitre* PanelTitreListeEquipePedagogique;
  TBVSkinListe* ListeInfosClasse;
  TBVLabel* PanelTotal;

 private:
  void Peindre(std::size_t colonne, int ligne, TRect& rect);
  std::unique_ptr<TModeleRepartitionEquipePedagogique> ModeleFiche;
  std::int32_t NumeroBase;
  bool Entre = false;
};


}  // namespace brevanor
