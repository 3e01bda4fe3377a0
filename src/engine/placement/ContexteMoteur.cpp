#include "engine/placement/ContexteMoteur.h"

#include <algorithm>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/search/EtatCalcul.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {
using TExtensionContexteMoteur = TEtatsParBase<TContexteMoteur>;
const char cleContexteMoteur = 0;
std::uint64_t occupationCle(std::uint8_t genre, std::uint32_t ressource) {
  return std::uint64_t{genre} << 32 | ressource;
}
}  // namespace

bool TOccupationHebdomadaireMoteur::ARafraichir(std::uint8_t genre, std::uint32_t ressource) {
  return std::find(ARecalculer.begin(), ARecalculer.end(), occupationCle(genre, ressource)) != ARecalculer.end();
}

void TOccupationHebdomadaireMoteur::MarquerARafraichir(std::uint8_t genre, std::uint32_t ressource) {
  if (!ARafraichir(genre, ressource)) ARecalculer.push_back(occupationCle(genre, ressource));
}

void TOccupationHebdomadaireMoteur::Ajouter(std::uint8_t genre, std::uint32_t ressource,
                                            const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                                            bool retirer) {
  const std::uint64_t cle = occupationCle(genre, ressource);
  auto it = std::find_if(Tables.begin(), Tables.end(), [&](const auto& t) { return t.first == cle; });
  if (it == Tables.end()) {
    Tables.emplace_back(cle, std::array<std::uint32_t, 53>{});
    it = Tables.end() - 1;
  }
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!MotContient(MotDe(semaines), s)) continue;
    std::uint32_t& h = it->second[static_cast<std::size_t>(s)];
    h = retirer ? (h > duree ? h - duree : 0) : h + duree;
  }
}

std::uint32_t TOccupationHebdomadaireMoteur::Heures(std::uint8_t genre, std::uint32_t ressource,
                                                    std::int32_t semaine) const {
  const std::uint64_t cle = occupationCle(genre, ressource);
  for (const auto& [c, t] : Tables)
    if (c == cle && semaine >= 1 && semaine <= 52) return t[static_cast<std::size_t>(semaine)];
  return 0;
}

TContexteMoteur::TContexteMoteur() = default;
TContexteMoteur::~TContexteMoteur() = default;

TCacheNombresPlaces::TEntrees::const_iterator TCacheNombresPlaces::Position(std::uint32_t cours) const {
  return std::lower_bound(Entrees.begin(), Entrees.end(), cours,
                          [](const auto& e, std::uint32_t c) { return e.first < c; });
}

bool TCacheNombresPlaces::Lire(std::uint32_t cours, std::uint32_t& nombre) const {
  const auto it = Position(cours);
  if (it == Entrees.end() || it->first != cours) return false;
  nombre = it->second;
  return true;
}

void TCacheNombresPlaces::Memoriser(std::uint32_t cours, std::uint32_t nombre) {
  const auto it = Entrees.begin() + (Position(cours) - Entrees.cbegin());
  if (it != Entrees.end() && it->first == cours)
    it->second = nombre;
  else
    Entrees.insert(it, {cours, nombre});
}

void TCacheNombresPlaces::Oublier(std::uint32_t cours) {
  const auto it = Position(cours);
  if (it != Entrees.end() && it->first == cours) Entrees.erase(it);
}


TContexteMoteur& ContexteMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionContexteMoteur::Obtenir(contexte, &cleContexteMoteur, numeroBase);
}

TContexteMoteur* ContexteMoteurExistant(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionContexteMoteur::Trouver(contexte, &cleContexteMoteur, numeroBase);
}

void LibererContexteMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  TExtensionContexteMoteur::Retirer(contexte, &cleContexteMoteur, numeroBase);
}

TypeDomaineHebdomadaire SemainesDansPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                             std::uint32_t calendrier) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (contexte == nullptr || semaines.EstVide()) return semaines;
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*contexte, base->GetNumero()).Calendriers;
  return calendriers != nullptr ? calendriers->DomaineDansPeriodes(calendrier, semaines) & semaines : semaines;
}

void AfficherMessageMoteur(TContexteApplication& contexte, const std::string& texte) {
  if (!DialoguesDonnees(contexte).AfficherMessage) {
    platform::SortieDebogueur(texte);
    return;
  }
  (void)AfficherMessageDonnees(&contexte, texte);
}

}  // namespace brevanor
