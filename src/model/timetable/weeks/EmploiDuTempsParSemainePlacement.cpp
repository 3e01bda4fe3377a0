// Placement with room making: a course put on a place for some weeks cancels temporarily
// the normal courses in its way and takes the substitution courses off those weeks.
#include <stdexcept>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_CoursDepasseGrille{"EmploiDuTempsParSemaine_RS_DepasseGrille",
                                                   "Le cours dépasse de la grille"};

// Stop masks of the analysis and the kinds that refuse an unforced placement.
constexpr TypeGenes placementArretForce = GS_Bloquant;
// An unforced analysis also halts on an absence or a public holiday, whereas a forced one halts on
// GS_Bloquant alone.
constexpr TypeGenes placementArret = GS_Bloquant | GS_Absence | GS_JourFerie;
// These kinds do not halt an unforced analysis, but finding one of them afterwards still refuses
// the placement.
constexpr TypeGenes placementRefus = GS_Collision | GS_Substitut | GS_PlaceNormalement;

// A range test on the status value: it holds as long as the substitution statuses stay contiguous
// between SC_Remplacement and SC_Permanence.
bool placementEstSubstitut(std::uint8_t statut) { return statut >= SC_Remplacement && statut <= SC_Permanence; }

}  // namespace

// Answers only the weeks really taken away, so that the caller can give back exactly those. A
// course on weeks {3,4,5} asked to lose {4,5,6} keeps {3} and the answer is {4,5}.
TypeDomaineHebdomadaire TEmploiDuTempsParSemaine::RetirerDomaineCours(std::uint32_t cours,
                                                                      const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (!TCours::Lire(BaseObjet, cours, c)) return {};
  const TypeDomaineHebdomadaire retirees = c.DomaineCours & semaines;
  if (retirees.EstVide()) return {};
  c.DomaineCours = c.DomaineCours - retirees;
  if (TErreur* e = TCours::Table(BaseObjet)->Modifier(cours, &c)) {
    // The text is copied out before the error object is freed.
    const std::string message = e->Message();
    Liberer(e);
    throw std::runtime_error(message);
  }
  return retirees;
}

// A union, so weeks the course already has are harmless. A failed write is freed and not reported.
void TEmploiDuTempsParSemaine::RendreDomaineCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (semaines.EstVide() || !TCours::Lire(BaseObjet, cours, c)) return;
  c.DomaineCours = c.DomaineCours | semaines;
  if (TErreur* e = TCours::Table(BaseObjet)->Modifier(cours, &c)) Liberer(e);
}

void TEmploiDuTempsParSemaine::PlacerEnFaisantPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                    std::uint32_t place, bool sansControleAbsences,
                                                    const TypeDomaineHebdomadaire& semainesEmpruntees,
                                                    std::uint32_t coursEmprunteur, bool force, std::uint32_t duree) {
  (void)ExecuterOperation([&] {
    PlacerSansTransaction(cours, semaines, place, sansControleAbsences, semainesEmpruntees, coursEmprunteur, force,
                          duree);
    return true;
  });
}

