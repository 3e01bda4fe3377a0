#pragma once
// The slot of a subsystem found by its interface, and one of its operations called: what every
// table of menu commands runs.
#include <type_traits>

#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

// The interface an operation belongs to.
template <class T>
struct TInterfaceOperation;
template <class I>
struct TInterfaceOperation<bool (I::*)(const TCommandeMenu&)> {
  using Type = I;
};

// The interfaces of the File menu's slots.
template <class I>
inline constexpr bool EstSlotCommun =
    std::is_same_v<I, ICommandesCommunes> || std::is_same_v<I, ICommandesColonnes> ||
    std::is_same_v<I, ICommandesEchanges> || std::is_same_v<I, ICommandesPublication> ||
    std::is_same_v<I, ICommandesCommunication> || std::is_same_v<I, ICommandesDeveloppeur>;

template <class I>
I& SlotCommandes(TCommandesApplication& c) {
  if constexpr (std::is_same_v<I, ICommandesCommunes>) return *c.Communes;
  else if constexpr (std::is_same_v<I, ICommandesColonnes>) return *c.Colonnes;
  else if constexpr (std::is_same_v<I, ICommandesEchanges>) return *c.Echanges;
  else if constexpr (std::is_same_v<I, ICommandesPublication>) return *c.Publication;
  else if constexpr (std::is_same_v<I, ICommandesCommunication>) return *c.Communication;
  else {
    static_assert(std::is_same_v<I, ICommandesDeveloppeur>);
    return *c.Developpeur;
  }
}

template <class I>
I& SlotCommandes(TCommandesMenus& c) {
  if constexpr (std::is_same_v<I, ICommandesDonnees>) return *c.Donnees;
  else if constexpr (std::is_same_v<I, ICommandesCalcul>) return *c.Calcul;
  else if constexpr (std::is_same_v<I, ICommandesExtractions>) return *c.Extractions;
  else if constexpr (std::is_same_v<I, ICommandesListes>) return *c.Listes;
  else if constexpr (std::is_same_v<I, ICommandesFenetresAffichage>) return *c.FenetresAffichage;
  else if constexpr (std::is_same_v<I, ICommandesDialoguesCours>) return *c.DialoguesCours;
  else if constexpr (std::is_same_v<I, ICommandesParametres>) return *c.Parametres;
  else if constexpr (std::is_same_v<I, ICommandesFormesListes>) return *c.FormesListes;
  else if constexpr (std::is_same_v<I, ICommandesUtilisateurs>) return *c.Utilisateurs;
  else if constexpr (std::is_same_v<I, ICommandesPrevision>) return *c.Prevision;
  else if constexpr (std::is_same_v<I, ICommandesConseilsRencontres>) return *c.ConseilsRencontres;
  else if constexpr (std::is_same_v<I, ICommandesAbsences>) return *c.Absences;
  else {
    static_assert(std::is_same_v<I, ICommandesLettres>);
    return *c.Lettres;
  }
}

// The slot among the context's two sets.
template <class I>
I& SlotCommandes(IContexteCommandes& x) {
  if constexpr (EstSlotCommun<I>) return SlotCommandes<I>(x.CommandesCommunes());
  else return SlotCommandes<I>(x.Commandes());
}

// The operation called on its slot among that set (or the context's).
template <auto Operation, class Slots>
bool AppelerOperation(Slots& slots, const TCommandeMenu& commande) {
  using I = typename TInterfaceOperation<decltype(Operation)>::Type;
  return (SlotCommandes<I>(slots).*Operation)(commande);
}

}  // namespace brevanor
