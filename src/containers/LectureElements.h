#pragma once
// Checked reads of the value elements: an element cut short by the end of the stream is
// the read error, as the array's own structure is.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"

namespace brevanor::detail {

inline double LireDoubleEntier(IFormatter* f) {
  double v = 0;
  if (f->LireDouble(v) != 8) ErreurLectureTableau();
  return v;
}

// Texts: the formatter checks the stored length against the bytes left; only the length
// itself may be cut short.
inline std::string LireChaineEntiere(IFormatter* f) {
  std::string v;
  if (f->LireChaine(v) < 4) ErreurLectureTableau();
  return v;
}

inline std::u16string LireChaineUnicodeEntiere(IFormatter* f) {
  std::u16string v;
  if (f->LireChaineUnicode(v) < 4) ErreurLectureTableau();
  return v;
}

}  // namespace brevanor::detail
