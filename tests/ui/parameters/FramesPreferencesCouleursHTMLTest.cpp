// The colour and HTML preference pages, headless, in the main parameters window opened on
// their tabs over a school built through the product's orders: the rows, the demonstration's
// colours and the labels read at computed points, the grey interface, the flags the window
// acts on when it closes, and the choice of another HTML root through the save dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FrameParametrePreferencesCouleurs.h"
#include "ui/parameters/FrameParametrePreferencesHTML.h"
#include "ui/parameters/models/OutilsParametres.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

// Searches the predefined sets in order and returns a copy of the first with exactly this name. An
// unknown name raises no failure and yields a value-initialised set, so the names passed here must
// match a predefined Nom letter for letter.
TJeuxCouleurs fpJeu(const char* nom) {
  for (int i = 0; i < NombreJeuxCouleurs; ++i)
    if (JeuCouleursPredefini(i).Nom == nom) return JeuCouleursPredefini(i);
  return {};
}

// Each test gets its own folder, school base, pair of work groups and settings. A test opens a
// page with Ouvrir, acts on its widgets, then reads the result from Appli, base, Services or the
// rendered window.
class PagesPreferencesEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Reglages.emplace();
    // Exceptions that reach the kit's handler are kept as text instead of ending the test, which
    // is why tests finish by checking that Erreurs is empty.
    Kit->GestionnaireExceptions = [this](const std::exception& e) { Erreurs.push_back(e.what()); };
    InstallerApplicationKit(&Application);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and test name keep runs executing at the same time out of each other's
    // folders.
    Dossier = fs::path(::testing::TempDir()) / ("brevanor-prefs-" + std::to_string(::getpid()) + "-" + test->name());
    fs::create_directories(Dossier);
    // Links in the temporary path are resolved so that later comparisons of paths as strings hold.
    // canonical requires an existing path, hence the call after create_directories.
    Dossier = fs::canonical(Dossier);
    // The base's file name matters: the HTML tests expect the default publication folder beside
    // it, "Lycee_Html" for "Lycee.ZOK".
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "Lycee.ZOK");
    // A failure here leaves SetUp at once. GoogleTest then skips the test body but still runs
    // TearDown, which must therefore cope with pointers that are still null.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
    // The application's work groups: the annual timetable, then the daily one, current.
    Appli = std::make_unique<TGroupesDeTravailApp>();
    for (auto [cle, titre, jeu] : {std::tuple{"ZOK", "Emploi du temps", "Olive"},
                                   std::tuple{"QUOTI", "Gestion quotidienne", "Menthe"}}) {
      TGroupeDeTravailApp* g = TGroupeDeTravailApp::Creer(Appli.get(), cle);
      g->Libelle = titre;
      // The set given here is the one the default button returns to: a group later moved to "Azur"
      // goes back to "Olive".
      g->InitialiserJeuxCouleurs(fpJeu(jeu));
      (void)g->Activer(false, 0);
    }
    // The page registry outlives the fixture, so TearDown replaces both creators with empty ones.
    EnregistrerPageParametres("COULEURS", &TFrameParametrePreferencesCouleurs::Creer);
    EnregistrerPageParametres("HTML", &TFrameParametrePreferencesHTML::Creer);
    Groupes = std::make_unique<TGroupesParametresClientZOK>(Contexte, Conditions, Services);
    Groupes->Application = &contexte;
    Groupes->CreerGroupesDeTravail();
  }
  void TearDown() override {
    // The hooks capture local variables of the test body, which are gone by now, so the hook is
    // cleared before anything else can call it.
    CrochetDialogueFichier = nullptr;
    // Closing the window makes the colours page report its changes, so the window goes first,
    // while the groups, the work groups and the services it works with still exist.
    Fiche.reset();
    Groupes.reset();
    Appli.reset();
    for (const char* code : {"COULEURS", "HTML"}) EnregistrerPageParametres(code, {});
    InstallerApplicationKit(nullptr);
    std::error_code ec;
    // The error_code overload keeps a failed deletion from throwing out of TearDown.
    fs::remove_all(Dossier, ec);
    Reglages.reset();
    KitTest::TearDown();
  }
  // Activates the tab before the window is built, so the window opens directly on that page. The
  // result is null when the page is of another type, and callers assert it before use. A second
  // call replaces the window, after which the page returned earlier must no longer be used.
  template <class T>
  T* Ouvrir(const char* code) {
    (void)dynamic_cast<TOngletParametre*>(Groupes->Chercher("PREF")->Onglets()->Chercher(code))->Activer(true, 0);
    Fiche.reset(TFicheParametresPrincipale::Creer());
    Fiche->SetGroupesDeTravail(Groupes.get());
    Fiche->show();
    auto* page = dynamic_cast<T*>(Fiche->Cadre());
    EXPECT_NE(page, nullptr);
    return page;
  }
  // The colour at a point of a widget inside the window's image.
  QColor Pixel(const QImage& image, const QWidget* w, QPoint p) const {
    // The image must be a render of Fiche itself, since the point is translated from the widget's
    // coordinates to the window's.
    return image.pixelColor(w->mapTo(Fiche.get(), p));
  }
  // The demonstration's container background and its list's heading row, in the window's image.
  void VerifierDemo(const QImage& image, TFrameDemoCouleurs* demo, const TJeuxCouleurs& jeu) {
    // A fatal assertion in this helper leaves only the helper; the calling test goes on.
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->Jeu.Nom, jeu.Nom);
    const QPoint fond(2, demo->PanelContainer->height() / 2);
    EXPECT_EQ(Pixel(image, demo->PanelContainer, fond), VersQColor(jeu.Moyen1));
    TZoKStringList* liste = demo->SkinListe->ListeInterne();
    // The last column's cell is sampled 2 pixels inside its left edge, halfway down: a Top of 20
    // and a Bottom of 40 give y = 30.
    const TRect cellule = liste->RectangleCellule(liste->ColCount() - 1, 1);
    const QPoint entete(cellule.Left + 2, (cellule.Top + cellule.Bottom) / 2);
    EXPECT_EQ(Pixel(image, liste, entete), VersQColor(jeu.Foncee));
  }

  // Optional so that its life can be nested in the kit's: created after KitTest::SetUp and
  // destroyed before KitTest::TearDown.
  std::optional<TReglagesTemporaires> Reglages;
  fs::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TApplicationEssai Application;
  std::unique_ptr<TGroupesDeTravailApp> Appli;
  TContexteParametres Contexte;
  essai::TConditionsParametresEssai Conditions;
  essai::TServicesParametresEssai Services;
  std::unique_ptr<TGroupesParametresClientZOK> Groupes;
  std::unique_ptr<TFicheParametresPrincipale> Fiche;
  std::vector<std::string> Erreurs;
};

