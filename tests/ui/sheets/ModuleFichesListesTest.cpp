// The list forms' module in the program: started with the resource displays' module, it gives
// the class lists of the base the running application opens their services (the parts switch,
// which the links display switches on and the class list's parts button follows), and the
// teaching team reads the features of the application's current base; the application's menu
// slots get the career commands.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <span>
#include <string_view>

#include "app/application/DroitsConsultation.h"
#include "model/orders/OrdresParametres.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/sheets/members/ContextesAffichagesMembres.h"
#include "ui/sheets/members/ListesClassesGroupes.h"
#include "ui/sheets/teachers/CommandesCarriere.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/Commun.h"
#include "ui/sheets/ModuleFichesListes.h"
#include "ui/sheets/ServicesFichesProgramme.h"

namespace brevanor::test {
namespace {

class TProgrammeFichesListesEssai : public TApplicationClientServeurGraphiqueZOK {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class ModuleFichesListesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesRessourcesUI(), ModulesFichesListesUI()};
    TModules::Demarrer(modules);
    Programme = CreerPossede<TProgrammeFichesListesEssai>();
    InstallerApplicationKit(Programme.get());
    Programme->CreerModuleListes();
    ASSERT_NE(Programme->ModuleListes(), nullptr);
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(8, 2, 4, 2, 2), ecole)) << ecole.Erreur;
    ASSERT_TRUE(SetExtraitTousGenre(base, 2, true));
    Programme->ModuleListes()->BaseOuverte(*base);
  }
  void TearDown() override {
    if (ContexteKit() != nullptr) SelectionsParGenre()[3] = TypeInfosListe{};
    Fiche.reset();
    Hote.reset();
    if (Programme) Programme->LibererModuleListes();
    InstallerApplicationKit(nullptr);
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    KitTest::TearDown();
  }
  TContexteListes& Listes() { return *ContexteListesDe(*Programme); }

  std::size_t Avant = 0;
  TPossede<TProgrammeFichesListesEssai> Programme;
  QTemporaryDir Dossier;
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<QWidget> Hote;
  std::unique_ptr<TFicheClassesMembre> Fiche;
};

TEST_F(ModuleFichesListesTest, TheProgramsClassListsHaveTheirServicesAndThePartsSwitch) {
  ASSERT_TRUE(Listes().Classes);
  IServicesListeClasses* services = Listes().Classes->ContenuListeClasses.Genre.GetServices();
  ASSERT_NE(services, nullptr) << "the class lists of the base opened read the program's services";
  EXPECT_EQ(services, ServicesListeClassesInscrits());

  // The program's class list, built by class name as the displays build it.
  Hote = std::make_unique<QWidget>();
  Hote->resize(480, 300);
  Fiche.reset(dynamic_cast<TFicheClassesMembre*>(ConstruireFiche("TFicheListeClasses")));
  ASSERT_NE(Fiche, nullptr);
  TFicheClassesMembre* fiche = Fiche.get();
  // The current class list as the displays hold it (not owned by the selection record here).
  SelectionsParGenre()[3].ListeCourante = std::shared_ptr<IAffichageListe>(fiche, [](IAffichageListe*) {});
  fiche->Installer(Hote.get(), 2);
  fiche->Actualiser(0);
  const std::uint32_t sansParties = fiche->NombreLignesClasses();
  ASSERT_EQ(sansParties, ecole.Classes.size());
  ASSERT_FALSE(ecole.Parties.empty());
  EXPECT_FALSE(fiche->Liste()->EstDeployee());

  // The links display switches the parts on through the program's answers: the class list's
  // parts button follows on request, and its rows list the parts once refreshed.
  TContexteAffLiensProgramme* liens = ContexteAffLiensProgramme();
  ASSERT_NE(liens, nullptr);
  EXPECT_FALSE(liens->AfficherParties());
  liens->DefinirAfficherParties(true);
  EXPECT_TRUE(liens->AfficherParties());
  EXPECT_TRUE(services->AfficherPartiesDeClasse());
  liens->MettreAJourBoutonComposantes();
  EXPECT_TRUE(fiche->Liste()->EstDeployee());
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->NombreLignesClasses(), sansParties + ecole.Parties.size());
  // The deploy button switches them off again for every reader.
  fiche->Liste()->OnBoutonDeploiementClick(nullptr);
  EXPECT_FALSE(liens->AfficherParties());
  EXPECT_FALSE(ContexteAffEquipeProgramme()->AfficherParties());
  EXPECT_EQ(fiche->NombreLignesClasses(), sansParties);

  // The consultation of the session is the lists' too.
  EXPECT_FALSE(services->ConsultationSeule());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(services->ConsultationSeule());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
}

