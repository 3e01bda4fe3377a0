/*
 * Tests how temporary objects are enrolled with the collector, when an idle pass, a scope or a
 * finalisation frees them, and how a collectable passes options, errors and traces down to its
 * elements. The numbered test objects write their number to the shared vector liberes when
 * destroyed, so its content gives the order of destruction. The first fixture brings the collector
 * up, drains it and then clears that vector, so a test starts from an empty record. Enrolment is
 * kept in one list per thread, which is why the thread tests count lists and use latches or joins
 * to fix the order of events.
 */
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "core/objects/ObjetTemporaire.h"
#include "core/services/RamasseMiettes.h"
#include "core/services/Resultat.h"

using namespace brevanor;

namespace {

// Numbers of the destroyed test objects, first destroyed first. It has no lock: the tests let only
// the main thread free these objects, even those made by another thread.
std::vector<int> liberes;

// A temporary object that records its destruction; it can enrol another one from its
// destructor.
class TTemporaireTest : public TObjetTemporaire {
  BV_CLASSE(TTemporaireTest)

 public:
  // A successeur of 0 means none, so an object numbered 0 cannot be enrolled as a successor.
  explicit TTemporaireTest(int n = 0, bool temporaire = true, int successeur = 0)
      : TObjetTemporaire(temporaire), n(n), successeur(successeur) {}
  ~TTemporaireTest() override {
    liberes.push_back(n);
    // This runs while the collector is emptying its list, so the list grows during the pass. The
    // successor is made with the default successeur of 0, which ends the chain after one step.
    if (successeur != 0) Creer<TTemporaireTest>(successeur);
  }
  int n;
  int successeur;
};

// A collectable reduced to its switch.
class TCollectableTest : public TObjetTemporaire, public ICollectable {
  BV_CLASSE(TCollectableTest)

 public:
  TypeOptionsCollecte GetOptions() override { return 0; }
  void SetOptions(TypeOptionsCollecte) override {}
  bool GetCollecteActive() override { return active; }
  // Counts real changes only: setting false twice from true gives 1. The enrolment test relies on
  // this count.
  void SetCollecteActive(bool a) override {
    if (a != active) ++changements;
    active = a;
  }
  void AjouterOptions(TypeOptionsCollecte) override {}
  void RetirerOptions(TypeOptionsCollecte) override {}
  void Collecter(TypeOptionsCollecte, TResultat*&) override {}
  bool active = true;
  int changements = 0;
};

// An element that records the options it is asked to collect with, and can fail.
class TElementCollectable : public TCustomCollectable {
  BV_CLASSE(TElementCollectable)

 public:
  // Keeps the pointer and not a copy, so the text must outlive the element; the tests pass string
  // literals.
  explicit TElementCollectable(const char* erreur = nullptr) : erreur(erreur) {}
  // The options are recorded before the failure, so demandes also shows the requests made to a
  // failing element. On success resultat is left as it came.
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override {
    demandes.push_back(options);
    if (erreur != nullptr) resultat = Creer<TErreur>(erreur);
  }
  const char* erreur;
  std::vector<TypeOptionsCollecte> demandes;
};

BV_DEFINIR_CLASSE(TTemporaireTest, TObjetTemporaire)
BV_DEFINIR_CLASSE(TElementCollectable, TCustomCollectable)
BV_DEFINIR_CLASSE(TCollectableTest, TObjetTemporaire, ICollectable)

// The application's idle pass.
void Inactivite() { TServicesApplication::ExecuterServices(0); }

// The class object stands in for the collector: calls such as Contient and Ajouter go through it,
// with no need to hold the service itself.
const TSingletonServiceObjetsMeta& Collecteur() { return TSingletonRamasseMiettes::ClasseStatique(); }

class RamasseMiettes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stockage() is null once the collector has been finalised, so the collector is brought up
    // before a test reads it.
    TSingletonRamasseMiettes::GetService();
    Inactivite();
    // Cleared last, because the idle pass above may itself free leftovers and record them.
    liberes.clear();
  }
};

}  // namespace

TEST_F(RamasseMiettes, TheIdlePassFreesInReverseOrderOfEnrolment) {
  Creer<TTemporaireTest>(1);
  Creer<TTemporaireTest>(2, true, 4);  // enrols 4 while it is freed
  Creer<TTemporaireTest>(3);
  // Made with temporaire false, so it is in no list and the test must free it itself.
  auto* permanent = Creer<TTemporaireTest>(9, false);
  EXPECT_EQ(Collecteur().Contient(permanent), -1);
  Inactivite();
  // The pass takes the last object of the list until none is left: 3 goes, then 2, whose
  // destructor appends 4 behind 1, so 4 goes next and 1 last.
  EXPECT_EQ(liberes, (std::vector<int>{3, 2, 4, 1}));
  // Counts lists, not objects: the main thread's list stays in place after it has been emptied.
  EXPECT_EQ(TSingletonRamasseMiettes::Stockage()->NombreEntrees(), 1);
  // Finalised at program end.
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(TSingletonRamasseMiettes::ClasseStatique()));
  permanent->Free();
}

