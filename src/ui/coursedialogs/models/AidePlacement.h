#pragma once
// The placement help panel of the course creation dialog: a white panel explaining a fixed
// place (the course takes place every week at the same place) and a variable place (the
// placement may change the course's place from one period to another), each a picture, a
// title and an explanation. A longer translation widens the panel so that each explanation
// keeps a margin on its right.
#include <algorithm>
#include <array>
#include <string_view>

namespace brevanor {

struct TLigneAidePlacement {
  std::string_view Image;        // the picture of the application's cache
  std::string_view CleTitre;     // the title's text key
  std::string_view CleExplication;
  int Haut = 0;                  // the title's top in the panel; the explanation 16 below
};

inline constexpr int AideGaucheImage = 8, AideGaucheTexte = 32, AideTailleImage = 16;
inline constexpr int AideLargeurPanneau = 337, AideHauteurPanneau = 113, AideMarge = 8;
inline constexpr int AideMargeDroite = 20;
inline constexpr int AideLargeurFiche = 368, AideHauteurFiche = 156;

inline constexpr std::array<TLigneAidePlacement, 2> LignesAidePlacement{{
    {"CoursFixe", "FicAidePlacementCoursPlaceFixe", "FicAidePlacementCoursExplicationsPlaceFixe", 16},
    {"CoursVariable", "FicAidePlacementCoursPlaceVariable", "FicAidePlacementCoursExplicationsPlaceVariable", 64},
}};
inline constexpr std::string_view CleTitreAidePlacement = "FicCreatProprietesDePlacement";

// The panel's width: the larger of its width and, for each explanation, its left plus its
// width plus the right margin.
template <class Largeurs>
int LargeurPanneauAidePlacement(int largeur, const Largeurs& largeursExplications) {
  for (int l : largeursExplications) largeur = std::max(largeur, AideGaucheTexte + l + AideMargeDroite);
  return largeur;
}

}  // namespace brevanor
