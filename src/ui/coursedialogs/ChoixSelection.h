#pragma once
// The selection dialog's "Nouveau" button, its class-part picker and its course-period
// chooser on Qt, over their models (models/NouveauSelection.h): "Nouveau" opens the sub-kind's
// parameter page or list editor through the application (TApplicationNouveauQt: the shell's
// parameter groups, a reference-list editor when one is given), then gives the list its new
// rows; the picker shows the parts of the current class with a check mark on those of the
// current student; the chooser cycles a clicked period's weeks in the course list window's
// state.
#include <cstdint>
#include <memory>

#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/NouveauSelection.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"

namespace brevanor {

class IEditeurListeReference;

// What "Nouveau" opens in the program: the parameters window of the application's parameter
// groups (open while the kit has an open parameters window); the reference-list editor given
// (none: the program's editor of the base's reference lists); the counts over the base.
class TApplicationNouveauQt : public TApplicationNouveauBase {
 public:
  explicit TApplicationNouveauQt(TNetBase* base, IEditeurListeReference* editeur = nullptr);
  ~TApplicationNouveauQt() override;
  bool FenetreParametresOuverte() override;
  void ModifierParametre(std::string_view groupe, std::string_view page) override;
  void EditerListe(std::string_view cle) override;

 private:
  std::unique_ptr<IEditeurListeReference> EditeurPropre;
  IEditeurListeReference* Editeur;
};

// The course list window's chooser: its state, how many of the edited courses have some weeks,
// and whether the chosen weeks are acceptable.
struct TChoixPeriodesSelection {
  TEtatPeriodesCours* Etat = nullptr;  // owned by the course list window
  TEtatSemainesCours EtatSemaines;
  std::function<bool()> SemainesValides;
};

// Gives the dialog its "Nouveau" (the session's application, made over the fills' base when
// none is set) and the session's fills (made on first use).
void InstallerChoixSelection(TFicheSelection& fiche);

// The chooser on the dialog prepared as a free list: the caption "WinCoursPeriodes", one row
// for each shown calendar's whole year and each of its periods, and the click handler.
void InstallerChoixPeriodesCours(TFicheSelection& fiche, std::shared_ptr<TChoixPeriodesSelection> choix);

// The painter of the picker's rows (bold; a partition heading white on grey; a part after a
// 20-pixel box holding the green check mark when ticked, in italics when not selectable).
void PeindreLignePartieDeClasse(TFicheSelection& fiche, TZoKCustomList* liste, int ligne, int etat, TRect& rect);

}  // namespace brevanor
