/*
 * Keeps objects waiting for destruction in one list per thread and frees them from the newest
 * back, either when the service is executed or when a scope of temporaries is released. The
 * service works on the calling thread's list, which the storage finds through a thread-local
 * cache. The singleton makes storage and service together and takes them down in the reverse order
 * of dependence. Temporary objects come in through the three functions installed by
 * InitialiserRamasseMiettes. The file also holds the collectable list, which passes options and
 * demands down to its elements.
 */
#include "core/services/RamasseMiettes.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "core/services/Resultat.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TChaineCollectable, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TCustomCollectable, TListeObjetsInterfacable, ICollectable)
BV_DEFINIR_CLASSE(TStockageObjetsADetruireParThread, TStockageObjetsParThread)
BV_DEFINIR_CLASSE(TServiceRamasseMiettes, TServiceObjets)
BV_DEFINIR_CLASSE_META(TSingletonRamasseMiettes, TSingletonServiceObjets, TSingletonRamasseMiettes::TMeta)

// ---------------------------------------------------------------------------
// Texts of the options

std::string TChaineCollectable::OptionEnTexte(int option) {
  switch (option) {
    case OC_Globale:
      return "OC_Globale";
    case OC_AvecDestruction:
      return "OC_AvecDestruction";
    case OC_AvecTrace:
      return "OC_AvecTrace";
    case OC_AvecMessage:
      return "OC_AvecMessage";
    default:
      return "Inconnu";
  }
}

// Walks the flags from the first option to the last. The default options are bits 0, 2 and 3, so 1
// + 4 + 8 = 13, which reads [OC_Globale,OC_AvecTrace..OC_AvecMessage].
std::string TChaineCollectable::OptionsEnTexte(TypeOptionsCollecte options) {
  return DrapeauxEnTexte(options, OC_Globale, OC_AvecMessage, OptionEnTexte);
}

// ---------------------------------------------------------------------------
// Collectables

namespace {

// The trace delegate of a collectable: it traces the collectable, whose class name opens
// the block, and keeps the TraceActive switch.
class TDelegueTraceCollectable : public TCustomTracable {
  BV_CLASSE(TDelegueTraceCollectable)

 public:
  // The controlling object is the collectable's own IInterface.
  TDelegueTraceCollectable(TCustomCollectable* collectable, IInterface* controleur)
      : TCustomTracable(controleur), Collectable(collectable) {}
  std::string TracerProprietes(TCustomTraceur* traceur) override { return Collectable->TracerProprietes(traceur); }
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override {
    return Collectable->TracerContenu(detaille, traceur);
  }
  std::string Tracer(bool detaille, TCustomTraceur* traceur) override { return Collectable->Tracer(detaille, traceur); }
  std::string EnTexte() override { return Collectable->EnTexte(); }

 private:
  // Not owned: the collectable owns this delegate through FDelegueTrace.
  TCustomCollectable* Collectable;
};


}  // namespace

BV_DEFINIR_CLASSE(TDelegueTraceCollectable, TCustomTracable)

TCustomCollectable::~TCustomCollectable() = default;

std::int32_t TCustomCollectable::QueryInterface(const TGUID& iid, void** obj) {
  // With a controller, the request goes to the inherited answer instead. A null obj still gets
  // S_OK, so the call can serve as a plain test, and no delegate is made for it.
  if (!Controleur && iid == ITracable::IID) {
    if (obj != nullptr) *obj = static_cast<ITracable*>(DelegueTrace());
    return S_OK;
  }
  return TListeObjetsInterfacable::QueryInterface(iid, obj);
}

// GetTraceActive and SetTraceActive pass through here too, so merely asking for the switch makes
// the delegate.
TCustomTracable* TCustomCollectable::DelegueTrace() {
  if (FDelegueTrace == nullptr)
    FDelegueTrace.reset(Creer<TDelegueTraceCollectable>(this, static_cast<ICollectable*>(this)));
  return FDelegueTrace.get();
}

void TCustomCollectable::SetCollecteActive(bool active) {
  if (active == CollecteActive) return;
  // Stored before the announcement, so that the handler reads the new value.
  CollecteActive = active;
  if (SurChangementCollecteActive) SurChangementCollecteActive(this);
}

