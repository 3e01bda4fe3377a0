/*
 * Replaces the classes and class parts of courses by groups, and identifies two groups as one.
 * Both public operations read the relations first, then ask the services installed for the base
 * for confirmation or for the group to use, so without those services they change nothing. Normal
 * courses are changed here under a transaction, while courses of other statuses go through the
 * services. Two groups may be identified only when the same classes stand behind their components.
 */
#include "model/GroupesCours.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/Cours.h"
#include "model/EmploiDuTemps.h"
#include "model/Groupes.h"
#include "model/PartiesDeClasse.h"
#include "model/PositionGardee.h"
#include "model/RelationCoursRessource.h"
#include "model/RelationGroupeComposante.h"
#include "model/ResultatParCode.h"
#include "model/ServicesClasses.h"
#include "model/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {

using TGroupesCoursEtat = TEtatsParBase<IServicesGroupesCours*>;
// Only the address of this constant matters: it is the key under which the services are stored in
// the context.
const char groupesCoursCle = 0;

IServicesGroupesCours* groupesCoursServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesGroupesCours(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The classes behind the components of the group, its inner groups walked once.
void groupesCoursClasses(TNetBase* base, std::uint32_t groupe, std::set<std::uint32_t>& vus,
                         std::set<std::uint32_t>& classes) {
  // The set of visited groups ends the recursion when groups contain each other, such as 5 holding
  // 8 and 8 holding 5, and spares a second walk of a group reached by two paths.
  if (!vus.insert(groupe).second) return;
  for (const TComposanteGroupe& c : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe)) {
    if (c.first == GenreClasse) {
      classes.insert(c.second);
    } else if (c.first == GenrePartieDeClasse) {
      IRessourcesClasses* lues =
          base->Contexte() != nullptr ? ServicesClasses(*base->Contexte(), base->GetNumero()).Classes : nullptr;
      // A part counts as its whole class. The installed class services are asked first, the table
      // access only when there are none.
      classes.insert(lues != nullptr ? lues->ClasseDePartie(c.second) : TAccesPartiesDeClasse::GetClasse(base, c.second));
    } else if (c.first == GenreGroupe) {
      groupesCoursClasses(base, c.second, vus, classes);
    }
  }
}

std::set<std::uint32_t> groupesCoursClassesDe(TNetBase* base, std::uint32_t groupe) {
  std::set<std::uint32_t> vus;
  std::set<std::uint32_t> classes;
  groupesCoursClasses(base, groupe, vus, classes);
  return classes;
}

// A key without a translation is shown as it stands, so a message is not left blank.
std::string groupesCoursTexte(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte.empty() ? std::string(cle) : texte;
}

std::vector<std::uint32_t> groupesCoursTousLesCours(TNetBase* base) {
  std::vector<std::uint32_t> tous;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr) return tous;
  const std::uint32_t nombre = t->NombreArticles();
  // Positions in the table start at 1, and a position that yields article 0 is left out.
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
  if (zok == nullptr || edt == nullptr) return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  for (std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines)) {
    // The old group keeps its other weeks: a relation on weeks 1 to 10, replaced on 5 and 6, stays
    // on 1 to 4 and 7 to 10.
    const TypeDomaineHebdomadaire reste = TRelationCoursRessource::GetDomaine(base, relation) - semaines;
    if (SetDomaineRelationCoursRessource(*edt, relation, reste, {}) != 0) {
      transaction.Annuler();
      return false;
    }
  }
  // The new group comes after the old ones have left these weeks. A refusal here also cancels the
  // reductions made in the loop.
  if (ModifierRessourcesUnCours(*edt, cours, GenreGroupe, {}, {groupe}, semaines, 8) != 0) {
    transaction.Annuler();
    return false;
  }
  // Validation can fail too. The error it returns is released here, and the caller learns of it
  // only through false.
  if (TErreur* e = transaction.Valider()) {
    Liberer(e);
    return false;
  }
  return true;
}

}  // namespace

IServicesGroupesCours* ServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TGroupesCoursEtat::Installe(contexte, &groupesCoursCle, numeroBase);
}

void InstallerServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IServicesGroupesCours* services) {
  TGroupesCoursEtat::Installer(contexte, &groupesCoursCle, numeroBase, services);
}

// Compares sets of classes, not components: a group made of class 3 matches one made of a part of
// class 3. Two groups with no class behind them also match, both sets being empty.
bool ComposantesDeMemesClasses(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  return groupesCoursClassesDe(base, a) == groupesCoursClassesDe(base, b);
}

