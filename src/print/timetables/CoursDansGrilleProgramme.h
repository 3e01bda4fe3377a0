#pragma once
// The course set of one printed timetable grid as the program draws it: the block colours
// (by subject, uniform or by site), the corner labels of courses that run only in some
// periods or in one fortnight, and the texts of a block in the order the user chose. The
// subclasses (the grids per resource, the plannings, the councils) fill the set with courses.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/ContenuGrille.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

class TNetBase;
class TRenduCoursZOK;

// A stored colour as it is drawn: its high byte (a palette flag) cleared.
constexpr TColor CouleurDessineeImp(TColor stockee) { return stockee & 0x00FFFFFFu; }

class TCoursDansGrilleZOK : public TCoursDansGrille {
  BV_CLASSE(TCoursDansGrilleZOK)

 public:
  // The base read (not owned) and the weeks of the grid.
  TCoursDansGrilleZOK(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

  // Set by the subclasses' Remplir when asked only whether the grid has a course.
  bool ArretAuPremier = false;

  // The current course's background and text colours under the options' CouleurCours.
  void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
  // The current block's texts: its courses (a father's children that meet the grid), each
  // element of the content order in turn.
  void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) override;
  // Corner 1: the periods of a course of part of the year on a whole-year grid; corner 3:
  // the fortnight of a course of one fortnight on a grid of several weeks; black on white in
  // the time font, sized with the run's converter (none given: no label).
  void DessinerEtiquettes(TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins,
                          const TOptionsImprimableGrille& options) override;

  // The grid's resource (its number and print kind) and the resources whose courses fill it.
  virtual void GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) = 0;
  virtual const TTableRessourcesImp& GetRessourcesImp() = 0;
  virtual TypeDomaineHebdomadaire GetSemaines() const { return semaines_; }
  // The options' course rendering (another class raises platform::EConversionInvalide).
  static const TRenduCoursZOK& GetRenduCours(const TOptionsImprimableGrille& options);
  // The rendering of the current block's texts: the options' own here.
  virtual const TRenduCoursZOK& RenduDuBloc(const TOptionsImprimableGrille& options) { return GetRenduCours(options); }

  // The texts of the block's corner labels, measured on the canvas: the periods' long names,
  // or short names when the long ones are wider than `largeur` (empty: none); the fortnight's
  // name (empty: none).
  std::string LibellePeriodes(TCanevasImp& c, const TOptionsImprimableGrille& options, std::int32_t largeur);
  std::string LibelleQuinzaine();

 protected:
  TNetBase* Base() const { return base_; }
  // The subject a course shows: a teacher grid takes the teacher's own subject of the course
  // when his relation carries one.
  std::uint32_t MatiereAffichee(std::uint32_t cours);

 private:
  TNetBase* base_;  // not owned
  TypeDomaineHebdomadaire semaines_;
};

}  // namespace brevanor
