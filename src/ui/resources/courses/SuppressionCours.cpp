/*
 * Runs the deletion and the un-placing of courses chosen in the course sheets. Each of the two
 * batch functions saves the selection, filters out what cannot be treated, counts what is left,
 * asks its question and hands a per-course step to ExecuterActionCours. The steps take no course
 * number: they work on the current course of the base's course table, so that position must be
 * right whenever they or the orders they call run. The sheet context is shared by all; its
 * CoursRestesHorsPeriode carries the parts left by the deletion step to the final selection.
 * Whenever nothing is done, the saved selection is shown again.
 */
#include "ui/resources/courses/SuppressionCours.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/courses/AnalyseCoursFils.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FractionnementCours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/courses/EtatsCours.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/models/SuppressionCoursQuestions.h"
#include "ui/resources/courses/models/ColonnesCours.h"

namespace brevanor {

namespace {

// Precondition of the functions below: the sheets' context exists, as the pointer is dereferenced
// directly.
TContexteFichesCours& contexteRetrait() { return *ContexteFichesCours(); }

TDomaineAffiche& domaineRetrait(TNetBase* base) { return DomaineAffiche(*base->Contexte(), base->GetNumero()); }

// The same two states that RetirerCoursVerrouilles removes when both its flags are true.
bool estVerrouille(const TypeCours& c) { return c.Etat == EC_Impose || c.Etat == EC_ToujoursPose; }

// The period facts of the question on the courses left to treat.
void completerPeriodes(TNetBase* base, const TTableauIndices& cours, TComptesRetraitCours& c) {
  // True only when the displayed weeks are exactly the whole year; one week fewer makes it a
  // partial period.
  c.AnneeEntiere = domaineRetrait(base).Domaine == TypeDomaineHebdomadaire::AnneeEntiere();
  c.EntierementDansPeriodeActive = TousCoursEntierementDansPeriodeActive(base, cours);
  c.DansPeriodesCloturees = ContientCoursDansPeriodesCloturees(base, cours);
  c.PlusieursPeriodesCloturees = PlusieursPeriodesCloturees(base, cours);
  c.NomPeriode = NomPeriodeActive(base);
  c.NomsPeriodesCloturees = NomsPeriodesCloturees(base, cours);
}

// The courses sharing the course's identifier (the course left out).
std::vector<std::uint32_t> coursDeMemeIdentifiant(TNetBase* base, std::uint32_t cours) {
  std::vector<std::uint32_t> autres;
  TCours::PourChaqueCoursDeMemeIdentifiant(base, cours, [&](std::uint32_t n) {
    autres.push_back(n);
    return false;
  });
  return autres;
}

// After the deletions: the sheet keeps its courses that still exist and gets the parts left
// outside the active period.
void garderRestesSelectionnes(TContexteFichesCours& k) {
  TTableauIndices cours;
  if (k.FicheGlobale) {
    std::vector<std::uint32_t> liste;
    k.FicheGlobale->Cours.VersTableauCardinal(liste);
    // The sheet's set may still hold numbers of courses just deleted, hence the existence test
    // before each is kept.
    for (const std::uint32_t n : liste)
      if (TCours::Existe(k.Base, n)) cours.Inserer(n);
  }
  std::vector<std::uint32_t> restes;
  k.CoursRestesHorsPeriode.VersTableauCardinal(restes);
  for (const std::uint32_t n : restes)
    if (TCours::Existe(k.Base, n)) cours.Inserer(n);
  AfficherCoursDansFiches(cours, k.FicheGlobale);
}

}  // namespace

void RetirerCoursVerrouilles(TNetBase* base, TTableauIndices& cours, bool imposes, bool toujoursPoses) {
  const TPositionGardee position(TCours::Table(base));
  std::vector<std::uint32_t> liste;
  // The numbers are copied out first because the loop removes from the set it would otherwise be
  // walking. A course that cannot be read stays in the set.
  cours.VersTableauCardinal(liste);
  for (const std::uint32_t n : liste) {
    TypeCours c;
    if (TCours::Lire(base, n, c) && ((imposes && c.Etat == EC_Impose) || (toujoursPoses && c.Etat == EC_ToujoursPose)))
      cours.Enlever(n);
  }
}

void RetirerCoursVerrouillesFiche(TypeFicheCours& fiche) {
  TContexteFichesCours& k = contexteRetrait();
  // Held until the function returns, so the position comes back only after the summary has been
  // recomputed.
  const TPositionGardee position(TCours::Table(k.Base));
  RetirerCoursVerrouilles(k.Base, fiche.Cours, true, true);
  k.FicheModifiee = true;
  k.GetAffichages().ActualiserSyntheseFicheCours(fiche);
}

void SupprimerCoursSelection() {
  TContexteFichesCours& k = contexteRetrait();
  if (k.FicheGlobale == nullptr) return;
  IAffichagesFichesCours& affichages = k.GetAffichages();
  TTableauIndices selection;
  // Copied before any filtering, because the sheet's own set is reduced in place below and this
  // copy is what a refusal restores.
  CopierSelectionFicheCours(selection);
  TComptesRetraitCours c;
  c.Total = static_cast<std::uint32_t>(selection.GetNombreElements());
  // A reference to the sheet's set, not a copy: taking the locked courses out of the sheet also
  // shrinks it here.
  TTableauIndices& cours = k.FicheGlobale->Cours;
  std::string compteRendu;
  RetirerCoursNonTraitables(k.Base, cours, compteRendu);
  // Counted before the next line removes them, or the count would be 0.
  c.Verrouilles = NombreCoursVerrouilles(k.Base, cours);
  RetirerCoursVerrouillesFiche(*k.FicheGlobale);
  const std::uint32_t restants = static_cast<std::uint32_t>(cours.GetNombreElements());
  // The locked courses are part of the refused ones. With 10 selected, 2 not treatable and 3
  // locked, Verrouilles is 3, restants 5 and Refuses 5.
  c.Refuses = c.Total - restants;
  c.Fixes = NombreCoursFixes(k.Base, cours);
  const TTraductionAction tr = TraductionActionsCours();
  // Nothing can be deleted: a notice is given only if something was selected, and the selection
  // comes back.
  if (restants == 0) {
    if (c.Total > 0) PoserQuestionAction(AvisRetraitImpossible(c, ClesSuppressionCours, tr), k.AfficherConfirmations);
    AfficherCoursDansFiches(selection, k.FicheGlobale);
    return;
  }
  completerPeriodes(k.Base, cours, c);
  // A deletion is asked whatever the confirmations.
  TQuestionAction q = QuestionRetraitCours(c, ClesSuppressionCours, tr);
  q.Toujours = true;
  // When the list's cursor is not free the question is not even asked; the outcome is the same as
  // a refusal.
  if (!affichages.CurseurLibreListeCours() || !PoserQuestionAction(q, k.AfficherConfirmations)) {
    AfficherCoursDansFiches(selection, k.FicheGlobale);
    return;
  }
  // The list busy while the courses go, then shown again however the run ends.
  struct TFinOccupation {
    IAffichagesFichesCours& Affichages;
    ~TFinOccupation() {
      Affichages.MarquerListeCoursOccupee(false);
      Affichages.ActualiserListeCours(0);
    }
  };
  // Emptied before the run so that parts left by an earlier one are not selected again by the
  // final callback.
  k.CoursRestesHorsPeriode.Vider();
  affichages.MarquerListeCoursOccupee(true);
  {
    // The inner block ends the busy state before the leftovers are cleared, and the destructor
    // does so even if the run throws.
    const TFinOccupation fin{affichages};
    ExecuterActionCours([](bool& modifie) { SupprimerUnCoursSelection(modifie); }, true, true, true,
                        [&k] { garderRestesSelectionnes(k); });
  }
  k.CoursRestesHorsPeriode.Vider();
}

void SupprimerUnCoursSelection(bool& modifie) {
  // Set first, so that each early return below reports no change.
  modifie = false;
  TContexteFichesCours& k = contexteRetrait();
  const std::uint32_t n = TCours::Courant(k.Base);
  TypeCours c;
  // The lock is tested again on the article just read, independently of the filtering done before
  // the batch.
  if (n == 0 || k.Facade == nullptr || !TCours::Lire(k.Base, n, c) || estVerrouille(c)) return;
  // A child course whose deletion is refused is left whole.
  if (c.Parente == PC_CoursFils) {
    TypeAnalyseCoursFils analyse;
    // The analysis receives no course number: it bears on the current course, which is still n
    // here.
    if (!AnalyserCoursFils(k.Base, analyse) || analyse.SuppressionRefusee) return;
  }
  k.GetAffichages().DiffuserAffichageCours(n, false);
  // Only the part inside the active period goes: the split leaves the rest to a new course of
  // the same identifier
  // (a child is split with its father's family). The split and the deletion are one base
  // transaction: a deletion refused or broken off leaves the course whole.
  auto* zok = dynamic_cast<TNetBaseZoK*>(k.Base);
  // Without this kind of base no transaction can be opened, so nothing is split or deleted.
  if (zok == nullptr) return;
  std::vector<std::uint32_t> crees;
  {
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    // Taken before the split so that new courses can be told apart by difference: with 12 before
    // and 12 and 57 after, crees holds 57.
    const std::vector<std::uint32_t> avant = coursDeMemeIdentifiant(k.Base, n);
    // The weeks the course has in common with the displayed ones. A course on weeks 1 to 36 with
    // weeks 10 to 20 displayed is split on 10 to 20.
    const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(k.Base, n) & domaineRetrait(k.Base).Domaine;
    (void)FractionnerCoursCourant(k.Base, semaines);
    // The deletion below acts on the current course, so the table is put back on n in case the
    // split moved it; otherwise another part could be deleted.
    TCours::Table(k.Base)->AllerA(n);
    for (const std::uint32_t m : coursDeMemeIdentifiant(k.Base, n))
      if (std::find(avant.begin(), avant.end(), m) == avant.end()) crees.push_back(m);
    SupprimerCoursCourantSiNormal();
    // Success is judged by whether the course still exists. If it does, cancelling the transaction
    // also undoes the split.
    if (TCours::Existe(k.Base, n)) {
      transaction.Annuler();
      TCours::Table(k.Base)->AllerA(n);
      return;
    }
    // A non-null result means the commit failed; the error object is released here and the course
    // made current again.
    if (TErreur* erreur = transaction.Valider()) {
      Liberer(erreur);
      TCours::Table(k.Base)->AllerA(n);
      return;
    }
  }
  // Reached only after a successful commit, so the displays forget the course only once its
  // deletion is final.
  k.GetAffichages().PurgerApresSuppressionCours(n);
  // With exactly one new course, it becomes current and is noted for the final selection. If the
  // split created none, modifie stays false although the deletion took place.
  if (crees.size() == 1 && TCours::Table(k.Base)->AllerA(crees.front())) {
    k.CoursRestesHorsPeriode.Inserer(crees.front());
    modifie = true;
  }
}

bool DeposerCoursSelection(bool toutSelection, bool avecConfirmation) {
  TContexteFichesCours& k = contexteRetrait();
  TTableauIndices selection, cours;
  std::string compteRendu;
  bool imposeUnique = false, toujoursPoseUnique = false;
  TComptesRetraitCours c;
  if (toutSelection) {
    CopierSelectionFicheCours(selection);
    c.Total = static_cast<std::uint32_t>(selection.GetNombreElements());
    // A selection of one locked course is a case apart: it is not filtered out below but unlocked
    // after the question.
    if (c.Total == 1) {
      imposeUnique = NombreCoursImposes(k.Base, selection) == 1;
      toujoursPoseUnique = NombreCoursToujoursPoses(k.Base, selection) == 1;
    }
    if (k.FicheGlobale) {
      RetirerCoursHorsPeriodeActive(k.Base, k.FicheGlobale->Cours, compteRendu);
      // A copy this time: the locked courses leave only this working set and stay in the sheet,
      // where the step's state test passes over them.
      cours.Assigner(k.FicheGlobale->Cours);
    }
  } else {
    CoursMarquesATraiter(k.Base, cours);
    c.Total = static_cast<std::uint32_t>(cours.GetNombreElements());
    RetirerCoursHorsPeriodeActive(k.Base, cours, compteRendu);
  }
  if (!imposeUnique && !toujoursPoseUnique) {
    c.Verrouilles = NombreCoursVerrouilles(k.Base, cours);
    RetirerCoursVerrouilles(k.Base, cours, true, true);
  }
  const std::uint32_t restants = static_cast<std::uint32_t>(cours.GetNombreElements());
  // Courses with nothing left to undo. The failed ones are subtracted because the step still has
  // work on them: 4 not placed, 1 of them failed, gives 3.
  const std::uint32_t nonPlaces = NombreCoursNonPlaces(k.Base, cours) - NombreCoursEnEchec(k.Base, cours);
  c.Refuses = c.Total - restants;
  c.Fixes = NombreCoursFixes(k.Base, toutSelection && k.FicheGlobale ? k.FicheGlobale->Cours : cours);
  const auto remettre = [&] {
    if (toutSelection) AfficherCoursDansFiches(selection, k.FicheGlobale);
  };
  const TTraductionAction tr = TraductionActionsCours();
  // Two ways of having nothing to do. If all 5 chosen are not placed, the function ends silently;
  // if 2 are locked and the other 3 not placed, nonPlaces equals restants and the notice explains
  // the refusal. An empty choice also ends silently.
  if (c.Total == nonPlaces || nonPlaces == restants) {
    if (c.Total != nonPlaces && c.Total > 0)
      PoserQuestionAction(AvisRetraitImpossible(c, ClesDepositionnementCours, tr), k.AfficherConfirmations);
    remettre();
    return true;
  }
  completerPeriodes(k.Base, cours, c);
  const TQuestionAction q = QuestionRetraitCours(c, ClesDepositionnementCours, tr);
  // The caller can switch the confirmation off but cannot force it when the context has it off.
  if (!PoserQuestionAction(q, k.AfficherConfirmations && avecConfirmation)) {
    remettre();
    return true;
  }
  // A single locked course is unlocked first, without a question of its own.
  if (imposeUnique) DeverrouillerMemePlace(true, false, false, false);
  if (toujoursPoseUnique) DeverrouillerToujoursPlace(true, false, false, false);
  ExecuterActionCours([](bool& modifie) { DeposerUnCoursSelection(modifie); }, toutSelection, true, false);
  return true;
}

void DeposerUnCoursSelection(bool& modifie) {
  TContexteFichesCours& k = contexteRetrait();
  const std::uint32_t n = TCours::Courant(k.Base);
  TypeCours c;
  // Child courses are not un-placed on their own; locked and not placed courses are passed over
  // here too.
  if (n == 0 || k.Facade == nullptr || !TCours::Lire(k.Base, n, c) || c.StatutCours != SC_EnseignementNormal ||
      c.Parente == PC_CoursFils || (c.Etat != EC_EnEchec && c.Etat != EC_Pose))
    return;
  IAffichagesFichesCours& affichages = k.GetAffichages();
  TypeEnsembleRaisonsRefus refus = 0;
  if (c.Etat == EC_EnEchec) {
    // A failed course becomes a course not placed, its children too.
    refus = EchecUnCours(*k.Facade, n, 11);
  } else {
    // Un-placed on the displayed weeks only. The course then leaves the sheet, whereas a failed
    // one treated above stays in it.
    refus = DeposerUnCours(*k.Facade, n, domaineRetrait(k.Base).Domaine, 0);
    if (k.FicheGlobale && k.FicheGlobale->Cours.Contient(n)) {
      k.FicheGlobale->Cours.Enlever(n);
      k.FicheModifiee = true;
    }
    affichages.DiffuserAffichageCours(n, false);
  }
  // The orders above may have moved the table, so the course is made current again before the
  // displays and the sheet are told.
  TCours::Table(k.Base)->AllerA(n);
  affichages.NoterCoursModifiePlacement(n);
  if (IServicesFicheCours* fiche = ServicesFicheCours(*k.Base->Contexte(), k.Base->GetNumero()))
    fiche->AjouterCoursFicheCours(n);
  affichages.RecalculerTriCours(n, {ColCoursEtat});
  // An empty set of refusal reasons means success. The updates above run even after a refusal;
  // only this result differs.
  modifie = refus == 0;
}

}  // namespace brevanor
