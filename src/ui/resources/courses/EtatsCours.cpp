/*
 * Locks, unlocks and makes variable or fixed the courses of a sheet, each action running in two
 * stages. The public action collects the set of courses, counts them, builds a question from the
 * counts and asks it. Once accepted, ExecuterActionCours hands the batch driver a small step that
 * works on the course table's current course and reports through `modifie`. The stages share no
 * state but the running sheet context and the table's position, so a step checks the course again
 * by itself. The guard on the displayed weeks is taken before the question and lives until the
 * batch is over.
 */
#include "ui/resources/courses/EtatsCours.h"

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/NetBase.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/courses/ModificationsCours.h"
#include "ui/resources/courses/SuppressionCours.h"
#include "ui/resources/courses/models/EtatsCoursQuestions.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor {

namespace {

constexpr std::uint8_t GenreQuestionEtat = 1, GenreAvisEtat = 3, GenreSallesEtat = 4;

// The pointer is dereferenced at once, so every action here needs a running sheet context before
// it starts.
TContexteFichesCours& contexteEtats() { return *ContexteFichesCours(); }

TDomaineAffiche& domaineEtats(TNetBase* base) { return DomaineAffiche(*base->Contexte(), base->GetNumero()); }

// The courses of a state action: the selection's copy K, and the set S (the selection, or the
// marked courses).
struct TCoursAction {
  // Selection is kept apart from Cours because the lock actions shorten Cours before they count,
  // while remettreSelection must show the selection as it was.
  TTableauIndices Selection, Cours;
};
void coursAction(bool toutSelection, TCoursAction& a) {
  TContexteFichesCours& k = contexteEtats();
  CopierSelectionFicheCours(a.Selection);
  if (toutSelection) a.Cours.Assigner(a.Selection);
  else CoursMarquesATraiter(k.Base, a.Cours);
}

// Used when an action stops before its batch. With marked courses the sheets were not the source,
// so there is nothing to show again.
void remettreSelection(const TCoursAction& a, bool toutSelection) {
  if (toutSelection) AfficherCoursDansFiches(a.Selection, contexteEtats().FicheGlobale);
}

// The frame of the two locks: nothing, a notice, or the question asked on the whole year.
bool verrouiller(const TQuestionAction& q, const TCoursAction& a, bool toutSelection, bool avecConfirmation,
                 const TRoutineCours& etape) {
  TContexteFichesCours& k = contexteEtats();
  // Demander false means there is nothing to run. The question is still passed on, as it may carry
  // a notice, and the action ends without touching the weeks.
  if (!q.Demander) {
    PoserQuestionAction(q, k.AfficherConfirmations);
    remettreSelection(a, toutSelection);
    return false;
  }
  // Declared before the question so that it covers both the question and the batch. Its destructor
  // puts the weeks back on the refusal path as well as after the run.
  const TGardeSemainesPeriodeActive garde(k.Base, true);
  if (!PoserQuestionAction(q, k.AfficherConfirmations && avecConfirmation)) {
    remettreSelection(a, toutSelection);
    return false;
  }
  ExecuterActionCours(etape, toutSelection, true, true);
  return true;
}

// Shared body of the two unlocks. `etat` is the lock to remove and `autreEtat` the other one,
// counted only so that the question can mention it. The pair passed must match the state that
// `etape` accepts, or the question would announce other courses than those changed.
bool deverrouiller(bool toutSelection, bool avecConfirmation, bool actualiserClasses, bool toutesPeriodes,
                   std::uint8_t etat, std::uint8_t autreEtat, const TClesDeverrouillage& cles,
                   const TRoutineCours& etape) {
  TContexteFichesCours& k = contexteEtats();
  TCoursAction a;
  coursAction(toutSelection, a);
  // Only two states are expected here: EC_Impose has its own count, and any other value is counted
  // as always placed.
  const auto compter = [&](std::uint8_t e) {
    return e == EC_Impose ? NombreCoursImposes(k.Base, a.Cours) : NombreCoursToujoursPoses(k.Base, a.Cours);
  };
  TComptesDeverrouillage c;
  c.Total = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  c.AvecVerrou = compter(etat);
  c.AutreVerrou = compter(autreEtat);
  c.ToutSelection = toutSelection;
  c.Restreinte = ChangementRestreintPeriodeActive(k.Base, a.Cours);
  c.ToutesPeriodes = toutesPeriodes;
  c.NomPeriode = NomPeriodeActive(k.Base);
  const TQuestionAction q = QuestionDeverrouiller(c, cles, TraductionActionsCours());
  if (!q.Demander) {
    PoserQuestionAction(q, k.AfficherConfirmations);
    remettreSelection(a, toutSelection);
    return false;
  }
  // Here the caller decides: with `toutesPeriodes` false the guard still saves and restores the
  // weeks but leaves the active ones in force during the run.
  const TGardeSemainesPeriodeActive garde(k.Base, toutesPeriodes);
  if (!PoserQuestionAction(q, k.AfficherConfirmations && avecConfirmation)) return false;
  ExecuterActionCours(etape, toutSelection, actualiserClasses, true);
  return true;
}

// The current course when a state step may change it: a normal teaching course that is not a
// child, with the facade there.
bool coursCourantModifiable(TContexteFichesCours& k, std::uint32_t& n, TypeCours& c) {
  n = TCours::Courant(k.Base);
  return n != 0 && k.Facade != nullptr && TCours::Lire(k.Base, n, c) && c.StatutCours == SC_EnseignementNormal &&
         c.Parente != PC_CoursFils;
}

// The end of a state step: the course back in the course sheet, its sort values recomputed
// when asked; modified when the facade refused nothing.
void finirEtape(TContexteFichesCours& k, std::uint32_t n, TypeEnsembleRaisonsRefus refus, bool trier, bool& modifie) {
  if (IServicesFicheCours* fiche = ServicesFicheCours(*k.Base->Contexte(), k.Base->GetNumero()))
    fiche->AjouterCoursFicheCours(n);
  if (trier) k.GetAffichages().RecalculerTriCours(n, {ColCoursEtat});
  modifie = refus == 0;
}

// Common step of the locks and unlocks: mode 1 locks at place, 2 locks always placed, 0 unlocks.
// `accepte` filters on the present state, since the batch also brings courses the action does not
// concern. For those the function returns without writing `modifie`, which keeps the caller's
// value.
void verrouillerCoursCourant(std::uint8_t mode, const std::function<bool(const TypeCours&)>& accepte, bool& modifie) {
  TContexteFichesCours& k = contexteEtats();
  std::uint32_t n = 0;
  TypeCours c;
  if (!coursCourantModifiable(k, n, c) || !accepte(c)) return;
  const TypeEnsembleRaisonsRefus refus = VerrouillerUnCours(*k.Facade, n, mode);
  // Only an accepted unlock is noted as a placement change; the two locks skip this.
  if (mode == 0 && refus == 0) k.GetAffichages().NoterCoursModifiePlacement(n);
  finirEtape(k, n, refus, true, modifie);
}

}  // namespace

