/*
 * Turns father courses back into simple ones, tells whether a father's resources are all carried
 * by its sons, and removes generated groups, class parts and partitions that are no longer used.
 * Course changes go through the timetable facade, while displays are reached through an
 * IServicesRepartition registered per context and base number, which may be absent and is tested
 * before use. Depersonnaliser ends with the removal of unused elements; RepartirParProfesseur does
 * not, and leaves that call to its caller. The group generation works on the whole year by
 * replacing the displayed weeks, which it puts back on success and on exception alike.
 */
#include "model/establishment/RepartitionCours.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/LiensPersonnes.h"
#include "model/establishment/GroupesCours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRepartitionEtat = TEtatsParBase<IServicesRepartition*>;
// Its address is the key of the services' state; the value 0 is not read.
const char repartitionCle = 0;
using TDHRepartition = TypeDomaineHebdomadaire;

IServicesRepartition* repartitionServices(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesRepartition(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The numbers are copied out before anything is done with them, so a caller can move or delete
// records without disturbing the walk. Positions start at 1, and one that yields no record (0) is
// skipped.
std::vector<std::uint32_t> repartitionTousLesArticles(TNetGenre* t) {
  std::vector<std::uint32_t> tous;
  if (t == nullptr) return tous;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0); n != 0) tous.push_back(n);
  return tous;
}

// Returning a set merges repeated relations: a teacher attached to the course twice counts once,
// which the tests on the number of teachers depend on.
std::set<std::uint32_t> repartitionRessources(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  const std::vector<std::uint32_t> r =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, TDHRepartition::AnneeEntiere());
  return {r.begin(), r.end()};
}

// The facade of the base's slot.
TEmploiDuTemps* repartitionFacade(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The waiting window of the context when its hook is installed, else the work alone.
void repartitionAvecPatience(TNetBase* base, std::string_view cle, const std::function<void()>& travail) {
  ExecuterAvecPatienceDonnees(base->Contexte(), TraduireOuCle(cle), travail);
}

// Gives the course the distribution mode through the timetable access (its record written back).
void repartitionEcrireMode(TNetBase* base, std::uint32_t cours, std::uint8_t mode) {
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  if (t == nullptr || acces == nullptr || !t->AllerA(cours)) return;
  // Article() is the current record, so AllerA must have succeeded first. The course stays current
  // afterwards: this function does not put the table's position back.
  reinterpret_cast<TypeCours*>(t->Article())->ModeRepartition = mode;
  TResultat* r = acces->EnregistrerCoursCourant();
  (void)r;  // a course the access refuses keeps its mode: the distribution itself is done
}

}  // namespace

IServicesRepartition* ServicesRepartition(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TRepartitionEtat::Installe(contexte, &repartitionCle, numeroBase);
}

void InstallerServicesRepartition(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IServicesRepartition* services) {
  TRepartitionEtat::Installer(contexte, &repartitionCle, numeroBase, services);
}

std::string TexteModeRepartition(std::uint8_t mode) {
  static constexpr std::array<const char*, 8> textes{"Aucun",        "Simple",  "Alterné", "SimpleQ", "AlternéQ",
                                                     "Personnalisé", "QUnProf", "AUnProf"};
  // Mode 4 gives "AlternéQ"; 8 and above fall outside the table and give "?".
  return mode < textes.size() ? textes[mode] : "?";
}

std::uint8_t ModeDialogueDeModeReel(std::uint8_t stocke) {
  // The mask drops the high bit, so 0x83 is read as 3 and gives the dialogue mode 2. Several
  // stored modes share one dialogue mode (3 and 6 both give 2), so the stored mode cannot be
  // recovered from the result. 5 and unlisted values count as personalised.
  switch (stocke & 0x7F) {
    case 0:
    case 1: return 1;
    case 3:
    case 6: return 2;
    case 2:
    case 7: return 3;
    case 4: return 4;
    default: return ModeDialoguePersonnalise;
  }
}

bool RessourceIncompletementRepartie(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours) {
  TypeCours c;
  // The question has a meaning for a father course alone; an unreadable course or one of another
  // kind answers false, that is, not incomplete.
  if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursPere) return false;
  const TDHRepartition annee = TDHRepartition::AnneeEntiere();
  // Rooms are compared by number of relations over the year: a room held twice by the father and
  // once by its sons gives 1 < 2, incomplete, while two against two is complete. The other kinds
  // go through the walk of related resources below.
  if (genre == GenreSalle) {
    std::uint32_t dansFils = 0;
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours))
      dansFils += static_cast<std::uint32_t>(
          TRelationCoursRessource::RelationsDuCoursPourRessource(base, fils, genre, ressource, &annee).size());
    const auto dansPere = TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource, &annee);
    return dansFils < dansPere.size();
  }
  // The walk moves the table of course relations, hence the guard. Its answer is negated: true
  // from the walk means the resource is fully distributed.
  TPositionGardee position(TRelationCoursRessource::Table(base));
  return !TRelationCoursRessource::ParcourirRessourcesApparentees(base, genre, ressource, cours, {}, true, true, false,
                                                                  false, annee);
}

