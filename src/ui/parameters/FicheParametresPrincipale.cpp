/*
 * Runs the parameters window: a bar of categories, a bar of tabs under it, and a rounded panel
 * that hosts the page of the current tab. A tree of groups and tabs, built from declared tables,
 * decides which tabs show and makes their pages through factories registered by tab code.
 * Activating a category fills the tab bar, and activating a tab has the window-management object
 * put its page into the panel. The window model, made when the first tree arrives, is asked before
 * a page change or a close and is told of showing, hiding and timer ticks. The program's own tree
 * supplies conditions and services read live from the application.
 */
#include "ui/parameters/FicheParametresPrincipale.h"

#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <cctype>
#include <map>

#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "model/courses/LiensPersonnes.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

namespace {

// The unsigned char parameter matters: toupper is undefined for a negative char, which an accented
// letter can be.
std::string fppMajuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texte;
}

// A static inside the function is built at the first call, so a factory can be registered even
// while other globals are still being initialised.
std::map<std::string, TFabriquePageParametres>& fppPages() {
  static std::map<std::string, TFabriquePageParametres> pages;
  return pages;
}

QString fppTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// Codes are stored in capitals, so "PlacRenc" and "PLACRENC" name the same page and the later
// registration replaces the earlier. An empty factory removes the page.
void EnregistrerPageParametres(const std::string& codeOnglet, TFabriquePageParametres fabrique) {
  if (fabrique)
    fppPages()[fppMajuscules(codeOnglet)] = std::move(fabrique);
  else
    fppPages().erase(fppMajuscules(codeOnglet));
}

// --- The page tree ---------------------------------------------------------------------------

TGroupesParametresClientZOK::TGroupesParametresClientZOK(TContexteParametres& contexte,
                                                         IConditionsPagesParametres& conditions,
                                                         IServicesFenetreParametres& services)
    : Contexte(contexte), Conditions(conditions), Services(services) {
  // The class is registered before its name is given as ClasseFenetre; both strings must stay
  // identical for the window to be found by name.
  TFicheParametresPrincipale::EnregistrerClasse();
  ClasseFenetre = "TFicheParametresPrincipale";
}

TGroupesParametresClientZOK::~TGroupesParametresClientZOK() = default;

// The base class decides first and this can only turn a yes into a no: an activation with a
// non-zero value is refused while a selection window is open, a value of 0 is left alone.
void TGroupesParametresClientZOK::AutoriserActivation(TObjetAffichage* objet, std::uint8_t valeur, bool& accepter) {
  TGroupesParametres::AutoriserActivation(objet, valeur, accepter);
  if (accepter && valeur != 0 && Services.FenetreSelectionVisible()) accepter = false;
}

