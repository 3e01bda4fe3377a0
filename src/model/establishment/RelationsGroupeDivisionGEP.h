#pragma once
// GEP group/division links ("RELATIONGROUPEDIVISIONGEP", module 98): a link either says that a
// GEP group holds a division (EstGroupe true, NumeroGroupe a "GROUPEGEP" record) or that a
// division is a part of a parent division (EstGroupe false, NumeroGroupe the parent
// "DIVISIONGEP" record); NumeroDivision is the group's division or the part. One link per
// (EstGroupe, group or parent, division); both references required (16 the first, 17 the
// division). The kind has no default link.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationGroupeDivisionGEP = 98;
inline constexpr std::uint32_t TailleReseauRelationGroupeDivisionGEP = 16;
struct TypeRelationGroupeDivisionGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t EstGroupe = 0;
  std::uint32_t GroupeGEP = 0;    // a GEP group, or the parent division
  std::uint32_t DivisionGEP = 0;  // the group's division, or the part
};
extern const TGenreTable GenreRelationGroupeDivisionGEP;
void InitialiserRelationsGroupeDivisionGEP();

TNetGenre* TableRelationGroupeDivisionGEP(TNetBase* base);
// Whether the link exists (index 3); positions kept.
bool ExisteRelationGroupeDivisionGEP(TNetBase* base, bool estGroupe, std::uint32_t groupe, std::uint32_t division);
// The links of a GEP group (index 3 order); the group links naming a division (index 4 order).
std::vector<std::uint32_t> RelationsDuGroupeGEP(TNetBase* base, std::uint32_t groupe);
std::vector<std::uint32_t> RelationsDesGroupesDeLaDivision(TNetBase* base, std::uint32_t division);
// Walks, each record made current in turn, the visitor's first true answer stopping the walk
// (the answer), positions kept: the divisions of a GEP group; the GEP groups holding a division;
// the parts of a parent division.
bool PourChaqueDivisionDeGroupe(TNetBase* base, std::uint32_t groupe, const std::function<bool(std::uint32_t)>& visiteur);
bool PourChaqueGroupeDeDivision(TNetBase* base, std::uint32_t division,
                                const std::function<bool(std::uint32_t)>& visiteur);
bool PourChaquePartieDeDivision(TNetBase* base, std::uint32_t parente,
                                const std::function<bool(std::uint32_t)>& visiteur);
// The same for the current GEP group, and the number of its divisions.
bool PourChaqueDivisionDuGroupeCourant(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
std::uint32_t NombreDivisionsDuGroupeCourant(TNetBase* base);
// For the current GEP service: given to a group, each division of the group (a part's parent in
// its place) made current in turn; given to a division, that division made current; the visitor
// called each time (its answers ignored). Positions kept.
void PourChaqueDivisionDuServiceGEPCourant(TNetBase* base, const std::function<void(std::uint32_t)>& visiteur);

// The procedures (true on success, the error in resultat; a creation makes the link current).
bool CreerRelationGroupeDivisionGEP(TNetBase* base, bool estGroupe, std::uint32_t groupe, std::uint32_t division,
                                    TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerRelationGroupeDivisionGEPSurModele(TNetBase* base, const TypeRelationGroupeDivisionGEP& modele,
                                             TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationGroupeDivisionGEP(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                        std::uint8_t mode = 0);
bool SupprimerTableauDeRelationsGroupeDivisionGEP(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                  TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
