#pragma once
// The civilities, until their kind is built here: a number each and a label of 5.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Genres.h"

namespace brevanor::test {

struct TypeCiviliteEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
  TTexteCourt<5> Libelle;
};
inline constexpr std::array civiliteEssaiChamps{
    ChampEntier("Ident", offsetof(TypeCiviliteEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeCiviliteEssai, Valeur), 4),
    ChampTexte("Libelle", offsetof(TypeCiviliteEssai, Libelle), 8, 5),
};
inline constinit const TGenreTable GenreCiviliteEssai{.Nom = "CIVILITE",
                                                      .ClasseTable = "TNetCiviliteEssai",
                                                      .Module = 942,
                                                      .TailleMemoire = sizeof(TypeCiviliteEssai),
                                                      .TailleReseau = 14,
                                                      .Champs = civiliteEssaiChamps};

}  // namespace brevanor::test
