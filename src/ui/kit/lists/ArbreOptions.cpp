/*
 * Shows a tree of options in a Qt tree view whose rows, hit zones and drag-and-drop are handled
 * here, inside a skinned panel with its own scroll bars and two arrows that move the selected
 * item. The panel holds the items; the model wraps them in indexes carrying raw item pointers, and
 * the view paints and edits them through the panel. A change of structure or expansion goes
 * through the view's Recharger, which resets the model, then the selection, arrows and bars are
 * brought up to date. Qt's own scroll bars stay hidden but hold the real scroll position, which
 * the skinned bars mirror and drive.
 */
#include "ui/kit/lists/ArbreOptions.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_MonterSelection{"BVSkinTreeControl_RS_MonterSelection", "Monter l'élément sélectionné"};
constexpr TChaineDeRessource RS_DescendreSelection{"BVSkinTreeControl_RS_DescendreSelection",
                                                   "Descendre l'élément sélectionné"};

constexpr int arbreOptionsBarre = 17;
constexpr int arbreOptionsFleche = 15;
// Row height in pixels. The model's size hint and the view's y-to-row arithmetic both use it, so
// painted rows and clicked rows agree only while they share this value.
constexpr int arbreOptionsLigne = 16;

TRect arbreOptionsRect(const TRectArbre& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// Answers a reference, so an unknown name gets a static empty image that outlives the call;
// drawing a null image paints nothing.
const QImage& arbreOptionsImage(const std::vector<std::pair<std::string, QImage>>& images, const std::string& nom) {
  static const QImage vide;
  for (const auto& [n, i] : images)
    if (n == nom) return i;
  return vide;
}

}  // namespace

