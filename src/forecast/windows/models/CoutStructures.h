#pragma once
// The cost of the forecast structures: a cross table of weekly hours, one column per chosen
// level of the coming year, one line per subject and election mode (grouped under the
// sub-families of a chosen family of subjects, each with its heading line), with per level the
// headcount, the classes, the average class size, the hours and the hours per pupil. Computed
// by forecast class or by MEF; the hours are not weighted.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;

struct TNiveauCout {
  std::uint32_t Rang = 0;
  std::uint32_t Niveau = 0;
  std::uint32_t Effectif = 0;
  std::uint32_t Classes = 0;
  TDuree Heures;
};

struct TMatiereCout {
  std::uint32_t Matiere = 0;      // the subject's number; 0 on a family heading
  std::uint32_t RangMatiere = 0;  // its place in the subjects' label order
  std::int32_t SousFamille = -1;  // the sub-family's place in its table's name order; -1 none
  std::uint32_t NumeroSousFamille = 0;
  TDuree Heures;
  std::uint8_t Modalite = 0;
  bool EstEntete() const { return Matiere == 0; }
};

class TCoutStructures {
 public:
  // What the cost window chooses: the family of subjects and the levels.
  std::uint32_t Famille = 0;
  std::set<std::uint32_t> Niveaux;

  void Calculer(TNetBase* base, bool parClasse);
  void Liberer();

  // The levels in rank order (the columns), the subject lines in their order (each
  // sub-family's heading, then its subjects; the subjects without sub-family last).
  const std::vector<TNiveauCout>& NiveauxCout() const { return LesNiveaux; }
  const std::vector<TMatiereCout>& MatieresCout() const { return LesMatieres; }
  // The cell of line M and column C; false when there is none.
  bool Cellule(std::size_t matiere, std::size_t niveau, TDuree& heures) const;

  std::uint32_t EffectifTotal() const;
  std::uint32_t NombreClassesTotal() const;
  TDuree HeuresTotales() const;

  // Texts (counts empty when 0, hours when above 0, ratios with two decimals).
  std::string TexteLibelleNiveau(TNetBase* base, std::size_t c) const;
  std::string TexteEffectifNiveau(std::size_t c) const;
  std::string TexteNombreClassesNiveau(std::size_t c) const;
  std::string TexteEffectifMoyenNiveau(std::size_t c) const;
  std::string TexteHeuresNiveau(TNetBase* base, std::size_t c) const;
  std::string TexteHeuresParEleveNiveau(std::size_t c) const;
  std::string TexteEffectifTotal() const;
  std::string TexteNombreClassesTotal() const;
  std::string TexteEffectifMoyenTotal() const;
  std::string TexteHeuresTotales(TNetBase* base) const;
  std::string TexteHeuresParEleveTotal() const;
  std::string TexteMatiere(TNetBase* base, std::size_t m) const;
  std::string TexteModaliteMatiere(std::size_t m) const;
  std::string TexteSousFamille(TNetBase* base, std::size_t m) const;
  std::string TexteHeuresMatiere(TNetBase* base, std::size_t m) const;
  std::string TexteHeuresCellule(TNetBase* base, std::size_t m, std::size_t c) const;

 private:
  std::vector<TNiveauCout> LesNiveaux;
  std::vector<TMatiereCout> LesMatieres;
  std::map<std::pair<std::size_t, std::size_t>, TDuree> Cellules;  // (subject line, level column)
};

}  // namespace brevanor
