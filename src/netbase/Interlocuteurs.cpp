/*
 * Links each interlocutor to the type that owns it and sends its orders either to a stored
 * behaviour or to its connection. The shared state is one registry, built by the first
 * TypeDeClasse call and released by Finaliser. A type has to be in that registry before its
 * interlocutors are constructed, because Construire looks it up there by class name. Network calls
 * first ask whether the connection is up, then forward through the same interface this class
 * implements. Transactions go from the type to those of its connectors that support them, and the
 * serialised form lives from ValiderTransaction to FinTransaction.
 */
#include "netbase/Interlocuteurs.h"

#include <algorithm>
#include <string>

#include "netbase/Ordres.h"
#include "core/objects/ConversionDynamique.h"

namespace brevanor {

BV_DEFINIR_TABLEAU(IConnecteurDeDonnee, TMethodesIConnecteurDeDonnee)

BV_DEFINIR_CLASSE(TInterlocuteur, TObjetInterfacable)
BV_DEFINIR_CLASSE(TInterlocuteurReseau, TInterlocuteur, IComportementEnvoiRequete, IComportementAsynchrone,
                  IComportementLocal, IInterlocuteurReseau)
BV_DEFINIR_CLASSE_META(TTypeInterlocuteur, TObjetInterfacable, TTypeInterlocuteur::TMeta, ITransactionInterlocuteur)
BV_DEFINIR_CLASSE_META(TGestionnaireTypesInterlocuteur, TClasseFinalisable, TGestionnaireTypesInterlocuteur::TMeta)

namespace {

TOrdreReseau* OrdreExige(TObject* ordre) {
  // A conversion that yields null becomes an exception here, so callers can dereference the result
  // without testing it.
  auto* o = ConversionDynamique<TOrdreReseau>(ordre);
  if (o == nullptr) throw std::bad_cast();
  return o;
}

// The registry's state: types by class name (owned) and the default interlocutor.
struct TRegistreTypes {
  // The transparent comparator lets find take a string_view directly, without building a
  // std::string for each lookup.
  std::map<std::string, TPossede<TTypeInterlocuteur>, std::less<>> Types;
  TInterlocuteur* ParDefaut = nullptr;
};
TRegistreTypes* registreTypes = nullptr;

}  // namespace

// ---------------------------------------------------------------------------

void TInterlocuteur::Construire() {
  // The returned index is dropped: it is -1 when the type is not registered, and then no type
  // takes ownership.
  TObjetInterfacable::Construire();
  (void)TGestionnaireTypesInterlocuteur::EnregistrerInterlocuteur(this);
}

TResultat* TInterlocuteurReseau::EnvoyerOrdre(TObject* ordre) {
  // Unlike a missing connection, which answers null, a missing behaviour is reported as an error
  // result.
  if (Comportement == nullptr) return ErreurComportementNonImplemente(nullptr, this);
  return Comportement->Executer(ordre, this);
}

// The second argument selects the forwarding overload; without it the call would come back to this
// same method.
TResultat* TInterlocuteurReseau::EnvoyerRequete(TObject* ordre) { return EnvoyerRequete(OrdreExige(ordre), nullptr); }

TResultat* TInterlocuteurReseau::EnvoyerAsynchrone(TObject* ordre) {
  // The order leaves with the stored context number, and null is returned because this path has no
  // result to give.
  EnvoyerAsynchrone(OrdreExige(ordre), ContexteAsynchrone);
  return nullptr;
}

TResultat* TInterlocuteurReseau::TraiterLocalement(TObject* ordre) {
  return OrdreExige(ordre)->Executer(&TComportementLocal::ClasseStatique());
}

TResultat* TInterlocuteurReseau::EnvoyerRequete(TObject* ordre, TObject*) {
  // Null is also the answer when there is no connection, so a caller cannot read it as proof that
  // the order ran.
  if (!EstConnecte()) return nullptr;
  return InterfaceDe<IInterlocuteurReseau>(Connexion)->EnvoyerRequete(ordre, nullptr);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TObject* ordre, std::int32_t contexte) {
  if (EstConnecte()) InterfaceDe<IInterlocuteurReseau>(Connexion)->EnvoyerAsynchrone(ordre, contexte);
}

bool TInterlocuteurReseau::EstConnecte() {
  // The connection is asked through the same interface, so it may itself be an interlocutor that
  // asks its own connection in turn.
  auto* c = InterfaceDe<IInterlocuteurReseau>(Connexion);
  return c != nullptr && c->EstConnecte();
}

// ---------------------------------------------------------------------------

TTypeInterlocuteur* TClasseTypeInterlocuteurMeta::CreerType() const { return nullptr; }

std::int32_t TTypeInterlocuteur::AjouterInterlocuteur(TInterlocuteur* interlocuteur) {
  // The search compares addresses, since a second owning pointer to the same object would free it
  // twice. With two interlocutors held, a new one gets index 2, while adding the first again
  // answers 0.
  const auto it = std::find_if(Interlocuteurs.begin(), Interlocuteurs.end(),
                               [&](const TPossede<TInterlocuteur>& i) { return i.get() == interlocuteur; });
  if (it != Interlocuteurs.end()) return static_cast<std::int32_t>(it - Interlocuteurs.begin());
  Interlocuteurs.emplace_back(interlocuteur);
  return static_cast<std::int32_t>(Interlocuteurs.size()) - 1;
}

template <class F>
void TTypeInterlocuteur::PourChaqueTransaction(F&& f) {
  // Connectors without the transaction interface are skipped, and t keeps the interface reference
  // for the duration of the call.
  for (std::int32_t i = 0; i < Connecteurs->NombreElements(); ++i)
    if (auto t = Supports<ITransactionInterlocuteur>(Connecteurs->ElementDeRang(i).Get())) f(t.Get());
}

void TTypeInterlocuteur::DebutTransaction() {
  // The flag changes before the connectors are told, so one that asks EnTransaction during the
  // call already sees true.
  FEnTransaction = true;
  PourChaqueTransaction([](ITransactionInterlocuteur* t) { t->DebutTransaction(); });
}

void TTypeInterlocuteur::FinTransaction() {
  FEnTransaction = false;
  PourChaqueTransaction([](ITransactionInterlocuteur* t) { t->FinTransaction(); });
  // Dropped last, so the serialised form is still available to connectors while they finish.
  TransactionSerialisee.reset();
}

TResultat* TTypeInterlocuteur::SerialiserTransaction(IFormatter* formatter) {
  // One failing connector does not stop the loop: the later ones still write to the formatter. The
  // result stays null when no connector takes part.
  TResultat* erreur = nullptr;
  const std::string titre = std::string(NomClasse()) + " : SerialiserTransaction";
  PourChaqueTransaction(
      [&](ITransactionInterlocuteur* t) { TErreur::AjouterA(t->SerialiserTransaction(formatter), erreur, titre); });
  return erreur;
}

TResultat* TTypeInterlocuteur::ValiderTransaction() {
  // A new formatter replaces that of an earlier validation and is kept even when the serialisation
  // returns an error.
  TransactionSerialisee = CreerPossede<TBinaryFormatter>();
  return SerialiserTransaction(TransactionSerialisee.get());
}

// ---------------------------------------------------------------------------

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TypeDeClasse(const TClasseTypeInterlocuteurMeta& classe) {
  if (registreTypes == nullptr) {
    registreTypes = new TRegistreTypes();
    // Done once per registry, together with its creation. A call after Finaliser builds and enrols
    // a new one.
    TClasseFinalisable::Enregistrer(ClasseStatique());
  }
  const auto it = registreTypes->Types.find(classe.Nom());
  if (it != registreTypes->Types.end()) return it->second.get();
  TTypeInterlocuteur* type = classe.CreerType();
  // The map takes ownership here. A metaclass that creates nothing leaves no entry, so the next
  // call tries again.
  if (type != nullptr) registreTypes->Types.emplace(std::string(classe.Nom()), TPossede<TTypeInterlocuteur>(type));
  return type;
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TrouverType(const TClasse& classe) {
  return TrouverTypeParNom(classe.Nom());
}

TTypeInterlocuteur* TGestionnaireTypesInterlocuteur::TrouverTypeParNom(std::string_view nom) {
  if (registreTypes == nullptr) return nullptr;
  const auto it = registreTypes->Types.find(nom);
  return it != registreTypes->Types.end() ? it->second.get() : nullptr;
}

std::int32_t TGestionnaireTypesInterlocuteur::EnregistrerInterlocuteur(TInterlocuteur* interlocuteur) {
  if (interlocuteur == nullptr || interlocuteur->GetType() == nullptr) return -1;
  // The lookup goes by class name, so the interlocutor joins the registry's instance for that
  // name, whichever instance its own Type points to.
  TTypeInterlocuteur* type = TrouverTypeParNom(interlocuteur->GetType()->NomClasse());
  return type != nullptr ? type->AjouterInterlocuteur(interlocuteur) : -1;
}

TInterlocuteur* TGestionnaireTypesInterlocuteur::InterlocuteurParDefaut() {
  return registreTypes != nullptr ? registreTypes->ParDefaut : nullptr;
}

void TGestionnaireTypesInterlocuteur::DefinirInterlocuteurParDefaut(TInterlocuteur* interlocuteur) {
  if (registreTypes == nullptr || interlocuteur == nullptr || interlocuteur->GetType() == nullptr) return;
  // The default is a plain pointer that owns nothing. A refused call, including one with null,
  // leaves the earlier default in place.
  if (TrouverTypeParNom(interlocuteur->GetType()->NomClasse()) != nullptr) registreTypes->ParDefaut = interlocuteur;
}

void TGestionnaireTypesInterlocuteur::Finaliser() {
  TRegistreTypes* r = registreTypes;
  // The global is cleared before the delete, so lookups made while the types are being destroyed
  // find no registry instead of a half-freed one.
  registreTypes = nullptr;
  if (r == nullptr) return;
  delete r;  // with its types and their interlocutors
}

// Nothing to prepare: the registry is built on demand by TypeDeClasse.
void InitialiserInterlocuteurs() {}

}  // namespace brevanor
