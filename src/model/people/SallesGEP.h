#pragma once
// The GEP rooms ("SALLEGEP", module 137): the rooms of the administration's GEP data, a name
// (unique, case ignored) and whether the GEP import dealt with it. There is no empty GEP room:
// a room's SalleGEP of 0 is none. Deleting a GEP room leaves its rooms without one.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleSalleGEP = 137;
inline constexpr std::uint32_t LongueurNomSalleGEP = 15;

struct TypeSalleGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomSalleGEP> Nom;
  std::uint8_t Traite = 0;
};

extern const TGenreTable GenreSalleGEP;  // "SALLEGEP"

TNetGenre* TableSalleGEP(TNetBase* base);
constexpr std::uint32_t SalleGEPVide() { return 0; }
bool ExisteSalleGEP(TNetBase* base, std::uint32_t salleGEP);
std::uint32_t IdentSalleGEP(TNetBase* base, std::uint32_t salleGEP);
std::uint32_t NumeroSalleGEPDIdent(TNetBase* base, std::uint32_t ident);
// Makes the GEP room of that name (cut to 15 characters, case ignored) current; false when none.
bool ChercherSalleGEPParNom(TNetBase* base, std::string_view nom);
std::string NomSalleGEPCourant(TNetBase* base);
// The translation of "WinConst/Vrai" or "WinConst/Faux".
std::string TraiteSalleGEPTexteCourant(TNetBase* base);
// "SalleGEP" right-aligned in retrait, the items of the mask (bits 0 to 4); a missing one:
// "SalleGEP N°%d inconnu".
std::string DecrireSalleGEP(TNetBase* base, std::uint32_t salleGEP, std::uint64_t champs = ~0ull,
                            std::string_view suffixe = {}, std::int32_t retrait = 0);

// The procedures: the order built and run, its error into resultat; true on success (a created
// GEP room becomes current). ModifierTraiteSalleGEP acts on the current GEP room.
bool CreerSalleGEPSurModele(TNetBase* base, const TypeSalleGEP& modele, TResultatParCode** resultat,
                            std::uint8_t mode = 0);
bool CreerSalleGEP(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierTraiteSalleGEP(TNetBase* base, bool traite, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSalleGEP(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);

void InitialiserSallesGEP();

}  // namespace brevanor
