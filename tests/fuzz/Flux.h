#pragma once
// Object-stream inputs: a formatter over the input's bytes, and the round trip that every
// object read must survive (written back, read again, written again: the same bytes).
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "containers/ArrayOfObject.h"
#include "core/objects/ObjetTemporaire.h"
#include "core/objects/Serialisation.h"
#include "platform/Conversion.h"

namespace fuzz {

// An object read, freed as a reader that drops what it read frees it: with what its read made,
// the elements of an array its stream says does not own them included.
struct TLibereurLu {
  void operator()(brevanor::TObject* objet) const { brevanor::LibererObjetLu(objet); }
};
using TObjetLu = std::unique_ptr<brevanor::TObject, TLibereurLu>;

inline brevanor::TPossede<brevanor::TBinaryFormatter> FormatterSur(bool avecTaille, std::string_view octets) {
  auto* flux = new platform::TFluxMemoire(std::vector<std::uint8_t>(octets.begin(), octets.end()));
  if (avecTaille) return brevanor::TPossede<brevanor::TBinaryFormatter>(brevanor::Creer<brevanor::TBinaryFormatterWithSize>(flux, true));
  return brevanor::CreerPossede<brevanor::TBinaryFormatter>(flux, true);
}

inline std::vector<std::uint8_t> Octets(brevanor::TBinaryFormatter& f) {
  return static_cast<platform::TFluxMemoire*>(f.GetFlux())->Octets();
}

// Reading never hands the object read to the collector behind its reader's back.
inline void VerifierTenuParSonLecteur(brevanor::TObject* objet) {
  if (objet != nullptr && brevanor::EstDansRamasseMiettes(objet)) std::abort();
}

// Writes the object, reads it back and writes that again: both writings are the same bytes.
inline void VerifierAllerRetour(brevanor::TObject* objet, bool avecTaille) {
  auto premier = FormatterSur(avecTaille, {});
  premier->EcrireObjet(objet);
  const std::vector<std::uint8_t> octets = Octets(*premier);
  auto lecteur = FormatterSur(avecTaille, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  TObjetLu relu(lecteur->LireObjet());
  VerifierTenuParSonLecteur(relu.get());
  auto second = FormatterSur(avecTaille, {});
  second->EcrireObjet(relu.get());
  if (Octets(*second) != octets) std::abort();
}

// Runs a reading; the errors a malformed stream may raise are its answer, anything else
// (another exception, a sanitizer report) is a fault.
template <class F>
void LireSansFaute(F&& lecture) {
  try {
    lecture();
  } catch (const platform::EErreurFlux&) {
  } catch (const platform::EConversionInvalide&) {
  }
}

}  // namespace fuzz
