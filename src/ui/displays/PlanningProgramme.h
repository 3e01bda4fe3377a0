#pragma once
// The program's answers to the planning window ("TFicheAffPlanning" of the work groups' planning
// displays): the planning settings of the displayed base (its chosen resources and days, made
// with their defaults when a base is first shown), the planning lists' copy of the current
// display's list for the day layout, the resource-choice dialog, the course sheet's resources,
// the unplaced courses, the display choices, the resource made current. The displays' module
// owns one and registers the window class while it lives.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/ChoixRessources.h"
#include "ui/displays/ContextesAffichagesProgramme.h"
#include "ui/displays/FichePlanning.h"
#include "ui/resources/models/ListesPlanning.h"

namespace brevanor {

class TApplicationGrilleZoomProgramme;
class TApplicationChoixAffichagePlanningProgramme;
class TContexteApplication;
class TCustomGrilleZoom;
class TReglagesPlanning;

// What the planning lists read of the displays: the kit's current display genre; the class and
// group contents of the application's list-module context (none while no base is open); the
// rooms are filled afresh from the base.
class TSourcesListesPlanningProgramme final : public ISourcesListesPlanning {
 public:
  explicit TSourcesListesPlanningProgramme(TApplicationClientServeur& application) : Application(application) {}
  std::uint8_t GenreAffichageCourant() override;
  const IContenuListeRessources* ContenuListeClasses() override;
  const IContenuListeRessources* ContenuListeGroupes() override;

 private:
  TApplicationClientServeur& Application;
  std::unique_ptr<IContenuListeRessources> Classes, Groupes;
};

// The planning configuration dialog over the three values (first day, last day, index of the
// day count), shown modally for the planning grid; false when it was not shown. It belongs to
// the parameters' windows, which install it.
using TConfigurationJoursPlanning =
    std::function<bool(TContexteApplication& contexte, TCustomGrilleZoom* grille, int& premier, int& dernier, int& nombre)>;
void InscrireConfigurationJoursPlanning(TConfigurationJoursPlanning configuration);

class TApplicationPlanningProgramme final : public IApplicationPlanning, TReponsesAffichageProgramme {
 public:
  TApplicationPlanningProgramme(TApplicationClientServeur& application, TApplicationGrilleZoomProgramme& zoom);
  ~TApplicationPlanningProgramme() override;

  // The settings of the displayed base: made, with their defaults and an empty table of chosen
  // resources, the first time that base asks. Nil without a base.
  TReglagesPlanning* Reglages();

  std::uint8_t GenreAffichage() override;
  // The resource genre of the current display's list (0 teacher, 1 group, 2 class, 4 room).
  std::uint8_t GenreListeCourante() override;
  // The current display's caption.
  std::string TitreAffichage() override;
  void RemplirContenuPlanning() override;
  void ViderContenuPlanning() override;
  std::vector<TRessourcePlanning> ColonnesPlanning() override;
  std::vector<TRessourcePlanning> ChoisirRessources(std::uint8_t genre) override;
  std::vector<TRessourcePlanning> RessourcesFicheCours() override;
  bool ConfigurerJours(std::int32_t& premier, std::int32_t& dernier, std::int32_t& nombre) override;
  void AfficherChoixAffichagePlanning() override;
  // The base marked modified.
  void SignalerModification() override;
  // In the main window's period.
  bool ARessourceCoursNonPlaces(const TRessourcePlanning& r) override;
  void AfficherCoursNonPlaces(const TRessourcePlanning& r) override;
  // The resource last asked for by the lists; made the display's selection, the displays
  // refreshed.
  TRessourcePlanning RessourceCourante() override;
  void SelectionnerRessource(const TRessourcePlanning& r) override;
  int LargeurZoneAffichage() override;
  bool GrandesPolices() override { return PolicesAgrandies(); }

  // The window last built by the registration (nil once gone).
  QPointer<TFichePlanning> Fenetre;

 private:
  TListesPlanning* Listes();
  TApplicationGrilleZoomProgramme& Zoom;
  TSourcesListesPlanningProgramme Sources;
  TEtatChoixRessources EtatChoix;
  // The settings by base shown; those of a base shown before stay while a window may hold them.
  TNetBase* BaseReglages = nullptr;
  std::vector<std::unique_ptr<TReglagesPlanning>> ReglagesBases;
  std::unique_ptr<TListesPlanning> ListesBase;
  // The display choices dialog's answers, over the room options of those settings.
  std::unique_ptr<TApplicationChoixAffichagePlanningProgramme> Choix;
  const TReglagesPlanning* ReglagesChoix = nullptr;
};

inline constexpr const char* ClasseFicheAffPlanning = "TFicheAffPlanning";

inline constexpr const char* ClasseFicheChoixAffichagePlanning = "TFicheChoixAffichagePlanning";

// Registers the window's builder over the answers; taken out by RetirerFenetrePlanningProgramme,
// with the display choices dialog the planning registered.
void EnregistrerFenetrePlanningProgramme(TApplicationPlanningProgramme& application);
void RetirerFenetrePlanningProgramme();

}  // namespace brevanor
