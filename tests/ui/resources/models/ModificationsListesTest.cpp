// The shared resource-list modifications on a school built by the product's orders (three
// classes of two parts each, two groups of classes, a room group): the refusal on a base open
// for consultation only, the confirmations by the number of elements, the orders' effects and
// the re-sort requests, the site refusal when every room is in a group, the headcount of the
// parts selected with their class, the level propagation's questions, the choice lists' rows
// and the services that select a resource or make it visible.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/administration/Civilites.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/FichierReseau.h"
#include "ui/resources/models/EtatAffichagesRessources.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// The display model and the dialogs: the selections by display genre, each element's resource
// as its list gives it, the questions asked (answered from a script, then Yes), the choice
// lists opened (answered with one row from 1).
class TFauxServicesModifications : public IServicesModificationsListes {
 public:
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  std::uint8_t IndiceGroupeDeTravail() override { return GroupeDeTravail; }
  // An unset display genre reads as an empty selection, since the map's operator[] creates the
  // missing entry instead of failing.
  Numeros ElementsSelectionnes(std::uint8_t g) override { return Selections[g]; }
  bool RessourceDeLigne(std::uint8_t g, std::uint32_t e, std::uint32_t& n, std::uint8_t& gr, std::uint32_t& n2,
                        std::uint8_t& g2) override {
    // Display genre on the left, resource genre on the right: a row of display 2 gives a resource
    // of genre 0, a row of 5 genre 1, a row of 6 genre 4. The subjects' display has no entry, so
    // its rows are reported as no resource by the return of false below.
    static const std::map<std::uint8_t, std::uint8_t> genres{{2, 0}, {5, 1}, {6, 4}, {17, 0}};
    if (g == genreaffichage::Classes) {
      // A class element carries a class and possibly a part. The first pair is the class with
      // genre 2; the second pair is the part with genre 3 when there is one, and otherwise the
      // class again. Code that reads the second pair therefore gets the finer resource.
      n = ClasseDElement(e);
      gr = 2;
      n2 = PartieDElement(e) != 0 ? PartieDElement(e) : n;
      g2 = PartieDElement(e) != 0 ? 3 : 2;
      return true;
    }
    if (!genres.count(g)) return false;
    n = n2 = e;
    gr = g2 = genres.at(g);
    return true;
  }
  bool ElementDeRessource(std::uint8_t g, std::uint32_t affichee, std::uint8_t, std::uint32_t ressource,
                          std::uint8_t genre, std::uint32_t& element) override {
    // The reverse of RessourceDeLigne. For the class display the shown number is the class, and
    // the resource is packed in as a part only when its genre is 3; a class on its own gives an
    // element with part 0. Elsewhere the element is the resource number itself.
    element = g == genreaffichage::Classes ? ElementClasse(affichee, genre == 3 ? ressource : 0) : ressource;
    return true;
  }
  void RemplacerSelection(std::uint8_t g, const Numeros& elements) override {
    Selections[g] = elements;
    Appels.push_back("selection " + std::to_string(g));
  }
  // Only the call is logged and Selections keeps its content, unlike RemplacerSelection. A test
  // that goes on after this call still finds the earlier selection.
  void ViderSelection(std::uint8_t g) override { Appels.push_back("vider " + std::to_string(g)); }
  void SelectionnerToutesLesLignes(std::uint8_t g) override { Appels.push_back("tout " + std::to_string(g)); }
  void ActualiserListe(std::uint8_t option) override { Appels.push_back("actualiser " + std::to_string(option)); }
  // The text is logged even when the question is not to be shown, with a suffix that tells the two
  // cases apart. A hidden question answers Yes without using up a scripted answer; a shown one
  // takes the front of Reponses, or Yes once the script is empty.
  bool Question(const std::string& texte, bool afficher) override {
    Questions.push_back(texte + (afficher ? "" : " (non montree)"));
    if (!afficher || Reponses.empty()) return true;
    const bool r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  void Information(const std::string& texte) override { Informations.push_back(texte); }
  // The box's state on arrival goes into the logged text before CocheRendue overwrites it, so a
  // test can check the default that the caller proposed and still choose the answer. The
  // confirmation itself is always accepted.
  bool ConfirmationAvecCase(const std::string& texte, const std::string& texteCase, bool& coche,
                            bool afficher) override {
    Questions.push_back(texte + " [" + texteCase + (coche ? " coche]" : "]") + (afficher ? "" : " (non montree)"));
    coche = CocheRendue;
    return true;
  }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    // The list is kept by copy, so its column functions can still be called after the dialog has
    // returned.
    Choix.push_back(choix);
    return Ligne;
  }
  std::int32_t FenetreSaisie(std::uint32_t& valeur) override {
    // The proposed value is recorded before it is replaced by the scripted one. The replacement
    // happens even when ResultatSaisie stands for a cancel, so the caller has to look at the
    // result and not at the value.
    Saisies.push_back(valeur);
    valeur = ValeurSaisie;
    return ResultatSaisie;
  }
  std::uint32_t NombreNiveaux() override { return 2; }
  // Answers level 0 for any rank and records the rank asked for. The tests check the rank passed
  // in, as the returned level says nothing about the row.
  std::uint32_t NiveauDeRang(std::uint32_t rang) override {
    Rangs.push_back(rang);
    return 0;
  }
  std::string LibelleNiveau(std::uint32_t niveau) override { return "niveau " + std::to_string(niveau); }
  bool AfficherPartiesDeClasse() override { return Parties; }
  void DefinirAfficherPartiesDeClasse(bool v) override { Parties = v; }
  bool AfficherGroupesDeSalles() override { return GroupesSalles; }
  void DefinirAfficherGroupesDeSalles(bool v) override { GroupesSalles = v; }
  bool GrilleZoomOuverte() override { return ZoomOuvert; }
  void MasquerBlocsFlottants() override { Appels.push_back("masquer"); }
  void AfficherCoursDesRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& r) override {
    Ressources = r;
    Appels.push_back("cours");
  }

  std::uint8_t Genre = 0, GroupeDeTravail = 0;
  std::map<std::uint8_t, Numeros> Selections;
  std::vector<bool> Reponses;
  bool CocheRendue = true;
  // Row given back by the choice lists, counted from 1; 0 is the cancelled dialog.
  std::int32_t Ligne = 1;
  std::uint32_t ValeurSaisie = 0;
  // With 1 the headcount entered is applied, with 2 the entry counts as cancelled.
  std::int32_t ResultatSaisie = 1;
  bool Parties = false, GroupesSalles = false, ZoomOuvert = false;
  std::vector<std::string> Questions, Informations, Appels;
  std::vector<TChoixListe> Choix;
  Numeros Saisies, Rangs;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
};

