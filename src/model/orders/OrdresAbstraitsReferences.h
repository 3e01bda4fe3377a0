#pragma once
// The abstract orders of reference kinds whose tables live with other kinds or in other
// subsystems: grades, GEP MEF, contracts, GEP disciplines, weightings, VS establishments, form
// letters and civilities. Each list gives the class name, the generic base, the published
// parameters and the width each text is cut to; a kind declares a row under each name
// (DefautOrdresAbstraits checks it). The reference parameters of these orders are plain
// values (they carry no record of another kind), so nothing of theirs is converted.
//
// The record orders ("...SurModele") carry the kind's whole wire record after the inherited
// request part: a grade 32 bytes, a GEP MEF 92, a contract 64, a GEP discipline 24, a
// weighting 32, a VS establishment 108, a form letter 320, a civility 12.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor {

inline constexpr std::uint32_t LongueurLibelleLettreType = 40;
inline constexpr std::uint32_t LongueurNomDuFichierLettreType = 255;
inline constexpr std::uint32_t LongueurLibelleCivilite = 5;

std::span<const TOrdreAbstrait> OrdresAbstraitsGrades();
std::span<const TOrdreAbstrait> OrdresAbstraitsMEFGEP();
std::span<const TOrdreAbstrait> OrdresAbstraitsContrats();
std::span<const TOrdreAbstrait> OrdresAbstraitsDisciplinesGEP();
std::span<const TOrdreAbstrait> OrdresAbstraitsPonderations();
std::span<const TOrdreAbstrait> OrdresAbstraitsEtablissementsVS();
std::span<const TOrdreAbstrait> OrdresAbstraitsLettresType();
std::span<const TOrdreAbstrait> OrdresAbstraitsCivilites();

// The constructors that cut a text, on the kind's table (nil without its table or row). A form
// letter's file name is only stored: it is taken whole up to 255 characters, and the letters
// subsystem opens it only inside its own folder.
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerEtablissementVS(TNetGenre* table, std::string_view nom,
                                                                  std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierNomEtablissementVS(TNetGenre* table, std::string_view nom,
                                                                        std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerLettreType(TNetGenre* table, std::string_view libelle,
                                                             std::uint8_t categorie, std::uint8_t typeDestinataire,
                                                             std::string_view nomDuFichier, double dateCreation,
                                                             bool fichierPresent, bool modifiable, bool estDefaut,
                                                             std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierLibelleLettreType(TNetGenre* table, std::string_view libelle,
                                                                       std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierNomDuFichierLettreType(TNetGenre* table,
                                                                            std::string_view nomDuFichier,
                                                                            std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreCreerCivilite(TNetGenre* table, std::string_view libelle,
                                                           std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* CreerOrdreModifierLibelleCivilite(TNetGenre* table, std::string_view libelle,
                                                                     std::uint8_t mode);

}  // namespace brevanor
