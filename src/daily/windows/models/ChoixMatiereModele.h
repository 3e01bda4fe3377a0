#pragma once
// The chooser of one subject for a substitution course, without windows: the listed subjects
// (all of them in label order, or only the extracted ones), an optional "none" row first, the
// chosen row kept across refills, the cell texts, and the answer: the chosen subject, or 0 when
// cancelled or when the subject chosen is the one the course already has.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The "none" row's number in the list.
inline constexpr std::int64_t MatiereAucune = -1;

class TModeleChoixMatiere {
 public:
  TModeleChoixMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites, std::string libelleAucune);

  // Lists the subjects again; with garderChoix the chosen subject is the one at the row given
  // (-1: none). A chosen subject no longer listed clears the choice.
  void Remplir(bool garderChoix = false, int ligneChoisie = -1);
  void SetSeulementExtraites(bool v);
  bool SeulementExtraites() const { return Extraites; }
  const std::vector<std::int64_t>& Matieres() const { return Liste; }
  int LigneChoisie() const { return Ligne; }
  // The subject of the row chosen (-1: none chosen).
  void Appliquer(int ligne);
  std::int64_t MatiereChoisie() const { return Choisie; }
  // Row -1 is the heading; colonneCode: the first of the two columns.
  std::string Texte(int ligne, bool colonneCode) const;
  // The answer of the dialog: 0 when cancelled or unchanged; the "none" row gives the empty subject.
  std::uint32_t Resultat(bool valide) const;

 private:
  TNetBase* Base;
  std::uint32_t Initiale;
  bool Extraites;
  std::string LibelleAucune;
  std::vector<std::int64_t> Liste;
  std::int64_t Choisie;
  int Ligne = -1;
};

}  // namespace brevanor
