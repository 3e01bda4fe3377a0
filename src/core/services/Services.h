#pragma once
// Services: named pieces of work with an on/off switch that the application runs when it is
// idle. A service keeps its data in a storage, most often one data object per thread, so
// that each thread works on its own list. A singleton class is the one access point to a
// service; TServicesApplication is the registry of the services run at idle time.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/objects/Comparaison.h"
#include "core/services/ObjetEvent.h"
#include "platform/Thread.h"

namespace brevanor {

class TServiceBrevanor;

// An owning list of counted interface references.
class TListeInterfaces : public TObject {
  BV_CLASSE(TListeInterfaces)

 public:
  int Nombre() const { return static_cast<int>(Elements.size()); }
  IInterface* Element(int i) const { return Elements.at(static_cast<std::size_t>(i)).Get(); }
  int Indice(IInterface* i) const;
  int Ajouter(IInterface* i);
  // Removes the first occurrence; answers its old position or -1.
  int Retirer(IInterface* i);
  void Vider() { Elements.clear(); }

 private:
  std::vector<TRef<IInterface>> Elements;
};

// The data of a service.
class TStockageDonnees : public TObject {
  BV_CLASSE(TStockageDonnees)

 public:
  explicit TStockageDonnees(TServiceBrevanor* proprietaire = nullptr) : Proprietaire(proprietaire) {}
  // The data object of the calling thread.
  virtual TObject* Donnees() = 0;
  // Releases the data of threads that have ended.
  virtual void Nettoyer() {}
  TServiceBrevanor* GetProprietaire() const { return Proprietaire; }

 protected:
  TServiceBrevanor* Proprietaire;  // not owned
};

// One interface list shared by every thread, without a lock.
class TStockageInterfaces : public TStockageDonnees {
  BV_CLASSE(TStockageInterfaces)

 public:
  explicit TStockageInterfaces(TServiceBrevanor* proprietaire = nullptr);
  ~TStockageInterfaces() override;
  TObject* Donnees() override { return Liste.get(); }

 private:
  TPossede<TListeInterfaces> Liste;
};

// One entry of a per-thread storage: a thread and its data.
class TObjetDeThread : public TObject {
  BV_CLASSE(TObjetDeThread)

 public:
  TObjetDeThread() = default;
  TObjetDeThread(platform::TIdentiteThread thread, TObject* donnees) : Thread(std::move(thread)), Donnees(donnees) {}
  bool EstThreadCourant() const { return Thread != nullptr && Thread == platform::ThreadCourant(); }
  bool EstTermine() const { return Thread != nullptr && Thread->EstTermine(); }

  platform::TIdentiteThread Thread;
  TObject* Donnees = nullptr;
};

// One data object per thread. One lock guards the entries.
class TStockageParThread : public TStockageDonnees {
  BV_CLASSE(TStockageParThread)

 public:
  using TStockageDonnees::TStockageDonnees;
  ~TStockageParThread() override;

  TObject* Donnees() override;
  void Nettoyer() override;
  // Makes a new data object.
  virtual TObject* CreerDonnees() = 0;
  // Frees a data object, knowing whether its thread is the calling one and whether it ended.
  virtual void LibererDonnee(TObject* donnee, bool threadCourant, bool termine);
  // Frees the data objects of threads that have ended.
  virtual void LibererDonneesOrphelines(std::vector<TObject*>& donnees);
  int NombreEntrees();

  void AvantDestruction() override;

 protected:
  bool DestructionCommencee = false;

 private:
  std::mutex Verrou;
  std::vector<TPossede<TObjetDeThread>> Entrees;
};

// One object list per thread; the lists own their objects when ProprietaireObjets is set.
class TStockageObjetsParThread : public TStockageParThread {
  BV_CLASSE(TStockageObjetsParThread)

 public:
  explicit TStockageObjetsParThread(TServiceBrevanor* proprietaire = nullptr, bool proprietaireObjets = false)
      : TStockageParThread(proprietaire), ProprietaireObjets(proprietaireObjets) {}

  TObject* CreerDonnees() override;
  void LibererDonnee(TObject* donnee, bool threadCourant, bool termine) override;
  void LibererDonneesOrphelines(std::vector<TObject*>& donnees) override;
  bool GetProprietaireObjets() const { return ProprietaireObjets; }

 protected:
  bool ProprietaireObjets;
};

// One interface list per thread.
class TStockageInterfacesParThread : public TStockageParThread {
  BV_CLASSE(TStockageInterfacesParThread)

 public:
  using TStockageParThread::TStockageParThread;
  TObject* CreerDonnees() override;
};

struct IService : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual std::string GetNom() = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool actif) = 0;
  virtual bool GetUneSeuleFois() = 0;
  virtual void SetUneSeuleFois(bool uneSeuleFois) = 0;
  virtual TObject* Executer() = 0;
};

