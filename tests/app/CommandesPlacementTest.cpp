// The commands of the Extract, Locks, Placement, Resolver, Optimiser, Options, Assistance,
// help and developer menus over a context and slots of the test's, which note every call in
// one journal: the delegations, the choices made from the display and the Tags, the
// questions asked, the restorations on every way out of the calculations and of the
// step-by-step search, the parameter pages, the protection of the base, the language.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <set>
#include <stdexcept>

#include "OutilsApplication.h"
#include "app/application/menus/CommandesPlacement.h"
#include "app/application/menus/MenusRegles.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Verification.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor::test {
namespace {

// One journal for every call of the context and the slots: "operation Mode Genre".
struct TJournalPlacement {
  // Calls in the order they were made. Tests mostly compare the whole vector, so a missing call,
  // an extra one or a changed order all fail.
  std::vector<std::string> Lignes;
  // Appends the name, then Mode and Genre: "ExtraireCours" with Mode 3 and Genre 0 becomes
  // "ExtraireCours 3 0". It returns true so that a slot operation can note itself and report
  // success in a single return statement.
  bool Noter(const std::string& quoi, const TCommandeMenu& c) {
    Lignes.push_back(quoi + " " + std::to_string(c.Mode) + " " + std::to_string(c.Genre));
    return true;
  }
  // For calls that carry no command: the line is kept exactly as given, with no numbers added.
  void Noter(const std::string& quoi) { Lignes.push_back(quoi); }
  bool Contient(const std::string& ligne) const { return std::ranges::find(Lignes, ligne) != Lignes.end(); }
};

// An operation of a slot noted in the journal.
#define PLACEMENT_ESSAI_OP(nom) \
  bool nom(const TCommandeMenu& c) override { return J.Noter(#nom, c); }

// Calculation slot. Like every slot here it holds a reference to the one journal, which must
// outlive it; sharing it is what makes the order of calls between different slots visible.
class TCalculEssai : public ICommandesCalcul {
 public:
  explicit TCalculEssai(TJournalPlacement& j) : J(j) {}
  // The call is noted before the throw, so the journal of a failing run still shows the attempt,
  // followed by whatever the handler puts back afterwards.
  bool LancerCalcul(const TCommandeMenu& c) override {
    J.Noter("LancerCalcul", c);
    if (Echouer) throw std::runtime_error("fenêtre de calcul");
    return true;
  }
  bool LancerMulticalcul(const TCommandeMenu& c) override {
    J.Noter("LancerMulticalcul", c);
    if (Echouer) throw std::runtime_error("fenêtre de multicalcul");
    return true;
  }
  // Each line of the macro writes an override that notes its own method name and returns true, so
  // the name in an expected line is the method's name letter for letter.
  PLACEMENT_ESSAI_OP(LancerCalculConseils)
  PLACEMENT_ESSAI_OP(LancerCalculRencontres)
  PLACEMENT_ESSAI_OP(AfficherCoherenceBase)
  PLACEMENT_ESSAI_OP(Optimiser)
  bool ChoisirResultatMulticalcul(const TCommandeMenu& c) override { return J.Noter("ChoisirResultat", c), Choisi; }
  // A journal line has room only for Mode and Genre, so the extra flag is folded into the
  // operation's name.
  bool ResoudreEchecs(const TCommandeMenu& c, bool rencontres) override {
    return J.Noter(rencontres ? "ResoudreEchecsRencontres" : "ResoudreEchecsCours", c);
  }
  // An empty Critere plays the user who cancels the window. The call is noted either way, so a
  // cancelled run leaves exactly this line.
  std::optional<std::int32_t> DemanderCritereProblemeSalle(const TCommandeMenu& c) override {
    J.Noter("DemanderCritere", c);
    return Critere;
  }
  std::int32_t ModeGestionViolations() const override { return ModeViolations; }
  // Stores the mode as well as noting it, so that a later read through ModeGestionViolations sees
  // what the handler wrote.
  void DefinirModeGestionViolations(std::int32_t mode) override {
    ModeViolations = mode;
    J.Noter("ModeViolations " + std::to_string(mode));
  }
  TJournalPlacement& J;
  // Echouer makes both calculation launches throw. Choisi is the answer of the results window:
  // false by default, as if it were closed without a choice.
  bool Echouer = false, Choisi = false;
  std::optional<std::int32_t> Critere;
  std::int32_t ModeViolations = 0;
};

// Extraction slot. The operations without a special result come from the macro; those written by
// hand below carry a flag, return a value the test sets, or take a list of courses.
class TExtractionsEssai : public ICommandesExtractions {
 public:
  explicit TExtractionsEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(ExtraireCours)
  PLACEMENT_ESSAI_OP(ExtraireCoursDeSelection)
  PLACEMENT_ESSAI_OP(ExtraireCoursMatieres)
  PLACEMENT_ESSAI_OP(EnleverCoursDesServices)
  PLACEMENT_ESSAI_OP(ExtraireConseilsSession)
  PLACEMENT_ESSAI_OP(ExtraireConseilsProfesseur)
  PLACEMENT_ESSAI_OP(ExtraireProfsPrincipaux)
  PLACEMENT_ESSAI_OP(ExtraireProfsPrincipauxSelection)
  PLACEMENT_ESSAI_OP(ExtraireEquipePedagogiqueSelection)
  PLACEMENT_ESSAI_OP(ExtraireGroupesDeSelection)
  PLACEMENT_ESSAI_OP(NommerFamille)
  PLACEMENT_ESSAI_OP(ChoisirFamille)
  PLACEMENT_ESSAI_OP(AjouterFamille)
  PLACEMENT_ESSAI_OP(EnleverFamille)
  PLACEMENT_ESSAI_OP(ExtraireRessourcesDeSelection)
  PLACEMENT_ESSAI_OP(ExtraireCoursDesServices)
  PLACEMENT_ESSAI_OP(ExtraireCoursNonExportablesSTS)
  PLACEMENT_ESSAI_OP(ExtraireCoursMEFNonConformes)
  PLACEMENT_ESSAI_OP(ExtraireCoursComplexes)
  PLACEMENT_ESSAI_OP(ExtraireCoursCoEnseignement)
  PLACEMENT_ESSAI_OP(ExtraireCoursAsynchrones)
  PLACEMENT_ESSAI_OP(ExtraireCoursMauvaisePlace)
  PLACEMENT_ESSAI_OP(ExtraireCoursProblemeSite)
  PLACEMENT_ESSAI_OP(ExtraireCoursProblemeSalle)
  PLACEMENT_ESSAI_OP(AfficherCoursExtraits)
  PLACEMENT_ESSAI_OP(ExtraireCoursRecreation)
  PLACEMENT_ESSAI_OP(ExtraireCoursNonConstants)
  PLACEMENT_ESSAI_OP(PlacerEtAmenager)
  bool ExtraireCoursAProbleme(const TCommandeMenu& c, bool option) override {
    // Spells the flag in words: true gives "drapeau", false gives "sans". "ExtraireCoursAProbleme
    // sans 0 2" therefore means flag false, Mode 0, Genre 2.
    return J.Noter(std::string("ExtraireCoursAProbleme ") + (option ? "drapeau" : "sans"), c);
  }
  // Three outcomes are possible after the call is noted: an exception when Echouer is set,
  // otherwise found or not found according to Trouve.
  bool ChercherDepositionnement(const TCommandeMenu& c) override {
    J.Noter("ChercherDepositionnement", c);
    if (Echouer) throw std::runtime_error("recherche");
    return Trouve;
  }
  // Answers from the same vector that CollecterCoursNonPrecises returns, so the question asked and
  // the courses collected agree. It is not noted, which is why no expected journal mentions it.
  bool CoursNonPrecisesExistent() const override { return !NonPrecises.empty(); }
  std::vector<std::uint32_t> CollecterCoursNonPrecises() override {
    J.Noter("Collecter");
    return NonPrecises;
  }
  // Notes the direction and the number of courses, not which ones: with {3, 8} the lines are
  // "Demarquer 2" and then "Marquer 2".
  void ExtraireCoursCourant(const std::vector<std::uint32_t>& cours, bool extrait) override {
    J.Noter(std::string(extrait ? "Marquer" : "Demarquer") + " " + std::to_string(cours.size()));
  }
  TJournalPlacement& J;
  std::vector<std::uint32_t> NonPrecises;
  bool Echouer = false, Trouve = true;
};

class TListesEssai : public ICommandesListes {
 public:
  explicit TListesEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(ExtraireMatieres)
  PLACEMENT_ESSAI_OP(ExtraireProfesseurs)
  PLACEMENT_ESSAI_OP(ExtraireClasses)
  PLACEMENT_ESSAI_OP(ExtraireEleves)
  PLACEMENT_ESSAI_OP(ExtraireGroupes)
  PLACEMENT_ESSAI_OP(ModifierEtatCours)
  PLACEMENT_ESSAI_OP(PlacerCoursManuellement)
  bool ExtraireSalles(const TCommandeMenu& c, bool option) override { return J.Noter(option ? "ExtraireSalles+" : "ExtraireSalles", c); }
  // As for the rooms, a plus sign after the name stands for the flag being true.
  bool ExtraireResponsables(const TCommandeMenu& c, bool option) override {
    return J.Noter(option ? "ExtraireResponsables+" : "ExtraireResponsables", c);
  }
  TJournalPlacement& J;
};

// Windows slot. The two questions about open windows answer from fields the test sets and leave no
// line; the move in the grid is the only call noted.
class TFenetresEssai : public ICommandesFenetresAffichage {
 public:
  explicit TFenetresEssai(TJournalPlacement& j) : J(j) {}
  bool FicheCoursDeRessourceOuverte() const override { return FicheRessource; }
  bool GrilleZoomExiste() const override { return Grille; }
  // The course number goes into the name, ahead of the command's numbers: "Deplacer 9 0 0" is
  // course 9 with Mode 0 and Genre 0.
  bool DeplacerManuellementDansGrilleZoom(const TCommandeMenu& c, std::uint32_t cours) override {
    return J.Noter("Deplacer " + std::to_string(cours), c);
  }
  TJournalPlacement& J;
  bool FicheRessource = false, Grille = false;
};

class TDialoguesEssai : public ICommandesDialoguesCours {
 public:
  explicit TDialoguesEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(DefinirExtractionRessources)
  PLACEMENT_ESSAI_OP(DefinirExtractionCours)
  PLACEMENT_ESSAI_OP(DefinirExtractionRencontres)
  PLACEMENT_ESSAI_OP(DefinirModesConsultation)
  TJournalPlacement& J;
};

class TParametresEssai : public ICommandesParametres {
 public:
  explicit TParametresEssai(TJournalPlacement& j) : J(j) {}
  bool ModifierParametre(const TCommandeMenu& c, const std::string& groupe, const std::string& onglet,
                         std::optional<bool> impression) override {
    // Three states must stay distinct: no value adds nothing, true adds " impression", false adds
    // " ecran". The presence test has to come before the dereference. An empty tab name still
    // leaves the slash, as in "PLAC/".
    const std::string h = !impression ? "" : *impression ? " impression" : " ecran";
    return J.Noter("ModifierParametre " + groupe + "/" + onglet + h, c);
  }
  std::vector<std::uint8_t> PermissionPlacementGrille() const override { return Permission; }
  // The bytes are kept in Permission but only their count is noted, so a test that cares about the
  // content must compare Permission itself.
  void DefinirPermissionPlacementGrille(const std::vector<std::uint8_t>& valeur) override {
    Permission = valeur;
    J.Noter("Permission " + std::to_string(valeur.size()));
  }
  TJournalPlacement& J;
  std::vector<std::uint8_t> Permission;
};

class TUtilisateursEssai : public ICommandesUtilisateurs {
 public:
  explicit TUtilisateursEssai(TJournalPlacement& j) : J(j) {}
  bool AvecBaseUtilisateur() const override { return AvecBase; }
  // Protection has no flag of its own: the base counts as protected exactly when the stored hash
  // is not empty, so storing an empty hash removes the protection.
  bool BaseProtegee() const override { return !Hachage.empty(); }
  // The dialogue's mode comes first in the line, then the command's Mode and Genre:
  // "SaisirMotDePasse 2 2 0". An empty Saisie plays a cancelled dialogue.
  std::optional<TSaisieMotDePasse> SaisirMotDePasse(const TCommandeMenu& c, std::int32_t mode) override {
    J.Noter("SaisirMotDePasse " + std::to_string(mode), c);
    return Saisie;
  }
  std::string HachageMotDePasseProtection() const override { return Hachage; }
  // The hash itself stays out of the journal; the line only tells an empty one ("aucun") from a
  // real one ("hachage"). Tests read Hachage to check the value.
  bool ChangerMotDePasseProtection(const TCommandeMenu& c, const std::string& hachage) override {
    Hachage = hachage;
    return J.Noter(hachage.empty() ? "Proteger aucun" : "Proteger hachage", c);
  }
  void ActualiserProtectionBase() override { J.Noter("ActualiserProtection"); }
  TJournalPlacement& J;
  bool AvecBase = true;
  std::string Hachage;
  std::optional<TSaisieMotDePasse> Saisie;
};

class TConseilsEssai : public ICommandesConseilsRencontres {
 public:
  explicit TConseilsEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(ExtraireConseils)
  PLACEMENT_ESSAI_OP(ExtraireRencontres)
  PLACEMENT_ESSAI_OP(ExtraireRencontresDeSelection)
  PLACEMENT_ESSAI_OP(ModifierEtatConseils)
  PLACEMENT_ESSAI_OP(ModifierEtatRencontres)
  bool ChangerPrioriteCoursGenants(const TCommandeMenu& c, bool selectionSeule, bool prioritaires) override {
    // Both flags become words: "Priorite selection oui" is selection only and given priority,
    // "Priorite session non" is the whole session with priority taken away.
    return J.Noter(std::string("Priorite ") + (selectionSeule ? "selection " : "session ") + (prioritaires ? "oui" : "non"), c);
  }
  TJournalPlacement& J;
};

class TAbsencesEssai : public ICommandesAbsences {
 public:
  explicit TAbsencesEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(MinimiserPermanences)
  TJournalPlacement& J;
};

class TLettresEssai : public ICommandesLettres {
 public:
  explicit TLettresEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(CreerLettresTypesManquantes)
  void DefinirLettresTypesModifiables(bool m) override { J.Noter(std::string("LettresModifiables ") + (m ? "oui" : "non")); }
  TJournalPlacement& J;
};

class TCommunesEssai : public ICommandesCommunes {
 public:
  explicit TCommunesEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(AdministrerUtilisateurs)
  TJournalPlacement& J;
};

class TCommunicationEssai : public ICommandesCommunication {
 public:
  explicit TCommunicationEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(ParametrerInfosDynamiques)
  TJournalPlacement& J;
};

class TDeveloppeurEssai : public ICommandesDeveloppeur {
 public:
  explicit TDeveloppeurEssai(TJournalPlacement& j) : J(j) {}
  PLACEMENT_ESSAI_OP(VersionLueBase)
  TJournalPlacement& J;
};

#undef PLACEMENT_ESSAI_OP

// The program as the test sets it; what the handlers ask of it goes to the journal.
class TContexteCommandesEssai : public IContexteCommandes {
 public:
  // Every slot receives the class that the typed accessors further down cast back to, so a slot
  // and its accessor must be changed together.
  explicit TContexteCommandesEssai(TJournalPlacement& j) : J(j) {
    Slots.Calcul = std::make_unique<TCalculEssai>(j);
    Slots.Extractions = std::make_unique<TExtractionsEssai>(j);
    Slots.Listes = std::make_unique<TListesEssai>(j);
    Slots.FenetresAffichage = std::make_unique<TFenetresEssai>(j);
    Slots.DialoguesCours = std::make_unique<TDialoguesEssai>(j);
    Slots.Parametres = std::make_unique<TParametresEssai>(j);
    Slots.Utilisateurs = std::make_unique<TUtilisateursEssai>(j);
    Slots.ConseilsRencontres = std::make_unique<TConseilsEssai>(j);
    Slots.Absences = std::make_unique<TAbsencesEssai>(j);
    Slots.Lettres = std::make_unique<TLettresEssai>(j);
    SlotsCommuns.Communes = std::make_unique<TCommunesEssai>(j);
    SlotsCommuns.Communication = std::make_unique<TCommunicationEssai>(j);
    SlotsCommuns.Developpeur = std::make_unique<TDeveloppeurEssai>(j);
  }
  TCommandesMenus& Commandes() override { return Slots; }
  TCommandesApplication& CommandesCommunes() override { return SlotsCommuns; }
  // The title is added after " | " only when there is one, so an expected line without the bar
  // also checks that no title was passed.
  void Afficher(const std::string& texte, const std::string& titre) override {
    J.Noter("Afficher " + texte + (titre.empty() ? "" : " | " + titre));
  }
  // The text goes to Questions and not to the journal, which keeps expected lines short. The same
  // Reponse answers each question until the test changes it.
  TReponseQuestion Demander(const std::string& texte, const std::string& titre, bool avecAnnuler) override {
    Questions.push_back(texte);
    J.Noter(std::string("Demander") + (avecAnnuler ? " avec annuler" : "") + (titre.empty() ? "" : " | " + titre));
    return Reponse;
  }
  std::uint8_t TypeAffichageCourant() const override { return K; }
  std::uint8_t GenreAffichageCourant() const override { return G; }
  // The test writes the current tab as "group/tab". An empty Onglet matches nothing, since the
  // string built here holds at least the slash.
  bool EstOngletCourant(std::string_view groupe, std::string_view onglet) const override {
    return Onglet == std::string(groupe) + "/" + std::string(onglet);
  }
  // Same idea with three parts, as in "ZOKANNUEL/PROF/SERVS".
  bool EstAffichageCourant(std::string_view g, std::string_view o, std::string_view a) const override {
    return Affichage == std::string(g) + "/" + std::string(o) + "/" + std::string(a);
  }
  void ActiverAffichage(std::string_view onglet, std::string_view affichage) override {
    J.Noter("Activer " + std::string(onglet) + "/" + std::string(affichage));
  }
  void ActualiserAffichages() override { J.Noter("ActualiserAffichages"); }
  void ActualiserListe(std::uint8_t genre, bool) override { J.Noter("ActualiserListe " + std::to_string(genre)); }
  bool SessionDeTravailOuverte() const override { return SessionOuverte; }
  std::string NomFichierBase() const override { return NomFichier; }
  std::string DossierBase() const override { return Dossier; }
  bool SemainesAnneeComplete() const override { return AnneeComplete; }
  bool PeriodeAnneeCompleteCourante() const override { return PeriodeAnnee; }
  // Sets both flags, so the next command run by the same test finds the whole year current and
  // takes the other path.
  void RendreAnneeCompleteCourante() override {
    AnneeComplete = PeriodeAnnee = true;
    J.Noter("RendreAnneeComplete");
  }
  void ActualiserApresChangementDomaine() override { J.Noter("ActualiserApresChangementDomaine"); }
  std::vector<std::uint32_t> CoursFicheCours() const override { return Fiche; }
  // Keeps the list and notes its size. Fiche can then be compared with the expected courses, and
  // later CoursFicheCours calls return the new content.
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override {
    Fiche = cours;
    J.Noter("RemplirFiche " + std::to_string(cours.size()));
  }
  void CacherFicheCours() override { J.Noter("CacherFiche"); }
  // Three fixed courses, different from the 9 that the sheet starts with, so a refilled sheet can
  // be told from an untouched one.
  std::vector<std::uint32_t> CoursDeRessource() const override { return {4, 5, 6}; }
  TModeleMenus* ModeleMenus() override { return Modele; }
  TNetBaseZoK* Base() override { return BaseCourante; }
  // Notes only when it really defers; otherwise the handler's question would add a line to
  // journals that have nothing to do with deferring.
  bool DifererCommande(std::string_view gestionnaire, const TElementMenu&) override {
    if (Differer) J.Noter("Differer " + std::string(gestionnaire));
    return Differer;
  }
  bool SessionRencontreCourante() const override { return SessionRencontre; }
  void EmpilerPositionCours() override { J.Noter("EmpilerPosition"); }
  void DepilerPositionCours() override { J.Noter("DepilerPosition"); }
  // A fixed number that appears nowhere else, so "AllerAuCours 42" proves that the handler went
  // back to the course that was current.
  std::uint32_t CoursCourant() const override { return 42; }
  void AllerAuCours(std::uint32_t cours) override { J.Noter("AllerAuCours " + std::to_string(cours)); }
  bool CoursCourantPlace() const override { return CoursPlace; }
  // Notes the first box as the handler prepared it, then applies the user's tick. An empty Cocher
  // leaves the box as it came. at(0) throws when the handler passes no box, which fails the test
  // instead of reading past the end.
  TReponseQuestion DemanderAvecCases(const std::string& texte, std::vector<TCaseQuestion>& cases) override {
    Questions.push_back(texte);
    J.Noter(std::string("DemanderAvecCases ") + (cases.at(0).Cochee ? "cochee" : "vide"));
    if (Cocher) cases.at(0).Cochee = *Cocher;
    return Reponse;
  }
  bool ChangerLangue(std::uint32_t locale) override {
    J.Noter("ChangerLangue " + std::to_string(locale));
    return LangueChangee;
  }
  std::uint32_t CodeLangueRessources() const override { return CodeLangue; }
  void AfficherAPropos(std::int32_t mode) override { J.Noter("APropos " + std::to_string(mode)); }
  const TRepertoireParametres* RepertoireParametres() const override { return Repertoire; }
  std::string AdresseFAQ() const override { return FAQ; }
  // The address is written down and nothing is opened, so a test can check exactly what would have
  // been handed over.
  void OuvrirAdresse(const std::string& adresse) override { J.Noter("Ouvrir " + adresse); }

  // These casts are unchecked and hold because the constructor above put exactly these types in
  // the slots. They let a test set the answers that the interfaces do not expose.
  TCalculEssai& Calcul() { return static_cast<TCalculEssai&>(*Slots.Calcul); }
  TExtractionsEssai& Extractions() { return static_cast<TExtractionsEssai&>(*Slots.Extractions); }
  TFenetresEssai& Fenetres() { return static_cast<TFenetresEssai&>(*Slots.FenetresAffichage); }
  TParametresEssai& Parametres() { return static_cast<TParametresEssai&>(*Slots.Parametres); }
  TUtilisateursEssai& Utilisateurs() { return static_cast<TUtilisateursEssai&>(*Slots.Utilisateurs); }

  TJournalPlacement& J;
  TCommandesMenus Slots;
  TCommandesApplication SlotsCommuns;
  // Starting display of each test: with these values the commands act on the courses. Tests that
  // change them put 5 and 7 back before returning to course commands.
  std::uint8_t K = 5, G = 7;
  std::string Onglet, Affichage, NomFichier, Dossier, FAQ;
  bool SessionOuverte = false, AnneeComplete = true, PeriodeAnnee = true, Differer = false, SessionRencontre = false,
       CoursPlace = false, LangueChangee = true;
  // One course on the sheet from the start; its number comes back in "Deplacer 9 0 0".
  std::vector<std::uint32_t> Fiche{9};
  TModeleMenus* Modele = nullptr;
  TNetBaseZoK* BaseCourante = nullptr;
  // Questions are accepted unless a test says otherwise.
  TReponseQuestion Reponse = TReponseQuestion::Oui;
  std::optional<bool> Cocher;
  std::vector<std::string> Questions;
  std::uint32_t CodeLangue = 1036;
  const TRepertoireParametres* Repertoire = nullptr;
};

class CommandesPlacement : public ::testing::Test {
 protected:
  // The resource genre is read and published through free functions, so it lives outside the
  // fixture. Its value is saved here and written back in TearDown; without that, a test publishing
  // true would change the outcome of those run after it.
  void SetUp() override {
    genreRessourceAvant = DernierGenreRessource();
    PublierGenreRessource(false);
    contexte.Modele = &modele;
    DeclarerCommandesPlacement(gestionnaires, contexte);
  }
  void TearDown() override { PublierGenreRessource(genreRessourceAvant); }

  // The item's handler run on the item (its state aside); the journal emptied first.
  void Lancer(const std::string& item) {
    // Emptying first means that the journal holds one run only. It is not emptied afterwards, so
    // it can still be read when the handler has thrown.
    journal.Lignes.clear();
    // The handler is looked up and called directly, without going through ExecuterMenuParNom, so
    // hidden items run here too. The item passed is the model's own, which is how ticks set by a
    // handler show in modele.
    const TElementMenu& e = modele.Item(item);
    const TGestionnaireMenu* g = gestionnaires.Trouver(e.Gestionnaire);
    // A fatal assertion leaves only this function, not the test. Lignes would then return an empty
    // journal, with the failure already recorded under the item's name.
    ASSERT_NE(g, nullptr) << item << " : " << e.Gestionnaire;
    (*g)(e);
  }
  std::vector<std::string> Lignes(const std::string& item) {
    Lancer(item);
    return journal.Lignes;
  }

  // Declared before contexte, which keeps a reference to it and hands it to every slot; members
  // are destroyed in reverse order, so the journal goes after its users.
  TJournalPlacement journal;
  TContexteCommandesEssai contexte{journal};
  TModeleMenus modele = CreerModeleMenus();
  TGestionnairesMenus gestionnaires;
  bool genreRessourceAvant = false;
};

using Lignes_ = std::vector<std::string>;

// Every item of these menus reaches a handler: one of these commands, or one of the File
// and start menus' that serves the same item.
TEST_F(CommandesPlacement, ChaqueElementDeCesMenusAUnGestionnaire) {
  // Adds the handlers of the subsystems to those declared in SetUp, with nothing supplied to them:
  // this test looks handlers up but runs none.
  DeclarerCommandesSousSystemes(gestionnaires, {});
  // The two handler names accepted without being found in the table.
  const std::set<std::string> fichier{"SortieEditionListe", "AproposClick"};
  int vus = 0;
  for (const char* menu : {"Extraire1", "Verrous", "Placement", "Resoluteur", "Optimiser", "Options1", "Assistance2",
                           "Aide1", "cmdTestsAutomatiquesCh"}) {
    // Walks each menu's tree with a vector used as a stack: take the last name, then push its
    // children. The order of the visit does not matter, only that each item below the starting one
    // is seen.
    for (std::vector<std::string> aVoir{menu}; !aVoir.empty();) {
      const TElementMenu& e = modele.Item(aVoir.back());
      aVoir.pop_back();
      aVoir.insert(aVoir.end(), e.Enfants.begin(), e.Enfants.end());
      // Items that name no handler, such as a submenu that only holds others, are neither checked
      // nor counted; their children have already been pushed.
      if (e.Gestionnaire.empty()) continue;
      ++vus;
      EXPECT_TRUE(gestionnaires.Trouver(e.Gestionnaire) != nullptr || fichier.contains(e.Gestionnaire))
          << e.Nom << " : " << e.Gestionnaire;
    }
  }
  // Guards against a hollow success: if the menus came out empty or nearly so, the loop above
  // would check nothing and still pass.
  EXPECT_GT(vus, 150);
}

// The items handed to one operation, with the item's Tag and what follows.
TEST_F(CommandesPlacement, LesDelegationsAppellentLeurOperation) {
  // The first number of an expected line is the Mode taken from the item. Families count from zero
  // there, so CmdNommerFamille3 gives Mode 2 and CmdEnleverFamille2 gives Mode 1. Some rows expect
  // a second line: the refresh or the change of display that follows the extraction.
  const struct {
    const char* Item;
    Lignes_ Attendu;
  } cas[] = {
      {"ExtraireTousLesConseils", {"ExtraireConseilsSession 0 0"}},
      {"ExtraireLesConseilsDuProfesseur", {"ExtraireConseilsProfesseur 0 0"}},
      {"CmdAjouterRencontresDeSelection", {"ExtraireRencontresDeSelection 3 0"}},
      {"CmdEnleverRencontresDeSelection", {"ExtraireRencontresDeSelection 2 0"}},
      {"CmdExtraireProfsPrincipaux", {"ExtraireProfsPrincipaux 0 0", "ActualiserAffichages"}},
      {"CmdExtraireProfsPrincipauxSelection", {"ExtraireProfsPrincipauxSelection 0 0", "Activer PROF/"}},
      {"CmdExtraireEquipePedagogiqueSelection", {"ExtraireEquipePedagogiqueSelection 0 0", "Activer PROF/"}},
      {"CmdExtraireGroupesDeSelection", {"ExtraireGroupesDeSelection 0 0", "Activer GROUPE/LISTE"}},
      {"CmdNommerFamille3", {"NommerFamille 2 0"}},
      {"CmdChoisirFamille1", {"ChoisirFamille 0 0"}},
      {"CmdChoisirCrsDepositionner", {"ChoisirFamille 7 0"}},
      {"CmdAjouterFamille7", {"AjouterFamille 6 0"}},
      {"CmdEnleverFamille2", {"EnleverFamille 1 0"}},
      {"CmdExtraireRessourcesDeSelection", {"ExtraireRessourcesDeSelection 0 0"}},
      {"CmdExtraireCoursDesServices", {"ExtraireCoursDesServices 0 0"}},
      {"CmdExtraireCoursNonExportablesVersSTS", {"ExtraireCoursNonExportablesSTS 0 0"}},
      {"CmdExtraireCoursMEFsNonConformes", {"ExtraireCoursMEFNonConformes 0 0"}},
      {"CmdExtraireCoursComplexes", {"ExtraireCoursComplexes 0 0"}},
      {"CmdExtraireCoursCoEnseignement", {"ExtraireCoursCoEnseignement 0 0"}},
      {"CmdExtraireCoursAsynchrones", {"ExtraireCoursAsynchrones 0 0"}},
      {"CmdExtraireCoursMauvaisePlace", {"ExtraireCoursMauvaisePlace 0 0"}},
      {"CmdCrsProblemeSite", {"ExtraireCoursProblemeSite 0 0"}},
      {"ExtraireLesCoursSoumisAUneRecreation1", {"ExtraireCoursRecreation 0 0"}},
      {"CmdExtraireCoursNonConstantsSurAnnee", {"ExtraireCoursNonConstants 0 0"}},
      {"CmdNouveauDiagnosticBase", {"AfficherCoherenceBase 0 0"}},
      {"CmdPlacerAmenager", {"PlacerEtAmenager 0 0"}},
      {"CmdOptimiserPermanences", {"MinimiserPermanences 0 0"}},
      {"CmdModeConsult", {"DefinirModesConsultation 0 0"}},
      {"CmdProtectionAdministrer", {"AdministrerUtilisateurs 0 0"}},
      {"CmdParamsInfosDynamiques", {"ParametrerInfosDynamiques 0 0"}},
      {"CmdVersionLueBase", {"VersionLueBase 0 0"}},
      {"CmdAProposDeLaBase", {"APropos 1"}},
      // The meetings' state: the units the operation, the tens the scope.
      {"CmdVerrouillerRencontreRessourceSelec", {"ModifierEtatRencontres 1 3"}},
      {"CmdDepositionnerRencontreLExtraction", {"ModifierEtatRencontres 3 2"}},
      {"CmdDeverrouillerRencontreSelection", {"ModifierEtatRencontres 2 1"}},
  };
  // The rows share one context, and Lancer empties the journal between them, so each is judged
  // alone. The item's name is printed to point out the failing row.
  for (const auto& c : cas) EXPECT_EQ(Lignes(c.Item), c.Attendu) << c.Item;
}

// The extraction of the current genre in the item's mode; a genre without extraction: nothing.
TEST_F(CommandesPlacement, ExtraireSelonLeGenreEtLeTag) {
  // Two independent choices are crossed: the genre selects the operation, the item gives its Mode
  // (0 everything, 1 the selection, 2 remove, 3 add). Genre 3 with CmdAjouterSelection thus gives
  // "ExtraireClasses 3 0". Rooms and genre 17 also expect the flag set, hence the plus sign.
  const struct {
    std::uint8_t G;
    const char* Item;
    Lignes_ Attendu;
  } cas[] = {
      {1, "CmdToutExtraire", {"ExtraireMatieres 0 0"}},
      {2, "CmdExtraireSelection", {"ExtraireProfesseurs 1 0"}},
      {3, "CmdAjouterSelection", {"ExtraireClasses 3 0"}},
      {4, "CmdEnleverSelection", {"ExtraireEleves 2 0"}},
      {5, "CmdToutExtraire", {"ExtraireGroupes 0 0"}},
      {6, "CmdToutExtraire", {"ExtraireSalles+ 0 0"}},
      {17, "CmdToutExtraire", {"ExtraireResponsables+ 0 0"}},
      {7, "CmdAjouterSelection", {"ExtraireCours 3 0"}},
      {10, "CmdToutExtraire", {"ExtraireConseils 0 0"}},
      {12, "CmdEnleverSelection", {"ExtraireRencontres 2 0"}},
      {9, "CmdToutExtraire", {}},  // the services display
      {8, "CmdExtraireSelection", {}},
  };
  for (const auto& c : cas) {
    // The genre is read when the command runs, not when it is declared, so changing it between
    // launches is enough.
    contexte.G = c.G;
    EXPECT_EQ(Lignes(c.Item), c.Attendu) << int(c.G) << " " << c.Item;
  }
}

// The Modes of these items differ from those of the genre extraction: here 1 adds and 2 removes,
// whereas there 3 adds. The two sets must not be mixed up when Tags are changed.
TEST_F(CommandesPlacement, CoursDeLaSelectionSelonLOngletEtLeGroupe) {
  EXPECT_EQ(Lignes("CmdExtraireCoursDeSelection"), Lignes_{"ExtraireCoursDeSelection 0 0"});
  EXPECT_EQ(Lignes("CmdAjouterCoursDeSelection"), Lignes_{"ExtraireCoursDeSelection 1 0"});
  EXPECT_EQ(Lignes("CmdEnleverCoursDeSelection"), Lignes_{"ExtraireCoursDeSelection 2 0"});
  // On this tab the same items keep their Mode but reach the subjects' operation instead.
  contexte.Onglet = "ZOKANNUEL/MAT";
  EXPECT_EQ(Lignes("CmdAjouterCoursDeSelection"), Lignes_{"ExtraireCoursMatieres 1 0"});
  EXPECT_EQ(Lignes("CmdEnleverCoursDeSelection"), Lignes_{"ExtraireCoursMatieres 2 0"});
  // The services work group, or a services display: the courses of the selected services.
  contexte.Onglet.clear();
  // The two conditions are tested apart, each with the other one off. In both cases the item's
  // Mode 2 is not passed on: the operation is already a removal and receives 0.
  contexte.K = 6;
  EXPECT_EQ(Lignes("CmdEnleverCoursDeSelection"), Lignes_{"EnleverCoursDesServices 0 0"});
  contexte.K = 5;
  contexte.Affichage = "ZOKANNUEL/PROF/SERVS";
  EXPECT_EQ(Lignes("CmdEnleverCoursDeSelection"), Lignes_{"EnleverCoursDesServices 0 0"});
}

TEST_F(CommandesPlacement, DefinirUneExtractionSelonLAffichage) {
  // Deferring is settled first: when the context takes the command over, nothing else is called.
  // The later steps turn it off to reach the choice itself.
  contexte.Differer = true;
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), Lignes_{"Differer CmdDefinirExtractionClick"});
  contexte.Differer = false;
  PublierGenreRessource(true);
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), Lignes_{"DefinirExtractionRessources 0 0"});
  // The resource genre is still published as true here, which shows that this display is examined
  // before it. Without a meeting session the command ends silently.
  contexte.K = 11;  // meetings: not the resources' window
  contexte.G = 12;
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), Lignes_{});  // no current meeting session
  contexte.SessionRencontre = true;
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), (Lignes_{"DefinirExtractionRencontres 0 0", "ActualiserAffichages"}));
  PublierGenreRessource(false);
  // Here the resource genre is false and the current genre still 12, so only the display type can
  // lead to the resources' window.
  contexte.K = 9;
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), Lignes_{"DefinirExtractionRessources 0 0"});
  contexte.K = 5;
  contexte.G = 7;
  EXPECT_EQ(Lignes("CmdDefinirExtraction"), Lignes_{"DefinirExtractionCours 0 0"});
}