void TCustomCollectable::AjouterOptions(TypeOptionsCollecte options) {
  // Elements that are not collectable are skipped; one that is itself such a list hands the
  // options on to its own elements.
  Options = static_cast<TypeOptionsCollecte>(Options | options);
  for (int i = 0; i < Nombre(); ++i)
    if (ICollectable* c = InterfaceDe<ICollectable>(Element(i))) c->AjouterOptions(options);
}

void TCustomCollectable::RetirerOptions(TypeOptionsCollecte options) {
  Options = static_cast<TypeOptionsCollecte>(Options & ~options);
  for (int i = 0; i < Nombre(); ++i)
    if (ICollectable* c = InterfaceDe<ICollectable>(Element(i))) c->RetirerOptions(options);
}

void TCustomCollectable::Collecter(TypeOptionsCollecte options, TResultat*& resultat) {
  // The demand narrows at each level: 3 (bits 0 and 1) against the default 13 leaves 1, and the
  // elements are asked for 1, not 3.
  const auto communes = static_cast<TypeOptionsCollecte>(options & Options);
  if (!CollecteActive || communes == 0) return;
  // The count is asked anew: an element may take others out of the list as it collects.
  for (int i = 0; i < Nombre(); ++i) {
    ICollectable* c = InterfaceDe<ICollectable>(Element(i));
    if (c == nullptr) continue;
    // A fresh variable for each element keeps its error apart from those already gathered, so that
    // one failure does not stop the loop.
    TResultat* erreur = nullptr;
    c->Collecter(communes, erreur);
    TErreur::AjouterA(erreur, resultat, "TCustomCollectable.Collecter");
  }
  // The test is on the gathering result, so a caller that comes in with one already made triggers
  // the event even if no element failed here.
  if (resultat != nullptr && SurErreurCollecte) SurErreurCollecte(this, resultat);
}

std::string TCustomCollectable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (traceur == nullptr) traceur = TraceurParDefaut();
  return traceur->EcrireValeur("Options", TChaineCollectable::OptionsEnTexte(Options)) +
         traceur->EcrireValeur("CollecteActive", CollecteActive ? "True" : "False");
}

std::string TCustomCollectable::TracerContenu(bool detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  std::string r;
  for (int i = 0; i < Nombre(); ++i)
    if (ITracable* t = InterfaceDe<ITracable>(Element(i))) r += t->Tracer(detaille, traceur);
  return r;
}

std::string TCustomCollectable::Tracer(bool detaille, TCustomTraceur* traceur) {
  return TracerBloc(*this, *DelegueTrace(), detaille, traceur);
}

std::string TCustomCollectable::EnTexte() { return GetTraceActive() ? Tracer(false, TraceurParDefaut()) : std::string(); }

// ---------------------------------------------------------------------------
// Storage

namespace {
// Incremented before use, so identities start at 1 and the 0 of an empty cache matches no storage.
std::atomic<std::uint64_t> derniereIdentite{0};

struct TCacheListe {
  std::uint64_t stockage = 0;
  TObject* liste = nullptr;
};
// One entry per thread, not per storage: a second storage used by the same thread replaces it.
thread_local TCacheListe cacheListe;
}  // namespace

TStockageObjetsADetruireParThread::TStockageObjetsADetruireParThread(TServiceBrevanor* proprietaire,
                                                                     bool proprietaireObjets)
    : TStockageObjetsParThread(proprietaire, proprietaireObjets), Identifiant(++derniereIdentite) {}

TObject* TStockageObjetsADetruireParThread::CreerDonnees() {
  auto* liste = static_cast<TListeObjetsInterfacable*>(TStockageObjetsParThread::CreerDonnees());
  liste->Indexer();
  return liste;
}

// The cache is matched by identity, not by address, because a new storage may be allocated where a
// freed one stood and the old list pointer would then be taken for its own. Once destruction has
// begun the cache is neither read nor filled.
TObject* TStockageObjetsADetruireParThread::Donnees() {
  if (!DestructionCommencee && cacheListe.stockage == Identifiant) return cacheListe.liste;
  TObject* liste = TStockageObjetsParThread::Donnees();
  if (!DestructionCommencee) cacheListe = {Identifiant, liste};
  return liste;
}

// ---------------------------------------------------------------------------
// Service

bool TServiceRamasseMiettes::Ajouter(TObject* objet) {
  // Switched off before enrolment, so a handler told of the change runs while this call has not
  // yet put the object in the list.
  if (const TRef<ICollectable> c = Supports<ICollectable>(ConversionDynamique<IInterface>(objet)))
    c->SetCollecteActive(false);
  return TServiceObjets::Ajouter(objet);
}

