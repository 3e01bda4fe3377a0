#pragma once
// The object model's root: TObject, metaclasses (one TClasse per class), GUIDs and
// the base interface. See docs/DESIGN.md.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brevanor {

// A GUID, parsed at compile time from its text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::uint8_t D4[8] = {};

  static constexpr TGUID Depuis(std::string_view t) {
    TGUID g;
    std::size_t i = t.size() > 0 && t[0] == '{' ? 1 : 0;
    auto hex = [&](int chiffres) {
      std::uint32_t v = 0;
      for (int k = 0; k < chiffres; ++k) {
        if (t[i] == '-') ++i;
        const char c = t[i++];
        v = v * 16 + static_cast<std::uint32_t>(c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10));
      }
      return v;
    };
    g.D1 = hex(8);
    g.D2 = static_cast<std::uint16_t>(hex(4));
    g.D3 = static_cast<std::uint16_t>(hex(4));
    for (auto& b : g.D4) b = static_cast<std::uint8_t>(hex(2));
    return g;
  }
  friend constexpr bool operator==(const TGUID& a, const TGUID& b) {
    if (a.D1 != b.D1 || a.D2 != b.D2 || a.D3 != b.D3) return false;
    for (int k = 0; k < 8; ++k)
      if (a.D4[k] != b.D4[k]) return false;
    return true;
  }
  std::string EnTexte() const;
};

constexpr std::int32_t S_OK = 0;
constexpr std::int32_t E_NOINTERFACE = static_cast<std::int32_t>(0x80004002u);

// The base interface: query, add reference, release. Interfaces derive from it
// virtually, so that an object has one IInterface whatever it implements.
struct IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{00000000-0000-0000-C000-000000000046}");
  virtual std::int32_t QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual std::int32_t _AddRef() = 0;
  virtual std::int32_t _Release() = 0;

 protected:
  ~IInterface() = default;
};

class TObject;
class TClasse;

// Kinds of published properties; the codes are written to streams.
enum TGenrePropriete : std::uint8_t {
  tkUnknown = 0, tkInteger = 1, tkChar = 2, tkEnumeration = 3, tkFloat = 4, tkString = 5, tkSet = 6,
  tkClass = 7, tkMethod = 8, tkWChar = 9, tkLString = 10, tkWString = 11, tkVariant = 12, tkArray = 13,
  tkRecord = 14, tkInterface = 15, tkInt64 = 16, tkDynArray = 17
};

// One published property that a class declares: name, declared type name, kind, the class
// of the object for tkClass, whether it is stored, and its index (-1: the next position).
struct TProprieteDeclaree {
  const char* nom;
  const char* nomDuType;
  TGenrePropriete genre;
  const TClasse& (*classe)();  // tkClass only; nil otherwise
  bool stocke;
  std::int32_t indice;
};

// One interface that a class declares: its GUID and how to reach it from the object.
struct TEntreeInterface {
  const TGUID* iid;
  void* (*obtenir)(TObject*);
};

// A class reference: name, parent, blank-instance factory and the interfaces the class
// itself declares. Classes with class-level virtual operations derive their metaclass
// from TClasse and add the operations there (see TClasseFinalisable). Metaclasses are
// constant-initialised: no code runs before main to build them.
class TClasse {
 public:
  using Fabrique = TObject* (*)();
  using Acces = const TClasse& (*)();
  constexpr TClasse(const char* nom, Acces parent, Fabrique fabrique, std::span<const TEntreeInterface> interfaces = {},
                    std::span<const TProprieteDeclaree> proprietes = {})
      : nom_(nom), parent_(parent), fabrique_(fabrique), interfaces_(interfaces), proprietes_(proprietes) {}
  TClasse(const TClasse&) = delete;
  TClasse& operator=(const TClasse&) = delete;
  // Metaclasses live for the whole program: trivially destroyed, never through this type.
  ~TClasse() = default;

  std::string_view Nom() const { return nom_; }
  const TClasse* Parent() const { return parent_ != nullptr ? &parent_() : nullptr; }
  bool HeriteDe(const TClasse& autre) const;
  // A blank instance (members at their defaults, no construction step run, reference
  // count held at 1 until ApresConstruction); nil for an abstract class.
  // Virtual, so that metaclasses are polymorphic (and can be asked their kind).
  virtual TObject* CreerVierge() const { return fabrique_ != nullptr ? fabrique_() : nullptr; }
  // A metaclass that makes its blank instances itself answers for them.
  virtual bool PeutCreerVierge() const { return fabrique_ != nullptr; }
  // The interface of this class or of an ancestor, reached on the object; nil when absent.
  void* TrouverInterface(TObject* objet, const TGUID& iid) const;
  // The published properties this class itself declares, in declaration order.
  std::span<const TProprieteDeclaree> ProprietesDeclarees() const { return proprietes_; }
  // Every published property, base classes first, in declaration order.
  std::vector<const TProprieteDeclaree*> ProprietesPubliees() const;

