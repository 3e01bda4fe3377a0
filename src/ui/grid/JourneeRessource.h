#pragma once
// A day strip of a timetable grid: one line of cells of one resource over a set of weeks,
// the courses at each of its places, the cards it builds by gathering overlapping courses,
// and per place and fortnight half the occupancy value the cell painting reads.
#include <array>
#include <utility>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "model/timetable/BlocsGrille.h"

namespace brevanor {

class TCustomGrilleZoom;
class TBloc;
class TNetBase;
class TSourceCoursBase;

// The engine's source over the base that the strips and the cells read (the grid-module
// context's, made on first use); nil without a base.
TSourceCoursBase* SourceCoursGrilles(TNetBase* base);

// A range of places of a strip.
struct TPlageJournee {
  std::int32_t PremierePlace = 0;
  std::uint32_t PlacesParJour = 20;
  std::uint32_t NombrePlaces = 20;
};

// The strip options.
inline constexpr std::uint8_t OptionJourneeCoursNormaux = 1;      // only normal teaching courses
inline constexpr std::uint8_t OptionJourneeCoursModifies = 2;     // also replacement, cancelled, study hall
inline constexpr std::uint8_t OptionJourneeSansAnnules = 4;       // leave out cancelled or substituted courses
inline constexpr std::uint8_t OptionJourneeSansRemplacementsExclus = 8;  // leave out excluded replacements
// An occupancy cell: the low 24 bits a course (CoursMultiplesCase, all set: several), bits 24
// to 30 flags (engine/constraints/ZoKAnnuel.h).

class TZoKJourneeRessource {
 public:
  TZoKJourneeRessource();
  // A strip of one week: places per day and places of a week from the base.
  static TZoKJourneeRessource* CreerPourSemaine(std::int32_t semaine);
  ~TZoKJourneeRessource();
  TZoKJourneeRessource(const TZoKJourneeRessource&) = delete;
  TZoKJourneeRessource& operator=(const TZoKJourneeRessource&) = delete;

  TCustomGrilleZoom* Grille = nullptr;
  std::uint8_t GenreJournee() const { return Genre; }
  std::uint32_t Ressource() const { return NumeroRessource; }
  std::uint8_t Quinzaine() const { return Demi; }
  const TypeDomaineHebdomadaire& Semaines() const { return DomaineSemaines; }
  std::uint8_t IndicePlage = 0;
  std::uint8_t Marque() const { return MarqueValeur; }
  double Date() const { return DateValeur; }
  bool Active() const { return Actif; }
  std::uint8_t Options = 0;
  TZoKList& Blocs() { return ListeBlocs; }
  const TZoKList& Blocs() const { return ListeBlocs; }
  // The courses of each place of the plage in use.
  const std::deque<TTableauIndices>& CoursParPlace() const { return CoursPlaces; }
  // The occupancy cells of each half (0 first fortnight, 1 second) per place of the strip.
  const std::array<std::vector<std::uint32_t>, 2>& Occupation() const { return Occupations; }
  // The card at an index from 1 of the strip's list.
  TBloc* Bloc(std::int32_t indice) const;
  std::int32_t NombreBlocs() const { return ListeBlocs.Nombre(); }

  // Setters: each does nothing when the value is unchanged.
  void SetQuinzaine(std::uint8_t quinzaine);
  void SetSemaines(const TypeDomaineHebdomadaire& semaines);
  void SetRessource(std::uint32_t ressource);
  void SetGenre(std::uint8_t genre);
  void SetPremierePlace(std::uint8_t plage, std::int32_t place);
  void SetPlacesParJour(std::uint8_t plage, std::uint32_t places);
  void SetNombrePlaces(std::uint8_t plage, std::uint32_t nombre);
  void SetDate(double date);
  void SetActive(bool active);
  void SetMarque(std::uint8_t marque) { MarqueValeur = marque; }
  std::int32_t PremierePlace(std::uint8_t plage = 0) const { return Plages[plage & 1].PremierePlace; }
  std::uint32_t NombrePlaces(std::uint8_t plage = 0) const { return Plages[plage & 1].NombrePlaces; }
  std::uint32_t PlacesParJour(std::uint8_t plage = 0) const { return Plages[plage & 1].PlacesParJour; }
  // The statuses shown, bit N for StatutCours N.
  std::uint8_t StatutsAffiches() const;

  // Work.
  void Actualiser();
  void AjouterCours(std::uint32_t cours);
  void RetirerCours(std::uint32_t cours);
  void AfficherBlocs(bool visible);
  void PositionnerBlocs();
  // Whether the strip's resource takes part in the course, related resources counted (a
  // student through its classes and class parts), on the strip's weeks or on any week.
  bool RessourceParticipeAuCours(std::uint32_t cours, bool surSemaines = true) const;
  // Invalidates the strip's line of cells on its grid (nothing without a grid).
  void InvaliderLigne();
  // The cards holding the course, in list order.
  std::vector<TBloc*> BlocsDuCours(std::uint32_t cours) const;

 private:
  // The resources whose courses the strip gathers (the resource, its related ones by the
  // display flags, a student's classes and parts), resource genres.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesRassemblees() const;
  void AjouterCoursRessource(std::uint8_t genre, std::uint32_t ressource);
  void AjouterAuxPlaces(std::uint32_t cours, std::int32_t place, std::uint32_t duree);
  void RetirerDesPlaces(std::uint32_t cours, std::int32_t place, std::uint32_t duree);
  bool ExclueDuJour(std::uint32_t cours, std::int32_t place) const;
  void CreerBlocs(std::int32_t place, std::int32_t longueur, bool scinder, std::uint8_t demi);
  void LibererBlocs();
  // On the weekly planning: takes out the cards whose day is a public holiday.
  void RetirerBlocsFeries();
  void Redimensionner();
  bool PlageDansSemaine() const;
  // The course's absolute place (a child's father place added when the father is placed);
  // false when the course cannot be read.
  bool PlaceAbsolue(std::uint32_t cours, std::int32_t& place, std::uint32_t& duree) const;
  // Adds (or removes) the course, or each child of a father, over its places.
  void TraiterCours(std::uint32_t cours, bool ajouter);

  std::uint8_t Genre = 0;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t Demi = 2;
  TypeDomaineHebdomadaire DomaineSemaines;
  std::array<TPlageJournee, 2> Plages{};
  std::deque<TTableauIndices> CoursPlaces;
  std::uint8_t MarqueValeur = 0;
  double DateValeur = 0;
  bool Actif = true;
  TZoKList ListeBlocs;
  std::array<std::vector<std::uint32_t>, 2> Occupations;
};

}  // namespace brevanor
