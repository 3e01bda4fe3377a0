// The program's main window and its single-user form.
#include "app/windows/EcranPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <utility>
#include <memory>
#include <vector>

#include "app/application/DispositionsFenetres.h"
#include "app/application/InstanceApplication.h"
#include "app/application/LigneCommande.h"
#include "app/application/PeriodesEcranPrincipal.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/Accueil.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/CadreQt.h"
#include "app/windows/ChoixPeriodesEcranPrincipal.h"
#include "app/windows/FicheMenus.h"
#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "netbase/PlacementFenetre.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/Activation.h"
#include "core/objects/Traduction.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/kit/windows/PlacementEcran.h"


namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_QuitterUsageExclusif{"EcranPrincipal_RS_QuitterUsageExclusif",
                                                     "Quitter le mode \"Usage exclusif\""};

// The result is null when there is no application yet and also when it is of another class. The
// application is looked up at each call rather than kept, and the helpers below pass the null on
// as "nothing there".
TApplicationVedaderirZOK* ecranApplication() {
  return dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante());
}

TGroupesDeTravailZOK* ecranGroupes() {
  TApplicationVedaderirZOK* application = ecranApplication();
  return application != nullptr ? application->GroupesDeTravail() : nullptr;
}

// Base numbers start at 0, so 0 counts as loaded and a negative number means no base.
bool ecranBaseChargee() {
  TApplicationVedaderirZOK* application = ecranApplication();
  return application != nullptr && application->NumeroBasePrincipale() >= 0;
}

// The feature test is a hook that may be unset; a feature then reads as off.
bool ecranFonctionnalite(std::string_view cle) {
  TApplicationVedaderirZOK* application = ecranApplication();
  return application != nullptr && application->FonctionnalitesBase && application->FonctionnalitesBase(cle);
}

TCompositionAffichageClientZOK* ecranComposition() {
  TGroupesDeTravailZOK* groupes = ecranGroupes();
  return groupes != nullptr ? groupes->CompositionClient() : nullptr;
}

TPreferencesUtilisateur* ecranPreferences() {
  TApplicationVedaderirZOK* application = ecranApplication();
  auto* p = application != nullptr ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                                   : nullptr;
  // A non-null p implies a non-null application, which makes this second use of the pointer valid.
  // The preferences are those of the current base and remain the property of the user parameters.
  return p != nullptr ? &p->Preferences(application->NumeroBaseCourante()) : nullptr;
}

// The display message (1025) carries the keys of the display: the object may be gone when
// the message is handled.
class TEvenementAffichage : public QEvent {
 public:
  explicit TEvenementAffichage(std::string cle) : QEvent(EvenementMessage1025), Cle(std::move(cle)) {}
  std::string Cle;  // empty: no display
};

// The destructor saves the placement with this list and FormShow restores it with the same one;
// the two calls have to agree for the saved placement to be found.
const std::vector<std::string> SousClesPlacement{};

}  // namespace

// --- TEcranPrincipal

