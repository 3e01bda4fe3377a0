#pragma once
// What other subsystems give the course-resource relations of a base, as small interfaces
// installed for a base number in the application context (none installed: nil, and the
// relations do without): the resources' simultaneous counts and their relatives, the
// placement engine's list of courses to refresh, and the set of resources to refresh.
#include <cstdint>
#include <functional>

namespace brevanor {

class TContexteApplication;

// Which relatives of a resource a walk of related resources visits.
struct TOptionsRessourcesLiees {
  bool GroupesContenant = false;        // the groups that contain the resource
  bool ClasseDePartie = false;          // the class of a class part
  bool PartiesComposantesLiens = false; // a class's parts, a group's components, linked parts, a room group's rooms
};

// The resources of a base (their simultaneous counts) and their relatives.
struct IRessourcesRelations {
  virtual ~IRessourcesRelations() = default;
  // How many courses the resource may take at once (teachers and rooms carry their own
  // number, the other genres 1).
  virtual std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) = 0;
  // Visits the resource itself, then each relative the options ask for; stops at the first
  // visit answering true and answers it.
  virtual bool ParcourirRessourcesLiees(std::uint8_t genre, std::uint32_t ressource, const TOptionsRessourcesLiees& options,
                                        const std::function<bool(std::uint8_t genre, std::uint32_t ressource)>& visite) = 0;
};

// The placement engine's list of changed courses, to which a relation change hands the
// courses it touches.
struct IListeCoursAActualiser {
  virtual ~IListeCoursAActualiser() = default;
  virtual void AjouterCours(std::uint32_t cours) = 0;
};

// The set of resources to refresh after a change.
struct IRessourcesARafraichir {
  virtual ~IRessourcesARafraichir() = default;
  virtual void AjouterRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
};

// What one base offers the relations; not owned.
struct TServicesRelations {
  IRessourcesRelations* Ressources = nullptr;
  IListeCoursAActualiser* CoursAActualiser = nullptr;
  IRessourcesARafraichir* RessourcesARafraichir = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesRelations& ServicesRelations(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
