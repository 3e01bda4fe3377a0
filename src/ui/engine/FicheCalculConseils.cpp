/*
 * Builds the councils calculation window, keeps its controls in step with the model and opens it
 * modally over a base. The launch and interrupt clicks run an event of the model through
 * Transmettre, after which Afficher copies the model's counters, gauges and enabled states into
 * the controls. Montree pairs each Montrer of the model with one Fermer, whether the window ends
 * by being hidden or by being destroyed. The sources come from an installed function pointer, and
 * ExecuterFicheCalculConseils holds them, the calculation and the services on its stack for as
 * long as the window lives.
 */
#include "ui/engine/FicheCalculConseils.h"

#include <QHideEvent>
#include <QShowEvent>
#include <algorithm>

#include "engine/constraints/councils/CalculConseils.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"

namespace brevanor {

namespace {
// The designed layout, in client coordinates.
constexpr int conseilsLargeur = 468, conseilsHauteur = 287, conseilsMarge = 8, conseilsLigne = 20;
// Height of the top panel; PanelCriteres takes the rest, 287 - 60 = 227.
constexpr int conseilsHauteurInfo = 60;
constexpr int conseilsColonneCompte = 120, conseilsLargeurCompte = 76;
// The button offset counts from the top of PanelCriteres, not of the client area: 60 + 190 = 250,
// so buttons 25 high end at 275 of 287.
constexpr int conseilsHautBoutons = 190, conseilsLargeurBouton = 140;

QString conseilsTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVSkinPanel* conseilsPanneau(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVSkinPanel>(parent, nom, zone);
}

TJauge* conseilsJauge(QWidget* parent, const char* nom, QRect zone) {
  auto* j = CreerJaugeFiche(parent, nom, zone);
  j->SetCouleurGauche(CouleurModeleBleu);
  return j;
}

}  // namespace

// The base receives the refresh callback before ModeleFenetre is constructed, so the callback must
// not run until this constructor is done.
TFicheCalculConseils::TFicheCalculConseils(TContexteApplication& contexte, std::int32_t numeroBase,
                                           IApplicationCalculConseils& application, TCalculConseils& calcul,
                                           ISourceCours& cours, ISourceConseils& conseils)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(std::make_unique<TModeleCalculConseils>(contexte, application, calcul, cours, conseils)) {}

// Once this body has run, a hide made by the base destructors no longer reaches this class's
// hideEvent, so the model has to be closed here.
TFicheCalculConseils::~TFicheCalculConseils() {
  // A window freed while shown still refreshes the displays.
  if (Montree) {
    // Cleared before the call, so that a hide event raised during Fermer cannot close the model a
    // second time.
    Montree = false;
    ModeleFenetre->Fermer();
  }
}

TFicheCalculConseils* TFicheCalculConseils::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                  IApplicationCalculConseils& application, TCalculConseils& calcul,
                                                  ISourceCours& cours, ISourceConseils& conseils, TBVbsSkinData* skin) {
  // The registered name has no final s, unlike the class, and is the one NomClasse returns.
  return CreerFenetreMoteur<TFicheCalculConseils, &TFicheCalculConseils::Dessiner>(
      "TFicheCalculConseil", skin, contexte, numeroBase, application, calcul, cours, conseils);
}

// The event runs to its end before the refresh, so Afficher shows the state it leaves behind.
template <class F>
void TFicheCalculConseils::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

