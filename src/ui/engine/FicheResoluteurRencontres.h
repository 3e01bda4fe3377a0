#pragma once
// The meeting solver window: the form of TModeleResoluteurRencontres, shown modally. It runs the
// displacement solver of the meetings (made with the window, over the meetings' sources) on the
// meetings left in failure, with the model's 6-second timer on the kit's timer; it binds the
// model's state to its controls, forwards their events and decides nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/ModeleRencontres.h"
#include "ui/kit/Kit.h"
#include "ui/engine/FicheCalculRencontres.h"

namespace brevanor {

class TZoKPanel;

// The solver window's answers of the program.
using TApplicationResoluteurRencontresProgramme = TApplicationRencontresSur<IApplicationRencontres>;

class TFicheResoluteurRencontres : public TFenetreCalcul {
 public:
  // The services and the meetings are not owned and outlive the window; its solver is made
  // over them and freed with it.
  TFicheResoluteurRencontres(TContexteApplication& contexte, std::int32_t numeroBase,
                             IApplicationRencontres& application, IRencontresResoluteur& rencontres,
                             IAnalyseursEchecRencontres* analyseurs);
  ~TFicheResoluteurRencontres() override;
  std::string NomClasse() const override { return "TFicheResoluteurRencontres"; }
  static TFicheResoluteurRencontres* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IApplicationRencontres& application, IRencontresResoluteur& rencontres,
                                           IAnalyseursEchecRencontres* analyseurs, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleResoluteurRencontres& Modele() { return *ModeleFenetre; }
  void Afficher();

  TBVSkinPanel* PanelVisu = nullptr;
  TBVLabel *LabelEchecs = nullptr, *LabelSolution = nullptr, *LabelSansSolution = nullptr,
           *LabelCoursTraites = nullptr, *LabelPasse = nullptr, *LibelleTemps = nullptr, *LabelTemps = nullptr;
  TZoKPanel *PanelNbAResoudre = nullptr, *PanelNbResolus = nullptr, *PanelNbIrremediables = nullptr;
  TJauge* JaugeEchecs = nullptr;
  TBVLabel *Label1 = nullptr, *Label2 = nullptr, *LabelHelpSauvegarde = nullptr;
  TBVbsSkinButton *BtnLancer = nullptr, *BtnInterrompre = nullptr, *BtnFermer = nullptr;
  TMinuterie Timer1;
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);

  std::unique_ptr<TLanceurResoluteurRencontres> Resoluteur;
  std::unique_ptr<TModeleResoluteurRencontres> ModeleFenetre;
  bool Montree = false;
};

// The meeting solver window over the application's main base, shown modally and freed; false
// when no base is open or no meetings' sources are given for it.
bool ExecuterFicheResoluteurRencontres(TApplicationClientServeur& application, TBVbsSkinData* skin);
// The same over that base of that context.
bool ExecuterFicheResoluteurRencontres(TApplicationClientServeur& application, TContexteApplication& contexte,
                                       std::int32_t numeroBase, TBVbsSkinData* skin);

}  // namespace brevanor