TEST_F(ModuleFichesListesTest, TheProgramsGroupListsReadTheGroupDisplayAndTheSession) {
  ASSERT_TRUE(Listes().Groupes);
  IServicesListeGroupes* services = Listes().Groupes->ContenuListeGroupes.Genre.GetServices();
  ASSERT_NE(services, nullptr) << "the group lists of the base opened read the program's services";
  EXPECT_EQ(services, ServicesListeGroupesInscrits());
  // The group display's selected and marked elements, not the class display's.
  TypeInfosListe& groupes = SelectionsParGenre()[genreaffichage::Groupes];
  groupes.Selection.Ajouter(2);
  groupes.Selection.Ajouter(5);
  groupes.SelectionReference.Ajouter(5);
  SelectionsParGenre()[genreaffichage::Classes].Selection.Ajouter(7);
  EXPECT_EQ(services->Selectionnes(), (std::vector<std::uint32_t>{2, 5}));
  EXPECT_EQ(services->Marques(), (std::vector<std::uint32_t>{5}));
  groupes = TypeInfosListe{};
  SelectionsParGenre()[genreaffichage::Classes] = TypeInfosListe{};
  EXPECT_FALSE(services->ConsultationSeule());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(services->ConsultationSeule());
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
}

TEST_F(ModuleFichesListesTest, TheProgramsGroupListEditsOverTheListModule) {
  std::unique_ptr<QWidget> w(ConstruireFiche("TFicheListeGroupes"));
  auto* groupes = dynamic_cast<TFicheGroupesMembre*>(w.get());
  ASSERT_NE(groupes, nullptr);
  ASSERT_TRUE(groupes->Edition) << "the creation row and the cell edits over the program's shared modifications";
  EXPECT_TRUE(groupes->Edition(ColGroupeNom));
  EXPECT_TRUE(groupes->Liste()->ZoKOptions() & AvecCreation);
}

TEST_F(ModuleFichesListesTest, TheApplicationsMenuHasTheCareerCommands) {
  EXPECT_NE(dynamic_cast<TCommandesCarriere*>(CommandesMenus(*Programme).FormesListes.get()), nullptr)
      << "installed in the slots of an application made after the module started";
}

TEST_F(ModuleFichesListesTest, TheTeachingTeamReadsTheFeaturesOfTheCurrentBase) {
  TContexteAffEquipeProgramme* equipe = ContexteAffEquipeProgramme();
  ASSERT_NE(equipe, nullptr);
  // None given: off, as everywhere in the program.
  EXPECT_FALSE(equipe->GestionProfPrincipal());
  EXPECT_FALSE(equipe->GestionCivilite());
  Programme->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionProfPrincipal"; };
  EXPECT_TRUE(equipe->GestionProfPrincipal());
  EXPECT_FALSE(equipe->GestionCivilite());
  Programme->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionCivilite"; };
  EXPECT_FALSE(equipe->GestionProfPrincipal());
  EXPECT_TRUE(equipe->GestionCivilite());
}

