// The window of the published timetables on a school built through the orders, over a folder
// published by the publication target: the modified grid found after a course of its teacher,
// the update that rewrites only its picture, and the window opened offscreen and painted with
// its rows and counters read at computed points.
#include "print/outputs/FicheHTML.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "OutilsPublicationHTML.h"
#include "app/windows/ApplicationZOK.h"
#include "common/ReglagesTemporaires.h"
#include "model/settings/ReglagesBase.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/application/menus/MenusModele.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "netbase/ContexteApplication.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "ui/kit/windows/Messages.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "kernel/Traduire.h"

namespace brevanor {
namespace {

namespace fs = std::filesystem;

class FicheHTMLForme : public essai::TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    kit = std::make_unique<TContexteKit>();
    essai::TEcoleBlocsEssai::SetUp();
    contexte.DefinirHorloge([this] { return maintenant; });
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& t, std::uint8_t, std::uint8_t, const std::string&) {
      messages.push_back(t);
      return 6;
    };
    profs = {ecole.Professeurs[0], ecole.Professeurs[1], ecole.Professeurs[2]};
    for (std::uint32_t p : profs) Cours(rouge, {p});
    auto run = essai::PublicationProfesseursEssai(base, contexte, dossier, profs);
    ASSERT_TRUE(run->Cible->Executer());
    ASSERT_TRUE(run->Memoriser());
    // The second teacher's timetable changes after the publication.
    maintenant += 1;
    Cours(blanche, {profs[1]});
    maintenant += 1;
  }
  void TearDown() override {
    delete fiche;
    std::error_code e;
    fs::remove_all(dossier, e);
    essai::TEcoleBlocsEssai::TearDown();
    kit.reset();
  }
  TFicheHTML* Ouvrir(bool eleves = true) {
    TEnvironnementFicheHTML e;
    e.Base = base;
    e.ElevesGeres = eleves;
    e.Dossier = dossier.string();
    e.OuvrirPage = [this](const std::string& chemin) { pages.push_back(chemin); };
    e.ModifierPreferences = [this] { ++preferences; };
    fiche = TFicheHTML::Creer(std::move(e));
    return fiche;
  }
  std::string Code(std::uint32_t prof) {
    return CodeGrillePubliee({.Genre = PublicationEmploi, .GenreSite = 0,
                              .Ressource = TNetQo::IdentDeNumeroDe(TableDuGenreImp(base, ProfesseurImp), prof),
                              .Periode = TNetQo::IdentDeNumeroDe(TablePeriodes(base), TPeriode::NumeroAnneeComplete(base)),
                              .Semaines = annee});
  }

  std::unique_ptr<TContexteKit> kit;
  fs::path dossier = fs::temp_directory_path() / ("brevanor-fiche-html-" + std::to_string(::getpid()));
  double maintenant = 46000.5;
  std::vector<std::uint32_t> profs;
  std::vector<std::string> messages, pages;
  int preferences = 0;
  TFicheHTML* fiche = nullptr;
};

// The update of every modified grid republishes the changed teacher's grid only: his picture
// is written again, every other file is left as it was, and the grid is up to date after it.
TEST_F(FicheHTMLForme, LaMiseAJourNeRecritQueCeQuiAChange) {
  TModelePublicationHTML& m = Ouvrir()->Modele();
  ASSERT_EQ(m.Compteurs[0].Total, 3);
  ASSERT_EQ(m.Compteurs[0].Modifies, 1);
  for (std::size_t l = 0; l < m.Lignes.size(); ++l) EXPECT_EQ(m.Ligne(l).Modifie, m.Ligne(l).Nom == Code(profs[1]));
  EXPECT_TRUE(fiche->BtnMajTousLesZozs->isEnabled());

  const fs::path dossierProfs = m.Site().CheminDossierGenre(0);
  std::map<std::string, fs::file_time_type> avant;
  for (const auto& f : fs::directory_iterator(dossierProfs)) {
    fs::last_write_time(f.path(), fs::last_write_time(f.path()) - std::chrono::hours(1));
    avant[f.path().filename().string()] = fs::last_write_time(f.path());
  }
  fiche->BtnMajTousLesZozsClick();
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(m.Republies, std::vector<std::string>{Code(profs[1])});
  std::vector<std::string> reecrits;
  for (const auto& f : fs::directory_iterator(dossierProfs)) {
    const std::string nom = f.path().filename().string();
    ASSERT_TRUE(avant.contains(nom)) << nom;
    if (fs::last_write_time(f.path()) != avant.at(nom)) reecrits.push_back(nom);
  }
  // The picture drawn again; its description and the site's pages are unchanged.
  ASSERT_EQ(reecrits.size(), 1u) << reecrits.front();
  EXPECT_TRUE(reecrits[0].starts_with(Code(profs[1]) + "_") && reecrits[0].ends_with(".png")) << reecrits[0];
  EXPECT_EQ(m.Compteurs[0].Modifies, 0);
  EXPECT_FALSE(fiche->BtnMajTousLesZozs->isEnabled());
}

