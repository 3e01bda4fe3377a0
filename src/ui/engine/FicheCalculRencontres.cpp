/*
 * Builds the meetings calculation window, gives its model the program's answers and opens it
 * without blocking the caller. Clicks go through Transmettre to the model, and Afficher then
 * copies the model's whole state back into the controls; the model can also ask for that refresh
 * itself through Repeindre. The model's Visible flag, not one of the window, tells whether Montrer
 * still has to be matched by Masquer. OuvrirFicheCalculRencontres hands the sources and the
 * services over to the window, which then frees itself, and them with it, once a close is
 * accepted.
 */
#include "ui/engine/FicheCalculRencontres.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/application/RoutinesBase.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/FenetrePrincipale.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/placement/ContexteMoteur.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

// --- The meetings' sources and the shared answers ----------------------------------------------

namespace {
// Shared by the whole process and null until a maker is installed, during which time the window
// cannot be opened.
TFabriqueSourcesRencontres rencontresFabrique = nullptr;
}  // namespace

void InstallerSourcesRencontres(TFabriqueSourcesRencontres fabrique) { rencontresFabrique = fabrique; }

// Null stands for three cases alike: no maker, no such base, or a maker that has nothing for this
// base. A negative number is refused before the context is asked.
std::unique_ptr<ISourcesRencontres> SourcesRencontres(TContexteApplication& contexte, std::int32_t numeroBase) {
  if (rencontresFabrique == nullptr || numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return nullptr;
  return rencontresFabrique(contexte, numeroBase);
}

// Without a base there is nothing to save, so the answer is false.
bool TServicesRencontres::BaseModifiee() {
  TNetBase* base = Services.Base();
  return base != nullptr && base->GetModifiee();
}

// The save goes through the main window when there is one. A null from any of the casts, be it a
// non-graphical application, no main window or one of another type, leads to the direct save of
// the base.
void TServicesRencontres::EnregistrerBase() {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Services.Application);
  auto* principale = graphique != nullptr ? dynamic_cast<TFenetrePrincipale*>(graphique->FenetrePrincipale()) : nullptr;
  // A failed save has already told the user; the search goes on.
  if (principale != nullptr)
    (void)principale->EnregistrerBaseCourante(true);
  else
    (void)EnregistrerBaseEtActualiser();
}

void TServicesRencontres::TraiterMessagesEnAttente() {
  // The window's hook (its display, then the kit's pending messages) while it exists.
  const auto& crochet = ContexteMoteur(Services.Contexte, Services.Numero).TraiterMessagesEnAttente;
  // The fallback is qualified with the namespace because the bare name would find this very method
  // and recurse without end.
  if (crochet)
    crochet();
  else
    brevanor::TraiterMessagesEnAttente();
}

TApplicationCalculRencontresProgramme::~TApplicationCalculRencontresProgramme() = default;

// The calls are not counted: true, true, then false releases everything, since the second true
// finds the holder already there and one reset destroys it.
void TApplicationCalculRencontresProgramme::DesactiverAutresFenetres(bool desactiver) {
  if (!desactiver) {
    Desactivation.reset();
    return;
  }
  if (Desactivation) return;
  // Fenetre is read here, so it must have been set before the model first asks for the other
  // windows to be disabled.
  Desactivation = std::make_unique<TDesactivationFenetres>(Fenetre);
  Desactivation->Desactiver();
}

// The first call creates and shows the waiting window; later ones change its text in place. The
// repaint is immediate, so the text appears even if the caller goes on working without returning
// to the event loop.
void TApplicationCalculRencontresProgramme::AfficherAttente(const std::string& texte) {
  const QString t = QString::fromStdString(texte);
  if (!FenetreAttente) {
    FenetreAttente = std::make_unique<TPatienter>(nullptr, t);
    FenetreAttente->show();
  }
  FenetreAttente->Texte->Caption = t;
  FenetreAttente->repaint();
}

// Destroys the window rather than hiding it, so the next AfficherAttente makes a new one. Without
// a waiting window it does nothing.
void TApplicationCalculRencontresProgramme::MasquerAttente() { FenetreAttente.reset(); }

// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int calcRencLargeur = 440, calcRencMarge = 8, calcRencLigne = 20;
// The results box ends at 32 + 172 = 204, which leaves the margin of 8 above the option groups at
// 212.
constexpr int calcRencHautResultats = 32, calcRencHauteurResultats = 172;
constexpr int calcRencColonneExt = 210, calcRencColonneTot = 310, calcRencLargeurCompte = 90;
constexpr int calcRencHautGroupes = 212, calcRencHauteurGroupes = 72;
constexpr int calcRencHautBoutons = 294, calcRencLargeurBouton = 120, calcRencHauteurBouton = 25;
constexpr TColor calcRencBlanc = 0xFFFFFF;

QString calcRencTexte(const std::string& texte) { return QString::fromStdString(texte); }

}  // namespace

// The base stores a callback on a window whose model does not exist yet, so it must not be run
// before this constructor ends.
TFicheCalculRencontres::TFicheCalculRencontres(TContexteApplication& contexte, std::int32_t numeroBase,
                                               IApplicationCalculRencontres& application,
                                               ICalculateurRencontres& calculateur)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(std::make_unique<TModeleCalculRencontres>(contexte, application, calculateur)) {
  // Lets the model refresh the window in the middle of its own work, when no click is there to do
  // it through Transmettre.
  ModeleFenetre->Repeindre = [this] { Afficher(); };
}

// The body runs before the members are destroyed, so Masquer can still use the services the window
// owns.
TFicheCalculRencontres::~TFicheCalculRencontres() {
  // A window freed while shown still enables the other windows again.
  if (ModeleFenetre->Visible) ModeleFenetre->Masquer();
  // Cleared after Masquer, which may still refresh; from here on the model can no longer call into
  // a window being destroyed.
  ModeleFenetre->Repeindre = nullptr;
}

TFicheCalculRencontres* TFicheCalculRencontres::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                      IApplicationCalculRencontres& application,
                                                      ICalculateurRencontres& calculateur, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheCalculRencontres, &TFicheCalculRencontres::Dessiner>(
      "TFicheCalculRencontres", skin, contexte, numeroBase, application, calculateur);
}

// The two objects must be those the window was created with, as the model already refers to them.
// Moving the pointers leaves the objects where they are, so these references stay valid. Without
// this call the window does not delete itself on closing, and its creator has to free it.
void TFicheCalculRencontres::Posseder(std::unique_ptr<ISourcesRencontres> sources,
                                      std::unique_ptr<TApplicationCalculRencontresProgramme> services) {
  SourcesPossedees = std::move(sources);
  ServicesPossedes = std::move(services);
  LibererALaFermeture = true;
}

template <class F>
void TFicheCalculRencontres::Transmettre(F&& evenement) {
  // The event may hide the window; the refresh after it is harmless, since the controls still
  // exist.
  evenement(*ModeleFenetre);
  Afficher();
}