// A class's linked resources: itself, then its parts.
class TFauxLiees : public IRessourcesRelations {
 public:
  std::uint32_t NombreSimultane(std::uint8_t, std::uint32_t) override { return 1; }
  // The visitor stops the walk by returning true, and the function then returns true as well;
  // false means that the walk reached its end. The class or other resource asked about comes
  // first, and Parties follows whatever that resource is.
  bool ParcourirRessourcesLiees(std::uint8_t genre, std::uint32_t ressource, const TOptionsRessourcesLiees&,
                                const std::function<bool(std::uint8_t, std::uint32_t)>& visite) override {
    if (visite(genre, ressource)) return true;
    for (const std::uint32_t p : Parties)
      if (visite(3, p)) return true;
    return false;
  }
  Numeros Parties;
};

// Each test gets a new fixture, hence its own base, school and fake services. K only gathers
// pointers to the other members, so those must stay alive as long as K is used; being declared
// last, K is destroyed first.
class ModificationsListesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name make the folder distinct, so test processes running
    // side by side do not share a base file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-modifications-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "modifications.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 2, 3, 3, 4);
    d.Groupes = 2;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    // The assertions here are fatal: if the school cannot be built, Google Test skips the test's
    // body, which would otherwise run with K still unfilled.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Parties.size(), 6u);
    ASSERT_FALSE(Ecole.GroupesDeSalles.empty());
    K.Base = Base;
    K.Reglages = &Reglages;
    K.Etat = &Etat;
    K.Services = &Services;
    // The translation hands back its key, so the expected texts in the tests are message keys and
    // do not depend on a language.
    K.Traduction = [](std::string_view cle) { return std::string(cle); };
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  // Reads the record again at each call, so a check made after a command sees what the orders
  // wrote. A failed read marks the test as failed but does not stop it.
  TypeProfesseur Prof(std::uint32_t p) const {
    TypeProfesseur t;
    EXPECT_TRUE(TAccesProfesseurs::LireArticle(Base, p, t));
    return t;
  }
  // The row (from 1) of a discipline in the choice list.
  std::int32_t LigneDiscipline(std::uint32_t discipline) const {
    // Ranks count from 0 and dialog rows from 1, so a discipline at rank 3 is returned as row 4.
    // The search stops at 64 ranks; a discipline not found gives 0, which the dialog treats as a
    // cancel.
    for (std::int32_t r = 0; r < 64; ++r)
      if (DisciplineDeRang(Base, r) == discipline) return r + 1;
    return 0;
  }
  // The rooms inside and outside a room group.
  Numeros Salles(bool dansGroupe) const {
    Numeros s;
    // The group number is turned into a bool before the comparison, so one loop serves both
    // questions: a nonzero group matches true, and 0 matches false.
    for (const std::uint32_t n : Ecole.Salles)
      if ((TRelationSalles::GroupeDeSalle(Base, n) != 0) == dansGroupe) s.push_back(n);
    return s;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TReglagesListes Reglages;
  TEtatAffichagesRessources Etat;
  TFauxServicesModifications Services;
  TContexteModificationsListes K;
};

