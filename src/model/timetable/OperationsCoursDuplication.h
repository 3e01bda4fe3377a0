#pragma once
// Course operations around copies: a copy of the current course through the facade, the
// detachment of a split course's identifier, and the group permutation of the main menu.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TResultat;

// Copies the current course of the base on the weeks through the facade (DupliquerCours:
// kind 3, without rooms, when sansSalles is set, else kind 1; valeur the copy's duration, 0
// keeps it); a copy made becomes the current course and, with rafraichir, the course lists
// of the base are refreshed (its list-logic services, when installed). True when a copy was
// made.
bool DupliquerSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool sansSalles, std::uint32_t valeur,
                         bool rafraichir);
// The same on the context's current base, kind 1, with the refresh.
bool DupliquerCourantSurDomaine(TContexteApplication& contexte, const TypeDomaineHebdomadaire& semaines);

// Course N (its father when N is a child): when another course shares its IdentifiantCours,
// the course and, for a father, each child get IdentifiantCours 0, each written back (the
// write-back gives each a fresh one). Nil, or the error of the first write-back that failed
// (the course table's position is kept).
[[nodiscard]] TResultat* DetacherIdentifiant(TNetBase* base, std::uint32_t cours);

// Runs the facade's group permutation of the course over the weeks and appends every course
// of its output to the list; true when there was one.
bool PermuterGroupesCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          std::vector<std::uint32_t>& liste);

}  // namespace brevanor