// During an active period the whole year is made current first, the displays refreshed
// after; once it is, the extraction passes its flag set and changes nothing.
TEST_F(CommandesPlacement, CoursNonPlacablesSurLAnneeComplete) {
  // First launch: the year is made current, the extraction runs with its flag off, then the
  // displays follow. The context now holds both flags as true, so the second launch goes straight
  // to the extraction with the flag on.
  contexte.PeriodeAnnee = false;
  EXPECT_EQ(Lignes("CmdExtraireCoursNonPlacables"),
            (Lignes_{"RendreAnneeComplete", "ExtraireCoursAProbleme sans 0 0", "ActualiserApresChangementDomaine"}));
  EXPECT_EQ(Lignes("CmdExtraireCoursNonPlacables"), Lignes_{"ExtraireCoursAProbleme drapeau 0 0"});
  // One of the two conditions being false is enough to switch the year. The extraction is then the
  // second line, hence at(1). That launch sets the year complete again, so the next two items run
  // with the flag on; the last number tells the kinds of problem apart.
  contexte.AnneeComplete = false;
  EXPECT_EQ(Lignes("CmdExtraireCoursMalImprimables").at(1), "ExtraireCoursAProbleme sans 0 2");
  EXPECT_EQ(Lignes("CmdExtraireCoursNonExportables"), Lignes_{"ExtraireCoursAProbleme drapeau 0 1"});
  EXPECT_EQ(Lignes("CmdExtraireCoursNonExportablesProeco"), Lignes_{"ExtraireCoursAProbleme drapeau 0 3"});
}

