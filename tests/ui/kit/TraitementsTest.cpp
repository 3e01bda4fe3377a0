/*
 * Checks the queue of deferred treatments and the registries that feed it. A menu command or a
 * function is put in the queue through the main interfacer, and ExecuterTraitementDiffere then
 * takes out at most one entry per call, standing in for a refresh pass. The fixture's handlers
 * record names, senders and exception texts in vectors, which the tests read between passes. The
 * last test drives the list class alone, without the kit.
 */
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <stdexcept>

#include "Commun.h"
#include "ui/kit/Traitements.h"

namespace brevanor {
namespace {

// Gives each test a menu bar with two working commands and one item without a handler, already
// registered with the main interfacer. Its vectors keep the order in which things ran.
class TraitementsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Collects the messages of exceptions that escape a treatment, so a test can see that they
    // were caught and reported rather than propagated.
    Kit->GestionnaireExceptions = [this](const std::exception& e) { Exceptions.push_back(e.what()); };
    Menu = std::make_unique<QMenuBar>();
    QMenu* fichier = Menu->addMenu("Fichier");
    fichier->setObjectName("MenuFichier");
    for (const char* nom : {"MenuOuvrir", "MenuFermer"}) {
      QAction* a = fichier->addAction(nom);
      a->setObjectName(nom);
      // nom is captured by value: it points to a string literal and stays valid after the loop,
      // when the handler finally runs.
      DefinirClicMenu(a, [this, nom](QObject* sender) {
        Executes.push_back(nom);
        Senders.push_back(sender);
      });
    }
    // An item with a name but no click handler: it can be found by MenuItem, yet there is nothing
    // to defer.
    fichier->addMenu("Sous")->addAction("x")->setObjectName("MenuSansClic");
    Principal = InterfaceurPrincipal();
    Principal->EnregistrerMenu(Menu.get());
  }
  std::unique_ptr<QMenuBar> Menu;
  TInterfaceurPrincipal* Principal = nullptr;
  std::vector<std::string> Executes, Exceptions;
  std::vector<QObject*> Senders;
};

TEST_F(TraitementsTest, LesCommandesDiffereesPassentUneParRafraichissement) {
  // The lookup ignores case: the object is named "MenuOuvrir".
  ASSERT_NE(Principal->MenuItem("menuouvrir"), nullptr);
  EXPECT_NE(Principal->MenuItem("MenuSansClic"), nullptr);
  // Refusal is immediate, for a known item without a handler as for an unknown name, so nothing is
  // left in the queue for the passes counted below.
  EXPECT_FALSE(Principal->DiffererCommande("MenuSansClic", nullptr));
  EXPECT_FALSE(Principal->DiffererCommande("Inconnu", nullptr));
  QObject sender;
  EXPECT_TRUE(Principal->DiffererCommande("MenuOuvrir", &sender));
  EXPECT_TRUE(Principal->DiffererCommande("MenuFermer", nullptr));
  EXPECT_TRUE(Executes.empty());
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(Executes, std::vector<std::string>{"MenuOuvrir"});
  // A sender given at the time of deferring reaches the handler as it is; below, a null one is
  // replaced by the menu item itself.
  EXPECT_EQ(Senders.back(), &sender);
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(Executes, (std::vector<std::string>{"MenuOuvrir", "MenuFermer"}));
  EXPECT_EQ(Senders.back(), Principal->MenuItem("MenuFermer"));
  // The queue is empty by now, and a pass that finds nothing to run returns false.
  EXPECT_FALSE(ExecuterTraitementDiffere());
  // ExecuterCommande bypasses the queue: the third execution is recorded without a pass.
  EXPECT_TRUE(Principal->ExecuterCommande("MenuFermer", nullptr));
  EXPECT_EQ(Executes.size(), 3u);
}

