#include "model/reference/year/DomainesAnnee.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/courses/Calendriers.h"
#include "model/settings/ReglagesBase.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TDom = TypeDomaineHebdomadaire;

// Weeks first..last held to 1..52; empty when reversed.
TDom domainesIntervalle(std::int32_t premiere, std::int32_t derniere) {
  premiere = std::max(premiere, PremiereSemaineAnnee);
  derniere = std::min(derniere, DerniereSemaineAnnee);
  return premiere <= derniere ? TDom::Intervalle(premiere, derniere) : TDom{};
}

void domainesInclure(TDom& d, std::int32_t semaine) {
  if (semaine >= PremiereSemaineAnnee && semaine <= DerniereSemaineAnnee) d.Inclure(semaine);
}

// The last week a fortnight's set holds: a year lengthened past week 52 keeps its new weeks
// in its fortnights, up to the last week a week set holds.
constexpr std::int32_t domainesDerniereQuinzaine = TDom::NombreBits - 1;

void domainesInclureQuinzaine(TDom& d, std::int32_t semaine) {
  if (semaine >= PremiereSemaineAnnee && semaine <= domainesDerniereQuinzaine) d.Inclure(semaine);
}

// Weeks first..last given to Q1 and Q2 in turn, starting with Q1 when asked.
void domainesAlterner(TQuinzaines& q, std::int32_t premiere, std::int32_t derniere, bool q1) {
  premiere = std::max(premiere, PremiereSemaineAnnee);
  derniere = std::min(derniere, domainesDerniereQuinzaine);
  for (std::int32_t s = premiere; s <= derniere; ++s, q1 = !q1) domainesInclureQuinzaine(q1 ? q.Q1 : q.Q2, s);
}

using TParametresEvaluationEtat = TEtatsParBase<TParametresEvaluation>;
const char parametresEvaluationCle = 0;

}  // namespace

std::int32_t NombreSemainesComptees(const TDom& semaines, const TDom& feriees) {
  return TMethodesDomaine::NombreSemaines(semaines - feriees);
}

std::int32_t NombreSemainesComptees(TNetBase* base, const TDom& semaines) {
  return NombreSemainesComptees(semaines, GrilleDeBase(base).SemainesFeriees);
}

double ProportionSemaines(const TDom& a, const TDom& b, const TDom& feriees) {
  const std::int32_t n = NombreSemainesComptees(a, feriees);
  return n == 0 ? 0.0 : static_cast<double>(NombreSemainesComptees(a & b, feriees)) / n;
}

bool DecalerDomaine(TDom& s, std::int32_t n, std::int32_t v, bool prolonger, std::int32_t k) {
  if (s == TDom::AnneeEntiere()) return true;
  if (k >= 1 && s == domainesIntervalle(1, k)) {
    s = domainesIntervalle(1, v - n);
    return true;
  }
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(s), derniere = TMethodesDomaine::DerniereSemaine(s);
  if (n >= derniere || v < premiere) {
    s = {};
    return false;
  }
  TDom r{};
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (s.Contient(w) && w - n >= 1 && w - n <= v - n) domainesInclure(r, w - n);
  if (prolonger) {
    if (n < 0 && premiere == 1) r = r | domainesIntervalle(1, -n);
    if (k < v && derniere == k) r = r | domainesIntervalle(k - n, v - n);
  }
  s = r;
  return true;
}

TQuinzaines DecalerQuinzaines(std::int32_t d, std::int32_t v, std::int32_t k, const TDom& feriees, const TDom& q1,
                              const TDom& q2) {
  TQuinzaines q;
  q.Semaines = TDom::AnneeEntiere() - feriees;
  const std::int32_t c = d - 1;
  if (c < 0) {
    const std::int32_t m = 1 - d;
    const std::int32_t p1 = TMethodesDomaine::PremiereSemaine(q1), p2 = TMethodesDomaine::PremiereSemaine(q2);
    std::int32_t g = p1 != 0 && p1 < p2 ? 1 : 2;
    if (p1 == 0 && p2 == 0) g = (d % 2 != 0) ? 1 : 2;
    domainesAlterner(q, 1, m, (m % 2 == 0 && g == 1) || (m % 2 != 0 && g == 2));
  }
  if (k < v) {
    const std::int32_t d1 = TMethodesDomaine::DerniereSemaine(q1), d2 = TMethodesDomaine::DerniereSemaine(q2);
    domainesAlterner(q, k - c + 1, v - c, (d1 != 0 && d1 < d2) || (d1 == 0 && d2 == 0));
  }
  for (std::int32_t i = 1; i <= std::min(k, domainesDerniereQuinzaine); ++i) {
    const std::int32_t j = i - c;
    if (j < 1 || j > v - c) continue;
    if (q1.Contient(i)) domainesInclureQuinzaine(q.Q1, j);
    if (q2.Contient(i)) domainesInclureQuinzaine(q.Q2, j);
  }
  return q;
}

TParametresEvaluation* ParametresEvaluation(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TContexteApplication& c = *base->Contexte();
  return &TParametresEvaluationEtat::Obtenir(c, &parametresEvaluationCle, base->GetNumero());
}

