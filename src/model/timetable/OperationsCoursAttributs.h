#pragma once
// Course operations on attributes: short routines that run one attribute order of the facade
// on a course, and the printing kinds of father courses worked out from their resources.
#include <cstdint>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TEmploiDuTemps;
class TNetBase;

namespace operationscours {

// ModeRepartitionReel of the father of the current course (the course itself when it is not a
// child) set to 5 through the enumerated-field order of the facade's base; true when accepted.
bool PersonnaliserPere(TEmploiDuTemps& edt);
// The subject change of course N (subject 0 keeps it) with the election modality given: the
// refusals folded into a set (1 shl 30 when the order failed).
TypeEnsembleRaisonsRefus ModifierMatiere(TEmploiDuTemps& edt, std::uint32_t cours, std::uint32_t matiere,
                                         std::int32_t modalite);
// Father N: some child has no class part of its own; true for a course that is not a father.
bool FilsSansPartie(TNetBase* base, std::uint32_t pere);
// The printing kind of the current course when it is a father: 3 when every teacher relation
// has a group name; else 1 when no class, group or class part is on its possible weeks; else
// 2 when it has only class parts, or classes or groups and every child has a class part;
// else 1. 0 for a course that is not a father (or no current course).
std::uint8_t TypeImpressionParDefaut(TNetBase* base);
// For every father of the facade's base: with ModeRepartitionReel 1 and a child without class
// part, ImpressionMonoBloc := {0}; then TypeImpressionSeances := its TypeImpressionParDefaut;
// both through the enumerated-field orders. The course table's position is kept.
void RecalculerImpressionDesPeres(TEmploiDuTemps& edt);

}  // namespace operationscours
}  // namespace brevanor
