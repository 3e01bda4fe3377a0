// The teaching-team and links displays over the program's answers: an application object whose
// main base is a school built through the product's orders, its list module running; the two
// display classes registered over the application, built by the work groups' composition from
// the class names of the classes tab, painted offscreen and checked at computed points; the
// selection, parts switch, consultation and tab answers read from the program.
#include "ui/sheets/members/ContextesAffichagesMembres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/ApplicationKit.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor::test {
namespace {

// Drives two displays through a real application object instead of fakes. The fixture starts the
// modules, opens a base, fills it with a school, registers the displays and wires a work-group
// tree whose entries name the display classes. A test then sets the selection, opens a display
// through that tree, acts on it, and checks both the base and the painted host. Selection, display
// registration and message hook are global, so teardown undoes them in an order that lets the
// displays go before what they read.
class TApplicationMembresEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

// The class lists' parts switch, as the program's session keeps it.
class TServicesClassesEssai : public IServicesListeClasses {
 public:
  bool AfficherPartiesDeClasse() override { return Parties; }
  void DefinirAfficherPartiesDeClasse(bool v) override { Parties = v; }
  bool Parties = false;
};

// The messages the displays show, recorded instead of shown.
std::vector<std::string>& camtMessages() {
  static std::vector<std::string> messages;
  return messages;
}
// Answers mrOk at once, so no message box can block the run; the recorded texts are printed when a
// display fails to open.
int camtMessage(bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*, int, int, int,
                bool) {
  camtMessages().push_back(texte);
  return mrOk;
}

class ContextesAffichagesMembresTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    camtMessages().clear();
    CrochetAfficherMessage = &camtMessage;
    InstallerApplicationKit(&Kit);
    // Marks how far the modules were already started, so that teardown stops only those started
    // after this point.
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationMembresEssai>();
    Programme->Initialiser();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(16, 3, 4, 2, 2), ecole)) << ecole.Erreur;
    ASSERT_EQ(ecole.Parties.size(), 4u);
    // The list module must know the base before its class context is replaced below.
    Programme->ModuleListes()->BaseOuverte(*base);
    // The class lists of the base over the session's parts switch.
    auto* listes = dynamic_cast<TModuleListesApplication*>(Programme->ModuleListes());
    ASSERT_NE(listes, nullptr);
    // This assignment frees any context held before, so the two other holders of the pointer must
    // be set to the new one straight after. The context also keeps the address of the fixture's
    // switch, which lets a test see a display turn it on.
    listes->Contexte().Classes = std::make_unique<TContexteListeClasses>(base, listes->Contexte().Reglages, &Parties);
    listes->ContexteModifications().ListeClasses = listes->Contexte().Classes.get();
    listes->CommandesClasses().Classes = listes->Contexte().Classes.get();
    // The program is looked up at each call rather than captured as a pointer, so the answer
    // follows the fixture's member, null included.
    EnregistrerAffichagesMembresProgramme([this] { return Programme.get(); });
    // The classes' rows: class number in the low half, part number in the high half.
    SelectionsParGenre()[3].RessourceDElement = [](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                   std::uint32_t& propre, std::uint8_t& genrePropre) {
      numero = ClasseDElement(element);
      genre = GenreClasse;
      propre = PartieDElement(element);
      genrePropre = propre != 0 ? GenrePartieDeClasse : GenreClasse;
      if (propre == 0) propre = numero;
      return numero != 0;
    };
    Groupes = std::make_unique<TGroupesDeTravailApp>();
    TOngletApp* classes = TOngletApp::Creer(TGroupeDeTravailApp::Creer(Groupes.get(), "ZOK")->Onglets(), "CLA");
    Equipe = TAffichageApp::Creer(classes->Affichages(), "EQUIPEP");
    Equipe->ClasseFiche = "TFicheAffEquipe";
    // The same 3 indexes the selection table filled above; the display finds its selected rows
    // through it.
    Equipe->Genre = 3;
    Liens = TAffichageApp::Creer(classes->Affichages(), "LIENS");
    Liens->ClasseFiche = "TFicheAffLiens";
    Liens->Genre = 3;
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Hote = std::make_unique<QWidget>();
    // Fixes the size of the painted picture; the cells the tests measure have to fall inside it.
    Hote->resize(420, 360);
    Hote->show();
  }
  void TearDown() override {
    // Takes the current display out while its host still exists. The checks for null here and
    // below matter because teardown also runs when an assertion stopped the setup halfway.
    if (Groupes) Groupes->ChangerAffichage(nullptr, Hote.get());
    Groupes.reset();
    Hote.reset();
    // Widgets queued for deletion are destroyed now, before the display contexts and the program
    // go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RetirerAffichagesMembresProgramme();
    // Drops the callback and the selection together, as the table outlives the fixture.
    SelectionsParGenre()[3] = TypeInfosListe{};
    if (Programme) Programme->Terminer();
    // The program goes before the modules it was started on are stopped.
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    CrochetAfficherMessage = nullptr;
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // Replaces the selection instead of extending it, so a single row is selected. A display already
  // open needs a refresh to follow it.
  void Selectionner(std::uint32_t element) {
    TypeInfosListe& infos = SelectionsParGenre()[3];
    infos.Selection.Liberer();
    (void)infos.Selection.Ajouter(element);
  }
  // Switches the host to that display and lets pending events run so that it is laid out. The
  // result is null when no display was built or when it is of another class; the work groups keep
  // ownership.
  template <class T>
  T* Ouvrir(TAffichageApp* affichage) {
    Groupes->ChangerAffichage(affichage, Hote.get());
    QApplication::processEvents();
    return dynamic_cast<T*>(Groupes->FicheAffichageCourante());
  }
  QRect Cellule(TBVSkinListe& l, int colonne, int ligne) const {
    const QRect r = VersQRect(l.RectangleDeCellule(colonne, ligne));
    // Only the corner is mapped, into the host's coordinates, because the pictures are taken of
    // the host and not of the list.
    return QRect(l.ListeInterne()->mapTo(Hote.get(), r.topLeft()), r.size());
  }
  // Counts matching pixels while leaving out the cell's one-pixel border, so that grid lines are
  // not taken for content: a cell 10 pixels wide is read over its 8 inner columns. The cell must
  // lie inside the picture, as coordinates are not checked.
  static int Encre(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int n = 0;
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y = r.top() + 1; y < r.bottom(); ++y) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
  }
  // A class can say "no teacher" in two ways, zero or the base's own empty number, and both must
  // be accepted.
  bool SansProf(std::uint32_t p) const { return p == 0 || p == TAccesProfesseurs::NumeroVide(base); }
  static bool Sombre(QRgb p) { return qGray(p) < 96; }
  static bool Vert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }
  // A failed read marks the test as failed but still returns the default record, so the caller
  // goes on.
  TypeClasse LireClasse(std::uint32_t classe) {
    TypeClasse c;
    EXPECT_TRUE(TAccesClasses::LireArticle(base, classe, c));
    return c;
  }

  TApplicationEssai Kit;
  std::size_t Avant = 0;
  std::unique_ptr<TApplicationMembresEssai> Programme;
  QTemporaryDir Dossier;
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TServicesClassesEssai Parties;
  std::unique_ptr<TGroupesDeTravailApp> Groupes;
  TAffichageApp *Equipe = nullptr, *Liens = nullptr;
  TBVbsSkinData Skin;
  std::unique_ptr<QWidget> Hote;
};