void TFicheCalculRencontres::Dessiner() {
  setObjectName("FicheCalculRencontres");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleCalculRencontres& m = *ModeleFenetre;
  // Run before the captions are read and while Corps is null, so that a Repeindre coming from it
  // returns at once instead of reaching missing controls.
  m.Creer();
  const auto libelle = [&m](const char* controle) { return calcRencTexte(m.Libelles[controle]); };
  SetCaption(libelle("Fenetre"));
  SetClientWidth(calcRencLargeur);
  // The height follows from the buttons: 294 + 25 + 8 = 327.
  SetClientHeight(calcRencHautBoutons + calcRencHauteurBouton + calcRencMarge);

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int large = calcRencLargeur - 2 * calcRencMarge;
  LabelTitre = CreerLibelleFiche(Corps, "LabelTitre", {calcRencMarge, calcRencMarge, large, 18});
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);

  PanelResultats = CreerControleNomme<TBVSkinGroupBox>(
      Corps, "PanelResultats", {calcRencMarge, calcRencHautResultats, large, calcRencHauteurResultats});
  PanelResultats->SetCaption(libelle("PanelResultats"));
  LabelExtraites =
      CreerLibelleFiche(PanelResultats, "LabelExtraites", {calcRencColonneExt, 20, calcRencLargeurCompte, 18});
  LabelExtraites->SetCaption(libelle("LabelExtraites"));
  LabelTotal = CreerLibelleFiche(PanelResultats, "LabelTotal", {calcRencColonneTot, 20, calcRencLargeurCompte, 18});
  LabelTotal->SetCaption(libelle("LabelTotal"));
  // By row (failed, locked, placed, left): its caption, the extracted meetings, the session's.
  const struct {
    const char* Nom;
    // Each row holds the addresses of three members, so the loop both creates the labels and fills
    // the fields that Afficher uses.
    TBVLabel** Ligne;
    const char* NomExt;
    TBVLabel** Ext;
    const char* NomTot;
    TBVLabel** Tot;
  } lignes[] = {
      {"LabelEchecs", &LabelEchecs, "LabEchecsExt", &LabEchecsExt, "LabEchecsTot", &LabEchecsTot},
      {"LabelVerrous", &LabelVerrous, "LabVerrousExt", &LabVerrousExt, "LabVerrousTot", &LabVerrousTot},
      {"LabelPoses", &LabelPoses, "LabPosesExt", &LabPosesExt, "LabPosesTot", &LabPosesTot},
      {"LabelReste", &LabelReste, "LabResteExt", &LabResteExt, "LabResteTot", &LabResteTot},
  };
  int y = 42;
  for (const auto& l : lignes) {
    *l.Ligne = CreerLibelleFiche(PanelResultats, l.Nom, {14, y, calcRencColonneExt - 24, 18});
    (*l.Ligne)->SetCaption(libelle(l.Nom));
    *l.Ext = CreerLibelleFiche(PanelResultats, l.NomExt, {calcRencColonneExt, y, calcRencLargeurCompte, 18});
    *l.Tot = CreerLibelleFiche(PanelResultats, l.NomTot, {calcRencColonneTot, y, calcRencLargeurCompte, 18});
    // The rows fall at 42, 62, 82 and 102; the last ends at 120, just above PanelAReclasser at
    // 124. A fifth row would cover that panel.
    y += calcRencLigne;
  }
  PanelAReclasser = CreerControleNomme<TBVSkinPanel>(PanelResultats, "PanelAReclasser", {14, 124, large - 28, 20});
  LabelCoursAReclasser =
      CreerLibelleFiche(PanelAReclasser, "LabelCoursAReclasser", {0, 1, calcRencColonneExt - 24, 18});
  LabelCoursAReclasser->SetCaption(libelle("LabelCoursAReclasser"));
  // The panel itself starts at 14, so 210 - 14 puts this count exactly under the column of
  // extracted meetings.
  LabelAReclasser = CreerLibelleFiche(PanelAReclasser, "LabelAReclasser", {calcRencColonneExt - 14, 1, 60, 18});
  // The label needs a colour of its own, as Afficher switches it between green and white.
  LabelAReclasser->SetParentColor(false);
  GaugeCalculateur = CreerJaugeFiche(PanelResultats, "GaugeCalculateur", {14, 148, large - 28, 16});
  GaugeCalculateur->SetCouleurGauche(CouleurModeleBleu);

  // Two groups share the width with one margin between them: (424 - 8) / 2 = 208, so they start at
  // 8 and 224 and the second ends at 432.
  const int demi = (large - calcRencMarge) / 2;
  GroupBoxCompacter = CreerControleNomme<TBVSkinGroupBox>(
      Corps, "GroupBoxCompacter", {calcRencMarge, calcRencHautGroupes, demi, calcRencHauteurGroupes});
  GroupBoxCompacter->SetCaption(libelle("GroupBoxCompacter"));
  CheckBoxCompacterPourProfs =
      CreerControleNomme<TBVSkinCheckBox>(GroupBoxCompacter, "CheckBoxCompacterPourProfs", {10, 22, demi - 20, 20});
  CheckBoxCompacterPourProfs->SetCaption(libelle("CheckBoxCompacterPourProfs"));
  // The new state is read before the event and passed by value. Afficher then writes the model's
  // value back, so a choice that the model does not keep is undone on screen.
  CheckBoxCompacterPourProfs->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxCompacterPourProfs->Checked();
    Transmettre([coche](TModeleCalculRencontres& x) { x.CliquerCompacterPourProfs(coche); });
  };
  CheckBoxCompacterPourParents =
      CreerControleNomme<TBVSkinCheckBox>(GroupBoxCompacter, "CheckBoxCompacterPourParents", {10, 44, demi - 20, 20});
  CheckBoxCompacterPourParents->SetCaption(libelle("CheckBoxCompacterPourParents"));
  CheckBoxCompacterPourParents->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxCompacterPourParents->Checked();
    Transmettre([coche](TModeleCalculRencontres& x) { x.CliquerCompacterPourParents(coche); });
  };
  GroupBoxOptions = CreerControleNomme<TBVSkinGroupBox>(
      Corps, "GroupBoxOptions", {2 * calcRencMarge + demi, calcRencHautGroupes, demi, calcRencHauteurGroupes});
  GroupBoxOptions->SetCaption(libelle("GroupBoxOptions"));
  CheckBoxArretSur1erEchec =
      CreerControleNomme<TBVSkinCheckBox>(GroupBoxOptions, "CheckBoxArretSur1erEchec", {10, 22, demi - 20, 20});
  CheckBoxArretSur1erEchec->SetCaption(libelle("CheckBoxArretSur1erEchec"));
  CheckBoxArretSur1erEchec->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxArretSur1erEchec->Checked();
    Transmettre([coche](TModeleCalculRencontres& x) { x.CliquerArretSurPremierEchec(coche); });
  };

  // Placed from the right edge: rank 0 starts at 440 - 8 - 240 - 8 = 184 and rank 1 at 440 - 8 -
  // 120 = 312, ending at 432. The formula is made for two buttons.
  const auto bouton = [&](const char* nom, int rang) {
    auto* b = CreerControleNomme<TBVbsSkinButton>(
        Corps, nom,
        {calcRencLargeur - calcRencMarge - (2 - rang) * calcRencLargeurBouton - (1 - rang) * calcRencMarge,
         calcRencHautBoutons, calcRencLargeurBouton, calcRencHauteurBouton});
    b->SetCaption(libelle(nom));
    return b;
  };
  BoutonLancerCalcul = bouton("BoutonLancerCalcul", 0);
  BoutonLancerCalcul->SetDefault(true);
  BoutonLancerCalcul->OnClick = [this](QWidget*) {
    Transmettre([](TModeleCalculRencontres& x) { x.CliquerLancer(); });
  };
  BoutonAnnuler = bouton("BoutonAnnuler", 1);
  // The model decides what the click means. If it leaves itself visible, the window stays open
  // with its refreshed state.
  BoutonAnnuler->OnClick = [this](QWidget*) {
    Transmettre([](TModeleCalculRencontres& x) { x.CliquerAnnuler(); });
    // Not running: the model has hidden the window, which now closes.
    if (!ModeleFenetre->Visible) close();
  };
  // Centred on the screen.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->availableGeometry();
    // The available area may not start at 0, so its origin is added: for an area 1920 wide
    // starting at 0, a window 440 wide goes to x = 740.
    move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
  }
  Afficher();
}

