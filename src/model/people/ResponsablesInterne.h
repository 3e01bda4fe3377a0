/*
 * Describes the guardian record as a compile-time table of fields: where each one sits in memory,
 * its width or size, and for a reference the genre it points to with the error to raise. The
 * enumerators are the indexes of that table, so an order row only has to hold such a number for
 * its handler to find the field to check and write. Enumerators and table entries must therefore
 * stay in the same order. The rows of the order classes are declared here and defined beside their
 * handlers.
 */
#pragma once
// Shared by the guardian kind's files only: its field positions and its order rows.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/orders/Genres.h"
#include "model/people/Responsables.h"

namespace brevanor {

class TNetBase;

// Four consecutive entries hold the older password, but only the first has a name. rsMdp0 is 13,
// so rsTelephone is set to 17 to step over 14, 15 and 16; without the + 4 every later enumerator
// would point at the wrong field.
enum : std::uint8_t {
  rsIdent, rsNom, rsPrenoms, rsAdresse1, rsAdresse2, rsAdresse3, rsAdresse4, rsCodePostal, rsVille, rsPays, rsEMail,
  rsSeul, rsDestinataire, rsMdp0, rsTelephone = rsMdp0 + 4, rsPortable, rsAutreTelephone, rsCivilite, rsSituation,
  rsProfession, rsAvecSMS, rsNbEnfants, rsNbEnfants2, rsDelegue, rsAdressePrivee, rsIdPrv, rsEstExtrait,
};

inline constexpr std::size_t NombreChampsResponsable = rsEstExtrait + 1;
// Position of the k-th four-byte word of the older password: k = 3 gives the start of the array
// plus 12.
constexpr std::size_t responsablesMdp(std::size_t k) { return offsetof(TypeResponsable, MotDePasseAncien) + 4 * k; }
// Entry i must describe enumerator i. A text takes its width plus one in the second column of
// positions: Nom at 4 with width 20 puts Prenoms at 25. EstExtrait has SansReseau instead of such
// a position.
inline constexpr std::array<TChampGenre, NombreChampsResponsable> ChampsDesResponsables{
    ChampEntier("Ident", offsetof(TypeResponsable, Ident), 0),
    ChampTexte("Nom", offsetof(TypeResponsable, Nom), 4, 20),
    ChampTexte("Prenoms", offsetof(TypeResponsable, Prenoms), 25, 25),
    ChampTexte("Adresse1", offsetof(TypeResponsable, Adresse1), 51, 32),
    ChampTexte("Adresse2", offsetof(TypeResponsable, Adresse2), 84, 32),
    ChampTexte("Adresse3", offsetof(TypeResponsable, Adresse3), 117, 32),
    ChampTexte("Adresse4", offsetof(TypeResponsable, Adresse4), 150, 32),
    ChampTexte("CodePostal", offsetof(TypeResponsable, CodePostal), 183, 5),
    ChampReference("Ville", offsetof(TypeResponsable, Ville), 192, "VILLE", "Ville inexistante", 62),
    ChampReference("Pays", offsetof(TypeResponsable, Pays), 196, "PAYS", "Pays inexistant", 69),
    ChampTexte("EMail", offsetof(TypeResponsable, EMail), 200, 50),
    ChampEntier("SeulResponsable", offsetof(TypeResponsable, SeulResponsable), 251, 1),
    ChampEntier("DestinataireBulletin", offsetof(TypeResponsable, DestinataireBulletin), 252, 1),
    ChampEntier("MotDePasseAncien0", responsablesMdp(0), 253),
    ChampEntier("MotDePasseAncien1", responsablesMdp(1), 257),
    ChampEntier("MotDePasseAncien2", responsablesMdp(2), 261),
    ChampEntier("MotDePasseAncien3", responsablesMdp(3), 265),
    ChampTexte("Telephone", offsetof(TypeResponsable, Telephone), 269, 20),
    ChampTexte("TelephonePortable", offsetof(TypeResponsable, TelephonePortable), 290, 20),
    ChampTexte("AutreTelephone", offsetof(TypeResponsable, AutreTelephone), 311, 20),
    AucunEcritTelQuel(ChampReferenceObligatoire("Civilite", offsetof(TypeResponsable, Civilite), 332, "CIVILITE",
                                                "Civilite inexistante", 60)),
    ChampReference("Situation", offsetof(TypeResponsable, Situation), 336, "SITUATION", "Situation inexistante", 66),
    ChampReference("Profession", offsetof(TypeResponsable, Profession), 340, "PROFESSION", "Profession inexistante", 67),
    ChampEntier("AvecSMS", offsetof(TypeResponsable, AvecSMS), 344, 1),
    ChampEntier("NbEnfantsACharge", offsetof(TypeResponsable, NbEnfantsACharge), 348),
    ChampEntier("NbEnfantsACharge2ndDeg", offsetof(TypeResponsable, NbEnfantsACharge2ndDeg), 352),
    ChampEntier("EstDelegue", offsetof(TypeResponsable, EstDelegue), 356, 1),
    ChampEntier("AdressePrivee", offsetof(TypeResponsable, AdressePrivee), 357, 1),
    ChampEntier("IdPrv", offsetof(TypeResponsable, IdPrv), 360),
    ChampEntier("EstExtrait", offsetof(TypeResponsable, EstExtrait), SansReseau, 1),
};
// Must equal the rows of the definition, where a field with an array form counts for two. One row
// too many does not compile, but one too few leaves a blank row at the end.
inline constexpr std::size_t NombreOrdresResponsable = 40;
extern const TClasseOrdreGenre OrdresDesResponsables[NombreOrdresResponsable];

// The first (1) or second (2) guardian of a student (its guardians-of-a-student record); 0
// when none.
std::uint32_t ResponsableDEleve(TNetBase* base, std::uint32_t eleve, std::int32_t rang);

}  // namespace brevanor
