#pragma once
// What the subject check of a class keeps per subject while it places courses in zones:
// the hours and courses per zone, the zones the subject constraints forbid and the maxima
// of hours they set for a half-day and a day.
#include <cstdint>

#include "engine/verifier/Zones.h"

namespace brevanor {

// The values of a subject constraint of a class that the zones need: two subjects, a kind
// (0 not in the same zone, 1 not the same day, 2 not two days running, 3 succession,
// 4 maximum per half-day, 5 maximum per day) and a value.
struct TContrainteMatiereZones {
  std::uint32_t PremiereMatiere = 0;
  std::uint32_t SecondeMatiere = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Valeur = 0;
};

class TVOccupationMatiere {
 public:
  TVOccupationMatiere(TVZones* zones, std::uint32_t matiere);

  std::uint32_t Matiere() const { return MatiereO; }
  std::uint32_t MaximumDemi(std::uint32_t h) const { return h == 1 ? MaxApresMidi : MaxMatin; }
  std::uint32_t MaximumJournee() const { return MaxJournee; }
  bool Interdite(std::uint32_t i) const { return i < 16 && Interdites[i] != 0; }
  std::uint32_t Heures(std::uint32_t i) const { return HeuresZ[i]; }
  std::uint32_t NombreCours(std::uint32_t i) const { return CoursZ[i]; }

  // The effect of a constraint for a course recorded at zone i (a kind outside 0..6 has none).
  void AppliquerContrainte(std::uint32_t i, const TContrainteMatiereZones& c, const TVZoneJournee* journee);
  bool AccepteHeures(std::uint32_t i, std::uint32_t heures) const;
  // With an active day record, also cuts the record's remaining steps to the maxima.
  bool AccepteCoursSurJournee(std::uint32_t i, std::uint32_t duree, TVZoneJournee* journee) const;
  void Ajouter(std::uint32_t i, std::uint32_t heures, const TVZoneJournee* journee);

 private:
  void Interdire(std::uint32_t i) {
    if (i < 16) Interdites[i] = 1;
  }
  bool JourneeDepassee(std::uint32_t i, std::uint32_t heures) const;

  TVZones* Zones;  // not owned
  std::uint32_t MatiereO;
  std::uint32_t MaxMatin = SansLimite, MaxApresMidi = SansLimite, MaxJournee = SansLimite;
  std::uint32_t HeuresZ[16] = {};
  std::uint32_t CoursZ[16] = {};
  std::uint8_t Interdites[16] = {};
};

}  // namespace brevanor
