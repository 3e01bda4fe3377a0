#pragma once
// The users of a base and their rights: the users ("UTILISATEUR", module 157), the usage profiles
// ("GROUPEUTILISATEURS", 158: a level and a set of 256 rights) and the assignments that put a user
// into a usage profile on a server profile ("AFFECTATIONUTILISATEUR", 159). The server profiles
// belong to the program, not to a base: an assignment names its server profile by ident, and what
// the program knows of them comes through the base's IServicesUtilisateurs (nothing installed: no
// server profile is known, none is checked).
//
// A user's password is a hash of the passwords' kind (HachagesMotsDePasse.h), never the password:
// the 16 characters of the stored record keep their place and are always written empty; a
// password an older program kept there (its scrambled form) becomes its hash when the base is read
// or an order carries it, and the record keeps nothing of it. No dump shows a password.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;

inline constexpr std::uint32_t ModuleUtilisateur = 157;
inline constexpr std::uint32_t ModuleGroupeUtilisateurs = 158;
inline constexpr std::uint32_t ModuleAffectationUtilisateur = 159;
inline constexpr std::uint32_t TailleReseauUtilisateur = 112;
inline constexpr std::uint32_t TailleReseauGroupeUtilisateurs = 76;
inline constexpr std::uint32_t TailleReseauAffectationUtilisateur = 16;

// The codes of the supervisor and of the guest.
inline constexpr std::string_view CodeSuperviseur = "SPR";
inline constexpr std::string_view CodeInvite = "INV";
// The levels of the usage profiles.
inline constexpr std::uint8_t NiveauAdministration = 0, NiveauModification = 1, NiveauIntermediaire = 2,
                              NiveauConsultation = 3;
// A new usage profile: level 1, every right from 1 to 255, no automatic disconnection, a delay of 900.
inline constexpr std::uint32_t DelaiInactiviteParDefaut = 900;

struct TypeUtilisateur {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<32> Nom;
  TTexteCourt<3> Code;
  TTexteCourt<30> Login;
  // The stored password field (a length byte and 16 characters): an older program's scrambled
  // password, read only to be hashed, then cleared; always written as zeros.
  std::uint8_t MotDePasseAncien[17] = {};
  std::uint8_t ChangementPropre = 0;  // 1: the user may change his own password
  TTexteCourt<20> Texte;
  std::uint8_t Administration = 0;  // 1: the user may be put in a level-0 usage profile
};

struct TypeGroupeUtilisateurs {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<32> Nom;
  std::uint8_t Niveau = NiveauModification;
  std::uint8_t Droits[32] = {};  // bit N of byte N / 8 for right N
  std::uint16_t Deconnexion = 0;
  std::uint32_t Delai = DelaiInactiviteParDefaut;
};

struct TypeAffectationUtilisateur {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ProfilServeur = 0;  // the ident of a server profile of the program
  std::uint32_t Groupe = 0;         // a usage profile
  std::uint32_t Utilisateur = 0;    // a user
};

extern const TGenreTable GenreUtilisateur;               // "UTILISATEUR"
extern const TGenreTable GenreGroupeUtilisateurs;        // "GROUPEUTILISATEURS"
extern const TGenreTable GenreAffectationUtilisateur;    // "AFFECTATIONUTILISATEUR"

// What the program tells a base's user kinds: the server profiles it knows, and the one its
// assignments name (this edition keeps one, "Bidon"). Installed for a base number by the program's
// user bases; nothing installed: no server profile is known.
class IServicesUtilisateurs {
 public:
  virtual ~IServicesUtilisateurs() = default;
  // The ident of the server profile of the edition; 0 when there is none.
  virtual std::uint32_t ProfilServeurParDefaut() = 0;
  virtual bool ProfilServeurExiste(std::uint32_t ident) = 0;
};
void InstallerServicesUtilisateurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IServicesUtilisateurs* services);
IServicesUtilisateurs* ServicesUtilisateurs(TNetBase* base);

// The accessors of the three kinds in a base.
class TAccesUtilisateurs {
 public:
  static TNetGenre* Utilisateurs(TNetBase* base);
  static TNetGenre* Groupes(TNetBase* base);
  static TNetGenre* Affectations(TNetBase* base);
  // The user of that code (its first 3 characters, case ignored); 0 when none.
  static std::uint32_t UtilisateurDeCode(TNetBase* base, std::string_view code);
  // The usage profile of that name (its first 32 characters, case ignored); 0 when none.
  static std::uint32_t GroupeDeNom(TNetBase* base, std::string_view nom);
  // The assignment of the user on the server profile (ident); 0 when none.
  static std::uint32_t AffectationDe(TNetBase* base, std::uint32_t utilisateur, std::uint32_t profilServeur);
  static bool LireUtilisateur(TNetBase* base, std::uint32_t numero, TypeUtilisateur& article);
  static bool LireGroupe(TNetBase* base, std::uint32_t numero, TypeGroupeUtilisateurs& article);
  static bool LireAffectation(TNetBase* base, std::uint32_t numero, TypeAffectationUtilisateur& article);
  // The level of the user's usage profile on the server profile (the supervisor: level 0);
  // NiveauConsultation when the user or the usage profile is missing.
  static std::uint8_t NiveauUtilisateur(TNetBase* base, std::uint32_t utilisateur, std::uint32_t profilServeur);
  // Whether the user may be put in that usage profile: both exist, and the profile's level is
  // not 0 or the user's administration flag is set (the server profile is checked by the
  // caller).
  static bool AffectationPermise(TNetBase* base, std::uint32_t utilisateur, std::uint32_t groupe);
  // Whether the password matches the user's hash (false without one: a user without password
  // opens nothing), in a time that does not depend on where they differ.
  static bool VerifierMotDePasse(TNetBase* base, std::uint32_t utilisateur, std::string_view motDePasse);
  static bool AMotDePasse(TNetBase* base, std::uint32_t utilisateur);
};

// The blank records of the kinds: a user with its administration flag set, a usage profile of
// level 1 with every right from 1 to 255, the delay 900.
TypeUtilisateur UtilisateurParDefaut();
TypeGroupeUtilisateurs GroupeParDefaut();
// The names of the usage profiles the product recognises (resource texts).
enum class GroupePredefini : std::uint8_t { CPE, Surveillants, Conseiller, Encadrement, Consultation1, Consultation2 };
std::string NomGroupePredefini(GroupePredefini groupe);

// Sets the rights of a usage profile: every right from 1 to 255 (tous), or none.
void DefinirTousLesDroits(TypeGroupeUtilisateurs& groupe, bool tous);

void InitialiserUtilisateurs();

}  // namespace brevanor
