// The class parts window's model over a school built through the product's orders: partition
// rows merged by name and bold only when every selected class has them, a creation that asks
// for the other classes only, renamings accepted in another letter case and refused onto
// another partition's name, a change over several classes rolled back whole at its first
// refusal, generated partitions closed to new parts, head counts shown as "*" when the parts
// of a row differ, the message of a mixed selection, names cut in characters, and classes
// turned into parts and back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/OutilsBaseProduit.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "platform/Texte.h"
#include "ui/sheets/members/models/PartiesClasse.h"
#include "ui/sheets/models/ProceduresPartiesDeClasse.h"

namespace brevanor::test {
namespace {

// The class list's selection and the answers of the application.
class TContexteParties : public IContextePartiesClasse {
 public:
  TNetBase* BaseEssai = nullptr;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  bool Consultation = false;
  std::uint8_t Onglet = 2;
  int Tris = 0, Actualisations = 0;

  TNetBase* Base() override { return BaseEssai; }
  std::uint32_t NombreElementsSelectionnes() override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  std::vector<std::uint32_t> ElementsSelectionnes() override {
    std::vector<std::uint32_t> e;
    for (const auto& [genre, numero] : Selection) e.push_back(genre * 100000u + numero);
    return e;
  }
  bool ModeConsultation() override { return Consultation; }
  bool GestionEleves() override { return false; }
  std::uint8_t GenreOngletCourant() override { return Onglet; }
  void TrierListeClasses() override { ++Tris; }
  void ActualiserAffichages() override { ++Actualisations; }
  void RetirerCoursDeLaFiche(std::uint8_t genre, std::uint32_t numero) override { Fiche.push_back({genre, numero}); }
  void RemettreCoursDansLaFiche() override { Fiche.push_back({0, 0}); }
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Fiche;  // the card's steps, {0, 0}: put back
};

struct TMessage {
  std::string Texte, Titre;
  std::uint8_t Boutons;
};

class PartiesClasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-pcl-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 3, 1), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Classes.size(), 3u);
    Appli.BaseEssai = base;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                        const std::string& titre) {
      Messages.push_back({texte, titre, boutons});
      if (Reponses.empty()) return 1;
      const int r = Reponses.front();
      Reponses.erase(Reponses.begin());
      return r;
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ignore;
    std::filesystem::remove_all(Dossier, ignore);
  }
  void Classes(std::initializer_list<std::size_t> rangs) {
    Appli.Selection.clear();
    for (const std::size_t r : rangs) Appli.Selection.push_back({2, ecole.Classes[r]});
  }
  // The partitions of the class bearing the name.
  std::size_t PartitionsDeNom(std::uint32_t classe, const std::string& nom) {
    std::size_t n = 0;
    for (const std::uint32_t p : TPartition::PartitionsDeClasse(base, classe)) n += TPartition::GetNom(base, p) == nom;
    return n;
  }
  int Rang(const TLignesParNom& lignes, const std::string& nom) { return lignes.RangDeNom(nom); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteParties Appli;
  std::vector<TMessage> Messages;
  std::vector<int> Reponses;
};

// Two classes, LV2 in one: normal weight; creating it again asks for the other class only,
// then the row is bold; a third creation is refused; No to the question changes nothing.
TEST_F(PartiesClasseTest, CreationSurLaSelectionEtLigneCommune) {
  Classes({0});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "LV2"), 1u);

  Classes({0, 1});
  EXPECT_TRUE(m.RemplirPartitions());
  EXPECT_EQ(m.Message(), TMessagePartiesClasse::Aucun);
  EXPECT_EQ(m.TexteTitre(), "C1 C2 ");
  ASSERT_EQ(m.Partitions().Nombre(), 3u);  // "Demi 1", "Demi 2", "LV2"
  const int lv2 = Rang(m.Partitions(), "LV2");
  ASSERT_GE(lv2, 0);
  EXPECT_FALSE(m.PartitionCommune(static_cast<std::size_t>(lv2)));

  Reponses = {7};  // No
  EXPECT_FALSE(m.EditerNomPartition(-1, "lv2"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Boutons, 1 | 2);
  EXPECT_NE(Messages[0].Texte.find("1 classe(s)"), std::string::npos) << Messages[0].Texte;
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[1], "lv2") + PartitionsDeNom(ecole.Classes[1], "LV2"), 0u);

  Reponses = {6};  // Yes
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "LV2"), 1u);  // not made twice
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[1], "LV2"), 1u);
  const int commune = Rang(m.Partitions(), "LV2");
  EXPECT_TRUE(m.PartitionCommune(static_cast<std::size_t>(commune)));
  EXPECT_EQ(m.LignePartitionSelectionnee(), commune);
  EXPECT_EQ(m.PartitionsSelectionnees().size(), 2u);

  // A partition made elsewhere for one class comes before "LV2": the selected row follows its name.
  ASSERT_TRUE(TPartition::Creer(base, "Art", ecole.Classes[1], 0, nullptr));
  (void)m.RemplirPartitions();
  EXPECT_EQ(m.LignePartitionSelectionnee(), Rang(m.Partitions(), "LV2"));
  EXPECT_EQ(m.Partitions().Ligne(static_cast<std::size_t>(m.LignePartitionSelectionnee()))->Nom, "LV2");

  EXPECT_FALSE(m.EditerNomPartition(-1, "LV2"));
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[2].Texte, "La partition existe déjà pour les classes sélectionnées");
  // One class alone: the name already in the list.
  Classes({0});
  (void)m.RemplirPartitions();
  EXPECT_FALSE(m.EditerNomPartition(-1, "LV2"));
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("FicAffPartiesNomDejaDansListe"));
}