TEST_F(ModificationsListesEssai, RefusEnConsultationAvantToutDialogue) {
  Services.Genre = genreaffichage::Professeurs;
  Services.Selections[2] = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  // The mode changes after SetUp, because building the school needs orders that write. Two
  // teachers are already selected, so the refusals below cannot be put down to an empty selection.
  Base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(ModifierDisciplineSelection(K));
  EXPECT_FALSE(ModifierCiviliteSelection(K));
  EXPECT_FALSE(ModifierHSMaxSelection(K));
  EXPECT_FALSE(ModifierNiveauSelection(K));
  EXPECT_FALSE(ModifierEffectifSelection(K));
  Services.Genre = genreaffichage::Salles;
  // Rooms outside any group are used on purpose: rooms that are in a group would be turned down
  // for another reason, with an information message.
  Services.Selections[6] = Salles(false);
  EXPECT_FALSE(ModifierSiteSelection(K));
  // The fake logs each dialog it is asked to open, so these four empty lists show that the refusal
  // comes before the choice, the entry, the message and the question.
  EXPECT_TRUE(Services.Choix.empty());
  EXPECT_TRUE(Services.Saisies.empty());
  EXPECT_TRUE(Services.Informations.empty());
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_TRUE(ConsultationSeuleListes(K));
}

TEST_F(ModificationsListesEssai, DisciplineSelonLeNombreDElements) {
  ASSERT_TRUE(CreerDiscipline(Base, "AA"));
  ASSERT_TRUE(CreerDiscipline(Base, "ZZ"));
  // The records in the order of index 6; their number is compared further down with the number of
  // rows in the choice list.
  const Numeros toutes = NumerosSelonIndex(TDiscipline::Table(Base), 6);
  std::uint32_t aa = 0, zz = 0;
  for (const std::uint32_t d : toutes) {
    if (TDiscipline::GetNom(Base, d) == "AA") aa = d;
    if (TDiscipline::GetNom(Base, d) == "ZZ") zz = d;
  }
  ASSERT_NE(aa, 0u);
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  Services.Genre = genreaffichage::Professeurs;
  // With this sort criterion in force, a change of discipline has to leave ReTriProfesseursAFaire
  // at 1.
  Reglages.CritereTriProfesseurs = 21;

  // One teacher: nothing asked.
  Services.Selections[2] = {p0};
  Services.Ligne = LigneDiscipline(aa);
  ASSERT_TRUE(ModifierDisciplineSelection(K));
  EXPECT_TRUE(Services.Questions.empty());
  EXPECT_EQ(Prof(p0).Discipline, aa);
  EXPECT_EQ(Reglages.ReTriProfesseursAFaire, 1);
  ASSERT_EQ(Services.Choix.size(), 1u);
  // This reference points into a vector that grows with each dialog opened. It must not be used
  // after the next command, since the push_back may move the elements.
  const TChoixListe& c = Services.Choix[0];
  EXPECT_EQ(c.Legende, "FicRessoDisciplines");
  EXPECT_EQ(c.Annuler, "WinAffRessourceAnnuler");
  // The row count equals the number of records, so the row for no discipline, at rank 0, is one of
  // them and not an extra row.
  EXPECT_EQ(c.NombreLignes, static_cast<std::int32_t>(toutes.size()));
  ASSERT_EQ(c.Colonnes.size(), 2u);
  EXPECT_EQ(c.Colonnes[0].Largeur, 70);
  EXPECT_EQ(c.Colonnes[1].Largeur, 120);
  EXPECT_EQ(c.Colonnes[0].Texte(0), "FicCoursAucune");
  // Texte takes a rank from 0 while LigneDiscipline answers a row from 1, hence the subtraction.
  EXPECT_EQ(c.Colonnes[0].Texte(LigneDiscipline(zz) - 1), "ZZ");

  // Several: the confirmation; No changes nothing.
  Services.Selections[2] = {p0, p1};
  Services.Ligne = LigneDiscipline(zz);
  // This single answer is used up by the next command, so later questions go back to the default
  // Yes.
  Services.Reponses = {false};
  EXPECT_FALSE(ModifierDisciplineSelection(K));
  EXPECT_EQ(Services.Questions, std::vector<std::string>{"WinAffRessourceConfirmerModifDiscipline"});
  // The row chosen was that of ZZ, so finding AA still in place shows that the refusal came before
  // any order was written.
  EXPECT_EQ(Prof(p0).Discipline, aa);
  EXPECT_NE(Prof(p1).Discipline, zz);
  // Confirmations off: the question answers Yes without being shown.
  K.AfficherConfirmations = false;
  ASSERT_TRUE(ModifierDisciplineSelection(K));
  // The question still goes through the services, marked as not to be shown. It does not depend on
  // the script of answers.
  EXPECT_EQ(Services.Questions.back(), "WinAffRessourceConfirmerModifDiscipline (non montree)");
  EXPECT_EQ(Prof(p0).Discipline, zz);
  EXPECT_EQ(Prof(p1).Discipline, zz);

  // The subjects' display: the elements are the subjects.
  Services.Genre = genreaffichage::Matieres;
  Services.Selections[1] = {Ecole.Matieres[0]};
  Services.Ligne = LigneDiscipline(aa);
  ASSERT_TRUE(ModifierDisciplineSelection(K));
  std::uint32_t d = 0;
  ASSERT_TRUE(LireNombreChampGenre(TableDuGenre(Base, "MATIERE"), Ecole.Matieres[0], "Discipline", d));
  EXPECT_EQ(d, aa);
  // The teachers are still selected in their own display, yet they keep ZZ: the command takes its
  // elements from the current display only.
  EXPECT_EQ(Prof(p0).Discipline, zz);

  // A cancelled dialog changes nothing.
  Services.Ligne = 0;
  Services.Genre = genreaffichage::Professeurs;
  EXPECT_FALSE(ModifierDisciplineSelection(K));
  EXPECT_EQ(Prof(p0).Discipline, zz);
}