TEST_F(CommandesPlacement, ProblemeDeSalleSelonLeCritere) {
  EXPECT_EQ(Lignes("CmdExtraireCoursAvecProblemeSalle"), Lignes_{"DemanderCritere 0 0"});  // cancelled
  contexte.Calcul().Critere = 1;
  // The chosen criterion replaces the Mode of the extraction: 1 gives "ExtraireCoursProblemeSalle
  // 1 0". The display of the result is then called with the item's own Mode, 0.
  EXPECT_EQ(Lignes("CmdExtraireCoursAvecProblemeSalle"),
            (Lignes_{"DemanderCritere 0 0", "ExtraireCoursProblemeSalle 1 0", "AfficherCoursExtraits 0 0"}));
}

// The Tag's parity gives the scope, its half the operation; the council work group its
// quarter; a resource list works on the course sheet.
TEST_F(CommandesPlacement, EtatDesCoursSelonLeTag) {
  // Worked the other way round, "1 1" comes from Tag 3: 3 / 2 = 1 is the operation and 3 % 2 = 1
  // the extracted courses. "8 1" further down is Tag 17 in the same way.
  EXPECT_EQ(Lignes("CmdVerrouillerExtraits"), Lignes_{"ModifierEtatCours 1 1"});  // same place, extracted
  EXPECT_EQ(Lignes("CmdTjsPlaceExtraits"), Lignes_{"ModifierEtatCours 2 1"});     // always placed, extracted
  EXPECT_EQ(Lignes("CmdVerrouillerSelection"), Lignes_{"ModifierEtatCours 1 0"});
  EXPECT_EQ(Lignes("CmdDepositionnerSelection"), Lignes_{"ModifierEtatCours 0 0"});
  EXPECT_EQ(Lignes("CmdRendreVariableExtraits"), Lignes_{"ModifierEtatCours 8 1"});
  // A teacher list: an odd Tag refills the sheet from the courses-of-a-resource window.
  contexte.G = 2;
  PublierGenreRessource(true);
  // The same item as above, whose Genre was 1, now passes 0: the sheet is filled with the
  // resource's courses first, and the change then applies to the sheet. Reversing these two calls
  // would change the state of the previous courses.
  EXPECT_EQ(Lignes("CmdVerrouillerExtraits"), (Lignes_{"RemplirFiche 3", "ModifierEtatCours 1 0"}));
  EXPECT_EQ(contexte.Fiche, (std::vector<std::uint32_t>{4, 5, 6}));
  // An even Tag works on the sheet as it stands, so no refill is expected.
  EXPECT_EQ(Lignes("CmdTjsPlaceSelection"), Lignes_{"ModifierEtatCours 2 0"});
  PublierGenreRessource(false);
  contexte.K = 10;
  // A copy, so that its Tag can be varied without altering the item in the model.
  TElementMenu e = modele.Item("CmdVerrouillerSelection");
  const TGestionnaireMenu& g = *gestionnaires.Trouver("CmdModifierEtatCours");
  // Covers the accepted Tags and the first two beyond them. Four Tags share an operation, and
  // parity gives the scope: 6 gives "1 0" (6 / 4, 6 % 2), 7 gives "1 1", 15 gives "3 1"; 16 and 17
  // must call nothing.
  for (std::int32_t tag = 0; tag <= 17; ++tag) {
    journal.Lignes.clear();
    e.Tag = tag;
    g(e);
    const Lignes_ attendu =
        tag >= 16 ? Lignes_{} : Lignes_{"ModifierEtatConseils " + std::to_string(tag / 4) + " " + std::to_string(tag % 2)};
    EXPECT_EQ(journal.Lignes, attendu) << tag;
  }
}

