#pragma once
// Kinds of establishment ("GENREETABLISSEMENT", module 36): what a school is (collège, lycée,
// or a kind the user adds), a label of at most 25 characters unique whatever its case. The
// kind with the empty label stands for none; it and the translations of
// "WinGenreEtablissementCollege" and "WinGenreEtablissementLycee" are the default kinds, made
// with a new base and protected (their label kept, their deletion refused unless forced).
// Deleting a kind gives its establishments the empty kind.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleGenreEtablissement = 25;
struct TypeGenreEtablissement {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleGenreEtablissement> Libelle;
};

inline constexpr std::uint32_t ModuleGenreEtablissement = 36;
inline constexpr std::uint32_t TailleReseauGenreEtablissement = 32;
extern const TGenreTable GenreGenreEtablissement;
void InitialiserGenresEtablissement();

// The usage bits: 1 a default kind, 2 an establishment has it.
enum : std::uint32_t { UtilisationGenreEtablissementParDefaut = 1, UtilisationGenreEtablissementParEtablissement = 2 };

TNetGenre* TableGenreEtablissement(TNetBase* base);
// The table positioned on the kind of that label (cut to 25, case ignored); true when found.
bool ChercherGenreEtablissementParLibelle(TNetBase* base, std::string_view libelle);
// The empty kind made current; true when found.
bool ChercherGenreEtablissementVide(TNetBase* base);
std::uint32_t NumeroGenreEtablissementVide(TNetBase* base);
std::uint32_t NumeroDeGenreEtablissement(TNetBase* base, std::uint32_t ident);
std::uint32_t IdentDeGenreEtablissement(TNetBase* base, std::uint32_t numero);
// A default kind: the empty one, or one whose label is exactly (case included) the current
// translation of a default key.
bool EstGenreEtablissementParDefaut(TNetBase* base, std::uint32_t numero);
// The usage bits asked of kind N; GenreEtablissementProtege: either bit.
std::uint32_t UtilisationGenreEtablissement(TNetBase* base, std::uint32_t numero, std::uint32_t demandes);
bool GenreEtablissementProtege(TNetBase* base, std::uint32_t numero);

// The procedures (true on success, the error in resultat; a creation makes the new kind current).
bool CreerGenresEtablissementParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerGenreEtablissement(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool CreerGenreEtablissementSurModele(TNetBase* base, const TypeGenreEtablissement& modele,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerGenreEtablissement(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);
bool ModifierLibelleGenreEtablissement(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                       TResultatParCode** resultat, std::uint8_t mode = 0);
// The kind of establishments N (none: 0 allowed), through the establishment's orders.
bool ModifierGenreEtablissementEtablissement(TNetBase* base, std::uint32_t etablissement, std::uint32_t genre,
                                             TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierGenreEtablissementTableauEtablissement(TNetBase* base, const std::vector<std::uint32_t>& etablissements,
                                                    std::uint32_t genre, TResultatParCode** resultat,
                                                    std::uint8_t mode = 0);

}  // namespace brevanor
