#pragma once
// Fitting the columns of a skinned list to the room its window gives it: sharing extra width
// among chosen columns by weight (TTableElargissementsColonnes), and sizing every column from
// per-width-class tables, then step by step until the list's needed width meets a target
// (TRetaillageAutoColonnesListe).
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace brevanor {

class TBVSkinListe;

// What the two classes use of a list with named columns.
class IColonnesNommees {
 public:
  virtual ~IColonnesNommees() = default;
  virtual bool ColonneVisible(const std::string& nom) const = 0;
  virtual int GetLargeurColonneNommee(const std::string& nom) const = 0;
  virtual void SetLargeurColonneNommee(const std::string& nom, int largeur) = 0;
  virtual int LargeurNecessaire() const = 0;
  virtual int NombreColonnesNommees() const = 0;
};
// The skinned list seen through that interface (the list is not owned).
std::unique_ptr<IColonnesNommees> ColonnesDe(TBVSkinListe* liste);

// The current width class (1 to 10), from the display composition's current layout.
int ClasseLargeurCourante();

struct TypeElargissementColonne {
  std::string Nom;
  int Poids = 0;
  int Maximum = 0;       // 0: none
  double Rapport = 0.0;  // Maximum / Poids; +infinity without maximum
};

class TTableElargissementsColonnes {
 public:
  // Nothing for a weight of 0. Entries with a maximum stay sorted by increasing ratio (a new
  // one before those of equal ratio); entries without one follow in their order of addition.
  void AjouterColonne(const std::string& nom, int poids, int maximum);
  // Shares the extra width among the shown columns; answers the width given.
  int Repartir(IColonnesNommees& liste, int extra) const;
  int Repartir(TBVSkinListe* liste, int extra) const;
  int NombreEntrees() const { return static_cast<int>(Entrees.size()); }
  const TypeElargissementColonne& Entree(int i) const { return Entrees.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<TypeElargissementColonne> Entrees;
};

using TTableLargeursClasses = std::array<int, 10>;  // entry k - 1: the value for class k
// The ten values of a table, in class order.
TTableLargeursClasses TableLargeurs(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int c9, int c10);

class TRetaillageAutoColonnesListe;

class TRetaillageAutoInfoColonne {
 public:
  TRetaillageAutoInfoColonne(TRetaillageAutoColonnesListe* proprietaire, const std::string& nom,
                             const TTableLargeursClasses& initiales, const TTableLargeursClasses& minimums,
                             bool absorbeReste, int pas);
  // Width := the initial width of the current class.
  void Initialiser();
  // Shrinks or grows by the step (0: the column's own); refused (false) when shrinking a
  // column already at or below its minimum for the current class. Growing has no limit.
  bool Ajuster(bool reduire, int pas);

  std::string Nom;  // at most 30 characters
  TTableLargeursClasses Initiales{}, Minimums{};
  int Pas = 1;
  bool AbsorbeReste = false;

 private:
  TRetaillageAutoColonnesListe* Proprietaire;  // not owned
};

class TRetaillageAutoColonnesListe {
 public:
  // The list is not owned.
  explicit TRetaillageAutoColonnesListe(TBVSkinListe* liste);
  explicit TRetaillageAutoColonnesListe(std::unique_ptr<IColonnesNommees> liste);
  ~TRetaillageAutoColonnesListe();

  void AjouterColonne(const std::string& nom, const TTableLargeursClasses& initiales,
                      const TTableLargeursClasses& minimums, bool absorbeReste, int pas);
  void Initialiser();
  // Sizes the columns towards the target width; false when the run failed (the widths then
  // stay as far as they got).
  bool Retailler(int cible);
  IColonnesNommees& Liste() const { return *Colonnes; }

 private:
  std::unique_ptr<IColonnesNommees> Colonnes;
  std::vector<std::unique_ptr<TRetaillageAutoInfoColonne>> Infos;
};

}  // namespace brevanor
