#pragma once
// The two lists of the complex courses dialog without a window: the precision rows of simple
// courses (one per group of precision: a teacher with the pupils, rooms, subject, alternation,
// weighting and group name that go with it) and the session rows of distributed courses (one
// per child course); the columns that cannot be edited, the comparison of the courses'
// resources, the decoding of a "Classe" cell and the edit of a precision cell. Every change
// goes through orders; the choosers and the resource precision dialog are the application's.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/PrecisionRessources.h"

namespace brevanor {

class TModeleCoursComplexes;

// The columns of the precision list (the session list has the first eight).
enum : std::uint8_t {
  CPProf = 0, CPMatiere, CPGroupe, CPClasse, CPPartie, CPSalle, CPAlt, CPPond, CPNomGroupe,
  NombreColonnesPrecisions, NombreColonnesSeances = CPNomGroupe,
};
struct TColonnePrecisions {
  const char* Nom;
  std::int32_t Largeur;
  const char* Cle;  // the header's translated key
};
extern const TColonnePrecisions ColonnesPrecisions[NombreColonnesPrecisions];

// A row: its key and its cells (a precision row's first cell repeats the key; with several
// courses the cells after the last column hold, per course, the index of its group in this
// row, TousLesGroupesDePrecision (models/PrecisionRessources.h) when two of its groups share the row, empty when it has none).
inline constexpr const char* TexteValeursMelees = "+++";
// The longest group name a teacher relation holds, in characters.
inline constexpr int LongueurNomGroupeRelation = 16;
struct TLigneListeComplexe {
  std::string Cle;
  std::vector<std::string> Cellules;
};

// A row list sorted by key without regard to case, refusing duplicates.
class TLignesComplexes {
 public:
  // The row of that key, nil when none.
  TLigneListeComplexe* Chercher(const std::string& cle);
  // The new row; nil when the key is present.
  TLigneListeComplexe* Ajouter(const std::string& cle);
  void Vider() { Lignes.clear(); }
  std::size_t Nombre() const { return Lignes.size(); }
  const TLigneListeComplexe& operator[](std::size_t i) const { return Lignes[i]; }
  TLigneListeComplexe& operator[](std::size_t i) { return Lignes[i]; }

 private:
  std::vector<TLigneListeComplexe> Lignes;
};

// An item of a "Classe" cell as it is drawn.
enum class EStyleItemClasse : std::uint8_t { Normal, Gras, Italique };
struct TItemClasse {
  std::string Texte;
  EStyleItemClasse Style = EStyleItemClasse::Normal;
};
// Codes of the class items: entire, shared, split girls and boys, split alphabetically.
inline constexpr char CodeClasseEntiere = 'e', CodeClassePartagee = 'p', CodeClasseFillesGarcons = 'f',
                      CodeClasseDedoublee = 'd';
std::vector<TItemClasse> DecoderCelluleClasse(const std::string& cellule);
// The hint text of a cell: the key without its "=" suffix, a "Classe" cell decoded.
std::string TexteBulleCellule(std::uint8_t colonne, const std::string& cellule);

class TListesPrecisionsSeances {
 public:
  TLignesComplexes Precisions;
  TLignesComplexes Seances;

  void RemplirPrecisions(TModeleCoursComplexes& modele);
  void RemplirSeances(TModeleCoursComplexes& modele);
  // The selected simple courses have equal resource lists in these genres (fathers not
  // compared; true with one course).
  bool RessourcesIdentiques(TModeleCoursComplexes& modele, std::initializer_list<std::uint8_t> genres) const;
  bool ColonneNonModifiable(TModeleCoursComplexes& modele, std::uint8_t colonne) const;
  // The groups of a precision row, per course (one list a course; TousLesGroupesDePrecision expanded).
  std::vector<std::vector<std::int32_t>> GroupesDeLigne(TModeleCoursComplexes& modele, std::size_t ligne) const;
  // The edit of a precision cell; true when accepted (the precisions written back and the
  // dialog refreshed).
  bool EditerCellule(TModeleCoursComplexes& modele, std::size_t ligne, std::uint8_t colonne);
  // The child course of a session row (the number after "="), 0 when none.
  static std::uint32_t CoursDeCleSeance(const std::string& cle);
  // The default precisions of every course, written back, then the dialog refreshed.
  void InitialiserPrecisionsParDefaut(TModeleCoursComplexes& modele);
  // Every teacher relation takes its teacher's preferred subject (after the question, unless
  // confirmations are off); true when something changed (written back and refreshed).
  bool AffecterMatieresPreferees(TModeleCoursComplexes& modele);
};

}  // namespace brevanor