TEcranPrincipal::TEcranPrincipal(QWidget* owner) : TFenetrePrincipale(owner) {
  // The sizes given in this constructor are starting values: ActualiserEtat lays out the band and
  // PanelZoneClientResize the display host. The widgets are given Qt parents under this window, so
  // Qt deletes them with it.
  setObjectName("EcranPrincipal");
  // The client area is the window's central widget (the home screen fills it); above it, under
  // the state's main menu, the navigation band in a fixed bar of the window.
  PanelZoneClient = new TZoKPanel(this);
  PanelZoneClient->setObjectName("PanelZoneClient");
  PanelZoneClient->SetBevelOuter(bvNone);
  setCentralWidget(PanelZoneClient);
  BarreNavigation = new QToolBar(this);
  BarreNavigation->setObjectName("BarreNavigation");
  BarreNavigation->setMovable(false);
  BarreNavigation->setFloatable(false);
  // PreventContextMenu keeps a right click on the bar from reaching the main window, whose
  // standard menu would let the user hide the bar.
  BarreNavigation->setContextMenuPolicy(Qt::PreventContextMenu);
  BarreNavigation->setContentsMargins(0, 0, 0, 0);
  BarreNavigation->setStyleSheet("QToolBar { border: 0px; padding: 0px; spacing: 0px; }");
  BarreNavigation->layout()->setContentsMargins(0, 0, 0, 0);
  addToolBar(Qt::TopToolBarArea, BarreNavigation);

  LabelTestPolice = new QLabel(PanelZoneClient);
  LabelTestPolice->setObjectName("LabelTestPolice");
  QFont times("Times New Roman");
  // InitialiserInterface measures this hidden label. At 96 dots per inch, 16 pixels make 16 x 72 /
  // 96 = 12 points, the value it compares with; another screen density gives another point size
  // and clears the flag.
  times.setPixelSize(16);
  LabelTestPolice->setFont(times);
  LabelTestPolice->hide();
  PanelFocus = new QWidget(PanelZoneClient);
  PanelFocus->setObjectName("PanelFocus");
  // The widget has no area but is not hidden, because a hidden widget could not take the keyboard
  // focus that DonnerFocus gives it.
  PanelFocus->setGeometry(0, 0, 0, 0);
  PanelFocus->setFocusPolicy(Qt::StrongFocus);

  PanelCommandeNavigation = new TZoKPanel(BarreNavigation);
  PanelCommandeNavigation->setObjectName("PanelCommandeNavigation");
  PanelCommandeNavigation->SetBevelOuter(bvNone);
  PanelCommandeNavigation->setFixedHeight(HauteurBandeau);
  PanelCommandeNavigation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  BarreNavigation->addWidget(PanelCommandeNavigation);
  // ActualiserEtat reads the buttons and both strips, so this callback needs the widgets created
  // further down to exist by the time it runs.
  PanelCommandeNavigation->OnPostResize = [this] { ActualiserEtat(); };

  PanelCommandesGroupesDeTravail = new TZoKPanel(PanelCommandeNavigation);
  PanelCommandesGroupesDeTravail->setObjectName("PanelCommandesGroupesDeTravail");
  PanelCommandesGroupesDeTravail->SetBevelOuter(bvNone);
  PanelCommandesGroupesDeTravail->resize(0, HauteurRangee);
  SetAlign(PanelCommandesGroupesDeTravail, alTop);

  PanelCommandes = new QWidget(PanelCommandesGroupesDeTravail);
  PanelCommandes->setObjectName("PanelCommandes");
  PanelCommandes->resize(200, HauteurRangee);
  SetAlign(PanelCommandes, alLeft);

  BVControleGroupesDeTravail = new TBVControleCollectionAffichage(PanelCommandesGroupesDeTravail);
  BVControleGroupesDeTravail->setObjectName("BVControleGroupesDeTravail");
  BVControleGroupesDeTravail->Alignement = TLeftRight::Droite;
  BVControleGroupesDeTravail->SetHauteurOnglet(20);
  BVControleGroupesDeTravail->Chevauchement = 5;
  BVControleGroupesDeTravail->RayonCourbure = 16;
  BVControleGroupesDeTravail->MargeTexte = 10;
  BVControleGroupesDeTravail->CouleurNonSelectionne = clSilver;
  BVControleGroupesDeTravail->setGeometry(200, 0, 400, HauteurRangee);
  BVControleGroupesDeTravail->OnQueryPageActivate = [this](QWidget*, TObjetAffichage* o, bool& activer) {
    BVControleGroupesDeTravailQueryPageActivate(o, activer);
  };
  BVControleGroupesDeTravail->OnPageActivate = [this](QWidget*, TObjetAffichage* o) {
    BVControleGroupesDeTravailPageActivate(o);
  };

  BVControleOngletsEtAffichages = new TBVControleOngletsEtAffichages(PanelCommandeNavigation);
  BVControleOngletsEtAffichages->setObjectName("BVControleOngletsEtAffichages");
  BVControleOngletsEtAffichages->SetHauteurOnglet(22);
  BVControleOngletsEtAffichages->Chevauchement = 0;
  BVControleOngletsEtAffichages->RayonCourbure = 7;
  BVControleOngletsEtAffichages->MargeTexte = 6;
  BVControleOngletsEtAffichages->CouleurNonSelectionne = clSilver;
  BVControleOngletsEtAffichages->setGeometry(0, HauteurRangee, 600, HauteurBandeau - HauteurRangee);
  BVControleOngletsEtAffichages->OnAffichageActivate = [this](QWidget*, TObjetAffichage* o) {
    BVControleOngletsEtAffichagesAffichageActivate(o);
  };

  PanelZoneClient->OnPostResize = [this] { PanelZoneClientResize(); };
  SkinPanelArrondi = new TBVSkinPanelArrondi(PanelZoneClient);
  SkinPanelArrondi->setObjectName("SkinPanelArrondi");
  SkinPanelArrondi->SetRayonCourbure(8);
  SkinPanelArrondi->SetCoinsArrondis(Coin(akBasGauche) | Coin(akBasDroit));
  // The work groups are looked up at each resize instead of being captured, since they may not
  // exist when the panel is made.
  SkinPanelArrondi->OnPostResize = [] {
    if (TGroupesDeTravailZOK* groupes = ecranGroupes()) groupes->Disposer();
  };

  PanelChoixPeriodes = new TBVSkinPanel(PanelZoneClient);
  PanelChoixPeriodes->setObjectName("PanelChoixPeriodes");
  PanelChoixPeriodes->resize(400, HauteurPeriodes);
  PanelChoixPeriodes->hide();
  ChoixPeriodesBarre = new TBVChoixPeriodes(PanelChoixPeriodes);
  ChoixPeriodesBarre->setObjectName("ChoixPeriodes");
  SetAlign(ChoixPeriodesBarre, alClient);
  ChoixPeriodesBarre->SetLargeurBordurePeriodes(4);
  QFont arial("Arial");
  arial.setBold(true);
  ChoixPeriodesBarre->SetFontLibelle(arial);

  OpenBtn = CreerBouton("OpenBtn", 3, 18);
  ReouvreBtn = CreerBouton("ReouvreBtn", 23, 9);
  RechercheBtn = CreerBouton("RechercheBtn", 43, 18);
  SaveBtn = CreerBouton("SaveBtn", 68, 18);
  PrintBtn = CreerBouton("PrintBtn", 94, 18);
  BtnCourrier = CreerBouton("BtnCourrier", 118, 18);
  BtnEtiquette = CreerBouton("BtnEtiquette", 142, 18);
  BtnSMS = CreerBouton("BtnSMS", 166, 18);
  // There is nothing to save, print or send without a base. SurEtatChargementBase enables the
  // print button once one is loaded, and the three mailing buttons too unless the base is in
  // consultation; SaveBtn is left to the updater it is registered with in InitialiserInterface.
  for (TBVFlatBoutonImage* b : {SaveBtn, PrintBtn, BtnCourrier, BtnEtiquette, BtnSMS}) b->setEnabled(false);
  OpenBtn->OnClick = [this] { OpenBtnClick(); };
  ReouvreBtn->OnClick = [this] { ReouvreBtnClick(); };
  RechercheBtn->OnClick = [this] { RechercheBtnClick(); };
  SaveBtn->OnClick = [this] { SaveBtnClick(); };
  PrintBtn->OnClick = [this] { CmdImpressionContexteClick(); };
  BtnCourrier->OnClick = [this] { BtnCourrierClick(); };
  BtnEtiquette->OnClick = [this] { BtnEtiquetteClick(); };
  BtnSMS->OnClick = [this] { BtnSMSClick(); };
  BtnModeFonctionnement = new TBVbsSkinButton(PanelCommandes);
  BtnModeFonctionnement->setObjectName("BtnModeFonctionnement");
  BtnModeFonctionnement->SkinDataName = "button";
  BtnModeFonctionnement->UseSkinSize = false;
  BtnModeFonctionnement->setGeometry(291, 0, 174, 25);
  BtnModeFonctionnement->SetCaption(QString::fromStdString(TexteRessource(RS_QuitterUsageExclusif)));
  BtnModeFonctionnement->OnClick = [this](QWidget*) { BtnModeFonctionnementClick(); };
  resize(1024, 720);
}

