#pragma once
// The place-and-arrange dialog ("Placer et aménager"): the form of TModelePlacerEtAmenager,
// opened on the current course of the course table for the place and week kind that the
// zoomed grid's floating card shows. The form binds the model's state to its controls and
// forwards their events; the program answers the model over the application, its base, the
// engine context and the grid module's context, and runs the engine's search level after
// level on the base's strategies.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/grid/models/ModelePlacerEtAmenager.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVbsSkinButton;
class TJauge;

// The program's answers to the dialog.
class TApplicationPlacerEtAmenagerProgramme : public TApplicationCalculSur<IApplicationPlacerEtAmenager> {
 public:
  using TApplicationCalculSur::TApplicationCalculSur;
  TypeDiagnostics CausesTolerees() override;
  void DefinirCausesTolerees(TypeDiagnostics causes) override;
  std::uint32_t NombrePeriodes() override;
  bool DeplacerCoursFixesPeriodeActive() override;
  void DefinirDeplacerCoursFixesPeriodeActive(bool deplacer) override;
  TypeDomaineHebdomadaire SemainesDeLAnnee(std::uint32_t cours) override;
  bool ExisteSubstitutsSur(const TypeDomaineHebdomadaire& semaines) override;
  void SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines) override;
  void CreerAnnulationsManquantes() override;
  bool FicheCoursVisible() override;
  void AfficherFicheCours(bool visible) override;
  void MontrerCoursPlace(std::uint32_t cours) override;
};

// The search on the base's strategies: the course made current, the fixed courses' choice
// given to the strategies, the search run level after level.
class TLanceurPlacerEtAmenagerBase : public ILanceurPlacerEtAmenager {
 public:
  TLanceurPlacerEtAmenagerBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  bool PlacerEtAmenager(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                        const TypeDomaineHebdomadaire& semaines, IProgressionOptimiseur* progression,
                        bool deplacerCoursFixes) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

class TFichePlacerEtAmenager : public TFenetreCalcul {
 public:
  // The services are not owned and outlive the dialog.
  TFichePlacerEtAmenager(TContexteApplication& contexte, std::int32_t numeroBase,
                         IApplicationPlacerEtAmenager& application, ILanceurPlacerEtAmenager& lanceur,
                         std::uint32_t cours, std::uint32_t place, std::uint8_t periode);
  ~TFichePlacerEtAmenager() override;
  std::string NomClasse() const override { return "TFichePlacerEtAmenager"; }
  static TFichePlacerEtAmenager* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                       IApplicationPlacerEtAmenager& application, ILanceurPlacerEtAmenager& lanceur,
                                       std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                       TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModelePlacerEtAmenager& Modele() { return *ModeleFenetre; }
  void Afficher();

  TBVSkinGroupBox* GroupBoxOptions = nullptr;
  TBVLabel* LabelSurIndisp = nullptr;
  TBVSkinCheckBox *CheckSurIndispClasse = nullptr, *CheckSurIndispCours = nullptr, *CheckSurIndispProf = nullptr,
                  *CheckSurIndispSalle = nullptr, *CheckInit = nullptr, *CheckBoxDeplacerCoursFixe = nullptr;
  TBVLabel *LabelInfos = nullptr, *LabelPasse = nullptr;
  TJauge* Jauge1 = nullptr;
  TBVbsSkinButton *BtnAnnuler = nullptr, *BtnLancer = nullptr;
  QWidget* Corps = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // During a run, over a minimised main window, the dialog comes back to the front.
  void paintEvent(QPaintEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);

  TPossede<TModelePlacerEtAmenager> ModeleFenetre;
  bool Montree = false, EnAffichage = false;
};

// The dialog on the current course of the base's course table, for that place and fortnight
// half (0 first fortnight, 1 second, 2 every week), shown modally and freed; its modal result
// (0 without a current course).
int ExecuterPlacerEtAmenager(TApplicationClientServeur& application, std::uint32_t place, std::uint8_t quinzaine,
                             TBVbsSkinData* skin = nullptr);

}  // namespace brevanor
