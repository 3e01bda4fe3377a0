/*
 * Answers interface queries and counts references for objects that may stand under a controller.
 * With a controller, TObjetInterfacable passes it both the query and the count; without one it
 * asks its class, then its delegate, and frees itself when counting is on and the count falls to
 * 0. The list forwards queries likewise but counts nothing, and updates its optional index with
 * each entry added or removed.
 */
#include "core/objects/ObjetInterfacable.h"

#include <algorithm>

#include "core/objects/EnsemblePointeurs.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TObjetInterfacable, TObject, IInterface)
BV_DEFINIR_CLASSE(TListeObjetsInterfacable, TObject, IInterface)

TObjetInterfacable::~TObjetInterfacable() { Controleur = nullptr; }

std::int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (Controleur != nullptr) return Controleur->QueryInterface(iid, obj);
  void* p = Classe().TrouverInterface(this, iid);
  if (p == nullptr) {
    p = InterfaceDeleguee(iid);
    if (p == nullptr) {
      if (obj != nullptr) *obj = nullptr;
      return E_NOINTERFACE;
    }
  }
  // A delegate counts its references through its controller, this object.
  _AddRef();
  if (obj != nullptr) *obj = p;
  return S_OK;
}

void* TObjetInterfacable::InterfaceSansCompte(const TGUID& iid) {
  if (Controleur != nullptr) {
    if (TObjetInterfacable* c = ObjetDe(Controleur)) return c->InterfaceSansCompte(iid);
    void* p = nullptr;
    if (Controleur->QueryInterface(iid, &p) != S_OK) return nullptr;
    // A foreign controller: the reference it gave is handed back at once.
    static_cast<IInterface*>(Controleur)->_Release();
    return p;
  }
  void* p = Classe().TrouverInterface(this, iid);
  return p != nullptr ? p : InterfaceDeleguee(iid);
}

std::int32_t TObjetInterfacable::_AddRef() {
  if (Controleur != nullptr) return Controleur->_AddRef();
  return ++CompteurReferences;
}

std::int32_t TObjetInterfacable::_Release() {
  if (Controleur != nullptr) return Controleur->_Release();
  // Kept in a local because Free may destroy the object, and the member with it. During
  // construction the count starts at 1, so a reference taken and dropped goes 1, 2, 1 and does not
  // reach Free.
  const std::int32_t n = --CompteurReferences;
  if (AvecComptage && n == 0) Free();
  return n;
}

void TObjetInterfacable::ActiverComptageReferences() {
  AvecComptage = true;
  if (Controleur == nullptr && CompteurReferences == 0) Free();
}

// Lowers the count directly: going through _Release would free a counted object that nobody has
// referenced yet.
void TObjetInterfacable::ApresConstruction() { --CompteurReferences; }

void TObjetInterfacable::AvantDestruction() {
  EnDestruction = true;
  // With counting off, a reference taken and dropped from here on can bring the count back to 0
  // without calling Free again.
  AvecComptage = false;
}

TObjetInterfacable* ObjetDe(IInterface* i) { return ConversionDynamique<TObjetInterfacable>(i); }

TListeObjetsInterfacable::TListeObjetsInterfacable(bool proprietaireObjets, IInterface* controleur)
    : ProprietaireObjets(proprietaireObjets), Controleur(controleur) {}

TListeObjetsInterfacable::~TListeObjetsInterfacable() {
  // Released first, so that an object freed by Vider that queries the list gets the list's own
  // answer, not the controller's.
  Controleur.Reinitialiser();
  Vider();
}

std::int32_t TListeObjetsInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (Controleur) return Controleur->QueryInterface(iid, obj);
  void* p = Classe().TrouverInterface(this, iid);
  if (obj != nullptr) *obj = p;
  return p != nullptr ? S_OK : E_NOINTERFACE;
}

int TListeObjetsInterfacable::Ajouter(TObject* o) {
  Objets.push_back(o);
  if (Index) Index->Ajouter(o);
  return Nombre() - 1;
}

int TListeObjetsInterfacable::Indice(TObject* o) const {
  if (Index) {
    if (!Index->Contient(o)) return -1;
    // In a list holding a, b, a, this search answers 2 for a; the unindexed search below answers
    // 0.
    const auto it = std::find(Objets.rbegin(), Objets.rend(), o);
    return static_cast<int>(Objets.rend() - it) - 1;
  }
  const auto it = std::find(Objets.begin(), Objets.end(), o);
  return it == Objets.end() ? -1 : static_cast<int>(it - Objets.begin());
}

void TListeObjetsInterfacable::Supprimer(int i) {
  // Throws std::out_of_range for a bad index, negative ones included, before anything has changed.
  TObject* o = Objets.at(static_cast<std::size_t>(i));
  Objets.erase(Objets.begin() + i);
  if (Index) Index->Retirer(o);
  if (ProprietaireObjets) Liberer(o);
}

int TListeObjetsInterfacable::Extraire(TObject* o) {
  const int i = Indice(o);
  if (i >= 0) {
    Objets.erase(Objets.begin() + i);
    if (Index) Index->Retirer(o);
  }
  return i;
}

void TListeObjetsInterfacable::Vider() {
  // Emptiness is tested again after each object, and its entry is already out when it is freed, so
  // the loop stays valid if a destructor adds or extracts entries.
  while (!Objets.empty()) {
    TObject* o = Objets.back();
    Objets.pop_back();
    if (Index) Index->Retirer(o);
    if (ProprietaireObjets) Liberer(o);
  }
}

void TListeObjetsInterfacable::Indexer() {
  if (Index) return;
  Index = std::make_unique<TCompteurPointeurs>();
  for (TObject* o : Objets) Index->Ajouter(o);
}

}  // namespace brevanor