// Builds one group per declared description and, inside it, the tabs that name that group's code.
// Labels are translated here, once, when the tree is built.
void TGroupesParametresClientZOK::CreerGroupesDeTravail() {
  TGroupesParametres::CreerGroupesDeTravail();
  for (const TDescriptionGroupeParametres& d : GroupesParametresDeclares()) {
    auto groupe = std::make_unique<TGroupeDeTravail>(d.Code);
    groupe->Libelle = fppTexte(d.CleTitre);
    groupe->LibelleCourt = groupe->Libelle;
    // On refusal the unique_ptr still owns the group and frees it, and its tabs are skipped. Once
    // accepted, release leaves the group to the tree.
    if (Ajouter(groupe.get()) < 0) continue;
    TGroupeDeTravail* g = groupe.release();
    g->SetJeuxCouleurs(JeuxCouleurs);
    for (const TDescriptionOngletParametres& o : OngletsParametresDeclares()) {
      // Compared as a string_view, so the characters count and not the address of the text.
      if (std::string_view(o.Groupe) != d.Code) continue;
      TOngletParametre* onglet = TOngletParametre::Creer(g->Onglets(), o.Code);
      if (onglet == nullptr) continue;
      onglet->Libelle = fppTexte(o.CleTitre);
      onglet->LibelleCourt = onglet->Libelle;
      onglet->Numero = o.Parametre;
      // The tab gets a page maker only if the conditions give it a page class at this moment. The
      // capture refers to the declared description itself, which must outlive the tab.
      if (!ClassePageOnglet(o, Conditions).empty())
        onglet->ClasseCadre = [this, &o](QWidget* proprietaire) { return CreerPage(o, proprietaire); };
      const TConditionOnglet condition = o.Condition;
      // The change is worked out before Visible is overwritten. A visible tab whose condition
      // turns false reports true and is hidden; the next pass, with nothing new, reports false.
      onglet->SurMiseAJour = [this, condition](TContexteMAJArborescence&, TObjetAffichage* objet, bool& change) {
        const bool affiche = OngletParametresAffiche(condition, Conditions);
        change = affiche != objet->Visible;
        objet->Visible = affiche;
      };
      // Tabs tied to a kind of family set that kind in the shared context when activated, and
      // clear the remembered family, which was chosen under the former kind.
      if (const std::uint8_t genre = o.GenreFamille; genre != 0)
        onglet->SurActivation = [this, genre](TObjetAffichage*, std::uint8_t, bool) {
          Contexte.GenreFamille = genre;
          Contexte.FamilleMemorisee = 0;
        };
      // The first tab made becomes the group's current one; the following tabs find one already
      // set.
      if (g->Onglets()->Courant() == nullptr) g->Onglets()->SetCourant(onglet);
    }
  }
  // Done last, since the default group can be found only once the groups have been added.
  SetCourant(Chercher(std::string(GroupeParametresParDefaut)));
}

// Runs the SurMiseAJour handlers of the tabs through the tree and returns whether the walk
// reported a change.
bool TGroupesParametresClientZOK::MettreAJourOnglets() {
  TContexteMAJArborescence contexte;
  bool change = false;
  MettreAJourArborescence(contexte, change);
  return change;
}

// Does not return nil: an unknown code, or a factory that answers nil, gives an empty frame. The
// const_cast is there because the request hands the pages a tree they may modify.
TBVSkinFrame* TGroupesParametresClientZOK::CreerPage(const TDescriptionOngletParametres& onglet,
                                                     QWidget* proprietaire) const {
  const auto& pages = fppPages();
  if (const auto it = pages.find(fppMajuscules(onglet.Code)); it != pages.end())
    if (TBVSkinFrame* cadre = it->second(TDemandePageParametres{proprietaire, onglet.Parametre,
                                                                  const_cast<TGroupesParametresClientZOK&>(*this)}))
      return cadre;
  // A page not in the program: an empty page.
  return new TBVSkinFrame(proprietaire);
}

// --- The window-management object ------------------------------------------------------------

TGestionFenetreParametreClientZOK::TGestionFenetreParametreClientZOK(TFicheParametresPrincipale& fiche)
    : TGestionFenetreParametres(&fiche), Fiche(fiche) {}

// Only the passage to restricted mode reaches the window; going back to false does not show the
// category bar again from here.
void TGestionFenetreParametreClientZOK::SetRestreint(bool restreint) {
  TGestionFenetreParametres::SetRestreint(restreint);
  if (restreint) Fiche.PasserEnModeRestreint();
}

// The base class comes first because RafraichirCategories, called through RecevoirGroupes, reads
// the tree from this object. The colours are copied before the window refreshes.
void TGestionFenetreParametreClientZOK::SetGroupesDeTravail(TGroupesDeTravail* groupes) {
  TGestionFenetreParametres::SetGroupesDeTravail(groupes);
  if (auto* p = dynamic_cast<TGroupesParametres*>(groupes)) JeuxCouleurs = p->JeuxCouleurs;
  Fiche.RecevoirGroupes(groupes);
}

void TGestionFenetreParametreClientZOK::Rafraichir() { Fiche.RafraichirCategories(); }

// --- The window ------------------------------------------------------------------------------

TFicheParametresPrincipale::TFicheParametresPrincipale(QWidget* owner) : TBVSkinFormArrondie(owner) {}

