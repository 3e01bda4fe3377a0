#pragma once
// What the timetable kinds of a base give to the timetable orders, as small interfaces that
// the kinds' modules install for a base number in the application context (none installed:
// nil). Each is named after the kind it stands for.
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TAccesEmploiDuTemps;  // the low-level timetable access of a base
class TOrdreDBReseauModal;

// Refusals of a batch timetable order: one element per distinct refusal code, with the number
// of courses refused with it. On the wire an element is 8 bytes: the code, three zero bytes,
// the number (4 bytes, little-endian).
struct TypeElementRefusMultiple {
  std::uint8_t Raison = 0;
  std::int32_t Nombre = 0;
  bool operator==(const TypeElementRefusMultiple&) const = default;
};
static_assert(sizeof(TypeElementRefusMultiple) == 8);
using TypeRefusMultiple = std::vector<TypeElementRefusMultiple>;
// A set of refusal reasons: bit N for the reason code N (0 to 31).
using TypeEnsembleRaisonsRefus = std::uint32_t;

// The courses of a base (TCours).
struct ICoursEmploiDuTemps {
  virtual ~ICoursEmploiDuTemps() = default;
  // The course's ident; 0 when it does not exist.
  virtual std::uint32_t GetIdent(std::uint32_t cours) = 0;
  // The number of the course of that ident; 0 when none.
  virtual std::uint32_t NumeroDIdent(std::uint32_t ident) = 0;
  // With the course table's position kept: false when the course does not exist, else its
  // calendar.
  virtual bool LireCalendrier(std::uint32_t cours, std::uint32_t& calendrier) = 0;
};

// The calendars of a base (TCalendrier) and the base's table of calendar week sets.
struct ICalendriersEmploiDuTemps {
  virtual ~ICalendriersEmploiDuTemps() = default;
  virtual std::int32_t GetRang(std::uint32_t calendrier) = 0;
  // The week set the base keeps for the calendar of that rank.
  virtual TypeDomaineHebdomadaire DomaineDeRang(std::int32_t rang) = 0;
  // The weeks of the set within the calendar's periods.
  virtual TypeDomaineHebdomadaire DomaineDansPeriodes(std::uint32_t calendrier, const TypeDomaineHebdomadaire& domaine) = 0;
  // The weeks of each period of the calendar, in the calendar's order; none by default.
  virtual std::vector<TypeDomaineHebdomadaire> SemainesDesPeriodes(std::uint32_t) { return {}; }
  // The closed weeks of the calendars of that rank (0: of every calendar); none by default.
  virtual TypeDomaineHebdomadaire SemainesCloturees(std::int32_t) { return {}; }
};

// The reference records that stand for "none" (TMatiere.NumeroVide, NumeroAlternanceVide,
// TPonderation.NumeroNeutre).
struct IReferencesEmploiDuTemps {
  virtual ~IReferencesEmploiDuTemps() = default;
  virtual std::uint32_t MatiereVide() = 0;
  virtual std::uint32_t AlternanceVide() = 0;
  virtual std::uint32_t PonderationNeutre() = 0;
};

// The kinds whose records stand for "none" declare themselves on a base: from then on the
// base's references answer that kind's "none" from the kind, and the others from what was
// installed before (a test's stand-in; 0 without any).
enum GenreReferenceVide : std::uint8_t { GenreReferenceMatiere = 0, GenreReferencePonderation = 1 };
class TNetBase;
void DeclarerReferenceGenre(TNetBase* base, GenreReferenceVide genre);

