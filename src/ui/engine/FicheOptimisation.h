#pragma once
// The optimisation window ("Optimisation de l'emploi du temps"): the form of TModeleOptimisation,
// with its two companions, the advanced parameters dialog and the priority preference frame.
// The priority rows of a kind (a label and a criterion box each) and the curves of its criteria
// are parts of their own, for every window that shows them. The program answers the model over
// the application object and its main base; the optimiser is the base's.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/models/ModeleOptimisation.h"
#include "ui/kit/Kit.h"
#include "ui/engine/FenetresMoteur.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVbsSkinSlider;
class TBVSkinGroupBox;
class TBVSkinPanel;
class TJauge;
class TVCLGraphe;

// --- The parts ---------------------------------------------------------------------------------

// The geometry of the priority rows of a kind, in its panel: row r (1 to 3) at left 0 and top
// (r - 1) x (height + gap) + first top; the label and the box at their places in the row; the
// curve's place in the row.
struct TDispositionPriorites {
  int HautLigne = 4, HauteurLigne = 110, LargeurLigne = 420, EcartLigne = 4;
  int HautLibelle = 8, GaucheLibelle = 4, HautBoite = 28, GaucheBoite = 4, LargeurBoite = 170;
  int HautGraphe = 4, GaucheGraphe = 180, LargeurGraphe = 236, HauteurGraphe = 102;
  // The rectangle of row r (1 to 3).
  QRect Ligne(std::uint32_t rang) const;
};

// The three priority rows of a kind: a panel a rank holding its label and its criterion box.
// A choice in a box goes to SurChoix with the rank (1 to 3) and the criterion chosen.
class TLignesPrioritesFiche {
 public:
  // Made in the parent, named prefix + rank ("PanelProfPrio1", "LabelPrioriteProf1",
  // "ComboBoxProf1"); no row panel when panneau is null (the rows then lie in the parent).
  void Creer(QWidget* parent, const TDispositionPriorites& disposition, const char* panneau, const char* libelle,
             const char* boite);
  // The model's rows: the labels, each box's criteria (the criterion as the item's data) and
  // its choice.
  void Montrer(const std::array<TLignePriorite, 3>& lignes);
  void Activer(bool actif);

  std::array<QWidget*, 3> Lignes{};
  std::array<TBVLabel*, 3> Libelles{};
  std::array<TBVbsSkinComboBox*, 3> Boites{};
  std::function<void(std::uint32_t rang, std::uint8_t critere)> SurChoix;
};

// The curves of a kind's three criteria: each in the row of its criterion's rank, active when
// the criterion has a rank, passive when the kind is not the one optimised, with the model's
// points.
class TCourbesCriteresFiche {
 public:
  // Made in the kind's first row, named noms[criterion]; the rows are panels of their own.
  void Creer(const TLignesPrioritesFiche& lignes, const TDispositionPriorites& disposition,
             const std::array<const char*, 3>& noms);
  void Montrer(const std::array<TCourbeCritere, 3>& courbes, const TLignesPrioritesFiche& lignes);

  std::array<TVCLGraphe*, 3> Graphes{};

 private:
  TDispositionPriorites Disposition;
};

// --- The program's answers -----------------------------------------------------------------------

// What the optimisation windows read and write of the program and its base: the program's
// orders, the base's criteria (its statistics' optimisation criteria), its settings, periods,
// courses, arrangements, tasks and notification batches. A base whose criteria never took
// weights takes those of the orders when this is made.
class TDonneesOptimisationProgramme : public IDonneesOptimisation {
 public:
  TDonneesOptimisationProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                std::int32_t numeroBase);
  TPrioritesCriteres& Priorites() override;
  TParametresOptimisation LireParametres() override;
  void EcrireParametres(const TParametresOptimisation& parametres) override;
  void RafraichirAffichageCourant() override;
  // The base's optimisation options of its debug options; the advanced mode is not part of the
  // program yet (off).
  TOptionsFenetreOptimisation Options() override;
  // The application's automatic save task, described as the solver window does.
  std::string DescriptionSauvegardeAuto() override { return DecrireSauvegardeAuto(Services.SauvegardeAuto()); }
  bool EtalerCours() override;
  // Through the base's settings order; nothing when unchanged.
  void DefinirEtalerCours(bool valeur) override;
  bool AutoriserDeplacementCoursFixes() override;
  void DefinirAutoriserDeplacementCoursFixes(bool valeur) override;
  std::uint32_t NombrePeriodes() override;
  TypeDomaineHebdomadaire SemainesPeriodeActive() override;
  std::uint32_t NombreCours() override;
  bool ExisteSubstitutsSurDomaine() override { return Services.ExisteSubstituts(); }
  void SupprimerSubstitutsSurDomaine() override { Services.SupprimerSubstituts(); }
  bool DemandeExclusivite() override { return Services.DemandeExclusivite({}); }
  void SuspendreTachesAutomatiques(bool suspendre) override { Services.SuspendreTachesAutomatiques(suspendre); }
  void EffacerDrapeauxDeplacement() override { Services.EffacerDrapeauxDeplacement(); }
  void DebuterLotPublication() override { Services.DebuterLotPublication(); }
  void TerminerLotPublication() override { Services.TerminerLotPublication(); }
  void CreerAnnulationsManquantes() override;
  void OuvrirSessionTravail() override { Services.SignalerModification(); }
  void TrierListeCoursSurColonne7() override;

  TServicesApplicationCalcul Services;
};

