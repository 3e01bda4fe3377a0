#pragma once
// The course sheet's resource edits on its courses: adding a resource, replacing one by
// another, removing one, and removing every resource of a kind. Each checks what a course
// accepts (child courses, co-teaching bounds, an only resource, calendars, occupation), asks
// the question of the periods it meets, and changes the courses through the timetable facade,
// one course, or each course of the sheet through the batch driver. A group, class or class
// part replaced by another is taken off and put on in one base transaction: when either is
// refused the course keeps the old one. It works on the running context of the course
// operations (AffichageCoursFiches.h).
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// What an edit is about: the genre (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms), the
// resource replaced or removed (0 when adding), and the strict flag (several courses: the
// occupation of a new resource is always checked).
struct TEditionRessourceFiche {
  std::uint8_t Genre = 0;
  std::uint32_t Remplacee = 0;
  bool Strict = false;
};

// The weeks on which the resource takes part in the course (its relations of the genre).
TypeDomaineHebdomadaire SemainesRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                   std::uint32_t ressource);

// Whether the resource is the only one of the course on the weeks (groups against their
// number of components); false when it does not take part in the course on them.
bool EstRessourceUnique(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                        const TypeDomaineHebdomadaire& semaines);

// The per-course routines on the course table's current course, with the new resource (0: the
// replaced one is removed); `modifie` tells whether the course changed. A refusal of the
// edit's rules is shown; a refusal of the facade is not (the course is counted unchanged).
void ModifierRessourceProfOuSalle(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie);
void ModifierRessourceGroupeClassePartie(const TEditionRessourceFiche& edition, std::uint32_t nouvelle, bool& modifie);

// The gestures on the sheet's courses. ModifierRessourceCours: the resources added (or the
// replacement of edition.Remplacee), after the confirmation; RemplacerRessource without a
// question; EnleverRessource after the question, always asked; EnleverRessourcesDesCours:
// every resource of the genre, with the report of the courses left unchanged. Each answers
// the courses changed.
std::vector<std::uint32_t> ModifierRessourceCours(std::uint8_t genre, std::uint32_t remplacee,
                                                  const std::vector<std::uint32_t>& ressources);
std::vector<std::uint32_t> RemplacerRessource(std::uint8_t genre, std::uint32_t ancienne, std::uint32_t nouvelle);
std::vector<std::uint32_t> EnleverRessource(std::uint8_t genre, std::uint32_t ressource);
std::vector<std::uint32_t> EnleverRessourcesDesCours(std::uint8_t genre);
// The subject chosen for the sheet's courses that have the replaced subject and modality and no
// week in closed periods; the per-calendar weeks of the displays are the whole year less the
// closed weeks meanwhile, and are given back in every case. The courses changed.
std::vector<std::uint32_t> ChangerMatiere(std::uint32_t matiere, std::uint8_t modalite, std::uint32_t remplacee,
                                          std::uint8_t modaliteRemplacee);

}  // namespace brevanor
