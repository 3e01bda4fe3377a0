#pragma once
// The grid control: ColCount x RowCount equal cells in a scroll box, drawn by the owner, with
// the separator lines drawn by the grid, a band of column titles and a band of row titles,
// row and column selection, mouse events in cell coordinates, the escape and the manual
// creation of blocks (GrilleBlocs.h). The timetable grids derive from TCustomGrille and
// override its virtual hooks.
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/objects/EnsembleBits.h"
#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/grid/GrilleGeometrie.h"

class QPainter;

namespace brevanor {

class TCustomGrille;
class TCadreLibelles;
struct ICreationBlocManuelle;

// The buttons held and the keys of a mouse event; Double for the second press of a double click.
struct TEtatSouris {
  Qt::MouseButtons Boutons;
  Qt::KeyboardModifiers Touches;
  bool Double = false;
};

// A label of a title band whose hit rectangle was stored (band surface coordinates). The
// skinned list has a record of the same name: the grid's lives in its own namespace.
namespace grille {
class TInfosLibelle {
 public:
  virtual ~TInfosLibelle();
  TRect Rectangle;
  int Indice = 0;  // from 0
};
}  // namespace grille

using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TGrilleDrawCellEvent = std::function<void(QWidget* Sender, QPainter& Canvas, int Col, int Row, const TRect& Rect)>;
using TGrilleDrawLabelTitreEvent = std::function<void(QWidget* Sender, QPainter& Canvas, TRect& Rect, int Indice,
                                                      bool Selectionne, bool& ADraw)>;
using TSauveRestaureEvent = std::function<void(QWidget* Sender)>;
using TAccederEvent = std::function<void(QWidget* Sender, const TCoordonneeGrille& CellCourante)>;
using TSeparateurGrilleEvent =
    std::function<TSeparateurGrille(QWidget* Sender, TDirectionStyle ADirection, const TCoordonneeGrille& ACoordonnees)>;
using TGrilleTopLeftMovedEvent =
    std::function<void(QWidget* Sender, const TGrilleCoord& OldTopLeft, const TGrilleCoord& NewTopLeft)>;
using TShapeLibellesMouseMoveEvent = std::function<void(QWidget* Sender, TEtatSouris Shift, int X, int Y, int CaseTitre)>;
using TShapeLibellesDblClickOnLibelleEvent =
    std::function<void(QWidget* ASender, const TRect& ARect, grille::TInfosLibelle* AInfosLibelle, bool& AInvalidate)>;
using TGrilleMouseEvent = std::function<void(QWidget* Sender, Qt::MouseButton Button, TEtatSouris Shift, int X, int Y,
                                             const TCoordonneeGrille& CoordonneesGrille)>;
using TGrilleMouseMoveEvent =
    std::function<void(QWidget* Sender, TEtatSouris Shift, int X, int Y, const TCoordonneeGrille& CoordonneesGrille)>;
using TGrilleSelectionEvent = std::function<void(QWidget* Sender, const TCoordonneeGrille& CoordonneesGrille)>;
using TEscapeEvent = std::function<void(QWidget* ASender, TEscapeOption AUserAction)>;

// The drawing surface of the cells.
class TGrille : public TZoKCustomPanel {
 public:
  TGrille(TCustomGrille* grille, QWidget* parent);
  TCustomGrille* Grille() const { return Proprietaire; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  bool event(QEvent* e) override;

 private:
  TCustomGrille* Proprietaire;  // not owned
};

// The scroll box that knows its grid. Scroll messages: codes 0 to 3 (line and page up and
// down), 4 (thumb released at a position), 5 (thumb tracked to a position), others.
class TGrilleScrollBox : public QScrollArea {
 public:
  TGrilleScrollBox(TCustomGrille* grille, QWidget* parent);
  // Handles one scroll message as the grid's ScrollingOption says; true when handled.
  bool MessageDefilement(bool horizontal, int code, int position);
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void Action(bool horizontal, int action);
  TCustomGrille* Grille;  // not owned
};

// The drawing surface of a title band.
class TShapeLibelles : public TZoKCustomPanel {
 public:
  TShapeLibelles(TCadreLibelles* cadre, TCustomGrille* grille, QWidget* parent);
  void Redessiner() { update(); }
  // The text line of a label rectangle for these text flags (DT_VCENTER, DT_BOTTOM...).
  TRect RectangleTexte(const TRect& r, const QString& texte, int format) const;
  TCadreLibelles* Cadre() const { return Bande; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void DessinerSeparateur(QPainter& p, TPlaceSeparateur place, int position);
  TCadreLibelles* Bande;        // not owned
  TCustomGrille* Grille;        // not owned
  int FinFigure = 0;            // end of the previous separator figure
};

// A title band: orientation 1 (columns) or 2 (rows).
class TCadreLibelles : public TZoKCustomPanel {
 public:
  TCadreLibelles(TCustomGrille* grille, int orientation, QWidget* parent);
  ~TCadreLibelles() override;