// Guarded because an exception leaving a destructor would end the program. Gestion is nil if
// FormCreate never ran, and then there is no page or colour to deal with.
TFicheParametresPrincipale::~TFicheParametresPrincipale() {
  // The page frame freed, then the colours applied, then the window-management object.
  ProtegerGestionnaire([this] {
    if (!Gestion) return;
    Gestion->AfficherPage(nullptr, nullptr);
    if (ModeleFenetre) ModeleFenetre->Destruction(Gestion->Modifications, Gestion->JeuxCouleurs);
  });
  // The timer goes first so that no tick comes while the rest is taken down.
  MinuterieFiche.reset();
  Gestion.reset();
}

// Registers two things under one name: the FormCreate hook run on a window being built, and the
// factory that makes one. It is called again for each window and each tree, so repeating it must
// stay harmless.
void TFicheParametresPrincipale::EnregistrerClasse() {
  EnregistrerConstructeurFenetreArrondie("TFicheParametresPrincipale", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheParametresPrincipale*>(fenetre)) f->FormCreate();
  });
  EnregistrerClasseFiche("TFicheParametresPrincipale", [] { return TFicheParametresPrincipale::Creer(); });
}

// Registration comes before the making, so the FormCreate hook is known when the window is built.
TFicheParametresPrincipale* TFicheParametresPrincipale::Creer() {
  EnregistrerClasse();
  return CreerFenetreArrondie<TFicheParametresPrincipale>();
}

// Gestion is made first because the Close button is registered with its Interfaceur and the layout
// looks for its frame. The model does not exist yet: it arrives with the tree, so the handlers set
// here test for it.
void TFicheParametresPrincipale::FormCreate() {
  setObjectName("FicheParametresPrincipale");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Gestion = std::make_unique<TGestionFenetreParametreClientZOK>(*this);

  ControleCategoriePreference = new TBVControleCollectionAffichage(this);
  ControleCategoriePreference->setObjectName("ControleCategoriePreference");
  ControleCategoriePreference->Alignement = TLeftRight::Droite;
  ControleCategoriePreference->SetHauteurOnglet(20);
  ControleCategoriePreference->Chevauchement = 5;
  ControleCategoriePreference->RayonCourbure = 16;
  ControleCategoriePreference->MargeTexte = 10;
  ControleCategoriePreference->Couleur = CouleurCategories;
  ControleCategoriePreference->CouleurNonSelectionne = clSilver;
  SetAlign(ControleCategoriePreference, alTop);

  ControleOnglets = new TBVControleOngletsEtAffichages(this);
  ControleOnglets->setObjectName("ControleOnglets");
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->CouleurNonSelectionne = clSilver;
  SetAlign(ControleOnglets, alTop);

  // Both bars share this question; activer is passed by reference and carries the answer back to
  // the bar.
  const auto refus = [this](QWidget*, TObjetAffichage*, bool& activer) {
    Gerer([&] { ControleCategoriePreferenceQueryPageActivate(activer); });
  };
  ControleCategoriePreference->OnQueryPageActivate = refus;
  ControleOnglets->OnQueryPageActivate = refus;
  ControleCategoriePreference->OnPageActivate = [this](QWidget*, TObjetAffichage* o) {
    Gerer([&] { ControleCategoriePreferencePageActivate(o); });
  };
  ControleOnglets->OnPageActivate = [this](QWidget*, TObjetAffichage* o) {
    Gerer([&] { ControleOngletsPageActivate(o); });
  };

  PanelBouton = new TBVSkinPanel(this);
  PanelBouton->setObjectName("PanelBouton");
  PanelBouton->SetBevelOuter(bvNone);
  PanelBouton->resize(LargeurClient, HauteurBoutons);
  SetAlign(PanelBouton, alBottom);
  BtnFermer = new TBVbsSkinButton(PanelBouton);
  BtnFermer->setObjectName("BtnFermer");
  BtnFermer->UseSkinSize = false;
  BtnFermer->Cancel = true;
  BtnFermer->SetCaption(fppTexte("WinEtatStrFermer"));
  BtnFermer->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnFermerClick(); }); };
  Gestion->Interfaceur->EnregistrerControle(BtnFermer, "BtnFermer");

  PanelContainer = new TBVSkinPanel(this);
  PanelContainer->setObjectName("PanelContainer");
  PanelContainer->SetBevelOuter(bvNone);
  PanelContainer->SetColor(clGray);
  SetAlign(PanelContainer, alClient);
  SkinPanelArrondi = new TBVSkinPanelArrondi(PanelContainer);
  SkinPanelArrondi->setObjectName("SkinPanelArrondi");
  // Inheritance from the parent is switched off along with each value, so the panel keeps its own
  // radius of 8 and rounds only its two lower corners, the upper edge meeting the tabs.
  SkinPanelArrondi->SetParentRayonCourbure(false);
  SkinPanelArrondi->SetRayonCourbure(8);
  SkinPanelArrondi->SetParentCoinsArrondis(false);
  SkinPanelArrondi->SetCoinsArrondis(Coin(akBasGauche) | Coin(akBasDroit));
  SkinPanelArrondi->SetBordure(false);

  SetCaption(fppTexte("WinEtatTitreFiche"));
  OnResize = [this] { Disposer(); };
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  // Puts the centre of the window on that of the free screen area. For a free area of 1920 by 1040
  // at the origin and a window of 700 by 500, 959 - 349 and 519 - 249 give the position 610, 270.
  // Without a screen the window stays where it is.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());

  MinuterieFiche = std::make_unique<TMinuterie>();
  MinuterieFiche->SetInterval(TContexteParametres::IntervalleMinuterie);
  // Ticks that come before a tree has been received find no model and do nothing.
  MinuterieFiche->OnTimer = [this] {
    ProtegerGestionnaire([this] {
      if (ModeleFenetre) ModeleFenetre->Tic();
    });
  };
  MinuterieFiche->SetEnabled(true);
}