TEST_F(ContextesAffichagesMembresTest, TheTeamDisplayOpensOnTheSelectedClassAndNamesAMainTeacher) {
  const std::uint32_t c1 = ecole.Classes[0];
  ASSERT_TRUE(SansProf(LireClasse(c1).ProfPrincipal)) << "no main teacher at first";
  // The selection is set before opening, since the display takes its class from it as it opens.
  Selectionner(ElementClasse(c1));
  auto* f = Ouvrir<TFicheAffEquipe>(Equipe);
  ASSERT_NE(f, nullptr) << "built from the table's class name" << ::testing::PrintToString(camtMessages());
  TContexteAffEquipeProgramme& c = *ContexteAffEquipeProgramme();
  EXPECT_EQ(c.Base(), base);
  EXPECT_EQ(c.GenreAffichage(), 3);
  EXPECT_TRUE(c.OngletClassesCourant());
  EXPECT_TRUE(c.GestionProfPrincipal()) << "the build's country default";
  EXPECT_FALSE(c.ModeConsultation());
  ASSERT_NE(f->Equipe(), nullptr);
  EXPECT_EQ(f->Equipe()->Genre(), GenreClasse);
  EXPECT_EQ(f->Equipe()->Ressource(), c1);
  EXPECT_FALSE(f->Equipe()->CoursPropresSeulement()) << "the class list shows no parts";
  // The same team as a builder of that class over the whole year.
  TInfosAffichageListeEquipePedagogique attendue(base, GenreClasse, c1, false, TypeDomaineHebdomadaire::AnneeEntiere(), false);
  // At least two lines are needed: the second teacher serves below as the row without a tick and
  // as the target of the click in consultation.
  ASSERT_GT(attendue.NombreLignes(), 1) << "the school's courses give the class a team";
  TBVSkinListe& l = *f->ListeEquipePedagos;
  ASSERT_EQ(l.RowCount() - l.FixedRows(), attendue.NombreLignes());
  EXPECT_TRUE(f->TitreListeEquipe->Caption().contains(QString::fromStdString(TAccesClasses::GetNom(base, c1))));
  l.SetBVSkinData(&Skin);

  // A click on the first line's tick, through the program's main-teacher logic: the first main
  // teacher named by its order.
  const int rangee = l.FixedRows();
  ASSERT_TRUE(attendue.AllerALigne(1));
  const std::uint32_t professeur = attendue.ProfesseurLigne();
  f->CliquerColonnePP(rangee);
  EXPECT_EQ(LireClasse(c1).ProfPrincipal, professeur);
  // The click refreshes the display and replaces its team, so the pointer is fetched again rather
  // than kept from before.
  ASSERT_NE(f->Equipe(), nullptr);
  // The accessor gives a const team, yet moving to a line changes its current position, hence the
  // cast.
  ASSERT_TRUE(const_cast<TInfosAffichageListeEquipePedagogique*>(f->Equipe())->AllerALigne(1));
  EXPECT_TRUE(f->Equipe()->EstProfPrincipalLigne()) << "the refresh rebuilt the team";
  EXPECT_TRUE(f->LabelProfesseurPrincipal->Caption().contains(QString::fromStdString(TAccesProfesseurs::GetNom(base, professeur))));

  const QImage image = KitTest::Rendu(*Hote, "contextes-equipe-pedagogique");
  // Named columns are ranked from 1 and cells are addressed from 0. Looking them up by name keeps
  // the check independent of the column order.
  const int pp = l.GetRangColonneNommee("PP") - 1, nom = l.GetRangColonneNommee("Nom") - 1;
  EXPECT_GT(Encre(image, Cellule(l, pp, rangee), &Vert), 10) << "the main teacher's tick";
  EXPECT_EQ(Encre(image, Cellule(l, pp, rangee + 1), &Vert), 0) << "none for another teacher";
  for (int n = 0; n < attendue.NombreLignes(); ++n) EXPECT_GT(Encre(image, Cellule(l, nom, rangee + n), &Sombre), 10) << n;

  // In consultation the program answers so, and a click names nobody.
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(c.ModeConsultation());
  // The second teacher is clicked because the first is already main teacher; a click that got
  // through could show up as a second main teacher, which is checked to be still empty.
  f->CliquerColonnePP(rangee + 1);
  EXPECT_TRUE(SansProf(LireClasse(c1).ProfPrincipal2));
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
}

