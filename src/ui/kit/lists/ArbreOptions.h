#pragma once
// The skinned option tree: a panel (TBVSkinTreeControl) holding a tree view painted by the kit
// (TBVSkinTreeControlFixe over QTreeView) whose items are check boxes, radio buttons or
// headings drawn with the skin's pictures, a skinned frame, two skinned scroll bars and the two
// arrow buttons that reorder the items sharing an order object (also by dragging). What the
// tree decides is in ui/kit/models/ArbreOptions.h.
#include <QImage>
#include <QTreeView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/models/ArbreOptions.h"

namespace brevanor {

class TBVSkinTreeControl;
class TBVbsSkinScrollBar;
class TBVFlatBoutonImage;
class TModeleArbreOptions;

using TMouseUpArbreEvent = std::function<void(QWidget* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                              int X, int Y)>;

// The inner tree: read-only, no lines, root lines nor buttons, no frame nor bars of its own; it
// draws each item itself and handles the mouse and the keys of the option tree.
class TBVSkinTreeControlFixe : public QTreeView {
 public:
  TBVSkinTreeControlFixe(TBVSkinTreeControl* panneau, QWidget* parent);
  ~TBVSkinTreeControlFixe() override;

  TBVSkinTreeControl* Panneau() const { return PanneauArbre; }
  // The item on the row at y (tree coordinates), nil below the last row.
  TNoeudOptions* NoeudEnY(int y) const;
  // The row of an item (empty when hidden or scrolled away).
  TRect RectangleNoeud(const TNoeudOptions* n) const;
  QModelIndex IndexDe(const TNoeudOptions* n) const;
  TNoeudOptions* NoeudDe(const QModelIndex& i) const;
  // Rebuilds the rows from the item tree, each expanded as its item says, the selection kept; a
  // change that frees items is given as changement (the selection is then dropped).
  void Recharger(const std::function<void()>& changement = {});
  // The width of the widest row shown.
  int LargeurContenu() const;
  QFont PoliceNoeud(const TNoeudOptions& n) const;
  int HauteurLigne() const;
  // Whole rows shown.
  int NombreVisibles() const;

  // What the tree keeps during gestures.
  TNoeudOptions* NoeudPresse = nullptr;    // pressed on its check zone
  TNoeudOptions* NoeudSaisi = nullptr;     // grabbed for a drag
  TNoeudOptions* NoeudSurvole = nullptr;   // its expand zone under the mouse
  TNoeudOptions* NoeudInsertion = nullptr; // under the insertion line
  bool InsertionAuDessus = false;
  bool Glissement = false;
  TColor CouleurInsertion = clHighlight;
  // The insertion line now drawn (empty: none).
  TRect LigneInsertion() const;

 protected:
  void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  TZoneNoeud ZoneEn(const TNoeudOptions* n, int x) const;
  void AjusterLargeur();
  void GlisserVers(const QPoint& p);
  void Deposer();
  TBVSkinTreeControl* PanneauArbre;
  std::unique_ptr<TModeleArbreOptions> Modele;
  QPoint PointAppui;
  bool Touche = false;  // Space or Enter down on the item
};

class TBVSkinTreeControl : public TZoKCustomPanel, public TSkinnableParLien {
 public:
  explicit TBVSkinTreeControl(QWidget* parent = nullptr);
  ~TBVSkinTreeControl() override;

