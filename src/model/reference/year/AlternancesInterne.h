#pragma once
// What the files of the alternation kind share (not for other kinds).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/reference/year/Alternances.h"

namespace brevanor {

class TNetParametresFusion;
class TResultat;

// The positions of the fields in the kind's field table.
enum : std::uint8_t { altChIdent, altChCode, altChNumerateur, altChChoix, altChDomaine };
inline constexpr std::array ChampsDesAlternances{
    ChampEntier("Ident", offsetof(TypeAlternance, Ident), 0),
    ChampTexte("Code", offsetof(TypeAlternance, Code), 4, 3),
    ChampEntier("Numerateur", offsetof(TypeAlternance, Numerateur), 8),
    ChampEntier("ChoixFrequence", offsetof(TypeAlternance, ChoixFrequence), 12, 1),
    ChampSemaines("DomaineAlternance", offsetof(TypeAlternance, DomaineAlternance), 13),
};

inline constexpr std::size_t NombreOrdresAlternance = 11;
inline constexpr std::size_t NombreVerificateursAlternance = 3;
extern const TClasseOrdreGenre OrdresDesAlternances[NombreOrdresAlternance];
extern const TVerificateurGenre VerificateursDesAlternances[NombreVerificateursAlternance];

// The table is declared on a base: the alternation services of the base are installed.
void ApresDeclarationAlternances(TNetGenre* table);
// The merge of one alternation of another base.
TResultat* FusionnerAlternance(TNetGenre* table, void* source, TNetParametresFusion* parametres);
// The weeks of the school year of the base.
std::uint32_t NombreSemainesAnneeAlternances(TNetBase* base);
// The calendars of the base by increasing rank.
std::vector<std::uint32_t> CalendriersParRangAlternances(TNetBase* base);
// The merge of one alternation-period-calendar relation, and the pass after the relations
// are merged (the alternations' weeks set again).
TResultat* FusionnerRelationAlternance(TNetGenre* table, void* source, TNetParametresFusion* parametres);
TResultat* ApresFusionRelationsAlternances(TNetGenre* table, TNetParametresFusion* parametres);

}  // namespace brevanor
