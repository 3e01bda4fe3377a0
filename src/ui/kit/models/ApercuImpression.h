#pragma once
// What the print layout preview computes without a window: the sheet's place and scale in the
// panel, the printable area, the cells of the timetable grids, the geometry of one grid (its
// legends, rows, columns, lines and sample courses), the labels of a label sheet, the texts of
// the header and the time labels, and the footer text shortened to a width.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor::apercu {

// A rectangle (left, top, right, bottom; right and bottom excluded).
struct TCadre {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Largeur() const { return Right - Left; }
  int Hauteur() const { return Bottom - Top; }
  bool Vide() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TCadre&, const TCadre&) = default;
};

// The sheet in a panel of W x H pixels: nothing drawn (Dessinee false) when a side of the
// sheet is 0 or the panel leaves no room. Paysage lays the long side (hauteurPage) across.
struct TPageApercu {
  bool Dessinee = false;
  double Echelle = 0;  // pixels per millimetre
  TCadre Feuille;
};
TPageApercu CalculerPage(int largeurPanneau, int hauteurPanneau, int largeurPage, int hauteurPage, bool paysage);

// The sheet less its margins (millimetres), each converted with the scale and rounded.
TCadre ZoneImprimable(const TPageApercu& page, int gauche, int droite, int haut, int bas);
// The content of a timetable or planning drawing: 7 pixels below the printable top, and with a
// footer 7 pixels above the printable bottom. The footer band is the content's bottom to the
// printable bottom.
TCadre ZoneContenu(const TCadre& imprimable, bool piedDePage);
TCadre BandePiedDePage(const TCadre& imprimable);

// The grids of a drawing: nombreX x nombreY cells over the content, row by row; none when a
// count is not above 0 or a cell has no room.
std::vector<TCadre> CellulesGrilles(const TCadre& contenu, int nombreX, int nombreY);

// One grid's inputs: its cell, the label counts and measures (pixels), and its options.
struct TEntreeGrille {
  TCadre Cellule;
  int NombreColonnes = 0, NombreLignes = 0;
  int LargeurMaxColonne = 0;  // widest label across
  int LargeurMaxLigne = 0;    // widest label down
  int HauteurPolice = 0;
  bool LegendeHaut = true, LegendeBas = false, LegendeGauche = true, LegendeDroite = false;
  bool Abscisse = true;   // the days across, the times down
  bool AvecTitre = true;  // the title line above the grid proper
  bool Quadrillage = false;
  bool ContourJours = false, ContourHoraires = false;
  bool DemiPension = false, RecreationMatin = false, RecreationSoir = false;
};

enum class TTraitGrille : std::uint8_t { Cadre, Contour, Quadrillage, DemiPension, Recreation };
struct TSegment {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // a horizontal or vertical line, end point excluded
  TTraitGrille Trait = TTraitGrille::Cadre;
  friend bool operator==(const TSegment&, const TSegment&) = default;
};
// A sample course: its cell and its colour.
struct TCoursTemoin {
  TCadre Zone;
  TColor Couleur = 0;
};
struct TDispositionGrille {
  TCadre Titre;       // the title line (the grid less 2 pixels each side)
  TCadre Grille;      // the grid proper
  int LargeurLegende = 0, HauteurLegende = 0, LargeurColonne = 0, HauteurLigne = 0;
  // The tops of the rows drawn and the lefts of the columns drawn.
  std::vector<int> Lignes, Colonnes;
  // The legends' places: the left and right legend columns, the top and bottom legend rows.
  int XLegendeGauche = 0, XLegendeDroite = 0, YLegendeHaut = 0, YLegendeBas = 0;
  std::vector<TSegment> Traits;
  std::vector<TCoursTemoin> Cours;
};
TDispositionGrille DisposerGrille(const TEntreeGrille& e);

// The labels of a label sheet over the printable area (sizes and gaps in millimetres).
std::vector<TCadre> DisposerEtiquettes(const TCadre& imprimable, double echelle, int nombreX, int nombreY,
                                       int largeur, int hauteur, int ecartHorizontal, int ecartVertical);

// The text as drawn in a width: characters removed from its end until it fits (mesure answers
// a text's width in pixels). The caller's text is left as it is.
std::string TexteAjuste(const std::string& texte, int largeurMax, const std::function<int(const std::string&)>& mesure);

enum class THoraires : std::uint8_t { SurGrille, DansCours, ParSequence };
// The label of time slot i (from 0): the item on the grid, none inside the courses, the
// sequence number from 1.
std::string LibelleHoraire(const std::vector<std::string>& items, std::size_t i, THoraires mode);

}  // namespace brevanor::apercu
