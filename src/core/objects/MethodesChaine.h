#pragma once
// Small text operations. Texts are UTF-8; widths count characters.
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Comparaison.h"

namespace brevanor {

// A set of the 256 characters of the 8-bit code page (Windows-1252).
using TypeEnsembleCaracteres = std::bitset<256>;

class TMethodesChaine : public TClasseNonInstanciable {
  BV_CLASSE(TMethodesChaine)

 public:
  // The text followed by spaces up to the width; unchanged when already as long.
  static std::string CompleterAvecEspaces(std::string_view texte, std::int32_t largeur);
  // Removes every occurrence of every character of the set.
  static void SupprimerCaracteres(std::string& texte, const TypeEnsembleCaracteres& caracteres);
  // Remove the spaces and tabs at the start, at the end, or both; answer how many went.
  static std::int32_t SupprimerBlancsDebut(std::string& texte);
  static std::int32_t SupprimerBlancsFin(std::string& texte);
  static std::int32_t SupprimerBlancs(std::string& texte);
  // Splits off the head: the text before the first occurrence of the character (or of the
  // separator), the text keeping what follows it; without occurrence the head is the whole
  // text and the text becomes empty.
  static std::string ExtraireJusquACaractere(std::string& texte, char32_t caractere);
  static std::string ExtraireJusquAChaine(std::string& texte, std::string_view separateur);
};

}  // namespace brevanor
