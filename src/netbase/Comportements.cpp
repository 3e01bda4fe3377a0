/*
 * Runs an order the way a behaviour class prescribes, or answers an error when no side supports
 * it. A behaviour travels as a metaclass pointer, whose virtual Executer leads to the static one
 * of its class through TMetaComportement. The interlocutor is asked for the interface before the
 * order, except in the default sending, which looks at the order alone.
 */
#include "netbase/Comportements.h"

#include <string>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"

namespace brevanor {

BV_DEFINIR_CLASSE_META(TComportementCS, TObjetInterfacable, TComportementCS::TMeta)
BV_DEFINIR_CLASSE_META(TComportementLocal, TComportementCS, TComportementLocal::TMeta)
BV_DEFINIR_CLASSE_META(TComportementOrdreParDefaut, TComportementCS, TComportementOrdreParDefaut::TMeta)
BV_DEFINIR_CLASSE_META(TComportementAsynchrone, TComportementCS, TComportementAsynchrone::TMeta)
BV_DEFINIR_CLASSE_META(TComportementEnvoiRequete, TComportementCS, TComportementEnvoiRequete::TMeta)

namespace {

constexpr TChaineDeRessource RS_ComportementNonImplemente{
    "Comportements_RS_ComportementNonImplemente",
    "Le comportement client serveur %s n'est pas implémenté par la classe %s"};

}  // namespace

TResultat* ErreurComportementNonImplemente(TComportement comportement, const TObject* objet) {
  // Null arguments are named "nil", so the error can be built even without a behaviour or an
  // object. The text takes the behaviour first, then the class.
  const std::string nomComportement(comportement != nullptr ? comportement->Nom() : std::string_view("nil"));
  const std::string nomClasse(objet != nullptr ? objet->NomClasse() : std::string_view("nil"));
  return Creer<TErreur>(Formater(TexteRessource(RS_ComportementNonImplemente), {nomComportement, nomClasse}));
}

// Reached by a behaviour whose metaclass does not override it, such as TComportementCS itself.
TResultat* TClasseComportementMeta::Executer(TObject* ordre, TObject*) const {
  return ErreurComportementNonImplemente(this, ordre);
}

TResultat* TComportementLocal::Executer(TObject* ordre, TObject* interlocuteur) {
  if (auto* i = InterfaceDe<IComportementLocal>(interlocuteur)) return i->TraiterLocalement(ordre);
  // An order that handles itself receives null here, whereas the asynchronous and request
  // behaviours pass it to itself.
  if (auto* o = InterfaceDe<IComportementLocal>(ordre)) return o->TraiterLocalement(nullptr);
  return ErreurComportementNonImplemente(&ClasseStatique(), ordre);
}

TResultat* TComportementOrdreParDefaut::Executer(TObject* ordre, TObject*) {
  if (auto* o = InterfaceDe<IComportementOrdreParDefaut>(ordre)) return o->Envoyer();
  return ErreurComportementNonImplemente(&ClasseStatique(), ordre);
}

TResultat* TComportementAsynchrone::Executer(TObject* ordre, TObject* interlocuteur) {
  if (auto* i = InterfaceDe<IComportementAsynchrone>(interlocuteur)) return i->EnvoyerAsynchrone(ordre);
  if (auto* o = InterfaceDe<IComportementAsynchrone>(ordre)) return o->EnvoyerAsynchrone(ordre);
  // Names the class of the interlocutor when there is one, as it was asked first; otherwise that
  // of the order.
  return ErreurComportementNonImplemente(&ClasseStatique(), interlocuteur != nullptr ? interlocuteur : ordre);
}

TResultat* TComportementEnvoiRequete::Executer(TObject* ordre, TObject* interlocuteur) {
  if (auto* i = InterfaceDe<IComportementEnvoiRequete>(interlocuteur)) return i->EnvoyerRequete(ordre);
  if (auto* o = InterfaceDe<IComportementEnvoiRequete>(ordre)) return o->EnvoyerRequete(ordre);
  return ErreurComportementNonImplemente(&ClasseStatique(), interlocuteur != nullptr ? interlocuteur : ordre);
}

}  // namespace brevanor
