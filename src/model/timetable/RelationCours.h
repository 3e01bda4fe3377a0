#pragma once
// Father and child courses: one record of the table "RELATIONCOURS" (table class
// "TNetRelationCours") per child course, naming its father and itself; 12-byte wire records
// (ident, father's ident, child's ident), indexes 3 (father, child) and 4 (child, unique: a
// course has at most one father). A kind declared on the generic pattern; the navigation
// below works on the tables of the base given and keeps their positions unless said.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TErreur;

struct TypeRelationCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroCoursPere = 0;
  std::uint32_t NumeroCoursFils = 0;
};

inline constexpr std::uint32_t ModuleRelationCours = 21;  // the courses' own
extern const TGenreTable GenreRelationCours;  // "RELATIONCOURS"

TNetGenre* TableRelationCours(TNetBase* base);
// The relation of that ident becomes current; false when none.
bool ChercherRelationCoursParIdent(TNetBase* base, std::uint32_t ident);
bool ExisteRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils);
// The father of the course when a relation names it as child, else the course itself.
std::uint32_t CoursPereDe(TNetBase* base, std::uint32_t cours);
// The number of relations whose father is the course.
std::uint32_t NombreCoursFils(TNetBase* base, std::uint32_t cours);
// 2 when the course has a father, else 1 when it has a child, else 0.
std::uint8_t ParenteDe(TNetBase* base, std::uint32_t cours);
// When the course has a father, makes it the current course (the course table's position is
// not kept) and answers whether it exists; false otherwise.
bool AllerACoursPere(TNetBase* base, std::uint32_t cours);
// Calls the routine once per child, that child current in the course table, in increasing
// child number; stops at the first non-zero answer and gives it (0 when none). The walk
// goes on through the noted next relation, so a routine may move or change both tables and
// delete the child it is given.
std::int32_t ParcourirCoursFils(TNetBase* base, std::uint32_t pere, const std::function<std::int32_t()>& routine);
// The child numbers the relations of the father name, in increasing child number, whether or
// not those courses exist (none for 0 or without the table); the table's position is kept.
std::vector<std::uint32_t> CoursFilsDesRelations(TNetBase* base, std::uint32_t pere);
// Creates the relation (father, child) and sets the child's CoursPere, all or nothing in
// one base transaction; false when a course is missing, the two are the same, the child
// already has a father or a write fails (nothing then stays).
bool CreerRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils);
// The record (father, child) alone, made current; nil or the table's error (a second
// father for the child is refused by index 4). CreerRelationCours builds on it.
[[nodiscard]] TErreur* CreerArticleRelationCours(TNetBase* base, std::uint32_t pere, std::uint32_t fils);
// Deletes the relation that names the course as child (none: nothing); the relation
// table's position is kept. Nil or the table's error.
[[nodiscard]] TErreur* SupprimerRelationDuFils(TNetBase* base, std::uint32_t fils);
// The text dump of relation N: items 0 "N°%d;", 1 "Position = %8X;", 2 "Ident = %d;",
// 3 "Cours père = %d;", 4 "Cours fils = %d;" (bit K of champs for item K); with a depth, the
// dump of each chosen course follows.
std::string DecrireRelationCours(TNetBase* base, std::uint32_t numero, std::uint32_t champs,
                                 std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                                 bool parIdent = false);

// Registers the kind (module start).
void InitialiserRelationCours();

}  // namespace brevanor
