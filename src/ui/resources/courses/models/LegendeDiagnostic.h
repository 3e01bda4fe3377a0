#pragma once
// The rules of the diagnostic legend strip of the course sheet's resource rows: which causes
// each of its pictures shows, the hint and the picture a cause set gives (the cause walk), the
// strip's width and the places of its pictures. The strip's widgets only paint what these
// functions answer.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/constraints/TypesDiagnostics.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The kind of the list row the strip stands in (the order of the course sheet's six lists).
enum TGenreListeDiagnostic : std::uint8_t {
  GLD_Matieres = 0,
  GLD_Professeurs = 1,
  GLD_Groupes = 2,
  GLD_Classes = 3,
  GLD_Parties = 4,
  GLD_Salles = 5,
};

// The subjects of a subject rule behind a cause: a first pair and a second pair (0: none).
struct TMatieresCause {
  std::uint32_t Matieres[4] = {};
};
using TTableMatieresCauses = std::array<TMatieresCause, NombreDiagnostics>;

// The eight cause pictures: picture k shows the causes of group k.
inline constexpr std::int32_t NombreImagesCausesMax = 8;
TypeDiagnostics GroupeCausesImage(std::int32_t image);
// What each family of pictures keeps of the sets it is given.
inline constexpr TypeDiagnostics CausesDesImages = TypeDiagnostics::Intervalle(3, 28) |
                                                    TypeDiagnostics::Intervalle(33, 41) |
                                                    TypeDiagnostics::De({54, 55, 61});
inline constexpr TypeDiagnostics CausesOccupationLegende = TypeDiagnostics::De({45, 47, 48, 49});
inline constexpr TypeDiagnostics CausesIndisposRessourceLegende = TypeDiagnostics::De({2, 29, 30, 31, 44, 52});
inline constexpr TypeDiagnostics CausesIndisposCoursLegende =
    TypeDiagnostics::De({29, 30, 31, 32, 42, 43, 44, 51, 52});
// The occupation set the occupation picture shows: restricted to its causes; a locked
// occupation (48 or 49) drops the plain one (47).
TypeDiagnostics CausesOccupationRetenues(TypeDiagnostics causes);

// What the hint and the picture of a cause picture read besides its two sets.
struct TSourcesLegende {
  std::uint8_t GenreListe = GLD_Matieres;
  const TTableMatieresCauses* MatieresDures = nullptr;
  const TTableMatieresCauses* MatieresAssouplies = nullptr;
  TTraductionAction Traduire;                            // nil: the keys themselves
  std::function<std::string(std::uint32_t)> CodeMatiere;  // nil: the subject's number
};

// The hint and picture of a cause picture.
struct TIndicationDiagnostic {
  std::string Indication;  // lines separated by "\r\n"; the hard causes' lines first
  bool AvecIndication = true;  // false: the picture's hint is switched off
  std::string Image;       // the picture's name; empty: no picture
  bool Encadree = false;   // brackets: only softened causes apply
};
// The cause walk over the softened set, then over the hard set.
TIndicationDiagnostic CalculerIndicationDiagnostic(TypeDiagnostics dures, TypeDiagnostics assouplies,
                                                   const TSourcesLegende& sources);

// The width of the legend column of a list: 0 but for column 2, where it is 10 + 8 a picture
// (74 for -1: room for all eight).
std::int32_t LargeurLegende(std::int32_t colonne, std::int32_t nombre);
// The width of the periods box of a base of that many periods.
std::int32_t LargeurBoitePeriodesLegende(std::int32_t nombrePeriodes);

// The parts of a strip switched on, and its layout.
struct TPartiesLegende {
  bool Periodes = false;
  std::int32_t LargeurPeriodes = 0;  // the periods box width
  bool AucuneSeanceOuMalPrecise = false;
  bool CapaciteSalle = false;
  bool Occupation = false;
  bool IndisposCours = false;
  bool IndisposRessource = false;
  std::int32_t NombreImages = 0;
};
std::int32_t LargeurAffichageDiagnostic(const TPartiesLegende& parties);
struct TDispositionLegende {
  TRect AucuneSeance{};         // the no-lesson or badly-specified picture
  TRect Chevron{};
  TRect Periodes{};             // empty at (0, 0) when off
  TRect Occupation{};
  TRect Indispos[2]{};          // the unavailability pair
  std::array<TRect, NombreImagesCausesMax> Images{};
};
// The places for a strip of height H; hauteurImageAucuneSeance is the height of that picture
// (0: an empty picture, set at the top).
TDispositionLegende DisposerLegende(const TPartiesLegende& parties, std::int32_t hauteur,
                                    std::int32_t hauteurImageAucuneSeance);

// The hint of a no-lesson or badly-specified picture by kind of list (empty for subjects).
std::string_view CleAucuneSeance(std::uint8_t genreListe);
// The hint of the periods box by kind of list (empty but for teachers, classes and rooms).
std::string_view ClePeriodesLegende(std::uint8_t genreListe);

// The period colours' cells of the periods box: cell i of c over a box of that width.
TRect CellulePeriodeLegende(std::int32_t largeurBoite, std::int32_t hauteur, std::int32_t nombre, std::int32_t i);

}  // namespace brevanor
