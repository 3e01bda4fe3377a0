#pragma once
// The main menu form: a form that is never shown. It owns the menu model, shows it on the
// kit's menus (the start menu `MenuDebut`, the full menu `MenuCharge`, each item a QAction
// named by its component name, and the reopen popup `PopupReouvrir`), refreshes every item's
// state from the menu rules at each idle pass, runs the deferred commands one per pass, fills
// the three reopen lists and holds the handlers of the menu commands by name.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/CommandesMenus.h"
#include "app/application/menus/EtatMenusBase.h"
#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "app/windows/CommandesFichier.h"
#include "app/windows/FicheMenus.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/windows/RouvrirBases.h"

class QAction;
class QImage;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace brevanor {

class TApplicationClientServeurGraphiqueZOK;
class TBVbsSkinData;
class TFicheMenus;
class TFenetrePrincipale;
class TNetBase;
struct TListeImages;
struct TServicesShell;

// What the form reads of the application and of its current base, besides what the menu
// rules read.
class IApplicationMenus : public IEtatMenus {
 public:
  // A base is loaded in the current number; that base (nil without one).
  virtual bool BaseChargee() const = 0;
  virtual TNetBase* BaseCourante() const = 0;
  // The application's main window (nil when there is none).
  virtual TFenetrePrincipale* Fenetre() const = 0;
  // A picture of the application's picture cache (nil or empty: none).
  virtual const QImage* Image(const std::string& nom) = 0;
  // Every window registered with the application's InscrireFiche freed, its variable cleared.
  virtual void LibererFichesInscrites() = 0;
  // The program runs in debug mode; the logged user has the administrator right.
  virtual bool ModeDebug() const = 0;
  virtual bool Administrateur() const = 0;
  // The current work group is the one of that name ("ZOK").
  virtual bool EstGroupeCourant(std::string_view groupe) const = 0;
  // The list control of the current display's window has the focus.
  virtual bool ListeAffichageAFocus() const = 0;
  // The skin given to the windows of the reopen lists (nil: none).
  virtual TBVbsSkinData* SkinFenetres() const = 0;
  // What the menu commands read of the program and ask of the user, over the form (made
  // once at the form's creation; the default answers from this object and the form, with
  // subsystem slots of its own).
  virtual std::unique_ptr<IContexteCommandes> CreerContexteCommandes(TFicheMenus& fiche);
};

// What the menu rules read of the current base (`TEtatMenusSurBase`: its file, work session,
// establishments, students, teachers, periods, courses, lists and families, and the displays'
// windows), of the clipboard, of the selections and of the main window's menu; the rest is the
// application's. What a later subsystem keeps (the base's origin, the establishment's
// second-base check) answers none until it exists.
class TApplicationMenusBase : public TEtatMenusSurBase<IApplicationMenus> {
 public:
  // The clipboard is read when it changes, never at each pass.
  TApplicationMenusBase();
  ~TApplicationMenusBase() override;
  TApplicationMenusBase(const TApplicationMenusBase&) = delete;
  TApplicationMenusBase& operator=(const TApplicationMenusBase&) = delete;
  TNetBase* BaseLue() const override { return BaseCourante(); }
  std::uint8_t BaseConstruiteDepuis() const override { return 0; }
  bool EtablissementQualifie() const override { return false; }
  bool PressePapierAvecTexte() const override;
  bool BasesRecentesAffichees() const override { return true; }
  // The main window shows the start menu; without a main window, while no base is loaded.
  bool MenuDebutAffiche() const override;
  // The rows of the selection record of a display genre (the kit's selections by genre).
  std::uint32_t NombreSelectionnes(std::uint8_t genre) const override;
  // The current lists of the kit: the current genre's (and the courses') entirely selected,
  // with rows; the selected rows of the class list that are classes or class parts, of the
  // group list that are groups; the selected rooms as the relations of rooms see them.
  bool ListeCouranteToutSelectionnee() const override;
  bool ListeCoursToutSelectionnee() const override;
  bool ListeCouranteAvecLignes() const override;
  // The current list of a participant genre (2, 4, 17, 18) in the kit's selections, other than
  // the default; its selected rows; the current display's genre is one of them with its list,
  // in the councils work group.
  bool ListeParticipantsExiste(std::uint8_t genre) const override;
  bool ListeParticipantsAvecSelection(std::uint8_t genre) const override;
  bool FenetreParticipantsCourante() const override;
  // The current list's window answers.
  bool ListeSansRaccourci() const override;
  bool LigneClasseSelectionnee() const override;
  bool LignePartieSelectionnee() const override;
  bool LigneGroupeSelectionnee() const override;
  bool SalleMultipleOuSansParent() const override;
  bool SalleGeneratrice() const override;
  bool SalleDansGroupeRetablissable() const override;
  // The selected courses of the course list, the selected groups of the group list.
  bool CoursSelectionnePersonnalise() const override;
  bool GroupeSupprimableSelectionne() const override;
  // The selected rows of the current list (classes and parts, or groups) taken together.
  bool SelectionCompatiblePourCoursCommun() const override;
  // The open preferences window (none: no page shown, no collection, no page available): the
  // page it shows (the tab and its category); its categories given to it; the page of that
  // category and tab among them is available (itself and its category shown and enabled).
  TPageParametresAffichee PageParametresAffichee() const override;
  bool CollectionParametresActive() const override;
  bool PageParametresDisponible(std::string_view groupe, std::string_view onglet) const override;

