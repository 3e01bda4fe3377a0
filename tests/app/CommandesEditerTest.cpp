// The Edit menu's commands: every handler of its items declared, each delegating row reaching
// its operation with its mode and kind by the current display, and the commands written out
// (select all, families, daily limits, list customising, transformations, permutations,
// distributions, precise courses, distribution mode, the course-sheet switch); those that run
// several orders leave a base byte-identical when they fail halfway.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "OutilsBasesVedaderir.h"
#include "app/application/menus/CommandesEditer.h"
#include "app/application/menus/MenusRegles.h"
#include "app/application/RoutinesBase.h"
#include "core/objects/Traduction.h"
#include "model/orders/OrdresParametres.h"

namespace brevanor::test {
namespace {

// What the commands did, in order: the slots' operations ("Listes.ModifierDureeCours item mode
// kind") and what they asked of the program.
struct TJournalEditer {
  // Builds one journal line from the slot, the operation, the item's name, then mode and kind, as
  // in "Listes.ModifierDureeCours CmdModifierDuree 0 0". The line is written before the result is
  // returned, so an operation told to fail still shows that it was reached.
  bool Noter(const char* slot, const char* operation, const TCommandeMenu& c) {
    Lignes.push_back(std::string(slot) + "." + operation + " " + c.Element.Nom + " " + std::to_string(c.Mode) + " " +
                     std::to_string(c.Genre));
    return Reussite;
  }
  // Free text for what is not a plain slot operation: questions, messages, refreshes. It returns
  // nothing, so Reussite has no bearing on the calls noted this way.
  void Noter(std::string ligne) { Lignes.push_back(std::move(ligne)); }
  std::vector<std::string> Lignes;
  // The answer given by the operations that note themselves through the first Noter, whatever
  // their slot. A test that sets it to false has to put it back before it expects a follow-up step
  // again.
  bool Reussite = true;
};

// Writes a whole override that notes itself under the class's Nom and answers with the journal's
// Reussite. The class using it must therefore have both Nom and J. Because of the override
// keyword, a name that the slot's interface does not declare stops the build instead of adding an
// unused method.
#define EDITER_NOTER(Op) \
  bool Op(const TCommandeMenu& c) override { return J.Noter(Nom, #Op, c); }

// Besides noting its operations, this slot holds the two hooks, Travail and Echec, with which a
// test replaces the first step of a command or breaks its later one. The calculation and list
// slots keep a reference to it so that one setting serves them all.
class TDonneesEditerEssai : public ICommandesDonnees {
 public:
  static constexpr const char* Nom = "Donnees";
  explicit TDonneesEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(AfficherPoidsMatieres) EDITER_NOTER(ModifierJoursGarantis)
  EDITER_NOTER(ReinitialiserContraintesMatieres) EDITER_NOTER(RetablirGroupeSalles)
  EDITER_NOTER(RetablirLiensParDefaut) EDITER_NOTER(SupprimerElevesDesParties)
  EDITER_NOTER(ToutSelectionnerPoidsMatieres) EDITER_NOTER(NommerRegroupement) EDITER_NOTER(ModifierNomGroupe)
  EDITER_NOTER(GenererGroupesMorvane)
  // The courses linked to a resource under a kind: ten times the resource plus the kind.
  std::vector<std::uint32_t> CoursDesRessourcesLiees(std::uint32_t ressource, std::uint8_t genre, bool, bool) const override {
    // The number tells which resource and kind were asked for: resource 3 gives 32 for kind 2 and
    // 33 for kind 3, the two courses expected by the room grid test. It stays readable as long as
    // kinds are below 10.
    return {ressource * 10 + genre};
  }
  // With the set left empty no genre has families, which is how the family test obtains its silent
  // case and its message.
  bool ExisteFamilles(std::int32_t genre) const override { return Familles.count(genre) != 0; }
  // Notes the course number alone, without the item, and answers the scripted Verdict. In the
  // permutation test 0 lets the command go on to its question, while 2 and 5 each stop it with a
  // different message.
  std::int32_t VerifierPermutationGroupes(const TCommandeMenu& c, std::uint32_t cours) override {
    J.Noter("Donnees.VerifierPermutationGroupes " + std::to_string(cours));
    // The comma expression discards the unused parameter and returns Verdict; the cast only
    // silences the warning.
    return (void)c, Verdict;
  }
  bool DupliquerEtPermuterGroupes(const TCommandeMenu& c, std::uint32_t cours, std::vector<std::uint32_t>& nouveaux) override {
    // The new numbers derive from the course received, so course 7 gives 107 and 108. Finding
    // these in a later line shows that the command passed on the output list and not the original
    // course.
    nouveaux = {cours + 100, cours + 101};
    return J.Noter(Nom, "DupliquerEtPermuterGroupes", c);
  }
  bool RepartirParProfesseur(const TCommandeMenu& c, std::vector<std::uint32_t>& crees,
                             std::vector<std::uint32_t>& nonRepartis) override {
    // Both output lists are filled before the hook runs, so the command receives them whether the
    // step is noted, replaced or raises. The fixed pair 21, 22 stands for the created courses and
    // cannot be mistaken for the undistributed ones a test chooses.
    crees = {21, 22};
    nonRepartis = NonRepartis;
    // When Travail is set it takes the place of the noting: no journal line is written and its own
    // result becomes the step's result.
    return Travail ? Travail() : J.Noter(Nom, "RepartirParProfesseur", c);
  }
  bool SupprimerModeRepartition(const TCommandeMenu& c, const std::vector<std::uint32_t>&) override {
    // Same replacement as in RepartirParProfesseur, so that the transaction test can put a real
    // change of the base behind this command too.
    return Travail ? Travail() : J.Noter(Nom, "SupprimerModeRepartition", c);
  }
  bool ActualiserRelationsClasseMatiere(const TCommandeMenu& c, const std::vector<std::uint32_t>&,
                                        const std::vector<std::uint32_t>&) override {
    // Runs before the noting, so a hook that raises leaves no line for this step. The test on the
    // function is needed because calling an empty std::function raises an exception of its own.
    if (Echec) Echec();
    return J.Noter(Nom, "ActualiserRelationsClasseMatiere", c);
  }
  std::set<std::int32_t> Familles;
  // Zero is the value that allows the permutation, so a test has to ask for a refusal explicitly.
  std::int32_t Verdict = 0;
  std::vector<std::uint32_t> NonRepartis;
  // What the first step of a multi-step command does instead of noting itself; what the later
  // step does first (it may raise).
  std::function<bool()> Travail;
  // Shared with the list slot, which calls it at the head of ActualiserApresModificationCours.
  // Once set it stays in force for each later command until it is cleared.
  std::function<void()> Echec;
  // A reference, so the journal must outlive the slot. The fixtures ensure it by declaring the
  // journal before the context that owns the slots.
  TJournalEditer& J;
};

// Has no Nom because it does not use the noting macro: its one operation also has to record the
// list of courses it received.
class TCalculEditerEssai : public ICommandesCalcul {
 public:
  explicit TCalculEditerEssai(TJournalEditer& j, TDonneesEditerEssai& d) : J(j), D(d) {}
  // The line with the course numbers is written even when Travail is set, unlike in the data slot.
  // Without the hook the answer is true whatever Reussite says.
  bool PreciserCoursComplexes(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours) override {
    std::string texte;
    for (const std::uint32_t n : cours) texte += " " + std::to_string(n);
    J.Noter("Calcul.PreciserCoursComplexes" + texte);
    (void)c;
    // Borrows the data slot's hook, so setting Travail once covers the first step of the precise
    // courses command as well as those of the other commands.
    return D.Travail ? D.Travail() : true;
  }
  TJournalEditer& J;
  TDonneesEditerEssai& D;
};

class TExtractionsEditerEssai : public ICommandesExtractions {
 public:
  static constexpr const char* Nom = "Extractions";
  explicit TExtractionsEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(ReinitialiserGrilles)
  void DefinirSelectionSurGrille(bool surGrille) override { J.Noter(surGrille ? "surGrille" : "horsGrille"); }
  // Empty unless a test fills Extraits; with no extracted course the removal of the distribution
  // mode over the extraction does nothing at all.
  std::vector<std::uint32_t> CoursExtraitsDansSemaines() const override { return Extraits; }
  std::vector<std::uint32_t> Extraits;
  TJournalEditer& J;
};

// The largest slot: most operations only note themselves, while those written out below also steer
// the commands, by the column a list is sorted on, the courses that may not change and the weeks
// in which they lie.
class TListesEditerEssai : public ICommandesListes {
 public:
  static constexpr const char* Nom = "Listes";
  explicit TListesEditerEssai(TJournalEditer& j, TDonneesEditerEssai& d) : J(j), D(d) {}
  EDITER_NOTER(ModifierSalleProfRencontre) EDITER_NOTER(ModifierDureeCours) EDITER_NOTER(ModifierCouleurMatieres)
  EDITER_NOTER(ModifierSiteSelection) EDITER_NOTER(AffecterCiviliteSelection)
  EDITER_NOTER(AffecterDemiPensionsClasses) EDITER_NOTER(AffecterDemiPensionsProfesseurs)
  EDITER_NOTER(AffecterApportProfesseurs) EDITER_NOTER(AffecterDisciplineSelection)
  EDITER_NOTER(AffecterHSMaxSelection) EDITER_NOTER(AffecterEffectifSelection) EDITER_NOTER(AffecterNiveauSelection)
  EDITER_NOTER(AffecterMEFClasses) EDITER_NOTER(ModifierStatutProfesseurs) EDITER_NOTER(AfficherClassesVuesParProf)
  EDITER_NOTER(AffecterProfPrincipal) EDITER_NOTER(AffecterEtablissementClasses) EDITER_NOTER(ModifierClasseEleves)
  EDITER_NOTER(ModifierRegimeEleves) EDITER_NOTER(ModifierRegimeSortieEleves) EDITER_NOTER(ModifierDecoupageClasses)
  EDITER_NOTER(ModifierEffectifParGroupeMatieres) EDITER_NOTER(ModifierMatierePreferentielle)
  EDITER_NOTER(RemplirGroupesAutomatiquement) EDITER_NOTER(SupprimerSelection) EDITER_NOTER(LibererSallesSelection)
  EDITER_NOTER(SupprimerNomGroupe) EDITER_NOTER(ToutSelectionnerRessources) EDITER_NOTER(ToutSelectionnerEleves)
  EDITER_NOTER(ToutSelectionnerResponsables) EDITER_NOTER(ToutSelectionnerMatieres)
  EDITER_NOTER(ToutSelectionnerCoursListe) EDITER_NOTER(OuvrirGrilleCours) EDITER_NOTER(DupliquerCours)
  EDITER_NOTER(ModifierPeriodeCours) EDITER_NOTER(ModifierDomainesCours) EDITER_NOTER(ModifierSiteCours)
  EDITER_NOTER(ModifierDisciplineCours) EDITER_NOTER(ModifierAlternanceCours) EDITER_NOTER(ModifierModaliteCours)
  EDITER_NOTER(ModifierPonderationCours) EDITER_NOTER(ModifierLibelleCours) EDITER_NOTER(AffecterCoEnseignement)
  EDITER_NOTER(ModifierStatutExportationMorVane) EDITER_NOTER(ImprimerSeancesCours)
  EDITER_NOTER(ImprimerSeancesProfs) EDITER_NOTER(SupprimerCours) EDITER_NOTER(EnleverRessourcesCours)
  std::int32_t ColonneTri(std::uint8_t genre) const override { return genre == 2 ? TriProfesseurs : genre == 3 ? TriClasses : -1; }
  bool TrierListe(const TCommandeMenu& c, std::uint8_t genre) override {
    // Builds a new command with mode 0 and the genre to sort, so the line shows that genre and not
    // the values of the calling command. After CmdMaximumDemiJTravail, whose own operation is
    // noted with 3 0, the sort reads 0 2.
    return J.Noter(Nom, "TrierListe", TCommandeMenu{c.Element, 0, genre});
  }
  bool PersonnaliserListe(const TCommandeMenu& c, const TMiseAJourColonnes& miseAJour) override {
    // The update is run before the possible failure, so a test can count that it was handed over
    // and worked even when the editor then raises.
    miseAJour.MettreAJourColonnes();
    // Raised before the noting: a failed editor leaves its mark in the update's counter, not in
    // the journal.
    if (EditeurEchoue) throw std::runtime_error("editeur");
    return J.Noter(Nom, "PersonnaliserListe", c);
  }
  // Shortens the caller's list in place and answers with a text only if something was taken out.
  // With course 8 alone and marked as not modifiable, the list becomes empty and the text is "non
  // modifiables 1"; with nothing removed the text is empty.
  std::string RetirerCoursNonModifiables(std::vector<std::uint32_t>& cours) override {
    const std::size_t avant = cours.size();
    std::erase_if(cours, [this](std::uint32_t n) { return NonModifiables.count(n) != 0; });
    return avant == cours.size() ? std::string() : "non modifiables " + std::to_string(avant - cours.size());
  }
  // Ignores the courses it is given: one flag answers for the whole selection, which is enough to
  // choose between the wordings of the question.
  bool CoursHorsSemainesCourantes(const std::vector<std::uint32_t>&) const override { return HorsSemaines; }
  // Noted as a pair with TerminerMiseAJourCours so that the expected lines can show which steps
  // run between the two and that the end is reached.
  void DebuterMiseAJourCours() override { J.Noter("debutListeCours"); }
  void TerminerMiseAJourCours() override { J.Noter("finListeCours"); }
  bool ActualiserApresModificationCours(const TCommandeMenu& c, const std::vector<std::uint32_t>&,
                                        const std::vector<std::uint32_t>&) override {
    // Uses the data slot's hook, so a single Echec breaks the later step of a command whether that
    // step belongs to the data slot or to this one.
    if (D.Echec) D.Echec();
    return J.Noter(Nom, "ActualiserApresModificationCours", c);
  }
  // The sorted column of each list, handed out by ColonneTri for genres 2 and 3; other genres
  // answer -1. A test picks a column inside or just outside the sets that make a command sort
  // again.
  std::int32_t TriProfesseurs = -1, TriClasses = -1;
  bool EditeurEchoue = false, HorsSemaines = false;
  std::set<std::uint32_t> NonModifiables;
  TJournalEditer& J;
  // Must be bound to a data slot that already exists, hence the order in which the context creates
  // the two.
  TDonneesEditerEssai& D;
};

// Without a zoom grid by default, so the commands fall back on the resource's window until a test
// turns Zoom on and describes the grid in Grille.
class TFenetresEditerEssai : public ICommandesFenetresAffichage {
 public:
  static constexpr const char* Nom = "Fenetres";
  explicit TFenetresEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(ActualiserCoursDeRessource)
  bool GrilleZoomExiste() const override { return Zoom; }
  TGrilleZoom GrilleCouranteZoom() const override { return Grille; }
  void DeselectionnerGrillesZoom() override { J.Noter("deselectionner"); }
  void MontrerSelectionGrillesZoom() override { J.Noter("montrerSelection"); }
  bool Zoom = false;
  // Read only as the answer of GrilleCouranteZoom; Zoom alone decides whether a grid is said to
  // exist, so a test sets both.
  TGrilleZoom Grille;
  TJournalEditer& J;
};

class TDialoguesEditerEssai : public ICommandesDialoguesCours {
 public:
  static constexpr const char* Nom = "Dialogues";
  explicit TDialoguesEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(AfficherGrilleStandard) EDITER_NOTER(SaisirSalles) EDITER_NOTER(SaisirRenseignementSelection)
  EDITER_NOTER(CreerCours) EDITER_NOTER(FusionnerCours)
  bool AfficherCoursComplexes(const TCommandeMenu& c, const std::vector<std::uint32_t>&) override {
    // Notes the item but not the list of courses, which already appears in the calculation step
    // that comes before it.
    return J.Noter(Nom, "AfficherCoursComplexes", c);
  }
  TJournalEditer& J;
};

// Gives the transformation command the two counts on which its messages depend, then notes the
// transformation itself as a separate operation, so a test can see whether the command went that
// far.
class TParametresEditerEssai : public ICommandesParametres {
 public:
  static constexpr const char* Nom = "Parametres";
  explicit TParametresEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(AffecterAHE) EDITER_NOTER(AffecterHD) EDITER_NOTER(TransformerCours)
  bool PreparerTransformationCours(const TCommandeMenu&, std::int32_t& nombre, std::int32_t& transformables) override {
    // The counts come back through the references, and the preparation always succeeds here. With
    // 5 selected and 3 transformable the command has to report 2 left out of 5; with 0
    // transformable it has to stop before TransformerCours.
    nombre = Nombre;
    transformables = Transformables;
    return true;
  }
  std::int32_t Nombre = 0, Transformables = 0;
  TJournalEditer& J;
};

class TFormesEditerEssai : public ICommandesFormesListes {
 public:
  static constexpr const char* Nom = "Formes";
  explicit TFormesEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(ChoisirFamille) EDITER_NOTER(ModifierDonneesVSProfesseurs)
  EDITER_NOTER(AffecterIdentifiantsProfesseurs) EDITER_NOTER(AffecterMotsDePasseAleatoires)
  TJournalEditer& J;
};

class TPrevisionEditerEssai : public ICommandesPrevision {
 public:
  static constexpr const char* Nom = "Prevision";
  explicit TPrevisionEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(ToutSelectionnerClassesPrev) EDITER_NOTER(ToutSelectionnerMEF) EDITER_NOTER(ModifierEffectifMEF)
  EDITER_NOTER(ModifierNiveauMEF) EDITER_NOTER(ModifierNiveauClassesPrev) EDITER_NOTER(ChoisirMEFClassesPrev)
  EDITER_NOTER(ModifierEffectifParClasseMEF) EDITER_NOTER(AffecterDisciplineRepartition)
  EDITER_NOTER(AffecterHSMaxRepartition) EDITER_NOTER(AffecterDisciplineSelectionRepartition)
  EDITER_NOTER(ModifierProfesseurSouhaite) EDITER_NOTER(ReporterProfesseursDansSouhaites)
  EDITER_NOTER(SupprimerProfesseursSouhaites) EDITER_NOTER(ModifierProfesseurPropose)
  EDITER_NOTER(VerrouillerProfesseursSelection) EDITER_NOTER(RegrouperPourUnProf)
  EDITER_NOTER(RepartirSurPlusieursProfs) EDITER_NOTER(EnleverDuRegroupement)
  EDITER_NOTER(LancerSimulationRepartition) EDITER_NOTER(AffecterProfsProposesAuxCours)
  EDITER_NOTER(SupprimerAlignementsSelectionnes) EDITER_NOTER(ConfirmerSuppressionAlignements)
  EDITER_NOTER(ActualiserFenetreAlignement) EDITER_NOTER(AlignerServices) EDITER_NOTER(AffecterProfesseursAlignement)
  EDITER_NOTER(SupprimerProfesseursAlignement) EDITER_NOTER(CreerCoursAlignement)
  bool FenetreAlignementOuverte() const override { return Alignement; }
  // Decides whether the alignment commands that depend on their window do anything: closed,
  // CmdAlignementSupprimerSelectionnes notes nothing; open, a successful removal is followed by a
  // refresh of that window.
  bool Alignement = false;
  TJournalEditer& J;
};

class TConseilsEditerEssai : public ICommandesConseilsRencontres {
 public:
  static constexpr const char* Nom = "Conseils";
  explicit TConseilsEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(MettreAJourRencontresSession) EDITER_NOTER(SelectionnerToutesRencontres)
  EDITER_NOTER(AjouterClasseSessionRencontre) EDITER_NOTER(CreerNouvelleRencontre)
  EDITER_NOTER(NettoyerRessourcesConvoquees) EDITER_NOTER(AjouterConseilListe) EDITER_NOTER(DupliquerSessionListe)
  EDITER_NOTER(ModifierCouleurListe) EDITER_NOTER(ModifierSessionRencontre) EDITER_NOTER(ModifierSessionConseils)
  EDITER_NOTER(ModifierPeriodeSessionRencontre) EDITER_NOTER(ModifierPeriodeSessionConseils)
  EDITER_NOTER(ModifierMatiereRencontres) EDITER_NOTER(ModifierDureeRencontres)
  EDITER_NOTER(ModifierPrioriteRencontres) EDITER_NOTER(SupprimerSessionRencontre) EDITER_NOTER(SupprimerRencontres)
  EDITER_NOTER(RecupererIndisposZoK) EDITER_NOTER(SupprimerParticipantsConseil) EDITER_NOTER(ModifierDureeConseils)
  EDITER_NOTER(ModifierDateClotureConseils) EDITER_NOTER(ModifierCouleurConseils) EDITER_NOTER(SupprimerConseils)
  EDITER_NOTER(ToutSelectionnerConseils) EDITER_NOTER(ToutSelectionnerParticipantsConseil)
  bool ListeConseilsAOperations() const override { return Operations; }
  // Changes the route of the same item: CmdModifierCouleur in the councils reaches
  // ModifierCouleurConseils while this is false and ModifierCouleurListe once it is true.
  bool Operations = false;
  TJournalEditer& J;
};

class TAbsencesEditerEssai : public ICommandesAbsences {
 public:
  static constexpr const char* Nom = "Absences";
  explicit TAbsencesEditerEssai(TJournalEditer& j) : J(j) {}
  EDITER_NOTER(ModifierStatutRemplacant) EDITER_NOTER(SupprimerAbsencesProfesseurs)
  TJournalEditer& J;
};

class TLettresEditerEssai : public ICommandesLettres {
 public:
  explicit TLettresEditerEssai(TJournalEditer& j) : J(j) {}
  bool ReinitialiserDestinatairesCourriers(const TCommandeMenu&, const std::vector<std::uint32_t>& eleves) override {
    std::string texte;
    for (const std::uint32_t n : eleves) texte += " " + std::to_string(n);
    // Written before the possible exception, so a failing reset still leaves a trace of the
    // students it was given.
    J.Noter("Lettres.ReinitialiserDestinatairesCourriers" + texte);
    if (Echoue) throw std::runtime_error("destinataires");
    return true;
  }
  bool Echoue = false;
  TJournalEditer& J;
};

#undef EDITER_NOTER

// The program as the Edit commands see it: the current display by its keys, the course
// sheet, the questions answered from a script (No when it is empty).
class TContexteEditerEssai : public IContexteCommandes {
 public:
  // Only binds the journal; the slots are built by the default member initialisers further down,
  // which already need J. That is why J is declared ahead of them.
  explicit TContexteEditerEssai(TJournalEditer& j) : J(j) {}
  TCommandesMenus& Commandes() override { return Slots; }
  TCommandesApplication& CommandesCommunes() override { return SlotsCommuns; }
  void Afficher(const std::string& texte, const std::string& titre) override {
    // The separator appears only with a title, so an expected line without it also checks that the
    // title is empty. A title made of one space stays visible as " |  " at the end of the line, as
    // in the transformation test.
    J.Noter("message " + texte + (titre.empty() ? "" : " | " + titre));
  }
  // Notes the question first, then takes the next scripted answer off the queue. Answers are used
  // up in the order of the questions, so a command that asks twice needs two of them.
  TReponseQuestion Demander(const std::string& texte, const std::string& titre, bool) override {
    J.Noter("question " + texte + (titre.empty() ? "" : " | " + titre));
    // Falling back on No means that a question the test did not foresee cannot start a change
    // unnoticed: the command stops and the expected lines no longer match.
    if (Reponses.empty()) return TReponseQuestion::Non;
    const TReponseQuestion r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  std::uint8_t TypeAffichageCourant() const override { return K; }
  std::uint8_t GenreAffichageCourant() const override { return G; }
  bool EstOngletCourant(std::string_view g, std::string_view o) const override {
    // Tests for a prefix, and the closing slash keeps tab names apart: with
    // "PREV/CLASSEPREV/LISTE" current, the tab CLASSEPREV matches but CLASSE would not. An empty
    // Affichage matches no tab.
    return Affichage.rfind(std::string(g) + "/" + std::string(o) + "/", 0) == 0;
  }
  bool EstAffichageCourant(std::string_view g, std::string_view o, std::string_view a) const override {
    // Compares all three parts, so two displays of one tab are told apart, such as the PLANNING
    // and CNASS displays of the councils.
    return Affichage == std::string(g) + "/" + std::string(o) + "/" + std::string(a);
  }
  bool FicheCouranteEst(std::string_view classe) const override { return Fiche == classe; }
  void ActiverAffichage(std::string_view onglet, std::string_view affichage) override {
    J.Noter("activer " + std::string(onglet) + "/" + std::string(affichage));
  }
  void ActualiserAffichages() override { J.Noter("affichages"); }
  void ActualiserAffichageCourant() override { J.Noter("affichageCourant"); }
  // Writes the genre of the refreshed list and drops the option; "liste 7" in the expectations is
  // the refresh of genre 7.
  void ActualiserListe(std::uint8_t genre, bool) override { J.Noter("liste " + std::to_string(genre)); }
  void ActualiserListeCourante(bool option) override { J.Noter(option ? "listeCourante option" : "listeCourante"); }
  void FocaliserListeCourante() override { J.Noter("focus"); }
  TNetBaseZoK* Base() override { return BaseEssai; }
  bool SemainesAnneeComplete() const override { return Annee; }
  std::string NomPeriodeCourante() const override { return "T1"; }
  // Answers the scripted list each time. RemplirFicheCours only notes its courses and does not
  // alter this list, so the starting selection stays the same from one launch to the next.
  std::vector<std::uint32_t> CoursFicheCours() const override { return Fiche7; }
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override {
    std::string texte;
    for (const std::uint32_t n : cours) texte += " " + std::to_string(n);
    J.Noter("remplir" + texte);
  }
  // A fixed pair, different from the numbers of the other sources, so "remplir 5 6" can only come
  // from the courses of the resource's window.
  std::vector<std::uint32_t> CoursDeRessource() const override { return {5, 6}; }
  void AfficherFicheCours() override { J.Noter("ficheCours"); }
  void CacherFicheCours() override { J.Noter("cacherFicheCours"); }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override {
    std::string texte;
    for (const std::uint32_t n : cours) texte += " " + std::to_string(n);
    J.Noter("fiches" + texte);
  }
  bool FicheCoursActive() const override { return FicheActive; }
  // Changes the flag without writing to the journal. The switch commands are therefore checked
  // through FicheCoursActive, and an empty journal shows that they do nothing else.
  void DefinirFicheCoursActive(bool active) override { FicheActive = active; }
  std::vector<std::uint32_t> SelectionDuGenre(std::uint8_t genre) const override {
    // Only genre 4 has a selection, courses of other genres getting an empty list; this gives the
    // mail recipients command both its normal case and its case with nothing to do.
    return genre == 4 ? std::vector<std::uint32_t>{4, 5} : std::vector<std::uint32_t>{};
  }
  // Hands out a copy of the function, so whatever the function has captured is shared with the
  // command for as long as it keeps that copy. An empty function stands for a display without a
  // list to customise.
  std::function<void()> MiseAJourColonnesListeCourante() override { return MiseAJourColonnes; }
  // Answering true tells the command that its work has been put off, and it must then stop: the
  // expected journal holds the deferral and no creation. When false, nothing is noted.
  bool DifererCommande(std::string_view, const TElementMenu& e) override {
    if (Differer) J.Noter("differer " + e.Nom);
    return Differer;
  }
  std::int32_t EditerTraductions(std::string_view formulaire) override {
    J.Noter("formulaire " + std::string(formulaire));
    // Zero counts as not confirmed and 1 as confirmed for the MORVANE groups, so by default the
    // form is opened and nothing is generated.
    return Confirmation;
  }
  std::uint32_t CoursCourant() const override { return 7; }
  void PositionnerCours(std::uint32_t cours) override { J.Noter("surCours " + std::to_string(cours)); }

  TJournalEditer& J;
  // The plain pointers are kept so that tests can set the fields of each slot, but Slots takes
  // ownership of the objects and deletes them; nothing else may. Members are initialised in the
  // order of declaration, so Donnees has to stay above Listes, which is built from it.
  TDonneesEditerEssai* Donnees = new TDonneesEditerEssai(J);
  TListesEditerEssai* Listes = new TListesEditerEssai(J, *Donnees);
  TExtractionsEditerEssai* Extractions = new TExtractionsEditerEssai(J);
  TParametresEditerEssai* Parametres = new TParametresEditerEssai(J);
  TPrevisionEditerEssai* Prevision = new TPrevisionEditerEssai(J);
  TConseilsEditerEssai* Conseils = new TConseilsEditerEssai(J);
  TLettresEditerEssai* Lettres = new TLettresEditerEssai(J);
  TFenetresEditerEssai* Fenetres = new TFenetresEditerEssai(J);
  // Built on the spot by a lambda that reads the pointers declared above, so it must remain after
  // them: moved higher, it would take over pointers not yet set. The slots that no test adjusts
  // are created directly here, without a pointer kept aside.
  TCommandesMenus Slots = [this] {
    TCommandesMenus s;
    s.Donnees.reset(Donnees);
    s.Listes.reset(Listes);
    s.Extractions.reset(Extractions);
    s.Parametres.reset(Parametres);
    s.Prevision.reset(Prevision);
    s.ConseilsRencontres.reset(Conseils);
    s.Lettres.reset(Lettres);
    s.Calcul = std::make_unique<TCalculEditerEssai>(J, *Donnees);
    s.FenetresAffichage.reset(Fenetres);
    s.DialoguesCours = std::make_unique<TDialoguesEditerEssai>(J);
    s.FormesListes = std::make_unique<TFormesEditerEssai>(J);
    s.Absences = std::make_unique<TAbsencesEditerEssai>(J);
    return s;
  }();
  TCommandesApplication SlotsCommuns;
  // The starting display of each test: type 4, genre 2. Many tests change only the genre and rely
  // on the type staying at 4.
  std::uint8_t K = 4, G = 2;
  std::string Affichage, Fiche;  // "group/tab/display"; the class of the current display's window
  // Emptied as questions are asked, so a test refills it before each launch that should be
  // answered with Yes.
  std::deque<TReponseQuestion> Reponses;
  std::vector<std::uint32_t> Fiche7;  // the courses of the course sheet
  // By default the whole year is shown, the course sheet is active and commands run at once.
  bool Annee = true, FicheActive = true, Differer = false;
  std::int32_t Confirmation = 0;
  std::function<void()> MiseAJourColonnes;
  // Null in the tests that only watch the journal; the transaction fixture sets it to a real base.
  TNetBaseZoK* BaseEssai = nullptr;
};

class CommandesEditer : public ::testing::Test {
 protected:
  // The handlers work on the fixture's own context, so a field changed between two launches is
  // seen by the next one without declaring the commands again.
  void SetUp() override { DeclarerCommandesEditer(gestionnaires, contexte); }
  // The published resource genre lives outside the fixture, which is otherwise rebuilt for each
  // test. Without this reset, a test that publishes true would change the result of the tests that
  // follow it.
  void TearDown() override { PublierGenreRessource(false); }
  // Runs the item's handler (whatever the rules made of the item), and answers the journal.
  std::vector<std::string> Lancer(const std::string& nom) {
    // Cleared on entry and not on exit, so the lines returned belong to one launch, and
    // journal.Lignes can still be read after a handler has raised.
    journal.Lignes.clear();
    const TElementMenu& e = modele.Item(nom);
    const TGestionnaireMenu* g = gestionnaires.Trouver(e.Gestionnaire);
    // ADD_FAILURE is used because the ASSERT macros need a function returning void. The test goes
    // on with an empty journal, and the message names the item and the handler that was looked
    // for.
    if (g == nullptr) ADD_FAILURE() << nom << " has no handler " << e.Gestionnaire;
    else (*g)(e);
    return journal.Lignes;
  }
  // The expectations look up the same keys as the commands, so they hold whatever wording or
  // language the texts have.
  static std::string T(std::string_view cle) { return TexteTraduit(cle); }

  // The order of these members matters: the context binds to the journal, so the journal is
  // created before it and destroyed after it.
  TModeleMenus modele = CreerModeleMenus();
  TGestionnairesMenus gestionnaires;
  TJournalEditer journal;
  TContexteEditerEssai contexte{journal};
};

using Lignes = std::vector<std::string>;

// Every item of the Edit menu with a handler finds it among the Edit commands, but the course
// state items (the Locks menu's handler) and the drop-down's own; "Trier les matières", which
// has no command, says so.
TEST_F(CommandesEditer, ChaqueElementDuMenuEditerASonGestionnaire) {
  // Walks the menu with a stack of names instead of recursion, and collects the items without a
  // handler so that one run reports them together.
  std::vector<std::string> aVoir{"Editer1"}, manquants;
  while (!aVoir.empty()) {
    const TElementMenu& e = modele.Item(aVoir.back());
    // The name can be dropped at once, because the item was already looked up and belongs to the
    // model, not to the stack.
    aVoir.pop_back();
    // Done before the filter on the next line: a submenu without a handler of its own is skipped
    // by that filter, yet its children still have to be visited.
    aVoir.insert(aVoir.end(), e.Enfants.begin(), e.Enfants.end());
    if (e.Gestionnaire.empty() || e.Gestionnaire == "SortieEditionListe" || e.Gestionnaire == "CmdModifierEtatCours") continue;
    if (gestionnaires.Trouver(e.Gestionnaire) == nullptr) manquants.push_back(e.Nom + " (" + e.Gestionnaire + ")");
  }
  EXPECT_TRUE(manquants.empty()) << ::testing::PrintToString(manquants);
  // Here the handler exists but has no operation behind it; the one expected line is the message,
  // so no slot may have been reached.
  EXPECT_EQ(Lancer("CmdAlignementTrierMatiere"), Lignes{"message " + MessageCommandeNonDisponible(modele.Item("CmdAlignementTrierMatiere"))});
}

// The delegating rows: the operation each item reaches, with its mode and kind, by the
// current work group, display, window or genre; what follows it.
TEST_F(CommandesEditer, ChaqueLigneAtteintSonOperation) {
  // One launch and the journal it must give, compared whole: an extra refresh or a missing one
  // fails the row as surely as a wrong operation. An empty list means that the command must do
  // nothing in that display.
  struct Cas {
    const char* Item;
    std::uint8_t K, G;
    const char* Affichage;
    Lignes Attendu;
    const char* Fiche = "";
  };
  // Several items come back with another display on purpose. CmdSupprimerSelectionPourRencontre
  // removes sessions in RENC/SESS/LISTE, meetings in RENC/RENC/LISTE and nothing for type 4, genre
  // 2. CmdRecupIndisposZoK has the same type and genre twice and differs only by the window class.
  const std::vector<Cas> cas = {
      {"CmdModifierSalleProfRencontre", 11, 2, "", {"Listes.ModifierSalleProfRencontre CmdModifierSalleProfRencontre 0 0"}},
      {"CmdSelectionnerRencontres", 11, 12, "", {"Conseils.SelectionnerToutesRencontres CmdSelectionnerRencontres 0 0", "focus"}},
      {"CmdRessourcesConvoquees", 11, 12, "", {"Conseils.NettoyerRessourcesConvoquees CmdRessourcesConvoquees 0 0"}},
      {"CmdAjouterConseil", 10, 10, "", {}},  // the councils' list offers no operations
      {"CmdModifierDebutSession", 11, 11, "RENC/SESS/LISTE",
       {"Conseils.ModifierSessionRencontre CmdModifierDebutSession 1 0", "affichages"}},
      {"CmdModifierDureeSession", 10, 10, "", {"Conseils.ModifierSessionConseils CmdModifierDureeSession 2 0"}},
      {"CmdModifierDureeRencontres", 11, 11, "", {"Conseils.ModifierSessionRencontre CmdModifierDureeRencontres 3 0", "affichages"}},
      {"CmdModifierPeriodeSession", 10, 10, "", {"Conseils.ModifierPeriodeSessionConseils CmdModifierPeriodeSession 0 0"}},
      {"CmdModifierNbMaxConseils", 10, 10, "", {"Conseils.ModifierSessionConseils CmdModifierNbMaxConseils 3 0"}},
      {"CmdModifierPrioriteRencontre", 11, 12, "", {"Conseils.ModifierPrioriteRencontres CmdModifierPrioriteRencontre -1 -1"}},
      {"CmdSupprimerSelectionPourRencontre", 11, 11, "RENC/SESS/LISTE",
       {"Conseils.SupprimerSessionRencontre CmdSupprimerSelectionPourRencontre 0 0"}},
      {"CmdSupprimerSelectionPourRencontre", 11, 12, "RENC/RENC/LISTE",
       {"Conseils.SupprimerRencontres CmdSupprimerSelectionPourRencontre 0 0"}},
      {"CmdSupprimerSelectionPourRencontre", 4, 2, "", {}},
      {"CmdGrilleStandard", 4, 3, "", {"Dialogues.AfficherGrilleStandard CmdGrilleStandard 1 0"}},
      {"CmdRecupIndisposZoK", 10, 2, "", {}},
      {"CmdRecupIndisposZoK", 10, 2, "", {"Conseils.RecupererIndisposZoK CmdRecupIndisposZoK 0 0"}, "TFicheAffichageIndispoProf"},
      {"CmdModifierDuree2", 10, 10, "", {"Conseils.ModifierDureeConseils CmdModifierDuree2 0 0"}},
      {"CmdModifierDuree", 4, 7, "", {"Listes.ModifierDureeCours CmdModifierDuree 0 0"}},
      {"CmdModifierCouleur", 10, 10, "", {"Conseils.ModifierCouleurConseils CmdModifierCouleur 0 0", "affichageCourant"}},
      {"CmdAffecterCouleur", 4, 1, "", {"Listes.ModifierCouleurMatieres CmdAffecterCouleur 0 0", "affichageCourant"}},
      {"CmdAffecterCouleur", 4, 2, "", {}},
      // The Tag alone chooses the room window's mode.
      {"CmdModifierCapaciteSalle", 4, 6, "", {"Dialogues.SaisirSalles CmdModifierCapaciteSalle 1 0", "affichages"}},
      {"CmdModifierNombreSalle", 4, 6, "", {"Dialogues.SaisirSalles CmdModifierNombreSalle 0 0", "affichages"}},
      {"CmdAffecterlesdemipensions", 4, 3, "", {"Listes.AffecterDemiPensionsClasses CmdAffecterlesdemipensions 0 0"}},
      {"CmdAffecterlesdemipensions", 4, 2, "", {"Listes.AffecterDemiPensionsProfesseurs CmdAffecterlesdemipensions 0 0"}},
      {"CmdAffecterlesdemipensions", 4, 4, "", {}},
      {"CmdAffecterAbreviation", 4, 2, "", {"Dialogues.SaisirRenseignementSelection CmdAffecterAbreviation 1 0"}},
      {"CmdAffecterRenseignement", 4, 2, "", {"Dialogues.SaisirRenseignementSelection CmdAffecterRenseignement 0 0"}},
      {"CmdModifierMDPIdentique", 4, 2, "", {"Dialogues.SaisirRenseignementSelection CmdModifierMDPIdentique 2 0"}},
      {"CmdAffecterAHE", 4, 2, "", {"Parametres.AffecterAHE CmdAffecterAHE 1 0"}},
      {"CmdAffecterUneDiscipline", 6, 2, "", {"Prevision.AffecterDisciplineRepartition CmdAffecterUneDiscipline 0 0"},
       "TFicheRepartitionParProfesseur"},
      {"CmdAffecterUneDiscipline2", 4, 2, "", {"Listes.AffecterDisciplineSelection CmdAffecterUneDiscipline2 0 0"}},
      {"CmdAffecterHSMax", 6, 9, "", {"Prevision.AffecterHSMaxRepartition CmdAffecterHSMax 0 0"}},
      {"CmdAffecterEffectif", 2, 8, "", {"Prevision.ModifierEffectifMEF CmdAffecterEffectif 0 0"}},
      {"CmdAffecterEffectif", 2, 15, "PREV/CLASSEPREV/LISTE", {"Prevision.ChoisirMEFClassesPrev CmdAffecterEffectif 0 0"}},
      {"CmdAffecterEffectif", 4, 3, "", {"Listes.AffecterEffectifSelection CmdAffecterEffectif 0 0"}},
      {"CmdAffecterNiveau", 1, 15, "PRER/CLASSEPREV/LISTE", {"Prevision.ModifierNiveauClassesPrev CmdAffecterNiveau 0 0"}},
      {"CmdAffecterMEF", 4, 3, "", {"Listes.AffecterMEFClasses CmdAffecterMEF 0 0"}},
      {"CmdModifierDateGrade", 4, 2, "", {"Formes.ModifierDonneesVSProfesseurs CmdModifierDateGrade 2 1"}},
      {"CmdModifierSupport", 4, 2, "", {"Formes.ModifierDonneesVSProfesseurs CmdModifierSupport 11 0"}},
      {"CmdAffecterLoginNomPrenom", 4, 2, "", {"Formes.AffecterIdentifiantsProfesseurs CmdAffecterLoginNomPrenom 1 0"}},
      {"CmdAffecterLoginAleatoire", 4, 2, "", {"Formes.AffecterIdentifiantsProfesseurs CmdAffecterLoginAleatoire 2 0"}},
      {"CmdModifierMDPAleatoire", 4, 2, "", {"Formes.AffecterMotsDePasseAleatoires CmdModifierMDPAleatoire 0 0"}},
      {"CmdModifierEffectifParClasseMEF", 2, 8, "", {"Prevision.ModifierEffectifParClasseMEF CmdModifierEffectifParClasseMEF 0 0"}},
      {"CmdReinitialiserContraintesMatieres", 4, 1, "",
       {"Donnees.ReinitialiserContraintesMatieres CmdReinitialiserContraintesMatieres 0 0", "affichageCourant"}},
      {"CmdSupprimerAbsenceProfesseur", 8, 2, "", {"Absences.SupprimerAbsencesProfesseurs CmdSupprimerAbsenceProfesseur 0 0"}},
      {"CmdGenererSalles", 4, 6, "", {"activer SALLE/GROUPE"}},
      {"CmdRetablirGroupe", 4, 6, "", {"Donnees.RetablirGroupeSalles CmdRetablirGroupe 0 6"}},
      {"cmdToutslectionnerlistecours", 4, 7, "ZOKANNUEL/COURS/LISTE",
       {"Listes.ToutSelectionnerCoursListe cmdToutslectionnerlistecours 0 0", "focus"}},
      {"cmdToutslectionnerlistecours", 4, 2, "ZOK/PROF/LISTE", {}},
      {"CmdDesaffecterCoEnseignement", 4, 7, "", {"Listes.AffecterCoEnseignement CmdDesaffecterCoEnseignement 0 0"}},
      {"CmdModifierStatusExportationMorVane", 4, 7, "", {"Listes.ModifierStatutExportationMorVane CmdModifierStatusExportationMorVane 0 0"}},
      {"CmdImprimerSeances", 4, 7, "", {"Listes.ImprimerSeancesCours CmdImprimerSeances 0 0"}},
      {"CmdImprimerMonoBlocParties", 4, 7, "", {"Listes.ImprimerSeancesCours CmdImprimerMonoBlocParties 5 0"}},
      {"CmdImprimerMonoBlocGroupes", 4, 7, "", {"Listes.ImprimerSeancesCours CmdImprimerMonoBlocGroupes 3 0"}},
      {"CmdImprimerMonoBlocAucun", 4, 7, "", {"Listes.ImprimerSeancesCours CmdImprimerMonoBlocAucun 1 0"}},
      {"CmdSuprimerCours", 10, 10, "", {"Conseils.SupprimerConseils CmdSuprimerCours 0 0"}},
      {"CmdSuprimerCours", 4, 7, "", {"Listes.SupprimerCours CmdSuprimerCours 0 0"}},
      {"CmdVerouillerProfs", 6, 9, "", {"Prevision.VerrouillerProfesseursSelection CmdVerouillerProfs 0 0"}},
      {"cmdEnleverLesPartiesDesCours", 4, 7, "", {"Listes.EnleverRessourcesCours cmdEnleverLesPartiesDesCours 0 3"}},
      {"cmdEnleverlesSallesDesCours", 4, 7, "", {"Listes.EnleverRessourcesCours cmdEnleverlesSallesDesCours 0 4"}},
      {"CmdNommerRegroupement", 4, 7, "", {"Donnees.NommerRegroupement CmdNommerRegroupement 0 0"}},
      {"CmdAlignementSupprimerSelectionnes", 3, 9, "", {}},  // no alignment window
      {"CmdSupprimerAlignementToutNiveau", 3, 9, "", {"Prevision.ConfirmerSuppressionAlignements CmdSupprimerAlignementToutNiveau 0 0"}},
      {"CmdAlignementCreerCoursNiveau", 3, 9, "", {"Prevision.CreerCoursAlignement CmdAlignementCreerCoursNiveau 1 0"}},
  };
  // Each row sets the four fields again, including the empty ones, so no display or window class
  // is carried over from the row before.
  for (const Cas& c : cas) {
    contexte.K = c.K;
    contexte.G = c.G;
    contexte.Affichage = c.Affichage;
    contexte.Fiche = c.Fiche;
    // The casts make the message show numbers; an eight-bit value would be printed as a character.
    EXPECT_EQ(Lancer(c.Item), c.Attendu) << c.Item << " K " << int(c.K) << " G " << int(c.G) << " " << c.Affichage;
  }

  // The councils' list with its own operations; the alignment window open, refreshed after a
  // removal that was confirmed; a resource genre found at the last menu refresh.
  contexte.Conseils->Operations = true;
  // The loop left the type and genre of its last row, 3 and 9, so both are set again for the
  // checks on the councils.
  contexte.K = contexte.G = 10;
  EXPECT_EQ(Lancer("CmdDupliquerSession"), Lignes{"Conseils.DupliquerSessionListe CmdDupliquerSession 0 0"});
  EXPECT_EQ(Lancer("CmdModifierCouleur"), (Lignes{"Conseils.ModifierCouleurListe CmdModifierCouleur 0 0", "affichageCourant"}));
  contexte.Prevision->Alignement = true;
  // The refresh runs with the item, mode and kind of the removal, here 1 0, since both steps
  // receive the same command.
  EXPECT_EQ(Lancer("CmdSupprimerAlignementNiveau"),
            (Lignes{"Prevision.ConfirmerSuppressionAlignements CmdSupprimerAlignementNiveau 1 0",
                    "Prevision.ActualiserFenetreAlignement CmdSupprimerAlignementNiveau 1 0"}));
  // The removal is still noted but now answers false, as if refused, and the refresh of the window
  // must not follow.
  journal.Reussite = false;
  EXPECT_EQ(Lancer("CmdSupprimerAlignementToutNiveau"),
            Lignes{"Prevision.ConfirmerSuppressionAlignements CmdSupprimerAlignementToutNiveau 0 0"});
  journal.Reussite = true;
  PublierGenreRessource(true);
  // The type and genre are still 10 here, so it is the published resource genre that opens the way
  // to the list operation.
  EXPECT_EQ(Lancer("CmdAffecterHSMax2"), Lignes{"Listes.AffecterHSMaxSelection CmdAffecterHSMax2 0 0"});

  // The rows whose operation the display does not choose (the alignment window open).
  contexte.Prevision->Alignement = true;
  // Each of these must give exactly one line, without a refresh after it. Read together with the
  // table above, ModifierDonneesVSProfesseurs receives the modes 1 to 11, one for each item, and
  // kind 1 goes with the modes 2, 4, 6 and 8, whose items concern dates.
  for (const auto& [item, attendu] : std::vector<std::pair<const char*, std::string>>{
      {"CmdMAJRencontreSession", "Conseils.MettreAJourRencontresSession CmdMAJRencontreSession 0 0"},
      {"CmdAjoutClasseRencontre", "Conseils.AjouterClasseSessionRencontre CmdAjoutClasseRencontre 0 0"},
      {"CmdCreerNouvelleRencontre", "Conseils.CreerNouvelleRencontre CmdCreerNouvelleRencontre 0 0"},
      {"CmdModifierMatiereRencontre", "Conseils.ModifierMatiereRencontres CmdModifierMatiereRencontre 0 0"},
      {"CmdModifierDureeRencontre", "Conseils.ModifierDureeRencontres CmdModifierDureeRencontre 0 0"},
      {"CmdSupprimerLesPersonnelsConseils", "Conseils.SupprimerParticipantsConseil CmdSupprimerLesPersonnelsConseils 0 0"},
      {"CmdModifierDateCloture", "Conseils.ModifierDateClotureConseils CmdModifierDateCloture 0 0"},
      {"CmdModifierSiteSalle", "Listes.ModifierSiteSelection CmdModifierSiteSalle 0 0"},
      {"CmdAffecterCivilite", "Listes.AffecterCiviliteSelection CmdAffecterCivilite 0 0"},
      {"CmdAffecterApportSelection", "Listes.AffecterApportProfesseurs CmdAffecterApportSelection 0 0"},
      {"CmdAffecterHD", "Parametres.AffecterHD CmdAffecterHD 1 0"},
      {"CmdAffecterPoidsPedagogique", "Donnees.AfficherPoidsMatieres CmdAffecterPoidsPedagogique 0 0"},
      {"CmdModifierStatut", "Listes.ModifierStatutProfesseurs CmdModifierStatut 0 0"},
      {"CmdAffecterPPClasses", "Listes.AfficherClassesVuesParProf CmdAffecterPPClasses 0 0"},
      {"CmdAffecterProfPrincipal", "Listes.AffecterProfPrincipal CmdAffecterProfPrincipal 0 0"},
      {"CmdAffecterEtablissement", "Listes.AffecterEtablissementClasses CmdAffecterEtablissement 0 0"},
      {"CmdModifierStatutRemplacant2", "Absences.ModifierStatutRemplacant CmdModifierStatutRemplacant2 0 0"},
      {"CmdModifierCodeGrade", "Formes.ModifierDonneesVSProfesseurs CmdModifierCodeGrade 1 0"},
      {"CmdModifierEchelonGrade", "Formes.ModifierDonneesVSProfesseurs CmdModifierEchelonGrade 3 0"},
      {"CmdModifierDateEchelon", "Formes.ModifierDonneesVSProfesseurs CmdModifierDateEchelon 4 1"},
      {"CmdModifierModaliteAffectation", "Formes.ModifierDonneesVSProfesseurs CmdModifierModaliteAffectation 5 0"},
      {"CmdModifierDateAffectation", "Formes.ModifierDonneesVSProfesseurs CmdModifierDateAffectation 6 1"},
      {"CmdModifierModaliteService", "Formes.ModifierDonneesVSProfesseurs CmdModifierModaliteService 7 0"},
      {"CmdModifierDateInspection", "Formes.ModifierDonneesVSProfesseurs CmdModifierDateInspection 8 1"},
      {"CmdModifierFonction", "Formes.ModifierDonneesVSProfesseurs CmdModifierFonction 9 0"},
      {"CmdModifierNatureSupport", "Formes.ModifierDonneesVSProfesseurs CmdModifierNatureSupport 10 0"},
      {"CmdAffecterLoginNom", "Formes.AffecterIdentifiantsProfesseurs CmdAffecterLoginNom 0 0"},
      {"CmdModifierClasse", "Listes.ModifierClasseEleves CmdModifierClasse 0 0"},
      {"CmdModifierRegime", "Listes.ModifierRegimeEleves CmdModifierRegime 0 0"},
      {"CmdModifierRegimeSortie", "Listes.ModifierRegimeSortieEleves CmdModifierRegimeSortie 0 0"},
      {"CmdModifiercalendrierClasses", "Listes.ModifierDecoupageClasses CmdModifiercalendrierClasses 0 0"},
      {"CmdModifierElevesParGroupeMatiere", "Listes.ModifierEffectifParGroupeMatieres CmdModifierElevesParGroupeMatiere 0 0"},
      {"CmdModifierMatierePref", "Listes.ModifierMatierePreferentielle CmdModifierMatierePref 0 0"},
      {"CmdRemplirGroupes", "Listes.RemplirGroupesAutomatiquement CmdRemplirGroupes 0 0"},
      {"CmdRetablirLiensParDefaut", "Donnees.RetablirLiensParDefaut CmdRetablirLiensParDefaut 0 0"},
      {"CmdSupprimerElevesDesParties", "Donnees.SupprimerElevesDesParties CmdSupprimerElevesDesParties 0 0"},
      {"CmdSupprimerSelection", "Listes.SupprimerSelection CmdSupprimerSelection 0 0"},
      {"CmdLibererSelectionSalle", "Listes.LibererSallesSelection CmdLibererSelectionSalle 0 0"},
      {"CmdSupprimerNomGroupe", "Listes.SupprimerNomGroupe CmdSupprimerNomGroupe 0 0"},
      {"CmdDupliquerCours", "Listes.DupliquerCours CmdDupliquerCours 0 0"},
      {"CmdFusionnerSelection", "Dialogues.FusionnerCours CmdFusionnerSelection 0 0"},
      {"CmdModifierPeriodeSiPossible", "Listes.ModifierPeriodeCours CmdModifierPeriodeSiPossible 0 0"},
      {"CmdModifierDomainesSiPossible", "Listes.ModifierDomainesCours CmdModifierDomainesSiPossible 0 0"},
      {"CmdModifierSite", "Listes.ModifierSiteCours CmdModifierSite 0 0"},
      {"CmdModifierDiscipline", "Listes.ModifierDisciplineCours CmdModifierDiscipline 0 0"},
      {"CmdModifierAlternance", "Listes.ModifierAlternanceCours CmdModifierAlternance 0 0"},
      {"CmdModifierModalite", "Listes.ModifierModaliteCours CmdModifierModalite 0 0"},
      {"CmdModifierPonderation", "Listes.ModifierPonderationCours CmdModifierPonderation 0 0"},
      {"CmdModifierLibelleCours", "Listes.ModifierLibelleCours CmdModifierLibelleCours 0 0"},
      {"CmdAffecterCoEnseignement", "Listes.AffecterCoEnseignement CmdAffecterCoEnseignement 1 0"},
      {"CmdImpressionSeancesProfs", "Listes.ImprimerSeancesProfs CmdImpressionSeancesProfs 0 0"},
      {"CmdAffecterDisciplineRepart", "Prevision.AffecterDisciplineSelectionRepartition CmdAffecterDisciplineRepart 0 0"},
      {"CmdModifierProfesseurSouhaite", "Prevision.ModifierProfesseurSouhaite CmdModifierProfesseurSouhaite 0 0"},
      {"CmdMettreLesProfesseursDesCoursDansSouhaites", "Prevision.ReporterProfesseursDansSouhaites CmdMettreLesProfesseursDesCoursDansSouhaites 0 0"},
      {"CmdEnleverLesProfesseursSouhaites", "Prevision.SupprimerProfesseursSouhaites CmdEnleverLesProfesseursSouhaites 0 0"},
      {"CmdModifierProfesseurPropose", "Prevision.ModifierProfesseurPropose CmdModifierProfesseurPropose 0 0"},
      {"CmdRegrouperPourUnProf", "Prevision.RegrouperPourUnProf CmdRegrouperPourUnProf 0 0"},
      {"CmdRepartirSurPlusieursProfs", "Prevision.RepartirSurPlusieursProfs CmdRepartirSurPlusieursProfs 0 0"},
      {"CmdEnleverDuRegroupement", "Prevision.EnleverDuRegroupement CmdEnleverDuRegroupement 0 0"},
      {"CmdLancerSimulationRepartition", "Prevision.LancerSimulationRepartition CmdLancerSimulationRepartition 0 0"},
      {"CmdAffecterProfsProposesAuxCours", "Prevision.AffecterProfsProposesAuxCours CmdAffecterProfsProposesAuxCours 0 0"},
      {"CmdModifierNomGroupe", "Donnees.ModifierNomGroupe CmdModifierNomGroupe 0 0"},
      {"CmdAlignerService", "Prevision.AlignerServices CmdAlignerService 1 0"},
      {"CmdAlignementAffecterProfesseur", "Prevision.AffecterProfesseursAlignement CmdAlignementAffecterProfesseur 1 0"},
      {"CmdAlignementSupprimerProfesseurSel", "Prevision.SupprimerProfesseursAlignement CmdAlignementSupprimerProfesseurSel 0 0"},
      {"CmdAlignementSupprimerProfesseurNiveau", "Prevision.SupprimerProfesseursAlignement CmdAlignementSupprimerProfesseurNiveau 1 0"},
      {"CmdAlignementCreerCoursTousNiveaux", "Prevision.CreerCoursAlignement CmdAlignementCreerCoursTousNiveaux 0 0"},
       })
    EXPECT_EQ(Lancer(item), Lignes{attendu}) << item;
}

// Select all by the current display: nothing on the meeting sessions tab; the councils or
// their participants in the council group; MEF, weights, subjects, students by tab.
TEST_F(CommandesEditer, ToutSelectionnerSuitLAffichageCourant) {
  // Two of the pairs of rows share their type and genre and differ only by the display, which
  // shows that the display decides: 10, 10 with PLANNING or CNASS, and 6, 9 with ZOK/REPAR or
  // SERV/SERV.
  struct Cas {
    std::uint8_t K, G;
    const char* Affichage;
    const char* Operation;  // empty: nothing at all
  };
  for (const Cas& c : std::vector<Cas>{
           {11, 11, "RENC/SESS/LISTE", ""},
           {11, 2, "RENC/PROF/LISTE", "Listes.ToutSelectionnerRessources"},
           {11, 17, "RENC/RESP/LISTE", "Listes.ToutSelectionnerResponsables"},
           {10, 10, "CONS/CONS/PLANNING", "Conseils.ToutSelectionnerConseils"},
           {10, 2, "CONS/PROF/LISTE", "Conseils.ToutSelectionnerParticipantsConseil"},
           {10, 10, "CONS/CONS/CNASS", ""},
           {2, 15, "PREV/CLASSEPREV/LISTE", "Prevision.ToutSelectionnerClassesPrev"},
           {4, 8, "ZOK/MEF/LISTE", "Prevision.ToutSelectionnerMEF"},
           {5, 1, "ZOKANNUEL/MAT/POIDS", "Donnees.ToutSelectionnerPoidsMatieres"},
           {4, 1, "ZOK/MAT/LISTE", "Listes.ToutSelectionnerMatieres"},
           {4, 4, "ZOK/ELEVE/LISTE", "Listes.ToutSelectionnerEleves"},
           {6, 9, "ZOK/REPAR/LISTE", "Listes.ToutSelectionnerRessources"},
           {6, 9, "SERV/SERV/LISTE", ""},
       }) {
    contexte.K = c.K;
    contexte.G = c.G;
    contexte.Affichage = c.Affichage;
    // The selection is declared off the grid before the operation and the list gets the focus
    // after it. When no operation is expected the journal must be entirely empty, so the command
    // may not even touch the grid flag before giving up.
    const Lignes attendu = *c.Operation ? Lignes{"horsGrille", std::string(c.Operation) + " CmdToutSelectionner 0 0", "focus"} : Lignes{};
    EXPECT_EQ(Lancer("CmdToutSelectionner"), attendu) << c.Affichage;
  }
}

// A family for the selection: courses without a course family show nothing; subjects without
// one say so; teachers sorted on column 4 are sorted again after the choice.
TEST_F(CommandesEditer, AffecterFamilleSelonLesFamillesDeLaBase) {
  // Genre 7 has no family in the empty set, and the command must stay silent where genre 1 gives a
  // message.
  contexte.G = 7;
  EXPECT_EQ(Lancer("CmdAffecterFamille"), Lignes{});
  contexte.G = 1;
  // The two texts are joined without a separator, so the first one has to end with its own space;
  // the next check looks for " les " before the subject's name to make sure of it.
  EXPECT_EQ(Lancer("CmdAffecterFamille"), Lignes{"message " + T("FicRessoFamillesNonCreeesPourLes") + T("FicRessoMatiere")});
  EXPECT_NE(journal.Lignes[0].find(" les " + T("FicRessoMatiere")), std::string::npos) << journal.Lignes[0];  // one sentence
  contexte.G = 2;
  contexte.Donnees->Familles = {2};
  contexte.Listes->TriProfesseurs = 4;
  // The sort comes before the refresh, so the list is redrawn in its new order. Here 0 2 on both
  // operations is mode 0 and genre 2.
  EXPECT_EQ(Lancer("CmdAffecterFamille"),
            (Lignes{"Formes.ChoisirFamille CmdAffecterFamille 0 2", "Listes.TrierListe CmdAffecterFamille 0 2", "listeCourante"}));
  // Column 5 does not depend on the family: no sort is expected, but the refresh still is.
  contexte.Listes->TriProfesseurs = 5;
  EXPECT_EQ(Lancer("CmdAffecterFamille"), (Lignes{"Formes.ChoisirFamille CmdAffecterFamille 0 2", "listeCourante"}));
}

// The daily limits: the teachers sorted on the columns 22 to 26 and the classes on 9, 10, 24
// or 25 are sorted again in their tabs.
TEST_F(CommandesEditer, LimitesQuotidiennesRetrientLaListe) {
  contexte.Affichage = "ZOK/PROF/LISTE";
  // 24 lies between 22 and 26, so the sort of genre 2 must come between the change of the limits
  // and the refresh.
  contexte.Listes->TriProfesseurs = 24;
  EXPECT_EQ(Lancer("CmdMaximumDemiJTravail"),
            (Lignes{"Donnees.ModifierJoursGarantis CmdMaximumDemiJTravail 3 0", "Listes.TrierListe CmdMaximumDemiJTravail 0 2",
                    "listeCourante"}));
  // 21 is just below the first column concerned and checks the lower bound: the limits change and
  // the list is refreshed without a sort.
  contexte.Listes->TriProfesseurs = 21;
  EXPECT_EQ(Lancer("CmdAffecterMaxHeures"), (Lignes{"Donnees.ModifierJoursGarantis CmdAffecterMaxHeures 1 0", "listeCourante"}));
  contexte.Affichage = "ZOKANNUEL/CLA/LISTE";
  // In the classes tab it is the classes' column that counts; the teachers' one is still 21 and
  // plays no part, and the sort is noted with genre 3.
  contexte.Listes->TriClasses = 25;
  EXPECT_EQ(Lancer("CmdDemiJournee"),
            (Lignes{"Donnees.ModifierJoursGarantis CmdDemiJournee 4 0", "Listes.TrierListe CmdDemiJournee 0 3", "listeCourante"}));
}

// The list editor: council sessions give the list kind 32; the services genre and a selection
// record without a list nothing; the update it is given is released once it closes, also when
// it fails.
TEST_F(CommandesEditer, PersonnaliserLaListeCourante) {
  // The shared pointer serves as a probe: its value counts the calls of the update, and its use
  // count tells how many copies of the update are still alive.
  auto liste = std::make_shared<int>(0);
  contexte.MiseAJourColonnes = [liste] { ++*liste; };
  contexte.G = 10;
  // The kind passed to the editor is 32 and not the current genre 10, so the list of sessions is
  // told apart from the genre it is shown under.
  EXPECT_EQ(Lancer("CmdPersonnalisationDesListes"), Lignes{"Listes.PersonnaliserListe CmdPersonnalisationDesListes 0 32"});
  EXPECT_EQ(*liste, 1);
  contexte.G = 9;
  EXPECT_EQ(Lancer("CmdPersonnalisationDesListes"), Lignes{});
  contexte.G = 2;
  contexte.MiseAJourColonnes = [liste] { ++*liste; };
  contexte.Listes->EditeurEchoue = true;
  EXPECT_THROW(Lancer("CmdPersonnalisationDesListes"), std::runtime_error);
  // Drops the context's own copy, so a count above 1 on the next line could only come from a copy
  // kept by the command after the exception.
  contexte.MiseAJourColonnes = nullptr;
  EXPECT_EQ(liste.use_count(), 1);  // no wrapper holds the list any more
  // One call from the first launch and one from the failed launch; the launch under genre 9 must
  // not have called it.
  EXPECT_EQ(*liste, 2);
  // With an empty update function there is no list to customise, so the editor is not opened,
  // although EditeurEchoue is still set and would make it raise.
  EXPECT_EQ(Lancer("CmdPersonnalisationDesListes"), Lignes{});
}

// Selecting every course of the grid: without a zoom grid the courses of the resource's
// window; with one over a room grid (kind 6) and a resource genre current, the courses of its
// linked classes and class parts, and the zoom grid window opened when it is not shown.
TEST_F(CommandesEditer, ToutSelectionnerSurLaGrille) {
  // The courses of the resource's window fill the sheet, then the operation receives mode 2 and
  // the list is refreshed. Nothing is deselected, since there is no zoom grid.
  EXPECT_EQ(Lancer("cmdToutSelectionnerCours"),
            (Lignes{"remplir 5 6", "Fenetres.ActualiserCoursDeRessource cmdToutSelectionnerCours 2 0", "listeCourante"}));
  contexte.Fenetres->Zoom = true;
  // The 6 is the kind of the grid and the 3 its resource: asked under kinds 2 and 3, the data slot
  // answers 3 * 10 + 2 = 32 and 3 * 10 + 3 = 33, the courses expected below.
  contexte.Fenetres->Grille = {6, 3, true, false};
  PublierGenreRessource(true);
  EXPECT_EQ(Lancer("cmdToutSelectionnerCours"),
            (Lignes{"deselectionner", "surGrille", "remplir 32 33", "ficheCours", "fiches 32 33", "montrerSelection",
                    "Listes.OuvrirGrilleCours cmdToutSelectionnerCours 0 0", "listeCourante"}));
  // A zoom grid but no resource genre nor courses current: the resource's window again.
  PublierGenreRessource(false);
  // The existing zoom grid is still deselected first, but the courses then come from the
  // resource's window. Only these two lines are checked, not what follows them.
  EXPECT_EQ(Lancer("cmdToutSelectionnerCours").front(), "deselectionner");
  EXPECT_EQ(journal.Lignes[1], "remplir 5 6");
}

// Transforming the selection: none transformable says so and opens no window; 3 of 5 tell
// the two left; all transformed say nothing.
TEST_F(CommandesEditer, TransformerLaSelection) {
  contexte.Parametres->Nombre = 4;
  contexte.Parametres->Transformables = 0;
  // The absence of a line from TransformerCours is what proves that the window was not opened.
  EXPECT_EQ(Lancer("CmdTransformerCours"), Lignes{"message " + T("WinAffCoursAucunCoursModifie")});
  contexte.Parametres->Nombre = 5;
  contexte.Parametres->Transformables = 3;
  // 5 selected less 3 transformable gives the 2 of "(2/5)". The two spaces after the bar are the
  // separator's own and a title made of a single space.
  EXPECT_EQ(Lancer("CmdTransformerCours"),
            (Lignes{"Parametres.TransformerCours CmdTransformerCours 0 0", "message " + T("WinAffCoursDesCoursPasModifies") + " (2/5) |  "}));
  contexte.Parametres->Transformables = 5;
  EXPECT_EQ(Lancer("CmdTransformerCours"), Lignes{"Parametres.TransformerCours CmdTransformerCours 0 0"});
}

// Permuting the groups of the current course: a closing refuses it with its message and the
// courses list is refreshed; No changes nothing; Yes shows the new courses and puts the
// course table back on the course.
TEST_F(CommandesEditer, PermuterLesGroupes) {
  const std::string titre = " | " + T("FicMenusMenuPermuterGroupesTraitementImpossible");
  // 5 selects the message about closings and 2, below, the message about courses; both carry the
  // same title.
  contexte.Donnees->Verdict = 5;
  EXPECT_EQ(Lancer("CmdPermuterGroupes"), (Lignes{"Donnees.VerifierPermutationGroupes 7",
                                                  "message " + T("FicMenusMenuPermuterGroupesImpossibleCloture") + titre, "liste 7"}));
  contexte.Donnees->Verdict = 2;
  EXPECT_EQ(Lancer("CmdPermuterGroupes")[1], "message " + T("FicMenusMenuPermuterGroupesImpossibleCours") + titre);
  contexte.Donnees->Verdict = 0;
  const std::string question =
      "question " + T("FicMenusMenuPermuterGroupesConfirmation1") + "\r\n" + T("FicMenusMenuPermuterGroupesConfirmation2");
  // No answer is scripted, so the question gets No: the journal ends there, without a duplication
  // or a refresh.
  EXPECT_EQ(Lancer("CmdPermuterGroupes"), (Lignes{"Donnees.VerifierPermutationGroupes 7", question}));
  contexte.Reponses = {TReponseQuestion::Oui};
  // Course 7 gives the new courses 107 and 108. The current display is refreshed before they are
  // shown, and the position is set back on 7 after that, since the steps before it may have moved
  // it.
  EXPECT_EQ(Lancer("CmdPermuterGroupes"),
            (Lignes{"Donnees.VerifierPermutationGroupes 7", question, "Donnees.DupliquerEtPermuterGroupes CmdPermuterGroupes 0 0",
                    "affichageCourant", "fiches 107 108", "ficheCours", "surCours 7", "liste 7"}));
}

// Making complex courses precise: the fathers of the sheet's children; one course within the
// active period asks nothing; several always ask, and No gives the sheet its selection back.
TEST_F(CommandesEditer, PreciserLesCoursComplexes) {
  contexte.Annee = false;
  contexte.Fiche7 = {3};
  // The calculation and its window run between the start and the end of the list update; the
  // sheets, the relations and the displays are refreshed only after that end.
  const Lignes fait{"debutListeCours", "Calcul.PreciserCoursComplexes 3", "Dialogues.AfficherCoursComplexes CmdPreciserParProfesseur 0 0",
                    "finListeCours", "fiches 3", "Donnees.ActualiserRelationsClasseMatiere CmdPreciserParProfesseur 0 0", "affichages"};
  // The script is empty, so a question would have been answered No and the command would have
  // stopped. Reaching the whole sequence shows that none was asked.
  EXPECT_EQ(Lancer("CmdPreciserParProfesseur"), fait);
  contexte.Fiche7 = {3, 4};
  // After No the sheet gets both courses back, and the update of the list has not been started.
  EXPECT_EQ(Lancer("CmdPreciserParProfesseur"),
            (Lignes{"question " + T("WinAffCoursConfirmezModificationTouteLaSelection"), "fiches 3 4"}));
  contexte.Annee = true;
  EXPECT_EQ(Lancer("CmdPreciserParProfesseur").front(), "question " + T("WinAffCoursConfirmezModificationTouteLaSelection"));
  // Outside the active period one course asks, titled by the period.
  contexte.Annee = false;
  contexte.Listes->HorsSemaines = true;
  contexte.Fiche7 = {3};
  EXPECT_EQ(Lancer("CmdPreciserParProfesseur").front(),
            "question " + T("WinAffCoursLeCoursEstModifieSurPeriodeActive") + "\r\n" + T("WinAffCoursConfirmezModification") +
                " | " + T("WinAffCoursPeriodeActive") + " T1");
  // Nothing that can be changed: the message of the period.
  contexte.Listes->NonModifiables = {3};
  // The filter leaves no course, so a message replaces the question. The sheet is given back
  // course 3, the original selection, and not the emptied list.
  EXPECT_EQ(Lancer("CmdPreciserParProfesseur"),
            (Lignes{"message " + T("FicMenusCeCoursNonPrecisableSurPeriodeAcive") + " | " + T("WinAffCoursPeriodeActive") + " T1",
                    "fiches 3"}));
}

// Distributing by teacher: two courses left undistributed ask with their count; Yes shows
// those two.
TEST_F(CommandesEditer, RepartirParProfesseurMontreLesCoursNonRepartis) {
  contexte.Donnees->NonRepartis = {31, 32};
  // The first answer accepts the distribution and the second accepts to be shown the courses left
  // over.
  contexte.Reponses = {TReponseQuestion::Oui, TReponseQuestion::Oui};
  const Lignes l = Lancer("cmdRepartirExtraction");
  // A fatal check, because the lines below index into the journal. The six lines are counted, but
  // only those numbered 1 to 3 are compared.
  ASSERT_EQ(l.size(), 6u) << ::testing::PrintToString(l);
  EXPECT_EQ(l[1], "Donnees.RepartirParProfesseur cmdRepartirExtraction 0 0");
  EXPECT_EQ(l[2], "question " + QuestionCoursNonRepartis(2));
  // The line above compares with the same function that the command uses, so this one makes sure
  // that the count really appears in the text.
  EXPECT_NE(QuestionCoursNonRepartis(2).find('2'), std::string::npos);
  EXPECT_EQ(l[3], "fiches 31 32");
  // Refusing the second question shows the created courses, 21 and 22, in place of the
  // undistributed 31 and 32.
  contexte.Reponses = {TReponseQuestion::Oui, TReponseQuestion::Non};
  EXPECT_EQ(Lancer("cmdRepartirSelection")[3], "fiches 21 22");
}

// Removing the distribution mode of the extracted courses when none was extracted shows
// nothing; of the selection, asked and done around the hidden course sheet.
TEST_F(CommandesEditer, SupprimerLeModeDeRepartition) {
  // Extraits is empty, so the command ends before its question.
  EXPECT_EQ(Lancer("CmdDepersonnaliserExtraction"), Lignes{});
  contexte.Fiche7 = {8};
  contexte.Reponses = {TReponseQuestion::Oui};
  const std::string supprimer = T("FicMenusLaSuppressionDuModeDeRepartitionSupprimeToutesLesPersonnalisations");
  // The grids are reset and the sheet hidden before the list update starts, and the refresh after
  // the change comes once that update has ended. The operations receive mode 1 for the selection.
  EXPECT_EQ(Lancer("CmdDepersonnaliserSelection"),
            (Lignes{"question " + supprimer + "\r\n" + T("FicMenusConfirmezCetteSuppression"),
                    "Extractions.ReinitialiserGrilles CmdDepersonnaliserSelection 1 0", "cacherFicheCours", "debutListeCours",
                    "Donnees.SupprimerModeRepartition CmdDepersonnaliserSelection 1 0", "finListeCours",
                    "Listes.ActualiserApresModificationCours CmdDepersonnaliserSelection 1 0"}));
  contexte.Listes->NonModifiables = {8};
  // The only course is filtered out, so the command shows the text of the filter and asks nothing.
  EXPECT_EQ(Lancer("CmdDepersonnaliserSelection"), Lignes{"message non modifiables 1"});
}

// The course-sheet switch; the students' mail recipients reset (refreshed also when it
// fails); a new course waits when the program defers it; the groups for MORVANE only once
// confirmed.
TEST_F(CommandesEditer, FicheCoursEtDestinataires) {
  EXPECT_EQ(Lancer("CmdNouveauCours"), Lignes{"Dialogues.CreerCours CmdNouveauCours 0 0"});
  contexte.Differer = true;
  // The whole journal is the deferral: the creation must not also run at once. Differer stays true
  // afterwards, and the commands launched next do not consult it.
  EXPECT_EQ(Lancer("CmdNouveauCours"), Lignes{"differer CmdNouveauCours"});
  EXPECT_EQ(Lancer("CmdGenererGroupeMorvane"), Lignes{"formulaire ConfirmationGenerationGroupesMorVane"});
  contexte.Confirmation = 1;
  // The list of genre 7 is refreshed only after the generation, and only on a confirmed form.
  EXPECT_EQ(Lancer("CmdGenererGroupeMorvane"), (Lignes{"formulaire ConfirmationGenerationGroupesMorVane",
                                                       "Donnees.GenererGroupesMorvane CmdGenererGroupeMorvane 0 0", "liste 7"}));
  EXPECT_EQ(Lancer("CmdDesactiverFicheCours"), Lignes{});
  EXPECT_FALSE(contexte.FicheCoursActive());
  (void)Lancer("CmdActiverFicheCours");
  EXPECT_TRUE(contexte.FicheCoursActive());
  contexte.G = 4;
  EXPECT_EQ(Lancer("CmdInitialiserDestinatairesCourriersPourResp"),
            (Lignes{"Lettres.ReinitialiserDestinatairesCourriers 4 5", "affichageCourant"}));
  contexte.Lettres->Echoue = true;
  EXPECT_THROW(Lancer("CmdInitialiserDestinatairesCourriersPourResp"), std::runtime_error);
  // The refresh is the last line although the reset raised, so it must run while the exception is
  // on its way out of the handler.
  EXPECT_EQ(journal.Lignes.back(), "affichageCourant");
  contexte.G = 2;
  // Genre 2 has no selection in the context. The reset would still raise if it were called, so the
  // empty journal shows that it is not.
  EXPECT_EQ(Lancer("CmdInitialiserDestinatairesCourriersPourResp"), Lignes{});
}

// The texts of the questions before courses change, by the working weeks and the closings.
TEST(CommandesEditerTextes, QuestionAvantModificationDesCours) {
  // Three short markers take the place of the caller's texts, for one course, for several and for
  // the confirmation, so each result shows which of them was chosen.
  const TTextesModificationCours textes{"un", "plusieurs", "confirmer"};
  const std::string confirmez = TexteTraduit("WinAffCoursConfirmezModification");
  TSituationCours s;
  s.Nombre = 2;
  s.AnneeComplete = true;
  s.Cloturees = {"T1", "T2"};
  s.Fixes = 1;
  TQuestionModificationCours q = QuestionModificationCours(s, textes);
  // Closed periods are joined by a comma, and the warning about fixed courses follows on a line of
  // its own.
  EXPECT_EQ(q.Titre, TexteTraduit("WinAffCoursPeriodesCloturees") + " T1, T2\r\n" + TexteTraduit("WinAffCoursAttentionCoursFixes"));
  // With closed periods the question ends with the standard confirmation, not with the caller's
  // "confirmer".
  EXPECT_EQ(q.Question, TexteTraduit("WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees") + "\r\n" + confirmez);
  // Two courses, the whole year and no closing: the caller's text for several courses is used
  // alone, with no sentence added.
  s.Cloturees = {};
  EXPECT_EQ(QuestionModificationCours(s, textes).Question, "plusieurs");
  s.AnneeComplete = false;
  s.HorsSemaines = true;
  q = QuestionModificationCours(s, textes);
  // Outside the active weeks the sentence on the period comes first and the caller's own
  // confirmation is placed under it.
  EXPECT_EQ(q.Question, TexteTraduit("WinAffCoursLesCoursSontModifiésSurPeriodeActive") + "\r\nconfirmer");
  s.Nombre = 1;
  s.HorsSemaines = false;
  q = QuestionModificationCours(s, textes);
  EXPECT_EQ(q.Question, "un");
  // One course inside the active weeks has no title, even though Fixes is still 1.
  EXPECT_TRUE(q.Titre.empty());
}

// The commands of several orders over a real base: a first step that changes the base through
// the product's settings order, a second that raises; the base saved after is the base saved
// before.
class CommandesEditerTransaction : public BasesVedaderir {
 protected:
  // The parent's preparation comes first, since the helpers used below are inherited from it. The
  // ASSERT checks keep a test from running on a base that was not created.
  void SetUp() override {
    BasesVedaderir::SetUp();
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
    ASSERT_NE(Base(), nullptr);
    contexte.BaseEssai = Base();
    contexte.Fiche7 = {1};
    DeclarerCommandesEditer(gestionnaires, contexte);
  }
  // Saves the base, then reads the file back in binary mode so that no line ending is converted.
  // Two calls can then be compared byte for byte, which also covers data that the settings record
  // does not hold.
  std::string Enregistree() {
    EXPECT_TRUE(EnregistrerBase());
    std::ifstream f(Chemin(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A settings order of the product on the base (a flag of its settings record set): true when
  // it ran.
  bool ModifierParametres() {
    TPossede<TOrdreParametre> ordre(CreerOrdreParametre(&application.Contexte(), "TOrdreModifierParametreBoolean"));
    if (ordre == nullptr) return false;
    // The opposite of the current value is written, so each call is sure to make a difference; a
    // fixed value would change nothing on a base that already had it.
    ordre->SetBooleen(1, Base()->Infos().AlerteImpression() == 0);  // the print alert switched
    ordre->SetEntier(2, 128 + 12);
    // The result belongs to the order and is not released here; it has to be read while the order
    // still exists.
    TResultat* r = ordre->Executer();  // the order's
    // An order that gives no result counts as having run; only a result marked as an error is a
    // failure.
    return r == nullptr || !r->EstErreur();
  }

  TModeleMenus modele = CreerModeleMenus();
  TGestionnairesMenus gestionnaires;
  TJournalEditer journal;
  TContexteEditerEssai contexte{journal};
};

TEST_F(CommandesEditerTransaction, UnEchecALaSecondeEtapeLaisseLaBaseIntacte) {
  const std::string avant = Enregistree();
  // A copy taken before the commands, since the base's own record is what the first step modifies.
  const TypeInfosBase infos = Base()->Infos();
  bool change = false;
  // Becomes the first step of the three commands. It compares the record while the step is still
  // running, because once the exception has come out the change should already have been undone
  // and could no longer be seen.
  contexte.Donnees->Travail = [&] {
    const bool fait = ModifierParametres();
    change = !(Base()->Infos() == infos);
    return fait;
  };
  contexte.Donnees->Echec = [] { throw std::runtime_error("seconde etape"); };
  // The same two hooks serve the three commands, which reach them through different slots, so each
  // one is checked for undoing its first step.
  for (const char* item : {"CmdPreciserParProfesseur", "CmdDepersonnaliserSelection", "cmdRepartirSelection"}) {
    // Refilled on each turn, as an answer taken by one command is no longer there for the next.
    contexte.Reponses = {TReponseQuestion::Oui};
    const TElementMenu& e = modele.Item(item);
    change = false;
    // The exception must come out of the handler: undoing the change is not enough if the failure
    // is then kept from the caller.
    EXPECT_THROW((*gestionnaires.Trouver(e.Gestionnaire))(e), std::runtime_error) << item;
    // Without this check the two that follow would also pass if the first step had never run.
    EXPECT_TRUE(change) << item;  // the first step did change the base
    EXPECT_EQ(Base()->Infos(), infos) << item;
    // Compared inside EXPECT_TRUE so that a difference does not print the content of two binary
    // files.
    EXPECT_TRUE(Enregistree() == avant) << item;  // byte for byte
  }
  // Without the failure the change stays.
  contexte.Donnees->Echec = nullptr;
  // The last command runs to its end with the same first step, which proves that the equalities
  // above come from the undoing and not from a change too weak to reach the record or the file.
  contexte.Reponses = {TReponseQuestion::Oui};
  const TElementMenu& e = modele.Item("CmdDepersonnaliserSelection");
  (*gestionnaires.Trouver(e.Gestionnaire))(e);
  EXPECT_FALSE(Base()->Infos() == infos);
  EXPECT_FALSE(Enregistree() == avant);
}

}  // namespace
}  // namespace brevanor::test
