// The period orders and procedures that work with calendars and alternations: the periods of
// a calendar (trimesters or semesters), the alternation of a period, the weeks of a period
// with its alternations, a period taken out of or replaced in a calendar. Each runs as one
// order: the order path's transaction undoes the whole of it when a step fails.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Calendrier.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PaysLogiciel.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/PeriodesInterne.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TDomPcal = TypeDomaineHebdomadaire;
using TRelPcal = TypeRelationAlternancePeriodeCalendrier;
using TCorpsPcal = std::function<void(TOrdreDBReseauModal*)>;

// The last week a trimester or a semester may take.
constexpr std::int32_t pcalDerniereSemaine = 55;
// The default colours of the trimesters and semesters.
constexpr std::array<std::uint32_t, 3> pcalCouleursTrimestres{0x00FF00, 0xCC66FF, 0xFF9933};
constexpr std::array<std::uint32_t, 2> pcalCouleursSemestres{0xFFCCFF, 0xFFFFCC};

std::string pcalTexte(const std::string& cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

std::uint32_t pcalVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  return r != nullptr ? r->AlternanceVide() : 0;
}

// An order built for a step (nil: the step is refused under code and element), its parameters
// set, run in place on record N (a unit order) or as it is; its refusal raised.
void pcalExecuter(TOrdreDBReseauModal* ordre, std::uint32_t numero, const TCorpsPcal& parametres, std::uint32_t code,
                  std::uint32_t element) {
  if (ordre == nullptr) LeverErreurParCode(code, element);
  if (parametres) parametres(ordre);
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(ordre)) {
    u->ExecuterEnLocalSur(numero);
    return;
  }
  ordre->ExecuterEnLocal();
}

std::uint32_t pcalCreer(TOrdreDBReseauModal* ordre, const TCorpsPcal& parametres, std::uint32_t code,
                        std::uint32_t element) {
  auto* c = dynamic_cast<TOrdreDBReseauCreation*>(ordre);
  if (c == nullptr) {
    if (ordre != nullptr) ordre->Free();
    LeverErreurParCode(code, element);
  }
  if (parametres) parametres(c);
  return c->ExecuterEnLocal(0);
}

void pcalModifierPeriode(TOrdreDBReseauModal* o, const char* classe, std::uint32_t periode, const TCorpsPcal& valeur) {
  pcalExecuter(OrdrePeriode(o->Base(), classe, o->GetMode()), periode, valeur, 4, periode);
}

void pcalModifierAlternance(TOrdreDBReseauModal* o, const char* classe, std::uint32_t alternance,
                            const TCorpsPcal& valeur) {
  pcalExecuter(OrdreAlternance(o->Base(), classe, o->GetMode(), alternance), alternance, valeur, 4, alternance);
}

void pcalDomaineAlternance(TOrdreDBReseauModal* o, std::uint32_t alternance, const TDomPcal& semaines) {
  pcalModifierAlternance(o, "TOrdreModifierDomaineAlternanceAlternance", alternance,
                         [&](TOrdreDBReseauModal* m) { m->SetInt64(0, TMethodesDomaine::VersInt64(semaines)); });
}

void pcalChoixAlternance(TOrdreDBReseauModal* o, std::uint32_t alternance, std::uint8_t choix) {
  pcalModifierAlternance(o, "TOrdreModifierChoixFrequenceAlternance", alternance,
                         [&](TOrdreDBReseauModal* m) { m->SetCardinal(0, choix); });
}

std::uint32_t pcalCreerRelation(TOrdreDBReseauModal* o, std::uint32_t alternance, std::uint32_t periode,
                                std::uint32_t calendrier) {
  return pcalCreer(OrdreCreerRelationAlternancePeriodeCalendrier(o->Base(), alternance, periode, calendrier,
                                                                 o->GetMode()),
                   {}, 5, periode);
}

void pcalSupprimerRelation(TOrdreDBReseauModal* o, std::uint32_t relation) {
  pcalExecuter(OrdreRelationAlternancePeriodeCalendrier(o->Base(), "TOrdreSupprimerRelationAlternancePeriodeCalendrier",
                                                        o->GetMode()),
               relation, [](TOrdreDBReseauModal* s) { s->SetBooleen(0, false); }, 9, relation);
}

