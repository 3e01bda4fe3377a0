/*
 * Finds the placed courses that could swap places with a source course, or move to a given slot
 * when there is no source. ChercherPermutations starts a new table, Collecter fills it and marks
 * the blocked candidates, then two filters follow: the source at each candidate's start, and each
 * candidate at the source's place. The courses are really moved in the base, but inside trials
 * that are rolled back. What remains is the table in the engine context, which InfosPermutable
 * reads until it is released or replaced.
 */
#include "engine/search/PermutationCours.h"

#include <algorithm>
#include <memory>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {
bool permutationAvant(const TCandidatPermutation& a, std::uint32_t cours) { return a.Cours < cours; }

// True when the source, of the duration and week kind, put at the start `ici` (where a course
// of kind `periodeIci` stands), meets the other course on weeks they share.
bool permutationConflit(std::uint32_t ici, std::uint8_t periodeIci, std::uint32_t dureeSource,
                        std::uint8_t periodeSource, const TCandidatPermutation& autre) {
  // Both ends are inclusive: a source of 4 steps put at 10 ends at 13, so it meets a course
  // starting at 13 but not one starting at 14. A duration of 0 means no source and meets nothing.
  if (dureeSource == 0) return false;
  const std::uint32_t fin = ici + dureeSource - 1;
  if (autre.Debut > fin || autre.Fin < ici) return false;
  // The source takes the week kind it would have in that slot. Two kinds meet when either is
  // PeriodeSemaineAB or when they are equal.
  const std::uint8_t prise = PeriodeCombinee(periodeSource, periodeIci);
  return prise == PeriodeSemaineAB || autre.Periode == PeriodeSemaineAB || autre.Periode == prise;
}

// A local transaction of the base, always rolled back.
class TEssaiPermutation {
 public:
  explicit TEssaiPermutation(TNetBaseZoK* base)
      : Transaction(base != nullptr ? base->DebuterEssai(false) : nullptr) {}
  ~TEssaiPermutation() { Transaction.Annuler(); }
  TEssaiPermutation(const TEssaiPermutation&) = delete;
  TEssaiPermutation& operator=(const TEssaiPermutation&) = delete;

 private:
  TTransactionGardee Transaction;
};
}  // namespace

// The list stays sorted by course number with one entry per course, which the binary search relies
// on. The pointer leads into the list, so a later insertion or removal may invalidate it.
TCandidatPermutation* TTablePermutables::Trouver(std::uint32_t cours) {
  const auto p = std::lower_bound(Liste.begin(), Liste.end(), cours, permutationAvant);
  return p != Liste.end() && p->Cours == cours ? &*p : nullptr;
}

const TCandidatPermutation* TTablePermutables::Trouver(std::uint32_t cours) const {
  return const_cast<TTablePermutables*>(this)->Trouver(cours);
}

bool TTablePermutables::Ajouter(const TCandidatPermutation& candidat) {
  const auto p = std::lower_bound(Liste.begin(), Liste.end(), candidat.Cours, permutationAvant);
  if (p != Liste.end() && p->Cours == candidat.Cours) return false;
  Liste.insert(p, candidat);
  return true;
}

void TTablePermutables::Supprimer(std::uint32_t cours) {
  const auto p = std::lower_bound(Liste.begin(), Liste.end(), cours, permutationAvant);
  if (p != Liste.end() && p->Cours == cours) Liste.erase(p);
}