TEST_F(PagesPreferencesEssai, TheColoursPageShowsARowPerGroupAndTheChosenSetInItsDemonstration) {
  auto* page = Ouvrir<TFrameParametrePreferencesCouleurs>("COULEURS");
  ASSERT_NE(page, nullptr);
  // One row for each of the two work groups, in creation order, then the row for the windows at
  // index 2.
  ASSERT_EQ(page->Combos.size(), 3u);
  EXPECT_EQ(page->Combos[0]->objectName(), "ZOK");
  EXPECT_EQ(page->Combos[2]->objectName(), NomComboFenetres);
  EXPECT_EQ(page->Combos[0]->currentText().toStdString(), fpJeu("Olive").Nom);
  EXPECT_EQ(page->Combos[1]->currentText().toStdString(), fpJeu("Menthe").Nom);
  EXPECT_EQ(page->Combos[0]->width(), TFrameParametrePreferencesCouleurs::LargeurCombo);
  // The combos end 5 pixels before the container's right edge: in a container 400 wide, at 395.
  EXPECT_EQ(page->Combos[0]->x() + page->Combos[0]->width(), page->PanelContainer->width() - 5);
  EXPECT_EQ(page->Radios[1]->y(), 25);
  // Rows start at 4 and are 21 apart, so row 1 is at 25. The windows' row is pushed down 40 more,
  // to 86.
  EXPECT_EQ(page->Radios[2]->y(), 4 + 2 * 21 + 40);
  // The first row is selected on opening even though QUOTI is the active group, so the
  // demonstration starts on "Olive".
  EXPECT_TRUE(page->Radios[0]->Checked());
  EXPECT_EQ(page->LabelNomCouleur->Caption().toStdString(),
            TraduireOuCle("FrameParametrePreferencesCouleursNomCouleur") + " " + fpJeu("Olive").Nom);
  QImage image = KitTest::Rendu(*Fiche, "FrameParametrePreferencesCouleurs");
  VerifierDemo(image, page->Demo, fpJeu("Olive"));

  // Another set for the current group: the group takes it, the demonstration shows it.
  const int fraise = page->Combos[1]->findText(QString::fromStdString(fpJeu("Fraise").Nom));
  // findText returns -1 when the set is not in the list.
  ASSERT_GE(fraise, 0);
  page->Combos[1]->setCurrentIndex(fraise);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // is sent by hand.
  emit page->Combos[1]->activated(fraise);
  EXPECT_TRUE(page->Radios[1]->Checked());
  EXPECT_EQ(dynamic_cast<TGroupeDeTravailApp*>(Appli->Chercher("QUOTI"))->JeuxCouleursPropres().Nom,
            fpJeu("Fraise").Nom);
  // An image is a snapshot, so the window is rendered again after each change before its pixels
  // are read.
  image = KitTest::Rendu(*Fiche, "FrameParametrePreferencesCouleursFraise");
  VerifierDemo(image, page->Demo, fpJeu("Fraise"));

  // Grey: the rows disabled, the grey set shown, the windows on "Ardoise".
  QTest::mouseClick(page->CheckBoxGris, Qt::LeftButton, {}, QPoint(5, page->CheckBoxGris->height() / 2));
  EXPECT_TRUE(Appli->AffichageEnGris);
  for (TBVbsSkinComboBox* c : page->Combos) EXPECT_FALSE(c->isEnabled());
  EXPECT_EQ(page->Combos[2]->currentText().toStdString(), fpJeu("Ardoise").Nom);
  image = KitTest::Rendu(*Fiche, "FrameParametrePreferencesCouleursGris");
  VerifierDemo(image, page->Demo, fpJeu("Souris"));
  // The change of QUOTI from "Menthe" to "Fraise" is not among the flags yet; it only shows up
  // once the window is closed.
  EXPECT_EQ(Fiche->Modifications(), ModificationCouleursFenetres);

  // Closing: the groups' flag added by the page, the window applies both.
  Fiche.reset();
  EXPECT_TRUE(Services.A("AppliquerCouleursFenetres " + fpJeu("Ardoise").Nom));
  EXPECT_TRUE(Services.A("MemoriserCouleursGroupes"));
  EXPECT_TRUE(Erreurs.empty());
}