void pcalSupprimerRelations(TOrdreDBReseauModal* o, const std::vector<std::uint32_t>& relations,
                            std::uint32_t element) {
  if (relations.empty()) return;
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  for (std::uint32_t r : relations) (void)tableau->Ajouter(r);
  pcalExecuter(OrdreRelationAlternancePeriodeCalendrier(
                   o->Base(), "TOrdreSupprimerTableauDeRelationsAlternancePeriodeCalendrier", o->GetMode(),
                   tableau.get()),
               0, {}, 9, element);
}

TRelPcal pcalRelation(TNetBase* base, std::uint32_t relation) {
  TRelPcal r{};
  TNetGenre* t = TableRelationsAlternancePeriodeCalendrier(base);
  if (t != nullptr && t->Curseur() != nullptr) (void)TypeQo::LireArticle(t->Curseur(), relation, &r);
  return r;
}

// The union of the weeks of the periods tied to alternation A in calendar K; period P counts
// with the weeks given instead of its own when `autre` is set.
TDomPcal pcalDomaineDansCalendrier(TNetBase* base, std::uint32_t alternance, std::uint32_t calendrier,
                               std::uint32_t periode = 0, const TDomPcal* autre = nullptr) {
  TDomPcal u{};
  for (std::uint32_t r : RelationsDAlternance(base, alternance)) {
    const TRelPcal rel = pcalRelation(base, r);
    if (rel.NumeroCalendrier != calendrier) continue;
    u = u | (autre != nullptr && rel.NumeroPeriode == periode ? *autre : TPeriode::GetDomaine(base, rel.NumeroPeriode));
  }
  return u;
}

// The counted weeks of a set: its weeks but the holiday weeks.
std::int32_t pcalComptees(const TDomPcal& semaines, const TDomPcal& feriees) { return (semaines - feriees).Compter(); }

// Weeks debut .. debut + initiales - 1, then the following weeks one by one until `longueur`
// of them count, never past week 55; `suivante` is then the first week after.
TDomPcal pcalCroitre(std::int32_t debut, std::int32_t initiales, std::int32_t longueur, const TDomPcal& feriees,
                 std::int32_t& suivante) {
  TDomPcal d{};
  std::int32_t w = debut;
  for (; w < debut + initiales && w <= pcalDerniereSemaine; ++w) d.Inclure(w);
  while (pcalComptees(d, feriees) < longueur && w <= pcalDerniereSemaine) d.Inclure(w++);
  suivante = w;
  return d;
}

// CreerOuAdapterAlternance: the alternation of that code gets the frequency choice (with the
// update of its relations: the weeks, and the relations whose period has other weeks go, its
// courses of that calendar losing it); else it is created. Its number.
std::uint32_t pcalCreerOuAdapterAlternance(TOrdreDBReseauModal* o, const std::string& code, std::uint32_t numerateur,
                                           bool avecRelations, const TDomPcal& semaines, std::uint8_t choix) {
  TNetBase* base = o->Base();
  const std::uint32_t a = TAlternance::NumeroDeCode(base, code);
  if (a == 0)
    return pcalCreer(OrdreCreerAlternance(base, code, o->GetMode(), semaines, choix, numerateur), {}, 5, NumeroAucun);
  pcalChoixAlternance(o, a, choix);
  if (!avecRelations) return a;
  pcalDomaineAlternance(o, a, semaines);
  const std::uint32_t vide = pcalVide(base);
  bool encore = true;
  std::set<std::uint32_t> vues;
  while (encore) {
    encore = false;
    for (std::uint32_t r : RelationsDAlternance(base, a)) {
      if (!vues.insert(r).second) continue;
      const TRelPcal rel = pcalRelation(base, r);
      const TDomPcal dp = TPeriode::GetDomaine(base, rel.NumeroPeriode);
      if (dp == TAlternance::Semaines(base, a)) continue;
      pcalSupprimerRelation(o, r);
      ReporterAlternanceSurCours(base, rel.NumeroCalendrier, dp, a, o->GetMode(), vide);
      encore = true;
      break;
    }
  }
  return a;
}

