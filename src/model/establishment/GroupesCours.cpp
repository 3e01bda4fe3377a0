/*
 * Finds or makes the group that stands for a course's classes and parts, puts it into the
 * timetable, and keeps the courses of a group in step when its components change.
 * CreerGroupesDesCours is the bulk path: it filters the courses, asks the installed services for
 * each group, then writes it in a transaction for a normal course or through the week-by-week
 * layer for another status. NommerRegroupement is the interactive path: it chains the group's
 * creation, AjouterComposanteAuGroupe and RemplacerClassesParGroupe inside one transaction. The
 * procedures share the services installed per base number and the current positions of the base's
 * tables, so a step that relies on a current article must directly follow the one that set it.
 */
#include "model/establishment/GroupesCours.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Debogueur.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TGroupesCoursEtat = TEtatsParBase<IServicesGroupesCours*>;
// Only the address of this constant counts: it is the key under which the services are stored and
// found again, so both calls must pass this same object.
const char groupesCoursCle = 0;

// Answers null for a null base or one without a context, as well as when the lookup gives none, so
// every caller has to test the result.
IServicesGroupesCours* groupesCoursServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesGroupesCours(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The classes behind the components of the group, its inner groups walked once.
void groupesCoursClasses(TNetBase* base, std::uint32_t groupe, std::set<std::uint32_t>& vus,
                         std::set<std::uint32_t>& classes) {
  // A group already seen stops the descent here, which also ends the recursion if two groups
  // contain each other.
  if (!vus.insert(groupe).second) return;
  for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe)) {
    if (c.first == GenreClasse) {
      classes.insert(c.second);
    } else if (c.first == GenrePartieDeClasse) {
      // The installed class services are asked first; the table of class parts is read directly
      // only when there are none.
      IRessourcesClasses* lues =
          base->Contexte() != nullptr ? ServicesClasses(*base->Contexte(), base->GetNumero()).Classes : nullptr;
      classes.insert(lues != nullptr ? lues->ClasseDePartie(c.second) : TAccesPartiesDeClasse::GetClasse(base, c.second));
    } else if (c.first == GenreGroupe) {
      groupesCoursClasses(base, c.second, vus, classes);
    }
  }
}

// The visited set is new at each call: shared between two groups under comparison, it would hide
// from the second an inner group already walked for the first.
std::set<std::uint32_t> groupesCoursClassesDe(TNetBase* base, std::uint32_t groupe) {
  std::set<std::uint32_t> vus;
  std::set<std::uint32_t> classes;
  groupesCoursClasses(base, groupe, vus, classes);
  return classes;
}

// Copies the numbers out before anything is done with the courses, so the caller can change
// courses without disturbing a walk in progress. Positions count from 1, and a position that
// answers 0 is left out.
std::vector<std::uint32_t> groupesCoursTousLesCours(TNetBase* base) {
  std::vector<std::uint32_t> tous;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr) return tous;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    if (n != 0) tous.push_back(n);
  }
  return tous;
}

// Gives the normal course the group on the weeks in place of the groups it holds there, in one
// base transaction: a refusal leaves the course as it was.
bool groupesCoursDonnerGroupe(TNetBase* base, std::uint32_t cours, std::uint32_t groupe,
                              const TypeDomaineHebdomadaire& semaines) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* edt = base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                    : nullptr;
  // Both the base type that opens transactions and the timetable facade are needed; without
  // either, nothing has been touched yet.
  if (zok == nullptr || edt == nullptr) return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  // Every group on these weeks is stripped, the wanted one included if it is already there; the
  // call after the loop puts it back on all the weeks.
  for (std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines)) {
    // The old group keeps its other weeks: held on weeks 1 to 10 with weeks 5 to 10 asked, it
    // stays on weeks 1 to 4.
    const TypeDomaineHebdomadaire reste = TRelationCoursRessource::GetDomaine(base, relation) - semaines;
    if (SetDomaineRelationCoursRessource(*edt, relation, reste, {}) != 0) {
      transaction.Annuler();
      return false;
    }
  }
  // Any answer other than 0 is a refusal. The old groups have already lost their weeks at this
  // point, so the transaction must be undone before leaving.
  if (ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {}, {groupe}, semaines, 8) != 0) {
    transaction.Annuler();
    return false;
  }
  // Validation answers an error object on failure and null on success; the object is released here
  // and the caller only learns false.
  if (TErreur* e = transaction.Valider()) {
    Liberer(e);
    return false;
  }
  return true;
}

