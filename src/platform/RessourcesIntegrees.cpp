#include "platform/RessourcesIntegrees.h"

#include <cstddef>

// Written by the build from the data files (cmake/Integrer.cmake).
namespace platform::integre {
extern const unsigned char Chaines[];
extern const std::size_t TailleChaines;
extern const unsigned char Drc[];
extern const std::size_t TailleDrc;
extern const unsigned char Contact[];
extern const std::size_t TailleContact;
}  // namespace platform::integre

namespace platform {

namespace {

std::string_view Vue(const unsigned char* octets, std::size_t taille) {
  return {reinterpret_cast<const char*>(octets), taille};
}

}  // namespace

bool RessourceDeModule(THandleModule module, std::string_view nom, std::string& donnees) {
  if (module == HandleModulePrincipal) {
    if (nom == "CHAINES") donnees = Vue(integre::Chaines, integre::TailleChaines);
    else if (nom == "DRC") donnees = Vue(integre::Drc, integre::TailleDrc);
    else if (nom == "CONTACT") donnees = Vue(integre::Contact, integre::TailleContact);
    else return false;
    return true;
  }
  if (nom != "CHAINES") return false;
  const auto contenu = ContenuModuleDeDonnees(module);
  if (contenu == nullptr) return false;
  donnees = *contenu;
  return true;
}

}  // namespace platform
