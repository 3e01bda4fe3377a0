#pragma once
// The zonal unit of the check of classes with their subject constraints: besides the rules
// of the plain unit it keeps, per subject, the hours and courses of each zone, the zones the
// constraints forbid and the maxima they set, and refuses a zone a constraint forbids.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/verifier/OccupationMatiere.h"
#include "engine/verifier/UniteZonale.h"

namespace brevanor {

class TVClasseMatiere;
class TVCoursMatiere;

class TVUniteDeCalculPlacementZonalMatiere : public TVUniteDeCalculPlacementZonal {
 public:
  using TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal;
  ~TVUniteDeCalculPlacementZonalMatiere() override;

  bool AccepteCours(std::uint32_t i, TypeDiagnostics ensemble, const TVCoursZonal& cours) const override;
  void PoserCours(std::uint32_t i, TypeDiagnostics ensemble, bool& plein, const TVCoursZonal& cours) override;
  bool AccepteJournee(TVZoneJournee& journee, std::uint32_t i, const TVCoursZonal& cours,
                      TypeDiagnostics ensemble) override;
  void PoserJournee(TVZoneJournee& journee, std::uint32_t i, const TVZoneJournee* autre, bool& plein,
                    const TVCoursZonal& cours, TypeDiagnostics ensemble) override;
  void CopierEtat(const TVUniteDeCalculPlacementZonal& source) override;

  // The occupation of a subject (null until a course of it or a constraint toward it is recorded).
  const TVOccupationMatiere* Occupation(std::uint32_t matiere) const;
  TVClasseMatiere* Classe() const { return ClasseU; }
  // Appends the unit's courses that carry subject constraints; the mode (0, 1, -1) decides
  // whether they are interleaved around a subject that must not fall on two days running.
  std::int32_t ListeSousContraintes(TVListe& liste, std::int32_t& mode) const;
  // Interleaves the courses with the subject and the others (the larger part keeps its order).
  static void Entrelacer(TVListe& liste, std::uint32_t matiere);
  // Places a list restricted to the days of a mask (bit d for day d), then every other course.
  void PlacerAvecJours(TypeDiagnostics ensemble, std::uint32_t masqueJours, TVListe& liste);

 protected:
  std::int32_t PreparerSeul(TypeDiagnostics& s, TVListe* listeSimple, TVListe* listePonderee,
                            TVElementDe& ressource) override;

 private:
  bool AccepteMatieres(const TVCoursMatiere& cours, std::uint32_t i, TVZoneJournee* journee) const;
  void EnregistrerMatieres(const TVCoursMatiere& cours, std::uint32_t i, const TVZoneJournee* journee);
  TVOccupationMatiere& OccupationDe(std::uint32_t matiere);

  TVClasseMatiere* ClasseU = nullptr;  // not owned
  std::map<std::uint32_t, std::unique_ptr<TVOccupationMatiere>> Occupations;
};

}  // namespace brevanor