TEST_F(PagesPreferencesEssai, TheDefaultButtonResetsEveryGroupAndClosingUnchangedAddsNoFlag) {
  // Applied before the page opens, because the combo is expected to show the group's set from the
  // start.
  dynamic_cast<TGroupeDeTravailApp*>(Appli->Chercher("ZOK"))->AppliquerJeuxCouleurs(fpJeu("Azur"));
  auto* page = Ouvrir<TFrameParametrePreferencesCouleurs>("COULEURS");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Combos[0]->currentText().toStdString(), fpJeu("Azur").Nom);
  // ZOK goes from "Azur" back to "Olive", while QUOTI already has its initial "Menthe" and so does
  // not change.
  QTest::mouseClick(page->ButtonCouleursParDefaut, Qt::LeftButton);
  EXPECT_EQ(page->Combos[0]->currentText().toStdString(), fpJeu("Olive").Nom);
  EXPECT_EQ(dynamic_cast<TGroupeDeTravailApp*>(Appli->Chercher("ZOK"))->JeuxCouleursPropres().Nom, fpJeu("Olive").Nom);
  // The current group (QUOTI) kept its set: no flag, the main window is not rebuilt.
  Fiche.reset();
  EXPECT_FALSE(Services.A("MemoriserCouleursGroupes"));
  EXPECT_FALSE(Services.A("ReconstruireFenetrePrincipale"));
}

TEST_F(PagesPreferencesEssai, TheHtmlPageShowsTheDefaultRootAndStoresAnotherChosenThroughTheDialog) {
  auto* page = Ouvrir<TFrameParametrePreferencesHTML>("HTML");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->LabelFichierRacine->Caption(), "index.html");
  EXPECT_EQ(page->LabelRepertoire->toolTip().toStdString(), (Dossier / "Lycee_Html").string());
  EXPECT_TRUE(page->BtnModifier->isEnabled());
  const QImage image = KitTest::Rendu(*Fiche, "FrameParametrePreferencesHTML");
  // The root file's name is written in its label: dark pixels inside it, none below the button.
  const QRect r = page->LabelFichierRacine->geometry();
  // Counts the points of lightness below 100, on a scale of 0 to 255, in the label's first 80
  // columns. More than 10 are required, so a blank label fails without the test depending on exact
  // glyph shapes.
  int sombres = 0;
  for (int x = r.left(); x < r.left() + 80; ++x)
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      if (Pixel(image, page, QPoint(x, y)).lightness() < 100) ++sombres;
  EXPECT_GT(sombres, 10);

  // A cancelled dialog changes nothing; a chosen file is stored and shown.
  fs::create_directories(Dossier / "Publication");
  QString titre;
  // The hook answers in place of the user: nullopt stands for a cancelled dialog, a path for the
  // chosen file.
  CrochetDialogueFichier = [&](QFileDialog& d) -> std::optional<QString> {
    titre = d.windowTitle();
    return std::nullopt;
  };
  QTest::mouseClick(page->BtnModifier, Qt::LeftButton);
  EXPECT_EQ(titre.toStdString(), TraduireOuCle("WinHTMLEnregistrerRacineHTML"));
  // The stored root stays empty while the page shows "index.html": the default is displayed
  // without being written to the base.
  EXPECT_EQ(base->Infos().RacinePublicationHTML(), "");
  CrochetDialogueFichier = [&](QFileDialog&) -> std::optional<QString> {
    return QString::fromStdString((Dossier / "Publication" / "Accueil.html").string());
  };
  QTest::mouseClick(page->BtnModifier, Qt::LeftButton);
  // The base keeps the full path; the page splits it into the file name in one label and the
  // folder in the other's tooltip.
  EXPECT_EQ(base->Infos().RacinePublicationHTML(), (Dossier / "Publication" / "Accueil.html").string());
  EXPECT_EQ(page->LabelFichierRacine->Caption(), "Accueil.html");
  EXPECT_EQ(page->LabelRepertoire->toolTip().toStdString(), (Dossier / "Publication").string());
  EXPECT_TRUE(Erreurs.empty());
}

