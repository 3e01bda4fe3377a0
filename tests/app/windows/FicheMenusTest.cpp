// The main menu form over a base made by the program's own command, headless: its actions
// follow the model after each refresh (consultation hides the modifying File commands), a
// shortcut reads as a key sequence writes it and one whose key has no translation is none, the developer menus stay hidden without
// the session values, a command clicked under the selection dialog runs once at the next idle
// pass, the reopen lists hold only the settings entry without a remembered base, and every
// command of the model has its handler.
#include <gtest/gtest.h>

#include "app/application/menus/MenusEtablissements.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/windows/FenetrePrincipale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/OutilsFicheMenus.h"
#include "common/ReglagesTemporaires.h"
#include "core/objects/Traduction.h"
#include "core/objects/Version.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Services.h"
#include "netbase/SessionTravail.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/displays/Affichages.h"
#include "netbase/ControleBase.h"
#include "ui/kit/Images.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// Recent bases held by the test.
class TBasesRecentesEssai : public IBasesRecentes {
 public:
  int NombreBases() const override { return static_cast<int>(Chemins.size()); }
  void EnregistrerNombreBases(int nombre) override { Chemins.resize(static_cast<std::size_t>(nombre)); }
  QString LireBaseRecente(int base) const override { return Chemins.at(static_cast<std::size_t>(base - 1)); }
  void EcrireBaseRecente(int base, const QString& chemin) override { Chemins.at(static_cast<std::size_t>(base - 1)) = chemin; }
  std::vector<QString> Chemins = std::vector<QString>(5);
};

// The selection dialog as the form finds it: a rounded window of that class.
class TFicheSelectionEssai : public TBVSkinFormArrondie {
 public:
  using TBVSkinFormArrondie::TBVSkinFormArrondie;
  std::string NomClasse() const override { return "TFicheSelection"; }
};

// The dictionary with one shortcut key left untranslated.
const TTraducteur* ficheMenusTraducteurAvant = nullptr;
std::string ficheMenusCle(std::string_view cle) {
  if (cle == "FicMenusSCCmdChargerBase1") return {};
  return ficheMenusTraducteurAvant && ficheMenusTraducteurAvant->Cle ? ficheMenusTraducteurAvant->Cle(cle) : std::string();
}
bool ficheMenusRessource(std::string_view nom, std::string& texte) {
  return ficheMenusTraducteurAvant && ficheMenusTraducteurAvant->Ressource && ficheMenusTraducteurAvant->Ressource(nom, texte);
}
constexpr TTraducteur ficheMenusTraducteur{&ficheMenusCle, &ficheMenusRessource};

// The visible entries of a menu: separators as "-".
std::vector<std::string> ficheMenusEntrees(const QMenu* menu) {
  std::vector<std::string> entrees;
  for (const QAction* a : menu->actions())
    if (a->isVisible()) entrees.push_back(a->isSeparator() ? std::string("-") : a->text().toStdString());
  return entrees;
}

class FicheMenusTest : public BaseNouvelleKitTest {
 protected:
  void SetUp() override {
    BaseNouvelleKitTest::SetUp();
    ServicesRouvrir().Bases = &Bases;
  }
  void TearDown() override {
    Fiche.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseNouvelleKitTest::TearDown();
  }
  // The form over the test's application, which it owns.
  TApplicationMenusEssai& Creer(bool avecBase = true, TFenetrePrincipale* fenetre = nullptr, std::set<std::string> fonctions = {}) {
    auto application = std::make_unique<TApplicationMenusEssai>();
    TApplicationMenusEssai& a = *application;
    a.Base = avecBase ? Base : nullptr;
    a.FenetreEssai = fenetre;
    a.Fonctions = std::move(fonctions);
    Fiche.reset();
    Fiche = std::make_unique<TFicheMenusVedaderir>(std::move(application));
    return a;
  }
  // Every item's action shows the model's state.
  void VerifierActions() const {
    Fiche->Modele().PourChaque([&](const TElementMenu& e) {
      const QAction* a = Fiche->Action(e.Nom);
      ASSERT_NE(a, nullptr) << e.Nom;
      EXPECT_EQ(a->objectName().toStdString(), e.Nom);
      EXPECT_EQ(a->isVisible(), e.Visible) << e.Nom;
      EXPECT_EQ(a->isEnabled(), e.Enabled && e.Visible) << e.Nom;  // a hidden action is disabled
      if (!e.Separateur) {
        EXPECT_EQ(a->text().toStdString(), e.Legende) << e.Nom;
      }
      EXPECT_EQ(InterfaceurPrincipal()->MenuItem(e.Nom), a) << e.Nom;
    });
  }
  TBasesRecentesEssai Bases;
  std::unique_ptr<TFicheMenusVedaderir> Fiche;
};

