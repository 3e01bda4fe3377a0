/*
 * Keeps the displayed weeks of each base in its context and derives from them the weeks open per
 * calendar and the DansDomaine flag of the courses. A change runs in steps: the closed weeks are
 * read from the calendars service, the per-calendar sets are computed from them, the courses are
 * flagged again and the displays are refreshed. The closed weeks must be read before the sets,
 * which subtract them. Windows that impose their own weeks are held in a second per-base list and
 * called back during a change of periods. The calendar and display services may be absent, and the
 * code then falls back on defaults or skips the step.
 */
#include "model/timetable/relations/DomaineAffiche.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TDomainesAffichesContexte = TEtatsParBase<TDomaineAffiche>;
// The address of this constant is the key of the state in the context, so the constant must stay a
// distinct object; its value is not read.
const char domaineAfficheCle = 0;
using TFichesSemainesPropresContexte = TEtatsParBase<std::vector<IFicheSemainesPropres*>>;
const char fichesSemainesPropresCle = 0;

// Any state other than these two counts as placed, including one added to the enumeration later.
bool domaineAffichePlace(std::uint8_t etat) { return etat != EC_EnEchec && etat != EC_NonPlace; }

// The flag of one course judged by itself for the period's weeks.
bool domaineAfficheJuger(ICalendriersAffiches* calendriers, const TypeCours& c, std::uint32_t periode,
                         const TypeDomaineHebdomadaire& semaines) {
  // A calendar that refuses the period settles the answer before any week is compared.
  if (calendriers != nullptr && !calendriers->CalendrierAdmetPeriode(c.Calendrier, periode)) return false;
  // A placed course whose weeks miss the period is still tested on its potential weeks. Placed in
  // week 3 with potential weeks 3 to 10, it fails this test for week 5 but is accepted by the next
  // one.
  if (domaineAffichePlace(c.Etat) && !(c.DomaineCours & semaines).EstVide()) return true;
  return !(c.DomainePotentiel & semaines).EstVide();
}

// Writes the working flag straight into the record table.
void domaineAfficheEcrire(TNetBase* base, std::uint32_t cours, bool dansDomaine) {
  TNetGenre* t = TCours::Table(base);
  TypeCours c;
  if (t == nullptr || !TCours::Lire(base, cours, c)) return;
  const std::uint8_t valeur = dansDomaine ? 1 : 0;
  // An unchanged flag costs no write, which matters when every course of the base is gone through.
  if (c.DansDomaine == valeur) return;
  c.DansDomaine = valeur;
  // The guard keeps the table's position for the caller across the modification.
  TPositionGardee garde(t);
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);
}

}  // namespace

void InscrireFicheSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase, IFicheSemainesPropres* fiche) {
  auto& fiches = TFichesSemainesPropresContexte::Obtenir(contexte, &fichesSemainesPropresCle, numeroBase);
  // Null and already listed windows are ignored, so a window registered twice is called once and a
  // single withdrawal is enough.
  if (fiche != nullptr && std::find(fiches.begin(), fiches.end(), fiche) == fiches.end()) fiches.push_back(fiche);
}

void RetirerFicheSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase, IFicheSemainesPropres* fiche) {
  auto& fiches = TFichesSemainesPropresContexte::Obtenir(contexte, &fichesSemainesPropresCle, numeroBase);
  // Withdrawing a window that is not in the list leaves the list unchanged.
  fiches.erase(std::remove(fiches.begin(), fiches.end(), fiche), fiches.end());
}

std::vector<IFicheSemainesPropres*> FichesSemainesPropres(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The list is returned by value: a window that registers or withdraws while the caller walks the
  // copy does not invalidate the loop. The windows themselves are not owned.
  return TFichesSemainesPropresContexte::Obtenir(contexte, &fichesSemainesPropresCle, numeroBase);
}

void TInscriptionSemainesPropres::Inscrire(TContexteApplication& contexte, std::int32_t numeroBase) {
  // Any earlier registration is withdrawn first, so one object stands in at most one base's list.
  Retirer();
  InscrireFicheSemainesPropres(contexte, numeroBase, &Fiche);
  // The context is noted after the registration went through. If that call throws, the object
  // still counts as unregistered and its destructor has nothing to withdraw.
  Contexte = &contexte;
  NumeroBase = numeroBase;
}