// The rows of the item tree as Qt's tree view reads them: an index points at its item.
class TModeleArbreOptions : public QAbstractItemModel {
 public:
  // Keeps a reference, not a copy: the item tree must outlive the model.
  explicit TModeleArbreOptions(const TArbreOptions& arbre) : Arbre(arbre) {}
  // The rows read again; a change that frees items runs between the two halves of the reset.
  void Recharger(const std::function<void()>& changement) {
    // Indexes hold raw item pointers. Freeing items between begin and end lets the view drop its
    // old indexes before it asks for new ones.
    beginResetModel();
    if (changement) changement();
    endResetModel();
  }
  // The item's address goes into the index, which is how Noeud finds it again. A column other than
  // 0 or a row out of range gives an invalid index.
  QModelIndex index(int ligne, int colonne, const QModelIndex& parent) const override {
    const std::vector<TNoeudOptions*>& freres = Enfants(parent);
    if (colonne != 0 || ligne < 0 || ligne >= static_cast<int>(freres.size())) return {};
    return createIndex(ligne, 0, freres[static_cast<std::size_t>(ligne)]);
  }
  QModelIndex parent(const QModelIndex& i) const override {
    const TNoeudOptions* n = Noeud(i);
    return n && n->Parent() ? IndexDe(n->Parent()) : QModelIndex();
  }
  int rowCount(const QModelIndex& parent) const override { return static_cast<int>(Enfants(parent).size()); }
  int columnCount(const QModelIndex&) const override { return 1; }
  // Rows are painted from the items by drawRow; the text answered here serves Qt itself, for
  // instance its search by typed letters. The hint's width of 1 is not used for the column, which
  // AjusterLargeur sizes.
  QVariant data(const QModelIndex& i, int role) const override {
    const TNoeudOptions* n = Noeud(i);
    if (n && role == Qt::DisplayRole) return QString::fromStdString(n->Texte);
    if (n && role == Qt::SizeHintRole) return QSize(1, arbreOptionsLigne);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  static TNoeudOptions* Noeud(const QModelIndex& i) {
    return i.isValid() ? static_cast<TNoeudOptions*>(i.internalPointer()) : nullptr;
  }
  // The row is the item's rank among its siblings, found by a linear search. A null item, or one
  // absent from that list, gives an invalid index, which Selectionner turns into an empty
  // selection.
  QModelIndex IndexDe(const TNoeudOptions* n) const {
    if (!n) return {};
    const std::vector<TNoeudOptions*>& freres = Arbre.FreresAffiches(n);
    const auto it = std::find(freres.begin(), freres.end(), n);
    if (it == freres.end()) return {};
    return createIndex(static_cast<int>(it - freres.begin()), 0, const_cast<TNoeudOptions*>(n));
  }

 private:
  // An invalid parent index is Qt's way of naming the invisible root, so it answers the top-level
  // items.
  const std::vector<TNoeudOptions*>& Enfants(const QModelIndex& parent) const {
    const TNoeudOptions* p = Noeud(parent);
    return p ? p->Fils : Arbre.Racines();
  }
  const TArbreOptions& Arbre;
};

// --- The inner tree ------------------------------------------------------------------------

TBVSkinTreeControlFixe::TBVSkinTreeControlFixe(TBVSkinTreeControl* panneau, QWidget* parent)
    : QTreeView(parent), PanneauArbre(panneau), Modele(std::make_unique<TModeleArbreOptions>(panneau->Noeuds())) {
  setObjectName("TreeControl");
  setModel(Modele.get());
  setHeaderHidden(true);
  // The single column must neither stretch nor follow the user: its width is the one
  // AjusterLargeur computes, and Qt derives the horizontal scroll range from it.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  setRootIsDecorated(false);
  // Qt may not expand or collapse on its own; the items' Deploye flag decides and Recharger copies
  // it to the view.
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setFrameShape(QFrame::NoFrame);
  // Hidden bars still keep their range and value, and the panel's skinned bars read and set them.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With scrolling per item the vertical value counts rows, not pixels. NoeudEnY and
  // RectangleNoeud depend on this.
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollMode(ScrollPerPixel);
  setIndentation(16);
  // Without tracking, moves with no button down would not arrive and the expand image could not
  // react to hovering.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
  viewport()->setAutoFillBackground(true);
}

// Members are destroyed before the QTreeView base, so the view lets go of the model while it still
// exists.
TBVSkinTreeControlFixe::~TBVSkinTreeControlFixe() { setModel(nullptr); }

TNoeudOptions* TBVSkinTreeControlFixe::NoeudDe(const QModelIndex& i) const { return TModeleArbreOptions::Noeud(i); }

QModelIndex TBVSkinTreeControlFixe::IndexDe(const TNoeudOptions* n) const { return Modele->IndexDe(n); }

// Resets the model, then restores what a reset loses: expansion from each item's Deploye, and the
// selection. With a change to run, the selection is not restored, since that change may free the
// selected item.
void TBVSkinTreeControlFixe::Recharger(const std::function<void()>& changement) {
  // These point straight at items, so they are cleared before the change can free any. A drag in
  // progress ends here too.
  NoeudPresse = NoeudSaisi = NoeudSurvole = NoeudInsertion = nullptr;
  Glissement = false;
  TNoeudOptions* choisi = changement ? nullptr : PanneauArbre->Selection();
  Modele->Recharger(changement);
  for (TNoeudOptions* n : PanneauArbre->Noeuds().EnOrdre())
    if (!n->Fils.empty()) setExpanded(IndexDe(n), n->Deploye);
  if (choisi) selectionModel()->setCurrentIndex(IndexDe(choisi), QItemSelectionModel::ClearAndSelect);
  AjusterLargeur();
  // The rows and the tree's own ranges now, so that the skinned bars read them at once.
  executeDelayedItemsLayout();
  updateGeometries();
}

// Widest shown row, measured with the item's own font because bold or another family changes the
// width. The text starts where drawRow puts it, and 4 pixels are left after it.
int TBVSkinTreeControlFixe::LargeurContenu() const {
  int l = 0;
  for (const TNoeudOptions* n : PanneauArbre->Noeuds().Visibles()) {
    const QFont f = PoliceNoeud(*n);
    const int x = DisposerLigneNoeud(n->Niveau(), indentation(), PanneauArbre->AvecChoixReduction()).XTexte;
    l = std::max(l, x + QFontMetrics(f).horizontalAdvance(QString::fromStdString(n->Texte)) + 4);
  }
  return l;
}

// The column is never narrower than the viewport. Rows 240 wide in a viewport of 150 give a column
// of 240, so 90 pixels of scrolling; rows 100 wide give 150 and none.
void TBVSkinTreeControlFixe::AjusterLargeur() {
  const int l = std::max(LargeurContenu(), viewport()->width());
  if (header()->sectionSize(0) != l) header()->resizeSection(0, l);
}

// The item under a viewport height, or null below the last row. With the top row at 3, y = 40
// gives 40 / 16 + 3 = 5, the sixth shown item.
TNoeudOptions* TBVSkinTreeControlFixe::NoeudEnY(int y) const {
  const int rangee = y / HauteurLigne() + verticalScrollBar()->value();
  const std::vector<TNoeudOptions*> vus = PanneauArbre->Noeuds().Visibles();
  // A negative y needs its own test: integer division rounds towards zero, so y = -5 would
  // otherwise fall on the top row.
  if (y < 0 || rangee < 0 || rangee >= static_cast<int>(vus.size())) return nullptr;
  return vus[static_cast<std::size_t>(rangee)];
}

// The inverse of NoeudEnY. An item that is null, under a collapsed parent or scrolled out gives an
// empty rectangle, so callers compare its edges before using it. Item 7 with the top row at 3
// starts at y = 64.
TRect TBVSkinTreeControlFixe::RectangleNoeud(const TNoeudOptions* n) const {
  const std::vector<TNoeudOptions*> vus = PanneauArbre->Noeuds().Visibles();
  const auto it = std::find(vus.begin(), vus.end(), n);
  if (!n || it == vus.end()) return {};
  const int y = (static_cast<int>(it - vus.begin()) - verticalScrollBar()->value()) * HauteurLigne();
  if (y < 0 || y >= viewport()->height()) return {};
  return {0, y, viewport()->width(), y + HauteurLigne()};
}

int TBVSkinTreeControlFixe::HauteurLigne() const { return arbreOptionsLigne; }

// Counts whole rows: a height of 97 holds 6, and the cut seventh is left out.
int TBVSkinTreeControlFixe::NombreVisibles() const { return viewport()->height() / HauteurLigne(); }

// Family and styles come from the item, the size from the view.
QFont TBVSkinTreeControlFixe::PoliceNoeud(const TNoeudOptions& n) const {
  QFont f = font();
  f.setFamily(QString::fromStdString(n.Donnees.NomPolice));
  f.setBold(n.Donnees.StylePolice & StyleGras);
  f.setItalic(n.Donnees.StylePolice & StyleItalique);
  f.setUnderline(n.Donnees.StylePolice & StyleSouligne);
  f.setStrikeOut(n.Donnees.StylePolice & StyleBarre);
  return f;
}

// Adding the horizontal offset turns a viewport x into a position in the full row, the frame in
// which the zones are laid out.
TZoneNoeud TBVSkinTreeControlFixe::ZoneEn(const TNoeudOptions* n, int x) const {
  return ZoneNoeudEnX(x + horizontalOffset(), n->Niveau(), indentation(), PanneauArbre->AvecChoixReduction(),
                      !n->Fils.empty(), n->EstTitre(), PanneauArbre->AvecGlisserDeplacer());
}

// Replaces Qt's row painting altogether, so neither the delegate nor Qt's branch marks take part.
// Positions come from the same DisposerLigneNoeud call as LargeurContenu, shifted left by the
// scroll offset.
void TBVSkinTreeControlFixe::drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TNoeudOptions* n = NoeudDe(index);
  if (!n) return;
  const int y = option.rect.y(), h = option.rect.height(), dx = -horizontalOffset();
  p->fillRect(QRect(0, y, viewport()->width(), h), Qt::white);
  const TDispositionLigneNoeud d = DisposerLigneNoeud(n->Niveau(), indentation(), PanneauArbre->AvecChoixReduction());
  // A negative XEtat means the row has no place for an expand image.
  if (d.XEtat >= 0)
    p->drawImage(d.XEtat + dx, y + (h - HauteurImageEtat) / 2,
                 PanneauArbre->ImageDeploiement(NomImageDeploiement(*n, n == NoeudSurvole)));
  p->drawImage(d.XImage + dx, y + (h - HauteurImageNoeud) / 2,
               PanneauArbre->ImageNoeud(NomImageNoeud(*n, n == NoeudPresse)));
  p->setFont(PoliceNoeud(*n));
  p->setPen(VersQColor(n->CouleurTexte()));
  // The scroll offset is added to the width because the rectangle starts further left by as much;
  // otherwise long texts would be cut once scrolled.
  p->drawText(QRect(d.XTexte + dx, y, viewport()->width() + horizontalOffset(), h), Qt::AlignLeft | Qt::AlignVCenter,
              QString::fromStdString(n->Texte));
}

