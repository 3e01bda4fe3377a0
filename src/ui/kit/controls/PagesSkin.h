#pragma once
// The skinned page control: a tab strip (a QTabBar painted by the kit) over a page area framed
// with rounded corners, in the colours of the current skin; its pages (tab sheets); and the
// folding page control, which folds down to its tab strip and unfolds again with a small button.
#include <QImage>
#include <QRegion>
#include <QTabBar>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/models/PagesSkin.h"

namespace brevanor {

class TBVbsSkinPageControl;
class TBVbsSkinUpDown;
class TBVFlatBoutonImage;
class TZoKPanel;

// A page: hidden until its tab is selected; its children are aligned inside its border.
class TBVbsSkinTabSheet : public QWidget {
 public:
  // The page is added at the end of the page control's pages (none without one).
  explicit TBVbsSkinTabSheet(TBVbsSkinPageControl* pages, const QString& caption = {});
  ~TBVbsSkinTabSheet() override;

  TBVbsSkinPageControl* PageControl() const { return Pages; }
  int PageIndex() const;
  QString Caption() const { return Texte; }
  void SetCaption(const QString& c);
  bool TabVisible() const { return OngletVisible; }
  void SetTabVisible(bool v);
  int BorderWidth() const { return Bord; }
  // The larger of the value and the page control's border width + its radius x 0.3 rounded.
  void SetBorderWidth(int v);
  bool ParentColor = true;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class TBVbsSkinPageControl;
  TBVbsSkinPageControl* Pages;
  QString Texte;
  bool OngletVisible = true;
  int Bord = 0;
};

class TBVbsSkinPageControl : public TAvecLienSkin<QWidget> {
 public:
  explicit TBVbsSkinPageControl(QWidget* parent = nullptr);
  ~TBVbsSkinPageControl() override;

  // --- Pages and tabs
  int PageCount() const { return static_cast<int>(Pages.size()); }
  TBVbsSkinTabSheet* Page(int i) const;
  TBVbsSkinTabSheet* ActivePage() const;
  void SetActivePage(TBVbsSkinTabSheet* page);
  int TabIndex() const;
  // The selection; then the hot tab is cleared and the control repainted.
  virtual void SetTabIndex(int i);
  // The n-th page (from 0) whose tab is visible; nil when there are fewer.
  TBVbsSkinTabSheet* OngletVisible(int n) const;
  // TabHeight 0: the default item height (20).
  int TabHeight() const { return HauteurOngletPropre; }
  void SetTabHeight(int h);
  int HauteurOnglet() const { return HauteurOngletPropre > 0 ? HauteurOngletPropre : HauteurElementDefaut; }
  static constexpr int HauteurElementDefaut = 20;
  pagesskin::TPositionOnglets TabPosition() const { return Position; }
  void SetTabPosition(pagesskin::TPositionOnglets p);
  bool MultiLine() const { return Multiligne; }
  void SetMultiLine(bool v);
  int BVRayonCourbure() const { return Rayon; }
  void SetBVRayonCourbure(int r);
  bool BVMode() const { return ModeKit; }
  void SetBVMode(bool v);
  TBVCustomArrondi& Arrondi() const { return *Cadre; }
  const pagesskin::TCouleursPages& Couleurs() const { return CouleursCourantes; }
  int OngletChaud() const { return Chaud; }
  // The rectangles of a tab (in the control; empty for a hidden one) and of the page area.
  TRect RectangleOnglet(int i) const;
  TRect RectangleAffichage() const;
  TRect RectangleBande() const;
  QTabBar* Barre() const;
  // The first tab shown on the strip and the skinned scroll arrows (nil when none).
  int PremierOnglet() const { return Premier; }
  void SetPremierOnglet(int n);
  TBVbsSkinUpDown* FlechesDefilement() const { return Fleches; }
  QWidget* SupportFleches() const;
  QRegion RegionCadre;  // the frame's region last built

  std::function<void(QWidget* Sender)> OnChange;

  // --- Painting and skin (overridable)
  virtual void DessinerOnglet(QPainter& p, int index, const TRect& r, bool chaud, bool selectionne);
  virtual void VerifierDefilement();
  virtual void AfficherFlechesDefilement();
  virtual void MasquerFlechesDefilement();
  virtual void AppliquerSkinOnglets(TBVbsSkinData* donnees);
  virtual void AppliquerSkin(TBVbsSkinData* donnees);

  // Called by the tab strip.
  void DessinerBande(QPainter& p);
  void SetOngletChaud(int i);
  QSize TailleOnglet(int i) const;
  // A left release on the tab that was already selected when pressed.
  virtual void RelachementOngletSelectionne() {}

 protected:
  // A change of page from the strip (a click, the keyboard) or from code.
  virtual void ChangementPage(int index);
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void Disposer();

 private:
  friend class TBVbsSkinTabSheet;
  void InsererPage(TBVbsSkinTabSheet* page);
  void RetirerPage(TBVbsSkinTabSheet* page);
  void MontrerPageCourante();
  QFont PoliceOnglet(bool gras) const;
  std::vector<TBVbsSkinTabSheet*> Pages;
  QTabBar* Bande = nullptr;
  TZoKPanel* Support = nullptr;
  TBVbsSkinUpDown* Fleches = nullptr;
  std::unique_ptr<TBVCustomArrondi> Cadre;
  pagesskin::TCouleursPages CouleursCourantes;
  pagesskin::TPositionOnglets Position = pagesskin::TPositionOnglets::Haut;
  int HauteurOngletPropre = 0, Rayon = 7, Chaud = -1, Premier = 0;
  bool ModeKit = true, Multiligne = false, SansChangement = false;
};

// A page control that folds down to its tab strip and unfolds again with its button.
class TBVbsSkinPageControlPopup : public TBVbsSkinPageControl {
 public:
  explicit TBVbsSkinPageControlPopup(QWidget* parent = nullptr);

  TBVFlatBoutonImage* Bouton() const { return BoutonDeploiement; }
  bool Deploye() const { return EstDeploye; }
  // Sets the state and the button's pressed state, and shows or hides every control of every
  // page whose tab is visible.
  void Deployer(bool v);
  int HauteurDeployee() const { return HauteurDepliee; }
  // The unfolded height (at least the folded one); the control takes it when unfolded.
  void SetHauteurDeployee(int h);
  // The unfolded height when unfolded, else the tab height + 2 x the radius + 5.
  int HauteurNecessaire() const;
  // Enables the button as the active page is enabled.
  void ActiverBouton();
  // The owner's own picture for the button (kept through skin changes).
  void SetImageBouton(const QImage& image);
  // The end of the loading: the button takes "DeployerPourListe" unless the owner gave one, then
  // the control folds.
  void FinChargement();
  std::function<void(QWidget* Sender)> SurDeploiement;

  void VerifierDefilement() override;
  void AppliquerSkin(TBVbsSkinData* donnees) override;
  void RelachementOngletSelectionne() override;

 protected:
  void ChangementPage(int index) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Basculer(pagesskin::TGesteDeploiement geste);
  void DonnerImage();
  TBVFlatBoutonImage* BoutonDeploiement = nullptr;
  bool EstDeploye = true;
  int HauteurDepliee = 0;
  bool ImagePersonnelle = false;
  QImage ImageBouton;
};

}  // namespace brevanor