// Once the window is visible, errors of the bar handlers are dealt with on the spot, as for the
// buttons.
void TFicheParametresPrincipale::Gerer(const std::function<void()>& f) {
  // While the window is being opened an error goes up the opening path, which frees it.
  if (isVisible())
    ProtegerGestionnaire(f);
  else
    f();
}

void TFicheParametresPrincipale::Disposer() {
  // The docking comes first: the button is placed from the width PanelBouton has just received.
  // With a strip 700 wide it starts at 617, which leaves 8 pixels on its right.
  AlignerControles(this, DepuisQRect(contentsRect()));
  if (BtnFermer) {
    BtnFermer->setGeometry(PanelBouton->width() - 8 - 75, 3, 75, 25);
  }
  PanelContainerResize();
}

void TFicheParametresPrincipale::PanelContainerResize() {
  if (!SkinPanelArrondi) return;
  // Margins of 8 on the left, right and bottom, none at the top. A container of 700 by 400 gives a
  // panel of 684 by 392.
  SkinPanelArrondi->setGeometry(8, 0, PanelContainer->width() - 16, PanelContainer->height() - 8);
  // The page is kept clear of the rounded corners by the radius r on the sides and bottom: with r
  // = 8, the panel of 684 by 392 holds a page of 668 by 384. There may be no page yet, or no
  // Gestion.
  if (TBVSkinFrame* cadre = Gestion ? Gestion->Cadre.data() : nullptr) {
    const int r = SkinPanelArrondi->GetRayonCourbure();
    cadre->setGeometry(r, 0, SkinPanelArrondi->width() - 2 * r, SkinPanelArrondi->height() - r);
  }
}

// The model is made once, from the first tree of this type, and its Creation runs before the
// categories are shown, so that activations caused by the refresh find it ready.
void TFicheParametresPrincipale::RecevoirGroupes(TGroupesDeTravail* groupes) {
  auto* arbre = dynamic_cast<TGroupesParametresClientZOK*>(groupes);
  if (arbre != nullptr && !ModeleFenetre) {
    ModeleFenetre = std::make_unique<TModeleFenetreParametres>(arbre->Contexte, arbre->Services);
    ModeleFenetre->Creation();
  }
  RafraichirCategories();
}

