#pragma once
// Form letters ("LETTRETYPE", module 45): the letter templates of the mail and letters
// subsystem, one record each with its label, category, kind of recipient, file name, creation
// date and three flags (file present, editable, default letter). This is the kind's stored
// record, its key and its orders; the letters subsystem adds its own rules. The file name is only
// stored here: nothing here opens it (the letters subsystem opens it only inside its own folder).
#include <cstdint>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;

inline constexpr std::uint32_t ModuleLettreType = 45;
inline constexpr std::uint32_t TailleReseauLettreType = 320;

// The wire record: Ident (0), Libelle (4, 41 bytes), the category (45) and the kind of
// recipient (46), one byte each, NomDuFichier (47, 256 bytes), a padding byte, DateCreation
// (304, a real), FichierPresent (312), Modifiable (313), EstDefaut (314), five bytes of padding.
struct TypeLettreType {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<40> Libelle;
  std::uint8_t Categorie = 0;
  std::uint8_t TypeDestinataire = 0;
  TTexteCourt<255> NomDuFichier;
  double DateCreation = 0;
  std::uint8_t FichierPresent = 0;
  std::uint8_t Modifiable = 0;
  std::uint8_t EstDefaut = 0;
};

extern const TGenreTable GenreLettreType;  // "LETTRETYPE"

TNetGenre* TableLettreType(TNetBase* base);

// The orders that carry a whole record (nil without the table): the creation, and the change of
// the table's current form letter.
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerLettreTypeSurModele(TNetGenre* table, const TypeLettreType& modele,
                                                                      std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierLettreTypeSurModele(TNetGenre* table,
                                                                         const TypeLettreType& modele,
                                                                         std::uint8_t mode);

void InitialiserLettresType();

}  // namespace brevanor
