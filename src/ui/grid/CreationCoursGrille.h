#pragma once
// Drawing a new course on a timetable grid: a press on an empty cell of a resource's strip,
// a drag along the day, a release. The kit's creation protocol (GrilleBlocs.h) runs the mouse;
// these tools say what the drawn card is: on the yearly grids a course made unplaced from a
// course sheet record (CreationCours.h), stretched and moved between the fortnights through
// the facade while the mouse moves, then handed to the grid's drop, and deleted when it ends
// unplaced; on the week-by-week grids an exceptional course of the week-by-week layer, placed
// after a question. A refusal is told by the protocol's delayed hint.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "ui/grid/FabriqueCreationGrille.h"
#include "ui/kit/grid/GrilleBlocs.h"

namespace brevanor {

class TGrilleZoom;
class TContexteGrilles;
class TNetBase;
class TJeuDeContraintesCours;

// What the week-by-week grids' tool asks of the week-by-week layer and of the daily windows;
// every operation answers as a program without that layer (nothing made).
struct ICoursExceptionnelsGrilles {
  virtual ~ICoursExceptionnelsGrilles() = default;
  // An exceptional course of the length on the weeks, with no normal course behind it; 0
  // when none was made.
  virtual std::uint32_t CreerCoursExceptionnel(std::uint32_t duree, const TypeDomaineHebdomadaire& semaines) {
    (void)duree;
    (void)semaines;
    return 0;
  }
  // The resources reached from the resource (genre, number) attached to it on the weeks.
  virtual void AttacherRessources(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                  const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)genre;
    (void)ressource;
    (void)semaines;
  }
  // The course placed at the place on the weeks: the course placed (0: none).
  virtual std::uint32_t PlacerCoursExceptionnel(std::uint32_t cours, std::uint32_t place,
                                                const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)place;
    (void)semaines;
    return 0;
  }
  // The substitute course deleted.
  virtual void SupprimerSubstitut(std::uint32_t cours) { (void)cours; }
};

// The common course logic. Genre, Ressource: the pressed strip's resource (resource genre
// and number); Cours: the course being drawn (0: none); Matiere: its subject; Place, Duree,
// Quinzaine (0 first fortnight, 1 second, 2 every week) and Semaines: its occupation.
class TCreationBlocManuelleCours : public TCreationBlocManuelle {
 public:
  explicit TCreationBlocManuelleCours(TGrilleZoom& grille);

  std::uint8_t Genre = 0;
  std::uint32_t Cours = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Quinzaine = 2;
  TypeDomaineHebdomadaire Semaines;

  bool EstActive() override { return true; }
  std::uint8_t Commencer(const TPositionBloc& position, QString& message) override;
  bool PeutCreer(const TPositionBloc& position) override;
  bool Creer(const TPositionBloc& position) override;
  bool Etendre(const TPositionBloc& position) override;
  void Valider() override;
  void Annuler() override;

  // The fortnight of the run from the half of the cell the pointer covers, and its weeks.
  virtual void CalculerQuinzaine(const TPositionBloc& position);
  // The weeks a course is drawn on: the displayed weeks of the base.
  virtual TypeDomaineHebdomadaire SemainesCreation();
  virtual bool PeriodeActiveCloturee() = 0;
  virtual bool CreerCours() = 0;
  virtual void SupprimerCours() = 0;
  virtual void Actualiser(bool fin) = 0;
  virtual TJeuDeContraintesCours* JeuDeContraintes() = 0;
  virtual bool Finaliser() = 0;
  virtual TypeDiagnostics CausesIgnorees() = 0;
  virtual bool TesterJourFerie() = 0;

  // The subject of the new course; false when none results.
  bool ChoisirMatiere();
  // Whether a course of the strip's resource and subject fits at Place for Duree, Quinzaine
  // and Semaines; `texte` (when given) receives the key of the reason of a refusal.
  bool VerifierOccupation(const TPositionBloc& position, std::string* texte);
  TGrilleZoom& GrilleZoom() const { return Grille; }

 protected:
  // The floating card of the grid, and of the linked grids showing the pressed strip's
  // resource on weeks of the course, on the strip of the cell, with the occupation.
  void MontrerCarte(int ligne, int colonne);

 private:
  TGrilleZoom& Grille;
};

// The yearly timetable grids.
class TCreationBlocManuelleCoursAnnuel : public TCreationBlocManuelleCours {
 public:
  using TCreationBlocManuelleCours::TCreationBlocManuelleCours;
  bool PeriodeActiveCloturee() override;
  bool CreerCours() override;
  void SupprimerCours() override;
  void Actualiser(bool fin) override;
  TJeuDeContraintesCours* JeuDeContraintes() override;
  bool Finaliser() override;
  TypeDiagnostics CausesIgnorees() override;
  bool TesterJourFerie() override { return false; }
};

// The week-by-week grids of daily management: the drawn course is an exceptional course
// with no normal course behind it, replaced by the placed one (CoursRemplace, deleted after
// the gesture).
class TCreationBlocManuelleCoursSubstitutionOrphelin : public TCreationBlocManuelleCours {
 public:
  using TCreationBlocManuelleCours::TCreationBlocManuelleCours;
  std::uint32_t CoursRemplace = 0;
  void CalculerQuinzaine(const TPositionBloc& position) override;
  bool PeriodeActiveCloturee() override { return false; }
  bool CreerCours() override;
  void SupprimerCours() override;
  void Actualiser(bool fin) override;
  TJeuDeContraintesCours* JeuDeContraintes() override;
  bool Finaliser() override;
  TypeDiagnostics CausesIgnorees() override;
  bool TesterJourFerie() override { return true; }
  void ApresValidation() override;
};

// The subject of that label (cut to 30 characters, code its first 6 in upper case): the one
// with that label and code, else the one with that label, else one made with them (through
// the subject orders, marked extracted); 0 for an empty label or when none could be made.
std::uint32_t MatiereParLibelle(TNetBase* base, const std::string& libelle);

// Whether a public holiday falls on the day of the place in that week.
bool JourFerieDeLaPlace(TNetBase* base, std::int32_t semaine, std::uint32_t place);

// The grids' factory of these tools.
TFabriqueCreationGrille FabriqueCreationCoursGrilles();
// Installs it in the grid-module context (when none is set).
void InstallerCreationCoursGrilles(TContexteGrilles& contexte);

}  // namespace brevanor
