#pragma once
// Shared by the guardian kind's files only: its field positions and its order rows.
#include <cstdint>

#include "model/Genres.h"

namespace brevanor {

class TNetBase;

enum : std::uint8_t {
  rsIdent, rsNom, rsPrenoms, rsAdresse1, rsAdresse2, rsAdresse3, rsAdresse4, rsCodePostal, rsVille, rsPays, rsEMail,
  rsSeul, rsDestinataire, rsMdp0, rsTelephone = rsMdp0 + 4, rsPortable, rsAutreTelephone, rsCivilite, rsSituation,
  rsProfession, rsAvecSMS, rsNbEnfants, rsNbEnfants2, rsDelegue, rsAdressePrivee, rsIdPrv,
};

inline constexpr std::size_t NombreOrdresResponsable = 40;
extern const TClasseOrdreGenre OrdresDesResponsables[NombreOrdresResponsable];

// The first (1) or second (2) guardian of a student (its guardians-of-a-student record); 0
// when none.
std::uint32_t ResponsableDEleve(TNetBase* base, std::uint32_t eleve, std::int32_t rang);

}  // namespace brevanor
