#pragma once
// The students read by the rest of the program beyond their plain fields: the matching of an
// imported student with an existing one (names without regard to accents or case), the
// private export identifier, the dates measured against today, and the lists and counts of
// the students that hold a reference. "Current student": the student table's current record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeEleve;

namespace eleve {

// The text (UTF-8, as records are read) made US-ASCII (accented letters become their base letters), then
// upper-cased.
std::string SansAccent(std::string_view texte);
// The first word of a first name: leading blanks skipped, up to the next blank (excluded).
std::string PremierMot(std::string_view prenom);

// Of-N forms (empty when N is missing) built on the first word of the first name.
std::string GetPremierPrenom(TNetBase* base, std::uint32_t eleve);
std::string GetNomPremierPrenom(TNetBase* base, std::uint32_t eleve);
std::string GetPremierPrenomNom(TNetBase* base, std::uint32_t eleve);

// Searches: on success the student found becomes current.
bool ChercherNumeroNational(TNetBase* base, std::string_view numero);
// The students of the record's name whose accent-free first names up to the level (1 Prenom,
// 2 Prenom2, 3 Prenom3) equal the record's; ambigu: more than one found.
bool ChercherParNoms(TNetBase* base, const TypeEleve& fiche, bool arretAuPremier, int niveau, bool& ambigu);
// The same on equal birth dates and equal accent-free first words of Prenom.
bool ChercherParNomDatePremierPrenom(TNetBase* base, const TypeEleve& fiche, bool arretAuPremier, bool& ambigu);
// The exact name, first name and date; else the first student of the name with the record's
// birth date and accent-free first names up to the level.
bool ChercherParNomsEtDate(TNetBase* base, const TypeEleve& fiche, int niveau);
// The first student of the record's number in the establishment, when two of name, first
// name (both accent-free) and birth date agree.
bool ChercherParNumeroDansEtablissement(TNetBase* base, const TypeEleve& fiche);

// The flags of ChercherCorrespondant, tried in this order: 128, 256, 1, 2, 4, 8, 16, 32, 64.
inline constexpr std::uint16_t CorrespondantNumeroNational = 128;
inline constexpr std::uint16_t CorrespondantNumeroEtablissement = 256;
inline constexpr std::uint16_t CorrespondantNomsEtDate = 1;
inline constexpr std::uint16_t CorrespondantPremierPrenom = 2;
inline constexpr std::uint16_t CorrespondantSansDate = 4;
inline constexpr std::uint16_t CorrespondantSansDateNiveau3 = 8;
inline constexpr std::uint16_t CorrespondantSansPrenom = 16;
inline constexpr std::uint16_t CorrespondantNomsSansDate = 32;
inline constexpr std::uint16_t CorrespondantNomsSansDateNiveau3 = 64;
// The existing student an imported record stands for; an ambiguous search (unless unique)
// ends the cascade without success.
bool ChercherCorrespondant(TNetBase* base, const TypeEleve& fiche, std::uint16_t drapeaux, bool unique);

// Private export identifier: valid below 100000 (unsigned: -1 is not), undefined -1, shifted
// above 99999.
bool EstIdPrvValide(std::int32_t v);
bool EstIdPrvIndefini(std::int32_t v);
bool EstIdPrvDecale(std::int32_t v);
std::int32_t IdPrvDecale(std::int32_t v);
std::int32_t IdPrvInverse(std::int32_t v);
// True when every student holding v, and every one holding IdPrvDecale(v), is student N.
bool IdPrvLibre(TNetBase* base, std::int32_t v, std::uint32_t eleve);
// A draw from 0 to 99999.
using TTirageIdPrv = std::function<std::int32_t()>;
// The export identifier of student N (its record given); with sauver, the shifted value is
// stored when it changed. tirage: the random source (nil: the process's own).
std::int32_t IdPrvDEleve(TNetBase* base, const TypeEleve& fiche, std::uint32_t eleve, bool sauver,
                         const TTirageIdPrv& tirage = {});

// Today as a date (days since 1899-12-30).
double Aujourdhui();
// The current student has a birth date and is 18 or more on the day (0: today); the 18th
// birthday counts (born on 29 February: 1 March of a common year).
bool EstMajeurCourant(TNetBase* base, double aujourdhui = 0);
// The current student's leaving date is set and before the date (0: today).
bool EstSortiDEtablissement(TNetBase* base, double date = 0);
// True when the number is empty, when no student holds it, or when the first holder is N.
bool NumeroNationalLibre(TNetBase* base, std::uint32_t eleve, std::string_view numero);

// The integer value of the first 5 characters of a number in the establishment; 0 when they
// are not an integer.
std::int32_t ValeurNumeroDansEtablissement(std::string_view numero);

bool EstDelegueCourant(TNetBase* base);
std::uint32_t NombreDelegues(TNetBase* base);
std::uint32_t NombreExtraits(TNetBase* base);

// A reference field of the student: the walks and lists below name it.
enum class ChampEleve : std::uint8_t { VilleNaissance, PaysNat, PaysNaissance, Ville, Pays, Provenance, MotifSortie, EleveGEP };
// A reference of a year record, visited for the year kinds of a mask (bit K: year kind K).
enum class ChampAnnee : std::uint8_t { MEF, Regime, RegimeSortie, StatutEleve };

// A visitor of the walks: the student's number and record; true stops the walk.
using TVisiteEleve = std::function<bool(std::uint32_t eleve, const TypeEleve& e)>;
// The students whose field holds the number, by record number (the visitor may change the
// table: each record is read before it is visited); true when a visitor stopped the walk.
bool PourChaqueDe(TNetBase* base, ChampEleve champ, std::uint32_t numero, const TVisiteEleve& visiter);
// The students whose year record of a kind in the mask holds the number; the visitor runs once
// per matching year kind.
bool PourChaqueDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque,
                       const TVisiteEleve& visiter);
