#include "core/RamasseMiettes.h"

#include <atomic>
#include <mutex>

namespace brevanor {

BV_DEFINIR_CLASSE(TChaineCollectable, TClasseNonInstanciable)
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

std::string TChaineCollectable::OptionsEnTexte(TypeOptionsCollecte options) {
  const auto present = [&](int o) { return o <= OC_AvecMessage && (options & (1u << o)) != 0; };
  std::string r = "[";
  bool premier = true;
  for (int o = OC_Globale; o <= OC_AvecMessage; ++o) {
    if (!present(o)) continue;
    int fin = o;
    while (present(fin + 1)) ++fin;
    if (!premier) r += ",";
    premier = false;
    r += OptionEnTexte(o);
    if (fin > o) r += ".." + OptionEnTexte(fin);
    o = fin;
  }
  return r + "]";
}

// ---------------------------------------------------------------------------
// Storage

namespace {
std::atomic<std::uint64_t> derniereIdentite{0};

struct TCacheListe {
  std::uint64_t stockage = 0;
  TObject* liste = nullptr;
};
thread_local TCacheListe cacheListe;
}  // namespace

TStockageObjetsADetruireParThread::TStockageObjetsADetruireParThread(TServiceBrevanor* proprietaire,
                                                                     bool proprietaireObjets)
    : TStockageObjetsParThread(proprietaire, proprietaireObjets), Identifiant(++derniereIdentite) {}

TObject* TStockageObjetsADetruireParThread::Donnees() {
  if (!DestructionCommencee && cacheListe.stockage == Identifiant) return cacheListe.liste;
  TObject* liste = TStockageObjetsParThread::Donnees();
  if (!DestructionCommencee) cacheListe = {Identifiant, liste};
  return liste;
}

// ---------------------------------------------------------------------------
// Service

bool TServiceRamasseMiettes::Ajouter(TObject* objet) {
  if (const TRef<ICollectable> c = Supports<ICollectable>(dynamic_cast<IInterface*>(objet)))
    c->SetCollecteActive(false);
  return TServiceObjets::Ajouter(objet);
}

TObject* TServiceRamasseMiettes::Traiter() {
  TListeObjetsInterfacable* liste = ListeObjets();
  // An object taken back while it is freed finds itself already out of the list.
  while (liste->Nombre() > 0) liste->Supprimer(liste->Nombre() - 1);
  return nullptr;
}

// ---------------------------------------------------------------------------
// Singleton

namespace {
std::mutex verrouCreation;
std::atomic<TServiceRamasseMiettes*> service{nullptr};
std::atomic<TStockageObjetsADetruireParThread*> stockage{nullptr};
}  // namespace

IService* TSingletonRamasseMiettes::GetService() {
  if (TServiceRamasseMiettes* s = service.load(std::memory_order_acquire)) return s;
  TServiceRamasseMiettes* s = nullptr;
  {
    std::lock_guard<std::mutex> verrou(verrouCreation);
    s = service.load(std::memory_order_acquire);
    if (s != nullptr) return s;
    auto* st = Creer<TStockageObjetsADetruireParThread>(nullptr, true);
    s = Creer<TServiceRamasseMiettes>("TSingletonRamasseMiettes", st);
    stockage.store(st, std::memory_order_release);
    service.store(s, std::memory_order_release);
  }
  TServicesApplication::Enregistrer(s, 0, 1, true);
  TClasseFinalisable::Enregistrer(ClasseStatique());
  return s;
}

bool TSingletonRamasseMiettes::Existe() { return service.load(std::memory_order_acquire) != nullptr; }

TStockageObjetsADetruireParThread* TSingletonRamasseMiettes::Stockage() {
  return stockage.load(std::memory_order_acquire);
}

void TSingletonRamasseMiettes::Finaliser() {
  TServiceRamasseMiettes* s = service.load(std::memory_order_acquire);
  if (s == nullptr) return;
  s->Executer();  // one last cycle in the finalising thread
  TStockageObjetsADetruireParThread* st = stockage.load(std::memory_order_acquire);
  if (st->NombreEntrees() > 1) {
    // Other threads still hold lists: try again in a later round.
    TClasseFinalisable::Enregistrer(ClasseStatique());
    return;
  }
  TServicesApplication::Retirer(s);
  {
    std::lock_guard<std::mutex> verrou(verrouCreation);
    service.store(nullptr, std::memory_order_release);
    stockage.store(nullptr, std::memory_order_release);
  }
  s->Free();
  st->Free();
}

}  // namespace brevanor
