#pragma once
// The preview frame of the column import dialog on the window kit: one grid column per file
// column under its head, one row per line read, each cell marked by what the import would
// do with it (red italic corrected or replaced, red bold refused), and under the grid the
// count of mandatory fields without column. Its rules are the model of
// exchange/columns/ModeleVisuImportation.h.
#include <memory>

#include "exchange/columns/ModeleVisuImportation.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinListe;

class TFrameVisuImportationEnColonnes : public TBVSkinFrame {
 public:
  explicit TFrameVisuImportationEnColonnes(QWidget* parent = nullptr);
  ~TFrameVisuImportationEnColonnes() override;

  // Shows that import of that source with that correspondence (none owned).
  void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance, TImportationEnColonnes* import);
  // Gives the field to the column last clicked, runs the preview again and repaints.
  void Choisir(TChampImportExport* champ);
  TModeleVisuImportation& Modele() { return modele_; }

  TBVSkinListe* AffListe = nullptr;
  QLabel* LabelChampsObligatoires = nullptr;
  QLabel* LabelMessageErreur = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  TModeleVisuImportation modele_;
};

}  // namespace brevanor
