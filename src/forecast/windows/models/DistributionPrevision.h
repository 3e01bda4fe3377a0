#pragma once
// The forecast services of a base as the course transformation reads and writes them: a
// service's three durations in grid steps (the whole-class hours taken off first, then the
// split and the reduced hours the courses are made of), its like services of its MEF, and its
// forecast course as the 12 slots of a distribution.
#include <cstdint>
#include <vector>

#include "ui/parameters/models/TransformationCours.h"

namespace brevanor {

class TNetBase;

class TPrevisionDistributionBase : public IPrevisionDistribution {
 public:
  explicit TPrevisionDistributionBase(TNetBase* base) : Base(base) {}
  // B the whole-class hours, U the split hours, V the reduced hours.
  TDureesServicePrevision Durees(std::uint32_t service) override;
  // The services of other classes standing for the same subject-MEF relation with the same
  // three durations.
  std::vector<std::uint32_t> ServicesSemblablesDuMEF(std::uint32_t service) override;
  // The course the service's rows show (its alignment's while it is aligned).
  bool LireDistribution(std::uint32_t service, TDistributionService& distribution) override;
  bool ModifierDistribution(std::uint32_t service, const TDistributionService& distribution) override;
  // A course of the service's own, then its lines.
  bool CreerDistribution(std::uint32_t service, const TDistributionService& distribution) override;

  std::uint32_t PasParJour() const;

 private:
  bool Ecrire(std::uint32_t cours, const TDistributionService& distribution);

  TNetBase* Base;
};

}  // namespace brevanor
