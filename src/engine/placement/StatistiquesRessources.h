#pragma once
// The quality of a timetable measured per resource: gaps, isolated courses, free half-days
// and days of each teacher, class and class part. A base's statistics object maps, for each
// resource genre, a resource to its statistics record and keeps running totals per genre;
// records are computed when first asked for and dropped when the resource's timetable
// changes. The optimiser saves, restores and merges whole objects and compares their totals.
// The same state holds the optimisation criteria that weigh the statistics, and the clique
// store that the pseudo-resource kind of cliques reads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/constraints/OccupationRessources.h"

namespace brevanor {

class ISourceCours;
struct TEtatEvaluation;
struct TServicesContraintes;
struct TParametresGrilleMoteur;

// Counter k (0 to 12) of a record, in the record's order: 0 gaps, 1 to 3 gaps of at most half
// an hour, at most an hour and longer, 4 and 5 the duration of the gaps, 6, 7 the weeks
// counted, 8 isolated courses, 9 free half-days, 10 the half-day measure, 11 free days, 12
// the fourth criterion.
inline constexpr std::size_t NombreCompteursStatistiques = 13;
std::int32_t CompteurStatistique(const TypeStatistiquesRessource& s, std::size_t k);

// The sixteen totals of a genre, in order: the sum of counter 7; the sums of counters 0 to
// 6; the sum of counter 8; the sum of counter 10; the resources whose counter 10 divided by
// counter 7 is 1, 2, 3, or 4 and more (none when counter 7 or the quotient is 0); the number
// of resources; the sum of the squares of counter 12.
enum : std::size_t {
  TotalSemaines = 0,
  TotalCompteur0 = 1,
  TotalCoursIsoles = 8,
  TotalMesureDemiJournees = 9,
  TotalTranche1 = 10,
  TotalNombreRessources = 14,
  TotalCarresQuatrieme = 15,
  NombreTotauxStatistiques = 16,
};
using TTotauxStatistiques = std::array<std::int64_t, NombreTotauxStatistiques>;
// Genres 0 teacher, 1 group, 2 class, 3 class part, 4 room.
inline constexpr std::size_t NombreGenresStatistiques = 5;
using TTotauxParGenre = std::array<TTotauxStatistiques, NombreGenresStatistiques>;

class TAssociationRessourceStats {
 public:
  // The stored record, or zeros.
  TypeStatistiquesRessource Lire(std::uint8_t genre, std::uint32_t ressource) const;
  // Stores the record; a record stored before leaves the totals first. A genre above 4
  // stores nothing.
  void Ecrire(std::uint8_t genre, std::uint32_t ressource, const TypeStatistiquesRessource& s);
  bool Contient(std::uint8_t genre, std::uint32_t ressource) const;
  // The record leaves the totals and the mapping.
  void Retirer(std::uint8_t genre, std::uint32_t ressource);
  // The mappings and totals of the other object in place of these.
  void Copier(const TAssociationRessourceStats& autre);
  // Ecrire of every record of the other object, genre by genre.
  void Fusionner(const TAssociationRessourceStats& autre);

  const TTotauxStatistiques& Totaux(std::uint8_t genre) const { return TotauxGenres.at(genre); }
  const TTotauxParGenre& TousLesTotaux() const { return TotauxGenres; }
  // The stored resources of a genre, ascending.
  std::vector<std::uint32_t> Ressources(std::uint8_t genre) const;

 private:
  void Compter(std::uint8_t genre, const TypeStatistiquesRessource& s, std::int64_t signe);