// Shows the whole state on each call, whichever part changed, so callers need not know what an
// event touched. It must stay free of model events, since the model itself calls it through
// Repeindre.
void TFicheCalculRencontres::Afficher() {
  // Refreshes can come before Dessiner has made the controls, from the base's callback or from the
  // model.
  if (Corps == nullptr) return;
  const TModeleCalculRencontres& m = *ModeleFenetre;
  LabelTitre->SetCaption(calcRencTexte(m.LabelTitre));
  const TCompteursModele& c = m.Compteurs;
  const std::pair<TBVLabel*, std::uint32_t> comptes[] = {
      {LabEchecsExt, c.EchecsExt},   {LabEchecsTot, c.EchecsTot}, {LabVerrousExt, c.VerrousExt},
      {LabVerrousTot, c.VerrousTot}, {LabPosesExt, c.PosesExt},   {LabPosesTot, c.PosesTot},
      {LabResteExt, c.ResteExt},     {LabResteTot, c.ResteTot}};
  for (const auto& [label, valeur] : comptes) label->SetCaption(QString::number(valeur));
  LabelAReclasser->SetCaption(calcRencTexte(m.LabelAReclasser));
  LabelAReclasser->SetColor(m.LabelAReclasserVert ? CouleurModeleVert : calcRencBlanc);
  MontrerJaugeModele(*GaugeCalculateur, m.Jauge);
  CheckBoxArretSur1erEchec->SetCoche(m.CheckArretSur1erEchec);
  CheckBoxArretSur1erEchec->setEnabled(m.CheckArretActif);
  CheckBoxCompacterPourProfs->SetCoche(m.CheckCompacterPourProfs);
  CheckBoxCompacterPourParents->SetCoche(m.CheckCompacterPourParents);
  GroupBoxCompacter->SetEnabled(m.GroupBoxCompacterActif);
  BoutonLancerCalcul->SetEnabled(m.BoutonLancerActif);
  // Replaces the caption given in Dessiner: the button's text depends on the model's state.
  BoutonAnnuler->SetCaption(calcRencTexte(m.TexteBoutonAnnuler));
  // The window repaints at once.
  repaint();
}