void TInscriptionSemainesPropres::Retirer() {
  // A null context marks the unregistered state, which makes repeated calls harmless; the
  // destructor relies on it.
  if (Contexte != nullptr) RetirerFicheSemainesPropres(*Contexte, NumeroBase, &Fiche);
  Contexte = nullptr;
}

TDomaineAffiche& DomaineAffiche(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TDomainesAffichesContexte::Obtenir(contexte, &domaineAfficheCle, numeroBase);
}

namespace {
void domaineAfficheCloturees(TContexteApplication& contexte, std::int32_t numeroBase) {
  TDomaineAffiche& d = DomaineAffiche(contexte, numeroBase);
  ICalendriersAffiches* calendriers = ServicesRemplacement(contexte, numeroBase).Calendriers;
  // Without a calendars service no week is treated as closed.
  d.Cloturees = calendriers != nullptr ? calendriers->SemainesCloturees() : std::array<TypeDomaineHebdomadaire, 3>{};
}
}  // namespace

void ReinitialiserDomaineAffiche(TContexteApplication& contexte, std::int32_t numeroBase) {
  TDomaineAffiche& d = DomaineAffiche(contexte, numeroBase);
  // The per-calendar sets go back to the whole year here and are not reduced by the closed weeks
  // until CalculerDomainesDesCalendriers runs.
  d = TDomaineAffiche{};
  domaineAfficheCloturees(contexte, numeroBase);
}

void CalculerDomainesDesCalendriers(TContexteApplication& contexte, std::int32_t numeroBase) {
  TDomaineAffiche& d = DomaineAffiche(contexte, numeroBase);
  d.ParCalendrier = {};
  ICalendriersAffiches* calendriers = ServicesRemplacement(contexte, numeroBase).Calendriers;
  ICalendriersEmploiDuTemps* periodes = ServicesEmploiDuTemps(contexte, numeroBase).Calendriers;
  // At most two calendars are taken, because the arrays have three places and place 0 is kept for
  // resources without a calendar.
  const std::int32_t nombre = calendriers != nullptr ? std::min(calendriers->NombreCalendriers(), 2) : 0;
  TypeDomaineHebdomadaire communes;
  for (std::int32_t rang = 1; rang <= nombre; ++rang) {
    // With weeks 1 to 10 displayed, weeks 8 and 9 closed at rank 1 and 9 and 10 at rank 2, rank 1
    // keeps 1 to 7 and 10, and rank 2 keeps 1 to 8, before the cut to the calendar's periods.
    const TypeDomaineHebdomadaire ouvertes = d.Domaine - d.Cloturees[rang];
    d.ParCalendrier[rang] =
        periodes != nullptr ? periodes->DomaineDansPeriodes(calendriers->CalendrierDeRang(rang), ouvertes) : ouvertes;
    // The first calendar seeds the intersection. In the example above just week 9 is closed in
    // both, so rank 0 keeps 1 to 8 and 10; with a single calendar, rank 0 loses all the weeks
    // closed in it.
    communes = rang == 1 ? d.Cloturees[rang] : communes & d.Cloturees[rang];
  }
  d.ParCalendrier[0] = d.Domaine - communes;
  // A set of exactly the 52 weeks is left as it is; any smaller one is also limited to the weeks
  // of the school year.
  if (d.ParCalendrier[0] != TypeDomaineHebdomadaire::AnneeEntiere() && calendriers != nullptr)
    d.ParCalendrier[0] = d.ParCalendrier[0] & calendriers->SemainesDeLAnnee();
}

TypeDomaineHebdomadaire SemainesOuvertesPeriodeActive(TContexteApplication& contexte, std::int32_t numeroBase,
                                                      std::int32_t rang) {
  const TDomaineAffiche& d = DomaineAffiche(contexte, numeroBase);
  // The range is checked before the conversion, so a negative rank takes set 0 instead of becoming
  // a huge index.
  return d.ParCalendrier[static_cast<std::size_t>(rang >= 0 && rang <= 2 ? rang : 0)];
}

void RecalculerDansDomaineDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                  std::uint32_t periode) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TypeCours c;
  if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_EnseignementNormal) return;
  // A child hands over to its father: both the record and the number are replaced, so the siblings
  // and the father are judged again together. If no distinct, readable father is found, no flag is
  // written.
  if (c.Parente == PC_CoursFils) {
    const std::uint32_t pere = TCours::GetCoursPere(base, cours);
    if (pere == cours || !TCours::Lire(base, pere, c)) return;
    cours = pere;
  }
  ICalendriersAffiches* calendriers = ServicesRemplacement(contexte, numeroBase).Calendriers;
  TypeDomaineHebdomadaire semaines = DomaineAffiche(contexte, numeroBase).Domaine;
  // The displayed weeks serve as they are when there is no calendars service. With one, the
  // period's weeks replace them, and a period it does not know clears them.
  if (calendriers != nullptr && !calendriers->SemainesDePeriode(periode, semaines)) semaines = {};
  if (c.Parente == PC_CoursPere) {
    bool unFils = false;
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      TypeCours f;
      if (!TCours::Lire(base, fils, f)) continue;
      // Each child is judged on its own calendar, state and weeks, and its flag is written at
      // once.
      const bool dedans = domaineAfficheJuger(calendriers, f, periode, semaines);
      domaineAfficheEcrire(base, fils, dedans);
      unFils |= dedans;
    }
    // A placed father is in the domain as soon as one child is: children judged false, true, false
    // give true. A father that is not placed falls through and is judged on its own weeks.
    if (domaineAffichePlace(c.Etat)) {
      domaineAfficheEcrire(base, cours, unFils);
      return;
    }
  }
  domaineAfficheEcrire(base, cours, domaineAfficheJuger(calendriers, c, periode, semaines));
}

void RecalculerDansDomaineDuCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours) {
  RecalculerDansDomaineDuCours(contexte, numeroBase, cours, DomaineAffiche(contexte, numeroBase).PeriodeCourante);
}

void RecalculerDansDomaineDesCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t periode) {
  TNetGenre* t = TCours::Table(contexte.BaseExistante(numeroBase));
  if (t == nullptr || t->Curseur() == nullptr) return;
  // The numbers are listed first because the recomputation reads and writes the very table being
  // walked. A father with three children may be handled four times, with the same flags in the
  // end.
  std::vector<std::uint32_t> cours;
  {
    TPositionGardee garde(t);
    for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
      cours.push_back(TypeQo::ArticleCourant(t->Curseur()));
  }
  for (const std::uint32_t n : cours) RecalculerDansDomaineDuCours(contexte, numeroBase, n, periode);
}

void RecalculerDansDomaineDesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  RecalculerDansDomaineDesCours(contexte, numeroBase, DomaineAffiche(contexte, numeroBase).PeriodeCourante);
}

TypeDomaineHebdomadaire DomaineAfficheDeRessource(TContexteApplication& contexte, std::int32_t numeroBase,
                                                  std::uint8_t genre, std::uint32_t ressource) {
  ICalendriersAffiches* calendriers = ServicesRemplacement(contexte, numeroBase).Calendriers;
  std::int32_t rang = calendriers != nullptr ? calendriers->RangCalendrierDeRessource(genre, ressource) : 0;
  // A rank outside 0 to 2 is brought back to 0 before it serves as an index.
  if (rang < 0 || rang > 2) rang = 0;
  return DomaineAffiche(contexte, numeroBase).ParCalendrier[static_cast<std::size_t>(rang)];
}

void ActualiserApresChangementPeriode(TContexteApplication& contexte, std::int32_t numeroBase) {
  IAffichagesDomaine* affichages = ServicesRemplacement(contexte, numeroBase).Affichages;
  TNetBase* base = contexte.BaseExistante(numeroBase);
  // The resources are noted even when no display service is installed, which is why this stands
  // before the return on a null service.
  if (IRessourcesARafraichir* rafraichir = ServicesRelations(contexte, numeroBase).RessourcesARafraichir) {
    static constexpr const char* tables[NombreGenresRessources] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE",
                                                                   "SALLE"};
    for (std::uint8_t genre = 0; genre < NombreGenresRessources; ++genre) {
      TNetGenre* t = TableDuGenre(base, tables[genre]);
      if (t == nullptr || t->Curseur() == nullptr) continue;
      // The guard lives for one turn of the loop, so each table gets its position back before the
      // next one is walked.
      TPositionGardee garde(t);
      for (bool ok = TypeQo::Premier(t->Curseur(), 0); ok; ok = TypeQo::Suivant(t->Curseur(), 0))
        rafraichir->AjouterRessource(genre, TypeQo::ArticleCourant(t->Curseur()));
    }
  }
  if (affichages == nullptr) return;
  // The durations are marked stale before the displays are refreshed, so that the refresh does not
  // start from the old ones.
  affichages->MarquerDureesARecalculer();
  affichages->ExecuterRafraichissementEnAttente();
  const std::int32_t genre = affichages->GenreAffichageCourant();
  affichages->ActualiserAffichages(genre != 7);
  if (affichages->RafraichissementSupplementaire()) affichages->ActualiserAffichageCourant();
  const std::int32_t valeur = affichages->ValeurAffichageCourant();
  // An open course sheet is refreshed unless the kind is 7 or the value is 1, 2, 3 or 7: kind 2
  // with value 4 refreshes it, kind 2 with value 3 does not.
  if (affichages->FicheCoursAffichee() && genre != 7 && valeur != 1 && valeur != 2 && valeur != 3 && valeur != 7)
    affichages->ActualiserFicheCours();
}

