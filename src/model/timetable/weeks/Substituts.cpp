/*
 * Carries out changes to substitution courses on chosen weeks and tells the timetable's listeners
 * about them. Operations such as moving, creating or changing the subject fill an order with
 * course, weeks and values, run it, then read back the resulting course number. Duplicating,
 * narrowing and deleting combine several steps inside ExecuterOperation, where returning false
 * reports the failure. The class holds no state: link and placement services are looked up by base
 * number on each use and may be absent. A course's weeks live both in its record and in its link,
 * and SubstitutCoherent tells whether the two agree.
 */
#include "model/timetable/weeks/Substituts.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/CreneauLibre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/OrdresSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

TServicesSubstituts& substServices(TEmploiDuTempsParSemaine& edt) {
  return ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase());
}

// Nil when no link service is installed for the base. Callers choose their own answer then:
// CoursNormal gives 0, SubstitutCoherent true, LierSubstitut false.
ILiensSubstitut* substLiens(TEmploiDuTempsParSemaine& edt) { return substServices(edt).Liens; }

// Runs an order built here, frees it, and raises the refusal it held.
template <class TOrdre>
TResultat* substExecuter(TPossede<TOrdre>& ordre) {
  // The order is taken by reference and stays with the caller, so fields it fills, such as
  // CoursResultat, can still be read after the run.
  return ordre->ExecuterEtRelever();
}

// Nil counts as success, and so does a result object that is not an error; testing for nil alone
// would turn the latter into a failure.
bool substSucces(TResultat* r) { return r == nullptr || !r->EstErreur(); }

// The resources of a course as one set: (genre, resource, subject of the relation for a
// teacher, else 0).
std::set<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>> substRessources(TNetBase* base, std::uint32_t cours) {
  // A set makes the comparison independent of relation order and of a resource held by two
  // relations. Teachers keep their subject: one teacher with subjects 5 and 8 gives two entries,
  // while a room on two relations gives one.
  std::set<std::tuple<std::uint8_t, std::uint32_t, std::uint32_t>> ressources;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    TypeRelationCoursRessource a;
    // A relation without any week brings no resource to the course, so it must not make two
    // courses differ.
    if (!TRelationCoursRessource::Lire(base, relation, a) || a.DomaineRelation.EstVide()) continue;
    ressources.emplace(a.GenreRessource, a.Ressource, a.GenreRessource == GenreProfesseur ? a.Matiere : 0u);
  }
  return ressources;
}

}  // namespace

std::uint32_t TSubstituts::CoursNormal(TEmploiDuTempsParSemaine& edt, std::uint32_t substitut) {
  ILiensSubstitut* liens = substLiens(edt);
  return liens != nullptr ? liens->CoursNormalDuSubstitut(substitut) : 0;
}

// A course without a link is coherent too, so true does not prove that a link exists; code about
// to change the link must also ask EstSubstitut.
bool TSubstituts::SubstitutCoherent(TEmploiDuTempsParSemaine& edt, std::uint32_t cours) {
  ILiensSubstitut* liens = substLiens(edt);
  if (liens == nullptr || !liens->EstSubstitut(cours)) return true;
  return liens->DomaineDuLien(cours) == TCours::GetDomaine(edt.Base(), cours);
}

bool TSubstituts::LierSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t normal, std::uint32_t substitut,
                                const TypeDomaineHebdomadaire& domaine) {
  ILiensSubstitut* liens = substLiens(edt);
  if (liens == nullptr) return false;
  return substSucces(liens->Lier(normal, substitut, domaine));
}

// The weeks received only select which relations of the source are copied. The copies themselves
// take the target's possible weeks, so those must be set on the target before this call.
TResultat* TSubstituts::CopierRelationsCours(TEmploiDuTempsParSemaine& edt, std::uint32_t source, std::uint32_t cible,
                                             const TypeDomaineHebdomadaire& domaine,
                                             std::span<const std::pair<std::uint8_t, std::uint32_t>> exclues,
                                             bool temporaire) {
  return CopierRelationsCoursSurDomaine(edt, source, cible, temporaire, exclues,
                                        TCours::GetDomainePotentiel(edt.Base(), cible), domaine);
}

