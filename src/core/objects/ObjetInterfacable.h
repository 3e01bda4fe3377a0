#pragma once
// Interfaced objects: the root of the system's own classes, counted references and
// object lists that answer for a controlling object.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

class TCompteurPointeurs;

// A counted interface reference (intrusive): adds a reference when it takes a pointer,
// releases it when it lets it go.
template <class I>
class TRef {
 public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  TRef(I* p) : p_(p) {  // NOLINT: implicit, as an interface assignment
    if (p_ != nullptr) p_->_AddRef();
  }
  TRef(const TRef& o) : TRef(o.p_) {}
  TRef(TRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  TRef(const TRef<J>& o) : TRef(static_cast<I*>(o.Get())) {}
  ~TRef() { Reinitialiser(); }
  TRef& operator=(TRef o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  void Reinitialiser() {
    if (I* p = std::exchange(p_, nullptr)) p->_Release();
  }
  // Takes a pointer that already carries one reference for us (as QueryInterface gives).
  static TRef Adopter(I* p) {
    TRef r;
    r.p_ = p;
    return r;
  }
  I* Get() const { return p_; }
  I* operator->() const { return p_; }
  I& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  friend bool operator==(const TRef& a, const TRef& b) { return a.p_ == b.p_; }

 private:
  I* p_ = nullptr;
};

// Asks an object for an interface; the answer is a counted reference, nil when absent.
template <class I>
TRef<I> Supports(IInterface* objet) {
  void* p = nullptr;
  if (objet == nullptr || objet->QueryInterface(I::IID, &p) != S_OK) return {};
  return TRef<I>::Adopter(static_cast<I*>(p));
}

// Releases one reference through an interface pointer: the new count, or -1 through no
// object.
inline std::int32_t RelacherInterface(IInterface* i) { return i != nullptr ? i->_Release() : -1; }

class TObjetInterfacable : public TObject, public virtual IInterface {
  BV_CLASSE(TObjetInterfacable)

 public:
  explicit TObjetInterfacable(IInterface* controleur = nullptr, bool avecComptage = false)
      : Controleur(controleur), AvecComptage(avecComptage) {}
  ~TObjetInterfacable() override;

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override;
  std::int32_t _Release() override;

  // Turns reference counting on; an object that nothing references is destroyed at once.
  void ActiverComptageReferences();

  // The interface that the object (or its controller) answers, without taking a reference.
  void* InterfaceSansCompte(const TGUID& iid);
  template <class I>
  I* Comme() {
    return static_cast<I*>(InterfaceSansCompte(I::IID));
  }

  void ApresConstruction() override;
  void AvantDestruction() override;

  std::int32_t GetCompteurReferences() const { return CompteurReferences; }
  IInterface* GetControleur() const { return Controleur; }
  bool GetAvecComptage() const { return AvecComptage; }
  bool GetEnDestruction() const { return EnDestruction; }

 protected:
  // Interfaces that the object answers through a companion (a delegate), looked up when
  // its class declares none of that GUID; nil in the base.
  virtual void* InterfaceDeleguee(const TGUID& iid) { return nullptr; }

  // Held at 1 from allocation until the after-construction step, so that references taken
  // and released during construction (or while reading from a stream) cannot destroy it.
  std::int32_t CompteurReferences = 1;
  IInterface* Controleur = nullptr;  // not counted
  bool AvecComptage = false;
  bool EnDestruction = false;
};

// The interfaced object behind an interface reference, nil when it is not one of ours.
TObjetInterfacable* ObjetDe(IInterface* i);

// An object list that answers interface queries for a controlling object; it can own its
// objects. It is never reference counted: it is always freed explicitly.
class TListeObjetsInterfacable : public TObject, public virtual IInterface {
  BV_CLASSE(TListeObjetsInterfacable)

 public:
  explicit TListeObjetsInterfacable(bool proprietaireObjets = false, IInterface* controleur = nullptr);
  ~TListeObjetsInterfacable() override;

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return 1; }
  std::int32_t _Release() override { return 1; }

  int Nombre() const { return static_cast<int>(Objets.size()); }
  TObject* Element(int i) const { return Objets.at(static_cast<std::size_t>(i)); }
  int Ajouter(TObject* o);
  // The position of the object, -1 when absent; an indexed list answers its last position.
  int Indice(TObject* o) const;
  // Removes the entry; frees the object when the list owns its objects.
  void Supprimer(int i);
  // Takes the object out without freeing it; answers its old position or -1.
  int Extraire(TObject* o);
  void Vider();
  bool GetProprietaireObjets() const { return ProprietaireObjets; }
  void SetProprietaireObjets(bool v) { ProprietaireObjets = v; }
  // From now on the list keeps an index of its objects: whether an object is in it is
  // answered at once, and an object is looked for from the end of the list (the newest
  // first), so that a long list of objects enrolled and taken out in turn stays cheap.
  void Indexer();

 protected:
  std::vector<TObject*> Objets;
  std::unique_ptr<TCompteurPointeurs> Index;
  bool ProprietaireObjets = false;
  TRef<IInterface> Controleur;
};

// The interface I of an object, without taking a reference: nil when the object is nil or
// does not answer I. It is asked at every order of every behaviour, of objects of few kinds:
// the two casts are remembered by kind of object (the same answers as dynamic_cast).
template <class I>
I* InterfaceDe(TObject* objet) {
  if (auto* o = ConversionDynamique<TObjetInterfacable>(objet)) return o->Comme<I>();
  auto* i = ConversionDynamique<IInterface>(objet);
  void* p = nullptr;
  if (i == nullptr || i->QueryInterface(I::IID, &p) != S_OK) return nullptr;
  static_cast<I*>(p)->_Release();  // the lookup takes no reference of its own
  return static_cast<I*>(p);
}

}  // namespace brevanor