TEST_F(TraitementsTest, UnTraitementQuiEchoueQuitteLaFileEtRienNeSImbrique) {
  int imbrique = 0;
  // An empty function is refused at once rather than failing later in a pass.
  EXPECT_FALSE(Principal->DiffererTraitement(nullptr, false, {}));
  ASSERT_TRUE(Principal->DiffererTraitement(nullptr, false, [&](QObject*) {
    // A refresh pass inside a running treatment runs nothing.
    imbrique += ExecuterTraitementDiffere() ? 1 : 0;
    throw std::runtime_error("panne");
  }));
  ASSERT_TRUE(Principal->DiffererTraitement(nullptr, false, [&](QObject*) { Executes.push_back("second"); }));
  // The pass returns true although the treatment throws. The failed entry is removed, leaving one
  // in the queue, and the next pass goes on with it.
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(imbrique, 0);
  EXPECT_EQ(Exceptions, std::vector<std::string>{"panne"});
  EXPECT_EQ(Principal->Traitements().Nombre(), 1);
  EXPECT_TRUE(ExecuterTraitementDiffere());
  EXPECT_EQ(Executes, std::vector<std::string>{"second"});
  // An open in-place editor holds the queue.
  ASSERT_TRUE(Principal->DiffererTraitement(nullptr, false, [&](QObject*) { Executes.push_back("trois"); }));
  // The treatment stays queued while this test function answers true; the pass returns false
  // without running it.
  Kit->TesterSaisieEnCours = [] { return true; };
  EXPECT_FALSE(ExecuterTraitementDiffere());
}

TEST_F(TraitementsTest, InterfaceursEtTraitementsNommes) {
  QWidget fiche1, fiche2;
  TInterfaceurDeFiche* premier = Principal->AjouterInterfaceur(&fiche1, "FicheAffGrilleZoom");
  // The same name may be registered twice: two distinct interfacers exist, and the lookup gives
  // the later one.
  TInterfaceurDeFiche* second = Principal->AjouterInterfaceur(&fiche2, "FicheAffGrilleZoom");
  EXPECT_NE(premier, second);
  EXPECT_EQ(Principal->Interfaceur("ficheaffgrillezoom"), second);
  EXPECT_EQ(second->ComposantFiche(), &fiche2);

  QObject* recu = nullptr;
  second->EnregistrerTraitement("TtOuvrirGrille", [&](QObject* s) { recu = s; });
  // QPointer turns null when the object is destroyed, which is how the test observes the release
  // requested by the last argument.
  QPointer<QObject> controle = new QObject;
  second->ExecuterTraitement("TtOuvrirGrille", controle, false);
  EXPECT_EQ(recu, controle.data());
  // With true, the control is released even though no treatment has this name. Deferred deletions
  // wait for the event loop, which does not run here, so they are delivered by hand.
  second->ExecuterTraitement("TtInconnu", controle, true);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(controle.isNull());

  QObject sansNom;
  // An empty name means the object's own name is used; an object that has none is not registered
  // at all.
  second->EnregistrerControle(&sansNom, "");
  EXPECT_EQ(second->Controle(""), nullptr);
  QObject nomme;
  nomme.setObjectName("Bouton1");
  second->EnregistrerControle(&nomme, "");
  EXPECT_EQ(second->Controle("BOUTON1"), &nomme);
  second->RetirerControle(&nomme, "");
  EXPECT_EQ(second->Controle("Bouton1"), nullptr);
  EXPECT_NE(second->Proprietes(), nullptr);
  // After this removal the earlier interfacer does not resurface under the shared name: the lookup
  // gives null.
  Principal->RetirerInterfaceur("FicheAffGrilleZoom");
  EXPECT_EQ(Principal->Interfaceur("FicheAffGrilleZoom"), nullptr);
}

TEST(ListeTraitementDiffere, SuivantEtPurger) {
  TListeTraitementDiffere file;
  for (int i = 0; i < 3; ++i) file.Ajouter(std::make_unique<TTraitementDiffere>(nullptr, false, [](QObject*) {}));
  // p is both input and output, the position to start after. From -2 the call fails; from 0 it
  // moves to 1.
  int p = -2;
  TTraitementDiffere* t = nullptr;
  EXPECT_FALSE(file.Suivant(p, t));
  p = 0;
  EXPECT_TRUE(file.Suivant(p, t));
  EXPECT_EQ(p, 1);
  EXPECT_EQ(t, file.Traitement(1));
  // From the last of the three entries there is no next one: p becomes -1 and t null, so a stale
  // pointer cannot be reused.
  p = 2;
  EXPECT_FALSE(file.Suivant(p, t));
  EXPECT_EQ(p, -1);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(file.Traitement(3), nullptr);
  // The count goes 3, 2, 1, 0; the remaining entries move down, so index 0 is valid again for the
  // second call, and -1 clears what is left.
  file.Purger(1, true);
  EXPECT_EQ(file.Nombre(), 2);
  file.Purger(0, false);
  EXPECT_EQ(file.Nombre(), 1);
  file.Purger(-1, false);
  EXPECT_EQ(file.Nombre(), 0);
}

}  // namespace
}  // namespace brevanor
