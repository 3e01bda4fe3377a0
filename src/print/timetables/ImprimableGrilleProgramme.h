#pragma once
// The program's layer over the printed grids: the grid sources' base (the chosen resources,
// public holidays, the availability kinds to collect), the availability marks of the cells
// (unavailable, preferred and other marks, replacement priorities, closed half-days), and the
// grid printables' base (page title, marks drawn, priority legend, fonts on the main font).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/GrilleImprimable.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

class TNetBase;

// The marks' bits of the grid rendering's "Disponibilites" set.
inline constexpr std::uint8_t MarqueMoins = 0x01, MarquePlus = 0x02, MarqueEtoile = 0x04, MarquePriorite1 = 0x10,
                              MarquePriorite2 = 0x20, MarqueHachure = 0x40;
// The mark kinds of a cell: 0 "-", 1 "+", 2 "*", 4 priority 1, 5 priority 2, 6 closed.
inline constexpr std::uint8_t GenreMarqueMoins = 0, GenreMarquePlus = 1, GenreMarqueEtoile = 2,
                              GenreMarquePriorite1 = 4, GenreMarquePriorite2 = 5, GenreMarqueFerme = 6;
inline constexpr TColor CouleurPriorite1Imp = 0xF389FC;  // RGB(252, 137, 243)
inline constexpr TColor CouleurPriorite2Imp = 0xBD1C8E;  // RGB(142, 28, 189)

// Marks the cell's half from an availability record of that type; recouvre: the record's
// weeks meet those of every period of the base.
void MarquerDepuisDisponibilite(TDisponibilitesImp& cellule, std::uint8_t genreDisponibilite, bool recouvre,
                                std::uint8_t demi);
// Whether the weeks meet the weeks of every period of the base.
bool RecouvreToutesPeriodes(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

class TMatriceDisponibilitesZOK : public TMatriceDisponibilites {
  BV_CLASSE(TMatriceDisponibilitesZOK)

 public:
  using TMatriceDisponibilites::TMatriceDisponibilites;
  TPossede<TDisponibilitesImp> CreerElement() override { return CreerPossede<TDisponibilitesImp>(); }
};

class TSourcesGrillesZOK : public TSourcesGrilles {
  BV_CLASSE(TSourcesGrillesZOK)

 public:
  void AvantDestruction() override;

  // Keeps a copy of the table.
  void SetRessources(const TTableRessourcesImp& ressources);
  // A new copy of the table (empty when none was given).
  std::unique_ptr<TTableRessourcesImp> GetRessources() const;
  const TTableRessourcesImp* Ressources() const { return ressources_.get(); }
  bool EstFini() override { return Fini; }
  bool NouveauGroupe() override { return DebutGroupe; }
  bool EstDebutGroupe() const { return DebutGroupe; }
  // The weeks of the current grid.
  virtual TypeDomaineHebdomadaire GetSemaines() = 0;

  // Day column (the n-th open day of the school week) of a week (1 to 52) falls on a public
  // holiday of the base's school year.
  static bool EstJourFerie(TNetBase* base, std::uint32_t jour, std::int32_t semaine);
  // In every week 1 to 52 of the set (true for an empty set).
  static bool EstJourFerieToutesSemaines(TNetBase* base, std::uint32_t jour, const TypeDomaineHebdomadaire& semaines);
  // The availability record types the marks collect: 2 for "-", 0 for "+", 1 for "*", 3 and 4
  // for the priorities (the hatching is no availability).
  static std::set<std::uint8_t> GenresDisponibilites(std::uint8_t marques);
  // The dates of the weeks from the first day column of the first week to the last day column
  // of the last, long (0 "duau dd mmmm yyyy"), medium (1 "duau dd mmm yy"), short (2
  // "duau dd mm yy") or for a file name (3: day, month and two-digit year of each, joined by
  // "au").
  static std::string LibelleDatesSemaines(TNetBase* base, std::uint32_t premierJour, std::uint32_t dernierJour,
                                          std::uint8_t longueur, const TypeDomaineHebdomadaire& semaines);

  // Moved by the subclasses over their grids.
  bool DebutGroupe = true, Fini = true;

 private:
  std::unique_ptr<TTableRessourcesImp> ressources_;
};

class TImprimableGrilleZOK : public TImprimableGrille {
  BV_CLASSE(TImprimableGrilleZOK)

 public:
  // Owns the sources; the page title empty.
  TImprimableGrilleZOK(TRapport& rapport, TPossede<TSourcesGrilles> sources);

  void SetTitrePage(std::string texte) { titrePage_ = std::move(texte); }
  const std::string& TitrePage() const { return titrePage_; }
  // One line, the page title, unless it is blank.
  void LignesEnTetePage(std::vector<std::string>& lignes) override;
  // The marks of the matrix, before the grid lines (phase 1: fills and symbols, closed cells
  // hatched) and after them (closed cells hatched again over the lines).
  void DessinerDisponibilites(bool pasEnLignes, std::uint8_t phase, TMatriceDisponibilites& matrice,
                              TBlocImpression& bloc) override;
  // The legend of the replacement priorities from the rectangle's left edge, which moves past
  // what was drawn (never beyond the right edge); with mesure nothing is drawn.
  void DessinerLegendePriorites(TCanevasImp& c, TRect& r, bool mesure);
  // The footer fits after the priority legend on a line from gauche to droite (both measured in
  // the comment font, which the canvas keeps); true without a footer.
  bool PiedTientApresLegende(TCanevasImp& c, std::int32_t gauche, std::int32_t droite);
  // The fonts of the title, comments, footer, times and bands on the main font's name; the
  // time font's sizes from the main font's.
  virtual void AppliquerPolices();
  // The grid title's line in the title font: the first of the long, medium and short texts
  // (niveau 0, 1, 2) narrower than the block, else the short one, shrunk to fit down to the
  // font's least size and cut with "."; a line of the title font's size and the inner margins.
  // With sansTitreVide, an empty long text draws nothing and takes no line: false then.
  bool DessinerLigneTitre(TBlocImpression& bloc, const std::function<std::string(std::int32_t)>& texte,
                          bool sansTitreVide);

  // Half 1: the left half (bands in columns) or the top one; half 2 the other; else the cell.
  static TRect DemiCellule(bool pasEnLignes, std::uint8_t demi, const TRect& cellule);
  // "-" (kind 0), "+" (1), "*" (2) or "?" repeated in grey along the half cell.
  void DessinerSymbole(TCanevasImp& c, const TRect& cellule, bool pasEnLignes, std::uint8_t demi, std::uint8_t genre);
  // The hatching pitch of cells of that larger side: the first of side / 8, side / 7, ... of
  // at least 0.4 cm, else the side.
  std::int32_t PasHachures(std::int32_t cote) const;
  // The canvas's diagonal hatch over the cell (black lines one pixel wide unless told),
  // phased from the block's coordinates (phase: the block's left + top): its lines on
  // x + y = phase + k x pitch, so that neighbouring cells join.
  static void Hachurer(TCanevasImp& c, const TRect& cellule, std::int32_t pas, std::int32_t phase = 0,
                       TColor couleur = 0, std::int32_t epaisseur = 1);

 private:
  std::string titrePage_;
};

}  // namespace brevanor
