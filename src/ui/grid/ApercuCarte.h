#pragma once
// What a card's drag keeps up while it runs: the rolled-back trial of the tentative course
// (the place values the grid shows are those of the course at the tentative place, length
// and half), the week-by-week evaluation of a tentative length, and the room change of the
// rooms planning, applied through the course orders on a double click. The card's own
// operations on them (its edge lengths and permissions, ActualiserApercu, the room-change
// preview) have their bodies in ApercuCarte.cpp.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TGrilleZoom;

// The tentative course of a trial.
struct TEssaiApercu {
  std::uint32_t Cours = 0;
  std::uint32_t Place = 0, Duree = 1;
  std::uint8_t Quinzaine = 2;
  // A father course whose place moved keeps its children at their absolute places.
  bool DecalerFils = false;
};

// The trial of the drop (EssayerCoursTemporaire) completed for the previews: a placed
// course's weeks are also kept within its calendar's periods, and with DecalerFils the
// children of a father are shifted back by the father's move. `evaluer` runs on the tentative
// base; everything is rolled back, also when it raises. False (nothing run) without course.
bool EssayerApercuCours(TNetBase* base, const TEssaiApercu& essai, const std::function<void()>& evaluer);

// Inside a transaction: the children's places (relative to the father) shifted back by the
// father's move, never below 0, so that they keep their absolute places.
void DecalerCoursFils(TNetBase* base, std::uint32_t pere, std::int32_t decalage);

// The week-by-week evaluation of the course at a tentative length on the weeks: its
// diagnostics of each week, computed on the course tried at that length and rolled back.
void EvaluerDureeParSemaine(TGrilleZoom& grille, std::uint32_t cours, std::uint32_t duree,
                            const TypeDomaineHebdomadaire& semaines);

// The room of the course replaced by another on the course's weeks (within the active
// period, its placed weeks for a placed course), through the course orders in one transaction
// of the base. 0 done; else the refusal set of the facade (nothing changed).
std::uint32_t AppliquerRemplacementSalle(TNetBase* base, std::uint32_t cours, std::uint32_t salle,
                                         std::uint32_t remplacante);

}  // namespace brevanor
