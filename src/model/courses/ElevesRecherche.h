#pragma once
// The students read by the rest of the program beyond their plain fields: the matching of an
// imported student with an existing one (names without regard to accents or case), the
// private export identifier, the dates measured against today, and the lists and counts of
// the students that hold a reference. "Current student": the student table's current record.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TTableauIndices;
struct TypeDomaineHebdomadaire;
struct TypeEleve;
struct TypeInfosScolarite;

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
  // The student's resource links (genre, resource), in the order of their index (student,
  // genre, resource).
  virtual std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesDEleve(std::uint32_t eleve) { return {}; }
  // The student's subject-option links of the year kind, in the order of their index (year
  // kind, student, rank).
  virtual std::vector<std::uint32_t> RelationsMatiere(std::uint32_t eleve, std::uint8_t genreAnnee) { return {}; }
  // The students whose guardian record names the guardian at that rank (1 first, 2 second).
  virtual std::vector<std::uint32_t> ElevesDeResponsable(std::uint32_t responsable, std::uint8_t rang) { return {}; }
};
void InstallerServicesLiensEleve(TContexteApplication& contexte, std::int32_t numeroBase, IServicesLiensEleve* services);

// The requested bits for which the current student is referred to (bit 1 never answers); the
// result is kept as the base's last result.
std::uint16_t LiensEleveCourant(TNetBase* base, std::uint16_t masque);
// The last result of LiensEleveCourant on that base; 0 before any.
std::uint16_t DernierLiensEleve(TNetBase* base);
// LiensEleveCourant with the bits 1 and 16 is not 0.
bool EstConvoqueCourant(TNetBase* base);

// The links services of a base (nil: none installed).
IServicesLiensEleve* ServicesLiensEleve(TNetBase* base);

// The texts of the kinds a student names that are not built yet (regimes, exit regimes,
// statuses, origins, exit reasons, a town's department code): one interface per base number.
// A town's label and a country's name come from IServicesEleves, an establishment's name from
// the class services, a MEF's long label from its kind. None installed: empty texts.
struct IReferencesEleves {
  virtual ~IReferencesEleves() = default;
  // The department code of a town; empty when it has none.
  virtual std::string CodeDepartementVille(std::uint32_t ville) { return {}; }
  virtual std::string LibelleLongRegime(std::uint32_t regime) { return {}; }
  virtual std::string CodeRegimeSortie(std::uint32_t regimeSortie) { return {}; }
  virtual std::string DescriptionRegimeSortie(std::uint32_t regimeSortie) { return {}; }
  virtual std::string LibelleLongStatut(std::uint32_t statut) { return {}; }
  virtual std::string CodeGEPStatut(std::uint32_t statut) { return {}; }
  virtual std::string LibelleLongProvenance(std::uint32_t provenance) { return {}; }
  virtual std::string CodeProvenance(std::uint32_t provenance) { return {}; }
  virtual std::string LibelleLongMotifSortie(std::uint32_t motif) { return {}; }
  virtual std::string CodeMotifSortie(std::uint32_t motif) { return {}; }
};
IReferencesEleves* ReferencesEleves(TNetBase* base);
void InstallerReferencesEleves(TContexteApplication& contexte, std::int32_t numeroBase, IReferencesEleves* references);
// The student kind's declaration hook: the base's own reference lists, unless references are
// installed for the base.
void InstallerReferencesElevesBase(TNetGenre* table);

