#pragma once
// The course transformation window ("FictransDistribuer"): the totals line (courses and their
// total duration, green, or red in service mode when it does not match the service), the
// explanation line, the table's rows (tick, count, "de cours", duration, rhythm and, in service
// mode with a split duration, the split column) with an up/down pair beside the count and the
// duration of each of the first 16 rows, and the buttons "FictransTransformer" and
// "FictransAnnuler". Its rules are the model's (models/TransformationCours.h).
#include <cstdint>
#include <functional>
#include <string>

#include <QRect>
#include <QWidget>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/TransformationCours.h"

namespace brevanor {

class TBVbsSkinButton;

// The rows and totals, painted; clicks edit the model.
class TCadreTransformationCours : public QWidget {
 public:
  // The columns: tick, count, its up/down pair, "de cours", duration, its pair, rhythm, split.
  enum EColonne { ColCoche, ColNombre, ColNombrePas, ColTexte, ColDuree, ColDureePas, ColRythme, ColDedoublement };
  static constexpr int Largeurs[] = {30, 30, 14, 105, 50, 14, 135, 135};
  static constexpr int HauteurLigne = 18, LignesVisibles = 16, HautTotaux = 0, HauteurTotaux = 20,
                       HauteurExplication = 18, HautListe = HauteurTotaux + HauteurExplication + 6;

  TCadreTransformationCours(QWidget* parent, TModeleTransformation& modele,
                            std::function<std::string(std::uint32_t)> texteDuree);
  int LargeurListe() const;
  // The list's width, or the totals' and the explanation's when they need more.
  int LargeurTotale() const;
  int HauteurTotale() const;
  // A cell of a shown row (first row shown at `Premiere`), in the frame.
  QRect RectangleCellule(int ligne, EColonne colonne) const;
  // The totals' text and the rectangle of the total duration.
  QString TexteTotaux() const;
  QRect RectangleDureeTotale() const;
  QString TexteDuree(std::uint32_t pas) const;
  // A click at a point of the frame (what a press does).
  void Cliquer(QPoint p);

  // Called after every change (the window refreshes its button).
  std::function<void()> SurChangement;
  int Premiere = 0;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  int Gauche(EColonne colonne) const;
  bool Visible(EColonne colonne) const { return colonne != ColDedoublement || Modele.ColonneDedoublement(); }
  void ChoisirDuree(int ligne);
  void Change();

  TModeleTransformation& Modele;
  std::function<std::string(std::uint32_t)> TexteDureePas;
};

class TFicheTransformationCours : public TBVSkinFormArrondie {
 public:
  explicit TFicheTransformationCours(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheTransformationCours"; }
  static TFicheTransformationCours* Creer();

  // The model shown; `transformer` runs when the transform button is pressed (its answer is
  // the window's: mrOk when true).
  void Preparer(TModeleTransformation& modele, std::function<std::string(std::uint32_t)> texteDuree,
                std::function<bool()> transformer);
  // The transform button follows the totals.
  void Actualiser();
  void TransformerClick();
  void AnnulerClick();

  TCadreTransformationCours* Cadre = nullptr;
  TBVbsSkinButton *BtnTransformer = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  TModeleTransformation* Modele = nullptr;
  std::function<bool()> Transformer;
};

// Opens the window modally on the model; its modal result.
int ExecuterTransformationCours(TModeleTransformation& modele, std::function<std::string(std::uint32_t)> texteDuree,
                                std::function<bool()> transformer);

}  // namespace brevanor
