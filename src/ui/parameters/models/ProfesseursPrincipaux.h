#pragma once
// The classes of one teacher as their first or second main teacher: the rows (the classes he
// teaches with his weekly duration in each, and the classes he already heads or, on demand,
// every class), the locked cells and the hints of the two tick columns, the ticks toggled by a
// click, and the validation that sets the classes' main teachers in one base transaction
// (nominations through the class list's logic, which cares for the councils).
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/Duree.h"
#include "ui/resources/models/ProfesseursPrincipaux.h"

namespace brevanor {

class TNetBase;

class TClassesProfPrincipal {
 public:
  // One row: a class, its label "name (duration)", its two main teachers as read when the
  // rows were built, and the teacher's ticks.
  struct TLigneAffichage {
    std::uint32_t Classe = 0;
    std::string Libelle;
    TDuree Duree;  // the teacher's weekly duration with the class
    std::uint32_t Premier = 0, Second = 0;  // 0: none
    std::string NomPremier, NomSecond;       // format 5
    bool EstPremier = false, EstSecond = false;
  };
  static constexpr int ColonneClasse = 0, ColonnePremier = 1, ColonneSecond = 2;

  TClassesProfPrincipal(TNetBase* base, std::uint32_t professeur);

  // The two check boxes: only the classes without main teacher (off at first); the taught
  // classes only, besides those he heads (on at first).
  bool SansPP = false;
  bool ClassesEnseignees = true;

  // The rows rebuilt (the modified set emptied); their count.
  int Remplir();
  const std::vector<TLigneAffichage>& Lignes() const { return Rangs; }
  int Nombre() const { return static_cast<int>(Rangs.size()); }
  const std::vector<int>& Modifiees() const { return Modifies; }

  // The cell's text: the label in column 0, nothing elsewhere.
  std::string Texte(int ligne, int colonne) const;
  bool EstCoche(int ligne, int colonne) const;
  // Whether the tick of column 1 or 2 cannot be toggled.
  bool EstVerrouillee(int ligne, int colonne) const;
  // The hint of a cell of column 1 or 2 (empty elsewhere).
  std::string Hint(int ligne, int colonne, const TTraductionProfPrincipal& tr) const;
  // A click: the tick of an unlocked cell of column 1 or 2 toggled, the row then modified.
  // True when something changed.
  bool Cliquer(int ligne, int colonne);

  // Valider: each modified row applied to its class in one base transaction: an unticked role
  // the teacher holds is left (a teacher of no course with the class is offered to leave its
  // councils), a ticked role he does not hold is given through the nomination, and a class left
  // with a second but no first has its second made first. The councils unplaced are reported.
  // True when at least one row was modified and every main-teacher order was accepted; a
  // refused order rolls the whole validation back and answers false.
  bool Valider(TContexteProfPrincipal& c);

  std::uint32_t NumeroProfesseur() const { return Professeur; }
  const std::string& NomProfesseur() const { return Nom; }

 private:
  bool Valide(int ligne) const { return ligne >= 0 && ligne < Nombre(); }
  bool EstAucun(std::uint32_t p) const { return p == 0 || p == Vide; }
  bool ValiderLigne(TContexteProfPrincipal& c, const TLigneAffichage& l, std::uint32_t& depositionnes);

  TNetBase* Base;
  std::uint32_t Professeur;
  std::uint32_t Vide = 0;  // the no-teacher article
  std::string Nom;         // format 5
  std::vector<TLigneAffichage> Rangs;
  std::vector<int> Modifies;  // sorted row positions
};

}  // namespace brevanor