// The students whose field holds the number, by record number; the count.
std::uint32_t ElevesDe(TNetBase* base, ChampEleve champ, std::uint32_t numero, std::vector<std::uint32_t>& eleves);
// The students whose year record of a kind in the mask holds the number: one entry per
// matching year kind (a student matching in both years is listed twice); the count.
std::uint32_t ElevesDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque,
                            std::vector<std::uint32_t>& eleves);
// The count of those matches alone.
std::uint32_t NombreDeAnnee(TNetBase* base, ChampAnnee champ, std::uint32_t numero, std::uint8_t masque);

// The bits of LiensEleveCourant.
inline constexpr std::uint16_t LienOptions = 2;            // subject-option links of the years in use
inline constexpr std::uint16_t LienRessources = 4;         // resource links
inline constexpr std::uint16_t LienDelegue = 8;            // the student is a delegate
inline constexpr std::uint16_t LienConvocationsConseil = 16;
inline constexpr std::uint16_t LienParticipantsConseil = 32;
inline constexpr std::uint16_t LienReunions = 64;
inline constexpr std::uint16_t LienResponsables = 128;
inline constexpr std::uint16_t LienRelationsFamille = 256;
inline constexpr std::uint16_t LienSMS = 512;
inline constexpr std::uint16_t LienCourriers = 1024;

// What refers to a student in the kinds that own those records (options, resource links,
// councils, meetings, guardians, family relations, messages, mails): one interface per base
// number. With none installed nothing refers to a student but its own delegate mark.
struct IServicesLiensEleve {
  virtual ~IServicesLiensEleve() = default;
  // True when a record of the kind behind that bit (one of the Lien* bits) names the student.
  virtual bool EstReference(std::uint32_t eleve, std::uint16_t lien) { return false; }
};
void InstallerServicesLiensEleve(TContexteApplication& contexte, std::int32_t numeroBase, IServicesLiensEleve* services);

// The requested bits for which the current student is referred to (bit 1 never answers); the
// result is kept as the base's last result.
std::uint16_t LiensEleveCourant(TNetBase* base, std::uint16_t masque);
// The last result of LiensEleveCourant on that base; 0 before any.
std::uint16_t DernierLiensEleve(TNetBase* base);
// LiensEleveCourant with the bits 1 and 16 is not 0.
bool EstConvoqueCourant(TNetBase* base);

}  // namespace eleve
}  // namespace brevanor