TObject* TServiceRamasseMiettes::Traiter() {
  LibererAuDela(0);
  return nullptr;
}

// The count is read again at each turn, since freeing an object may enrol or take out others. With
// 5 waiting and n = 3, places 4 then 3 are freed; a negative n counts as 0.
void TServiceRamasseMiettes::LibererAuDela(int n) {
  TListeObjetsInterfacable* liste = ListeObjets();
  // An object taken back while it is freed finds itself already out of the list.
  while (liste->Nombre() > std::max(n, 0)) liste->Supprimer(liste->Nombre() - 1);
}

// ---------------------------------------------------------------------------
// Singleton

namespace {
TSingleton<TServiceRamasseMiettes> service;
std::atomic<TStockageObjetsADetruireParThread*> stockage{nullptr};
}  // namespace

IService* TSingletonRamasseMiettes::GetService() {
  return service.Obtenir(ClasseStatique(), [] {
    // Held by an owner until the service exists, so an exception while making the service frees
    // the storage.
    TPossede<TStockageObjetsADetruireParThread> st = CreerPossede<TStockageObjetsADetruireParThread>(nullptr, true);
    auto* s = Creer<TServiceRamasseMiettes>("TSingletonRamasseMiettes", st.get());
    // From here the static pointer keeps the storage until Finaliser frees it. The release order
    // pairs with the acquire loads, so a thread that sees the pointer sees a fully built storage.
    stockage.store(st.release(), std::memory_order_release);
    TServicesApplication::Enregistrer(s, 0, 1, true);
    return s;
  });
}

TPorteeTemporaires::TPorteeTemporaires() {
  // Without a collector the mark stays 0, and objects enrolled in one created later all count as
  // made since.
  if (TServiceRamasseMiettes* s = service.Existant()) Marque = s->Nombre();
}

// Must run in the thread that made the scope, as the mark is a count in that thread's list. With 3
// at the mark and 5 now, two are freed; with 3 or fewer now, none. No destructor does this: the
// caller must ask for it.
void TPorteeTemporaires::Liberer() {
  if (TServiceRamasseMiettes* s = service.Existant()) s->LibererAuDela(Marque);
}

bool TSingletonRamasseMiettes::Existe() { return service.Existant() != nullptr; }

TStockageObjetsADetruireParThread* TSingletonRamasseMiettes::Stockage() {
  return stockage.load(std::memory_order_acquire);
}

void TSingletonRamasseMiettes::Finaliser() {
  TServiceRamasseMiettes* s = service.Existant();
  if (s == nullptr) return;
  s->Executer();  // one last cycle in the finalising thread
  TStockageObjetsADetruireParThread* st = stockage.load(std::memory_order_acquire);
  // One entry may remain, that of the finalising thread. Beyond that, service and storage stay in
  // place and usable until the next attempt.
  if (st->NombreEntrees() > 1) {
    // Other threads still hold lists: try again in a later round.
    TClasseFinalisable::Enregistrer(ClasseStatique());
    return;
  }
  // Withdrawn from the application first, so that it no longer holds a service about to be freed.
  TServicesApplication::Retirer(s);
  {
    // Both pointers are cleared under the one lock, which is given back before the objects are
    // freed; the local copies serve for that.
    const std::lock_guard<std::recursive_mutex> verrou(VerrouSingletons());
    (void)service.Retirer();
    stockage.store(nullptr, std::memory_order_release);
  }
  // The service goes before the storage, whose pointer it was given at creation.
  s->Free();
  st->Free();
}

namespace {
const TCollecteurTemporaires collecteurDuFil{
    [](TObject* objet) { TSingletonRamasseMiettes::ClasseStatique().Ajouter(objet); },
    // Without a collector the object is in no list: none is created for that.
    [](TObject* objet) {
      if (TSingletonRamasseMiettes::Existe()) TSingletonRamasseMiettes::ClasseStatique().Retirer(objet);
    },
    [](TObject* objet) {
      // Contient answers a position, and 0 is a valid one.
      return TSingletonRamasseMiettes::Existe() && TSingletonRamasseMiettes::ClasseStatique().Contient(objet) >= 0;
    }};
}  // namespace

// The table has static lifetime, so its address stays good after this call.
void InitialiserRamasseMiettes() { InstallerCollecteurTemporaires(&collecteurDuFil); }

}  // namespace brevanor
