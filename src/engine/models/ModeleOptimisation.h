#pragma once
// The optimisation window without its form: for the teachers' or the classes' timetables, the
// three criteria in their order of priority (the choices offered at each rank, the weights 6,
// 4, 2 they give), the tolerated loss of the other kind, the launch and its guards, the curves
// that follow each criterion, the elapsed-time texts of its 2-second timer and the
// interruption. Its companions: the advanced parameters dialog (the criteria weights and
// options of both kinds) and the priority preference frame. The optimiser itself is reached
// through IOptimiseurCalcul; questions go through the context's message hook.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

class TContexteApplication;
class TNiveauDeResolutionOptimisation;

// ---- The criteria and their priorities ----------------------------------------------------
// 0 free half-days, 1 cumulated duration of gaps, 2 isolated courses, 3 none.
inline constexpr std::uint8_t CritereAucun = 3;
// Byte r: the criterion of priority r + 1; once a rank holds 3 every following one does.
using TOrdreCriteres = std::array<std::uint8_t, 3>;
// Entry 0 teachers, entry 1 classes.
using TPrioritesCriteres = std::array<TOrdreCriteres, 2>;
inline constexpr TPrioritesCriteres PrioritesCriteresInitiales{{{0, 1, 2}, {0, 1, 2}}};

// The criterion's name; 3 reads "Aucun" when it is the rank's choice, "<supprimer>" otherwise.
std::string LibelleCritere(std::uint8_t critere, bool choixDuRang);

// An entry of a priority box: the criterion and its text (a space, then its name).
struct TChoixCritere {
  std::uint8_t Critere = CritereAucun;
  std::string Texte;
};
// The box of rank 1 to 3: the criteria offered, ascending, and the index of the rank's choice.
struct TBoitePriorite {
  std::vector<TChoixCritere> Choix;
  std::int32_t Selection = -1;
};
std::array<TBoitePriorite, 3> RemplirCombosPriorites(const TOrdreCriteres& ordre);
// Whether the criterion is offered at the rank (1 to 3).
bool CritereOffert(const TOrdreCriteres& ordre, std::uint32_t rang, std::uint8_t critere);
// The choice of a criterion at a rank (1 to 3): none moves the following ranks up and ends
// with none; another criterion takes the rank and the rank's former criterion goes where the
// chosen one was. False (nothing changed) when unchanged or not offered there.
bool ChangerPriorite(TOrdreCriteres& ordre, std::uint32_t rang, std::uint8_t critere);
// The weights of both kinds written into the parameters (teachers, classes and class parts).
void AppliquerPrioritesAuxParametres(TParametresOptimisation& parametres, const TPrioritesCriteres& priorites);

// The criteria of a base that never took weights (every weight of teachers and classes 0)
// take those of the program's orders; true when they did.
bool InstallerPoidsInitiaux(TParametresOptimisation& parametres, const TPrioritesCriteres& priorites);

// What the program keeps for its run, in its context: the priority orders (0, 1, 2 for both
// kinds at first) and the permission to move the fixed courses of the active period while
// optimising (off at first).
struct TEtatOptimisationProgramme {
  TPrioritesCriteres Priorites = PrioritesCriteresInitiales;
  bool AutoriserDeplacementCoursFixes = false;
};
TEtatOptimisationProgramme& EtatOptimisationProgramme(TContexteApplication& contexte);

// The row (1 to 3) of each criterion's curve for a kind, and whether the criterion has a rank.
struct TPlacementCourbes {
  std::array<std::uint32_t, 3> Rangee{};
  std::array<bool, 3> Utilisee{};
};
TPlacementCourbes PlacerGraphes(const TOrdreCriteres& ordre);

// ---- Points of the curves --------------------------------------------------------------------
// A criterion's value as the optimiser gives it: a fraction.
struct TFractionCritere {
  std::int64_t Numerateur = 0;
  std::int64_t Denominateur = 0;
};
struct TPointCourbe {
  double Valeur = 0;  // 0 when the denominator is 0
  std::string Libelle;
};
// The quotient labelled at precision d + 2 (3 when d is 0), d the integer part of the decimal
// logarithm of its magnitude (0 up to 1); "Inf." for a zero denominator.
TPointCourbe FormaterPoint(const TFractionCritere& fraction);