  int Orientation() const { return Sens; }
  void SetOrientation(int o);
  TCadreAdjust Ajustement() const { return Ajust; }
  void SetAjustement(TCadreAdjust a);
  bool Transparent() const { return Transp; }
  void SetTransparent(bool t);
  int AngleTexte() const { return Angle; }
  void SetAngleTexte(int a);
  TypeSeparateur Separateur = sp_Aucun;

  void Disposer();
  // The labels: strings, each with its hit record when one was stored.
  const QStringList& Libelles() const { return Textes; }
  void AffecterLibelles(const QStringList& l);
  // The same, each string with its label object (nil: none until painted), owned by the band.
  void AffecterLibelles(const QStringList& l, std::vector<std::unique_ptr<grille::TInfosLibelle>> infos);
  // Rewrites the text of one label, keeping its object (an index outside the list: nothing).
  void ModifierLibelle(int index, const QString& texte);
  grille::TInfosLibelle* InfosLibelle(int index) const;
  TRect RectangleLibelle(int index) const;
  void MemoriserRectangleLibelle(int index, const TRect& r);
  int LibelleAuPoint(int x, int y) const;
  void ViderLibelles();
  void TransmettreClic();

  TZoKCustomPanel* PanneauLibelles() const { return Panneau; }
  TShapeLibelles* Surface() const { return Forme; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TCustomGrille* Grille;  // not owned
  int Sens;
  TCadreAdjust Ajust = caLeft;
  bool Transp = false;
  int Angle = 0;
  QStringList Textes;
  std::vector<std::unique_ptr<grille::TInfosLibelle>> Infos;  // beside Textes
  TZoKCustomPanel* Panneau = nullptr;  // child
  TShapeLibelles* Forme = nullptr;     // child of Panneau
};

class TCustomGrille : public TZoKCustomPanel {
 public:
  explicit TCustomGrille(QWidget* parent = nullptr);
  ~TCustomGrille() override;
  // The second phase of construction: the scroll box through the virtual hooks, the surface,
  // the bands and the first layout (Creer makes and initialises).
  void Initialiser();
  template <class T = TCustomGrille>
  static T* Creer(QWidget* parent = nullptr) {
    auto g = std::make_unique<T>(parent);
    g->Initialiser();
    return g.release();
  }

