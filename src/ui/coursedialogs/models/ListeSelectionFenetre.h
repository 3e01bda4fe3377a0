#pragma once
// The list selection window's model: the row table its initialisers fill (students, classes,
// teachers), its layout from the number of rows, the filter panel's check boxes, what a lost
// activation makes of the result and the arrow keys' moves. The window itself (a small
// stay-on-top window opened at a point, one list, OK and Cancel) knows nothing of what it
// shows: each initialiser fills the table and sets the columns.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

// The kinds of rows.
enum : std::uint8_t { LigneSelectionProfesseur = 0, LigneSelectionEleve = 1, LigneSelectionClasse = 2 };

// The modes of the window's list: 0 other lists (the teacher list), 1 the student lists.
enum : std::uint8_t { ModeListeAutre = 0, ModeListeEleves = 1 };

// The window's modal results.
inline constexpr int ResultatListeOK = 1, ResultatListeAnnuler = 2;

struct TypeLigneListeSelection {
  std::uint32_t Numero = 0;  // the student, the class or the teacher
  std::string NomCourt;      // teacher rows: the teacher's name, at most 20 characters
  std::uint32_t Couleur = 0; // teacher rows
  std::int32_t Apport = 0, Utilise = 0, HSMax = 0;  // teacher rows: minutes
  bool Cause = false;        // teacher rows: the calculation gives a failure cause
  std::uint8_t Genre = LigneSelectionEleve;
  bool Affiche = true;
  std::int32_t CleGroupe = 0;
  std::string Cle1, Cle2;  // at most 40 characters each
};

// The row table. Index 1 (the student lists' order): shown rows first, group key, sort keys
// 1 and 2 without regard to case, kind, number. Index 2 (the teacher list's order): the
// short name. Index 3 finds the row of a student or a class.
class TTableLignesSelection {
 public:
  void Vider() { Lignes.clear(); }
  // Adds a row; its texts cut to their lengths.
  void Ajouter(TypeLigneListeSelection ligne);
  // Removes the row of that kind and number (index 3); false when there is none.
  bool Supprimer(std::uint8_t genre, std::uint32_t numero);
  TypeLigneListeSelection* Trouver(std::uint8_t genre, std::uint32_t numero);
  std::size_t Nombre() const { return Lignes.size(); }
  std::size_t NombreAffichees() const;
  std::size_t NombreDeGenre(std::uint8_t genre) const;
  // The rows in the order of index 1 or 2; the shown rows head index 1.
  std::vector<const TypeLigneListeSelection*> Index1() const;
  std::vector<const TypeLigneListeSelection*> Index2() const;
  std::vector<TypeLigneListeSelection>& Toutes() { return Lignes; }
  const std::vector<TypeLigneListeSelection>& Toutes() const { return Lignes; }

 private:
  std::vector<TypeLigneListeSelection> Lignes;
};

// Texts compared without regard to case (ASCII letters folded).
int ComparerSansCasse(const std::string& a, const std::string& b);

// What the layout depends on.
struct TEntreeDispositionListe {
  int NombreLignes = 0;         // n: data rows
  int LignesAAfficher = 0;      // v: the row-count handler's answer; 0 without one (10)
  int HauteurLigne = 19;        // h: the height of the first data row
  bool AvecCreation = false;    // the list has a creation row
  bool AvecNiveauxTri = false;  // the list has sort levels
  int HauteurNecessaire = 0;    // the height the list needs for all its rows
  int LargeurNecessaire = 0;    // the width the list needs for its columns
  int HauteurBoutons = 31;
  int HauteurTexteCommentaire = 0;  // text height of the comment's font
  int LignesCommentaire = 0;        // 0: no comment
  int HauteurFiltres = 0;           // 0: no filter box
};
struct TDispositionListe {
  int LignesFixes = 1;
  int LignesListe = 1;  // fixed and data rows of the list
  int HauteurListe = 0;
  int HauteurCommentaire = 0;  // 0: the comment hidden
  bool FiltresVisibles = false;
  int HauteurClient = 0, LargeurClient = 0;
};
TDispositionListe DisposerListeSelection(const TEntreeDispositionListe& e);

// The filter check boxes of the filter panel, in a left and a right column.
struct TRectFiltre {
  int X = 0, Y = 0, Largeur = 0, Hauteur = 20;
};
class TFiltresListe {
 public:
  void Vider() { Gauche = Droite = 0; }
  // The place of a new box in a panel of that width; the column's count grows by one.
  TRectFiltre Ajouter(int largeurPanneau, bool colonneDroite);
  // The panel's height: 20 x the larger count + 5 (0 with no box).
  int HauteurPanneau() const;
  int NombreGauche() const { return Gauche; }
  int NombreDroite() const { return Droite; }

 private:
  std::int32_t Gauche = 0, Droite = 0;
};

// The result after the window lost its activation: Cancel, except in the student lists once
// OK was pressed.
int ResultatApresDesactivation(std::uint8_t mode, int resultat);
// The double click: OK in the student lists on a student row; the result kept otherwise.
int ResultatApresDoubleClic(std::uint8_t mode, const TypeLigneListeSelection* ligne, int resultat);

// The selected data row (1-based; 0 none) after the Up or Down key in a list of n data rows.
int LigneApresFleche(bool haut, int selection, int nombre);

}  // namespace brevanor