// The texts of one student field. Dates in the short date format, empty when not positive;
// a reference's text empty when it is 0.
enum class TexteEleve : std::uint8_t {
  Nom, Prenom, Prenom2, Prenom3,
  NomPrenom,            // Nom, a blank, Prenom (within 51 characters)
  NumeroNational,
  Date,                 // birth date
  VilleNaissance,       // "%s (%s)" with the department code (a leading 0 of a 3-character code dropped)
  PaysNat, PaysNaissance,
  Sexe,                 // the translation of "WinAffEleveF" (a girl) or "WinAffEleveM"
  Email, DateSortieEtablissement, Telephone,
  AvecSMS,              // "OUI" or "NON"
  Adresse1, Adresse2, Adresse3, Adresse4, CodePostal,
  Ville,                // the town's label
  Pays,
  Provenance, CodeProvenance, MotifSortie, CodeMotifSortie,
  EstExtrait,           // the translation of "WinConst/Vrai" or "WinConst/Faux"
  NomEtablissement,     // the default establishment's name
};
// The texts of one year record's field (year kind 0 or 1).
enum class TexteAnneeEleve : std::uint8_t {
  MEF,                      // its long label
  Regime,                   // its long label
  RegimeSortie,             // its code
  DescriptionRegimeSortie,
  StatutEleve,              // its long label
  CodeStatutEleve,          // its GEP code
};
// The text of a record; of the current student (empty when none); of student N (empty when
// missing), the table's position kept.
std::string TexteDeArticle(TNetBase* base, const TypeEleve& e, TexteEleve champ);
std::string TexteCourant(TNetBase* base, TexteEleve champ);
std::string Texte(TNetBase* base, std::uint32_t eleve, TexteEleve champ);
std::string TexteAnneeDeArticle(TNetBase* base, const TypeEleve& e, TexteAnneeEleve champ, std::uint8_t genreAnnee);
std::string TexteAnneeCourant(TNetBase* base, TexteAnneeEleve champ, std::uint8_t genreAnnee);
std::string TexteAnnee(TNetBase* base, std::uint32_t eleve, TexteAnneeEleve champ, std::uint8_t genreAnnee);

inline std::string NomPrenomDeArticle(TNetBase* base, const TypeEleve& e) {
  return TexteDeArticle(base, e, TexteEleve::NomPrenom);
}
inline std::string GetNomPrenom(TNetBase* base, std::uint32_t eleve) {
  return Texte(base, eleve, TexteEleve::NomPrenom);
}
inline std::string GetNomPrenomCourant(TNetBase* base) { return TexteCourant(base, TexteEleve::NomPrenom); }
inline std::string GetVilleNaissance(TNetBase* base, std::uint32_t eleve) {
  return Texte(base, eleve, TexteEleve::VilleNaissance);
}
inline std::string GetSexeTexte(TNetBase* base, std::uint32_t eleve) { return Texte(base, eleve, TexteEleve::Sexe); }
inline std::string GetAvecSMSCourant(TNetBase* base) { return TexteCourant(base, TexteEleve::AvecSMS); }
inline std::string GetEstExtraitCourant(TNetBase* base) { return TexteCourant(base, TexteEleve::EstExtrait); }
inline std::string GetNomEtablissement(TNetBase* base, std::uint32_t eleve) {
  return Texte(base, eleve, TexteEleve::NomEtablissement);
}
inline std::string GetMEFTexte(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  return TexteAnnee(base, eleve, TexteAnneeEleve::MEF, genreAnnee);
}
inline std::string GetRegimeTexte(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee) {
  return TexteAnnee(base, eleve, TexteAnneeEleve::Regime, genreAnnee);
}
// Sexe of student N; false when missing.
bool GetSexe(TNetBase* base, std::uint32_t eleve);
// The RegimeSortie and StatutEleve numbers of the year kind; 0 when N is missing.
std::uint32_t GetNumeroRegimeSortie(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee);
std::uint32_t GetNumeroStatutEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee);

// The first (last) day of schooling of the year kind: the year record's date; when it is 0, for
// kind 0 the school year's first (last) day of the base, for kind 1 0. 0 when N is missing.
double GetDateDebutScolarite(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee);
double GetDateFinScolarite(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee);

// A fresh record with the kind's defaults (IdPrv -1, each year's default regimes, the main
// establishment); a year record zeroed, then the regime with an empty label and the exit
// regime with an empty code; both year records so.
void InitialiserArticle(TNetBase* base, TypeEleve& e);
void InitialiserInfosScolarite(TNetBase* base, TypeInfosScolarite& annee);
void InitialiserToutesInfosScolarite(TNetBase* base, TypeInfosScolarite (&annees)[2]);
std::size_t TailleArticles(std::size_t nombre);
// Positions the table on the student of that ident (of the first student linked to that GEP
// student); true when found.
bool ChercherIdent(TNetBase* base, std::uint32_t ident);
bool ChercherEleveGEP(TNetBase* base, std::uint32_t eleveGEP);

