#pragma once
// The course permutation dialog and the permutation module of the grids.
//
// TFichePermutationCours shows the course to permute (top) and the permutable course
// (bottom) as course sheets (subject, teachers, groups, classes, parts, rooms), each line
// coloured with the diagnostics its course would have at the other's place, and swaps them on
// "Permuter" after the questions that locked, split and room-losing courses call for. Its
// lines come from the sheet model (models/PermutationCoursModele.h), its work on the base from
// EchangeCoursPermutation.h; it paints and lays out what they give.
//
// TPermutationGrilles is the module's state, held by the grid-module context: whether the
// dialog is open, the one dialog (kept hidden after it closes until the next opening frees
// it), and the end of a permutation (TerminerPermutation), which every window that changes
// the zoomed grids calls. The program's displays answer the grids' permutation operations
// (IAffichagesGrilles: DialoguePermutationOuvert, DialoguePermutationOccupe,
// SetCoursPermutable, OuvrirPermutation, TerminerPermutation, FermerDialoguePermutation)
// through it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/constraints/Diagnostics.h"
#include "ui/grid/EchangeCoursPermutation.h"
#include "ui/grid/ServicesGrilles.h"
#include "ui/grid/models/PermutationCoursModele.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class IApplicationCalcul;
class TNetBase;
class TZoKPanel;
class TBVMultiListes;
class TBVbsSkinButton;
class TZoKCustomList;
struct TRect;

class TFichePermutationCours : public TBVSkinFormArrondie {
 public:
  explicit TFichePermutationCours(QWidget* owner = nullptr);
  ~TFichePermutationCours() override;
  std::string NomClasse() const override { return "TFichePermutationCours"; }
  // The dialog built by its design on the base (not owned); the application's automatic
  // tasks are suspended while the diagnostics run (nil: no tasks to suspend).
  static TFichePermutationCours* Creer(TNetBase* base, IApplicationCalcul* application = nullptr);

  void SetCoursAPermuter(std::uint32_t cours);
  // The permutable course: its sheet, the diagnostics of both courses, the lists refilled.
  void SetCoursPermutable(std::uint32_t cours);
  // The diagnostics of both courses at the other's place and the sheets refilled from them,
  // with the automatic tasks suspended; the tasks and the computing state come back on every
  // way out, an exception included (the exploration gives the base and its publication back).
  void CalculerDiagnostics();
  // The lists refilled from both sheets (hidden meanwhile, shown again when visible).
  void Actualiser();
  void InvalidateListes();
  void ButtonPermuterClick();
  void ButtonAnnulerClick();

  std::uint32_t CoursAPermuter() const { return APermuter.Cours; }
  std::uint32_t CoursPermutable() const { return Permutable.Cours; }
  const TFichePermutation& FicheCoursAPermuter() const { return FicheAPermuter; }
  const TFichePermutation& FicheCoursPermutable() const { return FichePermutable; }
  // The courses' week kinds and places before the swap.
  const TCoursPermute& APermuterAvant() const { return APermuter; }
  const TCoursPermute& PermutableAvant() const { return Permutable; }
  bool CalculEnCours = false;

  // The size bounds computed at show.
  int LargeurClient = 0, HauteurClientMin = 0, HauteurClientMax = 0;
  int HauteurMinAPermuter = 0, HauteurMaxAPermuter = 0, HauteurMinPermutable = 0, HauteurMaxPermutable = 0;
  // Lays out the width and heights from the sheets (the show's sizing).
  void Dimensionner();

  TZoKPanel *Panel2Cours = nullptr, *PanelCoursAPermuter = nullptr, *PanelCoursPermutable = nullptr,
            *PanelTitreCoursAPermuter = nullptr, *PanelTitreCoursPermutable = nullptr, *PanelBoutons = nullptr;
  TBVMultiListes *MultiListesCoursAPermuter = nullptr, *MultiListesCoursPermutable = nullptr;
  TBVbsSkinButton *ButtonAnnuler = nullptr, *ButtonPermuter = nullptr;

  // The column widths and the line height of the multi-lists.
  static constexpr int LargeurColonne2 = 75, LargeurColonne3 = 8, HauteurLigne = 15, HauteurTitre = 17,
                       HauteurBoutons = 39;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void Remplir(TBVMultiListes* multi, const TFichePermutation& fiche);
  void PeindreCellule(bool permutable, TZoKCustomList* liste, int colonne, int ligne, TRect& rect);
  void RepartirHauteurs();
  void Terminer(bool avecPermutable);

  TNetBase* Base = nullptr;                   // not owned
  IApplicationCalcul* Application = nullptr;  // not owned
  TCoursPermute APermuter, Permutable;
  TDiagnosticsUnePlace DiagnosticsCoursAPermuter, DiagnosticsCoursPermutable;
  TFichePermutation FicheAPermuter, FichePermutable;
  int LargeurMax = 0;
};

// The permutation module of the grids.
class TPermutationGrilles {
 public:
  TPermutationGrilles();
  ~TPermutationGrilles();
  TPermutationGrilles(const TPermutationGrilles&) = delete;
  TPermutationGrilles& operator=(const TPermutationGrilles&) = delete;

  bool FichePermutationOuverte = false;
  // The application whose automatic tasks the dialog's diagnostics suspend (not owned; nil:
  // none).
  IApplicationCalcul* Application = nullptr;
  // The dialog, open or waiting to be freed; nil before the first opening.
  TFichePermutationCours* Fiche() const { return Dialogue.get(); }
  bool Occupee() const { return FichePermutationOuverte && Dialogue != nullptr && Dialogue->CalculEnCours; }

  // Opens the dialog on both courses (nothing when it is open already): the previous dialog
  // freed, the new one filled, shown at the course sheet window's corner and that window
  // hidden.
  void OuvrirPermutation(std::uint32_t coursAPermuter, std::uint32_t coursPermutable);
  void SetCoursPermutable(std::uint32_t cours);
  // Leaves permutation mode, only when asked to refresh or while the dialog is open, and only
  // while the zoomed grid window is open: the dialog hidden, the source course back in the
  // course sheet, the window's permutation mode and courses cleared, the permutation table
  // freed and its courses compacted, the filter treatment run when asked, every zoomed grid
  // refreshed.
  void TerminerPermutation(bool actualiser, bool traitementFiltre);
  // The dialog closed without ending the permutation mode.
  void FermerDialogue();

 private:
  std::unique_ptr<TFichePermutationCours> Dialogue;
};

// The running grid-module context's permutation module; nil when none is installed.
TPermutationGrilles* PermutationGrilles();

// The grids' permutation operations answered by the running context's module (each as the
// interface's default when none is installed): the resource displays derive from it.
class TAffichagesGrillesPermutation : public IAffichagesGrilles {
 public:
  bool DialoguePermutationOuvert() override;
  bool DialoguePermutationOccupe() override;
  void SetCoursPermutable(std::uint32_t cours) override;
  void OuvrirPermutation(std::uint32_t coursAPermuter, std::uint32_t coursPermutable) override;
  void TerminerPermutation(bool actualiser, bool traitementFiltre) override;
  void FermerDialoguePermutation() override;
};

}  // namespace brevanor