// Where a drop would land, as a bar 2 pixels high, or empty outside a drag. For a row from 32 to
// 48 it is 32 to 34 above and 46 to 48 below.
TRect TBVSkinTreeControlFixe::LigneInsertion() const {
  if (!Glissement || !NoeudInsertion) return {};
  const TNoeudOptions* dernier = NoeudInsertion;
  if (!InsertionAuDessus)
    while (dernier->Deploye && !dernier->Fils.empty()) dernier = dernier->Fils.back();
  const TRect r = RectangleNoeud(dernier);
  if (r.Right <= r.Left) return {};
  const int y = InsertionAuDessus ? r.Top : r.Bottom - 2;
  return {0, y, std::max(0, viewport()->width() - 3), y + 2};
}

void TBVSkinTreeControlFixe::paintEvent(QPaintEvent* e) {
  QTreeView::paintEvent(e);
  const TRect l = LigneInsertion();
  if (l.Right > l.Left) {
    QPainter p(viewport());
    p.fillRect(VersQRect(l), VersQColor(CouleurInsertion));
  }
}

// The base handler is not called, so Qt neither selects nor drags. The press only notes which zone
// was hit and handles expansion; selecting and ticking wait for the release.
void TBVSkinTreeControlFixe::mousePressEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    NoeudPresse = NoeudSaisi = nullptr;
    const QPoint pt = e->position().toPoint();
    PointAppui = pt;
    TNoeudOptions* n = NoeudEnY(pt.y());
    if (e->button() == Qt::LeftButton && n) {
      switch (ZoneEn(n, pt.x())) {
        case TZoneNoeud::Deploiement:
          if (n->Deploye && n->Donnees.Reductible) {
            n->Deploye = false;
            // Collapsing closes the whole branch, so opening it again shows one level only. An
            // item that is not Reductible stays open.
            for (TNoeudOptions* d : PanneauArbre->Noeuds().EnOrdre())
              if (n->EstAncetreDe(d)) d->Deploye = false;
          } else if (!n->Deploye) {
            n->Deploye = true;
          }
          Recharger();
          break;
        case TZoneNoeud::Glisser: NoeudSaisi = n; break;
        case TZoneNoeud::Coche: NoeudPresse = n; break;
        case TZoneNoeud::Indentation: break;
      }
    }
    // While reordering is on, a press keeps the selection only if it grabs the selected item.
    if (PanneauArbre->AvecGlisserDeplacer() && PanneauArbre->Selection() != NoeudSaisi) clearSelection();
    setFocus(Qt::MouseFocusReason);
    PanneauArbre->MettreAJourFleches();
    PanneauArbre->SynchroniserBarres();
    viewport()->update();
  });
}

