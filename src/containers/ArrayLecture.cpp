/*
 * Reads whole integers and Booleans from a formatter, throwing one common error on a short read.
 */
#include "containers/ArrayLecture.h"

#include "platform/Flux.h"

namespace brevanor::detail {

std::int64_t OctetsRestants(IFormatter* f) {
  const std::int64_t r = f->GetTaille() - f->GetPosition();
  // A position past the end counts as nothing left, not as a negative number.
  return r < 0 ? 0 : r;
}

void ErreurLectureTableau() { throw platform::EErreurFlux(MsgErreurLectureFlux); }

std::int32_t LireEntierEntier(IFormatter* f) {
  std::int32_t v = 0;
  if (f->LireEntier(v) != 4) ErreurLectureTableau();
  return v;
}

bool LireBooleenEntier(IFormatter* f) {
  bool v = false;
  if (f->LireBooleen(v) != 1) ErreurLectureTableau();
  return v;
}

}  // namespace brevanor::detail