// The events of services: activation changed, and a run produced an object.
extern TypeEventId EvenementActivite;
extern TypeEventId EvenementTraitement;

class TServiceBrevanor : public TObjetAbonnant, public virtual IService {
  BV_CLASSE(TServiceBrevanor)

 public:
  // The storage is owned when its owner is this service.
  TServiceBrevanor(std::string nom, TStockageDonnees* stockage);
  ~TServiceBrevanor() override;
  void AvantDestruction() override;

  std::string GetNom() override { return Nom; }
  bool GetActif() override { return Actif; }
  // A change is notified to the subscribers (EvenementActivite).
  void SetActif(bool actif) override;
  bool GetUneSeuleFois() override { return UneSeuleFois; }
  void SetUneSeuleFois(bool uneSeuleFois) override { UneSeuleFois = uneSeuleFois; }
  bool GetEnCours() const { return EnCours; }
  TStockageDonnees* GetStockage() const { return Stockage; }

  // One run: releases the data of ended threads, then Traiter; nil at once while a run is
  // under way. An object that Traiter returns is notified (EvenementTraitement).
  TObject* Executer() override;
  // The calling thread's data.
  TObject* Donnees() { return Stockage->Donnees(); }

 protected:
  // The service's own work.
  virtual TObject* Traiter() = 0;

  std::string Nom;
  bool UneSeuleFois = false;
  bool EnCours = false;
  bool Actif = false;
  TStockageDonnees* Stockage;
};

struct IServiceObjets : virtual IService {
  static constexpr TGUID IID = TGUID::Depuis("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  virtual bool Ajouter(TObject* objet) = 0;
  virtual bool Retirer(TObject* objet) = 0;
  virtual int Indice(TObject* objet) = 0;
};

// A service whose data is an object list per thread.
class TServiceObjets : public TServiceBrevanor, public IServiceObjets {
  BV_CLASSE(TServiceObjets)

 public:
  TServiceObjets(std::string nom, TStockageObjetsParThread* stockage) : TServiceBrevanor(std::move(nom), stockage) {}

  // Appends the object when it is not in the calling thread's list; true when appended.
  bool Ajouter(TObject* objet) override;
  // Takes the object out of the list without freeing it; true when it was there.
  bool Retirer(TObject* objet) override;
  // Position of the object in the list, -1 when absent.
  int Indice(TObject* objet) override;
  TListeObjetsInterfacable* ListeObjets() { return static_cast<TListeObjetsInterfacable*>(Donnees()); }
};

struct IServiceInterfaces : virtual IService {
  static constexpr TGUID IID = TGUID::Depuis("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  virtual bool Ajouter(IInterface* i) = 0;
  virtual bool Retirer(IInterface* i) = 0;
};

// A service whose data is an interface list.
class TServiceInterfaces : public TServiceBrevanor, public IServiceInterfaces {
  BV_CLASSE(TServiceInterfaces)

 public:
  // Without a storage, one shared interface list owned by the service.
  explicit TServiceInterfaces(std::string nom, TStockageDonnees* stockage = nullptr);

  bool Ajouter(IInterface* i) override;
  bool Retirer(IInterface* i) override;
  TListeInterfaces* ListeInterfaces() { return static_cast<TListeInterfaces*>(Donnees()); }
};

// A service of the objects that answer the interface I, one interface list per thread:
// the others are refused (false). Each registered object is reached through PourChaque.
template <class I>
class TServiceInterfacesDe : public TServiceInterfaces {
 public:
  using TServiceInterfaces::TServiceInterfaces;
  bool Ajouter(IInterface* i) override { return i != nullptr && Supports<I>(i) && TServiceInterfaces::Ajouter(i); }
  bool Retirer(IInterface* i) override { return i != nullptr && Supports<I>(i) && TServiceInterfaces::Retirer(i); }

