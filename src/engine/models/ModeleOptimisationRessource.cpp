/*
 * Runs the optimisation of one resource's timetable, a teacher or a class, and holds the state its
 * window shows. Montrer loads a working copy of the criteria, the two quality edits change that
 * copy alone, and Optimiser hands it to an optimiser made for that run. Around the run, scope
 * guards put back the automatic tasks, the controls and the extraction marks. FermerClick serves
 * both to interrupt a run and to close the window.
 */
#include "engine/models/ModeleOptimisationRessource.h"

#include <algorithm>
#include <set>

#include "core/objects/Traduction.h"
#include "engine/placement/ContexteMoteur.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_OptimResParametresAvances{"FicMinOp_RS_ParametresAvances", "Parametres avancés"};

// Genre 2 runs with strategy 5; the other genre, 0, runs with strategy 4.
constexpr std::uint8_t optimResClasse = 2;
constexpr std::size_t optimResLongueurNom = 25, optimResLongueurCoupee = 23;

std::string optimResTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

// Any genre other than 2 is stored as 0, so 1 becomes 0. The criteria are not read here: Montrer
// fills Copie and has to come before an edit or a run.
TModeleOptimisationRessource::TModeleOptimisationRessource(TContexteApplication& contexte,
                                                           IDonneesOptimisationRessource& donnees,
                                                           IGrilleOptimisationRessource* grille,
                                                           TFabriqueOptimiseur fabrique, std::uint8_t genre,
                                                           std::uint32_t numero)
    : Contexte(contexte),
      Donnees(donnees),
      Grille(grille),
      Fabrique(std::move(fabrique)),
      ProgressionFenetre(CreerPossede<TProgressionFenetreOptim>(static_cast<IEcouteOptimisation*>(this))),
      Genre(genre == optimResClasse ? optimResClasse : 0),
      Numero(numero) {
  PanelQualiteOtherVisible = ButtonParametresVisible = Donnees.ModeDebug();
  const bool ongletAutre = Donnees.GenreOngletActif() != 0;
  LabelPourRessource = optimResTraduire(ongletAutre ? "FicMinOpProfesseurs" : "FicMinOpClasses");
  LabelAutreRessource = optimResTraduire(ongletAutre ? "FicMinOpAutresClasses" : "FicMinOpAutresProfesseurs");
  CheckInit = false;
  Titre = optimResTraduire("FicMinOpCaption");
  LabelQualite1 = optimResTraduire("FicMinOpLabelQualite1");
  TexteCheckInit = optimResTraduire("FicMinOpCheckInit");
  LabelPasse = optimResTraduire("FicMinOpLabelPasse");
  TexteOptimiser = optimResTraduire("FicMinOpBtnOptimiser");
  TexteVoirPreferences = optimResTraduire("FicMinOpBtnVoirPrefOptim");
  BtnFermer = optimResTraduire("FicMinOpFermer");
  TexteParametres = TexteRessource(RS_OptimResParametresAvances);
}

TModeleOptimisationRessource::~TModeleOptimisationRessource() = default;

void TModeleOptimisationRessource::Montrer() {
  // The reset comes before the read, so that Copie and both edit boxes start from the criteria as
  // the reset leaves them.
  Donnees.RemettreCriteresAZero();
  Copie = Donnees.LireCriteres();
  EditQualiteMeme.Texte = std::to_string(Copie[Genre].PerteQualiteToleree);
  EditQualiteAutre.Texte = std::to_string(Copie[GenreAutre()].PerteQualiteToleree);
  Jauge.Valeur = 0;
  std::string nom = Donnees.NomRessource(Genre, Numero);
  // A name of 25 characters is kept whole; one of 26 becomes its first 23 and an ellipsis, 24 in
  // all.
  if (platform::NombreCaracteres(nom) > optimResLongueurNom)
    nom = platform::PremiersCaracteres(nom, optimResLongueurCoupee) + "…";
  PanelTitre2 = nom;
}

namespace {

void optimResStockerPerte(TParametresOptimisation& copie, std::uint8_t genre, std::int32_t valeur) {
  // The loss is held within 0 to 999: 1200 is stored as 999 and -5 as 0. The callers then rewrite
  // their box from the stored value, so it shows the corrected number.
  copie[genre].PerteQualiteToleree = std::clamp(valeur, 0, 999);
  if (genre == optimResClasse) copie[3] = copie[2];  // the class parts follow the classes
}

}  // namespace

void TModeleOptimisationRessource::EditerQualiteMeme(std::int32_t valeur) {
  optimResStockerPerte(Copie, Genre, valeur);
  EditQualiteMeme.Texte = std::to_string(Copie[Genre].PerteQualiteToleree);
}

