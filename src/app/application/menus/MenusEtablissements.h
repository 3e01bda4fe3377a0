#pragma once
// The sub-menus by establishment: a command that works for one establishment of the base
// gets, when the base holds several, one sub-item per establishment, and for some commands a
// last sub-item for a choice of establishments; its handler then reads the establishment from
// the clicked sub-item's Tag.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/MenusModele.h"

namespace brevanor {

class TNetBase;

// The Tag of the sub-item that lets the user choose the establishments.
inline constexpr std::int32_t TagChoixEtablissements = 2147483647;

struct TEtablissementMenu {
  std::uint32_t Numero = 0;
  std::string Code, Nom, Ville;
};

// The establishments of the base, in the order of their table.
std::vector<TEtablissementMenu> EtablissementsDeMenu(TNetBase* base);

// The caption of an establishment's sub-item: "%s %s - %s" of its code, name and town.
std::string LegendeEtablissement(const TEtablissementMenu& etablissement);

// With two or more establishments the item's own click gives way to one sub-item per
// establishment (Tag: its number, handler: `gestionnaire`) and, when `legendeChoix` is given,
// a last sub-item whose Tag is TagChoixEtablissements; with fewer the sub-items go and the
// item runs `gestionnaire` again. Nothing changes when the sub-items are already those: the
// answer says whether the model changed.
bool CreerSousMenuEtablissements(TModeleMenus& modele, std::string_view nom,
                                 std::span<const TEtablissementMenu> etablissements, std::string_view legendeChoix,
                                 std::string_view gestionnaire);

// The establishment a command works for, from the Tag of its item: with a single
// establishment the main one; with several the one of that number, and for
// TagChoixEtablissements the ones the user picks (`choisir`: false when cancelled). False
// when there is none.
bool EtablissementDeCommande(std::int32_t tag, std::span<const TEtablissementMenu> etablissements,
                             std::uint32_t principal, std::vector<std::uint32_t>& choisis,
                             const std::function<bool(std::vector<std::uint32_t>&)>& choisir);

}  // namespace brevanor