// CreerOuAdapterPeriode: the period of those weeks and that label gets the abbreviation,
// colour and root label; else it is created (tied to the calendar by the empty alternation)
// with them, not closed. Its number.
std::uint32_t pcalCreerOuAdapterPeriode(TOrdreDBReseauModal* o, const std::string& libelle, const TDomPcal& semaines,
                                        const std::string& racine, std::uint32_t couleur,
                                        const std::string& abreviation, std::uint32_t calendrier) {
  TNetBase* base = o->Base();
  std::uint32_t p = 0;
  {
    TPositionGardee garde(TablePeriodes(base));
    if (TPeriode::ChercherParDomaineEtLibelle(base, semaines, libelle))
      p = TypeQo::ArticleCourant(TablePeriodes(base)->Curseur());
  }
  const bool nouvelle = p == 0;
  if (nouvelle)
    p = pcalCreer(OrdrePeriode(base, "TOrdreCreerPeriode", o->GetMode()),
                  [&](TOrdreDBReseauModal* c) {
                    c->SetChaine(0, libelle);
                    c->SetInt64(1, TMethodesDomaine::VersInt64(semaines));
                    c->SetCardinal(2, calendrier);
                  },
                  5, NumeroAucun);
  pcalModifierPeriode(o, "TOrdreModifierAbreviationPeriode", p, [&](TOrdreDBReseauModal* m) { m->SetChaine(0, abreviation); });
  pcalModifierPeriode(o, "TOrdreModifierCouleurPeriode", p, [&](TOrdreDBReseauModal* m) { m->SetCardinal(0, couleur); });
  pcalModifierPeriode(o, "TOrdreModifierLibelleRacinePeriode", p, [&](TOrdreDBReseauModal* m) { m->SetChaine(0, racine); });
  if (nouvelle)
    pcalModifierPeriode(o, "TOrdreModifierEstClotureePeriode", p, [](TOrdreDBReseauModal* m) { m->SetCardinal(0, 0); });
  return p;
}

// LierAlternancePeriode: the period is tied to the calendar by the empty alternation, then
// takes the alternation.
void pcalLier(TOrdreDBReseauModal* o, std::uint32_t alternance, std::uint32_t periode, std::uint32_t calendrier) {
  TNetBase* base = o->Base();
  const std::uint32_t vide = pcalVide(base);
  if (ChercherRelationAlternancePeriodeCalendrier(base, vide, periode, calendrier) == 0)
    (void)pcalCreerRelation(o, vide, periode, calendrier);
  pcalModifierPeriode(o, "TOrdreModifierAlternancePeriode", periode,
                      [&](TOrdreDBReseauModal* m) { m->SetCardinal(0, alternance); });
}

// The alternation of period P in calendar K: the only one tied to them (the empty alternation
// left aside when it is not alone); with several, the every-week alternation for the
// whole-year period without calendar; otherwise none.
std::uint32_t pcalAlternanceDansCalendrier(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  std::set<std::uint32_t> liees;
  for (std::uint32_t r : RelationsDeCalendrierEtPeriode(base, calendrier, periode))
    liees.insert(pcalRelation(base, r).NumeroAlternance);
  if (liees.size() > 1) liees.erase(pcalVide(base));
  if (liees.size() == 1) return *liees.begin();
  if (!liees.empty() && calendrier == 0 && TPeriode::EstAnneeComplete(base, periode))
    return TAlternance::NumeroDeCode(base, pcalTexte("WinAlternanceH"));
  return AucuneAlternancePeriode;
}