TTraductionAction TraductionActionsCours() {
  return [](std::string_view cle) { return TraduireOuCle(cle); };
}

std::string NomPeriodeActive(TNetBase* base) { return TPeriode::GetNom(base, domaineEtats(base).PeriodeCourante); }

bool ChangementRestreintPeriodeActive(TNetBase* base, const TTableauIndices& cours) {
  // With the whole year displayed the answer is false without a look at the courses. With a
  // shorter period, a single course that runs beyond it is enough to give true.
  return !(domaineEtats(base).Domaine == TypeDomaineHebdomadaire::AnneeEntiere()) &&
         !TousCoursEntierementDansPeriodeActive(base, cours);
}

void CoursMarquesATraiter(TNetBase* base, TTableauIndices& cours) {
  cours.Vider();
  // The walk reads the same table whose current course the steps depend on, so the position is
  // held for the duration of the walk.
  const TPositionGardee position(TCours::Table(base));
  TCours::PourChaque(base, 1, [&](std::uint32_t n) {
    TypeCours c;
    if (TCours::Lire(base, n, c) && c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils &&
        c.DansDomaine != 0 && c.EstExtrait != 0)
      cours.Inserer(n);
    // The same answer for kept and skipped courses, so that the walk goes on to the last one.
    return false;
  });
}