TEST_F(FicheMenusTest, LesActionsSuiventLeModeleEtLaConsultationCacheLesCommandesQuiModifient) {
  TApplicationMenusEssai& application = Creer();
  EXPECT_EQ(FicheMenusProgramme(), Fiche.get());
  EXPECT_EQ(Fiche->MenuDebut()->objectName(), "MenuDebut");
  EXPECT_EQ(Fiche->MenuCharge()->objectName(), "MenuCharge");
  Fiche->RafraichirMenus();
  VerifierActions();
  EXPECT_TRUE(Fiche->Action("CmdEnregistrerSous")->isVisible());
  EXPECT_EQ(application.Liberations, 1);  // the registered windows freed at each pass

  application.Consultation = true;
  Fiche->RafraichirMenus();
  VerifierActions();
  for (const char* n : {"CmdEnregistrer", "CmdEnregistrerSous", "Enregistrerunearchive1", "NouvelleBase", "CmdFusionnerAvec",
                        "CmdConvertirunebase", "CmdImporterASCII", "CmdExporterASCII", "ImportExport1", "CmdCreerVersionConsultable"})
    EXPECT_FALSE(Fiche->Action(n)->isVisible()) << n;
  for (const char* n : {"FileMenu", "CmdChargerBase", "LireuneArchive1", "CmdRechercherBase", "CmdQuitter"})
    EXPECT_TRUE(Fiche->Action(n)->isVisible()) << n;
  // A hidden command never runs, whatever calls it.
  int enregistrements = 0;
  Fiche->Gestionnaires().Definir("CmdEnregistrerSousClick", [&](const TElementMenu&) { ++enregistrements; });
  Fiche->Action("CmdEnregistrerSous")->trigger();
  EXPECT_TRUE(Fiche->ExecuterGestionnaire("CmdEnregistrerSousClick", nullptr));
  EXPECT_EQ(enregistrements, 0);
  application.Consultation = false;
  Fiche->RafraichirMenus();
  Fiche->Action("CmdEnregistrerSous")->trigger();
  EXPECT_EQ(enregistrements, 1);
  EXPECT_FALSE(Fiche->ExecuterGestionnaire("GestionnaireInconnu", nullptr));
  // A handler run by name runs as a click on its item of the menu shown.
  std::vector<std::string> ouverts;
  Fiche->Gestionnaires().Definir("CmdChargerBaseClick", [&](const TElementMenu& e) { ouverts.push_back(e.Nom); });
  EXPECT_TRUE(Fiche->ExecuterGestionnaire("CmdChargerBaseClick", nullptr));
  EXPECT_EQ(ouverts, std::vector<std::string>{"CmdChargerBase"});
  // The clipboard import follows the clipboard's text.
  for (const char* texte : {"Dupont\tMaths", ""}) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(texte));
    Fiche->RafraichirMenus();
    EXPECT_EQ(Fiche->Action("CmdImporterPressePapier")->isEnabled(), *texte != 0) << texte;
  }

  // Without a base the start menu's rules apply: in consultation only opening, search,
  // reopening and quitting stay.
  TApplicationMenusEssai& sansBase = Creer(false);
  sansBase.Consultation = true;
  Fiche->RafraichirMenus();
  VerifierActions();
  EXPECT_FALSE(Fiche->Action("Nouvellebase1")->isVisible());
  EXPECT_TRUE(Fiche->Action("Chargerunebase1")->isVisible());
  Fiche->Gestionnaires().Definir("CmdChargerBaseClick", [&](const TElementMenu& e) { ouverts.push_back(e.Nom); });
  EXPECT_TRUE(Fiche->ExecuterGestionnaire("CmdChargerBaseClick", nullptr));
  EXPECT_EQ(ouverts.back(), "Chargerunebase1");
}