// Tab visibility is brought up to date before the bar takes the collection. A nil tree, or one of
// another type, skips that step and is still handed to the bar.
void TFicheParametresPrincipale::RafraichirCategories() {
  TGroupesDeTravail* groupes = Gestion ? Gestion->GroupesDeTravail : nullptr;
  if (auto* arbre = dynamic_cast<TGroupesParametresClientZOK*>(groupes)) (void)arbre->MettreAJourOnglets();
  ControleCategoriePreference->resize(ClientWidth(), ControleCategoriePreference->height());
  ControleCategoriePreference->AffecterCollection(groupes);
}

void TFicheParametresPrincipale::PasserEnModeRestreint() {
  // Makes a second call do nothing, so the height is taken off only once. isHidden tells whether
  // the bar itself was hidden; isVisible would also be false while the window is not shown yet.
  if (ControleCategoriePreference->isHidden()) return;
  // Read before hiding; the window loses exactly this height, so the page area keeps its size: 500
  // with a bar of 20 becomes 480.
  const int hauteur = ControleCategoriePreference->height();
  ControleCategoriePreference->hide();
  SetClientHeight(ClientHeight() - hauteur);
  TGroupesDeTravail* groupes = Gestion->GroupesDeTravail;
  TGroupeDeTravail* etab = groupes ? groupes->Chercher(std::string(GroupeParametresParDefaut)) : nullptr;
  if (etab == nullptr) return;
  if (!etab->EstCourant()) (void)etab->Activer(false, 0);
  // Called directly so that the tab bar is filled even when the group was already current and no
  // activation took place.
  ControleCategoriePreferencePageActivate(etab);
}

// Without a model every change is accepted. The model also receives whether the window is visible,
// as pages are activated during opening too.
void TFicheParametresPrincipale::ControleCategoriePreferenceQueryPageActivate(bool& activer) {
  activer = ModeleFenetre ? ModeleFenetre->AutoriserChangementPage(isVisible()) : true;
}

// Nil or an object that is not a group leaves the tabs and the colour as they are. The bar takes
// the window's width before it receives the new tabs.
void TFicheParametresPrincipale::ControleCategoriePreferencePageActivate(TObjetAffichage* objet) {
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(objet);
  if (groupe == nullptr) return;
  ControleOnglets->resize(ClientWidth(), ControleOnglets->height());
  ControleOnglets->AffecterOnglets(groupe->Onglets());
  ControleOnglets->update();
  PanelContainer->SetColor(groupe->CouleurFond());
}

void TFicheParametresPrincipale::ControleOngletsPageActivate(TObjetAffichage* objet) {
  AfficherPage(objet, SkinPanelArrondi);
}

// The model hears of the button before the result is set and the close is asked for. close() still
// goes through closeEvent, which can refuse and leave the window open.
void TFicheParametresPrincipale::BtnFermerClick() {
  if (ModeleFenetre) ModeleFenetre->BoutonFermer();
  ModalResult = 2;
  close();
}

// The layout is done before the model's Affichage, so that code it runs finds the controls at
// their final sizes.
void TFicheParametresPrincipale::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  Disposer();
  ProtegerGestionnaire([this] {
    if (ModeleFenetre) ModeleFenetre->Affichage();
  });
}

void TFicheParametresPrincipale::closeEvent(QCloseEvent* e) {
  // Starts as true so that an error in PeutFermer, dealt with by the guard, does not leave a
  // window that cannot be closed.
  bool fermer = true;
  ProtegerGestionnaire([&] { fermer = !ModeleFenetre || ModeleFenetre->PeutFermer(); });
  if (!fermer) {
    e->ignore();
    return;
  }
  // A guard of its own: an error in Fermeture is dealt with here and the base class still receives
  // the close event.
  ProtegerGestionnaire([this] {
    if (ModeleFenetre) ModeleFenetre->Fermeture();
  });
  TBVSkinFormArrondie::closeEvent(e);
}