// Compares the new candidate with those already listed, in both directions, so it must run before
// Ajouter or the candidate would meet itself. The window goes from the start of the day to the
// last start that could still meet: with 10 steps a day, a start at 23, a source of 4 and a
// candidate of 2, it covers starts 20 to 26. Courses starting on earlier days are not compared.
void TTablePermutables::MarquerBlocages(TCandidatPermutation& nouveau, std::uint32_t dureeSource,
                                        std::uint8_t periodeSource, std::uint32_t pasParJour) {
  // At least 1, because the next line divides by it.
  const std::uint32_t pas = std::max<std::uint32_t>(1, pasParJour);
  const std::uint32_t debutJour = nouveau.Debut / pas * pas;
  const std::uint32_t dureeNouveau = nouveau.Fin + 1 - nouveau.Debut;
  const std::uint32_t limite = nouveau.Debut + std::max(dureeSource, dureeNouveau);
  for (TCandidatPermutation& autre : Liste) {
    if (autre.Debut < debutJour || autre.Debut >= limite) continue;
    if (permutationConflit(nouveau.Debut, nouveau.Periode, dureeSource, periodeSource, autre)) nouveau.Bloque = true;
    if (permutationConflit(autre.Debut, autre.Periode, dureeSource, periodeSource, nouveau)) autre.Bloque = true;
  }
}

