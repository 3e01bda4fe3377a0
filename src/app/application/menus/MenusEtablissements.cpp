#include "app/application/menus/MenusEtablissements.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "model/reference/Etablissements.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

std::string etablissementsNomSousItem(std::string_view nom, std::size_t rang) {
  return std::string(nom) + "Etab" + std::to_string(rang + 1);
}

// The sub-items the item should have, in order.
std::vector<TElementMenu> etablissementsAttendus(std::string_view nom,
                                                 std::span<const TEtablissementMenu> etablissements,
                                                 std::string_view legendeChoix, std::string_view gestionnaire) {
  std::vector<TElementMenu> r;
  if (etablissements.size() < 2) return r;
  for (std::size_t i = 0; i < etablissements.size(); ++i) {
    TElementMenu e;
    e.Nom = etablissementsNomSousItem(nom, i);
    e.Legende = e.TexteDefaut = LegendeEtablissement(etablissements[i]);
    e.Tag = static_cast<std::int32_t>(etablissements[i].Numero);
    e.Gestionnaire = e.GestionnaireDeclare = std::string(gestionnaire);
    r.push_back(std::move(e));
  }
  if (!legendeChoix.empty()) {
    TElementMenu e;
    e.Nom = std::string(nom) + "EtabChoix";
    e.Legende = e.TexteDefaut = std::string(legendeChoix);
    e.Tag = TagChoixEtablissements;
    e.Gestionnaire = e.GestionnaireDeclare = std::string(gestionnaire);
    r.push_back(std::move(e));
  }
  return r;
}

}  // namespace

std::vector<TEtablissementMenu> EtablissementsDeMenu(TNetBase* base) {
  std::vector<TEtablissementMenu> r;
  TNetGenre* table = base ? TEtablissement::Table(base) : nullptr;
  if (!table) return r;
  const std::uint32_t n = TEtablissement::NombreArticles(base);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!TEtablissement::ChercherParRang(base, static_cast<std::int32_t>(rang))) continue;
    r.push_back({TEtablissement::NumeroCourant(base), TEtablissement::GetNumeroRNECourant(base),
                 TEtablissement::GetNomCourant(base), TEtablissement::GetVilleCourant(base)});
  }
  return r;
}

std::string LegendeEtablissement(const TEtablissementMenu& e) {
  return Formater("%s %s - %s", {e.Code, e.Nom, e.Ville});
}

bool CreerSousMenuEtablissements(TModeleMenus& modele, std::string_view nom,
                                 std::span<const TEtablissementMenu> etablissements, std::string_view legendeChoix,
                                 std::string_view gestionnaire) {
  TElementMenu& item = modele.Item(nom);
  const std::vector<TElementMenu> attendus = etablissementsAttendus(nom, etablissements, legendeChoix, gestionnaire);
  const std::string propre = attendus.empty() ? std::string(gestionnaire) : std::string();
  bool memes = item.Gestionnaire == propre && item.Enfants.size() == attendus.size();
  for (std::size_t i = 0; memes && i < attendus.size(); ++i) {
    const TElementMenu* e = modele.Element(item.Enfants[i]);
    memes = e && e->Nom == attendus[i].Nom && e->Legende == attendus[i].Legende && e->Tag == attendus[i].Tag &&
            e->Gestionnaire == attendus[i].Gestionnaire;
  }
  if (memes) return false;
  modele.RetirerEnfants(nom);
  modele.Item(nom).Gestionnaire = propre;
  for (const TElementMenu& e : attendus) modele.Ajouter(nom, e);
  return true;
}

bool EtablissementDeCommande(std::int32_t tag, std::span<const TEtablissementMenu> etablissements,
                             std::uint32_t principal, std::vector<std::uint32_t>& choisis,
                             const std::function<bool(std::vector<std::uint32_t>&)>& choisir) {
  choisis.clear();
  if (etablissements.size() < 2) {
    if (principal == 0) return false;
    choisis.push_back(principal);
    return true;
  }
  if (tag == TagChoixEtablissements) return choisir && choisir(choisis) && !choisis.empty();
  const auto it = std::find_if(etablissements.begin(), etablissements.end(),
                               [tag](const TEtablissementMenu& e) { return static_cast<std::int32_t>(e.Numero) == tag; });
  if (it == etablissements.end()) return false;
  choisis.push_back(it->Numero);
  return true;
}

}  // namespace brevanor