// The base must not be null here; the answer is null when it has no context, and callers test for
// that.
TEmploiDuTemps* groupesCoursFacade(TNetBase* base) {
  return base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
}

// The courses holding the group, by status class: normal teaching, or replacement, cancelled
// and study hall with the weeks of the group's relation.
void groupesCoursDuGroupe(TNetBase* base, std::uint32_t groupe, std::vector<std::uint32_t>& normaux,
                          std::vector<std::pair<std::uint32_t, std::uint32_t>>& autres) {
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreGroupe, groupe)) {
    const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, relation);
    TypeCours article;
    if (!TCours::Lire(base, c, article)) continue;
    // A normal course is listed once however many relations tie it to the group, since its callers
    // change it over the whole year. Another status gets one entry per relation, because each
    // relation has its own weeks: two relations on a cancelled course give two entries. Status 1
    // and those above 4 are in neither list.
    if (article.StatutCours == 0) {
      if (std::find(normaux.begin(), normaux.end(), c) == normaux.end()) normaux.push_back(c);
    } else if (article.StatutCours >= 2 && article.StatutCours <= 4) {
      autres.emplace_back(c, relation);
    }
  }
}

// Answers a set so that two lists of resources compare equal whatever their order or repeats.
std::set<std::uint32_t> groupesCoursRessourcesSur(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                  const TypeDomaineHebdomadaire& semaines) {
  const std::vector<std::uint32_t> v =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines);
  return {v.begin(), v.end()};
}

// The failure of a naming step: the base put back, a beep and the message.
void groupesCoursSignaler(TNetBase* base, const std::string& texte) {
  // The beep needs the services, but the message is shown without them too.
  if (IServicesGroupesCours* services = groupesCoursServices(base)) services->Bip();
  (void)AfficherMessageDonnees(base->Contexte(), texte, 0, BoutonsMessageOk);
}

}  // namespace

IServicesGroupesCours* ServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TGroupesCoursEtat::Installe(contexte, &groupesCoursCle, numeroBase);
}

void InstallerServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IServicesGroupesCours* services) {
  TGroupesCoursEtat::Installer(contexte, &groupesCoursCle, numeroBase, services);
}

// Compares classes, not components: a group made of parts of classes 5 and 6 matches one made of
// the whole classes 5 and 6. Two groups without components also match, both sets being empty.
bool ComposantesDeMemesClasses(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  return groupesCoursClassesDe(base, a) == groupesCoursClassesDe(base, b);
}

bool IdentifierDeuxGroupes(TNetBase* base, std::uint32_t& a, std::uint32_t& b, const TypeDomaineHebdomadaire& semaines) {
  if (base == nullptr) return false;
  TContexteApplication* contexte = base->Contexte();
  // Tested before the user is asked. The comparison is symmetric, so it still holds if the
  // confirmation swaps the two numbers.
  if (!ComposantesDeMemesClasses(base, a, b)) {
    (void)AfficherMessageDonnees(contexte, TraduireOuCle("WinGroupCompIssuesMemeClasse"), GenreMessageInformation,
                                 BoutonsMessageOk);
    return false;
  }
  IServicesGroupesCours* services = groupesCoursServices(base);
  // Without services there is nobody to confirm, which counts as a no. The numbers are passed by
  // reference, so a swap is also seen by the caller afterwards.
  if (services == nullptr || !services->ConfirmerIdentificationGroupes(a, b)) return false;
  // The detailed error is released unread; the user gets the general message below instead.
  TResultatParCode* r = nullptr;
  const bool ok = IdentifierGroupes(base, a, semaines, b, &r);
  Liberer(r);
  if (ok) {
    services->ActualiserSelections();
    (void)AfficherMessageDonnees(contexte, TraduireOuCle("WinGroupIdentificationterminee"), GenreMessageInformation,
                                 BoutonsMessageOk);
  } else {
    (void)AfficherMessageDonnees(contexte,
                                 TraduireOuCle("WinGroupIdentificationimpossible") + " " +
                                     TraduireOuCle("WinGroupIncompatibles"),
                                 0, BoutonsMessageOk);
  }
  return ok;
}

