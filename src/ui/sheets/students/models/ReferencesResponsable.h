#pragma once
// The reference lists a guardian's sheets choose from (professional situations, professions,
// civilities, kinships), one description per kind: the kind's table, the none item put first
// (text and number 0; none for the civilities) and the number a reading without selection
// answers (0, or the base's empty civility). The combo utilities of the sheets
// (ui/sheets/students/UtilitairesResponsable.h) are one template over these descriptions.
#include <cstdint>
#include <string>

#include "core/objects/Traduction.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
struct TypeCivilite;

struct TDescriptionReferenceResponsable {
  TNetGenre* (*Table)(TNetBase* base);
  const TChaineDeRessource* Aucun;  // nil: no none item
  // The number a reading without selection answers.
  std::uint32_t (*SansSelection)(TNetBase* base);
};

extern const TDescriptionReferenceResponsable ReferenceSituation;
extern const TDescriptionReferenceResponsable ReferenceProfession;
extern const TDescriptionReferenceResponsable ReferenceCivilite;
extern const TDescriptionReferenceResponsable ReferenceLienParente;

// The items of a filled list: the none item first when the kind has one, then every article
// along the kind's display index (index 3), its name with its number.
TListeGenre ItemsReferenceResponsable(const TDescriptionReferenceResponsable& genre, TNetBase* base);

// The civility made from the model by its order; true only when the order succeeded and the
// civility it made can be made current (its number in numero).
bool CreerCiviliteResponsable(TNetBase* base, const TypeCivilite& modele, std::uint32_t& numero, std::uint8_t mode);

}  // namespace brevanor
