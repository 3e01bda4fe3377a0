#pragma once
// The course transformation: the dialog's model over the transformation table (the row edits,
// the totals and, for a forecast class service, the match of the total with the service's
// durations), the question asked before the dialog, the cutting of each course of the
// selection into the table's course types, and the distribution of a forecast class service.
//
// Each course is transformed in its own base transaction: a refusal on the way rolls that
// course back whole and counts it not changed. The distribution of the services runs in one.
// The forecast model is reached through IPrevisionDistribution (the product's wiring or a
// test's recording stand-in).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/courses/Cours.h"
#include "ui/parameters/models/TableTransformation.h"

namespace brevanor {

class TEmploiDuTemps;
class TNetBase;

// ---- The dialog's model.

// The three durations of a forecast class service, in grid steps: B taken off first, then the
// total must be made of U and V (U not 0: the split column is offered).
struct TDureesServicePrevision {
  std::uint32_t B = 0, U = 0, V = 0;
};

// T − B = d × U + e × V for whole d ≥ 1 (0 when U is 0) and e ≥ 1 (0 when V is 0); all in
// half-steps. The search is bounded by T − B.
bool ServiceCorrespond(std::int64_t t, std::int64_t b, std::int64_t u, std::int64_t v);

struct TTotauxTransformation {
  std::int32_t Cours = 0;
  std::int64_t DemiPas = 0;  // a fortnightly course counts half
  bool Correspond = true;    // always in course mode
  bool TransformationPermise = false;
};

class TModeleTransformation {
 public:
  // Course mode (no service) or service mode; the table is changed in place.
  TModeleTransformation(TTableTransformation& table, std::uint32_t pasParJour,
                        std::optional<TDureesServicePrevision> service = std::nullopt,
                        std::set<std::size_t> dedoublees = {});

  std::size_t NombreLignes() const { return Table.Nombre(); }
  const TLigneTransformation& Ligne(std::size_t i) const { return Table.Ligne(i); }
  bool ModeService() const { return Service.has_value(); }
  // The split column: in service mode when U is not 0.
  bool ColonneDedoublement() const { return Service && Service->U != 0; }
  bool EstDedoublee(std::size_t i) const { return Dedoublees.count(i) != 0; }
  const std::set<std::size_t>& LignesDedoublees() const { return Dedoublees; }
  std::uint32_t PasParJour() const { return Pas; }

  // The edits; each but the tick also ticks the row. Counts stay within 1 to 99, durations
  // within 1 to the steps of a day.
  void BasculerSelection(std::size_t i);
  void DefinirNombre(std::size_t i, std::int32_t nombre);
  void ChangerNombre(std::size_t i, std::int32_t pas) { DefinirNombre(i, Ligne(i).Nombre + pas); }
  void DefinirDuree(std::size_t i, std::int64_t duree);
  void ChangerDuree(std::size_t i, std::int32_t pas) { DefinirDuree(i, static_cast<std::int64_t>(Ligne(i).Duree) + pas); }
  void BasculerRythme(std::size_t i);
  void BasculerDedoublement(std::size_t i);

  TTotauxTransformation Totaux() const;

 private:
  TTableTransformation& Table;
  std::uint32_t Pas;
  std::optional<TDureesServicePrevision> Service;
  std::set<std::size_t> Dedoublees;
};

// ---- Before the dialog.

// What the command found in the selection.
struct TSituationTransformation {
  std::int32_t Nombre = 0;          // N: the selected courses
  std::int32_t Transformables = 0;  // M: those left to transform
  bool PeriodeActive = false;       // the active period is not the whole year
  std::string NomPeriodeActive;
  bool HorsPeriodeActive = false;   // a course left is not entirely inside the active period
  std::vector<std::string> Cloturees;  // closed periods the courses left touch
  std::int32_t NonFractionnables = 0;  // courses left that are not splittable
};
struct TQuestionTransformation {
  std::string Titre, Texte;
};
// The warning to confirm before the dialog; none: go on without asking.
std::optional<TQuestionTransformation> QuestionTransformation(const TSituationTransformation& s);

// ---- The transformation of courses.


// Transforms the course in its own transaction: split along the periods of its calendar that
// meet its weeks within the year and `semaines`, then for each ticked row with a count, count
// copies of the row's duration and rhythm. The new courses are added to `nouveaux`. False,
// and nothing changed, when the course is not transformable or a step is refused.
bool TransformerCours(TEmploiDuTemps& edt, std::uint32_t cours, const TTableTransformation& table,
                      const TypeDomaineHebdomadaire& semaines, std::vector<std::uint32_t>& nouveaux);

struct TBilanTransformation {
  std::int32_t Transformes = 0;
  std::vector<std::uint32_t> Nouveaux;
};
TBilanTransformation TransformerCoursSelectionnes(TEmploiDuTemps& edt, const std::vector<std::uint32_t>& cours,
                                                  const TTableTransformation& table,
                                                  const TypeDomaineHebdomadaire& semaines);

// ---- The distribution of forecast class services.

struct IPrevisionDistribution {
  virtual ~IPrevisionDistribution() = default;
  // The service's durations, handed in the order B, U, V.
  virtual TDureesServicePrevision Durees(std::uint32_t service) = 0;
  // The services of the other classes of the service's MEF with the same forecast subject
  // link and the same three durations.
  virtual std::vector<std::uint32_t> ServicesSemblablesDuMEF(std::uint32_t service) = 0;
  // The service's forecast course record: false when it has none.
  virtual bool LireDistribution(std::uint32_t service, TDistributionService& distribution) = 0;
  // Its record rewritten, or made; false when the order failed.
  virtual bool ModifierDistribution(std::uint32_t service, const TDistributionService& distribution) = 0;
  virtual bool CreerDistribution(std::uint32_t service, const TDistributionService& distribution) = 0;
};

enum class TResultatDistribution : std::uint8_t { Faite, TropDeCases, Refusee };
// The message key to show for a result (empty: none): more than 12 slots is told.
std::string CleResultatDistribution(TResultatDistribution r);
// The table's distribution written on the services (and, with `toutLeMEF`, on their like
// services of the MEF) in one transaction: nothing written when more than 12 slots would be
// needed or when one write fails.
TResultatDistribution DistribuerService(TNetBase* base, IPrevisionDistribution& prevision,
                                        const std::vector<std::uint32_t>& services, bool toutLeMEF,
                                        const TTableTransformation& table, const std::set<std::size_t>& dedoublees);

}  // namespace brevanor
