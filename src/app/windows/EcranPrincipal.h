#pragma once
// The program's main window: the tool bar of picture buttons, the strip of work groups, the
// strip of tabs and displays of the current work group, the client area hosting the current
// display with the period bar, and the home screen while no base is open. The single-user
// form opens bases through the routines of the base and accepts a base file dropped on it.
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/FenetrePrincipale.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QToolBar;
class QWidget;

namespace brevanor {

class TBVControleCollectionAffichage;
class TBVControleOngletsEtAffichages;
class TBVFlatBoutonImage;
class TBVSkinPanel;
class TBVSkinPanelArrondi;
class TBVbsSkinButton;
class TGroupeDeTravail;
class TObjetAffichage;
class TZoKPanel;
class TFicheLogo;
class TCibleChoixPeriodes;
class TPeriodesEcranPrincipal;
struct TServicesShell;

class TEcranPrincipal : public TFenetrePrincipale {
 public:
  // Heights of the navigation band's rows and of the period bar.
  static constexpr int HauteurBandeau = 65, HauteurRangee = 25, HauteurPeriodes = 50;

  explicit TEcranPrincipal(QWidget* owner = nullptr);
  // Stops accepting drops, detaches the period bar and the strips from the work groups and
  // keeps the window's placement.
  ~TEcranPrincipal() override;

  // The controls, in their nesting.
  QLabel* LabelTestPolice = nullptr;
  QWidget* PanelFocus = nullptr;
  QToolBar* BarreNavigation = nullptr;  // holds the navigation band under the main menu
  TZoKPanel* PanelCommandeNavigation = nullptr;
  TZoKPanel* PanelCommandesGroupesDeTravail = nullptr;
  // The tool buttons keep their own enabled states when the window is enabled again.
  QWidget* PanelCommandes = nullptr;
  TBVControleCollectionAffichage* BVControleGroupesDeTravail = nullptr;
  TBVControleOngletsEtAffichages* BVControleOngletsEtAffichages = nullptr;
  TZoKPanel* PanelZoneClient = nullptr;
  TBVSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TBVSkinPanel* PanelChoixPeriodes = nullptr;
  TBVChoixPeriodes* ChoixPeriodesBarre = nullptr;  // "ChoixPeriodes"
  TBVFlatBoutonImage *OpenBtn = nullptr, *ReouvreBtn = nullptr, *RechercheBtn = nullptr, *SaveBtn = nullptr,
                     *PrintBtn = nullptr, *BtnCourrier = nullptr, *BtnEtiquette = nullptr, *BtnSMS = nullptr;
  TBVbsSkinButton* BtnModeFonctionnement = nullptr;

  void MettreAJourTitre() override;
  void TraiterInactivite() override;
  int EtatMenus() override;
  void ActiverMenus() override;
  void ChangerPeriode(TBVChoixPeriodes* choix, bool disposer, bool rafraichir) override;
  TBVChoixPeriodes* ChoixPeriodes() const override { return ChoixPeriodesBarre; }
  void AvantFermetureBase() override;
  bool EnregistrerBaseCourante(bool ficheGlobale) override;
  void CacherAccueil() override;
  void AfficherAccueil() override;
  void OublierAccueil() override;
  void DonnerFocus() override;
  void RafraichirGroupesDeTravail() override;
  void ActualiserEtat() override;
  void SuivreFonctionnalites() override;
  void SurEtatChargementBase() override;
  // One-time setup of the controls (run by the two-phase construction).
  virtual void InitialiserInterface();

  // The home screen while it lives (nil before the first need).
  TFicheLogo* Accueil() const;
  // The main menu the window shows now (nil: none).
  QMenuBar* MenuCourant() const { return qobject_cast<QMenuBar*>(menuWidget()); }

  // The handlers.
  void FormShow();
  [[nodiscard]] bool FormCloseQuery();
  void FormClose();
  void OpenBtnClick();
  void ReouvreBtnClick();
  void RechercheBtnClick();
  void SaveBtnClick();
  void CmdImpressionContexteClick();
  void BtnCourrierClick();
  void BtnEtiquetteClick();
  void BtnSMSClick();
  void BtnModeFonctionnementClick();
  void BVControleGroupesDeTravailQueryPageActivate(TObjetAffichage* objet, bool& activer);
  void BVControleGroupesDeTravailPageActivate(TObjetAffichage* objet);
  void BVControleOngletsEtAffichagesAffichageActivate(TObjetAffichage* affichage);
  void PanelZoneClientResize();
  // The items of the session-period and family popups (their tags: the position, the rank).
  void MenuPeriodeSessionClick(QAction* item);
  void MenuFamilleClick(QAction* item);
  // The period bar's model (nil without an application).
  TPeriodesEcranPrincipal* Periodes() const { return ModelePeriodes.get(); }

  // Where the reopen popup drops: the lower left corner of OpenBtn, on the screen.
  QPoint PointPopupReouvrir() const;

  // Makes a window of the class in its two phases (the object, then InitialiserInterface).
  template <class T>
  static T* Creer(QWidget* owner = nullptr) {
    T* fenetre = new T(owner);
    fenetre->InitialiserInterface();
    return fenetre;
  }

 protected:
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Shows the main menu (the one shown before hidden, not freed: the main menu form owns both).
  void DefinirMenu(QMenuBar* menu);

 private:
  TBVFlatBoutonImage* CreerBouton(const char* nom, int gauche, int largeur);
  void ExecuterCommandeMenu(const char* gestionnaire, QObject* sender);
  void RestaurerAffichage();
  void MettreAJourGroupes();
  void Disposer();

  QPointer<TFicheLogo> FicheAccueil;
  std::unique_ptr<TCibleChoixPeriodes> CiblePeriodes;
  std::unique_ptr<TPeriodesEcranPrincipal> ModelePeriodes;
  bool Montree = false;
  bool CurseursTenus = false;
};

// The single-user form: the access mode normal and the daily-life mode on at setup, the
// working-mode button hidden, a base file dropped on it opened; bases open through the
// routines of the base; the automatic export follows the saves and the closes.
class TEcranPrincipalVedaderir : public TEcranPrincipal {
 public:
  using TEcranPrincipal::TEcranPrincipal;
  void InitialiserInterface() override;
  bool OuvrirBase(const std::string& nom, bool enregistrerApres) override;
  void ApresEnregistrement() override;
  void AvantFermetureBase() override;
  void ActualiserEtat() override;
  // The files dropped: exactly one existing file is opened; false when nothing was opened.
  bool FichiersDeposes(const std::vector<std::string>& fichiers);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

// The class name under which the framework makes the program's main window.
inline constexpr const char* ClasseEcranPrincipal = "TEcranPrincipalVedaderir";
// Registers that class with the kit and fills the shell's slots of the main window (made as
// the first resident form, its idle work, its hiding, and the base named among the program's
// arguments opened at the end of the start-up).
void InstallerEcranPrincipal(TServicesShell& shell, std::vector<std::string> arguments);

// The base named on the program's command line opened in the main window (none named: nothing).
bool OuvrirBaseLigneDeCommande(const std::vector<std::string>& arguments);

}  // namespace brevanor
