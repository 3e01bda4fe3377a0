/*
 * Explores and carries out the exchange of two courses' places, and builds the sheets that
 * describe it. Both the exploration and the swap follow the same path: read the places, week kinds
 * and weeks while the courses are still placed, take both off, re-make a course that loses its
 * rooms, then place at the other's former place. The exploration does this twice, once per course,
 * and rolls back each time; the swap does it once and validates only when no step was refused.
 * Scope guards restore the table positions and the publication on early returns and exceptions.
 */
#include "ui/grid/EchangeCoursPermutation.h"

#include <algorithm>
#include <vector>

#include "core/services/Resultat.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/PermutationCours.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/CoursFractionne.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresPlacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/grid/models/PermutationCoursModele.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

// The placement mode of the swap's placements.
constexpr std::uint8_t echangeModePlacement = 2;

// The base's table positions, kept for a scope and given back on every path.
class TGardePositions {
 public:
  explicit TGardePositions(TNetBase* base) : Base(base) { Base->EmpilerPositions(); }
  ~TGardePositions() { Base->DepilerPositions(); }
  // A copy would give the positions back a second time.
  TGardePositions(const TGardePositions&) = delete;
  TGardePositions& operator=(const TGardePositions&) = delete;

 private:
  TNetBase* Base;
};

// What an exploration switches off: the table positions kept and the base's publication
// suspended, both given back on every path.
class TGardeExploration {
 public:
  explicit TGardeExploration(TNetBaseZoK* base) : Positions(base), Base(base) { Base->SuspendrePublication(); }
  ~TGardeExploration() { Base->ReprendrePublication(); }
  TGardeExploration(const TGardeExploration&) = delete;
  TGardeExploration& operator=(const TGardeExploration&) = delete;

 private:
  // Declared first, so built before the publication is suspended and destroyed after it resumes;
  // if suspending throws, the positions are still given back.
  TGardePositions Positions;
  TNetBaseZoK* Base;
};

// The course made again on the weeks without its rooms, the former course keeping its other
// possible weeks (deleted when it has none left): the new course, 0 when a step was refused.
std::uint32_t echangeRefaireSansSalles(TEmploiDuTemps& edt, TNetBase* base, std::uint32_t cours,
                                       const TDH& semaines) {
  // Taken before the copy is made. For a course possible on weeks 1 to 10 and re-made on 1 to 4,
  // the copy takes 1 to 4 and the former course keeps 5 to 10; re-made on 1 to 10, nothing is left
  // and the former course is deleted.
  const TDH reste = TCours::GetDomainePotentiel(base, cours) - semaines;
  const std::uint32_t copie = DupliquerCours(edt, cours, semaines, 0, true);
  if (copie == 0) return 0;
  const TypeEnsembleRaisonsRefus refus =
      reste.EstVide() ? SupprimerUnCours(edt, cours, 1) : ModifierDomaineUnCours(edt, cours, reste);
  // On a refusal the copy already exists and is not removed here: call this only inside a
  // transaction that can be rolled back, as both callers do.
  return refus == 0 ? copie : 0;
}

}  // namespace

TCoursPermute LireCoursPermute(TNetBase* base, std::uint32_t cours) {
  TCoursPermute c;
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return c;
  c.Cours = cours;
  c.Periode = article.Periode;
  c.Place = article.Place;
  c.Etat = article.Etat;
  return c;
}

TDH SemainesAPermuter(TNetBase* base, std::uint32_t aPermuter) { return TCours::GetSemainesDeLAnnee(base, aPermuter); }

TDH SemainesPermutable(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable) {
  // The two courses are not interchangeable here: with the first on weeks 3 to 6 and the
  // permutable one on 1 to 10, the result is 3 to 6.
  return TCours::GetSemainesDansDomaine(base, permutable, SemainesAPermuter(base, aPermuter), false, false);
}

