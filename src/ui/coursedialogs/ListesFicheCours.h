#pragma once
// The six lists of the course sheet on the sheet window's multi-list: their three columns
// with the cell and title painters, the creation and edit handler, the selection of linked
// rows, the removal of a resource by dragging its row out of the window or by the Delete key,
// the dragged row's text and colours, the hints, and the rows' diagnostic displays with their
// placement. The changes of the courses go through the course list logic that the window's
// owner installs (IActionsListesFicheCours); the rules are in models/ListesFicheCours.h.
#include <QFontMetrics>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/coursedialogs/models/ListesFicheCours.h"

class QImage;

namespace brevanor {

class TBVMultiListes;
class TAffichageDiagnostic;
class TContexteDialoguesCours;

// A font as the labels' measuring canvas; a cut text ends with "...".
class TCanevasFiche : public ICanevasTexte {
 public:
  explicit TCanevasFiche(const QFont& police);
  std::int32_t LargeurTexte(std::string_view texte) override;
  std::string AjusterTexte(std::string_view texte, std::int32_t largeur) override;

 private:
  QFontMetrics Mesure;
};

class TListesFicheCours {
 public:
  // Neither is owned; the multi-list has its six lists. When the multi-list outlives this
  // object, it is left without the columns and handlers installed here.
  TListesFicheCours(TBVMultiListes& listes, TContexteDialoguesCours& contexte);
  ~TListesFicheCours();
  TListesFicheCours(const TListesFicheCours&) = delete;
  TListesFicheCours& operator=(const TListesFicheCours&) = delete;

  // Adds the three columns ("1" 85 wide, "2" 75, "3" 15) with their painters and handler,
  // gives every list the options of list 2 with removal, and installs the multi-list's
  // selection, removal, ghost and hint handlers.
  void Installer();

  // The window's state the lists read (the window keeps it up to date).
  TEtatListesFicheCours Etat;
  // What the lists read of the base: the one given (not owned), else one over the context's
  // base.
  void SetSource(ISourceListesFicheCours* source);
  // The course list logic the changes go through (not owned; nil: nothing is changed).
  void SetActions(IActionsListesFicheCours* actions);
  // The window's questions to its surroundings (not owned; nil: no zoomed grid, no message).
  void SetEnvironnement(IEnvironnementListesFicheCours* environnement);

  // A list's removal is allowed (list 1 to 6).
  bool SuppressionPermise(int liste) const;
  // The row's diagnostic display for column 0 or 1 (created on demand; nil when none).
  TAffichageDiagnostic* DiagnosticLigne(int liste, int ligne, int colonne);
  // Places the diagnostic displays of one list (1 to 6).
  void ReplacerDiagnosticsDeLaListe(int liste);
  // The list's row count changed: one slot of two empty places per row after the first.
  void ReinitialiserDiagnostics(int liste);
  // Selects in the list of that genre every row whose entry has that number.
  void SelectionnerLignesRessource(std::uint8_t genre, std::uint32_t numero);

  // Told when a list's selection changed (the shared selection-changed flag).
  std::function<void()> SurChangementSelection;
  // Where a dragged row is dropped, in screen coordinates (the cursor unless given).
  std::function<QPoint()> PointDeLacher;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> D;
};

// The course list logic of the running course operations (ContexteFichesCours): the add or
// change gesture of a row opens the selection of its list and puts the resources chosen on
// the sheet's courses; a removal takes the resource off them after the question. Both change
// the courses through the timetable's orders.
class TActionsListesFicheCoursCours : public IActionsListesFicheCours {
 public:
  // The record whose rows the gestures read (not owned).
  explicit TActionsListesFicheCoursCours(const TypeFicheCours& fiche) : Fiche(fiche) {}
  void ModifierLigne(int liste, std::uint32_t ligne) override;
  void EnleverRessource(std::uint8_t genre, std::uint32_t ressource) override;
  // The courses the last gesture changed.
  std::vector<std::uint32_t> CoursModifies;

 private:
  const TypeFicheCours& Fiche;
};

}  // namespace brevanor
