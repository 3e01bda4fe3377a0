/*
 * Declares a grid widget in three layers: an abstract base that holds counts, sizes, selection,
 * scrolling and edit state, a thin layer that supplies the cell drawing, and a layer that maps
 * named columns onto grid columns. Qt events come in through the base's protected overrides; from
 * there the upper layers take part through virtual hooks and the owner through std::function
 * members. Coordinates travel as TListCoord, X being the column and Y the row, with the fixed
 * cells counted in the numbering. The painter and the edit marks are kept as members, so code
 * called back in the middle of a paint or an edit can ask the list where it stands.
 */
#pragma once
// The owner-drawn list (TZoKCustomList, TZoKDrawList) and the named-column string list
// (TZoKStringList). The list holds no data: it asks its owner for every cell while it paints,
// walking the owner's rows in display order, and asks before every action.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "containers/TypesIndex.h"
#include "ui/kit/Glisser.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeGeometrie.h"

// Forward declarations are enough because these types are used here by pointer or reference only;
// holding one by value would need its full header.
class QPainter;
class QScrollBar;
class QMenu;

namespace brevanor {

// Each enumerator is one bit, so a set of options is their bitwise OR. The highest bit is 1 << 11,
// which is why the mask type is 16 bits wide.
enum TListOption : std::uint16_t {
  goFixedVertLine = 1 << 0, goFixedHorzLine = 1 << 1, goVertLine = 1 << 2, goHorzLine = 1 << 3,
  goRangeSelect = 1 << 4, goRowSizing = 1 << 5, goColSizing = 1 << 6, goRowMoving = 1 << 7,
  goColMoving = 1 << 8, goEditing = 1 << 9, goTabs = 1 << 10, goThumbTracking = 1 << 11
};
using TListOptions = std::uint16_t;
// A separate mask from TListOption: the bit values overlap (AvecCreation and goFixedHorzLine are
// both 2), so a value of one kind must not be passed where the other is expected. Bit 6 is the
// highest used, which leaves a single free bit in the 8-bit mask.
enum TZoKOption : std::uint8_t {
  AvecMultiSelec = 1 << 0, AvecCreation = 1 << 1, AvecSuppression = 1 << 2, AvecModification = 1 << 3,
  SansSelection = 1 << 4, AvecToggle = 1 << 5, AvecDeplacement = 1 << 6
};
using TZoKOptions = std::uint8_t;
enum TCreateBitmap { cbNone, cbIndicators, cbPlus, cbCustom };
// A mask, not a list of exclusive states: a cell that is both selected and fixed carries 3, and
// one that is neither carries 0. Test a bit with & rather than comparing the whole value.
enum TListZoKDrawStateBit : std::uint8_t { gdSelected = 1, gdFixed = 2 };
using TListZoKDrawState = std::uint8_t;
enum TBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Tells the edit code which key ended an edit. An edit callback receives it by reference and can
// change it, and ContinuerEdition takes it to work out where the editing goes next.
enum TypeToucheDeValidation {
  tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
  tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

// Events: fired only when set; the Sender is the list (or the skinned list that relays it).
using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TSelectEvent = TNotifyEvent;
using TZoKDrawCellEvent = std::function<void(QWidget* Sender, int Col, int Row, TRect& Rect, TListZoKDrawState State)>;
using TSelectCellEvent = std::function<void(QWidget* Sender, int Col, int Row, bool& CanSelect)>;
using TSizeEvent = std::function<void(QWidget* Sender, int Numero)>;
using TTopLeftEvent = std::function<void(QWidget* Sender, TListCoord OldTopLeft, TListCoord NewTopLeft)>;
using TMovedEvent = std::function<void(QWidget* Sender, int FromIndex, int ToIndex)>;
using TRequeteEvent = std::function<bool(QWidget* Sender, TListCoord Cellule)>;
using TCreationEvent = std::function<bool(QWidget* Sender)>;
using TDeplacementEvent =
    std::function<void(QWidget* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
using TChaineEvent = std::function<QString(QWidget* Sender, int ACol, int ARow)>;
using TColorEvent = std::function<void(QWidget* Sender, TColor& CouleurFond, TColor& CouleurForme)>;
using TParseurEvent = std::function<int(QWidget* Sender, const QString& Chaine)>;
using THintEvent = std::function<QString(QWidget* Sender, int ACol, int ARow)>;
using TZoKContinuerEditionProc = std::function<void(QWidget* Sender, const TListCoord& Cellule,
                                                    TypeToucheDeValidation ToucheFinale, TListCoord& OffsetSuivant)>;
using TZoKTerminerEditionProc = std::function<void(QWidget* Sender)>;
using TZoKTerminerCreationProc = std::function<bool(QWidget* Sender)>;
using TMouseEvent = std::function<void(QWidget* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)>;
using TMouseMoveEvent = std::function<void(QWidget* Sender, Qt::KeyboardModifiers, int X, int Y)>;
using TKeyDownEvent = std::function<void(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

// Needed before the class body because the two callback types below name the list by pointer.
class TZoKCustomList;
// A cell painter and an edit callback of a named column.
using TPeintreCellule = std::function<void(TZoKCustomList* Sender, int Col, int Row, TListZoKDrawState State, TRect& Rect)>;
using TRappelEdition = std::function<void(TZoKCustomList* Sender, int Col, int Row, bool& Continuer,
                                          TypeToucheDeValidation& Touche)>;

// What the list is doing on behalf of its owner (creating, modifying, dragging), kept apart from
// TEtatGrille, which follows the mouse gesture on the grid itself.
enum class TActiviteListe { Aucune, Creation, Modification, GlisserSupprimer, GlisserDeplacer };
// One gesture at a time: accessors such as LigneTailleX and SuitSelectionSouris derive their
// answer from this single state, so a gesture has to end by leaving its state.
enum class TEtatGrille { Normal, TailleColonne, DeplacementLigne, DeplacementColonne, Selection };

// Drag mode and drag events: with dmAutomatic a left press drags the list itself (the list's
// own row handling does not run); drag points are client points.
class TZoKCustomList : public QWidget, public TGlisserControle {
 public:
  explicit TZoKCustomList(QWidget* parent = nullptr);
  ~TZoKCustomList() override;

  // --- Sizes and options
  int ColCount() const { return NbColonnes; }
  void SetColCount(int n);
  int RowCount() const { return NbLignes; }
  void SetRowCount(int n);
  int FixedCols() const { return NbColonnesFixes; }
  void SetFixedCols(int n);
  int FixedRows() const { return NbLignesFixes; }
  void SetFixedRows(int n);
  int RightFixedCols() const { return NbColonnesFixesDroite; }
  void SetRightFixedCols(int n);
  int DefaultColWidth() const { return LargeurDefaut; }
  void SetDefaultColWidth(int w);
  int DefaultMinColWidth() const { return LargeurMin; }
  void SetDefaultMinColWidth(int m);
  int DefaultRowHeight() const { return HauteurDefaut; }
  void SetDefaultRowHeight(int h);
  int ListLineWidth() const { return EpaisseurLigne; }
  void SetListLineWidth(int w);
  TListOptions Options() const { return OptionsListe; }
  // Takes the whole mask, so adding one option means passing the current ones too:
  // SetOptions(Options() | goColSizing) turns the default 2079 into 2143, while
  // SetOptions(goColSizing) alone would drop the lines and the range selection.
  void SetOptions(TListOptions o);
  TZoKOptions ZoKOptions() const { return OptionsZoK; }
  void SetZoKOptions(TZoKOptions o);
  TColor FixedColor() const { return CouleurFixe; }
  void SetFixedColor(TColor c);
  TColor Color() const { return CouleurListe; }
  void SetColor(TColor c);
  TColor CreateColor() const { return CouleurCreation; }
  void SetCreateColor(TColor c);
  TCreateBitmap CreateBitmap() const { return ImagesCreation; }
  void SetCreateBitmap(TCreateBitmap b);
  TBorderStyle BorderStyle() const { return Bordure; }
  void SetBorderStyle(TBorderStyle b);
  TScrollStyle ScrollBars() const { return Ascenseurs; }
  void SetScrollBars(TScrollStyle s);
  // This field and the public ones after it are plain data: writing one runs no code, so a change
  // that affects the drawing shows only at the next paint.
  bool DefaulTZoKDrawing = true;
  bool Editable = true;
  bool ShowZoKHint = false, ShowZokLigne = false;
  bool Ctl3D = true;
  bool EffacerAvantEdition = true;
  // Also the text colour of the fixed cells and of the creation row as long as EstSkinne is false.
  TColor FontColor = 0;  // the font's colour
  int HintCursor = 2;
  QString Hint;  // the list's own hint text
  bool ShowHint = false;
  // A raw pointer does not notice the menu's deletion, so whoever destroys the menu must first set
  // this back to null.
  QMenu* PopupMenu = nullptr;  // not owned; opens on a selected row
  int VisibleColCount();
  int VisibleRowCount();

  // --- Skin colours (set only while EstSkinne)
  bool EstSkinne = false;
  TColor CouleurSelection() const { return EstSkinne ? SkinSelection : clHighlight; }
  // Without a skin the background is the list's own Color(), so SetColor has no effect on this
  // answer while a skin is on.
  TColor CouleurFond() const { return EstSkinne ? SkinFond : CouleurListe; }
  TColor CouleurLignes() const { return EstSkinne ? SkinLignes : 0xC0C0C0; }
  TColor CouleurLignesFixes() const { return EstSkinne ? SkinLignesFixes : 0; }
  TColor CouleurTexteFixe() const { return EstSkinne ? SkinTexteFixe : FontColor; }
  TColor CouleurTexteCreation() const { return EstSkinne ? SkinTexteCreation : FontColor; }
  // Only the field is written, with no repaint requested here; a caller that changes several skin
  // colours invalidates the list once afterwards.
  void SetCouleurSelection(TColor c) { if (EstSkinne) SkinSelection = c; }
  void SetCouleurFond(TColor c) { if (EstSkinne) SkinFond = c; }
  void SetCouleurLignes(TColor c) { if (EstSkinne) SkinLignes = c; }
  void SetCouleurLignesFixes(TColor c) { if (EstSkinne) SkinLignesFixes = c; }
  void SetCouleurTexteFixe(TColor c) { if (EstSkinne) SkinTexteFixe = c; }
  void SetCouleurTexteCreation(TColor c) { if (EstSkinne) SkinTexteCreation = c; }
  QString LibelleCreationCourt, LibelleCreationLong;
  // The point size of the creation label; 0 draws it in the list's own font size.
  int TaillePoliceCreation = 0;
  // The type is lost in the void pointer: cast it back to exactly the type that was stored.
  void* ObjetAssocie = nullptr;  // not owned
  QWidget* FicheProprietaire() const { return Fiche; }

  // --- Geometry
  TGeometrieListe Geometrie() const;
  TInfosDessin CalculerInfosDessin() const;
  TInfosDessin CalculerInfosFixes() const;
  int LargeurClient() const;
  int HauteurClient() const;
  // The bounds name cells and are inclusive at both ends: a single cell is asked for with equal
  // bounds, as RectangleDeCellule does, and columns 2 to 4 cover three columns.
  TRect RectangleZoneListe(int gauche, int haut, int droite, int bas, bool avecLigne = false) const;
  TRect RectangleDeCellule(int c, int r) const { return RectangleZoneListe(c, r, c, r); }
  // The same answer as RectangleDeCellule under a second name; a change belongs there so that both
  // keep agreeing.
  TRect RectangleCellule(int c, int r) const { return RectangleDeCellule(c, r); }
  TRect RectangleCelluleEcran(int c, int r) const;
  TListCoord PositionCellule(int x, int y) const;
  // Works from drawing figures the caller already holds, so several hit tests can share one
  // CalculerInfosDessin result. Those figures describe one moment: after a scroll or a size change
  // they have to be computed again.
  TListCoord PositionCelluleAvecInfos(int x, int y, const TInfosDessin& i) const;
  void CoordonneesCellule(int x, int y, int& ligne, int& colonne) const;
  int LargeurColonne(int c) const;
  void SetLargeurColonne(int c, int w);
  int HauteurLigne(int r) const;
  void SetHauteurLigne(int r, int h);
  // True once a table of individual column widths is allocated; until then the pointer is null.
  bool AvecLargeurs() const { return Largeurs != nullptr; }
  int ColonneGauche() const { return HautGauche.X; }
  // Passes the present top row along unchanged, so a horizontal move takes the same
  // DeplacerHautGauche path as a vertical one.
  void SetColonneGauche(int c) { DeplacerHautGauche(c, HautGauche.Y); }
  int LigneHaut() const { return HautGauche.Y; }
  void SetLigneHaut(int r) { DeplacerHautGauche(HautGauche.X, r); }
  // The current cell and the anchor are stored separately. They start on the same cell, but
  // DeplacerCourante takes a flag for moving the anchor too, so do not assume they are equal.
  TListCoord Courante() const { return Courant; }
  TListCoord Ancre() const { return PointAncre; }
  int DecalageColonne() const { return Decalage; }
  std::function<void(QWidget*, int)> SurDecalageColonne;
  TListCoord HautGaucheMax() const;
  // A scroll request in the system's codes: 0 line towards the start, 1 towards the end, 2 and
  // 3 a page; 5 thumb tracking to the position (the pixel offset of a single-column list).
  void DefilerParCode(bool vertical, int code, int position);

  // --- Invalidation
  void RedessinerLigne(int r);
  void RedessinerColonne(int c);
  void InvaliderCellule(int c, int r);
  void RedessinerLignes(const TypeTableauIndices& lignes);
  void InvaliderListe();
  void InitialiserLignes(int nombre, int mode, int ligneHaut);
  // Static, so it can be passed around as an ordinary function pointer; it works on the list given
  // as an argument. The rectangle is a copy, and the caller's own is left as it was.
  static void RemplirCelluleFixe(TZoKCustomList* liste, TListCoord cellule, TRect rect);

  // --- Selection
  std::uint32_t LigneSelectionnee(int i) const;
  // The count comes from the index set Selection, not from the current cell: moving Courant does
  // not by itself change it.
  int NombreLignesSelectionnees() const { return static_cast<int>(Selection.Nombre()); }
  bool LigneEstSelectionnee(int ligne) const;
  void SelectionnerLigne(int ligne);
  void DeselectionnerLigne(int ligne);
  void ViderSelection();
  void SelectionnerLigneSeule(TListCoord cellule);
  void MontrerSelection();
  void RendreCelluleVisible(TListCoord cellule);
  void DeplacerCourante(int c, int r, bool deplacerAncre);
  void DeplacerHautGauche(int c, int r);
  void SignalerSelection();
  bool SuppressionClavierEnCours() const { return SuppressionClavier; }
  TActiviteListe Activite() const { return ActiviteListe; }
  TEtatGrille EtatGrille() const { return Etat; }
  // From a left press that selects a data row to its release.
  bool SuitSelectionSouris() const { return Etat == TEtatGrille::Selection; }
  QString TexteRecherche() const { return Recherche; }

  // --- Requests and signals (answering true when unset)
  virtual bool RequeteSelection(TListCoord cellule);
  // Virtual like its neighbours, so a derived list can settle a request itself. The matching
  // SurRequete... handler receives the same cell and gives its verdict as a bool.
  virtual bool RequeteSuppression(TListCoord cellule);
  virtual bool RequeteDeplacement(TListCoord cellule);
  virtual bool RequeteCreation(TListCoord cellule);
  virtual bool RequeteModification(TListCoord cellule);
  virtual bool EditionAutorisee() const;
  void SignalerSuppression();
  void SignalerDeplacement(Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y);
  void SignalerCreation();
  void SignalerModification();

  // --- Editing (the loops and the continuation)
  void EditionCreation(TListCoord cellule);
  void EditionModification(TListCoord cellule);
  // The edit of a data cell as a double click or the keyboard (F2, Enter) opens it: its row
  // selected, then EditionModification. Only with AvecModification on an editable list.
  bool EditerCelluleCourante(TListCoord cellule);
  // The result comes back through offset, whose X is the column part and Y the row part.
  // SurContinuerEdition has the same parameters plus the sender, which lets an owner choose the
  // next cell.
  void ContinuerEdition(const TListCoord& cellule, TypeToucheDeValidation touche, TListCoord& offset);
  // Static, as is OffsetSelonTouche: the answer can depend only on the arguments, so an owner's
  // handler can call it for the cases it does not treat itself.
  static void ReponseParDefaut(const TListCoord& cellule, TypeToucheDeValidation touche, TListCoord& offset);
  static void OffsetSelonTouche(TypeToucheDeValidation touche, TListCoord& offset);
  // When no edit is open CelluleEdition is (-1, -1), so asking about cell (0, 0) compares unequal
  // and answers false without a separate flag.
  bool EstCelluleEnEdition(int c, int r) const { return CelluleEdition == TListCoord{c, r}; }
  bool RappelEnCours() const { return RappelEdition; }

  // The painter while a paint runs (cell painters draw through it), else nil.
  QPainter* Canevas() const { return Peintre; }
  int LignesParcourues() const { return Parcourues; }  // data rows positioned by the last paint

  // --- Events
  TZoKDrawCellEvent OnDrawCell;
  // The handler answers through its last parameter, CanSelect, passed by reference: setting it to
  // false is how it objects.
  TSelectCellEvent OnSelectCell;
  TSelectEvent OnColWidthsChanged, OnRowHeightsChanged;
  TSizeEvent SurTailleColonneChangee;
  TNotifyEvent OnTopLeftChanged;
  // Receives both the old and the new corner, whereas OnTopLeftChanged gets only the sender and
  // has to read ColonneGauche() and LigneHaut().
  TTopLeftEvent OnPreTopLeftChanged;
  TNotifyEvent OnRowCountChanged;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TNotifyEvent OnDblClick, OnClick, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  // Key is passed by reference, so a handler can replace the key that the list goes on to see.
  TKeyDownEvent OnKeyDown;
  TSelectEvent SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurAccederAuPremier, SurAvancer;
  TSelectEvent SurAfficherInfos, SurSelection;
  TRequeteEvent SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
      SurRequeteCreation;
  TCreationEvent SurCreation;
  TNotifyEvent SurModification;
  TSelectEvent SurSuppression;
  TDeplacementEvent SurDeplacement;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  THintEvent OnZoKHint;
  TZoKContinuerEditionProc SurContinuerEdition;
  TZoKTerminerEditionProc SurTerminerEdition;
  TZoKTerminerCreationProc SurTerminerCreation;

  // Overlay lines (drawn in paintEvent): the sizing line x, the move line; -1 when none.
  int LigneTailleX() const { return Etat == TEtatGrille::TailleColonne ? TailleX : -1; }

 protected:
  // Pure virtual, so this class cannot be created directly. The rectangle is a reference: an
  // implementation that narrows it changes the caller's copy as well.
  virtual void DrawCell(int c, int r, TRect& rect, TListZoKDrawState etat) = 0;
  // Whether the title cell (c, r) continues a title merged with the row above it: its raised
  // top edge is then not drawn through the title.
  virtual bool TitreFusionneAvecLigneDessus(int c, int r) const {
    (void)c;
    (void)r;
    return false;
  }
  virtual bool SelectCell(int c, int r);
  virtual void ColumnMoved(int de, int vers);
  virtual void RowMoved(int de, int vers);
  virtual void TopLeftChanged();
  virtual void PreTopLeftChanged(TListCoord ancien, TListCoord nouveau);
  virtual void RowCountChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  // This hook and the ones after it let the base's edit code ask about named columns without
  // knowing TZoKStringList. The defaults describe a list that has none: false, or a count of 0.
  virtual bool AvecColonnesNommees() const { return false; }
  virtual bool ColonneEditable(int grille) const { (void)grille; return false; }
  virtual int NombreColonnesEdition() const { return 0; }
  // Zero can stand for "none" because display positions of named columns start at 1.
  virtual int NumeroEditionA(int position) const { (void)position; return 0; }
  // The display position of a named column when shown, editable and with a callback; else 0.
  virtual int PositionEditable(int numero) const { (void)numero; return 0; }
  // Leaves both references untouched, so the caller's values for continuer and touche stand when
  // there is no callback to run.
  virtual void AppelerRappel(int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    (void)c, (void)r, (void)continuer, (void)touche;
  }
  virtual bool AHint(int c, int r) const;
  virtual QString TexteHint(int c, int r) const;
  // The creation pictures: left and right indicators, plus.
  QImage ImageCreation(int genre) const;

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  bool event(QEvent* e) override;

  // The client area starts inside the border: (2, 2) with bsSingle, where Bord() is 2, and (0, 0)
  // with bsNone. A point 10 pixels into a bordered widget is therefore at 8 in client terms.
  QPoint OrigineClient() const override { return {Bord(), Bord()}; }
  void Initialiser();
  // Writes the count directly and skips SetRightFixedCols, so nothing is checked or repainted
  // here; the derived class that calls it has to keep the count consistent with the columns.
  void ForcerColonnesFixesDroite(int n) { NbColonnesFixesDroite = n; }
  void ChangerTaille(int colonnes, int lignes);
  void MettreAJourAscenseurs();
  int Bord() const { return Bordure == bsSingle ? 2 : 0; }
  void SuspendreHints();
  void RestaurerHints();
  void LibererFantome();
  // Takes the previous selection by reference, so the caller has to copy Selection before altering
  // it. Passing Selection itself would make the old and new sets identical.
  void ChangerSelection(const TypeTableauIndices& ancienne);
  void Appui(Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y, bool doubleClic);
  void Touche(int& key, Qt::KeyboardModifiers m);
  void Caractere(QChar c);
  void DeclencherGlisser();
  bool EstTitreAHint(TListCoord c) const;
  // The column whose title edge is under a point, and the edge's x.
  bool ZoneTaille(int x, int y, const TInfosDessin& i, int& colonne, int& bord) const;
  void PlacerBulle(TListCoord cellule);
  void SurvolTitres(int x, int y);
  void DessinerLibelleCreation(QPainter& p, const TInfosDessin& i);
  // Paints a block of cells starting at cell (c0, r0) from pixel (x0, y0) up to (x1, y1).
  // Background and state are parameters, so the same routine can serve fixed and data zones.
  void DessinerZone(QPainter& p, const TInfosDessin& i, const TRect& clip, int c0, int r0, int x0, int y0, int x1, int y1,
                    TColor couleur, TListZoKDrawState etat);
  void RemplirVisible(TRect& r) const;

  // Either pointer may be null, meaning no individual sizes are stored; test it before indexing.
  std::unique_ptr<std::vector<int>> Largeurs, Hauteurs;
  TypeTableauIndices Selection;
  TActiviteListe ActiviteListe = TActiviteListe::Aucune;
  // (-1, -1) means no cell. Zero would not do, since (0, 0) is a real cell, the corner of the
  // fixed area in a default list.
  TListCoord CelluleEdition{-1, -1};
  TListCoord CelluleBlanche{-1, -1};  // filled white while its callback runs
  // Covers this list only; EditionListeEnCours() answers the same question for the lists as a
  // whole.
  bool RappelEdition = false;

 private:
  // TEditionListe reads and writes the private members below, so renaming one or changing its
  // meaning has to be checked there too.
  friend class TEditionListe;
  void DeplacerPixels(TListCoord ancien);
  void ScrollBarAction(bool vertical, int action);
  // The totals include the fixed cells: 5 columns with 1 fixed on the left and 0 on the right
  // leave 4 that scroll, numbered 1 to 4.
  int NbColonnes = 5, NbLignes = 5, NbColonnesFixes = 1, NbLignesFixes = 1, NbColonnesFixesDroite = 0;
  int LargeurDefaut = 64, LargeurMin = 5, HauteurDefaut = 24, EpaisseurLigne = 1;
  // The default mask is 1 + 2 + 4 + 8 + 16 + 2048 = 2079. Sizing, moving and editing are not in
  // it, so an owner has to ask for them.
  TListOptions OptionsListe = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  // Only multiple selection is on at first. Creation, deletion, modification and moving each need
  // their bit set through SetZoKOptions.
  TZoKOptions OptionsZoK = AvecMultiSelec;
  TColor CouleurFixe = clBtnFace, CouleurListe = clWindow, CouleurCreation = 0xFFFF80;
  TCreateBitmap ImagesCreation = cbIndicators;
  TBorderStyle Bordure = bsSingle;
  TScrollStyle Ascenseurs = ssBoth;
  // These apply as soon as EstSkinne turns true, even before a skin colour is set. With FontColor
  // at 0xFF, CouleurTexteFixe() goes from 0xFF to 0 at that moment, because SkinTexteFixe starts
  // at 0 rather than following the font.
  TColor SkinSelection = clHighlight, SkinFond = clWindow, SkinLignes = 0xC0C0C0, SkinLignesFixes = 0, SkinTexteFixe = 0,
         SkinTexteCreation = 0;
  QWidget* Fiche = nullptr;
  // Matches the single fixed column and row of the defaults: (1, 1) is the first cell past them.
  // Changing those default counts calls for changing these starting cells too.
  TListCoord HautGauche{1, 1}, Courant{1, 1}, PointAncre{1, 1};
  int Decalage = 0;
  TEtatGrille Etat = TEtatGrille::Normal;
  // TailleX has a meaning only in the TailleColonne state. LigneTailleX answers -1 in the others,
  // so the 0 or old value left here is not taken for a line to draw.
  int TailleIndex = 0, TailleX = 0, TailleDecalage = 0, DeplaceIndex = 0, DeplacePosition = 0;
  QString Recherche;
  std::int64_t HeureRecherche = 0;
  std::unique_ptr<TZoKTimer> MinuterieGlisser;
  QPoint PointGlisser;
  TListCoord CelluleGlisser;
  bool GlisserEnCours = false, FantomeHint = false, HintsSuspendus = false, HintSauve = true;
  TListCoord CelluleFantome{-1, -1};
  bool SuppressionClavier = false;
  // Borrowed for the length of a paint and null otherwise. A cell painter must not keep the
  // pointer, since the QPainter it designates ends with the paint.
  QPainter* Peintre = nullptr;
  int Parcourues = 0;
  QScrollBar* AscenseurV = nullptr;
  QScrollBar* AscenseurH = nullptr;
  bool MajAscenseurs = false;
  // Mutable so that ImageCreation, a const method, can fill it while drawing. There are three
  // slots, one per picture, so a valid index runs from 0 to 2.
  mutable QImage ImagesCreationChargees[3];
};

// The first layer meant to be instantiated: it supplies the missing DrawCell, adds no state of its
// own and takes over the base constructors.
class TZoKDrawList : public TZoKCustomList {
 public:
  using TZoKCustomList::TZoKCustomList;

 protected:
  void DrawCell(int c, int r, TRect& rect, TListZoKDrawState etat) override;
};

// A named column of the string list.
struct TColonneNommee {
  // Identifies the column independently of where it is displayed; a column keeps it when it is
  // moved or hidden.
  int Numero = 0;
  int Largeur = 64;
  std::string Nom;
  // Not the same thing as being shown: the string list answers ColonneAffichable and
  // ColonneVisible separately.
  bool Affichable = true;
  bool Modifiable = true;
  // Any of the three may be empty. Test before calling, because calling an empty std::function
  // throws std::bad_function_call.
  TPeintreCellule PeintreTitre, PeintreCreation, PeintreCellule;
  // An empty callback keeps the column out of editing even when Modifiable is true, as
  // PositionEditable requires both.
  TRappelEdition Rappel;
  std::string Titre;
};

// Addresses a column by number, by name, by rank among all columns or by position among the shown
// ones. These are different integers as soon as a column is hidden or moved, so check which one a
// method expects.
class TZoKStringList : public TZoKDrawList {
 public:
  explicit TZoKStringList(QWidget* parent = nullptr);
  ~TZoKStringList() override;

  // The painters come in the order cell, creation, title, which is the reverse of the fields in
  // TColonneNommee. They share one type, so the compiler does not catch a swap.
  int AjouterColonne(const std::string& nom, int largeur, const std::string& titre = {}, TRappelEdition rappel = {},
                     TPeintreCellule cellule = {}, TPeintreCellule creation = {}, TPeintreCellule titreP = {});
  bool SupprimerColonne(int numero);
  void SupprimerColonnes();
  // Counts hidden columns too, so it is not a bound for display positions.
  int NombreColonnesNommees() const { return static_cast<int>(Colonnes.size()); }
  // The inline methods that take a name go through this one and pass its answer straight on, so
  // the forms that take a number must also cope with what it returns for an unknown name.
  int NumeroColonne(const std::string& nom) const;
  std::string GetNomColonne(int numero) const;
  int NumeroColonneAffichee(int position) const;
  std::string GetNomColonneAffichee(int position) const;
  int NumeroColonneDeRang(int rang) const;
  int GetRangColonne(int numero) const;
  int GetRangColonneNommee(const std::string& nom) const;
  int GetRangColonneAffichee(int numero) const;
  void SetRangColonne(const std::string& nom, int rang);
  void SetRangColonneParNumero(int numero, int rang);
  int GetLargeurColonne(int numero) const;
  void SetLargeurColonneNumero(int numero, int largeur);
  int GetLargeurColonneNommee(const std::string& nom) const;
  void SetLargeurColonneNommee(const std::string& nom, int largeur);
  bool ColonneVisibleParNumero(int numero) const;
  bool ColonneVisible(const std::string& nom) const { return ColonneVisibleParNumero(NumeroColonne(nom)); }
  void AfficherColonneParNumero(int numero, bool affiche);
  void AfficherColonne(const std::string& nom, bool affiche) { AfficherColonneParNumero(NumeroColonne(nom), affiche); }
  bool ColonneAffichableParNumero(int numero) const;
  bool ColonneAffichable(const std::string& nom) const { return ColonneAffichableParNumero(NumeroColonne(nom)); }
  void SetColonneAffichableParNumero(int numero, bool v);
  void SetColonneAffichable(const std::string& nom, bool v) { SetColonneAffichableParNumero(NumeroColonne(nom), v); }
  void SetColonneModifiableParNumero(int numero, bool v);
  void SetColonneModifiable(const std::string& nom, bool v) { SetColonneModifiableParNumero(NumeroColonne(nom), v); }
  void SetOrdreColonne(int numero, int position);
  // A reference to the live vector, not a copy: take a copy before changing columns inside a loop
  // over it.
  const std::vector<int>& OrdreEdition() const { return Edition; }
  void ReappliquerColonnes();
  std::string NomColonneEnX(int x) const;
  int XColonneNommee(const std::string& nom) const;
  bool ColonneATitre(int position) const;
  void SetTitreColonneAffichee(int position, const std::string& texte);
  void AvecFusions(bool v);
  void DefinirFusion(const std::string& nom, std::uint32_t valeur, int ligne);
  std::uint32_t RectangleCelluleFusionnee(const std::string& nom, int position, int ligne, TRect& rect) const;
  // Public here though protected in the base, so it can be called on a TZoKStringList but not
  // through a TZoKCustomList pointer.
  bool TitreFusionneAvecLigneDessus(int c, int r) const override;
  // The column stays owned by the list, and the pointer is dead once that column is removed.
  const TColonneNommee* ColonneAffichee(int position) const;  // 1-based display position

 protected:
  void DrawCell(int c, int r, TRect& rect, TListZoKDrawState etat) override;
  void ColumnMoved(int de, int vers) override;
  void RowMoved(int de, int vers) override;
  // The grid stores widths by grid column while a named column has its own Largeur; this hook is
  // where a change on the grid side becomes known to this class.
  void ColWidthsChanged() override;
  // One added column is enough to switch the base to named-column behaviour, and removing the last
  // one switches it back.
  bool AvecColonnesNommees() const override { return !Colonnes.empty(); }
  bool ColonneEditable(int grille) const override;
  // Includes hidden and non-editable columns: four columns with one hidden still give 4.
  // PositionEditable is what rules out those that cannot be edited.
  int NombreColonnesEdition() const override { return static_cast<int>(Colonnes.size()); }
  int NumeroEditionA(int position) const override;
  int PositionEditable(int numero) const override;
  void AppelerRappel(int c, int r, bool& continuer, TypeToucheDeValidation& touche) override;
  bool AHint(int c, int r) const override;
  QString TexteHint(int c, int r) const override;

 private:
  // Const, yet it returns a modifiable column: the constness of a unique_ptr does not reach the
  // object it points to.
  TColonneNommee* ParNumero(int numero) const;
  // The sole owner of the columns. Each is allocated on its own, so its address survives growth of
  // the vector, which the raw pointers in Ordre and Affichees depend on.
  std::vector<std::unique_ptr<TColonneNommee>> Colonnes;  // by number
  // With columns A, B and C in Ordre and B hidden, Affichees holds A and C, so C is third in one
  // and second in the other. A column being deleted has to leave both, or they keep a dangling
  // pointer.
  std::vector<TColonneNommee*> Ordre, Affichees;
  std::vector<int> Edition;
  bool Application = false;
  // Held by pointer, so no table at all (null) differs from an empty table; test the pointer
  // before reading it.
  std::unique_ptr<std::vector<std::pair<std::string, std::uint32_t>>> Fusions;
};

// The kit's list-wide state: a list window reads the shift state of the last list event.
Qt::KeyboardModifiers EtatTouchesListe();
// Whether an edit callback of any list is running (the main window does not close then).
bool EditionListeEnCours();

}  // namespace brevanor