bool CalculerDiagnosticsPermutation(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable,
                                    TDiagnosticsUnePlace& diagnosticsAPermuter,
                                    TDiagnosticsUnePlace& diagnosticsPermutable) {
  // Cleared before the first check, so a false return never leaves the results of an earlier call.
  diagnosticsAPermuter = {};
  diagnosticsPermutable = {};
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || base->Contexte() == nullptr) return false;
  TContexteApplication& app = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TypeDiagnostics causesA, causesB;
  if (!InfosPermutable(app, numero, permutable, &causesA, &causesB)) return false;
  TContexteEvaluation* evaluation = ContexteEvaluation(app, numero);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(app, numero);
  if (evaluation == nullptr || edt == nullptr) return false;
  // Built before the explorations open their transactions, so it is released after they have been
  // rolled back.
  const TGardeExploration garde(zok);
  // Read once, before anything moves: the explorations lift both courses, yet still need their
  // former places and weeks.
  const TCoursPermute a = LireCoursPermute(base, aPermuter), b = LireCoursPermute(base, permutable);
  const TDH semainesA = SemainesAPermuter(base, aPermuter);
  const TDH semainesB = SemainesPermutable(base, aPermuter, permutable);
  const std::uint8_t periodeA = PeriodeApresPermutation(a.Periode, b.Periode);
  const std::uint8_t periodeB = PeriodeApresPermutation(b.Periode, a.Periode);
  // One course (vu) at the other's place: both off the grid, the other one (made again
  // without its rooms when it would lose them) put at the first's place, the place values of
  // the first computed and its diagnostics taken at the other's former place.
  const auto explorer = [&](const TCoursPermute& vu, const TDH& semainesVu, std::uint8_t periodeVu,
                            const TCoursPermute& autre, const TDH& semainesAutre, std::uint8_t periodeAutre,
                            bool autreSansSalles, TDiagnosticsUnePlace& resultat) {
    TTransactionGardee essai(zok->DebuterTransaction(true));
    (void)DeposerUnCours(*edt, a.Cours, semainesA, OD_SansControles);  // explored: a refusal shows in the values
    (void)DeposerUnCours(*edt, b.Cours, semainesB, OD_SansControles);
    std::uint32_t pose = autre.Cours;
    if (autreSansSalles) {
      // When the re-making is refused, the exploration goes on with the original course, rooms
      // included.
      if (const std::uint32_t refait = echangeRefaireSansSalles(*edt, base, autre.Cours, semainesAutre)) pose = refait;
    }
    (void)PlacerCours(*edt, pose, vu.Place, periodeAutre, semainesAutre, 0, echangeModePlacement);
    const TMotSemaines semaines = MotDe(semainesVu);
    evaluation->JeuAnnuel().RemplirValeursPlaces(vu.Cours, semaines, 0, true, {},
                                                 EvaluationCours(app, numero).ValeursEssai(false));
    // Only weeks that the new week kind covers are kept: a course on weeks 1 to 4 taking a kind
    // that covers 1 and 3 is diagnosed on 1 and 3.
    resultat.Capturer(evaluation->DiagnosticsCourants(),
                      semaines & SemainesDeFrequence(evaluation->Parametres(), periodeVu), autre.Place);
    // Undone after the capture, which needs the computed diagnostics, and before the next
    // exploration, which must start from the original grid.
    essai.Annuler();
  };
  // The rooms' flag belongs to the course being moved aside, not to the one examined, hence the
  // second course's causes here and the first's below.
  explorer(a, semainesA, periodeA, b, semainesB, periodeB, causesB.Contient(DiagProblemeSurSalle),
           diagnosticsAPermuter);
  explorer(b, semainesB, periodeB, a, semainesA, periodeA, causesA.Contient(DiagProblemeSurSalle),
           diagnosticsPermutable);
  return true;
}

std::string TexteMatiereCours(TNetBase* base, std::uint32_t cours, bool afficherCodes,
                              const TTraductionAction& traduire) {
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return {};
  TypeMatiere matiere;
  const bool lue = TMatiere::Lire(base, article.Matiere, matiere);
  // The unread case is tested first, so an unfilled record is never examined. A subject also
  // counts as none when it is the base's empty number or its record is empty.
  const bool vide = !lue || article.Matiere == TMatiere::NumeroVide(base) || TMatiere::EstVide(matiere);
  return TexteMatierePermutation(vide, lue ? LireTexteCourt(&matiere.Code) : std::string(),
                                 lue ? LireTexteCourt(&matiere.Libelle) : std::string(), afficherCodes,
                                 article.ModaliteDElection, traduire);
}