 private:
  const char* nom_;
  Acces parent_;
  Fabrique fabrique_;
  std::span<const TEntreeInterface> interfaces_;
  std::span<const TProprieteDeclaree> proprietes_;
};

// The platform's root object.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClasse& ClasseStatique();
  virtual const TClasse& Classe() const { return ClasseStatique(); }
  std::string_view NomClasse() const { return Classe().Nom(); }
  bool EstUn(const TClasse& c) const { return Classe().HeriteDe(c); }

  // The virtual construction step, run by Creer after the C++ constructor.
  virtual void Construire() {}
  // The after-construction step, run by Creer and by the stream reader.
  virtual void ApresConstruction() {}
  // The before-destruction step, run by Free.
  virtual void AvantDestruction() {}
  // Destroys the object: before-destruction step, then the destructor. The one way to
  // destroy an object through its root (the destructor is not public here).
  void Free();

 protected:
  virtual ~TObject() = default;
};

// Free of an object that may be nil.
inline void Liberer(TObject* o) {
  if (o != nullptr) o->Free();
}
template <class T>
void LibererEtNil(T*& o) {
  T* p = o;
  o = nullptr;
  Liberer(p);
}

// Owning pointer for objects that are destroyed through Free.
struct TLibereur {
  void operator()(TObject* o) const { Liberer(o); }
};
template <class T>
using TPossede = std::unique_ptr<T, TLibereur>;

// Two-phase creation: the constructor sets members, then the virtual construction step
// and the after-construction step run. A construction step that raises frees the object.
template <class T, class... A>
T* Creer(A&&... args) {
  TPossede<T> o(new T(std::forward<A>(args)...));
  o->Construire();
  T* p = o.release();
  p->ApresConstruction();
  return p;
}
template <class T, class... A>
TPossede<T> CreerPossede(A&&... args) {
  return TPossede<T>(Creer<T>(std::forward<A>(args)...));
}

namespace detail {
template <class T>
TObject* FabriqueVierge() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return new T();
  }
}
template <class T>
constexpr TClasse::Fabrique FabriqueDe() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return &FabriqueVierge<T>;
  }
}
template <class T, class I>
void* VersInterface(TObject* o) {
  return static_cast<I*>(static_cast<T*>(o));
}
}  // namespace detail

}  // namespace brevanor

// In a class body: declares the class's metaclass accessors. BV_CLASSE_META names the
// metaclass type when the class has class-level virtual operations. Classe() is defined
// with the metaclass in the source file: it is the class's key function, so that its
// virtual table is emitted there once and not in every unit that includes the header.
#define BV_CLASSE_META(T, Meta)                                           \
 public:                                                                  \
  static const Meta& ClasseStatique();                                    \
  const ::brevanor::TClasse& Classe() const override;

#define BV_CLASSE(T) BV_CLASSE_META(T, ::brevanor::TClasse)

namespace brevanor::detail {
template <class T, class... I>
struct InterfacesDe {
  static constexpr std::array<TEntreeInterface, sizeof...(I)> entrees{TEntreeInterface{&I::IID, &VersInterface<T, I>}...};
};
template <class T>
constexpr const TClasse& (*AccesParent())() {
  return [] () -> const TClasse& { return T::ClasseStatique(); };
}
}  // namespace brevanor::detail

// In a source file: defines the metaclass of T, child of Parent, with the interfaces
// that T itself declares (each an IXxx with a static IID), if any.
#define BV_DEFINIR_CLASSE_META(T, Parent, Meta, ...) \
  BV_DEFINIR_CLASSE_COMPLETE(T, Parent, Meta, (std::span<const ::brevanor::TProprieteDeclaree>{}) __VA_OPT__(, ) __VA_ARGS__)

#define BV_DEFINIR_CLASSE(T, Parent, ...) BV_DEFINIR_CLASSE_META(T, Parent, ::brevanor::TClasse __VA_OPT__(, ) __VA_ARGS__)

// Same, with the class's published properties: Proprietes names a constexpr array of
// TProprieteDeclaree defined before.
#define BV_DEFINIR_CLASSE_COMPLETE(T, Parent, Meta, Proprietes, ...)                              \
  const Meta& T::ClasseStatique() {                                                             \
    static constinit const Meta classe{#T, ::brevanor::detail::AccesParent<Parent>(),           \
                                       ::brevanor::detail::FabriqueDe<T>(),                     \
                                       ::brevanor::detail::InterfacesDe<T __VA_OPT__(, ) __VA_ARGS__>::entrees, \
                                       Proprietes};                                             \
    return classe;                                                                              \
  }                                                                                             \
  const ::brevanor::TClasse& T::Classe() const { return ClasseStatique(); }
