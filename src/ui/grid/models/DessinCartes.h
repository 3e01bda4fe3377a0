#pragma once
// The arithmetic of the card drawing, over values: where the courses of a card stand inside
// it, the frame width, the size of the buttons and of their numbers, the height of the text,
// the measures of a course (frame thickness, margin, lines), and the marks of the courses of
// the permutation table (which mark each cause shows, and where each falls in the card's
// bottom band).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/models/Rectangle.h"

namespace brevanor::cartes {

// A rectangle of a card (left, top, right, bottom; right and bottom excluded).
// The kit's rectangle.
using TRectCarte = TRect;

// What the card arithmetic reads of its grid: the orientation (strips as columns: days
// across) and the cell size.
struct TGeometrieCarte {
  bool EnColonnes = true;
  int LargeurColonne = 0;
  int HauteurLigne = 0;
};

// The frame width: the smaller of the column width and the row height, divided by 7, at
// most 4.
int LargeurCadre(int largeurColonne, int hauteurLigne);

// The inter-class breaks stay visible: a card whose step of the day starts at a break moves
// its top down 1 pixel, else one that ends at one moves its bottom up 1 pixel. A break place
// below 0 is no break.
TRectCarte AjusterPauses(TRectCarte r, std::uint32_t pasDuJour, std::uint32_t duree, int pauseMatin,
                         int pauseApresMidi);

// The side of a button: strips as columns, the smaller of 15% of the column width and 30% of
// the row height times the card's length; strips as rows, the smaller of 30% of the column
// width times the length and 15% of the row height (each percentage to the nearest pixel).
int TailleBouton(const TGeometrieCarte& g, int duree);
// The point size of the buttons' numbers for a button side.
constexpr int TaillePoliceBoutons(int taille) { return taille - taille / 3; }

// The text height (negative: a character height in pixels) for the grid's steps per hour and
// row height; 0 draws no text.
int HauteurPoliceTexte(int pasParHeure, int hauteurLigne);
// The point size of a text height, brought into 7 to 8 points (96 pixels an inch).
int TaillePoliceTexte(int hauteurPolice);

// Where a course of a card is drawn.
struct TEntreeRectangleCours {
  TGeometrieCarte Geometrie;
  bool GrilleEmploiDuTemps = true;  // a timetable grid
  bool PlanningConseils = false;    // the council planning
  int ContexteGrille = 0;           // the grid's context kind
  std::uint8_t GenreCarte = 0;
  std::uint8_t Famille = 0;
  int NombreCours = 1;              // courses of the card
  std::int64_t PlaceCarte = 0, PlaceCours = 0;
  int DureeCours = 1;
  std::uint8_t QuinzaineInitiale = 2;
  bool DeuxQuinzaines = false;      // the grid shows both fortnight halves
  std::uint8_t PeriodeCours = 2;    // 0 first fortnight, 1 second, else weekly
  int Rang = 0;                     // council planning: the course's rank among the strip's (from 1)
  int CoursSimultanes = 0;          // council planning: columns side by side
  int Marge = 0;
  // The course-under-point form: side-by-side columns for every family, halves of strips as
  // rows split whenever the card's fortnight at pick-up is 2.
  bool SousPoint = false;
};
struct TRectangleCours {
  TRectCarte Rectangle;
  int HauteurUtile = 0;
};
TRectangleCours RectangleDuCours(const TEntreeRectangleCours& e, TRectCarte r);

// The measures of a course to draw.
struct TMesureCours {
  bool Marque = false;
  int Cadre = 0;         // frame thickness
  int Marge = 0;
  int HauteurLigneTexte = 0;
};
TMesureCours MesurerCours(int largeurCadre, bool marque, int hauteurPolice);
// The number of text lines that fit in a usable height.
int NombreLignes(const TMesureCours& m, int hauteurUtile);

// The mark a cause of the permutation table shows.
enum class TGenreMarque : std::uint8_t { Aucune, Image, CarreVert, CarreOrange, CarreRouge };
struct TMarqueCause {
  TGenreMarque Genre = TGenreMarque::Aucune;
  const char* Image = "";
};
TMarqueCause MarqueDeCause(int cause);

// One mark placed in the band: a picture at its top-left point, or a colour square.
struct TMarquePlacee {
  int Cause = 0;
  TMarqueCause Marque;
  TRectCarte Rectangle;  // a picture's rectangle at its size, or the square
};
struct TBandeMarques {
  TRectCarte Bande;
  TRectCarte Reste;  // the rectangle less the band
  std::vector<TMarquePlacee> Marques;
};
// The size of a picture by name (width, height); 0 when missing.
using TTailleImage = std::function<std::pair<int, int>(const std::string& nom)>;
// The band at the bottom of the rectangle and its marks: the first set's causes from the
// left, then the second set's from the right (over the first set's where they meet).
TBandeMarques PlacerMarques(const TRectCarte& r, int largeurCadre, std::uint64_t premier, std::uint64_t second,
                            const TTailleImage& taille);

}  // namespace brevanor::cartes
