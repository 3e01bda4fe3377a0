#pragma once
// Calendars ("CALENDRIER", module 11): a calendar divides the school year into periods;
// classes carry one, class parts and groups take their class's, courses carry their classes'.
// A base may have none: the calendar number 0 then stands for the whole year (there is no
// empty calendar record and no default calendar). 36-byte wire records (ident, label of 25,
// model, a reserved byte, rank); index 3 on (model, label), index 4 on the rank, unique.
// The periods of a calendar follow from the alternation-period-calendar relations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleCalendrier = 11;
inline constexpr std::uint32_t TailleReseauCalendrier = 36;

// Calendar models.
enum : std::uint8_t { MC_Trimestriel = 0, MC_Semestriel = 1, MC_Personnalise = 2 };

struct TypeCalendrier {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<25> Libelle;  // LargeurLibelleCalendrier characters
  std::uint8_t ModeleCalendrier = 0;
  std::uint32_t Rang = 0;  // 1 for the first calendar
};
static_assert(sizeof(TypeCalendrier) == 40);
static_assert(offsetof(TypeCalendrier, Rang) == 36);

extern const TGenreTable GenreCalendrier;

// A record of zeros.
void InitialiserArticleCalendrier(TypeCalendrier& article);
// The caption of a model ("WinCalendrierTrimestriel", "WinCalendrierSemestriel",
// "WinCalendrierPersonnalise" translated); empty for another value.
std::string LibelleModeleCalendrier(std::uint32_t modele);

// Reads of the calendars of a base. Every read keeps the table's current record, also when
// an exception passes; a missing record reads as 0, an empty text or false.
class TCalendrier {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t Nombre(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t calendrier);
  // No empty calendar: always 0.
  static constexpr std::uint32_t NumeroVide() { return 0; }
  // A copy of the record; false and a cleared record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t calendrier, TypeCalendrier& article);
  static constexpr std::size_t TailleArticle(std::size_t nombre) { return nombre * sizeof(TypeCalendrier); }
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t calendrier);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // These make the record found current (indexes 1, 4 and 3); false when none.
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParRang(TNetBase* base, std::uint32_t rang);
  static bool ChercherParModeleEtLibelle(TNetBase* base, std::uint8_t modele, std::string_view libelle);
  // The calendar of that rank; 0 when none.
  static std::uint32_t NumeroDeRang(TNetBase* base, std::uint32_t rang);
  static std::uint32_t GetRang(TNetBase* base, std::uint32_t calendrier);
  // The same, read from a copy of the record.
  static std::uint32_t RangDeCopie(TNetBase* base, std::uint32_t calendrier);
  static std::string GetNom(TNetBase* base, std::uint32_t calendrier);
  static std::string LibelleModele(TNetBase* base, std::uint32_t calendrier);
  static bool EstPersonnalise(TNetBase* base, std::uint32_t calendrier);
  // A calendar of model 0 (1) named by the translation of "WinCalendrierTrimestriel"
  // ("WinCalendrierSemestriel") exists.
  static bool ChercherTrimestriel(TNetBase* base);
  static bool ChercherSemestriel(TNetBase* base);
  // The periods of the calendar's relations, increasing, each once; unless garder, the
  // whole-year period is left out when there are others.
  static std::vector<std::uint32_t> GetPeriodes(TNetBase* base, std::uint32_t calendrier, bool garder);
  // The calendar of a group (1), class (2) or class part (3) through the class services;
  // 0 for another genre, a missing resource or without the services.
  static std::uint32_t DeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
  static std::uint32_t DeRessourceCourante(TNetBase* base, std::uint8_t genre);
  // Text dump: "%*s" with the width and "Calendrier", then, when a field is asked (bit K
  // for item K: 0 "N°%d;", 1 "Position = %8X;", 2 "Ident = %d;", 3 "Libelle = '%s';",
  // 4 "ModeleCalendrier = %s;" by its caption, 5 "Rang = %d;"), " :" and the items; the
  // suffix after a blank. "%*sCalendrier N°%d inconnu" for a missing record.
  static std::string DecrireArticle(TNetBase* base, std::uint32_t calendrier, std::uint32_t champs,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);
};