bool TFicheCalculRencontres::PeutFermer() { return ModeleFenetre->PeutFermer(); }

// A show event that finds the model already visible is ignored, so Montrer does not run again over
// a search in progress.
void TFicheCalculRencontres::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (ModeleFenetre->Visible) return;
  ModeleFenetre->Montrer();
  Afficher();
  // Montrer and Afficher come first because they settle whether the launch is enabled; if it is
  // not, the other button takes the focus.
  if (BoutonLancerCalcul->isEnabled())
    BoutonLancerCalcul->setFocus();
  else
    BoutonAnnuler->setFocus();
}

// After a cancel that already hid the model, Visible is false and Masquer is not called twice.
void TFicheCalculRencontres::hideEvent(QHideEvent* e) {
  if (ModeleFenetre->Visible) ModeleFenetre->Masquer();
  TFenetreCalcul::hideEvent(e);
}

void TFicheCalculRencontres::closeEvent(QCloseEvent* e) {
  TFenetreCalcul::closeEvent(e);
  // The base class has its say first, and a refused close keeps the window. Deletion is deferred
  // because the close may come from the click handler of BoutonAnnuler, a child that must not be
  // destroyed while its handler runs.
  if (e->isAccepted() && LibererALaFermeture) deleteLater();
}

void TFicheCalculRencontres::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Corps belongs to no layout, so it is fitted to the window here; the first resizes can precede
  // its creation.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

bool OuvrirFicheCalculRencontres(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return OuvrirFicheCalculRencontres(application, application.Contexte(), application.NumeroBasePrincipale(), skin) !=
         nullptr;
}

// Returns as soon as the window is shown. The pointer is not the caller's to delete, and it
// dangles once the window has closed and the deferred deletion has run.
TFicheCalculRencontres* OuvrirFicheCalculRencontres(TApplicationClientServeur& application,
                                                    TContexteApplication& contexte, std::int32_t numeroBase,
                                                    TBVbsSkinData* skin) {
  std::unique_ptr<ISourcesRencontres> sources = SourcesRencontres(contexte, numeroBase);
  if (!sources) return nullptr;
  auto services =
      std::make_unique<TApplicationCalculRencontresProgramme>(application, contexte, numeroBase, *sources);
  // The references are taken from the sources and the services while the local pointers still own
  // them, before Posseder empties both.
  TFicheCalculRencontres* f =
      TFicheCalculRencontres::Creer(contexte, numeroBase, *services, sources->Calculateur(), skin);
  // The services need the window and the window needs the services, so this link is made after
  // creation. It has to precede show, whose event starts the model and may ask to disable the
  // other windows.
  services->Fenetre = f;
  f->Posseder(std::move(sources), std::move(services));
  f->show();
  return f;
}

}  // namespace brevanor
