#pragma once
// The teachers ("PROFESSEUR", module 73): the record, its kind and the accessors of the
// teacher table of a base. A teacher is the resource of genre 0. Two records are special: the
// empty teacher (empty name and first name), which records without a teacher point to, and
// the not-designated teacher (the translated "WinProfesseur/NomProfNonDesigné", 30,000
// courses at once). Names are unique whatever their case.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleProfesseur = 73;
inline constexpr std::uint32_t TailleReseauProfesseur = 752;
inline constexpr std::uint32_t LongueurNomProfesseur = 30;
inline constexpr std::uint32_t LongueurPrenomProfesseur = 16;
inline constexpr std::uint32_t OccurencesProfesseurNonDesigne = 30000;
inline constexpr std::uint32_t ProfesseurSansMaximumDemiJournees = 8;

struct TypeProfesseur {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<30> Nom;
  TTexteCourt<16> Prenom;
  TTexteCourt<5> AbreviationNom;
  TTexteCourt<40> Infos;
  TTexteCourt<60> EMail;
  std::uint32_t NombreDOccurences = 0;
  std::uint32_t Civilite = 0;
  std::uint32_t Discipline = 0;
  TTexteCourt<10> NumeroIndividu;
  std::uint32_t Statut = 0;
  std::uint8_t TravailEnDemiJournee = 0;
  double QuotiteAnnuelle = 0;
  double QuotiteService = 0;
  std::uint32_t MaxHeuresParJour = 0;
  std::uint32_t MaxHeuresMatin = 0;
  std::uint32_t MaxHeuresApresMidi = 0;
  double MaxHeuresServices = 0;
  std::uint32_t MaxMatinsTravailles = 0;
  std::uint32_t MaxApresMidisTravailles = 0;
  std::uint32_t JoursLibresGarantis = 0;
  std::uint32_t DemiJoursLibresGarantis = 0;
  // Computed (held in memory only, refreshed lazily).
  double OccupationPonderee = 0;
  double AHE = 0;
  double Decharge = 0;
  double DureeRestante = 0;
  std::uint8_t EstExtrait = 0;
  std::uint8_t RemplacantPotentiel = 0;
  std::uint32_t NombreHeuresP1 = 0;
  std::uint32_t DemiJourneesAbsence = 0;  // computed
  double DateNaissance = 0;
  TTexteCourt<30> LieuNaissance;
  TTexteCourt<60> Diplome;
  std::uint32_t EtablissementVS = 0;
  double DureeComplementaireService = 0;
  TTexteCourt<255> Commentaire;
  TTexteCourt<13> NumeroInsee;
  double DateEntreeEchelon = 0;
  double NoteInspection = 0;
  TTexteCourt<60> NomInspecteur;
  std::uint32_t MatierePref = 0;
  std::uint8_t AccepteSMS = 0;
  std::uint32_t JoursEcourtesMatin = 0;
  std::uint32_t HeuresEcourteesMatin = 0;
  std::uint32_t JoursEcourtesApresMidi = 0;
  std::uint32_t HeuresEcourteesApresMidi = 0;
  std::uint8_t JoursConcernesDemiPension = 0;  // bit N: weekday N, 0 Monday
  // Working fields (held in memory only) of a record read from an older layout: its durations
  // as counts (hundredths of an hour before 11.00, minutes before 13.00), its mark as a whole
  // number, its provisional mark (before 11.00), and the bound of the layout, until the
  // after-read step completes the record from the base.
  std::uint32_t QuotiteAnnuelleAncienne = 0;
  std::uint32_t QuotiteServiceAncienne = 0;
  std::uint32_t MaxHeuresServicesAncienne = 0;
  std::uint32_t ComplementaireAncienne = 0;
  std::uint32_t NoteAncienne = 0;
  std::uint8_t MarqueProvisoire = 0;
  std::uint32_t FormeLue = 0;
  std::uint32_t IdentProfesseurGEP = 0;  // the GEP teacher a record before 11.00 names (an ident)
};

// The computed values of a teacher, as the refresh gives them.
struct TValeursCalculeesProfesseur {
  double OccupationPonderee = 0;
  double AHE = 0;
  double Decharge = 0;
  std::uint32_t DemiJourneesAbsence = 0;
};