void ActualiserApresChangementDomaine(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The sets computed next subtract these closed weeks, so they are read again first.
  domaineAfficheCloturees(contexte, numeroBase);
  CalculerDomainesDesCalendriers(contexte, numeroBase);
  RecalculerDansDomaineDesCours(contexte, numeroBase);
  IAffichagesDomaine* affichages = ServicesRemplacement(contexte, numeroBase).Affichages;
  if (affichages != nullptr) affichages->RedessinerZoneCourante();
  std::string titre;
  TraduireCle("WinAffDomainePatientezSurChangementDomaineAffichage", titre);
  ExecuterAvecPatienceDonnees(&contexte, titre, [&] { ActualiserApresChangementPeriode(contexte, numeroBase); });
}

void ActualiserApresChangementPeriodes(TContexteApplication& contexte, std::int32_t numeroBase, bool rederiver) {
  TServicesRemplacement& s = ServicesRemplacement(contexte, numeroBase);
  // Taken before anything changes, since the current period may be replaced below and the windows
  // must receive the earlier one.
  const std::uint32_t periodeAvant = DomaineAffiche(contexte, numeroBase).PeriodeCourante;
  // The windows with weeks of their own impose them again once the displays' weeks are known.
  auto reimposer = [&] {
    for (IFicheSemainesPropres* fiche : FichesSemainesPropres(contexte, numeroBase)) fiche->ReimposerSemaines(periodeAvant);
  };
  domaineAfficheCloturees(contexte, numeroBase);
  CalculerDomainesDesCalendriers(contexte, numeroBase);
  if (s.Calendriers != nullptr) s.Calendriers->RecalculerDonneesSemainesGrille();
  std::vector<std::uint32_t> notees;
  const std::uint32_t anneeComplete = s.Calendriers != nullptr ? s.Calendriers->PeriodeAnneeComplete() : 1;
  if (s.Affichages != nullptr) {
    // The plannings' periods are noted, then the plannings are put on the whole year while the
    // weeks are recomputed; the last step gives the noted periods back.
    notees = s.Affichages->PeriodesDesPlannings();
    if (!notees.empty()) s.Affichages->DonnerPeriodeAuxPlannings(anneeComplete);
  }
  if (rederiver) {
    TDomaineAffiche& d = DomaineAffiche(contexte, numeroBase);
    // When the whole year is displayed there is nothing to derive, and the current period stays as
    // it is.
    if (d.Domaine != TypeDomaineHebdomadaire::AnneeEntiere()) {
      TypeDomaineHebdomadaire semaines;
      if (s.Calendriers != nullptr && s.Calendriers->SemainesDePeriode(d.PeriodeCourante, semaines)) {
        d.Domaine = semaines;
      } else {
        // The current period no longer gives weeks, so the year's period takes its place. The
        // displayed weeks are set to 1 to 52 first, then handed to the calendars service to be
        // filled with that period's own weeks.
        d.PeriodeCourante = anneeComplete;
        d.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
        if (s.Calendriers != nullptr) (void)s.Calendriers->SemainesDePeriode(anneeComplete, d.Domaine);
      }
    }
    // The windows come after the new weeks are set, which would otherwise overwrite theirs, and
    // before the refresh, which must show the imposed ones.
    reimposer();
    ActualiserApresChangementDomaine(contexte, numeroBase);
  } else {
    // Here the displayed weeks and the courses' flags are left alone; the current zone is simply
    // redrawn.
    reimposer();
    if (s.Affichages != nullptr) s.Affichages->RedessinerZoneCourante();
  }
  if (s.Affichages != nullptr && !notees.empty()) s.Affichages->DonnerPeriodeAuxPlannings(notees);
}

}  // namespace brevanor
