#pragma once
// The shape every list form shares, without a widget: the members' declarations (class name,
// catalogue list number, selection genre, editable work groups, identifier table, default sort
// column, not-placed panel, family column) and the rules the forms apply to them: which
// requests a list accepts, the catalogue's columns applied to the designed ones and written
// back when a column moves or is resized, the sort column, the counters' text, the outcome of a
// deletion request, when the family pop-up opens and what it holds, the not-placed panel's
// state and the window's layout.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "containers/TypesIndex.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

// Every work group: the editable set of a member whose list is editable wherever it shows.
inline constexpr std::uint16_t GroupesTous = 0xFFFE;
constexpr std::uint16_t GroupesTravail(std::initializer_list<int> numeros) {
  std::uint16_t m = 0;
  for (const int n : numeros) m = static_cast<std::uint16_t>(m | (1u << n));
  return m;
}

// One member: its declaration, the rest of its shape is common.
struct TMembreFicheListe {
  const char* Classe;               // the form class the displays name
  std::uint8_t NumeroListe;         // the catalogue rows of its columns
  std::uint8_t GenreSelection;      // its record among the selections by genre
  std::uint16_t GroupesEditables;   // bit n: editable in work group n
  TTableColonnes Table;             // its column identifiers (entry 0 the placeholder)
  const char* ColonneTriDefaut;     // the sort column when the criterion's column is hidden
  bool AvecNonPlaces = false;       // may show the not-placed courses panel
  const char* ColonneFamille = nullptr;  // its family column (the family pop-up); nil: none
  std::uint8_t EcartTitre = 5;      // pixels between the title and the list panel
};

extern const std::array<TMembreFicheListe, 12> MembresFichesListes;
// The member of a form class; nil for a class that is no member.
const TMembreFicheListe* MembreFicheListe(std::string_view classe);

// The member's list takes edits in the work group.
bool ListeEditable(const TMembreFicheListe& membre, std::uint8_t groupe);
// A creation, modification or deletion request: never in consultation, whatever the design
// options; otherwise the kind's own answer.
bool RequeteEditionAcceptee(bool consultation, bool reponseGenre = true);

// A column as the form holds it: the design values, then the catalogue's.
struct TColonneFiche {
  std::string Identifiant;
  std::int32_t Largeur = 0;
  std::int32_t Position = 0;  // display position, from 1
  bool Autorisee = true, Affichee = true, Triable = true;
  bool operator==(const TColonneFiche&) const = default;
};

// The member's columns given their identifiers and design widths, at their design places.
std::vector<TColonneFiche> ColonnesDessinees(const std::vector<std::pair<std::string, std::int32_t>>& colonnes);

// The catalogue rows of the work group and the member's list applied to the columns: width of
// the width level (0 to 9), position, allowed, shown, sortable. A column without a row keeps
// its design width and place. Answers the columns in display order (shown or not).
std::vector<TColonneFiche> AppliquerCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe,
                                             const TMembreFicheListe& membre, std::uint8_t niveau,
                                             std::vector<TColonneFiche> colonnes);
// The number of a column's screen row of the work group and the member's list; 0 when none.
std::uint32_t NumeroLigneCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                                   const std::string& identifiant);
// Columns moved: every column's row takes its display position. Resized: the row of the
// column takes its width at the level. A column without a row writes nothing.
void EcrireDeplacementColonnes(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                               const std::vector<TColonneFiche>& colonnes);
void EcrireLargeurColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                          const TColonneFiche& colonne, std::uint8_t niveau);

// The identifier sorted on: the criterion's column when it is shown, else the member's default.
std::string ColonneTriEffective(const std::vector<TColonneFiche>& colonnes, std::uint8_t critere,
                                const TMembreFicheListe& membre);
// The criterion of a sort column: its number in the member's table, 0 when it is not in it.
std::uint8_t CritereDeColonne(const TMembreFicheListe& membre, std::string_view identifiant);

// The listed count, " / " and the total.
std::string TexteCompteurExtraction(std::uint32_t listees, std::uint32_t total);

