/*
 * Runs the planning's day settings as a modal dialog and borrows a panel from a second window
 * while it is visible. The combos send the user's choices to the model through Transmettre, and
 * Afficher copies the model's values back. Showing the dialog hosts the display choices; hiding it
 * returns the panel, frees its window and tells the model that the planning changed. Closing
 * therefore needs no more than a hide, and the destructor covers a panel still hosted.
 * ConfigurerPlanning links all this to the caller's three values, and the module table makes it
 * reachable from the planning window.
 */
#include "ui/parameters/FicheConfigurerPlanning.h"
#include "ui/parameters/ServicesGroupesDonneesProgramme.h"

#include <QComboBox>
#include <QShowEvent>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/displays/PlanningProgramme.h"
#include "ui/displays/FicheChoixAffichagePlanning.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

// The design: the dialog's first size, then the window's width; the days panel's boxes and
// button.
constexpr int cfgPlLargeurInitiale = 280, cfgPlHauteurInitiale = 800, cfgPlLargeurFenetre = 245;
constexpr int cfgPlMarge = 8, cfgPlHauteurCombo = 17, cfgPlLargeurBouton = 75, cfgPlHauteurBouton = 25;

QString cfgPlTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Cleared first, so that a second filling does not add to the first. Items keep the vector's
// order, since the combos give the model bare indices.
void cfgPlRemplir(TBVbsSkinComboBox* combo, const std::vector<std::string>& textes) {
  combo->clear();
  for (const std::string& t : textes) combo->addItem(QString::fromStdString(t));
}

}  // namespace

// --- The program's answers ------------------------------------------------------------------------

void TApplicationConfigurerPlanningProgramme::RafraichirGrillePlanning() {
  // The grid is optional: without one there is nothing to redraw.
  if (Grille != nullptr) Grille->RepeindreBlocs();
}

void TApplicationConfigurerPlanningProgramme::SignalerModification() {
  // The current base is asked for at each call and not kept, and without one nothing is marked.
  if (TNetBase* base = Contexte.BaseCourante()) base->OuvrirSession();
}

// --- The dialog -----------------------------------------------------------------------------------

TFicheConfigurerPlanning::TFicheConfigurerPlanning(TContexteApplication& contexte,
                                                   IApplicationConfigurerPlanning& application, QWidget* owner)
    : TBVSkinFormArrondie(owner), Contexte(contexte), ModeleFiche(application) {}

// Needed when the dialog is destroyed while still hosting: the borrowed panel is then a child of
// this dialog, and its own window would never be freed. After a normal close it does nothing.
TFicheConfigurerPlanning::~TFicheConfigurerPlanning() { RendreChoix(); }

