/*
 * Tests services that do a piece of work on request, the storage that gives a thread its own list
 * of objects, and the application's passes over its registered services. The test service takes
 * its work as a function, and a subscriber records the events it is sent, so a test can compare
 * what ran, in which order and with which object. Latches and joins decide whether a thread is
 * still running or has ended when its list is looked at. The last tests cover a service that
 * shares one list between threads and a singleton that forwards to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <vector>

#include "core/services/Services.h"

#include "common/Temoin.h"

using namespace brevanor;

namespace {

using test::detruits;
using test::TTemoin;

// A service whose work is chosen by the test.
class TServiceTest : public TServiceObjets {
  BV_CLASSE(TServiceTest)

 public:
  // The storage is only referred to: the tests free it themselves, after the service.
  TServiceTest(const char* nom, TStockageObjetsParThread* stockage) : TServiceObjets(nom, stockage) {}
  // When left empty, a run does nothing and gives null.
  std::function<TObject*()> travail;
  int executions = 0;

 protected:
  // Counts before the work starts, so a run that throws is counted too.
  TObject* Traiter() override {
    ++executions;
    return travail ? travail() : nullptr;
  }
};

// A subscriber that records the events it is told of.
class TEcouteurServices : public TObjetAbonne {
  BV_CLASSE(TEcouteurServices)

 public:
  bool Notification(TObject*, TypeEventId evenement, TObject* objet) override {
    evenements.push_back(evenement);
    objets.push_back(objet);
    return true;
  }
  std::vector<TypeEventId> evenements;
  // Kept at the same positions as evenements, so entry i of both describes one event. The pointers
  // are only compared.
  std::vector<TObject*> objets;
};

// An interface service with nothing to do.
class TServiceInterfacesTest : public TServiceInterfaces {
  BV_CLASSE(TServiceInterfacesTest)

 public:
  using TServiceInterfaces::TServiceInterfaces;

 protected:
  TObject* Traiter() override { return nullptr; }
};

BV_DEFINIR_CLASSE(TServiceTest, TServiceObjets)
BV_DEFINIR_CLASSE(TEcouteurServices, TObjetAbonne)
BV_DEFINIR_CLASSE(TServiceInterfacesTest, TServiceInterfaces)

// A service with an owning per-thread storage, freed with the fixture.
class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    // The witnesses write to this shared vector when destroyed, so what an earlier test left must
    // go.
    detruits.clear();
    // The true makes the lists own their objects; a test that needs the other behaviour makes its
    // own storage.
    stockage = Creer<TStockageObjetsParThread>(nullptr, true);
    service = Creer<TServiceTest>("Test", stockage);
  }
  void TearDown() override {
    // Comes first so that the application does not keep a pointer to a freed service. A service
    // that was never registered is allowed here. The storage goes last because the service uses
    // it.
    TServicesApplication::Retirer(service);
    service->Free();
    stockage->Free();
  }
  TStockageObjetsParThread* stockage = nullptr;
  TServiceTest* service = nullptr;
};

}  // namespace

TEST_F(Services, EachThreadHasItsOwnList) {
  TObject* mienne = stockage->Donnees();
  // A second call from the same thread finds the existing list and makes no new one.
  EXPECT_EQ(stockage->Donnees(), mienne);
  TObject* autre = nullptr;
  std::thread([&] { autre = stockage->Donnees(); }).join();
  EXPECT_NE(autre, nullptr);
  EXPECT_NE(autre, mienne);
  // The list of the ended thread still counts, because nothing has run since to take it over.
  EXPECT_EQ(stockage->NombreEntrees(), 2);
}

TEST_F(Services, AnEndedThreadsObjectsAreTakenOverByTheNextRun) {
  auto* commun = new TTemoin(1);
  auto* sien = new TTemoin(2);
  service->Ajouter(commun);
  std::thread([&] {
    service->Ajouter(sien);
    // The same object is now in the lists of two threads, which is what the takeover has to sort
    // out.
    service->Ajouter(commun);
  }).join();
  EXPECT_EQ(stockage->NombreEntrees(), 2);
  // Only the calling thread's list is searched, so an object of another thread is not found before
  // the run.
  EXPECT_EQ(service->Indice(sien), -1);
  // The run moves the ended thread's objects behind those of the caller: sien goes to position 1,
  // and commun is skipped as already present. Held twice in an owning list, it would be freed
  // twice.
  service->Executer();
  EXPECT_EQ(stockage->NombreEntrees(), 1);
  EXPECT_EQ(service->Indice(commun), 0);  // not twice
  EXPECT_EQ(service->Indice(sien), 1);
  EXPECT_EQ(service->ListeObjets()->Nombre(), 2);
  EXPECT_TRUE(detruits.empty());
  // The owning list frees them with the storage (TearDown), and LeakSanitizer checks it.
}

TEST_F(Services, ANonOwningStorageLeavesAnEndedThreadsObjectsAlone) {
  auto* st = Creer<TStockageObjetsParThread>(nullptr, false);
  auto* s = Creer<TServiceTest>("Sans propriete", st);
  // Lives on the stack, so a list that tried to free it would break the test.
  TTemoin t(1);
  std::thread([&] { s->Ajouter(&t); }).join();
  // The main thread has not used this storage yet, so the one entry is the worker's.
  EXPECT_EQ(st->NombreEntrees(), 1);
  s->Executer();
  EXPECT_EQ(st->NombreEntrees(), 0);  // the ended thread's list is gone, nothing taken over
  EXPECT_EQ(s->Indice(&t), -1);
  s->Free();
  st->Free();
  EXPECT_TRUE(detruits.empty());
}

TEST_F(Services, DestroyingAStorageSparesTheObjectsOfARunningThread) {
  auto* st = Creer<TStockageObjetsParThread>(nullptr, true);
  auto* t = new TTemoin(7);
  // The first latch shows that the worker has filled its list, the second keeps the thread running
  // while the storage is destroyed.
  std::latch ajoute(1);
  std::latch libere(1);
  std::thread fil([&] {
    static_cast<TListeObjetsInterfacable*>(st->Donnees())->Ajouter(t);
    ajoute.count_down();
    libere.wait();
  });
  ajoute.wait();
  static_cast<TListeObjetsInterfacable*>(st->Donnees())->Ajouter(new TTemoin(8));
  // Object 8 is destroyed with the caller's list. Object 7 is spared, because its thread is still
  // running and could be using it.
  st->Free();
  libere.count_down();
  fil.join();
  EXPECT_EQ(detruits, std::vector<int>{8});  // the calling thread's objects only
  // The storage gave this object up without freeing it, so the test has to.
  delete t;
}

TEST_F(Services, ExecutionAndItsNotifications) {
  auto ecouteur = CreerPossede<TEcouteurServices>();
  ecouteur->SAbonner(service, TousLesEvenements.Ids);
  TTemoin produit(0);
  service->travail = [&] { return &produit; };
  EXPECT_EQ(service->Executer(), &produit);
  service->SetActif(true);
  service->SetActif(true);  // no change: no notification
  // The run is announced with the object it produced, the switch with null, and the second
  // identical switch adds nothing.
  EXPECT_EQ(ecouteur->evenements, (std::vector<TypeEventId>{EvenementTraitement, EvenementActivite}));
  EXPECT_EQ(ecouteur->objets, (std::vector<TObject*>{&produit, nullptr}));
  EXPECT_NE(EvenementActivite, EvenementTraitement);

  // A run from inside a run gets nil.
  TObject* interieur = &produit;
  service->travail = [&] {
    interieur = service->Executer();
    return nullptr;
  };
  EXPECT_EQ(service->Executer(), nullptr);
  EXPECT_EQ(interieur, nullptr);
  // The first run and the outer one: the inner call returned before it reached the work.
  EXPECT_EQ(service->executions, 2);
  ecouteur->SeDesabonner(service);
}

TEST_F(Services, ARunThatRaisesIsOverAllTheSame) {
  service->travail = []() -> TObject* { throw std::runtime_error("panne"); };
  // A one-time service is switched off when a run completes. The first run throws, so the service
  // stays active and can be tried again.
  service->SetUneSeuleFois(true);
  service->SetActif(true);
  EXPECT_THROW(service->Executer(), std::runtime_error);
  // Had the running mark survived the exception, the next call would be taken for a nested one and
  // do nothing.
  EXPECT_FALSE(service->GetEnCours());
  EXPECT_TRUE(service->GetActif());  // it did not complete
  service->travail = nullptr;
  service->Executer();  // runs again
  EXPECT_EQ(service->executions, 2);
  EXPECT_FALSE(service->GetActif());
}

TEST_F(Services, ApplicationServicesRunByGroupAndPriority) {
  std::vector<std::string> journal;
  auto* st2 = Creer<TStockageObjetsParThread>(nullptr, true);
  auto* autre = Creer<TServiceTest>("Autre", st2);
  service->travail = [&]() -> TObject* { journal.push_back("Test"); return nullptr; };
  autre->travail = [&]() -> TObject* { journal.push_back("Autre"); return nullptr; };

  EXPECT_TRUE(TServicesApplication::Enregistrer(service, 1, 2, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(autre, 1, 1, true));
  EXPECT_TRUE(service->GetActif());
  TServicesApplication::ExecuterServices(1);
  // Within a group the lower priority number runs first, so 1 comes before 2 although it was
  // registered later.
  EXPECT_EQ(journal, (std::vector<std::string>{"Autre", "Test"}));

  // Registered again: moved, and the answer is false.
  journal.clear();
  // Priority 0 puts the service ahead of 1. The final false does not switch it off, as it still
  // runs in the pass below.
  EXPECT_FALSE(TServicesApplication::Enregistrer(service, 1, 0, false));
  TServicesApplication::ExecuterServices(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Test", "Autre"}));

  journal.clear();
  autre->SetActif(false);
  // The first pass runs the service and switches it off, so the second finds both services
  // inactive and adds nothing to the journal.
  service->SetUneSeuleFois(true);
  TServicesApplication::ExecuterServices(1);
  TServicesApplication::ExecuterServices(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Test"}));  // once, then inactive

  autre->SetActif(true);
  service->SetActif(true);
  TServicesApplication::ArreterServices();
  EXPECT_FALSE(autre->GetActif());
  EXPECT_FALSE(service->GetActif());

  EXPECT_TRUE(TServicesApplication::Retirer(autre));
  EXPECT_FALSE(TServicesApplication::Retirer(autre));
  // Group 2 is out of range and the call throws instead of registering, so the service can be
  // freed next without another removal.
  EXPECT_THROW(TServicesApplication::Enregistrer(autre, 2, 0, false), std::out_of_range);
  autre->Free();
  st2->Free();
}

TEST(ServicesInterfaces, OneSharedListOwnedByTheService) {
  auto* s = Creer<TServiceInterfacesTest>("Interfaces");
  auto a = CreerPossede<TEcouteurServices>();
  IInterface* i = static_cast<IObjetAbonne*>(a.get());
  EXPECT_TRUE(s->Ajouter(i));
  // The interface is already in the list, so it is refused rather than held twice.
  EXPECT_FALSE(s->Ajouter(i));
  TListeInterfaces* mienne = s->ListeInterfaces();
  TListeInterfaces* autre = nullptr;
  std::thread([&] { autre = s->ListeInterfaces(); }).join();
  // Unlike the storage of the object services above, this one gives all callers the same list,
  // whatever their thread.
  EXPECT_EQ(autre, mienne);
  EXPECT_TRUE(s->Retirer(i));
  EXPECT_FALSE(s->Retirer(i));
  // The service made this storage and owns it, so a caller must not free it as the fixture does
  // with its own.
  EXPECT_EQ(s->GetStockage()->GetProprietaire(), s);
  s->Free();  // frees its storage
}

namespace {

// A singleton whose service is an interface service, not an object service.
TServiceInterfaces* serviceSingleton = nullptr;
class TSingletonTest : public TSingletonServiceObjets {
  BV_CLASSE_SINGLETON(TSingletonTest, TSingletonServiceObjetsMeta)

 public:
  // The service is made on the first call and reused until it is finalised. There is no lock, so
  // the first call must not be made by two threads at once.
  static IService* GetService() {
    if (serviceSingleton == nullptr) serviceSingleton = Creer<TServiceInterfacesTest>("Singleton");
    return serviceSingleton;
  }
  // Also resets the pointer, so a later call to GetService makes a new service instead of
  // returning a freed one.
  static void Finaliser() { LibererEtNil(serviceSingleton); }
};
BV_DEFINIR_CLASSE_META(TSingletonTest, TSingletonServiceObjets, TSingletonTest::TMeta)

}  // namespace

TEST(SingletonService, ForwardsToItsService) {
  const auto& singleton = TSingletonTest::ClasseStatique();
  auto ecouteur = CreerPossede<TEcouteurServices>();
  singleton.Abonner(ecouteur.get(), TousLesEvenements.Ids);
  // The event number is passed on unchanged. The record is checked before the run below, which
  // would add an event of its own.
  singleton.Notifier(42, nullptr);
  EXPECT_EQ(ecouteur->evenements, std::vector<TypeEventId>{42});
  EXPECT_EQ(singleton.Executer(), nullptr);
  // Adding an object needs an object service. The one behind this singleton holds interfaces, so
  // the cast fails.
  EXPECT_THROW(singleton.Ajouter(ecouteur.get()), std::bad_cast);
  // Done while the service still exists; the next call frees it.
  singleton.Desabonner(ecouteur.get());
  singleton.Finaliser();
  EXPECT_EQ(serviceSingleton, nullptr);
}