// Copies one relation at a time and stops at the first failure. No operation is opened here, so
// copies already made are not undone by this method; DupliquerSubstitut calls it inside its own
// operation for that reason.
TResultat* TSubstituts::CopierRelationsCoursSurDomaine(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                       std::uint32_t cible, bool temporaire,
                                                       std::span<const std::pair<std::uint8_t, std::uint32_t>> exclues,
                                                       const TypeDomaineHebdomadaire& semaines,
                                                       const TypeDomaineHebdomadaire& semainesListees) {
  TNetBase* base = edt.Base();
  TPositionGardee position(TRelationCoursRessource::Table(base));
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(edt.Contexte(), edt.GetNumeroBase()).References;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursSurDomaine(base, source, semainesListees)) {
    TypeRelationCoursRessource a;
    // An unreadable relation is passed over and does not fail the copy.
    if (!TRelationCoursRessource::Lire(base, relation, a)) continue;
    if (std::find(exclues.begin(), exclues.end(), std::pair{a.GenreRessource, a.Ressource}) != exclues.end()) continue;
    // The record read from the source serves as the template: its position and identifier are
    // cleared so that it describes a new relation, while genre, resource and the fields not
    // reassigned below carry over.
    a.Position = 0;
    a.Ident = 0;
    a.Cours = cible;
    a.DomaineRelation = semaines;
    a.Alternance = refs != nullptr ? refs->AlternanceVide() : 0;
    if (temporaire) {
      if (edt.CreerRelationTemporaire(a) == 0) return Creer<TErreurCreation>(2u, 100u);
      continue;
    }
    TResultat* r = nullptr;
    // A creation may give number 0 with no result object. An error is then made here, since
    // returning nil would tell the caller that the copy succeeded.
    if (CreerRelationCoursRessource(&edt.Contexte(), edt.GetNumeroBase(), a, &r) == 0)
      return r != nullptr ? r : Creer<TErreurCreation>(2u, 100u);
  }
  return nullptr;
}

bool TSubstituts::SupprimerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, std::uint32_t remplacant) {
  TNetBase* base = edt.Base();
  if (base == nullptr || !TCours::Existe(base, cours)) return false;
  // Read while the record still exists. Places count from 0, so on a grid of 50 places, 49 is on
  // the grid and 50 is not; an unplaced course is deleted without the replacement and refresh
  // notices.
  const bool surGrille = TCours::GetPlace(base, cours) < NombrePlacesGrilleSubstituts(substServices(edt), base);
  return edt.ExecuterOperation([&] {
    TPositionGardee position(TCours::Table(base));
    // The weeks are kept before the deletion because the revalidation of the cancellations needs
    // them once the record is gone.
    const TypeDomaineHebdomadaire semaines = TCours::GetDomaine(base, cours);
    if (surGrille) edt.NotifierCoursRemplace(cours, remplacant);
    if (!TCours::Supprimer(base, cours)) return false;
    edt.RevaliderAnnulationsTemporaires(semaines);
    if (surGrille) edt.NotifierToutActualiser();
    return true;
  });
}

bool TSubstituts::DeposerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                   const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& restant,
                                   std::uint32_t remplacant) {
  TNetBase* base = edt.Base();
  if (base == nullptr || !TCours::Existe(base, cours)) return false;
  const TypeDomaineHebdomadaire avant = TCours::GetDomaine(base, cours);
  // A course on weeks 3, 4 and 5 taken off week 4 keeps 3 and 5; taken off 3 to 5 it keeps none
  // and is deleted. Weeks the course does not have change nothing in the difference.
  restant = avant - domaine;
  if (restant.EstVide()) return SupprimerSubstitut(edt, cours, remplacant);
  const TypeDomaineHebdomadaire reste = restant;
  return edt.ExecuterOperation([&] {
    ILiensSubstitut* liens = substLiens(edt);
    // The link goes first: coherence compares it with the course's weeks, so the test would fail
    // once the course is narrowed. A link that already differed is left as it stands, and
    // EstSubstitut excludes courses with no link.
    if (liens != nullptr && SubstitutCoherent(edt, cours) && liens->EstSubstitut(cours))
      if (!substSucces(liens->ModifierDomaineLien(cours, reste))) return false;
    if (!substSucces(ModifierDomaineSubstitut(edt, cours, reste))) return false;
    edt.RevaliderAnnulationsTemporaires(domaine);
    // The weeks are read again after the order, so listeners hear of those really lost, not of
    // those asked for.
    edt.NotifierSubstitutModifie(cours, avant - TCours::GetDomaine(base, cours));
    return true;
  });
}

