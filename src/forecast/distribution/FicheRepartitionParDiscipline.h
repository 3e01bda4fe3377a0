#pragma once
// The per-discipline distribution display: the discipline rows with their teachers, the totals
// under them, and the services of the teacher row selected. The form of
// TModeleRepartitionParDiscipline: it shows the model's rows and forwards the selection.
#include <cstdint>
#include <memory>

#include "forecast/distribution/models/ModeleRepartitionParDiscipline.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinListe;
class TBVSkinPanel;
class TBVSkinPanelTitre;
class TContexteApplication;

class TFicheRepartitionParDiscipline : public TFormAffichageZOK {
 public:
  // The context outlives the window.
  TFicheRepartitionParDiscipline(TContexteApplication& contexte, std::int32_t numeroBase, QWidget* parent = nullptr);
  ~TFicheRepartitionParDiscipline() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  void GetTailleNecessaire(const TInfosDisposition&, QSize&) override {}
  QWidget* ControlePrincipal() override;

  TModeleRepartitionParDiscipline& Modele() { return *ModeleFiche; }
  // The model's rows given to the lists; the services of the selected row shown.
  void Rafraichir();
  void Disposer();

  TBVSkinPanel* PanelRepartitionParDiscipline;
  TBVSkinPanelTitre *TitreDiscipline, *PanelTitreService;
  TBVSkinListe *ListeInfosDiscipline, *ListeCumul, *ListeServices;

 private:
  void ConstruireListes();
  void RafraichirServices();
  std::unique_ptr<TModeleRepartitionParDiscipline> ModeleFiche;
  bool Entre = false, EnRafraichissement = false;
};


}  // namespace brevanor
