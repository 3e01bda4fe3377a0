#pragma once
// The official school holidays of a zone, read from the holiday calendar "vacances.xml": a
// document whose `calendrier` elements (anywhere in it) hold `zone` elements named by their
// `libelle` (a zone label of Academies.h, compared exactly), each holding its `vacances`
// (`debut`, the last day of classes, and `fin`, the day classes resume) in chronological
// order over several school years. The file is outside input: its size and the elements
// walked are bounded, and a date not written year-month-day in ten characters with decimal
// fields, or not a real calendar date, stops the reading with an error naming the file and
// the line (nothing has been read then). Dates are days since 1899-12-30.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// A holiday: the days strictly between its start and its end are off.
struct TypeVacancesScolaires {
  double Debut = 0;
  double Fin = 0;
  bool operator==(const TypeVacancesScolaires&) const = default;
};
using TypeTableauVacancesScolaires = std::vector<TypeVacancesScolaires>;

inline constexpr std::string_view NomFichierVacances = "vacances.xml";
inline constexpr std::size_t TailleMaxFichierVacances = 1024 * 1024;
inline constexpr std::size_t MaxElementsFichierVacances = 100000;  // elements walked
inline constexpr std::size_t MaxVacancesFichierVacances = 4096;    // holidays of the zone matched
inline constexpr int ProfondeurMaxFichierVacances = 64;

// A calendar file that cannot be read: too large, not well-formed, too many elements, or a
// bad date (the file and the line named in the message).
class EErreurVacances : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The holidays of zone Z for the school year that begins in year Y, read from the text of a
// calendar document (nomFichier names it in errors): the zone's holidays in document order,
// its kind (calendar-year when the first one ends before July, else school-year) deciding
// which end too early (skipped), which start too late (the reading stops there) and how they
// are clipped to the window; 2 holidays or fewer give none. A zone absent gives none.
TypeTableauVacancesScolaires LireVacancesScolairesTexte(std::string_view texte, std::string_view nomFichier,
                                                        std::int32_t annee, std::uint8_t zone);
// The calendar file: in the user's data folder, else in the program's folder; empty when
// neither holds one.
std::string CheminFichierVacances();
// The same from the calendar file (none: no holidays).
TypeTableauVacancesScolaires LireVacancesScolaires(std::int32_t annee, std::uint8_t zone);

// Where the holidays of a year and zone come from (the calendar file by default).
using TSourceVacancesScolaires = std::function<TypeTableauVacancesScolaires(std::int32_t annee, std::uint8_t zone)>;
TSourceVacancesScolaires SourceVacancesFichier();

// The year handed to the reader for a school year [premier, dernier]: for zones 10 and 13
// the year of the first day, plus one when the first day is strictly nearer to 1 January of
// the next year than to 1 January of its own; for the others the year of the first day,
// minus one when 1 August of that year is on or after the last day.
std::int32_t AnneeScolaireDesVacances(std::uint8_t zone, double premier, double dernier);
// The same over the school year of the context's current base.
std::int32_t AnneeScolaireDesVacances(TContexteApplication& contexte, std::uint8_t zone);
// Whether the zone has holidays in the year (zone 0: whether any of the zones 0 to 13 has).
bool VacancesDisponiblesPourZone(const TSourceVacancesScolaires& source, std::uint8_t zone, double premier,
                                 double dernier);
bool VacancesDisponiblesPourZone(TContexteApplication& contexte, const TSourceVacancesScolaires& source,
                                 std::uint8_t zone);
// Whether the zone of the academy of the context's current base's main establishment has
// holidays for its school year (zone 0 when no academy matches).
bool AnneeAcademieDisponible(TContexteApplication& contexte, const TSourceVacancesScolaires& source = {});

}  // namespace brevanor