// The new alternation N of period P in every calendar that holds it.
void pcalChangerAlternance(TOrdreDBReseauModal* o, std::uint32_t periode, std::uint32_t n) {
  TNetBase* base = o->Base();
  TPositionGardee gardeAlternances(TAlternance::Table(base));
  TPositionGardee gardeRelations(TableRelationsAlternancePeriodeCalendrier(base));
  const std::uint32_t vide = pcalVide(base);
  const TDomPcal d = TPeriode::GetDomaine(base, periode);
  const std::uint32_t nombre = TCalendrier::Nombre(base);
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    const std::uint32_t k = TCalendrier::NumeroDeRang(base, rang);
    if (k == 0 || !TPeriode::ExisteRelation(base, periode, k)) continue;
    const std::uint32_t ancienne = pcalAlternanceDansCalendrier(base, periode, k);
    if (n == ancienne) continue;
    if (ancienne != vide && TAlternance::Existe(base, ancienne)) {
      const std::uint32_t r = ChercherRelationAlternancePeriodeCalendrier(base, ancienne, periode, k);
      if (r != 0 && TAlternance::Semaines(base, ancienne) == d) pcalSupprimerRelation(o, r);
      pcalExecuter(OrdreAlternance(base, "TOrdreReinitialiserAlternanceAnnuelleSiNecessaire", o->GetMode(), ancienne),
                   ancienne, {}, 4, periode);
    }
    // The courses bound to the old alternation when it is a built-in fortnight one.
    if (base->Contexte() != nullptr)
      if (IFacadeEmploiDuTemps* f = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade)
        f->ActualiserCoursAlternanceFrequence(base, o->GetMode(), ancienne);
    if (n != vide) {
      // N leaves the calendars where its periods do not cover exactly these weeks.
      bool encore = true;
      while (encore) {
        encore = false;
        for (std::uint32_t r : RelationsDAlternance(base, n)) {
          const TRelPcal rel = pcalRelation(base, r);
          if (pcalDomaineDansCalendrier(base, n, rel.NumeroCalendrier) == d) continue;
          const TDomPcal semaines = TAlternance::Semaines(base, n);
          pcalSupprimerRelation(o, r);
          ReporterAlternanceSurCours(base, rel.NumeroCalendrier, semaines, n, o->GetMode(), vide);
          encore = true;
          break;
        }
      }
      if (TAlternance::Existe(base, n)) {
        if (TAlternance::Semaines(base, n) != d) pcalDomaineAlternance(o, n, d);
        pcalChoixAlternance(o, n, FrequenceChaqueSemaine);
        if (ChercherRelationAlternancePeriodeCalendrier(base, n, periode, k) == 0)
          (void)pcalCreerRelation(o, n, periode, k);
      }
    }
    ReporterAlternanceSurCours(base, k, d, ancienne, o->GetMode(), n);
  }
}

// The grid's school year: its number of weeks A, the week C of its last day, its holidays.
struct TAnneePeriodes {
  std::uint32_t A = 0;
  std::int32_t C = 0;
  TDomPcal Feriees{};
};

TAnneePeriodes pcalAnnee(TNetBase* base) {
  const TGrilleSemaine g = GrilleDeBase(base);
  TAnneePeriodes an;
  an.A = g.NombreSemaines;
  an.Feriees = g.SemainesFeriees;
  an.C = std::isfinite(g.DebutAnnee) && std::isfinite(g.FinAnnee) && std::fabs(g.FinAnnee - g.DebutAnnee) < 1.0e6
             ? TMethodesCalendrier::NumeroSemaine(false, g.FinAnnee, g.DebutAnnee)
             : DerniereSemaineAnnee;
  an.C = std::clamp(an.C, 0, pcalDerniereSemaine);
  return an;
}

std::string pcalCle(const char* racine, std::size_t k) { return pcalTexte(std::string(racine) + std::to_string(k)); }

