#pragma once
// The class service display ("Service classe") and the teacher service display ("Service
// professeur") on the window kit: the title panel with the level buttons, the painted list of
// the services of the selected classes or teachers, and for the teachers the totals line and
// the weighting choice. A click on a row expands or collapses it. While a display is entered,
// the services export and the service prints read its rows. Its logic is
// models/AffichageListeServices.h.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "forecast/servicedisplays/models/AffichageListeServices.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/ElargissementColonnes.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TNetBase;
class TServicesClassesAffiches;
class TServicesProfesseursAffiches;

// The settings of the services lists (bit 1 asks the zero-weighting option, bit 2 the
// extracted-courses option): a check-box dialog; on OK the boxes asked go back into the
// settings and the answer is true; otherwise nothing changes.
bool ParametrerListeServices(std::uint8_t drapeaux);

class TListeServicesWidget : public QWidget, public IColonnesNommees {
 public:
  TListeServicesWidget(TAffichageListeServices& liste, QWidget* parent);
  // The rows' height (the header rows' and the teachers' totals line's too); 18 until a size
  // setting gives its own.
  int HauteurLigne = 18;
  // The size setting's font size (points) and row height.
  void AppliquerTaillePolice(int taillePolice, int hauteurLigne);
  // The columns take their declared widths again (after a recomputation); the teacher display's
  // come from its width tables when the width class is known.
  void LargeursDeclarees();
  int ClasseLargeur = 0;  // 1 to 10; 0: the declared widths
  bool QuotiteAnnuelle = false;
  // The named columns (identifiers of the declared columns), for the spare-width sharing.
  bool ColonneVisible(const std::string& nom) const override;
  int GetLargeurColonneNommee(const std::string& nom) const override;
  void SetLargeurColonneNommee(const std::string& nom, int largeur) override;
  int LargeurNecessaire() const override;
  int NombreColonnesNommees() const override;
  // The hint of the cell under the point (empty: none).
  std::string BulleEn(QPoint point) const;
  // The header rows (one for the classes, two for the teachers).
  int LignesEntete() const;
  // The rectangle of the cell (shown row, column rank), in the widget's coordinates.
  QRect RectangleCellule(std::size_t rangAffiche, std::size_t colonne) const;
  // The rectangle of the totals cell under the column (teacher display).
  QRect RectangleTotal(std::size_t colonne) const;
  std::function<void(std::size_t ligne)> SurClic;  // the row's index in the model
  // A row chosen (added with Ctrl); the row's index in the model.
  std::function<void(std::size_t ligne, bool ajouter)> SurSelection;
  // The header's drags: a column's right border dragged resizes it, a column's header dropped
  // on another's moves it there; told on release by the column's identifier with its new width,
  // or with the identifier of the column it was dropped on. Unset: the header takes no drag.
  std::function<void(const std::string& colonne, int largeur)> SurTailleColonneChangee;
  std::function<void(const std::string& colonne, const std::string& place)> SurColonneDeplacee;
  // The shown column whose header is at x (-1: none), and whether x is on its right border.
  int ColonneEnteteEn(int x, bool& bord) const;
  // The first shown row drawn under the header (the vertical scroll bar's value), and the rows
  // the list has room for.
  int PremiereLigne() const;
  int LignesVisibles() const;
  void Defiler(int premiere);
  // The scroll bars take the rows shown, the columns' width and the room; called after each
  // change.
  void MettreAJourDefilement();
  QScrollBar* Defilement;
  // The horizontal scroll bar, shown when the columns are wider than the list: the header, the
  // rows and the totals line move sideways together by its value in pixels.
  QScrollBar* DefilementHorizontal;
  void DefilerHorizontalement(int pixels);

  // The colours of a row's cell by its depth and the column's level.
  static QColor Fond(TProfondeurServices profondeur, int niveauColonne);
  static QColor Encre(TProfondeurServices profondeur, int niveauColonne);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  std::string TexteTotal(TColonneServices colonne) const;
  // The bottom of the rows (above the totals line and the horizontal scroll bar).
  int BasLignes() const;
  int HauteurBarreHorizontale() const;
  // The shown row and column rank under the point; false outside the rows.
  bool CelluleEn(QPoint point, std::size_t& ligne, std::size_t& colonne) const;
  TAffichageListeServices& Liste;
  std::vector<int> Largeurs;
  int ColonneRetaillee = -1, ColonneSaisie = -1, DepartX = 0, LargeurDepart = 0;
};

