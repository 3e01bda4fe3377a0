#pragma once
// What the room-group management display shows and changes for one room group: the rooms of
// the group in priority order with a placeholder row per room still needed, every other room
// classed as totally free, partly occupied or unavailable (with the reasons), the teachers or
// classes of the group's courses in priority order, and the capacity figures; the operations
// that add, take out and reorder the group's rooms and priority resources, each in one base
// transaction.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// How a selection moves: to a target row (or the end), down past the next unselected row,
// up past the previous one.
enum : std::uint8_t { DGS_VersLaCible = 0, DGS_Descendre = 1, DGS_Monter = 2 };

// The tables of the display, by number.
enum : std::uint8_t {
  TGS_SallesTotales = 0,
  TGS_SallesIndisponibles = 1,
  TGS_SallesPartielles = 2,
  TGS_SallesDuGroupe = 3,
  TGS_Professeurs = 4,
  TGS_Classes = 5,
};

class TInfosAffichageSalleGestionGroupe {
 public:
  // The translated reasons of the set bits (0 to 9, the bits of the room attachment check), in
  // increasing bit order, joined by "\r\n".
  static std::string TexteIndisponibilite(std::uint16_t raisons);

  // The order after moving the selected elements: to the target (the selection, in its own
  // order, goes before the element at that index; at the end without a target or past the
  // last); down or up, each selected element past the nearest unselected one in that
  // direction, a selection already at that end staying.
  static std::vector<std::uint32_t> OrdreDeplace(const std::vector<std::uint32_t>& ordre,
                                                 const std::vector<std::uint32_t>& selection, std::uint8_t direction,
                                                 std::optional<std::int32_t> cible);
  // The full order with the elements of the new sub-order in the places its elements held,
  // every other element kept in its place.
  static std::vector<std::uint32_t> OrdreComplet(const std::vector<std::uint32_t>& complet,
                                                 const std::vector<std::uint32_t>& sousOrdre);
  // The (element, its 1-based position in the new order) of every element of the rows
  // (element, priority) whose priority differs from its position; the rows of the placeholder
  // element are left out of the order and never get one.
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> PrioritesAChanger(
      const std::vector<std::pair<std::uint32_t, std::uint32_t>>& lignes, const std::vector<std::uint32_t>& nouvelOrdre,
      std::optional<std::uint32_t> elementVide);

  // Reads the group, counts its occupation, renumbers its room priorities when asked, brings
  // its priority records in step with its courses, and rebuilds every table.
  TInfosAffichageSalleGestionGroupe(TNetBase* base, std::uint32_t groupe, bool renumeroter,
                                    bool sallesExtraitesSeulement, std::uint8_t genre, bool coursExtraitsSeulement,
                                    const TypeDomaineHebdomadaire& semaines);

  // 0 all tables; 1 the three room classes; 2 and 3 the four room tables; 4 the rooms of the
  // group; 5 the priority table of GenrePriorite; 6 the rooms of the group and both priority
  // tables, the extracted-course occupation recounted. False when a step failed.
  bool Calculer(std::uint8_t genre);
  // The concerned teachers and classes brought up to date with the group's courses (extracted
  // ones only when CoursExtraitsSeulement).
  bool ActualiserRessourcesConcernees() { return MettreAJourRessourcesConcernees(); }

  std::int32_t NombreLignes(std::uint8_t table) const;
  // The room or resource at a row (0 past the end), and the row of an element (tables 3 to 5;
  // -1 when absent).
  std::uint32_t Element(std::uint8_t table, std::int32_t ligne) const;
  std::int32_t LigneDe(std::uint8_t table, std::uint32_t element) const;
  // The reason bits of a row of the unavailable rooms.
  std::uint16_t RaisonsDeLigne(std::int32_t ligne) const;
  // The row of the rooms of the group is a placeholder.
  bool EstSalleNecessaire(std::int32_t ligne) const;
  // The resources of the GenrePriorite table in priority order (the distributor's list).
  std::vector<std::uint32_t> ListePriorite() const;

  // A room's name (" (n)" added when it takes several courses) and capacity ("-" for none); a
  // priority row's teacher (name format 3) or class.
  std::string TexteSalle(std::uint32_t salle) const;
  std::string TexteCapacite(std::uint32_t salle) const;
  std::string TextePriorite(std::uint8_t genre, std::uint32_t ressource) const;

  // The selected rooms join the group at the target row (after its placeholders) or at the
  // end; a further room that no longer fits with the members counted is refused and the
  // others go on. Answers the number refused; -1 when an order failed (nothing changed).
  std::int32_t AjouterSalles(const std::vector<std::uint32_t>& salles, std::optional<std::int32_t> ligneCible);
  // The message of a partial addition ("WinAffSalleGestionGroupeAjoutSalleImpossible").
  static std::string MessageAjoutImpossible(std::int32_t refusees, std::int32_t selectionnees);
  bool RetirerSalles(const std::vector<std::uint32_t>& salles);
  bool DeplacerSalles(std::uint8_t direction, const std::vector<std::uint32_t>& salles,
                      std::optional<std::int32_t> ligneCible);
  bool DeplacerPriorites(std::uint8_t direction, const std::vector<std::uint32_t>& ressources,
                         std::optional<std::int32_t> ligneCible);

  std::uint32_t Groupe = 0;
  std::uint32_t SalleVide = 0;
  bool SallesExtraitesSeulement = false, CoursExtraitsSeulement = false;
  std::uint8_t GenrePriorite = 0;
  std::uint32_t SiteGroupe = 0, CapaciteGroupe = 0, OccurencesGroupe = 0;
  std::uint8_t TypeGroupe = 0;
  std::vector<std::uint32_t> ProfesseursConcernes, ClassesConcernees;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t OccupationMaxAnnee = 0, OccupationMax = 0;
  std::uint32_t OccurencesSalles = 0, NombreSalles = 0;
  std::int32_t SallesManquantes = 0;

 private:
  struct TypeLigne {
    std::uint32_t Element = 0;
    std::uint32_t Ordre = 0;  // position in the name index, or priority
    std::uint16_t Raisons = 0;
  };
  using TypeOccupation = std::map<std::pair<std::int32_t, std::uint32_t>, std::uint32_t>;  // (week, place)

  void CalculerOccupation(bool garderGroupe);
  void RemplirOccupation(TypeOccupation& occupation, bool extraitsSeuls) const;
  bool MettreAJourRessourcesConcernees();
  void CompterSallesDuGroupe();
  void CalculerSallesManquantes();
  void ClasserSalles();
  void RemplirPriorites(std::uint8_t genre);
  const std::vector<TypeLigne>& Table(std::uint8_t table) const;
  std::vector<TypeLigne>& Table(std::uint8_t table);
  std::vector<std::uint32_t> SallesReellesParPriorite() const;
  // Runs the work in one base transaction, rolled back whole when it answers false or raises.
  bool DansTransaction(const std::function<bool()>& travail);

  TNetBase* Base = nullptr;
  TypeOccupation OccupationGroupe, OccupationRetenue;
  std::vector<TypeLigne> Tables[6];
};

}  // namespace brevanor