void CalculerParametresEvaluation(TNetBase* base, const std::array<TDom, 3>& frequences) {
  TParametresEvaluation* etat = ParametresEvaluation(base);
  if (etat == nullptr) return;
  etat->DebutsDeBlocs = {};
  etat->SemaineAppariee.fill(0);
  const auto periodes = TPeriode::Periodes(base, 3);
  const TDom q1 = frequences[1], q2 = frequences[2];
  TDom reste = frequences[0] & TDom::AnneeEntiere();
  // Each turn takes at least week s out of what is left: at most 52 turns.
  while (!reste.EstVide()) {
    const std::int32_t s = TMethodesDomaine::PremiereSemaine(reste);
    TDom bloc = reste;
    for (const auto& [n, p] : periodes)
      if (p.DomainePeriode.Contient(s)) bloc = bloc & p.DomainePeriode;
    const std::int32_t a = TMethodesDomaine::PremiereSemaine(bloc & q1), c = TMethodesDomaine::PremiereSemaine(bloc & q2);
    domainesInclure(etat->DebutsDeBlocs, a);
    domainesInclure(etat->DebutsDeBlocs, c);
    if (a != 0 && c != 0) {
      etat->SemaineAppariee[static_cast<std::size_t>(a - 1)] = c;
      etat->SemaineAppariee[static_cast<std::size_t>(c - 1)] = a;
    } else {
      etat->SemaineAppariee[static_cast<std::size_t>(s - 1)] = s;
    }
    reste = reste - bloc;
  }
  etat->DebutsDesequilibres.clear();
  for (const auto& [n, p] : periodes) {
    const TDom l = etat->DebutsDeBlocs & p.DomainePeriode;
    if (l.EstVide() || (!(l & q1).EstVide() && !(l & q2).EstVide())) continue;
    for (std::uint32_t calendrier : TPeriode::CalendriersDeLaPeriode(base, n))
      etat->DebutsDesequilibres[calendrier] = etat->DebutsDesequilibres[calendrier] | l;
  }
}

void CalculerParametresEvaluation(TNetBase* base) {
  CalculerParametresEvaluation(base, GrilleDeBase(base).DomainesFrequences);
}

TDom DomaineEvaluationCalendrier(TNetBase* base, std::uint32_t calendrier) {
  TParametresEvaluation* etat = ParametresEvaluation(base);
  if (etat == nullptr) return {};
  const auto p = etat->DebutsDesequilibres.find(calendrier);
  return p != etat->DebutsDesequilibres.end() ? p->second : TDom{};
}

void CalculerSemainesClotureesDesCalendriers(TNetBase* base, const std::vector<std::uint32_t>& calendriersParRang) {
  TParametresEvaluation* etat = ParametresEvaluation(base);
  if (etat == nullptr) return;
  etat->CalendriersParRang = calendriersParRang;
  etat->SemainesCloturees.assign(calendriersParRang.size() + 1, TDom{});
  for (std::size_t r = 0; r < calendriersParRang.size(); ++r) {
    TDom cloturees{};
    for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, calendriersParRang[r], true))
      if (TPeriode::EstCloturee(base, p)) cloturees = cloturees | TPeriode::GetDomaine(base, p);
    etat->SemainesCloturees[r + 1] = cloturees;
    etat->SemainesCloturees[0] = etat->SemainesCloturees[0] | cloturees;
  }
}

TDom SemainesModifiablesDansPeriodes(TNetBase* base, std::uint32_t calendrier, const TDom& semaines,
                                     bool avecCloturees) {
  TDom resultat = DomaineDansPeriodes(base, semaines, calendrier);
  TParametresEvaluation* etat = ParametresEvaluation(base);
  if (!avecCloturees || etat == nullptr) return resultat;
  const auto& rangs = etat->CalendriersParRang;
  if (calendrier != 0) {
    const auto p = std::find(rangs.begin(), rangs.end(), calendrier);
    const auto rang = static_cast<std::size_t>(p - rangs.begin()) + 1;
    if (p != rangs.end() && rang < etat->SemainesCloturees.size()) resultat = resultat - etat->SemainesCloturees[rang];
    return resultat;
  }
  if (etat->SemainesCloturees.size() < 2) return resultat;
  TDom partout = TDom::AnneeEntiere();
  for (std::size_t r = 1; r < etat->SemainesCloturees.size(); ++r) partout = partout & etat->SemainesCloturees[r];
  return resultat - partout;
}

TDom SemainesModifiablesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, const TDom& semaines,
                                     bool avecCloturees) {
  return SemainesModifiablesDansPeriodes(base, TCalendrier::DeRessource(base, genre, ressource), semaines,
                                         avecCloturees);
}

TDom SemainesModifiablesDeRessourceCourante(TNetBase* base, std::uint8_t genre, const TDom& semaines,
                                            bool avecCloturees) {
  return SemainesModifiablesDansPeriodes(base, TCalendrier::DeRessourceCourante(base, genre), semaines,
                                         avecCloturees);
}

bool ModifierDomainesFrequencesEtEvaluer(TNetBase* base, const std::array<TDom, 3>& frequences, TResultat** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  if (contexte == nullptr || contexte->NumeroBaseCourante() != base->GetNumero()) return false;
  TypeInfosBase* infos = InfosBases(*contexte, base->GetNumero());
  if (infos == nullptr) return false;
  TResultatReglage r = SetDomainesFrequences(*contexte, *infos, frequences);
  const bool echec = r != nullptr && r->EstErreur();
  if (resultat != nullptr) *resultat = r.release();
  if (echec) return false;
  CalculerParametresEvaluation(base);
  return true;
}

}  // namespace brevanor