void ExecuterActionCours(const TRoutineCours& etape, bool toutSelection, bool actualiserClasses, bool sansFiltre,
                         const std::function<void()>& finale) {
  TContexteFichesCours& k = contexteEtats();
  IAffichagesFichesCours& a = k.GetAffichages();
  a.RafraichirGrillesZoom(0);
  TOptionsTraitementParLot options;
  options.DepuisFiche = toutSelection;
  // The restriction to extracted courses is lifted only when both conditions hold. A partial
  // selection, or a run over the marked courses, keeps it.
  options.SeulementExtraits = !(ToutSelectionne() && toutSelection);
  options.SansFiltre = sansFiltre;
  options.AvecJauge = true;
  options.ActualiserClasses = actualiserClasses;
  (void)TraiterCoursParLot(etape, finale, options);
  if (k.FicheGlobale) a.ActualiserSyntheseFicheCours(*k.FicheGlobale);
  // Done after the batch, and for all rooms of the list rather than those of the treated courses,
  // as the steps do not report which rooms they touched.
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*k.Base->Contexte(), k.Base->GetNumero()))
    if (IRessourcesClasses* classes = RessourcesClasses(k.Base))
      for (const std::uint32_t salle : classes->ListeRessources(GenreSallesEtat)) r->AjouterRessource(GenreSallesEtat, salle);
}

bool ChangerEtatCours(bool toutSelection, std::uint8_t code, bool avecConfirmation) {
  // The inter-class change gives no result to pass on, so codes 4 and 5 answer true in every case.
  const auto interClasse = [&](bool valeur) {
    ModifierInterClasseSelection(valeur, toutSelection);
    return true;
  };
  switch (code) {
    case 0: return DeposerCoursSelection(toutSelection, avecConfirmation);
    case 1: return VerrouillerMemePlace(toutSelection, avecConfirmation);
    case 2: return VerrouillerToujoursPlace(toutSelection, avecConfirmation);
    case 3: return DeverrouillerToujoursPlace(toutSelection, avecConfirmation, true, true);
    case 4: return interClasse(true);
    case 5: return interClasse(false);
    case 6: return DeverrouillerMemePlace(toutSelection, avecConfirmation, true, true);
    case 7: return ModifierFractionnableSelection(0, toutSelection);
    case 8: return ModifierFractionnableSelection(1, toutSelection);
    case 9:
      // The && keeps the order and the condition: un-placing starts only if the unlock really ran.
      // If the user declines the unlock, the courses stay where they are. The classes are not
      // refreshed by this first half.
      return DeverrouillerToujoursPlace(toutSelection, avecConfirmation, false, true) &&
             DeposerCoursSelection(toutSelection, avecConfirmation);
    case 10:
      return DeverrouillerMemePlace(toutSelection, avecConfirmation, false, true) &&
             DeposerCoursSelection(toutSelection, avecConfirmation);
    default: return false;
  }
}

bool VerrouillerMemePlace(bool toutSelection, bool avecConfirmation) {
  TContexteFichesCours& k = contexteEtats();
  TCoursAction a;
  coursAction(toutSelection, a);
  TComptesVerrouillage c;
  c.Total = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  // Total is taken before this call and Restants after it. With 10 courses of which 3 are removed,
  // the question gets Total 10 and Restants 7, and Places then counts among the 7.
  RetirerCoursVerrouilles(k.Base, a.Cours, true, false);
  c.Restants = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  c.Places = NombreCoursPlaces(k.Base, a.Cours);
  c.ToutSelection = toutSelection;
  c.Restreinte = ChangementRestreintPeriodeActive(k.Base, a.Cours);
  c.NomPeriode = NomPeriodeActive(k.Base);
  // The result of the frame is dropped on purpose of the contract: this action answers true even
  // when the user declines.
  verrouiller(QuestionVerrouillerMemePlace(c, TraductionActionsCours()), a, toutSelection, avecConfirmation,
              [](bool& modifie) { VerrouillerMemePlaceCoursCourant(modifie); });
  return true;
}

bool VerrouillerToujoursPlace(bool toutSelection, bool avecConfirmation) {
  TContexteFichesCours& k = contexteEtats();
  TCoursAction a;
  coursAction(toutSelection, a);
  TComptesVerrouillage c;
  c.Total = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  // Taken before the set is shortened, so it tells whether the user aimed at one course, not
  // whether one is left. Of 5 courses with 4 removed, Restants is 1 but `unique` stays false.
  const bool unique = c.Total == 1;
  RetirerCoursVerrouilles(k.Base, a.Cours, false, true);
  c.Restants = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  c.Places = NombreCoursPlaces(k.Base, a.Cours);
  c.Imposes = NombreCoursImposes(k.Base, a.Cours);
  c.ToutSelection = toutSelection;
  c.Restreinte = ChangementRestreintPeriodeActive(k.Base, a.Cours);
  c.NomPeriode = NomPeriodeActive(k.Base);
  verrouiller(QuestionVerrouillerToujoursPlace(c, TraductionActionsCours()), a, toutSelection, avecConfirmation,
              [unique](bool& modifie) { VerrouillerToujoursPlaceCoursCourant(unique, modifie); });
  return true;
}

