#pragma once
// The colours in which the grids paint the availability types, the fortnights Q1 and Q2 of
// the current base, the week types, and the placement record of a course with its order.
// Week types (the numbering of course frequencies): 0 Q1 (week A), 1 Q2 (week B), 2 every
// week, 3 either fortnight (no fixed weeks).
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

// The application's colour-accessibility option (the application sets it from its options).
bool AccessibiliteCouleur(TContexteApplication& contexte);
void DefinirAccessibiliteCouleur(TContexteApplication& contexte, bool active);

// The colours (0x00BBGGRR) of the three sets, each set giving one colour per availability kind
// the grids paint; the accessibility option gives its own colours.
std::uint32_t CouleurTypeDispoRouge(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoVert(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoOrange(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoBrun(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoVertFonce(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoOcre(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoRougePur(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoVertPur(TContexteApplication& contexte);
std::uint32_t CouleurTypeDispoJaune(TContexteApplication& contexte);

// Whether a date of the current base's school year falls in a week of Q1 (Q2).
bool EstSemaineQ1DeDate(TContexteApplication& contexte, double date);
bool EstSemaineQ2DeDate(TContexteApplication& contexte, double date);
// The weeks of a week type (0 Q1, 1 Q2, 2 every week, 3 none); another value leaves the
// result untouched.
void DomaineTypeSemaine(TContexteApplication& contexte, std::uint32_t typeSemaine, TypeDomaineHebdomadaire& semaines);
// The week type of a week set (0 Q1 only, 1 Q2 only, 2 both, 3 neither) and of one week
// (0 Q1, 1 Q2, else 3; never 2).
std::uint32_t TypeSemaineDeDomaine(TContexteApplication& contexte, const TypeDomaineHebdomadaire& semaines);
std::uint32_t TypeSemaineDeSemaine(TContexteApplication& contexte, std::int32_t semaine);

// Where a course lies: its place of the week, duration in places, frequency and weeks.
struct TypePoseCours {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Frequence = 0;
  TypeDomaineHebdomadaire Semaines{};
};
TypePoseCours ConstruirePoseCours(std::uint32_t place, std::uint32_t duree, std::uint8_t frequence,
                                  const TypeDomaineHebdomadaire& semaines);
bool PosesCoursEgales(const TypePoseCours& a, const TypePoseCours& b);
// The order of placements in a sorted association: place, then frequency, then duration,
// then the weeks (from week 52 down, the first week held by one set only puts that set first).
bool PoseCoursAvant(const TypePoseCours& a, const TypePoseCours& b);
// -1 when a comes first, 0 when equal, 1 otherwise.
std::int32_t ComparerPosesCours(const TypePoseCours& a, const TypePoseCours& b);

// "Q1", "Q2", "H", "Q" for frequencies 0 to 3 (the program's string table); empty otherwise.
std::string LibelleCourtFrequence(std::uint32_t frequence);
// "SemaineA", "SemaineB", "SemaineAB", "SemaineQ" for 0 to 3; another value leaves the text
// untouched.
void NomTypeSemaine(std::uint32_t typeSemaine, std::string& texte);

}  // namespace brevanor
