/*
 * Works out, without touching a base, the reason text and the new orders of the room-group
 * display. A move starts in OrdreDeplace, passes through OrdreComplet when only part of the
 * elements is shown, and ends in PrioritesAChanger, which keeps just the priorities that have to
 * be written. The functions share no state and work on copies, so the caller's lists stay as they
 * were.
 */
#include "engine/rooms/GestionGroupeSalles.h"

#include <algorithm>
#include <array>
#include <map>

#include "kernel/Traduire.h"

namespace brevanor {

namespace {
// The index of a key is the bit number it explains, so the entries have to stay in bit order.
constexpr std::array<const char*, 10> gestionGroupeClesRaisons = {
    "InfoSalleGroupeIncompatibleElleMeme",         "InfoSalleGroupeIncompatibleSite",
    "InfoSalleGroupeIncompatibleCapacite",         "InfoSalleGroupeIncompatibleSalleDansGroupe",
    "InfoSalleGroupeIncompatibleDejaDansLeGroupe", "InfoSalleGroupeIncompatibleNbOccurences",
    "InfoSalleGroupeIncompatibleGroupeDansGroupe", "InfoSalleGroupeIncompatibleGroupeDeGroupe",
    "InfoSalleGroupeIncompatibleIndisponibilites", "InfoSalleGroupeIncompatibleOccupation"};

bool gestionGroupeContient(const std::vector<std::uint32_t>& v, std::uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

std::string TInfosAffichageSalleGestionGroupe::TexteIndisponibilite(std::uint16_t raisons) {
  std::string texte;
  for (std::size_t bit = 0; bit < gestionGroupeClesRaisons.size(); ++bit) {
    // For example raisons = 5 sets bits 0 and 2 and gives two lines; bits from 10 up are ignored.
    if ((raisons & (1u << bit)) == 0) continue;
    std::string ligne;
    TraduireCle(gestionGroupeClesRaisons[bit], ligne);
    if (!texte.empty()) texte += "\r\n";
    texte += ligne;
  }
  return texte;
}

std::vector<std::uint32_t> TInfosAffichageSalleGestionGroupe::OrdreDeplace(const std::vector<std::uint32_t>& ordre,
                                                                          const std::vector<std::uint32_t>& selection,
                                                                          std::uint8_t direction,
                                                                          std::optional<std::int32_t> cible) {
  std::vector<std::uint32_t> r = ordre;
  const auto choisi = [&](std::uint32_t x) { return gestionGroupeContient(selection, x); };
  switch (direction) {
    case DGS_Descendre:
      // From the bottom, so that each selected element moves past the next unselected one once.
      for (std::size_t i = r.size(); i-- > 1;)
        if (choisi(r[i - 1]) && !choisi(r[i])) std::swap(r[i - 1], r[i]);
      break;
    case DGS_Monter:
      // Going from the top lets a selected block climb together: in A B C D with C and D selected,
      // C passes B, then D passes B, giving A C D B.
      for (std::size_t i = 1; i < r.size(); ++i)
        if (choisi(r[i]) && !choisi(r[i - 1])) std::swap(r[i - 1], r[i]);
      break;
    case DGS_VersLaCible: {
      std::vector<std::uint32_t> choisis, autres;
      std::size_t insertion = 0;
      // A negative target counts as 0, and one past the end places the selection last.
      const std::size_t borne = cible ? static_cast<std::size_t>(std::max<std::int32_t>(*cible, 0)) : r.size();
      for (std::size_t i = 0; i < r.size(); ++i) {
        if (choisi(r[i])) {
          choisis.push_back(r[i]);
        } else {
          // The target index refers to the list before the move, so only the unselected elements
          // ahead of it count: moving A to index 3 of A B C D gives insertion 2 and B C A D.
          if (i < borne) ++insertion;
          autres.push_back(r[i]);
        }
      }
      autres.insert(autres.begin() + static_cast<std::ptrdiff_t>(insertion), choisis.begin(), choisis.end());
      r = std::move(autres);
      break;
    }
    default:
      break;
  }
  return r;
}

std::vector<std::uint32_t> TInfosAffichageSalleGestionGroupe::OrdreComplet(const std::vector<std::uint32_t>& complet,
                                                                          const std::vector<std::uint32_t>& sousOrdre) {
  std::vector<std::uint32_t> r = complet;
  std::size_t suivant = 0;
  // With complet 1 2 3 4 and sousOrdre 4 2, the places of 2 and 4 are refilled in turn, giving 1 4
  // 3 2.
  for (std::uint32_t& x : r)
    if (suivant < sousOrdre.size() && gestionGroupeContient(sousOrdre, x)) x = sousOrdre[suivant++];
  return r;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> TInfosAffichageSalleGestionGroupe::PrioritesAChanger(
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& lignes, const std::vector<std::uint32_t>& nouvelOrdre,
    std::optional<std::uint32_t> elementVide) {
  std::map<std::uint32_t, std::uint32_t> actuelles;
  // When an element has several rows, emplace keeps the priority of the first.
  for (const auto& [element, priorite] : lignes)
    if (!elementVide || element != *elementVide) actuelles.emplace(element, priorite);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changements;
  std::uint32_t position = 0;
  for (std::uint32_t element : nouvelOrdre) {
    if (elementVide && element == *elementVide) continue;
    // An element without a row still takes up a position, though no change is listed for it.
    ++position;
    const auto it = actuelles.find(element);
    if (it != actuelles.end() && it->second != position) changements.emplace_back(element, position);
  }
  return changements;
}

}  // namespace brevanor
