#pragma once
// The group dialogs without their windows: the name of a new group (at most 16 characters,
// given back only when the user validated) and the confirmation that one group, or class
// part, replaces another, whose two resources the user may swap before answering.
#include <cstdint>
#include <functional>
#include <string>

namespace brevanor {

class TNetBase;

// The group name entry: the edit's length and the answer of the dialog.
struct TSaisieNomGroupe {
  static constexpr int LongueurNom = 16;
  // The name as the edit holds it: cut to LongueurNom characters.
  static std::string NomInitial(const std::string& nom);
  // The text of the edit when the user validated, empty otherwise.
  static std::string Resultat(bool valide, const std::string& texte) { return valide ? texte : std::string(); }
};

// The replacement confirmation of a resource kind (1 group, 3 class part).
class TConfirmationRemplacement {
 public:
  static constexpr std::uint8_t GenreGroupe = 1, GenrePartie = 3;
  // The name of a resource by kind and number.
  using TNomRessource = std::function<std::string(std::uint8_t genre, std::uint32_t numero)>;

  TConfirmationRemplacement(std::uint8_t genre, std::uint32_t remplacant, std::uint32_t remplace, TNomRessource noms);
  // The names of the base's resources.
  static TNomRessource NomsDeLaBase(TNetBase* base);

  // The question in the order shown (translated).
  std::string Question() const;
  // The swap button: the two resources change places.
  void Inverser() { std::swap(Remplacant, Remplace); }

  std::uint8_t Genre;
  std::uint32_t Remplacant, Remplace;

 private:
  TNomRessource Noms;
};

}  // namespace brevanor
