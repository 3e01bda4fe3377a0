#pragma once
// The grid's geometry as values: the layout of the scroll box and the title bands, the cells
// under a pixel, the separator styles, the dashes, the scrolling rules, the band labels and
// their separators. The grid control (Grille.h) applies them; the tests check them as values.
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/kit/Kit.h"
#include "ui/kit/models/CasesGrille.h"
#include "ui/kit/lists/ListeChaines.h"  // the scroll styles

namespace brevanor {

enum TGrilleOption { go_NoSelection, go_RowSelection, go_ColSelection, go_Selection };
enum TScrollingOption { so_Continu, so_Increments };
enum TEscapeOption { es_Clavier, es_ClickAilleurs };
using TEscapeOptions = std::uint8_t;  // bit N for option N (EnsembleDrapeaux)
enum TPrioriteAffichage { paLignes, paColonnes };
enum TSeparateurGrille { ssDefaut, ssSeparateur, ssPlein, ssDemi, ssTiers };
enum TCadreAdjust { caBarre, caLeft, caCenter, caRight };
enum TypeSeparateur { sp_Aucun, sp_SimpleTrait, sp_Onglet, sp_OngletEspace, sp_Aplat };
// The two values ssHorizontal and ssVertical of the scroll styles.
using TDirectionStyle = TScrollStyle;
using TCadreStyle = TScrollStyle;


// What the layout reads of the grid.
struct TEntreeDisposition {
  int LargeurGrille = 0, HauteurGrille = 0;
  int Biseaux = 0;  // the bevel total B
  int LargeurBandeLignes = 30, HauteurBandeColonnes = 30;
  int MargeDroite = 0, MargeBasse = 0;
  int ColCount = 6, RowCount = 20;
  int VisibleColDemandee = 6, VisibleRowDemandee = 6;
  int MinColWidth = 0, MinRowHeight = 0;
  int LargeurAscenseurVertical = 0, HauteurAscenseurHorizontal = 0;
  TCadreStyle CadrePrioritaire = ssHorizontal;
};
// What it answers. Complete false: the grid is too small for one cell; the scroll box is
// hidden and the bands keep their places.
struct TSortieDisposition {
  bool Complete = false;
  bool BandesDisposees = false;
  int VisibleCol = 0, VisibleRow = 0, ColWidth = 0, RowHeight = 0;
  bool AscenseurHorizontal = false, AscenseurVertical = false;
  TRect ZoneDefilement;  // bounds in the inner panel
  int LargeurSurface = 0, HauteurSurface = 0;
  TRect BandeColonnes, BandeLignes;
};
TSortieDisposition CalculerDisposition(const TEntreeDisposition& e);


// The default style of separator k with n cells per line group.
TSeparateurGrille StyleSeparateurParDefaut(int k, int cellulesParGroupe);
// Where the dashes of a dashed separator start along a line of `longueur` pixels, and their
// length, for cells of `taille` pixels.
struct TTirets {
  int Longueur = 0;
  std::vector<int> Debuts;
};
TTirets TiretsSeparateur(TSeparateurGrille style, int taille, int longueur);

// The first visible cell of a scroll position (rounded to the nearest cell); 0 without cells.
int PremiereCaseDePosition(int position, int taille);
// The scroll position that brings index into a view of `visible` cells, none when it is in
// view already (or the index is negative, or the cell size is below 1).
std::optional<int> PositionPourIndexVisible(int position, int taille, int visible, int index);
// The same for a run first .. last: its first index comes first when it cannot fit.
std::optional<int> PositionPourPlageVisible(int position, int taille, int visible, int premier, int dernier);
// Thumb tracking by whole cells: the new position, none when the move is under one cell.
std::optional<int> PositionPisteParIncrements(int courante, int piste, int pas);

// The layout of a title band: its label panel and its drawing surface.
struct TDispositionBande {
  TRect PanneauLibelles, Surface;
};
// orientation 1: columns, 2: rows. zoneSurface: the grid surface's bounds in the scroll box.
struct TEntreeBande {
  int Orientation = 1;
  TCadreAdjust Ajustement = caLeft;
  TRect Bande;  // the band's bounds in the grid
  TRect ZoneSurface;
  int Biseaux = 0;
  TCadreStyle CadrePrioritaire = ssHorizontal;
  int LargeurBandeLignes = 30, HauteurBandeColonnes = 30;
  int ColWidth = 0, RowHeight = 0, VisibleCol = 0, VisibleRow = 0;
};
TDispositionBande DisposerBande(const TEntreeBande& e);

// Label k (from 1) of a band. Columns: its top and bottom come from the band surface's top
// and height and the font's point size.
TRect RectangleLibelleColonne(int k, int colWidth, int surfaceTop, int surfaceHauteur, int pointsPolice);
TRect RectangleLibelleLigne(int k, int rowHeight, int surfaceLeft, int surfaceLargeur);
// The text line inside a label rectangle, for a text h pixels high.
enum class TPlacementTexte { Centre, Bas, Haut };
TRect RectangleTexteDe(const TRect& r, int h, TPlacementTexte placement);
// Where the separator after label k stands when j was the label drawn before it.
inline int PositionSeparateurMilieu(int o, int k, int j, int taille) { return o + ((k + j - 1) / 2) * taille; }

// The figures of a band's separators, as lines and filled bars in the band surface.
struct TFiguresSeparateur {
  std::vector<std::vector<std::pair<int, int>>> Polylignes;
  std::vector<TRect> Barres;
};
enum class TPlaceSeparateur { Debut, Milieu, Fin };
// p the position along the band, q the end of the previous figure (updated), client the band
// surface's client rectangle.
TFiguresSeparateur FiguresSeparateur(TypeSeparateur style, int orientation, TPlaceSeparateur place, int p, int& q,
                                     const TRect& client);

}  // namespace brevanor