// What a deletion request does. From the keyboard: deletes. Rows dragged out: shown by the
// zoomed timetable's grid when dropped on one of its labels, else deleted. Never deleted in
// consultation.
enum class TIssueSuppression { Supprimer, MontrerDansGrille, Rien };
TIssueSuppression IssueSuppression(bool depuisClavier, bool deposeSurLibelle, bool consultation);

// A press opens the family pop-up only with the left button on the title row over the family
// column of a member that has one.
bool OuvreMenuFamilles(const TMembreFicheListe& membre, bool boutonGauche, int ligne, bool colonneFamille);
// The families menu: the new-family item "FicPerCnsNouveau", then one item per family.
struct TEntreeMenuFamilles {
  std::string Cle;      // a text key (the first item), else empty
  std::string Libelle;  // the family's name
  std::int32_t Famille = -1;  // the family's index, -1 for the first item
};
std::vector<TEntreeMenuFamilles> MenuFamilles(const std::vector<std::string>& familles);

// The not-placed courses panel: hidden when the zoomed timetable shows several grids;
// otherwise enabled with its remembered fold and "FicCrsNPCoursNonPlaces" + N when there are
// N > 0 courses, disabled, folded and "FicCrsNPAucunCoursNonPlaces" without any.
struct TEtatNonPlaces {
  bool Visible = false, Active = false, Repliee = true;
  std::string Cle;
  std::int32_t Nombre = 0;
  bool operator==(const TEtatNonPlaces&) const = default;
};
TEtatNonPlaces EtatNonPlaces(bool plusieursGrilles, std::int32_t nombre, bool replieeMemorisee);

// The window panel's layout: the title across the top when visible, the list panel the
// member's gap below it down to the bottom; the list inside the list panel's border (and 4
// pixels above its bottom); with the not-placed panel shown, the list stops 20 pixels plus the
// page's height above the bottom and the panel (the page's height plus 20) lies under it.
struct TDispositionFicheListe {
  TRect Titre, PanneauListe, Liste, PanneauNonPlaces;
};
TDispositionFicheListe DisposerFicheListe(const TMembreFicheListe& membre, std::int32_t largeur, std::int32_t hauteur,
                                          std::int32_t hauteurTitre, std::int32_t bordure, bool nonPlaces,
                                          std::int32_t hauteurPage);

// The counters at the right of the title bar, the selected rows' one rightmost and the listed
// rows' one at its left, each 4 pixels from the next and from the edge: when both would cover
// the caption (which ends at finLibelle) the selected rows' one is left out and the listed
// rows' one takes the rightmost place, and it goes too when it still would, so that the
// caption stays readable in a narrow bar. An empty rectangle: the counter is hidden.
struct TCompteursTitreListe {
  TRect Extraction, Selection;
};
TCompteursTitreListe DisposerCompteursTitre(std::int32_t largeurTitre, std::int32_t hauteurTitre,
                                            std::int32_t finLibelle, std::int32_t largeurCompteur);

// The height of the unfolded not-placed page in a window panel of that height: a third of it,
// never less than the designed 150 pixels, so that a tall list shows several of the courses.
std::int32_t HauteurPageNonPlaces(std::int32_t hauteurPanneau);

// The current resource a selection gives: with a marked set, the resource of the first
// selected element (the first marked one when nothing is selected); with none, or when the
// kind gives no resource for it, none (genre and number 0).
struct TRessourceCouranteListe {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool operator==(const TRessourceCouranteListe&) const = default;
};
using TRessourceDElementListe = std::function<bool(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero)>;
TRessourceCouranteListe RessourceCouranteDeSelection(const TypeTableauIndices& selection, const TypeTableauIndices& marques,
                                                     const TRessourceDElementListe& ressource);

// What lasts as long as the program: the fold of each member's not-placed page.
struct TEtatFichesListes {
  std::map<std::string, bool, std::less<>> PagesRepliees;
  bool Repliee(std::string_view classe) const;
  void SetRepliee(std::string_view classe, bool repliee) { PagesRepliees.insert_or_assign(std::string(classe), repliee); }
};

}  // namespace brevanor
