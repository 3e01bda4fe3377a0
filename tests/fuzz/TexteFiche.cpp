// The text form of the translatable messages: any input either reads or raises the reader's
// own error; what reads writes back to a text that reads the same; the title finder never
// fails.
#include <cstdint>
#include <string_view>

#include "ui/kit/models/TexteFiche.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  (void)TitreTexteFiche(texte);
  try {
    const TObjetFiche objet = LireTexteFiche(texte);
    if (!(LireTexteFiche(EcrireTexteFiche(objet)) == objet)) __builtin_trap();
  } catch (const EErreurTexteFiche&) {
  }
  return 0;
}
