/*
 * Keeps option values in a map by name: the constructor enters the defaults, Definir replaces or
 * adds a value, and Valeur reads it back.
 */
#include "app/application/OptionsDebugApplication.h"

#include "app/application/DefinitionImpression.h"

namespace brevanor {

TOptionsDebugApplication::TOptionsDebugApplication()
    : valeurs_{{std::string(OptionDebugGestionQuotidienne), 1},
               {std::string(OptionDebugInfosDynamiques), 1},
               {std::string(OptionDebugInfosFiche), 0},
               {std::string(OptionDebugFicheCoursSurListeAbsence), 1}} {}

int TOptionsDebugApplication::Valeur(std::string_view nom) const {
  const auto it = valeurs_.find(nom);
  return it != valeurs_.end() ? it->second : 0;
}

void TOptionsDebugApplication::Definir(std::string_view nom, int valeur) {
  // The transparent comparator finds a string_view directly; a string is built only for a new
  // name.
  const auto it = valeurs_.find(nom);
  if (it != valeurs_.end())
    it->second = valeur;
  else
    valeurs_.emplace(std::string(nom), valeur);
}

}  // namespace brevanor
