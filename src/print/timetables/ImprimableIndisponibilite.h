#pragma once
// The unavailability and occupation print: one weekly grid per resource (for the year or per
// period of its calendar) without course blocks, its cells filled or hatched with the
// resource's unavailabilities, wishes and optional unavailabilities, the school's closed
// half-days hatched in grey, what the resource holds written in them ("T", or a room's count
// of courses held at once) and, for classes, the free teachers of the teaching teams in
// brackets; under the grid the legend of the brackets and the grid footer.
#include <cstdint>
#include <string>
#include <vector>

#include "print/timetables/GrillesIndisponibilite.h"
#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {

// The colours of the marks: unavailable red, wished green, optional amber; closed grey.
inline constexpr TColor CouleurIndisponibleImp = 0x0000FF, CouleurVoeuImp = 0x008000, CouleurOptionnelImp = 0x00BFFF,
                        CouleurFermeImp = 0x808080;

class TImprimableIndisponibilite : public TImprimableEmploi {
  BV_CLASSE(TImprimableIndisponibilite)

 public:
  // Owns the source; the options are unavailability options on the school's settings.
  TImprimableIndisponibilite(TRapport& rapport, TPossede<TRessourcesGrillesIndisponibilite> sources,
                             const TReglagesGrilleEcole& reglages = {});

  TOptionsImprimableIndisponibilites& GetOptionsIndisponibilites() const;
  TRessourcesGrillesIndisponibilite& SourcesIndisponibilite() const;

  // One grid with its title and its own footer; always true.
  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  // The cells, in the first pass only.
  void DessinerDisponibilites(bool pasEnLignes, std::uint8_t phase, TMatriceDisponibilites& matrice,
                              TBlocImpression& bloc) override;

  // The legend of the bracketed figures.
  static std::string LegendeProfesseursLibres();
  // The footer's lines at the block's width: the legend's (a class print with the free
  // teachers) and one more for a grid footer that does not fit beside its only line.
  std::int32_t LignesPiedIndisponibilite(TBlocImpression& bloc);
  // The texts of a cell's parts 0, 1 and 2 (empty: none).
  std::vector<std::string> TextesCellule(const TDisponibilitesImp& cellule) const;

 private:
  bool AvecLegende() const;
  std::vector<std::string> LignesLegende(TBlocImpression& bloc) const;
  void DessinerPiedIndisponibilite(TBlocImpression& bloc);
};

}  // namespace brevanor
