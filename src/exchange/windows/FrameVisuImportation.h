#pragma once
// The preview frame of the column import dialog on the window kit: one grid column per file
// column under its head, one row per line read, each cell marked by what the import would
// do with it (red italic corrected or replaced, red bold refused), and under the grid the
// count of mandatory fields without column. Its rules are the model of
// exchange/columns/ModeleVisuImportation.h.
#include <functional>
#include <memory>

#include <QFont>
#include <QImage>

#include "exchange/columns/ModeleImportationEnColonnes.h"
#include "exchange/columns/ModeleVisuImportation.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;
class QPainter;
class QRect;

namespace brevanor {

class TBVPopupMenu;
class TBVSkinListe;
class THintManager;

// A cell of a file column as the previews draw it: the column without field on the list's
// background, a marked value in red, bold for a refused line, italic otherwise.
void DessinerCelluleImport(QPainter& p, const QFont& police, const QRect& zone, const TAspectCelluleImport& aspect);

// What both previews hold: the grid over the message panel with its two labels.
class TFrameVisuImportationCommune : public TBVSkinFrame {
 public:
  TFrameVisuImportationCommune(QWidget* parent, int lignesFixes);
  ~TFrameVisuImportationCommune() override;

  TBVSkinListe* AffListe = nullptr;
  QLabel* LabelChampsObligatoires = nullptr;
  QLabel* LabelMessageErreur = nullptr;
  // The field menu of the head last clicked, rebuilt from the model at each opening; each
  // item gives its field (or none) to that column.
  TBVPopupMenu* PopupChoixColonne = nullptr;
  // The picture drawn in the heads whose field can be chosen.
  QImage TriCurseur;
  // The hint manager the grid's inner list is registered with (the running application's; nil
  // without one), so that its hints show in the formatted white hint window.
  static THintManager* (*GestionnaireHints)();
  static constexpr int DecalageTriCurseur = 25;  // from the head's right edge

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void ConstruireMenu(const TModeleVisuImportation& modele, const std::function<void(TChampImportExport*)>& choisir);
};

class TFrameVisuImportationEnColonnes : public TFrameVisuImportationCommune, public IImportationEnColonnesVisualisables {
 public:
  explicit TFrameVisuImportationEnColonnes(QWidget* parent = nullptr);
  ~TFrameVisuImportationEnColonnes() override;

  // Shows that import of that source with that correspondence (none owned).
  void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                  TImportationEnColonnes* import) override;
  // Gives the field to the column last clicked, runs the preview again and repaints.
  void Choisir(TChampImportExport* champ);
  // A left click on a cell: its file column remembered, the field menu built (and opened
  // at the head cell unless told not to) when the cell is a head. False when no menu.
  bool CliquerCellule(int colonneGrille, int ligneGrille, bool ouvrir = true);
  TModeleVisuImportation& Modele() { return modele_; }

 private:
  TModeleVisuImportation modele_;
};


// The planning preview: the subject and teacher columns, the week's hours under their day
// and hour heads (a double click toggles a day or an hour), then the file's other columns.
class TFrameVisuImportationPlanning : public TFrameVisuImportationCommune, public IImportationEnColonnesVisualisables {
 public:
  explicit TFrameVisuImportationPlanning(QWidget* parent = nullptr);
  ~TFrameVisuImportationPlanning() override;

  void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                  TImportationEnColonnes* import) override;
  // A double click on a grid cell: the day on the first head row, the hour elsewhere.
  void DoubleClic(int colonneGrille, int ligneGrille);
  // A left click: on a head of the subject or teacher column, its field menu built (and
  // opened unless told not to). False when no menu.
  bool CliquerCellule(int colonneGrille, int ligneGrille, bool ouvrir = true);
  void Choisir(TChampImportExport* champ);
  TModeleVisuImportationPlanning& Modele() { return modele_; }

 private:
  void Colonnes();
  void Peindre(int c, int r, const QRect& zone);
  TModeleVisuImportationPlanning modele_;
  int colonnePressee_ = -1, lignePressee_ = -1;
};

}  // namespace brevanor