bool CoursCouvertParUnGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> groupes =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines);
  // The same group can come back through several relations, so repeats are removed before
  // counting.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  // No group at all counts as not covered, just like two different groups. With one group and no
  // class or part, the loops below find nothing to object to and the course is covered. A
  // component of the group that is absent from the course does not matter either.
  if (groupes.size() != 1) return false;
  for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
    for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines))
      if (!TRelationGroupeComposante::EstComposanteDeGroupe(base, groupes.front(), genre, r)) return false;
  return true;
}

std::vector<std::uint32_t> CreerGroupesDesCours(TNetBase* base, const std::vector<std::uint32_t>* cours,
                                                std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                                bool testCoEnseignement) {
  std::vector<std::uint32_t> faits;
  if (base == nullptr) return faits;
  // Never read again: it acts by its lifetime, holding the course table's position while the loop
  // reads other courses.
  TPositionGardee position(TCours::Table(base));
  // A null pointer means every course, whereas an empty list means none.
  std::vector<std::uint32_t> liste = cours != nullptr ? *cours : groupesCoursTousLesCours(base);
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  IServicesGroupesCours* services = groupesCoursServices(base);
  const bool autresStatuts = (options & GroupesAvecAutresStatuts) != 0;
  for (std::uint32_t c : liste) {
    TypeCours article;
    // Fathers are skipped whatever the options; their sons are handled under their own numbers.
    if (!TCours::Lire(base, c, article) || article.Parente == PC_CoursPere) continue;
    // Status 1 and those above 4 are refused even with the other statuses asked for; the option on
    // the next line only opens 2 to 4.
    if (article.StatutCours == 1 || article.StatutCours > 4) continue;
    if (article.StatutCours != 0 && !autresStatuts) continue;
    if (CoursCouvertParUnGroupe(base, c, semaines) || TRelationCoursRessource::SansClasseNiPartie(base, c, semaines))
      continue;
    // Without services the establishment cannot be tested, and the filter then lets the course
    // through.
    if ((options & GroupesEtablissementCourant) != 0 && services != nullptr && !services->DansEtablissementCourant(c))
      continue;
    // Two regimes for a course of several teachers. Without other statuses, the exchange rules
    // decide, and no services means no. With them, the rules are not asked: a normal course with
    // two teachers that is not co-taught is skipped, while the same course with status 3 goes on.
    if (testCoEnseignement &&
        TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, c, GenreProfesseur, semaines) > 1) {
      const bool coEnseignement = TCours::EstCoEnseignement(base, c);
      if (!autresStatuts) {
        if (services == nullptr || !services->AccepterCoEnseignement(c, !coEnseignement)) continue;
      } else if (!coEnseignement && article.StatutCours == 0) {
        continue;
      }
    }
    const std::uint32_t groupe = services != nullptr ? services->GroupeDeCoursComplexe(c, semaines) : 0;
    // Without services the group is 0, so this line also guarantees that the pointer used further
    // down is not null.
    if (groupe == 0) continue;
    // The group was looked for on the weeks asked, but is written only where the course can take
    // place: the whole year asked for a course possible on weeks 10 to 20 gives weeks 10 to 20.
    const TypeDomaineHebdomadaire semainesCours = semaines & article.DomainePotentiel;
    if (article.StatutCours == 0) {
      if (groupesCoursDonnerGroupe(base, c, groupe, semainesCours)) faits.push_back(c);
    } else if (services->AjouterRessourceParSemaine(c, GenreGroupe, groupe, semainesCours)) {
      faits.push_back(c);
    } else {
      // A refusal is only traced: the course is missing from the answer and the loop goes on with
      // the next one.
      platform::SortieDebogueur("!!! Ajout groupe " + std::to_string(groupe) + " (" + TAccesGroupes::GetNom(base, groupe) +
                                ") dans cours " + std::to_string(c) + " refusé !!!");
    }
  }
  return faits;
}

}  // namespace brevanor

