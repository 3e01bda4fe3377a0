#pragma once
// A course card: one rectangle of a timetable grid holding one course or several courses
// that share the same cells, over a run of places of one strip. It knows its courses, its
// first place, its length and its fortnight position, its strip and its grid, and owns the
// control that draws it and takes the mouse (BlocShape.h).
#include <cstdint>

#include <QPointer>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "model/timetable/BlocsGrille.h"

namespace brevanor {

class TBlocShape;
class TBVCustomGrille;
class TZoKJourneeRessource;

class TBloc : public TBlocCommun {
 public:
  // With a grid the card makes its control on the grid's drawing surface (kind, family and
  // the two values are the control's).
  TBloc(TBVCustomGrille* grille, TZoKJourneeRessource* journee, std::uint8_t genre = 0, std::uint8_t famille = 0,
        std::int32_t valeur1 = 0, std::int32_t valeur2 = 0);
  ~TBloc() override;

  TBlocShape* Forme() const;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::int32_t CoursSimultanes = 0;
  TTableauIndices Cours;
  std::uint8_t Quinzaine = 3;
  TTableauIndices CoursInactifs;
  TZoKJourneeRessource* Journee = nullptr;
  TBVCustomGrille* Grille = nullptr;

  // IBloc's Place, Longueur and Periode answer the fields above; a card is never recycled.
  bool Reutilisable() const override { return false; }
  void Liberer() override;

  std::int32_t NombreCours() const { return Cours.GetNombreElements(); }
  // The course at a position from 1; out of range raises the list's index error.
  std::uint32_t CoursA(std::int32_t i) const;
  // The position from 1 of the course, -1 when absent.
  std::int32_t IndiceCours(std::uint32_t cours) const;
  bool ContientCours(std::uint32_t cours) const override;
  void AjouterCours(std::uint32_t cours);
  void AjouterEnsembleCours(const TTableauIndices& cours);
  // False when the course is not the card's or courses remain (recomputed); true when the
  // card became empty (its control hidden).
  bool RetirerCours(std::uint32_t cours) override;
  void Vider();
  // Each stores a changed value and places the control again.
  void SetPlace(std::uint32_t place);
  void SetDuree(std::uint32_t duree);
  void SetQuinzaine(std::uint8_t quinzaine);
  bool EstVisible() const;
  void SetVisible(bool visible);
  // The grid context's kind (ContexteGrilleEmploiDuTemps ...), -1 without grid or context.
  int GenreGrille() const;
  // The card's weeks: its strip's, else a timetable grid's shown weeks, else weeks 1 to 52.
  TypeDomaineHebdomadaire Domaine() const;
  TypeDomaineHebdomadaire DomaineGrille() const;
  void SetCoursActif(std::uint32_t cours, bool actif);
  bool EstCoursInactif(std::uint32_t cours) const;
  bool SansCoursHebdomadaire() const;
  // Whether the grid's course filter greys out the subject.
  bool EstFiltre(std::uint32_t matiere) const;
  // Places the control over the card's cells (narrowed to its half when the strip shows both).
  void Positionner();
  // Recomputes place, length and fortnight from the courses, then places the control.
  void Actualiser();

 protected:
  std::int32_t PlaceBloc() const override { return static_cast<std::int32_t>(Place); }
  std::int32_t LongueurBloc() const override { return static_cast<std::int32_t>(Duree); }
  std::uint8_t PeriodeBloc() const override { return Quinzaine; }

 private:
  // Owned; nil for a card made without a grid. A card whose freeing waited while its grid
  // went finds it freed with the grid's surface.
  QPointer<TBlocShape> Shape;
};

}  // namespace brevanor