TFichePermutation RemplirFichePermutation(TNetBase* base, std::uint32_t cours, const TDiagnosticsUnePlace& diagnostics,
                                          std::uint8_t periodeApres, const TOptionsFichePermutation& options,
                                          const TTraductionAction& traduire) {
  TFichePermutation fiche;
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return fiche;
  // List 0 holds the single subject line, which takes two separate causes: those of the course
  // with its resources and those of the course alone.
  fiche[0].push_back(LigneFichePermutation(
      0, article.Matiere, TexteMatiereCours(base, cours, options.AfficherCodes, traduire),
      diagnostics.CausesEntree(TableCours), diagnostics.CausesEntree(TableCoursSeul), periodeApres,
      options.DemiPension, options.Sites));
  TLibellesRessources libelles(base);
  const TDH semaines = TCours::GetSemainesDeLAnnee(base, cours);
  for (std::uint8_t liste = 1; liste < NombreListesFichePermutation; ++liste) {
    // The lists after the subject follow the resource genres shifted by one: list 1 shows genre 0.
    const std::uint8_t genre = static_cast<std::uint8_t>(liste - 1);
    std::vector<std::uint32_t> ressources =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines);
    // Sorting puts equal numbers side by side for the grouping below: 7, 3, 7 becomes 3, 7, 7 and
    // gives two lines, 3 counted once and 7 counted twice.
    std::sort(ressources.begin(), ressources.end());
    for (std::size_t i = 0; i < ressources.size();) {
      std::size_t j = i;
      while (j < ressources.size() && ressources[j] == ressources[i]) ++j;
      const TypeDiagnostics causes = diagnostics.CausesDeRessource(genre, ressources[i]);
      std::string texte = libelles.LibelleRessource(genre, ressources[i], 0, EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie);
      // A resource without a label still gets a line, with the translated text or, without a
      // translator, the bare key.
      if (texte.empty()) texte = traduire ? traduire("FicRubriAucun") : std::string("FicRubriAucun");
      TLigneFichePermutation ligne =
          LigneFichePermutation(liste, ressources[i], std::move(texte), causes, causes, periodeApres, options.DemiPension,
                                options.Sites);
      ligne.Nombre = static_cast<std::uint32_t>(j - i);
      fiche[liste].push_back(std::move(ligne));
      // Jumps past the whole run of equal numbers; j is at least i + 1, so the loop advances.
      i = j;
    }
  }
  return fiche;
}

