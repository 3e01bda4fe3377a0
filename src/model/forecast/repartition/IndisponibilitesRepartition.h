#pragma once
// What the distribution asks of the timetable when it takes the teachers' unavailabilities
// into account: whether two teachers of one course, each with his hard unavailabilities over
// the course's weeks, still share on some worked day as many free places as the course lasts.
// The engine answers it for each base (the teachers' weeks built from the timetable); without
// one installed the distribution cannot weigh unavailabilities and leaves them aside.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

class ITestIndisponibilitesRepartition {
 public:
  virtual ~ITestIndisponibilitesRepartition() = default;
  // A run starts: what was read of the timetable before is read again when asked.
  virtual void Commencer() = 0;
  // Whether teachers a and b leave the course a common time (true when the course is missing).
  virtual bool TempsCommun(std::uint32_t cours, std::uint32_t a, std::uint32_t b) = 0;
};

ITestIndisponibilitesRepartition* TestIndisponibilitesRepartition(TContexteApplication& contexte,
                                                                  std::int32_t numeroBase);
// nullptr takes it out.
void InstallerTestIndisponibilitesRepartition(TContexteApplication& contexte, std::int32_t numeroBase,
                                              ITestIndisponibilitesRepartition* test);

}  // namespace brevanor
