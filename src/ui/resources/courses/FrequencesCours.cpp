/*
 * Changes the week kind and week choice of a course by placing it again where it stands, and tests
 * whether a course could lie at a given place. The batch step filters the current course, then
 * wraps ModifierFrequenceUnCours between two display broadcasts. The collision test is separate:
 * it describes an occupation and asks the analyser, without moving anything.
 */
#include "ui/resources/courses/FrequencesCours.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequencePossible.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// The placement mode of a child inside its father, and of another course, on a week kind change.
constexpr std::uint8_t ModeFrequenceFils = 17;
constexpr std::uint8_t ModeFrequence = 16;

}  // namespace

bool ModifierFrequenceUnCours(std::uint32_t cours, std::uint8_t periode, std::uint8_t choixSemaine,
                              const TypeDomaineHebdomadaire& semaines) {
  TContexteFichesCours& k = *ContexteFichesCours();
  TypeCours c;
  if (k.Facade == nullptr || !TCours::Lire(k.Base, cours, c) || c.StatutCours != SC_EnseignementNormal) return false;
  // A child takes its place and duration from its own record, any other course from GetOccupation.
  // Both keep them unchanged, so only the week kind and the weeks differ.
  const TypeRefusPlacement refus =
      c.Parente == PC_CoursFils
          ? PoserCoursFils(*k.Facade, cours, c.Place, periode, c.Duree, ModeFrequenceFils, semaines)
          : PlacerCours(*k.Facade, cours, TCours::GetOccupation(k.Base, cours).Place, periode, semaines,
                        TCours::GetOccupation(k.Base, cours).Duree, ModeFrequence);
  const bool place = !TEmploiDuTemps::EstRefuse(refus);
  // Sent even when the placement was refused, so a false result can still mean that one of the two
  // changes was made.
  const bool choix = ModifierEnumUnCours4(*k.Facade, cours, choixSemaine) == 0;
  return place && choix;
}

void ChangerFrequenceCoursCourant(std::uint8_t periode, std::uint8_t choixSemaine, bool& modifie) {
  // Cleared first, so that each early return reports an unchanged course.
  modifie = false;
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  const std::uint32_t n = TCours::Courant(k.Base);
  TypeCours c;
  if (n == 0 || !TCours::Lire(k.Base, n, c)) return;
  if (!a.DeplacementCoursVerrouilles() && c.Etat == EC_Impose) return;
  const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(k.Base, n);
  if (k.FicheGlobale) k.FicheGlobale->Cours.Enlever(n);
  k.FicheModifiee = true;
  a.RafraichirGrilleZoomSelectionnee();
  // Below PS_SemaineQ any other kind counts as a change. From PS_SemaineQ itself only PS_SemaineAB
  // does, so another kind with the same week choice leaves `autre` false.
  const bool autre = (c.Periode < PS_SemaineQ && c.Periode != periode) ||
                     (c.Periode == PS_SemaineQ && periode == PS_SemaineAB) || c.ChoixSemaine != choixSemaine;
  if (!autre || !FrequencePossible(k.Base, periode, semaines)) return;
  // Broadcast while the course still has its old kind; the call with true follows once the change
  // was tried, whether accepted or refused.
  a.DiffuserAffichageCours(n, false);
  modifie = ModifierFrequenceUnCours(n, periode, choixSemaine, semaines);
  if (k.FicheGlobale) k.FicheGlobale->Cours.Inserer(n);
  a.DiffuserAffichageCours(n, true);
}

bool CoursPosableSansSuperposition(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                   const TypeDomaineHebdomadaire& semaines, std::uint8_t periode) {
  TypeCours c;
  if (base == nullptr || base->Contexte() == nullptr || !TCours::Lire(base, cours, c) ||
      c.StatutCours != SC_EnseignementNormal)
    return false;
  TContexteEvaluation* evaluation = ContexteEvaluation(*base->Contexte(), base->GetNumero());
  if (evaluation == nullptr) return false;
  TAnalyseurSuperposition analyseur(evaluation->Source(), base, evaluation->Parametres(), 1);
  const TypeOccupation occupation{place, duree, periode, semaines};
  // The mask limits which collisions count, so a clash of a kind outside it does not prevent a
  // true answer.
  return !analyseur.EnCollision(cours, occupation, MasqueGenesPlacementSansCollision);
}

bool CoursCourantPosableSansSuperposition(TNetBase* base, std::uint32_t place, std::uint32_t duree,
                                          std::uint8_t periode, const TypeDomaineHebdomadaire& semaines) {
  // The weeks and the week kind change places between the two signatures; keep this in mind when
  // adding a call.
  return CoursPosableSansSuperposition(base, TCours::Courant(base), place, duree, semaines, periode);
}

}  // namespace brevanor