 private:
  bool TextePressePapier = false;
  QMetaObject::Connection SuiviPressePapier;
};

// The course sheet and the council sheet, which the form hides and whose courses it keeps
// between work groups. Their windows are built later: they derive from this and install
// themselves on the form (`DefinirFichesCours`); the default has no sheet.
class IFichesCoursEtConseils {
 public:
  virtual ~IFichesCoursEtConseils() = default;
  // A sheet shown is hidden, after its flag that keeps it on screen is cleared.
  virtual void CacherFicheCours() {}
  virtual void CacherFicheConseils() {}
  // The courses the course sheet shows.
  virtual std::vector<std::uint32_t> CoursAffiches() const { return {}; }
  // The course sheet emptied and given these courses over the current working weeks.
  virtual void RemplirFicheCours(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The course sheet shown (when its switch is on) and refreshed.
  virtual void AfficherFicheCours() {}
  // The courses listed by the courses-of-a-resource window over the working weeks.
  virtual std::vector<std::uint32_t> CoursDeRessource() const { return {}; }
  // The course is still in the course table of the current base.
  virtual bool CoursExiste(std::uint32_t cours) const { return (void)cours, false; }
};

// The recent bases of the session values ("NombreBasesMemorisees", "Base 1" ...).
class TBasesRecentesSession : public IBasesRecentes {
 public:
  int NombreBases() const override;
  void EnregistrerNombreBases(int nombre) override;
  QString LireBaseRecente(int base) const override;
  void EcrireBaseRecente(int base, const QString& chemin) override;
};

// Shows the menu bar as the window's menu without freeing the one shown before (the main
// window swaps its two menus, which the main menu form owns).
void DefinirMenuFenetre(QMainWindow* fenetre, QMenuBar* menu);

// The idle-service part of the form (the core's service interface); the form's refresh runs
// while its flag is on.
class TServiceRafraichissementMenus;

// The form. Its creation (FormCreate) is run by the subclass's constructor.
class TFicheMenus : public QObject, public IFicheMenus, public IHoteCommandes {
 public:
  explicit TFicheMenus(std::unique_ptr<IApplicationMenus> application);
  ~TFicheMenus() override;

  // IFicheMenus
  TBVMainMenu* MenuCharge() const override;
  TBVMainMenu* MenuDebut() const override;
  TBVPopupMenu* PopupReouvrir() const override;
  // The refresh: the home screen, the rules applied and copied onto the actions, the
  // registered windows freed. Asked by the main window (after a base's load or close, inside
  // that work) it runs no deferred treatment: those wait for the idle pass.
  void RafraichirMenus() override;
  // The refresh of the loop's idle pass, then one deferred treatment.
  void RafraichirAuRepos();
  bool ExecuterGestionnaire(const std::string& gestionnaire, QObject* sender) override;
  void RemplirPopupReouvrir() override;
  bool EnregistrerBaseCourante(bool ficheGlobale) override;
  void CacherFichesCoursEtConseils() override;
  void ConserverFicheCours() override;
  void AjusterRaccourciPressePapier() override;
  bool EnDestruction() const override { return Destruction; }

  // IHoteCommandes
  bool DifererSiSaisie(const std::string& gestionnaire, const TElementMenu& element) override;
  void ViderCoursConserves() override { CoursConserves.clear(); }

  // Applies the menu rules to every item of the model.
  virtual void AppliquerReglesMenus() = 0;
  // The main window's tool buttons registered with the main interfacer under their names
  // ("SaveBtn", "PrintBtn", "BtnCourrier", "BtnEtiquette", "BtnSMS") take the state the
  // rules gave; the window lays its band out again when a button showed or hid.
  void AppliquerBoutonsOutils(const TEtatBoutonsOutils& boutons);
  // The items of the software updates refreshed.
  virtual void MettreAJourMenuAssistance() = 0;

  // OnClick of the top-level menus: an in-place entry or the selection dialog closed.
  void SortieEditionListe();
  // A reopen entry clicked: the base remembered under that rank opened.
  void RechargerBaseNumeroClick(int rang);
  // The three reopen lists rebuilt and filled.
  void RafraichirListesRouvrir();

