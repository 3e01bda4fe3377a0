/*
 * Answers the room distributor's questions from an open base, found again by its number at each
 * request rather than kept as a pointer. The grid and partner weeks come from the engine's
 * settings, the group members from the room relations, the periods from the calendar service and
 * the head counts from the evaluation context's course source. When one of these is absent, the
 * answer is a neutral default, so the caller gets no error.
 */
#include "engine/rooms/SourceRepartitionSallesBase.h"

#include <algorithm>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "model/courses/Classes.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

TSourceRepartitionSallesBase::TSourceRepartitionSallesBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

TNetBase* TSourceRepartitionSallesBase::Base() const { return Contexte.BaseExistante(Numero); }

TGrilleRepartition TSourceRepartitionSallesBase::Grille() {
  TGrilleRepartition g;
  TParametresGrilleMoteur p;
  if (!LireParametresMoteur(Contexte, Numero, p)) return g;
  // A floor of 1 keeps both step counts usable as divisors even when the settings hold 0. When the
  // settings can't be read, the grid keeps its initial values, with 0 places per week.
  g.PasParJour = static_cast<std::int32_t>(std::max<std::uint32_t>(1, p.Dimensions.PlacesParJour));
  g.PasParHeure = static_cast<std::int32_t>(std::max<std::uint32_t>(1, p.Dimensions.FacteursPas[1]));
  g.PlacesParSemaine = static_cast<std::int32_t>(p.Dimensions.NombrePlaces);
  g.SemainesQ1 = DomaineDe(p.Frequences[1]);
  g.SemainesQ2 = DomaineDe(p.Frequences[2]);
  return g;
}

std::vector<std::uint32_t> TSourceRepartitionSallesBase::MembresParPriorite(std::uint32_t groupe) {
  std::vector<std::uint32_t> membres;
  TNetBase* base = Base();
  if (base == nullptr) return membres;
  // The order of the relations is the priority order, so members are appended as they come; a
  // relation that can't be read or names no room is dropped.
  for (std::uint32_t r : TRelationSalles::RelationsParPriorite(base, groupe)) {
    TypeRelationSalles lu;
    if (TRelationSalles::Lire(base, r, lu) && lu.NumeroSalle != 0) membres.push_back(lu.NumeroSalle);
  }
  return membres;
}

TypeDomaineHebdomadaire TSourceRepartitionSallesBase::SemainesRepresentatives() {
  return TypeDomaineHebdomadaire::AnneeEntiere();
}

std::int32_t TSourceRepartitionSallesBase::SemainePartenaire(std::int32_t semaine) {
  TParametresGrilleMoteur p;
  if (!LireParametresMoteur(Contexte, Numero, p)) return 0;
  // The qualified name reaches the free function, which this method's own name hides. A week
  // paired with itself has no partner and gives 0.
  const std::int32_t v = brevanor::SemainePartenaire(p.Regles, semaine);
  return v == semaine ? 0 : v;
}

std::vector<TypeDomaineHebdomadaire> TSourceRepartitionSallesBase::Periodes() { return PeriodesDuCalendrier(0); }

std::vector<TypeDomaineHebdomadaire> TSourceRepartitionSallesBase::PeriodesDuCalendrier(std::uint32_t calendrier) {
  std::vector<TypeDomaineHebdomadaire> periodes;
  if (ICalendriersEmploiDuTemps* c = ServicesEmploiDuTemps(Contexte, Numero).Calendriers)
    periodes = c->SemainesDesPeriodes(calendrier);
  // The list returned is never empty: callers can rely on at least one period.
  if (periodes.empty()) periodes.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
  return periodes;
}

std::uint32_t TSourceRepartitionSallesBase::Effectif(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = Base();
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (base == nullptr || evaluation == nullptr) return 0;
  ISourceCours& source = evaluation->Source();
  const TMotSemaines w = MotDe(semaines);
  std::uint32_t plus = 0;
  for (std::uint32_t r : source.RelationsDuCours(cours)) {
    TRelationMoteur lu;
    if (!source.LireRelation(r, lu) || (lu.Domaine & w) == 0) continue;
    // The largest count is kept, not the sum: a class of 30 and a part of 15 on the weeks give 30.
    // Relations of other kinds count for nothing, so a course without class or part gives 0.
    if (lu.Genre == GenreMoteurClasse) plus = std::max(plus, TAccesClasses::GetEffectif(base, lu.Ressource));
    if (lu.Genre == GenreMoteurPartie) plus = std::max(plus, TAccesPartiesDeClasse::GetEffectif(base, lu.Ressource));
  }
  return plus;
}

void TSourceRepartitionSallesBase::TraiterMessages() { TraiterMessagesMoteur(ContexteMoteur(Contexte, Numero)); }

void TSourceRepartitionSallesBase::EmpilerPositions() {
  if (TNetBase* base = Base()) base->EmpilerPositions();
}

void TSourceRepartitionSallesBase::DepilerPositions() {
  if (TNetBase* base = Base()) base->DepilerPositions();
}

}  // namespace brevanor
