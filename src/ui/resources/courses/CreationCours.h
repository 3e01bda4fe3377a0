#pragma once
// Making courses from a course sheet's content: the subject and resources a sheet was given by
// the course-creation dialog, the manual creation on the grid or the service preparation. The
// creation checks the calendars of the resources, chooses the main resource kind, makes the
// courses through the timetable facade and then gives them the sheet's other fields and
// resources, all in one base transaction: when any step is refused nothing stays. It works on
// the running context of the course operations (AffichageCoursFiches.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TNetBase;

// One line of a sheet's lists: its list, its resource (0: none; a subject on the subjects
// list), how many times it is asked, and its byte (the election modality of a subject).
struct TEntreeFicheCours {
  std::uint8_t Liste = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Nombre = 1;
  std::int32_t Octet = 0;
};

// What a sheet gives the courses it makes.
struct TContenuFicheCours {
  std::uint8_t Type = 0;     // the frequency of the courses (FC_...)
  std::uint32_t Duree = 0;   // in steps
  std::vector<TEntreeFicheCours> Entrees;  // the lines of the six lists, in their order
  bool AvecInterClasse = false;
  bool Variable = true;      // the courses may be split (not fixed)
  // The availability record: per place of the week, the wishes and unavailabilities the new
  // courses take on the whole year (a grid without places gives them none).
  TGrilleDisponibilites Disponibilites;
};

// Whether the groups, classes and class parts of the sheet share one calendar (the one given
// when there is one): `calendrier` receives the calendar found. Without calendars in the base
// nothing is incoherent and the calendar is none.
bool CalendrierFicheCoherent(TNetBase* base, const TContenuFicheCours& fiche, std::uint32_t& calendrier);

// The resources of the sheet by genre (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms),
// each as many times as asked but no more than it can take courses at once; the main genre,
// the first of teachers, classes, parts and rooms that has some (groups never), 0 when none.
struct TRessourcesParGenre {
  std::uint8_t GenrePrincipal = 0;
  std::vector<std::uint32_t> Listes[5];
};
TRessourcesParGenre RessourcesFicheParGenre(TNetBase* base, const TContenuFicheCours& fiche);

// Makes `nombre` courses from the sheet on the weeks (less the closed weeks of the calendar,
// within its periods), with the calendar (0: the one the resources share), the site when one
// is given and the weighting; `crees` receives the courses made. True when they were made with
// every field and resource of the sheet and its availability record; false, the base as it was,
// when a check, an order or a step was refused (the calendar and resource checks and an order's error say why).
bool CreerCoursSelonFiche(std::int32_t nombre, const TContenuFicheCours& fiche, const TypeDomaineHebdomadaire& semaines,
                          std::vector<std::uint32_t>& crees, std::uint32_t calendrier, std::optional<std::uint32_t> site,
                          std::uint32_t ponderation);

}  // namespace brevanor
