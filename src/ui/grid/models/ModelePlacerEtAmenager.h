#pragma once
// The place-and-arrange dialog without its form: the options of the search that places one
// course at a place the user chose although the place is not free (the optional
// unavailabilities it may disregard, the moved-course flags cleared, fixed courses allowed to
// move within the active period), its launch level after level with the dialog as the search's
// progress, and its outcome. What a run changes for its time (the tolerated causes, the
// publication, the automatic tasks) comes back on every way out, an exception included.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "ui/grid/models/ProgressionOutilsPlacement.h"

namespace brevanor {

// The optional unavailabilities the dialog offers: classes, teachers, rooms, courses.
inline constexpr std::uint32_t CauseIndispClasse = 29, CauseIndispProf = 30, CauseIndispSalle = 31,
                               CauseIndispCours = 32;

// What the dialog asks of the program and of its base besides the common services.
class IApplicationPlacerEtAmenager : public IApplicationCalcul {
 public:
  // The causes placements may disregard.
  virtual TypeDiagnostics CausesTolerees() = 0;
  virtual void DefinirCausesTolerees(TypeDiagnostics causes) = 0;
  virtual std::uint32_t NombrePeriodes() = 0;
  // The module's choice that lets fixed courses move within the active period.
  virtual bool DeplacerCoursFixesPeriodeActive() = 0;
  virtual void DefinirDeplacerCoursFixesPeriodeActive(bool deplacer) = 0;
  // The course's weeks within the year.
  virtual TypeDomaineHebdomadaire SemainesDeLAnnee(std::uint32_t cours) = 0;
  // The substitution arrangements on those weeks.
  virtual bool ExisteSubstitutsSur(const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines) = 0;
  // The cancellations that absences make missing, created after a run.
  virtual void CreerAnnulationsManquantes() = 0;
  // The course sheet window's visibility.
  virtual bool FicheCoursVisible() = 0;
  virtual void AfficherFicheCours(bool visible) = 0;
  // After the dialog closed on a placed course: the statistics reset, the course alone in the
  // global course sheet with the active weeks and shown in the course displays, the displays
  // refreshed.
  virtual void MontrerCoursPlace(std::uint32_t cours) = 0;
};

// The search level after level as the dialog runs it.
class ILanceurPlacerEtAmenager {
 public:
  virtual ~ILanceurPlacerEtAmenager() = default;
  // True when the course was placed at the place and week kind.
  virtual bool PlacerEtAmenager(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                const TypeDomaineHebdomadaire& semaines, IProgressionOptimiseur* progression,
                                bool deplacerCoursFixes) = 0;
};

class TModelePlacerEtAmenager : public TProgressionOutilPlacement {
  BV_CLASSE(TModelePlacerEtAmenager)

 public:
  // Both are not owned and outlive the model; the course to place, its target place (day x
  // steps per day + step) and week kind (0 week A, 1 week B, 2 both).
  TModelePlacerEtAmenager(TContexteApplication& contexte, IApplicationPlacerEtAmenager& application,
                          ILanceurPlacerEtAmenager& lanceur, std::uint32_t cours, std::uint32_t place,
                          std::uint8_t periode);

  // Events of the form.
  void Creer();
  void Montrer();
  void CliquerLancer();
  void CliquerAnnuler();
  bool PeutFermer() const { return !EnCours; }
  // The dialog closes (its FormClose).
  void Fermer();

  std::uint32_t Cours = 0;
  std::uint32_t PlaceCible = 0;
  std::uint8_t PeriodeCible = 2;
  bool EnCours = false;
  bool Resultat = false;
  bool Interrompu = false;

  // The state the form shows.
  TLibellesModele Libelles;
  std::string Titre, TexteBoutonAnnuler, TexteBoutonLancer, LabelPasse, LabelInfos;
  bool LabelInfosVisible = false;
  bool CheckSurIndispClasse = false, CheckSurIndispCours = false, CheckSurIndispProf = false,
       CheckSurIndispSalle = false, CheckInit = false, CheckDeplacerCoursFixe = false;
  bool CheckDeplacerCoursFixeVisible = false;
  bool OptionsActives = true, BoutonLancerActif = true, FocusLancer = false;
  TJaugeModele Jauge;
  bool Fermee = false;

 protected:
  void SuivreEtape(const std::string& texte) override;
  void SuivreJauge(std::int32_t valeur, bool relatif) override;
  void SuivreBornesJauge(std::int32_t minimum, std::int32_t maximum) override;
  void SuivreSolution() override;

 private:
  IApplicationPlacerEtAmenager& Application;
  ILanceurPlacerEtAmenager& Lanceur;
  bool FicheCoursVisibleAvant = false;
};

}  // namespace brevanor
