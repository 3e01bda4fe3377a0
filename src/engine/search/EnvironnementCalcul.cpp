/*
 * Prepares the engine for a calculation and puts its settings back afterwards. Each method that
 * changes a setting first keeps the former value or opens a session, and raises a flag; Restaurer
 * undoes what is flagged, and the destructor calls it if the run ends early. The flags also make
 * repeated calls harmless, so a former value is never replaced by one the run itself has set. The
 * free functions call the engine's optional hooks, walk and write the course table, merge course
 * lists and select the eligible courses.
 */
#include "engine/search/EnvironnementCalcul.h"

#include <algorithm>
#include <iterator>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/EtatCalcul.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

// No setting is saved here: each former value is read by the method that first changes it.
TEnvironnementCalcul::TEnvironnementCalcul(TContexteApplication& contexte, std::int32_t numeroBase)
    : ContexteRun(contexte),
      Numero(numeroBase),
      BaseRun(contexte.BaseExistante(numeroBase)),
      MoteurRun(ContexteMoteur(contexte, numeroBase)) {}

TEnvironnementCalcul::~TEnvironnementCalcul() {
  // Each step clears its flag before it runs: a step that fails leaves the others to the next
  // call, and no failure here may hide the run's own error.
  for (int essai = 0; essai < 8; ++essai) {
    // A destructor must not let an exception out, least of all while another is unwinding the
    // stack. The number of attempts is bounded so that a step that keeps failing can't loop
    // forever.
    try {
      Restaurer();
      return;
    } catch (...) {
    }
  }
}

// Can be called explicitly and again by the destructor: lowered flags turn the second call into a
// no-op. The modification trace is closed last, so it is still open while the other steps run.
void TEnvironnementCalcul::Restaurer() {
  if (TerminerNiveaux) Niveaux().Terminer();
  TerminerNiveaux = false;
  DebloquerCompactage();
  RestaurerCauses();
  if (ModeStatistiques) {
    ModeStatistiques = false;
    AppelerCrochetMoteur(MoteurRun.DefinirModeRafraichissementStatistiques, ModeStatistiquesAvant);
  }
  ArreterViolations();
  // The evaluation context may be gone by now; the flags are then lowered with nothing to put
  // back.
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteRun, Numero);
  if (Assouplissements && evaluation != nullptr && evaluation->Assouplissements() != nullptr)
    evaluation->Assouplissements()->AvecAssouplissement = AssouplissementsAvant;
  Assouplissements = false;
  if (Contraintes && evaluation != nullptr) evaluation->JeuAnnuel().ActiverModeCalcul(ModeCalculAvant);
  Contraintes = false;
  if (Estampilles) {
    Estampilles = false;
    TPrimitivesPlacement(ContexteRun, Numero).TerminerTraceModifications(EstampillesOuvertes);
  }
}

void TEnvironnementCalcul::CollecterEstampilles() {
  if (Estampilles) return;
  // The value returned at opening must be kept, since closing the trace requires it.
  EstampillesOuvertes = TPrimitivesPlacement(ContexteRun, Numero).DebuterTraceModifications();
  Estampilles = true;
}

void TEnvironnementCalcul::ActiverContraintes(TMotSemaines semaines) {
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteRun, Numero);
  if (evaluation == nullptr) return;
  // Saved on the first call only: a second call would read the mode as already active, and
  // Restaurer would leave it on.
  if (!Contraintes) {
    ModeCalculAvant = evaluation->JeuAnnuel().ModeCalcul();
    Contraintes = true;
  }
  evaluation->JeuAnnuel().ActiverModeCalcul(true);
  // With no weeks, the calculation mode is switched on without preparing the constraints for any
  // week.
  if (semaines != 0) evaluation->JeuAnnuel().PreparerCalcul(semaines);
}

void TEnvironnementCalcul::DesactiverAssouplissements() {
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteRun, Numero);
  if (evaluation == nullptr || evaluation->Assouplissements() == nullptr) return;
  if (!Assouplissements) {
    AssouplissementsAvant = evaluation->Assouplissements()->AvecAssouplissement;
    Assouplissements = true;
  }
  evaluation->Assouplissements()->AvecAssouplissement = false;
}

void TEnvironnementCalcul::TolererCauses(TypeDiagnostics causes) {
  // If the tolerated causes are A and the run sets B, then C, the saved value remains A, and A is
  // what RestaurerCauses puts back. A later call to TolererCauses saves afresh.
  if (!Causes) {
    CausesAvant = MoteurRun.CausesTolerees;
    Causes = true;
  }
  MoteurRun.CausesTolerees = causes;
}

void TEnvironnementCalcul::RestaurerCauses() {
  if (Causes) MoteurRun.CausesTolerees = CausesAvant;
  Causes = false;
}

void TEnvironnementCalcul::DefinirContexteCalcul(std::uint8_t contexteCalcul) {
  // No former value is kept, so Restaurer leaves this one as last set.
  MoteurRun.ContexteCalcul = contexteCalcul;
}