TEST_F(CommandesPlacement, PrioriteDesCoursGenants) {
  const std::string debut = TexteTraduit("FicMenusVoulezVous") + "\r\n";
  // Opens with its own space. The negative question puts its extra word just before it, while the
  // affirmative one has only a space there, so the two expected texts are not built alike.
  const std::string fin = " " + TexteTraduit("FicMenusPrioritaires");
  EXPECT_EQ(Lignes("CmdLesCoursGenantsSelectionnesPrioritaires").back(), "Priorite selection oui 0 0");
  EXPECT_EQ(contexte.Questions.back(), debut + TexteTraduit("FicMenusSelectionnes") + " " + fin);
  EXPECT_EQ(Lignes("CmdLesCoursGenantsSessionNonPrioritaires").back(), "Priorite session non 0 0");
  EXPECT_EQ(contexte.Questions.back(), debut + TexteTraduit("FicMenusDeLaSession") + " " + TexteTraduit("FicMenusNon") + fin);
  // Checks the assembled sentence in full; the comparisons above would still pass if the
  // translated pieces themselves changed.
  EXPECT_EQ(contexte.Questions.back(), "Voulez-vous rendre\r\nles cours gênants de la session non prioritaires ?");
  contexte.Reponse = TReponseQuestion::Non;
  // Refusing leaves the question as the only line: no operation is called.
  EXPECT_EQ(Lignes("CmdLesCoursGenantsSessionPrioritaires"), Lignes_{"Demander"});
}