TEST_F(ContextesAffichagesMembresTest, TheLinksDisplaySwitchesThePartsOnAndLinksTheSelectedPart) {
  const std::uint32_t c1 = ecole.Classes[0], a = ecole.Parties[0], b = ecole.Parties[1];
  // Ties the first part to the first class, on which both selections below depend.
  ASSERT_EQ(TAccesPartiesDeClasse::GetClasse(base, a), c1);
  // A class selected: the message; entering switched the class list's parts on.
  Selectionner(ElementClasse(c1));
  auto* f = Ouvrir<TFicheAffLiens>(Liens);
  ASSERT_NE(f, nullptr) << "built from the table's class name" << ::testing::PrintToString(camtMessages());
  // Read from the fixture's own switch, which starts false: opening the display is what set it.
  EXPECT_TRUE(Parties.Parties);
  EXPECT_TRUE(ContexteAffLiensProgramme()->AfficherParties());
  EXPECT_FALSE(f->PanelMessageLiens->isHidden());
  EXPECT_TRUE(f->PanelFenetreLiens->isHidden());

  // The part a selected: its class's other part on the one row; a click links them.
  Selectionner(ElementClasse(c1, a));
  // The display is already open, so it has to be refreshed to move from the message panel to the
  // links panel.
  Groupes->ActualiserFiche(0);
  ASSERT_FALSE(f->PanelFenetreLiens->isHidden());
  EXPECT_EQ(f->Modele().PartieSelectionnee(), a);
  TBVSkinListe& l = *f->ListeLiens;
  l.SetBVSkinData(&Skin);
  ASSERT_EQ(l.RowCount() - l.FixedRows(), 1);
  const int rangee = l.FixedRows();
  ASSERT_EQ(f->Modele().PartieDeLigne(1), b);
  // Checked before the click, so that the link found afterwards can only come from it.
  ASSERT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));
  f->ListeLiensSurRequeteEdition(rangee);
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, b));

  const QImage image = KitTest::Rendu(*Hote, "contextes-liens-parties");
  const QRect lien = Cellule(l, 1, rangee), partie = Cellule(l, 2, rangee);
  // The background is sampled just inside the cell's corner, and any other colour counts as
  // drawing; the check thus assumes nothing about the link picture's colours.
  const QRgb fond = image.pixel(lien.left() + 1, lien.top() + 1);
  int trace = 0;
  for (int x = lien.left() + 1; x < lien.right(); ++x)
    for (int y = lien.top() + 1; y < lien.bottom(); ++y) trace += image.pixel(x, y) != fond ? 1 : 0;
  EXPECT_GT(trace, 20) << "the link picture";
  EXPECT_GT(Encre(image, partie, &Sombre), 10) << "the other part's name";
}

TEST_F(ContextesAffichagesMembresTest, TheRemovalForgetsBothClasses) {
  ASSERT_NE(ContexteAffEquipeProgramme(), nullptr);
  // Teardown calls this again, so the removal must stay harmless when nothing is registered any
  // more.
  RetirerAffichagesMembresProgramme();
  EXPECT_EQ(ContexteAffEquipeProgramme(), nullptr);
  EXPECT_EQ(ContexteAffLiensProgramme(), nullptr);
  // Once removed, a class name is no longer known to the builder, which throws instead of
  // returning null.
  EXPECT_ANY_THROW((void)ConstruireFiche("TFicheAffEquipe"));
  EXPECT_ANY_THROW((void)ConstruireFiche("TFicheAffLiens"));
}

}  // namespace
}  // namespace brevanor::test
