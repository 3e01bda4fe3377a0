#include "ui/resources/courses/CreationCours.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/courses/Ressources.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/models/DuplicationCoursTextes.h"

namespace brevanor {

namespace {

void ccMontrerRefus(TRefusCreationCours raison) {
  PoserQuestionAction(MessageCreationImpossible(raison, &TraduireOuCle), true);
}

bool ccSansRefus(const TypeRefusMultiple& refus) {
  return std::none_of(refus.begin(), refus.end(), [](const auto& r) { return r.Nombre != 0; });
}

std::uint32_t ccCalendrierRessource(TContexteFichesCours& k, std::uint8_t genre, std::uint32_t ressource) {
  if (k.CalendrierRessourceFiche) return k.CalendrierRessourceFiche(genre, ressource);
  IRessourcesClasses* classes = RessourcesClasses(k.Base);
  return classes != nullptr ? classes->Calendrier(genre, ressource) : 0;
}

// The weeks the courses take: the weeks asked less the closed weeks of the calendar's rank,
// within its periods, and within the school year unless they are the whole year.
TypeDomaineHebdomadaire ccSemaines(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                         std::uint32_t calendrier) {
  TypeDomaineHebdomadaire w = semaines;
  TypeCalendrier article;
  if (calendrier != 0 && TCalendrier::LireArticle(base, calendrier, article)) {
    if (const TParametresEvaluation* p = ParametresEvaluation(base);
        p != nullptr && article.Rang < p->SemainesCloturees.size())
      w = w - p->SemainesCloturees[article.Rang];
  }
  w = DomaineDansPeriodes(base, w, calendrier);
  if (!(w == TypeDomaineHebdomadaire::AnneeEntiere())) w = w & SemainesAnnee(base);
  return w;
}

// The steps after the courses were made; false at the first refusal.
bool ccCompleter(TEmploiDuTemps& edt, const TContenuFicheCours& fiche, const TRessourcesParGenre& ressources,
                    std::span<const std::uint32_t> cours, const TypeDomaineHebdomadaire& w,
                    std::optional<std::uint32_t> site, std::uint32_t ponderation) {
  const auto matiere = std::find_if(fiche.Entrees.begin(), fiche.Entrees.end(),
                                    [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; });
  if (matiere != fiche.Entrees.end() && !ccSansRefus(ModifierMatiereCours(edt, cours, matiere->Ressource, matiere->Octet)))
    return false;
  if (!ccSansRefus(ModifierPonderationCours(edt, cours, ponderation, w))) return false;
  if (!ccSansRefus(ModifierAvecInterClasseCours(edt, cours, fiche.AvecInterClasse, w))) return false;
  if (!ccSansRefus(FractionnabiliteCours(edt, cours, fiche.Variable))) return false;
  if (!ccSansRefus(ModifierAlternanceCours(edt, cours, 0, w))) return false;
  if (site && !ccSansRefus(ModifierSiteCours(edt, cours, *site, w))) return false;
  for (std::uint8_t genre : {GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreSalle}) {
    if (genre == ressources.GenrePrincipal || ressources.Listes[genre].empty()) continue;
    if (!ccSansRefus(ModifierRessourcesCours(edt, cours, genre, {}, ressources.Listes[genre], w, 0))) return false;
  }
  if (!ressources.Listes[GenreGroupe].empty() &&
      !ccSansRefus(ModifierRessourcesCours(edt, cours, GenreGroupe, {}, ressources.Listes[GenreGroupe], w,
                                         ORC_SansComposantes)))
    return false;
  return true;
}

}  // namespace

bool CalendrierFicheCoherent(TNetBase* base, const TContenuFicheCours& fiche, std::uint32_t& calendrier) {
  TContexteFichesCours& k = *ContexteFichesCours();
  if (TCalendrier::Nombre(base) == 0) {
    calendrier = 0;
    return true;
  }
  for (const TEntreeFicheCours& e : fiche.Entrees) {
    if (e.Ressource == 0 || e.Liste == ListeFicheMatieres || e.Liste == ListeFicheProfesseurs ||
        e.Liste == ListeFicheSalles)
      continue;
    const std::uint32_t c = ccCalendrierRessource(k, GenreDeListeFicheCours(e.Liste), e.Ressource);
    if (c == 0) return false;
    if (calendrier == 0)
      calendrier = c;
    else if (c != calendrier)
      return false;
  }
  return true;
}

TRessourcesParGenre RessourcesFicheParGenre(TNetBase* base, const TContenuFicheCours& fiche) {
  TRessourcesParGenre r;
  for (const TEntreeFicheCours& e : fiche.Entrees) {
    if (e.Liste == ListeFicheMatieres || e.Ressource == 0) continue;
    const std::uint8_t genre = GenreDeListeFicheCours(e.Liste);
    const std::uint32_t fois = std::min(e.Nombre, NombreSimultaneRessource(base, genre, e.Ressource));
    r.Listes[genre].insert(r.Listes[genre].end(), fois, e.Ressource);
  }
  for (std::uint8_t genre : {GenreProfesseur, GenreClasse, GenrePartieDeClasse, GenreSalle})
    if (!r.Listes[genre].empty()) {
      r.GenrePrincipal = genre;
      break;
    }
  return r;
}

namespace {

// The sheet's availability record written for each new course on the whole year.
bool ccDisponibilites(TNetBase* base, const TContenuFicheCours& fiche, const std::vector<std::uint32_t>& crees) {
  if (fiche.Disponibilites.Places() == 0) return true;
  return std::all_of(crees.begin(), crees.end(), [&](std::uint32_t n) {
    return DisponibilitesCoursDepuisGrille(base, n, fiche.Disponibilites, TypeDomaineHebdomadaire::AnneeEntiere());
  });
}

}  // namespace

bool CreerCoursSelonFiche(std::int32_t nombre, const TContenuFicheCours& fiche, const TypeDomaineHebdomadaire& semaines,
                          std::vector<std::uint32_t>& crees, std::uint32_t calendrier, std::optional<std::uint32_t> site,
                          std::uint32_t ponderation) {
  TContexteFichesCours& k = *ContexteFichesCours();
  crees.clear();
  if (!CalendrierFicheCoherent(k.Base, fiche, calendrier)) {
    ccMontrerRefus(TRefusCreationCours::CalendrierIncoherent);
    return false;
  }
  const TRessourcesParGenre ressources = RessourcesFicheParGenre(k.Base, fiche);
  if (ressources.Listes[ressources.GenrePrincipal].empty()) {
    ccMontrerRefus(TRefusCreationCours::SansRessource);
    return false;
  }
  TEmploiDuTemps* edt = k.Facade;
  TNetBaseZoK* base = edt != nullptr ? edt->NetBase() : nullptr;
  if (base == nullptr) return false;
  const TPositionGardee position(TCours::Table(k.Base));
  const TypeDomaineHebdomadaire w = ccSemaines(k.Base, semaines, calendrier);
  const auto matiere = std::find_if(fiche.Entrees.begin(), fiche.Entrees.end(),
                                    [](const TEntreeFicheCours& e) { return e.Liste == ListeFicheMatieres; });
  const bool modifieeAvant = base->GetModifiee();
  try {
    // Everything in one transaction: a refused step leaves nothing of the creation.
    TTransactionGardee transaction(base->DebuterTransaction(false));
    crees = CreerCoursSimples(*edt, nombre, fiche.Type, w, fiche.Duree,
                              matiere != fiche.Entrees.end() ? matiere->Ressource : 0, calendrier,
                              ressources.GenrePrincipal, ressources.Listes[ressources.GenrePrincipal]);
    if (crees.empty() || !ccCompleter(*edt, fiche, ressources, crees, w, site, ponderation) ||
        !ccDisponibilites(k.Base, fiche, crees)) {
      transaction.Annuler();
      if (!modifieeAvant && base->GetModifiee()) base->Session()->Fermer();
      // The courses announced as made are gone again.
      if (!crees.empty()) edt->NotifierAvant(crees, 0, ES_ApresSuppression);
      crees.clear();
      return false;
    }
    if (TErreur* e = transaction.Valider()) Liberer(e);
  } catch (const EResultat&) {
    if (!modifieeAvant && base->GetModifiee()) base->Session()->Fermer();
    if (!crees.empty()) edt->NotifierAvant(crees, 0, ES_ApresSuppression);
    crees.clear();
    ccMontrerRefus(TRefusCreationCours::ErreurOrdre);
    return false;
  }
  IAffichagesFichesCours& a = k.GetAffichages();
  TNetGenre* table = TCours::Table(k.Base);
  TContexteApplication* contexte = k.Base->Contexte();
  const bool echangeGere = a.EchangeActif() && a.EchangeActifPourBase();
  for (const std::uint32_t n : crees) {
    if (!table->AllerA(n)) continue;
    if (contexte != nullptr) RecalculerDansDomaineDuCours(*contexte, k.Base->GetNumero(), n);
    a.CoursCreeSelonFiche(n);
    if (!echangeGere) a.ActualiserDonneesEchangeCours(n);
  }
  return true;
}

}  // namespace brevanor
