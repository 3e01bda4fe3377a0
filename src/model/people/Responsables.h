#pragma once
// The guardians of the students ("RESPONSABLE", module 131): names, a postal address of four
// lines, telephones, e-mail, civility (always one: the civility with an empty label when none
// is chosen), situation, profession, country and city, the flags of SMS and report cards, the
// delegate mark of the class councils and a private identifier for the exports. There is no
// default and no empty guardian: 0 is none. Its password is a hash of the passwords' kind
// (HachagesMotsDePasse.h); the 16 characters of the stored record are always written empty, and
// a password an older program stored there is moved to its hash when the base is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleResponsable = 131;
inline constexpr std::uint32_t TailleReseauResponsable = 364;
inline constexpr std::uint32_t IdPrvIndefini = 0xFFFFFFFFu;

struct TypeResponsable {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Nom;
  TTexteCourt<25> Prenoms;
  TTexteCourt<32> Adresse1, Adresse2, Adresse3, Adresse4;
  TTexteCourt<5> CodePostal;
  std::uint32_t Ville = 0;
  std::uint32_t Pays = 0;
  TTexteCourt<50> EMail;
  std::uint8_t SeulResponsable = 0;
  std::uint8_t DestinataireBulletin = 0;
  // The 16 password bytes of the stored record: an older program's scrambled password, read
  // only to be hashed, then cleared; always written as zeros.
  std::uint32_t MotDePasseAncien[4] = {};
  TTexteCourt<20> Telephone, TelephonePortable, AutreTelephone;
  std::uint32_t Civilite = 0;
  std::uint32_t Situation = 0;
  std::uint32_t Profession = 0;
  std::uint8_t AvecSMS = 0;
  std::int32_t NbEnfantsACharge = 0;
  std::int32_t NbEnfantsACharge2ndDeg = 0;
  std::uint8_t EstDelegue = 0;
  std::uint8_t AdressePrivee = 0;
  std::uint32_t IdPrv = IdPrvIndefini;
  std::uint8_t EstExtrait = 0;  // the working extraction of the lists; memory only
};

extern const TGenreTable GenreResponsable;  // "RESPONSABLE"

// The uses of a guardian (TAccesResponsables::EstUtilise).
enum : std::uint32_t {
  URs_ParDefaut = 1, URs_DisponibilitesRencontre = 2, URs_Rencontres = 4, URs_Eleves = 8, URs_SMS = 32,
  URs_Courriers = 64, URs_Convocations = 128, URs_Indisponibilites = 256, URs_Delegue = 512,
};

// The private identifier's two forms: a working value below 100,000, its stored form the value
// plus 100,000; all bits set: unset.
bool IdPrvEstDeTravail(std::uint32_t v);
bool IdPrvEstStocke(std::uint32_t v);
std::uint32_t IdPrvFormeStockee(std::uint32_t v);
std::uint32_t IdPrvAutreForme(std::uint32_t v);