TEST_F(RamasseMiettes, AnObjectFreedExplicitlyIsNotFreedAgain) {
  auto* t = Creer<TTemporaireTest>(1);
  auto* u = Creer<TTemporaireTest>(2);
  // Contient gives the position in the calling thread's list, or -1 when the object is not there.
  EXPECT_EQ(Collecteur().Contient(t), 0);
  // Freeing takes t out of the list, so u moves from position 1 to 0. If t stayed enrolled, the
  // idle pass would destroy it a second time.
  t->Free();
  EXPECT_EQ(Collecteur().Contient(t), -1);
  EXPECT_EQ(Collecteur().Contient(u), 0);
  Inactivite();
  EXPECT_EQ(liberes, (std::vector<int>{1, 2}));
}

TEST_F(RamasseMiettes, EnrolmentAndTakingBack) {
  auto* t = Creer<TTemporaireTest>(1, false);
  t->RendreTemporaire();
  t->RendreTemporaire();
  // The object is already enrolled, so the answer is false and no second entry is made. A
  // duplicate would survive the single removal below and be freed by the pass.
  EXPECT_FALSE(Collecteur().Ajouter(t));
  EXPECT_EQ(TSingletonRamasseMiettes::Stockage()->NombreEntrees(), 1);
  t->RendrePermanent();
  t->RendrePermanent();  // not enrolled: nothing
  EXPECT_EQ(Collecteur().Contient(t), -1);
  Inactivite();
  EXPECT_TRUE(liberes.empty());
  // Once permanent again, the object belongs to the test, which must free it.
  t->Free();
}

TEST_F(RamasseMiettes, AnEnrolledCollectableNoLongerCollects) {
  auto* c = Creer<TCollectableTest>();
  // Enrolment goes through SetCollecteActive(false), which takes active from true to false and
  // changements from 0 to 1.
  c->RendreTemporaire();
  EXPECT_FALSE(c->active);
  EXPECT_EQ(c->changements, 1);
  Inactivite();  // freed by the collector
}

TEST_F(RamasseMiettes, AnEndedThreadsObjectsAreFreedByTheCollectingThread) {
  auto* stockage = TSingletonRamasseMiettes::Stockage();
  ASSERT_NE(stockage, nullptr);
  // Taken as a base because the main thread may or may not have a list of its own at this point.
  const int avant = stockage->NombreEntrees();
  std::thread([] {
    Creer<TTemporaireTest>(1);
    Creer<TTemporaireTest>(2);
  }).join();
  // The ended thread's list outlives the thread, with both objects still in it, until a pass takes
  // it over.
  EXPECT_EQ(stockage->NombreEntrees(), avant + 1);
  EXPECT_TRUE(liberes.empty());
  Inactivite();
  EXPECT_EQ(stockage->NombreEntrees(), avant);
  EXPECT_EQ(liberes, (std::vector<int>{2, 1}));
}

TEST_F(RamasseMiettes, FinalisationWaitsForRunningThreadsThenStartsAfresh) {
  // The first latch tells the main thread that the worker has a list; the second keeps the worker
  // alive during the first finalisation.
  std::latch enrole(1);
  std::latch fin(1);
  std::thread fil([&] {
    Creer<TTemporaireTest>(1);
    enrole.count_down();
    fin.wait();
  });
  enrole.wait();
  Creer<TTemporaireTest>(2);
  // Frees the calling thread's object 2 but leaves object 1 with its running thread, so the
  // collector must stay and remain registered for a later attempt.
  TSingletonRamasseMiettes::Finaliser();  // another thread still holds a list
  EXPECT_TRUE(TSingletonRamasseMiettes::Existe());
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(TSingletonRamasseMiettes::ClasseStatique()));
  EXPECT_EQ(liberes, std::vector<int>{2});
  fin.count_down();
  fil.join();
  // The worker has ended, so its list can be emptied too, and the collector goes away with its
  // storage.
  TSingletonRamasseMiettes::Finaliser();
  EXPECT_FALSE(TSingletonRamasseMiettes::Existe());
  EXPECT_EQ(TSingletonRamasseMiettes::Stockage(), nullptr);
  EXPECT_EQ(liberes, (std::vector<int>{2, 1}));

  // A later enrolment makes a new collector, run by the idle pass again.
  Creer<TTemporaireTest>(3);
  EXPECT_TRUE(TSingletonRamasseMiettes::Existe());
  Inactivite();
  // The vector was not cleared in between, so 3 follows the two earlier numbers.
  EXPECT_EQ(liberes, (std::vector<int>{2, 1, 3}));
}