TEST_F(ModificationsListesEssai, SiteRefuseQuandToutesLesSallesSontEnGroupe) {
  ASSERT_TRUE(CreerSite(Base, "Annexe", 0, nullptr));
  Services.Genre = genreaffichage::Salles;
  const Numeros dedans = Salles(true), dehors = Salles(false);
  ASSERT_FALSE(dedans.empty());
  ASSERT_FALSE(dehors.empty());
  // With only grouped rooms selected, the command gives its message and returns before the list
  // opens, which the empty Choix confirms.
  Services.Selections[6] = dedans;
  EXPECT_FALSE(ModifierSiteSelection(K));
  EXPECT_EQ(Services.Informations, std::vector<std::string>{"WinAffRessourcePasSitePourSalleLiee"});
  EXPECT_TRUE(Services.Choix.empty());

  // One room outside a group: the choice opens; the site of index 3 at the row is given.
  const Numeros sites = NumerosSelonIndex(TSite::Table(Base), 3);
  // Stays 0 when the site is not found. The assertion after the loop stops the test then, as row 0
  // would otherwise pass for a cancelled dialog.
  std::int32_t ligne = 0;
  for (std::size_t i = 0; i < sites.size(); ++i)
    if (TSite::NomSite(Base, sites[i]) == "Annexe") ligne = static_cast<std::int32_t>(i) + 1;
  ASSERT_GT(ligne, 0);
  Services.Selections[6] = {dehors[0]};
  Services.Ligne = ligne;
  Reglages.CritereTriSalles = 2;
  ASSERT_TRUE(ModifierSiteSelection(K));
  // The row is turned back into an index from 0, so row 2 has to give sites[1].
  EXPECT_EQ(TAccesSalles::GetSite(Base, dehors[0]), sites[static_cast<std::size_t>(ligne - 1)]);
  EXPECT_EQ(Services.Choix.back().Colonnes[0].Texte(ligne - 1), "Annexe");
  EXPECT_EQ(Reglages.ReTriSallesAFaire, 1);
}

TEST_F(ModificationsListesEssai, HeuresSupplementairesDeZeroADixHeures) {
  TChoixListe c = ChoixListeHSMax(K);
  // Rows go by half hours from 0 to 10 hours, both ends included: 10 x 2 + 1 = 21. Rank 3 is 3 x
  // 30 = 90 minutes, shown as 1h30, and rank 20 is 600 minutes, shown as 10h00.
  EXPECT_EQ(c.NombreLignes, 21);
  EXPECT_FALSE(c.AvecModification);
  ASSERT_EQ(c.Colonnes.size(), 1u);
  EXPECT_EQ(c.Colonnes[0].Alignement, 1);
  EXPECT_EQ(c.Colonnes[0].Texte(3), "1h30");
  EXPECT_EQ(c.Colonnes[0].Texte(20), "10h00");
  // A cancelled dialog gives row 0, which becomes rank -1 and so cannot be mistaken for the first
  // row, whose rank is 0.
  EXPECT_EQ(RangDeLigneChoisie(0), -1);
  EXPECT_EQ(RangDeLigneChoisie(4), 3);

  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1];
  Services.Genre = genreaffichage::Professeurs;
  Services.Selections[2] = {p0, p1};
  Services.Ligne = 4;  // 1h30
  Reglages.CritereTriProfesseurs = 31;
  ASSERT_TRUE(ModifierHSMaxSelection(K));
  EXPECT_EQ(Services.Questions, std::vector<std::string>{"WinAffRessourceConfirmerModifHSMax"});
  // The maximum is stored as a fraction of a day: 90 minutes are 90 / 1440 = 0.0625. Multiplying
  // by 1440 gives the minutes back, and the tolerance absorbs the rounding of floating point.
  EXPECT_NEAR(Prof(p0).MaxHeuresServices * 1440.0, 90.0, 1e-6);
  EXPECT_NEAR(Prof(p1).MaxHeuresServices * 1440.0, 90.0, 1e-6);
  EXPECT_EQ(Reglages.ReTriProfesseursAFaire, 1);
}