namespace brevanor {

std::vector<std::uint32_t> CreerGroupesDeTousLesCours(TNetBase* base, bool testCoEnseignement, bool autresStatuts,
                                                      bool etablissementCourant) {
  // Both flags together give 1 | 2 = 3; the conditional yields an int, hence the cast back to a
  // byte.
  const std::uint8_t options = static_cast<std::uint8_t>((autresStatuts ? GroupesAvecAutresStatuts : 0) |
                                                         (etablissementCourant ? GroupesEtablissementCourant : 0));
  return CreerGroupesDesCours(base, nullptr, options, TypeDomaineHebdomadaire::AnneeEntiere(), testCoEnseignement);
}

std::vector<std::uint32_t> CreerGroupesDeCours(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                               bool testCoEnseignement, bool autresStatuts) {
  return CreerGroupesDesCours(base, &cours, autresStatuts ? GroupesAvecAutresStatuts : 0,
                              TypeDomaineHebdomadaire::AnneeEntiere(), testCoEnseignement);
}

std::vector<std::uint32_t> PreparerCoursFilsExportNotes(TNetBase* base, bool restriction) {
  if (base == nullptr) return {};
  IServicesGroupesCours* services = groupesCoursServices(base);
  // The sons are gathered first and changed only after the walk, so the table is not modified
  // under it. CreerGroupesDesCours sorts the list by number again, so the order of the walk does
  // not affect the order of treatment.
  std::vector<std::uint32_t> fils;
  (void)TCours::PourChaque(base, 7, [&](std::uint32_t n) {
    TypeCours c;
    // With the restriction but no services, the establishment test passes, as it does in
    // CreerGroupesDesCours.
    if (TCours::Lire(base, n, c) && c.StatutCours == SC_EnseignementNormal && c.Parente == PC_CoursFils &&
        c.DansDomaine != 0 && !TCours::EstCoEnseignementDe(c) &&
        (!restriction || services == nullptr || services->DansEtablissementCourant(n)))
      fils.push_back(n);
    // Answering false lets the walk go on to the next course.
    return false;
  });
  // With the other statuses on, the co-teaching test is settled without asking the exchange rules.
  return CreerGroupesDeCours(base, fils, true, true);
}

bool CoursAvecGroupeIncompletDansUnePeriode(TNetBase* base, std::uint32_t cours) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return false;
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (ICalendriersEmploiDuTemps* calendriers =
          base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers : nullptr)
    periodes = calendriers->SemainesDesPeriodes(c.Calendrier);
  // No calendar service, or a calendar without periods, leaves one period covering the year, so
  // the loop runs at least once.
  if (periodes.empty()) periodes.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
  // The first uncovered period settles the answer. A period where the course has no group counts
  // as uncovered.
  for (const TypeDomaineHebdomadaire& p : periodes)
    if (!CoursCouvertParUnGroupe(base, cours, p)) return true;
  return false;
}

bool GroupeDansCoursFilsSansPere(TNetBase* base, std::uint32_t groupe) {
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreGroupe, groupe)) {
    TypeCours c;
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
    if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursFils) continue;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // The father is looked at over the whole year, not on the son's weeks: holding the group on
    // other weeks than the son is enough for it to count as present.
    if (TRelationCoursRessource::RelationsDuCoursPourRessource(base, c.CoursPere, GenreGroupe, groupe, &annee).empty())
      return true;
  }
  return false;
}

bool EnleverGroupeSiComposante(TNetBase* base, std::uint32_t cours, std::uint32_t groupe, std::uint8_t genre,
                               std::uint32_t composante, const TypeDomaineHebdomadaire& semaines) {
  // The answer says whether the resource was a component, not whether the group really left: it
  // stays true when the facade is absent or refuses.
  if (base == nullptr || !TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, genre, composante)) return false;
  if (TEmploiDuTemps* edt = groupesCoursFacade(base))
    (void)ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {groupe}, {}, semaines, 24);  // a refusal keeps the group
  return true;
}