TEST_F(FicheMenusTest, UnRaccourciSEcritCommeLaSequenceDeTouchesEtSansTraductionIlNYEnAPas) {
  ficheMenusTraducteurAvant = TraducteurInstalle();
  struct TCas {
    bool SansTraduction;
    const char* Raccourci;
  };
  for (const TCas c : {TCas{false, "Ctrl+O"}, TCas{true, ""}}) {
    SCOPED_TRACE(c.Raccourci);
    if (c.SansTraduction) InstallerTraducteur(&ficheMenusTraducteur);
    Creer(false);
    InstallerTraducteur(ficheMenusTraducteurAvant);
    EXPECT_EQ(Fiche->Action("Chargerunebase1")->shortcut().toString(), QString::fromLatin1(c.Raccourci));
    EXPECT_EQ(Fiche->Action("cmdTestAffichageStopper")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
  }
  // Every shortcut of the model is shown as the key sequence writes it, never "Ctrl+?".
  Creer();
  int raccourcis = 0;
  Fiche->Modele().PourChaque([&](const TElementMenu& e) {
    if (e.Raccourci.empty()) return;
    ++raccourcis;
    const QAction* a = Fiche->Action(e.Nom);
    ASSERT_NE(a, nullptr) << e.Nom;
    EXPECT_EQ(a->shortcut().toString(), QString::fromStdString(e.Raccourci)) << e.Nom;
    EXPECT_NE(e.Raccourci, "Ctrl+?") << e.Nom;
  });
  EXPECT_GT(raccourcis, 3);
  // The clipboard import takes Ctrl+V only while the current list has the focus, none elsewhere.
  TApplicationMenusEssai& application = Creer();
  for (const bool focus : {true, false}) {
    application.Focus = focus;
    Fiche->AjusterRaccourciPressePapier();
    EXPECT_EQ(Fiche->Action("CmdImporterPressePapier")->shortcut().toString(), QString::fromLatin1(focus ? "Ctrl+V" : ""));
  }
}

TEST_F(FicheMenusTest, LesMenusDeveloppeurRestentCachesSansLesValeursDeSession) {
  TReglagesTemporaires reglages;
  InitialiserRegistre(TVersionLogiciel::Nouvelle("ZOK", 14, 0, 0, 0), 10);
  struct TCas {
    const char* Tests;
    const char* Menu;
    bool Debug, Visibles;
  };
  for (const TCas c : {TCas{"", "", true, false}, TCas{"1", "", true, true}, TCas{"", "oui", true, true},
                       TCas{"1", "", false, false}}) {
    SCOPED_TRACE(std::string(c.Tests) + "/" + c.Menu);
    EcrireValeurSession("TestsAutomatiques", c.Tests);
    EcrireValeurSession("MenuBREVANOR", c.Menu);
    auto application = std::make_unique<TApplicationMenusEssai>();
    application->Debug = c.Debug;
    Fiche.reset();
    Fiche = std::make_unique<TFicheMenusVedaderir>(std::move(application));
    Fiche->RafraichirMenus();
    EXPECT_EQ(Fiche->Action("cmdTestsAutomatiques")->isVisible(), c.Visibles);
  }
  Fiche.reset();
  LibererRegistre();
}

TEST_F(FicheMenusTest, UneCommandeCliqueeSousLaSelectionOuUneSaisieSExecuteUneFoisAuPassageSuivant) {
  bool saisie = false;
  Kit->TesterSaisieEnCours = [&] { return saisie; };
  struct TCas {
    bool Selection, Saisie;
  };
  for (const TCas c : {TCas{true, false}, TCas{false, true}}) {
    SCOPED_TRACE(c.Selection ? "selection dialog" : "in-place entry");
    Creer(false);
    int ouvertures = 0;
    // The open command starts with the deferral test, as every deferred command does.
    Fiche->Gestionnaires().Definir("CmdChargerBaseClick", [&](const TElementMenu& e) {
      if (Fiche->DifererSiSaisie("CmdChargerBaseClick", e)) return;
      ++ouvertures;
    });
    TFicheSelectionEssai selection;
    selection.resize(200, 100);
    if (c.Selection) selection.show();
    saisie = c.Saisie;
    Fiche->Action("Chargerunebase1")->trigger();
    EXPECT_EQ(ouvertures, 0);
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(InterfaceurPrincipal()->Traitements().Nombre(), 1);
    // The entry ended; the next idle pass runs the command once, the one after nothing more.
    saisie = false;
    ASSERT_TRUE(Fiche->ServiceActif());
    TServicesApplication::ExecuterServices(0);
    EXPECT_EQ(ouvertures, 1);
    TServicesApplication::ExecuterServices(0);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(InterfaceurPrincipal()->Traitements().Nombre(), 0);
    // Nothing open: the click runs at once.
    Fiche->Action("Chargerunebase1")->trigger();
    EXPECT_EQ(ouvertures, 2);
  }
  // Once the form is gone, its refresh no longer runs at the idle pass.
  Fiche.reset();
  TServicesApplication::ExecuterServices(0);
}

TEST_F(FicheMenusTest, SansBaseMemoriseeUneListeNeTientQueLEntreeDeReglage) {
  TFenetrePrincipaleEssai fenetre;
  TApplicationMenusEssai& application = Creer(false, &fenetre);
  EXPECT_EQ(fenetre.menuWidget(), Fiche->MenuDebut());
  const std::string reglage = TexteTraduit("ReouvertureBasesParametrage") + "...";
  const std::vector<const QMenu*> listes{Fiche->SousMenu("RouvrirUneBaseDebut"), Fiche->SousMenu("RouvrirUneBase"),
                                         Fiche->PopupReouvrir()};
  for (const QMenu* liste : listes) {
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(ficheMenusEntrees(liste), std::vector<std::string>{reglage});
  }
  // One remembered base that exists, one that is gone: the base, a separator, the settings
  // entry; the lists of the File menus are filled again when their menu opens.
  Bases.Chemins[0] = QString::fromStdString(Chemin);
  Bases.Chemins[1] = QString::fromStdString(Chemin + ".disparue");
  Q_EMIT Fiche->SousMenu("Fichier1")->aboutToShow();
  Q_EMIT Fiche->SousMenu("FileMenu")->aboutToShow();
  Fiche->RemplirPopupReouvrir();
  for (const QMenu* liste : listes)
    EXPECT_EQ(ficheMenusEntrees(liste), (std::vector<std::string>{"1:  " + Chemin, "-", reglage}));
  EXPECT_EQ(Bases.Chemins[1], " ");  // the gone base left the list

  // A reopen entry opens its base through the main window; one whose file is gone says so.
  TEnregistreurMessages messages;
  Fiche->RechargerBaseNumeroClick(1);
  EXPECT_EQ(fenetre.Ouvertes, std::vector<std::string>{Chemin});
  Fiche->RechargerBaseNumeroClick(2);
  EXPECT_EQ(fenetre.Ouvertes.size(), 1u);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TexteTraduit("FicMenusBasePasAccessible"));

  // The refresh shows the home screen without a base, hides it with one.
  Fiche->RafraichirMenus();
  EXPECT_EQ(fenetre.Affiches, 1);
  application.Base = Base;
  Fiche->RafraichirMenus();
  EXPECT_EQ(fenetre.Caches, 1);
  Fiche.reset();
  EXPECT_EQ(fenetre.menuWidget(), nullptr);
}

