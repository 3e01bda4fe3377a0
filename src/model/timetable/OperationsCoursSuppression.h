#pragma once
// The course operations of deletion and parentage: the removal of everything that depends on
// a course before it is deleted, the week-by-week layer of a course taken away, the
// substitution courses left without resources, a father turned into a simple course, and the
// deletion of one course through the facade. What the deletion asks of subsystems that have
// no kind here yet (GEP services, councils, forecast services, service distribution,
// cancellations) is one small interface per base, ILiensExternesCours: the base's list of the
// subsystems' shares, each registered once by its subsystem; none registered: the course has
// no such records.
#include <cstdint>
#include <memory>
#include <string>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;

// The records of other subsystems that name a course. Each deletion runs the subsystem's
// array deletion order in the mode given (0 apply) on the records naming the course: nil, or
// the order's failure (a database-order exception may pass and is the caller's).
struct ILiensExternesCours {
  virtual ~ILiensExternesCours() = default;
  [[nodiscard]] virtual TResultat* SupprimerServicesGEP(std::uint32_t cours, std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerGenesConseils(std::uint32_t cours, std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerServicesPrevision(std::uint32_t cours, std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerLiensRepartition(std::uint32_t cours, std::uint8_t mode) = 0;
  // The cancellations of the course (week-by-week layer).
  [[nodiscard]] virtual TResultat* SupprimerAnnulations(std::uint32_t cours) = 0;
  // The group name of the course's GEP service ("" when none).
  virtual std::string NomGroupeServicesGEP(std::uint32_t cours) = 0;
  // The course's week-by-week state re-applied on its occupation (after a father became a
  // simple course).
  virtual void ReappliquerSemainesCours(std::uint32_t cours) = 0;
  // The priority records of the room updated for weeks 1 to 52 (after courses were deleted).
  virtual void MettreAJourPrioritesSalle(std::uint32_t salle) = 0;
};

// One subsystem's share of the links: it answers what its own records hold; the rest does
// nothing (no record, no group name).
class TPartLiensExternesCours : public ILiensExternesCours {
 public:
  [[nodiscard]] TResultat* SupprimerServicesGEP(std::uint32_t, std::uint8_t) override { return nullptr; }
  [[nodiscard]] TResultat* SupprimerGenesConseils(std::uint32_t, std::uint8_t) override { return nullptr; }
  [[nodiscard]] TResultat* SupprimerServicesPrevision(std::uint32_t, std::uint8_t) override { return nullptr; }
  [[nodiscard]] TResultat* SupprimerLiensRepartition(std::uint32_t, std::uint8_t) override { return nullptr; }
  [[nodiscard]] TResultat* SupprimerAnnulations(std::uint32_t) override { return nullptr; }
  std::string NomGroupeServicesGEP(std::uint32_t) override { return {}; }
  void ReappliquerSemainesCours(std::uint32_t) override {}
  void MettreAJourPrioritesSalle(std::uint32_t) override {}
};

// Makes a subsystem's share for a base number.
using TCreationPartLiensExternesCours = std::unique_ptr<TPartLiensExternesCours> (*)(TContexteApplication&,
                                                                                      std::int32_t numeroBase);

// Registers the share of subsystem `cle` (any address of its own) on the base's list, made by
// `creer` when the subsystem has none there yet: a subsystem whose tables are declared again
// keeps its share. The list owns the shares; none holds another. Each question goes to every
// share in the order they were registered: a deletion stops at the first failure, the group
// name is the first one given.
void InscrirePartLiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase, const void* cle,
                                    TCreationPartLiensExternesCours creer);

// The links of a base number in the context: the one installed in place of the list when
// there is one, else the list (nil when no share is registered).
ILiensExternesCours* LiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs links (not owned) answering in place of the base's list; installing nil takes the
// base's links away, the list of shares included (a subsystem declared again registers anew).
void InstallerLiensExternesCours(TContexteApplication& contexte, std::int32_t numeroBase, ILiensExternesCours* liens);

// The deletion of a course through the base's timetable access removes first what depends
// on the course (operationscours::SupprimerDependances), whoever asks for it: installed on
// the access of the base when it has none.
void InstallerDependancesCoursBase(TNetBase* base);

// The code of a failed deletion in results by code of the course kind (ModuleCours).
inline constexpr std::uint32_t CodeSuppressionImpossible = 9;

namespace operationscours {

// Removes all that depends on course K of base B: its resource relations one by one through
// the timetable access (an error stops and is the answer), its label links, GEP service
// links, council hindrances, forecast service links, service-distribution links,
// availabilities, violations refreshed, cancellations; then, for a normal teaching course,
// its substitution courses deleted through the facade (a refusal stops: TErreurOperationRefusee
// carrying the refusal codes as a result by code (21, code)); for a substitution course its
// substitution links emptied. A database-order exception becomes (21, 9) "Suppression
// impossible"; other exceptions pass. Nil on success.
[[nodiscard]] TResultat* SupprimerDependances(TNetBase* base, std::uint32_t cours);

// Each course linked to N as its substitute is taken off all its weeks when its StatutCours
// is not 0, deleted when it is 0; then the cancellations of N and of each child of a father N
// are deleted. True when every step succeeded.
bool RetirerCoucheHebdomadaire(TNetBase* base, std::uint32_t cours);

// Deletes every substitution course placed on some week of the year that has no resource
// left; the number deleted.
std::uint32_t SupprimerSubstitutsSansRessource(TNetBase* base);

// Course N, when it is a father: the facade's conversion into a simple course (flag off);
// true when it succeeded without refusal.
bool PereEnSimple(TNetBase* base, std::uint32_t cours);

// Deletes course N (the current course of the base for SupprimerCourant, its position kept)
// through the facade's one-course deletion; true when it was deleted.
bool Supprimer(TNetBase* base, std::uint32_t cours);
bool SupprimerCourant(TNetBase* base);

}  // namespace operationscours

}  // namespace brevanor
