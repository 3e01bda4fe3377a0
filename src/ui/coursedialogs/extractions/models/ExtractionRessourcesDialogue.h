#pragma once
// The resource extraction dialog without its window: the layout by the resource genre of the
// current tab, the week grid of two halves (week A, week B) painted with three brushes (free,
// occupied, unavailable) on the weeks chosen, the lists of headings of a family, of disciplines
// and of sites ticked into sets, and the criteria handed to the resource extraction walk. While
// it lives, the course sheet's handlers run in the extraction context and the shared brush of
// the availability grids is the dialog's; both are given back when it goes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/grid/models/ExtractionRessources.h"
#include "ui/kit/models/CasesGrille.h"

namespace brevanor {

class TNetBase;
class TContexteDialoguesCours;

// The brushes: the flag each paints in a half cell (one at a time), and its cursor.
inline constexpr std::uint32_t PinceauLibre = 1u << 28;
inline constexpr std::uint32_t PinceauOccupe = 1u << 29;
inline constexpr std::uint32_t PinceauIndisponible = 1u << 30;
inline constexpr std::uint32_t PinceauxExtraction = PinceauLibre | PinceauOccupe | PinceauIndisponible;
static_assert(PinceauxExtraction == DrapeauxCriteres, "the walk reads the flags the dialog paints");
// The flags of a cell a paint stroke replaces (bits 24 to 30).
inline constexpr std::uint32_t DrapeauxCelluleExtraction = 0x7F000000u;
inline constexpr int CurseurPinceauLibre = 20, CurseurPinceauOccupe = 17, CurseurPinceauIndisponible = 22;
int CurseurPinceauExtraction(std::uint32_t pinceau);

// The weeks a stroke paints (the radio buttons' tags).
enum : std::uint8_t { PeindreSemaineA = 0, PeindreSemaineB = 1, PeindreDeuxSemaines = 2 };

// The resource genres the dialog extracts.
enum : std::uint8_t { ExtractionProfesseurs = 0, ExtractionGroupes = 1, ExtractionClasses = 2, ExtractionSalles = 4 };

// The dialog's layout for a genre: which panels show, which are enabled, the client width, and
// the keys of the caption, of the limit check box and of the parameter panel.
struct TDispositionExtractionRessources {
  bool Familles = false, Parametres = false;
  bool FamillesActives = false, ParametresActives = false;
  int LargeurClient = 420;
  const char* CleTitre = "";
  const char* CleDepuisListe = "";
  const char* CleParametres = nullptr;     // the panel's title (disciplines or sites)
  const char* CleParametresPar = nullptr;  // the middle of its explanation
};
inline constexpr int LargeurExtractionSansPanneau = 420, LargeurExtractionUnPanneau = 593,
                     LargeurExtractionDeuxPanneaux = 765;
TDispositionExtractionRessources DispositionExtractionRessources(std::uint8_t genre, bool famillesExistent,
                                                                 std::uint32_t nombreDisciplines, bool sitesGeres);

// The colour of a half cell (TColor, 0x00BBGGRR): unavailable red, free aqua, occupied blue
// (dark blue in the alternative colour mode), else the grid's colour.
std::uint32_t CouleurMoitieExtraction(std::uint32_t cellule, bool couleursAlternatives, std::uint32_t couleurGrille);

// A row of a ticked list: the element's number, its text and its hint.
struct TElementExtraction {
  std::uint32_t Numero = 0;
  std::string Texte, Bulle;
};

// The week of a resource's own availabilities as the walk reads it: the flags of its week-A
// cell, read from the base's availabilities once per resource.
class TEmploiDuTempsSimpleBase : public IEmploiDuTempsSimpleCriteres {
 public:
  explicit TEmploiDuTempsSimpleBase(TNetBase* base);
  ~TEmploiDuTempsSimpleBase() override;
  std::uint32_t DrapeauxPlace(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place) override;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> Donnees;
};

class TExtractionRessourcesDialogue {
 public:
  // The genre of the current tab (0 teachers, 1 groups, 2 classes, 4 rooms); the session holds
  // the shared brush and the course sheet's context; parmiExtraits the shared limit.
  TExtractionRessourcesDialogue(TNetBase* base, std::uint8_t genre, TContexteDialoguesCours& session,
                                bool parmiExtraits);
  ~TExtractionRessourcesDialogue();
  TExtractionRessourcesDialogue(const TExtractionRessourcesDialogue&) = delete;
  TExtractionRessourcesDialogue& operator=(const TExtractionRessourcesDialogue&) = delete;

