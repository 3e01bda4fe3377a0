#include "ui/parameters/models/SaisieGroupe.h"

#include <utility>

#include "kernel/Traduire.h"
#include "model/reference/LibellesRessources.h"

namespace brevanor {

std::string TSaisieNomGroupe::NomInitial(const std::string& nom) {
  // Characters, not bytes: a UTF-8 character is never cut.
  std::size_t i = 0;
  for (int n = 0; i < nom.size() && n < LongueurNom; ++n) {
    ++i;
    while (i < nom.size() && (static_cast<unsigned char>(nom[i]) & 0xC0) == 0x80) ++i;
  }
  return nom.substr(0, i);
}

TConfirmationRemplacement::TConfirmationRemplacement(std::uint8_t genre, std::uint32_t remplacant,
                                                     std::uint32_t remplace, TNomRessource noms)
    : Genre(genre), Remplacant(remplacant), Remplace(remplace), Noms(std::move(noms)) {}

TConfirmationRemplacement::TNomRessource TConfirmationRemplacement::NomsDeLaBase(TNetBase* base) {
  return [base](std::uint8_t genre, std::uint32_t numero) {
    return base != nullptr ? TLibellesRessources(base).LibelleRessource(genre, numero, 0, 2) : std::string();
  };
}

std::string TConfirmationRemplacement::Question() const {
  const bool partie = Genre == GenrePartie;
  const auto nom = [this](std::uint32_t numero) { return Noms ? Noms(Genre, numero) : std::string(); };
  return "\r\n\r\n" + TraduireOuCle(partie ? "FicCnfrmLaPartieMaj" : "FicCnfrmLeGroupeMaj") + " '" + nom(Remplacant) +
         "' " + TraduireOuCle("FicCnfrmRemplacera") + " " +
         TraduireOuCle(partie ? "FicCnfrmLaPartieMin" : "FicCnfrmLeGroupeMin") + " '" + nom(Remplace) + "' ?";
}

}  // namespace brevanor
