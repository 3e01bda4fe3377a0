#pragma once
// The program's answers to the free-room search display over the application object and the
// base it works on: the current display and the kit's selections by genre, the base's rooms
// and their groups, capacities and sites, its subjects in label order, its grid, the active
// period and the user's defaults for the lock state of courses placed by hand. What belongs to
// windows or modules the program does not hold yet (the course card, the planning and
// course-of-resource windows, the shared diagnostics of the card's course, the splitting test
// of a placement) answers as their absence does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/models/ModeleRechercheSalleLibre.h"
#include "engine/verifier/SourceInterpretationBase.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

class TApplicationRechercheSalleLibreProgramme : public IApplicationRechercheSalleLibre {
 public:
  TApplicationRechercheSalleLibreProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                           std::int32_t numeroBase);

  bool Consultation() override { return Services.BaseEnLectureSeule(); }
  std::uint8_t GenreAffichageCourant() override;
  std::int32_t NombreLignesListeSalles() override;
  std::int32_t NombreSallesExtraites() override;
  std::int32_t NombreSallesSelectionnees() override;
  std::int32_t NombreSalles() override;
  std::int32_t NombreCoursSelectionnes() override;
  // The course card is not part of the program yet: it holds no course.
  std::vector<std::uint32_t> CoursDeLaFiche() override { return {}; }
  std::optional<TCoursRecherche> CoursCourant() override;
  bool PlanningOuvert() override { return false; }
  bool AffichageRessourceAvecFenetre() override { return false; }
  // The user's defaults (the preferences object is not held by the program yet).
  bool DeplacementCoursVerrouillesPermis() override;
  std::uint8_t EtatCoursPosesALaMain() override;
  bool PeriodeCloturee() override;
  TypeDomaineHebdomadaire SemainesPeriodeActive() override;
  std::uint32_t PasParJour() override;
  std::uint32_t NombreJours() override;
  std::uint32_t PasParHeure() override;
  std::string TexteDuree(std::uint32_t pas) override;
  std::string NomJour(std::uint32_t jour) override;
  std::string TexteHeurePlace(std::uint32_t place) override;
  TypeDiagnostics CausesDeLaPlace(std::uint32_t, const TypeDomaineHebdomadaire&) override { return {}; }
  TypeDomaineHebdomadaire SemainesQuinzaine(std::uint8_t demi) override;
  std::uint32_t GroupeDeSalle(std::uint32_t salle) override;
  std::uint32_t GroupeRacine(std::uint32_t salle) override;
  // The room's working extraction mark (memory only), as the room list shows it.
  void MarquerSalleExtraite(std::uint32_t salle) override;
  bool EstFractionnableSurDomaine(std::uint32_t, const TypeDomaineHebdomadaire&) override { return false; }
  std::uint32_t MatiereALaPosition(std::int32_t position) override;
  std::string LibelleMatiere(std::uint32_t matiere) override;
  std::int32_t NombreMatieres() override;
  std::uint32_t CalendrierPeriodeActive() override { return 0; }
  std::string NomSalle(std::uint32_t salle) override;
  std::string SuffixeGroupeSalle(std::uint32_t salle) override;
  std::uint32_t SiteSalle(std::uint32_t salle) override;
  std::uint32_t EffectifSalle(std::uint32_t salle) override;
  bool GereSites() override;
  void MasquerFicheCours() override { Services.MasquerFicheCours(); }
  // The displays refreshed and the tab of the main work group shown (following the room is
  // the room displays', not part of the program yet).
  void MontrerEmploiDuTemps(const std::string& onglet, std::uint32_t salle) override;

 private:
  TServicesApplicationCalcul Services;
  // The base's reads the engine's windows share (durations, extraction marks).
  TSourceInterpretationBase Lectures;
};

}  // namespace brevanor
