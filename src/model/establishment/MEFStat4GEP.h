#pragma once
// The administration's MEF-STAT4 codes ("MEFSTAT4GEP", module 52): the four-character
// statistical codes the GEP MEFs name by their text, each with its IndemnitePP flag (true for a
// new code, and for every code of a base older than 11.0.1.0). Deleting a code takes it off
// every GEP MEF that names it.
// The GEP division-MEF links ("RELATIONDIVISIONMEFGEP", module 95): which GEP MEFs each GEP
// division follows; one link per pair, both required (87 the division, 88 the MEF).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleMEFStat4GEP = 52;
inline constexpr std::uint32_t TailleReseauMEFStat4GEP = 12;
struct TypeMEFStat4GEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<4> Code;
  std::uint8_t IndemnitePP = 1;
};
extern const TGenreTable GenreMEFStat4GEP;

inline constexpr std::uint32_t ModuleRelationDivisionMEFGEP = 95;
inline constexpr std::uint32_t TailleReseauRelationDivisionMEFGEP = 12;
struct TypeRelationDivisionMEFGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroDivision = 0;  // a GEP division
  std::uint32_t NumeroMEF = 0;       // a GEP MEF
};
extern const TGenreTable GenreRelationDivisionMEFGEP;

void InitialiserMEFStat4GEP();

TNetGenre* TableMEFStat4GEP(TNetBase* base);
// The table positioned on the code (cut to 4, case ignored); true when found.
bool ChercherMEFStat4GEPParCode(TNetBase* base, std::string_view code);
// The same test with the table's position kept.
bool ExisteMEFStat4GEP(TNetBase* base, std::string_view code);
// A cleared record, IndemnitePP true.
TypeMEFStat4GEP InitialiserArticleMEFStat4GEP();
bool LireMEFStat4GEP(TNetBase* base, std::uint32_t numero, TypeMEFStat4GEP& article);
// The current code as text, and its IndemnitePP as the translation of "WinConst/Vrai" or
// "WinConst/Faux"; empty without a current code.
std::string CodeMEFStat4GEPCourant(TNetBase* base);
std::string IndemnitePPMEFStat4GEPCourant(TNetBase* base);

bool CreerMEFStat4GEPSurModele(TNetBase* base, const TypeMEFStat4GEP& modele, TResultatParCode** resultat,
                               std::uint8_t mode = 0);
bool CreerMEFStat4GEP(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerMEFStat4GEP(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                          std::uint8_t mode = 0);
bool ModifierIndemnitePPMEFStat4GEP(TNetBase* base, std::uint32_t numero, bool indemnite, TResultatParCode** resultat,
                                    std::uint8_t mode = 0);

TNetGenre* TableRelationDivisionMEFGEP(TNetBase* base);
// The table positioned on the link of the pair (index 3); true when found.
bool ChercherRelationDivisionMEFGEP(TNetBase* base, std::uint32_t division, std::uint32_t mef);
// The links of a division (in MEF order) or of a MEF (in division order).
std::vector<std::uint32_t> RelationsDeDivision(TNetBase* base, std::uint32_t division);
std::vector<std::uint32_t> RelationsDuMEF(TNetBase* base, std::uint32_t mef);
// Walks: each link of the division with the GEP MEF table on its MEF (or of the MEF with the
// GEP division table on its division), the link current; the visitor may delete it; its first
// true answer stops the walk and is returned. Positions kept.
bool PourChaqueMEFDeDivision(TNetBase* base, std::uint32_t division, const std::function<bool(std::uint32_t)>& visiteur);
bool PourChaqueDivisionDuMEF(TNetBase* base, std::uint32_t mef, const std::function<bool(std::uint32_t)>& visiteur);

bool CreerRelationDivisionMEFGEP(TNetBase* base, std::uint32_t division, std::uint32_t mef,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationDivisionMEFGEP(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);
bool SupprimerRelationsDivisionMEFGEP(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
