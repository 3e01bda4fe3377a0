#pragma once
// The context of the timetable grids and of the council planning grid: which kind of grid a
// card lies on, and the planning grid's course filter, which greys out the courses whose
// subject is not among the subjects selected in the subject list.
#include <cstdint>
#include <memory>

#include "kernel/TableauIndices.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {

class TFiltrageCours {
 public:
  TFiltrageCours();
  ~TFiltrageCours();
  TFiltrageCours(const TFiltrageCours&) = delete;
  TFiltrageCours& operator=(const TFiltrageCours&) = delete;
  // Adds the subject (the array is made on the first addition).
  void Ajouter(std::uint32_t matiere);
  void Vider();
  // True when no subject is selected or the subject is not among them.
  bool EstExclu(std::uint32_t matiere) const;

 private:
  std::unique_ptr<TTableauIndices> Matieres;
};

class TZokContexteGrille : public TContexteGrille {
 public:
  explicit TZokContexteGrille(TBVCustomGrille* grille);
  ~TZokContexteGrille() override;
  // The kind of the grid (ContexteGrilleEmploiDuTemps ... in GrilleZoom.h), -1 for none.
  int Genre() const override;
  int GenreGrille() const { return Genre(); }
  // The course filter, made by the planning window; nil when none.
  std::unique_ptr<TFiltrageCours> Filtrage;
  // The context class the grids name (TBVCustomGrille::ClasseContexte).
  static std::unique_ptr<TContexteGrille> Creer(TBVCustomGrille* grille);
};

}  // namespace brevanor