bool AjouterComposanteAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe) {
  if (base == nullptr) return false;
  TResultatParCode* r = nullptr;
  // The component is created before any course is touched, so a refusal here leaves the courses as
  // they were.
  if (!CreerComposanteDeGroupe(base, groupe, composante, genre, &r)) {
    Liberer(r);
    return false;
  }
  Liberer(r);
  // The mark is a date for the publications: a base without marks still gets the component.
  (void)MarquerModificationRessource(base, GenreGroupe, groupe, ModificationsZokEtActualise, nullptr,
                                     TypeDomaineHebdomadaire::AnneeEntiere());
  // From here a failure no longer stops the work: the other courses are still treated and the
  // component stays in the group. A caller that wants all or nothing must hold a transaction, as
  // NommerRegroupement does.
  bool ok = true;
  std::vector<std::uint32_t> normaux;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> autres;
  groupesCoursDuGroupe(base, groupe, normaux, autres);
  TEmploiDuTemps* edt = groupesCoursFacade(base);
  for (std::uint32_t c : normaux)
    if (edt == nullptr || ModifierRessourcesUnCours(*edt, c, genre, {}, {composante},
                                                    TypeDomaineHebdomadaire::AnneeEntiere(), 24) != 0)
      ok = false;
  IServicesGroupesCours* services = groupesCoursServices(base);
  for (const auto& [c, relation] : autres) {
    // The component goes in on exactly the weeks where this relation holds the group.
    const TypeDomaineHebdomadaire semaines = TRelationCoursRessource::GetDomaine(base, relation);
    if (services != nullptr && services->AjouterRessourceParSemaine(c, genre, composante, semaines)) continue;
    // When the layer refuses, or no services exist, the group gives up its weeks in this course
    // rather than stand there without its new component. Emptying them successfully does not count
    // as a failure.
    if (edt == nullptr || SetDomaineRelationCoursRessource(*edt, relation, {}, {}) != 0) ok = false;
  }
  // Counted after the addition: the first component of an empty group gives true, the second gives
  // false.
  if (services != nullptr)
    services->VerifierLienGEP(groupe, TRelationGroupeComposante::NombreComposantesGroupe(base, groupe) == 1);
  return ok;
}

bool EnleverComposanteDuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe) {
  if (base == nullptr) return false;
  TPositionGardee position(TRelationGroupeComposante::Table(base));
  // The search leaves the relation table positioned on the relation that the deletion below takes
  // as current, so any call placed between the two must not move that table.
  if (!TRelationGroupeComposante::ChercherRelationGroupeComposante(base, groupe, composante, genre)) return false;
  IServicesGroupesCours* services = groupesCoursServices(base);
  // The sheet's courses are read before the changes, to show the same set again at the end.
  const std::vector<std::uint32_t> fiche = services != nullptr ? services->CoursDeLaFiche() : std::vector<std::uint32_t>{};
  TResultatParCode* r = nullptr;
  const bool supprimee = SupprimerRelationGroupeComposanteCourante(base, false, &r);
  Liberer(r);
  if (!supprimee) return false;
  // Counted after the deletion: true when the component just removed was the last, in which case
  // the group itself leaves its courses too.
  const bool vide = TRelationGroupeComposante::NombreComposantesGroupe(base, groupe) == 0;
  std::vector<std::uint32_t> normaux;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> autres;
  // The component is gone from the group, but the courses still hold the group, so they can still
  // be found through its relations.
  groupesCoursDuGroupe(base, groupe, normaux, autres);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  if (TEmploiDuTemps* edt = groupesCoursFacade(base))
    for (std::uint32_t c : normaux) {
      (void)ModifierRessourcesUnCours(*edt, c, genre, {composante}, {}, annee, 24);  // refusals leave the course
      if (vide) (void)ModifierRessourcesUnCours(*edt, c, GenreGroupe, {groupe}, {}, annee, 24);
    }
  if (services != nullptr) {
    for (const auto& [c, relation] : autres) {
      // Read before the two removals, which must act on the same weeks; the group goes last
      // because these weeks come from its own relation.
      const TypeDomaineHebdomadaire semaines = TRelationCoursRessource::GetDomaine(base, relation);
      (void)services->RetirerRessourceParSemaine(c, genre, composante, semaines);  // refusals ignored
      if (vide) (void)services->RetirerRessourceParSemaine(c, GenreGroupe, groupe, semaines);
    }
    services->VerifierLienGEP(groupe, TRelationGroupeComposante::NombreComposantesGroupe(base, groupe) == 1);
    services->AfficherCoursDansFiches(fiche);
  }
  // True as soon as the component has left the group, whatever the courses refused.
  return true;
}

