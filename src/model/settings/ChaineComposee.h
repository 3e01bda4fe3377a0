#pragma once
// Composed enumeration texts: a sentence that names one item, two items, or three and more,
// built from three templates whose numbered placeholders "$1", "$2" and "$3" take the items.
// Items are added one at a time; from the fourth on, the first slot gathers all items but the
// last two, joined by the third template's text between "$1" and "$2".
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace brevanor {

struct TypeChaineComposee {
  std::uint32_t Nombre = 0;  // items added so far
  std::string Tete;          // the first item, later all items but the last two joined
  std::string AvantDernier;
  std::string Dernier;
  // Each template cut around its placeholders, first occurrences: before "$1", ..., after the last.
  std::array<std::string, 2> Modele1;
  std::array<std::string, 3> Modele2;
  std::array<std::string, 4> Modele3;
};

// Empties the record (count 0, slots empty, no template cut) and cuts the templates in turn:
// template k is valid when it holds "$1" to "$k" in that order. Cutting stops at the first
// invalid template, which is left uncut with the following ones; true when all three are valid.
bool InitialiserChaineComposee(const std::string& modele1, const std::string& modele2, const std::string& modele3,
                               TypeChaineComposee& chaine);
// Adds one item.
void AjouterElementChaineComposee(const std::string& element, TypeChaineComposee& chaine);
// The sentence: template 1 around one item, template 2 around two, else template 3 around the
// head, the one before last and the last (so with no item, template 3 with empty slots).
std::string ChaineComposee(const TypeChaineComposee& chaine);

// The sentence of the items under the three templates, in one call.
std::string ComposerChaine(const std::array<std::string, 3>& modeles, std::span<const std::string> elements);

}  // namespace brevanor
