// The teacher list's editing actions on a small school built through the orders: the creation
// row, the deletion of the current and the marked teachers with their refusals, the selection's
// substitute status in one transaction per teacher, and the cell values.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/Transactions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditionProfesseurs.h"

namespace brevanor::test {
namespace {

// The teachers' display and the substitute-subject relations, kept in memory; a relation
// change is put back when the base's innermost transaction is rolled back.
class TFauxServicesEdition : public IServicesEditionProfesseurs {
 public:
  // Selection and Marques are the answers the code under test reads. Reselectionnes and
  // NouvellesLignes record what it hands back, and a new reselection replaces the former one while
  // new rows accumulate.
  std::vector<std::uint32_t> Selection, Marques, Reselectionnes, NouvellesLignes;
  std::int32_t Critere = -1;
  // The log keeps the calls in order. Tests compare it whole, so a missing, extra or misplaced
  // call fails them; clear it before the step to be checked.
  std::vector<std::string> Appels;
  std::map<std::uint32_t, std::set<std::uint32_t>> Relations;  // teacher -> subjects
  std::uint32_t ProfesseurRefuse = 0;  // its relation creations are refused
  // Must be set before a relation changes, because garder() asks it for the current transaction.
  // The fixture's SetUp does it.
  TNetBaseZoK* Base = nullptr;

  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  std::vector<std::uint32_t> ProfesseursMarques() override { return Marques; }
  void SelectionnerProfesseurs(const std::vector<std::uint32_t>& p) override { Reselectionnes = p; }
  std::int32_t CritereTriProfesseurs() override { return Critere; }
  void MarquerTriProfesseursEnAttente() override { Appels.push_back("tri en attente"); }
  void TrierProfesseurs() override { Appels.push_back("tri"); }
  void AjouterLigneNouveauProfesseur(std::uint32_t p) override { NouvellesLignes.push_back(p); }
  void ActualiserAffichages() override { Appels.push_back("actualiser"); }
  void Bip() override { Appels.push_back("bip"); }
  std::map<std::int32_t, std::uint32_t> Choix;  // by column; absent: nothing chosen
  // An answer stays in Choix after it is read, so the same column gives the same value on a later
  // call. With no entry for the column, valeur is left untouched.
  bool ChoisirValeurProfesseur(std::int32_t colonne, std::uint32_t, std::uint32_t& valeur) override {
    const auto it = Choix.find(colonne);
    if (it == Choix.end()) return false;
    valeur = it->second;
    return true;
  }
  std::uint8_t Ajoutes = 0, Retires = 0;
  bool DemiPension = false;  // the dialog confirmed
  // Both day masks are written even when the answer is no, so only the returned value tells the
  // caller whether to use them.
  bool ChoisirJoursDemiPension(const std::vector<std::uint32_t>&, std::uint8_t& a, std::uint8_t& r) override {
    a = Ajoutes;
    r = Retires;
    return DemiPension;
  }
  bool Change = false;  // what the teacher windows answer
  std::vector<std::string> Fenetres;
  // Logs the column number, followed by a space and the title only when there is one: "19" for a
  // plain window, "34 Classes de ..." for one with a title.
  bool OuvrirFenetreProfesseur(std::int32_t colonne, std::uint32_t, const std::string& titre) override {
    Fenetres.push_back(std::to_string(colonne) + (titre.empty() ? "" : " " + titre));
    return Change;
  }
  bool Indisponibilites = false;
  bool AffichageIndisponibilitesProfesseurs() override { return Indisponibilites; }
  void ActualiserAffichageCourant() override { Appels.push_back("affichage courant"); }
  void MettreAJourCiviliteServices(std::uint32_t p) override { Appels.push_back("civilite " + std::to_string(p)); }
  // Reading through operator[] adds an empty set for an unknown teacher, which still counts as
  // having no relation.
  bool ARelationsRemplacant(std::uint32_t p) override { return !Relations[p].empty(); }
  bool SupprimerRelationsRemplacant(std::uint32_t p, std::string&) override {
    // The copy must be taken before the set is cleared, otherwise a rollback would put back the
    // emptied relations.
    garder();
    Relations[p].clear();
    return true;
  }
  // A refusal returns before anything is copied or inserted. Whatever an earlier call deleted in
  // the same transaction has its own copy, and it is the rollback of that transaction that brings
  // it back.
  bool CreerRelationRemplacant(std::uint32_t p, std::uint32_t matiere, std::string& refus) override {
    if (p == ProfesseurRefuse) {
      refus = "relation refusee";
      return false;
    }
    garder();
    Relations[p].insert(matiere);
    return true;
  }