TEST_F(CommandesPlacement, CalculSelonLeGroupeEtLesCoursNonPrecises) {
  // Meetings and councils have their own calculation and go straight to it: no question, no marks,
  // no saved position.
  contexte.K = 11;
  EXPECT_EQ(Lignes("Lanceruncalcul1"), Lignes_{"LancerCalculRencontres 0 0"});
  contexte.K = 10;
  EXPECT_EQ(Lignes("Lanceruncalcul1"), Lignes_{"LancerCalculConseils 0 0"});
  contexte.K = 5;
  // With no such course nothing is asked, yet the whole sequence still runs on an empty list. The
  // order matters: position saved, marks removed, calculation, marks put back, list refreshed,
  // position restored.
  EXPECT_EQ(Lignes("Lanceruncalcul1"),
            (Lignes_{"EmpilerPosition", "Collecter", "Demarquer 0", "LancerCalcul 0 0", "Marquer 0", "ActualiserListe 7",
                     "DepilerPosition"}));
  contexte.Extractions().NonPrecises = {3, 8};
  contexte.Reponse = TReponseQuestion::Oui;
  // Accepting means looking at the courses concerned: they are extracted and no calculation
  // starts.
  EXPECT_EQ(Lignes("Lanceruncalcul1"), (Lignes_{"Demander avec annuler | " + TexteTraduit("FicMenusLeCalculNePourra"),
                                                "ExtraireCoursAProbleme drapeau 0 0"}));
  // Cancelling stops right after the question, so that is the single line.
  contexte.Reponse = TReponseQuestion::Annuler;
  EXPECT_EQ(Lignes("Lanceruncalcul1").size(), 1u);
  contexte.Reponse = TReponseQuestion::Non;
  // Refusing to look at them starts the calculation without the two courses, which are marked
  // again afterwards: "Demarquer 2" is matched by "Marquer 2".
  EXPECT_EQ(Lignes("Lanceruncalcul1"),
            (Lignes_{"Demander avec annuler | " + TexteTraduit("FicMenusLeCalculNePourra"), "EmpilerPosition", "Collecter",
                     "Demarquer 2", "LancerCalcul 0 0", "Marquer 2", "ActualiserListe 7", "DepilerPosition"}));
}

