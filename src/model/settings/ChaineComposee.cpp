/*
 * Joins items into one text, with a template for one item, one for two and one for three or more.
 * Each template is first cut into its fixed parts; items are then added one at a time, and
 * ChaineComposee puts parts and items together. The last two items are held apart from the earlier
 * ones, because the separators around them depend on which items end the list.
 */
#include "model/settings/ChaineComposee.h"

#include <string_view>

namespace brevanor {

namespace {

// Cuts a template at the first occurrences of "$1" to "$N", which must come in that order;
// false (parts untouched) otherwise.
template <std::size_t N>
bool ccDecouper(const std::string& modele, std::array<std::string, N>& parties) {
  static constexpr std::string_view marques[] = {"$1", "$2", "$3"};
  static_assert(N >= 2 && N - 1 <= std::size(marques));
  std::array<std::size_t, N - 1> positions{};
  for (std::size_t i = 0; i + 1 < N; ++i) {
    positions[i] = modele.find(marques[i]);
    // Markers found in order keep the lengths passed to substr below from wrapping under zero.
    if (positions[i] == std::string::npos || (i > 0 && positions[i] < positions[i - 1])) return false;
  }
  std::size_t debut = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    parties[i] = modele.substr(debut, positions[i] - debut);
    debut = positions[i] + marques[i].size();
  }
  parties[N - 1] = modele.substr(debut);
  return true;
}

}  // namespace

bool InitialiserChaineComposee(const std::string& modele1, const std::string& modele2, const std::string& modele3,
                               TypeChaineComposee& chaine) {
  chaine = TypeChaineComposee{};
  return ccDecouper(modele1, chaine.Modele1) && ccDecouper(modele2, chaine.Modele2) &&
         ccDecouper(modele3, chaine.Modele3);
}

void AjouterElementChaineComposee(const std::string& element, TypeChaineComposee& chaine) {
  // The count chooses the slot here and the template in ChaineComposee.
  ++chaine.Nombre;
  switch (chaine.Nombre) {
    case 1:
      chaine.Tete = element;
      break;
    case 2:
      chaine.AvantDernier = element;
      break;
    case 3:
      chaine.Dernier = element;
      break;
    default:
      // With "$1, $2 et $3" as third template and A, B, C held, adding D makes Tete "A, B",
      // AvantDernier C and Dernier D, which composes as "A, B, C et D". Tete must take
      // AvantDernier before it is overwritten.
      chaine.Tete += chaine.Modele3[1] + chaine.AvantDernier;
      chaine.AvantDernier = std::move(chaine.Dernier);
      chaine.Dernier = element;
      break;
  }
}

std::string ChaineComposee(const TypeChaineComposee& chaine) {
  const auto& m1 = chaine.Modele1;
  const auto& m2 = chaine.Modele2;
  const auto& m3 = chaine.Modele3;
  if (chaine.Nombre == 1) return m1[0] + chaine.Tete + m1[1];
  if (chaine.Nombre == 2) return m2[0] + chaine.Tete + m2[1] + chaine.AvantDernier + m2[2];
  return m3[0] + chaine.Tete + m3[1] + chaine.AvantDernier + m3[2] + chaine.Dernier + m3[3];
}

std::string ComposerChaine(const std::array<std::string, 3>& modeles, std::span<const std::string> elements) {
  TypeChaineComposee chaine;
  // A template that does not hold its placeholders in order composes as empty text around the
  // items; the valid ones before it still apply.
  (void)InitialiserChaineComposee(modeles[0], modeles[1], modeles[2], chaine);
  for (const std::string& e : elements) AjouterElementChaineComposee(e, chaine);
  return ChaineComposee(chaine);
}

}  // namespace brevanor