// What both displays share.
class TFicheAffichageServices : public TFormAffichageZOK {
 public:
  TFicheAffichageServices(TNetBase* base, bool modeProfesseur, QWidget* parent);
  ~TFicheAffichageServices() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t) override;
  void Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) override;
  QWidget* ControlePrincipal() override;
  // The size setting's font and row height for the list, and its columns' widths at that
  // size: the class display answers its list's full width + 2, the width offered at most; the
  // teacher display its list's full width + 2.
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;

  TAffichageListeServices* Modele() const { return Donnees.get(); }
  // The resources the list keeps (none: every one); when unset, the work group's selection.
  std::function<std::set<std::uint32_t>()> Selection;
  // The program's features the columns follow (read on entry); unset: the current base's.
  std::function<TFonctionnalitesServices()> Fonctionnalites;
  // The courses the course sheet holds, selected again by each refresh. Unset: the program's
  // course sheet.
  std::function<std::vector<std::uint32_t>()> CoursFiche;
  // The course sheet follows the selection: the courses of the selected course rows shown in
  // it, or the sheet hidden (no course: a row that is not a course row is selected). Unset:
  // the program's course sheet.
  std::function<void(const std::vector<std::uint32_t>& cours)> FicheCours;

  TBVSkinPanel* PanelFond;
  QLabel* PanelTitreService;
  TBVbsSkinButton* BtnConfiguration;
  std::vector<QPushButton*> BoutonsDeploiement;
  TBVbsSkinComboBox* ComboPonderation = nullptr;
  TListeServicesWidget* ListeServices = nullptr;

  // The class display's columns from the column catalogue (screen rows of the display's
  // work-group type, list 16) at the current width entry; nothing without a catalogue or in the
  // teacher display. Applied on entry, on each refresh and after the column editor.
  void AppliquerCatalogueColonnes();
  // The class display's key button opens the list column editor on its columns; the editor's
  // context and the columns it changes (null in the teacher display or before entry).
  TBVFlatBoutonImage* SButtonEditerColonnesServiceClasse = nullptr;
  void SButtonEditerColonnesServiceClasseClick();
  IContexteEditeurColonnes* ContexteColonnes() { return ContexteEditeur.get(); }
  IListeColonnesEditees* ColonnesEditees() { return Editees.get(); }
  // The work-group type of the display (the services work group's without a composition) and
  // the width entry of the current display size (0 to 9).
  std::uint8_t TypeGroupe() const;
  std::uint8_t EntreeLargeur() const;

 private:
  void Remplir();
  void Disposer();
  void AppliquerDispositionListe();
  std::vector<std::uint32_t> CoursDeLaFiche();
  void SuivreFicheCours(const std::vector<std::uint32_t>& cours);
  void PlacerComboPonderation();
  int HautListe() const;
  TNetBase* Base;
  bool Professeur;
  std::unique_ptr<TAffichageListeServices> Donnees;
  std::unique_ptr<TServicesClassesAffiches> PourImpressionClasses;
  std::unique_ptr<TServicesProfesseursAffiches> PourImpressionProfesseurs;
  std::unique_ptr<IContexteEditeurColonnes> ContexteEditeur;
  std::unique_ptr<TColonnesServicesEditees> Editees;
  bool Entre = false;
  bool Dispose = false;  // a size setting was given (Disposition holds it)
};

class TFicheAffichageServiceClasse : public TFicheAffichageServices {
 public:
  explicit TFicheAffichageServiceClasse(TNetBase* base, QWidget* parent = nullptr)
      : TFicheAffichageServices(base, false, parent) {}
};
class TFicheAffichageServiceProfesseur : public TFicheAffichageServices {
 public:
  explicit TFicheAffichageServiceProfesseur(TNetBase* base, QWidget* parent = nullptr)
      : TFicheAffichageServices(base, true, parent) {}
};

void EnregistrerFichesAffichageServices(std::function<TNetBase*()> base);
void RetirerFichesAffichageServices();

}  // namespace brevanor
