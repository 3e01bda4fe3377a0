#pragma once
// The zonal unit of the check of classes with their subject constraints: besides the rules
// of the plain unit it keeps, per subject, the hours and courses of each zone, the zones the
// constraints forbid and the maxima they set, and refuses a zone a constraint forbids.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/verifier/OccupationMatiere.h"
#include "engine/verifier/UniteZonale.h"

namespace brevanor {

class TVClasseMatiere;
class TVCoursMatiere;
class TVListeCoursMatiereMemePere;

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
  // A course of a group of one father goes, with the group's other unplaced courses, into
  // one zone as a block whose plain hours per week are capped by the father's duration.
  bool PlacerDansZone(std::uint32_t i, TypeDiagnostics ensemble, bool& plein, const TVCoursZonal& cours) override;
  // A group's course is never spread over a day.
  bool PlacerSurJournee(TVZoneJournee& journee, std::uint32_t i, bool& plein, const TVCoursZonal& cours,
                        TypeDiagnostics ensemble) override;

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
  void AppliquerContraintes(const TVCoursMatiere& cours, std::uint32_t i, const TVZoneJournee* journee);
  TVOccupationMatiere& OccupationDe(std::uint32_t matiere);
  TVListeCoursMatiereMemePere* GroupeDe(const TVCoursZonal& cours) const;
  // The block of a group for a week (by the weeks noted in SemainesGroupe): its hours, and
  // a subject's capped share of them.
  std::uint32_t HeuresBloc(const TVListeCoursMatiereMemePere& g, std::uint8_t semaine, bool pondere) const;
  std::uint32_t PartMatiereBloc(const TVListeCoursMatiereMemePere& g, std::uint8_t semaine, std::uint32_t matiere) const;
  bool DansBloc(std::int32_t j, std::uint8_t semaine) const;
  bool AccepteBloc(TVUniteDeCalculPlacementZonalMatiere& u, std::uint32_t i, TypeDiagnostics ensemble,
                   const TVListeCoursMatiereMemePere& g, std::uint8_t semaine) const;
  void PoserBloc(TVUniteDeCalculPlacementZonalMatiere& u, std::uint32_t i, TypeDiagnostics ensemble, bool& plein,
                 const TVListeCoursMatiereMemePere& g, std::uint8_t semaine) const;

  TVClasseMatiere* ClasseU = nullptr;  // not owned
  std::map<std::uint32_t, std::unique_ptr<TVOccupationMatiere>> Occupations;
  // While a group is placed: the week of each of its courses (0, 1, 2 both, 255 placed),
  // sized when the unit is prepared.
  std::vector<std::uint8_t> SemainesGroupe;
};

}  // namespace brevanor