TEST_F(ModificationsListesEssai, EffectifDeLaClasseEtDeSesPartiesSelectionnees) {
  const std::uint32_t c0 = Ecole.Classes[0], p0 = Ecole.Parties[0], p1 = Ecole.Parties[1];
  // The elements below pair c0 with p0, which only makes sense if the part belongs to that class.
  ASSERT_EQ(TAccesPartiesDeClasse::GetClasse(Base, p0), c0);
  Services.Genre = genreaffichage::Classes;
  // Two elements of one class: the first without a part stands for the class itself, the second
  // for its part p0. They count as two, which is why a confirmation is expected.
  Services.Selections[3] = {ElementClasse(c0), ElementClasse(c0, p0)};
  Services.ValeurSaisie = 27;
  ASSERT_TRUE(ModifierEffectifSelection(K));
  // The entry window opens once for the whole selection, and its value then goes to both elements.
  ASSERT_EQ(Services.Saisies.size(), 1u);
  EXPECT_EQ(Services.Questions, std::vector<std::string>{"WinAffRessourceConfirmerModifEffectif"});
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(Base, c0), 27u);
  EXPECT_EQ(TAccesPartiesDeClasse::GetEffectifSaisi(Base, p0), 27u);
  EXPECT_NE(TAccesPartiesDeClasse::GetEffectifSaisi(Base, p1), 27u);  // not selected
  // The next entry starts from the first element's headcount.
  EXPECT_EQ(EffectifInitialSelection(K), 27u);

  // Groups: their entered headcount.
  Services.Genre = genreaffichage::Groupes;
  Services.Selections[5] = {Ecole.Groupes[0]};
  Services.ValeurSaisie = 12;
  ASSERT_TRUE(ModifierEffectifSelection(K));
  std::uint32_t e = 0;
  ASSERT_TRUE(LireNombreChampGenre(TableDuGenre(Base, "GROUPE"), Ecole.Groupes[0], "Effectif", e));
  EXPECT_EQ(e, 12u);

  // The entry window cancelled: nothing is asked or sent.
  Services.ResultatSaisie = 2;
  // A value other than the 12 in place, which the fake hands over despite the cancel. Reading 12
  // again shows that the command discarded it.
  Services.ValeurSaisie = 3;
  EXPECT_FALSE(ModifierEffectifSelection(K));
  ASSERT_TRUE(LireNombreChampGenre(TableDuGenre(Base, "GROUPE"), Ecole.Groupes[0], "Effectif", e));
  EXPECT_EQ(e, 12u);
}

TEST_F(ModificationsListesEssai, NiveauEtSaPropagationAuxGroupes) {
  // The classes of the first group.
  Numeros classes;
  for (const std::uint32_t c : Ecole.Classes)
    if (TRelationGroupeComposante::EstComposanteDUnGroupe(Base, 2, c)) classes.push_back(c);
  ASSERT_GE(classes.size(), 2u);
  Services.Genre = genreaffichage::Classes;
  Services.Selections[3] = {ElementClasse(classes[0]), ElementClasse(classes[1])};
  Services.Ligne = 1;  // the default level
  Reglages.CritereTriClasses = 5;

  struct TCas {
    std::uint8_t GroupeDeTravail;
    std::size_t Elements;
    std::string Question;
  };
  // Rebuilds the text logged by ConfirmationAvecCase. The ending tells that the box was proposed
  // already ticked.
  const std::string box = "WinAffRessourceConfirmerModifNiveau [" + std::string(CaseRepercuterNiveauClasses) + " coche]";
  // The question depends on the working group and on the number of elements. With two elements,
  // groups 4 and 5 offer the box and group 1 a plain confirmation. With one element, group 4 asks
  // only about the propagation and group 1 asks nothing.
  for (const TCas& cas : std::vector<TCas>{{4, 2, box},
                                           {5, 2, box},
                                           {1, 2, "WinAffRessourceConfirmerModifNiveau"},
                                           {4, 1, QuestionRepercuterNiveauClasse},
                                           {1, 1, ""}}) {
    Services.GroupeDeTravail = cas.GroupeDeTravail;
    // The cases with two elements must come first. Shrinking to one keeps the first class, whereas
    // growing again would append an element of value 0.
    Services.Selections[3].resize(cas.Elements);
    Services.Questions.clear();
    ASSERT_TRUE(ModifierNiveauSelection(K)) << int(cas.GroupeDeTravail) << " " << cas.Elements;
    EXPECT_EQ(Services.Questions, cas.Question.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{cas.Question})
        << int(cas.GroupeDeTravail) << " " << cas.Elements;
  }
  // The value is NiveauDeRang of the row from 0; the list shows the levels plus the default.
  EXPECT_EQ(Services.Rangs.back(), 0u);
  // Two levels from the fake plus the default one make 3 rows.
  EXPECT_EQ(Services.Choix.back().NombreLignes, 3);
  EXPECT_EQ(Services.Choix.back().Colonnes[0].Marge, 27);
  EXPECT_EQ(Services.Choix.back().Colonnes[0].Texte(0), "WinAffRessourceNiveauParDefaut");
  // The levels start at rank 1, after the default. The text ends in 0 because the fake's
  // NiveauDeRang answers 0 for any rank.
  EXPECT_EQ(Services.Choix.back().Colonnes[0].Texte(1), "niveau 0");
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
}

