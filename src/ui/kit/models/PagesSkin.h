#pragma once
// What the skinned page control decides without a window: its colours from a colour set, the
// fill and text of a tab by its state, the shape of a tab (its top-right corner rounded), the
// tab strip and the page area by tab position, the tabs' layout along the strip and the tabs
// scrolled out of view, the tab under a point, the N-th visible tab, the border of a sheet, the
// folded height of the folding page control and what toggles its folding.
#include <cstdint>
#include <vector>

#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::pagesskin {

using TZone = periodes::TZone;

// The colours of the control: the background (colour 1 of the skin's colour set), the normal
// tab and the disabled-selected text (colour 4), the selected tab, the frame and the disabled
// text (colour 6); the system's before any skin.
struct TCouleursPages {
  bool Skin = false;
  TColor Fond = clBtnFace, Onglet = clBtnFace, Selection = clBtnShadow;
  // The tab texts: normal, hot, selected, selected while the control has the focus.
  TColor Texte = clWindowText, TexteChaud = 0x800000, TexteSelection = clWindowText, TexteFocus = clWindowText;
  friend bool operator==(const TCouleursPages&, const TCouleursPages&) = default;
};
TCouleursPages CouleursPages(const TJeuxCouleurs* jeu);

struct TEtatOnglet {
  bool Chaud = false, Selectionne = false, Focalise = false;
  bool Actif = true;  // the control and the tab's sheet are enabled
};
// The fill of a tab's shape, and whether a focus rectangle is drawn over it.
struct TRemplissageOnglet {
  TColor Couleur = 0;
  bool Focus = false;
  friend bool operator==(const TRemplissageOnglet&, const TRemplissageOnglet&) = default;
};
TRemplissageOnglet RemplissageOnglet(const TEtatOnglet& etat, const TCouleursPages& c);
struct TTexteOnglet {
  TColor Couleur = 0;
  bool Gras = false;
  friend bool operator==(const TTexteOnglet&, const TTexteOnglet&) = default;
};
TTexteOnglet TexteOnglet(const TEtatOnglet& etat, const TCouleursPages& c);
// The focus rectangle of a w x h tab with radius r: from (2, 2) to (w - r, h - 2).
TZone RectangleFocusOnglet(int largeur, int hauteur, int rayon);

// The shape of a w x h tab: a rectangle up to w - r, a circle of diameter 2r in the top-right
// corner and the strip under it (the radius kept within half the tab's sides).
struct TFormeOnglet {
  TZone Rectangle, Cercle, Bande;
};
TFormeOnglet FormeOnglet(int largeur, int hauteur, int rayon);
// Whether a pixel of the tab lies in its shape.
bool DansFormeOnglet(const TFormeOnglet& f, int x, int y);

enum class TPositionOnglets : std::uint8_t { Haut, Bas, Gauche, Droite };
// The page area of a w x h control whose strip is hauteurOnglet thick: the control less the
// strip and 2 pixels.
TZone ZoneAffichage(TPositionOnglets position, int largeur, int hauteur, int hauteurOnglet);
// The strip: the control outside the page area enlarged by 2.
TZone ZoneBande(TPositionOnglets position, int largeur, int hauteur, const TZone& affichage);
// Width of a tab along the strip for a text of that width: the text, 8 pixels each side and
// the radius.
int LargeurOnglet(int largeurTexte, int rayon);

// The tabs laid along a strip of that length from the first shown tab: the offset of each tab
// (-1 for a hidden tab or one before the first shown), and how many shown tabs must scroll out
// of view (0 when all fit or the strip is multi-line, where nothing scrolls).
struct TDispositionOnglets {
  std::vector<int> Positions;
  int Caches = 0;
};
TDispositionOnglets DisposerOnglets(const std::vector<int>& largeurs, const std::vector<bool>& visibles, int premier,
                                    int longueur);
// The index of the tab whose rectangle holds the point; -1 when none.
int OngletEnPoint(const std::vector<TZone>& rectangles, int x, int y);
// The index of the n-th tab (from 0) whose tab is visible; -1 when there are fewer.
int OngletVisible(const std::vector<bool>& visibles, int n);

// A sheet's border: the larger of the value and the page control's border width + its radius
// x 0.3 rounded (the value alone when the page control has no rounded frame).
int BordureFeuille(int valeur, bool avecArrondi, unsigned largeurBordure, int rayon);

// The height the folding page control needs: unfolded, its unfolded height; folded, the tab
// height + 2 x the radius + 5.
int HauteurNecessaire(bool deploye, int hauteurDeployee, int hauteurOnglet, int rayon);
// What may toggle the folding: the button's click; a change of page and a left release on the
// selected tab toggle it only while folded.
enum class TGesteDeploiement : std::uint8_t { ClicBouton, ChangementPage, RelachementOngletSelectionne };
bool BasculeDeploiement(TGesteDeploiement geste, bool deploye);

}  // namespace brevanor::pagesskin