// The student's class: its first resource link of genre 2; the class table's none number when
// it has none.
std::uint32_t GetClasse(TNetBase* base, std::uint32_t eleve);
// For genre 1 the sorted groups holding the student's classes and class parts as components;
// for another genre the resources of that genre the student is linked to, increasing. The count.
std::uint32_t GetRessources(TNetBase* base, std::uint32_t eleve, std::uint8_t genre,
                            std::vector<std::uint32_t>& ressources);
// The class link with the lowest class number, then every class part link by increasing number.
void GetRessourcesEnListe(TNetBase* base, std::uint32_t eleve,
                          std::vector<std::pair<std::uint8_t, std::uint32_t>>& liste);
// The student's subject-option links of the year kind, in their index order.
std::uint32_t GetRelationsMatiere(TNetBase* base, std::uint32_t eleve, std::uint8_t genreAnnee,
                                  std::vector<std::uint32_t>& relations);

// Walks: the table stands on each student visited (its number and record given); the walk
// stops at the first visitor that answers true and says whether one did; the table's position
// is kept. The students are collected first, so that a visitor may change the table.
// All students in the order of index I (0: record numbers).
bool PourChaque(TNetBase* base, std::int32_t index, const TVisiteEleve& visiter);
// The extracted students in the order of index 5 (names).
bool PourChaqueExtrait(TNetBase* base, const TVisiteEleve& visiter);
// The students whose GEP division name names that division.
bool PourChaqueDeDivisionGEP(TNetBase* base, std::uint32_t division, const TVisiteEleve& visiter);
std::uint32_t ElevesDeDivisionGEP(TNetBase* base, std::uint32_t division, std::vector<std::uint32_t>& eleves);
// The students whose guardian record names the guardian first, then those naming it second.
bool PourChaqueDeResponsable(TNetBase* base, std::uint32_t responsable, const TVisiteEleve& visiter);
// The same walks with the referenced table's current record for the number; nothing visited
// when that table has no current record.
bool PourChaqueDeCourant(TNetBase* base, ChampEleve champ, const TVisiteEleve& visiter);
bool PourChaqueDeAnneeCourant(TNetBase* base, ChampAnnee champ, std::uint8_t masque, const TVisiteEleve& visiter);
bool PourChaqueDeResponsableCourant(TNetBase* base, const TVisiteEleve& visiter);
// The matches of the current MEF's walk (a student matching in both years counts twice).
std::uint32_t NombreDeMEFCourant(TNetBase* base, std::uint8_t masque);

// Visitors for the walks of other kinds: add the student's number to an array (always; when a
// delegate; when not a delegate); add to a sorted index array the student's position in index 3,
// or its number. None stops the walk.
TVisiteEleve AjouterEleve(std::vector<std::uint32_t>& eleves);
TVisiteEleve AjouterEleveDelegue(std::vector<std::uint32_t>& eleves);
TVisiteEleve AjouterEleveNonDelegue(std::vector<std::uint32_t>& eleves);
TVisiteEleve AjouterPositionNoms(TNetBase* base, TTableauIndices& tableau);
TVisiteEleve AjouterNumero(TTableauIndices& tableau);
// Adds the student linked to the current GEP student, when there is one; false (never stops).
bool AjouterEleveDeEleveGEPCourant(TNetBase* base, TTableauIndices& tableau);

// From the last element to the first, the students of the sorted array for which the test
// holds are removed (a missing student stays); true when one was removed, true at once for an
// empty array. The table's position is kept.
bool RetirerDuTableau(TNetBase* base, TTableauIndices& eleves, const TVisiteEleve& tester);

// Empties the array, then adds every teacher of the courses (not father courses) of each
// resource the current student is linked to, gathered over the weeks.
void AjouterProfesseursDesCours(TNetBase* base, TTableauIndices& professeurs, const TypeDomaineHebdomadaire& semaines);

// The current student belongs to the establishment: with a class, exactly when the class is of
// that establishment; otherwise the flag, except false when the flag is set, the base holds
// several establishments and the student's default establishment is set and differs.
bool AppartientAEtablissement(TNetBase* base, std::uint32_t etablissement, bool drapeau);
// Every student, in record order, that belongs to the establishment; the count.
std::uint32_t ElevesDEtablissement(TNetBase* base, std::uint32_t etablissement, bool drapeau,
                                   std::vector<std::uint32_t>& eleves);

}  // namespace eleve
}  // namespace brevanor
