#pragma once
// What a course drawn on a card shows, without a painter: the content kinds and their two
// mappings with the collector's lists, the content table that gathers a course's items in
// name order, its filling over a base (RemplirContenuCours, the council filling), the texts
// of its lines, the walk of the display choices, the layout of the lines in the course's
// rectangle and the fitting of one line, as arithmetic.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
struct ICanevasTexte;
struct TypeElementsDesCours;

// The content kinds.
inline constexpr std::uint8_t ContenuMatiere = 0;
inline constexpr std::uint8_t ContenuProfesseurs = 1;
inline constexpr std::uint8_t ContenuClasses = 2;  // subtypes 1 group, 2 class, 3 class part
inline constexpr std::uint8_t ContenuGroupes = 3;
inline constexpr std::uint8_t ContenuSalles = 4;
inline constexpr std::uint8_t ContenuSite = 5;
inline constexpr std::uint8_t ContenuPonderation = 6;
inline constexpr std::uint8_t ContenuAlternance = 7;
inline constexpr std::uint8_t ContenuLibelleCours = 8;
inline constexpr std::uint8_t NombreGenresContenu = 9;
// The collector's list of a content kind, and the content kind of a collector's list
// (anything beyond the lists: the course label).
std::uint8_t ListeCollecteurDuContenu(std::uint8_t genre);
std::uint8_t GenreContenuDeListe(std::uint8_t liste);

// One item of the table.
struct TElementContenu {
  std::uint8_t Genre = 0;      // content kind 0 .. 8
  std::uint8_t SousGenre = 0;  // the resource genre of a resource item; 0 otherwise
  std::uint32_t Element = 0;   // 0: the named gathering of the classes (kind 2, subtype 2)
  std::uint32_t Cle = 0;       // its position in the ordering index of its table
  std::int32_t Index = 0;      // that index (3, 4, or 0 for the course labels)
  const void* Table = nullptr; // the item's table (its kind's table of the base), not owned
};

// The content table: unique on (kind, subtype, item), visited per kind in the order of
// (subtype, sort key), equal keys in the order they came.
class TTableContenuBloc {
 public:
  // False (and nothing added) for an item already there.
  bool Ajouter(const TElementContenu& element);
  int Nombre(std::uint8_t genre) const;
  int NombreTotal() const { return static_cast<int>(Elements.size()); }
  // The n-th item (from 1) of a kind; nil when the kind has fewer.
  const TElementContenu* Element(std::uint8_t genre, int n) const;
  // Makes the n-th item of a kind current; false (none current) when the kind has fewer.
  bool Aller(std::uint8_t genre, int n);
  const TElementContenu* Courant() const;
  bool SupprimerCourant();
  bool Retirer(std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element);
  void Supprimer(std::uint8_t genre);
  void Vider();

 private:
  std::vector<TElementContenu> Elements;  // in visiting order
  int IndiceCourant = -1;
};

// One planning display choice: a content kind and whether it is shown.
struct TChoixContenu {
  std::uint8_t Genre = 0;
  bool Affiche = true;
};

// The grid contexts these rules test (the grid module's TZokContexteGrille values).
inline constexpr int ContenuGrilleComplexe = 2;
inline constexpr int ContenuGrilleSemaine = 3;
inline constexpr int ContenuPlanningHebdomadaire = 6;

// What the filling of a course reads.
struct TDemandeContenu {
  TNetBase* Base = nullptr;
  std::uint32_t Cours = 0;
  std::uint8_t GenreJournee = 0;  // resource genre of the strip (0 .. 4)
  std::uint32_t Ressource = 0;
  std::uint32_t Eleve = 0;        // the pupil of the grid's first strip, when it shows one
  TypeDomaineHebdomadaire Semaines;  // the card's weeks
  int ContexteGrille = 0;
  bool UneSeuleInfo = false;
  bool UtiliseSites = false;
  bool ToujoursPonderations = false;
  std::vector<TChoixContenu> Choix;  // the display choices of the card's genre
};
// What it leaves for the drawing.
struct TResultatContenu {
  std::uint32_t MatiereAffichee = 0;
  std::string NomRegroupement;  // 16 characters at most
};

// The item with its sort key and table read from the base.
TElementContenu ElementContenu(TNetBase* base, std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element);
// The five resource lists as (kind, genre, item), then the lists of collector kinds 4 to 8
// as (their content kind, 0, item).
void AjouterElementsCollectes(TTableContenuBloc& table, TNetBase* base, const TypeElementsDesCours& elements,
                              std::uint8_t genre);
// Whether a weighting has the coefficient 1.0 (a missing one counts as neutral).
bool PonderationNeutre(TNetBase* base, std::uint32_t ponderation);
// Whether the choices hold that kind (shown or not), less the weighting when its choice is
// shown, weightings are not always shown and the current weighting is neutral.
bool ChoixAfficheContenu(const std::vector<TChoixContenu>& choix, std::uint8_t genre, bool toujoursPonderations,
                         bool ponderationNeutre);