TEST_F(FicheMenusTest, LeMenuDebutDerouleSePeintDansLaFenetre) {
  TFenetrePrincipaleEssai fenetre;
  fenetre.resize(480, 360);
  Creer(false, &fenetre);
  Fiche->RafraichirMenus();
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  TBVMainMenu* barre = Fiche->MenuDebut();
  auto* fichier = dynamic_cast<TBVPopupMenu*>(Fiche->SousMenu("Fichier1"));
  ASSERT_NE(fichier, nullptr);
  const QRect item = barre->actionGeometry(fichier->menuAction());
  ASSERT_FALSE(item.isEmpty());
  // The caption fits its item whole, clear of its edges ("&" not drawn).
  EXPECT_GE(item.width(), QFontMetrics(TMenuUtilitaires::PoliceSysteme()).horizontalAdvance(QStringLiteral("Fichier")) + 8);
  fichier->popup(barre->mapToGlobal(item.bottomLeft() + QPoint(0, 1)));
  QCoreApplication::processEvents();
  ASSERT_TRUE(fichier->isVisible());
  // The window with its drop-down under the bar's first item.
  const QSize deroulant = fichier->sizeHint();
  QImage image(std::max(fenetre.width(), item.left() + deroulant.width()),
               std::max(fenetre.height(), barre->height() + deroulant.height()), QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    fenetre.render(&p);
    fichier->resize(deroulant);
    fichier->render(&p, QPoint(item.left(), barre->height()));
  }
  KitTest::Enregistrer(image, "fiche-menus-debut");
  fichier->hide();
  // The bar's caption painted in its item; each visible entry of the drop-down painted in its
  // row, the hidden ones taking no room.
  EXPECT_GT(PixelsSombres(image, QRect(item.left() + 2, item.top() + 3, item.width() - 4, item.height() - 6)), 10);
  int y = barre->height();
  int lignes = 0;
  for (QAction* a : fichier->actions()) {
    // Hidden entries, and a separator next to another (collapsed), take no room.
    if (!a->isVisible() || fichier->actionGeometry(a).isEmpty()) continue;
    const QRect r = fichier->actionGeometry(a).translated(item.left(), barre->height());
    EXPECT_GE(r.top(), y - 1) << a->objectName().toStdString();
    y = r.bottom();
    if (!a->isSeparator()) {
      EXPECT_GT(PixelsSombres(image, QRect(r.left() + 30, r.top() + 2, 60, r.height() - 4)), 5)
          << a->objectName().toStdString();
      ++lignes;
    }
  }
  EXPECT_GE(lignes, 4);
  EXPECT_EQ(ficheMenusEntrees(fichier).front(), Fiche->Action("Chargerunebase1")->text().toStdString());
  // A sub-menu's row ends with its arrow; a command's row without a shortcut ends blank.
  for (const char* nom : {"Nouvellebase1", "Recuprerunebasecompacte1"}) {
    const QRect r = fichier->actionGeometry(Fiche->Action(nom)).translated(item.left(), barre->height());
    const int bout = PixelsSombres(image, QRect(r.right() - 11, r.top() + 2, 8, r.height() - 4));
    if (Fiche->Action(nom)->menu() != nullptr) EXPECT_GT(bout, 3) << nom;
    else EXPECT_EQ(bout, 0) << nom;
  }
}

TEST_F(FicheMenusTest, UnElementDeplaceSeMontreASaNouvellePlace) {
  Creer();
  TModeleMenus& m = Fiche->Modele();
  QMenu* menu = Fiche->SousMenu("Editer1");
  ASSERT_NE(menu, nullptr);
  // The actions of the menu that the model holds, in the menu's order.
  const auto ordre = [&] {
    std::vector<std::string> noms;
    for (const QAction* a : menu->actions())
      if (m.Element(a->objectName().toStdString()) != nullptr) noms.push_back(a->objectName().toStdString());
    return noms;
  };
  const std::vector<std::string> avant = m.Item("Editer1").Enfants;
  ASSERT_EQ(ordre(), avant);
  const std::string premier = avant.front(), dernier = avant.back(), troisieme = avant[2];
  m.Deplacer(dernier, premier);
  m.Deplacer(premier, troisieme, true);
  Fiche->CopierEtatSurActions();
  EXPECT_EQ(ordre(), m.Item("Editer1").Enfants);
  EXPECT_EQ(ordre().front(), dernier);
  EXPECT_EQ(menu->actions().indexOf(Fiche->Action(premier)), menu->actions().indexOf(Fiche->Action(troisieme)) + 1);
  // Back in place.
  m.Deplacer(dernier, avant[avant.size() - 2], true);
  m.Deplacer(premier, avant[1]);
  Fiche->CopierEtatSurActions();
  EXPECT_EQ(ordre(), avant);
}

