#pragma once
// The calculation window without its form: the launch of the automatic placement with its
// guards, the answers it gives the driver (interruption, progress, follow-up), the phase
// display, the interruption question of each phase, the time gauges on the context's steady
// clock, the counters of the courses by state and the step-by-step wait. Its state is plain
// fields that the form shows; its questions go through the context's message hook.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TContexteApplication;

// The automatic placement driver as the window runs it.
class ILanceurCalcul {
 public:
  virtual ~ILanceurCalcul() = default;
  // The fixed courses leave the extraction; the courses taken out.
  virtual std::vector<std::uint32_t> RetirerCoursFixesDeLExtraction() = 0;
  virtual void RestaurerExtraction(std::span<const std::uint32_t> cours) = 0;
  // The courses by state, extracted and of the active period.
  virtual TComptesEtats CompterEtatsCours() = 0;
  // The failed courses go back to not placed.
  virtual void RemettreEchecsANonPlaces() = 0;
  // Runs the automatic placement with the follow-up and the option bits (2 step by step, 4 stop
  // at the first failure, 8 integrated resolver).
  virtual void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) = 0;
};

// The debug options the window reads, as read (ms, passes).
struct TOptionsDebugCalcul {
  bool Debug = false;
  std::int64_t DelaiPlacement = 30000;
  std::int64_t DelaiResoluteur = 300000;
  std::int64_t PassesResoluteur = 2;
};
// Delays of 1 ms to 24 h and 1 to 100 passes; any other value takes its default.
TOptionsDebugCalcul OptionsDebugCalculBornees(const TOptionsDebugCalcul& lues);

// A resource of a course as the step-by-step mode follows it (a class part given as its class).
struct TRessourceSuivie {
  std::uint8_t Genre = 0;  // 0 teacher, 2 class, 4 room
  std::uint32_t Numero = 0;
  bool operator==(const TRessourceSuivie&) const = default;
};

// What the calculation window asks of the application besides the common services.
class IApplicationCalculPlacement : public IApplicationCalcul {
 public:
  // The user's preferences shared with the courses-not-placed window.
  virtual bool ArretPremierEchec() = 0;
  virtual void DefinirArretPremierEchec(bool arret) = 0;
  virtual std::int32_t PassesResoluteurIntegre() = 0;
  virtual void DefinirPassesResoluteurIntegre(std::int32_t passes) = 0;
  virtual TOptionsDebugCalcul OptionsDebug() = 0;
  // The school parameters recalled: half-board, its maxima respected, inter-class breaks in
  // the morning or the afternoon, sites.
  virtual bool DemiPensionActive() = 0;
  virtual bool MaximaDemiPension() = 0;
  virtual bool AvecRecreations() = 0;
  virtual bool SitesGeres() = 0;
  // The placement criteria are their default values.
  virtual bool CriteresParDefaut() = 0;
  // The current display is the course list of the timetable.
  virtual bool AffichageListeCours() = 0;
  // The zoom grid's panel is resized before the window closes (when it is shown).
  virtual void PreparerFermetureGrilleZoom() = 0;
  // Step by step: the course card shows the course and the course display is refreshed; the
  // course's resources over the active period's weeks, in order; its free places of the year.
  virtual void MontrerCoursDansFiche(std::uint32_t cours) = 0;
  virtual std::vector<TRessourceSuivie> RessourcesDuCours(std::uint32_t cours) = 0;
  virtual std::uint32_t NombrePlacesCours(std::uint32_t cours) = 0;
  // The displays follow the resource; the list is refreshed.
  virtual void SuivreRessource(const TRessourceSuivie& ressource) = 0;
  // The screen cursor, and the one the application started with.
  virtual std::int32_t CurseurEcran() = 0;
  virtual void DefinirCurseurEcran(std::int32_t curseur) = 0;
  virtual std::int32_t CurseurDemarrage() = 0;
};

// A time gauge on a steady millisecond clock: expired once the elapsed time reaches the delay.
class TJaugeTemps {
 public:
  void Demarrer(std::uint64_t maintenant, std::uint64_t delai);
  void Avancer(std::uint64_t maintenant) { Maintenant = maintenant; }
  void Remplir() { Plein = true; }
  std::uint64_t Ecoule() const { return Maintenant - Debut; }  // modulo 2^64: no wrap in practice
  bool Expiree() const { return Plein || Ecoule() >= Delai; }
  // As shown: from 0 to the delay.
  std::uint64_t Position() const { return Expiree() ? Delai : Ecoule(); }
  std::uint64_t Maximum() const { return Delai; }

 private:
  std::uint64_t Debut = 0, Delai = 0, Maintenant = 0;
  bool Plein = false;
};

