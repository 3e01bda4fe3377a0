// The set of resources to refresh on the current records of the resource tables, and every
// resource of the base at once; the tables are read through the class services.
#include "model/courses/ServicesClasses.h"
#include "model/timetable/relations/RessourcesARafraichir.h"

namespace brevanor {

namespace {

// The current record of the genre's table; 0 without class services or record.
std::uint32_t courantesNumero(TNetBase* base, std::uint8_t genre) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? classes->NumeroCourant(static_cast<std::uint8_t>(genre & 0x7Fu)) : 0;
}

}  // namespace

void TRessourcesARafraichir::AjouterRessourceCourante(std::uint8_t genre) {
  if (const std::uint32_t n = courantesNumero(Base, genre)) AjouterRessource(genre, n);
}

void TRessourcesARafraichir::RetirerRessourceCourante(std::uint8_t genre) {
  if (const std::uint32_t n = courantesNumero(Base, genre)) RetirerRessource(genre, n);
}

bool TRessourcesARafraichir::MettreAJourRessourceCourante(std::uint8_t genre) {
  return MettreAJourRessource(genre, courantesNumero(Base, genre));
}

bool TRessourcesARafraichir::MettreAJourRessourceCourante(std::uint8_t genre, std::uint32_t ressource) {
  IRessourcesClasses* classes = RessourcesClasses(Base);
  const auto g = static_cast<std::uint8_t>(genre & 0x7Fu);
  if (classes == nullptr || g >= NombreGenres || !classes->PositionnerCourant(g, ressource)) return false;
  return MettreAJourRessource(g, ressource);
}

void TRessourcesARafraichir::AjouterToutesRessources() {
  IRessourcesClasses* classes = RessourcesClasses(Base);
  if (classes == nullptr) return;
  for (std::uint8_t g = 0; g < NombreGenres; ++g)
    for (std::uint32_t n : classes->ListeRessources(g)) AjouterRessource(g, n);
}

void AjouterToutesRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (TRessourcesARafraichir* ensemble = RessourcesAMettreAJour(contexte, numeroBase)) ensemble->AjouterToutesRessources();
}

}  // namespace brevanor