 private:
  // Holds the whole relation map as it was just before one change and puts it back on rollback.
  // When a transaction holds several of these, the starting state returns only if the oldest copy
  // is put back last.
  struct TRetour : TInfosRollback {
    TFauxServicesEdition* Faux;
    std::map<std::uint32_t, std::set<std::uint32_t>> Copie;
    TRetour(TFauxServicesEdition* f) : Faux(f), Copie(f->Relations) {}
    void Annuler(TNetBaseZoK*) override { Faux->Relations = Copie; }
  };
  // Without a current transaction nothing is recorded and the change stays. The new object is
  // handed to the transaction, and no pointer to it is kept here.
  void garder() {
    if (TNetTransaction* t = Base->GetTransactionCourante()) t->AjouterInfosRollback(new TRetour(this));
  }
};

// The keys read as themselves, but those whose texts tell a name or a count.
std::string Traduire(std::string_view cle) {
  // The transparent comparator lets find() take the string_view directly, without building a
  // string. In these texts %s and %d receive the name or the count, and $1 the reason: "%s: $1"
  // ends up as the teacher's name followed by ": des cours".
  static const std::map<std::string, std::string, std::less<>> textes{
      {"WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S", "%s: $1"},
      {"WinAffProfesseurConfirmationSuppressionUnProfesseur_S", "Supprimer %s ?"},
      {"WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D", "Supprimer les %d autres ?"},
      {"WinAffProfesseurConfirmationSuppressionPlusieursProfesseurs_D", "Supprimer les %d ?"},
      {"WinAffProfesseurErreurSuppressionPlusieursProfesseurs_D", "%d non supprimes"},
      {"WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement", "Tous: $1"},
      {"WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours", "des cours"},
      {"WinFrameDecoClasseTitre", "Classes de %s"},
  };
  const auto it = textes.find(cle);
  return it != textes.end() ? it->second : std::string(cle);
}

// Opens a product base in a temporary directory, builds a small school in it and connects the
// in-memory services to the teacher editing functions. The tests then call those functions
// directly and look at the base, the services' log and the recorded messages.
class EditionProfesseursTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole))
        << ecole.Erreur;
    // Keeps the teachers that have at least one course relation. They are the ones whose deletion
    // is refused, whereas those made by Libre() can be deleted.
    for (const std::uint32_t p : ecole.Professeurs)
      if (!TRelationCoursRessource::RelationsDeRessource(base, 0, p).empty()) enseignants.push_back(p);
    ASSERT_FALSE(enseignants.empty());
    // The functions under test are given neither base nor services as arguments, so these reach
    // them through this context. It has to exist before the first call and last until the end of
    // the test.
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    fiches->EditionProfesseurs = &services;
    fiches->TraductionProfesseurs = &Traduire;
    services.Base = base;
  }
  void TearDown() override {
    // The context goes before the kit's own teardown, while the base and the services it points to
    // still exist.
    fiches.reset();
    KitTest::TearDown();
  }
  // A teacher without course.
  std::uint32_t Libre(const char* nom) {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The number is read from the table's current record, so it has to be read right after
    // the creation, before anything moves the table.
    EXPECT_TRUE(CreerProfesseur(base, nom, "Jean", false));
    return TAccesProfesseurs::NumeroCourant(base);
  }

  // Members are destroyed in reverse order, so the directory declared first is removed last, after
  // the context that opened the base file inside it. For the same reason services outlives fiches,
  // which points to it.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::uint32_t> enseignants;
  TFauxServicesEdition services;
  std::unique_ptr<TContexteFichesCours> fiches;
};