// For a group, class or class part: the period chosen for the displays has a relation with
// the resource's calendar (false when the resource is missing); other genres: true.
bool PeriodeCouranteDansCalendrierDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
bool PeriodeCouranteDansCalendrierCourant(TNetBase* base, std::uint8_t genre);

// Whether resource (genre, ressource) may join course cours as far as calendars go: true
// with at most one calendar or for another genre than group, class or part; else every
// group, class and part of the course has the resource's calendar. A replaced resource
// (remplacee, of the same genre; 0: none) is left out when the weeks it keeps in the course
// once the weeks given are taken out of it are none. The tables' positions are kept.
bool CalendriersCompatiblesPourAjout(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t cours, bool option, const TypeDomaineHebdomadaire& semaines,
                                     std::uint32_t remplacee);

// Orders of the calendars, on the table of the base (nil without it); unit orders act on the
// table's current record. Owned by the caller.
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerCalendriersParDefaut(TNetBase* base, std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerCalendrierSurModele(TNetBase* base, const TypeCalendrier& modele,
                                                                 std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerCalendrier(TNetBase* base, std::string_view libelle, std::uint8_t mode,
                                                        std::uint32_t rang, std::uint32_t modele);
[[nodiscard]] TOrdreDBReseauModal* OrdreSupprimerCalendrier(TNetBase* base, bool forcer, std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierLibelleCalendrier(TNetBase* base, std::string_view libelle,
                                                                  std::uint8_t mode);
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierRangCalendrier(TNetBase* base, std::uint32_t rang, std::uint8_t mode);

// Procedures: the order run, its result handed to TResultatParCode::Succes; true on success.
// A creation answers true only when its calendar exists (then current).
bool CreerCalendrierSurModele(TNetBase* base, const TypeCalendrier& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool CreerCalendrier(TNetBase* base, std::string_view libelle, std::uint8_t modele, std::uint32_t rang,
                     std::uint8_t mode = 0, TResultatParCode** resultat = nullptr);
// On the current calendar.
bool SupprimerCalendrier(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Calendar N: (11, 3, N) when it does not exist.
bool SupprimerCalendrierNumero(TNetBase* base, std::uint32_t calendrier, std::uint8_t mode = 0,
                               TResultatParCode** resultat = nullptr);
bool ModifierLibelleCalendrier(TNetBase* base, std::string_view libelle, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);
bool ModifierRangCalendrier(TNetBase* base, std::uint32_t rang, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);

// The kind's table declared on a base: the calendar services of the base
// (ServicesEmploiDuTemps(...).Calendriers) are installed in its context.
void InstallerServicesCalendriers(TNetGenre* table);

// Registers the kind (module start).
void InitialiserCalendriers();

// The calendars in the merge of another base. Options byte bits: 2 refuses a base without
// calendar taking a dated one; 4 copies the source calendars by rank (set by the check when the
// destination has none and the source one), 8 leaves the classes to the calendar given by the
// merge (set when the source has none).
inline constexpr std::uint8_t OptionFusionCalendrierDate = 2;
inline constexpr std::uint8_t OptionFusionCalendrierParRang = 4;
inline constexpr std::uint8_t OptionFusionCalendrierDesClasses = 8;
// Before a chosen base's calendars go in (kind 1): equal counts need the same calendars (model
// and name) ("WinFusionErreurCalendrier"), a base without calendar takes one calendar at most
// ("WinFusionErreur2Calendriers", "WinFusionErreurDateCalendrier" under bit 2); a refusal is
// shown under "WinFusionImpossible" and answered as an error with its text.
TResultat* AvantFusionCalendriers(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres);
// One source calendar: by rank (kind 3 or bit 4; created from the source record when the rank
// is missing), else by model and name; the correspondence noted when one is found.
TResultat* FusionnerCalendrier(TNetGenre* table, void* source, TNetParametresFusion* parametres);
// After a chosen base's merge with bit 4: the calendar of rank 1 given to every class and
// normal course without a calendar (class calendar order and facade, mode 0); their failures.
TResultat* ApresFusionCalendriers(TNetGenre* table, TNetParametresFusion* parametres);
// The destination number of a source calendar of the merge; false (unchanged) when none.
bool TraduireCalendrierFusion(TNetParametresFusion* parametres, std::uint32_t& calendrier);

}  // namespace brevanor
