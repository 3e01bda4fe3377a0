#pragma once
// The base of the placement tests with a father off the grid and its children.
#include <gtest/gtest.h>

#include "engine/placement/OutilsPlacement.h"

namespace brevanor::test {

class PlacementPeresEssai : public PlacementEssai {
 protected:
  // A father of that duration off the grid, not placed.
  std::uint32_t Pere(std::uint32_t duree) {
    TypeCours m = Modele(NonPlace(), duree);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.Parente = PC_CoursPere;
    return CreerCours(m);
  }
  // A child of one step at that offset in its father, with a teacher.
  std::uint32_t Fils(std::uint32_t pere, std::uint32_t decalage, std::uint32_t professeur) {
    TypeCours f = Modele(decalage, 1);
    f.Etat = EC_NonPlace;
    f.DomaineCours = {};
    f.Parente = PC_CoursFils;
    f.CoursPere = pere;
    const std::uint32_t fils = CreerCours(f);
    AjouterRelation(fils, GenreProfesseur, professeur);
    return fils;
  }
};

}  // namespace brevanor::test
