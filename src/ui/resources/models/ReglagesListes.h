#pragma once
// The sort settings of the resource lists: one column code per list and sort level, on screen
// and in print, stored as one byte each in the display preferences just before the column
// catalogue's section; beside them the re-sort requests and the option bytes of the course and
// student sorts, which are not stored.
//
// Option bytes: value 2 asks for the level-1 values, value 4 for the level-2 values; a sort
// runs only when its byte is not 0 and clears it afterwards.
#include <array>
#include <cstdint>

namespace platform {
class TFlux;
}

namespace brevanor {

inline constexpr std::uint8_t OptionTriNiveau1 = 2, OptionTriNiveau2 = 4;

// The list-sort share of the list-module context: owned by the application, one per test.
struct TReglagesListes {
  std::uint8_t CritereTriMatieres = 0, CritereTriMatieresImpression = 0, CritereTriMatieresCourant = 0;
  std::uint8_t CritereTriProfesseurs = 0, CritereTriProfesseursImpression = 0;
  std::uint8_t CritereTriGroupes = 0, CritereTriGroupesImpression = 0;
  std::uint8_t CritereTriClasses = 0, CritereTriClassesImpression = 0;
  std::uint8_t CritereTriSalles = 0, CritereTriSallesImpression = 0;
  std::uint8_t CritereTriCours1 = 0, CritereTriCours2 = 0;
  std::uint8_t CritereTriCoursImpression1 = 0, CritereTriCoursImpression2 = 0;
  // Stored and range-checked, read by no list.
  std::uint8_t ReserveMEF = 0;
  std::uint8_t CritereTriMEF = 0, CritereTriMEFImpression = 0;
  std::uint8_t CritereTriEleves1 = 0, CritereTriEleves2 = 0;
  std::uint8_t CritereTriElevesImpression1 = 0, CritereTriElevesImpression2 = 0;
  std::uint8_t CritereTriElevesRencontre = 0;
  std::uint8_t CritereTriResponsables1 = 0, CritereTriResponsables2 = 0;
  std::uint8_t CritereTriResponsablesImpression1 = 0, CritereTriResponsablesImpression2 = 0;
  std::uint8_t CritereTriPoles = 0, CritereTriPolesImpression = 0;

  std::uint8_t ReTriProfesseursAFaire = 0, ReTriClassesAFaire = 0, ReTriGroupesAFaire = 0, ReTriSallesAFaire = 0,
               ReTriMatieresAFaire = 0, ReTriMEFAFaire = 0, ReTriResponsablesAFaire = 0, ReTriPolesAFaire = 0;
  std::uint8_t OptionsTriCours = 0, OptionsTriEleves = 0;
  // Lets the course list colour the courses under the pointer.
  std::uint8_t CoursSousPointeurColores = 0;
};

// A stored setting: its field, its default and the largest value accepted on reading.
struct TDescriptionReglageListe {
  std::uint8_t TReglagesListes::*Champ;
  std::uint8_t Defaut;
  std::uint8_t Maximum;
};

inline constexpr std::size_t NombreReglagesListesStockes = 26;
// The stored settings in the order of the section.
extern const std::array<TDescriptionReglageListe, NombreReglagesListesStockes> ReglagesListesStockes;

// Every setting and request to its default (CritereTriPolesImpression is left as it is).
void InitialiserReglagesListes(TReglagesListes& r);
// The stored section: one byte per stored setting. A missing stream gives true. Reading stops
// with false at the first byte missing, the settings not yet read keeping their values; a byte
// above its setting's largest value gives the default.
bool LireReglagesListes(TReglagesListes& r, platform::TFlux* flux);
bool EcrireReglagesListes(const TReglagesListes& r, platform::TFlux* flux);

}  // namespace brevanor
