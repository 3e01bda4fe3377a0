/*
 * Keeps one owned array per resource genre and answers questions about the whole choice by going
 * through them. The constructor creates the arrays, and the other methods then use them without
 * testing for null. Reads go through Tableau, which turns a genre without an array into a null
 * pointer and so into 0.
 */
#include "ui/kit/models/ArrayOfRessources.h"

namespace brevanor {

TArrayOfRessources::TArrayOfRessources() {
  for (auto& t : Tableaux) t = CreerPossede<TArrayOfNumero>(false, true);
}

// Delegates to the default constructor first, because Assigner writes into arrays that must
// already exist.
TArrayOfRessources::TArrayOfRessources(const TArrayOfRessources& autre) : TArrayOfRessources() { Assigner(autre); }

TArrayOfRessources& TArrayOfRessources::operator=(const TArrayOfRessources& autre) {
  if (this != &autre) Assigner(autre);
  return *this;
}

const TArrayOfNumero* TArrayOfRessources::Tableau(int genre) const {
  return genre >= 0 && genre < NombreGenres ? Tableaux[static_cast<std::size_t>(genre)].get() : nullptr;
}

void TArrayOfRessources::Assigner(const TArrayOfRessources& autre) {
  if (this == &autre) return;
  for (std::size_t g = 0; g < Tableaux.size(); ++g) Tableaux[g]->Assigner(autre.Tableaux[g].get());
}

void TArrayOfRessources::Vider() {
  for (auto& t : Tableaux) t->Vider();
}

std::int32_t TArrayOfRessources::Ajouter(int genre, std::uint32_t numero) {
  if (genre < 0 || genre >= NombreGenres) return -1;
  return Tableaux[static_cast<std::size_t>(genre)]->Ajouter(numero);
}

std::uint32_t TArrayOfRessources::Element(int genre, std::int32_t index) const {
  const TArrayOfNumero* t = Tableau(genre);
  return t ? t->ElementDeRang(index) : 0;
}

std::int32_t TArrayOfRessources::Nombre(int genre) const {
  const TArrayOfNumero* t = Tableau(genre);
  return t ? t->NombreElements() : 0;
}

std::int32_t TArrayOfRessources::NombreTotal() const {
  std::int32_t n = 0;
  // Runs over the eight genres of the bit set; 5 to 7 have no array and add 0.
  for (int g = 0; g < 8; ++g) n += Nombre(g);
  return n;
}

TEnsembleGenresRessources TArrayOfRessources::Genres() const {
  TEnsembleGenresRessources e;
  for (int g = 0; g < 8; ++g)
    if (Nombre(g) > 0) e.Inclure(g);
  return e;
}

int TArrayOfRessources::PremierGenre() const {
  for (int g = 0; g < 8; ++g)
    if (Nombre(g) > 0) return g;
  return 0;
}

// A total of 1 guarantees that PremierGenre finds a filled array and that index 0 exists in it.
// With number 12 alone in genre 4, the answer is 4 and 12.
bool TArrayOfRessources::UnSeul(int& genre, std::uint32_t& numero) const {
  genre = 0;
  numero = 0;
  if (NombreTotal() != 1) return false;
  genre = PremierGenre();
  numero = Element(genre, 0);
  return true;
}

}  // namespace brevanor
