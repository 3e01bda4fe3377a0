#pragma once
// The application's services that the data layers ask for, held in one object made by the
// program (and by each test): the open bases by number (made on first use by the factory the
// context is given), the current base number and its stack, the effective date, the
// journal-suspension query, and the lock level and interrupted-read flag of the control
// module. Nothing of it is global: two contexts side by side never meet.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace brevanor {

class TNetBase;
class TContexteApplication;

// Makes the base of a number for the context (nil when it cannot).
using TFabriqueBase = std::function<TNetBase*(TContexteApplication& contexte, std::int32_t numero)>;

class TContexteApplication {
 public:
  explicit TContexteApplication(TFabriqueBase fabrique = {});
  // Frees the bases the factory made, last made first; the others are only forgotten.
  ~TContexteApplication();
  TContexteApplication(const TContexteApplication&) = delete;
  TContexteApplication& operator=(const TContexteApplication&) = delete;

  void DefinirFabrique(TFabriqueBase fabrique) { Fabrique = std::move(fabrique); }
  // The base of that number, made by the factory on first use (and then owned here); nil
  // when there is none and no factory makes one.
  TNetBase* BaseParNumero(std::int32_t numero);
  // The base of that number when one is registered; never makes one.
  TNetBase* BaseExistante(std::int32_t numero) const;
  bool BaseExiste(std::int32_t numero) const { return BaseExistante(numero) != nullptr; }
  // A base made elsewhere registers under its number (replacing the former one, not
  // freed); it takes itself out when it is freed.
  void InscrireBase(TNetBase* base);
  void RetirerBase(TNetBase* base);

  std::int32_t NumeroBaseCourante() const { return NumeroCourant; }
  void DefinirNumeroBaseCourante(std::int32_t numero) { NumeroCourant = numero; }
  TNetBase* BaseCourante() const { return BaseExistante(NumeroCourant); }
  // Work on another base: its number becomes current; the former one is given back by the pop.
  void EmpilerBaseCourante(std::int32_t numero);
  // False, the current number unchanged, when the stack is empty.
  bool DepilerBaseCourante();
  std::size_t ProfondeurPile() const { return Pile.size(); }

  // A date of plus infinity is the current date and time (Maintenant); any other is returned as it is.
  double DateEffective(double date) const;
  // The current date and time (days since 1899-12-30, local time) from the context's clock:
  // the system's unless one was set (tests set a fixed one; an empty clock gives back the system's).
  double Maintenant() const;
  void DefinirHorloge(std::function<double()> horloge) { Horloge = std::move(horloge); }
  // Milliseconds of a steady clock, for time limits (never set back with the date): the
  // system's unless one was set (tests set their own).
  std::uint64_t MillisecondesStables() const;
  void DefinirHorlogeStable(std::function<std::uint64_t()> horloge) { HorlogeStable = std::move(horloge); }
  // Journaling is never suspended in this program.
  bool JournalisationSuspendue() const { return false; }

  // The control module's lock level and the flag of a read interrupted by the user.
  std::uint8_t GetNiveauVerrou() const { return NiveauVerrou; }
  void SetNiveauVerrou(std::uint8_t niveau) { NiveauVerrou = niveau; }
  bool GetLectureInterrompue() const { return LectureInterrompue; }
  void SetLectureInterrompue(bool v) { LectureInterrompue = v; }

  // What a layer above keeps in the context under a key of its own (an address of its
  // own); owned here and freed with the context, after its bases. A lookup reads slots by
  // the key's address that only DefinirExtension writes: it writes nothing itself, as a read
  // of the tree did. A replaced extension is freed once the lookup gives the new one.
  struct IExtension {
    virtual ~IExtension() = default;
  };
  IExtension* Extension(const void* cle) const;
  void DefinirExtension(const void* cle, std::unique_ptr<IExtension> extension);

 private:
  TFabriqueBase Fabrique;
  std::map<std::int32_t, TNetBase*> Bases;  // not owned, but those of Possedees
  std::vector<TNetBase*> Possedees;          // made by the factory
  std::int32_t NumeroCourant = 0;
  std::vector<std::int32_t> Pile;
  std::uint8_t NiveauVerrou = 0;
  bool LectureInterrompue = false;
  // Every non-nil key of Extensions with its extension (nil where it holds none), in open
  // addressing by the key's address: a power of two of slots, at least twice the keys (never
  // full, so that a search ends at an empty slot), none before the first extension; declared
  // before Extensions, so that they outlast its extensions' destructors.
  struct TCaseExtension {
    const void* Cle = nullptr;  // nil: an empty slot
    IExtension* Extension = nullptr;
  };
  std::vector<TCaseExtension> Cases;
  unsigned DecalageCases = 64;  // 64 less the number of bits of a slot's number
  std::size_t CaseDe(const void* cle) const;
  std::map<const void*, std::unique_ptr<IExtension>> Extensions;
  std::function<double()> Horloge;
  std::function<std::uint64_t()> HorlogeStable;
};

