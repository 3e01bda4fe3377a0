#include "ui/resources/courses/DuplicationCours.h"

#include <string>
#include <vector>

#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/TraitementParLot.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/models/DuplicationCoursTextes.h"

namespace brevanor {

namespace {

constexpr std::uint8_t dcInfo = 3;

// The situation of the selection for the question.
TSituationDuplication dcSituation(TContexteFichesCours& k, const TTableauIndices& cours,
                                           const std::string& compteRendu) {
  TSituationDuplication s;
  s.Nombre = static_cast<std::uint32_t>(cours.GetNombreElements());
  TContexteApplication* contexte = k.Base->Contexte();
  if (contexte != nullptr) {
    const TDomaineAffiche& d = DomaineAffiche(*contexte, k.Base->GetNumero());
    s.PeriodeActiveRestreinte = !(d.Domaine == TypeDomaineHebdomadaire::AnneeEntiere());
    s.NomPeriodeActive = TPeriode::GetNom(k.Base, d.PeriodeCourante);
  }
  s.TousDansPeriodeActive = TousCoursEntierementDansPeriodeActive(k.Base, cours);
  s.ContientFixe = ContientCoursFixe(k.Base, cours);
  s.ContientCloture = ContientCoursDansPeriodesCloturees(k.Base, cours);
  s.UneSeulePeriodeCloturee = UnePeriodeCloturee(k.Base, cours);
  s.NomsPeriodesCloturees = NomsPeriodesCloturees(k.Base, cours);
  s.CompteRendu = compteRendu;
  s.AfficherConfirmations = k.AfficherConfirmations;
  return s;
}

// The answer of the question, the fixed courses taken out when only the variable ones are to
// be duplicated (an emptied selection answers No).
bool dcConfirmer(TContexteFichesCours& k, TTableauIndices& cours, const TQuestionDuplication& q) {
  if (!q.AvecChoix) return PoserQuestionAction(q.Question, k.AfficherConfirmations);
  bool seulementVariables = k.ChoixDuplicationCoursVariables;
  int reponse = mrYes;
  if (QuestionActionPosee(q.Question, k.AfficherConfirmations)) {
    reponse = k.ChoixDuplication ? k.ChoixDuplication(q.Question.Titre, q.Question.Texte, seulementVariables)
                                 : (PoserQuestionAction(q.Question, k.AfficherConfirmations) ? mrYes : mrNo);
  }
  if (reponse != mrYes) return false;
  k.ChoixDuplicationCoursVariables = seulementVariables;
  if (seulementVariables) RetirerCoursFixes(k.Base, cours);
  return cours.GetNombreElements() > 0;
}

}  // namespace

void DupliquerCoursSelection() {
  TContexteFichesCours& k = *ContexteFichesCours();
  IAffichagesFichesCours& a = k.GetAffichages();
  TTableauIndices cours;
  CopierSelectionFicheCours(cours);
  std::string compteRendu;
  RetirerCoursHorsPeriodeActive(k.Base, cours, compteRendu);
  if (cours.GetNombreElements() == 0) {
    TQuestionAction avis{std::string(), compteRendu, true, false};
    avis.Avis = true;
    avis.Genre = dcInfo;
    PoserQuestionAction(avis, k.AfficherConfirmations);
    return;
  }
  const TQuestionDuplication q = QuestionDuplicationCours(dcSituation(k, cours, compteRendu), &TraduireOuCle);
  if (!dcConfirmer(k, cours, q)) return;
  TEmploiDuTemps* edt = k.Facade;
  TContexteApplication* contexte = k.Base->Contexte();
  if (edt == nullptr || contexte == nullptr) return;
  a.RafraichirGrillesZoom(0);
  // The batch runs on the sheet: it holds the courses to duplicate.
  if (k.FicheGlobale != nullptr) AfficherCoursDansFiches(cours, k.FicheGlobale);
  const TypeDomaineHebdomadaire semaines = SemainesOuvertesPeriodeActive(*contexte, k.Base->GetNumero(), 0);
  TTableauIndices copies;
  TNetGenre* table = TCours::Table(k.Base);
  TOptionsTraitementParLot options;
  options.AvecJauge = true;
  options.ActualiserClasses = true;
  options.SansFiltre = true;
  TraiterCoursParLot(
      [&](bool& modifie) {
        const std::uint32_t copie = DupliquerCours(*edt, TCours::Courant(k.Base), semaines, 0, false);
        modifie = copie != 0;
        if (modifie) copies.Inserer(copie);
      },
      // The sheet holds the copies, not the courses copied.
      [&] { AfficherCoursDansFiches(copies, k.FicheGlobale); }, options);
  if (k.FicheGlobale != nullptr) {
    a.ActualiserSyntheseFicheCours(*k.FicheGlobale);
    if (!k.FicheGlobale->EstVide()) table->AllerA(k.FicheGlobale->Cours.Element(1));
  }
  a.ActualiserSalles();
}

}  // namespace brevanor