void pcalTrimestres(TOrdreDBReseauModal* o, std::uint32_t calendrier, const TAnneePeriodes& an) {
  const std::int32_t t = pcalComptees(TDomPcal::Intervalle(1, an.C), an.Feriees);
  std::int32_t l1 = CodePaysLogiciel() == 1 ? 14 : 12;
  std::int32_t l2 = l1;
  if (l1 >= t || l1 + l2 >= t) l1 = l2 = t / 3;
  std::int32_t suivante = 1;
  std::array<TDomPcal, 3> trimestres{};
  trimestres[0] = pcalCroitre(1, l1 - 1, l1, an.Feriees, suivante);
  trimestres[1] = pcalCroitre(suivante, l2, l2, an.Feriees, suivante);
  trimestres[2] = TDomPcal::Intervalle(suivante, an.C);
  const std::array<std::uint32_t, 3> numerateurs{(an.A + 2) / 3, (an.A + 1) / 3, an.A / 3};
  std::array<std::uint32_t, 3> periodes{};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::uint32_t a = pcalCreerOuAdapterAlternance(o, pcalCle("WinAlternanceT", k + 1), numerateurs[k], false,
                                                         trimestres[k], FrequenceChaqueSemaine);
    const std::string libelle = pcalCle("WinPeriodeTrimestre", k + 1);
    periodes[k] = pcalCreerOuAdapterPeriode(o, libelle, trimestres[k], libelle, pcalCouleursTrimestres[k],
                                            pcalCle("WinPeriodeT", k + 1), calendrier);
    pcalLier(o, a, periodes[k], calendrier);
  }
  struct TPaire {
    const char* Cle;
    std::size_t I, J;
  };
  for (const TPaire& p : {TPaire{"WinAlternanceT12", 0, 1}, TPaire{"WinAlternanceT13", 0, 2},
                          TPaire{"WinAlternanceT23", 1, 2}}) {
    const std::uint32_t a =
        pcalCreerOuAdapterAlternance(o, pcalTexte(p.Cle), numerateurs[p.I] + numerateurs[p.J], true,
                                     trimestres[p.I] | trimestres[p.J], FrequenceChaqueSemaine);
    for (std::size_t k : {p.I, p.J})
      if (ChercherRelationAlternancePeriodeCalendrier(o->Base(), a, periodes[k], calendrier) == 0)
        (void)pcalCreerRelation(o, a, periodes[k], calendrier);
    // Its relations adapted again have taken its weeks from what was left of them.
    if (TAlternance::Semaines(o->Base(), a) != (trimestres[p.I] | trimestres[p.J]))
      pcalDomaineAlternance(o, a, trimestres[p.I] | trimestres[p.J]);
  }
}

void pcalSemestres(TOrdreDBReseauModal* o, std::uint32_t calendrier, const TAnneePeriodes& an) {
  const std::int32_t t = pcalComptees(TDomPcal::Intervalle(1, an.C), an.Feriees);
  std::int32_t l = CodePaysLogiciel() == 1 ? 20 : 18;
  if (l >= t) l = t / 2;
  std::int32_t suivante = 1;
  std::array<TDomPcal, 2> semestres{};
  semestres[0] = pcalCroitre(1, l, l, an.Feriees, suivante);
  semestres[1] = TDomPcal::Intervalle(suivante, an.C);
  const std::array<std::uint32_t, 2> numerateurs{(an.A + 1) / 2, an.A / 2};
  for (std::size_t s = 0; s < 2; ++s) {
    const std::uint32_t a = pcalCreerOuAdapterAlternance(o, pcalCle("WinAlternanceS", s + 1), numerateurs[s], false,
                                                         semestres[s], FrequenceChaqueSemaine);
    const std::string libelle = pcalCle("WinPeriodeSemestre", s + 1);
    const std::uint32_t p = pcalCreerOuAdapterPeriode(o, libelle, semestres[s], libelle, pcalCouleursSemestres[s],
                                                      pcalCle("WinPeriodeS", s + 1), calendrier);
    pcalLier(o, a, p, calendrier);
  }
}