// The window shown offscreen: the modified row in red, the others in black, the counters of
// the filters and of the summary; the classes' tab empty; the browser and the preferences.
TEST_F(FicheHTMLForme, LaFenetreMontreLesGrillesEtLeursCompteurs) {
  Ouvrir()->show();
  QApplication::processEvents();
  TModelePublicationHTML& m = fiche->Modele();
  ASSERT_EQ(m.Lignes.size(), 3u);
  EXPECT_EQ(fiche->CheckBoxQueModifies->Caption(), QString::fromStdString(TraduireOuCle("FicHTMLModifies") + " (1)"));
  EXPECT_EQ(fiche->CheckBoxQueAJour->Caption(), QString::fromStdString(TraduireOuCle("FicHTMLAJour") + " (2)"));
  EXPECT_EQ(fiche->LabelsNombres[0]->text(), "1");
  EXPECT_EQ(fiche->LabelsNombres[1]->text(), "0");
  EXPECT_FALSE(fiche->BtnSupprimerSelection->isEnabled());
  EXPECT_TRUE(fiche->BtnVisualiser->isEnabled());
  const QImage image = KitTest::Rendu(*fiche, "publication-html");

  // Each row's name cell read in the window's pixels: red ink on the modified row only.
  TBVSkinListe& liste = *fiche->ListeEmplois;
  const int colonne = liste.NumeroColonne("Nom");
  ASSERT_GE(colonne, 0);
  for (std::size_t l = 0; l < m.Lignes.size(); ++l) {
    const TRect r = liste.RectangleDeCellule(liste.GetRangColonneNommee("Nom"), static_cast<int>(l) + 1);
    const QPoint o = liste.ListeInterne()->mapTo(fiche, QPoint(r.Left, r.Top));
    int rouges = 0, noires = 0;
    for (int y = o.y(); y < o.y() + r.Hauteur(); ++y)
      for (int x = o.x(); x < o.x() + r.Largeur(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++rouges;
        if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++noires;
      }
    const bool modifie = m.Ligne(l).Modifie;
    EXPECT_EQ(rouges > 10, modifie) << l << " " << m.Ligne(l).NomRessource;
    EXPECT_EQ(noires > 10, !modifie) << l << " " << m.Ligne(l).NomRessource;
  }
  // The summary's count of modified teachers is drawn.
  const QLabel& nombre = *fiche->LabelsNombres[0];
  const QPoint n = nombre.mapTo(fiche, QPoint(0, 0));
  int encre = 0;
  for (int y = n.y(); y < n.y() + nombre.height(); ++y)
    for (int x = n.x(); x < n.x() + nombre.width(); ++x) encre += qGray(image.pixel(x, y)) < 110;
  EXPECT_GT(encre, 5);

  // A row selected through the list: the deletion and the update are offered.
  liste.SelectionnerLigne(1);
  fiche->ListeSurSelection();
  EXPECT_EQ(m.Selection.size(), 1u);
  EXPECT_TRUE(fiche->BtnSupprimerSelection->isEnabled());
  EXPECT_TRUE(fiche->BtnGenererSelection->isEnabled());

  // The classes' tab: no grid, nothing to show in the browser.
  fiche->PageControl->SetTabIndex(1);
  fiche->PageControlChange();
  EXPECT_EQ(m.Dossier, 1);
  EXPECT_TRUE(m.Lignes.empty());
  EXPECT_EQ(fiche->PanelListe->parentWidget(), fiche->Onglets[1]);
  EXPECT_FALSE(fiche->BtnVisualiser->isEnabled());
  fiche->PageControl->SetTabIndex(0);
  fiche->PageControlChange();
  fiche->BtnVisualiserClick();
  EXPECT_EQ(pages, std::vector<std::string>{m.Site().CheminPageGenre(0)});
  fiche->BtnRepertoireClick();
  EXPECT_EQ(preferences, 1);
}

// A base without students: no students' tab nor count.
TEST_F(FicheHTMLForme, SansGestionDesElevesNiOngletNiCompteDesEleves) {
  Ouvrir(false)->show();
  QApplication::processEvents();
  const auto onglet = std::ranges::find(DossiersOnglets, 3) - DossiersOnglets.begin();
  EXPECT_FALSE(fiche->Onglets[static_cast<std::size_t>(onglet)]->TabVisible());
  EXPECT_TRUE(fiche->Onglets[0]->TabVisible());
  EXPECT_TRUE(fiche->LabelsNombres[3]->isHidden());
  EXPECT_FALSE(fiche->LabelsNombres[2]->isHidden());
}

}  // namespace

// The main menu's publication commands while the print module runs: "Gestion des pages HTML"
// over an application object whose current base lies in a folder of the test's opens the window
// of the published timetables once the base's publication folder exists, and says the folder
// is not found otherwise; once the module stops, a new application object has the commands'
// defaults again.