 protected:
  // Calls f(I*) with each registered object in registration order; an object may leave
  // the list while it is called.
  template <class F>
  void PourChaque(F&& f) {
    TListeInterfaces* liste = ListeInterfaces();
    for (int k = 0; k < liste->Nombre(); ++k) {
      IInterface* element = liste->Element(k);
      if (const TRef<I> i = Supports<I>(element)) f(i.Get());
      if (k < liste->Nombre() && liste->Element(k) != element) --k;
    }
  }
};

// Metaclass of the service singletons: the class operations that reach the service.
class TSingletonServiceMeta : public TClasseFinalisableMeta {
 public:
  using TClasseFinalisableMeta::TClasseFinalisableMeta;
  // The service, created on first use (an uncounted reference). Nil in the abstract base.
  virtual IService* GetService() const { return nullptr; }
  TObject* Executer() const;
  // Forwarded to the service as a publisher, when it is one.
  void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) const;
  void Desabonner(TObject* abonne) const;
  void Notifier(TypeEventId evenement, TObject* objet) const;
};

class TSingletonServiceObjetsMeta : public TSingletonServiceMeta {
 public:
  using TSingletonServiceMeta::TSingletonServiceMeta;
  // Raises std::bad_cast when the service is no object service.
  IServiceObjets* Service() const;
  bool Ajouter(TObject* objet) const { return Service()->Ajouter(objet); }
  bool Retirer(TObject* objet) const { return Service()->Retirer(objet); }
  // Position of the object in the calling thread's list, -1 when absent.
  int Contient(TObject* objet) const { return Service()->Indice(objet); }
};

class TSingletonServiceInterfacesMeta : public TSingletonServiceMeta {
 public:
  using TSingletonServiceMeta::TSingletonServiceMeta;
  // Raises std::bad_cast when the service is no interface service.
  IServiceInterfaces* Service() const;
  bool Ajouter(IInterface* i) const { return Service()->Ajouter(i); }
  bool Retirer(IInterface* i) const { return Service()->Retirer(i); }
};

// Metaclass of one singleton class T, forwarding to T::GetService() and T::Finaliser().
template <class T, class Base>
class TMetaSingleton : public Base {
 public:
  using Base::Base;
  void Finaliser() const override { T::Finaliser(); }
  IService* GetService() const override { return T::GetService(); }
};

class TSingletonService : public TClasseFinalisable {
  BV_CLASSE_META(TSingletonService, TSingletonServiceMeta)
};

class TSingletonServiceObjets : public TSingletonService {
  BV_CLASSE_META(TSingletonServiceObjets, TSingletonServiceObjetsMeta)
};

class TSingletonServiceInterfaces : public TSingletonService {
  BV_CLASSE_META(TSingletonServiceInterfaces, TSingletonServiceInterfacesMeta)
};

// In the class body of a concrete singleton T (which supplies static GetService and
// Finaliser): declares its metaclass; BaseMeta is the metaclass of its base singleton.
#define BV_CLASSE_SINGLETON(T, BaseMeta)                           \
 public:                                                           \
  using TMeta = ::brevanor::TMetaSingleton<T, BaseMeta>;           \
  BV_CLASSE_META(T, TMeta)

// The registry of the services that the application runs when it is idle: two groups (0,
// run whenever the message queue is empty; 1, run by the idle handler) of three priorities.
class TServicesApplication : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TServicesApplication)

 public:
  static constexpr int NombreGroupes = 2;
  static constexpr int NombrePriorites = 3;

  // Moves the service to the list of that group and priority (activating it when asked);
  // true when it was not registered before.
  static bool Enregistrer(IService* service, int groupe, int priorite, bool activer);
  // In each group, removes the service from the first list that holds it; true when found.
  static bool Retirer(IService* service);
  // Runs every active service of the group, priority 0 first, in list order.
  static void ExecuterServices(int groupe);
  // Switches every registered service off.
  static void ArreterServices();
  static void Finaliser();
};

// The life of a singleton's service: made on first use with its own storage (as every
// shared object, through TSingleton), registered with the application's services and its
// singleton registered for finalisation; freed with its storage at finalisation.
template <class TService, class TStockage>
TService* ServiceDeSingleton(TSingleton<TService>& service, const char* nom, int groupe, int priorite, bool activer,
                             const TClasseFinalisableMeta& singleton) {
  return service.Obtenir(singleton, [&] {
    TPossede<TStockage> stockage = CreerPossede<TStockage>();
    TService* cree = Creer<TService>(nom, stockage.get());
    (void)stockage.release();
    TServicesApplication::Enregistrer(cree, groupe, priorite, activer);
    return cree;
  });
}

template <class TService>
void FinaliserServiceDeSingleton(TSingleton<TService>& service) {
  TService* s = service.Retirer();
  if (s == nullptr) return;
  TServicesApplication::Retirer(s);
  TStockageDonnees* stockage = s->GetStockage();
  Liberer(s);
  Liberer(stockage);
}

// The access point of a singleton T to its service, made on first use (ServiceDeSingleton)
// with T::Nom, T::Groupe, T::Priorite and T::Actif, and freed by Finaliser.
template <class T, class TService, class TStockage>
class TAccesServiceDeSingleton {
 public:
  static IService* GetService() { return Service(); }
  static TService* Service() {
    return ServiceDeSingleton<TService, TStockage>(Instance, T::Nom, T::Groupe, T::Priorite, T::Actif,
                                                   T::ClasseStatique());
  }
  // The service when it exists (nil once finalised), without making it.
  static TService* ServiceExistant() { return Instance.Existant(); }
  static void Finaliser() { FinaliserServiceDeSingleton(Instance); }

 private:
  static inline TSingleton<TService> Instance;
};

// Start-up of the module: takes the services' event identifiers.
void InitialiserServices();

}  // namespace brevanor