// Order matters here: grid check, analysis with the borrowed weeks removed, refusal by exception,
// then the cancellations. Nothing is cancelled before the refusal has been decided.
void TEmploiDuTempsParSemaine::PlacerSansTransaction(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                     std::uint32_t place, bool sansControleAbsences,
                                                     const TypeDomaineHebdomadaire& semainesEmpruntees,
                                                     std::uint32_t coursEmprunteur, bool force, std::uint32_t duree) {
  // The course may end on the day's last step, never after it.
  if (ServicesBase.Grille != nullptr) {
    const std::uint32_t pasParJour = ServicesBase.Grille->PasParJour();
    // With 10 steps a day, place 27 is step 7 of its day: a duration of 3 ends on 10 and passes, a
    // duration of 4 reaches 11 and is refused.
    if (pasParJour != 0 && place % pasParJour + duree > pasParJour)
      throw std::runtime_error(TexteRessource(RS_CoursDepasseGrille));
  }
  const TypeOccupation occupation = FaireOccupation(place, duree, PS_SemaineAB, semaines);
  IAbsencesParSemaine* absences = ServicesBase.Absences;
  if (absences == nullptr) return;

  TPositionGardee position(TCours::Table(BaseObjet));
  TypeGenes genes = 0;
  if (!sansControleAbsences) {
    if (absences->RessourceAbsente(cours, occupation)) genes |= GS_Absence;
    if (absences->JourFerie(occupation)) genes |= GS_JourFerie;
  }
  const std::unique_ptr<IAnalyseurSuperposition> analyseur = absences->CreerAnalyseur(29);
  if (analyseur == nullptr) return;
  analyseur->DefinirCoursEmprunteur(coursEmprunteur);

  // Borrowed weeks are out of the borrowing course for the time of the analysis, given back
  // whatever happens.
  struct TEmprunt {
    TEmploiDuTempsParSemaine* Objet;
    std::uint32_t Cours;
    TypeDomaineHebdomadaire Semaines;
    void Rendre() {
      // The weeks are swapped for an empty set before the call, so an early return of the weeks
      // leaves the destructor nothing to do.
      if (!Semaines.EstVide()) Objet->RendreDomaineCours(Cours, std::exchange(Semaines, {}));
    }
    ~TEmprunt() {
      // The destructor may run while a refusal is unwinding the stack, where a second exception
      // would end the program.
      try {
        Rendre();
      } catch (...) {
      }
    }
  } emprunt{this, coursEmprunteur, {}};
  // The guard exists before the weeks are removed, so every later exit restores them. A forced
  // placement borrows nothing.
  if (!force && coursEmprunteur != 0) emprunt.Semaines = RetirerDomaineCours(coursEmprunteur, semainesEmpruntees);

  const TypeGenes arret = force ? placementArretForce : placementArret;
  genes |= analyseur->Analyser(cours, occupation, arret);
  const TypeGenes refus = force ? arret : arret | placementRefus;
  // When forced, absences and collisions gathered in genes do not refuse; only GS_Bloquant does.
  if ((genes & refus) != 0) throw EErreurPoseSubstitutFairePlace(genes, occupation, analyseur->CoursEnCollision());

  // The first analysis did not see the borrowing course on these weeks. The second one runs on the
  // restored state to refresh the lists read below; its kinds are ignored because the decision is
  // already made.
  if (!emprunt.Semaines.EstVide()) {
    emprunt.Rendre();
    (void)analyseur->Analyser(cours, occupation, arret);
  }

  for (const std::uint32_t genant : analyseur->CoursEnCollision()) {
    if (genant == coursEmprunteur || genant == cours) continue;
    const std::uint8_t statut = TCours::GetStatut(BaseObjet, genant);
    if (statut == SC_EnseignementNormal) {
      TypeDomaineHebdomadaire annulees;
      // Only the weeks common to both courses are cancelled; the course in the way keeps its
      // others.
      AnnulerCoursSurDomaine(genant, semaines & TCours::GetDomaine(BaseObjet, genant), annulees, false,
                             CauseAnnulationTemporaire);
    } else if (placementEstSubstitut(statut)) {
      if (ServicesBase.Substituts == nullptr)
        throw EErreurPoseSubstitutFairePlace(genes | GS_Bloquant, occupation, analyseur->CoursEnCollision());
      ServicesBase.Substituts->DeposerSubstitut(genant, semaines);
    }
  }
  for (auto [normal, couvertes] : analyseur->CoursNormauxCouverts()) {
    // The pair is a copy, so the analyser's list is unchanged. If the borrowing course is covered
    // on {10,11} and lends {11}, only week 10 is cancelled.
    if (normal == coursEmprunteur) couvertes = couvertes - semainesEmpruntees;
    if (!couvertes.EstVide()) (void)absences->AnnulerCours(normal, CauseAnnulationTemporaire, couvertes);
  }
}

// Tries the course on its potential weeks, not its current ones, with its own duration. Any
// exception, a refusal or a failed write alike, becomes false.
bool TEmploiDuTempsParSemaine::EssayerPlacer(std::uint32_t cours, std::uint32_t place, std::uint32_t coursEmprunteur,
                                             const TypeDomaineHebdomadaire& semainesEmpruntees) {
  try {
    PlacerEnFaisantPlace(cours, TCours::GetDomainePotentiel(BaseObjet, cours), place, false, semainesEmpruntees,
                         coursEmprunteur, false, TCours::GetDuree(BaseObjet, cours));
  } catch (...) {
    return false;
  }
  if (!semainesEmpruntees.EstVide()) RevaliderAnnulationsTemporaires(semainesEmpruntees);
  return true;
}

}  // namespace brevanor
