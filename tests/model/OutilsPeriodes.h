#pragma once
// Calendars as plain numbered records for the period tests, registered under "CALENDRIER"
// unless a calendar kind is already registered; and a period of a base tied to calendars.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/GenresEssai.h"
#include "model/Periodes.h"
#include "model/RelationsAlternances.h"
#include "model/ResultatParCode.h"

namespace brevanor::test {

inline constexpr std::array champsCalendrierPeriodesEssai{
    ChampEntier("Position", offsetof(TypeNombreEssai, Position), 0),
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 4),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 8),
};
inline constinit const TGenreTable GenreCalendrierPeriodesEssai{
    .Nom = "CALENDRIER", .ClasseTable = "TNetCalendrierPeriodesEssai", .Module = 913,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 12, .Champs = champsCalendrierPeriodesEssai};

inline void EnregistrerCalendrierPeriodesEssai() {
  if (GenreParNom("CALENDRIER") == nullptr) {
    ASSERT_TRUE(EnregistrerGenre(GenreCalendrierPeriodesEssai)) << DefautDeclaration(GenreCalendrierPeriodesEssai);
  }
}

// A base with one alternation; periods created by their order and tied to calendars.
class BasePeriodesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    EnregistrerCalendrierPeriodesEssai();
    BaseGenresEssai::SetUp();
    ASSERT_NE(TablePeriodes(base), nullptr);
    alternance = AjouterNombre(GenreAlternanceEssai, 0);
  }
  std::uint32_t Periode(const std::string& libelle, const TypeDomaineHebdomadaire& semaines,
                        std::uint32_t calendrier = 0) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    if (calendrier != 0) Relier(n, calendrier);
    return n;
  }
  std::uint32_t Calendrier() { return AjouterNombre(GenreCalendrierPeriodesEssai, ++calendriers); }
  void Relier(std::uint32_t periode, std::uint32_t calendrier) {
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alternance;
    rel.NumeroPeriode = periode;
    rel.NumeroCalendrier = calendrier;
    Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
  }

  std::uint32_t alternance = 0;
  std::uint32_t calendriers = 0;
};

}  // namespace brevanor::test
