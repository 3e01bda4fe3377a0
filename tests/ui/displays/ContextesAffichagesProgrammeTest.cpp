// The list displays that read the program through a small context, opened from the program's own
// work groups while the displays' module runs, over an application object whose main base is a
// school built through the product's orders and placed by the engine: the class constraints of
// the selected classes (data work group, classes' tab "CONT"), the groups of the selected
// teachers (annual work group, teachers' tab "GROUPE") and the courses of the selected teacher
// (data work group, teachers' tab "COURS"), each built by the composition from its table's class
// name (unknown again once the module ends), showing the base's records; and the answers the
// windows read of the program: selection, consultation, features, students setting, period.
#include "ui/displays/ContextesAffichagesProgramme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <span>

#include "app/OutilsAffichages.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "app/application/GroupesDeTravail.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "core/objects/Modules.h"
#include "engine/constraints/MoteurBase.h"
#include "model/courses/Classes.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

// The list forms' module, as the program starts it (ui/sheets/ModuleFichesListes.cpp).
std::span<const TModule> ModulesFichesListesUI();

namespace {

class TApplicationContextesAffichagesEssai : public TApplicationClientServeurGraphiqueZOK {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitLisibleEssai(Contexte(), numero); }
};

// The classes' rows of the displays' selection: the class is the element.
bool cafpElementVersClasse(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& second,
                           std::uint8_t& secondGenre) {
  numero = element;
  genre = GenreClasse;
  second = 0;
  secondGenre = 0;
  return element != 0;
}

// The messages the program shows while a test runs: none is expected.
std::vector<std::string>& cafpMessages() {
  static std::vector<std::string> m;
  return m;
}
int cafpMessage(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
                bool) {
  cafpMessages().push_back(texte);
  return mrOk;
}

class ContextesAffichagesProgrammeTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    cafpMessages().clear();
    CrochetAfficherMessage = &cafpMessage;
    Avant = TModules::Atteints();
    // The program's modules of the resource lists, the displays and the list forms.
    const std::span<const TModule> modules[] = {ModulesRessourcesUI(), ModulesAffichagesUI(), ModulesFichesListesUI()};
    TModules::Demarrer(modules);
    Grilles = std::make_unique<TContexteGrilles>();
    Programme = std::make_unique<TApplicationContextesAffichagesEssai>();
    // The program's application object is the kit's application once initialised.
    Programme->Initialiser();
    Module = ModuleAffichagesDe(*Programme);
    ASSERT_NE(Module, nullptr);
    ASSERT_TRUE(Dossier.isValid());
    ASSERT_EQ(essai::OuvrirEcolePlaceeEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString(),
                                            essai::DescriptionEcoleSimple(16, 3, 3, 2, 3), ecole, base),
              "");
    Grilles->Base = base;
    // Every teacher and class extracted: the lists show them all.
    ASSERT_TRUE(SetExtraitTousGenre(base, GenreProfesseur, true));
    ASSERT_TRUE(SetExtraitTousGenre(base, GenreClasse, true));
    if (Programme->ModuleListes() == nullptr) Programme->CreerModuleListes();
    ASSERT_NE(Programme->ModuleListes(), nullptr);
    Programme->ModuleListes()->BaseOuverte(*base);
    SelectionsParGenre()[2].RessourceDElement = ElementVersRessourceProfesseur;
    SelectionsParGenre()[3].RessourceDElement = cafpElementVersClasse;
    Groupes = std::make_unique<TGroupesDeTravailZOK>(Conditions);
    ASSERT_NE(Groupes->DeclarerGroupe("ZOK", GroupeDeTravailDonnee), nullptr);
    ASSERT_NE(Groupes->DeclarerGroupe("ZOKANNUEL", GroupeDeTravailZOKAnnuel), nullptr);
    Hote = std::make_unique<QWidget>();
    Hote->resize(1000, 640);
    Hote->show();
  }
  void TearDown() override {
    if (Groupes) Groupes->ChangerAffichage(nullptr, Hote.get());
    Groupes.reset();
    Hote.reset();
    if (Programme) {
      Programme->LibererModuleListes();
      LibererMoteurBase(Programme->Contexte(), 0);
      Programme->Terminer();
    }
    Programme.reset();
    Grilles.reset();
    TModules::ArreterJusqua(Avant);
    EXPECT_TRUE(cafpMessages().empty()) << ::testing::PrintToString(cafpMessages());
    CrochetAfficherMessage = nullptr;
    KitTest::TearDown();
  }
  void Selectionner(std::uint8_t genreAffichage, std::initializer_list<std::uint32_t> elements) {
    TypeInfosListe& infos = SelectionsParGenre()[genreAffichage];
    infos.Selection.Liberer();
    for (std::uint32_t e : elements) (void)infos.Selection.Ajouter(e);
  }
  TAffichageApp* Affichage(const char* groupe, const char* onglet, const char* affichage) const {
    TGroupeDeTravail* g = Groupes->Chercher(groupe);
    TOnglet* o = g != nullptr ? g->Onglets()->Chercher(onglet) : nullptr;
    return o != nullptr ? dynamic_cast<TAffichageApp*>(o->Affichages()->Chercher(affichage)) : nullptr;
  }
  // The display of the work group made current in the host: its window.
  template <class T>
  T* Ouvrir(const char* groupe, const char* onglet, const char* affichage) {
    TAffichageApp* a = Affichage(groupe, onglet, affichage);
    EXPECT_NE(a, nullptr) << groupe << " " << onglet << " " << affichage;
    if (a == nullptr) return nullptr;
    Groupes->ChangerAffichage(a, Hote.get());
    QApplication::processEvents();
    QWidget* fiche = Groupes->FicheAffichageCourante();
    EXPECT_NE(fiche, nullptr) << a->ClasseFiche;
    if (fiche != nullptr && dynamic_cast<T*>(fiche) == nullptr) ADD_FAILURE() << a->ClasseFiche << ": " << typeid(*fiche).name();
    return dynamic_cast<T*>(fiche);
  }

  test::TContexteAffichagesEssai Conditions;
  std::size_t Avant = 0;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TApplicationContextesAffichagesEssai> Programme;
  TModuleAffichagesApplication* Module = nullptr;
  QTemporaryDir Dossier;
  essai::TEcoleConstruite ecole;
  TNetBaseZoK* base = nullptr;
  std::unique_ptr<TGroupesDeTravailZOK> Groupes;
  std::unique_ptr<QWidget> Hote;
};