// Renaming over both classes: another letter case is accepted, another partition's name refused.
TEST_F(PartiesClasseTest, RenommerPartition) {
  Classes({0, 1});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  const int lv2 = Rang(m.Partitions(), "LV2");
  ASSERT_TRUE(m.EditerNomPartition(lv2, "lv2"));
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "lv2"), 1u);
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[1], "lv2"), 1u);
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(m.EditerNomPartition(Rang(m.Partitions(), "lv2"), "demi 1"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicAffPartiesNomDejaDansListe"));
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "lv2"), 1u);
  // Unchanged or empty texts do nothing.
  EXPECT_FALSE(m.EditerNomPartition(Rang(m.Partitions(), "lv2"), "lv2   "));
  EXPECT_FALSE(m.EditerNomPartition(-1, "   "));
  EXPECT_EQ(Messages.size(), 1u);
}

// A class that no longer exists among the selection: its refusal shown, the partition already
// made for the first class rolled back.
TEST_F(PartiesClasseTest, RefusAnnuleLaCreationEntiere) {
  Appli.Selection = {{2, ecole.Classes[0]}, {2, ecole.Classes[1]}};
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(TPartition::Existe(base, TPartition::PartitionsDeClasse(base, ecole.Classes[1]).front()));
  // The second class is deleted behind the window's back.
  Appli.Selection[1].second = ecole.Classes.back() + 50;
  EXPECT_FALSE(m.EditerNomPartition(-1, "Options"));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("FicAffParties/ClasseNExistePlus"));
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "Options"), 0u);

  // Parts over two partitions, the second deleted behind the window's back: its refusal shown,
  // the part made in the first undone with it.
  Classes({0, 1});
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  const std::vector<std::uint32_t> partitions = m.PartitionsSelectionnees();
  ASSERT_EQ(partitions.size(), 2u);
  ASSERT_TRUE(TPartition::Supprimer(base, partitions[1], false, false, nullptr));
  Messages.clear();
  EXPECT_FALSE(m.EditerNomPartie(-1, "ALL"));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(TAccesPartiesDeClasse::ChercherParNom(base, partitions[0], "ALL"), 0u);
  EXPECT_EQ(TAccesPartiesDeClasse::NombrePartiesDePartition(base, partitions[0]), 0u);
  // Made again for both classes: made in both at once, then both renamed at once.
  (void)m.RemplirPartitions();
  Reponses = {6};
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  ASSERT_EQ(m.PartitionsSelectionnees().size(), 2u);
  ASSERT_TRUE(m.EditerNomPartie(-1, "ESP"));
  ASSERT_EQ(m.Parties().Nombre(), 1u);
  EXPECT_TRUE(m.PartieCommune(0));
  const std::size_t avant = TAccesPartiesDeClasse::NombreArticles(base);
  // A name over 16 characters is cut.
  ASSERT_TRUE(m.EditerNomPartie(0, "Espagnol renforcé LV2"));
  EXPECT_EQ(m.Parties().Ligne(0)->Nom, "Espagnol renforc");
  for (const std::uint32_t p : m.Parties().Ligne(0)->Numeros)
    EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, p, 0), "Espagnol renforc");
  EXPECT_EQ(TAccesPartiesDeClasse::NombreArticles(base), avant);
}