// The same for the table's weighting (its first one; none: neutral).
bool ChoixAfficheTable(const TTableContenuBloc& table, TNetBase* base, const std::vector<TChoixContenu>& choix,
                       std::uint8_t genre, bool toujoursPonderations);
// The filling of the table; answers the number of lines the course needs.
int RemplirContenuCours(TTableContenuBloc& table, const TDemandeContenu& demande, TResultatContenu& resultat);
// The class parts, among the course's class-part relations on the weeks, that belong to the
// class, as positions in the class parts' name index (the set emptied first).
void PartiesDeClasseDuCours(TNetBase* base, std::uint32_t cours, std::uint32_t classe,
                            const TypeDomaineHebdomadaire& semaines, TTableauIndices& parties);
// The council filling: kind 0 the president (none: 0), kind 2 the classes, kind 4 the rooms
// of the council course; in single-information mode only kind 2 stays. The number of items.
int RemplirContenuConseilCours(TTableContenuBloc& table, TNetBase* base, std::uint32_t cours,
                               std::uint32_t president, bool uneSeuleInfo);

// A group between "[" and "]", a class part between "<" and ">" unless the preference that
// formats class-part names is set; anything else unchanged.
std::string FormaterNomRessource(std::uint8_t sousGenre, std::string_view nom, bool formatNomPartie);
// The parts' names (format 0), in name order, joined by ", " (the parts as name positions).
std::string TexteParties(TNetBase* base, const TTableauIndices& parties);

// What the texts of the lines read besides the base.
struct TTexteContenu {
  TNetBase* Base = nullptr;
  ICanevasTexte* Canevas = nullptr;  // nil: names not fitted
  int Largeur = 0;                   // the line's width
  bool UtiliseSites = false;
  bool ToujoursPonderations = false;
  bool FormatNomPartie = false;
  std::string NomRegroupement;
};
// The text of one item (the subject kind: the subject's name).
std::string TexteElementContenu(const TTexteContenu& contexte, const TElementContenu& element);

// The walk of the display choices: one item per line, a choice staying current while its
// kind has items; a choice not shown, without item left or whose next item gives an empty
// text is passed over. The subject kind gives one line, the subject of the preparation.
class TParcoursChoix {
 public:
  TParcoursChoix(std::vector<TChoixContenu> choix, std::uint32_t matiere) : Choix(std::move(choix)), Matiere(matiere) {}
  // The next line's item and text, taken off the table; false once the choices are exhausted.
  bool Suivant(TTableContenuBloc& table, const TTexteContenu& contexte, TElementContenu& element, std::string& texte);
  bool Epuise() const { return Rang >= Choix.size(); }

 private:
  std::vector<TChoixContenu> Choix;
  std::uint32_t Matiere;
  std::size_t Rang = 0;
};
// The next item of the first kind of the order that still has items, taken off the table;
// false when none has.
bool SuivantDansOrdre(TTableContenuBloc& table, const std::uint8_t* ordre, int nombre, TElementContenu& element);

// The week label of a course on the weeks: the name (long form) or code (short form) of its
// course label on the first week, else its week-by-week status ("Cours annulé" / "CA" ...);
// the detailed flag names the replacing teachers' case.
std::string TexteEtiquetteSemaineCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                       bool detaille);
std::string AbreviationEtiquetteSemaineCours(TNetBase* base, std::uint32_t cours,
                                             const TypeDomaineHebdomadaire& semaines, bool detaille);

// A rectangle (right and bottom excluded).
// The kit's rectangle.
using TRectContenu = TRect;

// The layout of a course's lines.
struct TDispositionLignes {
  TRectContenu Bande;            // the status band; empty when none
  TRectContenu Ligne;            // the first ordinary line
  TRectContenu LigneDesParties;  // the class-part line's band; empty when none reserved
};
// `bande` 0 none, 1 a band of one line, 2 a band of two lines plus 4 pixels; `lignes` the
// lines used (counting the reserved class-part line).
TDispositionLignes DisposerLignes(const TRectContenu& cours, int marge, int hauteurLigne, int lignes,
                                  bool ligneParties, int bande);
// The height of a status band whose text is that wide in a band that wide (0: no text).
int GenreBande(int largeurTexte, int largeurBande);

// The fitting of one line.
struct TAjustementLigne {
  bool Dessinee = true;
  bool Centree = true;
  TRectContenu Rectangle;  // where the text goes
};
TAjustementLigne AjusterLigne(const TRectContenu& ligne, int largeurTexte, bool uneSeuleInfo);

}  // namespace brevanor