// EtatCalcul: the running phase.
enum : std::uint8_t {
  EtatFenetrePlacement = 1,
  EtatFenetreReclassement = 2,
  EtatFenetreOptimisation = 3,
  EtatFenetreResoluteur = 4,
  EtatFenetreRepos = 5,
};

// The follow buttons of the step-by-step mode.
enum class TBoutonSuivi : std::uint8_t { Aucun, Classe, Professeur, Salle };

inline constexpr TColor CouleurModeleNoir = 0x000000, CouleurModeleRouge = 0x0000FF, CouleurModeleVert = 0x00FF00;
inline constexpr TColor CouleurModeleBleu = 0xFF0000, CouleurModeleVertJauge = 0x00FF80;

class TModeleCalculPlacement : public TObjetInterfacable,
                               public ISuiviCalculPlacement,
                               public IProgressionPlacement {
  BV_CLASSE(TModeleCalculPlacement)

 public:
  TModeleCalculPlacement(TContexteApplication& contexte, IApplicationCalculPlacement& application,
                         ILanceurCalcul& lanceur);

  // Events of the form.
  void Creer();
  void Montrer();
  void Cacher();
  bool PeutFermer();
  void CliquerLancer();
  void CliquerAnnuler();
  void CliquerArretSur1Echec(bool coche);
  void CliquerResoluteurIntegre(bool coche);
  void CliquerFamilleCoursDeplaces(bool coche);
  void CocherPasAPas(bool coche);
  void CliquerSuivi(TBoutonSuivi bouton);
  void CliquerPersonnaliserCriteres();

  // IInterruptible, IProgressionPlacement, ISuiviCalculPlacement.
  bool EstInterrompu() override;
  void SignalerTentative(std::uint32_t numero, std::uint32_t maximum) override;
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override;
  void MontrerCoursPlace(std::uint32_t cours, std::int32_t valeur) override;
  void ChangerPhase(std::uint8_t phase, bool active) override;
  void ActualiserAvancement() override;
  void AfficherReste(std::uint32_t nombre) override;
  void AvancerJauge(std::int32_t pas) override;

  // The state the form shows.
  std::uint8_t EtatCalcul = EtatFenetreRepos;
  // The driver runs (the phase may already read idle at the end of the optimisation).
  bool EnCalcul = false;
  bool DemandeInterruption = false, ArretComplet = false, PrepasseFaite = false, PasSuivant = false;
  std::int32_t CurseurSauve = 0;
  std::uint8_t GenreSuivi = 1;
  std::uint32_t RessourceSuivie = 0xFFFFFFFF;
  TBoutonSuivi BoutonSuiviCourant = TBoutonSuivi::Aucun;
  std::vector<std::uint32_t> CoursMisDeCote;

  TLibellesModele Libelles;
  std::string Titre, LabelTitre, LabelCoursTous;
  std::string TexteBoutonAnnuler, TexteBoutonLancer;
  bool BoutonLancerActif = true, ReglagesActifs = true, CheckBoxPasAPasActif = false;
  bool GroupBoxDebugVisible = false, OngletCriteresVisible = false, OngletCriteresActif = false;
  // The focus goes to the launch button (set when it is to move there; the form clears it).
  bool FocusLancer = false;
  bool CheckBoxArretSur1Echec = false, CheckBoxResoluteurIntegre = false;
  bool CheckBoxFamilleCoursDeplaces = false, CheckBoxPasAPas = false;
  bool RappelDemiPension = false, RappelMaximaDemiPension = false, RappelRecreations = false, RappelSites = false;
  TCompteursModele Compteurs;
  TJaugeModele GaugeCalculateur;
  TColor CouleurGauge = CouleurModeleVertJauge;
  std::string LabelPlacement, LabelReclassement, LabelAReclasser, LabelResolution;
  TColor CouleurReclassement = CouleurModeleNoir, CouleurAReclasser = clBtnFace;
  TJaugeTemps JaugeResolution;
  bool JaugeResolutionVisible = false;
  // Step by step.
  bool BoutonsSuiviVisibles = false, SuiviClasseActif = false, SuiviProfActif = false, SuiviSalleActif = false;
  std::string EditPasAPas;
  bool EditPasAPasVisible = false;
  bool Fermee = false;

 private:
  void EntrerEnCalcul();
  void SortirDuCalcul();
  void Lancer();
  TOptionsDebugCalcul Options();
  bool SuiviActif(TBoutonSuivi bouton) const;

  TContexteApplication& Contexte;
  IApplicationCalculPlacement& Application;
  ILanceurCalcul& Lanceur;
  std::uint32_t CoursCourant = 0;
};

}  // namespace brevanor