void TEnvironnementCalcul::BloquerCompactage() {
  if (Compactage) return;
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(ContexteRun, Numero);
  if (facade == nullptr) return;
  facade->BloquerCompactage();
  // Raised only once the facade has really been blocked, so that each unblocking answers a
  // blocking.
  Compactage = true;
}

void TEnvironnementCalcul::DebloquerCompactage() {
  if (!Compactage) return;
  // Lowered before the call, so that an exception there doesn't cause a second unblocking.
  Compactage = false;
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(ContexteRun, Numero))
    facade->DebloquerCompactage(CoursDebloques);
}

void TEnvironnementCalcul::DemarrerViolations(TMotSemaines semaines) {
  // While a session is open, another call is ignored, even for other weeks; ArreterViolations must
  // come first.
  if (Violations) return;
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteRun, Numero);
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  if (gestion == nullptr || evaluation->Assouplissements() == nullptr) return;
  gestion->DemarrerCalcul(*evaluation->Assouplissements(), semaines);
  Violations = true;
}

void TEnvironnementCalcul::ArreterViolations() {
  if (!Violations) return;
  Violations = false;
  TContexteEvaluation* evaluation = ContexteEvaluation(ContexteRun, Numero);
  if (TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr)
    gestion->ArreterCalcul();
}

void TEnvironnementCalcul::ConserverModeStatistiques() {
  // Both hooks are required, since a mode that could be read but not set again couldn't be
  // restored. The mode itself isn't changed here, only remembered.
  if (ModeStatistiques || !MoteurRun.LireModeRafraichissementStatistiques ||
      !MoteurRun.DefinirModeRafraichissementStatistiques)
    return;
  ModeStatistiquesAvant = MoteurRun.LireModeRafraichissementStatistiques();
  ModeStatistiques = true;
}

void TEnvironnementCalcul::ViderSelectionCours() { AppelerCrochetMoteur(MoteurRun.ViderSelectionGenre, 7); }

void TraiterMessagesMoteur(TContexteMoteur& moteur) {
  // The hook is optional: when none is installed, nothing happens.
  if (moteur.TraiterMessagesEnAttente) moteur.TraiterMessagesEnAttente();
}

void RafraichirApplicationMoteur(TContexteMoteur& moteur) {
  if (moteur.RafraichirApplication) moteur.RafraichirApplication();
}

// Both lists must be sorted in ascending order, as the standard union requires, and the result is
// sorted too. With a = {2, 5, 9} and b = {5, 7}, a becomes {2, 5, 7, 9}, the shared 5 appearing
// once.
void ReunirCours(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (b.empty()) return;
  std::vector<std::uint32_t> r;
  r.reserve(a.size() + b.size());
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
  a.swap(r);
}

void ParcourirCoursIndex0(TNetBase* base, const std::function<void(std::uint32_t, const TypeCours&)>& visite) {
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return;
  // The count is read once, before the visits, and positions run from 1 to that count inclusive. A
  // position that yields no record number is skipped.
  const std::uint32_t nombre = TypeQo::NombreArticles(table->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeCours c;
    const std::uint32_t n = TypeQo::LireALaPosition(table->Curseur(), 0, p, &c);
    if (n != 0) visite(n, c);
  }
}

const void* TableDesCours(TNetBase* base) {
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  return table != nullptr ? table->Curseur() : nullptr;
}

// Unlike ParcourirCoursIndex0, this hands over the record where it lies in the table, sparing a
// copy per course. The visitor must copy whatever it needs to keep beyond its call. Its own state
// travels through donnees, which is passed on untouched.
void ParcourirCoursEnPlaceDe(TNetBase* base, void (*visite)(void*, std::uint32_t, const TypeCours&), void* donnees) {
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return;
  const void* t = table->Curseur();
  const std::uint32_t nombre = TypeQo::NombreArticles(t);
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t, p, 0);
    const auto* c = n != 0 ? static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(t, n)) : nullptr;
    if (c != nullptr) visite(donnees, n, *c);
  }
}

void EcrireChampsTravailCours(TNetBase* base, std::uint32_t cours, const TypeCours& article) {
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || table->Curseur() == nullptr) return;
  (void)TypeQo::Modifier(table->Curseur(), cours, &article);
  // When the course written is also the table's current record, it is read again so that the
  // current copy doesn't keep the old fields.
  if (TypeQo::ArticleCourant(table->Curseur()) == cours) (void)TypeQo::Relire(table->Curseur());
}

// All four conditions must hold: normal teaching, not a child course, extracted, and within the
// domain.
bool CoursEligible(const TypeCours& c) {
  return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && c.EstExtrait != 0 &&
         c.DansDomaine != 0;
}

TEtatCalcul& TEnvironnementCalcul::Etat() const { return EtatCalcul(ContexteRun, Numero); }

TNiveauDeResolutionOptimisation& TEnvironnementCalcul::Niveaux() const { return Etat().NiveauxDeResolution(); }

}  // namespace brevanor