TFicheConfigurerPlanning* TFicheConfigurerPlanning::Creer(TContexteApplication& contexte,
                                                          IApplicationConfigurerPlanning& application) {
  EnregistrerConstructeurFenetreArrondie("TFicheConfigurerPlanning", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheConfigurerPlanning*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheConfigurerPlanning>(contexte, application);
}

// The one path from a combo to the model: the change is applied, then the three combos are read
// back from the model, so a value it adjusted shows at once. A call made during Afficher is
// dropped. The body is in this file, so the template can only be used here.
template <class F>
void TFicheConfigurerPlanning::Transmettre(F&& evenement) {
  if (EnAffichage) return;
  ProtegerGestionnaire([&] {
    evenement(ModeleFiche);
    Afficher();
  });
}

void TFicheConfigurerPlanning::FormCreate() {
  setObjectName("FicheConfigurerPlanning");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientHeight(cfgPlHauteurInitiale);
  SetClientWidth(cfgPlLargeurInitiale);
  // Only the window's width changes here; the height obtained from the client size above is kept.
  resize(cfgPlLargeurFenetre, height());
  SetCaption(cfgPlTexte("FicCfGplTitreFiche"));

  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = new TBVSkinPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  const auto boite = [](QWidget* parent, const char* nom, const char* cle) {
    auto* g = new TBVSkinGroupBox(parent);
    g->setObjectName(nom);
    g->SetCaption(cfgPlTexte(cle));
    return g;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const char* cle) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(cfgPlTexte(cle));
    return l;
  };
  // The three combos differ only in the model method they call, passed as a member pointer.
  const auto combo = [this](QWidget* parent, const char* nom, void (TModeleConfigurerPlanning::*choisir)(int)) {
    auto* c = new TBVbsSkinComboBox(parent);
    c->setObjectName(nom);
    // Qt emits activated for a user's choice only, not for the setCurrentIndex calls of Afficher.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [this, choisir](int indice) {
      Transmettre([choisir, indice](TModeleConfigurerPlanning& m) { (m.*choisir)(indice); });
    });
    return c;
  };
  PanelJoursAAfficher = panneau(this, "PanelJoursAAfficher");
  JourAAfficher = boite(PanelJoursAAfficher, "JourAAfficher", "FicCfGplJourAAFFicher");
  Label22 = libelle(JourAAfficher, "Label22", "FicCfGplLabel22");
  PremierJour = combo(JourAAfficher, "PremierJour", &TModeleConfigurerPlanning::ChoisirPremierJour);
  Label21 = libelle(JourAAfficher, "Label21", "FicCfGplLabel21");
  DernierJour = combo(JourAAfficher, "DernierJour", &TModeleConfigurerPlanning::ChoisirDernierJour);
  GroupBox1 = boite(PanelJoursAAfficher, "GroupBox1", "FicCfGplNbreJours");
  NombreJours = combo(GroupBox1, "NombreJours", &TModeleConfigurerPlanning::ChoisirNombreJours);
  BoutonFermer = new TBVbsSkinButton(PanelJoursAAfficher);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->UseSkinSize = false;
  BoutonFermer->Cancel = true;
  BoutonFermer->SetCaption(cfgPlTexte("FicCfGplBtnAppliquer"));
  BoutonFermer->OnClick = [this](QWidget*) { Appliquer(); };
  PanelGenrePriorite = panneau(this, "PanelGenrePriorite");
  // "Appliquer" is also the cancel button: Escape applies.
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche != Qt::Key_Escape) return;
    // The key is passed by reference; clearing it keeps Escape from being seen by whatever reads
    // it after this handler.
    touche = 0;
    Appliquer();
  };

  // The model must be loaded from the context before the combos are filled, as its lists of days
  // and numbers are their items; the indices are set only after that.
  ModeleFiche.Creer(Contexte);
  cfgPlRemplir(PremierJour, ModeleFiche.Jours);
  cfgPlRemplir(DernierJour, ModeleFiche.Jours);
  cfgPlRemplir(NombreJours, ModeleFiche.Nombres);
  Afficher();
  // The days alone until the display choices are hosted.
  SetClientHeight(HauteurJours);
  // Called directly because Qt can hold back a hidden window's resize event until it is shown.
  Disposer();
}

// Call it before showing the dialog; the values go through the model, and the combos show what the
// model holds afterwards.
void TFicheConfigurerPlanning::Preparer(int premier, int dernier, int indiceNombre) {
  ModeleFiche.Preparer(premier, dernier, indiceNombre);
  Afficher();
}

void TFicheConfigurerPlanning::Afficher() {
  // While this is set, Transmettre ignores the combos, so a display cannot become a change.
  EnAffichage = true;
  PremierJour->setCurrentIndex(ModeleFiche.PremierJour);
  DernierJour->setCurrentIndex(ModeleFiche.DernierJour);
  NombreJours->setCurrentIndex(ModeleFiche.IndiceNombre);
  EnAffichage = false;
}