TEST_F(EditionProfesseursTest, ANameThenAFirstNameOnTheCreationRowMakeOneExtractedTeacherShownFirst) {
  const std::uint32_t avant = TAccesProfesseurs::Nombre(base);
  // The same entry state must go through both cells: the name waits in it until the first name
  // arrives, and only then is a teacher created.
  TSaisieListeProfesseurs saisie;
  TEnregistreurMessages messages;
  // The values are the column, true for the creation row, then the three that the next test calls
  // vide, etat and code.
  TFinSaisieProfesseur nom{ColonneProfesseurNom, true, true, 0, 1};
  EXPECT_TRUE(TerminerSaisieTexteProfesseur(saisie, nom, "  Durand ", nullptr));  // the empty cell goes on
  EXPECT_EQ(saisie.ValeurMemorisee, "Durand");
  // The name alone creates nothing; it is only trimmed and remembered.
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), avant);
  TFinSaisieProfesseur prenom{ColonneProfesseurPrenom, true, true, 0, 1};
  TerminerSaisieTexteProfesseur(saisie, prenom, "Anne", nullptr);
  EXPECT_TRUE(messages.Messages.empty());
  ASSERT_EQ(TAccesProfesseurs::Nombre(base), avant + 1);
  ASSERT_EQ(services.NouvellesLignes.size(), 1u);
  const std::uint32_t p = services.NouvellesLignes.front();
  EXPECT_EQ(TAccesProfesseurs::GetNom(base, p), "Durand");
  EXPECT_EQ(TAccesProfesseurs::GetPrenom(base, p), "Anne");
  EXPECT_TRUE(EstExtraitGenre(base, 0, p));
  EXPECT_TRUE(saisie.LignesAjoutees);

  // The same teacher again is refused: a beep, the notice, no continue, exit code 0.
  services.Appels.clear();
  // Only the first name is typed again. It makes a duplicate because the entry state still holds
  // "Durand" from the first round.
  TFinSaisieProfesseur encore{ColonneProfesseurPrenom, true, true, 0, 1};
  EXPECT_FALSE(TerminerSaisieTexteProfesseur(saisie, encore, "Anne", nullptr));
  EXPECT_EQ(TAccesProfesseurs::Nombre(base), avant + 1);
  EXPECT_EQ(encore.CodeSortie, 0);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "FicRessoProfesseurDejaDansListe");
  // Only the first call is checked here: the beep comes before anything else the refusal may log.
  EXPECT_EQ(services.Appels.front(), "bip");
}

TEST_F(EditionProfesseursTest, TheContinueAnswerOfATextEntry) {
  // With state 0 and code 1 the entry goes on only if the cell is empty. States 2 and 16 stop it
  // even on an empty cell with code 1, while state 16 with code 2 lets it go on.
  struct Cas {
    bool vide;
    std::uint32_t etat;
    std::int32_t code;
    bool continuer;
  } cas[] = {{true, 0, 1, true}, {false, 0, 1, false}, {true, 2, 1, false}, {true, 16, 1, false}, {true, 16, 2, true}};
  for (const Cas& c : cas) {
    TSaisieListeProfesseurs saisie;
    TFinSaisieProfesseur fin{30, false, c.vide, c.etat, c.code};
    std::string applique;
    EXPECT_EQ(TerminerSaisieTexteProfesseur(saisie, fin, " info ",
                                            [&](const std::string& t) {
                                              applique = t;
                                              return true;
                                            }),
              c.continuer)
        << c.etat << " " << c.code;
    // The trimmed value is applied in each case, including those where the entry does not go on:
    // the returned answer says nothing about whether the value was stored.
    EXPECT_EQ(applique, "info");
  }
  // A value applied on the sort column leaves the re-sort pending.
  services.Critere = 30;
  services.Appels.clear();
  TSaisieListeProfesseurs saisie;
  TFinSaisieProfesseur fin{30, false, false, 0, 1};
  TerminerSaisieTexteProfesseur(saisie, fin, std::string(300, 'x'), [](const std::string&) { return true; });
  // The 300 characters typed are cut to 255.
  EXPECT_EQ(saisie.ValeurSaisie.size(), 255u);
  // Column 30 is both edited and sorted on, hence the pending mark, set before the refresh. The
  // exact comparison also shows that no sort is run at once.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"tri en attente", "actualiser"}));
}

