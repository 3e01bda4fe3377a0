#pragma once
// The grids of the unavailability and occupation print: each grid's cells carry, beside the
// availability marks, what the resource holds at that place (a whole cell, or one half per
// fortnight: "T", or the count of courses held at once in a room that hosts several) and, for
// classes, the teachers of the teaching teams free where the class is free.
#include <cstdint>

#include "print/timetables/GrillesRessources.h"

namespace brevanor {

class TOptionsImprimableIndisponibilites;

// The parts of an occupation cell: 0 the whole cell, 1 the half of fortnight A, 2 that of B.
inline constexpr std::uint8_t PartieCelluleEntiere = 0, PartieQuinzaineA = 1, PartieQuinzaineB = 2;
// The kinds of an occupation part: an ordinary occupation, a count of courses held at once.
inline constexpr std::uint8_t OccupationSimple = 0, OccupationComptee = 1;

class TDisponibilitesOccupationImp : public TDisponibilitesImp {
  BV_CLASSE(TDisponibilitesOccupationImp)

 public:
  // Adds a count to a part: on the whole cell while neither half holds one, else to both
  // halves; on a half, an occupied whole cell is first split into its halves. Other parts:
  // nothing.
  void Ajouter(std::uint8_t partie, std::uint8_t genre, std::int32_t nombre);
  // Whether the part is occupied (a total above 0, not a free part), with its total and kind.
  bool LireOccupation(std::uint8_t partie, std::int32_t& total, std::uint8_t& genre) const;
  bool EstOccupee(std::uint8_t partie) const;
  // The part's free flag, with its total (the free teachers counted there).
  bool LireLibres(std::uint8_t partie, std::int32_t& total) const;
  // The part marked free, then the count added.
  void MarquerLibres(std::uint8_t partie, std::int32_t nombre);

 private:
  struct TPartie {
    std::int32_t Total = 0;
    std::uint8_t Genre = OccupationSimple;
    bool Libre = false;
  };
  TPartie parties_[3];
};

class TMatriceDisponibilitesOccupationZOK : public TMatriceDisponibilitesZOK {
  BV_CLASSE(TMatriceDisponibilitesOccupationZOK)

 public:
  using TMatriceDisponibilitesZOK::TMatriceDisponibilitesZOK;
  TPossede<TDisponibilitesImp> CreerElement() override { return CreerPossede<TDisponibilitesOccupationImp>(); }
  // The cell (none outside the matrix).
  TDisponibilitesOccupationImp* Occupation(std::int32_t ligne, std::int32_t colonne);
};

class TRessourcesGrillesIndisponibilite : public TRessourcesGrilles {
  BV_CLASSE(TRessourcesGrillesIndisponibilite)

 public:
  // The print kind of the dialog: teachers, groups, classes or rooms.
  TRessourcesGrillesIndisponibilite(TNetBase* base, std::uint8_t genreImp)
      : TRessourcesGrilles(base, genreImp), genreImpression_(genreImp) {}

  std::uint8_t GenreImpression() const { return genreImpression_; }
  // The current grid's cells: the closed half-days, the resource's availabilities, its
  // occupation when asked or when the free teachers are counted, and for a class print the
  // free teachers.
  TPossede<TMatriceDisponibilites> CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                       TCoordsUtilesGrille& coords) override;
  // What the resource (of that print kind) holds at each cell over the current grid's weeks.
  void MarquerOccupations(std::uint32_t ressource, std::uint8_t genreImp, TMatriceDisponibilitesOccupationZOK& matrice,
                          TCoordsUtilesGrille& coords);
  // The free parts of the current class grid, each counting the teaching teams' teachers free
  // there.
  void MarquerProfesseursLibres(TCoordsUtilesGrille& coords, TMatriceDisponibilitesOccupationZOK& matrice);

 private:
  std::uint8_t genreImpression_;
};

}  // namespace brevanor