  // --- Properties ---------------------------------------------------------------------------
  bool CellulesAvantLignes() const { return AvantLignes; }
  void SetCellulesAvantLignes(bool v);
  int GrilleCursor() const { return CurseurGrille; }  // 0: default; else a named cursor
  void SetGrilleCursor(int c);
  TGrilleOption GrilleOption() const { return Option; }
  void SetGrilleOption(TGrilleOption o);
  TEscapeOptions EscapeOptions = 0;
  TScrollingOption ScrollingOption = so_Continu;
  bool Cell3D() const { return Relief; }
  void SetCell3D(bool v);
  bool UneSeuleInfo = false;
  int CellulesParLigne() const { return ParLigne; }
  void SetCellulesParLigne(int n);
  int CellulesParColonne() const { return ParColonne; }
  void SetCellulesParColonne(int n);
  int ColCount() const { return NbColonnes; }
  void SetColCount(int n);
  int RowCount() const { return NbLignes; }
  void SetRowCount(int n);
  int ColWidth() const { return LargeurColonne; }
  void SetColWidth(int w);
  int RowHeight() const { return HauteurLigne; }
  void SetRowHeight(int h);
  int MinColWidth() const { return LargeurMin; }
  void SetMinColWidth(int w);
  int MinRowHeight() const { return HauteurMin; }
  void SetMinRowHeight(int h);
  int VisibleCol() const { return VisibleColEffectif; }
  void SetVisibleCol(int n);
  int VisibleRow() const { return VisibleRowEffectif; }
  void SetVisibleRow(int n);
  int GrilleBevelWidth() const { return BiseauGrille; }
  void SetGrilleBevelWidth(int w);
  TColor GrilleColor() const;
  void SetGrilleColor(TColor c);
  TColor LinesColor() const { return CouleurLignes; }
  void SetLinesColor(TColor c);
  TColor LinesColorCadre() const { return CouleurCadre; }
  void SetLinesColorCadre(TColor c);
  TCadreStyle CadrePrioritaire() const { return Prioritaire; }
  void SetCadrePrioritaire(TCadreStyle s);
  TCadreAdjust HorzCadreAdjust() const;
  void SetHorzCadreAdjust(TCadreAdjust a);
  TCadreAdjust VertCadreAdjust() const;
  void SetVertCadreAdjust(TCadreAdjust a);
  int VertCadreOrientation() const;
  void SetVertCadreOrientation(int angle);
  const QStringList& TitreColonnes() const;
  void SetTitreColonnes(const QStringList& l);
  const QStringList& TitreLignes() const;
  void SetTitreLignes(const QStringList& l);
  // The row titles with their label objects; one row title rewritten, its object kept.
  void SetTitreLignes(const QStringList& l, std::vector<std::unique_ptr<grille::TInfosLibelle>> infos);
  void SetTitreLigne(int index, const QString& texte);
  int EpaisseurTitreColonnes() const;
  void SetEpaisseurTitreColonnes(int e);
  int EpaisseurTitreLignes() const;
  void SetEpaisseurTitreLignes(int e);
  bool TitreColonnesTransparent() const;
  void SetTitreColonnesTransparent(bool t);
  bool TitreLignesTransparent() const;
  void SetTitreLignesTransparent(bool t);
  TypeSeparateur SeparateurTitreLigne() const;
  void SetSeparateurTitreLigne(TypeSeparateur s);
  TypeSeparateur SeparateurTitreColonne() const;
  void SetSeparateurTitreColonne(TypeSeparateur s);
  int MargeDroite() const { return MargeD; }
  void SetMargeDroite(int m);
  int MargeBasse() const { return MargeB; }
  void SetMargeBasse(int m);
  TPrioriteAffichage PrioriteAffichage = paLignes;
  // The block creation object: a counted reference, released with the grid.
  TRef<ICreationBlocManuelle> CreationBlocManuelle() const;
  void SetCreationBlocManuelle(TRef<ICreationBlocManuelle> c);
  TDirectionStyle DirectionBlocs() const { return Direction; }
  void SetDirectionBlocs(TDirectionStyle d);