TEST_F(EditionProfesseursTest, DeletingThreeMarkedOfWhichOneTeachesNamesItThenAsksForTheOther2) {
  // The teaching one is placed between the two free ones, so the test also shows that a refusal
  // does not prevent the deletion of the teachers after it.
  const std::uint32_t a = Libre("Alpha"), b = Libre("Beta"), enseignant = enseignants.front();
  services.Marques = {a, enseignant, b};
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  SupprimerProfesseursMarques();
  ASSERT_EQ(messages.Messages.size(), 1u);
  const std::string nom = TAccesProfesseurs::GetNomFormate(base, enseignant, 2);
  // Refusal and question share a single message: three marked less one refused leaves 2 to ask
  // about.
  EXPECT_EQ(messages.Messages[0].Texte, nom + ": des cours\r\nSupprimer les 2 autres ?");
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, a));
  EXPECT_FALSE(TAccesProfesseurs::Existe(base, b));
  EXPECT_TRUE(TAccesProfesseurs::Existe(base, enseignant));
  // Holds whether no reselection was asked for or an empty one was.
  EXPECT_TRUE(services.Reselectionnes.empty());
}

TEST_F(EditionProfesseursTest, DeletingMarkedTeachersThatAllTeachShowsOnlyTheRefusal) {
  ASSERT_GE(enseignants.size(), 2u);
  services.Marques = enseignants;
  TEnregistreurMessages messages;
  // No question is expected. The Yes is there so that, if one were asked, the teachers could
  // really be deleted and the last loop would notice.
  messages.Reponses = {mrYes};
  SupprimerProfesseursMarques();
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, "WinAffProfesseurSuppressionImpossible");
  EXPECT_EQ(messages.Messages[0].Texte, "Tous: des cours");
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  for (const std::uint32_t p : enseignants) EXPECT_TRUE(TAccesProfesseurs::Existe(base, p));
}

TEST_F(EditionProfesseursTest, DeletingTheCurrentTeacher) {
  // Teaching: the refusal titled, no question, nothing deleted.
  TAccesProfesseurs::Table(base)->AllerA(enseignants.front());
  {
    // Each recorder lives in its own block, so the message count of one step does not include
    // those of another.
    TEnregistreurMessages messages;
    EXPECT_FALSE(SupprimerProfesseurCourant());
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Titre, "WinAffProfesseurSuppressionImpossible");
    EXPECT_TRUE(TAccesProfesseurs::Existe(base, enseignants.front()));
  }
  // Free: asked with its name; No keeps it, Yes deletes it.
  const std::uint32_t libre = Libre("Gamma");
  // No has to come first, since Yes removes the teacher that both passes need.
  for (const int reponse : {mrNo, mrYes}) {
    // The function takes no teacher and works on the table's current record, so the table is
    // placed again before each call.
    TAccesProfesseurs::Table(base)->AllerA(libre);
    TEnregistreurMessages messages;
    messages.Reponses = {reponse};
    EXPECT_EQ(SupprimerProfesseurCourant(), reponse == mrYes);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "Supprimer Gamma Jean ?");
    EXPECT_EQ(TAccesProfesseurs::Existe(base, libre), reponse == mrNo);
  }
}

