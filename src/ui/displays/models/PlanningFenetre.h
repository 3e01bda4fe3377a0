#pragma once
// The rules of the planning window without a widget: its layout by display genre (the
// chosen-resources layout for subjects and courses, the day layout for the others), which
// steps a refresh runs, the title key of the day layout, the needed width, the styles and
// widening of the column titles, the unplaced-courses button, and the window's geometry. The
// grid's rows and columns are models/DispositionRessourcesChoisies.h.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

// Display genres (1 subjects ... 7 courses) of the hosting display.
inline constexpr std::uint8_t AffichagePlanningMatieres = 1, AffichagePlanningCours = 7;

// True in the chosen-resources layout: display genres 1 and 7.
bool PlanningParRessources(std::uint8_t genreAffichage);

// The steps of a refresh: the chosen-resources layout is rebuilt, and the grid's geometry
// recomputed, except when it already shows for display genre 1 (with the option set for the
// rebuild).
struct TEtapesActualisationPlanning {
  bool ConstruireParRessources = true;
  bool RecalculerGeometrie = true;
};
TEtapesActualisationPlanning EtapesActualisationPlanning(bool dejaParRessources, std::uint8_t genreAffichage,
                                                         bool option);

// The title key of the day layout by the columns' resource genre (0 teacher ... 4 room); ""
// for another genre.
const char* CleTitrePlanningParJour(std::uint8_t genreColonnes);

// The width the window needs by display genre and size class (0 to 9); display genre 7 takes
// the display area's width.
int LargeurNecessairePlanning(std::uint8_t genreAffichage, int classeTaille, int largeurZoneAffichage);

// A column title's style: a class part between "<" and ">"; a room by its kind (1 plain:
// the title font; in a room group: italic; others bold); other genres bold; the selected
// column underlined and framed.
struct TStyleTitrePlanning {
  bool Gras = false, Italique = false, Souligne = false, Cadre3D = false;
  friend bool operator==(const TStyleTitrePlanning&, const TStyleTitrePlanning&) = default;
};
// The room kind: 1 plain, 2 several courses at once, plus 4 in a room group, plus 8 when that
// group is in another.
std::uint8_t TypeSallePlanning(bool plusieursCours, bool dansGroupe, bool groupeDansGroupe);
TStyleTitrePlanning StyleTitreColonnePlanning(std::uint8_t genre, std::uint8_t typeSalle, bool selectionnee);
std::string TexteTitreColonnePlanning(std::uint8_t genre, const std::string& libelle);
// A title over several cells: the rectangle (left, right) widened on each side by
// dx = (text width - column width + 5) / 2, then by half of what it still lacks.
void ElargirTitrePlanning(int largeurTexte, int& gauche, int& droite);

// The unplaced-courses button: in the chosen-resources layout only for a selected row whose
// resource has unplaced courses; in the day layout for a current resource that has some.
bool BoutonCoursNonPlacesActif(bool parRessources, bool ligneSelectionnee, bool courantAvecCoursNonPlaces);

// The window's geometry.
struct TEntreeDispositionPlanning {
  int LargeurPanneau = 0, HauteurPanneau = 0, Bord = 0;
  bool ParRessources = true;
  int HauteurBoutons = 0;  // the button row (chosen-resources layout)
  int LargeurListeJours = 0;
  int LargeurCoursNonPlaces = 0, HauteurCoursNonPlaces = 0;
  int Lignes = 0, Colonnes = 0;
  int TaillePoliceClasse = 8;  // the kit's font size for the size class
  bool GrandesPolices = false;
  int ClasseTaille = 1;
};
struct TRectPlanning {
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;
  friend bool operator==(const TRectPlanning&, const TRectPlanning&) = default;
};
struct TDispositionFenetrePlanning {
  TRectPlanning Titre, Grille, CoursNonPlaces;
  int GaucheListeJours = 0;
  int TaillePolice = 8;
  // The chosen-resources layout's visible rows, the day layout's visible columns.
  int LignesVisibles = 0, ColonnesVisibles = 0;
};
TDispositionFenetrePlanning DisposerFenetrePlanning(const TEntreeDispositionPlanning& e);

// The bottom button row: every button at top 2, placed from the right: the course-sheet
// button, a 15-pixel gap, rooms, classes, teachers, a 15-pixel gap, remove, remove all. The
// lefts in that order for the buttons' widths in that order.
std::vector<int> GauchesBoutonsPlanning(int largeurPanneau, const std::vector<int>& largeurs);

}  // namespace brevanor