// ---- The optimiser, as the windows drive it ------------------------------------------------
class IOptimiseurCalcul {
 public:
  virtual ~IOptimiseurCalcul() = default;
  // The criteria records the run uses (a copy).
  virtual void DefinirParametres(const TParametresOptimisation& parametres) = 0;
  // The global criteria Critere1 to Critere3, in their order.
  virtual void DefinirCriteres(const TOrdreCriteres& criteres) = 0;
  // Recomputes the statistics of the timetable and takes them as the reference; true when
  // fewer than 3 % of the courses are failed or not placed.
  virtual bool PreparerOptimisation() = 0;
  // A run on the weeks with strategy 1, 2, 4 or 5, for one resource (0: all), allowed to
  // move the fixed courses of the active period or not.
  virtual bool Optimiser(const TypeDomaineHebdomadaire& semaines, std::uint8_t strategie, std::uint32_t ressource,
                         bool deplacerCoursFixes) = 0;
  // A criterion's current value (principal 0 teachers, 1 classes).
  virtual TFractionCritere ValeurCritere(std::uint8_t critere, std::uint8_t principal) = 0;
};
// Makes the optimiser of a window, given the window's progress interface (not owned; it
// outlives the optimiser).
using TFabriqueOptimiseur = std::function<std::unique_ptr<IOptimiseurCalcul>(IProgressionOptimiseur& progression)>;

// What the optimisation windows hear from their optimiser, in plain calls.
class IEcouteOptimisation {
 public:
  virtual ~IEcouteOptimisation() = default;
  virtual bool Interrompu() = 0;
  virtual void Etape(const std::string& texte) = 0;
  virtual void ModifierJauge(std::uint8_t quoi, std::int32_t valeur) = 0;  // 0 value, 1 minimum, 2 maximum, 3 step
  virtual void Amelioration() = 0;
};
// The progress interface an optimiser is given, answering for a window.
class TProgressionFenetreOptim : public TObjetInterfacable, public IProgressionOptimiseur {
  BV_CLASSE(TProgressionFenetreOptim)

 public:
  TProgressionFenetreOptim() = default;
  explicit TProgressionFenetreOptim(IEcouteOptimisation* ecoute) : Ecoute(ecoute) {}
  bool EstInterrompu() override { return Ecoute != nullptr && Ecoute->Interrompu(); }
  void AfficherEtape(const std::string& texte) override;
  void PositionnerJauge(std::int32_t valeur) override;
  void FixerMinimumJauge(std::int32_t valeur) override;
  void FixerMaximumJauge(std::int32_t valeur) override;
  void AvancerJauge(std::int32_t pas) override;
  void SignalerAmelioration() override;

 private:
  IEcouteOptimisation* Ecoute = nullptr;  // not owned
};

// A gauge: minimum, maximum, value.
struct TJaugeFenetre {
  std::int32_t Minimum = 0, Maximum = 100, Valeur = 0;
  void Appliquer(std::uint8_t quoi, std::int32_t valeur);
};

// ---- The advanced parameters dialog ------------------------------------------------------------
class TModelePreferencesOptim {
 public:
  explicit TModelePreferencesOptim(const TParametresOptimisation& copie) : Copie(copie) {}
  // The sliders (0 to 10) and boxes from the copy: [0] teachers, [1] classes.
  void Montrer();
  // The sliders and boxes back into the copy; the classes never keep one free day at most.
  void Valider();
  void Annuler() { Resultat = false; }
  std::array<std::int32_t, 2> CurseurDJ{}, CurseurTrous{}, CurseurIsoles{};
  std::array<bool, 2> IgnorerEquite{}, MinimiserDJ{};
  bool UnJourMax = false;  // teachers only
  bool OKPermis = true;
  bool Resultat = false;
  const TParametresOptimisation& Parametres() const { return Copie; }

 private:
  TParametresOptimisation Copie;
};

// ---- What the optimisation window reads and writes of the application and the base -----------
struct TOptionsFenetreOptimisation {
  bool ModeAvance = false;
  std::uint32_t DureeMaxOptimisation = 0;          // seconds, 0 no limit
  std::uint32_t PeriodeEvaluationOptimisation = 60;  // seconds
};

