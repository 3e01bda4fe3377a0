#pragma once
// The room lists' contents: which rooms a room list shows, as a tree of room groups (a group's
// row, then, when asked, its members below it one level deeper), in which order, and what each
// of the 7 room columns shows. Declared on the resource lists' contents record: the room kind
// fills the rows itself and orders them on a composite key, a member always right under its
// group whatever the sort column.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;

// The room columns, by number, and their identifiers in the column catalogue (list 14).
inline constexpr std::uint8_t ColSalleBidon = 0, ColSalleNom = 1, ColSalleSite = 2, ColSalleEff = 3, ColSalleNb = 4,
                              ColSalleOcc = 5, ColSalleInfos = 6, ColSallePublicationImp = 7;
inline constexpr std::size_t NombreColonnesSalles = 8;
extern const std::array<const char*, NombreColonnesSalles> IdentifiantsColonnesSalles;
inline constexpr std::uint8_t NumeroListeSalles = 14;
inline constexpr std::uint8_t GenreRessourceAffichageSalles = 4;  // the rooms' genre in the displays' resources
inline constexpr std::uint8_t EntreeSelectionsSalles = 6;  // the rooms' entry of the displays' selections

// The options of a room list's fill.
enum : std::uint8_t {
  OptSallesSelection = 1,        // the rooms selected in the rooms' display
  OptSallesSelectionListe = 2,   // the rooms of the kept list selection
  OptSallesToutes = 4,           // every room but the no-room article
  OptSallesExtraites = 8,        // the extracted rooms
  OptSallesMembresReglage = 16,  // the members shown when the user's setting says so
  OptSallesMembres = 32,         // the members of a group as rows below it
  OptSallesGroupesGardes = 64,   // group rows stay even when not in the source set
  OptSallesSimples = 128,        // plain rooms too (else only rooms of several occurrences)
};
// The kind bits of a row: a room group, a member under its group, a plain room at the top.
enum : std::uint8_t { LigneSalleGroupe = 1, LigneSalleMembre = 2, LigneSalleSimple = 4 };

// What the room lists read of the rooms' display and of the timetable; given by the windows,
// faked in tests. Defaults: nothing selected, members hidden, no occupation, no mark.
class ISourcesListeSalles {
 public:
  virtual ~ISourcesListeSalles() = default;
  virtual std::vector<std::uint32_t> Selectionnes() { return {}; }
  virtual std::vector<std::uint32_t> SelectionListe() { return {}; }
  // The user's setting that shows the rooms of room groups.
  virtual bool MontrerSallesDesGroupes() { return false; }
  // The room's occupation in seconds and as a duration text.
  virtual std::int32_t OccupationSecondes(std::uint32_t /*salle*/) { return 0; }
  virtual std::string TexteOccupation(std::uint32_t /*salle*/) { return {}; }
  // The room carries the print-publication mark.
  virtual bool MarquePublication(std::uint32_t /*salle*/) { return false; }
};

// The part of a room list row the columns read and write.
struct TLigneColonnesSalles {
  TNetBase* Base = nullptr;
  std::uint32_t Salle = 0;
  std::uint8_t GenreLigne = 0;
  std::int32_t Profondeur = 0;
  bool LectureSeule = false;
  ISourcesListeSalles* Sources = nullptr;  // none: the defaults
  ISourcesListeSalles& Servir();
};
using TDescriptionColonneSalle = TDescriptionColonne<TLigneColonnesSalles>;
extern const std::array<TDescriptionColonneSalle, NombreColonnesSalles> DescriptionsColonnesSalles;

// The column of an identifier ("ColSalleNom": 1); -1 when none.
std::int32_t NumeroColonneSalle(std::string_view identifiant);
// The cell's text: three blanks per depth level before the name in the name column.
std::string TexteCelluleColonneSalle(TLigneColonnesSalles& l, std::int32_t colonne);
// Whether the cell is read-only: the site of a member row, the number of rooms of a plain room
// inside a group, the occupation always, every other cell when the list is read-only.
bool ColonneSalleNonModifiable(TLigneColonnesSalles& l, std::int32_t colonne);

