/*
 * Keeps an editable copy of the declared options between two passes over the same declarations.
 * The load pass copies each value from its place into Liste, the user's ticks then change Liste
 * alone, and the read-back pass writes the values out to their places. Cases turns the list into
 * check boxes that refer to an option by its index in Liste, and Cochee and Cocher find the option
 * again through that index, so loading comes before all of them.
 */
#include "ui/parameters/models/fonctionnalites/EditeurOptions.h"

#include <algorithm>

namespace brevanor {

TOptionEditee* TModeleEditeurOptions::Chercher(std::string_view nom) {
  for (TOptionEditee& o : Liste)
    if (o.Nom == nom) return &o;
  return nullptr;
}

// A name already held gives its existing entry, so declaring it again keeps its rank and adds no
// second one. The reference points into Liste and holds only until the next new name is added.
TOptionEditee& TModeleEditeurOptions::Charger(std::string_view nom) {
  if (TOptionEditee* o = Chercher(nom)) return *o;
  Liste.push_back({std::string(nom), {}, 0});
  return Liste.back();
}

void TModeleEditeurOptions::DeclarerBooleen(std::string_view nom, std::uint8_t& valeur, bool, std::int32_t mode) {
  if (mode == ModeChargerOptions) {
    TOptionEditee& o = Charger(nom);
    o.Membres.clear();
    o.Valeur = valeur != 0 ? 1 : 0;
  } else if (mode == ModeRelireOptions) {
    // The entry must also be of the same kind: one loaded as a set has members and is not written
    // back as a Boolean.
    if (const TOptionEditee* o = Chercher(nom); o != nullptr && o->Membres.empty()) valeur = o->Valeur;
  }
}

void TModeleEditeurOptions::DeclarerEnsemble(std::string_view nom, std::uint8_t& valeur, std::uint8_t,
                                             std::span<const std::string_view> membres, std::int32_t mode) {
  // One bit per member: 3 members give (1 << 3) - 1 = 7. The count is capped at 8, which gives
  // 255, so the mask fits the byte.
  const auto masque = static_cast<std::uint8_t>((1U << std::min<std::size_t>(membres.size(), 8)) - 1);
  if (mode == ModeChargerOptions) {
    TOptionEditee& o = Charger(nom);
    o.Membres.assign(membres.begin(), membres.end());
    o.Valeur = valeur & masque;
  } else if (mode == ModeRelireOptions) {
    // With 3 members, a place holding 0xA1 and an edited value of 6 become 0xA0 | 6 = 0xA6.
    if (const TOptionEditee* o = Chercher(nom); o != nullptr && !o->Membres.empty())
      valeur = static_cast<std::uint8_t>((valeur & ~masque) | (o->Valeur & masque));
  }
}

std::vector<TCaseOption> TModeleEditeurOptions::Cases() const {
  std::vector<TCaseOption> cases;
  for (std::size_t i = 0; i < Liste.size(); ++i) {
    const TOptionEditee& o = Liste[i];
    if (o.Membres.empty()) {
      cases.push_back({i, -1, o.Nom});
      continue;
    }
    // A ninth member would have no bit in the byte, so it gets no box.
    for (std::size_t m = 0; m < o.Membres.size() && m < 8; ++m)
      cases.push_back({i, static_cast<int>(m), o.Nom + " : " + o.Membres[m]});
  }
  return cases;
}

bool TModeleEditeurOptions::Cochee(const TCaseOption& c) const {
  if (c.Option >= Liste.size()) return false;
  const TOptionEditee& o = Liste[c.Option];
  return c.Membre < 0 ? o.Valeur != 0 : ((o.Valeur >> c.Membre) & 1U) != 0;
}

void TModeleEditeurOptions::Cocher(const TCaseOption& c, bool cochee) {
  if (c.Option >= Liste.size()) return;
  TOptionEditee& o = Liste[c.Option];
  if (c.Membre < 0) {
    // A Boolean's box aimed at a set is ignored, as writing 0 or 1 would wipe the bits of its
    // members.
    if (o.Membres.empty()) o.Valeur = cochee ? 1 : 0;
    return;
  }
  if (static_cast<std::size_t>(c.Membre) >= o.Membres.size()) return;
  const auto bit = static_cast<std::uint8_t>(1U << c.Membre);
  o.Valeur = static_cast<std::uint8_t>(cochee ? (o.Valeur | bit) : (o.Valeur & ~bit));
}

}  // namespace brevanor