  // The model, the handlers and the QAction of an item (nil when it has none).
  TModeleMenus& Modele() { return ModeleMenus; }
  TGestionnairesMenus& Gestionnaires() { return GestionnairesMenus; }
  QAction* Action(std::string_view nom) const;
  // The menu of an item that opens a submenu (the reopen lists among them); nil otherwise.
  QMenu* SousMenu(std::string_view nom) const;
  const std::vector<std::uint32_t>& CoursGardes() const { return CoursConserves; }
  // The sheets' windows, not owned (nil: none).
  void DefinirFichesCours(IFichesCoursEtConseils* fiches) { Fiches = fiches; }
  IFichesCoursEtConseils* FichesCours() const { return Fiches; }
  // The picture list of `MenuCharge` (each item's picture index is its action's "IndexImage").
  std::shared_ptr<const TListeImages> ListeImagesCharge() const { return ImagesCharge; }
  // What the menu commands read and ask (the Edit menu's and the other menus' handlers run
  // over it).
  IContexteCommandes& ContexteCommandes() const { return *Contexte; }
  // What the form reads of the application.
  IApplicationMenus& App() const { return *Application; }
  // The form's refresh runs at each idle pass while this is on.
  bool ServiceActif() const { return Actif; }
  // Sets the state of the model onto the actions (visibility, enabled, checked, caption,
  // shortcut); the actions of a menu follow the model's order of its items.
  void CopierEtatSurActions();

  // The selection dialog (the window of class "TFicheSelection"): shown, then hidden.
  static bool FicheSelectionVisible();
  static void CacherFicheSelection();

 protected:
  // The creation steps; run once by the subclass's constructor.
  void FormCreate();
  // The main window (once): the start menu as its menu when it has none, and the two
  // menu-opening hooks that refill the reopen lists of `Fichier1` and `FileMenu`.
  void SuivreFenetre();
  void MettreAJourListeRouvrir(TSlotsRouvrir& emplacements);
  void RemplirListeRouvrir(TSlotsRouvrir& emplacements, QMenu* menu);
  TSlotsRouvrir SlotsDebut{}, SlotsCharge{}, SlotsPopup{};

 private:
  friend class TServiceRafraichissementMenus;
  void ConstruireMenus();
  // The item's action (a sub-menu when it has sub-items), inserted before `avant` in its parent
  // (appended when nil).
  void ConstruireElement(const TElementMenu& element, TBVMainMenu& barre, QMenu* parent, QAction* avant = nullptr);
  // The actions follow the model's structure where sub-items were added or removed at run
  // time (an item that gains sub-items becomes a sub-menu, one that loses them a command).
  void SynchroniserStructure();
  void DonnerImages();
  // The language items: `CmdLangue` shown when the language can change, the item of the
  // resource module's language ticked.
  void CocherLangue();
  // The actions of each menu put in the model's order of its items.
  void SuivreOrdreModele();
  TResultatMenu ExecuterMenu(const std::string& nom, QObject* sender);
  QWidget* ElementAvecEntreeFermee();
  const TElementMenu* ElementDuGestionnaire(std::string_view gestionnaire) const;

  std::unique_ptr<IApplicationMenus> Application;
  std::unique_ptr<IContexteCommandes> Contexte;
  std::shared_ptr<TListeImages> ImagesCharge;
  TCreationMenus Creation;
  TModeleMenus ModeleMenus;
  TGestionnairesMenus GestionnairesMenus;
  QPointer<TBVMainMenu> MenuDebutBarre, MenuChargeBarre;
  QPointer<TFenetrePrincipale> FenetreSuivie;
  std::unique_ptr<TBVPopupMenu> Popup;
  std::map<std::string, QPointer<QAction>, std::less<>> Actions;
  std::map<std::string, QPointer<QMenu>, std::less<>> SousMenus;
  std::vector<std::uint32_t> CoursConserves;
  IFichesCoursEtConseils* Fiches = nullptr;
  std::unique_ptr<TServiceRafraichissementMenus> Service;
  TBasesRecentesSession BasesSession;
  bool BasesPrises = false;
  bool Actif = false;
  bool Destruction = false;
  // Set while the idle pass's refresh runs, so that it alone takes a deferred treatment.
  bool PassageAuRepos = false;
};

// The single-user form: the rules of the single-user edition and the update items.
class TFicheMenusVedaderir : public TFicheMenus {
 public:
  // Over the program's application when none is given.
  explicit TFicheMenusVedaderir(std::unique_ptr<IApplicationMenus> application = nullptr);
  void AppliquerReglesMenus() override;
  void MettreAJourMenuAssistance() override;
};

// What the form reads of the program's application (the product layer and its current base).
std::unique_ptr<IApplicationMenus> CreerApplicationMenusZOK(TApplicationClientServeurGraphiqueZOK& application);

// The main menu form as a resident form of the single-user application: made at start-up,
// freed at the end; its sheets made after it by the function given (none: no sheet), freed
// after it.
void DeclarerFicheMenus(TServicesShell& shell,
                        std::function<std::unique_ptr<IFichesCoursEtConseils>()> creerFiches = {});

}  // namespace brevanor