bool RepartitionIncomplete(TNetBase* base, std::uint32_t cours, bool garderSalles) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursPere) return false;
  // With fewer than two distinct teachers there is nothing to share out, so the course is not
  // reported as incomplete.
  if (repartitionRessources(base, cours, GenreProfesseur).size() < 2) return false;
  for (std::uint8_t genre : {GenreGroupe, GenreClasse, GenrePartieDeClasse, GenreSalle}) {
    // Rooms count when the caller wants them kept; otherwise a missing room does not make the
    // distribution incomplete. The first resource found lacking ends the search.
    if (genre == GenreSalle && !garderSalles) continue;
    for (std::uint32_t r : repartitionRessources(base, cours, genre))
      if (RessourceIncompletementRepartie(base, genre, r, cours)) return true;
  }
  return false;
}

bool RepartitionIncompleteCourante(TNetBase* base, bool garderSalles) {
  return RepartitionIncomplete(base, TCours::Courant(base), garderSalles);
}

// The order is groups, class parts, then partitions. The uses of each kind are read after the
// previous deletion has run, so whatever that deletion released is taken into account. Within a
// kind, the numbers are gathered first and deleted in one order. Refusals are ignored.
void SupprimerElementsGeneresInutilises(TNetBase* base) {
  const TDHRepartition annee = TDHRepartition::AnneeEntiere();
  std::vector<std::uint32_t> groupes;
  for (std::uint32_t g : repartitionTousLesArticles(TAccesGroupes::Table(base))) {
    TypeGroupe a;
    // A group goes when it has a name, was marked as made by the distribution and has no course
    // relation left, with no limit of weeks.
    if (TAccesGroupes::LireArticle(base, g, a) && a.Nom.Longueur != 0 && a.CreeParRepartition != 0 &&
        TRelationCoursRessource::RelationsDeRessource(base, GenreGroupe, g).empty())
      groupes.push_back(g);
  }
  if (!groupes.empty())
    (void)ExecuterSurTableauGenre(GenreTableGroupe, base, "TOrdreSupprimerTableauDeGroupes", groupes, nullptr, 0);

  const bool parEleve = GestionParEleveDeBase(base);
  // One of these uses is enough to keep a part. The relations to courses over the year are tested
  // apart, as the first half of the condition.
  constexpr std::uint32_t autresUsages = UtilisationPartieVide | UtilisationPartieCours | UtilisationPartieLiens |
                                         UtilisationPartieGroupes | UtilisationPartieEleves |
                                         UtilisationPartieViolations | UtilisationPartieModifications |
                                         UtilisationPartiePublications;
  std::vector<std::uint32_t> parties;
  for (std::uint32_t p : repartitionTousLesArticles(TAccesPartiesDeClasse::Table(base))) {
    TypePartieDeClasse a;
    if (!TAccesPartiesDeClasse::LireArticle(base, p, a) ||
        (a.GenerationAutomatique != 1 && a.GenerationAutomatique != 5))
      continue;
    if (TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenrePartieDeClasse, p, annee).empty() &&
        TAccesPartiesDeClasse::Utilisations(base, p, autresUsages) == 0)
      parties.push_back(p);
  }
  if (!parties.empty()) (void)ExecuterOrdreGenre(OrdreSupprimerTableauDePartiesDeClasse(base, parties, parEleve, 0), nullptr);

  std::vector<std::uint32_t> partitions;
  TNetGenre* tablePartitions = TPartition::Table(base);
  for (std::uint32_t p : repartitionTousLesArticles(tablePartitions)) {
    TypePartition a;
    if (!TypeQo::LireArticle(tablePartitions->Curseur(), p, &a)) continue;
    // Codes 1 to 5 all qualify here, whereas parts qualified with 1 and 5 only. A partition with 0
    // is kept even when unused.
    if (a.GenerationAutomatique >= 1 && a.GenerationAutomatique <= 5 && !TPartition::EstUtilisee(base, p))
      partitions.push_back(p);
  }
  if (!partitions.empty()) {
    // The order receives a raw pointer, and tableau keeps the ownership; it must outlive the
    // execution, which the enclosing block ensures.
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t n : partitions) (void)tableau->Ajouter(n);
    const TParametreOrdre gestion[] = {{"GestionParEleve", parEleve}};
    (void)ExecuterOrdreGenre(
        CreerOrdreAbstrait(tablePartitions, "TOrdreSupprimerTableauDePartitions", gestion, 0, tableau.get()), nullptr);
  }
}

