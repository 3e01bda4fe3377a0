// The commands deferred by the home screen under the program's own loop, its main window and
// its main menu form, with no base open at first: a button's command runs at the next idle
// pass; one still waiting when a base is opened from File > Ouvrir runs neither inside the
// open nor after it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "OutilsFenetres.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/windows/Accueil.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "netbase/NetBase.h"
#include "ui/kit/BasesNouvelles.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// The new empty base's command: each call noted with whether a base was open then.
class TCommunesEssai : public ICommandesCommunes {
 public:
  explicit TCommunesEssai(std::vector<bool>& appels) : Appels(appels) {}
  bool CreerBaseVide(const TCommandeMenu&) override {
    Appels.push_back(ApplicationClientServeur().NumeroBasePrincipale() >= 0);
    return true;
  }
  std::vector<bool>& Appels;
};

class CommandesDifferees : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    ASSERT_EQ(essai::CreerBaseNouvelleParLeProgramme(Fichier), "");
    Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    TServicesShell& shell = Application->Shell();
    shell.CreateursFiches.clear();
    InstallerEcranPrincipal(shell, {});
    DeclarerFicheMenus(shell);
    CommandesApplication(*Application).Communes = std::make_unique<TCommunesEssai>(Creations);
    // The open dialog answers the test's base.
    CrochetDialogueFichier = [this](QFileDialog&) -> std::optional<QString> { return QString::fromStdString(Fichier); };
    Application->Contexte().DefinirNumeroBaseCourante(0);
    Application->Initialiser();
    ASSERT_TRUE(Application->EchecDemarrage().empty()) << Application->EchecDemarrage();
    Ecran = dynamic_cast<TEcranPrincipalVedaderir*>(FenetrePrincipaleProgramme());
    Fiche = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
    ASSERT_NE(Ecran, nullptr);
    ASSERT_NE(Fiche, nullptr);
  }
  void TearDown() override {
    CrochetDialogueFichier = nullptr;
    if (Application) {
      FermerBase();
      Application->Terminer();
      Application.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplicationFenetresBase::TearDown();
  }
  // The program's loop, each step run as a message of its own once the loop waits after the
  // step before (its idle passes done); the loop ends at the wait after the last step.
  void Derouler(std::vector<std::function<void()>> etapes) {
    std::size_t suivante = 0;
    Application->DefinirGestionnaireInactiviteChaine([&] {
      if (suivante == etapes.size()) {
        Application->Cadre()->DemanderTerminaison();
        return;
      }
      QTimer::singleShot(0, [&, i = suivante++] { etapes[i](); });
    });
    Application->BoucleMessages();
  }
  // A click on the home screen's button of a new empty base.
  bool CliquerNouvelleBase() {
    TFicheLogo* accueil = Ecran->Accueil();
    if (accueil == nullptr || !accueil->ButtonCreerAvecPrev->isVisible()) return false;
    QTest::mouseClick(accueil->ButtonCreerAvecPrev, Qt::LeftButton);
    return true;
  }
  int EnAttente() const { return InterfaceurPrincipal()->Traitements().Nombre(); }

  std::string Fichier;
  std::vector<std::string> Journal;
  TEnregistreurMessages Messages;
  std::vector<bool> Creations;
  TPossede<TVedaderirEssai> Application;
  TEcranPrincipalVedaderir* Ecran = nullptr;
  TFicheMenusVedaderir* Fiche = nullptr;
};

TEST_F(CommandesDifferees, LaCommandeDUnBoutonDeLAccueilTourneAuPassageAuReposSuivant) {
  bool clique = false;
  std::vector<int> attente;
  Derouler({[&] {
              clique = CliquerNouvelleBase();
              attente.push_back(EnAttente());  // not inside the click
            },
            [&] { attente.push_back(EnAttente()); }});
  EXPECT_TRUE(clique);
  EXPECT_EQ(attente, (std::vector<int>{1, 0}));
  EXPECT_EQ(Creations, std::vector<bool>{false});
}

// The home screen's new-base button clicked, then, before any idle pass, a base opened from
// File > Ouvrir: the waiting command does not run inside the open (it would set a new base
// up over the one being read), and it is dropped once the base is open. A treatment queued
// before it runs after the open too, at the idle pass.
TEST_F(CommandesDifferees, UneCommandeDeLAccueilEnAttenteNeTournePasDansLOuvertureEtEstAbandonnee) {
  bool clique = false, ouverte = false, dansOuverture = false;
  std::vector<int> attente;
  std::vector<bool> autre;  // each run: whether inside the open
  std::string chemin;
  Derouler({[&] {
              (void)InterfaceurPrincipal()->DiffererTraitement(nullptr, false,
                                                               [&](QObject*) { autre.push_back(dansOuverture); });
              clique = CliquerNouvelleBase();
              attente.push_back(EnAttente());
              dansOuverture = true;
              Fiche->Action("Chargerunebase1")->trigger();
              dansOuverture = false;
              ouverte = Application->NumeroBasePrincipale() == 0;
            },
            [] {},  // one idle pass a treatment: two passes at least before the next step
            [&] {
              attente.push_back(EnAttente());
              if (TNetBase* base = Application->Contexte().BaseExistante(0)) chemin = base->GetChemin();
            }});
  EXPECT_TRUE(clique);
  EXPECT_TRUE(ouverte);
  EXPECT_TRUE(Creations.empty()) << "the new-base command ran "
                                 << (Creations.front() ? "with" : "without") << " a base";
  EXPECT_EQ(attente, (std::vector<int>{2, 0}));
  EXPECT_EQ(autre, std::vector<bool>{false});
  EXPECT_EQ(chemin, Fichier);
  EXPECT_EQ(Ecran->MenuCourant(), Fiche->MenuCharge());
}

}  // namespace
}  // namespace brevanor::test