TEcranPrincipal::~TEcranPrincipal() {
  // Stops following drops, detaches the period bar and the strips, keeps the placement.
  setAcceptDrops(false);
  // The period model is a member, destroyed after this body but before Qt deletes the child
  // widgets. Unlinking the bar now keeps it from calling a model that is already gone.
  DelierChoixPeriodes(*ChoixPeriodesBarre);
  if (TGroupesDeTravailZOK* groupes = ecranGroupes()) {
    // The groups are detached only if they still refer to this window's controls, so controls that
    // another window has set since are left in place.
    if (groupes->PanneauPeriodes() == PanelChoixPeriodes) groupes->DefinirPeriodes(nullptr, nullptr);
    if (groupes->ControleGroupesDeTravail() == BVControleGroupesDeTravail) {
      // The hosted display is released first, because its host panel is a child of this window and
      // goes with it.
      groupes->ChangerAffichage(nullptr, nullptr);
      groupes->SetControles(nullptr, nullptr);
    }
  }
  // A window that was never shown has only the constructor's default size; saving that would
  // overwrite the user's last real placement.
  if (Montree) {
    const TPlacementEcran placement(*this, ClasseEcranPrincipal);
    EnregistrerPlacement(placement, SousClesPlacement, {});
  }
  // The main menus are the main menu form's: they outlive the window.
  DefinirMenu(nullptr);
  // Any bar still parented here would be deleted with the window. findChildren returns a list of
  // its own, so changing parents inside the loop doesn't disturb the iteration.
  for (QMenuBar* menu : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) menu->setParent(nullptr);
  // Deleting null has no effect, which covers a home screen never made or dropped through
  // OublierAccueil.
  delete FicheAccueil.data();
  // FormClose may have released the cursors already. Clearing the flag in the same step as the
  // test keeps the release to one per load, and the kit may be gone by now.
  if (std::exchange(CurseursTenus, false) && ContexteKit() != nullptr) LibererCurseurs();
}

// The button belongs to PanelCommandes, so the pointer returned must not be deleted. Its name is
// more than a label: InitialiserInterface registers five of these buttons with the menu updater
// under it.
TBVFlatBoutonImage* TEcranPrincipal::CreerBouton(const char* nom, int gauche, int largeur) {
  auto* bouton = new TBVFlatBoutonImage(PanelCommandes);
  bouton->setObjectName(nom);
  bouton->setGeometry(gauche, 3, largeur, 18);
  return bouton;
}

void TEcranPrincipal::InitialiserInterface() {
  // 1. The normal-fonts flag: the test label's point size.
  PolicesNormalesEcran = QFontInfo(LabelTestPolice->font()).pointSize() == 12;
  TApplicationVedaderirZOK* application = ecranApplication();
  // 2. The buttons the menu-state updater enables and shows for each display.
  if (TInterfaceurPrincipal* interfaceur = InterfaceurPrincipalApplication())
    for (TBVFlatBoutonImage* b : {BtnCourrier, BtnEtiquette, BtnSMS, PrintBtn, SaveBtn})
      interfaceur->EnregistrerControle(b, b->objectName().toStdString());
  // 3. The period bar hidden, its caption; the strips to the work groups.
  PanelChoixPeriodes->hide();
  ChoixPeriodesBarre->SetLibelle(QString::fromStdString(TexteCle("FicMenusBarrePeriodeLibelle")));
  ChoixPeriodesBarre->show();
  if (application != nullptr) {
    // The period model reaches the displays and the program through these callbacks. Those that
    // capture the application hold a bare pointer, so the application has to outlive
    // ModelePeriodes.
    TActionsPeriodesEcranPrincipal actions;
    actions.GenreAffichageCourant = [] { return GenreAffichageCourant(); };
    actions.TypeAffichageCourant = [application] { return application->TypeDeLAffichageCourant(); };
    actions.DisposerAffichage = [] {
      if (TGroupesDeTravailZOK* groupes = ecranGroupes()) groupes->Disposer();
    };
    actions.SignalerModification = [application] {
      if (TFicheGlobale* globale = application->FicheGlobale()) globale->SignalerModification();
    };
    actions.ModifierParametre = [application](std::string_view groupe, std::string_view page) {
      application->ModifierParametre(0, std::string(groupe), std::string(page));
    };
    // The target comes first because the model is built on it, and the bar is linked once both
    // exist. Without an application none of this is made, which is why the methods that use
    // ModelePeriodes test it.
    CiblePeriodes = std::make_unique<TCibleChoixPeriodes>(*ChoixPeriodesBarre);
    ModelePeriodes = std::make_unique<TPeriodesEcranPrincipal>(application->Contexte(), *CiblePeriodes,
                                                               std::move(actions));
    RelierChoixPeriodes(*ChoixPeriodesBarre, *ModelePeriodes);
  }
  if (TGroupesDeTravailZOK* groupes = ecranGroupes()) {
    // These two links are undone in the destructor; anything else handed to the work groups here
    // needs the same treatment there.
    groupes->DefinirPeriodes(PanelChoixPeriodes, ChoixPeriodesBarre);
    groupes->SetControles(BVControleOngletsEtAffichages, BVControleGroupesDeTravail);
  }
  // 5. The mail-merge buttons by the features.
  BtnSMS->setVisible(ecranFonctionnalite("GestionSMS"));
  BtnCourrier->setVisible(ecranFonctionnalite("GestionCourrier"));
  BtnEtiquette->setVisible(ecranFonctionnalite("GestionCourrier"));
  // 6. The hints and pictures of the tool buttons.
  struct TImageBouton {
    TBVFlatBoutonImage* Bouton;
    const char* Image;
    const char* Bulle;
  };
  // Only the first entry spells out TImageBouton: the type of the whole list is deduced from it,
  // and the entries that follow rely on that.
  for (const TImageBouton& b : {TImageBouton{OpenBtn, "SystemeOuvrir", "FicMenusMenuHintOuvrir"},
                                {ReouvreBtn, "SystemeRouvrir", "FicMenusReouvreBtn"},
                                {RechercheBtn, "SystemeRechercher", "FicMenusRechercheBtn"},
                                {SaveBtn, "SystemeEnregistrer", "FicMenusMenuHintEnregistrer"},
                                {PrintBtn, "SystemeImprimer", "FicMenusMenuHintImprimer"},
                                {BtnCourrier, "SystemeEnvoiCourrier", "FicMenusMenuHintCourrier"},
                                {BtnEtiquette, "SystemeEnvoiEtiquette", "EcranPriHintEtiquette"},
                                {BtnSMS, "SystemeEnvoiSMS", "EcranPriHintSMS"}}) {
    b.Bouton->setToolTip(QString::fromStdString(TexteCle(b.Bulle)));
    // A missing picture leaves the button without a face.
    if (application != nullptr && RessourcePresente(b.Image, TGenreRessource::Image))
      b.Bouton->SetImage(application->ImageParNom(b.Image));
  }
  // 7. Hidden until the framework shows it; the kit's named cursors held while it lives; a
  // screen of 256 colours is told.
  hide();
  // The flag pairs each load with one release and keeps a second call of this method from loading
  // the cursors twice.
  if (!CurseursTenus && ContexteKit() != nullptr) {
    ChargerCurseurs();
    CurseursTenus = true;
  }
  // A depth of 8 bits gives 2^8 = 256 colours.
  if (QScreen* ecran = QGuiApplication::primaryScreen(); ecran != nullptr && ecran->depth() == 8)
    AfficherMessage(true, TexteCle("EcranPriEcran256Couleurs"), {}, 0, 0);
  // This comes last, because the band's layout depends on which buttons were shown or hidden
  // above.
  ActualiserEtat();
}