TEST_F(ModificationsListesEssai, UnElementRefuseResteInchange) {
  // A part the parts' table does not know is refused by its order; the class still takes its
  // headcount and the command goes on.
  const std::uint32_t c0 = Ecole.Classes[0];
  const std::uint32_t avant = TAccesClasses::GetEffectifSaisi(Base, c0);
  Services.Genre = genreaffichage::Classes;
  // The same class twice, the second time with a part number that no record has. The class comes
  // first, so its order has been sent by the time the other one is refused.
  Services.Selections[3] = {ElementClasse(c0), ElementClasse(c0, 0xFFFE)};
  // Built from the current headcount so that the new value differs from it whatever the school
  // contains.
  Services.ValeurSaisie = avant + 5;
  K.AfficherConfirmations = false;
  // A refused element does not make the command fail: it still returns true.
  ASSERT_TRUE(ModifierEffectifSelection(K));
  EXPECT_EQ(TAccesClasses::GetEffectifSaisi(Base, c0), avant + 5);
}

TEST_F(ModificationsListesEssai, UneExceptionAnnuleToutLaCommande) {
  ASSERT_TRUE(CreerSite(Base, "Annexe", 0, nullptr));
  const Numeros sites = NumerosSelonIndex(TSite::Table(Base), 3);
  const std::uint32_t salle = Salles(false).front();
  const std::uint32_t avant = TAccesSalles::GetSite(Base, salle);
  // Ends up as the last site that is not the room's current one, so that moving the room is a
  // visible change. If there is none it stays 0 and the assertion below stops the test.
  std::uint32_t autre = 0;
  for (const std::uint32_t s : sites)
    if (s != avant) autre = s;
  ASSERT_NE(autre, 0u);
  // The first order is written, then the work raises: both go.
  EXPECT_THROW(ExecuterEnTransactionListes(Base,
                                           [&] {
                                             // An ASSERT inside a lambda leaves the lambda and not
                                             // the test. Should the order fail, the throw is not
                                             // reached, and EXPECT_THROW fails as well.
                                             ASSERT_TRUE(ModifierSiteSalleNumero(Base, salle, autre, nullptr));
                                             // Read within the transaction, before the exception:
                                             // the new site is already visible there, so the old
                                             // one found afterwards comes from the rollback and
                                             // not from an order that did nothing.
                                             ASSERT_EQ(TAccesSalles::GetSite(Base, salle), autre);
                                             throw std::runtime_error("panne");
                                           }),
               std::runtime_error);
  EXPECT_EQ(TAccesSalles::GetSite(Base, salle), avant);
  // Without an exception the orders stay.
  ExecuterEnTransactionListes(Base, [&] { ASSERT_TRUE(ModifierSiteSalleNumero(Base, salle, autre, nullptr)); });
  // The same order with the same values, this time kept, which shows that the exception alone made
  // the difference.
  EXPECT_EQ(TAccesSalles::GetSite(Base, salle), autre);
}

TEST_F(ModificationsListesEssai, CiviliteDesProfesseurs) {
  TypeCivilite m;
  // The label holds a length and its characters, so both are set by hand; the two letters are
  // copied without a terminating zero.
  m.Libelle.Longueur = 2;
  std::memcpy(m.Libelle.Caracteres, "Dr", 2);
  TResultatParCode* r = nullptr;
  // The result pointer may still be null when the order fails, so the message is read only after a
  // test.
  ASSERT_TRUE(CreerCiviliteSurModele(Base, m, &r)) << (r ? r->Message() : std::string("?"));
  const Numeros civilites = NumerosSelonIndex(TableCivilite(Base), 3);
  std::int32_t ligne = 0;
  for (std::size_t i = 0; i < civilites.size(); ++i) {
    std::string t;
    ASSERT_TRUE(LireTexteChampGenre(TableCivilite(Base), civilites[i], "Libelle", t));
    if (t == "Dr") ligne = static_cast<std::int32_t>(i) + 1;
  }
  // Row 1 shows the entry for no title, so the new title has to lie further down; this also rules
  // out the 0 of a title not found.
  ASSERT_GT(ligne, 1);
  Services.Genre = genreaffichage::Professeurs;
  Services.Selections[2] = {Ecole.Professeurs[2]};
  Services.Ligne = ligne;
  Reglages.CritereTriProfesseurs = 1;
  ASSERT_TRUE(ModifierCiviliteSelection(K));
  EXPECT_EQ(Prof(Ecole.Professeurs[2]).Civilite, civilites[static_cast<std::size_t>(ligne - 1)]);
  EXPECT_EQ(Reglages.ReTriProfesseursAFaire, 1);
  const TChoixListe& c = Services.Choix.back();
  EXPECT_EQ(c.Colonnes[0].Largeur, 140);
  EXPECT_EQ(c.Colonnes[0].Texte(0), "FicRessoRien");
  EXPECT_EQ(c.Colonnes[0].Texte(ligne - 1), "Dr");
}

