#pragma once
// The report window of a merge or a conversion: the two lines naming the bases, the table of
// counts (a title row and one row per kind shown; the "after" count in red where it differs
// from the one it is compared with), the texts of what was not taken, and the Close button.
#include <QWidget>

#include "admin/bases/FusionBases.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;

// The table of counts, painted from the report.
class TListeRapportFusion : public QWidget {
 public:
  static constexpr int HauteurLigne = 20;
  TListeRapportFusion(const TRapportFusion& rapport, QWidget* parent);
  // The widths of the columns (140 then 100 for a merge; 140, 150, 130 for a conversion).
  std::vector<int> Largeurs() const;
  // The rectangle of a cell: row 0 the titles, row r the r-th row shown.
  QRect Cellule(int ligne, int colonne) const;
  QColor CouleurApres(std::size_t ligne) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const TRapportFusion& Rapport;
};

class TFicheRapportFusion : public TBVSkinFormArrondie {
 public:
  explicit TFicheRapportFusion(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheRapportFusion"; }
  static TFicheRapportFusion* Creer(const TRapportFusion& rapport);

  TBVLabel *LabelInfo1 = nullptr, *LabelNomBase1 = nullptr, *LabelInfo2 = nullptr, *LabelNomBase2 = nullptr;
  TListeRapportFusion* ListeDonnees = nullptr;
  TBVLabel *LabelCoursNonImportes = nullptr, *LabelRelationsSalles = nullptr;
  TBVbsSkinButton* BtnFermer = nullptr;
  std::vector<TBVLabel*> Modifications;  // a conversion's changes

 private:
  void FormCreate();
  TRapportFusion Rapport;
};

}  // namespace brevanor