TFicheLogo* TEcranPrincipal::Accueil() const { return FicheAccueil.data(); }

void TEcranPrincipal::MettreAJourTitre() {
  TApplicationVedaderirZOK* application = ecranApplication();
  TEtatTitre etat;
  if (application != nullptr && application->NumeroBasePrincipale() >= 0) {
    const std::int32_t numero = application->NumeroBasePrincipale();
    etat.BaseChargee = true;
    etat.NomCourt = application->NomCourtBase(numero);
    // For the title, an open work session is what marks the base as modified.
    etat.Modifiee = application->SessionDeTravailOuverte(numero);
    etat.EnConsultation = application->EnConsultation();
  }
  setWindowTitle(QString::fromStdString(TitreFenetrePrincipale(etat, application)));
}

void TEcranPrincipal::TraiterInactivite() {
  if (IFicheMenus* menus = FicheMenusProgramme()) menus->AjusterRaccourciPressePapier();
}

// Returns 1 when the menus were refreshed and 0 when there is no menu form to do it.
int TEcranPrincipal::EtatMenus() {
  IFicheMenus* menus = FicheMenusProgramme();
  if (menus == nullptr) return 0;
  menus->RafraichirMenus();
  return 1;
}

// Only the top entries of the bar are enabled; the items inside each menu keep their own state.
void TEcranPrincipal::ActiverMenus() {
  if (QMenuBar* menu = MenuCourant())
    for (QAction* action : menu->actions()) action->setEnabled(true);
  DefinirActivation(PanelCommandes, true);
}

void TEcranPrincipal::ChangerPeriode(TBVChoixPeriodes* choix, bool disposer, bool rafraichir) {
  (void)choix;  // always this window's
  if (ModelePeriodes) ModelePeriodes->Remplir(disposer, rafraichir);
}

void TEcranPrincipal::MenuPeriodeSessionClick(QAction* item) {
  // The item carries its number as its data. QVariant::toInt gives 0 when there is nothing to
  // convert, so an item without data acts as number 0; MenuFamilleClick works the same way.
  if (ModelePeriodes && item != nullptr) ModelePeriodes->ChoisirPeriodeSession(item->data().toInt());
}

void TEcranPrincipal::MenuFamilleClick(QAction* item) {
  if (ModelePeriodes && item != nullptr) ModelePeriodes->ChoisirFamille(item->data().toInt());
}

void TEcranPrincipal::AvantFermetureBase() {
  // The school logo read from the base (the prints' picture) is emptied with the base: it
  // is not kept by this window.
}

bool TEcranPrincipal::EnregistrerBaseCourante(bool ficheGlobale) {
  IFicheMenus* menus = FicheMenusProgramme();
  // Without a menu form the base is saved directly, and ficheGlobale has no effect.
  return menus != nullptr ? menus->EnregistrerBaseCourante(ficheGlobale) : EnregistrerBaseEtActualiser();
}

// Asked at every idle pass of the menus' refresh: only a change of state repaints, so that an
// idle pass over a window that stays as it is posts nothing and the loop waits.
void TEcranPrincipal::CacherAccueil() {
  // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
  // whole window is hidden, and the panel would then wrongly be taken as already put away.
  if (!FicheAccueil || FicheAccueil->PanelLogo->isHidden()) return;
  FicheAccueil->Montrer(false);
  repaint();
}

// A sheet just created goes straight on to be shown; the test for one already on screen applies to
// an existing sheet.
void TEcranPrincipal::AfficherAccueil() {
  // Made on first need, freed with the window.
  if (!FicheAccueil) FicheAccueil = new TFicheLogo(this);
  else if (!FicheAccueil->PanelLogo->isHidden()) return;
  FicheAccueil->Montrer(true);
  repaint();
}