// The rooms of a base as a list kind: its options, its read-only flag, the rows' tree.
class TGenreListeSalles : public IGenreContenuListe {
 public:
  explicit TGenreListeSalles(TNetBase* base, ISourcesListeSalles* sources = nullptr) : Base(base), Sources(sources) {}

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t salle) override;
  bool EstExtrait(std::uint32_t salle) override;
  bool EstSpeciale(std::uint32_t salle) override;  // the no-room article
  std::uint32_t RangNom(std::uint32_t salle) override;
  bool Positionner(std::uint32_t salle) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;
  bool RemplirLignes(TContenuListe& contenu) override;
  bool TriParCle() override { return true; }
  void CalculerCleLigne(const TContenuListe& contenu, TypeLigneListe& ligne) override;

  // Adds the row of a room (with its parent group's row when given) and, for a group when
  // allowed, its members' rows below it; false when the row was not inserted.
  bool AjouterLigneSalle(TContenuListe& contenu, std::uint32_t salle, const TypeLigneListe* parent, bool membres);

  TLigneColonnesSalles LigneColonnes(const TypeLigneListe& ligne);
  TNetBase* GetBase() const { return Base; }
  ISourcesListeSalles& GetSources() { return Sources != nullptr ? *Sources : SourcesDefaut; }

  std::uint8_t Options = 0;   // the normalised options of the last fill
  bool LectureSeule = false;  // every cell read-only

 private:
  TNetBase* Base;
  ISourcesListeSalles* Sources;
  ISourcesListeSalles SourcesDefaut;
};

// A room list's contents: its kind and its rows.
struct TContenuListeSalles {
  explicit TContenuListeSalles(TNetBase* base, ISourcesListeSalles* sources = nullptr) : Genre(base, sources) {}
  TContenuListeSalles(const TContenuListeSalles&) = delete;
  TContenuListeSalles& operator=(const TContenuListeSalles&) = delete;
  TGenreListeSalles Genre;
  TContenuListe Contenu{Genre};
};

// The rooms' sort state shared by the room lists (start: the name column, nothing pending).
TEtatTriListe& EtatTriSalles();
void ReinitialiserTriSalles();

// The options as the fill reads them: 64 added; the first source among 1, 2, 4 and 8 kept (8
// when none); 32 added with 16 when the members' setting is on.
std::uint8_t NormaliserOptionsSalles(std::uint8_t options, bool montrerMembres);
// Fills the rows, then orders them on the column; when the options lacked 64, the rows of
// groups not in the source set are taken out.
void RemplirListeSalles(TContenuListeSalles& c, std::uint8_t colonneTri, std::uint8_t options, bool lectureSeule);
// Stores the sort column; with a table and option 64 set, every row's key computed again.
void TrierContenuSalles(TContenuListeSalles& c, std::uint8_t colonne);
// The rows of groups (kind bit 1) not in the source set deleted (every group's with no set).
void RetirerGroupesNonSelectionnes(TContenuListeSalles& c);
// The rows brought up to date with the room groups without a refill.
void MettreAJourListeSalles(TContenuListeSalles& c);
// The position in the sort order of the first row at or after the text; a member row's search
// moves to its group's row; the number of rows when nothing is found.
std::uint32_t ChercherTexteSalle(const TContenuListeSalles& c, std::string_view texte);
// The text of the cell of an identifier at a position of the sort order; empty when none.
std::string TexteCelluleSalle(TContenuListeSalles& c, std::string_view identifiant, std::uint32_t position);
// The row offset to the next row whose cell is empty (past the last row when none).
std::int32_t ProchaineCelluleVideSalle(TContenuListeSalles& c, std::string_view identifiant, std::uint32_t position);
// At the end of an in-place edit: the new rows take their place and a pending sort runs.
bool ValiderEditionListeSalles(TContenuListeSalles& c, const std::function<void()>& rafraichir);
// Empty for an empty selection, the room's name for one, "WinAffSalleselection" for several.
std::string InfoFantomeSalles(TNetBase* base, const std::vector<std::uint32_t>& selection);

// The counts of a room list: the base's rooms (the no-room article and the plain rooms of a
// group left out), the extracted ones, the selected rows.
struct TComptesListeSalles {
  std::uint32_t Total = 0, Extraites = 0, Selectionnees = 0;
};
TComptesListeSalles CompterListeSalles(TNetBase* base, std::uint32_t selectionnees);

// The extraction marks by the rooms' selection: 0 every room, 1 the selected ones, 2 the
// extracted ones not selected, 3 the selected or extracted ones; a room in a group is never
// marked, nor the no-room article.
void ExtraireSalles(TGenreListeSalles& genre, std::uint8_t mode);

// The conversions of the rooms' entry of the displays' selections: a room element shows its
// outermost group (itself when in no group) and holds itself, both of genre 4; a resource
// pair of genre 4 gives the room.
bool ElementVersRessourceSalle(TNetBase* base, std::uint32_t element, std::uint32_t& ressourceAffichee,
                               std::uint8_t& genreAffiche, std::uint32_t& ressource, std::uint8_t& genre);
bool RessourceVersElementSalle(std::uint8_t genreAffiche, std::uint32_t ressource, std::uint32_t& element,
                               std::uint8_t genre);

}  // namespace brevanor