void TFicheParametresPrincipale::hideEvent(QHideEvent* e) {
  ProtegerGestionnaire([this] {
    if (ModeleFenetre) ModeleFenetre->Masquage();
  });
  TBVSkinFormArrondie::hideEvent(e);
}

// This and the accessors below use Gestion without testing it, so they may be called only after
// FormCreate.
void TFicheParametresPrincipale::AfficherPage(TObjetAffichage* objet, QWidget* hote) {
  Gestion->AfficherPage(objet, hote);
}
void TFicheParametresPrincipale::RafraichirPage() { Gestion->RafraichirPage(); }
bool TFicheParametresPrincipale::Restreint() { return Gestion->Restreint; }
void TFicheParametresPrincipale::SetRestreint(bool restreint) { Gestion->SetRestreint(restreint); }
TGroupesDeTravail* TFicheParametresPrincipale::GroupesDeTravail() { return Gestion->GroupesDeTravail; }
void TFicheParametresPrincipale::SetGroupesDeTravail(TGroupesDeTravail* groupes) {
  Gestion->SetGroupesDeTravail(groupes);
}
TBVSkinFrame* TFicheParametresPrincipale::Cadre() { return Gestion->Cadre; }
TObjetAffichage* TFicheParametresPrincipale::OngletCourant() { return Gestion->OngletCourant; }
TInterfaceurDeFiche* TFicheParametresPrincipale::Interfaceur() { return Gestion->Interfaceur.get(); }
std::uint8_t TFicheParametresPrincipale::Modifications() { return Gestion->Modifications; }
void TFicheParametresPrincipale::SetModifications(std::uint8_t modifications) { Gestion->Modifications = modifications; }
void TFicheParametresPrincipale::JeuxCouleurs(TJeuxCouleurs& jeu) { jeu = Gestion->JeuxCouleurs; }
void TFicheParametresPrincipale::SetJeuxCouleurs(const TJeuxCouleurs& jeu) { Gestion->JeuxCouleurs = jeu; }

// --- The program's page tree -----------------------------------------------------------------

namespace {

// Answers from the application's present state at each call and keeps no copy, so a changed right
// or base shows at the next update of the tabs.
class TConditionsParametresProgramme : public IConditionsPagesParametres {
 public:
  explicit TConditionsParametresProgramme(TApplicationClientServeurGraphiqueZOK& application) : Application(application) {}
  // The base's feature test is a function that may be unset; every feature then counts as absent.
  bool Fonctionnalite(std::string_view cle) override {
    return Application.FonctionnalitesBase && Application.FonctionnalitesBase(cle);
  }
  bool SessionEnConsultation() override { return Application.EnConsultation(); }
  bool DroitAbsences() override { return Application.Droits().AutoriserAbsences != 0; }
  bool DroitMotifAbsence() override { return Application.Droits().MotifAbsence != 0; }
  bool GererEleves() override { return GestionParEleveDeBase(Application.Contexte().BaseCourante()); }
  // Told from the class of the application object; one that matches neither cast counts as Autre.
  TGenreApplicationParametres GenreApplication() override {
    if (dynamic_cast<TApplicationVedaderirZOK*>(&Application)) return TGenreApplicationParametres::MonoPoste;
    if (dynamic_cast<TApplicationClientGraphiqueZOK*>(&Application)) return TGenreApplicationParametres::Client;
    return TGenreApplicationParametres::Autre;
  }