TEST_F(ContextesAffichagesProgrammeTest, LesTroisAffichagesSOuvrentDepuisLeursGroupesDeTravail) {
  // The class constraints of both classes of the school.
  auto* contraintes = Ouvrir<TFicheAffContrainteClasse>("ZOK", "CLA", "CONT");
  ASSERT_NE(contraintes, nullptr) << "the class constraints window is not built from the data work group";
  Selectionner(3, {ecole.Classes.at(0), ecole.Classes.at(1)});
  contraintes->Actualiser(0);
  QApplication::processEvents();
  (void)KitTest::Rendu(*Hote, "ContextesAffichagesProgramme_ContraintesClasses");

  // The groups and the courses of the first teacher.
  const std::uint32_t professeur = ecole.Professeurs.at(0);
  auto* groupes = Ouvrir<TFicheGroupesDeRessource>("ZOKANNUEL", "PROF", "GROUPE");
  ASSERT_NE(groupes, nullptr) << "the groups window is not built from the annual work group";
  Selectionner(2, {professeur});
  groupes->Actualiser(0);
  QApplication::processEvents();
  (void)KitTest::Rendu(*Hote, "ContextesAffichagesProgramme_GroupesDeRessource");

  auto* cours = Ouvrir<TFicheAffCoursRessource>("ZOK", "PROF", "COURS");
  ASSERT_NE(cours, nullptr) << "the courses window is not built from the data work group";
  Selectionner(2, {professeur});
  cours->Actualiser(0);
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*Hote, "ContextesAffichagesProgramme_CoursRessource");
  EXPECT_FALSE(image.isNull());

  // The module's end takes the builders out.
  Groupes->ChangerAffichage(nullptr, Hote.get());
  EXPECT_TRUE(ClasseFicheEnregistree(ClasseFicheAffContrainteClasse));
  LibererMoteurBase(Programme->Contexte(), 0);
  Programme->Terminer();
  Programme.reset();
  for (const char* classe : {ClasseFicheAffContrainteClasse, ClasseFicheGroupesDeRessource, ClasseFicheAffCoursRessource})
    EXPECT_FALSE(ClasseFicheEnregistree(classe)) << classe;
}

TEST_F(ContextesAffichagesProgrammeTest, LesContextesLisentLeProgrammeEtSaBase) {
  TContexteCoursRessourceProgramme& cours = Module->ContexteCoursRessource;
  TContexteGroupesDeRessourceProgramme& groupes = Module->ContexteGroupesDeRessource;
  TContexteContraintesClassesProgramme& contraintes = Module->ContexteContraintesClasses;
  EXPECT_EQ(cours.Base(), base);
  EXPECT_EQ(groupes.Base(), base);
  EXPECT_EQ(contraintes.Base(), base);

  // The selection of the display genre, element by element, the teacher as its resource.
  const std::uint32_t professeur = ecole.Professeurs.at(1);
  Selectionner(2, {professeur});
  EXPECT_EQ(cours.NombreElementsSelectionnes(2), 1u);
  std::uint8_t genre = 9;
  std::uint32_t numero = 0;
  ASSERT_TRUE(groupes.RessourceElementAffichage(2, 0, genre, numero));
  EXPECT_EQ(genre, GenreProfesseur);
  EXPECT_EQ(numero, professeur);
  EXPECT_FALSE(groupes.RessourceElementAffichage(2, 1, genre, numero));  // past the selection
  EXPECT_EQ(numero, 0u);

  // Consultation follows the application; a feature is off while the application gives none.
  EXPECT_FALSE(contraintes.ModeConsultation());
  EXPECT_FALSE(contraintes.GestionCodeMatiere());
  EXPECT_FALSE(groupes.GestionEleves());  // a new school manages no students

  // The period of the main window's displayed weeks.
  DomaineAffiche(Programme->Contexte(), 0).PeriodeCourante = 3;
  EXPECT_EQ(groupes.PeriodeChoisie(), 3u);
  EXPECT_EQ(cours.PeriodeActive(), 3u);

  // A change of the tree's depth marks the base modified.
  if (TResultat* r = base->Enregistrer()) Liberer(r);
  ASSERT_FALSE(base->GetModifiee());
  cours.Niveaux().Professeurs = 3;
  cours.SignalerModification();
  EXPECT_TRUE(base->GetModifiee());
  EXPECT_EQ(cours.Niveaux().Professeurs, 3);
}

}  // namespace
}  // namespace brevanor