// Makes a base number current in a context for a scope and gives the former one back.
class TBaseCouranteTemporaire {
 public:
  TBaseCouranteTemporaire(TContexteApplication* contexte, std::int32_t numero) : Contexte(contexte) {
    if (Contexte != nullptr) Contexte->EmpilerBaseCourante(numero);
  }
  ~TBaseCouranteTemporaire() {
    if (Contexte != nullptr) (void)Contexte->DepilerBaseCourante();  // pushed by the constructor
  }
  TBaseCouranteTemporaire(const TBaseCouranteTemporaire&) = delete;
  TBaseCouranteTemporaire& operator=(const TBaseCouranteTemporaire&) = delete;

 private:
  TContexteApplication* Contexte;
};

// A layer's state for each base of a context, kept as one extension under the address of a
// key of the layer's own (`const char cleX = 0;` in the layer's source):
//   `TEtatsParBase<T>::Obtenir(contexte, &cleX, numero)` gives the base's state, made when
//   missing; `Trouver` gives nullptr instead (and makes nothing); `Retirer` forgets it.
template <class T>
struct TEtatsParBase : TContexteApplication::IExtension {
  TEtatsParBase() = default;
  TEtatsParBase(const TEtatsParBase&) = delete;
  TEtatsParBase& operator=(const TEtatsParBase&) = delete;

  // The states by base number, to read: a state is put in by Obtenir and taken out by Retirer.
  const std::map<std::int32_t, T>& Etats() const { return ParBase; }

  // The context's store; nullptr when it has none and `creer` is false.
  static TEtatsParBase* De(TContexteApplication& contexte, const void* cle, bool creer) {
    auto* etats = static_cast<TEtatsParBase*>(contexte.Extension(cle));
    if (etats == nullptr && creer) {
      auto nouveaux = std::make_unique<TEtatsParBase>();
      etats = nouveaux.get();
      contexte.DefinirExtension(cle, std::move(nouveaux));
    }
    return etats;
  }
  static T* Trouver(TContexteApplication& contexte, const void* cle, std::int32_t base) {
    TEtatsParBase* etats = De(contexte, cle, false);
    if (etats == nullptr) return nullptr;
    if (etats->Dernier != nullptr && etats->NumeroDernier == base) return etats->Dernier;
    // Read only: a search that writes nothing, as before the state given last was kept.
    const auto it = etats->ParBase.find(base);
    return it != etats->ParBase.end() ? &it->second : nullptr;
  }
  static T& Obtenir(TContexteApplication& contexte, const void* cle, std::int32_t base) {
    auto* etats = static_cast<TEtatsParBase*>(contexte.Extension(cle));
    if (etats != nullptr && etats->Dernier != nullptr && etats->NumeroDernier == base) [[likely]]
      return *etats->Dernier;
    return ObtenirDansLaTable(contexte, cle, base);
  }
  static void Retirer(TContexteApplication& contexte, const void* cle, std::int32_t base) {
    if (TEtatsParBase* etats = De(contexte, cle, false)) {
      if (etats->NumeroDernier == base) etats->Dernier = nullptr;
      etats->ParBase.erase(base);
    }
  }

  // For a store of services installed from outside (pointers, not owned): `Installe` gives
  // the base's, nullptr when none is; `Installer` puts one in, and nullptr takes it out.
  static T Installe(TContexteApplication& contexte, const void* cle, std::int32_t base)
    requires std::is_pointer_v<T>
  {
    T* v = Trouver(contexte, cle, base);
    return v != nullptr ? *v : nullptr;
  }
  static void Installer(TContexteApplication& contexte, const void* cle, std::int32_t base, T services)
    requires std::is_pointer_v<T>
  {
    if (services == nullptr)
      Retirer(contexte, cle, base);
    else
      Obtenir(contexte, cle, base) = services;
  }

 private:
  // The states by base number. A state is taken out only through Retirer (which forgets the
  // one given last), never erased from the map directly: the map is its own.
  std::map<std::int32_t, T> ParBase;

  // Obtenir for another base than the last one given (or a store still to make): the map's
  // state, made when missing, kept as the last one given.
  [[gnu::noinline]] static T& ObtenirDansLaTable(TContexteApplication& contexte, const void* cle, std::int32_t base) {
    TEtatsParBase* etats = De(contexte, cle, true);
    T& etat = etats->ParBase[base];
    etats->NumeroDernier = base;
    etats->Dernier = &etat;
    return etat;
  }

  // The state Obtenir gave last (nil when none, or once Retirer took it out) and its base's
  // number: a map's element keeps its address until it is erased, so a state asked for again
  // for the same base is that one, without the map's search.
  T* Dernier = nullptr;
  std::int32_t NumeroDernier = 0;
};

// A base's service kept in its layer's state (a `TEtatsParBase` entry): made once over the
// context and the base's number, then given to the base's slot while that slot is empty.
template <class Service, class Interface>
void InstallerServiceParBase(std::unique_ptr<Service>& garde, Interface*& emplacement, TContexteApplication& contexte,
                             std::int32_t numero) {
  if (!garde) garde = std::make_unique<Service>(contexte, numero);
  if (emplacement == nullptr) emplacement = garde.get();
}

}  // namespace brevanor
