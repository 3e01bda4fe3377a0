#pragma once
// The single-resource optimisation window ("Optimisation" of one teacher or one class): the
// form of TModeleOptimisationRessource, opened modally by the zoomed grid with the grid's
// refresh interface, the resource's genre and number. It binds the model's state to its
// controls, forwards their events and decides nothing; the program answers the model over the
// application object and its main base. During the run its close button, like a close of the
// window, interrupts the run instead of closing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/ModeleOptimisationRessource.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/engine/FicheOptimisation.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinGauge;
class TBVbsSkinNumericEdit;
class TZoKPanel;

// The program's answers of the window over the application object and its main base; the
// criteria, the arrangements, the tasks and the base's refreshes are those of the optimisation
// window's answers.
class TDonneesOptimisationRessourceProgramme : public IDonneesOptimisationRessource {
 public:
  TDonneesOptimisationRessourceProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                         std::int32_t numeroBase);
  bool ModeDebug() override;
  std::uint8_t GenreOngletActif() override;
  void RemettreCriteresAZero() override;
  TParametresOptimisation LireCriteres() override { return Generales.LireParametres(); }
  void EcrireCriteres(const TParametresOptimisation& criteres) override { Generales.EcrireParametres(criteres); }
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override;
  TypeDomaineHebdomadaire SemainesActives() override { return Generales.SemainesPeriodeActive(); }
  bool ExisteSubstitutsSurDomaine() override { return Generales.ExisteSubstitutsSurDomaine(); }
  void SupprimerSubstitutsSurDomaine() override { Generales.SupprimerSubstitutsSurDomaine(); }
  bool DemandeExclusivite() override { return Generales.DemandeExclusivite(); }
  void SuspendreTachesAutomatiques(bool suspendre) override { Generales.SuspendreTachesAutomatiques(suspendre); }
  void EffacerDrapeauxDeplacement() override { Generales.EffacerDrapeauxDeplacement(); }
  std::vector<std::uint32_t> CoursExtraits() override;
  void MarquerExtrait(std::uint32_t cours, bool extrait) override;
  void MasquerFicheCours() override { Generales.Services.MasquerFicheCours(); }
  std::vector<std::uint32_t> CoursDeRessource(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t NombreCoursExtraitsPlaces() override;
  TypeDomaineHebdomadaire SemainesSansCalendrier() override;
  void OuvrirSessionTravail() override { Generales.OuvrirSessionTravail(); }
  void RafraichirAffichageCourant() override { Generales.RafraichirAffichageCourant(); }
  void ActualiserAffichagesCours() override { Generales.Services.ActualiserAffichages(); }
  void CreerAnnulationsManquantes() override { Generales.CreerAnnulationsManquantes(); }
  void ReinitialiserStatistiques() override;
  void ModifierParametre(const std::string& groupe, const std::string& page) override;

 private:
  TDonneesOptimisationProgramme Generales;
};

class TFicheMinOptimisation : public TFenetreCalcul {
 public:
  // The data and the grid are not owned and outlive the window (the grid may be none).
  TFicheMinOptimisation(TContexteApplication& contexte, std::int32_t numeroBase, IDonneesOptimisationRessource& donnees,
                        IGrilleOptimisationRessource* grille, TFabriqueOptimiseur fabrique, std::uint8_t genre,
                        std::uint32_t numero);
  ~TFicheMinOptimisation() override;
  std::string NomClasse() const override { return "TFicheMinOptimisation"; }
  static TFicheMinOptimisation* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                      IDonneesOptimisationRessource& donnees, IGrilleOptimisationRessource* grille,
                                      TFabriqueOptimiseur fabrique, std::uint8_t genre, std::uint32_t numero,
                                      TBVbsSkinData* skin);

  // While the run is under way a close only interrupts it.
  bool PeutFermer() override;
  TModeleOptimisationRessource& Modele() { return *ModeleFenetre; }
  void Afficher();

  TZoKPanel* PanelTitre2 = nullptr;
  TBVbsSkinButton* ButtonVoirPrefOptim = nullptr;
  TBVSkinPanel *PanelQualiteSame = nullptr, *PanelQualiteOther = nullptr;
  TBVLabel *LabelQualite1 = nullptr, *LabelPourRessource = nullptr, *Label8 = nullptr;
  TBVLabel *LabelPourcent = nullptr, *LabelAutreRessource = nullptr;
  TBVbsSkinNumericEdit *EditQualiteMeme = nullptr, *EditQualiteAutre = nullptr;
  TBVSkinCheckBox* CheckInit = nullptr;
  TBVLabel* LabelPasse = nullptr;
  TBVbsSkinGauge* JaugeOptim = nullptr;
  TBVSkinPanel* PanelButtons = nullptr;
  TBVbsSkinButton *BtnFermer = nullptr, *BtnOptimiser = nullptr, *ButtonParametres = nullptr;
  QWidget* Corps = nullptr;
  // The dialog of the advanced parameters is shown by this (the tests' own); none: modally.
  std::function<void(TFichePreferenceOptim&)> MontrerParametres;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  template <class F>
  void Transmettre(F&& evenement);

  std::unique_ptr<TModeleOptimisationRessource> ModeleFenetre;
  bool Montree = false, Fermee = false;
};

// The window over the application's main base for the resource (genre 0 teacher, 2 class),
// with the opening grid's interface (may be none), shown modally and freed; the base's
// publisher is held while it is open. False when no base is open.
bool ExecuterFicheMinOptimisation(TApplicationClientServeur& application, IGrilleOptimisationRessource* grille,
                                  std::uint8_t genre, std::uint32_t numero, TBVbsSkinData* skin);
// The same over that base of that context, with that optimiser (none: the base's).
bool ExecuterFicheMinOptimisation(TApplicationClientServeur& application, TContexteApplication& contexte,
                                  std::int32_t numeroBase, IGrilleOptimisationRessource* grille, std::uint8_t genre,
                                  std::uint32_t numero, TBVbsSkinData* skin, TFabriqueOptimiseur fabrique = {});
// Whether the teacher's or class's timetable (genre 0 or 2) on the main base gives the window
// something to work on over the weeks: one of its courses the optimiser moves (not a father
// course, of its calendar's weeks) is placed on some of them.
bool OptimisationRessourcePossible(TApplicationClientServeur& application, std::uint8_t genre, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