TEST_F(EditionProfesseursTest, SubstituteStatusOfTheSelectionIsOneTransactionPerTeacher) {
  ASSERT_GE(enseignants.size(), 2u);
  // The accepted teacher comes first and the refused one second: the failure of the later
  // transaction must leave the earlier one committed.
  const std::uint32_t bon = enseignants[0], refuse = enseignants[1];
  services.Selection = {bon, refuse};
  services.Relations[refuse] = {999};  // an old relation, deleted then not made again
  services.ProfesseurRefuse = refuse;
  // Without this, changing two teachers would first ask for a confirmation, and the refusal would
  // not be the only message.
  fiches->AfficherConfirmations = false;
  TEnregistreurMessages messages;
  // False because one of the two was refused, although the other's change is kept.
  EXPECT_FALSE(ModifierStatutRemplacantSelection(true, false, true));
  // The first one: flagged, one relation per subject it teaches.
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, bon));
  const std::vector<std::uint32_t> matieres = MatieresEnseigneesProfesseur(base, bon);
  ASSERT_FALSE(matieres.empty());
  // Comparing whole sets also rules out relations to subjects the teacher does not teach.
  EXPECT_EQ(services.Relations[bon], std::set<std::uint32_t>(matieres.begin(), matieres.end()));
  // The refused one: flag and relations as before, the refusal shown.
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, refuse));
  // The old relation 999 was deleted inside the transaction before the creation failed, so finding
  // it here shows that the rollback restored it.
  EXPECT_EQ(services.Relations[refuse], std::set<std::uint32_t>{999});
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "relation refusee");
  EXPECT_EQ(messages.Messages[0].Titre, TAccesProfesseurs::GetNomFormate(base, refuse, 2));

  // Cleared: flag off, relations gone; with neither, a teacher that is no substitute is left.
  services.ProfesseurRefuse = 0;
  services.Selection = {bon};
  EXPECT_TRUE(ModifierStatutRemplacantSelection(false, true, false));
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, bon));
  EXPECT_TRUE(services.Relations[bon].empty());
  EXPECT_TRUE(ModifierStatutRemplacantSelection(false, false, true));
  EXPECT_TRUE(services.Relations[bon].empty());
}

TEST_F(EditionProfesseursTest, SeveralTeachersAreAskedBeforeTheirChangeAndNoStopsIt) {
  const std::uint32_t a = Libre("Alpha"), b = Libre("Beta");
  // The confirmation setting is left at its default here, unlike in the previous test, so a
  // selection of two is asked about.
  services.Selection = {a, b};
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrNo};
    EXPECT_FALSE(ModifierStatutRemplacantSelection(true, false, false));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "WinRessoConfirmerModifStatutRemplacant");
    EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, a));
  }
  {
    TEnregistreurMessages messages;
    messages.Reponses = {mrYes};
    EXPECT_TRUE(ModifierServiceSelection(0.75));
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Texte, "WinAffRessourceConfirmerModifApport");
    TypeProfesseur p;
    // Reads the last teacher selected, which shows that the change went beyond the first one.
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, b, p));
    EXPECT_DOUBLE_EQ(p.QuotiteService, 0.75);
  }
}

TEST_F(EditionProfesseursTest, CellValuesOfATeacher) {
  const std::uint32_t p = Libre("Delta");
  TypeProfesseur t;
  // The extra-hours chooser: row 1 is no extra hour, row 21 ten hours, row 22 nothing.
  EXPECT_TRUE(ModifierMaxHeuresServicesProfesseurLigne(p, 21));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  // Hours are stored as a fraction of a day, so ten hours read 10/24. Rows 1 and 21 giving 0 and
  // 10 hours fit half an hour per row: (21 - 1) / 2 = 10.
  EXPECT_DOUBLE_EQ(t.MaxHeuresServices, 10.0 / 24.0);
  // Row 1 comes after row 21 so that the zero read back is one that was written, not the value of
  // a new teacher.
  EXPECT_TRUE(ModifierMaxHeuresServicesProfesseurLigne(p, 1));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_DOUBLE_EQ(t.MaxHeuresServices, 0.0);
  EXPECT_FALSE(ModifierMaxHeuresServicesProfesseurLigne(p, 22));
  // The hours of the first period: a number also makes a potential substitute; too long is refused.
  EXPECT_TRUE(ModifierHeuresPremierePeriodeProfesseur(p, "12"));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_EQ(t.NombreHeuresP1, 12u);
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
  EXPECT_FALSE(ModifierHeuresPremierePeriodeProfesseur(p, "1234"));
  // The flag is on at this point only because hours were entered above, so the toggle turns it
  // off.
  EXPECT_TRUE(BasculerRemplacantPotentielProfesseur(p));
  EXPECT_FALSE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
}