TEST(ChaineCollectable, OptionTexts) {
  EXPECT_EQ(TChaineCollectable::OptionEnTexte(OC_AvecTrace), "OC_AvecTrace");
  // The argument is an option number, not a set: the options are numbered 0 to 3, so 4 is the
  // first unknown one. As a set, 4 would mean OC_AvecTrace.
  EXPECT_EQ(TChaineCollectable::OptionEnTexte(4), "Inconnu");
  // Option n is bit n of the set: 13 = 1 + 4 + 8 holds options 0, 2 and 3. Neighbouring options
  // are joined by two dots, even when there are just two (3), and gaps give a comma (5).
  const struct {
    TypeOptionsCollecte options;
    const char* texte;
  } cas[] = {
      {0, "[]"},
      {13, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {15, "[OC_Globale..OC_AvecMessage]"},
      {3, "[OC_Globale..OC_AvecDestruction]"},
      {5, "[OC_Globale,OC_AvecTrace]"},
      {10, "[OC_AvecDestruction,OC_AvecMessage]"},
      {EnsembleOptions({OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}), "[OC_AvecDestruction..OC_AvecMessage]"},
  };
  for (const auto& c : cas) EXPECT_EQ(TChaineCollectable::OptionsEnTexte(c.options), c.texte) << int(c.options);
}

namespace {

// A collectable that owns two elements, the second one failing.
class Collectable : public ::testing::Test {
 protected:
  // The members below are initialised before this body runs, so the list and both elements already
  // exist.
  Collectable() {
    liste->Ajouter(e1);
    liste->Ajouter(e2);
    // The handler is told of the list and its gathered result, not of the element that failed.
    liste->SetSurErreurCollecte([this](ICollectable* c, TResultat* r) {
      ++erreursSignalees;
      EXPECT_EQ(c, static_cast<ICollectable*>(liste.get()));
      EXPECT_EQ(r->Message(), "TCustomCollectable.Collecter");
    });
  }
  // Results are temporary, so the collector is run here to free the errors a test gathered. The
  // members, including the list, are still alive at this point.
  ~Collectable() override { TSingletonRamasseMiettes::ClasseStatique().Executer(); }

  TPossede<TCustomCollectable> liste = CreerPossede<TCustomCollectable>(true);
  // Plain pointers: the list owns the elements, so they are valid only as long as it is.
  TElementCollectable* e1 = Creer<TElementCollectable>();
  TElementCollectable* e2 = Creer<TElementCollectable>("élément 2");
  int erreursSignalees = 0;
};

}  // namespace

TEST_F(Collectable, CollectingGoesDownWithTheSharedOptionsAndGathersErrors) {
  EXPECT_EQ(liste->GetOptions(), 13);
  EXPECT_TRUE(liste->GetCollecteActive());
  TResultat* r = nullptr;
  // The list passes on what the request shares with its own options: 2 and 13 have no bit in
  // common, so no element is asked.
  liste->Collecter(EnsembleOptions({OC_AvecDestruction}), r);  // no option in common
  EXPECT_TRUE(e1->demandes.empty());
  EXPECT_EQ(r, nullptr);

  // The request is 1 + 2 = 3, and 3 and 13 share only bit 1, so the elements receive OC_Globale
  // alone.
  liste->Collecter(EnsembleOptions({OC_Globale, OC_AvecDestruction}), r);
  EXPECT_EQ(e1->demandes, std::vector<TypeOptionsCollecte>{EnsembleOptions({OC_Globale})});
  EXPECT_EQ(e2->demandes, std::vector<TypeOptionsCollecte>{EnsembleOptions({OC_Globale})});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TCustomCollectable.Collecter");
  // Only the failing element adds a child; the other left its result null.
  ASSERT_EQ(r->NombreResultats(), 1);
  EXPECT_EQ(r->Resultat(0)->Message(), "élément 2");
  EXPECT_EQ(erreursSignalees, 1);

  // A second collection gathers under the same result.
  liste->Collecter(EnsembleOptions({OC_AvecTrace}), r);
  // The result passed in is not null, so it is kept and the new error becomes its second child.
  EXPECT_EQ(r->NombreResultats(), 2);
  EXPECT_EQ(e1->demandes.back(), EnsembleOptions({OC_AvecTrace}));

  // Switched off, it collects nothing.
  liste->SetCollecteActive(false);
  liste->Collecter(13, r);
  EXPECT_EQ(e1->demandes.size(), 2u);
  EXPECT_EQ(erreursSignalees, 2);
}

TEST_F(Collectable, OptionsAreAddedAndRemovedDownTheElements) {
  // Adds bit 2 to 13, which gives 15 on the list and on both elements.
  liste->AjouterOptions(EnsembleOptions({OC_AvecDestruction}));
  for (TCustomCollectable* c : {liste.get(), static_cast<TCustomCollectable*>(e1), static_cast<TCustomCollectable*>(e2)})
    EXPECT_EQ(c->GetOptions(), 15);
  // Takes 1 + 8 = 9 away from 15, which leaves 6, the two options expected below.
  liste->RetirerOptions(EnsembleOptions({OC_Globale, OC_AvecMessage}));
  for (TCustomCollectable* c : {liste.get(), static_cast<TCustomCollectable*>(e1), static_cast<TCustomCollectable*>(e2)})
    EXPECT_EQ(c->GetOptions(), EnsembleOptions({OC_AvecDestruction, OC_AvecTrace}));
}

TEST_F(Collectable, AnEnrolledCollectableIsSwitchedOffOnce) {
  auto* c = Creer<TCustomCollectable>();
  int changements = 0;
  // The handler captures a local by reference, which holds because the idle pass frees the
  // collectable before the test returns. It is called after the switch, so it already sees false.
  c->SetSurChangementCollecteActive([&](ICollectable* i) {
    ++changements;
    EXPECT_FALSE(i->GetCollecteActive());
  });
  c->SetCollecteActive(true);  // no change, no call
  EXPECT_TRUE(Collecteur().Ajouter(c));
  EXPECT_FALSE(c->GetCollecteActive());
  EXPECT_EQ(changements, 1);
  // A refused enrolment does not touch the switch, so the handler is not called again.
  EXPECT_FALSE(Collecteur().Ajouter(c));
  EXPECT_EQ(changements, 1);
  Inactivite();
  EXPECT_EQ(Collecteur().Contient(c), -1);
}

TEST_F(Collectable, TracedThroughItsDelegate) {
  // Gives the second element a set of its own, so its lines in the trace differ from those of the
  // first.
  e2->SetOptions(EnsembleOptions({OC_Globale, OC_AvecDestruction}));
  const TRef<ITracable> t = Supports<ITracable>(static_cast<ICollectable*>(liste.get()));
  ASSERT_TRUE(t);
  auto traceur = CreerPossede<TTraceurTexte>();
  // With a step of 1, one level of depth is indented by two spaces.
  traceur->SetPas(1);
  const std::string attendu =
      "TCustomCollectable\r\n"
      "  Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
      "  CollecteActive = True\r\n"
      "  TElementCollectable\r\n"
      "    Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
      "    CollecteActive = True\r\n"
      "  TElementCollectable\r\n"
      "    Options = [OC_Globale..OC_AvecDestruction]\r\n"
      "    CollecteActive = True\r\n";
  EXPECT_EQ(t->Tracer(true, traceur.get()), attendu);
  EXPECT_EQ(liste->Tracer(true, traceur.get()), attendu);
  // Switched off, the list writes nothing, its elements still do.
  t->SetTraceActive(false);
  EXPECT_FALSE(liste->GetTraceActive());
  EXPECT_EQ(liste->Tracer(true, traceur.get()), "");
  EXPECT_EQ(liste->EnTexte(), "");
  EXPECT_NE(e1->EnTexte(), "");
}

// A piece of work frees the temporary objects it made, the newest first, and leaves those that
// waited before it and those it freed itself.
TEST_F(RamasseMiettes, AScopeFreesOnlyTheObjectsMadeInIt) {
  Creer<TTemporaireTest>(1);
  auto* avant = Creer<TTemporaireTest>(2);
  // Two objects already wait when the scope opens; they stay below the part of the list that it
  // frees.
  TPorteeTemporaires portee;
  Creer<TTemporaireTest>(3);
  Creer<TTemporaireTest>(4)->Free();
  Creer<TTemporaireTest>(5, true, 6);  // enrols 6 while it is freed
  auto* garde = Creer<TTemporaireTest>(7);
  garde->RendrePermanent();
  // Object 4 has already recorded its own destruction, so the vector is cleared before the scope
  // frees the rest.
  liberes.clear();
  portee.Liberer();
  // Objects 3 and 5 are left in the scope: 5 goes first and enrols 6, which is freed before 3.
  EXPECT_EQ(liberes, (std::vector<int>{5, 6, 3}));
  EXPECT_EQ(Collecteur().Contient(avant), 1);
  liberes.clear();
  Inactivite();
  EXPECT_EQ(liberes, (std::vector<int>{2, 1}));
  garde->Free();
}

