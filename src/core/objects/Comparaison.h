#pragma once
// Comparable objects, static helper classes and classes with class-level data that is
// cleaned up at program end.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

struct IComparable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual std::int32_t ComparerA(TObject* autre, std::intptr_t contexte) = 0;
};

class TCustomComparable : public TObjetInterfacable, public IComparable {
  BV_CLASSE(TCustomComparable)

 public:
  using TObjetInterfacable::TObjetInterfacable;
  // IComparable of A with B when both offer it; otherwise the order of their identities.
  static std::int32_t Comparer(TObject* a, TObject* b, std::intptr_t contexte);
};

// Base of the static helper classes: class operations only, never instantiated.
class TClasseNonInstanciable : public TObject {
  BV_CLASSE(TClasseNonInstanciable)

 protected:
  TClasseNonInstanciable() = default;
};

// Metaclass of the finalisable classes: their class-level clean-up.
class TClasseFinalisableMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual void Finaliser() const {}
};

// Metaclass of one finalisable class T, forwarding to T::Finaliser().
template <class T>
class TMetaFinalisable : public TClasseFinalisableMeta {
 public:
  using TClasseFinalisableMeta::TClasseFinalisableMeta;
  void Finaliser() const override { T::Finaliser(); }
};

class TClasseFinalisable : public TClasseNonInstanciable {
  BV_CLASSE_META(TClasseFinalisable, TClasseFinalisableMeta)

 public:
  // Appends the class to the list of classes to finalise (once).
  static void Enregistrer(const TClasseFinalisableMeta& classe);
  static bool EstEnregistree(const TClasseFinalisableMeta& classe);
  // Finalises the registered classes in registration order; a class registered by a
  // finaliser is finalised in its turn; at most N + 101 finaliser calls.
  static void FinaliserClasses();
};

// The lock under which every shared object of the process is made (recursive: making one
// may make another on the same thread).
std::recursive_mutex& VerrouSingletons();

// The one way to hold a shared object of the process (a singleton): made on first use
// under VerrouSingletons, its finalisable class registered then; read without the lock
// once made. Retirer hands it back for freeing (at finalisation).
template <class T>
class TSingleton {
 public:
  template <class F>
  T* Obtenir(const TClasseFinalisableMeta& classe, F&& fabrique) {
    if (T* p = objet_.load(std::memory_order_acquire)) return p;
    const std::lock_guard<std::recursive_mutex> verrou(VerrouSingletons());
    if (T* p = objet_.load(std::memory_order_acquire)) return p;
    T* p = fabrique();
    objet_.store(p, std::memory_order_release);
    TClasseFinalisable::Enregistrer(classe);
    return p;
  }
  T* Existant() const { return objet_.load(std::memory_order_acquire); }
  T* Retirer() {
    const std::lock_guard<std::recursive_mutex> verrou(VerrouSingletons());
    return objet_.exchange(nullptr, std::memory_order_acq_rel);
  }

 private:
  std::atomic<T*> objet_{nullptr};
};

// In a class body of a finalisable class: declares its metaclass.
#define BV_CLASSE_FINALISABLE(T)                                        \
 public:                                                                \
  using TMeta = ::brevanor::TMetaFinalisable<T>;                        \
  BV_CLASSE_META(T, TMeta)

// Announces a module's initialisation or finalisation ("Initialisation du module X.").
// It does nothing unless a diagnosis hook is set.
void TracerModule(const std::string& message);
using TCrochetTracerModule = void (*)(const std::string&);
void FixerCrochetTracerModule(TCrochetTracerModule crochet);

}  // namespace brevanor
