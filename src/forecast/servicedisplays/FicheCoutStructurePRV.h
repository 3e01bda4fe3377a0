#pragma once
// The cost of the forecast structures display (display "RECAP" of the forecast tab) on the
// window kit: the level label and its picker, the family box, then the table of weekly hours by
// subject and level with the pupils, classes and average class size of each level, the totals
// at the right and at the bottom, the grand total in the corner; a message instead when there
// is nothing to show. Its logic is models/AffichageCoutStructure.h.
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "forecast/servicedisplays/models/AffichageCoutStructure.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinGroupBox;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TNetBase;

// The table: four header rows, the subject rows, two total rows; the row heads, one column per
// level, the total column.
class TTableauCoutWidget : public QWidget {
 public:
  static constexpr int LargeurTetes = 100, LargeurNiveau = 60, HauteurLigne = 19, LignesEnTete = 4;
  TTableauCoutWidget(TNetBase* base, const TAffichageCoutStructure& affichage, QWidget* parent);
  // Cell (row, column): rows 0 to 3 the headers, then the subjects, then the two totals;
  // column 0 the heads, 1 to n the levels, n + 1 the totals.
  QRect RectangleCellule(std::size_t ligne, std::size_t colonne) const;
  // The level columns' width: LargeurNiveau, or more when the display shares its free width.
  int LargeurColonne = LargeurNiveau;
  QSize TailleNecessaire() const;
  // The subject rows and the level columns scroll together: the heads' column and the right
  // totals follow the rows, the header rows and the bottom totals follow the columns. The first
  // subject and level shown; the bars appear only when rows or columns do not all fit.
  int PremiereMatiere() const { return Vertical->value(); }
  int PremierNiveau() const { return Horizontal->value(); }
  void MettreAJourDefilement();
  QScrollBar* Vertical;
  QScrollBar* Horizontal;
  // The hint of a subject's head: its label, a blank and its election mode.
  QString Bulle(QPoint point) const;
  // The band of a sub-family's heads (its heading and its subjects), 15 pixels wide; a row's
  // band joins the next row's when that row is of the same sub-family.
  static constexpr int LargeurBande = 15;
  static QColor CouleurBande();
  static bool BandeJointe(const TCoutStructures& cout, std::size_t matiere);
  // The subject rows selected (ranks among the subjects): a click on a row's level cells or on
  // its right total selects it in both, Ctrl adds or removes it; both are painted selected.
  std::set<std::size_t> MatieresChoisies;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
  void wheelEvent(QWheelEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The rows and level columns that fit.
  int MatieresVisibles() const;
  int NiveauxVisibles() const;
  QString Texte(std::size_t ligne, std::size_t colonne) const;
  TNetBase* Base;
  const TAffichageCoutStructure& Affichage;
};

// The level picker: the levels that have a MEF, a tick in the second column; its font 8 or 7
// points by the application's large-font setting.
class TFicheNiveauxStructurePRV : public QDialog {
 public:
  static constexpr int LargeurLibelle = 110, LargeurChoix = 60, HauteurLigne = 19;
  TFicheNiveauxStructurePRV(TChoixNiveauxCout& choix, QWidget* parent = nullptr);
  QRect RectangleChoix(std::size_t ligne) const;
  TBVbsSkinButton* BtnValider;
  TBVbsSkinButton* BtnAnnuler;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  TChoixNiveauxCout& Choix;
};

class TFicheCoutStructurePRV : public TFormAffichageZOK {
 public:
  // The base outlives the window (not owned); the picker of levels (none: the dialog), true
  // with the set replaced.
  explicit TFicheCoutStructurePRV(TNetBase* base, QWidget* parent = nullptr,
                                  std::function<bool(std::set<std::uint32_t>&)> choisirNiveaux = {});
  ~TFicheCoutStructurePRV() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;

  TAffichageCoutStructure& Modele() { return Donnees; }
  // Where the level picker of that size opens on the screen: by the levels box's top-right
  // corner, inside the screen.
  QRect RectangleChoixNiveaux(QSize taille) const;

  TBVSkinPanel* PanelFond;
  QLabel* LabelTitre;
  // The levels' box (the chosen levels and their picker) and the family's box.
  TBVSkinGroupBox* GroupBoxNiveaux;
  TBVSkinGroupBox* GroupBoxFamilles;
  QLabel* LabelNiveaux;
  TBVbsSkinButton* BtnNiveaux;
  TBVbsSkinComboBox* ComboFamilles;
  QLabel* LabelMessage;
  TTableauCoutWidget* Tableau;
  // The title's configuration button: the calculation mode's dialog (ChoisirMode, the kit's
  // radio dialog unless set; true when a mode was written), then the display rebuilt.
  TBVbsSkinButton* BtnConfiguration;
  std::function<bool()> ChoisirMode;
  // Consultation when the window is not hosted by the program (tests).
  bool ConsultationHorsAffichage = false;

 private:
  void Remplir();
  void Disposer();
  TNetBase* Base;
  TAffichageCoutStructure Donnees;
  std::function<bool(std::set<std::uint32_t>&)> ChoisirNiveaux;
  bool Entre = false;
};

void EnregistrerFicheCoutStructurePRV(std::function<TNetBase*()> base);
void RetirerFicheCoutStructurePRV();

}  // namespace brevanor