// Qt sends a double click in place of the second press; treating it as a press makes quick clicks
// count one by one.
void TBVSkinTreeControlFixe::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TBVSkinTreeControlFixe::mouseMoveEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    const QPoint pt = e->position().toPoint();
    // While an item is held, moves serve the drag alone. It starts once the pointer has travelled
    // Qt's drag distance from the press, so a slightly shaky click stays a click.
    if (NoeudSaisi && (e->buttons() & Qt::LeftButton)) {
      if (!Glissement && (pt - PointAppui).manhattanLength() >= QApplication::startDragDistance()) Glissement = true;
      if (Glissement) GlisserVers(pt);
      return;
    }
    if (!PanneauArbre->AvecChoixReduction()) return;
    TNoeudOptions* n = NoeudEnY(pt.y());
    // Hovering matters only over the expand zone, and the view is repainted only when the hovered
    // item changes.
    TNoeudOptions* survole = n && ZoneEn(n, pt.x()) == TZoneNoeud::Deploiement ? n : nullptr;
    if (survole != NoeudSurvole) {
      NoeudSurvole = survole;
      viewport()->update();
    }
  });
}

void TBVSkinTreeControlFixe::GlisserVers(const QPoint& pt) {
  // The height is clamped to the viewport, so a pointer dragged outside still aims at the row on
  // that edge.
  TNoeudOptions* sous = NoeudEnY(std::clamp(pt.y(), 0, std::max(0, viewport()->height() - 1)));
  TNoeudOptions* cible = CibleGlisser(NoeudSaisi, sous);
  if (!CibleAcceptee(NoeudSaisi, cible)) cible = nullptr;
  bool dessus = false;
  if (cible) {
    const TRect r = RectangleNoeud(cible);
    // The upper half of the row means above: for a row from 32 to 48, y = 39 inserts above and y =
    // 40 below. A target scrolled out of view has an empty rectangle and counts as below.
    dessus = r.Bottom > r.Top && pt.y() < (r.Top + r.Bottom) / 2;
  }
  NoeudInsertion = cible;
  InsertionAuDessus = dessus;
  // Near the edges the tree scrolls by a line.
  QScrollBar* v = verticalScrollBar();
  // The scroll happens once per mouse move within 10 pixels of an edge; one unit is one row
  // because the view scrolls per item.
  if (pt.y() >= viewport()->height() - 10) v->setValue(v->value() + 1);
  else if (pt.y() < 10 && v->value() > v->minimum()) v->setValue(v->value() - 1);
  viewport()->update();
}

void TBVSkinTreeControlFixe::Deposer() {
  // Copied first because the drag state is cleared before the drop, so no later repaint draws the
  // insertion bar.
  TNoeudOptions* saisi = NoeudSaisi;
  TNoeudOptions* cible = NoeudInsertion;
  const bool dessus = InsertionAuDessus;
  Glissement = false;
  NoeudSaisi = NoeudInsertion = nullptr;
  if (saisi && cible && PanneauArbre->Noeuds().Deposer(saisi, cible, dessus)) {
    Recharger();
    PanneauArbre->Selectionner(saisi);
  }
  viewport()->update();
}