// Drops the pointer without deleting the sheet. The destructor then has nothing to delete, and the
// next AfficherAccueil makes a new one.
void TEcranPrincipal::OublierAccueil() { FicheAccueil = nullptr; }

void TEcranPrincipal::DonnerFocus() { PanelFocus->setFocus(); }

// Replays the activation of the current group, so its colours and its tabs are applied again
// although the selection has not changed. changeEvent uses this to get a display hosted after a
// load.
void TEcranPrincipal::RafraichirGroupesDeTravail() {
  BVControleGroupesDeTravail->update();
  if (TGroupesDeTravailZOK* groupes = ecranGroupes())
    if (TGroupeDeTravail* courant = dynamic_cast<TGroupeDeTravail*>(groupes->Courant()))
      BVControleGroupesDeTravailPageActivate(courant);
}

// Gathers the state of the band, lets DispositionBandeau compute the layout and applies it. The
// buttons are read with isHidden, not isVisible, so the result is right before the window itself
// is on screen.
void TEcranPrincipal::ActualiserEtat() {
  TEtatBandeau etat;
  etat.ModeFonctionnementVisible = !BtnModeFonctionnement->isHidden();
  etat.SMSVisible = !BtnSMS->isHidden();
  etat.EtiquetteVisible = !BtnEtiquette->isHidden();
  etat.CourrierVisible = !BtnCourrier->isHidden();
  etat.LargeurRangee = PanelCommandesGroupesDeTravail->width();
  TApplicationVedaderirZOK* application = ecranApplication();
  // The tab row needs both the global sheet and a loaded base; otherwise it is reported as not
  // visible to the layout.
  etat.OngletsVisibles = application != nullptr && application->FicheGlobale() != nullptr && ecranBaseChargee();
  etat.HauteurOnglets = HauteurBandeau - HauteurRangee;
  const TDispositionBandeau d = DispositionBandeau(etat);
  PanelCommandes->resize(d.LargeurCommandes, HauteurRangee);
  BVControleGroupesDeTravail->setGeometry(d.GaucheGroupes, 0, d.LargeurGroupes, HauteurRangee);
  BVControleOngletsEtAffichages->setVisible(d.OngletsVisibles);
  BVControleOngletsEtAffichages->setGeometry(0, HauteurRangee, d.LargeurOnglets, etat.HauteurOnglets);
  // Changing the height resizes the band, whose OnPostResize calls this method again. The
  // comparison ends that cycle once the height is right.
  if (PanelCommandeNavigation->height() != d.HauteurBandeau) PanelCommandeNavigation->setFixedHeight(d.HauteurBandeau);
}

void TEcranPrincipal::DefinirMenu(QMenuBar* menu) { DefinirMenuFenetre(this, menu); }

void TEcranPrincipal::MettreAJourGroupes() {
  TGroupesDeTravailZOK* groupes = ecranGroupes();
  if (groupes == nullptr) return;
  bool change = false;
  groupes->MettreAJourArborescence(change);
  // The strip is refreshed whether or not the tree reports a change; the flag is there because the
  // call requires it.
  BVControleGroupesDeTravail->MettreAJour(false);
}

// Applies a change of features to a window already in use: the buttons first, then the groups if a
// base is loaded, and the layout last because it reads the buttons' visibility.
void TEcranPrincipal::SuivreFonctionnalites() {
  BtnSMS->setVisible(ecranFonctionnalite("GestionSMS"));
  BtnCourrier->setVisible(ecranFonctionnalite("GestionCourrier"));
  BtnEtiquette->setVisible(ecranFonctionnalite("GestionCourrier"));
  if (ecranBaseChargee()) MettreAJourGroupes();
  ActualiserEtat();
}

void TEcranPrincipal::RestaurerAffichage() {
  TApplicationVedaderirZOK* application = ecranApplication();
  if (application == nullptr || application->GroupesDeTravail() == nullptr) return;
  std::string cle;
  // Stays false in consultation, where the remembered key is not even read, and when the
  // remembered display is no longer available. Both cases end at the fixed display opened at the
  // bottom.
  bool restaurer = false;
  if (!application->EnConsultation()) {
    if (TPreferencesUtilisateur* preferences = ecranPreferences()) cle = preferences->CleAffichage;
    if (application->AffichageDisponibleParCle(cle)) {
      application->FiltrerCleAffichageMemorisee(cle);
      restaurer = true;
    }
  }
  if (restaurer) {
    // An empty key is the application's default display.
    (void)application->ActiverAffichageParCle(cle, true);
    return;
  }
  const std::string groupe = application->OptionsDebug.Active(OptionDebugGestionQuotidienne) ? "ZOKANNUEL" : "ZOK";
  (void)application->ActiverAffichage(groupe, "PROF", true, "ZOK");
}