  TNetBase* Base() const { return BaseDialogue; }
  std::uint8_t Genre() const { return GenreDialogue; }
  const TDispositionExtractionRessources& Disposition() const { return DispositionDialogue; }

  // The grid: one column per open day, one row per step; a half (0 week A, 1 week B) of a cell.
  std::uint32_t Colonnes() const { return NombreColonnes; }
  std::uint32_t Lignes() const { return PasParJour; }
  std::uint32_t Cellule(int semaine, const TCoordonneeGrille& c) const;
  const std::array<std::vector<std::uint32_t>, 2>& Grilles() const { return Moities; }
  bool GrillePeinte() const;

  // The brushes. Actionner is the press of a brush button: an up button goes down with its flag
  // (the others up); the down one goes up and the whole grid is cleared (true).
  std::uint32_t Pinceau() const { return PinceauCourant; }
  bool PinceauEnfonce(std::uint32_t pinceau) const { return Enfonce && PinceauCourant == pinceau; }
  bool ActionnerPinceau(std::uint32_t pinceau);
  std::uint8_t SemainesAPeindre() const { return Semaines; }
  void ChoisirSemaines(std::uint8_t semaines);

  // A stroke: the press takes the anchor and the snapshot; each move puts the snapshot back and
  // strokes the rectangle from the anchor (the cells to redraw, the old and new rectangles);
  // the release ends it.
  bool Appuyer(const TCoordonneeGrille& c);
  std::optional<TBlocGrille> Deplacer(const TCoordonneeGrille& c);
  void Relacher();
  bool EnTrait() const { return Trait; }

  // The families of the genre's family kind (teachers, classes) and the chosen one's headings.
  const std::vector<TElementExtraction>& Familles() const { return ListeFamilles; }
  // The family of that rank made the chosen one: the headings listed again, none ticked.
  void ChoisirFamille(int rang);
  std::uint32_t FamilleChoisie() const { return Famille; }
  const std::vector<TElementExtraction>& Rubriques() const { return ListeRubriques; }
  const std::vector<TElementExtraction>& Parametres() const { return ListeParametres; }
  // A click on a row: the element ticked or unticked; false outside the list.
  bool BasculerRubrique(std::size_t ligne);
  bool BasculerParametre(std::size_t ligne);
  bool RubriqueCochee(std::size_t ligne) const;
  bool ParametreCoche(std::size_t ligne) const;
  const TEnsembleNumeros& RubriquesChoisies() const { return Rubriques_; }
  const TEnsembleNumeros& ParametresChoisis() const { return Parametres_; }

  // The limit to the resources already extracted.
  bool ParmiExtraits = false;

  // The criteria of an action (0 extract, 1 add, 2 remove): the genre, the grid, the limit and
  // the filters whose set is not empty.
  TCriteresExtractionRessources Criteres(std::uint8_t action) const;

 private:
  void Peindre(const TBlocGrille& zone);
  TNetBase* BaseDialogue;
  std::uint8_t GenreDialogue;
  TContexteDialoguesCours& Session;
  std::uint32_t PinceauGarde;
  std::uint8_t ContexteGarde;
  TDispositionExtractionRessources DispositionDialogue;
  std::uint32_t NombreColonnes = 0, PasParJour = 0;
  std::array<std::vector<std::uint32_t>, 2> Moities, Copie;
  std::uint32_t PinceauCourant = PinceauLibre;
  bool Enfonce = true;
  std::uint8_t Semaines = PeindreDeuxSemaines;
  bool Trait = false;
  std::array<bool, 2> Effacer{};
  TCoordonneeGrille Ancre, Courante;
  std::vector<TElementExtraction> ListeFamilles, ListeRubriques, ListeParametres;
  std::uint32_t Famille = 0;
  TEnsembleNumeros Rubriques_, Parametres_;
};

}  // namespace brevanor