// The copy inherits subject, place, duration and status from the record, but both its weeks and
// its possible weeks become the ones given. Copying a course of weeks 3 to 5 onto week 4 thus
// gives a course, and relations, on week 4 alone.
std::uint32_t TSubstituts::DupliquerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                              const TypeDomaineHebdomadaire& domaine, std::uint32_t normal) {
  TNetBase* base = edt.Base();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(edt.Contexte(), edt.GetNumeroBase()).Acces;
  TypeCours s;
  if (t == nullptr || acces == nullptr || !TCours::Lire(base, cours, s)) return 0;
  std::uint32_t copie = 0;
  const bool fait = edt.ExecuterOperation([&] {
    TPositionGardee position(t);
    TypeCours nouveau = s;
    nouveau.Position = 0;
    nouveau.Ident = 0;
    nouveau.DomaineCours = domaine;
    nouveau.DomainePotentiel = domaine;
    // CreerCoursCourant takes no argument: it works from the table's current record, which must
    // therefore be filled just before. The new number is read from the cursor at once, before
    // later steps can move it.
    std::memcpy(t->Article(), &nouveau, sizeof nouveau);
    if (TResultat* r = acces->CreerCoursCourant(); !substSucces(r)) return false;
    copie = TypeQo::ArticleCourant(t->Curseur());
    // The whole year is passed to select the source's relations whatever their weeks; the copies
    // are still limited to the new course's possible weeks.
    if (!substSucces(CopierRelationsCours(edt, cours, copie, TypeDomaineHebdomadaire::AnneeEntiere()))) return false;
    if (IPlacementSubstitut* placement = substServices(edt).Placement)
      placement->PlacerEnFaisantPlace(copie, domaine, s.Place, false, {}, 0, true, s.Duree);
    // When neither the caller nor the course's own link gives a normal course, the copy stays
    // unlinked and the duplication still succeeds.
    const std::uint32_t n = normal != 0 ? normal : CoursNormal(edt, cours);
    if (n != 0 && !LierSubstitut(edt, n, copie, domaine)) return false;
    edt.NotifierSubstitutModifie(copie, domaine);
    return true;
  });
  return fait && TCours::Existe(base, copie) ? copie : 0;
}

TResultat* TSubstituts::ModifierDomaineSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                 const TypeDomaineHebdomadaire& domaine, std::uint32_t salle) {
  const auto semaines = [&] {
    TPossede<TOrdreModifierDomaineSubstitut> ordre =
        CreerPossede<TOrdreModifierDomaineSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
    ordre->Cours = cours;
    ordre->Domaine = domaine;
    return substExecuter(ordre);
  };
  // Without a room to change, the order alone is enough; otherwise the weeks and the room changes
  // share one operation.
  if (salle == 0) return semaines();
  TNetBase* base = edt.Base();
  TResultat* resultat = nullptr;
  (void)edt.ExecuterOperation([&] {
    resultat = semaines();
    if (!substSucces(resultat)) return false;
    // Results of steps that succeeded are released and the pointer cleared, so that what is
    // returned at the end is nil or the error of the step that failed.
    Liberer(std::exchange(resultat, nullptr));
    // Room relations are collected first and removed in one call, whatever their weeks. With
    // SansSalle the work ends there; otherwise one relation to the new room is created on the new
    // weeks.
    std::vector<std::uint32_t> salles;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours))
      if (TRelationCoursRessource::GetGenreRessource(base, r) == GenreSalle) salles.push_back(r);
    if (!salles.empty() && !SupprimerRelationsCoursRessource(&edt.Contexte(), edt.GetNumeroBase(), salles, &resultat))
      return false;
    Liberer(std::exchange(resultat, nullptr));
    if (salle != SansSalle &&
        CreerRelationCoursRessourcePour(&edt.Contexte(), edt.GetNumeroBase(), cours, GenreSalle, domaine, salle,
                                        &resultat) == 0) {
      if (resultat == nullptr) resultat = Creer<TErreurCreation>(2u, 100u);
      return false;
    }
    Liberer(std::exchange(resultat, nullptr));
    return true;
  });
  return resultat;
}