class TAccesResponsables {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static constexpr bool EstParDefaut() { return false; }
  static bool Existe(TNetBase* base, std::uint32_t n);
  static bool LireArticle(TNetBase* base, std::uint32_t n, TypeResponsable& sortie);
  // A cleared record: the civility with an empty label, IdPrv unset.
  static void InitialiserArticle(TNetBase* base, TypeResponsable& a);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t n);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The civility whose label is empty; 0 when none.
  static std::uint32_t CiviliteVide(TNetBase* base);
  // The guardian of that key (texts cut to 20, 25 and 32 characters, case ignored), made current.
  static bool ChercherParCle(TNetBase* base, std::string_view nom, std::string_view prenoms,
                             std::string_view adresse1, std::uint32_t civilite);
  static bool ExisteHomonyme(TNetBase* base, std::string_view nom, std::string_view prenoms,
                             std::string_view adresse1, std::uint32_t civilite);
  static std::uint32_t Nombre(TNetBase* base);
  static std::uint32_t NombreDelegues(TNetBase* base);
  // The delegates in the order of the key index.
  static std::vector<std::uint32_t> ListerDelegues(TNetBase* base);
  // The guardians whose field ("Ville", "Pays", "Situation", "Profession", "Civilite") holds
  // the number, in record order.
  static std::vector<std::uint32_t> ListerDe(TNetBase* base, std::string_view champ, std::uint32_t numero);
  // Civility label and surname of each guardian of the student (kind 1 the first, 2 the
  // second, 3 both joined by " et de " or " et "); empty when none.
  static std::string GetNomResponsablesDEleve(TNetBase* base, std::uint32_t eleve, std::int32_t genre, bool de);
  // The civility label and a blank (not for the empty civility), the surname, a blank and the
  // first names.
  static std::string GetNomComplet(TNetBase* base, std::uint32_t n);
  // The uses asked (URs_*), kept as the base's last state of the guardians.
  static std::uint32_t EstUtilise(TNetBase* base, std::uint32_t n, std::uint32_t bits);
  // The working private identifier of guardian n (its record given): the record's own when
  // working, else its ident or stored value, else a free draw of the base context's random
  // source (at most 100,000 draws; unset when none is free); with ecrire, its stored form is
  // written when it changed.
  static std::uint32_t ObtenirIdPrv(TNetBase* base, const TypeResponsable& a, std::uint32_t n, bool ecrire);
  static bool IdPrvEstLibre(TNetBase* base, std::uint32_t valeur, std::uint32_t n);
  // Deletes every guardian that is neither a delegate nor the guardian of a student.
  static void PurgerNonUtilises(TNetBase* base);
  // "Responsable" right-aligned in retrait, the items of the mask (bits 0 to 22); a missing
  // guardian: "Responsable N°%d inconnu". The password shows as '***' when one is set.
  static std::string DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0, bool parIdent = false,
                                    bool liens = false);
  // Whether the password is guardian n's.
  static bool VerifierMotDePasse(TNetBase* base, std::uint32_t n, std::string_view motDePasse);
};

// The draws of the private identifiers: [0, 100,000). Nil: the base context's secure source.
using TTirageResponsable = std::uint32_t (*)(void* donnee);
void DefinirTirageIdPrv(TNetBase* base, TTirageResponsable tirage, void* donnee);

// The procedures: one order each, its error into resultat; true on success (a created guardian
// becomes current). The plain forms act on the current guardian, the Numero forms on guardian N
// (missing: (131, 3, N)).
bool CreerResponsableSurModele(TNetBase* base, const TypeResponsable& modele, TResultatParCode** resultat,
                               std::uint8_t mode = 0);
bool CreerResponsable(TNetBase* base, std::string_view nom, std::string_view prenoms, std::string_view adresse1,
                      std::uint32_t civilite, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerResponsableCourant(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerTableauDeResponsables(TNetBase* base, TArrayOfNumero* responsables, TResultatParCode** resultat,
                                    std::uint8_t mode = 0);
bool ModifierResponsableSurModele(TNetBase* base, const TypeResponsable& modele, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
// A field order of the guardian ("TOrdreModifierNomResponsable" ...) with its value: a text, a
// number or a flag.
bool ModifierChampResponsable(TNetBase* base, const char* classe, std::string_view texte, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool ModifierChampResponsable(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat,
                              std::uint8_t mode = 0);
bool ModifierChampResponsableNumero(TNetBase* base, std::uint32_t n, const char* classe, std::uint32_t valeur,
                                    TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierChampTableauResponsables(TNetBase* base, const char* classe, TArrayOfNumero* responsables,
                                      std::uint32_t valeur, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierIdPrvResponsable(TNetBase* base, std::uint32_t idPrv, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ChangerStatutDelegueResponsable(TNetBase* base, bool estDelegue, bool gestionParEleve, bool laisser,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);
bool ChangerStatutDelegueTableauResponsables(TNetBase* base, TArrayOfNumero* responsables, bool estDelegue,
                                             bool gestionParEleve, bool laisser, TResultatParCode** resultat,
                                             std::uint8_t mode = 0);
// The password of the current guardian: hashed here, and only its hash travels in the order
// (an empty password removes it).
bool ModifierMotDePasseResponsable(TNetBase* base, std::string_view motDePasse, TResultatParCode** resultat,
                                   std::uint8_t mode = 0);

void InitialiserResponsables();

}  // namespace brevanor
