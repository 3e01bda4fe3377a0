#pragma once
// A base with the test kinds, the resource kinds of the relations ("PROFESSEUR", "GROUPE",
// "CLASSE", "PARTIEDECLASSE", "SALLE") and the family, modification and publication kinds,
// a fixed clock and helpers over results.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/GenresEssai.h"
#include "model/OutilsRelations.h"
#include "model/ResultatParCode.h"

namespace brevanor::test {

class BaseFamillesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresRessourcesEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseGenresEssai::SetUp();
    contexte.DefinirHorloge([this] { return maintenant; });
  }
  // The (code, element) of a result (0, 0 when nil); frees it.
  static std::pair<std::uint32_t, std::uint32_t> Code(TResultatParCode* r) {
    if (r == nullptr) return {0, 0};
    const std::pair<std::uint32_t, std::uint32_t> c{r->GetCodeSecondaire(), r->GetNumero()};
    Liberer(r);
    return c;
  }
  std::uint32_t Ressource(std::uint8_t genre) { return AjouterNombre(GenresRessourcesEssai[genre], 1); }

  double maintenant = 46000.5;
};

}  // namespace brevanor::test