TResultat* TSubstituts::CompacterSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours) {
  TPossede<TOrdreCompacterSubstitut> ordre =
      CreerPossede<TOrdreCompacterSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  return substExecuter(ordre);
}

void TSubstituts::CompacterTousSubstituts(TEmploiDuTempsParSemaine& edt) {
  ILiensSubstitut* liens = substLiens(edt);
  if (liens == nullptr) return;
  // The list is a copy taken before the loop, so a course that has disappeared by its turn is
  // skipped.
  for (std::uint32_t s : liens->TousLesSubstituts())
    if (TCours::Existe(edt.Base(), s)) (void)CompacterSubstitut(edt, s);  // each answers for itself
}

std::uint32_t TSubstituts::PoserSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& w0, bool forcer, std::uint32_t duree,
                                          std::uint32_t place, const TypeDomaineHebdomadaire& w1) {
  TPossede<TOrdrePoserSubstitut> ordre =
      CreerPossede<TOrdrePoserSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  ordre->DomaineRetire = w0;
  ordre->Domaine = w1;
  ordre->Place = place;
  ordre->Duree = duree;
  ordre->Forcer = forcer ? 1 : 0;
  TResultat* r = substExecuter(ordre);
  // A refusal leaves as an exception, unlike CreerSubstitutPlace, which answers 0.
  if (!substSucces(r)) throw EErreurPoseSubstitut(r->Message());
  // Listeners get the weeks left and the weeks taken together: leaving week 5 for week 7 announces
  // both. The number used, and returned, is the one the order gives, which callers should use from
  // then on.
  if (!w0.EstVide() || !w1.EstVide()) edt.NotifierSubstitutModifie(ordre->CoursResultat, w0 | w1);
  return ordre->CoursResultat;
}

std::uint32_t TSubstituts::CreerSubstitutPlace(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                               const TypeDomaineHebdomadaire& domaineSource, bool sansIndisponibles,
                                               bool enPermanence, bool forcer, std::uint32_t duree, std::uint32_t place,
                                               const TypeDomaineHebdomadaire& domaine) {
  TPossede<TOrdreCreerSubstitutPlace> ordre =
      CreerPossede<TOrdreCreerSubstitutPlace>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = source;
  ordre->DomaineSource = domaineSource;
  ordre->Domaine = domaine;
  ordre->Place = place;
  ordre->Duree = duree;
  ordre->Forcer = forcer ? 1 : 0;
  ordre->EnPermanence = enPermanence ? 1 : 0;
  // Leaving out unavailable resources only makes sense with a source to take resources from, so
  // the flag is dropped when source is 0.
  ordre->SansRessourcesIndisponibles = sansIndisponibles && source != 0 ? 1 : 0;
  TResultat* r = substExecuter(ordre);
  if (!substSucces(r)) return 0;
  const std::uint32_t nouveau = ordre->CoursResultat;
  if (nouveau == 0) return 0;
  // The source is announced only if it is a normal course that gave up weeks; the new course is
  // announced on its own weeks, which may differ.
  if (source != 0 && TCours::GetStatut(edt.Base(), source) == SC_EnseignementNormal && !domaineSource.EstVide())
    edt.NotifierCoursNormalModifie(source, domaineSource);
  edt.NotifierSubstitutModifie(nouveau, domaine);
  return nouveau;
}

std::uint32_t TSubstituts::CreerSubstitutSurPlace(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& domaine, std::uint32_t duree,
                                                  std::uint32_t place) {
  try {
    // Forcing is used only when the course replaced is itself a substitute, that is, of status 2
    // to 4. The exceptions raised here or by the creation become 0.
    const bool forcer = EstSubstitut(TCours::GetStatut(edt.Base(), cours));
    return CreerSubstitutPlace(edt, cours, domaine, false, true, forcer, duree, place, domaine);
  } catch (...) {
    return 0;
  }
}