bool RemplacerClassesParGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t cours) {
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c)) return false;
  std::set<std::uint32_t> classes, parties;
  for (const TComposanteGroupe& k : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
    (k.first == GenreClasse ? classes : parties).insert(k.second);
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (ICalendriersEmploiDuTemps* calendriers =
          base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers : nullptr)
    periodes = calendriers->SemainesDesPeriodes(c.Calendrier);
  if (periodes.empty()) periodes.push_back(TypeDomaineHebdomadaire::AnneeEntiere());  // no period: the year
  // Adds up the periods where both sets match exactly. For a group of classes 4 and 7, a period
  // where the course has 4 and 7 is kept, and one where it has only 4 is not.
  TypeDomaineHebdomadaire semaines;
  for (const TypeDomaineHebdomadaire& p : periodes)
    if (groupesCoursRessourcesSur(base, cours, GenreClasse, p) == classes &&
        groupesCoursRessourcesSur(base, cours, GenrePartieDeClasse, p) == parties)
      semaines = semaines | p;
  bool ok = true;
  TEmploiDuTemps* edt = groupesCoursFacade(base);
  // When no period matches, the course is left alone, the sheet is still refreshed and the answer
  // is true.
  if (!semaines.EstVide()) {
    if (edt == nullptr) return false;
    const std::set<std::uint32_t> tenus = groupesCoursRessourcesSur(base, cours, GenreGroupe, semaines);
    // The groups held leave first, then the new one enters. No transaction is opened here, so
    // undoing the first step when the second is refused falls to a caller that holds one.
    if (!tenus.empty() &&
        ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {tenus.begin(), tenus.end()}, {}, semaines, 8) != 0)
      return false;
    if (ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {}, {groupe}, semaines, 8) != 0) return false;
    // The course is read again because c still describes it before the change. The old alternation
    // is put back only when the possible weeks are the same and the alternation moved; with
    // different possible weeks, the new one stands.
    TypeCours apres;
    if (TCours::Lire(base, cours, apres) && apres.DomainePotentiel == c.DomainePotentiel &&
        apres.Alternance != c.Alternance)
      ok = ModifierAlternanceUnCours(*edt, cours, c.Alternance, c.DomainePotentiel) == 0;
  }
  if (IServicesGroupesCours* services = groupesCoursServices(base)) services->ActualiserFicheCours();
  return ok;
}

