#pragma once
// Trees: the node interface INoeud that a companion gives to any host object, and the
// serialisable tree node TArbre that owns its children.
#include <cstdint>

#include "containers/ArraysValeurs.h"
#include "core/objects/ObjetTemporaire.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Trace.h"

namespace brevanor {

class TCustomTraiterInstance;

// A node of a tree of interfaces. The arrays it answers are created for the caller and
// handed to the collector: the caller uses them and does not free them.
struct INoeud : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F0DEFB87-F937-4052-84A6-FE52FAA1B301}");
  virtual INoeud* GetParent() = 0;
  virtual void SetParent(INoeud* parent) = 0;
  virtual TArrayOfIInterface* Ascendants() = 0;
  virtual INoeud* Racine() = 0;
  virtual TArrayOfIInterface* Fils() = 0;
  virtual TArrayOfIInterface* Descendants() = 0;
  virtual TArrayOfIInterface* Feuilles() = 0;
  virtual std::int32_t NombreFils() = 0;
  virtual INoeud* GetFils(std::int32_t position) = 0;
  virtual void AjouterFils(INoeud* fils) = 0;
  virtual void RetirerFils(INoeud* fils) = 0;
};

// The node of an element of an interface array (nil when it is none).
INoeud* NoeudDe(const TRef<IInterface>& element);

// The children array of a node: destroying it detaches every child.
class TTableauNoeudsFils : public TArrayOfIInterface {
  BV_CLASSE(TTableauNoeudsFils)

 public:
  TTableauNoeudsFils() : TArrayOfIInterface(32, true, false, false) {}
  void AvantDestruction() override;
};

// Gives INoeud to a host, its controller: queries and counts go to the host.
class TDelegueNoeud : public TObjetInterfacable, public INoeud {
  BV_CLASSE(TDelegueNoeud)

 public:
  explicit TDelegueNoeud(IInterface* hote = nullptr) : TObjetInterfacable(hote, false) {}
  void AvantDestruction() override;

  INoeud* GetParent() override { return Parent.Get(); }
  void SetParent(INoeud* parent) override;
  TArrayOfIInterface* Ascendants() override;
  INoeud* Racine() override;
  TArrayOfIInterface* Fils() override;
  TArrayOfIInterface* Descendants() override;
  TArrayOfIInterface* Feuilles() override;
  std::int32_t NombreFils() override;
  INoeud* GetFils(std::int32_t position) override;
  void AjouterFils(INoeud* fils) override;
  void RetirerFils(INoeud* fils) override;

 private:
  INoeud* Soi() { return this; }
  TRef<INoeud> Parent;
  TTableauNoeudsFils* FilsNoeud = nullptr;
};

// A serialisable tree node that owns its children and writes itself with them.
class TArbre : public TCustomSerializable, public TTracableBloc {
  BV_CLASSE(TArbre)

 public:
  TArbre() = default;
  void Construire() override;
  void AvantDestruction() override;
  ~TArbre() override;

  virtual void SetParent(TArbre* parent) { Parent = parent; }
  // Appends a child; its position, or -1 when refused.
  virtual std::int32_t Ajouter(TArbre* enfant);
  // Takes a node of this subtree out of its parent (not freed); whether it is in the subtree.
  virtual bool Retirer(TArbre* noeud);
  bool Contient(TArbre* noeud);
  // Calls the treatment on each child in order; the first answer other than 0, else 0.
  std::int32_t ParcourirEnfants(TCustomTraiterInstance* traitement);

  TArbre* GetParent() const { return Parent; }
  std::int32_t NombreEnfants() const { return Enfants != nullptr ? Enfants->Nombre() : 0; }
  TArbre* Enfant(std::int32_t i) const { return static_cast<TArbre*>(Enfants->Element(i)); }

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  // The blocks of the children, in order.
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;

 protected:
  TPossede<TListeObjetsInterfacable> Enfants;
  TArbre* Parent = nullptr;
};

// A node handed to the collector while it is a root.
class TArbreTemporaire : public TArbre, public TTemporaireRamasse {
  BV_CLASSE(TArbreTemporaire)

 public:
  using TArbre::TArbre;
  ~TArbreTemporaire() override;
  void SetParent(TArbre* parent) override;
};

void InitialiserArbre();

}  // namespace brevanor
