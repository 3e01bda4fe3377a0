#pragma once
// The painting of the cells of the week timetable grids: under the course cards, the
// occupation and availability types of each strip's resource, public holidays and free
// half-days, the places where the picked course may or may not go, the course sheet's
// counts, the room-group numbers, and the lines of the inter-class breaks, of the midday
// break and of the start of a day; and the striped-area painters other windows use.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "ui/kit/Kit.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/models/Couleurs.h"

class QPainter;

namespace brevanor {

class TCustomGrilleZoom;
class TZoKJourneeRessource;
class TContexteGrilles;
class TNetBase;

// What the cells read of the picked course's evaluation: whether the place values allow a
// place on weeks, and the causes at a place of the main and of the complementary
// diagnostics. The grid's picking fills one (the engine's, below); tests fake it.
struct IEvaluationCoursGrille {
  virtual ~IEvaluationCoursGrille() = default;
  virtual bool PlaceAutorisee(std::uint32_t place, TMotSemaines semaines) const = 0;
  virtual TypeDiagnostics Causes(std::uint32_t place, TMotSemaines semaines) const = 0;
  virtual TypeDiagnostics CausesComplementaires(std::uint32_t place, TMotSemaines semaines) const = 0;
  // The causes of the course's own table (the course alone, without its resources) at a
  // place; none by default.
  virtual TypeDiagnostics CausesCoursSeul(std::uint32_t place, TMotSemaines semaines) const {
    (void)place;
    (void)semaines;
    return {};
  }
  // The causes of one resource of the course (resource genre, number) at a place; none by
  // default.
  virtual TypeDiagnostics CausesRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place,
                                          TMotSemaines semaines) const {
    (void)genre;
    (void)ressource;
    (void)place;
    (void)semaines;
    return {};
  }
};

class TValeursPlaces;
class TDiagnostics;
// The evaluation over the engine's objects (not owned; a nil complementary: none).
class TEvaluationCoursMoteur : public IEvaluationCoursGrille {
 public:
  TEvaluationCoursMoteur(const TValeursPlaces* valeurs, const TDiagnostics* principaux,
                         const TDiagnostics* complementaires)
      : Valeurs(valeurs), Principaux(principaux), Complementaires(complementaires) {}
  bool PlaceAutorisee(std::uint32_t place, TMotSemaines semaines) const override;
  TypeDiagnostics Causes(std::uint32_t place, TMotSemaines semaines) const override;
  TypeDiagnostics CausesComplementaires(std::uint32_t place, TMotSemaines semaines) const override;
  TypeDiagnostics CausesCoursSeul(std::uint32_t place, TMotSemaines semaines) const override;
  TypeDiagnostics CausesRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place,
                                  TMotSemaines semaines) const override;

 private:
  const TValeursPlaces* Valeurs;
  const TDiagnostics* Principaux;
  const TDiagnostics* Complementaires;
};

// The cell painter of one grid: what it reads beside the grid, and the room-group
// occupancy of each strip kept for one paint pass.
class TPeintreCellules {
 public:
  explicit TPeintreCellules(TCustomGrilleZoom& grille);
  ~TPeintreCellules();
  // The picked course's evaluation (not owned; nil: no place colours).
  const IEvaluationCoursGrille* Evaluation = nullptr;
  // DessinerCellule's body; context 6 takes the weekly-planning form.
  void DessinerCellule(QPainter& canvas, int col, int row, const TRect& rect);
  void DessinerCellulePlanning(QPainter& canvas, int col, int row, const TRect& rect);
  // The end of a paint pass: the room-group occupancy is computed again at the next.
  void FinDePassage();
  // How many annual occupancies were computed since the painter was made.
  int NombreOccupationsAnnuelles() const { return Calculs; }

  struct TValeursPassage;

 private:
  const TValeursPassage& ValeursPassage(TNetBase* base);
  struct TOccupationAnnuelle;
  const TOccupationAnnuelle& OccupationAnnuelle(const TZoKJourneeRessource& journee);
  void TracerLignes(QPainter& canvas, const TValeursPassage& v, const TRectCellule& cellule, std::uint32_t pas,
                    const TZoKJourneeRessource& journee, std::uint32_t pasParJour, bool enColonnes, bool planning);
  TCustomGrilleZoom& Grille;
  std::map<const TZoKJourneeRessource*, std::unique_ptr<TOccupationAnnuelle>> Cache;
  std::unique_ptr<TValeursPassage> Passage;
  int Calculs = 0;
};

// Striped areas with up to 3, 4 or 5 colours (clNone: that colour draws nothing).
void HachurerBandes3(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3);
void HachurerBandes4(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3, TColor c4);
void HachurerBandes5(QPainter& canvas, const TRect& r, int periode, int decalageLigne, int decalageColonne, int debut,
                     int ligne, int colonne, TColor c1, TColor c2, TColor c3, TColor c4, TColor c5);

// The room-group number painter (the font from the current base's steps per hour).
struct TGroupeSalleInfo {
  static void Dessiner(QPainter& canvas, const TRect& rectangle1, TColor couleurDeuxieme, TColor couleurPremiere,
                       std::uint32_t valeurDeuxieme, std::uint32_t valeurPremiere, std::uint8_t quinzaine,
                       const TRect& rectangle2);
};

// The stripe offsets of the grid-module context, from a grid's cell size (nothing when the
// grid has no width or no height).
void CalculerDecalagesHachures(TContexteGrilles& contexte, int largeurColonne, int hauteurLigne);

}  // namespace brevanor