void TBVSkinTreeControlFixe::mouseReleaseEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] {
    const QPoint pt = e->position().toPoint();
    if (Glissement) {
      Deposer();
    } else {
      TNoeudOptions* n = NoeudEnY(pt.y());
      // Remembered before the field is cleared: a press that grabbed the item for dragging must
      // not tick it when the button comes up without a drag.
      const bool saisi = NoeudSaisi != nullptr;
      NoeudPresse = nullptr;
      NoeudSaisi = nullptr;
      if (n && e->button() == Qt::LeftButton) {
        const TZoneNoeud z = ZoneEn(n, pt.x());
        if (z != TZoneNoeud::Deploiement && z != TZoneNoeud::Indentation) {
          // An inactive item cannot be selected; clicking it empties the selection.
          if (n->Donnees.Actif) PanneauArbre->Selectionner(n);
          else clearSelection();
          if (z == TZoneNoeud::Coche && !saisi) PanneauArbre->Basculer(n);
        }
      }
      viewport()->update();
    }
    if (PanneauArbre->OnMouseUp) PanneauArbre->OnMouseUp(this, e->button(), e->modifiers(), pt.x(), pt.y());
    // Done last, so that arrows and bars reflect the final selection and whatever OnMouseUp
    // changed.
    PanneauArbre->MettreAJourFleches();
    PanneauArbre->SynchroniserBarres();
  });
}

// Space and Enter act like a mouse button: the press shows the item pressed, the release toggles
// it. Auto-repeat is swallowed so a held key toggles once. Other keys go to Qt, and may move the
// selection or scroll, hence the two updates.
void TBVSkinTreeControlFixe::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
    if (!e->isAutoRepeat()) {
      TNoeudOptions* n = PanneauArbre->Selection();
      Touche = n != nullptr;
      NoeudPresse = n;
      viewport()->update();
    }
    return;
  }
  QTreeView::keyPressEvent(e);
  PanneauArbre->MettreAJourFleches();
  PanneauArbre->SynchroniserBarres();
}

void TBVSkinTreeControlFixe::keyReleaseEvent(QKeyEvent* e) {
  const int k = e->key();
  // Touche is set only by a press made here on a selected item, so a key pressed in another
  // control and released here toggles nothing.
  if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && !e->isAutoRepeat() && Touche) {
    ProtegerGestionnaire([&] {
      Touche = false;
      TNoeudOptions* n = NoeudPresse;
      NoeudPresse = nullptr;
      // Toggles only if the item pressed is still the selected one.
      if (n && n == PanneauArbre->Selection()) PanneauArbre->Basculer(n);
      viewport()->update();
    });
    return;
  }
  QTreeView::keyReleaseEvent(e);
}

// Leaving the tree empties the selection, which the arrows' state depends on.
void TBVSkinTreeControlFixe::focusOutEvent(QFocusEvent* e) {
  QTreeView::focusOutEvent(e);
  clearSelection();
  PanneauArbre->MettreAJourFleches();
}

// The column must be at least as wide as the new viewport, and the number of rows that fit has
// changed.
void TBVSkinTreeControlFixe::resizeEvent(QResizeEvent* e) {
  QTreeView::resizeEvent(e);
  AjusterLargeur();
  PanneauArbre->SynchroniserBarres();
}

// Qt comes through here whatever caused the scroll, keys, drag or skinned bars, so this one call
// keeps the skinned bars in step.
void TBVSkinTreeControlFixe::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  PanneauArbre->SynchroniserBarres();
}

// --- The panel -----------------------------------------------------------------------------

TBVSkinTreeControl::TBVSkinTreeControl(QWidget* parent)
    : TZoKCustomPanel(parent), TSkinnableParLien(this), Bord(this) {
  setObjectName("panel");
  setFont(PoliceKit("Arial", 8));
  BevelOuter = bvNone;
  Caption.clear();
  // Default colours are set below; a skin replaces them later through this callback.
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  const TJeuxCouleurs jeu = JeuCouleursPredefini(3);
  Color = jeu.Light;
  Bord.CouleurBordure.CouleurActive = Bord.CouleurBordure.CouleurInactive = jeu.Light;
  BarreV = new TBVbsSkinScrollBar(this, Qt::Vertical);
  BarreV->setObjectName("FVScroll");
  BarreH = new TBVbsSkinScrollBar(this, Qt::Horizontal);
  BarreH->setObjectName("FHScroll");
  for (TBVbsSkinScrollBar* b : {BarreV, BarreH}) {
    // The bars must not take the focus: the tree clears its selection when it loses it.
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
  }
  Interieur = new TZoKPanel(this);
  Interieur->setObjectName("PanelTreeControl");
  Interieur->BevelOuter = bvNone;
  Interieur->Caption.clear();
  Interieur->SetColor(0xFFFFFF);
  Vue = new TBVSkinTreeControlFixe(this, Interieur);
  FlecheHaut = new TBVFlatBoutonImage(this);
  FlecheBas = new TBVFlatBoutonImage(this);
  FlecheHaut->setToolTip(QString::fromStdString(TexteRessource(RS_MonterSelection)));
  FlecheBas->setToolTip(QString::fromStdString(TexteRessource(RS_DescendreSelection)));
  FlecheHaut->OnClick = [this] { MonterSelection(); };
  FlecheBas->OnClick = [this] { DescendreSelection(); };
  for (TBVFlatBoutonImage* b : {FlecheHaut, FlecheBas}) {
    b->resize(arbreOptionsFleche, arbreOptionsFleche);
    b->hide();
  }
  // The skinned bar moves Qt's hidden one, which scrolls the rows and comes back to
  // SynchroniserBarres. The exchange settles because setting an unchanged value on a Qt bar does
  // nothing.
  BarreV->OnChange = [this](QWidget*) {
    Vue->verticalScrollBar()->setValue(BarreV->Position());
    Vue->viewport()->update();
  };
  BarreH->OnChange = [this](QWidget*) {
    Vue->horizontalScrollBar()->setValue(BarreH->Position());
    Vue->viewport()->update();
  };
  // Comes after the arrows are created, since it also sets their images.
  ChargerImages(nullptr);
  MettreAJourFleches();
  resize(185, 97);
}