 private:
  TApplicationClientServeurGraphiqueZOK& Application;
};

// The services of the program that exist; the others keep their defaults.
class TServicesParametresProgramme : public IServicesFenetreParametres {
 public:
  explicit TServicesParametresProgramme(TApplicationClientServeurGraphiqueZOK& application) : Application(application) {}
  TFenetreQuotidienne FenetreQuotidienneAffichee() override {
    // The daily-window hooks are optional: unset, no window is reported here and the refresh below
    // does nothing.
    const auto& f = CrochetsQuotidiensParametres().FenetreAffichee;
    return f ? f() : TFenetreQuotidienne::Aucune;
  }
  void ActualiserGrilleQuotidienne(TFenetreQuotidienne fenetre) override {
    if (const auto& a = CrochetsQuotidiensParametres().Actualiser) a(fenetre);
  }
  bool FicheCoursVisible() override {
    TLiaisonFicheCours* l = Liaison();
    return l != nullptr && l->AdaptateurGrilles().EstVisible();
  }
  void MasquerFicheCours() override {
    if (TLiaisonFicheCours* l = Liaison()) l->AdaptateurGrilles().Masquer();
  }
  // Looks through the application's top-level windows, where a selection window that exists but is
  // hidden does not count. The tree uses the answer to refuse an activation.
  bool FenetreSelectionVisible() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (dynamic_cast<TFicheSelection*>(w) != nullptr && w->isVisible()) return true;
    return false;
  }
  bool SaisieEnPlaceOuverte() override { return TesterSaisieEnCours(); }
  // Bits add up until EffacerInterruptionsSaisie clears them all: 1 then 4 leaves 5. Without a kit
  // context the request is dropped.
  void AjouterInterruptionSaisie(std::uint8_t bits) override {
    if (TContexteKit* k = ContexteKit()) k->FinSaisie |= bits;
  }
  void EffacerInterruptionsSaisie() override {
    if (TContexteKit* k = ContexteKit()) k->FinSaisie = 0;
  }
  std::uint8_t TypeAffichageCourant() override { return Application.TypeDeLAffichageCourant(); }
  // The namespace is needed: without it the name would find this method and call itself without
  // end. The same holds for ActualiserAffichages below.
  std::uint8_t GenreAffichageCourant() override { return brevanor::GenreAffichageCourant(); }
  void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override {
    // The first two values become plain yes or no, so 1 and 2 mean the same there; the last two
    // keep their value.
    brevanor::ActualiserAffichages(a != 0, b != 0, c, d);
  }
  void AppliquerCouleursFenetres(const TJeuxCouleurs& jeu) override {
    AppliquerJeuxCouleurs(Application.GroupesDeTravail(), jeu);
  }
  void ReconstruireFenetrePrincipale() override { Application.ReactiverAffichageCourant(); }

 private:
  // Looked up at each call because the current base can change; the result may be nil, which
  // callers test.
  TLiaisonFicheCours* Liaison() {
    return LiaisonFicheCoursDe(Application.Contexte(), Application.Contexte().NumeroBaseCourante());
  }
  TApplicationClientServeurGraphiqueZOK& Application;
};

// The conditions and services the program's tree owns, made before it.
struct TPartiesGroupesParametres {
  explicit TPartiesGroupesParametres(TApplicationClientServeurGraphiqueZOK& application)
      : Conditions(application), Services(application) {}
  TConditionsParametresProgramme Conditions;
  TServicesParametresProgramme Services;
};

// The order of the bases matters: the parts are built before the tree that keeps references to
// them, and destroyed after it. Exchanging the two would hand the tree references to objects not
// yet built.
class TGroupesParametresProgramme : private TPartiesGroupesParametres, public TGroupesParametresClientZOK {
 public:
  // The parts are named with their class because the tree base has members called Conditions and
  // Services too, and the bare names would be ambiguous.
  explicit TGroupesParametresProgramme(TApplicationClientServeurGraphiqueZOK& application)
      : TPartiesGroupesParametres(application),
        TGroupesParametresClientZOK(ContexteParametres(application.Contexte()), TPartiesGroupesParametres::Conditions,
                                    TPartiesGroupesParametres::Services) {
    // Pages reach the application context through the tree; the meetings page, for one, is not
    // made when this is nil.
    Application = &application.Contexte();
  }
};

}  // namespace

// The factories are registered first, so that tabs of the new tree find theirs when CreerPage
// looks them up.
std::unique_ptr<TGroupesParametres> CreerGroupesParametresProgramme(TApplicationClientServeurGraphiqueZOK& application) {
  EnregistrerPagesParametresProgramme();
  return std::make_unique<TGroupesParametresProgramme>(application);
}

}  // namespace brevanor
