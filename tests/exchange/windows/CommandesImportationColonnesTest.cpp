// The column import commands of the main menu in the running program: while the module runs,
// the application's slot opens the import dialog over the current base with the clipboard's
// text (the dialog closed headless), keeps the settings of the session between two openings,
// and without a base says the command is not available; once it stops, the former slot is back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include "app/OutilsBasesVedaderir.h"
#include "app/application/RoutinesBase.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "exchange/windows/CommandesImportationColonnes.h"
#include "exchange/windows/FicheImportationEnColonnes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include <QFileDialog>
#include <fstream>

namespace brevanor::test {
namespace {

class CommandesImportationColonnesEssai : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesExchangeUI()};
    TModules::Demarrer(modules);
    (void)CommandesMenus(application);  // the slots made: the installers run
  }
  void TearDown() override {
    TModules::ArreterJusqua(Avant);
    if (application.BaseChargee(0)) FermerBase();
    QGuiApplication::clipboard()->clear();
    Kit.reset();
  }
  ICommandesColonnes& Colonnes() { return *CommandesApplication(application).Colonnes; }
  std::unique_ptr<TContexteKit> Kit;
  std::size_t Avant = 0;
  TElementMenu Element;
};

TEST_F(CommandesImportationColonnesEssai, LePressePapiersOuvreLeDialogueSurLaBaseCourante) {
  auto* programme = dynamic_cast<TCommandesColonnesProgramme*>(&Colonnes());
  ASSERT_NE(programme, nullptr);
  // Without a base: not available, said.
  EXPECT_FALSE(Colonnes().ImporterEnColonnes(TCommandeMenu{Element, 2}));
  ASSERT_EQ(messages.size(), 1u);
  messages.clear();

  ASSERT_TRUE(CreerNouvelleBase(Chemin()));
  QGuiApplication::clipboard()->setText("Labo\tSalle\r\n");
  int genres = 0;
  std::string classe;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheImportationEnColonnes*>(w);
    ASSERT_NE(f, nullptr);
    classe = f->NomClasse();
    genres = f->CBChoixDonnees->count();
    f->SelPointVirgule->SetChecked(true);
    f->BtnFermerClick();
  });
  EXPECT_TRUE(Colonnes().ImporterEnColonnes(TCommandeMenu{Element, 2}));
  EXPECT_EQ(classe, "TFicheImportationEnColonnes");
  EXPECT_GE(genres, 7);
  // The settings of the session kept for the next opening.
  EXPECT_EQ(programme->Options()->LireChaine("OPTIONS.SEPARATEUR", ""), ";");
  // An empty clipboard opens nothing.
  QGuiApplication::clipboard()->setText("   ");
  EXPECT_FALSE(Colonnes().ImporterEnColonnes(TCommandeMenu{Element, 2}));

  // From a file: the open dialog first, over the text files; cancelled, nothing opens; a file
  // chosen opens the dialog on it.
  const std::string fichier = Chemin("matieres.txt");
  {
    std::ofstream f(fichier, std::ios::binary);
    f << "MATH\tMath\xE9matiques\r\n";
  }
  QStringList filtres;
  std::optional<QString> choix;
  CrochetDialogueFichier = [&](QFileDialog& d) -> std::optional<QString> {
    filtres = d.nameFilters();
    return choix;
  };
  bool ouverte = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheImportationEnColonnes*>(w);
    ASSERT_NE(f, nullptr);
    ouverte = true;
    EXPECT_EQ(f->LabelNomFichier->text().toStdString(), fichier);
    f->BtnFermerClick();
  });
  EXPECT_FALSE(Colonnes().ImporterEnColonnes(TCommandeMenu{Element, 1}));
  EXPECT_FALSE(ouverte);
  EXPECT_FALSE(filtres.isEmpty());
  choix = QString::fromStdString(fichier);
  EXPECT_TRUE(Colonnes().ImporterEnColonnes(TCommandeMenu{Element, 1}));
  EXPECT_TRUE(ouverte);
  CrochetDialogueFichier = nullptr;

  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(dynamic_cast<TCommandesColonnesProgramme*>(&Colonnes()), nullptr);
}

}  // namespace
}  // namespace brevanor::test
