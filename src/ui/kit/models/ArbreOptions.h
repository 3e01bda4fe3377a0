#pragma once
// What the skinned option tree decides without a window: the order objects and their moves
// (TOrdresNodeTreeControl, Deplacer), the item data (TBVSkinDataNoeud), the item tree as values
// (check boxes, radio buttons and headings; a child usable only while its parent is checked;
// radio exclusion; the at-least-one rule; toggling; sorting by order), the hit zones and the
// layout of a row, the pictures an item shows, the drag target, the arrow buttons' state, the
// need of the vertical bar and the layout of the panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

// A count of order keys in display order, -1 meaning an empty slot. The print dialogs derive
// from it.
class TOrdresNodeTreeControl {
 public:
  explicit TOrdresNodeTreeControl(int nombre = 0);
  virtual ~TOrdresNodeTreeControl() = default;

  int Nombre() const { return static_cast<int>(Ordres.size()); }
  // Every entry back to -1.
  void Reinitialiser();
  // Takes the other's count and entries.
  void Copier(const TOrdresNodeTreeControl& autre);
  void GetOrdres(std::vector<int>& ordres) const { ordres = Ordres; }
  // Entry i (0-based); outside the count they raise the range error.
  int GetOrdre(int i) const;
  void SetOrdre(int i, int cle);
  // The position of a key, -1 when absent.
  int IndiceDe(int cle) const;
  // Moves key a just before key b (avant) or just after it, the entries in between shifting by
  // one; false and no change when a key is absent, a = b, or a already stands there.
  [[nodiscard]] bool Deplacer(int a, int b, bool avant);

 private:
  std::vector<int> Ordres;
};

enum TGenreNoeudOptions : int { gnAuMoinsUne = 0, gnCase = 1, gnRadio = 2, gnTitre = 3 };

// The default colour of a disabled item's text (the system's grey text).
inline constexpr TColor CouleurTexteInactifNoeud = 0x6D6D6D;

class TNoeudOptions;

// The data of one item, held by the item and freed with it.
struct TBVSkinDataNoeud {
  TNoeudOptions* Parent = nullptr;           // none for a root
  TOrdresNodeTreeControl* Ordres = nullptr;  // the order the item is sorted by (not owned)
  int Ordre = -1;                            // its key there, -1 for none
  int Genre = gnCase;
  int Identifiant = -1;  // -1 for headings
  bool Reductible = true;
  std::vector<TNoeudOptions*> Enfants;  // in order of addition (not owned)
  std::string NomPolice = "Arial";
  int StylePolice = 0;
  bool Coche = false;
  bool Actif = true;
  TColor CouleurActif = 0x000000, CouleurInactif = CouleurTexteInactifNoeud;
};

// One item of the tree: its text, its data, whether it is expanded and its children in display
// order.
class TNoeudOptions {
 public:
  std::string Texte;
  TBVSkinDataNoeud Donnees;
  bool Deploye = true;
  std::vector<TNoeudOptions*> Fils;  // display order (not owned)

  TNoeudOptions* Parent() const { return Donnees.Parent; }
  // 1 for a root.
  int Niveau() const;
  bool EstTitre() const { return Donnees.Genre == gnTitre; }
  // The item has a key in an order object.
  bool AvecOrdre() const { return Donnees.Ordres && Donnees.Ordre != -1; }
  bool EstAncetreDe(const TNoeudOptions* n) const;
  // The text colour: enabled or disabled.
  TColor CouleurTexte() const { return Donnees.Actif ? Donnees.CouleurActif : Donnees.CouleurInactif; }
};

// The item tree. It owns its items.
class TArbreOptions {
 public:
  TArbreOptions();
  ~TArbreOptions();
  TArbreOptions(const TArbreOptions&) = delete;
  TArbreOptions& operator=(const TArbreOptions&) = delete;

  // Adds an item as the last child of parent (or a root), registers it among the parent's
  // children, computes its enabled state and sorts the whole tree.
  TNoeudOptions* Ajouter(TNoeudOptions* parent, int genre, bool reductible, int ordre, TOrdresNodeTreeControl* ordres,
                         int identifiant, const std::string& texte, bool coche);
  void Vider();
  bool EstVide() const { return Noeuds.empty(); }
  // The roots in display order.
  const std::vector<TNoeudOptions*>& Racines() const { return RacinesAffichees; }
  // The siblings of an item in display order (the item among them).
  const std::vector<TNoeudOptions*>& FreresAffiches(const TNoeudOptions* n) const;
  // Every item in tree order (each item before its children, siblings in display order).
  std::vector<TNoeudOptions*> EnOrdre() const;
  // Only the items shown: the children of collapsed items left out.
  std::vector<TNoeudOptions*> Visibles() const;
  TNoeudOptions* Premier() const { return RacinesAffichees.empty() ? nullptr : RacinesAffichees.front(); }
  // The identifiers of every item that is not a heading, in tree order.
  std::vector<int> Identifiants() const;
  TNoeudOptions* ParIdentifiant(int identifiant) const;
  bool EstCoche(int identifiant) const;
  bool EstActif(int identifiant) const;
  // Kind 0 follows the at-least-one rule, kind 1 takes the value, kind 2 becomes the checked
  // radio when the value is true; then the states below it are recomputed. False when no item
  // has that identifier.
  bool SetCoche(int identifiant, bool coche);
  // Kind 1 takes the value; kind 0 only when its parent is enabled and checked (a root always);
  // then as SetCoche.
  bool SetActif(int identifiant, bool actif);
  // The user's toggle of an item; false (nothing changes) for a disabled item or a heading.
  bool Basculer(TNoeudOptions* n);
  // Recomputes an item's enabled state, then its children's, recursively, in order of addition.
  static void MettreAJourActivation(TNoeudOptions* n);
  // Only the states below the item.
  static void RecalculerSousArbre(TNoeudOptions* n);

