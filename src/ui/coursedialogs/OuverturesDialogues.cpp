#include "ui/coursedialogs/OuverturesDialogues.h"

#include <QPointer>

#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

namespace {

// The grid, its data and the context it keeps, over the variable's model.
class TGrilleIndisponibilitesDialogues final : public IGrilleIndisponibilitesVariable {
 public:
  TGrilleIndisponibilitesDialogues(TContexteDialoguesCours& dialogues, const TDemandeIndisponibilites& d)
      : Contexte(d.Modele) {
    // A single secondary resource makes the grid of two resources; otherwise the failure's
    // element (a resource, or a course whose resources are taken) with the list beside it.
    if (d.NumeroSecondaire != 0)
      Donnees = std::make_unique<TDonneesIndisponibilites>(dialogues, Contexte, d.Semaines, d.Genre, d.Numero,
                                                           d.GenreSecondaire, d.NumeroSecondaire, true);
    else
      Donnees = std::make_unique<TDonneesIndisponibilites>(dialogues, Contexte, d.Semaines, d.Genre, d.Numero,
                                                           d.GenreSecondaire, d.Secondaires);
    Fiche = CreerFormIndisponibilites(*Donnees, Contexte, d.Parent);
  }
  ~TGrilleIndisponibilitesDialogues() override { delete Fiche.data(); }
  TGrilleIndisponibilitesDialogues(const TGrilleIndisponibilitesDialogues&) = delete;
  TGrilleIndisponibilitesDialogues& operator=(const TGrilleIndisponibilitesDialogues&) = delete;

  QWidget* Boite() override { return Fiche; }
  void Actualiser() override {
    if (Fiche != nullptr) Fiche->Actualiser();
  }

 private:
  TContexteIndisponibilitesVariable Contexte;
  std::unique_ptr<TDonneesIndisponibilites> Donnees;
  QPointer<TFormIndisponibilites> Fiche;
};

}  // namespace

std::unique_ptr<IGrilleIndisponibilitesVariable> OuvrirIndisponibilitesVariable(const TDemandeIndisponibilites& d) {
  TNetBase* base = d.Contexte.BaseExistante(d.NumeroBase);
  if (base == nullptr) return nullptr;
  TContexteDialoguesCours& dialogues = ContexteDialoguesCours(d.Contexte);
  if (dialogues.Base == nullptr) dialogues.Base = base;
  if (dialogues.Base != base) return nullptr;
  return std::make_unique<TGrilleIndisponibilitesDialogues>(dialogues, d);
}

void InscrireOuverturesDialogues() { InscrireOuvreurIndisponibilites(&OuvrirIndisponibilitesVariable); }

void RetirerOuverturesDialogues() {
  if (OuvreurIndisponibilites() == &OuvrirIndisponibilitesVariable) InscrireOuvreurIndisponibilites(nullptr);
}

}  // namespace brevanor
