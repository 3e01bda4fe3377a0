/*
 * Computes what the planning window needs to lay itself out and style its titles, from plain
 * values and without touching a widget. The display genre splits most decisions between the
 * chosen-resources layout and the day layout. The geometry function stacks title, grid and
 * unplaced-courses list, and asks the grid's own model how many rows or columns fit. The functions
 * keep no state, so they can be called in any order.
 */
#include "ui/displays/models/PlanningFenetre.h"

#include <algorithm>
#include <array>

#include "ui/displays/models/DispositionRessourcesChoisies.h"

namespace brevanor {
namespace {

// The three width tables are indexed by size class. Classes 0, 8 and 9 hold 0, the same answer as
// for a class out of range.
constexpr std::array<int, 10> pfLargeursMatieres{0, 280, 400, 510, 750, 850, 960, 1220, 0, 0};
constexpr std::array<int, 10> pfLargeursSalles{0, 320, 400, 570, 800, 950, 1060, 1200, 0, 0};
constexpr std::array<int, 10> pfLargeursAutres{0, 380, 500, 610, 850, 950, 1060, 1320, 0, 0};
constexpr std::uint8_t pfGenrePartie = 3, pfGenreSalle = 4;

}  // namespace

bool PlanningParRessources(std::uint8_t genreAffichage) {
  return genreAffichage == AffichagePlanningMatieres || genreAffichage == AffichagePlanningCours;
}

TEtapesActualisationPlanning EtapesActualisationPlanning(bool dejaParRessources, std::uint8_t genreAffichage,
                                                         bool option) {
  TEtapesActualisationPlanning e;
  // Only genre 1 already on screen can save work. With the option set neither step runs; without
  // it the layout is rebuilt but the geometry kept. Genre 7 goes through both steps each time.
  const bool matieresAffichees = dejaParRessources && genreAffichage == AffichagePlanningMatieres;
  e.ConstruireParRessources = !(matieresAffichees && option);
  e.RecalculerGeometrie = !matieresAffichees;
  return e;
}

const char* CleTitrePlanningParJour(std::uint8_t genreColonnes) {
  static constexpr std::array<const char*, 5> cles{"FicOccupprofesseurMinus", "FicOccupgroupesMinus",
                                                   "FicOccupclassesMinus", "FicOccuppartiesDeDivisionMinus",
                                                   "FicOccupsallesMinus"};
  // The bound test keeps a genre of 5 or more from reading past the five keys.
  return genreColonnes < cles.size() ? cles[genreColonnes] : "";
}

int LargeurNecessairePlanning(std::uint8_t genreAffichage, int classeTaille, int largeurZoneAffichage) {
  // Tested before the size class, which therefore has no effect for this genre, even out of range.
  if (genreAffichage == AffichagePlanningCours) return largeurZoneAffichage;
  if (classeTaille < 0 || classeTaille > 9) return 0;
  const auto& table = genreAffichage == AffichagePlanningMatieres ? pfLargeursMatieres
                      : genreAffichage == 6                     ? pfLargeursSalles
                                                                : pfLargeursAutres;
  return table[static_cast<std::size_t>(classeTaille)];
}

std::uint8_t TypeSallePlanning(bool plusieursCours, bool dansGroupe, bool groupeDansGroupe) {
  // The kind is a sum of flags: 1 or 2, plus 4 in a group, plus 8 for a nested group. A room with
  // several courses in a nested group gives 2 + 4 + 8 = 14. The 8 is added only together with the
  // 4.
  std::uint8_t t = plusieursCours ? 2 : 1;
  if (dansGroupe) t = static_cast<std::uint8_t>(t + 4);
  if (dansGroupe && groupeDansGroupe) t = static_cast<std::uint8_t>(t + 8);
  return t;
}

TStyleTitrePlanning StyleTitreColonnePlanning(std::uint8_t genre, std::uint8_t typeSalle, bool selectionnee) {
  TStyleTitrePlanning s;
  if (genre == pfGenreSalle) {
    if (typeSalle != 1) {
      // Bit 4 marks a room in a group whatever the other parts: kinds 5, 6, 13 and 14 are italic,
      // kind 2 is bold, and kind 1 keeps the plain font.
      if ((typeSalle & 4) != 0)
        s.Italique = true;
      else
        s.Gras = true;
    }
  } else {
    s.Gras = true;
  }
  s.Souligne = s.Cadre3D = selectionnee;
  return s;
}

std::string TexteTitreColonnePlanning(std::uint8_t genre, const std::string& libelle) {
  return genre == pfGenrePartie ? "<" + libelle + ">" : libelle;
}

void ElargirTitrePlanning(int largeurTexte, int& gauche, int& droite) {
  // A text of 100 over a column of 60 gives dx = 45 / 2 = 22 and a final width of 104, spread
  // evenly on both sides. A text narrower than its column can make dx negative and shrink the
  // rectangle: 40 over 60 gives -7 and a width of 46.
  const int dx = (largeurTexte - (droite - gauche) + 5) / 2;
  gauche -= dx;
  droite += dx;
  if (const int manque = largeurTexte - (droite - gauche); manque > 0) {
    gauche -= manque / 2;
    droite += manque - manque / 2;
  }
}

bool BoutonCoursNonPlacesActif(bool parRessources, bool ligneSelectionnee, bool courantAvecCoursNonPlaces) {
  // Without a selected row the chosen-resources layout has no resource to answer for, so the last
  // argument is ignored there.
  if (parRessources && !ligneSelectionnee) return false;
  return courantAvecCoursNonPlaces;
}

TDispositionFenetrePlanning DisposerFenetrePlanning(const TEntreeDispositionPlanning& e) {
  TDispositionFenetrePlanning d;
  d.GaucheListeJours = e.LargeurPanneau - e.LargeurListeJours - 25;
  d.Titre = {e.Bord, e.Bord, e.ParRessources ? e.LargeurPanneau - 2 * e.Bord : e.LargeurPanneau - 15, 20};
  const int t = d.Titre.Hauteur;
  // The height left under the title, less the button row when there is one. A panel of 400 with
  // buttons of 30 leaves 400 - 20 - 30 - 5 = 345.
  const int h = e.HauteurPanneau - t - (e.ParRessources ? e.HauteurBoutons : 0) - 5;
  // The list sits against the right edge at the bottom of that height. With h = 345 and a list of
  // 100 its top is 345 + 20 - 100 + 2 = 267.
  d.CoursNonPlaces = {e.LargeurPanneau - e.LargeurCoursNonPlaces, h + t - e.HauteurCoursNonPlaces + 2,
                      e.LargeurCoursNonPlaces, e.HauteurCoursNonPlaces};
  d.TaillePolice = e.TaillePoliceClasse - (e.GrandesPolices ? 0 : 1) - (e.ClasseTaille > 5 ? 1 : 0);
  // The grid stops above the list: 345 - 100 - 4 = 241 from a top of 23 ends at 264, 3 pixels
  // before 267. In a panel too low for both, the height is held at 0 and not negative.
  const int g = std::max(0, h - e.HauteurCoursNonPlaces - 4);
  if (e.ParRessources)
    d.LignesVisibles = LignesVisiblesRessourcesChoisies(e.Lignes, g);
  else
    d.ColonnesVisibles = ColonnesVisiblesPlanningParJour(e.Colonnes, e.LargeurPanneau - 6);
  d.Grille = {1, t + 3, e.LargeurPanneau - 3, g};
  return d;
}

std::vector<int> GauchesBoutonsPlanning(int largeurPanneau, const std::vector<int>& largeurs) {
  std::vector<int> gauches(largeurs.size());
  int droite = largeurPanneau;
  for (std::size_t i = 0; i < largeurs.size(); ++i) {
    droite -= largeurs[i];
    gauches[i] = droite;
    // The gap is taken after the button's left is stored, so it separates that button from the
    // next one to its left. With a panel of 800 and widths of 100 and 50 the first two lefts are
    // 700 and 635. The indices 0 and 3 tie this line to the caller's order of buttons.
    if (i == 0 || i == 3) droite -= 15;  // after the course-sheet button and after the teachers
  }
  return gauches;
}

}  // namespace brevanor