TBVSkinTreeControl::~TBVSkinTreeControl() {
  // Set before the deletion, because tearing down the view can still call the panel; the layout,
  // arrow and skin methods return at once when they see it. Left to Qt, the view would die in the
  // base destructor, after the panel's members.
  Destruction = true;
  // The tree reads the items: it goes before them.
  delete Vue;
  Vue = nullptr;
}

// Loads from the resources each time, so a new skin recolours the original pixels and not those of
// the previous skin. Null keeps the original colours. References answered earlier by ImageNoeud or
// ImageDeploiement do not survive this call.
void TBVSkinTreeControl::ChargerImages(const TJeuxCouleurs* jeu) {
  auto charger = [jeu](const std::string& nom) {
    QImage i = ChargerImageRessource(TClasseGraphique::Png, nom);
    if (jeu) TBVbsSkinData::RecolorerImages({&i}, JeuCouleursPredefini(3), false, *jeu);
    return i;
  };
  ImagesNoeud.clear();
  ImagesEtat.clear();
  for (const std::string& nom : NomsImagesNoeud()) ImagesNoeud.emplace_back(nom, charger(nom));
  // An empty name keeps an entry with a null image, for items that show no expand image.
  for (const std::string& nom : NomsImagesDeploiement()) ImagesEtat.emplace_back(nom, nom.empty() ? QImage() : charger(nom));
  for (auto [bouton, nom] : {std::pair{FlecheHaut, "FlecheVersLeHautPourListe"}, std::pair{FlecheBas, "FlecheVersLeBasPourListe"}}) {
    const QImage i = charger(nom);
    bouton->SetImage(&i, true);
  }
}

const QImage& TBVSkinTreeControl::ImageNoeud(const std::string& nom) const { return arbreOptionsImage(ImagesNoeud, nom); }

const QImage& TBVSkinTreeControl::ImageDeploiement(const std::string& nom) const {
  return arbreOptionsImage(ImagesEtat, nom);
}

// With no skin data the current colours stay. The insertion bar follows the skin only when
// InsertionSkin is on.
void TBVSkinTreeControl::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees || Destruction) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Light);
  Bord.CouleurBordure.SetCouleur(true, jeu.Light);
  Bord.CouleurBordure.SetCouleur(false, jeu.Light);
  ChargerImages(&jeu);
  if (InsertionSkin) SetCouleurTraitInsertion(jeu.Foncee);
  Vue->viewport()->update();
}

// Each addition reloads the view, sets the expansion of all items afresh and selects the first
// one, so what the user had opened or selected is not kept.
TNoeudOptions* TBVSkinTreeControl::AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                                                TOrdresNodeTreeControl* ordres, int identifiant,
                                                const std::string& texte, bool coche) {
  // An item is reducible only if the panel offers reduction at this moment.
  TNoeudOptions* n = Arbre.Ajouter(parent, genre, Reduction && reductible, ordre, ordres, identifiant, texte, coche);
  n->Donnees.NomPolice = font().family().toStdString();
  Vue->Recharger();
  Selectionner(Arbre.Premier());
  AppliquerDeploiement(ToutDeploye || !Reduction);
  return n;
}

TNoeudOptions* TBVSkinTreeControl::AjouterTitre(TNoeudOptions* parent, const std::string& texte, int ordre,
                                                TOrdresNodeTreeControl* ordres) {
  return AjouterNoeud(parent, gnTitre, true, ordre, ordres, -1, texte, false);
}

void TBVSkinTreeControl::Vider() {
  Vue->clearSelection();
  // The items are freed inside the model's reset, so the view never reads a freed one.
  Vue->Recharger([this] { Arbre.Vider(); });
  MettreAJourFleches();
  SynchroniserBarres();
}

void TBVSkinTreeControl::SetCoche(int identifiant, bool coche) {
  if (Arbre.SetCoche(identifiant, coche)) Vue->viewport()->update();
}

void TBVSkinTreeControl::SetActif(int identifiant, bool actif) {
  if (Arbre.SetActif(identifiant, actif)) Vue->viewport()->update();
}

