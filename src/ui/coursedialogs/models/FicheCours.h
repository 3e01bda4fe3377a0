#pragma once
// The routines of the course sheet record (TypeFicheCours, model/timetable/ServicesFicheCours.h):
// making it empty, adding and removing courses with their subject and resources, the entry
// primitives of its six lists, the summary (the place map and, for a one-course sheet, the
// conflicts of its resources at every place and the group cover), the group links, the choice
// of the current resource and the reads by row. They read the base of the session context
// through its engine source, on the user-interface thread; nothing is reported: a missing
// course, a course already there or absent, an entry not found are ignored.
#include <cstdint>
#include <utility>

#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TContexteDialoguesCours;

// The inverse of GenreDeListeFicheCours for resources: teacher 0 gives 1, group 1 gives 2,
// class 2 gives 3, part 3 gives 4, any other genre 5.
std::uint8_t ListeDeGenreFicheCours(std::uint8_t genre);

// The empty record: six lists of one empty entry, frequency every week, the base's default
// duration, no week, no hours, the flags off, the place maps sized to the places of a week.
void InitialiserTypeFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche);

// ---- Entry primitives.
// Merges into the entry of the same Numero, Valeur and Liste (adding its Nombre), or inserts
// it at the end of its list.
void AjouterElementFicheCours(TypeFicheCours& fiche, TypeElementFicheCours element);
void CreerElementFicheCours(std::uint32_t numero, std::uint32_t valeur, std::uint32_t nombre, TypeFicheCours& fiche,
                            std::uint8_t liste);
// Takes `nombre` uses off the entry (numero, valeur, liste); the entry goes when its count
// reaches 0 or when forced. False when there is no such entry.
bool RetirerElementFicheCours(std::uint32_t numero, std::uint32_t valeur, std::uint32_t nombre, TypeFicheCours& fiche,
                              bool forcer, std::uint8_t liste);
// Unlinks the entry at that 0-based index of Elements, keeping the list counters.
void DetacherElementFicheCours(TypeFicheCours& fiche, std::size_t index);

// ---- Courses.
// Adds course N with its subject and the resources whose relation weeks meet the weeks given;
// the summary is refreshed when asked. Nothing when the course does not exist or is there.
void AjouterCoursFicheCours(TContexteDialoguesCours& contexte, std::uint32_t cours, bool actualiser,
                            TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines);
// The current course of the course table, after emptying the record unless kept.
void AjouterCoursCourantFicheCours(TContexteDialoguesCours& contexte, bool garder, bool actualiser,
                                   TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines);
// Removes course N: the entries it added (its own subject and modality, its resources on those
// weeks) lose one use; the merged values follow the courses left, or go back to the empty
// values when none is left.
void RetirerCoursFicheCours(TContexteDialoguesCours& contexte, std::uint32_t cours, bool actualiser,
                            TypeFicheCours& fiche, const TypeDomaineHebdomadaire& semaines);

// ---- Summary.
// The place map of the courses and, for a one-course sheet, the occupation of every resource:
// the conflicts counted at each place (in the creation contexts and for a course not placed),
// the marked occupations and GroupeComplet; then the grids' copy of the counts.
void ActualiserSyntheseFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche);
// Copies the marks of a resource's simple week into a place map: for every cell (all of them,
// or those with bit 27), bit 30 sets bit 28 and bit 29 sets bit 27.
void ReporterMarquesFicheCours(const TSemaineFicheCours& ressource, TSemaineFicheCours& places, bool toutes);
// The links of the group entries (their component classes and parts) and of the class and
// part entries (the sheet's groups that contain them).
void CalculerGroupesFicheCours(TContexteDialoguesCours& contexte, TypeFicheCours& fiche);

// The resource (genre, number) that becomes the displays' current one, from the current
// resource of the displays (genre, number) and the genre of the current resource selection.
std::pair<std::uint8_t, std::uint32_t> SelectionnerRessourceFicheCours(const TypeFicheCours& fiche,
                                                                      std::uint8_t genreCourant,
                                                                      std::uint32_t numeroCourant,
                                                                      std::uint8_t genreSelection);

// ---- Reads.
// The list kind holding row `ligne` (1-based over all the lists); true when it is the list's
// first (empty) row. False and kind 0 for a row outside the lists.
bool ListeDeLigneFicheCours(std::uint32_t ligne, const TypeFicheCours& fiche, std::uint8_t& liste);
// The entry at row `ligne` (1-based) of list `liste`; nil past the end of the chain.
const TypeElementFicheCours* ElementDeListeFicheCours(std::uint32_t ligne, std::uint8_t liste,
                                                      const TypeFicheCours& fiche);
// The first resource entry of the genre's list with that number; nil when none.
const TypeElementFicheCours* ChercherRessourceFicheCours(std::uint8_t genre, std::uint32_t numero,
                                                         const TypeFicheCours& fiche);
// The election modality of the sheet's first course (in Cours order) of that subject; 0 when
// none.
std::uint8_t ModaliteMatiereFicheCours(TContexteDialoguesCours& contexte, const TypeFicheCours& fiche,
                                       std::uint32_t matiere);
// The entry is the "none" article of its list (every kind's is number 0).
inline bool ElementEstVide(const TypeElementFicheCours& e) { return e.Numero == 0; }
inline std::uint32_t NombreLiensElement(const TypeElementFicheCours& e) {
  return static_cast<std::uint32_t>(e.Liens.size());
}
// Link i: false past the end.
bool LienElement(const TypeElementFicheCours& e, std::uint32_t i, std::uint8_t& genre, std::uint32_t& numero);
inline std::uint64_t CleLienFicheCours(std::uint8_t genre, std::uint32_t numero) {
  return static_cast<std::uint64_t>(genre) | (static_cast<std::uint64_t>(numero) << 32);
}

}  // namespace brevanor
