#pragma once
// Outside establishments ("ETABLISSEMENTVS", module 33): another school, named by its name
// only (unique whatever its case), to which a teacher may also be attached (0: none). The
// kind has no default records; a record with an empty name is protected.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurNomEtablissementVS = 100;
struct TypeEtablissementVS {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurNomEtablissementVS> Nom;
};

inline constexpr std::uint32_t ModuleEtablissementVS = 33;
inline constexpr std::uint32_t TailleReseauEtablissementVS = 108;
extern const TGenreTable GenreEtablissementVS;
void InitialiserEtablissementsVS();

// The reference state's flags: 1 the name is empty, 2 a teacher refers to it.
enum : std::uint32_t { RefEtablissementVSVide = 1, RefEtablissementVSParProfesseur = 2 };

TNetGenre* TableEtablissementVS(TNetBase* base);
constexpr std::uint32_t NumeroEtablissementVSVide() { return 0; }
bool EtablissementVSExiste(TNetBase* base, std::uint32_t numero);
std::string NomEtablissementVS(TNetBase* base, std::uint32_t numero);
std::uint32_t IdentEtablissementVS(TNetBase* base, std::uint32_t numero);
std::uint32_t NumeroEtablissementVSDIdent(TNetBase* base, std::uint32_t ident);
std::uint32_t NombreEtablissementsVS(TNetBase* base);
// The table positioned on the record of that name (cut to 100 characters, case ignored);
// true when found.
bool ChercherEtablissementVSParNom(TNetBase* base, std::string_view nom);
// The reference state of record N for the flags asked, kept as the base's last state of the
// kind; that last state.
std::uint32_t EtatReferenceEtablissementVS(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux);
std::uint32_t DernierEtatReferenceEtablissementVS(TNetBase* base);

// The procedures (the common form: true on success, the error in resultat).
bool CreerEtablissementVS(TNetBase* base, std::string_view nom, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerEtablissementVS(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool ModifierNomEtablissementVS(TNetBase* base, std::uint32_t numero, std::string_view nom,
                                TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