void TEcranPrincipal::SurEtatChargementBase() {
  TApplicationVedaderirZOK* application = ecranApplication();
  // Both outcomes below, base loaded or not, are handled only while the current base number is 0;
  // for any other number the window is left as it is.
  if (application == nullptr || application->NumeroBaseCourante() != 0) return;
  IFicheMenus* menus = FicheMenusProgramme();
  // 1. The current family kind, the mail-merge buttons by the features.
  if (ModelePeriodes) ModelePeriodes->CalculerTypeFamilleCourant();
  BtnSMS->setVisible(ecranFonctionnalite("GestionSMS"));
  BtnCourrier->setVisible(ecranFonctionnalite("GestionCourrier"));
  BtnEtiquette->setVisible(ecranFonctionnalite("GestionCourrier"));
  if (ecranBaseChargee()) {
    // 2. The loaded state: the family filters, the menu, the buttons.
    if (ModelePeriodes) ModelePeriodes->FiltresFamillesAuChargement();
    DefinirMenu(menus != nullptr ? menus->MenuCharge() : nullptr);
    PrintBtn->setEnabled(true);
    const bool consultation = application->EnConsultation();
    // In consultation the three mailing buttons stay disabled, while printing remains possible.
    for (TBVFlatBoutonImage* b : {BtnSMS, BtnCourrier, BtnEtiquette}) b->setEnabled(!consultation);
    // The order matters: the display is looked for in the tree, so the tree is updated first, and
    // the period bar is filled last because its model asks for the current display's genre and
    // type.
    MettreAJourGroupes();
    RestaurerAffichage();
    ChangerPeriode(ChoixPeriodesBarre, true, true);
  } else {
    // 3. No base.
    DefinirMenu(menus != nullptr ? menus->MenuDebut() : nullptr);
    for (TBVFlatBoutonImage* b : {SaveBtn, PrintBtn, BtnSMS, BtnCourrier, BtnEtiquette}) b->setEnabled(false);
    PanelChoixPeriodes->hide();
    PanelChoixPeriodes->setEnabled(false);
    if (menus != nullptr) menus->CacherFichesCoursEtConseils();
    // The key is noted before the display is released, since afterwards there would be no current
    // display to name. RestaurerAffichage reads it at a later load. A key longer than the limit is
    // cut, and a shorter one is kept whole.
    if (TGroupesDeTravailZOK* groupes = application->GroupesDeTravail()) {
      if (TAffichageApp* courant = application->AffichageCourant())
        if (TPreferencesUtilisateur* preferences = ecranPreferences())
          preferences->CleAffichage = courant->NomComplet().substr(0, TPreferencesUtilisateur::LongueurMaxCleAffichage);
      groupes->ChangerAffichage(nullptr, nullptr);
    }
    MettreAJourGroupes();
  }
  // 4. In every case.
  if (menus != nullptr) {
    menus->AjusterRaccourciPressePapier();
    menus->RafraichirMenus();
  }
  PanelCommandeNavigation->update();
  // These follow both branches, because each changes what they read: the buttons, the loaded state
  // and the name of the base.
  ActualiserEtat();
  MettreAJourTitre();
  TraiterMessagesEnAttente();
}

void TEcranPrincipal::FormShow() {
  // The window can be shown several times, but its placement is restored the first time only, so a
  // later show doesn't undo a move by the user. The flag also allows the destructor to save the
  // placement.
  if (!Montree) {
    Montree = true;
    TPlacementEcran placement(*this, ClasseEcranPrincipal);
    bool restauree = false;
    {
      const TBureauKit bureau(&placement);
      restauree = RestaurerPlacement(placement, RP_Aucune, SousClesPlacement, {});
    }
    if (!restauree) {
      const TRectangleFenetre r = PlacementInitialFenetrePrincipale(ZoneEcranKit(false));
      // In Qt, resize sets the size without the window frame, while move places the corner of the
      // frame.
      resize(r.Largeur(), r.Hauteur());
      move(r.Gauche, r.Haut);  // the frame's corner
    }
  }
  // The start menu until a base is loaded.
  if (IFicheMenus* menus = FicheMenusProgramme(); menus != nullptr && MenuCourant() == nullptr && !ecranBaseChargee())
    DefinirMenu(menus->MenuDebut());
  AfficherAccueil();
  // A disabled strip takes no input, so the user can't pick a group while the tree and the
  // collection are being replaced.
  BVControleGroupesDeTravail->setEnabled(false);
  MettreAJourGroupes();
  if (TGroupesDeTravailZOK* groupes = ecranGroupes()) BVControleGroupesDeTravail->AffecterCollection(groupes);
  BVControleGroupesDeTravail->setEnabled(true);
  ActualiserEtat();
  MettreAJourTitre();
}

// Refuses the close while an entry can't be ended or when the user keeps the base open. The sheets
// and the window are hidden after both tests have passed, so a refusal leaves them on screen.
bool TEcranPrincipal::FormCloseQuery() {
  (void)TerminerSaisieEnCours(false);
  if (TesterSaisieEnCours()) return false;
  if (ecranBaseChargee() && !FermerBaseAvecConfirmation()) return false;
  if (IFicheMenus* menus = FicheMenusProgramme()) menus->CacherFichesCoursEtConseils();
  hide();
  return true;
}

void TEcranPrincipal::FormClose() {
  TApplicationVedaderirZOK* application = ecranApplication();
  // The result is dropped on purpose: a configuration that can't be written doesn't hold up the
  // close.
  if (application != nullptr) (void)application->EcrireConfiguration();
  hide();
  // The bar belongs to the menu form and is detached before this window can be destroyed with it.
  DefinirMenu(nullptr);
  if (std::exchange(CurseursTenus, false)) LibererCurseurs();
  // The main window closed ends the program's loop.
  if (application != nullptr && application->Cadre() != nullptr && application->CadreQt() != nullptr &&
      application->CadreQt()->FichePrincipale() == this)
    application->Cadre()->DemanderTerminaison();
}

void TEcranPrincipal::ExecuterCommandeMenu(const char* gestionnaire, QObject* sender) {
  // The handler is found by its name, so the strings passed by the buttons must match the names
  // the menu form knows. Without a menu form the click does nothing.
  if (IFicheMenus* menus = FicheMenusProgramme()) (void)menus->ExecuterGestionnaire(gestionnaire, sender);
}

void TEcranPrincipal::OpenBtnClick() { ExecuterCommandeMenu("CmdChargerBaseClick", OpenBtn); }

// The list of recent bases drops from the lower left corner of OpenBtn, the button to the left of
// the one clicked.
QPoint TEcranPrincipal::PointPopupReouvrir() const { return OpenBtn->mapToGlobal(QPoint(0, OpenBtn->height())); }