// Kinds a teacher refers to that are not built yet (civilities, statuses, outside
// establishments), the settings of the base it takes its defaults from, the computations of
// its computed fields and the walks of the kinds that refer to it: one interface per base
// number in the context. With none installed: no civility, no status, no establishment,
// a default service quota 0, nothing computed, nothing refers to a teacher.
struct IServicesProfesseurs {
  virtual ~IServicesProfesseurs() = default;
  // The civility with an empty label; when creer, the civilities' default articles are
  // created first when missing. 0 when none.
  virtual std::uint32_t CiviliteParDefaut(bool creer) = 0;
  // The default status of the definitive kind (empty label); when creer, the statuses'
  // default articles are created first. 0 when none.
  virtual std::uint32_t StatutDefinitifParDefaut(bool creer) = 0;
  // The default status of the provisional kind, likewise.
  virtual std::uint32_t StatutProvisoireParDefaut(bool creer) = 0;
  // The civility's label; the status's and the establishment's texts; empty when missing.
  virtual std::string LibelleCivilite(std::uint32_t civilite) = 0;
  virtual std::string TexteStatut(std::uint32_t statut) = 0;
  virtual std::string TexteEtablissementVS(std::uint32_t etablissement) = 0;
  // The base's default service quota (a stored duration).
  virtual double QuotiteServiceParDefaut() = 0;
  // Links the teacher to the GEP teacher of that ident with its individual number (cut to 10
  // characters), when such a GEP teacher exists; false only when one exists and the link could
  // not be created. With no GEP teachers: nothing to link.
  virtual bool LierProfesseurGEP(std::uint32_t /*identGEP*/, std::uint32_t /*professeur*/,
                                 std::string_view /*numeroIndividu*/) {
    return true;
  }
  // The computed values of the teacher (its courses' weighted occupation, its absences'
  // half-days, its AHE hours and discharges); false when the base cannot compute them.
  virtual bool CalculerValeurs(std::uint32_t professeur, TValeursCalculeesProfesseur& valeurs) = 0;
  // Whether a record of the usage kind (byte * 8 + bit of the usage set) refers to the
  // teacher; the walks of the kinds not built yet (sent letters: none).
  virtual bool EstUtilisePar(std::uint32_t bit, std::uint32_t professeur) = 0;
};
IServicesProfesseurs* ServicesDesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesProfesseurs(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IServicesProfesseurs* services);

extern const TGenreTable GenreTableProfesseur;
// Registers the kind (module start).
void InitialiserProfesseurs();
// Runs TOrdreCreerProfesseurSurModele on the record in the mode; true when the teacher was
// created (then current).
bool CreerProfesseurSurModele(TNetGenre* table, const TypeProfesseur& modele, TResultatParCode** resultat,
                              std::uint8_t mode);

// The texts of one teacher field, as the lists and sheets show them.
enum class TexteProfesseur : std::uint8_t {
  // The strings.
  Nom, Prenom, AbreviationNom, Infos, EMail, NumeroIndividu, LieuNaissance, Diplome, Commentaire, NumeroInsee,
  NomInspecteur,
  // Decimal numbers (the half-days of absence computed).
  NombreDOccurences, NombreHeuresP1, JoursLibresGarantis, DemiJoursLibresGarantis, DemiJourneesAbsence,
  Civilite,        // the civility's label
  Discipline,      // the discipline's label
  NomDiscipline,   // the discipline's name
  Statut, EtablissementVS,  // their texts; empty for none
  MatierePref,     // the subject's label
  // The translations of "WinConst/Vrai" or "WinConst/Faux".
  TravailEnDemiJournee, RemplacantPotentiel, AccepteSMS,
  // Durations in the base's display mode (the computed ones brought up to date first).
  QuotiteAnnuelle, QuotiteService, MaxHeuresServices, DureeComplementaireService, OccupationPonderee, AHE, Decharge,
  DureeRestante,
  // "*" for 0, else the steps as whole hours when they are, else as a duration.
  MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi,
  MaxHeures,                  // the three joined by "-"
  MaxMatinsTravailles, MaxApresMidisTravailles,  // "*" for 8 (no limit)
  MaxDemiJourneesTravailles,  // the two joined by "-"
  JoursLibres,                // guaranteed free days and half-days joined by "-"
  // "*" or "<days>>=<start time of the step>", "-", "*" or "<days><=<start time of the step that
  // many steps before the end of the day>".
  JoursEcourtes,
  DateNaissance, DateEntreeEchelon,  // the short date format; empty for 0
  NoteInspection,                    // fixed notation, two decimals
};