TEST_F(ModificationsListesEssai, SelectionEtVisibiliteDesRessources) {
  const std::uint32_t c0 = Ecole.Classes[0], p0 = Ecole.Parties[0];
  // A part while the class list is in use: the class display's element of (class, part).
  Etat.GenreListeCourante = 4;
  SelectionnerRessource(K, 3, p0);
  EXPECT_EQ(Etat.GenreListeCourante, 2);
  EXPECT_EQ(Etat.GenreRessourceDemandee, 3);
  EXPECT_EQ(Etat.RessourceDemandee, p0);
  EXPECT_EQ(Services.Selections[3], Numeros{ElementClasse(c0, p0)});
  // While the groups' list is in use: the element of its first group, the list kept.
  Etat.GenreListeCourante = 1;
  // The school's groups are made of classes: a part in none, nothing happens.
  Services.Selections[5].clear();
  // Both selections are emptied because the previous step filled the class one. If they are still
  // empty after the call, nothing was selected.
  Services.Selections[3].clear();
  SelectionnerRessource(K, 3, p0);
  EXPECT_TRUE(Services.Selections[5].empty());
  EXPECT_TRUE(Services.Selections[3].empty());
  EXPECT_EQ(Etat.GenreListeCourante, 1);
  // A part in a group: that group becomes the groups' display's element.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGroupe(Base, "G-parties", &r)) << (r ? r->Message() : std::string());
  const std::uint32_t groupe = TAccesGroupes::ChercherParNom(Base, "G-parties");
  // The part joins the group as a component of genre 3. The same call as before now finds a group,
  // and the group's number, not the part's, becomes the selected element.
  ASSERT_TRUE(CreerComposanteDeGroupe(Base, groupe, p0, 3, &r)) << (r ? r->Message() : std::string());
  SelectionnerRessource(K, 3, p0);
  EXPECT_EQ(Services.Selections[5], Numeros{groupe});
  EXPECT_TRUE(Services.Selections[3].empty());
  EXPECT_EQ(Etat.GenreListeCourante, 1);
  // Put back by hand, since the previous step left the class selection empty and
  // RessourceSelectionneeAffichage needs a row further down.
  Services.Selections[3] = {ElementClasse(c0, p0)};
  // A teacher: its own display.
  SelectionnerRessource(K, 0, Ecole.Professeurs[1]);
  EXPECT_EQ(Etat.GenreListeCourante, 0);
  EXPECT_EQ(Services.Selections[2], Numeros{Ecole.Professeurs[1]});
  EXPECT_TRUE(EstDansSelectionAffichage(K, 2, 0, Ecole.Professeurs[1]));
  EXPECT_FALSE(EstDansSelectionAffichage(K, 2, 0, Ecole.Professeurs[0]));
  Services.Genre = genreaffichage::Classes;
  std::uint8_t g = 0;
  std::uint32_t n = 0;
  ASSERT_TRUE(RessourceSelectionneeAffichage(K, g, n));
  // The selected row holds both a class and a part; the part is the one given back, with genre 3.
  EXPECT_EQ(g, 3);
  EXPECT_EQ(n, p0);

  // A part made visible: its class extracted and the parts shown.
  ASSERT_TRUE(SetExtraitTousGenre(Base, 2, false));
  EXPECT_TRUE(RendreRessourceVisible(K, 3, p0));
  EXPECT_TRUE(EstExtraitGenre(Base, 2, c0));
  EXPECT_TRUE(Services.Parties);
  // The return value tells whether something had to change. The class is extracted and the parts
  // are shown by now, so the second call gives false.
  EXPECT_FALSE(RendreRessourceVisible(K, 3, p0));
  // A room of a group: its group extracted, the room groups shown unless it takes several
  // courses at once.
  const std::uint32_t salle = Salles(true).front();
  const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(Base, salle);
  ASSERT_TRUE(SetExtraitTousGenre(Base, 4, false));
  EXPECT_TRUE(RendreRessourceVisible(K, 4, salle));
  EXPECT_TRUE(EstExtraitGenre(Base, 4, racine));
  // The expected value is read from the room itself, so the check holds for either kind of room.
  // GroupesSalles starts at false, which is also what must remain when the room takes several
  // courses at once.
  EXPECT_EQ(Services.GroupesSalles, !TAccesSalles::AccueillePlusieursCours(Base, salle));
  // Another resource: extracted once.
  ASSERT_TRUE(SetExtraitGenre(Base, 0, Ecole.Professeurs[2], false));
  EXPECT_TRUE(RendreRessourceVisible(K, 0, Ecole.Professeurs[2]));
  EXPECT_FALSE(RendreRessourceVisible(K, 0, Ecole.Professeurs[2]));
}

