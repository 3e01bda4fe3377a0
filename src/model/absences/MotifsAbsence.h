#pragma once
// Absence reasons ("MOTIFABSENCE", module 58): a label unique whatever its case, a colour, a
// status per resource genre (0 teacher, 1 group, 2 class, 3 class part, 4 room; 0 means the
// reason is not offered for that genre) and a statistics status. The fifteen default reasons
// (GenreDefaut 1 to 15) come with every base; they cannot be renamed, nor deleted unless
// forced. Deleting a reason deletes its absences. The base's reasons answer IMotifsAbsence,
// installed when the table is declared on a base.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"
#include "model/timetable/ServicesMotifsAbsence.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleMotifAbsence = 25;
inline constexpr std::uint8_t NombreGenresMotif = 5;
inline constexpr std::uint8_t NombreMotifsParDefaut = 15;

struct TypeMotifAbsence {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t CouleurMotif = 0;  // red in the low byte, then green, then blue
  std::uint8_t StatutMotif[NombreGenresMotif] = {};
  TTexteCourt<LongueurLibelleMotifAbsence> Libelle;
  std::uint8_t StatutDEP = 0;
  std::uint8_t GenreDefaut = 0;  // 0 a reason of the user's, else the default reason's rank
  std::uint8_t StatutAncien = 0;  // working field: the one status byte of the older layouts
};

inline constexpr std::uint32_t ModuleMotifAbsence = 58;
inline constexpr std::uint32_t TailleReseauMotifAbsence = 44;
extern const TGenreTable GenreMotifAbsence;
void InitialiserMotifsAbsence();

// The reference state's flags: 1 the reason is a default one, 2 an absence uses it.
enum : std::uint32_t { RefMotifParDefaut = 1, RefMotifUtilise = 2 };

TNetGenre* TableMotifAbsence(TNetBase* base);

// The record (false when missing).
bool LireMotifAbsence(TNetBase* base, std::uint32_t numero, TypeMotifAbsence& sortie);
bool MotifAbsenceExiste(TNetBase* base, std::uint32_t numero);
// The status for the genre; 0 for a missing reason or a genre beyond 4.
std::uint8_t StatutMotifPourGenre(TNetBase* base, std::uint32_t numero, std::uint8_t genre);
// "Aucun", "Administratif", "Personnel", "Accompagnateur", "Classe"; "??" beyond them.
std::string TexteStatutMotif(std::uint8_t statut);
std::string TexteStatutMotifPourGenre(TNetBase* base, std::uint32_t numero, std::uint8_t genre);
// "Aucun", "FormationContinue", "Système éducatif", "Raison individuelle"; "??" beyond them.
std::string TexteStatutDEP(std::uint8_t statut);
// The N-th reason (from 1, in label order) whose status for the genre is not 0; none when
// there are fewer.
std::optional<std::uint32_t> NiemeMotifPourGenre(TNetBase* base, std::uint8_t genre, std::uint32_t rang);
bool ExisteMotifParDefaut(TNetBase* base, std::uint8_t rang);
// Bits 0 to 4: the genres whose status is not 0.
std::uint8_t GenresAvecStatut(const TypeMotifAbsence& motif);
std::string LibelleMotifAbsence(TNetBase* base, std::uint32_t numero);
std::uint32_t CouleurMotifAbsence(TNetBase* base, std::uint32_t numero);
std::uint32_t IdentMotifAbsence(TNetBase* base, std::uint32_t numero);
std::uint32_t NumeroMotifAbsenceDIdent(TNetBase* base, std::uint32_t ident);
// The rank (1 to 15) of the default reason whose text is that label whatever its case; 0.
std::uint8_t RangMotifParDefaut(std::string_view libelle);
// The table positioned on the reason of that label (case ignored); true when found.
bool ChercherMotifParLibelle(TNetBase* base, std::string_view libelle);
// The reference state of reason N for the flags asked, kept as the base's last state.
std::uint32_t EtatMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint32_t drapeaux);
std::uint32_t DernierEtatMotifAbsence(TNetBase* base);

// The procedures (true on success, the error in resultat; a creation leaves the new reason
// current).
bool CreerMotifsAbsenceParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerMotifAbsenceSurModele(TNetBase* base, const TypeMotifAbsence& modele, TResultatParCode** resultat,
                                std::uint8_t mode = 0);
bool CreerMotifAbsence(TNetBase* base, std::string_view libelle, std::uint32_t couleur,
                       const std::uint8_t (&statuts)[NombreGenresMotif], std::uint8_t genreDefaut,
                       TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerMotifAbsence(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                           std::uint8_t mode = 0);
bool ModifierCouleurMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint32_t couleur,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);
// A missing reason gives (58, 3, N) without running the order.
bool ModifierStatutMotifDeGenreDuMotif(TNetBase* base, std::uint32_t numero, std::uint8_t genre, std::uint8_t statut,
                                       TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierStatutDEPMotifAbsence(TNetBase* base, std::uint32_t numero, std::uint8_t statut,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierLibelleMotifAbsence(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
