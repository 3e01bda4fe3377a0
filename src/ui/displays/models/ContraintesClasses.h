#pragma once
// The class constraints window without a widget: the pair table of the subject constraints of
// the selected classes (one row per pair of subjects, by their positions in the subjects' label
// order, with the constraint numbers of each direction and kind), the state of a cell over the
// selected classes and its common maximum, the sort keys, and every change the window makes: a
// cell switched, a maximum chosen, a pair created on the creation row, a pair row deleted, a
// column changed at once by the quick entry. Each change is one base transaction, rolled back
// whole on an exception; an order refused for one class leaves the others done.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// What the displays' module keeps of the class constraints window for the application's whole
// run: the show-only-the-class's-subjects flag (false at start).
struct TEtatContraintesClasses {
  bool AfficherUniquement = false;
};

// Kinds 0 to 5 are the constraint kinds; 6 is none, and in a cell state any kind.
inline constexpr std::uint8_t NombreGenresContraintesClasse = 7;
inline constexpr std::uint8_t GenreToutesContraintes = 6;
// The directions of a row: 1 subject 1 at A and subject 2 at B, 2 the other way.
inline constexpr std::uint8_t Sens1 = 1, Sens2 = 2;

struct TPaireContraintesClasse {
  std::int32_t A = 0, B = 0;  // positions, A <= B
  std::uint32_t MatiereA = 0, MatiereB = 0;
  // Per direction (0 for direction 1) and kind, the sorted constraint numbers.
  std::array<std::array<std::vector<std::uint32_t>, NombreGenresContraintesClasse>, 2> Listes;
  std::uint32_t Cle = 0;

  const std::vector<std::uint32_t>& Liste(std::uint8_t sens, std::uint8_t genre) const {
    return Listes[sens == Sens2 ? 1 : 0][genre < NombreGenresContraintesClasse ? genre : GenreToutesContraintes];
  }
  // The subject first in a direction: A for direction 1, B for direction 2.
  std::uint32_t Premiere(std::uint8_t sens) const { return sens == Sens2 ? MatiereB : MatiereA; }
  std::uint32_t Seconde(std::uint8_t sens) const { return sens == Sens2 ? MatiereA : MatiereB; }
};

// A cell over the selected classes: 0 no class has it, 1 some, 2 all; for kinds 4 and 5 the
// common maximum (0 none, the value when all agree, -1 when they differ).
struct TEtatCelluleContraintes {
  std::uint8_t Etat = 0;
  std::int32_t Maximum = 0;
  friend bool operator==(const TEtatCelluleContraintes&, const TEtatCelluleContraintes&) = default;
};

class TTableContraintesClasse {
 public:
  void Vider() { Paires.clear(); }
  // The constraints of one class added to the table; with the show-only flag, only those whose
  // two subjects the class teaches (the subjects of the courses of the class and of its parts).
  void Remplir(TNetBase* base, std::uint32_t classe, bool afficherUniquement);
  // Every key recomputed for the column sorted at level 1 ("1" to "8"), the rows ordered by it
  // (the order of the rows with equal keys kept). Keys use 1,000 positions per subject.
  void CalculerCles(TNetBase* base, const std::string& colonneTri, int pasParJour,
                    const std::vector<std::uint32_t>& classes);
  std::size_t Nombre() const { return Paires.size(); }
  // The row of that rank in key order; nil beyond.
  const TPaireContraintesClasse* Ligne(std::size_t rang) const { return rang < Paires.size() ? &Paires[rang] : nullptr; }
  // The rank of the pair (a, b), else of (b, a); -1 when neither is there.
  int Rang(std::int32_t a, std::int32_t b) const;
  // The rank of the row of two subjects, -1 when none.
  int RangDesMatieres(TNetBase* base, std::uint32_t m1, std::uint32_t m2) const;

 private:
  std::vector<TPaireContraintesClasse> Paires;
};