bool DeverrouillerToujoursPlace(bool toutSelection, bool avecConfirmation, bool actualiserClasses, bool toutesPeriodes) {
  return deverrouiller(toutSelection, avecConfirmation, actualiserClasses, toutesPeriodes, EC_ToujoursPose, EC_Impose,
                       ClesDeverrouillageToujoursPlace,
                       [](bool& modifie) { DeverrouillerToujoursPlaceCoursCourant(modifie); });
}

bool DeverrouillerMemePlace(bool toutSelection, bool avecConfirmation, bool actualiserClasses, bool toutesPeriodes) {
  return deverrouiller(toutSelection, avecConfirmation, actualiserClasses, toutesPeriodes, EC_Impose, EC_ToujoursPose,
                       ClesDeverrouillageMemePlace, [](bool& modifie) { DeverrouillerMemePlaceCoursCourant(modifie); });
}

bool ModifierFractionnableSelection(std::uint8_t valeur, bool toutSelection) {
  TContexteFichesCours& k = contexteEtats();
  TCoursAction a;
  coursAction(toutSelection, a);
  TComptesFractionnable c;
  c.Total = static_cast<std::uint32_t>(a.Cours.GetNombreElements());
  c.ToutSelection = toutSelection;
  c.Restreinte = ChangementRestreintPeriodeActive(k.Base, a.Cours);
  c.NomPeriode = NomPeriodeActive(k.Base);
  const TQuestionAction q = QuestionModifierFractionnable(c, TraductionActionsCours());
  // A notice ends the action here, before the guard. There is no `avecConfirmation` for this
  // action, so the question below follows the preference alone.
  if (q.Avis) {
    PoserQuestionAction(q, k.AfficherConfirmations);
    remettreSelection(a, toutSelection);
    return true;
  }
  const TGardeSemainesPeriodeActive garde(k.Base, true);
  if (!PoserQuestionAction(q, k.AfficherConfirmations)) {
    remettreSelection(a, toutSelection);
    return true;
  }
  ExecuterActionCours([valeur](bool& modifie) { ModifierFractionnableCoursCourant(valeur, modifie); }, toutSelection,
                      true, true);
  return true;
}

void VerrouillerMemePlaceCoursCourant(bool& modifie) {
  // A course that is always placed may go straight to locked at place, without an unlock in
  // between.
  verrouillerCoursCourant(1, [](const TypeCours& c) { return c.Etat == EC_ToujoursPose || c.Etat == EC_Pose; },
                          modifie);
}

void VerrouillerToujoursPlaceCoursCourant(bool unique, bool& modifie) {
  verrouillerCoursCourant(
      2, [unique](const TypeCours& c) { return c.Etat == EC_Pose || (unique && c.Etat == EC_Impose); }, modifie);
}

void DeverrouillerToujoursPlaceCoursCourant(bool& modifie) {
  verrouillerCoursCourant(0, [](const TypeCours& c) { return c.Etat == EC_ToujoursPose; }, modifie);
}

void DeverrouillerMemePlaceCoursCourant(bool& modifie) {
  verrouillerCoursCourant(0, [](const TypeCours& c) { return c.Etat == EC_Impose; }, modifie);
}

void ModifierFractionnableCoursCourant(std::uint8_t valeur, bool& modifie) {
  TContexteFichesCours& k = contexteEtats();
  std::uint32_t n = 0;
  TypeCours c;
  if (!coursCourantModifiable(k, n, c)) return;
  // A course that already has the value counts as modified without a call to the facade.
  if (c.Fractionnable == valeur) {
    modifie = true;
    return;
  }
  // No sort value is recomputed here, unlike after a lock, because the step leaves the state
  // column alone.
  finirEtape(k, n, FractionnabiliteUnCours(*k.Facade, n, valeur != 0), false, modifie);
}

}  // namespace brevanor
