#pragma once
// Teacher statuses ("STATUT", module 148): how a teacher holds the post, definitive (kind 0)
// or provisional (kind 1), under a label unique whatever its case. The two default statuses
// (the translations of "WinStatutDefinitif" and "WinStatutProvisoire") are protected; the
// default definitive one is the status of a new teacher and of the teachers of a deleted one.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleStatut = 50;
enum : std::uint8_t { StatutDefinitif = 0, StatutProvisoire = 1 };
struct TypeStatut {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleStatut> Libelle;
  std::uint8_t Statut = StatutDefinitif;
  std::uint8_t Defaut = 0;
};

inline constexpr std::uint32_t ModuleStatut = 148;
inline constexpr std::uint32_t TailleReseauStatut = 60;
extern const TGenreTable GenreStatut;
void InitialiserStatuts();

// The reference state's flags: 1 the status is a default one, 2 a teacher refers to it.
enum : std::uint32_t { RefStatutParDefaut = 1, RefStatutParProfesseur = 2 };

TNetGenre* TableStatut(TNetBase* base);
// The default status of kind 0 (resp. 1): Defaut set and that kind; 0 when missing.
std::uint32_t NumeroStatutDefinitifParDefaut(TNetBase* base);
std::uint32_t NumeroStatutProvisoireParDefaut(TNetBase* base);
bool StatutExiste(TNetBase* base, std::uint32_t numero);
// Kind 0 (resp. 1); both true for a number that names no status.
bool StatutEstDefinitif(TNetBase* base, std::uint32_t numero);
bool StatutEstProvisoire(TNetBase* base, std::uint32_t numero);
std::string LibelleStatut(TNetBase* base, std::uint32_t numero);
std::uint32_t IdentStatut(TNetBase* base, std::uint32_t numero);
std::uint32_t NumeroStatutDIdent(TNetBase* base, std::uint32_t ident);
// The table positioned on the status of that label (cut to 50 characters, case ignored);
// true when found.
bool ChercherStatutParLibelle(TNetBase* base, std::string_view libelle);
// The translated text of the status's kind ("WinStatutDefinitif", "WinStatutProvisoire");
// empty for another kind or a missing status.
std::string TexteGenreStatut(TNetBase* base, std::uint32_t numero);
// The reference state of status N for the flags asked (see above), kept as the base's last
// state of the kind; that last state.
std::uint32_t EtatReferenceStatut(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux);
std::uint32_t DernierEtatReferenceStatut(TNetBase* base);

// The procedures (the common form: true on success, the error in resultat).
bool CreerStatutsParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerStatut(TNetBase* base, std::string_view libelle, std::uint8_t statut, bool defaut,
                 TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerStatut(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                     std::uint8_t mode = 0);
bool ModifierLibelleStatut(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                           TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierStatutStatut(TNetBase* base, std::uint32_t numero, std::uint8_t statut, TResultatParCode** resultat,
                          std::uint8_t mode = 0);

}  // namespace brevanor