// The run test of a kept relation: at both ends of each run of U the old and the new weeks
// agree, and so do the weeks just outside the run when the end lies in both.
bool pcalBoutsIdentiques(TDomPcal u, const TDomPcal& ancien, const TDomPcal& nouveau) {
  const auto dans = [](const TDomPcal& d, std::int32_t s) { return s <= pcalDerniereSemaine && d.Contient(s); };
  const auto bout = [&](std::int32_t s, std::int32_t voisine) {
    if (dans(ancien, s) != dans(nouveau, s)) return false;
    return !(dans(ancien, s) && dans(nouveau, s)) || dans(ancien, voisine) == dans(nouveau, voisine);
  };
  for (;;) {
    const TypeIntervalleSemaines run = TMethodesDomaine::PremierIntervalle(u);
    if (run.Premiere == 0) return true;
    if (!bout(run.Premiere, run.Premiere - 1) || !bout(run.Derniere, run.Derniere + 1)) return false;
    u = u - TDomPcal::Intervalle(run.Premiere, run.Derniere);
  }
}

// The steps of the change of a period's weeks with its alternations (the period is changed
// first).
void pcalDomaineEtAlternances(TOrdreDBReseauModal* o, std::uint32_t periode, const TDomPcal& nouveau) {
  TNetBase* base = o->Base();
  TPositionGardee gardeCalendriers(TCalendrier::Table(base));
  TPositionGardee gardeRelations(TableRelationsAlternancePeriodeCalendrier(base));
  TPositionGardee gardeAlternances(TAlternance::Table(base));
  const TDomPcal ancien = TPeriode::GetDomaine(base, periode);
  pcalModifierPeriode(o, "TOrdreModifierDomainePeriode", periode,
                      [&](TOrdreDBReseauModal* m) { m->SetInt64(0, TMethodesDomaine::VersInt64(nouveau)); });
  const std::uint32_t vide = pcalVide(base);
  std::set<std::uint32_t> vues;
  bool encore = true;
  while (encore) {
    encore = false;
    for (std::uint32_t r : RelationsDePeriode(base, periode)) {
      if (!vues.insert(r).second) continue;
      const TRelPcal rel = pcalRelation(base, r);
      const std::uint32_t a = rel.NumeroAlternance;
      if (a == vide || !TAlternance::Existe(base, a)) continue;
      const std::uint32_t k = rel.NumeroCalendrier;
      const TDomPcal u = pcalDomaineDansCalendrier(base, a, k, periode, &ancien);
      const TDomPcal w = TAlternance::Semaines(base, a);
      if ((nouveau - u).EstVide() && pcalBoutsIdentiques(u, ancien, nouveau)) continue;
      TypeCalendrier cal;
      const std::uint32_t drapeau = TCalendrier::LireArticle(base, k, cal) ? cal.Rang : 0;
      const std::uint32_t autre = TCalendrier::NumeroDeRang(base, (drapeau & 1) != 0 ? 2 : 1);
      const bool lieeAutre = autre != 0 && NombreRelationsAlternanceCalendrier(base, a, autre) != 0;
      if (lieeAutre) {
        pcalSupprimerRelation(o, r);
        ReporterAlternanceSurCours(base, k, w, a, o->GetMode(), vide);
        encore = true;
        break;
      }
      pcalDomaineAlternance(o, a, nouveau | (w - ancien));
    }
  }
}

// A period taken out of a calendar: deleted when it belongs to no other, else its relations
// with the calendar go.
void pcalRetirer(TOrdreDBReseauModal* o, std::uint32_t periode, std::uint32_t calendrier) {
  TNetBase* base = o->Base();
  if (!TPeriode::ExisteRelation(base, periode, calendrier)) return;
  const std::vector<std::uint32_t> calendriers = TPeriode::CalendriersDeLaPeriode(base, periode);
  if (calendriers.size() == 1 && calendriers.front() == calendrier) {
    pcalExecuter(OrdrePeriode(base, "TOrdreSupprimerPeriode", o->GetMode()), periode,
                 [](TOrdreDBReseauModal* s) { s->SetBooleen(0, false); }, 9, periode);
    return;
  }
  pcalSupprimerRelations(o, RelationsDeCalendrierEtPeriode(base, calendrier, periode), periode);
}