TEST_F(EditionProfesseursTest, ChoiceCellsOfATeacher) {
  const std::uint32_t p = Libre("Epsilon");
  TypeProfesseur t, avant;
  // Kept to check that a refused edit changes nothing, and to know below whether the teacher
  // started without a civility.
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, avant));
  // Nothing on the creation row, nothing when nothing is chosen.
  services.Choix[ColonneProfesseurMaxHeuresServices] = 21;
  services.Choix[ColonneProfesseurMatierePref] = ecole.Matieres.front();
  // The last argument says that the cell is on the creation row: the choice of row 21 is ready,
  // yet it must not be applied.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurMaxHeuresServices, p, true));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_DOUBLE_EQ(t.MaxHeuresServices, avant.MaxHeuresServices);
  // This column has no entry in Choix, which stands for a chooser closed without an answer.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurStatut, p, false));
  // The extra hours chosen, re-sort pending on its column.
  services.Critere = ColonneProfesseurMaxHeuresServices;
  services.Appels.clear();
  // False does not mean failure here: the value is stored just the same. The result only tells
  // whether the entry goes on to the next cell.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurMaxHeuresServices, p, false));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_DOUBLE_EQ(t.MaxHeuresServices, 10.0 / 24.0);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"tri en attente", "actualiser"}));
  // The preferred subject goes on with the entry.
  EXPECT_TRUE(EditerChoixProfesseur(ColonneProfesseurMatierePref, p, false));
  EXPECT_EQ(TAccesProfesseurs::GetMatierePref(base, p), ecole.Matieres.front());
  // A civility chosen for a teacher without one goes on with the entry; the service windows
  // learn it.
  services.Critere = -1;
  services.Appels.clear();
  services.Choix[ColonneProfesseurCivilite] = 3;
  // The expected answer is computed from the civility read at the start: values below 2 count as
  // none, and only then does the entry go on.
  EXPECT_EQ(EditerChoixProfesseur(ColonneProfesseurCivilite, p, false), avant.Civilite < 2);
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_EQ(t.Civilite, 3u);
  // The sort criterion was set to -1, so no pending sort appears; the service windows are told
  // before the displays are refreshed.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"civilite " + std::to_string(p), "actualiser"}));
  // The same choice of 3 is still in Choix, but the teacher now has civility 3, which is not below
  // 2.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurCivilite, p, false));  // it has one now
  // The potential-substitute cell toggles the flag.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurRemplacant, p, false));
  EXPECT_TRUE(TAccesProfesseurs::GetRemplacantPotentiel(base, p));
}