TResultatRepartition RepartirParProfesseur(TNetBase* base, const std::vector<std::uint32_t>* selection,
                                           bool patience) {
  TResultatRepartition resultat;
  TEmploiDuTemps* facade = repartitionFacade(base);
  if (facade == nullptr) return resultat;
  // Open grid edits are closed before the courses are read, so the selection below is made after
  // them.
  if (IServicesRepartition* s = repartitionServices(base)) s->TerminerEditionsGrilles();

  std::vector<std::uint32_t> candidats;
  // A null selection means the base's own courses; an empty one means no course at all. A given
  // selection is taken as it is, while the walk gathers courses of normal teaching, in the domain
  // and extracted.
  if (selection != nullptr) {
    candidats = *selection;
  } else {
    (void)TCours::PourChaque(base, 5, [&](std::uint32_t n) {
      TypeCours c;
      if (!TCours::Lire(base, n, c) || c.StatutCours != SC_EnseignementNormal || c.DansDomaine == 0 ||
          c.EstExtrait == 0)
        return true;
      candidats.push_back(n);
      return false;
    });
  }
  std::vector<std::uint32_t> peres;
  for (std::uint32_t n : candidats) {
    TypeCours c;
    if (!TCours::Lire(base, n, c)) continue;
    // Fathers are converted. A simple course with several distinct teachers is not touched, just
    // reported in CoursMultiProfesseurs.
    if (c.Parente == PC_CoursPere) {
      peres.push_back(n);
    } else if (c.Parente == PC_CoursSimple && c.StatutCours == SC_EnseignementNormal &&
               repartitionRessources(base, n, GenreProfesseur).size() > 1) {
      resultat.CoursMultiProfesseurs.push_back(n);
    }
  }
  const auto travail = [&] {
    if (peres.empty()) return;
    // The facade fills simples with the courses it obtained; each is then given MR_Simple, and the
    // list is moved into the result last because the loop still needs it.
    std::vector<std::uint32_t> simples;
    (void)CoursFilsEnSimples(*facade, peres, simples);  // refused fathers stay as they were
    for (std::uint32_t n : simples) repartitionEcrireMode(base, n, MR_Simple);
    resultat.CoursObtenus = std::move(simples);
  };
  // The same work runs with or without the waiting window. It captures locals by reference and
  // fills resultat, so it has to be finished before the return.
  if (patience)
    ExecuterAvecPatienceDonnees(base->Contexte(), {}, travail);
  else
    travail();
  return resultat;
}

bool EstCoursPersonnalise(const TypeCours& cours) {
  // The test reads ModeRepartitionReel, not the ModeRepartition that repartitionEcrireMode writes.
  return cours.Parente == PC_CoursPere && cours.ModeRepartitionReel == MR_Simple;
}

// Answers true when at least one course was converted. Courses that are unreadable or not
// personalised are passed over in silence. On a false answer traites keeps its former content;
// aRafraichir is added to, not replaced.
bool Depersonnaliser(TNetBase* base, bool afficher, const std::set<std::uint32_t>& cours,
                     std::set<std::uint32_t>* traites, std::set<std::uint32_t>* aRafraichir) {
  TEmploiDuTemps* facade = repartitionFacade(base);
  IServicesRepartition* services = repartitionServices(base);
  std::set<std::uint32_t> faits, chevauchants;
  repartitionAvecPatience(base, "WinReparSuppressionModeRepartition", [&] {
    std::uint32_t restants = static_cast<std::uint32_t>(cours.size());
    for (std::uint32_t n : cours) {
      // The gauge counts down, skipped courses included, and is set on multiples of ten: 25
      // courses set it at 20, then at 10.
      if (restants % 10 == 0) DefinirJaugeDonnees(base->Contexte(), restants);
      --restants;
      TypeCours c;
      if (facade == nullptr || !TCours::Lire(base, n, c) || !EstCoursPersonnalise(c)) continue;
      // A result other than 0 means the course was not converted; it joins the overlapping ones
      // reported after the loop and stays out of faits.
      if (CoursPereEnSimpleUnCours(*facade, n, false) != 0) {
        chevauchants.insert(n);
        continue;
      }
      if (services != nullptr) services->RecalculerValeursTriCours(n);
      faits.insert(n);
      // Courses outside the current extraction are handed to the caller, for its own refresh.
      if (aRafraichir != nullptr && TCours::GetEstExtrait(base, n) == 0) aRafraichir->insert(n);
    }
  });
  if (!chevauchants.empty()) {
    // The wording depends on how many courses were asked for, not on how many overlap: one overlap
    // among five uses the text for several.
    const bool seul = cours.size() == 1;
    const std::string texte =
        TraduireOuCle(seul ? "WinReparChevauchement" : "WinReparChevauchementCertainsCours") + "\r\n" +
        TraduireOuCle(seul ? "WinReparDepositionnezLePourChangement" : "WinReparDepositionnezLesPourChangement");
    (void)AfficherMessageDonnees(base->Contexte(), texte);
  }
  // Without afficher, the displays are merely refreshed. With it, the converted courses are shown,
  // or, when there are none, the requested ones with a message saying so.
  if (!afficher) {
    if (services != nullptr) services->ActualiserAffichages();
  } else if (!faits.empty()) {
    if (services != nullptr) services->AfficherCoursDansFiches({faits.begin(), faits.end()});
  } else {
    if (services != nullptr) services->AfficherCoursDansFiches({cours.begin(), cours.end()});
    (void)AfficherMessageDonnees(base->Contexte(), TraduireOuCle("WinReparAucunCoursTraite"));
  }
  // This runs even when no course was converted, so elements left unused earlier are removed too.
  SupprimerElementsGeneresInutilises(base);
  if (!faits.empty() && traites != nullptr) *traites = faits;
  return !faits.empty();
}