// A generated partition: no name editing, no new part; its row is marked for the plain colour.
TEST_F(PartiesClasseTest, PartitionGenereeFermee) {
  Classes({0});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  const std::uint32_t demi = TPartition::PartitionsDeClasse(base, ecole.Classes[0]).front();
  ASSERT_TRUE(TPartition::ModifierGenerationAutomatique(base, demi, 2, nullptr));
  (void)m.RemplirPartitions();
  ASSERT_EQ(m.Partitions().Nombre(), 1u);
  EXPECT_TRUE(m.PartitionGeneree(0));
  EXPECT_FALSE(m.NomPartitionModifiable(0));
  EXPECT_FALSE(m.EditerNomPartition(0, "Autre"));
  m.SelectionnerPartition(0);
  EXPECT_TRUE(m.PartiesVisibles());
  EXPECT_FALSE(m.CreationPartiesPermise());
  EXPECT_EQ(m.Parties().Nombre(), 2u);
  EXPECT_FALSE(m.EditerNomPartie(-1, "C1c"));
  EXPECT_EQ(TAccesPartiesDeClasse::NombrePartiesDePartition(base, demi), 2u);
  EXPECT_EQ(TPartition::GetNom(base, demi), "Demi 1");
  // Outside the classes tab no parts are shown.
  Appli.Onglet = 3;
  m.SelectionnerPartition(0);
  EXPECT_FALSE(m.PartiesVisibles());
}

// Three partitions of one name with parts of head counts 5, 6 and 5: "*"; all 5: "5", bold;
// one part alone shows its own count, "-" for none; counts of more than 3 digits refused.
TEST_F(PartiesClasseTest, EffectifsDesPartiesFusionnees) {
  Classes({0, 1, 2});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  ASSERT_EQ(m.PartitionsSelectionnees().size(), 3u);
  ASSERT_TRUE(m.EditerNomPartie(-1, "ESP"));
  ASSERT_EQ(m.Parties().Nombre(), 1u);
  const std::vector<std::uint32_t> parties = m.Parties().Ligne(0)->Numeros;
  ASSERT_EQ(parties.size(), 3u);
  EXPECT_EQ(m.TexteEffectifSaisi(0), "-");
  EXPECT_EQ(m.PartieSeule(0), 0u);
  EXPECT_FALSE(m.EditerEffectif(0, "5"));  // a row of several parts is not entered
  const std::uint32_t effectifs[] = {5, 6, 5};
  for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(ModifierEffectifPartieDeClasse(base, parties[i], effectifs[i]));
  EXPECT_EQ(m.TexteEffectifSaisi(0), "*");
  EXPECT_TRUE(m.PartieCommune(0));
  ASSERT_TRUE(ModifierEffectifPartieDeClasse(base, parties[1], 5));
  EXPECT_EQ(m.TexteEffectifSaisi(0), "5");

  Classes({0});
  (void)m.RemplirPartitions();
  m.SelectionnerPartition(Rang(m.Partitions(), "LV2"));
  ASSERT_EQ(m.PartieSeule(0), parties[0]);
  EXPECT_FALSE(m.PartieCommune(0));
  struct Cas {
    const char* Texte;
    bool Accepte;
    std::uint32_t Effectif;
  };
  for (const Cas& c : {Cas{"12", true, 12}, Cas{"1234", false, 12}, Cas{"1a", false, 12}, Cas{"999", true, 999},
                       Cas{"", true, 0}}) {
    EXPECT_EQ(m.EditerEffectif(0, c.Texte), c.Accepte) << c.Texte;
    EXPECT_EQ(TAccesPartiesDeClasse::GetEffectifSaisi(base, parties[0]), c.Effectif) << c.Texte;
  }
  EXPECT_EQ(m.TexteEffectifSaisi(0), "-");
}

// The message of the selection: a class with a part, parts alone, nothing.
TEST_F(PartiesClasseTest, MessageDeLaSelection) {
  TModelePartiesClasse m(Appli);
  Appli.Selection = {{2, ecole.Classes[0]}, {3, ecole.Parties[2]}};
  (void)m.RemplirPartitions();
  EXPECT_EQ(m.TexteMessage(), "Veuillez sélectionner uniquement des classes");
  EXPECT_FALSE(m.PartitionsVisibles());
  Appli.Selection = {{3, ecole.Parties[2]}};
  (void)m.RemplirPartitions();
  EXPECT_EQ(m.TexteMessage(), TraduireOuCle("FicAffPartiesMessageParties"));
  Appli.Selection.clear();
  (void)m.RemplirPartitions();
  EXPECT_EQ(m.Message(), TMessagePartiesClasse::Parties);
  EXPECT_TRUE(m.TexteTitre().empty());
  EXPECT_EQ(m.Partitions().Nombre(), 0u);
}