TEST_F(EditionProfesseursTest, HalfBoardDaysAndQuotasOfTheTeachers) {
  const std::uint32_t a = Libre("Alpha"), b = Libre("Beta");
  services.Selection = {a, b};
  TypeProfesseur t;
  // The days a new teacher takes part in half-board (the base's half-board days).
  std::map<std::uint32_t, std::uint8_t> jours;
  // Each teacher's starting days are read from the base, so the final check does not assume that
  // they begin empty.
  for (const std::uint32_t p : {a, b}) {
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
    jours[p] = t.JoursConcernesDemiPension;
  }
  // Cancelled: nothing changes, the half-board cell goes on with the entry.
  EXPECT_TRUE(EditerChoixProfesseur(ColonneProfesseurDemiPension, a, false));
  services.DemiPension = true;
  // The masks act one after the other. From no day at all, adding 101 gives 101, then adding 010
  // and removing 001 gives 110.
  services.Ajoutes = 0b101;
  EXPECT_TRUE(ModifierDemiPensionSelection());
  services.Ajoutes = 0b010;
  services.Retires = 0b001;
  // The cell belongs to the first teacher, but the days change for the whole selection, as the
  // loop below checks on both. Once confirmed, the entry no longer goes on.
  EXPECT_FALSE(EditerChoixProfesseur(ColonneProfesseurDemiPension, a, false));
  for (const std::uint32_t p : {a, b}) {
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
    EXPECT_EQ(t.JoursConcernesDemiPension, static_cast<std::uint8_t>((jours[p] | 0b111) & ~0b001));
  }
  // The service quota from 0 to 99 hours; the annual one without upper bound, not refreshed.
  EXPECT_TRUE(ModifierQuotiteProfesseurCellule(ColonneProfesseurQuotiteService, a, 99.0 / 24.0));
  // 99 hours is accepted and 100 is not, so the upper bound is included. The quota is in days,
  // hence the division by 24.
  EXPECT_FALSE(ModifierQuotiteProfesseurCellule(ColonneProfesseurQuotiteService, a, 100.0 / 24.0));
  EXPECT_FALSE(ModifierQuotiteProfesseurCellule(ColonneProfesseurQuotiteService, a, -1.0));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, a, t));
  // Still the accepted value: the two refused ones wrote nothing.
  EXPECT_DOUBLE_EQ(t.QuotiteService, 99.0 / 24.0);
  services.Critere = ColonneProfesseurQuotiteAnnuelle;
  services.Appels.clear();
  // 300 is far above the service quota's limit of 99/24, about 4.1, and shows that this limit does
  // not apply to the annual quota.
  EXPECT_TRUE(ModifierQuotiteProfesseurCellule(ColonneProfesseurQuotiteAnnuelle, a, 300.0));
  EXPECT_EQ(services.Appels, std::vector<std::string>{"tri en attente"});
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, a, t));
  EXPECT_DOUBLE_EQ(t.QuotiteAnnuelle, 300.0);
}

TEST_F(EditionProfesseursTest, WindowCellsReSortOnTheirColumns) {
  const std::uint32_t p = Libre("Zeta");
  // colonne is the cell edited and tri the column the list is sorted on. They need not be equal
  // for a pending sort: editing 18 while sorted on 20 also leaves one. With the unavailabilities
  // displayed, 23 refreshes the current display and marks the sort on 26 even though the window
  // reports no change.
  struct Cas {
    std::int32_t colonne, tri;
    bool change, indisponibilites;
    std::vector<std::string> appels;
  } cas[] = {
      {19, 19, true, false, {"tri en attente", "actualiser"}},  // a discharge change sorted on it
      {18, 20, true, false, {"tri en attente", "actualiser"}},  // sorted on HSA
      {19, 7, true, false, {"actualiser"}},
      {19, 19, false, false, {}},  // nothing changed
      {23, 26, false, true, {"affichage courant", "tri en attente"}},
      {22, 7, false, false, {}},
  };
  for (const Cas& c : cas) {
    services.Critere = c.tri;
    services.Change = c.change;
    services.Indisponibilites = c.indisponibilites;
    services.Appels.clear();
    services.Fenetres.clear();
    EXPECT_FALSE(EditerFenetreProfesseur(c.colonne, p, false));
    EXPECT_EQ(services.Appels, c.appels) << c.colonne << " " << c.tri;
    // The window is opened once in each case, with no title, whatever it answers.
    EXPECT_EQ(services.Fenetres, std::vector<std::string>{std::to_string(c.colonne)});
  }
  services.Fenetres.clear();
  // On the creation row the window is not opened at all.
  EXPECT_FALSE(EditerFenetreProfesseur(19, p, true));
  EXPECT_TRUE(services.Fenetres.empty());
  EditerFenetreProfesseur(ColonneProfesseurClasses, p, false);
  // The classes window is the one given a title here, made from the translated text and the
  // teacher's name in format 5.
  EXPECT_EQ(services.Fenetres,
            std::vector<std::string>{"34 Classes de " + TAccesProfesseurs::GetNomFormate(base, p, 5)});
}

}  // namespace
}  // namespace brevanor::test
