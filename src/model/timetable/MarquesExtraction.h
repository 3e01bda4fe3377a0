#pragma once
// The extraction marks: the working subset of each kind of record the user picked out (the
// extracted teachers, groups, classes, rooms, students, subjects and courses). A mark is a
// flag of the record, written straight into the kind's record table: view state, not a
// timetable change, so no order and no journal.
//
// Per kind, one accessor on the table's current record and one on a record number (the table's
// position pushed, the record made current, the first called, the position popped; false when
// the number does not exist). Each answers whether the mark now has the value: false for a
// refused record (which keeps its old mark) or a failed write.
//
// Genres: 0 teachers, 1 groups, 2 classes, 4 rooms; any other genre does nothing (false).
#include <cstdint>
#include <span>

namespace brevanor {

class TNetBase;
class TNetGenre;

// Teachers: true at once when unchanged; the empty teacher (empty name and first name) and the
// not-designated teacher are refused.
bool SetExtraitProfesseurCourant(TNetBase* base, bool valeur);
bool SetExtraitProfesseur(TNetBase* base, std::uint32_t professeur, bool valeur);
// Groups: the same; the group with an empty name is refused.
bool SetExtraitGroupeCourant(TNetBase* base, bool valeur);
bool SetExtraitGroupe(TNetBase* base, std::uint32_t groupe, bool valeur);
// Classes: the same; the empty class is refused.
bool SetExtraitClasseCourante(TNetBase* base, bool valeur);
bool SetExtraitClasse(TNetBase* base, std::uint32_t classe, bool valeur);
// Subjects: the same; the empty subject (empty code and label) is refused.
bool SetExtraitMatiereCourante(TNetBase* base, bool valeur);
bool SetExtraitMatiere(TNetBase* base, std::uint32_t matiere, bool valeur);
// Rooms: the room with an empty name is refused first; then true when unchanged.
bool SetExtraitSalleCourante(TNetBase* base, bool valeur);
bool SetExtraitSalle(TNetBase* base, std::uint32_t salle, bool valeur);
// Guardians: true when unchanged; no guardian is refused.
bool SetExtraitResponsableCourant(TNetBase* base, bool valeur);
bool SetExtraitResponsable(TNetBase* base, std::uint32_t responsable, bool valeur);
// Students: always set and written (no refusal).
bool SetExtraitEleveCourant(TNetBase* base, bool valeur);
bool SetExtraitEleve(TNetBase* base, std::uint32_t eleve, bool valeur);
// Meetings: always set and written (no refusal); the scheduler places the marked ones.
bool ExtraireRencontreCourante(TNetBase* base, bool valeur);
bool ExtraireRencontre(TNetBase* base, std::uint32_t rencontre, bool valeur);

// The table of a genre that has marks (0 teachers, 1 groups, 2 classes, 4 rooms); nil for any
// other genre.
TNetGenre* TableGenreExtraction(TNetBase* base, std::uint8_t genre);

// By genre.
bool SetExtraitCourantGenre(TNetBase* base, std::uint8_t genre, bool valeur);
bool SetExtraitGenre(TNetBase* base, std::uint8_t genre, std::uint32_t numero, bool valeur);
// SetExtraitGenre for each number in order; the answer of the last one (true without any).
bool SetExtraitListeGenre(TNetBase* base, std::uint8_t genre, std::span<const std::uint32_t> numeros, bool valeur);
// Every record of the genre's table (for rooms, but the rooms a room group holds); the answer
// of the last record handled. Class parts (genre 3) and unknown genres: false, nothing changed.
bool SetExtraitTousGenre(TNetBase* base, std::uint8_t genre, bool valeur);
// The mark of the current record (for rooms, EstExtraiteSalleCourante without the option).
bool EstExtraitCourantGenre(TNetBase* base, std::uint8_t genre);
// The mark of a numbered record (false when missing); for a room inside a group, the mark of
// its outermost group.
bool EstExtraitGenre(TNetBase* base, std::uint8_t genre, std::uint32_t numero);

// Some record of the genre's table that may take a mark does not have it (the refused records
// do not count; for rooms, those a room group holds stand for their group, as
// SetExtraitTousGenre walks them): the list of that genre is not entirely extracted. False
// for any other genre or without the table.
bool ExisteNonExtraitGenre(TNetBase* base, std::uint8_t genre);
// The same for the subjects, the students, the guardians, and the normal teaching courses
// that are not children.
bool ExisteMatiereNonExtraite(TNetBase* base);
bool ExisteEleveNonExtrait(TNetBase* base);
bool ExisteResponsableNonExtrait(TNetBase* base);
bool ExisteCoursNonExtrait(TNetBase* base);

// Rooms and room groups. The current room's mark; when it is not marked and the room list shows
// the rooms of the groups (groupesDeployes) or the room is itself a group, the mark of its
// outermost group (false when it has none).
bool EstExtraiteSalleCourante(TNetBase* base, bool groupesDeployes);
// Marks the room's outermost group when it has one, else the room.
bool ExtraireSalleOuGroupe(TNetBase* base, std::uint32_t salle);
// For each room: when a group holds it, its own mark is cleared and every group of its chain
// (the direct group, that group's group, and so on) takes the value; else the room takes it.
// Nothing without a room table.
void SetExtraitSalles(TNetBase* base, std::span<const std::uint32_t> salles, bool valeur);

// Courses. Only normal teaching courses are marked. A child course is never marked itself:
// its father is. A father's children take the value when the course list shows the child
// courses (filsAffiches) or when the value is false: clearing always clears them, setting
// sets them only when they are visible. A change of the course's own mark makes the shared
// course-duration totals stale.
void MarquerExtractionCours(TNetBase* base, std::uint32_t cours, bool valeur, bool filsAffiches);
// On the course table's current record.
void ExtraireCoursCourant(TNetBase* base, bool valeur, bool filsAffiches);
// Marks each existing normal course of the list that is not a child course.
void ExtraireListeCours(TNetBase* base, std::span<const std::uint32_t> cours, bool filsAffiches);
// Every normal course that is not a child and whose mark differs from the value.
void ExtraireTousLesCours(TNetBase* base, bool valeur, bool filsAffiches);

}  // namespace brevanor