// Typed names cut in characters, never inside a character; consultation changes nothing.
TEST_F(PartiesClasseTest, NomsCoupesEtConsultation) {
  EXPECT_EQ(NomSaisi("Éléments de base", 12), "Éléments de");
  EXPECT_EQ(platform::NombreCaracteres(NomSaisi("ééééééééééééééé", 12)), 12u);
  EXPECT_EQ(NomSaisi("ééééééééééééééé", 12).size(), 24u);
  Classes({0});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "Spécialités avancées"));
  EXPECT_EQ(PartitionsDeNom(ecole.Classes[0], "Spécialités"), 1u);

  Appli.Consultation = true;
  EXPECT_FALSE(m.EditerNomPartition(-1, "Autre"));
  EXPECT_FALSE(m.EditerNomPartition(0, "Autre"));
  m.SelectionnerPartition(0);
  EXPECT_FALSE(m.EditerNomPartie(-1, "X"));
  EXPECT_FALSE(m.SupprimerPartitions(0));
  EXPECT_TRUE(Messages.empty());
}

// A part becomes a class (refused while a class bears its name), then that class, dropped on
// its former partition, becomes a part again; a class with parts is refused.
TEST_F(PartiesClasseTest, PartieEnClasseEtClasseEnPartie) {
  Classes({0});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  m.SelectionnerPartition(0);
  const std::uint32_t partition = m.PartitionsSelectionnees().front();
  const std::uint32_t c1a = ecole.Parties[0];
  ASSERT_TRUE(RenommerPartieDeClasse(base, c1a, "C2"));
  EXPECT_FALSE(m.TransformerPartieEnClasse(c1a));
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("WinRessoDejaDansListeDiv"));
  ASSERT_TRUE(RenommerPartieDeClasse(base, c1a, "Atelier"));
  EXPECT_TRUE(Appli.Fiche.empty());
  TRessourcesARafraichir* rafraichir =
      InitialiserRessourcesAMettreAJour(contexte, base->GetNumero(), [](std::uint8_t, std::uint32_t) {});
  ASSERT_NE(rafraichir, nullptr);  // refused before the course card is touched
  Reponses = {6};
  ASSERT_TRUE(m.TransformerPartieEnClasse(c1a));
  using TEtape = std::pair<std::uint8_t, std::uint32_t>;
  EXPECT_EQ(Appli.Fiche, (std::vector<TEtape>{{3, c1a}, {0, 0}}));
  Appli.Fiche.clear();
  const std::uint32_t atelier = TAccesClasses::NumeroDeNom(base, "Atelier");
  ASSERT_NE(atelier, 0u);
  // The new class and the former one are to be refreshed.
  EXPECT_TRUE(rafraichir->Contient(2, atelier));
  EXPECT_TRUE(rafraichir->Contient(2, ecole.Classes[0]));
  EXPECT_EQ(TAccesPartiesDeClasse::NombrePartiesDePartition(base, partition), 1u);

  // A class with parts cannot become a part.
  Messages.clear();
  m.SelectionnerPartition(0);
  EXPECT_FALSE(m.TransformerClasseEnPartie(ecole.Classes[1]));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("WinRessoContientDeja"));
  // No to the question keeps the class.
  Reponses = {7};
  EXPECT_FALSE(m.TransformerClasseEnPartie(atelier));
  EXPECT_TRUE(TAccesClasses::Existe(base, atelier));
  EXPECT_TRUE(Appli.Fiche.empty());
  Reponses = {6};
  ASSERT_TRUE(m.TransformerClasseEnPartie(atelier));
  EXPECT_EQ(Appli.Fiche, (std::vector<TEtape>{{2, atelier}, {0, 0}}));
  EXPECT_TRUE(rafraichir->Contient(3, TAccesPartiesDeClasse::ChercherParNom(base, partition, "Atelier")));
  LibererRessourcesAMettreAJour(contexte, base->GetNumero());
  EXPECT_EQ(TAccesClasses::NumeroDeNom(base, "Atelier"), 0u);
  EXPECT_NE(TAccesPartiesDeClasse::ChercherParNom(base, partition, "Atelier"), 0u);
  EXPECT_EQ(m.Parties().Nombre(), 2u);
  EXPECT_GT(Appli.Tris, 0);
}