  // Sorting by order (stable: an item without a found key stays where it is).
  void Trier();
  // Sorts the siblings of an item again (the whole tree for roots).
  void TrierFreres(TNoeudOptions* n);
  // Moves the grabbed item before (after) the target through its order; when it moved, the
  // siblings are sorted again. False when nothing moved.
  bool Deposer(TNoeudOptions* saisi, TNoeudOptions* cible, bool avant);
  // The arrow buttons: before the nearest previous sibling, after the nearest next one, that
  // has a key in an order.
  bool Monter(TNoeudOptions* n);
  bool Descendre(TNoeudOptions* n);

 private:
  std::vector<TNoeudOptions*>& Freres(const TNoeudOptions* n);
  std::vector<std::unique_ptr<TNoeudOptions>> Noeuds;
  std::vector<TNoeudOptions*> RacinesAffichees, RacinesAjout;
};

// True when a comes before b: both have a found key in the same order object and a's position
// is smaller.
bool NoeudAvant(const TNoeudOptions* a, const TNoeudOptions* b);
// A stable sort by NoeudAvant: an item without a found key stops the items that move past it.
void TrierParOrdre(std::vector<TNoeudOptions*>& noeuds);

// --- Rows ----------------------------------------------------------------------------------

enum class TZoneNoeud { Indentation, Deploiement, Glisser, Coche };
// The zone of a row at x for an item at level niveau (1 for roots), indent pixels a level.
TZoneNoeud ZoneNoeudEnX(int x, int niveau, int indent, bool imagesDeploiement, bool avecFils, bool titre,
                        bool reordonner);

struct TDispositionLigneNoeud {
  int XEtat = -1;   // the expand picture (9 x 16), -1 without expand pictures
  int XImage = 0;   // the item picture (11 x 11)
  int XTexte = 0;   // the text's left
};
TDispositionLigneNoeud DisposerLigneNoeud(int niveau, int indent, bool imagesDeploiement);
inline constexpr int LargeurImageNoeud = 11, HauteurImageNoeud = 11;
inline constexpr int LargeurImageEtat = 9, HauteurImageEtat = 16;

// The item pictures, in the order of the tree's image list, and the expand pictures (slot 0
// left empty).
const std::vector<std::string>& NomsImagesNoeud();
const std::vector<std::string>& NomsImagesDeploiement();
// The picture of an item by kind and state (pressed while the button is down on its check zone).
std::string NomImageNoeud(const TNoeudOptions& n, bool enfonce);
// The expand picture of an item (hovered: its expand zone under the mouse).
std::string NomImageDeploiement(const TNoeudOptions& n, bool survole);

// --- Reordering ----------------------------------------------------------------------------

// The target under the mouse: climbs from the item under it to the first one with the grabbed
// item's parent; nil when none.
TNoeudOptions* CibleGlisser(const TNoeudOptions* saisi, TNoeudOptions* sousSouris);
// Accepted when the grabbed item is not the target, its ancestor or descendant, and both have
// keys in the same order object, different keys.
bool CibleAcceptee(const TNoeudOptions* saisi, const TNoeudOptions* cible);

struct TEtatFleches {
  bool Haut = false, Bas = false;
};
// Both disabled; with reordering on and a selected item with a key in an order, "up" when its
// previous sibling uses the same order object, "down" when its next sibling does.
TEtatFleches EtatFlechesArbre(const TArbreOptions& arbre, const TNoeudOptions* selection, bool reordonner);

// --- Bars and panel ------------------------------------------------------------------------

// The vertical bar is needed when the maximum is positive, at least the visible count and
// below the total count.
bool BarreVerticaleNecessaire(int maximum, int visibles, int total);

struct TRectArbre {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Largeur() const { return Right - Left; }
  int Hauteur() const { return Bottom - Top; }
  bool operator==(const TRectArbre&) const = default;
};
struct TDispositionArbreOptions {
  TRectArbre Interieur, Arbre, BarreV, BarreH, FlecheHaut, FlecheBas;
};
// The layout of a W x H panel: the inner panel at (1, 1), the tree inside it from the offsets,
// the horizontal bar under it, the arrows (when shown) at the top of the right column, the
// vertical bar under them.
TDispositionArbreOptions DisposerArbreOptions(int largeur, int hauteur, int ecartGauche, int ecartHaut, bool fleches,
                                              bool barreV, bool barreH, int largeurBarreV, int hauteurBarreH,
                                              int largeurFleche, int hauteurFleche);

}  // namespace brevanor