// The timetable facade (TEmploiDuTemps): adds each reason of a set to an order's refusals
// (AjouterRaisons: one more course for the code of each bit, in rising order).
struct IFacadeEmploiDuTemps {
  virtual ~IFacadeEmploiDuTemps() = default;
  virtual void FusionnerRefus(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons) = 0;
  // Gives the course the calendar (CalendrierCours) with the facade opened on the order's
  // mode; 0 on success, else the refusal code. Without a facade of its own: refused (4).
  virtual std::uint32_t CalendrierCours(TOrdreDBReseauModal* /*ordre*/, std::uint32_t /*cours*/,
                                        std::uint32_t /*calendrier*/) {
    return 4;
  }
  // The facade opened with an order's mode (1: checks only, nothing written) gives course N
  // the alternation on those weeks; false when it refuses.
  virtual bool ModifierAlternanceUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t alternance,
                                         const TypeDomaineHebdomadaire& semaines) = 0;
  // The facade opened with an order's mode gives course N the weighting on those weeks
  // (ModifierPonderationCours); 0 on success, else the refusal code. Without a facade of its
  // own: refused (4).
  virtual std::uint32_t ModifierPonderationCours(std::uint8_t /*mode*/, std::uint32_t /*cours*/,
                                                 std::uint32_t /*ponderation*/,
                                                 const TypeDomaineHebdomadaire& /*semaines*/) {
    return 4;
  }
  // The facade opened with an order's mode (1: checks only) gives the courses the discipline on
  // those weeks; false when it refuses one. Without a facade of its own: refused.
  virtual bool ModifierDisciplineCours(std::uint8_t /*mode*/, const std::vector<std::uint32_t>& /*cours*/,
                                       std::uint32_t /*discipline*/, const TypeDomaineHebdomadaire& /*semaines*/) {
    return false;
  }
  // The facade opened with an order's mode gives course N the site (0: none) on those weeks;
  // false when it refuses. Without a facade of its own: refused.
  virtual bool ModifierSiteUnCours(std::uint8_t /*mode*/, std::uint32_t /*cours*/, std::uint32_t /*site*/,
                                   const TypeDomaineHebdomadaire& /*semaines*/) {
    return false;
  }
  // ModifierRessourcesCours: the resources of the genre taken off and put on the courses over
  // the weeks; false when the order failed, its refusals in refus. Without a facade: refused.
  virtual bool ModifierRessourcesCours(const std::vector<std::uint32_t>& /*cours*/, std::uint8_t /*genre*/,
                                       const std::vector<std::uint32_t>& /*retirer*/,
                                       const std::vector<std::uint32_t>& /*ajouter*/,
                                       const TypeDomaineHebdomadaire& /*semaines*/, TypeRefusMultiple& /*refus*/) {
    return false;
  }
  // ModifierModaliteCours over the weeks; as above.
  virtual bool ModifierModaliteCours(const std::vector<std::uint32_t>& /*cours*/, std::uint32_t /*modalite*/,
                                     const TypeDomaineHebdomadaire& /*semaines*/, TypeRefusMultiple& /*refus*/) {
    return false;
  }
  // The facade opened with an order's mode (1: checks only, nothing written) gives the courses
  // the modality on those weeks; false when it refuses one. Without a facade of its own: refused.
  virtual bool ModifierModaliteCoursSelonMode(std::uint8_t /*mode*/, const std::vector<std::uint32_t>& /*cours*/,
                                              std::uint32_t /*modalite*/, const TypeDomaineHebdomadaire& /*semaines*/) {
    return false;
  }
  // ModifierCoEnseignementCours over the weeks; as above.
  virtual bool ModifierCoEnseignementCours(const std::vector<std::uint32_t>& /*cours*/, bool /*valeur*/,
                                           const TypeDomaineHebdomadaire& /*semaines*/, TypeRefusMultiple& /*refus*/) {
    return false;
  }
  // The facade opened with an order's mode (1: checks only, nothing written) gives the courses
  // the course label (0: none) on those weeks; false when it refuses one. Without a facade of
  // its own: refused.
  virtual bool ModifierLibelleCoursSelonMode(std::uint8_t /*mode*/, const std::vector<std::uint32_t>& /*cours*/,
                                             std::uint32_t /*libelle*/, const TypeDomaineHebdomadaire& /*semaines*/) {
    return false;
  }
  // The facade opened with an order's mode (1: checks only, nothing written) gives the
  // course-resource relation the weeks (SetDomaineRelationCoursRessource); 0 on success, else
  // the refusal set (bit 30 when the order failed). Without a facade of its own: refused.
  virtual TypeEnsembleRaisonsRefus DomaineRelationCoursRessource(std::uint8_t /*mode*/, std::uint32_t /*relation*/,
                                                                 const TypeDomaineHebdomadaire& /*semaines*/) {
    return TypeEnsembleRaisonsRefus{1} << 30;
  }
  // The facade opened with an order's mode refreshes the courses of the base bound to a built-in
  // fortnight alternation (H, Q, Q1 or Q2 by its translated code): every normal course with the
  // no-alternation article, all 52 weeks, an automatic alternation and the matching week kind
  // gets it through ModifierAlternanceUnCours, a refusal leaving that course as it was. Any other
  // alternation changes nothing.
  virtual void ActualiserCoursAlternanceFrequence(TNetBase* base, std::uint8_t mode, std::uint32_t alternance);
};

// The violation manager (TGestionViolations): refreshes the violations of one course.
struct IViolationsEmploiDuTemps {
  virtual ~IViolationsEmploiDuTemps() = default;
  virtual void RafraichirViolations(std::uint32_t cours) = 0;
  // Course N is being deleted (its violations are refreshed unless the manager says otherwise).
  virtual void AvantSuppressionCours(std::uint32_t cours) { RafraichirViolations(cours); }
};

// What one base offers; every member is installed by its kind and not owned.
struct TServicesEmploiDuTemps {
  ICoursEmploiDuTemps* Cours = nullptr;
  ICalendriersEmploiDuTemps* Calendriers = nullptr;
  IReferencesEmploiDuTemps* References = nullptr;
  IFacadeEmploiDuTemps* Facade = nullptr;
  TAccesEmploiDuTemps* Acces = nullptr;
  IViolationsEmploiDuTemps* Violations = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesEmploiDuTemps& ServicesEmploiDuTemps(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
