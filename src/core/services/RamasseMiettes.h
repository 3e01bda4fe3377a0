#pragma once
// The collector of temporary objects: a service that frees, each time the application is
// idle, every object enrolled by its thread. Each thread enrols into its own list; the
// lists of threads that have ended are taken over by the collecting thread.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/EnsembleBits.h"
#include "core/objects/Trace.h"
#include "core/services/Services.h"

namespace brevanor {

class TResultat;

// Options of collection, a set of four flags held in one byte (bit N for option N).
enum TypeOptionCollecte : std::uint8_t {
  OC_Globale = 0,
  OC_AvecDestruction = 1,
  OC_AvecTrace = 2,
  OC_AvecMessage = 3,
};
using TypeOptionsCollecte = std::uint8_t;

constexpr TypeOptionsCollecte EnsembleOptions(std::initializer_list<TypeOptionCollecte> options) {
  return EnsembleDrapeaux<TypeOptionsCollecte>(options);
}

// The texts of the options of collection.
class TChaineCollectable : public TClasseNonInstanciable {
  BV_CLASSE(TChaineCollectable)

 public:
  // The name of the option, "Inconnu" for any other value.
  static std::string OptionEnTexte(int option);
  // The names of the options present, in order, between brackets; a run of two or more
  // consecutive options is written first..last: [OC_Globale,OC_AvecTrace..OC_AvecMessage].
  static std::string OptionsEnTexte(TypeOptionsCollecte options);
};

// An object that can release what it holds on demand.
struct ICollectable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}");
  virtual TypeOptionsCollecte GetOptions() = 0;
  virtual void SetOptions(TypeOptionsCollecte options) = 0;
  virtual bool GetCollecteActive() = 0;
  virtual void SetCollecteActive(bool active) = 0;
  virtual void AjouterOptions(TypeOptionsCollecte options) = 0;
  virtual void RetirerOptions(TypeOptionsCollecte options) = 0;
  virtual void Collecter(TypeOptionsCollecte options, TResultat*& resultat) = 0;
};

// A list of objects (collectables too) that release what they hold on demand. Collecter
// goes down to every element with the options that the list and the demand share, and
// gathers the elements' errors under one; what each option means belongs to descendants.
// ITracable is answered by a trace delegate made on first demand.
class TCustomCollectable : public TListeObjetsInterfacable, public ICollectable {
  BV_CLASSE(TCustomCollectable)

 public:
  using TSurChangementCollecteActive = std::function<void(ICollectable* collectable)>;
  using TSurErreurCollecte = std::function<void(ICollectable* collectable, TResultat* resultat)>;
  static constexpr TypeOptionsCollecte OptionsParDefaut = EnsembleOptions({OC_Globale, OC_AvecTrace, OC_AvecMessage});

  explicit TCustomCollectable(bool proprietaireObjets = false, IInterface* controleur = nullptr)
      : TListeObjetsInterfacable(proprietaireObjets, controleur) {}
  ~TCustomCollectable() override;

  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;

  TypeOptionsCollecte GetOptions() override { return Options; }
  void SetOptions(TypeOptionsCollecte options) override { Options = options; }
  bool GetCollecteActive() override { return CollecteActive; }
  // A change of value is announced by SurChangementCollecteActive.
  void SetCollecteActive(bool active) override;
  // The options gain (lose) the set, and so does every element.
  void AjouterOptions(TypeOptionsCollecte options) override;
  void RetirerOptions(TypeOptionsCollecte options) override;
  // Nothing while the collection is off or when the demand shares no option with the list.
  // Otherwise every element collects with the shared options; the errors they answer are
  // gathered under the result (made when it is nil), then SurErreurCollecte is told.
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;

  // The trace: "Options" and "CollecteActive", then the elements' traces.
  virtual std::string TracerProprietes(TCustomTraceur* traceur);
  virtual std::string TracerContenu(bool detaille, TCustomTraceur* traceur);
  virtual std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr);
  virtual std::string EnTexte();
  bool GetTraceActive() { return DelegueTrace()->GetTraceActive(); }
  void SetTraceActive(bool v) { DelegueTrace()->SetTraceActive(v); }
  // The delegate that answers ITracable for the list.
  TCustomTracable* DelegueTrace();

  const TSurChangementCollecteActive& GetSurChangementCollecteActive() const { return SurChangementCollecteActive; }
  void SetSurChangementCollecteActive(TSurChangementCollecteActive v) { SurChangementCollecteActive = std::move(v); }
  const TSurErreurCollecte& GetSurErreurCollecte() const { return SurErreurCollecte; }
  void SetSurErreurCollecte(TSurErreurCollecte v) { SurErreurCollecte = std::move(v); }

 protected:
  TPossede<TCustomTracable> FDelegueTrace;
  bool CollecteActive = true;
  TSurChangementCollecteActive SurChangementCollecteActive;
  TSurErreurCollecte SurErreurCollecte;
  TypeOptionsCollecte Options = OptionsParDefaut;
};

// The collector's storage: one owning object list per thread; the calling thread's list is
// kept in a thread-local variable while the storage is alive.
class TStockageObjetsADetruireParThread : public TStockageObjetsParThread {
  BV_CLASSE(TStockageObjetsADetruireParThread)

 public:
  explicit TStockageObjetsADetruireParThread(TServiceBrevanor* proprietaire = nullptr, bool proprietaireObjets = true);
  TObject* Donnees() override;
  // An indexed list: enrolling and taking out stay cheap however many objects wait.
  TObject* CreerDonnees() override;

 private:
  // Tells this storage from any earlier one in the thread-local variable.
  std::uint64_t Identifiant;
};

// The collector service.
class TServiceRamasseMiettes : public TServiceObjets {
  BV_CLASSE(TServiceRamasseMiettes)

 public:
  using TServiceObjets::TServiceObjets;
  // A collectable waiting for destruction no longer collects.
  bool Ajouter(TObject* objet) override;
  // The calling thread's objects waiting for destruction.
  int Nombre() { return ListeObjets()->Nombre(); }
  // Frees the calling thread's objects beyond the first n, last enrolled first (objects
  // enrolled meanwhile included).
  void LibererAuDela(int n);

 protected:
  // Frees the calling thread's objects, last enrolled first, until the list is empty
  // (objects enrolled meanwhile included).
  TObject* Traiter() override;
};

// The collector's singleton: created on first use, registered with the application's
// services (group 0, priority 1, active) and finalised at program end.
class TSingletonRamasseMiettes : public TSingletonServiceObjets {
  BV_CLASSE_SINGLETON(TSingletonRamasseMiettes, TSingletonServiceObjetsMeta)

 public:
  static IService* GetService();
  static void Finaliser();
  // The collector exists (it was used and not finalised since).
  static bool Existe();
  // The calling thread's collector storage, nil when there is no collector.
  static TStockageObjetsADetruireParThread* Stockage();
};

// The temporary objects that the calling thread makes during a piece of work, freed when the
// work is over without waiting for the application's idle cycle (a headless series of
// calculations has none): the scope marks the thread's waiting objects when it is made, and
// Liberer frees those enrolled since that are still waiting, the newest first. The objects
// that waited before the mark are left to the collector.
class TPorteeTemporaires {
 public:
  TPorteeTemporaires();
  TPorteeTemporaires(const TPorteeTemporaires&) = delete;
  TPorteeTemporaires& operator=(const TPorteeTemporaires&) = delete;
  void Liberer();

 private:
  int Marque = 0;
};

// Installs the collector of each thread as the one temporary objects are handed to.
void InitialiserRamasseMiettes();

}  // namespace brevanor
