#pragma once
// The administrative and career information of the teachers ("INFOSPROFESSEUR", module 43): at
// most one record per teacher, made the first time it is asked for, with an address, phones,
// grade and echelon, the four labelled lists of a teacher's post, the recruitment discipline,
// the post's support, three dates and the internet login, kept scrambled (TLogin) and unique
// (compared unscrambled, case counting). The internet password is a hash of the passwords' kind
// (HachagesMotsDePasse.h): the 16 characters of the stored record are always written empty, and
// a password an older program stored there is moved to its hash when the base is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleInfosProfesseur = 43;
inline constexpr std::uint32_t TailleReseauInfosProfesseur = 344;
// The most numbered attempts of a login generator.
inline constexpr std::uint32_t EssaisLogin = 1000;

struct TypeInfosProfesseur {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Professeur = 0;
  TTexteCourt<30> NomJeuneFille;
  TTexteCourt<32> Adresse1, Adresse2, Adresse3, Adresse4;
  TTexteCourt<5> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  TTexteCourt<20> NumeroTel1, NumeroTel2;
  std::uint32_t Grade = 0;
  std::uint32_t EchelonGrade = 0;
  std::uint32_t ModaliteAffectation = 0;
  std::uint32_t ModaliteService = 0;
  std::uint32_t FonctionProf = 0;
  std::uint32_t NatureSupport = 0;
  std::uint32_t Discipline = 0;
  std::uint8_t Support = 0;  // 0 main post, 1 secondary, 2 frozen
  double DateGrade = 0;
  double DateAffectation = 0;
  double DateInspection = 0;
  TTexteCourt<36> LoginCrypte;
  // An older program's scrambled password, read only to be hashed, then cleared.
  TTexteCourt<16> MotDePasseInternet;
  std::uint8_t MasquerMDPInternet = 0;
  // Read from a base before 13 only: the one-line address and the city's name.
  TTexteCourt<60> AdresseAncienne;
  TTexteCourt<30> VilleAncienne;
};

extern const TGenreTable GenreInfosProfesseur;  // "INFOSPROFESSEUR"

class TInfosProfesseur {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t n);
  static bool LireArticle(TNetBase* base, std::uint32_t n, TypeInfosProfesseur& sortie);
  // The record of the teacher; 0 when none.
  static std::uint32_t ChercherParProfesseur(TNetBase* base, std::uint32_t professeur);
  // The record of the teacher, created when missing (0 when it cannot be had).
  static std::uint32_t NumeroPourProfesseur(TNetBase* base, std::uint32_t professeur);
  // A new record: the teacher, the no-discipline article, a login made from the name.
  static void InitialiserArticle(TNetBase* base, TypeInfosProfesseur& a, std::uint32_t professeur);
  // "Principal", "Secondaire", "Gelé", "??".
  static std::string TexteSupport(std::uint8_t support);
  static std::uint8_t SupportDepuisTexte(std::string_view texte);
  // The teacher's plain login (the record made when missing); empty when it cannot be had.
  static std::string GetLoginDeProfesseur(TNetBase* base, std::uint32_t professeur);
  // "*****" when the teacher's record has a password, empty otherwise.
  static std::string GetMotDePasseAffiche(TNetBase* base, std::uint32_t n);
  // The records whose field holds the number, in record order.
  static std::vector<std::uint32_t> ListerDe(TNetBase* base, std::string_view champ, std::uint32_t numero);
  // A scrambled login held by the record of another teacher.
  static bool LoginUtiliseParAutre(TNetBase* base, std::string_view loginCrypte, std::uint32_t professeur);
  // The teacher whose record holds the login (trimmed, upper-cased); 0 when none.
  static std::uint32_t ProfesseurDeLogin(TNetBase* base, std::string_view login);
  // The teacher of the login when the password is its own, else 0; as long for an unknown login.
  static std::uint32_t VerifierLogin(TNetBase* base, std::string_view login, std::string_view motDePasse);
  // The login generators of a teacher (scrambled): from the name (at least 5 characters, the
  // first name's first letters, then digits), short (3 letters of the name and 2 of the first
  // name), random; a login held by another teacher numbered 1, 2 ... (a new random one), at most
  // EssaisLogin times.
  static std::string GenererLoginDepuisNom(TNetBase* base, std::uint32_t professeur);
  static std::string GenererLoginCourt(TNetBase* base, std::uint32_t professeur);
  static std::string GenererLoginAleatoire(TNetBase* base, std::uint32_t professeur);
  // A random password of 6 distinct characters, drawn from the secure source: shown once to the
  // caller, never kept.
  static std::string GenererMotDePasseAleatoire();
  // "InfosProfesseur" right-aligned in retrait, the items of the mask (0 to 24); never the login
  // or the password.
  static std::string DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0, bool parIdent = false);
};

// The procedures: one order each, its error into resultat; true on success. The plain forms
// act on the table's current record.
bool CreerInfosProfesseur(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat = nullptr,
                          std::uint8_t mode = 0);
bool CreerInfosProfesseurSurModele(TNetBase* base, const TypeInfosProfesseur& modele,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierInfosProfesseurSurModele(TNetBase* base, const TypeInfosProfesseur& modele,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerInfosProfesseur(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// A field order of the kind with its value (a text, or a number), on the current record.
bool ModifierChampInfosProfesseur(TNetBase* base, const char* classe, std::string_view texte,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierChampInfosProfesseur(TNetBase* base, const char* classe, std::uint32_t valeur,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierChampTableauInfosProfesseur(TNetBase* base, const char* classe, TArrayOfNumero* infos,
                                         std::uint32_t valeur, TResultatParCode** resultat = nullptr,
                                         std::uint8_t mode = 0);
// The plain login of the teacher's record (made when missing), trimmed and upper-cased.
bool ModifierLoginInfosProfesseur(TNetBase* base, std::uint32_t professeur, std::string_view login,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The password of the teacher's record (made when missing): hashed here, only the hash travels.
bool ModifierMotDePasseInternetInfosProfesseur(TNetBase* base, std::uint32_t professeur, std::string_view motDePasse,
                                               bool masquer, TResultatParCode** resultat = nullptr,
                                               std::uint8_t mode = 0);
// A random password for each record of the array: each drawn, hashed, written with the mask
// off; the passwords drawn (record, password) for the caller to print or send, once.
std::vector<std::pair<std::uint32_t, std::string>> ModifierAleatoirementMotDePasseInternetTableauInfosProfesseur(
    TNetBase* base, TArrayOfNumero* infos, TResultatParCode** resultat = nullptr);

void InitialiserInfosProfesseurs();

}  // namespace brevanor