namespace {

class TApplicationPublicationEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

const TModule& ModuleFenetrePublication() {
  for (const TModule& m : ModulesImpressionUI())
    if (std::string(m.nom) == "FicheHTML") return m;
  ADD_FAILURE() << "no publication module";
  return ModulesImpressionUI()[0];
}

class CommandesPublication : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = fs::path(::testing::TempDir()) / ("brevanor-publication-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    ASSERT_TRUE(TModules::DemarrerModule(ModuleFenetrePublication()));
    Programme = std::make_unique<TApplicationPublicationEssai>();
    Programme->Contexte().DefinirFabrique(&essai::CreerBaseProduitEssai);
    ASSERT_NE(essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier / "ecole.ZOK"), nullptr);
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
    (void)CommandesMenus(*Programme);  // the slots made: the module's installer runs
  }
  void TearDown() override {
    Programme.reset();
    (void)TModules::ArreterModule(ModuleFenetrePublication());
    std::error_code ec;
    fs::remove_all(Dossier, ec);
    KitTest::TearDown();
  }

  // The command run; the publication window shown meanwhile (closed at once) is told.
  bool Gerer(bool& fenetre) {
    fenetre = false;
    Ensuite([&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheHTML*>(w); f != nullptr && f->isVisible()) {
          fenetre = true;
          f->close();
        }
    });
    const bool resultat = CommandesApplication(*Programme).Publication->GererPagesHTML({Element});
    QApplication::processEvents();  // the closing task when nothing was shown
    return resultat;
  }

  fs::path Dossier;
  std::unique_ptr<TApplicationPublicationEssai> Programme;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdGererPagesHTML", .Legende = "Gestion des pages HTML"};
};

}  // namespace

TEST_F(CommandesPublication, ManagingThePagesOpensTheWindowOnlyOnceThePublicationFolderExists) {
  const fs::path publication = Dossier / "ecole_Html";
  bool fenetre = true;
  EXPECT_FALSE(Gerer(fenetre));
  EXPECT_FALSE(fenetre);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages.front().find(publication.string()), std::string::npos) << Messages.front();
  EXPECT_NE(Messages.front(), MessageCommandeNonDisponible(Element));

  Messages.clear();
  fs::create_directories(publication);
  EXPECT_TRUE(Gerer(fenetre));
  EXPECT_TRUE(fenetre);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

TEST_F(CommandesPublication, OnlyTheProgramsWindowsPublishAndTheDefaultsComeBackOnceTheModuleStops) {
  // An application object without the program's print catalogue cannot publish: it says so.
  const TElementMenu publier{.Nom = "CmdGenerationPagesHTML", .Legende = "Publier des pages HTML"};
  EXPECT_FALSE(CommandesApplication(*Programme).Publication->PublierPagesHTML({publier}));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages.front(), MessageCommandeNonDisponible(publier));

  // Stopped: an application object made now keeps the defaults.
  Programme.reset();
  ASSERT_TRUE(TModules::ArreterModule(ModuleFenetrePublication()));
  Programme = std::make_unique<TApplicationPublicationEssai>();
  Programme->Contexte().DefinirFabrique(&essai::CreerBaseProduitEssai);
  ASSERT_NE(essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier / "autre.ZOK"), nullptr);
  DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                                    const std::string&) {
    Messages.push_back(texte);
    return 1;
  };
  (void)CommandesMenus(*Programme);
  fs::create_directories(Dossier / "autre_Html");
  Messages.clear();
  bool fenetre = true;
  EXPECT_FALSE(Gerer(fenetre));
  EXPECT_FALSE(fenetre);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages.front(), MessageCommandeNonDisponible(Element));
  ASSERT_TRUE(TModules::DemarrerModule(ModuleFenetrePublication()));  // as TearDown expects
}

namespace {

class TApplicationPublicationZOK : public TApplicationClientServeurGraphiqueZOK {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

}  // namespace

// On the program's application object, a base whose root was stored on another machine asks
// before anything is published there; refused, nothing opens.
TEST_F(CommandesPublication, ARootStoredOnAnotherMachineIsConfirmedBeforeThePublication) {
  TReglagesTemporaires reglages;
  auto zok = std::make_unique<TApplicationPublicationZOK>();
  zok->Contexte().DefinirFabrique(&essai::CreerBaseProduitEssai);
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(zok->Contexte(), Dossier / "zok.ZOK");
  ASSERT_NE(base, nullptr);
  DialoguesDonnees(zok->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                              const std::string&) {
    Messages.push_back(texte);
    return 7;  // no
  };
  (void)CommandesMenus(*zok);
  zok->DefinitionImpression().DeclarerImpression("TFicheSansConstructeur", {"PUBLIHTML", zok->CleAffichageCourant()},
                                                 "PublicationEssai");
  const fs::path partage = Dossier / "Partage";
  fs::create_directories(partage);
  ASSERT_TRUE(ReglageReussi(SetRacinePublicationHTML(zok->Contexte(), base->Infos(), (partage / "index.html").string())));
  Messages.clear();
  const TElementMenu publier{.Nom = "CmdGenerationPagesHTML", .Legende = "Publier des pages HTML"};
  EXPECT_FALSE(CommandesApplication(*zok).Publication->PublierPagesHTML({publier}));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find(partage.string()), std::string::npos) << Messages[0];
  EXPECT_TRUE(fs::is_empty(partage));
}

}  // namespace brevanor