// The kind of a column ("3" to "8": 0 to 5); 6 for another.
std::uint8_t GenreDeColonneContraintes(const std::string& colonne);
// The state of a cell of the row: the classes of the constraints of that direction and kind
// (kind 6: kinds 0 to 5) against the selected classes.
TEtatCelluleContraintes EtatCelluleContraintes(TNetBase* base, const TPaireContraintesClasse& paire,
                                               std::uint8_t genre, std::uint8_t sens,
                                               const std::vector<std::uint32_t>& classes);
// The text of a maximum cell: "-" without constraint, "xhxx" when the classes differ, else the
// duration of the common maximum.
std::string TexteMaximumContraintes(TNetBase* base, const TEtatCelluleContraintes& etat);
// The direction a click in a succession cell addresses: direction 2 in the lower half of a
// cell of two different subjects (below the middle line), else direction 1. y is the click's
// offset from the cell's top.
std::uint8_t SensDuClicContraintes(const TPaireContraintesClasse& paire, std::uint8_t genre, int y, int hauteur);
// Every row considered (the ranks given) has state 2 for the kind, in both directions for a
// succession of two different subjects.
bool ColonneEntierementAffectee(TNetBase* base, const TTableContraintesClasse& table, std::uint8_t genre,
                                const std::vector<std::size_t>& rangs, const std::vector<std::uint32_t>& classes);

// The sizes of the window by the display's width level and height level (1 to 7; beyond,
// the nearest).
struct TDimensionsContraintesClasses {
  int TaillePolice = 8;
  int LargeurMatieres = 95, LargeurIncompatibilites = 25, LargeurSuccession = 25, LargeurMaximums = 32;
  int HauteurLigne = 16;
  int LargeurNecessaire = 315;
};
TDimensionsContraintesClasses DimensionsContraintesClasses(int niveauLargeur, int niveauHauteur, bool grandesPolices);
// The width of a column ("1" to "8") in those sizes.
int LargeurColonneContraintes(const TDimensionsContraintesClasses& d, const std::string& colonne);
// The height of a data row: H, plus 10 for two different subjects.
inline int HauteurLigneContraintes(const TDimensionsContraintesClasses& d, const TPaireContraintesClasse& p) {
  return d.HauteurLigne + (p.A != p.B ? 10 : 0);
}

// The changes.
// A click in a cell of kinds 0 to 3: state 2 deletes the cell's constraints, else each class
// gets the constraint (first subject of the direction, then the second).
void BasculerCelluleContraintes(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint8_t sens, const std::vector<std::uint32_t>& classes);
// A maximum chosen for kinds 4 and 5: v > 0 sets it for each class (created when missing), 0
// deletes the cell's constraints.
void AffecterMaximumContraintes(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint32_t valeur, const std::vector<std::uint32_t>& classes);
// The creation row: for each class the constraint (m1, m2) of kind 1 without maximum; the
// number created.
std::size_t CreerPaireContraintes(TNetBase* base, std::uint32_t m1, std::uint32_t m2,
                                  const std::vector<std::uint32_t>& classes);
// A pair row deleted: every constraint of its lists, both directions.
void SupprimerPaireContraintes(TNetBase* base, const TPaireContraintesClasse& paire);
// The quick entry over the rows given: c != 0 assigns the kind (for a maximum, the value c),
// c = 0 removes it.
void AppliquerSaisieRapideContraintes(TNetBase* base, const TTableContraintesClasse& table, std::uint8_t genre,
                                      std::uint32_t c, const std::vector<std::size_t>& rangs,
                                      const std::vector<std::uint32_t>& classes);
// One row of it, inside the caller's transaction.
void AppliquerSaisieRapideLigne(TNetBase* base, const TPaireContraintesClasse& paire, std::uint8_t genre,
                                std::uint32_t c, const std::vector<std::uint32_t>& classes);

}  // namespace brevanor
