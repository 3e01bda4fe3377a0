#pragma once
// The rules of the courses-of-a-resource window, without a widget: which columns it shows on
// which tab and with which features, its header rows, the colours and styles of its cells by
// row kind and column grade, its level buttons, the rows a selection keeps and the courses it
// puts into the course sheet, and when deletion is offered.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/displays/models/CoursDeRessource.h"

namespace brevanor {

// What a click or an edit does in a column.
enum class TEditionCoursDeRessource : std::uint8_t {
  Aucune,
  OuvrirFermer,  // open or close a header (every header row of these columns)
  Modalite,      // course rows: the course list's editor of that field
  Frequence,
  Duree,
  Alternance,
  Ponderation,
};

struct TColonneCoursDeRessource {
  const char* Nom;
  std::int32_t Largeur;
  TEditionCoursDeRessource Edition;
  // The header text key (the teacher, group and other tabs; "" none) and the hint key by the
  // display's resource genre (teacher, group, class; "" none).
  const char* EnTete[3];
  const char* Aide[3];
};

// What decides the columns.
struct TOptionsFenetreCoursDeRessource {
  TOngletCoursDeRessource Onglet = TOngletCoursDeRessource::Professeurs;
  bool Modalites = false;        // the modalities feature
  bool TotauxAnnuels = false;    // the annual totals feature
  bool AuMoinsDeuxPeriodes = false;
  bool AnneeEntiere = true;      // the display weeks are weeks 1 to 52
};

// The columns shown, in order.
std::vector<const TColonneCoursDeRessource*> ColonnesCoursDeRessource(const TOptionsFenetreCoursDeRessource& o);
const TColonneCoursDeRessource* ColonneCoursDeRessource(const std::string& nom);
// The header text and hint of a column on the tab.
std::string EnTeteColonneCoursDeRessource(const TColonneCoursDeRessource& c, TOngletCoursDeRessource onglet);
std::string AideColonneCoursDeRessource(const TColonneCoursDeRessource& c, TOngletCoursDeRessource onglet);
// Two header rows with the annual totals at two periods or more, else one.
int LignesEnTeteCoursDeRessource(const TOptionsFenetreCoursDeRessource& o);
// The shared header of a pair of duration columns on two header rows: the key across both
// columns for the first of the pair, and each column's own key below; empty for others.
struct TEnTeteDoubleCoursDeRessource {
  bool Premier = false;  // the wide cell starts on this column
  const char* Haut = "";
  const char* Bas = "";
};
TEnTeteDoubleCoursDeRessource EnTeteDoubleCoursDeRessource(const std::string& colonne);

// The hint of a header cell (header row 0 or 1): on two header rows the four duration columns
// second row only; on one row the weekly and weighted durations; with two periods or more each
// ends with what the durations cover (the whole year, or the active period by name). Keys
// translated by the function given.
struct TCouvertureCoursDeRessource {
  bool DeuxLignes = false, AuMoinsDeuxPeriodes = false, AnneeEntiere = true;
  std::string NomPeriodeActive;
};
std::string AideEnTeteCoursDeRessource(const std::string& colonne, int ligne, const TCouvertureCoursDeRessource& c,
                                       const TTraductionCoursDeRessource& traduire);

// The levels: class tab 0 to 3 behind buttons 1 to 4; the other tabs 1 to 3 behind 1 to 3.
int NombreBoutonsNiveauCoursDeRessource(TOngletCoursDeRessource onglet);
std::uint8_t NiveauDuBoutonCoursDeRessource(TOngletCoursDeRessource onglet, int bouton);
int BoutonDuNiveauCoursDeRessource(TOngletCoursDeRessource onglet, std::uint8_t niveau);

// A cell's colours and font by row kind and column.
enum class TFondCoursDeRessource : std::uint8_t { EnTeteClasse, EnTeteRessource, EnTeteService, Uni, Blanc };
enum class TTexteCoursDeRessource : std::uint8_t { Blanc, Noir, QuatriemeCouleur };
struct TStyleCoursDeRessource {
  TFondCoursDeRessource Fond = TFondCoursDeRessource::Uni;
  TTexteCoursDeRessource Texte = TTexteCoursDeRessource::Noir;
  bool Gras = false, Italique = false;
  friend bool operator==(const TStyleCoursDeRessource&, const TStyleCoursDeRessource&) = default;
};
// 2 the main-resource column, 3 the subject, modality and resources columns, 4 the others.
int GradeColonneCoursDeRessource(const std::string& colonne);
TStyleCoursDeRessource StyleCelluleCoursDeRessource(const TLigneCoursDeRessource& ligne, const std::string& colonne);

// A selection of shown rows: the courses (by reference, each once) that go into the course
// sheet, and the header rows taken out of the selection.
struct TSelectionCoursDeRessource {
  std::vector<std::uint32_t> CoursFiche;   // the rows' courses
  std::vector<std::uint32_t> CoursListe;   // the course display's selection: fathers unless child courses show
  std::vector<std::uint32_t> EnTetesRetires;  // shown positions deselected
};
TSelectionCoursDeRessource SelectionCoursDeRessource(const TContenuCoursDeRessource& contenu,
                                                     const std::vector<std::uint32_t>& positions, bool coursFilsAffiches);
// A change of selection this far from the course sheet's runs under the waiting window.
inline constexpr std::uint32_t EcartSelectionAvecPatience = 50;
bool SelectionAvecPatience(std::uint32_t lignesSelectionnees, std::uint32_t coursFiche);
// The state picture and the state hint of a course by its Etat (0 failed to 4 not placed); empty
// for another value.
const char* ImageEtatCoursDeRessource(std::uint8_t etat);
const char* AideEtatCoursDeRessource(std::uint8_t etat);
// Deletion is offered on a course row only.
bool SuppressionPossibleCoursDeRessource(const TLigneCoursDeRessource* ligne);

}  // namespace brevanor
