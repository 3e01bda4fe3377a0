/*
 * Declares a numeric period kind with a single and an array deletion order, and registers it on
 * request for tests that need periods.
 */
#include "model/OutilsCalendriers.h"

#include <array>

#include "model/Genres.h"

namespace brevanor::test {

namespace {
constexpr std::array outilsCalendriersChamps{
    ChampEntier("Position", offsetof(TypeNombreEssai, Position), 0),
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 4),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 8),
};
// The array form names the single deletion order in its last column.
constinit const TClasseOrdreGenre outilsCalendriersOrdres[] = {
    {"TOrdreSupprimerPeriode", &GenrePeriodeEssai, outilsCalendriersChamps, FormeOrdre::Supprimer},
    {"TOrdreSupprimerTableauDePeriodes", &GenrePeriodeEssai, outilsCalendriersChamps, FormeOrdre::SupprimerTableau,
     -1, nullptr, "TOrdreSupprimerPeriode"},
};
}  // namespace

// Three integers of 4 bytes at 0, 4 and 8 make the 12 transmitted bytes.
constinit const TGenreTable GenrePeriodeEssai{.Nom = "PERIODE", .ClasseTable = "TNetEssai", .Module = 911,
                                              .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 12,
                                              .Champs = outilsCalendriersChamps, .Ordres = outilsCalendriersOrdres};

void EnregistrerPeriodeEssai() {
  // Repeated calls do nothing, and a kind already registered under this name is kept.
  if (GenreParNom(GenrePeriodeEssai.Nom) == nullptr) {
    ASSERT_TRUE(EnregistrerGenre(GenrePeriodeEssai)) << DefautDeclaration(GenrePeriodeEssai);
  }
}

}  // namespace brevanor::test
