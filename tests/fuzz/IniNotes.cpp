// The grade-book export folder's "BaseZoK.ini" read from outside bytes: the name given back
// holds no line break and stays within a line's bound; a name written and read again is the
// same name whenever the code page holds it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Fuzz.h"
#include "exchange/gradebook/IniNotes.h"
#include "platform/Texte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  const std::string nom = NomBaseDansIniNotes(octets);
  if (nom.find('\n') != std::string::npos || nom.size() > 3 * LongueurMaxLigneIniNotes) std::abort();
  if (platform::DepuisAnsi(platform::VersAnsi(nom)) == nom && NomBaseDansIniNotes(TexteIniNotes(nom)) != nom)
    std::abort();
  return 0;
}
