#pragma once
// The planning windows' settings: the resources chosen for a planning (a record table ordered
// by the resource under which each is grouped), the two sets of day settings, the room
// options, and their record in the user's display-preferences stream.
#include <cstdint>
#include <vector>

namespace platform {
class TFlux;
}

namespace brevanor {

class TNetBase;

// Resource kinds.
inline constexpr std::uint8_t RessourcePlanningProfesseur = 0, RessourcePlanningGroupe = 1,
                              RessourcePlanningClasse = 2, RessourcePlanningPartie = 3, RessourcePlanningSalle = 4;

// A chosen resource (Origine) and the resource it is grouped under: a class part under its
// class, a room under its outermost room group (itself in no group), any other itself. The
// ranks are the resources' positions in their kind's name index.
struct TypeRessourcePlanning {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint32_t Rang = 0;
  std::uint8_t GenreOrigine = 0;
  std::uint32_t NumeroOrigine = 0;
  std::uint32_t RangOrigine = 0;
  bool operator==(const TypeRessourcePlanning&) const = default;
};

// One set of day settings: the first and last day of the week shown (from 0) and how many of
// them are visible at once.
struct TJoursPlanning {
  std::int32_t PremierJour = 0;
  std::int32_t DernierJour = 5;
  std::int32_t NombreJours = 6;
  bool operator==(const TJoursPlanning&) const = default;
};

// The room options: 1 room groups, 2 the rooms of groups, 4 simple rooms.
inline constexpr std::uint8_t SallesPlanningGroupes = 1, SallesPlanningDesGroupes = 2, SallesPlanningSimples = 4;

// The bytes of a row of the chosen resources in the stream.
inline constexpr std::int32_t TailleLigneReglagesPlanning = 24;

class TReglagesPlanning {
 public:
  explicit TReglagesPlanning(TNetBase* base) : Base(base) {}
  ~TReglagesPlanning();
  TReglagesPlanning(const TReglagesPlanning&) = delete;
  TReglagesPlanning& operator=(const TReglagesPlanning&) = delete;

  // The planning window's days (the first set) and the subject areas' planning days (the
  // second): first day 0, last day the base's number of days less 1, that many visible (days
  // 0 to 5 and 6 visible when the base has no day); the first also chooses day 0 and every
  // room option.
  void InitialiserReglagesPlanning();
  void InitialiserReglagesPlanning2();

  // The chosen resources' table, made empty; freed.
  void CreerRessourcesPlanning();
  void LibererRessourcesPlanning();
  bool RessourcesPlanningExistent() const { return Table != nullptr; }
  // Adds (removes) a chosen resource, its row built with its grouping and ranks; false for a
  // teacher who can take two courses or more at once, a missing resource or kind, no table,
  // a resource already chosen (not chosen).
  bool AjouterRessourcePlanning(std::uint8_t genre, std::uint32_t numero);
  bool RetirerRessourcePlanning(std::uint8_t genre, std::uint32_t numero);
  // The rows in the table's order (grouping resource, then chosen resource).
  std::vector<TypeRessourcePlanning> RessourcesPlanning() const;

  // The settings record in the display-preferences stream (without a stream: true, nothing
  // done). The read takes the settings only once the whole record is read and sound: a bad
  // or missing block, a day outside 0 to 6, a first day after the last, a count of days
  // outside 1 to 7 or a count of rows beyond the bytes left answer false with the settings
  // as they were; a row of an unknown kind or of a resource that is gone is left out.
  [[nodiscard]] bool EcrireReglagesPlanning(platform::TFlux* flux) const;
  [[nodiscard]] bool LireReglagesPlanning(platform::TFlux* flux);

  TNetBase* GetBase() const { return Base; }

  TJoursPlanning Jours;   // PremierJourPlanning, DernierJourPlanning, NombreJoursPlanning
  TJoursPlanning Jours2;  // the same for the subject areas' planning
  std::int32_t JourChoisiPlanning = 0;  // position in the window's day list
  std::uint8_t OptionsSallesPlanning = 7;

 private:
  [[nodiscard]] bool Ligne(std::uint8_t genre, std::uint32_t numero, TypeRessourcePlanning& ligne) const;
  TNetBase* Base;
  void* Table = nullptr;
};

}  // namespace brevanor
