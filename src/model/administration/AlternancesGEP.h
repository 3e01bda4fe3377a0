#pragma once
// The GEP alternations ("ALTERNANCEGEP", module 8): the week alternations the administration's
// GEP data lists, one record per code (unique, case ignored) with its number of weeks, a
// one-character value, a short and a long label, and whether the GEP import dealt with it.
// Nothing refers to them; there is no default or empty record.
#include <cstdint>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleAlternanceGEP = 8;
inline constexpr std::uint32_t LongueurCodeAlternanceGEP = 3;
inline constexpr std::uint32_t LongueurCodeCOFAlternanceGEP = 1;
inline constexpr std::uint32_t LongueurLibelleCourtAlternanceGEP = 10;
inline constexpr std::uint32_t LongueurLibelleLongAlternanceGEP = 40;

struct TypeAlternanceGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurCodeAlternanceGEP> Code;
  std::uint32_t Numerateur = 0;
  TTexteCourt<LongueurCodeCOFAlternanceGEP> CodeCOF;
  TTexteCourt<LongueurLibelleCourtAlternanceGEP> LibelleCourt;
  TTexteCourt<LongueurLibelleLongAlternanceGEP> LibelleLong;
  std::uint8_t Traite = 0;
};

extern const TGenreTable GenreAlternanceGEP;  // "ALTERNANCEGEP"

TNetGenre* TableAlternanceGEP(TNetBase* base);
// A cleared record.
TypeAlternanceGEP InitialiserAlternanceGEP();
// Makes the GEP alternation of that code (cut to 3 characters, case ignored) current; false
// when none.
bool ChercherAlternanceGEPParCode(TNetBase* base, std::string_view code);

// The procedures: the order built and run, its error into resultat; true on success (a created
// GEP alternation becomes current). The field changes act on the current GEP alternation.
bool CreerAlternanceGEPSurModele(TNetBase* base, const TypeAlternanceGEP& modele, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
bool ModifierNumerateurAlternanceGEPCourante(TNetBase* base, std::uint32_t numerateur, TResultatParCode** resultat,
                                             std::uint8_t mode = 0);
bool ModifierTraiteAlternanceGEPCourante(TNetBase* base, bool traite, TResultatParCode** resultat,
                                         std::uint8_t mode = 0);

void InitialiserAlternancesGEP();

}  // namespace brevanor