TEST_F(FicheMenusTest, LesElementsPortentLesImagesDeLaListeDuMenuCharge) {
  Creer(true, nullptr, {"ImportKLUDA"});
  const std::shared_ptr<const TListeImages> images = Fiche->ListeImagesCharge();
  ASSERT_NE(images, nullptr);
  ASSERT_EQ(images->Images.size(), 10u);
  // The list takes the size of "VerrouRouge"; each picture is transparent where nothing is drawn.
  const QImage verrou = ChargerImageRessource(TClasseGraphique::Png, "VerrouRouge");
  EXPECT_EQ(QSize(images->Largeur, images->Hauteur), verrou.size());
  for (const QImage& image : images->Images) {
    EXPECT_EQ(image.size(), verrou.size());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
  struct TCas {
    const char* Element;
    int Image;
  };
  for (const TCas c : {TCas{"CmdVerrouillerMemePlace", 0}, TCas{"CmdVerrouillerRencontreSelection", 0},
                       TCas{"CmdVerrouillerTjPlace", 1}, TCas{"CmdDeverrouillerRencontre", 2},
                       TCas{"CmdRendreSelectionCoursPrioritaires", 3}, TCas{"CmdRendreSelectionCoursNonPrioritaires", 4},
                       TCas{"CmdActiverICExtraits", 5}, TCas{"CmdDeverrouillerTjPlaceSelection", 6},
                       TCas{"CmdExporterVersKLUDAEleves", 7}, TCas{"CmdRendreFixesCoursSelectionnes", 8},
                       TCas{"CmdRendreCoursVariables", 9}, TCas{"CmdSuprimerCours", -1}}) {
    SCOPED_TRACE(c.Element);
    const QAction* a = Fiche->Action(c.Element);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(IndexImageAction(a), c.Image);
    EXPECT_EQ(a->icon().isNull(), c.Image < 0);
  }
  // The Swiss flag drawn at 7 with KLUDA.
  EXPECT_EQ(qAlpha(images->Images[7].pixel(images->Largeur / 2, images->Hauteur / 2)), 255);
}

// A picture the rules change with the work group reaches the item's action, and comes back.
TEST_F(FicheMenusTest, LesImagesQueLesReglesChangentSuiventLeGroupeDeTravail) {
  TApplicationMenusEssai& application = Creer(true);
  const QAction* verrou = Fiche->Action("CmdVerrouillerMemePlace");
  ASSERT_NE(verrou, nullptr);
  const int avant = IndexImageAction(verrou);
  application.Type = 10;
  Fiche->RafraichirMenus();
  const int conseils = Fiche->Modele().Item("CmdVerrouillerMemePlace").Image;
  EXPECT_NE(conseils, avant);
  EXPECT_EQ(IndexImageAction(verrou), conseils);
  EXPECT_FALSE(verrou->icon().isNull());
  application.Type = 4;
  Fiche->RafraichirMenus();
  EXPECT_EQ(IndexImageAction(verrou), avant);
}

TEST_F(FicheMenusTest, LaCreationRegleLangueMORVANEEtClassesDuProfPrincipal) {
  QTemporaryDir executable;
  ASSERT_TRUE(executable.isValid());
  const std::string dossier = executable.path().toStdString() + "/";
  struct TCas {
    const char* Configuration;  // "Config.lng" (nil: none)
    bool Morvane;
  };
  for (const TCas c : {TCas{nullptr, false}, TCas{"[Langue]\nMenuChangementDeLangue=Visible\n", true}}) {
    SCOPED_TRACE(c.Configuration ? "language menu" : "none");
    if (c.Configuration) std::ofstream(dossier + "Config.lng") << c.Configuration;
    TImplChangementDeLangue::FixerRepertoireExecutable(dossier);
    Creer(true, nullptr, c.Morvane ? std::set<std::string>{"GestionMorvane"} : std::set<std::string>{});
    TImplChangementDeLangue::FixerRepertoireExecutable("");
    const TModeleMenus& m = Fiche->Modele();
    EXPECT_EQ(m.Item("CmdLangue").Visible, c.Configuration != nullptr);
    // The item of the resource module's language ticked, and it alone.
    for (const std::string& n : m.Item("CmdLangue").Enfants)
      EXPECT_EQ(m.Item(n).Checked, c.Configuration != nullptr && n == "CmdLangueFrancaisFrance") << n;
    for (const char* n : {"CmdConfigExportAutoMorVane", "CmdGenererGroupeMorvane"}) EXPECT_EQ(m.Item(n).Visible, c.Morvane) << n;
    EXPECT_TRUE(m.Item("CmdAffecterPPClasses").Enabled);
  }
  // The step-by-step search's shortcuts, the Tags of the removal of resources, the hidden
  // debug popup.
  for (const auto& [nom, raccourci] : std::map<std::string, const char*>{
           {"CmdChercherDepositionner1", "Ctrl+Shift+1"}, {"CmdChercherDepositionner2", "Ctrl+Shift+2"},
           {"CmdChercherDepositionner3", "Ctrl+Shift+3"}})
    EXPECT_EQ(Fiche->Action(nom)->shortcut(), QKeySequence(QString::fromLatin1(raccourci))) << nom;
  for (const auto& [nom, tag] : std::map<std::string, int>{{"cmdEnleverlesSallesDesCours", 4}, {"cmdEnleverLesProfsDesCours", 0},
                                                            {"cmdEnleverLesClassesDesCours", 2}, {"cmdEnleverLesPartiesDesCours", 3}})
    EXPECT_EQ(Fiche->Modele().Item(nom).Tag, tag) << nom;
  EXPECT_FALSE(Fiche->Action("PopupDebugCalcul")->isVisible());
  // The evaluation menu, shown by nothing, stays hidden after a refresh.
  Fiche->Modele().Item("PopUpTestEvaluation").Visible = true;
  Fiche->RafraichirMenus();
  EXPECT_FALSE(Fiche->Action("PopUpTestEvaluation")->isVisible());
}

// The course sheet as the commands' context reads it.
class TFichesCoursContexte : public IFichesCoursEtConseils {
 public:
  std::vector<std::uint32_t> CoursAffiches() const override { return Affiches; }
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override { Affiches = cours; }
  void AfficherFicheCours() override { ++Affichages; }
  std::vector<std::uint32_t> CoursDeRessource() const override { return {4, 5}; }
  std::vector<std::uint32_t> Affiches;
  int Affichages = 0;
};

TEST_F(FicheMenusTest, LeContexteDesCommandesRepondDeLApplicationEtDeLaFiche) {
  TApplicationMenusEssai& application = Creer();
  application.Type = 4;
  application.Genre = 7;
  IContexteCommandes& contexte = Fiche->ContexteCommandes();
  EXPECT_EQ(contexte.TypeAffichageCourant(), 4);
  EXPECT_EQ(contexte.GenreAffichageCourant(), 7);
  EXPECT_TRUE(contexte.EstGroupeCourant("ZOK"));
  EXPECT_EQ(contexte.Base(), Base);
  EXPECT_EQ(contexte.NomFichierBase(), Chemin);
  EXPECT_EQ(contexte.DossierBase(), Dossier.path().toStdString());
  // The new base shows the whole year, its period named.
  EXPECT_TRUE(contexte.SemainesAnneeComplete());
  EXPECT_FALSE(contexte.NomPeriodeCourante().empty());
  EXPECT_FALSE(application.PeriodeCouranteCloturee());
  // A notice, then the three answers of a question; a window closed reads as Cancel with it.
  TEnregistreurMessages messages;
  messages.Reponses = {mrOk, mrYes, mrNo, mrCancel, mrCancel};
  contexte.Afficher("Aucun cours", "Cours");
  EXPECT_EQ(contexte.Demander("Continuer ?"), TReponseQuestion::Oui);
  EXPECT_EQ(contexte.Demander("Continuer ?", {}, true), TReponseQuestion::Non);
  EXPECT_EQ(contexte.Demander("Continuer ?", {}, true), TReponseQuestion::Annuler);
  EXPECT_EQ(contexte.Demander("Continuer ?"), TReponseQuestion::Non);
  ASSERT_EQ(messages.Messages.size(), 5u);
  EXPECT_EQ(messages.Messages[0].Boutons, MDBOk);
  EXPECT_EQ(messages.Messages[2].Boutons, MDBYes | MDBNo | MDBCancel);
  // The course sheet through the form's sheets; without sheets, none.
  EXPECT_TRUE(contexte.CoursFicheCours().empty());
  TFichesCoursContexte fiches;
  Fiche->DefinirFichesCours(&fiches);
  contexte.RemplirFicheCours({3, 9});
  contexte.AfficherFicheCours();
  EXPECT_EQ(contexte.CoursFicheCours(), (std::vector<std::uint32_t>{3, 9}));
  EXPECT_EQ(contexte.CoursDeRessource(), (std::vector<std::uint32_t>{4, 5}));
  EXPECT_EQ(fiches.Affichages, 1);
  Fiche->DefinirFichesCours(nullptr);
}

TEST_F(FicheMenusTest, ChaqueCommandeDuModeleASonGestionnaire) {
  Creer();
  std::vector<std::string> manquants;
  Fiche->Modele().PourChaque([&](const TElementMenu& e) {
    if (!e.Gestionnaire.empty() && Fiche->Gestionnaires().Trouver(e.Gestionnaire) == nullptr)
      manquants.push_back(e.Nom + " (" + e.Gestionnaire + ")");
  });
  std::string liste;
  for (const std::string& m : manquants) liste += m + "\n";
  EXPECT_TRUE(manquants.empty()) << manquants.size() << " commands without a handler:\n" << liste;
}

}  // namespace
}  // namespace brevanor::test

