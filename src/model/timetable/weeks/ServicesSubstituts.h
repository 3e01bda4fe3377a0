#pragma once
// What the substitution courses ask of other subsystems for a base, installed for a base
// number in the application context (none installed: nil): the substitution links (records
// "RELATIONCOURSSUBSTITUT": normal course, substitution course, weeks) kept by the absences
// and replacements, the placement with room making and the temporary working courses of the
// week-by-week timetable, and the grid's number of places.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

class TContexteApplication;
class TResultat;

struct ILiensSubstitut {
  virtual ~ILiensSubstitut() = default;
  // True when the course is the substitution course of a link.
  virtual bool EstSubstitut(std::uint32_t cours) = 0;
  // The normal course of the link whose substitution course is this one (0: none).
  virtual std::uint32_t CoursNormalDuSubstitut(std::uint32_t substitut) = 0;
  // The weeks of that link (empty: none).
  virtual TypeDomaineHebdomadaire DomaineDuLien(std::uint32_t substitut) = 0;
  // Each substitution course of the normal course whose link meets the weeks, with the
  // link's weeks, in table order; the routine answers false to stop.
  virtual void PourChaqueSubstitut(
      std::uint32_t normal, const TypeDomaineHebdomadaire& domaine,
      const std::function<bool(std::uint32_t substitut, const TypeDomaineHebdomadaire& domaineLien)>& routine) = 0;
  // The substitution course of every link, in table order.
  virtual std::vector<std::uint32_t> TousLesSubstituts() = 0;
  // Links the substitution course to the normal course on the weeks (the link-creation
  // order); nil or the order's error.
  [[nodiscard]] virtual TResultat* Lier(std::uint32_t normal, std::uint32_t substitut,
                                        const TypeDomaineHebdomadaire& domaine) = 0;
  // The weeks of the substitution course's link become these (the link order); nil or its
  // error.
  [[nodiscard]] virtual TResultat* ModifierDomaineLien(std::uint32_t substitut,
                                                       const TypeDomaineHebdomadaire& domaine) = 0;
  // The weeks a normal course has lost to cancellations (empty: none).
  virtual TypeDomaineHebdomadaire DomaineModifieCours(std::uint32_t normal) = 0;
};

// The placement of the week-by-week timetable that the substitution courses use.
struct IPlacementSubstitut {
  virtual ~IPlacementSubstitut() = default;
  // Puts the course on the place for the weeks, making room; raises
  // EErreurPoseSubstitutFairePlace when the place cannot be freed.
  virtual void PlacerEnFaisantPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place,
                                    bool sansControleAbsences, const TypeDomaineHebdomadaire& semainesEmpruntees,
                                    std::uint32_t coursEmprunteur, bool force, std::uint32_t duree) = 0;
  // A temporary working course made from the source (0: none made), and its release.
  virtual std::uint32_t CreerCoursTemporaire(std::uint32_t source, const TypeDomaineHebdomadaire& semainesRelations,
                                             std::uint32_t duree, const TypeDomaineHebdomadaire& potentiel) = 0;
  virtual void LibererCoursTemporaire(std::uint32_t cours) = 0;
};

struct ISubstitutsParSemaine;
struct IAbsencesParSemaine;

struct TServicesSubstituts {
  ILiensSubstitut* Liens = nullptr;          // not owned
  IPlacementSubstitut* Placement = nullptr;  // not owned
  // What InstallerSubstitutsParSemaine made (owned).
  std::shared_ptr<IPlacementSubstitut> PlacementParSemaine;
  std::shared_ptr<ISubstitutsParSemaine> SubstitutsParSemaine;
  // The grid's number of places: a place at or above it is not on the grid.
  std::uint32_t NombrePlacesGrille = 0;
  // The absences' answers for the base (not owned), installed again on every new object of the
  // number, as those of the substitution courses are.
  IAbsencesParSemaine* Absences = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesSubstituts& ServicesSubstituts(TContexteApplication& contexte, std::int32_t numeroBase);
// The grid's number of places the substitution courses are laid on: the one held in the
// services, else (none held) the base's grid, days times steps.
std::uint32_t NombrePlacesGrilleSubstituts(const TServicesSubstituts& services, TNetBase* base);

}  // namespace brevanor