TEST_F(ModificationsListesEssai, ToutSelectionnerSelonLeFocus) {
  Services.Genre = genreaffichage::Classes;
  Services.Selections[3] = {ElementClasse(Ecole.Classes[1])};
  ToutSelectionnerAffichage(K);
  // The order counts: the old selection is cleared before the rows are selected, and the refresh
  // comes last.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"vider 3", "tout 3", "actualiser 0"}));

  // The grid has the focus: the resource's courses over its linked resources, the floating
  // cards of the zoomed window hidden.
  TFauxLiees liees;
  liees.Parties = {Ecole.Parties[2], Ecole.Parties[3]};
  K.Relations = &liees;
  Etat.FocusSurGrille = 1;
  Services.ZoomOuvert = true;
  Services.Appels.clear();
  // The class is still selected although the first call logged a clearing, because the fake does
  // not empty Selections.
  ToutSelectionnerAffichage(K);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"masquer", "cours", "actualiser 0"}));
  // The class comes first and its linked parts follow in the order of the walk, each with its own
  // genre.
  EXPECT_EQ(Services.Ressources, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{
                                     {2, Ecole.Classes[1]}, {3, Ecole.Parties[2]}, {3, Ecole.Parties[3]}}));
  // A room: itself only.
  Services.Genre = genreaffichage::Salles;
  Services.Selections[6] = {Ecole.Salles[0]};
  Services.ZoomOuvert = false;
  Services.Appels.clear();
  ToutSelectionnerAffichage(K);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"cours", "actualiser 0"}));
  // The fake relations are still in place and would have added the two parts, so the single pair
  // shows that a room is not expanded.
  EXPECT_EQ(Services.Ressources, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{4, Ecole.Salles[0]}}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The Extract menu's four items on each list: every record, the selection only, the selection
// taken out, the selection added; a row of a class part extracts its class.
TEST_F(ModificationsListesEssai, ExtractionDesListesSelonLeMode) {
  struct Cas {
    std::uint8_t Affichage;
    // The subjects are not read through EstExtraitGenre but from their own record, so 255 serves
    // to pick that branch in the test.
    std::uint8_t Genre;  // of the marks; 255 the subjects
    Numeros Tous;
  };
  // Rooms that belong to a group are left out of the list, so the checks below say nothing about
  // their marks.
  const Numeros sallesSeules = Salles(false);
  const Cas cas[] = {{genreaffichage::Professeurs, GenreProfesseur, Ecole.Professeurs},
                     {genreaffichage::Classes, GenreClasse, Ecole.Classes},
                     {genreaffichage::Groupes, GenreGroupe, Ecole.Groupes},
                     {genreaffichage::Salles, GenreSalle, sallesSeules},
                     {genreaffichage::Matieres, 255, Ecole.Matieres}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Affichage));
    // The four modes are told apart by a first and a second record, so a shorter list would prove
    // nothing.
    ASSERT_GE(c.Tous.size(), 2u);
    // Reads the marks from the base at each call and keeps the order of Tous, which lets the
    // results be compared directly with slices of it.
    const auto extraits = [&] {
      Numeros r;
      for (const std::uint32_t n : c.Tous) {
        TypeMatiere m;
        // The && binds tighter than the conditional, so for a subject both the read and its mark
        // count: a record that cannot be read is taken as not extracted.
        if (c.Genre == 255 ? TMatiere::Lire(Base, n, m) && m.EstExtraite != 0 : EstExtraitGenre(Base, c.Genre, n))
          r.push_back(n);
      }
      return r;
    };
    // The selected element of the first record (a row of a part of it for the classes).
    const std::uint32_t premier = c.Tous[0], second = c.Tous[1];
    // For the classes the row is that of a part, yet the marks checked are those of the classes,
    // so the command has to go from the part to its class.
    Services.Selections[c.Affichage] = {c.Affichage == genreaffichage::Classes ? ElementClasse(premier, Ecole.Parties[0])
                                                                               : premier};
    Services.Appels.clear();
    // Mode 0 marks each record, and this is the starting point of the next steps: each mode works
    // on the marks left by the one before, so their order cannot be changed.
    ASSERT_TRUE(ExtraireListeAffichage(K, c.Affichage, 0));
    EXPECT_EQ(extraits(), c.Tous);
    EXPECT_EQ(Services.Appels, std::vector<std::string>{"actualiser 0"});
    ASSERT_TRUE(ExtraireListeAffichage(K, c.Affichage, 2));
    // Mode 2 takes the selection out: from first, second, third there remain second and third.
    EXPECT_EQ(extraits(), Numeros(c.Tous.begin() + 1, c.Tous.end()));
    ASSERT_TRUE(ExtraireListeAffichage(K, c.Affichage, 1));
    // Mode 1 keeps the selection alone. The first record had just been taken out, so it has to be
    // marked again while the others lose their mark.
    EXPECT_EQ(extraits(), Numeros{premier});
    Services.Selections[c.Affichage] = {c.Affichage == genreaffichage::Classes ? ElementClasse(second, 0) : second};
    // Mode 3 adds to what is there: the first record stays marked although only the second is now
    // selected.
    ASSERT_TRUE(ExtraireListeAffichage(K, c.Affichage, 3));
    EXPECT_EQ(extraits(), (Numeros{premier, second}));
  }
  // Another display genre or mode changes nothing.
  EXPECT_FALSE(ExtraireListeAffichage(K, genreaffichage::Eleves, 0));
  // The modes used above run from 0 to 3, so 4 is the first value past them.
  EXPECT_FALSE(ExtraireListeAffichage(K, genreaffichage::Professeurs, 4));
}

}  // namespace
}  // namespace brevanor::test