  // Adds an item (collapsible only with AvecChoixReduction), sorts the tree, selects the first
  // item, then expands or collapses everything; answers the item.
  TNoeudOptions* AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                              TOrdresNodeTreeControl* ordres, int identifiant, const std::string& texte, bool coche);
  TNoeudOptions* AjouterTitre(TNoeudOptions* parent, const std::string& texte, int ordre = -1,
                              TOrdresNodeTreeControl* ordres = nullptr);
  void Vider();
  void GetIdentifiants(std::vector<int>& identifiants) const { identifiants = Arbre.Identifiants(); }
  bool EstCoche(int identifiant) const { return Arbre.EstCoche(identifiant); }
  bool EstActif(int identifiant) const { return Arbre.EstActif(identifiant); }
  void SetCoche(int identifiant, bool coche);
  void SetActif(int identifiant, bool actif);
  // The item at a point of the tree, the first item, the selection (which updates the arrows).
  TNoeudOptions* NoeudEnXY(int x, int y) const;
  TNoeudOptions* PremierNoeud() const { return Arbre.Premier(); }
  TNoeudOptions* Selection() const;
  void Selectionner(TNoeudOptions* n, bool etendre = false);
  void ToutDeployer();
  void ToutReduire();
  void MonterSelection();
  void DescendreSelection();
  // The user's toggle of an item, then the repaint.
  void Basculer(TNoeudOptions* n);
  const TArbreOptions& Noeuds() const { return Arbre; }
  TArbreOptions& Noeuds() { return Arbre; }

  int Indent() const;
  void SetIndent(int v);
  int EcartGauche() const { return Gauche; }
  void SetEcartGauche(int v);
  int EcartHaut() const { return Haut; }
  void SetEcartHaut(int v);
  bool AvecChoixReduction() const { return Reduction; }
  void SetAvecChoixReduction(bool v);
  bool AvecGlisserDeplacer() const { return Reordonner; }
  void SetAvecGlisserDeplacer(bool v);
  bool AvecScrollBarHorizontal() const { return BarreHAutorisee; }
  void SetAvecScrollBarHorizontal(bool v);
  bool ToutDeploye = true;
  bool TraitInsertionSkin() const { return InsertionSkin; }
  void SetTraitInsertionSkin(bool v);
  TColor CouleurTraitInsertion() const;
  void SetCouleurTraitInsertion(TColor c);
  // Enabled is the tree's.
  bool Enabled() const;
  void SetEnabled(bool v);
  TMouseUpArbreEvent OnMouseUp;

  // The children (owned by the panel through Qt).
  TBVSkinTreeControlFixe* TreeControl() const { return Vue; }
  TZoKPanel* PanelTreeControl() const { return Interieur; }
  TBVbsSkinScrollBar* FVScroll() const { return BarreV; }
  TBVbsSkinScrollBar* FHScroll() const { return BarreH; }
  TBVFlatBoutonImage* BoutonMonter() const { return FlecheHaut; }
  TBVFlatBoutonImage* BoutonDescendre() const { return FlecheBas; }
  TBVCustomArrondi& Bordure() { return Bord; }
  // The pictures by name, as loaded and recoloured.
  const QImage& ImageNoeud(const std::string& nom) const;
  const QImage& ImageDeploiement(const std::string& nom) const;

  void AppliquerSkin(TBVbsSkinData* donnees);
  // The bars from the tree (not while re-entered), then the layout.
  void SynchroniserBarres();
  void Positionner();
  void MettreAJourFleches();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ChargerImages(const TJeuxCouleurs* jeu);
  void AppliquerDeploiement(bool deployer);
  TArbreOptions Arbre;
  TBVSkinTreeControlFixe* Vue = nullptr;
  TZoKPanel* Interieur = nullptr;
  TBVbsSkinScrollBar* BarreV = nullptr;
  TBVbsSkinScrollBar* BarreH = nullptr;
  TBVFlatBoutonImage* FlecheHaut = nullptr;
  TBVFlatBoutonImage* FlecheBas = nullptr;
  TBVCustomArrondi Bord;
  std::vector<std::pair<std::string, QImage>> ImagesNoeud, ImagesEtat;
  int Gauche = 1, Haut = 0;
  bool Reduction = false, Reordonner = false, BarreHAutorisee = false, InsertionSkin = true;
  TColor CouleurInsertion = clHighlight;
  bool Synchronisation = false, Destruction = false;
};

}  // namespace brevanor
