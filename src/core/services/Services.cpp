/*
 * Runs services that process stored objects or interfaces, and keeps the application's register of
 * them by group and priority. A service works on a storage, which may hold separate data for each
 * thread; a run first clears what ended threads left, then calls Traiter and notifies subscribers
 * of a result. Singleton metaclasses forward class-level calls to their current service. The
 * per-thread entries and the register each have a non-recursive mutex, so code that may come back
 * to them is called after the lock is released.
 */
#include "core/services/Services.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <typeinfo>

namespace brevanor {

BV_DEFINIR_CLASSE(TListeInterfaces, TObject)
BV_DEFINIR_CLASSE(TStockageDonnees, TObject)
BV_DEFINIR_CLASSE(TStockageInterfaces, TStockageDonnees)
BV_DEFINIR_CLASSE(TObjetDeThread, TObject)
BV_DEFINIR_CLASSE(TStockageParThread, TStockageDonnees)
BV_DEFINIR_CLASSE(TStockageObjetsParThread, TStockageParThread)
BV_DEFINIR_CLASSE(TStockageInterfacesParThread, TStockageParThread)
BV_DEFINIR_CLASSE(TServiceBrevanor, TObjetAbonnant, IService)
BV_DEFINIR_CLASSE(TServiceObjets, TServiceBrevanor, IServiceObjets)
BV_DEFINIR_CLASSE(TServiceInterfaces, TServiceBrevanor, IServiceInterfaces)
BV_DEFINIR_CLASSE_META(TSingletonService, TClasseFinalisable, TSingletonServiceMeta)
BV_DEFINIR_CLASSE_META(TSingletonServiceObjets, TSingletonService, TSingletonServiceObjetsMeta)
BV_DEFINIR_CLASSE_META(TSingletonServiceInterfaces, TSingletonService, TSingletonServiceInterfacesMeta)
BV_DEFINIR_CLASSE_META(TServicesApplication, TClasseFinalisable, TServicesApplication::TMeta)

TypeEventId EvenementActivite = 0;
TypeEventId EvenementTraitement = 0;

void InitialiserServices() {
  // Both identifiers are 0 until this runs, so it must come before subscribing to these events or
  // notifying them.
  EvenementActivite = TObjetAbonnant::NouvelEventId();
  EvenementTraitement = TObjetAbonnant::NouvelEventId();
}

// ---------------------------------------------------------------------------
// Interface lists

int TListeInterfaces::Indice(IInterface* i) const {
  // Compares interface pointers by address and gives the first match, or -1.
  for (std::size_t k = 0; k < Elements.size(); ++k)
    if (Elements[k].Get() == i) return static_cast<int>(k);
  return -1;
}

int TListeInterfaces::Ajouter(IInterface* i) {
  // Duplicates are accepted at this level; TServiceInterfaces::Ajouter is what refuses them.
  Elements.emplace_back(i);
  return Nombre() - 1;
}

int TListeInterfaces::Retirer(IInterface* i) {
  // Removes the first match only and returns the position it had, or -1 when nothing was removed.
  const int k = Indice(i);
  if (k >= 0) Elements.erase(Elements.begin() + k);
  return k;
}

// ---------------------------------------------------------------------------
// Storages

TStockageInterfaces::TStockageInterfaces(TServiceBrevanor* proprietaire)
    : TStockageDonnees(proprietaire), Liste(Creer<TListeInterfaces>()) {}

TStockageInterfaces::~TStockageInterfaces() = default;

// Finds or makes the calling thread's data. The lock protects the entry table, not the data handed
// back, which is meant for that thread alone. CreerDonnees runs with the lock held, so an override
// must not call back into this storage: it would lock the same mutex twice.
TObject* TStockageParThread::Donnees() {
  std::lock_guard<std::mutex> verrou(Verrou);
  const platform::TIdentiteThread& courant = platform::ThreadCourant();
  for (auto& entree : Entrees)
    if (entree->Thread == courant) {
      // An entry may exist without data; it is filled again rather than adding a second entry for
      // the same thread.
      if (entree->Donnees == nullptr) entree->Donnees = CreerDonnees();
      return entree->Donnees;
    }
  TObject* donnees = CreerDonnees();
  Entrees.push_back(CreerPossede<TObjetDeThread>(courant, donnees));
  return donnees;
}

void TStockageParThread::Nettoyer() {
  std::vector<TObject*> orphelines;
  {
    std::lock_guard<std::mutex> verrou(Verrou);
    std::erase_if(Entrees, [&](const TPossede<TObjetDeThread>& entree) {
      if (!entree->EstTermine()) return false;
      // The pointer is saved before the entry is erased, since it is then the only way left to
      // reach the data.
      if (entree->Donnees != nullptr) orphelines.push_back(entree->Donnees);
      return true;
    });
  }
  // Called once the lock is released, because TStockageObjetsParThread's version calls Donnees(),
  // which takes the same lock.
  LibererDonneesOrphelines(orphelines);
}

// The plain rule frees the data whatever the thread's state; the two flags are there for overrides
// that need to tell the cases apart.
void TStockageParThread::LibererDonnee(TObject* donnee, bool threadCourant, bool termine) { Liberer(donnee); }

void TStockageParThread::LibererDonneesOrphelines(std::vector<TObject*>& donnees) {
  // These data come from ended threads, hence false for the current thread and true for ended.
  for (TObject* d : donnees) LibererDonnee(d, false, true);
  donnees.clear();
}

int TStockageParThread::NombreEntrees() {
  std::lock_guard<std::mutex> verrou(Verrou);
  return static_cast<int>(Entrees.size());
}

void TStockageParThread::AvantDestruction() {
  TStockageDonnees::AvantDestruction();
  DestructionCommencee = true;
  // The entries are taken out under the lock and their data released after it: the release
  // of a data object may free objects that come back to this storage.
  std::vector<TPossede<TObjetDeThread>> entrees;
  {
    std::lock_guard<std::mutex> verrou(Verrou);
    entrees.swap(Entrees);
  }
  // The release is done here rather than in the destructor, where a virtual call would no longer
  // reach a derived class's LibererDonnee. The exchange clears the entry's pointer before its data
  // is released.
  for (auto& entree : entrees)
    LibererDonnee(std::exchange(entree->Donnees, nullptr), entree->EstThreadCourant(), entree->EstTermine());
}

TStockageParThread::~TStockageParThread() {
  // Data made while the storage was being destroyed (or never released because the object
  // was not destroyed through Free).
  for (auto& entree : Entrees) Liberer(std::exchange(entree->Donnees, nullptr));
}

TObject* TStockageObjetsParThread::CreerDonnees() { return Creer<TListeObjetsInterfacable>(ProprietaireObjets); }

void TStockageObjetsParThread::LibererDonnee(TObject* donnee, bool threadCourant, bool termine) {
  auto* liste = static_cast<TListeObjetsInterfacable*>(donnee);
  // A thread still running elsewhere keeps its objects: they are not freed under it.
  if (liste != nullptr && !threadCourant && !termine) liste->SetProprietaireObjets(false);
  // The list itself is freed in every case; giving up ownership above only spares the objects it
  // holds.
  Liberer(liste);
}

void TStockageObjetsParThread::LibererDonneesOrphelines(std::vector<TObject*>& donnees) {
  if (ProprietaireObjets && !donnees.empty()) {
    // The calling thread takes over the objects left by ended threads and frees them later.
    auto* mienne = static_cast<TListeObjetsInterfacable*>(Donnees());
    for (TObject* d : donnees) {
      auto* orpheline = static_cast<TListeObjetsInterfacable*>(d);
      for (int i = 0; i < orpheline->Nombre(); ++i) {
        TObject* o = orpheline->Element(i);
        // An object already present is not added twice: if this thread holds A and the orphan list
        // holds A and B, only B is added.
        if (mienne->Indice(o) < 0) mienne->Ajouter(o);
      }
      // Ownership has moved to the calling thread's list. Without this, freeing the orphan list
      // below would destroy objects that the other list still points to.
      orpheline->SetProprietaireObjets(false);
    }
  }
  for (TObject* d : donnees) Liberer(d);
  donnees.clear();
}

TObject* TStockageInterfacesParThread::CreerDonnees() { return Creer<TListeInterfaces>(); }

// ---------------------------------------------------------------------------
// Services

TServiceBrevanor::TServiceBrevanor(std::string nom, TStockageDonnees* stockage)
    : TObjetAbonnant(nullptr), Nom(std::move(nom)), Stockage(stockage) {}

void TServiceBrevanor::AvantDestruction() {
  TObjetAbonnant::AvantDestruction();
  // Switching off at this stage lets the notification leave while the derived parts of the service
  // still exist. A service that is already inactive sends nothing.
  SetActif(false);
}

TServiceBrevanor::~TServiceBrevanor() {
  // A storage can be given to the constructor while belonging to something else, so it is freed
  // only when this service is its owner.
  if (Stockage != nullptr && Stockage->GetProprietaire() == this) LibererEtNil(Stockage);
}

void TServiceBrevanor::SetActif(bool actif) {
  // Setting the same state again sends no event. The flag is changed before Notifier, so a
  // subscriber that asks for the state sees the new one.
  if (actif == Actif) return;
  Actif = actif;
  Notifier(EvenementActivite, nullptr);
}

TObject* TServiceBrevanor::Executer() {
  // A call made while a run is in progress returns nullptr at once, which stops a service from
  // re-entering itself through Traiter or a subscriber. The Actif flag is not tested here;
  // ExecuterServices does that.
  if (EnCours) return nullptr;
  EnCours = true;
  // A run that raises is over all the same: the service must be able to run again.
  struct FinDeTraitement {
    bool& enCours;
    ~FinDeTraitement() { enCours = false; }
  } fin{EnCours};
  // Data of ended threads is dealt with before the work, so Traiter can already find objects taken
  // over from them.
  Stockage->Nettoyer();
  TObject* resultat = Traiter();
  // A null result means no event. EnCours is still true here, so a subscriber to this event cannot
  // start another run.
  if (resultat != nullptr) Notifier(EvenementTraitement, resultat);
  // Cleared before SetActif, not left to the guard alone, so that a subscriber told of the
  // deactivation finds the run finished.
  EnCours = false;
  if (UneSeuleFois) SetActif(false);
  return resultat;
}

bool TServiceObjets::Ajouter(TObject* objet) {
  TListeObjetsInterfacable* liste = ListeObjets();
  // Each object is held once per list; a second addition changes nothing and returns false.
  if (liste->Indice(objet) >= 0) return false;
  liste->Ajouter(objet);
  return true;
}

bool TServiceObjets::Retirer(TObject* objet) { return ListeObjets()->Extraire(objet) >= 0; }

int TServiceObjets::Indice(TObject* objet) { return ListeObjets()->Indice(objet); }

TServiceInterfaces::TServiceInterfaces(std::string nom, TStockageDonnees* stockage)
    : TServiceBrevanor(std::move(nom), stockage) {
  // A service given no storage makes one that names it as owner, which is what lets the destructor
  // free it.
  if (Stockage == nullptr) Stockage = Creer<TStockageInterfaces>(this);
}

bool TServiceInterfaces::Ajouter(IInterface* i) {
  TListeInterfaces* liste = ListeInterfaces();
  if (liste->Indice(i) >= 0) return false;
  liste->Ajouter(i);
  return true;
}

bool TServiceInterfaces::Retirer(IInterface* i) { return ListeInterfaces()->Retirer(i) >= 0; }

// ---------------------------------------------------------------------------
// Singletons

TObject* TSingletonServiceMeta::Executer() const {
  // With no current service there is nothing to run, and the answer is the same null as a run
  // without result.
  IService* s = GetService();
  return s != nullptr ? s->Executer() : nullptr;
}

namespace {
// Answers null when no object is found or it does not support IObjetAbonnant. Abonner, Desabonner
// and Notifier then do nothing, without an error.
IObjetAbonnant* EditeurDe(IService* service) {
  TObjetInterfacable* o = ObjetDe(service);
  return o != nullptr ? o->Comme<IObjetAbonnant>() : nullptr;
}

// The strict counterpart of EditeurDe: a missing object raises std::bad_cast.
TObjetInterfacable* ObjetDuService(IService* service) {
  TObjetInterfacable* o = ObjetDe(service);
  if (o == nullptr) throw std::bad_cast();
  return o;
}
}  // namespace

void TSingletonServiceMeta::Abonner(TObject* abonne, std::span<const TypeEventId> evenements) const {
  if (IObjetAbonnant* e = EditeurDe(GetService())) e->Abonner(abonne, evenements);
}

void TSingletonServiceMeta::Desabonner(TObject* abonne) const {
  if (IObjetAbonnant* e = EditeurDe(GetService())) e->Desabonner(abonne);
}

void TSingletonServiceMeta::Notifier(TypeEventId evenement, TObject* objet) const {
  if (IObjetAbonnant* e = EditeurDe(GetService())) e->Notifier(evenement, objet);
}

// Gives a usable interface or raises std::bad_cast, so the caller need not test for null. The
// interface version below follows the same rule.
IServiceObjets* TSingletonServiceObjetsMeta::Service() const {
  auto* s = ObjetDuService(GetService())->Comme<IServiceObjets>();
  if (s == nullptr) throw std::bad_cast();
  return s;
}

IServiceInterfaces* TSingletonServiceInterfacesMeta::Service() const {
  auto* s = ObjetDuService(GetService())->Comme<IServiceInterfaces>();
  if (s == nullptr) throw std::bad_cast();
  return s;
}

// ---------------------------------------------------------------------------
// Application services

namespace {
using TListesServices =
    std::array<std::array<std::vector<TRef<IService>>, TServicesApplication::NombrePriorites>,
               TServicesApplication::NombreGroupes>;
// The lists are used from the main thread; the lock covers a service created by another
// thread's first use of its singleton.
std::mutex verrouServices;
// Null until the first registration and again after Finaliser; each function that reads it must
// allow for that.
TListesServices* listesServices = nullptr;

// The caller must already hold verrouServices. Locking here would block Enregistrer, which calls
// this under its own lock.
bool RetirerSansVerrou(IService* service) {
  if (listesServices == nullptr) return false;
  bool trouve = false;
  for (auto& groupe : *listesServices)
    for (auto& liste : groupe) {
      const auto it =
          std::find_if(liste.begin(), liste.end(), [&](const TRef<IService>& s) { return s.Get() == service; });
      if (it != liste.end()) {
        liste.erase(it);
        trouve = true;
        // Leaves the priorities of the current group only; the search goes on in the next group.
        break;
      }
    }
  return trouve;
}
}  // namespace

bool TServicesApplication::Enregistrer(IService* service, int groupe, int priorite, bool activer) {
  // Checked before anything is touched, so a bad group or priority leaves the register unchanged.
  if (groupe < 0 || groupe >= NombreGroupes || priorite < 0 || priorite >= NombrePriorites)
    throw std::out_of_range("TServicesApplication.Enregistrer");
  bool nouveau = false;
  bool premier = false;
  {
    std::lock_guard<std::mutex> verrou(verrouServices);
    if (listesServices == nullptr) {
      listesServices = new TListesServices();
      premier = true;
    }
    // Taking the service out first keeps it in one list at most. Registering it again with another
    // group or priority therefore moves it, and the function returns false.
    nouveau = !RetirerSansVerrou(service);
    (*listesServices)[static_cast<std::size_t>(groupe)][static_cast<std::size_t>(priorite)].emplace_back(service);
  }
  // Done once per set of lists, after the lock is released, so that Finaliser can be called for
  // the class. A registration after Finaliser makes new lists and comes through here again.
  if (premier) TClasseFinalisable::Enregistrer(ClasseStatique());
  // Activation notifies subscribers, who may use the register themselves, so it must stay outside
  // the lock.
  if (activer) service->SetActif(true);
  return nouveau;
}

bool TServicesApplication::Retirer(IService* service) {
  std::lock_guard<std::mutex> verrou(verrouServices);
  // The service keeps its active state: removal only takes it out of the lists, and the result
  // says whether it was there.
  return RetirerSansVerrou(service);
}

void TServicesApplication::ExecuterServices(int groupe) {
  // An unknown group is ignored here, while Enregistrer raises an error for it.
  if (groupe < 0 || groupe >= NombreGroupes) return;
  for (int priorite = 0; priorite < NombrePriorites; ++priorite) {
    // A copy: a service may register or remove services while it runs.
    std::vector<TRef<IService>> services;
    {
      std::lock_guard<std::mutex> verrou(verrouServices);
      if (listesServices == nullptr) return;
      // Each priority is copied just before its turn, lowest number first. A service that
      // registers another at a later priority will see it run in this pass; one added to the
      // current priority waits for the next. The copied references also keep a removed service
      // alive until the loop ends.
      services = (*listesServices)[static_cast<std::size_t>(groupe)][static_cast<std::size_t>(priorite)];
    }
    // Activity is tested right before each run, so a service switched off by an earlier one is
    // skipped.
    for (const auto& s : services)
      if (s->GetActif()) s->Executer();
  }
}

void TServicesApplication::ArreterServices() {
  std::vector<TRef<IService>> services;
  {
    std::lock_guard<std::mutex> verrou(verrouServices);
    if (listesServices == nullptr) return;
    for (auto& groupe : *listesServices)
      for (auto& liste : groupe) services.insert(services.end(), liste.begin(), liste.end());
  }
  // Done on a copy and outside the lock because each change of state notifies subscribers. The
  // services stay registered, only inactive.
  for (const auto& s : services) s->SetActif(false);
}

void TServicesApplication::Finaliser() {
  TListesServices* listes = nullptr;
  {
    std::lock_guard<std::mutex> verrou(verrouServices);
    // The register is emptied under the lock and the lists deleted after it. Dropping a last
    // reference may destroy a service, and code run by that destruction can then call Retirer
    // without blocking; it finds no lists and gets false.
    listes = std::exchange(listesServices, nullptr);
  }
  delete listes;
}

}  // namespace brevanor