  // --- Events -------------------------------------------------------------------------------
  TGrilleDrawCellEvent OnDrawCell;
  TGrilleDrawLabelTitreEvent OnDrawLabelTitreLigne, OnDrawLabelTitreColonne;
  TNotifyEvent OnPrePaint, OnPostPaint;
  // Around each resize of the inner panel, after the layout (they hide the panel's own, which
  // the grid leaves unset).
  TNotifyEvent OnPreResize, OnPostResize;
  TSauveRestaureEvent SurSauverPointeursLigne, SurSauverPointeursColonne, SurRestaurerPointeursLigne,
      SurRestaurerPointeursColonne;
  TAccederEvent SurAccederAuPremierLigne, SurAccederAuPremierColonne, SurAvancerLigne, SurAvancerColonne;
  TSeparateurGrilleEvent SurRequeteSeparateurGrille;
  TGrilleTopLeftMovedEvent OnTopLeftMoved;
  TNotifyEvent OnTopLeftChanged;
  TShapeLibellesMouseMoveEvent SurTitreColonneMouseMove, SurTitreLigneMouseMove;
  TShapeLibellesDblClickOnLibelleEvent SurTitreColonneDblClickOnLibelle, SurTitreLigneDblClickOnLibelle;
  TNotifyEvent SurEnteteColonnesLeave, SurEnteteLignesLeave, SurGrilleEnter, SurGrilleLeave;
  TGrilleMouseEvent SurGrilleMouseDown, SurGrilleMouseUp, SurGrilleRightClick;
  TGrilleMouseMoveEvent SurGrilleMouseMove;
  TGrilleSelectionEvent SurRowSelectionChange, SurColSelectionChange;
  TEscapeEvent SurEscape;

  // --- Virtual hooks, in their order --------------------------------------------------------
  // The scroll area's container (the scroll box itself here) and the scroll box in it.
  virtual QWidget* CreerZoneDefilement(QWidget* proprietaire);
  virtual QScrollArea* ZoneDefilement() const;
  virtual void InitialiserZoneDefilement();
  virtual void ApresDisposition() {}
  virtual int PositionDefilement(bool horizontal) const;
  virtual TGrilleCoord PremiereCaseVisible() const;
  virtual bool AscenseurVisible(bool horizontal) const;
  virtual void SetAscenseurVisible(bool horizontal, bool visible);
  virtual int PasDefilement(bool horizontal) const;
  virtual void SetPasDefilement(bool horizontal, int pixels);
  virtual int LargeurAscenseur(bool horizontal) const;
  virtual int HauteurAscenseur(bool horizontal) const;
  virtual void SetPositionDefilement(bool horizontal, int pixels);
  virtual void DefilerVersCase(int col, int row);
  virtual TColor CouleurSeparateursTitres() const { return 0; }

  // Notifications, each firing its event.
  virtual void AvantDessin();
  virtual void ApresDessin();
  virtual void AvantRedimensionnement();
  virtual void ApresRedimensionnement();
  virtual void NombreColonnesChange() {}
  virtual void NombreLignesChange() {}
  virtual void PremiereCaseChangee();
  virtual void PremiereCaseDeplacee(const TGrilleCoord& ancienne);
  virtual void DessinerCase(QWidget* sender, QPainter& p, int col, int row, const TRect& r);
  virtual void SauverPointeursLigne();
  virtual void SauverPointeursColonne();
  virtual void AccederAuPremierLigne(const TCoordonneeGrille& c);
  virtual void AccederAuPremierColonne(const TCoordonneeGrille& c);
  virtual void AvancerLigne(const TCoordonneeGrille& c);
  virtual void AvancerColonne(const TCoordonneeGrille& c);
  virtual void RestaurerPointeursLigne();
  virtual void RestaurerPointeursColonne();