// --- The advanced parameters dialog ------------------------------------------------------------

class TFichePreferenceOptim : public TBVSkinFormArrondie {
 public:
  // The dialog's model is not owned and outlives the dialog.
  explicit TFichePreferenceOptim(TModelePreferencesOptim& modele);
  std::string NomClasse() const override { return "TFichePreferenceOptim"; }
  static TFichePreferenceOptim* Creer(TModelePreferencesOptim& modele, TBVbsSkinData* skin);

  // [0] teachers, [1] classes.
  std::array<TBVbsSkinSlider*, 2> TrackBarDJ{}, TrackBarTrous{}, TrackBarIsoles{};
  TBVSkinCheckBox *CheckBoxIgnEquiteProfs = nullptr, *CheckBoxIgnEquiteClasses = nullptr;
  TBVSkinCheckBox *CheckBoxMinimDJProfs = nullptr, *CheckBoxMinimDJClasses = nullptr, *CheckBoxUnJourMax = nullptr;
  TBVbsSkinButton *ButtonOK = nullptr, *ButtonCancel = nullptr;
  QWidget* Corps = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  TModelePreferencesOptim& Modele;
};

// --- The priority preference frame -------------------------------------------------------------

class TFicheParametreOptimZOK : public QWidget {
 public:
  // The base's data is not owned and outlives the frame.
  TFicheParametreOptimZOK(IDonneesOptimisation& donnees, bool consultation, QWidget* parent = nullptr);
  ~TFicheParametreOptimZOK() override;
  TModeleParametreOptimZOK& Modele() { return ModeleCadre; }
  void Afficher();

  TBVSkinPanel* PanelPlacement = nullptr;
  TBVLabel* PanelTitre = nullptr;
  TBVSkinGroupBox *GroupBoxPourProfs = nullptr, *GroupBoxPourClasses = nullptr;
  // [0] teachers, [1] classes.
  std::array<TLignesPrioritesFiche, 2> Lignes;

 private:
  TModeleParametreOptimZOK ModeleCadre;
};

// --- The window --------------------------------------------------------------------------------

class TFicheOptimisation : public TFenetreCalcul {
 public:
  // The data is not owned and outlives the window; genre 1 teachers, 2 classes.
  TFicheOptimisation(TContexteApplication& contexte, std::int32_t numeroBase, IDonneesOptimisation& donnees,
                     const TFabriqueOptimiseur& fabrique, std::uint8_t genre);
  ~TFicheOptimisation() override;
  std::string NomClasse() const override { return "TFicheOptimisation"; }
  static TFicheOptimisation* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IDonneesOptimisation& donnees, const TFabriqueOptimiseur& fabrique,
                                   std::uint8_t genre, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleOptimisation& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();

  TBVLabel *LabelPasse = nullptr, *LibelleTemps = nullptr, *LabelTemps = nullptr, *LabelInfosGenerales = nullptr;
  TBVbsSkinButton *BtnLancer = nullptr, *BtnReprendre = nullptr, *BtnInterrompre = nullptr, *BtnFermer = nullptr,
                  *ButtonParams = nullptr;
  TBVSkinCheckBox *CheckInit = nullptr, *CheckBoxEtalerCours = nullptr, *CheckBoxDeplacerCoursFixe = nullptr;
  TJauge* Jauge1 = nullptr;
  TBVSkinRadioButton *RBtProf = nullptr, *RBtClasse = nullptr;
  // [0] PanelProfs (the classes' loss), [1] PanelClasses (the teachers' loss).
  std::array<TBVSkinPanel*, 2> Panels{};
  std::array<TLignesPrioritesFiche, 2> Lignes;
  std::array<TCourbesCriteresFiche, 2> Courbes;
  std::array<TBVLabel*, 2> LabelPerteQualite{}, LabelPourcent{};
  std::array<TBVbsSkinEdit*, 2> PerteQualite{};
  // The shared 2000 ms timer of the run.
  TMinuterie Minuterie;
  QWidget* Corps = nullptr;
  // The dialog of the advanced parameters is shown by this (the tests' own); none: modally.
  std::function<void(TFichePreferenceOptim&)> MontrerParametres;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void ValiderPerte(std::size_t k);
  template <class F>
  void Transmettre(F&& evenement);

  std::unique_ptr<TModeleOptimisation> ModeleFenetre;
  std::int32_t Gauche = 0, Haut = 0;
  bool Montree = false, EnSaisie = false;
};

// The optimisation window of that kind (1 teachers, 2 classes) over that base of that context,
// shown modally and freed; false when no base is open or the kind is neither.
bool ExecuterFicheOptimisation(TApplicationClientServeur& application, TContexteApplication& contexte,
                               std::int32_t numeroBase, std::uint8_t genre, TBVbsSkinData* skin);

}  // namespace brevanor
