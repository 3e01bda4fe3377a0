#pragma once
// The rules of the cell painting of the week timetable grids that need no widget: the colour
// of a half-cell from its availability flags, the colour of a place for the picked course
// from its diagnostic causes, the halves of a cell and the margin round them, the inner
// marks, the free half-days, the stripe lines of the striped areas, the break lines and the
// colours of the course sheet's count boxes. Rectangles are in pixels, right and bottom
// excluded.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TContexteApplication;

// A rectangle of the cell painting (pixels; Right and Bottom excluded).
// The kit's rectangle.
using TRectCellule = TRect;
TRectCellule UnionRect(const TRectCellule& a, const TRectCellule& b);
TRectCellule Reduire(const TRectCellule& r, int dx, int dy);

// The colours the cell painting uses (0x00BBGGRR).
inline constexpr std::uint32_t CouleurPlaceAssouplissable = 0xFFFF80u;
inline constexpr std::uint32_t CouleurPlaceLibre = 0xFFFFFFu;
inline constexpr std::uint32_t CouleurNoire = 0x000000u;
inline constexpr std::uint32_t CouleurBlanche = 0xFFFFFFu;
inline constexpr std::uint32_t CouleurJaune = 0x00FFFFu;
inline constexpr std::uint32_t CouleurAqua = 0xFFFF00u;

// The availability-type bits of an occupancy cell's flags.
inline constexpr std::uint32_t BitDispo30 = 1u << 30;
inline constexpr std::uint32_t BitDispo29 = 1u << 29;
inline constexpr std::uint32_t BitDispo28 = 1u << 28;

// The colour of a half from its flags: bit 30 the palette's red-brown, bit 29 its ochre,
// bit 28 its dark green (the palette of the application's colour option), else the grid
// colour.
std::uint32_t CouleurDispoDemi(TContexteApplication& contexte, std::uint32_t indicateurs, std::uint32_t couleurGrille);

// The causes that forbid a place (its colour stays the grid colour) and those that may be
// softened.
TypeDiagnostics CausesInterdisantPlace();
TypeDiagnostics CausesPlaceAssouplissable();
// The colour of a place for the picked course: a forbidding cause keeps the grid colour, a
// softenable one gives CouleurPlaceAssouplissable, none white; a white place whose
// complementary causes hold a softenable one turns CouleurPlaceAssouplissable with a white
// inner mark (marque).
std::uint32_t CouleurPlaceCours(TypeDiagnostics causes, TypeDiagnostics complementaires, std::uint32_t couleurGrille,
                                bool& marque);

// The halves of a cell: the first (unless half display 1), the second (unless 0), cut at
// the middle across (days across) or down when both are shown.
struct TDemisCellule {
  std::optional<TRectCellule> Premiere, Seconde;
  // Both halves' union (the shown one alone).
  TRectCellule Union() const;
};
TDemisCellule DemisCellule(const TRectCellule& cellule, std::uint8_t quinzaine, bool joursEnColonnes);

// The margin round the halves when a course is picked: its value and whether the grid
// lines turn black. avecMarge: the windows' test of the Part (planning open on a screen not
// 640 wide, or the zoomed grid or the week grid shown).
struct TMargeCellule {
  int Marge = 0;
  bool LignesNoires = false;
};
TMargeCellule MargeCellule(const TDemisCellule& demis, bool avecMarge);
// The inset of the inner area of a place the course cannot take (from the first shown half).
void RetraitInterdit(const TDemisCellule& demis, int marge, int& dx, int& dy);
// A white inner mark: the area inset by a fifth of its smaller side (at least 1 pixel).
TRectCellule MarqueInterieure(const TRectCellule& zone);
// The marks of a cell: one over the union when both halves have one and the course is
// every week (periode 2), else one per half that has one.
std::vector<TRectCellule> MarquesCellule(const TDemisCellule& demis, bool marquePremiere, bool marqueSeconde,
                                         std::uint8_t periode);
// A fill stops one pixel short on the right, and on the bottom too with a margin.
TRectCellule RectRemplissage(const TRectCellule& zone, bool avecMarge);

// Whether a place lies in a free half-day of the grid (a half-day not worked): a morning
// step of a free morning, an afternoon step of a free afternoon, any step (the midday ones
// too) of a free day. A place beyond the grid's days is in none.
bool EstDansDemiJourneeLibre(const TGrilleSemaine& grille, std::uint32_t place);

// The stripe offsets that let stripes run on across cells (from a cell's width or height).
int DecalageHachures(int taille);
// One stripe line of a striped area: from (X1, Y1) to (X2, Y2), both ends inside the
// rectangle, drawn with the colour of index Couleur (0 .. n - 1).
struct TLigneHachure {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Couleur = 0;
};
// The lines of a striped area of n colours (3, 4 or 5); a colour absent (false) draws none.
std::vector<TLigneHachure> LignesHachures(const TRectCellule& r, int periode, int decalageLigne, int decalageColonne,
                                          int debut, int ligne, int colonne, int n, const bool* presentes);

// The break lines of a cell (pen widths and the line as two points).
struct TTrait {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Epaisseur = 1;
  std::uint32_t Couleur = 0;
};
// The inter-class breaks' lines of a step: along the start edge when a half-day's break is
// after the step before, along the end edge when it is after this step (placesInterClasse:
// the step of each half-day's break, negative when none).
std::vector<TTrait> TraitsInterClasses(const TRectCellule& cellule, std::uint32_t pas, const int placesInterClasse[2],
                                       bool joursEnColonnes);
// The start-of-day line (step 0 of a strip longer than a day).
std::optional<TTrait> TraitDebutJournee(const TRectCellule& cellule, std::uint32_t pas, std::uint32_t placesJournee,
                                        std::uint32_t pasParJour, std::uint32_t couleur, bool joursEnColonnes);
// The midday lines: after the end of morning, before the start of afternoon (the latter only
// when the end of morning differs from the afternoon's first step, unless sansTest).
std::vector<TTrait> TraitsMiJournee(const TRectCellule& cellule, std::uint32_t pas, std::uint32_t finMatin,
                                    std::uint32_t debutApresMidi, std::uint32_t couleur, bool joursEnColonnes,
                                    bool sansTest);

// The box colour of an occupation count (1, 2, 3 or more).
std::uint32_t CouleurBoiteOccupation(std::uint32_t nombre);
// The course sheet's counts at a place for the two halves, merged for a record of type 2.
struct TComptesPlace {
  std::uint32_t N1 = 0, N2 = 0, P1 = 0, P2 = 0;
};
TComptesPlace ComptesPlace(std::uint32_t n1, std::uint32_t n2, std::uint32_t p1, std::uint32_t p2,
                           std::uint32_t masque, std::uint8_t typeFiche);
// The picture index (1, 2, 3) of a failure count; 0 for none.
int ImageEchecs(std::uint32_t nombre);

// The room-group numbers' font: size 6 with 6 steps per hour, 8 with 4, else 0 (the current).
int TaillePoliceGroupeSalles(std::uint32_t pasParHeure);

}  // namespace brevanor