  // --- Operations ---------------------------------------------------------------------------
  void RecalculerDisposition();
  TCoordonneeGrille CaseAuPixel(int x, int y) const;
  // False when the screen point is outside the surface; else its cell and the fractions of
  // x / ColWidth and y / RowHeight (0 with no cell size).
  bool CaseAuPointEcran(const QPoint& ecran, TCoordonneeGrille& cellule, double& fractionX, double& fractionY) const;
  TRect RectangleCase(const TCoordonneeGrille& c) const;
  TRect RectangleCases(const TBlocGrille& b) const;
  TBlocGrille CasesDuRectangle(const TRect& r) const;
  void InvaliderCases(const TBlocGrille& b);
  void RafraichirTitres();
  int HauteurNecessaire() const;
  void RendreCaseVisible(const TCoordonneeGrille& c);
  void RendreCasesVisibles(const TBlocGrille& b);
  int PremiereColonneVisible() const { return PremiereCaseVisible().X; }
  int PremiereLigneVisible() const { return PremiereCaseVisible().Y; }
  void DefilerVersColonne(int col);
  // The bevel total of the grid panel (outer and inner bevels).
  int Biseaux() const;
  // Whether the scroll box is shown (false with a count of 0 or a grid too small for a cell).
  bool ZoneDefilementVisible() const;

  // Selection (1-based, 0: none) and escape.
  int LigneSelectionnee() const { return LigneSel; }
  int ColonneSelectionnee() const { return ColonneSel; }
  void SetLigneSelectionnee(int ligne);
  void SetColonneSelectionnee(int colonne);
  void Echapper(TEscapeOption action);
  void ClicSurPartie(QWidget* sender);
  bool SourisEnfoncee() const { return Enfoncee; }

  // The mouse on the surface (the surface's handlers call these; X and Y in surface pixels).
  void SourisBas(Qt::MouseButton bouton, TEtatSouris etat, int x, int y);
  void SourisDeplacee(TEtatSouris etat, int x, int y);
  void SourisHaut(Qt::MouseButton bouton, TEtatSouris etat, int x, int y);
  // The surface lost the mouse while the left button is still down.
  void CaptureSourisPerdue();

  TGrille* Surface() const { return SurfaceGrille; }
  TZoKPanel* PanneauInterieur() const { return Interieur; }
  TCadreLibelles* BandeColonnes() const { return CadreColonnes; }
  TCadreLibelles* BandeLignes() const { return CadreLignes; }
  TGrilleScrollBox* BoiteDefilement() const { return Boite; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  friend class TGrille;
  void DessinerSurface(QPainter& p, const QRegion& clip);

 private:
  void DessinerPassageCellules(QPainter& p, const QRegion& clip);
  void DessinerSeparateurs(QPainter& p, bool horizontaux);
  void RevenirAuDebut();
  // After a change of the column or row count: the layout again, from the first cell when
  // both counts are set, else the cells hidden.
  void NombreChange();
  bool AvantLignes = true;
  int CurseurGrille = 0;
  TGrilleOption Option = go_NoSelection;
  bool Relief = true;
  int ParLigne = 2, ParColonne = 1;
  int NbColonnes = 6, NbLignes = 20;
  int LargeurColonne = 50, HauteurLigne = 10;
  int LargeurMin = 0, HauteurMin = 0;
  int VisibleColDemande = 6, VisibleRowDemande = 6, VisibleColEffectif = 6, VisibleRowEffectif = 6;
  int BiseauGrille = 1;
  TColor CouleurLignes = 0xFFFFFF, CouleurCadre = 0xFFFFFF;
  TCadreStyle Prioritaire = ssHorizontal;
  int MargeD = 0, MargeB = 0;
  TDirectionStyle Direction = ssVertical;
  int LigneSel = 0, ColonneSel = 0;
  bool Enfoncee = false;
  bool Initialisee = false;
  TRef<ICreationBlocManuelle> CreationBloc;
  TZoKPanel* Interieur = nullptr;
  QWidget* Zone = nullptr;  // the container of the scroll box
  TGrilleScrollBox* Boite = nullptr;  // Zone when it is one
  TGrille* SurfaceGrille = nullptr;
  TCadreLibelles* CadreColonnes = nullptr;
  TCadreLibelles* CadreLignes = nullptr;
};

// Repaints the grid's surface at once.
void RafraichirGrille(TCustomGrille* grille);

}  // namespace brevanor