void pcalRemplacer(TOrdreDBReseauModal* o, std::uint32_t ancienne, std::uint32_t calendrier, std::uint32_t nouvelle) {
  TNetBase* base = o->Base();
  if (!TPeriode::Existe(base, ancienne)) LeverErreurParCode(3, ancienne);
  if (!TPeriode::Existe(base, nouvelle)) LeverErreurParCode(3, nouvelle);
  const std::uint32_t vide = pcalVide(base);
  const std::vector<std::uint32_t> relations = RelationsDeCalendrierEtPeriode(base, calendrier, ancienne);
  if (!relations.empty()) {
    TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
    for (std::uint32_t r : relations) (void)tableau->Ajouter(r);
    pcalExecuter(OrdreRelationAlternancePeriodeCalendrier(
                     base, "TOrdreModifierPeriodeTableauRelationsAlternancePeriodeCalendrier", o->GetMode(),
                     tableau.get()),
                 0, [&](TOrdreDBReseauModal* m) { m->SetCardinal(0, nouvelle); }, 4, ancienne);
  }
  if (ChercherRelationAlternancePeriodeCalendrier(base, vide, ancienne, calendrier) == 0)
    (void)pcalCreerRelation(o, vide, ancienne, calendrier);
  pcalRetirer(o, ancienne, calendrier);
  if (ChercherRelationAlternancePeriodeCalendrier(base, vide, nouvelle, calendrier) == 0)
    (void)pcalCreerRelation(o, vide, nouvelle, calendrier);
}

}  // namespace

// The steps of a procedure as one order of the period table: one transaction of the order
// path, undone whole when a step fails. Made by the procedures only; it never travels.
class TEtapesPeriode : public TOrdreDBReseauModal {
  BV_CLASSE(TEtapesPeriode)

 public:
  TEtapesPeriode() = default;
  TEtapesPeriode(TNetQo* table, std::uint8_t mode, std::uint32_t code, std::uint32_t element,
                 std::function<void(TOrdreDBReseauModal*)> corps)
      : TOrdreDBReseauModal(table, mode), Code(code), Element(element), Corps(std::move(corps)) {}
  TResultat* Traiter() override {
    return TraiterForme(ModulePeriode, Code, Element, [this] {
      if (Corps) Corps(this);
    });
  }

 private:
  std::uint32_t Code = 4, Element = NumeroAucun;
  std::function<void(TOrdreDBReseauModal*)> Corps;
};

BV_DEFINIR_CLASSE(TEtapesPeriode, TOrdreDBReseauModal)

namespace {
bool pcalEtapes(TNetBase* base, std::uint8_t mode, std::uint32_t code, std::uint32_t element, TCorpsPcal corps,
                TResultatParCode** resultat) {
  TNetGenre* t = TablePeriodes(base);
  if (t == nullptr || t->Curseur() == nullptr) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModulePeriode, 3, element);
    return false;
  }
  return ExecuterOrdreGenre(Creer<TEtapesPeriode>(t, mode, code, element, std::move(corps)), resultat);
}
}  // namespace

TResultat* TraiterCreerPeriodesPourCalendrier(TOrdreDBReseauModal* o) {
  const std::uint32_t modele = o->GetCardinal(0);
  const std::uint32_t calendrier = o->GetCardinal(1);
  return o->TraiterForme(ModulePeriode, 5, NumeroAucun, [&] {
    if (calendrier != 0 && !TCalendrier::Existe(o->Base(), calendrier)) LeverErreurParCode(11, calendrier);
    if (!o->AvecEcriture() || modele > MC_Semestriel) return;
    const TAnneePeriodes an = pcalAnnee(o->Base());
    if (modele == MC_Trimestriel)
      pcalTrimestres(o, calendrier, an);
    else
      pcalSemestres(o, calendrier, an);
  });
}

TResultat* TraiterCreerPeriodeDansCalendrier(TOrdreDBReseauModal* o, std::int32_t indiceCalendrier) {
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  TResultat* r = creation->TraiterSelonForme();
  if (r != nullptr && r->EstErreur()) return r;
  const std::uint32_t calendrier = o->GetCardinal(indiceCalendrier);
  const std::uint32_t cree = creation->GetNumeroCree();
  if (calendrier == 0 || cree == 0 || !o->AvecEcriture()) return r;
  TResultat* lien = o->TraiterForme(ModulePeriode, 5, NumeroAucun,
                                    [&] { (void)pcalCreerRelation(o, pcalVide(o->Base()), cree, calendrier); });
  return lien != nullptr ? lien : r;
}