void TBVSkinTreeControl::Basculer(TNoeudOptions* n) {
  if (Arbre.Basculer(n)) Vue->viewport()->update();
}

// The x is ignored because a row spans the whole width; y is measured in the tree's viewport, not
// in the panel.
TNoeudOptions* TBVSkinTreeControl::NoeudEnXY(int, int y) const { return Vue->NoeudEnY(y); }

// Qt's selection model is the only record of the selection; null when nothing is selected.
TNoeudOptions* TBVSkinTreeControl::Selection() const {
  const QModelIndexList choisis = Vue->selectionModel()->selectedIndexes();
  return choisis.isEmpty() ? nullptr : Vue->NoeudDe(choisis.front());
}

void TBVSkinTreeControl::Selectionner(TNoeudOptions* n, bool etendre) {
  const QModelIndex i = Vue->IndexDe(n);
  if (!i.isValid()) Vue->clearSelection();
  else
    Vue->selectionModel()->setCurrentIndex(i, etendre ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
  MettreAJourFleches();
}

void TBVSkinTreeControl::AppliquerDeploiement(bool deployer) {
  // Items that are not Reductible stay open even when collapsing: with deployer false, a reducible
  // item closes and the others remain open.
  for (TNoeudOptions* n : Arbre.EnOrdre()) n->Deploye = deployer || !n->Donnees.Reductible;
  Vue->Recharger();
  Selectionner(Arbre.Premier());
  SynchroniserBarres();
}

void TBVSkinTreeControl::ToutDeployer() { AppliquerDeploiement(true); }
void TBVSkinTreeControl::ToutReduire() { AppliquerDeploiement(false); }

void TBVSkinTreeControl::MonterSelection() {
  TNoeudOptions* n = Selection();
  if (!Reordonner || !Arbre.Monter(n)) return;
  Vue->Recharger();
  // Recharger has already restored the selection; this call is what refreshes the arrows, whose
  // state depends on the item's new rank.
  Selectionner(n);
  SynchroniserBarres();
}

void TBVSkinTreeControl::DescendreSelection() {
  TNoeudOptions* n = Selection();
  if (!Reordonner || !Arbre.Descendre(n)) return;
  Vue->Recharger();
  Selectionner(n);
  SynchroniserBarres();
}

void TBVSkinTreeControl::MettreAJourFleches() {
  if (Destruction || !Vue || !FlecheBas) return;
  const TEtatFleches e = EtatFlechesArbre(Arbre, Selection(), Reordonner);
  FlecheHaut->setEnabled(e.Haut);
  FlecheBas->setEnabled(e.Bas);
}

int TBVSkinTreeControl::Indent() const { return Vue->indentation(); }

void TBVSkinTreeControl::SetIndent(int v) {
  if (v == Vue->indentation()) return;
  Vue->setIndentation(v);
  Vue->Recharger();
  SynchroniserBarres();
}

void TBVSkinTreeControl::SetEcartGauche(int v) {
  if (v == Gauche) return;
  Gauche = v;
  Positionner();
}

void TBVSkinTreeControl::SetEcartHaut(int v) {
  if (v == Haut) return;
  Haut = v;
  Positionner();
}

// Set it before adding items: AjouterNoeud reads it once per item to decide whether that item is
// reducible.
void TBVSkinTreeControl::SetAvecChoixReduction(bool v) {
  if (v == Reduction) return;
  Reduction = v;
  Vue->viewport()->update();
}

void TBVSkinTreeControl::SetAvecGlisserDeplacer(bool v) {
  if (v == Reordonner) return;
  Reordonner = v;
  MettreAJourFleches();
  SynchroniserBarres();
}

void TBVSkinTreeControl::SetAvecScrollBarHorizontal(bool v) {
  if (v == BarreHAutorisee) return;
  BarreHAutorisee = v;
  SynchroniserBarres();
}

// Turning it on takes the skin's colour at once if a skin is linked; turning it off leaves the
// current colour.
void TBVSkinTreeControl::SetTraitInsertionSkin(bool v) {
  if (v == InsertionSkin) return;
  InsertionSkin = v;
  if (v && Lien.AvecSkin()) SetCouleurTraitInsertion(Lien.GetBVSkinData()->SkinJeuxCouleurs().Foncee);
}

TColor TBVSkinTreeControl::CouleurTraitInsertion() const { return CouleurInsertion; }

void TBVSkinTreeControl::SetCouleurTraitInsertion(TColor c) {
  if (c == CouleurInsertion) return;
  // The view keeps its own copy, which its paintEvent uses, so both are set together.
  CouleurInsertion = Vue->CouleurInsertion = c;
  Vue->viewport()->update();
}

bool TBVSkinTreeControl::Enabled() const { return Vue->isEnabled(); }

// Acts on the tree alone; the panel, its bars and arrows keep their state.
void TBVSkinTreeControl::SetEnabled(bool v) { Vue->setEnabled(v); }

void TBVSkinTreeControl::SynchroniserBarres() {
  // The flag stops re-entry when setting a bar scrolls the view. FlecheBas is the last child
  // control created, so testing it turns away calls that arrive while the constructor is still
  // building.
  if (Synchronisation || Destruction || !Vue || !FlecheBas) return;
  Synchronisation = true;
  const bool avantV = !BarreV->isHidden(), avantH = !BarreH->isHidden();
  // Vertical: the rows shown from the top row on, the whole rows that fit.
  const int total = static_cast<int>(Arbre.Visibles().size()), visibles = Vue->NombreVisibles();
  // The range ends at the index of the last row: 10 rows give 0 to 9, and an empty tree gives 0 to
  // 0.
  const int maximum = std::max(0, total - 1);
  const bool necessaire = BarreVerticaleNecessaire(maximum, visibles, total);
  // With reordering the bar stays in place and is merely disabled when not needed; otherwise it is
  // hidden.
  if (Reordonner) {
    BarreV->setVisible(true);
    BarreV->setEnabled(necessaire);
  } else {
    BarreV->setEnabled(true);
    BarreV->setVisible(necessaire && !Vue->isHidden());
  }
  if (!BarreV->isHidden()) {
    BarreV->SetRange(0, maximum, std::max(1, visibles));
    BarreV->SetPosition(Vue->verticalScrollBar()->value());
  }
  // Horizontal: when allowed and the rows are wider than the tree.
  const int largeur = Vue->LargeurContenu();
  const bool h = BarreHAutorisee && !Vue->isHidden() && Vue->viewport()->width() < largeur;
  BarreH->setVisible(h);
  if (h) {
    BarreH->SetRange(0, largeur - 1, std::max(1, Vue->viewport()->width()));
    BarreH->SetPosition(Vue->horizontalScrollBar()->value());
  } else {
    // Without a bar the user could not scroll back, so the rows return to the left edge.
    Vue->horizontalScrollBar()->setValue(0);
  }
  // Released before Positionner, because a bar that appears or goes resizes the tree, whose
  // resizeEvent must be able to run this method again with the new viewport. An unchanged size
  // sends no such event.
  Synchronisation = false;
  // The frame is drawn only on sides without a bar, so a bar that appears or goes calls for a
  // repaint.
  if (avantV != !BarreV->isHidden() || avantH != !BarreH->isHidden()) update();
  Positionner();
}

void TBVSkinTreeControl::Positionner() {
  if (Destruction || !Vue || !FlecheBas) return;
  FlecheHaut->setVisible(Reordonner);
  FlecheBas->setVisible(Reordonner);
  // isHidden is asked rather than isVisible, which would answer false for every bar as long as the
  // panel itself is not on screen.
  const TDispositionArbreOptions d =
      DisposerArbreOptions(width(), height(), Gauche, Haut, Reordonner, !BarreV->isHidden(), !BarreH->isHidden(),
                           arbreOptionsBarre, arbreOptionsBarre, FlecheHaut->width(), FlecheHaut->height());
  Interieur->setGeometry(VersQRect(arbreOptionsRect(d.Interieur)));
  Vue->setGeometry(VersQRect(arbreOptionsRect(d.Arbre)));
  BarreH->setGeometry(VersQRect(arbreOptionsRect(d.BarreH)));
  BarreV->setGeometry(VersQRect(arbreOptionsRect(d.BarreV)));
  if (Reordonner) {
    FlecheHaut->setGeometry(VersQRect(arbreOptionsRect(d.FlecheHaut)));
    FlecheBas->setGeometry(VersQRect(arbreOptionsRect(d.FlecheBas)));
  }
}

void TBVSkinTreeControl::resizeEvent(QResizeEvent* e) {
  TZoKCustomPanel::resizeEvent(e);
  // Ends with Positionner, so the layout is redone as well.
  SynchroniserBarres();
}

void TBVSkinTreeControl::paintEvent(QPaintEvent*) {
  // Until a skin is linked, each paint looks for one again.
  if (!Lien.AvecSkin()) Lien.ChercherSkin();
  QPainter p(this);
  const TRect z = ZoneClient();
  p.fillRect(VersQRect(z), VersQColor(Color));
  // The frame around the client area, open on the sides where a bar is shown.
  p.setPen(VersQColor(Bord.CouleurBordure.Couleur(isActiveWindow())));
  Ligne(p, z.Left, z.Top, z.Right, z.Top);
  Ligne(p, z.Left, z.Top, z.Left, z.Bottom);
  // Right and bottom edges are exclusive, hence the -1 to draw on the last visible pixel.
  if (BarreV->isHidden()) Ligne(p, z.Right - 1, z.Top, z.Right - 1, z.Bottom);
  if (BarreH->isHidden()) Ligne(p, z.Left, z.Bottom - 1, z.Right, z.Bottom - 1);
}

}  // namespace brevanor