bool NommerRegroupement(TNetBase* base, const TFicheGroupes& fiche, const TypeDomaineHebdomadaire& semainesCourantes) {
  if (base == nullptr) return false;
  IServicesGroupesCours* services = groupesCoursServices(base);
  TypeCours premier;
  const bool avecCours = TCours::Lire(base, fiche.PremierCours, premier);
  // This check is made only when the whole year is selected; with a narrower selection the naming
  // goes on directly.
  if (semainesCourantes == TypeDomaineHebdomadaire::AnneeEntiere() && avecCours) {
    const TypeDomaineHebdomadaire w = semainesCourantes & premier.DomainePotentiel;
    for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
      for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenre(base, fiche.PremierCours, genre)) {
        const TypeDomaineHebdomadaire sur = TRelationCoursRessource::GetDomaine(base, relation) & w;
        // Refuses a class or part present on only some of the course's weeks. If the course is
        // possible on weeks 1 to 30, a class on weeks 1 to 10 stops the naming with a message, one
        // on all 30 passes, and one on none of them is ignored.
        if (!sur.EstVide() && sur != w) {
          (void)AfficherMessageDonnees(base->Contexte(), TraduireOuCle("WinGroupPourNommerLeGroupe"),
                                       GenreMessageInformation, BoutonsMessageOk);
          return false;
        }
      }
  }
  if (services == nullptr) return false;
  services->LibererSelectionGrille();
  const std::string nom = services->SaisirNomGroupe({});
  if (nom.empty()) return false;
  // The name is cut to the allowed length before the search, so a longer entry whose beginning is
  // an existing name finds that group.
  const std::uint32_t existant = TAccesGroupes::ChercherParNom(base, platform::PremiersCaracteres(nom, LongueurNomGroupe));
  bool fait = false;
  if (existant == 0) {
    auto* zok = dynamic_cast<TNetBaseZoK*>(base);
    if (zok == nullptr) return false;
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    // Filled by the work below through the captured reference; still empty afterwards, it means
    // that every step succeeded.
    std::string echec;
    ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle("WinGroupTraitementEnCours"), [&] {
      TResultatParCode* r = nullptr;
      if (!CreerGroupe(base, nom, &r)) {
        echec = r != nullptr ? r->Message() : TraduireOuCle("WinGroupNomDejaDansListe");
        Liberer(r);
        return;
      }
      Liberer(r);
      // The creation leaves the new group current, so its number is read at once, before another
      // call can move the table.
      const std::uint32_t groupe = TypeQo::ArticleCourant(TAccesGroupes::Table(base)->Curseur());
      // Each step runs only if the previous ones succeeded; the first failure skips the rest and
      // leads to the undo below.
      bool ok = services->MarquerGroupe(groupe, 1);
      for (std::uint32_t classe : fiche.Classes) ok = ok && AjouterComposanteAuGroupe(base, GenreClasse, classe, groupe);
      for (std::uint32_t partie : fiche.Parties)
        ok = ok && AjouterComposanteAuGroupe(base, GenrePartieDeClasse, partie, groupe);
      // Without a readable first course the group is still made with its components, but is put
      // into no course.
      ok = ok && (!avecCours || RemplacerClassesParGroupe(base, groupe, fiche.PremierCours));
      if (!ok) echec = TraduireOuCle("WinGroupTraitementImpossible");
    });
    if (!echec.empty()) {
      // Undone before the message, so the base is already back in its former state while the
      // message is shown.
      transaction.Annuler();
      groupesCoursSignaler(base, echec);
    } else if (TErreur* e = transaction.Valider()) {
      // The text is used before the error object that holds it is released.
      groupesCoursSignaler(base, e->Message());
      Liberer(e);
    } else {
      fait = true;
    }
  } else {
    const std::set<std::uint32_t> classes(fiche.Classes.begin(), fiche.Classes.end());
    const std::set<std::uint32_t> parties(fiche.Parties.begin(), fiche.Parties.end());
    // An existing group is reused only when its classes and parts are exactly those of the sheet;
    // its components are never changed here.
    if (TAccesGroupes::AMemesComposantes(base, existant, classes, parties)) {
      fait = !avecCours || RemplacerClassesParGroupe(base, existant, fiche.PremierCours);
    } else {
      groupesCoursSignaler(base, TraduireOuCle("WinGroupNomDejaDansListe"));
    }
  }
  if (fait) {
    services->ActualiserSelections();
    services->SelectionnerCoursGrille(services->CoursDeLaFiche());
  }
  // Done on failure too, since the grid selection was let go and the sheet may show outdated
  // contents.
  services->ActualiserFicheCours();
  return fait;
}

bool RenommerGroupeDeLaFiche(TNetBase* base, const TFicheGroupes& fiche) {
  IServicesGroupesCours* services = groupesCoursServices(base);
  // A null base also ends here, as groupesCoursServices answers null for it.
  if (services == nullptr || fiche.Groupes.empty()) return false;
  const std::uint32_t groupe = fiche.Groupes.front();
  services->LibererSelectionGrille();
  const std::string nom = services->SaisirNomGroupe(TAccesGroupes::GetNom(base, groupe));
  bool fait = false;
  if (!nom.empty()) {
    TResultatParCode* r = nullptr;
    fait = ModifierNomGroupe(base, groupe, nom, &r);
    Liberer(r);
    // The display and the grid selection are restored only after a real change; the sheet is
    // refreshed in all cases, even when no name was given.
    if (fait) {
      services->ActualiserSelections();
      services->SelectionnerCoursGrille(services->CoursDeLaFiche());
    } else {
      groupesCoursSignaler(base, TraduireOuCle("WinGroupNomDejaDansListe"));
    }
  }
  services->ActualiserFicheCours();
  return fait;
}

}  // namespace brevanor
