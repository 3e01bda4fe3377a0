#include "core/services/ObjetEvent.h"

#include <algorithm>
#include <array>

#include "core/objects/ConversionDynamique.h"

namespace brevanor {

template class TTemplateAssociation<TTraitsAssociation<TCleObjet, TValeurListeEventId>>;

BV_DEFINIR_CLASSE(TAssociationObjetTypeListeEventId, TObjetInterfacable)
BV_DEFINIR_CLASSE(TObjetAbonnant, TObjetInterfacable, IObjetAbonnant)
BV_DEFINIR_CLASSE(TObjetAbonne, TObjetInterfacable, IObjetAbonne)
BV_DEFINIR_CLASSE(TObjetEvent, TObjetAbonnant, IObjetAbonne)

constinit TypeListeEventId TousLesEvenements{};
constinit TypeListeEventId AucunEvenement{};

namespace {
TypeEventId compteurEventId = 0;
}  // namespace

void InitialiserObjetEvent() {
  TousLesEvenements = TypeListeEventId::DepuisEventId(-1);
  AucunEvenement = TypeListeEventId{};
}

// ---------------------------------------------------------------------------
// Lists of event identifiers

TypeListeEventId TypeListeEventId::DepuisEventId(TypeEventId id) { return TypeListeEventId{{id}}; }

TypeListeEventId TypeListeEventId::DepuisTableau(std::span<const TypeEventId> ids) {
  return TypeListeEventId{std::vector<TypeEventId>(ids.begin(), ids.end())};
}

std::int32_t TypeListeEventId::Nombre(const TypeListeEventId& liste) {
  return static_cast<std::int32_t>(liste.Ids.size());
}

bool TypeListeEventId::Contient(const TypeListeEventId& liste, TypeEventId id) {
  return std::find(liste.Ids.begin(), liste.Ids.end(), id) != liste.Ids.end();
}

TypeListeEventId TypeListeEventId::Union(const TypeListeEventId& a, const TypeListeEventId& b) {
  TypeListeEventId r = a;
  for (TypeEventId id : b.Ids)
    if (!Contient(r, id)) r.Ids.push_back(id);
  return r;
}

bool TypeListeEventId::Inclus(const TypeListeEventId& a, const TypeListeEventId& b) {
  return std::all_of(a.Ids.begin(), a.Ids.end(), [&](TypeEventId id) { return Contient(b, id); });
}

bool TypeListeEventId::Egales(const TypeListeEventId& a, const TypeListeEventId& b) {
  return a.Ids.size() == b.Ids.size() && Inclus(a, b);
}

bool TypeListeEventId::Differentes(const TypeListeEventId& a, const TypeListeEventId& b) { return !Egales(a, b); }

bool TypeListeEventId::StrictementInclus(const TypeListeEventId& a, const TypeListeEventId& b) {
  return Inclus(a, b) && Differentes(a, b);
}

// ---------------------------------------------------------------------------
// Publisher

TObjetAbonnant::~TObjetAbonnant() = default;

TypeEventId TObjetAbonnant::NouvelEventId() { return ++compteurEventId; }

TypeEventId TObjetAbonnant::DernierEventId() { return compteurEventId; }

void TObjetAbonnant::Abonner(TObject* abonne, std::span<const TypeEventId> evenements) {
  const TypeListeEventId nouveaux = TypeListeEventId::DepuisTableau(evenements);
  if (Abonnements == nullptr) Abonnements.reset(Creer<TAssociationObjetTypeListeEventId>());
  const TypeListeEventId actuels = Abonnements->Valeur(abonne);
  // A subscriber to every event that names given events receives only those from then on.
  if (TypeListeEventId::Differentes(actuels, TousLesEvenements))
    Abonnements->Affecter(abonne, TypeListeEventId::Union(actuels, nouveaux));
  else
    Abonnements->Affecter(abonne, nouveaux);
}

void TObjetAbonnant::Desabonner(TObject* abonne) {
  if (Abonnements != nullptr) Abonnements->Affecter(abonne, AucunEvenement);
}

void TObjetAbonnant::Notifier(TypeEventId evenement, TObject* objet) {
  if (Abonnements == nullptr) return;
  // The pass works on the subscribers collected first: subscriptions changed by a
  // subscriber take effect from the next pass on.
  // The usual few on the stack, more in a list; the pairs are read in key order where the
  // association keeps them, with no call made for each.
  struct {
    std::array<TObject*, 16> Premiers;
    std::size_t Nombre = 0;
    std::vector<TObject*> Suivants;
  } vus;
  const TAssociationObjetTypeListeEventId& abonnements = *Abonnements;
  // A list equals the one of every event only when it holds as many identifiers; two lists of
  // one identifier each are equal when that identifier is.
  const std::vector<TypeEventId>& tous = TousLesEvenements.Ids;
  const auto deTous = [&tous](const TypeListeEventId& liste) {
    if (liste.Ids.size() != tous.size()) return false;
    return tous.size() == 1 ? liste.Ids[0] == tous[0] : TypeListeEventId::Egales(liste, TousLesEvenements);
  };
  for (std::int32_t i = 0, n = abonnements.GetNombre(); i < n; ++i) {
    const TypeListeEventId& liste = abonnements.ValeurALaPosition(i);
    if (!TypeListeEventId::Contient(liste, evenement) && !deTous(liste)) continue;
    TObject* abonne = abonnements.Cle(i);
    if (vus.Nombre < vus.Premiers.size())
      vus.Premiers[vus.Nombre++] = abonne;
    else
      vus.Suivants.push_back(abonne);
  }
  for (std::size_t i = 0; i < vus.Nombre + vus.Suivants.size(); ++i) {
    TObject* abonne = i < vus.Nombre ? vus.Premiers[i] : vus.Suivants[i - vus.Nombre];
    // Subscribers are of few kinds: the cast is remembered by kind.
    const TRef<IObjetAbonne> a = Supports<IObjetAbonne>(ConversionDynamique<IInterface>(abonne));
    if (!a) continue;
    if (!a->Notification(this, evenement, objet)) break;
  }
}

// ---------------------------------------------------------------------------
// Subscribers

namespace {

// The publisher is held for the duration of the call only.
void SAbonnerA(TObject* abonne, IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) {
  const TRef<IObjetAbonnant> e(editeur);
  if (e) e->Abonner(abonne, evenements);
}

void SeDesabonnerDe(TObject* abonne, IObjetAbonnant* editeur) {
  const TRef<IObjetAbonnant> e(editeur);
  if (e) e->Desabonner(abonne);
}

}  // namespace

void TObjetAbonne::SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) {
  SAbonnerA(this, editeur, evenements);
}

void TObjetAbonne::SeDesabonner(IObjetAbonnant* editeur) { SeDesabonnerDe(this, editeur); }

void TObjetEvent::SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) {
  SAbonnerA(this, editeur, evenements);
}

void TObjetEvent::SeDesabonner(IObjetAbonnant* editeur) { SeDesabonnerDe(this, editeur); }

}  // namespace brevanor