class IDonneesOptimisation {
 public:
  virtual ~IDonneesOptimisation() = default;
  // The program's priority orders (kept for the program's run).
  virtual TPrioritesCriteres& Priorites() = 0;
  // ParametresOptimisation read (a copy, the half-day minimisation from EtalerCours) and
  // stored (the class-part record following the class record, marked changed).
  virtual TParametresOptimisation LireParametres() = 0;
  virtual void EcrireParametres(const TParametresOptimisation& parametres) = 0;
  virtual void RafraichirAffichageCourant() = 0;
  virtual TOptionsFenetreOptimisation Options() = 0;
  virtual std::string DescriptionSauvegardeAuto() = 0;
  // The base setting that spreads the courses over the days.
  virtual bool EtalerCours() = 0;
  virtual void DefinirEtalerCours(bool valeur) = 0;
  virtual bool AutoriserDeplacementCoursFixes() = 0;
  virtual void DefinirAutoriserDeplacementCoursFixes(bool valeur) = 0;
  virtual std::uint32_t NombrePeriodes() = 0;
  virtual TypeDomaineHebdomadaire SemainesPeriodeActive() = 0;
  virtual std::uint32_t NombreCours() = 0;
  // The week-by-week arrangements of the active period.
  virtual bool ExisteSubstitutsSurDomaine() = 0;
  virtual void SupprimerSubstitutsSurDomaine() = 0;
  virtual bool DemandeExclusivite() = 0;
  virtual void SuspendreTachesAutomatiques(bool suspendre) = 0;
  virtual void EffacerDrapeauxDeplacement() = 0;
  virtual void DebuterLotPublication() = 0;
  virtual void TerminerLotPublication() = 0;
  virtual void CreerAnnulationsManquantes() = 0;
  virtual void OuvrirSessionTravail() = 0;
  // The course list sorted again when one of its sort columns is column 7.
  virtual void TrierListeCoursSurColonne7() = 0;
};

// The yes-or-no question about the arrangements of the active period: true when the run may
// go on (none, or Yes); supprimer tells whether they are to be deleted.
bool ConfirmerSuppressionAmenagements(TContexteApplication& contexte, bool existent,
                                      const TypeDomaineHebdomadaire& semaines, bool& supprimer);

// ---- The window ------------------------------------------------------------------------------
// Genres optimised: 1 teachers, 2 classes (also the strategy of their search levels).
inline constexpr std::uint8_t GenreOptimiseProfesseurs = 1, GenreOptimiseClasses = 2;

struct TControleFenetre {
  bool Active = true;
  bool Visible = true;
  std::string Texte;
};

// One row of priority of a kind.
struct TLignePriorite {
  std::string Libelle;
  TBoitePriorite Boite;
};

struct TCourbeCritere {
  std::uint32_t Rangee = 0;  // row 1 to 3 of its kind's panel
  bool Utilisee = false;     // its criterion has a rank
  bool Active = false;       // its kind is optimised
  std::string Legende, EnTete;
  std::vector<TPointCourbe> Points;
};

class TModeleOptimisation : private IEcouteOptimisation {
 public:
  // The context (message hook, translations), the base's data, the search levels of the
  // strategies and the optimiser's maker: not owned. The optimiser is made at once.
  TModeleOptimisation(TContexteApplication& contexte, IDonneesOptimisation& donnees,
                      TNiveauDeResolutionOptimisation& niveaux, const TFabriqueOptimiseur& fabrique,
                      std::uint8_t genre);
  ~TModeleOptimisation() override;
  TModeleOptimisation(const TModeleOptimisation&) = delete;
  TModeleOptimisation& operator=(const TModeleOptimisation&) = delete;