void TEcranPrincipal::ReouvreBtnClick() {
  IFicheMenus* menus = FicheMenusProgramme();
  if (menus == nullptr) return;
  // The list is filled at each click, just before it is shown, so that it is up to date.
  menus->RemplirPopupReouvrir();
  if (TBVPopupMenu* popup = menus->PopupReouvrir()) popup->popup(PointPopupReouvrir());
}

void TEcranPrincipal::RechercheBtnClick() { ExecuterCommandeMenu("RechercherunebaseClick", RechercheBtn); }

void TEcranPrincipal::SaveBtnClick() { (void)EnregistrerBaseCourante(false); }

void TEcranPrincipal::CmdImpressionContexteClick() {
  // Enabled again even when the command fails.
  PrintBtn->setEnabled(false);
  // The destructor of this local object runs on every way out of the method, an exception
  // included. Until then the disabled button ignores a second click.
  struct TReactiver {
    TBVFlatBoutonImage* Bouton;
    ~TReactiver() { Bouton->setEnabled(true); }
  } reactiver{PrintBtn};
  ExecuterCommandeMenu("CmdImpressionContexteClick", PrintBtn);
}

void TEcranPrincipal::BtnCourrierClick() {
  if (TCompositionAffichageClientZOK* c = ecranComposition()) (void)c->EnvoyerCourrier();
}

void TEcranPrincipal::BtnEtiquetteClick() {
  if (TCompositionAffichageClientZOK* c = ecranComposition()) (void)c->ImprimerEtiquettes();
}

void TEcranPrincipal::BtnSMSClick() {
  if (TCompositionAffichageClientZOK* c = ecranComposition()) (void)c->EnvoyerSMS();
}

void TEcranPrincipal::BtnModeFonctionnementClick() {
  ExecuterCommandeMenu("BtnModeFonctionnementClick", BtnModeFonctionnement);
}

void TEcranPrincipal::BVControleGroupesDeTravailQueryPageActivate(TObjetAffichage* objet, bool& activer) {
  (void)objet;
  // The change of group is accepted in every case; the query serves as the moment to keep the
  // course sheet while the old group is still current.
  if (IFicheMenus* menus = FicheMenusProgramme()) menus->ConserverFicheCours();
  activer = true;
}

void TEcranPrincipal::BVControleGroupesDeTravailPageActivate(TObjetAffichage* objet) {
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(objet);
  if (groupe == nullptr) return;
  TApplicationVedaderirZOK* application = ecranApplication();
  TBVbsSkinData* skin = application != nullptr ? application->SkinPrincipale() : nullptr;
  // The group's colour set is given to the skin first, because the panel colour and the rounded
  // panel are then taken from that skin. Without a skin the tabs are still changed.
  if (skin != nullptr) {
    skin->SetSkinJeuxCouleurs(groupe->JeuxCouleurs());
    PanelZoneClient->SetColor(skin->SkinJeuxCouleurs().Light);
    SkinPanelArrondi->AppliquerSkin(skin);
  }
  BVControleOngletsEtAffichages->AffecterOnglets(groupe->Onglets());
}

void TEcranPrincipal::BVControleOngletsEtAffichagesAffichageActivate(TObjetAffichage* affichage) {
  (void)TerminerSaisieEnCours(false);
  auto* a = dynamic_cast<TAffichageApp*>(affichage);
  // The change of display is posted, not made here, so the strip finishes its own handling first.
  // Qt owns the posted event and deletes it after delivery. A null display posts an empty key,
  // which event() turns into no display.
  QCoreApplication::postEvent(this, new TEvenementAffichage(a != nullptr ? a->NomComplet() : std::string()));
  update();
}

void TEcranPrincipal::PanelZoneClientResize() {
  const TRectangleFenetre r = PlaceHoteAffichage(PanelZoneClient->width(), PanelZoneClient->height());
  SkinPanelArrondi->setGeometry(r.Gauche, r.Haut, r.Largeur(), r.Hauteur());
}

bool TEcranPrincipal::event(QEvent* e) {
  if (e->type() == EvenementMessage1025) {
    // The type number alone doesn't prove the class; an event with this number but of another
    // class goes on to the base class.
    if (auto* message = dynamic_cast<TEvenementAffichage*>(e)) {
      ProtegerGestionnaire([&] {
        TGroupesDeTravailZOK* groupes = ecranGroupes();
        // This leaves the lambda, not event(): the message still counts as handled.
        if (groupes == nullptr) return;
        // Stays null when the key is empty or when its group, tab or display is no longer found.
        // ChangerAffichage then receives neither display nor host, so the panel isn't left with a
        // stale one.
        TAffichage* affichage = nullptr;
        if (!message->Cle.empty()) {
          const TCleAffichage cle = DecouperCleAffichage(message->Cle);
          if (TGroupeDeTravail* g = groupes->Chercher(cle.Groupe))
            if (TOnglet* o = g->Onglets()->Chercher(cle.Onglet))
              affichage = dynamic_cast<TAffichage*>(o->Affichages()->Chercher(cle.Affichage));
        }
        groupes->ChangerAffichage(affichage, affichage != nullptr ? SkinPanelArrondi : nullptr);
      });
      return true;
    }
  }
  return TFenetrePrincipale::event(e);
}

void TEcranPrincipal::changeEvent(QEvent* e) {
  // The test on the composition's current display below makes sure that a window enabled again
  // with a display already hosted isn't activated a second time.
  TFenetrePrincipale::changeEvent(e);
  // Enabled again after a long work (the load runs under the waiting window, which disables
  // the window): the display the work groups made current is hosted now.
  if (e->type() == QEvent::EnabledChange && isEnabled() && ecranBaseChargee())
    if (TCompositionAffichageClientZOK* c = ecranComposition(); c != nullptr && c->AffichageCourant() == nullptr)
      ProtegerGestionnaire([this] { RafraichirGroupesDeTravail(); });
}

