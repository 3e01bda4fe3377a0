/*
 * Tallies the hours and courses of one subject by zone and decides whether one more course fits.
 * Constraints only ever add forbidden zones or lower maxima, and nothing here lifts them again.
 * The Accepte methods test against that state and Ajouter records a course. A course that may span
 * the day goes through an active day record, whose remainders the test cuts and Ajouter then reads
 * as the hours of each half.
 */
#include "engine/verifier/OccupationMatiere.h"

#include <algorithm>

namespace brevanor {

TVOccupationMatiere::TVOccupationMatiere(TVZones* zones, std::uint32_t matiere) : Zones(zones), MatiereO(matiere) {}

void TVOccupationMatiere::AppliquerContrainte(std::uint32_t i, const TContrainteMatiereZones& c,
                                              const TVZoneJournee* journee) {
  if (i > 13) return;
  // Kinds 0 to 2 act when this subject is the constraint's second one. Kinds 4 and 5 look at
  // neither subject, so choosing the ones that apply is left to the caller.
  const bool seconde = c.SecondeMatiere == MatiereO;
  const bool surJournee = journee != nullptr && journee->EstActive();
  const std::uint32_t q = PartenaireZone(i);
  switch (c.Genre) {
    case 0:
      if (!seconde) break;
      Interdire(i);
      if (surJournee) Interdire(q);
      break;
    case 1:
      if (!seconde) break;
      Interdire(i);
      Interdire(q);
      break;
    case 2:
      if (!seconde) break;
      Interdire(i);
      Interdire(q);
      if (Zones != nullptr) {
        for (std::uint32_t j : {Zones->JourPrecedent(i), Zones->JourSuivant(i)}) {
          if (j >= AucuneZone) continue;
          Interdire(j);
          Interdire(PartenaireZone(j));
        }
      }
      break;
    case 4:
      // The strictest constraint wins: values 6 then 4 leave 4, in either order.
      if (DemiZone(i) == 0 || surJournee) MaxMatin = std::min(MaxMatin, c.Valeur);
      if (DemiZone(i) == 1 || surJournee) MaxApresMidi = std::min(MaxApresMidi, c.Valeur);
      break;
    case 5: MaxJournee = std::min(MaxJournee, c.Valeur); break;
    default: break;  // 3 and 6 set nothing here; other kinds are not constraints
  }
}

bool TVOccupationMatiere::JourneeDepassee(std::uint32_t i, std::uint32_t heures) const {
  const std::uint32_t q = PartenaireZone(i);
  // The maximum binds once the day holds a course. With a maximum of 4, a course of 6 passes on an
  // empty day, but 3 more hours after 2 are refused. The 64-bit sum cannot wrap.
  return MaxJournee != SansLimite && CoursZ[i] + CoursZ[q] > 0 &&
         std::uint64_t{HeuresZ[i]} + HeuresZ[q] + heures > MaxJournee;
}

bool TVOccupationMatiere::AccepteHeures(std::uint32_t i, std::uint32_t heures) const {
  if (i > 13 || Interdites[i] != 0) return false;
  const std::uint32_t max = MaximumDemi(DemiZone(i));
  if (max != SansLimite && CoursZ[i] > 0 && std::uint64_t{HeuresZ[i]} + heures > max) return false;
  return !JourneeDepassee(i, heures);
}

bool TVOccupationMatiere::AccepteCoursSurJournee(std::uint32_t i, std::uint32_t duree, TVZoneJournee* journee) const {
  if (journee == nullptr || !journee->EstActive()) return AccepteHeures(i, duree);
  if (i > 13) return false;
  const std::uint32_t q = PartenaireZone(i);
  if (Interdites[i] != 0 || Interdites[q] != 0 || JourneeDepassee(i, duree)) return false;
  for (std::uint32_t h = 0; h < 2; ++h) {
    const std::uint32_t z = journee->IndiceDemi(h);
    const std::uint32_t max = MaximumDemi(h);
    if (max == SansLimite || CoursZ[z] == 0) continue;
    // Also keeps the unsigned subtraction below from wrapping. With a maximum of 4 and 3 hours
    // held, a remainder of 5 is cut to 1. A refusal can leave the record already cut.
    if (HeuresZ[z] >= max) return false;
    journee->FixerReste(h, std::min(journee->Reste(h), max - HeuresZ[z]));
  }
  journee->BornerJournee();
  return journee->Reste(2) >= duree;
}

void TVOccupationMatiere::Ajouter(std::uint32_t i, std::uint32_t heures, const TVZoneJournee* journee) {
  if (journee != nullptr && journee->EstActive()) {
    for (std::uint32_t h = 0; h < 2; ++h) {
      const std::uint32_t part = journee->Reste(h);
      if (part == 0) continue;  // a half the course does not reach holds none of it
      const std::uint32_t z = journee->IndiceDemi(h);
      HeuresZ[z] += part;
      ++CoursZ[z];
    }
    return;
  }
  if (i > 13) return;
  HeuresZ[i] += heures;
  ++CoursZ[i];
}

}  // namespace brevanor