TPermutationCours::TPermutationCours(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

// CausesPermutation reads the current diagnostics and DernierCours, so it has to follow this call
// for the same course, before another course is evaluated.
void TPermutationCours::CalculerValeurs(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode) {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (evaluation == nullptr) return;
  TEvaluationCours& evaluateur = EvaluationCours(Contexte, Numero);
  evaluation->JeuAnnuel().RemplirValeursPlaces(cours, semaines, mode, true, {}, evaluateur.ValeursEssai(false));
  DernierCours = cours;
}

// For a room, only the causes of the course table count. For other genres, room causes shrink to
// DiagProblemeSurSalle when the room is occupied, or when sites are incompatible and the last
// evaluated course has a site; causes of the course and of its other resources are then added. The
// two DiagVoeu causes are removed in both cases, so they never reject a swap.
TypeDiagnostics TPermutationCours::CausesPermutation(std::uint8_t periode, std::uint32_t place, std::uint8_t genre) {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (evaluation == nullptr) return {};
  const TDiagnostics& d = evaluation->DiagnosticsCourants();
  const TMotSemaines semaines = d.Semaines() & SemainesDeFrequence(evaluation->Parametres(), periode);
  TypeDiagnostics causes;
  if (genre == GenreMoteurSalle) {
    causes = d.CausesDeLaPlace(semaines, place, TableCours);
  } else {
    causes = d.CausesDesSalles(semaines, place);
    const bool occupee = causes.Rencontre(TypeDiagnostics::De({DiagOccupe, DiagOccupeVerrouilleSouple,
                                                                DiagOccupeVerrouilleDure}));
    bool sites = false;
    if (!occupee && causes.Rencontre(TypeDiagnostics::De({DiagSitesIncompatiblesHeureTransition,
                                                          DiagSitesIncompatiblesDureeTrajet,
                                                          DiagSitesIncompatiblesNbTransitions}))) {
      TCoursMoteur c;
      sites = DernierCours != 0 && evaluation->Source().LireCours(DernierCours, c) && c.Site != 0;
    }
    if (occupee || sites) causes = TypeDiagnostics::De({DiagProblemeSurSalle});
    causes = causes | d.CausesDeLaPlace(semaines, place, TableCoursSeul) | d.CausesDesRessourcesHorsSalles(semaines, place);
  }
  causes.Exclure(DiagVoeuCours);
  causes.Exclure(DiagVoeuRessource);
  return causes;
}

void TPermutationCours::Collecter(TTablePermutables& table, std::uint8_t genre, std::uint32_t ressource,
                                  std::uint32_t source, TMotSemaines semaines, std::uint32_t dureeSource,
                                  std::uint8_t periodeSource) {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (evaluation == nullptr) return;
  ISourceCours& lecture = evaluation->Source();
  const std::uint32_t pasParJour = evaluation->Parametres().Dimensions.PlacesParJour;
  TListeGenreNumero ressources;
  ListerRessourcesLiees(lecture, genre, ressource, ressources,
                        genre == GenreMoteurSalle ? std::uint8_t{LiensMembres} : std::uint8_t{LiensMembres | LiensClasse});
  for (const TGenreNumeroMoteur& r : ressources.Liste()) {
    // A group reached through a link is skipped; it is searched only when it is the resource asked
    // for.
    if (r.Genre == GenreMoteurGroupe && !(r.Genre == genre && r.Numero == ressource)) continue;
    for (std::uint32_t relation : lecture.RelationsDeRessource(r.Genre, r.Numero)) {
      TRelationMoteur lien;
      TCoursMoteur c;
      if (!lecture.LireRelation(relation, lien) || !lecture.LireCours(lien.Cours, c)) continue;
      if (c.Numero == 0) c.Numero = lien.Cours;
      // The table lookup drops a course already reached through another linked resource. The
      // duration test protects the end computed below, which would fall before the start with a
      // duration of 0.
      if (c.StatutCours != SC_EnseignementNormal || lien.Cours == source || c.Parente != ParenteSimple ||
          (c.DomainePotentiel & semaines) == 0 || !c.EstPlace() || table.Trouver(lien.Cours) != nullptr || c.Duree == 0)
        continue;
      TCandidatPermutation candidat;
      candidat.Cours = lien.Cours;
      candidat.Debut = c.Place;
      candidat.Fin = c.Place + c.Duree - 1;
      candidat.Periode = c.Periode;
      if (source != 0) table.MarquerBlocages(candidat, dureeSource, periodeSource, pasParJour);
      table.Ajouter(candidat);
    }
  }
}

void TPermutationCours::ChercherPermutations(std::uint8_t genre, std::uint32_t ressource, std::uint32_t source,
                                             TMotSemaines semaines, std::uint32_t place,
                                             std::uint8_t periodeCreneau) {
  // Created before the early return, so a search that cannot run leaves an empty table rather than
  // the previous results.
  TTablePermutables& table = CreerTablePermutables(Contexte, Numero);
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  TNetBase* base = Contexte.BaseExistante(Numero);
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, Numero);
  if (evaluation == nullptr || base == nullptr || facade == nullptr) return;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // The tables' positions are kept across the search, also when an exception passes.
  base->EmpilerPositions();
  struct TRetourPositions {
    TNetBase* Base;
    ~TRetourPositions() { Base->DepilerPositions(); }
  } retour{base};
  // Declared after the position guard, so it is destroyed first: the moves are rolled back before
  // the positions are restored.
  TEssaiPermutation local(zok);

  // The source: its weeks within the given weeks, its duration and week kind.
  TCoursMoteur cs;
  TMotSemaines semainesSource = 0;
  const bool avecSource = source != 0 && evaluation->Source().LireCours(source, cs) && cs.Duree != 0;
  if (avecSource)
    semainesSource = MotDe(TCours::GetSemainesDansDomaine(base, source, DomaineDe(semaines), false, false));
  // Without a source the duration passed is 0, so no candidate is marked as blocked.
  Collecter(table, genre, ressource, avecSource ? source : 0, semaines, avecSource ? cs.Duree : 0,
            avecSource ? cs.Periode : std::uint8_t{PeriodeSemaineAB});

  if (avecSource) {
    // The source's values once, without the domain filter: a candidate that is not blocked is
    // a course being moved, which refuses the source only at the other starts that would meet
    // it, so that each candidate's own place is judged as the swap leaves it.
    CalculerValeurs(source, semainesSource, 4);
    std::vector<std::uint32_t> rejetes;
    for (TCandidatPermutation& c : table.Candidats()) {
      if (!c.Bloque) c.CausesDeSource = CausesPermutation(PeriodeCombinee(cs.Periode, c.Periode), c.Debut, genre);
      if (c.Bloque || !(c.CausesDeSource - CausesTolereesPermutation).EstVide()) rejetes.push_back(c.Cours);
    }
    // Removal waits for the end of the loop, which iterates over this same list. The source then
    // leaves its place, so that it no longer occupies the slot the candidates are tried in.
    for (std::uint32_t c : rejetes) table.Supprimer(c);
    (void)DeposerUnCours(*facade, source, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
  }

  // The source was read before being taken off, so this is still its original place.
  const std::uint32_t placeCible = avecSource ? cs.Place : place;
  std::vector<std::uint32_t> rejetes;
  // The loop runs on a copy and writes its causes back through Trouver. Rejections wait until the
  // end because CoursEnDeplacement reads this same table, and removing a candidate earlier could
  // make later verdicts depend on the order.
  for (const TCandidatPermutation& lu : std::vector<TCandidatPermutation>(table.Candidats())) {
    TCoursMoteur c;
    if (!evaluation->Source().LireCours(lu.Cours, c)) continue;
    TypeDiagnostics causes;
    {
      // The nested trial undoes this candidate's move before the next one, so each is judged from
      // the same state, with only the source taken off.
      TEssaiPermutation imbrique(zok);
      (void)DeposerUnCours(*facade, lu.Cours, TypeDomaineHebdomadaire::AnneeEntiere(), 1);
      // The source goes to the candidate's start first, so the candidate is evaluated as the
      // finished swap would leave it.
      if (avecSource)
        (void)PlacerCours(*facade, source, lu.Debut, PeriodeCombinee(cs.Periode, lu.Periode),
                          DomaineDe(semainesSource), 0, 0);
      const TMotSemaines semainesCandidat =
          MotDe(TCours::GetSemainesDansDomaine(base, lu.Cours, DomaineDe(semaines), false, false));
      CalculerValeurs(lu.Cours, semainesCandidat, 1);
      causes = CausesPermutation(PeriodeCombinee(lu.Periode, avecSource ? cs.Periode : periodeCreneau), placeCible,
                                 genre);
    }
    if (TCandidatPermutation* ici = table.Trouver(lu.Cours)) ici->CausesVersSource = causes;
    if (!(causes - CausesTolereesPermutation).EstVide()) rejetes.push_back(lu.Cours);
  }
  for (std::uint32_t c : rejetes) table.Supprimer(c);
}

// Without an evaluation this returns before a new table is created, so the previous results stay
// visible.
void TPermutationCours::ChercherPermutationsRessourceCourante(std::uint8_t genre, std::uint32_t source,
                                                              std::uint8_t periode, TMotSemaines semaines,
                                                              std::uint32_t place) {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (evaluation == nullptr) return;
  ChercherPermutations(genre, evaluation->Source().RessourceCourante(genre), source, semaines, place, periode);
}

// The returned reference holds until the table is replaced by another call or released, unless
// someone else shares its ownership.
TTablePermutables& CreerTablePermutables(TContexteApplication& contexte, std::int32_t numeroBase) {
  TContexteMoteur& moteur = ContexteMoteur(contexte, numeroBase);
  moteur.Permutables = std::make_shared<TTablePermutables>();
  return *moteur.Permutables;
}

void LibererTablePermutables(TContexteApplication& contexte, std::int32_t numeroBase) {
  ContexteMoteur(contexte, numeroBase).Permutables.reset();
}

// Either output pointer may be null, and both outputs stay unchanged when the answer is false.
// After LibererTablePermutables every course answers false.
bool InfosPermutable(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                     TypeDiagnostics* causesDeSource, TypeDiagnostics* causesVersSource) {
  const std::shared_ptr<TTablePermutables>& table = ContexteMoteur(contexte, numeroBase).Permutables;
  if (table == nullptr) return false;
  const TCandidatPermutation* c = table->Trouver(cours);
  if (c == nullptr || c->Bloque) return false;
  if (causesDeSource != nullptr) *causesDeSource = c->CausesDeSource;
  if (causesVersSource != nullptr) *causesVersSource = c->CausesVersSource;
  return true;
}

// The table is read at each call, so a course stops counting as being moved as soon as the search
// removes it.
bool TCoursEnDeplacementPermutation::CoursEnDeplacement(std::uint32_t cours) {
  return InfosPermutable(Contexte, Numero, cours);
}

}  // namespace brevanor