void TFicheConfigurerPlanning::Disposer() {
  // A resize can arrive before FormCreate has made the panels.
  if (PanelJoursAAfficher == nullptr) return;
  const QRect zone = contentsRect();
  const int largeur = zone.width();
  PanelJoursAAfficher->setGeometry(zone.left(), zone.top(), largeur, HauteurJours);
  const int largeurBoite = largeur - 2 * cfgPlMarge;
  JourAAfficher->setGeometry(cfgPlMarge, 4, largeurBoite, 56);
  // The two day combos share what the labels and gaps leave. In a zone 245 wide the box is 229 and
  // each combo (229 - 70) / 2 = 79: the first runs from 34 to 113, the second from 141 to 220.
  const int largeurCombo = (largeurBoite - 34 - 28 - 8) / 2;
  Label22->setGeometry(10, 24, 22, cfgPlHauteurCombo);
  PremierJour->setGeometry(34, 24, largeurCombo, cfgPlHauteurCombo);
  Label21->setGeometry(34 + largeurCombo + 6, 24, 20, cfgPlHauteurCombo);
  DernierJour->setGeometry(34 + largeurCombo + 28, 24, largeurCombo, cfgPlHauteurCombo);
  // Leaves room for the button on the same row: 229 - 75 - 8 = 146, so the box ends at 154 and the
  // button starts at 162 in a zone 245 wide.
  GroupBox1->setGeometry(cfgPlMarge, 64, largeurBoite - cfgPlLargeurBouton - cfgPlMarge, 48);
  NombreJours->setGeometry(10, 22, 60, cfgPlHauteurCombo);
  // The button's bottom is aligned with the group box's, at 64 + 48 = 112, inside the 118 of the
  // days panel.
  BoutonFermer->setGeometry(largeur - cfgPlMarge - cfgPlLargeurBouton, 64 + 48 - cfgPlHauteurBouton, cfgPlLargeurBouton,
                            cfgPlHauteurBouton);
  // Takes what remains under the days; at the height set by FormCreate nothing may remain, and the
  // maximum keeps the height from going negative.
  PanelGenrePriorite->setGeometry(zone.left(), zone.top() + HauteurJours, largeur,
                                  std::max(0, zone.height() - HauteurJours));
}

void TFicheConfigurerPlanning::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheConfigurerPlanning::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // A further show event without a hide in between must not host the choices twice.
  if (Ouverte) return;
  Ouverte = true;
  ProtegerGestionnaire([this] { HebergerChoix(); });
}

void TFicheConfigurerPlanning::hideEvent(QHideEvent* e) {
  TBVSkinFormArrondie::hideEvent(e);
  // Only a hide that follows a show closes the planning, so a repeated one does not redraw it
  // again.
  if (!Ouverte) return;
  Ouverte = false;
  ProtegerGestionnaire([this] {
    // The borrowed window is gone before the planning is told to redraw, so the choices are no
    // longer hosted at that point.
    RendreChoix();
    ModeleFiche.PlanningModifie();
  });
}

