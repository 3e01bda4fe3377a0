#pragma once
// The student actions over the kit: the dialogs they ask for (message boxes, the class chooser,
// the regime choice of the common selection dialog; the class-change service with its window and
// the student selection window, which belong to the course dialogs built above this library, are
// hooks their layer fills) and the in-place editors of the student columns attached to a student list
// window, each ending its edit through the actions' model (models/ActionsEleves.h).
#include <cstdint>
#include <functional>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/models/ActionsEleves.h"

namespace brevanor {

class TBVbsSkinData;
class TCustomFicheListeEleves;

class TDialoguesActionsElevesKit : public IDialoguesActionsEleves {
 public:
  explicit TDialoguesActionsElevesKit(TNetBase* base) : Base(base) {}
  bool ConsultationSeule() override;
  void Bip() override;
  void Informer(const std::string& texte, const std::string& titre) override;
  bool Demander(const std::string& texte) override;
  bool ChoisirClasse(std::uint32_t& classe) override;
  // The common selection dialog on the regimes: one column of 150 pixels, margin 3.
  bool ChoisirRegime(bool sortie, std::uint32_t& regime) override;
  // The hook's class change (the service with its window), else the change without a window.
  bool ChangerClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecQuestions) override;
  // The hook's student selection window; nothing without it.
  bool SelectionnerEleves(const TCibleAjoutEleves& cible, std::vector<std::uint32_t>& eleves) override;
  void ActualiserAffichageCourant() override;
  void ActualiserFenetreListe(std::uint8_t option) override {
    if (SurActualiserFenetreListe) SurActualiserFenetreListe(option);
  }

  TBVbsSkinData* Skin = nullptr;  // not owned; nil: the application's
  std::function<bool(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecQuestions)> SurChangerClasse;
  // The student selection window at (300, 200), captioned "FicLstSelectionSelectionnez", rows
  // 30 pixels high: the selected rows that are students.
  std::function<bool(const TCibleAjoutEleves& cible, std::vector<std::uint32_t>& eleves)> SurSelectionnerEleves;
  std::function<void(std::uint8_t option)> SurActualiserFenetreListe;

 private:
  TNetBase* Base;
};

// The in-place editors of the student columns (name, first name, birth date, sex, class, regime
// and exit regime) of the window, ending through the actions; the window is refreshed after an
// edit of an existing row. The window and the actions must outlive the editors.
void AttacherEditionsEleves(TCustomFicheListeEleves& fiche, TActionsEleves& actions);

}  // namespace brevanor
