#pragma once
// What the student frames share of the student records: the copy a frame edits (a missing
// student read as a new record's copy, nothing created), the order that stores a copy on its
// student, and the day the date edits open on when a date is none.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/courses/Eleves.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TResultatParCode;

// The student's record; false and a new record's copy when the student does not exist.
bool LireCopieEleve(TNetBase* base, std::uint32_t eleve, TypeEleve& copie);
// The copy stored whole on student N (the table's position kept): the student order's own
// refusal in the place (37: another student of that name, first name and birth date).
bool ModifierEleveSurCopie(TNetBase* base, std::uint32_t eleve, const TypeEleve& copie, TResultatParCode** resultat);
// An array order of the student kind on the students given, as one order of a step.
using TOrdreTableauEleves = std::function<bool(TNetBase* base, TArrayOfNumero* eleves, TResultatParCode** resultat)>;
TEnvoiCadre EnvoiTableauEleves(TNetBase* base, std::vector<std::uint32_t> eleves, TOrdreTableauEleves ordre);
// Today, from the application's clock.
double AujourdhuiFichesEleves(TNetBase* base);
// What a date edit shows for a stored date: the date, or today for none (its text then emptied).
inline double DateAfficheeEleve(double stockee, double aujourdhui) { return stockee > 0 ? stockee : aujourdhui; }

}  // namespace brevanor