  std::array<std::map<std::uint32_t, TypeStatistiquesRessource>, NombreGenresStatistiques> ParGenre;
  TTotauxParGenre TotauxGenres{};
};

// One genre's optimisation criteria.
struct TCriteresOptimisation {
  std::int32_t PoidsDemiJourneesLibres = 0;
  std::int32_t PoidsTrous = 0;
  std::int32_t PoidsCoursIsoles = 0;
  std::int32_t PoidsQuatriemeCritere = 0;
  std::int32_t PerteQualiteToleree = 0;  // percent
  bool IgnorerEquite = false;
  bool UnJourLibreMax = false;
  bool MinimiserDemiJourneesLibres = false;
  bool operator==(const TCriteresOptimisation&) const = default;
};
// The weights of the score as a genre's criteria give them.
TypePoidsStatistiques PoidsDesCriteres(const TCriteresOptimisation& c);
// A genre's first three weights from the order of its criteria (criterion numbers 0 to 2, 3 for
// none): 6, 4, 2 by rank, 0 for a criterion without rank.
void PoidsSelonPriorites(TCriteresOptimisation& criteres, const std::array<std::uint8_t, 3>& ordre);
// By genre; the class-part record always follows the class record.
using TParametresOptimisation = std::array<TCriteresOptimisation, NombreGenresStatistiques>;

// A clique of the store: its class and its member class parts.
struct TCliqueStockee {
  std::uint32_t Classe = 0;
  std::vector<std::uint32_t> Membres;  // ascending
};

// What computing a record reads of the base.
struct ISourceStatistiques {
  virtual ~ISourceStatistiques() = default;
  virtual ISourceCours& Source() = 0;
  virtual const TParametresGrilleMoteur& Parametres() = 0;
  virtual TEtatEvaluation& Etat() = 0;
  virtual const TServicesContraintes* Services() = 0;
  // The weeks every evaluation keeps to.
  virtual TMotSemaines SemainesReference() = 0;
  // The record is its genre's empty article, or the default record that stands for none (the
  // not-designated teacher): the statistics count neither.
  virtual bool EstArticleVide(std::uint8_t genre, std::uint32_t ressource) = 0;
};

// The current display, as the statistics ask it to refresh.
struct IAffichageStatistiques {
  virtual ~IAffichageStatistiques() = default;
  // The resource genre of the current display.
  virtual std::int32_t GenreAffichageCourant() = 0;
  // The current display shows the statistics of its resources.
  virtual bool AfficheStatistiques() = 0;
  virtual void ActualiserAffichageCourant() = 0;
};

// A base's statistics, optimisation criteria and clique store.
class TStatistiquesMoteur {
 public:
  // The statistics object: none until the first request.
  TAssociationRessourceStats* Globales() const { return Objet.get(); }
  // Frees the object and makes an empty one; LibererStatistiques frees it.
  void CreerStatistiques();
  void LibererStatistiques() { Objet.reset(); }

  // The record of one resource, computed: a group as a clique (its class, with the courses
  // of its member parts); nothing for a resource that does not exist or is its genre's
  // empty article.
  TypeStatistiquesRessource CalculerStatistiquesRessource(ISourceStatistiques& source, std::uint8_t genre,
                                                          std::uint32_t ressource) const;
  // The stored record, else the computed one, stored when the resource exists and is not
  // its genre's empty article. Makes the object when missing.
  TypeStatistiquesRessource StatistiquesRessource(ISourceStatistiques& source, std::uint8_t genre,
                                                  std::uint32_t ressource);
  // The resource's timetable changed: a class part stands for its class; the class's record
  // goes, with those of all its parts. Nothing without an object.
  void OublierStatistiquesRessource(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource);
  // The resource left the base: its record goes. Nothing without an object.
  void RetirerRessource(std::uint8_t genre, std::uint32_t ressource);
  // A new empty object; the current display refreshes when it shows the statistics of
  // teachers or classes.
  void ReinitialiserStatistiques(IAffichageStatistiques* affichage);
  // A new object with the record of every teacher, then every class and each of its parts
  // (the empty articles left out); the statistics are up to date. Answers the totals.
  TTotauxParGenre CalculerToutesStatistiques(ISourceStatistiques& source);
  // The object copied into the given one, when there is one; the given one copied into the
  // object (made when missing).
  void SauverStatistiques(TAssociationRessourceStats& copie) const;
  void RestaurerStatistiques(const TAssociationRessourceStats& copie);
  // The record's weighted score with the criteria of the genre.
  std::uint32_t ScoreStatistiques(const TParametresGrilleMoteur& parametres, std::uint8_t genre,
                                  const TypeStatistiquesRessource& s) const;

  // The class-part record becomes the class record.
  void EcrireCriteresOptimisation(const TParametresOptimisation& criteres);
  // A copy, the half-day minimisation of teachers and classes being the base's setting that
  // spreads the courses over the days.
  TParametresOptimisation LireCriteresOptimisation(bool etalerCours) const;
  // The tolerated loss of teachers, classes and class parts back to 0.
  void RemettreCriteresAZero();
  // Raised when criteria are written or a record dropped; lowered by a full computation.
  bool StatistiquesChangees() const { return Changees; }

  void ViderCliques() { Cliques.clear(); }
  bool CliqueExiste(std::uint32_t clique) const { return Cliques.contains(clique); }
  // Its class and members; class 0 and no member when the store does not know it.
  TCliqueStockee LireClique(std::uint32_t clique) const;

 private:
  TAssociationRessourceStats& Obtenir();

  std::unique_ptr<TAssociationRessourceStats> Objet;
  TParametresOptimisation Criteres{};
  bool Changees = false;
  std::map<std::uint32_t, TCliqueStockee> Cliques;  // never filled by any operation of the system
};

}  // namespace brevanor
