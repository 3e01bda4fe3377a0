#pragma once
// Civilities ("CIVILITE", module 12): the short form of address written before a person's name
// (at most five characters). Teachers, guardians, GEP guardians and council participants name a
// civility by number; the civility with the empty label stands for none. The label is unique
// whatever its case. This is the kind's stored record, its key and its orders; the meetings
// subsystem adds the default civilities and its own reads.
#include <cstdint>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;

inline constexpr std::uint32_t ModuleCivilite = 12;
inline constexpr std::uint32_t TailleReseauCivilite = 12;

// The wire record: Ident (0), Libelle (4, a length byte and five characters), two bytes of
// padding.
struct TypeCivilite {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<5> Libelle;
};

extern const TGenreTable GenreCivilite;  // "CIVILITE"

TNetGenre* TableCivilite(TNetBase* base);
// Makes the civility of that label (cut to five characters, case ignored) current; false when
// none.
bool ChercherCiviliteParLibelle(TNetBase* base, std::string_view libelle);
// The civility with the empty label; 0 when there is none.
std::uint32_t CiviliteVide(TNetBase* base);

// The creation from a model: the whole record copied into the order (nil without the table).
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerCiviliteSurModele(TNetGenre* table, const TypeCivilite& modele,
                                                                    std::uint8_t mode);
// The procedures: the order built and run, its error into resultat; true on success (a created
// civility becomes current).
bool CreerCiviliteSurModele(TNetBase* base, const TypeCivilite& modele, TResultatParCode** resultat,
                            std::uint8_t mode = 0);
bool SupprimerCivilite(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                       std::uint8_t mode = 0);

void InitialiserCivilites();

}  // namespace brevanor
