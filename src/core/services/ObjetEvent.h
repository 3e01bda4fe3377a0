#pragma once
// Publish and subscribe: a publisher keeps, for each subscribed object, the list of event
// identifiers it wants, and notifies an event to every subscriber interested in it, in a
// fixed order, until one of them stops the pass.
#include <cstdint>
#include <span>
#include <vector>

#include "containers/TemplateAssociation.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

using TypeEventId = std::int32_t;

// A list of event identifiers, in the order they were added.
struct TypeListeEventId {
  std::vector<TypeEventId> Ids;

  static TypeListeEventId DepuisEventId(TypeEventId id);
  static TypeListeEventId DepuisTableau(std::span<const TypeEventId> ids);
  static std::int32_t Nombre(const TypeListeEventId& liste);
  static bool Contient(const TypeListeEventId& liste, TypeEventId id);
  // A, then every identifier of B not yet in the result, in B's order.
  static TypeListeEventId Union(const TypeListeEventId& a, const TypeListeEventId& b);
  static bool Inclus(const TypeListeEventId& a, const TypeListeEventId& b);
  static bool Egales(const TypeListeEventId& a, const TypeListeEventId& b);
  static bool Differentes(const TypeListeEventId& a, const TypeListeEventId& b);
  static bool StrictementInclus(const TypeListeEventId& a, const TypeListeEventId& b);
};

// The list holding only -1, which stands for every event, and the empty list. Set by the
// start-up of this module.
extern TypeListeEventId TousLesEvenements;
extern TypeListeEventId AucunEvenement;

// Subscriber lists as values of an association: -1 when A is strictly included in B, 0
// when they are equal, else 1 (no total order: such an association keeps no value index).
struct TValeurListeEventId {
  using TypeValeur = TypeListeEventId;
  static int CompareValeur(const TypeListeEventId& a, const TypeListeEventId& b) {
    if (TypeListeEventId::StrictementInclus(a, b)) return -1;
    return TypeListeEventId::Egales(a, b) ? 0 : 1;
  }
};
// Subscribers by identity, in address order.
struct TCleObjet {
  using TypeCle = TObject*;
  static int CompareCle(TObject* a, TObject* b) {
    return detail::Comparer3(reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b));
  }
};

// Compiled once, in ObjetEvent.cpp.
extern template class TTemplateAssociation<TTraitsAssociation<TCleObjet, TValeurListeEventId>>;

class TAssociationObjetTypeListeEventId
    : public TTemplateAssociation<TTraitsAssociation<TCleObjet, TValeurListeEventId>> {
  BV_CLASSE(TAssociationObjetTypeListeEventId)

 public:
  TAssociationObjetTypeListeEventId() : TTemplateAssociation(AucunEvenement, true, false, false) {}
};

struct IObjetAbonnant : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2976B4CE-F0DA-4151-81AC-A00A6696ECA1}");
  virtual void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) = 0;
  virtual void Desabonner(TObject* abonne) = 0;
  virtual void Notifier(TypeEventId evenement, TObject* objet) = 0;
};

struct IObjetAbonne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{08E95E7E-B296-47C2-8EA9-AFB8DAEB133F}");
  virtual void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) = 0;
  virtual void SeDesabonner(IObjetAbonnant* editeur) = 0;
  virtual bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) = 0;
};

// A publisher. Subscribers are held by identity and not kept alive: a subscriber
// unsubscribes before it is destroyed.
class TObjetAbonnant : public TObjetInterfacable, public IObjetAbonnant {
  BV_CLASSE(TObjetAbonnant)

 public:
  explicit TObjetAbonnant(IInterface* controleur = nullptr) : TObjetInterfacable(controleur, false) {}
  ~TObjetAbonnant() override;

  // A new event identifier, from 1 upwards.
  static TypeEventId NouvelEventId();
  // The last identifier handed out (0 before the first).
  static TypeEventId DernierEventId();

  void Abonner(TObject* abonne, std::span<const TypeEventId> evenements) override;
  void Desabonner(TObject* abonne) override;
  void Notifier(TypeEventId evenement, TObject* objet) override;

  // The subscriptions, nil before the first one.
  const TAssociationObjetTypeListeEventId* GetAbonnements() const { return Abonnements.get(); }

 protected:
  TPossede<TAssociationObjetTypeListeEventId> Abonnements;
};

// A subscriber.
class TObjetAbonne : public TObjetInterfacable, public IObjetAbonne {
  BV_CLASSE(TObjetAbonne)

 public:
  using TObjetInterfacable::TObjetInterfacable;

  void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) override;
  void SeDesabonner(IObjetAbonnant* editeur) override;
  // True to let the pass go on to the next subscriber.
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override { return true; }
};

// A publisher that can also subscribe.
class TObjetEvent : public TObjetAbonnant, public IObjetAbonne {
  BV_CLASSE(TObjetEvent)

 public:
  using TObjetAbonnant::TObjetAbonnant;

  void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) override;
  void SeDesabonner(IObjetAbonnant* editeur) override;
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override { return true; }
};

// Start-up of the module: fixes TousLesEvenements and AucunEvenement.
void InitialiserObjetEvent();

}  // namespace brevanor