// Afficher uses the controls without testing them one by one, so a control added there must be
// created here before the final Afficher.
void TFicheCalculConseils::Dessiner() {
  setObjectName("FicheCalculConseil");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleCalculConseils& m = *ModeleFenetre;
  // The model is created before its title and captions are read, and while Corps is still null, so
  // a refresh asked for meanwhile does nothing.
  m.Creer();
  // Captions are looked up by control name: the string passed here must be the model's key for
  // that control.
  const auto libelle = [&m](const char* controle) { return conseilsTexte(m.Libelles[controle]); };
  SetCaption(conseilsTexte(m.Titre));
  SetClientWidth(conseilsLargeur);
  SetClientHeight(conseilsHauteur);

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int large = conseilsLargeur - 2 * conseilsMarge;
  PanelInfo = conseilsPanneau(Corps, "PanelInfo", {0, 0, conseilsLargeur, conseilsHauteurInfo});
  TPlacement = CreerLibelleFiche(PanelInfo, "TPlacement", {conseilsMarge, conseilsMarge, large, 18});
  QFont gras = TPlacement->font();
  gras.setBold(true);
  TPlacement->setFont(gras);
  TPlacement->SetCaption(libelle("TPlacement"));
  ZokRealise = CreerLibelleFiche(PanelInfo, "ZokRealise", {conseilsMarge, conseilsMarge + 20, large, 30});
  ZokRealise->setWordWrap(true);
  ZokRealise->SetCaption(libelle("ZokRealise"));

  PanelCriteres = conseilsPanneau(Corps, "PanelCriteres",
                                  {0, conseilsHauteurInfo, conseilsLargeur, conseilsHauteur - conseilsHauteurInfo});
  PanelResultats = CreerControleNomme<TBVSkinGroupBox>(PanelCriteres, "PanelResultats",
                                                      {conseilsMarge, 4, large, conseilsHautBoutons - 12});
  PanelResultats->SetCaption(libelle("PanelResultats"));
  const char* colonnes[] = {"Label6", "Label7", "Label8", "Label9"};
  // Addresses of the member pointers, in the same order as the names above; the loop fills the
  // members through them.
  TBVLabel** champsColonnes[] = {&Label6, &Label7, &Label8, &Label9};
  for (int i = 0; i < 4; ++i) {
    *champsColonnes[i] = CreerLibelleFiche(
        PanelResultats, colonnes[i], {conseilsColonneCompte + i * conseilsLargeurCompte, 20, conseilsLargeurCompte, 18});
    (*champsColonnes[i])->SetCaption(libelle(colonnes[i]));
  }
  Label2 = CreerLibelleFiche(PanelResultats, "Label2", {10, 40, conseilsColonneCompte - 14, 18});
  Label2->SetCaption(libelle("Label2"));
  Label5 = CreerLibelleFiche(PanelResultats, "Label5", {10, 40 + conseilsLigne, conseilsColonneCompte - 14, 18});
  Label5->SetCaption(libelle("Label5"));
  // Panel1 starts at the first column and at the height of Label2, so its two rows of 20 line up
  // with Label2 at 40 and Label5 at 60.
  Panel1 = conseilsPanneau(PanelResultats, "Panel1",
                           {conseilsColonneCompte, 40, 4 * conseilsLargeurCompte, 2 * conseilsLigne});
  // By column (failed, locked, placed, left), the extracted councils then the session's.
  const char* comptes[] = {"LabEchecsExt", "LabEchecsTot", "LabVerrousExt", "LabVerrousTot",
                           "LabPosesExt",  "LabPosesTot",  "LabResteExt",   "LabResteTot"};
  TBVLabel** champsComptes[] = {&LabEchecsExt, &LabEchecsTot, &LabVerrousExt, &LabVerrousTot,
                                &LabPosesExt,  &LabPosesTot,  &LabResteExt,   &LabResteTot};
  // Even indexes fill the upper row and odd ones the lower: i = 5 (LabPosesTot) gives column 5 / 2
  // = 2 and row 1, at x = 152, y = 20 inside Panel1.
  for (int i = 0; i < 8; ++i)
    *champsComptes[i] = CreerLibelleFiche(
        Panel1, comptes[i], {(i / 2) * conseilsLargeurCompte, (i % 2) * conseilsLigne, conseilsLargeurCompte, 18});
  const int largeJauge = large - 20;
  LabelPlacement = CreerLibelleFiche(PanelResultats, "LabelPlacement", {10, 88, largeJauge, 18});
  LabelPlacement->SetCaption(libelle("LabelPlacement"));
  GaugeCalculateur = conseilsJauge(PanelResultats, "GaugeCalculateur", {10, 106, largeJauge, 16});
  LabelEchecs = CreerLibelleFiche(PanelResultats, "LabelEchecs", {10, 128, largeJauge, 18});
  LabelEchecs->SetCaption(libelle("LabelEchecs"));
  GaugeEchecs = conseilsJauge(PanelResultats, "GaugeEchecs", {10, 146, largeJauge, 16});

  const auto bouton = [&](const char* nom, int rang) {
    // Each rank moves the button by 140 + 16 = 156: they start at 8, 164 and 320, and the last
    // ends at 460, which leaves the margin of 8 on the right.
    auto* b = CreerControleNomme<TBVbsSkinButton>(
        PanelCriteres, nom,
        {conseilsMarge + rang * (conseilsLargeurBouton + 16), conseilsHautBoutons, conseilsLargeurBouton, 25});
    b->SetCaption(libelle(nom));
    return b;
  };
  BoutonInterrompre = bouton("BoutonInterrompre", 0);
  BoutonInterrompre->OnClick = [this](QWidget*) { Transmettre([](TModeleCalculConseils& x) { x.CliquerInterrompre(); }); };
  BoutonLancerCalcul = bouton("BoutonLancerCalcul", 1);
  BoutonLancerCalcul->OnClick = [this](QWidget*) { Transmettre([](TModeleCalculConseils& x) { x.CliquerLancer(); }); };
  BoutonAnnuler = bouton("BoutonAnnuler", 2);
  // Closing bypasses Transmettre. The model may refuse, and then nothing changes; otherwise the
  // result is set before hide, whose hide event closes the model.
  BoutonAnnuler->OnClick = [this](QWidget*) {
    if (!ModeleFenetre->PeutFermer()) return;
    ModalResult = 2;
    hide();
  };
  Afficher();
}