#include "app/windows/OutilsFenetres.h"

namespace brevanor::test {
namespace {

class FicheMenusApplicationTest : public ApplicationFenetresBase {};

// The form made among the resident forms of the program's application, over that application:
// its recent bases are the session values, its update items follow "MAJ Automatique", and it
// is gone once the application ends.
TEST_F(FicheMenusApplicationTest, LaFicheResidenteLitLesValeursDeSessionDeLApplication) {
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  DeclarerFicheMenus(application->Shell());
  const std::string base = Donnees + "/Lycee.zok";
  std::vector<std::string> liste;
  std::string legendeMaj;
  bool servie = false, emplacements = false;
  int differes = 0;
  application->Shell().CreateursFiches.push_back({"apres", [&] {
    auto* fiche = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
    ASSERT_NE(fiche, nullptr);
    servie = fiche->ServiceActif();
    // The commands' context gives the application's slots.
    emplacements = &fiche->ContexteCommandes().Commandes() == &CommandesMenus(*application) &&
                   &fiche->ContexteCommandes().CommandesCommunes() == &CommandesApplication(*application);
    std::ofstream(base) << "base";
    EcrireValeurSession("Base 1", base);
    fiche->RafraichirListesRouvrir();
    liste = ficheMenusEntrees(fiche->PopupReouvrir());
    EcrireValeurSession("MAJ Automatique", "0");
    fiche->MettreAJourMenuAssistance();
    legendeMaj = fiche->Action("ActivationeMiseAJourAuto")->text().toStdString();
    // A treatment deferred now runs from the refresh of the loop's idle pass, once.
    (void)InterfaceurPrincipal()->DiffererTraitement(nullptr, false, [&](QObject*) { ++differes; });
  }, {}});
  EXPECT_EQ(application->Executer(), 0) << application->EchecDemarrage();
  EXPECT_TRUE(servie);
  EXPECT_TRUE(emplacements);
  EXPECT_EQ(differes, 1);
  EXPECT_EQ(liste, (std::vector<std::string>{"1:  " + base, "-", TexteTraduit("ReouvertureBasesParametrage") + "..."}));
  EXPECT_EQ(legendeMaj, "Activer la mise à jour automatique");
  EXPECT_EQ(FicheMenusProgramme(), nullptr);
  EXPECT_EQ(ServicesRouvrir().Bases, nullptr);
}

// Run by the program's loop, with no refresh asked by the test: the idle pass that follows the
// start-up runs a deferred treatment, and a change of the base (its work session opened by a
// change) enables "Enregistrer" by the idle pass that follows that change.
TEST_F(FicheMenusApplicationTest, LesMenusSuiventChaqueChangementAuPassageAuReposDeLaBoucle) {
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  DeclarerFicheMenus(application->Shell());
  int differes = 0;
  application->Shell().CreateursFiches.push_back({"apres", [&] {
    ASSERT_TRUE(CreerNouvelleBase(Donnees + "/Lycee.ZOK"));
    application->Contexte().DefinirNumeroBaseCourante(0);
    (void)InterfaceurPrincipal()->DiffererTraitement(nullptr, false, [&](QObject*) { ++differes; });
  }, {}});
  const auto enregistrer = [] {
    auto* fiche = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
    return fiche != nullptr && fiche->Action("CmdEnregistrer")->isEnabled();
  };
  // At each idle event of the loop: what the menus show; the first one changes the base.
  std::vector<std::pair<int, bool>> vus;
  application->Shell().InactiviteFenetrePrincipale = [&] {
    vus.emplace_back(differes, enregistrer());
    if (vus.size() == 2) {
      application->Cadre()->DemanderTerminaison();
      return;
    }
    QMetaObject::invokeMethod(qApp, [&] { application->Base(0)->Session()->Ouvrir(); }, Qt::QueuedConnection);
  };
  EXPECT_EQ(application->Executer(), 0) << application->EchecDemarrage();
  EXPECT_EQ(vus, (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
}

// The AHE commands of the Edit menu open the shell's AHE editor of their genre on the current
// base; without a base they are not available and open nothing.
TEST_F(FicheMenusApplicationTest, LesCommandesAHEOuvrentLEditeurDuShellSurLaBaseCourante) {
  std::vector<std::string> journal;
  TEnregistreurMessages messages;
  auto application = CreerPossede<TVedaderirEssai>(Donnees, journal);
  DeclarerFicheMenus(application->Shell());
  std::vector<int> genres;
  application->Shell().EditerHeuresAHE = [&](std::uint8_t genre) {
    genres.push_back(genre);
    return true;
  };
  std::vector<bool> reponses;
  application->Shell().CreateursFiches.push_back({"apres", [&] {
    auto* fiche = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
    ASSERT_NE(fiche, nullptr);
    const TElementMenu* ahe = fiche->Modele().Element("CmdAffecterAHE");
    const TElementMenu* hd = fiche->Modele().Element("CmdAffecterHD");
    ASSERT_TRUE(ahe != nullptr && hd != nullptr);
    ICommandesParametres& p = *CommandesMenus(*application).Parametres;
    reponses.push_back(p.AffecterAHE({*ahe, 1, 0}));
    TNetBase* base = application->Contexte().BaseParNumero(0);
    base->CreerBase(Donnees + "/ahe.ZOK", {}, nullptr);
    application->Contexte().DefinirNumeroBaseCourante(0);
    reponses.push_back(p.AffecterAHE({*ahe, 1, 0}));
    reponses.push_back(p.AffecterHD({*hd, 1, 0}));
  }, {}});
  EXPECT_EQ(application->Executer(), 0) << application->EchecDemarrage();
  EXPECT_EQ(reponses, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(genres, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The course sheet as the form sees it.
class TFichesCoursEssai : public IFichesCoursEtConseils {
 public:
  void CacherFicheCours() override { Cachees.push_back("cours"); }
  void CacherFicheConseils() override { Cachees.push_back("conseils"); }
  std::vector<std::uint32_t> CoursAffiches() const override { return Affiches; }
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override { Affiches = cours; }
  bool CoursExiste(std::uint32_t cours) const override { return cours != 7; }
  std::vector<std::uint32_t> Affiches;
  std::vector<std::string> Cachees;
};

TEST_F(FicheMenusTest, LaFicheCoursGardeSesCoursHorsDesGroupesEmploiDuTemps) {
  TApplicationMenusEssai& application = Creer();
  TFichesCoursEssai fiches;
  Fiche->DefinirFichesCours(&fiches);
  // Leaving the timetable group keeps what the sheet shows; elsewhere the sheet shows again
  // the kept courses that still exist.
  fiches.Affiches = {3, 7, 9};
  Fiche->ConserverFicheCours();
  EXPECT_EQ(Fiche->CoursGardes(), (std::vector<std::uint32_t>{3, 7, 9}));
  application.Groupe = "ABS";
  fiches.Affiches.clear();
  Fiche->ConserverFicheCours();
  EXPECT_EQ(fiches.Affiches, (std::vector<std::uint32_t>{3, 9}));
  Fiche->CacherFichesCoursEtConseils();
  EXPECT_EQ(fiches.Cachees, (std::vector<std::string>{"cours", "conseils"}));
  // A reopen empties the kept list.
  TEnregistreurMessages messages;
  Fiche->RechargerBaseNumeroClick(1);
  EXPECT_TRUE(Fiche->CoursGardes().empty());
}

TEST_F(FicheMenusTest, LesBoutonsDOutilsPrennentLEtatDesRegles) {
  TApplicationMenusEssai& application = Creer(true, nullptr, {"GestionCourrier"});
  application.Courrier = true;
  QWidget bande;
  std::map<std::string, QWidget*> boutons;
  for (const char* nom : {"SaveBtn", "PrintBtn", "BtnCourrier", "BtnEtiquette", "BtnSMS"}) {
    auto* b = new QWidget(&bande);
    b->setEnabled(false);
    boutons[nom] = b;
    InterfaceurPrincipal()->EnregistrerControle(b, nom);
  }
  Fiche->RafraichirMenus();
  EXPECT_TRUE(boutons["PrintBtn"]->isEnabled());  // the current window can print
  EXPECT_EQ(boutons["SaveBtn"]->isEnabled(), Fiche->Modele().Item("CmdEnregistrer").Enabled);
  EXPECT_FALSE(boutons["BtnCourrier"]->isHidden());
  EXPECT_TRUE(boutons["BtnCourrier"]->isEnabled());
  EXPECT_FALSE(boutons["BtnEtiquette"]->isHidden());
  EXPECT_FALSE(boutons["BtnEtiquette"]->isEnabled());  // the display prints no labels
  EXPECT_TRUE(boutons["BtnSMS"]->isHidden());          // no SMS feature
  // In consultation the letters stay disabled though the display could send them.
  application.Consultation = true;
  Fiche->RafraichirMenus();
  EXPECT_FALSE(boutons["BtnCourrier"]->isEnabled());
  for (const auto& [nom, b] : boutons) InterfaceurPrincipal()->RetirerControle(b, nom);
}

TEST_F(FicheMenusTest, UnElementQuiGagneDesSousElementsDevientUnSousMenu) {
  Creer();
  const std::vector<TEtablissementMenu> deux{{7, "0750001A", "Lycée Arago", "Paris"}, {9, "0690002B", "Lycée Ampère", "Lyon"}};
  QAction* avant = Fiche->Action("CmdImporterDonneesGEP");
  ASSERT_NE(avant, nullptr);
  const QList<QAction*> voisinesAvant = Fiche->SousMenu("GEP")->actions();
  const auto rang = voisinesAvant.indexOf(avant);
  ASSERT_TRUE(CreerSousMenuEtablissements(Fiche->Modele(), "CmdImporterDonneesGEP", deux, "",
                                          "CmdImporterDonneesGEPClick"));
  Fiche->CopierEtatSurActions();
  QMenu* sousMenu = Fiche->SousMenu("CmdImporterDonneesGEP");
  ASSERT_NE(sousMenu, nullptr);
  // In the same place of its menu, with one entry per establishment.
  EXPECT_EQ(Fiche->SousMenu("GEP")->actions().indexOf(sousMenu->menuAction()), rang);
  ASSERT_EQ(sousMenu->actions().size(), 2);
  EXPECT_EQ(sousMenu->actions()[1]->text().toStdString(), "0690002B Lycée Ampère - Lyon");
  const std::string nomSecond = Fiche->Modele().Item("CmdImporterDonneesGEP").Enfants[1];
  EXPECT_EQ(InterfaceurPrincipal()->MenuItem(nomSecond), sousMenu->actions()[1]);
  // One establishment again: a command in the same place.
  const std::vector<TEtablissementMenu> un(deux.begin(), deux.begin() + 1);
  ASSERT_TRUE(CreerSousMenuEtablissements(Fiche->Modele(), "CmdImporterDonneesGEP", un, "",
                                          "CmdImporterDonneesGEPClick"));
  Fiche->CopierEtatSurActions();
  EXPECT_EQ(Fiche->SousMenu("CmdImporterDonneesGEP"), nullptr);
  QAction* apres = Fiche->Action("CmdImporterDonneesGEP");
  ASSERT_NE(apres, nullptr);
  EXPECT_EQ(apres->menu(), nullptr);
  EXPECT_EQ(Fiche->SousMenu("GEP")->actions().indexOf(apres), rang);
  EXPECT_EQ(Fiche->Action(nomSecond), nullptr);
  VerifierActions();
}

TEST_F(FicheMenusTest, AvecLaLectureDePROSECLeDrapeauEtPROECO) {
  for (const bool prosec : {false, true}) {
    SCOPED_TRACE(prosec ? "LecturePROSEC" : "sans");
    Creer(true, nullptr, prosec ? std::set<std::string>{"LecturePROSEC"} : std::set<std::string>{});
    EXPECT_EQ(!Fiche->Action("GEP")->icon().isNull(), prosec);
    EXPECT_EQ(!Fiche->Action("ConstruireUneBaseDepuisPROSEC1")->icon().isNull(), prosec);
    EXPECT_EQ(Fiche->Action("GEP3")->text().toStdString(), prosec ? "PROECO" : "GEP");
    // The KLUDA exports show the flag only when a flag is given.
    EXPECT_EQ(!Fiche->Action("CmdExporterVersKLUDA")->icon().isNull(), prosec);
  }
}

}  // namespace
}  // namespace brevanor::test