std::uint32_t TSubstituts::CreerSubstitutDansCreneauLibre(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                          std::int32_t semaine, bool forcer) {
  TNetBase* base = edt.Base();
  TypeDomaineHebdomadaire k;
  k.Inclure(semaine);
  const TypeOccupationCours occupation = TCours::GetOccupation(base, cours);
  std::vector<TPlage> couverts;
  if (ILiensSubstitut* liens = substLiens(edt))
    liens->PourChaqueSubstitut(cours, k, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
      // The link meets the week, but the course's own weeks may differ from its link's; only a
      // course really present that week covers part of the span.
      if (TCours::GetDomaine(base, s).Contient(semaine))
        couverts.push_back({TCours::GetPlace(base, s), TCours::GetDuree(base, s)});
      return true;
    });
  // For a course at place 10 lasting 4, with a substitute at 10 lasting 1, the longest free run
  // starts at 11 and lasts 3: the new course takes that place and length, not those of the
  // original.
  const TPlage libre = ChercherCreneauLibre({occupation.Place, occupation.Duree}, couverts);
  return CreerSubstitutPlace(edt, cours, k, true, false, forcer, libre.Duree, libre.Place, k);
}

bool TSubstituts::TrouerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, const TypeOccupation& trou) {
  TPossede<TOrdreTrouerSubstitut> ordre =
      CreerPossede<TOrdreTrouerSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  ordre->Trou = trou;
  TResultat* r = ordre->Executer();
  // The order can end without error and yet have cut nothing, hence the second test on Fait.
  return substSucces(r) && ordre->Fait != 0;
}

std::uint32_t TSubstituts::ModifierMatiereSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                    std::uint32_t matiere, std::uint32_t professeur,
                                                    const TypeDomaineHebdomadaire& domaine) {
  TPossede<TOrdreModifierMatiereSubstitut> ordre =
      CreerPossede<TOrdreModifierMatiereSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  ordre->Matiere = matiere;
  ordre->Professeur = professeur;
  ordre->Domaine = domaine;
  if (!substSucces(substExecuter(ordre))) return 0;
  // The course announced and returned is the one named by the order, not necessarily the one
  // passed in.
  edt.NotifierSubstitutModifie(ordre->CoursResultat, domaine);
  return ordre->CoursResultat;
}

bool TSubstituts::ModifierPonderationSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                               std::uint32_t ponderation, const TypeDomaineHebdomadaire& domaine) {
  TPossede<TOrdreModifierPonderationSubstitut> ordre =
      CreerPossede<TOrdreModifierPonderationSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  ordre->Ponderation = ponderation;
  ordre->Domaine = domaine;
  if (!substSucces(substExecuter(ordre))) return false;
  edt.NotifierSubstitutModifie(cours, domaine);
  return true;
}

bool TSubstituts::MettreEnPermanence(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                     const TypeDomaineHebdomadaire& domaine, bool enPermanence) {
  TPossede<TOrdrePermanenceSubstitut> ordre =
      CreerPossede<TOrdrePermanenceSubstitut>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()));
  ordre->Cours = cours;
  ordre->Domaine = domaine;
  ordre->EnPermanence = enPermanence ? 1 : 0;
  if (!substSucces(substExecuter(ordre))) return false;
  // The course is announced on all its weeks as they stand after the order, not just on those
  // asked for.
  edt.NotifierSubstitutModifie(cours, TCours::GetDomaine(edt.Base(), cours));
  return true;
}

// Weeks are not compared, so courses on weeks 4 and 9 can be identical. Coherence is required of x
// only, and an unreadable course is never identical to another.
bool TSubstituts::SubstitutsIdentiques(TEmploiDuTempsParSemaine& edt, std::uint32_t c, std::uint32_t x,
                                       std::uint32_t duree, std::uint32_t place) {
  TNetBase* base = edt.Base();
  TypeCours a, b;
  if (!TCours::Lire(base, c, a) || !TCours::Lire(base, x, b)) return false;
  // Duration is what marks the position as given: with duree 0 the place passed is ignored too,
  // and with another duration place 0 remains a valid target.
  if (duree == 0) {
    duree = a.Duree;
    place = a.Place;
  }
  return b.Matiere == a.Matiere && b.Place == place && b.Duree == duree && b.StatutCours == a.StatutCours &&
         SubstitutCoherent(edt, x) && b.Ponderation == a.Ponderation &&
         substRessources(base, c) == substRessources(base, x);
}

}  // namespace brevanor
