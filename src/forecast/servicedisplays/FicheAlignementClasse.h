#pragma once
// The alignment list of the service preparation on the window kit, shown by the displays
// "SERV" (aligning services) and "PROF" (giving teachers) of the preparation work group: the
// level box, the grid of subjects by class whose boxes show each service's hours or teachers
// on its alignment's colour, the main button and the other actions, and the alignment dialog.
// Its logic is models/ListeAlignement.h.
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <set>
#include <memory>

#include "forecast/servicedisplays/models/ListeAlignement.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TNetBase;

// The grid itself: a column of subjects, then one column per class, scrolled both ways under
// its fixed header row and beside its fixed subject column; a click (with or without Ctrl)
// selects a box, a double click on a class cell edits.
class TGrilleAlignementWidget : public QWidget {
 public:
  static constexpr int LargeurMatieres = 150, LargeurClasse = 100, HauteurLigne = 24;
  TGrilleAlignementWidget(TNetBase* base, TListeAlignement& liste, QWidget* parent);
  // The rectangle of box b of cell (ligne, colonne), in the widget's coordinates (outside the
  // cells' area when scrolled out of sight).
  QRect RectangleBoite(std::size_t ligne, std::size_t colonne, std::size_t boite) const;
  // The class columns that fit beside the subjects and the vertical scroll bar (one at least).
  int ColonnesVisibles() const;
  // The area of the cells and headers, the scroll bars aside.
  QRect ZoneDonnees() const;
  // The first subject row shown.
  std::size_t LigneHaut() const { return Haut; }
  // The bars set on the list's grid and its left column (after a rebuild).
  void Ajuster();
  // The point size of the boxes' texts: 8 with the application's large list fonts, else 7;
  // the teachers' names one point smaller.
  int TaillePolice() const;
  QScrollBar* BarreHorizontale;
  QScrollBar* BarreVerticale;
  std::function<void()> SurChangement;
  std::function<void()> SurEdition;
  // A left click on the top-left header cell: the sort menu of the subjects, its items with
  // the ticked one; the item chosen (-1: none). Unset: the kit's popup menu at the click.
  std::function<int(const std::vector<std::string>& items, int coche, QPoint ou)> ChoisirTri;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  // The cell under a point of the cells' area; false elsewhere.
  bool CelluleSous(QPoint pt, std::size_t& ligne, std::size_t& colonne) const;
  TNetBase* Base;
  TListeAlignement& Liste;
  std::size_t Haut = 0;
};

// The alignment dialog: the kept rows (subject, class, hours, teachers), the alignment's
// subject and colour, Valider, Annuler and "Enlever de l'alignement".
class TFicheAlignement : public QDialog {
 public:
  TFicheAlignement(TDialogueAlignement& dialogue, QWidget* parent = nullptr);
  // A double click on the colour panel, on a row's teachers or on the subject panel: the
  // pickers (true: chosen; of the subjects chosen, the first becomes the alignment's subject).
  std::function<bool(std::uint32_t& couleur)> ChoisirCouleur;
  std::function<bool(std::vector<std::uint32_t>& professeurs)> ChoisirProfesseurs;
  std::function<std::vector<std::uint32_t>()> ChoisirMatieres;
  // The colour panel's and the subject panel's rectangles.
  QRect RectangleCouleur() const;
  QRect RectangleMatiere() const;
  TBVbsSkinButton* BtnValider;
  TBVbsSkinButton* BtnAnnuler;
  TBVbsSkinButton* BtnEnlever;
  // The kept rows selected: a click selects its row, a double click on a group's teachers
  // every row of the group; "Enlever de l'alignement" acts on exactly one.
  std::set<int> LignesChoisies;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  TDialogueAlignement& Dialogue;
};

class TFicheAlignementClasse : public TFormAffichageZOK {
 public:
  // The height of the level box and the two rows of buttons above the grid.
  static constexpr int HauteurCommandes = 94;
  // The base outlives the window (not owned); without dialogues, the kit's messages and
  // pickers and the alignment dialog.
  explicit TFicheAlignementClasse(TNetBase* base, QWidget* parent = nullptr,
                                  IDialoguesListeAlignement* dialogues = nullptr);
  ~TFicheAlignementClasse() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override {}
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;

  TListeAlignement* Liste() const { return Modele.get(); }

  TBVSkinPanel* PanelFond;
  TBVbsSkinComboBox* ComboNiveau;
  TBVbsSkinButton* BtnAligner;
  TBVbsSkinButton* BtnCreerCours;
  TBVbsSkinButton* BtnSupprimerAlignement;
  TBVbsSkinButton* BtnEnleverProf;
  TBVbsSkinButton* BtnEnleverProfNiveau;
  // The level box's label, and the labels of the level's and of the selected services' actions.
  QLabel* LabelChoixNiveau;
  QLabel* LabelAgirNiveau;
  QLabel* LabelAgirServices;
  TGrilleAlignementWidget* Grille = nullptr;
  // The mode when the window is not hosted by a display (tests).
  TModeListeAlignement ModeHorsAffichage = TModeListeAlignement::Services;

 private:
  void Disposer();
  void MettreAJour();
  TNetBase* Base;
  std::unique_ptr<IDialoguesListeAlignement> DialoguesKit;
  IDialoguesListeAlignement* Dialogues;
  std::unique_ptr<TListeAlignement> Modele;
  bool Entre = false;
};

// The window registered under "TFicheAlignementClasse" on the program's base, with the print
// dialogs of the preparation (the alignments, the class services), the class service summary, the
// cost of the forecast structures and the pupils per MEF and forecast class.
void EnregistrerFicheAlignementClasse(std::function<TNetBase*()> base);
void RetirerFicheAlignementClasse();

}  // namespace brevanor