// The page's own files: a root chosen in another folder takes the published pages there once
// the copy is confirmed; one renamed in the same folder moves the root file.
TEST_F(PagesPreferencesEssai, TheHtmlPageCopiesThePublishedPagesToANewFolderAndRenamesTheRoot) {
  // No root is stored in the base, so the old site has to lie in the default folder for the page
  // to find it.
  const fs::path ancien = Dossier / "Lycee_Html";
  fs::create_directories(ancien / "classes");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the page looks for it.
  const auto ecrire = [](const fs::path& f, const std::string& texte) { std::ofstream(f) << texte; };
  ecrire(ancien / "index.html", "<html>site</html>");
  ecrire(ancien / "classes" / "redc0000001p00001.html", "<html>6A</html>");
  ecrire(ancien / "classes" / "edc0000001p00001_6a.png", "PNG");
  std::vector<std::string> questions;
  // Records each question and answers 6, which the page takes as agreement to copy.
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    questions.push_back(texte);
    return std::int32_t{6};
  };
  auto* page = Ouvrir<TFrameParametrePreferencesHTML>("HTML");
  ASSERT_NE(page, nullptr);
  const fs::path nouveau = Dossier / "Site";
  fs::create_directories(nouveau);
  CrochetDialogueFichier = [&](QFileDialog&) -> std::optional<QString> {
    return QString::fromStdString((nouveau / "index.html").string());
  };
  QTest::mouseClick(page->BtnModifier, Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{TraduireOuCle("WinHTMLCopie")});
  EXPECT_EQ(base->Infos().RacinePublicationHTML(), (nouveau / "index.html").string());
  // The files in "classes" must arrive under the same relative path, not only the root file.
  for (const char* f : {"index.html", "classes/redc0000001p00001.html", "classes/edc0000001p00001_6a.png"})
    EXPECT_TRUE(fs::is_regular_file(nouveau / f)) << f;
  std::ifstream copie(nouveau / "classes" / "redc0000001p00001.html");
  // Reads the whole file. If it could not be opened the string is empty and the comparison fails.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copie), {}), "<html>6A</html>");
  EXPECT_TRUE(fs::is_regular_file(ancien / "index.html")) << "a copy leaves the old pages";

  // Same folder, other name: here the root is moved, so "index.html" must be gone, whereas the
  // change of folder left the old files in place.
  CrochetDialogueFichier = [&](QFileDialog&) -> std::optional<QString> {
    return QString::fromStdString((nouveau / "Accueil.html").string());
  };
  QTest::mouseClick(page->BtnModifier, Qt::LeftButton);
  EXPECT_EQ(base->Infos().RacinePublicationHTML(), (nouveau / "Accueil.html").string());
  EXPECT_TRUE(fs::is_regular_file(nouveau / "Accueil.html"));
  EXPECT_FALSE(fs::exists(nouveau / "index.html"));
  EXPECT_EQ(page->LabelFichierRacine->Caption(), "Accueil.html");
  EXPECT_TRUE(Erreurs.empty());
}

TEST_F(PagesPreferencesEssai, InConsultationOnlyTheHtmlButtonIsDisabled) {
  // Set before Ouvrir, so that the page is built with the consultation condition already in force.
  Conditions.Consultation = true;
  auto* html = Ouvrir<TFrameParametrePreferencesHTML>("HTML");
  ASSERT_NE(html, nullptr);
  EXPECT_FALSE(html->BtnModifier->isEnabled());
  // This replaces the window that held the HTML page, so html is not touched from here on.
  auto* couleurs = Ouvrir<TFrameParametrePreferencesCouleurs>("COULEURS");
  ASSERT_NE(couleurs, nullptr);
  for (TBVbsSkinComboBox* c : couleurs->Combos) EXPECT_TRUE(c->isEnabled());
  EXPECT_TRUE(couleurs->CheckBoxGris->isEnabled());
}

}  // namespace
}  // namespace brevanor
