#pragma once
// The contents of the courses drawn on the cards: the table that gathers what a course
// shows, its filling, and the text lines laid out and fitted in the card. The rules that
// need no painter (the table, the filling over the base, the layout and the fitting of a
// line) are in models/ContenuCartes.h; this unit adds the card's shape, the painter and the
// grid-module context (its content table, its gathering name and its neighbours' services).
//
// The drawing of one course runs, in this order: CreerTableContenu, then PreparerContenu
// (RemplirContenuConseil for a council planning card), PlacerLignes, DessinerEtatSemaine,
// DessinerLignes, and LibererTableContenu at the end.
#include <cstdint>
#include <string>

#include "kernel/TableauIndices.h"
#include "ui/grid/models/ContenuCartes.h"
#include "ui/kit/Kit.h"

class QPainter;

namespace brevanor {

class TBlocShape;

// What the drawing of one course knows of its lines, from the preparation to the drawing.
struct TLignesCoursCarte {
  std::uint32_t Cours = 0;
  std::uint8_t GenreJournee = 0;  // the resource genre of the card's strip (0 .. 4, 5 a pupil)
  std::uint32_t Ressource = 0;    // the strip's resource
  int LignesDisponibles = 0;
  int LignesNecessaires = 0;
  int LignesUtilisees = 0;        // counts the reserved class-part line
  bool LigneParties = false;      // the first line is reserved for the class's parts
  bool Conseil = false;           // a council planning card (RemplirContenuConseil)
  std::uint32_t Matiere = 0;      // the subject made current for the background (0: none)
  // Laid out by PlacerLignes: the status band (empty when none) and its text, the first
  // ordinary line, and the band of the class-part line.
  TRect Bande;
  std::string TexteBande;
  TRect Ligne;
  TRect LigneDesParties;
  int HauteurLigne = 0;
};

// The content table of the running grid-module context: made afresh (freed first when it
// exists), and freed.
void CreerTableContenu();
void LibererTableContenu();
// The running context's table; nil when none was made.
TTableContenuBloc* TableContenu();

// The table's operations on the running context's table (see TTableContenuBloc).
bool AjouterElementContenu(std::uint8_t genre, std::uint8_t sousGenre, std::uint32_t element);
void AjouterElementsCollectes(const TypeElementsDesCours& elements, std::uint8_t genre);
bool AllerElementContenu(std::uint8_t genre, int n);
int NombreElementsContenu(std::uint8_t genre);
void SupprimerElementsContenu(std::uint8_t genre);

// Fills the table for the course as seen from the strip's resource and answers the number of
// lines the course needs; the shape's MatiereAffichee becomes the first subject gathered.
int RemplirContenuCours(TBlocShape& forme, std::uint32_t cours, std::uint8_t genreJournee, std::uint32_t ressource,
                        int lignesDisponibles);
// The filling of a council planning card (the council course given): the president, the
// classes and the rooms; answers the number of items and sets the lines of `lignes`.
int RemplirContenuConseil(TBlocShape& forme, std::uint32_t cours, int lignesDisponibles, TLignesCoursCarte& lignes);
// Whether the planning display choices of the shape's genre count that kind's lines.
bool ChoixAffiche(const TBlocShape& forme, std::uint8_t genre);

// The preparation before the lines: the class parts of a class's strip, the filling, the
// lines needed and used, and the subject made current for the background colour (the shape's
// MatiereAffichee). Answers the lines used.
int PreparerContenu(TBlocShape& forme, std::uint32_t cours, std::uint8_t genreJournee, std::uint32_t ressource,
                    int lignesDisponibles, TLignesCoursCarte& lignes);
// The layout of the course's lines in its rectangle (the margin and the line height of the
// card's measure); the status band of the week-by-week grids gets its text here.
void PlacerLignes(TBlocShape& forme, QPainter& canevas, const TRect& rectangle, int marge, int hauteurLigne,
                  TLignesCoursCarte& lignes);
// The status band of the week-by-week grids (nothing when PlacerLignes placed none).
void DessinerEtatSemaine(TBlocShape& forme, QPainter& canevas, const TLignesCoursCarte& lignes);
// The lines on the background colour, then the class-part line when one is reserved.
void DessinerLignes(TBlocShape& forme, QPainter& canevas, TColor fond, TLignesCoursCarte& lignes);

// One line of a course: the text drawn and fitted in the rectangle (the class-part line in a
// font 2 points smaller, underlined, cut with "..." to its width less 6 pixels); true when a
// text was written. The next text of the walk of the display choices, measured on the canvas
// (true when not empty); one line of a council planning card (written or not, it is a line).
bool TexteLigneBloc(TBlocShape& forme, QPainter& canevas, const std::string& texte, const TRect& rectangle,
                    bool ligneParties);
bool TexteChoixCourant(TBlocShape& forme, QPainter& canevas, TParcoursChoix& parcours, int largeur,
                       std::string& texte);
bool TexteLigneConseil(TBlocShape& forme, QPainter& canevas, std::uint32_t cours, const TRect& rectangle);

}  // namespace brevanor
