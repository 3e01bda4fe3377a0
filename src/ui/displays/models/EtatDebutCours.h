#pragma once
// The course-start state of one day: for a range of places of that day, at what time each
// teacher (or each class and class part) starts, that is its earliest placed course of the
// day starting in the range, listed under one header row per start time with the rooms and
// the site of that course. Sorted by room on a base that manages sites, the rows of each time
// are further grouped under one header row per site. The course-start window and the print
// each own a state; nothing here writes to the base.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// Nature of a row.
enum : std::uint8_t { NatureHeureEdc = 0, NatureSiteEdc = 1, NatureRessourceEdc = 2 };
// Filters: the empty and the not-designated teachers left out; the empty class left out.
enum : std::uint8_t { FiltreProfesseursEdc = 2, FiltreClassesEdc = 16 };
// Kind of resources listed.
enum : std::uint8_t { SorteProfesseursEdc = 0, SorteClassesEdc = 1 };

struct TLigneEtatDebutCours {
  std::uint32_t Place = 0;  // the date's day column among the open days x steps per day + step
  std::uint32_t Cours = 0;
  std::uint32_t Site = 0;
  std::uint32_t Numero = 0;
  std::uint32_t Nombre = 0;     // a header's count of resource rows
  std::uint32_t ValeurTri = 0;  // within a time
  std::uint32_t RangSite = 0;   // the site's display position when grouped by site
  std::uint8_t Genre = 0;
  std::uint8_t Nature = 0;
};

// The two tables of a computed state: rows by record number (the record order), and per row
// its rooms by display position.
struct TTablesEtatDebutCours {
  std::map<std::uint32_t, TLigneEtatDebutCours> Lignes;
  std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>> SallesDesLignes;  // row -> rank -> room
  std::uint32_t Prochain = 1;
  // The display order (place, site rank, nature, sort value; record order among equals).
  std::vector<std::uint32_t> Ordre;
  bool OrdreValide = false;
  std::uint32_t Courante = 0;  // the current row's record number, 0 none

  // The keys that never change once a row is made: a resource row by (number, genre), a time
  // header by its place, a site header by (place, site).
  std::map<std::pair<std::uint32_t, std::uint8_t>, std::uint32_t> ParRessource;
  std::map<std::uint32_t, std::uint32_t> EnTetesHeure;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> EnTetesSite;

  std::uint32_t Ajouter(const TLigneEtatDebutCours& ligne);
  void Supprimer(std::uint32_t numero);
  const std::vector<std::uint32_t>& OrdreAffichage();
  // The record found by its key; 0 none.
  std::uint32_t LigneDeRessource(std::uint32_t numero, std::uint8_t genre) const;
  std::uint32_t EnTeteHeure(std::uint32_t place) const;
  std::uint32_t EnTeteSite(std::uint32_t place, std::uint32_t site) const;
};

struct TypeEtatDebutCours {
  double Date = 0;
  std::uint32_t PlaceDebut = 0, PlaceFin = 0;
  std::uint8_t TriParSalle = 0;
  std::uint8_t AvecSites = 0;
  std::uint8_t Filtres = 0;
  std::uint8_t Sorte = 0;
  std::uint8_t GenreEnCours = 0;
  // The grid's hour titles are its sequence labels (the grid's sequence setting, set by the
  // owner); otherwise the start times.
  std::uint8_t AffichageSequences = 0;
  TNetBase* Base = nullptr;  // of the last computation; not owned
  std::optional<TTablesEtatDebutCours> Tables;  // none before the first computation and after freeing
};

void CalculerEtatDebutCours(TNetBase* base, TypeEtatDebutCours& etat, std::uint8_t sorte, std::uint32_t placeDebut,
                            std::uint8_t filtres, bool avecSites, bool triParSalle, std::uint32_t placeFin,
                            double date);
void TrierEtatDebutCours(TypeEtatDebutCours& etat, bool triParSalle);
void PurgerEtatDebutCours(TypeEtatDebutCours& etat);
void LibererEtatDebutCours(TypeEtatDebutCours& etat);
std::uint32_t NombreLignesEtatDebutCours(const TypeEtatDebutCours& etat);
// The row at that 1-based rank of the display order becomes current; true when it is valid.
bool AllerALigne(TypeEtatDebutCours& etat, std::uint32_t rang);
// A header row is valid; a resource row when its resource and its course exist (their
// tables are then positioned on them).
bool LigneValide(TypeEtatDebutCours& etat);
const TLigneEtatDebutCours* LigneCouranteEtatDebutCours(const TypeEtatDebutCours& etat);
// The column's text (0 time, 1 site, 2 rooms, 3 resource) of the current row; with the
// check, the teachers' and courses' positions are kept around the validity test.
std::string TexteCelluleEtatDebutCours(TypeEtatDebutCours& etat, std::uint32_t colonne, bool avecControle);
bool EstLigneHeure(const TypeEtatDebutCours& etat);
bool EstLigneSiteColonne(const TypeEtatDebutCours& etat, std::uint32_t colonne);

// The four columns: name, alignment (drawing flags, 0 left) and text.
struct TColonneEtatDebutCours {
  const char* Nom;
  std::uint16_t Alignement;
  std::string (*Texte)(TypeEtatDebutCours& etat);
};
extern const TColonneEtatDebutCours ColonnesEtatDebutCours[4];
std::string TexteHeureEtatDebutCours(TypeEtatDebutCours& etat);
std::string TexteSiteEtatDebutCours(TypeEtatDebutCours& etat);
std::string TexteSallesEtatDebutCours(TypeEtatDebutCours& etat);
std::string TexteRessourceEtatDebutCours(TypeEtatDebutCours& etat);
// The start time "hh:nn" of a step of the day, from the grid's hours; empty when it has none.
std::string TexteHeurePlaceEtatDebutCours(TNetBase* base, std::uint32_t pas);
// The title of a column by its name; empty for another name.
std::string TitreColonneEtatDebutCours(const std::string& colonne, std::uint8_t sorte);

}  // namespace brevanor
