#pragma once
// The passwords of the people of a base ("MOTDEPASSE", module 158): one record per owner, a
// guardian, a teacher's administrative information or a user of the base, holding the salted hash of the owner's
// password (platform/MotsDePasse.h), never the password. A record goes with its owner (the
// owner kinds' deletion steps). The orders that set a password carry its hash, computed before
// the order is written, so that no journal, dump or trace holds a password.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

inline constexpr std::uint32_t ModuleMotDePasse = 158;
// The room of the hash text in the record; the stored record gives it 123 characters (the longest
// hash of this form has 111), the last 4 bytes of that room holding the user owner.
inline constexpr std::uint32_t LongueurHachage = 127;
inline constexpr std::uint32_t LongueurHachageStocke = 123;

struct TypeMotDePasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Responsable = 0;      // a guardian; 0 for a teacher's
  std::uint32_t InfosProfesseur = 0;  // a teacher's administrative information; 0 for a guardian's
  TTexteCourt<LongueurHachage> Hachage;
  std::uint32_t Utilisateur = 0;  // a user of the base; 0 for another owner's
};

extern const TGenreTable GenreMotDePasse;  // "MOTDEPASSE"

// The owner kinds, by the field that names the owner.
enum class ProprietaireMotDePasse : std::uint8_t { Responsable, InfosProfesseur, Utilisateur };

class TMotDePasseHache {
 public:
  static TNetGenre* Table(TNetBase* base);
  // The record of the owner; 0 when the owner has no password.
  static std::uint32_t Numero(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire);
  static bool EstDefini(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire);
  // The owner's hash; empty when none.
  static std::string Hachage(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire);
  // Whether the password matches the owner's hash (false without one), in constant time.
  static bool Verifier(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire,
                       std::string_view motDePasse);
  // What a display shows: "*****" when a password is set, empty otherwise.
  static std::string TexteAffiche(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire);
  // Writes the owner's hash (an empty hash removes the record) straight into the record table,
  // from inside an order of the owner's kind (its order path journals and undoes it); an error
  // or nil.
  [[nodiscard]] static TResultat* Ecrire(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire,
                                        std::string_view hachage);
  // The hash of a password scrambled by an older program (TMotDePasse, the legacy key): its
  // 16 stored bytes unscrambled once and hashed; empty when the bytes hold none, or hold the text
  // that older programs stored for no password (TexteAncienSansMotDePasse).
  static std::string HachageDepuisAncien(const void* octets16);
  // The hash a password order carries for its text: a hash is kept as it is, a text of an older
  // program's order (its scrambled form) is unscrambled and hashed, an empty text stays empty.
  static std::string HachageDeParametre(std::string_view texte);
};

// Once a base is read: every record of the owner kind's table that still holds a password an
// older program kept in it goes to its hash, the record written back without it (straight into
// the record table). `retirer` answers, for a record (memory form), whether it held one; when it
// did, it clears the field and gives the hash (empty when the bytes held none).
void RemplacerMotsDePasseAnciens(TNetGenre* table, ProprietaireMotDePasse genre,
                                 bool (*retirer)(void* article, std::string& hachage));

// The 12 characters an older program scrambled in place of an empty password: never a password.
std::string TexteAncienSansMotDePasse();

void InitialiserMotsDePasse();

}  // namespace brevanor