bool IdentifierDeuxGroupes(TNetBase* base, std::uint32_t& a, std::uint32_t& b, const TypeDomaineHebdomadaire& semaines) {
  if (base == nullptr) return false;
  TContexteApplication* contexte = base->Contexte();
  if (!ComposantesDeMemesClasses(base, a, b)) {
    (void)AfficherMessageDonnees(contexte, groupesCoursTexte("WinGroupCompIssuesMemeClasse"), GenreMessageInformation,
                                 BoutonsMessageOk);
    return false;
  }
  IServicesGroupesCours* services = groupesCoursServices(base);
  // Without services nobody can confirm, so the identification is refused, and with no message.
  if (services == nullptr || !services->ConfirmerIdentificationGroupes(a, b)) return false;
  TResultatParCode* r = nullptr;
  // The detailed result is released unread; the message shown depends on the boolean alone.
  const bool ok = IdentifierGroupes(base, a, semaines, b, &r);
  Liberer(r);
  if (ok) {
    services->ActualiserSelections();
    (void)AfficherMessageDonnees(contexte, groupesCoursTexte("WinGroupIdentificationterminee"), GenreMessageInformation,
                                 BoutonsMessageOk);
  } else {
    (void)AfficherMessageDonnees(contexte,
                                 groupesCoursTexte("WinGroupIdentificationimpossible") + " " +
                                     groupesCoursTexte("WinGroupIncompatibles"),
                                 0, BoutonsMessageOk);
  }
  return ok;
}

// True when the course has exactly one distinct group on the weeks and each of its classes and
// parts there is a component of it. A course with one group and no class or part passes as well.
bool CoursCouvertParUnGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> groupes =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines);
  // Sorting first is needed because unique drops only neighbouring duplicates: 7, 3, 7 becomes 3,
  // 7 and is refused, while 7, 7 becomes 7 and goes on.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  if (groupes.size() != 1) return false;
  for (std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
    for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines))
      if (!TRelationGroupeComposante::EstComposanteDeGroupe(base, groupes.front(), genre, r)) return false;
  return true;
}

// Returns the courses that did receive a group, in increasing order. A null list means all the
// courses of the base, whereas an empty list means none.
std::vector<std::uint32_t> CreerGroupesDesCours(TNetBase* base, const std::vector<std::uint32_t>* cours,
                                                std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                                bool testCoEnseignement) {
  std::vector<std::uint32_t> faits;
  if (base == nullptr) return faits;
  TPositionGardee position(TCours::Table(base));
  // A working copy: sorting and removing duplicates leave the caller's list alone, and a course
  // named twice is handled once.
  std::vector<std::uint32_t> liste = cours != nullptr ? *cours : groupesCoursTousLesCours(base);
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  IServicesGroupesCours* services = groupesCoursServices(base);
  const bool autresStatuts = (options & GroupesAvecAutresStatuts) != 0;
  for (std::uint32_t c : liste) {
    TypeCours article;
    if (!TCours::Lire(base, c, article) || article.Parente == PC_CoursPere) continue;
    // Status 0 is accepted in any case, and 2 to 4 only with the option tested next.
    if (article.StatutCours == 1 || article.StatutCours > 4) continue;
    if (article.StatutCours != 0 && !autresStatuts) continue;
    if (CoursCouvertParUnGroupe(base, c, semaines) || TRelationCoursRessource::SansClasseNiPartie(base, c, semaines))
      continue;
    // This filter needs the services; without them it lets the course through.
    if ((options & GroupesEtablissementCourant) != 0 && services != nullptr && !services->DansEtablissementCourant(c))
      continue;
    // Concerns courses with more than one teacher on the weeks. Without the other statuses, the
    // services decide course by course. With them, nothing is asked: a status 0 course passes only
    // if it is co-teaching, and statuses 2 to 4 pass.
    if (testCoEnseignement &&
        TRelationCoursRessource::NombreRessourcesDuCoursDeGenreSurDomaine(base, c, GenreProfesseur, semaines) > 1) {
      const bool coEnseignement = TCours::EstCoEnseignement(base, c);
      if (!autresStatuts) {
        if (services == nullptr || !services->AccepterCoEnseignement(c, !coEnseignement)) continue;
      } else if (!coEnseignement && article.StatutCours == 0) {
        continue;
      }
    }
    // Absent services give 0, which skips the course. Past the next test the pointer is therefore
    // not null, and the calls below rely on that.
    const std::uint32_t groupe = services != nullptr ? services->GroupeDeCoursComplexe(c, semaines) : 0;
    if (groupe == 0) continue;
    // The group is never given weeks outside the course's potential domain.
    const TypeDomaineHebdomadaire semainesCours = semaines & article.DomainePotentiel;
    if (article.StatutCours == 0) {
      if (groupesCoursDonnerGroupe(base, c, groupe, semainesCours)) faits.push_back(c);
    } else if (services->AjouterGroupeParSemaine(c, groupe, semainesCours)) {
      faits.push_back(c);
    } else {
      // A refusal by the services leaves only this debug trace and the course's absence from the
      // result. A refused normal course leaves no trace at all.
      platform::SortieDebogueur("!!! Ajout groupe " + std::to_string(groupe) + " (" + TAccesGroupes::GetNom(base, groupe) +
                                ") dans cours " + std::to_string(c) + " refusé !!!");
    }
  }
  return faits;
}

}  // namespace brevanor