TResultat* TraiterModifierAlternancePeriode(TOrdreDBReseauModal* o) {
  const std::uint32_t cible = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t n = o->GetCardinal(0);
  return o->TraiterForme(ModulePeriode, 4, cible, [&] {
    TNetBase* base = o->Base();
    if (o->GetErreurConversion() || (n != 0 && !TAlternance::Existe(base, n))) LeverErreurParCode(11, n);
    if (!TPeriode::Existe(base, cible)) LeverErreurParCode(3, cible);
    if (TPeriode::EstAnneeComplete(base, cible)) LeverErreurParCode(8, cible);
    if (o->AvecEcriture()) pcalChangerAlternance(o, cible, n);
  });
}

void ReporterAlternanceSurCours(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                std::uint32_t ancienne, std::uint8_t mode, std::uint32_t nouvelle) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr || base->Contexte() == nullptr) return;
  std::vector<std::uint32_t> cours;
  const std::uint32_t nombre = t->NombreArticles();
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeCours c;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 1, p, &c);
    if (n != 0 && c.StatutCours == 0 && c.Calendrier == calendrier && c.DomainePotentiel == semaines &&
        c.Alternance == ancienne)
      cours.push_back(n);
  }
  if (cours.empty()) return;
  IFacadeEmploiDuTemps* facade = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Facade;
  if (facade == nullptr) return;
  for (std::uint32_t c : cours)
    (void)facade->ModifierAlternanceUnCours(mode, c, nouvelle, TypeDomaineHebdomadaire::AnneeEntiere());  // refusals ignored
}

std::uint32_t AlternanceDePeriodeDansCalendrier(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier) {
  return pcalAlternanceDansCalendrier(base, periode, calendrier);
}

bool CreerPeriodesPourCalendrier(TNetBase* base, std::uint8_t modele, std::uint32_t calendrier,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreCreerPeriodesPourCalendrier", mode);
  if (o != nullptr) {
    o->SetCardinal(0, modele);
    o->SetCardinal(1, calendrier);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool ModifierAlternancePeriode(TNetBase* base, std::uint32_t periode, std::uint32_t alternance,
                               TResultatParCode** resultat, std::uint8_t mode) {
  auto* o = static_cast<TOrdreDBReseauUnitaire*>(OrdrePeriode(base, "TOrdreModifierAlternancePeriode", mode));
  if (o != nullptr) {
    o->SetNumeroCible(periode);
    o->SetCardinal(0, alternance);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool ModifierDomainePeriodeEtAlternances(TNetBase* base, std::uint32_t periode,
                                         const TypeDomaineHebdomadaire& semaines, std::uint8_t mode,
                                         TResultatParCode** resultat) {
  return pcalEtapes(
      base, mode, 4, periode,
      [periode, semaines](TOrdreDBReseauModal* o) { pcalDomaineEtAlternances(o, periode, semaines); }, resultat);
}

bool RetirerPeriodeDuCalendrier(TNetBase* base, std::uint32_t periode, std::uint32_t calendrier, std::uint8_t mode,
                                TResultatParCode** resultat) {
  return pcalEtapes(
      base, mode, 9, periode, [periode, calendrier](TOrdreDBReseauModal* o) { pcalRetirer(o, periode, calendrier); },
      resultat);
}

bool RemplacerPeriodeDansCalendrier(TNetBase* base, std::uint32_t ancienne, std::uint32_t calendrier,
                                    std::uint32_t nouvelle, std::uint8_t mode, TResultatParCode** resultat) {
  return pcalEtapes(
      base, mode, 4, ancienne,
      [ancienne, calendrier, nouvelle](TOrdreDBReseauModal* o) { pcalRemplacer(o, ancienne, calendrier, nouvelle); },
      resultat);
}

}  // namespace brevanor
