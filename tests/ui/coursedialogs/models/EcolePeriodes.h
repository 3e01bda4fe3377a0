#pragma once
// A school's calendar, periods and courses made through the product's orders, and the active
// period the displays would show: the course sheet's tests of a change refused on the active
// period and of the classes its courses take whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/objects/Classe.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::essai {

// A calendar of rank 1 by its order; 0 when refused.
inline std::uint32_t CalendrierParOrdre(TNetBase* base, const std::string& nom) {
  TResultatParCode* r = nullptr;
  const bool cree = CreerCalendrier(base, nom, 0, 1, 0, &r);
  Liberer(r);
  return cree ? TCalendrier::NumeroDeRang(base, 1) : 0;
}

// The period becomes the displayed weeks' current one, with those weeks shown.
inline void AfficherPeriode(TNetBase* base, std::uint32_t periode, const TypeDomaineHebdomadaire& semaines) {
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  d.PeriodeCourante = periode;
  d.Domaine = semaines;
  ActualiserApresChangementDomaine(*base->Contexte(), base->GetNumero());
}

// A period of those weeks in the calendar by its order, made the active one; 0 when refused.
inline std::uint32_t PeriodeActiveParOrdre(TNetBase* base, const std::string& nom,
                                           const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier) {
  TResultatParCode* r = nullptr;
  std::uint32_t p = 0;
  const bool cree = CreerPeriode(base, nom, semaines, &r, 0, &p, calendrier);
  Liberer(r);
  if (cree) AfficherPeriode(base, p, semaines);
  return cree ? p : 0;
}

// The period closed by its order; the displayed weeks' closed weeks follow.
inline bool CloturerPeriodeParOrdre(TNetBase* base, std::uint32_t periode) {
  if (!TablePeriodes(base)->AllerA(periode)) return false;
  TResultatParCode* r = nullptr;
  TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreModifierEstClotureePeriode", 0);
  o->SetCardinal(0, 1);
  const bool fait = ExecuterOrdreGenre(o, &r);
  Liberer(r);
  const TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  AfficherPeriode(base, d.PeriodeCourante, d.Domaine);
  return fait;
}

// A weekly course of one step of the teacher and subject on the weeks, in the calendar (0 or
// one with periods); 0 when refused.
inline std::uint32_t CoursParOrdres(TNetBase* base, std::uint32_t professeur, std::uint32_t matiere,
                                    const TypeDomaineHebdomadaire& semaines, std::uint32_t calendrier = 0) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const std::uint32_t professeurs[] = {professeur};
  return edt == nullptr ? 0
                        : CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, semaines, 1, matiere, calendrier,
                                             GenreProfesseur, professeurs);
}

// The resource put on the course over the weeks; false when refused.
inline bool AjouterRessourceParOrdre(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                     const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  const std::uint32_t cible[] = {cours};
  if (edt == nullptr) return false;
  for (const auto& refus : ModifierRessourcesCours(*edt, cible, genre, {}, {ressource}, semaines))
    if (refus.Nombre != 0) return false;
  return true;
}

}  // namespace brevanor::essai