// The class dropped on a partition: refused when one of its placed courses meets, at one place,
// another course of the partition's class (or of a part of another partition); accepted beside
// a course of a part of the same partition.
TEST_F(PartiesClasseTest, ClasseEnPartieSelonLesEmploisDuTemps) {
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, base->GetNumero(), &erreur), nullptr) << erreur;
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, base->GetNumero());
  const auto classe = [&](const char* nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TProcedureOrdre(TAccesClasses::Table(base), "TOrdreCreerClasse", 0).Chaine("Nom", nom).ExecuterCreation(&r));
    delete r;
    return TAccesClasses::NumeroDeNom(base, nom);
  };
  const auto placer = [&](std::uint8_t genre, std::uint32_t ressource, std::uint32_t place) {
    const std::uint32_t ressources[] = {ressource};
    const std::uint32_t cours = CreerUnCoursSimple(edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), 1,
                                                   ecole.Matieres.at(0), 0, genre, ressources);
    ASSERT_NE(cours, 0u);
    ASSERT_EQ(PlacerCours(edt, cours, place, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0).Refuse, 0);
  };
  const std::uint32_t x = classe("X"), y = classe("Y");
  ASSERT_NE(x, 0u);
  ASSERT_NE(y, 0u);
  // C1 whole at place 1 with X; the part C1b at place 0 with Y.
  placer(2, ecole.Classes[0], 1);
  placer(2, x, 1);
  placer(3, ecole.Parties[1], 0);
  placer(2, y, 0);

  Classes({0});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  m.SelectionnerPartition(0);
  Reponses = {6, 6};
  EXPECT_FALSE(m.TransformerClasseEnPartie(x));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Texte, TraduireOuCle("WinRessoIncompatibles"));
  EXPECT_TRUE(TAccesClasses::Existe(base, x));
  ASSERT_TRUE(m.TransformerClasseEnPartie(y)) << Messages.back().Texte;
  EXPECT_EQ(Messages.back().Texte, TraduireOuCle("WinRessoDesirezvous"));
  EXPECT_NE(TAccesPartiesDeClasse::ChercherParNom(base, m.PartitionsSelectionnees().front(), "Y"), 0u);
  LibererMoteurBase(contexte, base->GetNumero());
}

// Deleting the parts of a row asks for each part (No keeps it); deleting the partitions of a row
// asks for each and deletes those answered Yes with their parts.
TEST_F(PartiesClasseTest, Suppressions) {
  Classes({0, 1});
  TModelePartiesClasse m(Appli);
  (void)m.RemplirPartitions();
  ASSERT_TRUE(m.EditerNomPartition(-1, "LV2"));
  ASSERT_TRUE(m.EditerNomPartie(-1, "ESP"));
  ASSERT_TRUE(m.EditerNomPartie(-1, "ALL"));
  const std::vector<std::uint32_t> partitions = m.PartitionsSelectionnees();
  Messages.clear();
  Reponses = {6, 7};
  ASSERT_TRUE(m.SupprimerParties(static_cast<std::size_t>(m.Parties().RangDeNom("ESP"))));
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_EQ(TAccesPartiesDeClasse::ChercherParNom(base, partitions[0], "ESP"), 0u);
  EXPECT_NE(TAccesPartiesDeClasse::ChercherParNom(base, partitions[1], "ESP"), 0u);
  const int esp = m.Parties().RangDeNom("ESP");  // the row stays for the part left
  ASSERT_GE(esp, 0);
  EXPECT_EQ(m.Parties().Ligne(static_cast<std::size_t>(esp))->Numeros.size(), 1u);

  Messages.clear();
  Reponses = {7, 6};
  const int lv2 = m.Partitions().RangDeNom("LV2");
  ASSERT_TRUE(m.SupprimerPartitions(static_cast<std::size_t>(lv2)));
  EXPECT_EQ(Messages.size(), 2u);
  EXPECT_TRUE(TPartition::Existe(base, partitions[0]));
  EXPECT_FALSE(TPartition::Existe(base, partitions[1]));
  EXPECT_EQ(TAccesPartiesDeClasse::NombrePartiesDePartition(base, partitions[1]), 0u);
  EXPECT_EQ(m.LignePartitionSelectionnee(), -1);
  EXPECT_GT(Appli.Actualisations, 0);
}

}  // namespace
}  // namespace brevanor::test