// A calculation window that fails: the marks, the course table's position are put back.
TEST_F(CommandesPlacement, UnCalculQuiEchoueRendLesMarquesEtLaPosition) {
  contexte.Extractions().NonPrecises = {3, 8};
  contexte.Reponse = TReponseQuestion::Non;
  contexte.Calcul().Echouer = true;
  // The exception must reach the caller, not be swallowed by the clean-up. Lancer is used rather
  // than Lignes, since Lignes would return nothing when the handler throws.
  EXPECT_THROW(Lancer("Lanceruncalcul1"), std::runtime_error);
  EXPECT_EQ(journal.Lignes, (Lignes_{"Demander avec annuler | " + TexteTraduit("FicMenusLeCalculNePourra"), "EmpilerPosition",
                                     "Collecter", "Demarquer 2", "LancerCalcul 0 0", "Marquer 2", "ActualiserListe 7",
                                     "DepilerPosition"}));
  // The multiple calculation restores differently: it does not save the table's position, but
  // returns to the course that was current, here 42, and that too must happen after a failure.
  EXPECT_THROW(Lancer("CmdLancermultcalcul"), std::runtime_error);
  EXPECT_EQ(journal.Lignes, (Lignes_{"Demander avec annuler | " + TexteTraduit("FicMenusLeCalculNePourra"), "Collecter",
                                     "Demarquer 2", "LancerMulticalcul 0 0", "Marquer 2", "AllerAuCours 42"}));
}

TEST_F(CommandesPlacement, MulticalculEtResultats) {
  // An open work session blocks the launch before the courses are even collected; the message is
  // the only line.
  contexte.SessionOuverte = true;
  EXPECT_EQ(Lignes("CmdLancermultcalcul"), Lignes_{"Afficher " + TexteTraduit("FicMenusEnregistrezAvantMulticalculateur")});
  EXPECT_EQ(TexteTraduit("FicMenusEnregistrezAvantMulticalculateur"), "Enregistrez la base avant de lancer un multi-calculs.");
  contexte.SessionOuverte = false;
  EXPECT_EQ(Lignes("CmdLancermultcalcul"),
            (Lignes_{"Collecter", "Demarquer 0", "LancerMulticalcul 0 0", "Marquer 0", "AllerAuCours 42"}));
  // Without a choice in the results window nothing follows; once a result is chosen, the
  // calculation window opens.
  EXPECT_EQ(Lignes("Rsultats1"), Lignes_{"ChoisirResultat 0 0"});
  contexte.Calcul().Choisi = true;
  EXPECT_EQ(Lignes("Rsultats1"), (Lignes_{"ChoisirResultat 0 0", "LancerCalcul 0 0"}));
}

TEST_F(CommandesPlacement, PlacementManuelSelonLaFicheEtLaGrille) {
  // No resource sheet and no grid: the command only brings up the courses' display.
  EXPECT_EQ(Lignes("CmdPlacementManuel"), Lignes_{"Activer COURS/ZOK"});
  // With a resource's sheet open, the genre decides which display comes up: 3 leads to the
  // classes, and 4 has none, so nothing happens.
  contexte.Fenetres().FicheRessource = true;
  contexte.G = 3;
  EXPECT_EQ(Lignes("CmdPlacementManuel"), Lignes_{"Activer CLA/ZOK"});
  contexte.G = 4;
  EXPECT_EQ(Lignes("CmdPlacementManuel"), Lignes_{});
  contexte.Fenetres().FicheRessource = false;
  // The genre is still 4, but it no longer counts once the resource sheet is closed. With the grid
  // present the course is placed by hand after the display change.
  contexte.Fenetres().Grille = true;
  EXPECT_EQ(Lignes("CmdPlacementManuel"), (Lignes_{"Activer COURS/ZOK", "PlacerCoursManuellement 0 0"}));
  // A course already placed is moved in the grid instead, and the number passed is the one on the
  // course sheet.
  contexte.CoursPlace = true;
  EXPECT_EQ(Lignes("CmdPlacementManuel"), (Lignes_{"Activer COURS/ZOK", "Deplacer 9 0 0"}));
}