void TFicheConfigurerPlanning::HebergerChoix() {
  IApplicationKit* application = EtatAffichages().Application;
  // Without the choices' window class (a program that has not registered it), the days alone.
  if (application == nullptr || ChoixHeberges != nullptr || !ClasseFicheEnregistree("TFicheChoixAffichagePlanning"))
    return;
  QWidget* fenetre = application->CreerFiche("TFicheChoixAffichagePlanning");
  ChoixHeberges = dynamic_cast<TFicheChoixAffichagePlanning*>(fenetre);
  if (ChoixHeberges == nullptr) {
    // A window of another class cannot be used here and is freed at once; deleting a null pointer
    // does nothing.
    delete fenetre;
    return;
  }
  ChoixHeberges->SetCouleurAutorisee(true);
  // The host and the height of its days are set before the skin is, because the skin's
  // initialisation already sizes this dialog.
  ChoixHeberges->Hote = this;
  ChoixHeberges->BasJoursAAfficherHote = HauteurJours;
  ChoixHeberges->PanelGenres->setParent(PanelGenrePriorite);
  ChoixHeberges->PanelGenres->move(0, 0);
  // Qt hides a widget when its parent changes, so the panel has to be shown again.
  ChoixHeberges->PanelGenres->show();
  // The genre combo redraws the planning; the panel's own close button applies.
  QObject::connect(ChoixHeberges->ComboChoixRessource, QOverload<int>::of(&QComboBox::activated), this,
                   [this](int) { ProtegerGestionnaire([this] { ModeleFiche.PlanningModifie(); }); });
  // Closing frees the panel's window: after the click's handler has returned.
  ChoixHeberges->BtnFermer->OnClick = [this](QWidget*) {
    // Appliquer hides the dialog, which frees the window holding this very button. The queued call
    // has the dialog as its context, so Qt drops it if the dialog is destroyed first.
    QMetaObject::invokeMethod(this, [this] { Appliquer(); }, Qt::QueuedConnection);
  };
  // The skin's initialisation fills the choices, which size this dialog to them.
  if (TBVbsSkinData* skin = application->SkinPrincipale())
    ChoixHeberges->SetBVSkinData(skin);
  else
    ChoixHeberges->BVSkinFormArrondiePostInitSkinData(nullptr);
  // The hosted panel is wider than the window's width.
  if (ClientWidth() < ChoixHeberges->PanelGenres->width()) SetClientWidth(ChoixHeberges->PanelGenres->width());
  // The width may not have changed, in which case no resize event would place the panels.
  Disposer();
}

void TFicheConfigurerPlanning::RendreChoix() {
  // Makes a second call harmless: closing calls this first, then the destructor.
  if (ChoixHeberges == nullptr) return;
  ChoixHeberges->Hote = nullptr;
  // The panel returns to its own window before the delete, so both go together and no orphan panel
  // stays in this dialog.
  ChoixHeberges->PanelGenres->setParent(ChoixHeberges);
  delete ChoixHeberges;
  ChoixHeberges = nullptr;
}

// Nothing is freed here: hide leads to hideEvent, which does the closing work.
void TFicheConfigurerPlanning::Appliquer() {
  ModalResult = 1;
  hide();
}

// --- Opening --------------------------------------------------------------------------------------

bool ConfigurerPlanning(TContexteApplication& contexte, TCustomGrilleZoom* grille, int& premier, int& dernier,
                        int& indiceNombre) {
  // The caller's three values are left untouched in this case.
  if (contexte.BaseCourante() == nullptr) return false;
  // Declared before the dialog, so it is still alive when the dialog and its model, which refer to
  // it, are destroyed.
  TApplicationConfigurerPlanningProgramme application(contexte, grille);
  const std::unique_ptr<TFicheConfigurerPlanning> f(TFicheConfigurerPlanning::Creer(contexte, application));
  if (IApplicationKit* kit = EtatAffichages().Application)
    if (TBVbsSkinData* skin = kit->SkinPrincipale()) f->SetBVSkinData(skin);
  f->Preparer(premier, dernier, indiceNombre);
  (void)f->Executer();  // "Appliquer" is the only answer
  // Copied back whatever way the dialog was closed, as there is no cancel; they are read from the
  // model while the dialog still exists.
  premier = f->Modele().PremierJour;
  dernier = f->Modele().DernierJour;
  indiceNombre = f->Modele().IndiceNombre;
  return true;
}

namespace {

// The planning window is handed a function pointer, so it can open this dialog without knowing its
// class; stopping the module withdraws it with a null pointer.
void fcpDemarrer() { InscrireConfigurationJoursPlanning(&ConfigurerPlanning); }
void fcpArreter() { InscrireConfigurationJoursPlanning(nullptr); }

constexpr TModule fcpModules[] = {{"ModuleConfigurationPlanning", &fcpDemarrer, &fcpArreter},
                                  {"ModuleServicesGroupesDonnees", &DemarrerServicesGroupesDonnees,
                                   &ArreterServicesGroupesDonnees}};

}  // namespace

// The span points to a table with static storage, so it stays valid for the whole run.
std::span<const TModule> ModulesParametresUI() { return fcpModules; }

}  // namespace brevanor