void TModeleOptimisationRessource::EditerQualiteAutre(std::int32_t valeur) {
  optimResStockerPerte(Copie, GenreAutre(), valeur);
  EditQualiteAutre.Texte = std::to_string(Copie[GenreAutre()].PerteQualiteToleree);
}

void TModeleOptimisationRessource::RafraichirApresAmelioration() {
  if (Grille != nullptr) Grille->ActualiserJournees();
  Donnees.OuvrirSessionTravail();
  Donnees.RafraichirAffichageCourant();
}

void TModeleOptimisationRessource::Optimiser() {
  bool supprimer = false;
  if (!ConfirmerSuppressionAmenagements(Contexte, Donnees.ExisteSubstitutsSurDomaine(), Donnees.SemainesActives(),
                                        supprimer))
    return;
  // Both early returns stand before the first change of state, so a refused run has nothing to
  // undo.
  if (!Donnees.DemandeExclusivite()) return;
  Donnees.SuspendreTachesAutomatiques(true);
  // Declared before the window's guard, hence destroyed after it: the automatic tasks resume once
  // the marks and controls are back.
  TALaSortie taches([this] { Donnees.SuspendreTachesAutomatiques(false); });
  if (supprimer) Donnees.SupprimerSubstitutsSurDomaine();
  if (CheckInit) Donnees.EffacerDrapeauxDeplacement();
  BtnOptimiserActif = false;
  EditQualiteMeme.Active = EditQualiteAutre.Active = CheckInitActif = false;
  if (Grille != nullptr) Grille->MasquerBlocFlottant();
  // The extraction: the marks of the other courses are put aside, the resource's courses marked.
  std::set<std::uint32_t> extraits;
  // From here every path gives the window and the marks back, once the run is over.
  TALaSortie fin([this, &extraits] {
    BtnFermer = optimResTraduire("FicMinOpFermer");
    BtnFermerModal = true;
    // Stop is still false when a run ends by itself, so the launch button comes back only after an
    // interruption.
    BtnOptimiserActif = Stop;
    EditQualiteMeme.Active = EditQualiteAutre.Active = CheckInitActif = true;
    // The set holds the former extraction and the resource's courses together. With 4 and 7
    // extracted before and 7 and 9 belonging to the resource, the run sees 7 and 9 marked, and 4,
    // 7 and 9 are marked afterwards.
    for (std::uint32_t cours : extraits) Donnees.MarquerExtrait(cours, true);
    Donnees.ActualiserAffichagesCours();
    Donnees.CreerAnnulationsManquantes();
  });
  for (std::uint32_t cours : Donnees.CoursExtraits()) {
    Donnees.MarquerExtrait(cours, false);
    extraits.insert(cours);
  }
  Donnees.MasquerFicheCours();
  // Has to follow the unmarking loop, otherwise a course present in both lists would lose its mark
  // for the run.
  for (std::uint32_t cours : Donnees.CoursDeRessource(Genre, Numero)) {
    Donnees.MarquerExtrait(cours, true);
    extraits.insert(cours);
  }
  BtnFermer = optimResTraduire("FicMinOpInterrompre");
  BtnFermerModal = false;
  Stop = false;
  RepeindreFenetre();
  std::unique_ptr<IOptimiseurCalcul> optimiseur = Fabrique ? Fabrique(*ProgressionFenetre) : nullptr;
  // Without a factory or an optimiser the run is skipped, and the guards still restore everything.
  if (!optimiseur) return;
  optimiseur->DefinirParametres(Copie);
  (void)optimiseur->PreparerOptimisation();  // its answer only matters to the engine
  // Counted after the marking above, so the gauge's maximum reflects this run's extraction and not
  // the former one.
  Jauge.Maximum = static_cast<std::int32_t>(Donnees.NombreCoursExtraitsPlaces());
  (void)optimiseur->Optimiser(Donnees.SemainesSansCalendrier(), Genre == optimResClasse ? 5 : 4, Numero,  // always true
                              false);
}

// Returns false during a run, where the click only raises Stop, and true once the run's guard has
// set BtnFermerModal again.
bool TModeleOptimisationRessource::FermerClick() {
  Stop = true;
  return BtnFermerModal;
}

void TModeleOptimisationRessource::ParametresAvances(const std::function<void(TModelePreferencesOptim&)>& montrer) {
  TModelePreferencesOptim dialogue(Donnees.LireCriteres());
  dialogue.Montrer();
  if (montrer) montrer(dialogue);
  // Written back whatever the dialog's answer; the working copy is not read again.
  Donnees.EcrireCriteres(dialogue.Parametres());
  RafraichirApresAmelioration();
}

void TModeleOptimisationRessource::VoirPreferences() { Donnees.ModifierParametre("PLAC", "OPTIMZOK"); }

void TModeleOptimisationRessource::Fermeture() { Donnees.ReinitialiserStatistiques(); }

}  // namespace brevanor