// A five-byte usage set (bit k of byte k / 8).
using TUtilisationsProfesseur = std::array<std::uint8_t, 5>;

// The accessors of the teacher table of a base. A routine taking a number keeps the table's
// position; a missing teacher reads as empty values, 0 and false. The routines named
// "Courant" read the table's current record and move nothing.
class TAccesProfesseurs {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t Nombre(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t professeur);
  // Copies the record; false (record cleared) when it does not exist.
  static bool LireArticle(TNetBase* base, std::uint32_t professeur, TypeProfesseur& article);
  // The current record; false (cleared) when the table has none.
  static bool LireCourant(TNetBase* base, TypeProfesseur& article);
  static std::uint32_t NumeroCourant(TNetBase* base);
  // A new record with every default: one course at once, the civility with an empty label,
  // the no-discipline article, the default definitive status, the no-subject article, the
  // base's default service quota, one hour of service maximum, worked half-days 8 (no
  // limit), shortened days by one hour of the grid.
  static void InitialiserArticle(TNetBase* base, TypeProfesseur& article);

  // The translated name of the not-designated teacher, cut to the field's width.
  static std::string NomNonDesigne();
  static bool EstVideArticle(const TypeProfesseur& article) {
    return article.Nom.Longueur == 0 && article.Prenom.Longueur == 0;
  }
  static bool EstNonDesigne(const TypeProfesseur& article);
  static std::uint32_t NumeroVide(TNetBase* base);
  static std::uint32_t NumeroNonDesigne(TNetBase* base);
  static bool EstVideCourant(TNetBase* base);
  static bool EstNonDesigneCourant(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The teacher of that name and first name (case ignored, cut to 30 and 16 characters) is
  // made current; false (position kept) when none.
  static bool ChercherNomPrenom(TNetBase* base, std::string_view nom, std::string_view prenom);
  // Exactly one teacher whose name is this one (same case and length) with an empty first
  // name is made current; false otherwise (position kept).
  static bool ChercherNomSeul(TNetBase* base, std::string_view nom);
  // NombreDOccurences of the teacher; 0 when missing.
  static std::uint32_t NombreSimultane(TNetBase* base, std::uint32_t professeur);
  static bool PeutEtreSimultaneCourant(TNetBase* base);
  static std::uint32_t GetMatierePref(TNetBase* base, std::uint32_t professeur);
  static bool GetRemplacantPotentiel(TNetBase* base, std::uint32_t professeur);

  // The name in a format (0 to 10; another: empty): see FormaterNom.
  static std::string GetNomFormate(TNetBase* base, std::uint32_t professeur, std::int32_t format);
  static std::string GetNomFormateCourant(TNetBase* base, std::int32_t format);
  // The name of a record in a format, with the civility's label given.
  static std::string FormaterNom(const TypeProfesseur& article, std::int32_t format, std::string_view civilite);
  // The formatted names in the array's order, each after the separator unless the text is
  // still empty.
  static std::string TexteNoms(TNetBase* base, std::span<const std::uint32_t> professeurs, std::int32_t format,
                               std::string_view separateur);
  // The formatted names in the order of the index given, joined by ", ".
  static std::string TexteListe(TNetBase* base, std::span<const std::uint32_t> professeurs, std::int32_t format,
                                std::int32_t index);

  // Every teacher in the order of the index (1 ident, 2 position, 3 name, 4 extracted first,
  // 5 remaining duration); the visitor stops the walk with true.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visite);
  // Each teacher of the array that exists made current, from the last to the first, and given
  // to the routine, stopping at the first false; the position kept. True when the array is
  // empty or a call answered true.
  static bool PourChaqueDuTableau(TNetBase* base, std::span<const std::uint32_t> professeurs,
                                  const std::function<bool(std::uint32_t)>& routine);
  // The teachers whose reference field (by name: "NumeroCivilite", "NumeroDiscipline",
  // "NumeroStatut", "NumeroEtablissementVS", "NumeroMatierePref") has the value, in record
  // order: visited (the visitor stops the walk with true; true when one did), or listed.
  static bool PourChaqueDe(TNetBase* base, std::string_view champ, std::uint32_t valeur,
                           const std::function<bool(std::uint32_t)>& visite);
  static std::vector<std::uint32_t> ListeDe(TNetBase* base, std::string_view champ, std::uint32_t valeur);
  // The same walk with the current record of the referenced kind's table; nothing visited
  // when that table has none.
  static bool PourChaqueDeCourant(TNetBase* base, std::string_view champ,
                                  const std::function<bool(std::uint32_t)>& visite);

  // The text of a field of a record (read as it is), of teacher N (empty when missing; a
  // computed field brought up to date first) and of the current teacher (empty when none).
  static std::string TexteDeArticle(TNetBase* base, const TypeProfesseur& article, TexteProfesseur champ);
  static std::string Texte(TNetBase* base, std::uint32_t professeur, TexteProfesseur champ);
  static std::string TexteCourant(TNetBase* base, TexteProfesseur champ);

  // Field texts of teacher N (empty when missing), as Texte gives them.
  static std::string GetNom(TNetBase* base, std::uint32_t n) { return Texte(base, n, TexteProfesseur::Nom); }
  static std::string GetPrenom(TNetBase* base, std::uint32_t n) { return Texte(base, n, TexteProfesseur::Prenom); }
  static std::string GetCivilite(TNetBase* base, std::uint32_t n) { return Texte(base, n, TexteProfesseur::Civilite); }
  static std::string GetDiscipline(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::Discipline);
  }
  static std::string GetStatut(TNetBase* base, std::uint32_t n) { return Texte(base, n, TexteProfesseur::Statut); }
  static std::string GetQuotiteService(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::QuotiteService);
  }
  static std::string GetMaxHeuresParJour(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::MaxHeuresParJour);
  }
  static std::string GetMaxHeuresMatin(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::MaxHeuresMatin);
  }
  static std::string GetMaxHeuresApresMidi(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::MaxHeuresApresMidi);
  }
  static std::string GetMaxHeures(TNetBase* base, std::uint32_t n) { return Texte(base, n, TexteProfesseur::MaxHeures); }
  static std::string GetMaxMatinsTravailles(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::MaxMatinsTravailles);
  }
  static std::string GetMaxApresMidisTravailles(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::MaxApresMidisTravailles);
  }
  static std::string GetJoursLibresGarantis(TNetBase* base, std::uint32_t n) {
    return Texte(base, n, TexteProfesseur::JoursLibres);
  }

  // The computed values, brought up to date first (the teacher taken out of the base's set
  // of resources to refresh when it is there, its values computed and written back).
  static bool MettreAJourValeursCalculees(TNetBase* base, std::uint32_t professeur);
  static double GetAHE(TNetBase* base, std::uint32_t professeur);
  static double GetDecharge(TNetBase* base, std::uint32_t professeur);
  static double GetOccupationPonderee(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t GetDemiJourneesAbsence(TNetBase* base, std::uint32_t professeur);
  // The same of the current teacher (0 when none).
  static double GetAHECourant(TNetBase* base);
  static double GetDechargeCourante(TNetBase* base);
  static double GetOccupationPondereeCourante(TNetBase* base);
  static std::uint32_t GetDemiJourneesAbsenceCourant(TNetBase* base);
  // QuotiteService minus Decharge as a duration text; empty when the discharge exceeds the
  // quota or the teacher is missing.
  static std::string ServiceDu(TNetBase* base, std::uint32_t professeur);

  // The kinds of records that refer to the teacher, among those selected (bits not listed
  // by the kind are never set). Kept as the base's last result.
  static TUtilisationsProfesseur Utilisations(TNetBase* base, std::uint32_t professeur,
                                              const TUtilisationsProfesseur& selection);
  static TUtilisationsProfesseur DernieresUtilisations(TNetBase* base);
};

}  // namespace brevanor
