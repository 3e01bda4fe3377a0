#pragma once
// The classes of one teacher as main teacher: the frame of the two check boxes ("only the
// classes without main teacher", "only the taught classes") on top of a selection window of
// three columns (the class with the teacher's weekly duration, first, second), whose ticks,
// locked cells and hints are the model's (models/ProfesseursPrincipaux.h).
#include <cstdint>
#include <vector>

#include <QRect>
#include <QString>

#include "ui/kit/windows/SelecDeco.h"
#include "ui/parameters/models/ProfesseursPrincipaux.h"

namespace brevanor {

class TBVSkinCheckBox;

class TTFrameDecoClassePP : public TBVDecoSelec {
 public:
  static constexpr int Largeur = 360, HauteurCadre = 70, HautTitres = 50;
  static constexpr int LargeurClasse = 80, LargeurPremier = 140, LargeurSecond = 140;
  TTFrameDecoClassePP(TContexteProfPrincipal& contexte, std::uint32_t professeur);
  std::string NomClasse() const override { return "TTFrameDecoClassePP"; }
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  void Initialiser(TBVSelec* s) override;
  // The clicked column is noted when the list asks to select a cell; the selection then toggles
  // that cell's tick and is emptied.
  bool EstSelectionnable(TBVSelec* s, int item, int colonne) override;
  void SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) override;
  // A click on a cell (column 0 the class): the model's tick toggled, the list repainted.
  void CliquerCellule(int item, int colonne);
  void CheckBoxClick();
  // The column titles' rectangles in the frame: its bottom strip, above the list's columns.
  QRect RectangleTitre(int colonne) const;

  QString TexteItem(int colonne, int item) const;  // item -1: the column titles
  QString HintItem(int colonne, int item) const;   // item -1: the titles' hint

  TContexteProfPrincipal& Contexte;
  TClassesProfPrincipal Modele;
  TBVSkinCheckBox* BVSkinCheckBoxClassesSansPP = nullptr;
  TBVSkinCheckBox* BVSkinCheckBoxClassesEnseignees = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
  // The titles of the tick columns carry their hint.
  bool event(QEvent* e) override;

 private:
  int ColonneCliquee = -1;
};

// ChoisirClassesProfPrincipal: the window of the teacher's classes as main teacher, run
// modally; refused on a base open for consultation before any window opens. True when
// validated with at least one change.
bool ChoisirClassesProfPrincipal(TContexteProfPrincipal& contexte, std::uint32_t professeur);

}  // namespace brevanor