  void Montrer();
  // The optimiser's statistics recomputed, the curves emptied and given their first point,
  // the gauge, the loss boxes and the resume button.
  void InitialiserAffichage();
  void ChoisirGenre(std::uint8_t genre);
  // A choice in the priority box of a kind (0 teachers, 1 classes) at a rank (1 to 3).
  void ComboChangePrio(std::uint8_t genreBoite, std::uint32_t rang, std::uint8_t critere);
  // The loss box of the other kind, edited: false (message given, nothing stored) when the
  // text is not a number.
  bool EditerPerteQualite(const std::string& texte);
  void CocherEtalerCours(bool valeur);
  void CocherDeplacerCoursFixes(bool valeur);
  void CocherReinitialiser(bool valeur) { CocheInit = valeur; }
  // BtnLancer (reprendre false) or BtnReprendre (true).
  void Lancer(bool reprendre);
  // Every 2000 ms during a run.
  void ActualiserSurTimer();
  void Interrompre();
  bool PeutFermer() const { return !EnCours; }
  // Closing: the course list sorted again.
  void Fermer();
  // The advanced parameters dialog, shown by the hook (none: closed with Cancel).
  void OuvrirParametresAvances(const std::function<void(TModelePreferencesOptim&)>& montrer);

  std::uint8_t GenreOptimise() const { return Genre; }
  bool RunEnCours() const { return EnCours; }
  bool InterruptionDemandee() const { return DemandeInterruption; }
  std::uint32_t SecondesEcoulees() const { return Secondes; }
  IProgressionOptimiseur& Progression() { return *ProgressionFenetre; }

  // The controls' states.
  TControleFenetre BtnLancer, BtnReprendre, BtnInterrompre, BtnFermer, ButtonParams;
  TControleFenetre CheckBoxEtalerCours, CheckBoxDeplacerCoursFixe, RBtProf, RBtClasse;
  TControleFenetre PanelProfs, PanelClasses, CheckInit;
  // [0] teachers' optimisation panel (classes' loss), [1] classes' (teachers' loss).
  std::array<TControleFenetre, 2> PerteQualite, LabelPerteQualite, LabelPourcent;
  std::string Titre, LabelPasse, LibelleTemps, LabelTemps, LabelInfosGenerales;
  bool CocheEtalerCours = false, CocheDeplacerCoursFixe = false, CocheInit = false, BoutonRadioProf = true;
  // The shared 2000 ms timer runs ActualiserSurTimer.
  bool MinuterieActive = false;
  bool PourcentNoirs = false;
  TJaugeFenetre Jauge;
  // [kind 0 teachers, 1 classes][row 0..2].
  std::array<std::array<TLignePriorite, 3>, 2> LignesPriorites;
  // [kind][criterion 0..2].
  std::array<std::array<TCourbeCritere, 3>, 2> Courbes;

 private:
  bool Interrompu() override { return DemandeInterruption; }
  void Etape(const std::string& texte) override { LabelPasse = texte; }
  void ModifierJauge(std::uint8_t quoi, std::int32_t valeur) override { Jauge.Appliquer(quoi, valeur); }
  void Amelioration() override;

  void RemplirCombos(std::uint8_t genreBoite);
  void Placer(std::uint8_t genreBoite);
  void ActiverGraphes();
  void AjouterPointsGraphes();
  void ActualiserBoutonReprendre();
  void AfficherTemps();
  void FinDeLancement();

  TContexteApplication& Contexte;
  IDonneesOptimisation& Donnees;
  TNiveauDeResolutionOptimisation& Niveaux;
  TPossede<TProgressionFenetreOptim> ProgressionFenetre;
  std::unique_ptr<IOptimiseurCalcul> Optimiseur;
  std::uint32_t Secondes = 0;
  bool EnCours = false;
  bool DemandeInterruption = false;
  std::uint8_t Genre = GenreOptimiseProfesseurs;
};

// The priority preference frame: the same boxes without curves.
class TModeleParametreOptimZOK {
 public:
  TModeleParametreOptimZOK(IDonneesOptimisation& donnees, bool consultation);
  void ComboChangePrio(std::uint8_t genreBoite, std::uint32_t rang, std::uint8_t critere);
  std::string Titre, TitreProfs, TitreClasses;
  bool GroupesActifs = true;
  std::array<std::array<TLignePriorite, 3>, 2> LignesPriorites;

 private:
  void Remplir(std::uint8_t genreBoite);
  IDonneesOptimisation& Donnees;
};

}  // namespace brevanor