TResultatPermutation PermuterCours(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable,
                                   const TTraductionAction& traduire, const TPoserQuestionPermutation& poser,
                                   const TSignalerRefusPermutation& signaler) {
  TResultatPermutation r;
  // The result starts as given up with the original numbers, so each early return below reports
  // just that.
  r.APermuter = aPermuter;
  r.Permutable = permutable;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr || base->Contexte() == nullptr) return r;
  TContexteApplication& app = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(app, numero);
  if (edt == nullptr) return r;
  const TGardePositions positions(base);

  // 1. Each course compacted, then whether the swap would split it.
  for (const std::uint32_t c : {aPermuter, permutable}) {
    const std::uint32_t un[] = {c};
    edt->CompacterCours(un);
  }
  // Tested after the compaction, which may change the courses; all that follows reads them by
  // number.
  if (!TCours::Existe(base, aPermuter) || !TCours::Existe(base, permutable)) return r;
  // Read after the compaction and before the lifting: these copies are the only record of the
  // former places, week kinds and locks.
  const TCoursPermute a = LireCoursPermute(base, aPermuter), b = LireCoursPermute(base, permutable);
  const TDH semainesA = SemainesAPermuter(base, aPermuter);
  const TDH semainesB = SemainesPermutable(base, aPermuter, permutable);

  // 2. The locked and split courses' question.
  TEtatConfirmationPermutation etat;
  etat.APermuterVerrouille = a.Etat == EC_Impose;
  etat.PermutableVerrouille = b.Etat == EC_Impose;
  etat.APermuterFractionne = SeraitFractionne(base, aPermuter, semainesA);
  etat.PermutableFractionne = SeraitFractionne(base, permutable, semainesB);
  const std::string_view cle = CleConfirmationPermutation(etat);
  // An empty key means nothing to ask. The question callback must be set whenever a key comes
  // back, whereas the refusal callback may be empty.
  if (!cle.empty() && !poser(QuestionPermutation(cle, traduire))) return r;

  // 3. The permutation table asked again; the rooms' removal asked.
  TypeDiagnostics causesA, causesB;
  // This and the question below come before the transaction opens, so giving up here needs no
  // rollback.
  if (!InfosPermutable(app, numero, permutable, &causesA, &causesB)) return r;
  const bool sallesA = causesA.Contient(DiagProblemeSurSalle), sallesB = causesB.Contient(DiagProblemeSurSalle);
  const std::string_view cleSalles = CleSuppressionSallesPermutation(sallesA, sallesB);
  if (!cleSalles.empty() && !poser(QuestionPermutation(cleSalles, traduire))) return r;

  // 4 to 6, in one base transaction.
  const std::uint8_t periodeA = PeriodeApresPermutation(a.Periode, b.Periode);
  const std::uint8_t periodeB = PeriodeApresPermutation(b.Periode, a.Periode);
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  std::uint32_t nouveauA = aPermuter, nouveauB = permutable;
  bool accepte = true;
  {
    const std::vector<std::uint32_t> sansCompactage;
    // Compaction stays blocked while the courses are lifted and placed; the enclosing braces lift
    // the block before the transaction is validated or rolled back.
    const TCompactageBloque bloque(*edt, sansCompactage);
    // The first refusal turns the later steps into no-ops. The course is passed by reference
    // because a re-made one has a new number, which the placing and the result must use.
    const auto deposer = [&](std::uint32_t& cours, const TDH& semaines, bool sansSalles) {
      if (!accepte) return;
      accepte = DeposerUnCours(*edt, cours, semaines, OD_SansControles) == 0;
      if (accepte && sansSalles) {
        cours = echangeRefaireSansSalles(*edt, base, cours, semaines);
        accepte = cours != 0;
      }
    };
    // Both courses are lifted before either is placed; otherwise the first would meet the second
    // still standing at its destination.
    deposer(nouveauA, semainesA, sallesA);
    deposer(nouveauB, semainesB, sallesB);
    const auto placer = [&](std::uint32_t cours, std::uint32_t place, std::uint8_t periode, const TDH& semaines,
                            std::uint8_t ancienEtat) {
      if (!accepte) return;
      // The lock is set only once the placement is accepted, and a refused lock fails the swap
      // like a refused place.
      accepte = !TEmploiDuTemps::EstRefuse(PlacerCours(*edt, cours, place, periode, semaines, 0, echangeModePlacement)) &&
                VerrouillerUnCours(*edt, cours, VerrouApresPermutation(ancienEtat)) == 0;
    };
    // Places cross over while locks stay with their course: with the first at place 12 and the
    // second at 40, the first goes to 40 with its own former lock, and the second to 12 with its
    // own.
    placer(nouveauA, b.Place, periodeA, semainesA, a.Etat);
    placer(nouveauB, a.Place, periodeB, semainesB, b.Etat);
  }
  if (accepte) {
    if (TErreur* erreur = transaction.Valider()) {
      // The swap stays in the base; its journal is written with the next save.
      if (signaler) signaler(erreur->Message());
    }
    // Reported as done even when the validation returned an error, since the swap itself is kept.
    r.Issue = TIssuePermutation::Faite;
    r.APermuter = nouveauA;
    r.Permutable = nouveauB;
    return r;
  }
  // The result keeps the original numbers set at the start, because any re-made course disappears
  // with the rollback.
  transaction.Annuler();
  r.Issue = TIssuePermutation::Refusee;
  if (signaler) signaler(traduire ? traduire("FicPermutationCoursPermutationRefusee") : "FicPermutationCoursPermutationRefusee");
  return r;
}

}  // namespace brevanor
