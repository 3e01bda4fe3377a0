#pragma once
// The distribution's unavailability test answered from the timetable: each teacher's simple
// week over the course's weeks (weeks A and B together), its places carrying a hard
// unavailability not free; on each day of the grid not wholly free, over its worked half-days,
// the places free for both teachers are counted, and one day counting as many as the course
// has steps gives them a common time. Given to the main base while it is open.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/forecast/repartition/IndisponibilitesRepartition.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TSourceCoursBase;

class TIndisponibilitesRepartitionMoteur final : public ITestIndisponibilitesRepartition {
 public:
  explicit TIndisponibilitesRepartitionMoteur(TNetBase* base);
  // The base of that number, found again at each run.
  TIndisponibilitesRepartitionMoteur(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TIndisponibilitesRepartitionMoteur() override;

  void Commencer() override;
  bool TempsCommun(std::uint32_t cours, std::uint32_t a, std::uint32_t b) override;

 private:
  // The places of the teacher's week not free on those weeks (one flag per place).
  const std::vector<bool>& Occupees(std::uint32_t prof, std::uint64_t semaines);

  TContexteApplication* Contexte = nullptr;
  std::int32_t Numero = 0;
  TNetBase* Base = nullptr;
  std::unique_ptr<TSourceCoursBase> Source;
  TGrilleSemaine Grille;
  std::map<std::pair<std::uint32_t, std::uint64_t>, std::vector<bool>> Semaines;
};

// Registers the test with the objects made with the main base of the context.
void InstallerIndisponibilitesRepartitionMoteur(TContexteApplication& contexte);

}  // namespace brevanor