// The resolver and the optimiser need a saved base file that may be written.
TEST_F(CommandesPlacement, ResoluteurEtOptimiseurSurUneBaseEnregistree) {
  // First case: no file name at all. Both commands stop at the message without calling their slot.
  EXPECT_EQ(Lignes("CmdResoudreCoursEnEchec"), Lignes_{"Afficher " + TexteTraduit("FicMenusEnregistrezAvantResoudreEchecs")});
  EXPECT_EQ(Lignes("CmdOptimiserZoK1"), Lignes_{"Afficher " + TexteTraduit("FicMenusEnregistrezAvantOptimiseur")});
  TDossierEssai dossier;
  contexte.Dossier = dossier.Texte();
  // Second case: a name and a folder are known, but no such file exists on disk yet. It is treated
  // like a base never saved.
  contexte.NomFichier = "College.zok";
  EXPECT_EQ(Lignes("CmdResoudreCoursEnEchec"), Lignes_{"Afficher " + TexteTraduit("FicMenusEnregistrezAvantResoudreEchecs")});
  const std::filesystem::path fichier = dossier.Chemin / "College.zok";
  // The stream is a temporary, closed at the end of this statement, so the file exists complete
  // before the next command looks for it.
  std::ofstream(fichier) << "base";
  EXPECT_EQ(Lignes("CmdResoudreCoursEnEchec"), Lignes_{"ResoudreEchecsCours 0 0"});
  // The display type only changes which failures the resolver handles; the optimiser launches
  // below expect no such difference.
  contexte.K = 11;
  EXPECT_EQ(Lignes("CmdResoudreCoursEnEchec"), Lignes_{"ResoudreEchecsRencontres 0 0"});
  EXPECT_EQ(Lignes("CmdOptimiserZoK1"), Lignes_{"Optimiser 1 0"});
  EXPECT_EQ(Lignes("CmdOptimiserZoK2"), Lignes_{"Optimiser 2 0"});
  // Fatal if it fails, because the following expectations mean nothing on a file that can still be
  // written.
  ASSERT_EQ(::chmod(fichier.c_str(), 0444), 0);
  const std::string lectureSeule = Formater(TexteTraduit("WinFichierLectureSeule_S"), {"College.zok"});
  // A read-only file gives another message, which names the file, and a title specific to each
  // command.
  EXPECT_EQ(Lignes("CmdResoudreCoursEnEchec"),
            Lignes_{"Afficher " + lectureSeule + " | " + TexteTraduit("FicMenusResolutionImpossible")});
  EXPECT_EQ(Lignes("CmdOptimiserZoK2"), Lignes_{"Afficher " + lectureSeule + " | " + TexteTraduit("FicMenusOptimisationImpossible")});
  ::chmod(fichier.c_str(), 0644);
}

// The step-by-step search: the long-search warning for 3 moves only; the grid permission as
// it was before the search written back on every way out.
TEST_F(CommandesPlacement, ResoluteurPasAPas) {
  const std::string confirmer = TexteTraduit("FicMenusConfirmerChercherDeposition");
  const std::string longue = TexteTraduit("FicMenusRechercheLongue") + "\r\n";
  contexte.Reponse = TReponseQuestion::Non;
  for (const char* item : {"CmdChercherDepositionner1", "CmdChercherDepositionner2"}) {
    // Refusing ends after the question: no permission is written and no search runs. The box comes
    // up empty because no permission is stored yet.
    EXPECT_EQ(Lignes(item), (Lignes_{"CacherFiche", "DemanderAvecCases vide"}));
    EXPECT_TRUE(contexte.Questions.back().starts_with(confirmer)) << item;
  }
  EXPECT_EQ(Lignes("CmdChercherDepositionner3").size(), 2u);
  // For three moves the warning precedes the usual question, which the loop above found at the
  // very start of the text for one and two moves.
  EXPECT_EQ(contexte.Questions.back(), longue + confirmer + " 3 " + TexteTraduit("FicMenusCoursCours") + " " +
                                           TexteTraduit("FicMenusMenuPointInter"));
  contexte.Reponse = TReponseQuestion::Oui;
  // Ticking the box gives the search a permission of four entries. Nothing is found, so the
  // message appears, then the empty permission from before is written back ("Permission 0") and
  // the violation mode, 3 until then, becomes 0.
  contexte.Cocher = true;
  contexte.Extractions().Trouve = false;
  contexte.Calcul().ModeViolations = 3;
  EXPECT_EQ(Lignes("CmdChercherDepositionner2"),
            (Lignes_{"CacherFiche", "DemanderAvecCases vide", "Permission 4", "ChercherDepositionnement 2 0",
                     "Afficher " + TexteTraduit("FicMenusAucuneSolutionTrouvee"), "Permission 0", "ModeViolations 0"}));
  // A search that fails: the permission still written back, as it was before.
  contexte.Parametres().Permission = {29, 30, 31, 32};
  // The stored permission makes the box come up ticked; the user clears it, so the search runs
  // with an empty one. After the exception the four entries return, and no violation mode line
  // follows on this path.
  contexte.Cocher = false;
  contexte.Extractions().Echouer = true;
  EXPECT_THROW(Lancer("CmdChercherDepositionner1"), std::runtime_error);
  EXPECT_EQ(journal.Lignes, (Lignes_{"CacherFiche", "DemanderAvecCases cochee", "Permission 0",
                                     "ChercherDepositionnement 1 0", "Permission 4"}));
  // The journal only shows a count of four, so the bytes themselves are compared here.
  EXPECT_EQ(contexte.Parametres().Permission, (std::vector<std::uint8_t>{29, 30, 31, 32}));
}

// The parameter items bound to their pages, then opened on them.
TEST_F(CommandesPlacement, ParametresOuvertsSurLeurPage) {
  TRepertoireParametres repertoire;
  repertoire.AjouterGroupe("ETAB", 100);
  repertoire.AjouterOnglet("ETAB", "HORAIRES", 101);
  repertoire.AjouterOnglet("ETAB", "IDENT", 102);
  repertoire.AjouterGroupe("PLAC", 200);
  repertoire.AjouterOnglet("PLAC", "OPTIMZOK", 201);
  // A tab needs a group declared before it, and a number may serve once only: 100 already belongs
  // to the first group. Both refusals leave the directory usable for what follows.
  EXPECT_THROW(repertoire.AjouterOnglet("GEN", "ALT", 300), std::invalid_argument);
  EXPECT_THROW(repertoire.AjouterGroupe("PREF", 100), std::invalid_argument);
  // Binding writes the page numbers of the directory into the items' Tags, replacing those they
  // were created with.
  LierMenuParametres(modele, repertoire);
  EXPECT_EQ(modele.Item("CmdParamEtablissement").Tag, 100);
  EXPECT_EQ(modele.Item("CmdHorairesImpression").Tag, 101);
  EXPECT_EQ(modele.Item("CmdMiJournee").Tag, TagSansPageParametres);  // no such tab
  EXPECT_EQ(modele.Item("CmdAlternances").Tag, 11);                  // no such group: kept
  // The commands find their page from the Tag through this directory, so it must be the one the
  // menu was bound to: Tag 101 leads back to "ETAB/HORAIRES".
  contexte.Repertoire = &repertoire;
  // This item and the next open the same page and differ only in the printing choice, true here
  // and false there; items that have no such choice add nothing to the line.
  EXPECT_EQ(Lignes("CmdHorairesImpression"), Lignes_{"ModifierParametre ETAB/HORAIRES impression 0 0"});
  EXPECT_EQ(Lignes("CmdHoraires"), Lignes_{"ModifierParametre ETAB/HORAIRES ecran 0 0"});
  EXPECT_EQ(Lignes("CmdIdentiteEtablissement"), Lignes_{"ModifierParametre ETAB/IDENT 0 0"});
  EXPECT_EQ(Lignes("CmdPlacementOptimZOK"), Lignes_{"ModifierParametre PLAC/OPTIMZOK 0 0"});
  EXPECT_EQ(Lignes("CmdPlacement"), Lignes_{"ModifierParametre PLAC/ 0 0"});
  // An item without a page, or whose kept Tag matches no page of the directory, opens nothing and
  // shows no message.
  EXPECT_EQ(Lignes("CmdMiJournee"), Lignes_{});
  EXPECT_EQ(Lignes("CmdAlternances"), Lignes_{});
}

