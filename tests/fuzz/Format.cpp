// The checked formatter over any pattern (translated patterns come from language modules).
#include "Fuzz.h"
#include "core/objects/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view motif(reinterpret_cast<const char*>(donnees), taille);
  try {
    brevanor::Formater(motif, {"texte", 12, -5, "é€", std::int64_t{-4294967297}});
  } catch (const brevanor::EErreurFormat&) {
  }
  return 0;
}