TSelectionAnneeEntiere::TSelectionAnneeEntiere(TNetBase* base) {
  Contexte = base != nullptr ? base->Contexte() : nullptr;
  if (Contexte == nullptr) return;
  Numero = base->GetNumero();
  // The copy must be taken before the first write through d, which refers to the live displayed
  // domain.
  Garde = DomaineAffiche(*Contexte, Numero);
  Gardee = true;
  TDomaineAffiche& d = DomaineAffiche(*Contexte, Numero);
  d.Domaine = TDHRepartition::AnneeEntiere();
  const std::uint32_t anneeComplete = TPeriode::NumeroAnneeComplete(base);
  // Period 1 stands in when the base gives no number for the complete year.
  d.PeriodeCourante = anneeComplete != 0 ? anneeComplete : 1;
  ICalendriersAffiches* affiches = ServicesRemplacement(*Contexte, Numero).Calendriers;
  ICalendriersEmploiDuTemps* periodes = ServicesEmploiDuTemps(*Contexte, Numero).Calendriers;
  // Two calendar ranks at most are handled. With a single calendar, rank 1 gets the domain of its
  // periods and rank 2 the entire year. Without the calendars service nombre is 0, so affiches is
  // not dereferenced in the loop.
  const std::int32_t nombre = affiches != nullptr ? std::min(affiches->NombreCalendriers(), 2) : 0;
  for (std::int32_t rang = 1; rang <= 2; ++rang)
    d.ParCalendrier[rang] = rang <= nombre && periodes != nullptr
                                ? periodes->DomaineDansPeriodes(affiches->CalendrierDeRang(rang),
                                                                TDHRepartition::AnneeEntiere())
                                : TDHRepartition::AnneeEntiere();
}

void TSelectionAnneeEntiere::Restaurer() {
  if (!Gardee) return;
  // Clearing the flag first makes a second call do nothing, so it cannot overwrite weeks chosen
  // since the restoration.
  Gardee = false;
  DomaineAffiche(*Contexte, Numero) = Garde;
}

void GenererGroupesMORVANE(TNetBase* base) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (contexte == nullptr) return;
  IServicesRepartition* services = repartitionServices(base);
  // The displayed weeks of the base, put back whatever happens, then every display refreshed.
  TSelectionAnneeEntiere selection(base);
  // The weeks are restored before the refresh; in the other order the displays would be redrawn on
  // the whole year.
  const auto fin = [&] {
    selection.Restaurer();
    if (services != nullptr) services->ActualiserAffichages();
  };
  try {
    repartitionAvecPatience(base, "WinReparGenerationGroupesMORVANE", [&] {
      if (services != nullptr) {
        services->PreparerCoursPourExport();
        // PeriodeCourante is read while selection is in force, so the period applied is the
        // complete year's, not the one the user had displayed.
        services->AppliquerPeriodeAuxCours(DomaineAffiche(*contexte, base->GetNumero()).PeriodeCourante);
      }
      (void)PreparerCoursFilsExportNotes(base, false);
      (void)CreerGroupesDeTousLesCours(base, true, true, false);
      if (services != nullptr) services->ActualiserListeCours();
    });
  } catch (...) {
    // The exception goes on to the caller once the weeks are back; the normal path makes the same
    // call after the block.
    fin();
    throw;
  }
  fin();
}

void ActualiserCoursPourEchange(TNetBase* base, std::uint8_t critere) {
  if (IServicesRepartition* s = repartitionServices(base)) {
    s->ActualiserAffichagesCours(critere);
    s->SignalerModificationSession();
  }
}

}  // namespace brevanor
