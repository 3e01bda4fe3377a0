#pragma once
// The French academies and their holiday zones: the built-in table of the 35 academies (name,
// zone, department numbers) in the order of the academy lists, the zone labels as the holiday
// calendar file names its zones, and the search of an academy by name (case and accents
// ignored).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brevanor {

class TNetBase;

struct TypeAcademie {
  const char* Nom = "";
  std::uint8_t Zone = 0;
  std::array<std::uint16_t, 7> Departements{};  // a 0 ends the list
};

inline constexpr std::size_t NombreAcademies = 35;
inline constexpr std::uint8_t NombreZonesAcademie = 14;  // zones 0 (none) to 13

// The 35 academies, academy n (1 to 35) at index n - 1.
std::span<const TypeAcademie, NombreAcademies> Academies();
// The academy of a number (1 to 35); nil outside.
const TypeAcademie* Academie(std::uint32_t numero);
// The label of a zone as the calendar file names it ("A", "B", "C", "Corse"...); empty for
// zone 0 and outside 0 to 13.
std::string_view LibelleZone(std::uint8_t zone);
// The holiday zone shown for an academy: "A", "B" or "C" for zones 1 to 3, else the academy's
// own name; empty outside 1 to 35.
std::string LibelleZoneAcademie(std::uint32_t numero);
// Zones 10 and 13 take their holidays and reference dates around 1 January (calendar-year
// zones); the others around 1 August.
constexpr bool ZoneAnneeCivile(std::uint8_t zone) { return zone == 10 || zone == 13; }
// The zone of an academy (1 to 35); 0 outside.
std::uint8_t ZoneAcademie(std::uint32_t numero);
// The academy whose name equals the text, compared without case after both are written in
// US-ASCII (so that accents do not count); 0 when none.
std::uint32_t NumeroAcademieDeNom(std::string_view nom);
// The academy of the base's main establishment; 0 when none matches.
std::uint32_t NumeroAcademiePrincipale(TNetBase* base);

}  // namespace brevanor
