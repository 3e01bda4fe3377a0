#pragma once
// The course table's share of a merge of bases: which source courses are copied, how their
// references, places, durations and identifiers are carried over, and their creation in the
// target base by the create-from-model order. Fathers come before their children (the merge
// walks the source in the order of index 7); a child arrives with CoursPere 0, the course
// links merged after it giving it its father.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/OptionsFusion.h"

namespace brevanor {

class TNetGenre;
class TNetParametresFusion;
class TResultat;
struct TypeCours;

// A course the copy took off the grid, for a later re-placement by the merge window: the
// new course, its place converted to the target grid (NONPLACE when none), its former Etat
// and Periode.
struct TypePlaceSouhaitee {
  std::uint32_t Cours = 0;
  std::uint32_t Place = 0;
  std::uint8_t Etat = 0;
  std::uint8_t Periode = 0;
};

// The merge options the course copy reads beside the common ones (given as the merge
// parameters' data, like TOptionsFusion), and what it gives back.
class TOptionsFusionCours : public TOptionsFusion {
 public:
  // Substitution courses are copied too.
  bool AvecSubstituts = false;
  // The hours the place conversion shifts the time of day by.
  std::int32_t DecalageHeures = 0;
  // A class council course of the source (its number) whose council was selected; none
  // given: no council is selected.
  std::function<bool(std::uint32_t coursSource)> ConseilSelectionne;
  // The conversion of a placed council course's dated place and duration between the two
  // bases' council sessions, in place; false when the place has no counterpart. None given:
  // the place and duration are kept.
  std::function<bool(std::uint32_t coursSource, TypeCours& cours)> ConvertirConseil;

  // Set by the copy: the target's highest IdentifiantCours before it, the courses taken off
  // the grid, and the courses refused for a calendar conflict (option 8, option 1).
  std::uint32_t DecalageIdentifiant = 0;
  std::vector<TypePlaceSouhaitee> PlacesSouhaitees;
  std::uint32_t RefusCalendrierSemaines = 0;
  std::uint32_t RefusCalendrierClasses = 0;
};

// The course table's steps of the merge (the hooks of its declaration): before the copy the
// offset of the identifiers is taken; each source course is copied or skipped; after it the
// merge's state is let go.
[[nodiscard]] TResultat* AvantCopieCoursFusion(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres);
[[nodiscard]] TResultat* CopierCoursFusion(TNetGenre* table, void* source, TNetParametresFusion* parametres);
[[nodiscard]] TResultat* ApresCopieCoursFusion(TNetGenre* table, TNetParametresFusion* parametres);

}  // namespace brevanor
