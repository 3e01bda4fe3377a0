#pragma once
// How the constraints window paints a cell: the colours of each half from its flags (the
// resource or the course encoding), the free half-day and the colour mode; the hatching phases
// from the cell size; the midday marks; and what the cell shows over its colours (course
// pictures or course counts).
#include <array>
#include <cstdint>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TContexteApplication;

// The colours of the constraints, in the normal or the alternative colour mode.
struct TCouleursContraintes {
  TColor Rouge = 0, Orange = 0, Vert = 0, Brun = 0;      // solid fills
  TColor HachureRouge = 0, HachureJaune = 0, HachureVert = 0;  // hatching of partial ones
};
// The colour mode is the application's colour-accessibility option.
TCouleursContraintes CouleursContraintes(TContexteApplication& contexte);

// The phase of a hatching of period p (12 or 16) over a size t: p mod t up to p, else
// p - (t mod p); 0 for a size of 0 (a one-pixel column has no half).
int PhaseHachures(int periode, int taille);
struct TPhasesHachures {
  int Colonne12 = 0, Ligne12 = 0, Colonne16 = 0, Ligne16 = 0;
};
// From the column width (its half is the size) and the row height.
TPhasesHachures PhasesHachuresContraintes(int largeurColonne, int hauteurLigne);

enum class TEncodageCase : std::uint8_t { Ressource, Cours };
enum class THachureCase : std::uint8_t { Aucune, TroisCouleurs, QuatreCouleurs };

// What is drawn in a half: its fill, then its hatching (period 12 with three colours at offsets
// 3, 7, 11; period 16 with four at 3, 7, 11, 15), clNone for a line not drawn.
struct TTraceDemiCase {
  TColor Fond = clNone;
  THachureCase Hachure = THachureCase::Aucune;
  std::array<TColor, 4> Hachures{clNone, clNone, clNone, clNone};
  int Periode() const { return Hachure == THachureCase::QuatreCouleurs ? 16 : 12; }
};
// A half of a cell with those flags (bits 24 to 30), in or out of a free half-day; `defaut` is
// the grid's background.
TTraceDemiCase TraceDemiCase(std::uint32_t drapeaux, TEncodageCase encodage, bool demiJourneeLibre,
                             const TCouleursContraintes& couleurs, TColor defaut);

// The midday marks of a step: one pixel below the top of the first step after the morning, two
// pixels above the bottom of the last step before the afternoon.
struct TMarquesMiJournee {
  bool Haut = false, Bas = false;
};
TMarquesMiJournee MarquesMiJournee(std::uint32_t pas, std::uint32_t finMatin, std::uint32_t debutApresMidi);

// What a cell of a resource tab shows over its colours.
enum class TContenuCase : std::uint8_t { Rien, ImageGauche, ImageDroite, ImageDeuxMoities, ImageCase, Nombres };
// With several courses at once the counts; otherwise the course picture where a value is.
TContenuCase ContenuCaseRessource(std::uint32_t valeurGauche, std::uint32_t valeurDroite, bool plusieursAUneFois);
// The numbers of a several-at-once cell: the left unless the strokes change only the second
// alternation, the right unless only the first; none for a zero. White on a dark fill (red,
// green, brown), black on an orange fill and on the grid's background, where white would not
// be read.
struct TNombreCase {
  bool Ecrit = false;
  std::uint32_t Valeur = 0;
  TColor Couleur = 0;
};
TNombreCase NombreDemiCase(int moitie, std::uint32_t valeur, std::uint8_t periodeSaisie, TColor fond,
                           const TCouleursContraintes& couleurs, TColor defaut);
// The courses tab with one course: where its picture goes at a place (none outside the course),
// for its frequency (0 first alternation, 1 second, 2 every week).
TContenuCase ContenuCaseCours(std::uint32_t place, std::uint32_t premierePlace, std::uint32_t duree,
                              std::uint8_t frequence);

}  // namespace brevanor
