#pragma once
// The two link kinds of the meetings, declared as link kinds: the guardians who attend a
// meeting ("RELATIONRENCONTRERESPONSABLE", module 116: meeting, guardian; a link may be moved
// to another guardian) and the classes that take part in a session
// ("RELATIONCLASSESESSIONRENCONTRE", module 88: class, session). A pair is linked once.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationRencontreResponsable = 116;
inline constexpr std::uint32_t ModuleRelationClasseSessionRencontre = 88;
extern const TGenreTable GenreRelationRencontreResponsable;
extern const TGenreTable GenreRelationClasseSessionRencontre;
void InitialiserRelationsRencontre();

// The guardians of meeting M, and the meetings of guardian G, in their index's order.
std::vector<std::uint32_t> ResponsablesDeRencontre(TNetBase* base, std::uint32_t rencontre);
std::vector<std::uint32_t> RencontresDeResponsable(TNetBase* base, std::uint32_t responsable);
// The classes of session S, and the sessions of class C.
std::vector<std::uint32_t> ClassesDeSessionRencontre(TNetBase* base, std::uint32_t session);
std::vector<std::uint32_t> SessionsRencontreDeClasse(TNetBase* base, std::uint32_t classe);
// Class C takes part in session S.
bool ClasseDansSessionRencontre(TNetBase* base, std::uint32_t classe, std::uint32_t session);

}  // namespace brevanor