void TEcranPrincipal::showEvent(QShowEvent* e) {
  TFenetrePrincipale::showEvent(e);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored; they must not run the opening steps again.
  if (!e->spontaneous()) ProtegerGestionnaire([this] { FormShow(); });
}

void TEcranPrincipal::closeEvent(QCloseEvent* e) {
  // Starts as false, so a query that doesn't run to its end leaves the window open.
  bool accepter = false;
  ProtegerGestionnaire([&] { accepter = FormCloseQuery(); });
  if (!accepter) {
    e->ignore();
    return;
  }
  ProtegerGestionnaire([this] { FormClose(); });
  e->accept();
}

void TEcranPrincipal::resizeEvent(QResizeEvent* e) {
  TFenetrePrincipale::resizeEvent(e);
  IFicheMenus* menus = FicheMenusProgramme();
  // The absence of a menu form counts as the normal case, so resizes before it exists still lay
  // out the band; only a form being destroyed stops it.
  if (menus == nullptr || !menus->EnDestruction()) ActualiserEtat();
}

// --- TEcranPrincipalVedaderir

void TEcranPrincipalVedaderir::InitialiserInterface() {
  if (TApplicationVedaderirZOK* application = ecranApplication())
    application->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
  MettreAJourTitre();
  TEcranPrincipal::InitialiserInterface();
  // The base class has already laid out the band with this button counted as visible, hence the
  // second ActualiserEtat below.
  BtnModeFonctionnement->hide();
  setAcceptDrops(true);
  ActualiserEtat();
}

bool TEcranPrincipalVedaderir::OuvrirBase(const std::string& nom, bool enregistrerApres) {
  return OuvrirFichierBase(nom, enregistrerApres);
}

void TEcranPrincipalVedaderir::ApresEnregistrement() {
  TEcranPrincipal::ApresEnregistrement();
  TApplicationVedaderirZOK* application = ecranApplication();
  if (application == nullptr || application->TacheExportAutomatique() == nullptr) return;
  // The export task is told only when the work session is closed after the save. One still open
  // means there is work the saved file may not hold.
  if (!application->SessionDeTravailOuverte(application->NumeroBaseCourante()))
    application->TacheExportAutomatique()->ApresEnregistrement();
}

void TEcranPrincipalVedaderir::AvantFermetureBase() {
  TEcranPrincipal::AvantFermetureBase();
  TApplicationVedaderirZOK* application = ecranApplication();
  if (application != nullptr && application->TacheExportAutomatique() != nullptr)
    application->TacheExportAutomatique()->AvantFermetureBase();
}

void TEcranPrincipalVedaderir::ActualiserEtat() {
  TEcranPrincipal::ActualiserEtat();
  // Without a base the home screen is kept in view, with its buttons off, at each layout pass. An
  // existing sheet is used and none is created here.
  if (ecranBaseChargee()) return;
  if (TFicheLogo* accueil = Accueil()) {
    accueil->AfficherBoutons(false);
    accueil->Montrer(true);
  }
}

bool TEcranPrincipalVedaderir::FichiersDeposes(const std::vector<std::string>& fichiers) {
  const std::string base = BaseDeposee(fichiers);
  // Returns false both when no base is among the files, in which case nothing is opened, and when
  // the opening fails.
  return !base.empty() && OuvrirBase(base, true);
}

void TEcranPrincipalVedaderir::dragEnterEvent(QDragEnterEvent* e) {
  // Without this acceptance Qt would not deliver the drop, so drags that carry no addresses are
  // refused from the start.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TEcranPrincipalVedaderir::dropEvent(QDropEvent* e) {
  std::vector<std::string> fichiers;
  // An address that is not a local file becomes an empty string instead of being skipped, so the
  // list keeps the number and order of the dropped items for BaseDeposee.
  for (const QUrl& url : e->mimeData()->urls())
    fichiers.push_back(url.isLocalFile() ? url.toLocalFile().toStdString() : std::string());
  // The drop is finished whatever is opened.
  e->acceptProposedAction();
  ProtegerGestionnaire([&] { (void)FichiersDeposes(fichiers); });
}

// --- The program's main window

bool OuvrirBaseLigneDeCommande(const std::vector<std::string>& arguments) {
  const std::string base = BaseLigneDeCommande(TCmdLine(arguments));
  TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme();
  // Needs the main window to exist already. The tests run in order, so the window is not touched
  // when the command line names no base.
  return !base.empty() && fenetre != nullptr && fenetre->OuvrirBase(base, true);
}

void InstallerEcranPrincipal(TServicesShell& shell, std::vector<std::string> arguments) {
  // The class is registered under the same constant that the creator below asks the frame for; the
  // two must stay the same.
  EnregistrerClasseFiche(ClasseEcranPrincipal, [] { return TEcranPrincipal::Creer<TEcranPrincipalVedaderir>(); });
  // The main window is the first resident form: the framework's main form.
  shell.CreateursFiches.insert(shell.CreateursFiches.begin(),
                               TCreateurFiche{"EcranPrincipal",
                                              [] {
                                                TApplicationVedaderirZOK* application = ecranApplication();
                                                // Without an application or its Qt frame, no window
                                                // is created and nothing is reported.
                                                if (application != nullptr && application->CadreQt() != nullptr)
                                                  (void)application->CadreQt()->CreerFiche(ClasseEcranPrincipal);
                                              },
                                              {}});
  // These callbacks look the main window up at each call, so they can be installed now, before the
  // window is made.
  shell.InactiviteFenetrePrincipale = [] {
    if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) fenetre->TraiterInactivite();
  };
  shell.MasquerFenetrePrincipale = [] {
    if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) fenetre->hide();
  };
  // The arguments are moved into the callback, which keeps them for as long as the shell keeps it;
  // the caller's list need not stay alive.
  shell.OuvrirBaseLigneDeCommande = [arguments = std::move(arguments)] { (void)OuvrirBaseLigneDeCommande(arguments); };
}

}  // namespace brevanor