// The protection keeps only a salted hash; removing it stores the no-password state.
TEST_F(CommandesPlacement, ProtectionDeLaBase) {
  TUtilisateursEssai& u = contexte.Utilisateurs();
  // Without a user base neither command goes further: no password is requested and no question is
  // asked.
  u.AvecBase = false;
  EXPECT_EQ(Lignes("CmdProtectionProteger"), Lignes_{});
  EXPECT_EQ(Lignes("CmdProtectionDeproteger"), Lignes_{});
  u.AvecBase = true;
  EXPECT_EQ(Lignes("CmdProtectionProteger"), Lignes_{"SaisirMotDePasse 1 1 0"});  // cancelled
  // The first field is the old password, empty here since there is none yet; the second is the new
  // one.
  u.Saisie = ICommandesUtilisateurs::TSaisieMotDePasse{"", "Secret-1"};
  EXPECT_EQ(Lignes("CmdProtectionProteger"), (Lignes_{"SaisirMotDePasse 1 1 0", "Proteger hachage 1 0", "ActualiserProtection"}));
  EXPECT_TRUE(platform::EstHachage(u.Hachage));
  // The clear password must not be found anywhere in what is stored.
  EXPECT_EQ(u.Hachage.find("Secret-1"), std::string::npos);
  EXPECT_TRUE(platform::VerifierMotDePasse(u.Hachage, "Secret-1"));
  // Protected: the change mode, which needs the old password.
  const std::string ancien = u.Hachage;
  // A wrong old password still opens the dialogue in mode 2, but the stored hash must stay
  // identical.
  u.Saisie = ICommandesUtilisateurs::TSaisieMotDePasse{"Faux", "Secret-2"};
  EXPECT_EQ(Lignes("CmdProtectionProteger").at(0), "SaisirMotDePasse 2 2 0");
  EXPECT_EQ(u.Hachage, ancien);
  u.Saisie = ICommandesUtilisateurs::TSaisieMotDePasse{"Secret-1", "Secret-2"};
  EXPECT_EQ(Lignes("CmdProtectionProteger"), (Lignes_{"SaisirMotDePasse 2 2 0", "Proteger hachage 2 0", "ActualiserProtection"}));
  EXPECT_TRUE(platform::VerifierMotDePasse(u.Hachage, "Secret-2"));
  contexte.Reponse = TReponseQuestion::Non;
  // Removing the protection asks for confirmation first; after a refusal the last password must
  // still be accepted.
  EXPECT_EQ(Lignes("CmdProtectionDeproteger"), Lignes_{"Demander | " + TexteTraduit("FicMenusProtectionDeLaBaseTitre")});
  EXPECT_TRUE(platform::VerifierMotDePasse(u.Hachage, "Secret-2"));
  contexte.Reponse = TReponseQuestion::Oui;
  EXPECT_EQ(Lignes("CmdProtectionDeproteger").back(), "ActualiserProtection");
  EXPECT_TRUE(u.Hachage.empty());
}

TEST_F(CommandesPlacement, ChangementDeLangue) {
  // Set beforehand to the language being chosen, as the context would report it once the change
  // succeeds. Exactly the matching item is then expected to be ticked.
  contexte.CodeLangue = 2060;
  EXPECT_EQ(Lignes("CmdLangueFrancaisBelgique"), Lignes_{"ChangerLangue 2060"});
  EXPECT_TRUE(modele.Item("CmdLangueFrancaisBelgique").Checked);
  EXPECT_FALSE(modele.Item("CmdLangueFrancaisFrance").Checked);
  // When the change fails a message follows, and the ticks stay where they were: the item clicked
  // must not be ticked.
  contexte.LangueChangee = false;
  EXPECT_EQ(Lignes("CmdLangueArabeMaroc"),
            (Lignes_{"ChangerLangue 6145", "Afficher " + TexteTraduit("FicMenusEchecChangementDeLangue")}));
  EXPECT_TRUE(modele.Item("CmdLangueFrancaisBelgique").Checked);
  EXPECT_FALSE(modele.Item("CmdLangueArabeMaroc").Checked);
  // The resource module's own code, ticked at creation when the language can change.
  EXPECT_EQ(contexte.IContexteCommandes::CodeLangueRessources(), 1036u);
  PreparerMenuLangue(modele, true, 1036);
  EXPECT_TRUE(modele.Item("CmdLangue").Visible);
  EXPECT_TRUE(modele.Item("CmdLangueFrancaisFrance").Checked);
  EXPECT_FALSE(modele.Item("CmdLangueFrancaisBelgique").Checked);
  // When the language cannot change, the whole submenu is hidden.
  PreparerMenuLangue(modele, false, 1036);
  EXPECT_FALSE(modele.Item("CmdLangue").Visible);
}

TEST_F(CommandesPlacement, CommandesDesLettresTypes) {
  // The letters can only be created from their own display; elsewhere the command explains this
  // and calls nothing.
  EXPECT_EQ(Lignes("cmdCreationLettreTypeDefautManquante"),
            Lignes_{"Afficher Vous devez naviguer vers l'affichage d'édition des lettres types | Lancement de la commande impossible"});
  contexte.Affichage = "COUR/LETSMSTYPE/LET";
  EXPECT_EQ(Lignes("cmdCreationLettreTypeDefautManquante"), Lignes_{"CreerLettresTypesManquantes 0 0"});
  // The item's tick is the state itself: each launch inverts it and passes the new value on, so a
  // second launch gives the opposite.
  EXPECT_EQ(Lignes("Lettrestypespardefautmodifiables"), Lignes_{"LettresModifiables oui"});
  EXPECT_TRUE(modele.Item("Lettrestypespardefautmodifiables").Checked);
  EXPECT_EQ(Lignes("Lettrestypespardefautmodifiables"), Lignes_{"LettresModifiables non"});
}

// The hidden items do not run by name.
TEST_F(CommandesPlacement, LesElementsCachesNeSExecutentPasParNom) {
  for (const char* item : {"CmdVerificateurDeBaseActif", "CmdVersionLueBase", "cmdTestAffichageStopperCh",
                           "cmdCreationLettreTypeDefautManquante", "CmdParametrageFonctionnalites2"})
    EXPECT_EQ(ExecuterMenuParNom(modele, item, gestionnaires), TResultatMenu::Refuse) << item;
  // The refusal must come before the handler, so the journal never received a line. The fixture's
  // Lancer would have run these same items.
  EXPECT_TRUE(journal.Lignes.empty());
}

// The hidden verifier item switches the current base's checks on and off.
TEST_F(CommandesPlacement, LeVerificateurDeBaseSInverse) {
  Lancer("CmdVerificateurDeBaseActif");  // no base: nothing
  // The folder and the base's context are declared before the base, so they are destroyed after
  // it.
  TDossierEssai dossier;
  TContexteApplication contexteBase;
  const TPossede<TNetBaseZoK> base{
      Creer<TNetBaseZoK>(&contexteBase, 0, (dossier.Chemin / "Verif.ZOK").string(), ".ZOK", nullptr, nullptr)};
  contexte.BaseCourante = base.get();
  // The initial state is read rather than assumed: one launch must invert it, and a second must
  // bring it back.
  const bool avant = base->Verifiables()->GetVerificationActive();
  Lancer("CmdVerificateurDeBaseActif");
  EXPECT_EQ(base->Verifiables()->GetVerificationActive(), !avant);
  Lancer("CmdVerificateurDeBaseActif");
  EXPECT_EQ(base->Verifiables()->GetVerificationActive(), avant);
  // The fixture's context outlives the local base, so the pointer is cleared before the base is
  // destroyed.
  contexte.BaseCourante = nullptr;
}

// The questions and answers open only an https address; the update says where updates come from.
TEST_F(CommandesPlacement, FAQEtMiseAJourSures) {
  // The object is called directly and not through the item's handler, because the handler's call
  // gives no access to the returned success or failure.
  TCommunicationMenus communication(contexte);
  const TCommandeMenu c{modele.Item("CmdAssistanceFAQ")};
  contexte.FAQ = "https://aide.example.org/faq";
  EXPECT_TRUE(communication.OuvrirFAQ(c));
  EXPECT_EQ(journal.Lignes, Lignes_{"Ouvrir https://aide.example.org/faq"});
  // Each address is refused for its own reason: empty, not https, another scheme, no host, a quote
  // and a space after the path, a user part before the host. The expected result is one message
  // and no "Ouvrir" line.
  for (const char* adresse : {"", "http://aide.example.org/faq", "file:///etc/passwd", "javascript:alert(1)",
                              "https://", "https://aide.example.org/faq\" --x", "https://a@b/faq"}) {
    // Lancer is not used in this test, so the journal has to be emptied by hand before each
    // address.
    journal.Lignes.clear();
    contexte.FAQ = adresse;
    EXPECT_FALSE(communication.OuvrirFAQ(c)) << adresse;
    ASSERT_EQ(journal.Lignes.size(), 1u) << adresse;
    EXPECT_TRUE(journal.Lignes[0].starts_with("Afficher L'adresse des questions")) << adresse;
  }
  journal.Lignes.clear();
  // The update command downloads nothing: it reports false and shows one message, which must
  // mention the package manager.
  EXPECT_FALSE(communication.TelechargerMiseAJour(c));
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_NE(journal.Lignes[0].find("gestionnaire de paquets"), std::string::npos);
}

}  // namespace
}  // namespace brevanor::test