// The person sheets' services are the program's while the module runs: the current base's
// features, the editor of its reference lists, the common chooser of its subjects.
TEST_F(ModuleFichesListesTest, TheSheetsServicesReadTheProgramAndItsBase) {
  IServicesFichesProfesseurs& professeurs = ServicesFichesProfesseurs();
  IServicesFichesEleves& eleves = ServicesFichesEleves();
  IServicesFichesResponsables& responsables = ServicesFichesResponsables();
  ASSERT_NE(dynamic_cast<TServicesFichesProfesseursProgramme*>(&professeurs), nullptr);
  ASSERT_TRUE(ServicesFichesElevesInstalles());
  Programme->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionSMS" || cle == "GestionCourrier"; };
  EXPECT_TRUE(professeurs.GestionSMS());
  EXPECT_FALSE(professeurs.GestionCivilite());
  EXPECT_TRUE(eleves.GestionSMS());
  EXPECT_TRUE(responsables.GestionCourrier());
  EXPECT_FALSE(responsables.GestionRencontre());
  Programme->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionCivilite"; };
  EXPECT_TRUE(professeurs.GestionCivilite());
  EXPECT_TRUE(responsables.GestionCivilite());
  EXPECT_FALSE(eleves.GestionSMS());
  // The rights of the base's consultation access: a new base's allow the teachers' data; once
  // its record refuses them, the sheets are refused them too.
  EXPECT_TRUE(professeurs.AutoriserVSProf());
  EXPECT_TRUE(professeurs.AutoriserDonneesPersoProf());
  DroitsConsultation refuses = DroitsConsultationSession(Programme->Contexte(), Programme->NumeroBaseCourante());
  refuses.AutoriserVSProf = 0;
  refuses.AutoriserDonneesPersoProf = 0;
  DefinirBlocReglages(base->Infos(), ProprietaireBlocReglages::ConsultationMode1,
                      std::span(reinterpret_cast<const std::uint8_t*>(&refuses), DroitsConsultation::Taille));
  EXPECT_FALSE(professeurs.AutoriserVSProf());
  EXPECT_FALSE(professeurs.AutoriserDonneesPersoProf());
  // One editor of the base's lists, kept while the base is the same.
  IEditeurListeReference* editeur = professeurs.EditeurListes();
  EXPECT_NE(editeur, nullptr);
  EXPECT_EQ(professeurs.EditeurListes(), editeur);
  EXPECT_NE(eleves.EditeurListes(), nullptr);
  EXPECT_NE(responsables.EditeurListes(), nullptr);

  // The subjects chooser gives the subject picked; cancelled, none.
  const std::uint32_t matiere = ecole.Matieres.at(1);
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) {
        const std::uint32_t ligne = f->Session->Liste.LigneDeElement(0, matiere);
        ASSERT_NE(ligne, 0u);
        f->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
        f->BoutonValiderClick();
        return;
      }
    ADD_FAILURE() << "no subjects chooser shown";
  });
  std::uint32_t choisie = 0;
  EXPECT_TRUE(eleves.ChoisirMatiere(100, 100, 210, 400, choisie));
  EXPECT_EQ(choisie, matiere);
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) f->BoutonAnnulerClick();
  });
  EXPECT_FALSE(eleves.ChoisirMatiere(100, 100, 210, 400, choisie));
  EXPECT_EQ(choisie, 0u);
  // Given a caption and a cancel text, the chooser shows them over one column of the labels
  // with horizontal lines only, and still gives the subject picked; without, its usual texts.
  struct Vu {
    QString Titre, Annuler;
    int Colonnes = 0, Largeur = 0;
    TListOptions Options = 0;
  };
  const auto choisir = [&](const std::string& titre, const std::string& annuler, Vu& vu) {
    Ensuite([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) {
          vu = {f->Caption(), f->BoutonAnnuler->Caption(), f->ListeSelection->ColCount(),
                f->ListeSelection->GetLargeurColonneNommee("Libelle"), f->ListeSelection->ListeInterne()->Options()};
          const std::uint32_t ligne = f->Session->Liste.LigneDeElement(0, matiere);
          f->ListeSelection->SelectionnerLigne(static_cast<int>(ligne));
          f->BoutonValiderClick();
          return;
        }
      ADD_FAILURE() << "no subjects chooser shown";
    });
    std::uint32_t m = 0;
    EXPECT_TRUE(eleves.ChoisirMatiere(100, 100, 210, 400, m, titre, annuler));
    EXPECT_EQ(m, matiere);
  };
  Vu simple, legende;
  choisir({}, {}, simple);
  choisir("FicRubriqueRencontreSelecMatiere", "FicRubriqueRencontreAnnuler", legende);
  EXPECT_EQ(legende.Titre.toStdString(), TraduireOuCle("FicRubriqueRencontreSelecMatiere"));
  EXPECT_EQ(legende.Annuler.toStdString(), TraduireOuCle("FicRubriqueRencontreAnnuler"));
  EXPECT_NE(legende.Titre, simple.Titre);
  EXPECT_EQ(legende.Colonnes, 1);
  EXPECT_EQ(legende.Largeur, 200);
  EXPECT_NE(legende.Options & goHorzLine, 0);
  EXPECT_EQ(legende.Options & (goVertLine | goFixedVertLine), 0);
  EXPECT_NE(simple.Options & goVertLine, 0) << "the other callers keep their lines";

  // The login lines of the teachers' sheets follow the application's debug option.
  EXPECT_FALSE(OptionsDebugFiches().AvecInfosLoginEnseignantVisible());
  Programme->OptionsDebug.Definir(OptionInfosLoginEnseignantVisible, 1);
  EXPECT_TRUE(OptionsDebugFiches().AvecInfosLoginEnseignantVisible());

  // The module's end gives the interfaces' answers back.
  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(dynamic_cast<TServicesFichesProfesseursProgramme*>(&ServicesFichesProfesseurs()), nullptr);
  EXPECT_FALSE(ServicesFichesElevesInstalles());
}

}  // namespace
}  // namespace brevanor::test
