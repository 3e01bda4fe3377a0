#pragma once
// A choice of resources of several genres at once: for each resource genre (teacher 0, group 1,
// class 2, class part 3, room 4) a sorted set of article numbers without duplicates.
#include <array>
#include <cstdint>

#include "containers/ArraysValeurs.h"
#include "core/objects/EnsembleBits.h"

namespace brevanor {

// A set of resource genres (bit g for genre g, 0 to 7).
using TEnsembleGenresRessources = TEnsembleBits<8>;

class TArrayOfRessources {
 public:
  static constexpr int NombreGenres = 5;  // genres 0 to 4 hold an array; 5 to 7 hold none

  TArrayOfRessources();
  TArrayOfRessources(const TArrayOfRessources& autre);
  TArrayOfRessources& operator=(const TArrayOfRessources& autre);

  // Each genre's array copies the other's.
  void Assigner(const TArrayOfRessources& autre);
  void Vider();
  // Adds the number to the genre's array: the slot it went to, -1 when it was there already
  // or the genre holds no array.
  std::int32_t Ajouter(int genre, std::uint32_t numero);
  // The number at that index of the genre's array (the array's own error outside it).
  std::uint32_t Element(int genre, std::int32_t index) const;
  // The count of the genre's array; 0 for a genre without array.
  std::int32_t Nombre(int genre) const;
  std::int32_t NombreTotal() const;
  // The genres whose array is not empty.
  TEnsembleGenresRessources Genres() const;
  // The lowest genre holding a number; 0 when none (test NombreTotal or Genres first).
  int PremierGenre() const;
  // True when exactly one number is chosen, with its genre and number; else 0 and 0.
  bool UnSeul(int& genre, std::uint32_t& numero) const;

 private:
  const TArrayOfNumero* Tableau(int genre) const;
  std::array<TPossede<TArrayOfNumero>, NombreGenres> Tableaux;
};

}  // namespace brevanor