// Can be called at any moment of a calculation: it only reads the model, and repaint draws
// straight away instead of waiting for the event loop.
void TFicheCalculConseils::Afficher() {
  // The base's callback may come before Dessiner has made the controls.
  if (Corps == nullptr) return;
  const TModeleCalculConseils& m = *ModeleFenetre;
  const TCompteursModele& c = m.Compteurs;
  const std::pair<TBVLabel*, std::uint32_t> comptes[] = {
      {LabEchecsExt, c.EchecsExt},   {LabEchecsTot, c.EchecsTot}, {LabVerrousExt, c.VerrousExt},
      {LabVerrousTot, c.VerrousTot}, {LabPosesExt, c.PosesExt},   {LabPosesTot, c.PosesTot},
      {LabResteExt, c.ResteExt},     {LabResteTot, c.ResteTot}};
  for (const auto& [label, valeur] : comptes) label->SetCaption(QString::number(valeur));
  MontrerJaugeModele(*GaugeCalculateur, m.GaugeCalculateur);
  MontrerJaugeModele(*GaugeEchecs, m.GaugeEchecs);
  BoutonLancerCalcul->SetEnabled(m.BoutonLancerActif);
  BoutonAnnuler->SetEnabled(m.BoutonAnnulerActif);
  BoutonInterrompre->SetEnabled(m.BoutonInterrompreActif);
  LabelPlacement->setEnabled(m.LabelPlacementActif);
  LabelPlacement->SetCouleurPolice(m.LabelPlacementRouge ? CouleurModeleRouge : CouleurModeleNoir);
  LabelEchecs->setEnabled(m.LabelEchecsActif);
  LabelEchecs->SetCouleurPolice(m.LabelEchecsRouge ? CouleurModeleRouge : CouleurModeleNoir);
  // The window repaints at once.
  repaint();
}

bool TFicheCalculConseils::PeutFermer() { return ModeleFenetre->PeutFermer(); }

// Montree makes the model start once per showing; a further show event while the window is shown
// leaves a running state alone.
void TFicheCalculConseils::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  Afficher();
  // The model's Montrer may leave the launch disabled, and the focus then stays where it is.
  if (BoutonLancerCalcul->isEnabled()) BoutonLancerCalcul->setFocus();
}

// Covers every way of hiding the window, the close button's included, and leaves the destructor
// nothing to do afterwards.
void TFicheCalculConseils::hideEvent(QHideEvent* e) {
  if (Montree) {
    Montree = false;
    ModeleFenetre->Fermer();
  }
  TFenetreCalcul::hideEvent(e);
}

// Corps is in no layout, so it follows the window's size by hand; a resize can arrive before it
// exists, when Dessiner sets the client size.
void TFicheCalculConseils::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

namespace {
// One maker for the whole process, null until one is installed.
TFabriqueSourcesCalculConseils conseilsFabrique = nullptr;
}  // namespace

void InstallerSourcesCalculConseils(TFabriqueSourcesCalculConseils fabrique) { conseilsFabrique = fabrique; }

std::unique_ptr<ISourcesCalculConseils> SourcesCalculConseils(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The tests run from left to right, so a negative number is never looked up in the context.
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr || conseilsFabrique == nullptr) return nullptr;
  return conseilsFabrique(contexte, numeroBase);
}

bool ExecuterFicheCalculConseils(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFicheCalculConseils(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
}

// True means that the window was opened, not that the calculation succeeded: the modal result is
// dropped.
bool ExecuterFicheCalculConseils(TApplicationClientServeur& application, TContexteApplication& contexte,
                                 std::int32_t numeroBase, TBVbsSkinData* skin) {
  const std::unique_ptr<ISourcesCalculConseils> sources = SourcesCalculConseils(contexte, numeroBase);
  if (!sources) return false;
  // The declaration order matters: locals are destroyed in reverse, so the sources outlive the
  // calculation and the services that the window refers to.
  TCalculConseils calcul(sources->Cours(), sources->Conseils(), sources->Niveaux(), &contexte);
  // The session is set before the window exists, so the model finds it current from its creation.
  calcul.DefinirSession(sources->SessionSelectionnee());
  TApplicationCalculConseilsProgramme services(application, contexte, numeroBase);
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    return TFicheCalculConseils::Creer(contexte, numeroBase, services, calcul, sources->Cours(), sources->Conseils(),
                                       skin);
  });
  return true;
}

}  // namespace brevanor
