#pragma once
// Sent SMS ("SMS", module 145): every SMS sent through the gateway, with the gateway's
// identifier (unique whatever its case; its first 12 characters are the sending date and time
// "yymmddhhnnss"), the date it was sent, its recipient (a teacher, a guardian, or a student —
// student 0 standing for a phone number of no known student), the SMS type it was written
// from (0 none), the phone number, the text and the delivery state the gateway reports later
// (status code, -1 while unknown; error text; cost).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/establishment/SMSTypes.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurPNSMID = 15;
inline constexpr std::uint32_t LongueurTelephoneSMS = 20;
inline constexpr std::uint32_t LongueurErreurSMS = 100;
inline constexpr std::uint32_t LongueurTexteSMS = 160;
// The status code of an SMS whose state the gateway has not reported.
inline constexpr std::int32_t CodeStatutSMSInconnu = -1;

struct TypeSMS {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurPNSMID> PNSMID;
  double DateEnvoi = 0;
  std::uint8_t GenreDestinataire = 0;
  std::uint32_t Destinataire = 0;
  std::uint32_t SMSType = 0;
  TTexteCourt<LongueurTelephoneSMS> Telephone;
  std::int32_t CodeStatut = CodeStatutSMSInconnu;
  TTexteCourt<LongueurErreurSMS> Erreur;
  double Cout = 0;
  TTexteCourt<LongueurTexteSMS> Texte;
  // Working fields, never stored: the recipient kind, recipient and type a creation's
  // parameters give (so that the request converts them to idents).
  std::uint8_t GenreParametre = 0;
  std::uint32_t DestinataireParametre = 0;
  std::uint32_t SMSTypeParametre = 0;
};

inline constexpr std::uint32_t ModuleSMS = 145;
inline constexpr std::uint32_t TailleReseauSMS = 352;
extern const TGenreTable GenreSMS;
void InitialiserSMSEnvoyes();

TNetGenre* TableSMS(TNetBase* base);
// The fields of SMS N; an empty SMS (status -1) when it is missing.
TypeSMS LireSMS(TNetBase* base, std::uint32_t numero);
// The fields of the current SMS as texts, empty without a current SMS: the sending date in the
// user's short date format, the recipient kind ("Professeur", "Responsable", "Eleve"; empty for
// another), the type's label (empty for none), the phone, the status code as a decimal integer,
// the cost as a real, the text.
std::string DateEnvoiDuSMSCourant(TNetBase* base);
std::string GenreDestinataireSMSCourant(TNetBase* base);
std::string LibelleSMSTypeSMSCourant(TNetBase* base);
std::string TelephoneSMSCourant(TNetBase* base);
std::string CodeStatutSMSCourant(TNetBase* base);
std::string CoutSMSCourant(TNetBase* base);
std::string TexteSMSCourant(TNetBase* base);
// The sending date of a gateway identifier: its characters 1-2, 3-4, 5-6 the year (2000 + yy),
// month and day, 7-8, 9-10, 11-12 the hours, minutes and seconds; 0 when its first 12
// characters are not all digits or do not form a date and time.
double DateDuPNSMID(std::string_view pnsmid);
// The table positioned on the SMS of that identifier (cut to 15, case ignored); true when found.
bool ChercherSMSParPNSMID(TNetBase* base, std::string_view pnsmid);
// The identifiers of the SMS whose state is unknown (-1), in record order.
std::vector<std::string> PNSMIDSansEtat(TNetBase* base);
// The SMS of that type; of that recipient (along its index).
std::vector<std::uint32_t> SMSDuType(TNetBase* base, std::uint32_t type);
std::vector<std::uint32_t> SMSDuDestinataire(TNetBase* base, std::uint8_t genre, std::uint32_t destinataire);

// The procedures (true on success, the error in resultat). A date of plus infinity is the
// context's now.
bool CreerSMS(TNetBase* base, std::string_view pnsmid, std::uint8_t genre, std::uint32_t destinataire,
              std::uint32_t type, std::string_view telephone, std::string_view texte, double date,
              TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSMS(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                  std::uint8_t mode = 0);
bool SupprimerTableauDeSMS(TNetBase* base, const std::vector<std::uint32_t>& numeros, TResultatParCode** resultat,
                           std::uint8_t mode = 0);
bool ModifierSMSTypeSMS(TNetBase* base, std::uint32_t numero, std::uint32_t type, TResultatParCode** resultat,
                        std::uint8_t mode = 0);
bool ModifierSMSTypeTableauSMS(TNetBase* base, const std::vector<std::uint32_t>& numeros, std::uint32_t type,
                               TResultatParCode** resultat, std::uint8_t mode = 0);
// The state reported by the gateway: a status code outside -128..127 is refused (145, 4, the
// SMS), as its request carries it in one signed byte.
bool ModifierEtatSMS(TNetBase* base, std::uint32_t numero, std::int32_t codeStatut, std::string_view erreur,
                     double cout, TResultatParCode** resultat, std::uint8_t mode = 0);

// One entry of the gateway's list of sent messages.
struct TEntreePasserelleSMS {
  std::string PNSMID;
  std::string Telephone;
  std::string Texte;
  std::int32_t CodeStatut = CodeStatutSMSInconnu;
  std::string Erreur;
  double Cout = 0;
};
// The most entries a gateway list is read for.
inline constexpr std::size_t MaxEntreesPasserelleSMS = 10000;
// For each of the first min(nombre, entries given, 10000) entries: the SMS of its identifier,
// created when missing (a student SMS to no student, no type, dated by its identifier; an
// entry whose creation fails is skipped), gets the entry's state. The results of the orders
// are not reported; the table's position is kept.
void MettreAJourSMSDepuisPasserelle(TNetBase* base, std::int64_t nombre, std::span<const TEntreePasserelleSMS> entrees);
// Deletes, in one array order, every SMS whose identifier is among the first min(nombre,
// entries given, 10000) entries.
bool SupprimerSMSDeLaListe(TNetBase* base, std::int64_t nombre, std::span<const TEntreePasserelleSMS> entrees);

}  // namespace brevanor
