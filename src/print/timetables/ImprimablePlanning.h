#pragma once
// The printable of every planning print: the grid title, the public-holiday mention written at
// 45 degrees across the days it concerns, and the lines under each grid (the footer, the
// legend of replacement priorities of teacher plannings, the legend of the subjects of a
// planning launched from the subjects display).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "print/timetables/GrillesPlanning.h"
#include "print/timetables/ImprimableGrilleProgramme.h"

namespace brevanor {

class TCanevasImp;

// The legend of the subjects selected in the subjects display: a coloured square and the code
// of each, laid out in columns.
class TCommentairePlanningMatieres {
 public:
  // The subjects selected when it is made (none when the current display is another one).
  explicit TCommentairePlanningMatieres(TNetBase* base);

  std::vector<std::uint32_t> Matieres;
  std::uint32_t NbColonnes = 0, NbLignes = 0;

  // Columns as wide as the widest code (trimmed, after its space, in the canvas font, normal)
  // with its square;
  // as many as the width holds, and the rows they need.
  void Calculer(TCanevasImp& c, std::int32_t largeur, std::int32_t cote);
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Matieres.size()); }
  // Subject i (from 0): its trimmed code; its colour (silver for a missing subject, white past
  // the legend).
  std::string GetCode(std::int32_t i) const;
  TColor GetCouleur(std::int32_t i) const;

 private:
  TNetBase* base_;  // not owned
};

class TImprimablePlanning : public TImprimableGrilleZOK {
  BV_CLASSE(TImprimablePlanning)

 public:
  // Owns the source; creates the planning options of the source's kind.
  TImprimablePlanning(TRapport& rapport, TPossede<TJoursGrilles> sources, const TReglagesGrilleEcole& reglages = {});
  ~TImprimablePlanning() override;

  TOptionsImprimablePlanning& OptionsPlanning() const;
  TJoursGrilles& Jours() const { return static_cast<TJoursGrilles&>(*Sources); }
  // Made on the first footer measure, kept for the next grids and runs.
  const TCommentairePlanningMatieres* LegendeMatieres() const { return legende_.get(); }

  void DessinerTitreGrille(TBlocImpression& bloc) override;
  void DessinerTextesTravers(bool vertical, TBlocImpression& bloc, TCoordsUtilesGrille& coords) override;
  std::int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, std::int32_t& colonnes) override;
  void DessinerPied(TBlocImpression& bloc, TCoursDansGrille& cours) override;

  // The rows of the subject legend (0 but from the subjects display) and its columns.
  std::uint32_t LignesLegendeMatieres(TBlocImpression& bloc, std::int32_t& colonnes);
  void DessinerLegendeMatieres(TBlocImpression& bloc);
  // The mention painted large at 45 degrees over the rectangle, silver and bold: the largest
  // font from 200 points down at which it fits the fitting rectangle (in whole-body mode the
  // top band a quarter of the block high), repeated across and up every width and a quarter.
  void DessinerMention(TBlocImpression& bloc, const TRect& r, std::string_view texte, bool corpsEntier);

 protected:
  // The title of the current grid in its three lengths (niveau 0, 1, 2).
  virtual std::string TexteTitre(std::int32_t niveau);

 private:
  bool AvecLegendePriorite() const;

  std::unique_ptr<TCommentairePlanningMatieres> legende_;
};

}  // namespace brevanor
