/*
 * Builds and runs a modal window that follows a solver run, with its counters, gauge, messages and
 * three buttons. The state lives in the model: clicks and timer ticks go to it through
 * Transmettre, and Afficher then copies its fields to the controls. The model can also ask for a
 * redraw itself through Repeindre. Creation has two steps, the constructor and then Dessiner, and
 * Afficher does nothing until Dessiner has made Corps.
 */
#include "ui/engine/FicheResoluteurRencontres.h"

#include <QShowEvent>

#include "engine/models/ModeleCalculPlacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"

namespace brevanor {

namespace {
// The designed layout, in client coordinates.
constexpr int resRencLargeur = 420, resRencMarge = 8, resRencLigne = 24;
constexpr int resRencHauteurVisu = 176, resRencColonne = 200, resRencLargeurCompte = 80;
// These tops are absolute and have to move together. The panel ends at 8 + 176 = 184 and the
// messages start 8 below, at 192. The help label runs from 192 + 42 = 234 to 266, just above the
// buttons at 270.
constexpr int resRencHautMessages = 192, resRencHautBoutons = 270;
constexpr int resRencLargeurBouton = 124, resRencHauteurBouton = 25;
constexpr TColor resRencBlanc = 0xFFFFFF;

// fromStdString reads UTF-8, so the model's texts have to be in that encoding.
QString resRencTexte(const std::string& texte) { return QString::fromStdString(texte); }

TZoKPanel* resRencCompte(QWidget* parent, const char* nom, int y) {
  auto* p = CreerControleNomme<TZoKPanel>(parent, nom, {resRencColonne, y, resRencLargeurCompte, 20});
  p->BevelOuter = bvLowered;
  p->SetColor(resRencBlanc);
  return p;
}

}  // namespace

// The model is given *Resoluteur, so Resoluteur has to be initialised before ModeleFenetre. C++
// follows the order of declaration in the class here, not the order of this list.
TFicheResoluteurRencontres::TFicheResoluteurRencontres(TContexteApplication& contexte, std::int32_t numeroBase,
                                                       IApplicationRencontres& application,
                                                       IRencontresResoluteur& rencontres,
                                                       IAnalyseursEchecRencontres* analyseurs)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      Resoluteur(std::make_unique<TLanceurResoluteurRencontres>(rencontres, analyseurs)),
      ModeleFenetre(std::make_unique<TModeleResoluteurRencontres>(contexte, application, *Resoluteur)) {
  ModeleFenetre->Repeindre = [this] { Afficher(); };
}

// The model is destroyed after this body has run. Clearing the callback first keeps a late redraw
// request from reaching a window that is being taken down.
TFicheResoluteurRencontres::~TFicheResoluteurRencontres() { ModeleFenetre->Repeindre = nullptr; }

TFicheResoluteurRencontres* TFicheResoluteurRencontres::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                              IApplicationRencontres& application,
                                                              IRencontresResoluteur& rencontres,
                                                              IAnalyseursEchecRencontres* analyseurs,
                                                              TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheResoluteurRencontres, &TFicheResoluteurRencontres::Dessiner>(
      "TFicheResoluteurRencontres", skin, contexte, numeroBase, application, rencontres, analyseurs);
}

// The redraw comes after the event, so the controls show the state the event left. Handlers that
// change the model go through here; otherwise their effect waits for the next redraw.
template <class F>
void TFicheResoluteurRencontres::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

void TFicheResoluteurRencontres::Dessiner() {
  setObjectName("FicheResoluteurRencontres");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleResoluteurRencontres& m = *ModeleFenetre;
  // The timer is stopped; the model lengthens its designed period.
  Timer1.SetEnabled(false);
  // The period goes both ways: the timer's interval is handed to the model before Creer and read
  // back after it. Setting the interval before Creer would lose the model's change.
  m.PeriodeMinuterie = static_cast<std::uint32_t>(Timer1.GetInterval());
  m.Creer();
  Timer1.SetInterval(static_cast<int>(m.PeriodeMinuterie));
  Timer1.OnTimer = [this] { Transmettre([](TModeleResoluteurRencontres& x) { x.SurMinuterie(); }); };
  const auto libelle = [&m](const char* controle) { return resRencTexte(m.Libelles[controle]); };
  SetCaption(libelle("Fenetre"));
  SetClientWidth(resRencLargeur);
  SetClientHeight(resRencHautBoutons + resRencHauteurBouton + resRencMarge);

  // From here on Afficher no longer returns early, yet the controls it writes to are still null.
  // Nothing may call it before the end of this method.
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int large = resRencLargeur - 2 * resRencMarge;
  PanelVisu =
      CreerControleNomme<TBVSkinPanel>(Corps, "PanelVisu", {resRencMarge, resRencMarge, large, resRencHauteurVisu});
  // The name serves both as the control's name and as the key of its caption, so the two must stay
  // equal. Rows count from 0: row 2 has its label at 8 + 2 x 24 = 56, and its count box 2 higher,
  // at 54.
  const auto ligne = [&](const char* nom, int rang) {
    auto* l = CreerLibelleFiche(PanelVisu, nom, {10, 8 + rang * resRencLigne, resRencColonne - 16, 18});
    l->SetCaption(libelle(nom));
    return l;
  };
  LabelEchecs = ligne("LabelEchecs", 0);
  PanelNbAResoudre = resRencCompte(PanelVisu, "PanelNbAResoudre", 6);
  LabelSolution = ligne("LabelSolution", 1);
  PanelNbResolus = resRencCompte(PanelVisu, "PanelNbResolus", 6 + resRencLigne);
  LabelSansSolution = ligne("LabelSansSolution", 2);
  PanelNbIrremediables = resRencCompte(PanelVisu, "PanelNbIrremediables", 6 + 2 * resRencLigne);
  LabelCoursTraites = ligne("LabelCoursTraites", 3);
  LabelPasse = CreerLibelleFiche(PanelVisu, "LabelPasse",
                                 {resRencColonne, 8 + 3 * resRencLigne, large - resRencColonne - 10, 18});
  JaugeEchecs = CreerJaugeFiche(PanelVisu, "JaugeEchecs", {10, 102, large - 20, 44});
  JaugeEchecs->SetCouleurGauche(CouleurModeleBleu);
  // Its start figure shows; the end and progress figures follow the model.
  JaugeEchecs->SetDepartVisible(true);
  LibelleTemps = CreerLibelleFiche(PanelVisu, "LibelleTemps", {10, 150, resRencColonne - 16, 18});
  LibelleTemps->SetCaption(libelle("LibelleTemps"));
  LabelTemps = CreerLibelleFiche(PanelVisu, "LabelTemps", {resRencColonne, 150, large - resRencColonne - 10, 18});

  Label1 = CreerLibelleFiche(Corps, "Label1", {resRencMarge, resRencHautMessages, large, 18});
  Label2 = CreerLibelleFiche(Corps, "Label2", {resRencMarge, resRencHautMessages + 20, large, 18});
  LabelHelpSauvegarde =
      CreerLibelleFiche(Corps, "LabelHelpSauvegarde", {resRencMarge, resRencHautMessages + 42, large, 32});
  LabelHelpSauvegarde->setWordWrap(true);
  LabelHelpSauvegarde->SetCaption(libelle("LabelHelpSauvegarde"));

  // Places the buttons from the right edge, rank 2 being the last. Rank 0 gets 420 - 8 - 3 x 124 -
  // 2 x 8 = 24, rank 1 gets 156 and rank 2 gets 288, which ends at 412, one margin from the edge.
  const auto bouton = [&](const char* nom, int rang) {
    auto* b = CreerControleNomme<TBVbsSkinButton>(
        Corps, nom,
        {resRencLargeur - resRencMarge - (3 - rang) * resRencLargeurBouton - (2 - rang) * resRencMarge,
         resRencHautBoutons, resRencLargeurBouton, resRencHauteurBouton});
    b->SetCaption(libelle(nom));
    return b;
  };
  BtnLancer = bouton("BtnLancer", 0);
  BtnLancer->SetDefault(true);
  BtnLancer->OnClick = [this](QWidget*) { Transmettre([](TModeleResoluteurRencontres& x) { x.CliquerLancer(); }); };
  BtnInterrompre = bouton("BtnInterrompre", 1);
  BtnInterrompre->OnClick = [this](QWidget*) {
    Transmettre([](TModeleResoluteurRencontres& x) { x.CliquerInterrompre(); });
  };
  BtnFermer = bouton("BtnFermer", 2);
  // The model is asked again at the click, whatever state the button shows; when it refuses, the
  // window stays open and ModalResult is untouched.
  BtnFermer->OnClick = [this](QWidget*) {
    if (!ModeleFenetre->PeutFermer()) return;
    ModalResult = 2;
    hide();
  };
  Afficher();
}

// Only reads the model, so it can be called at any time and repeatedly. The timer also follows the
// model here: a run starts or stops ticking through MinuterieActive, not by setting Timer1
// elsewhere.
void TFicheResoluteurRencontres::Afficher() {
  if (Corps == nullptr) return;
  const TModeleResoluteurRencontres& m = *ModeleFenetre;
  const std::pair<TZoKPanel*, std::int32_t> comptes[] = {{PanelNbAResoudre, m.PanelNbAResoudre},
                                                         {PanelNbResolus, m.PanelNbResolus},
                                                         {PanelNbIrremediables, m.PanelNbIrremediables}};
  for (const auto& [panneau, valeur] : comptes) {
    panneau->Caption = QString::number(valeur);
    panneau->update();
  }
  MontrerJaugeModele(*JaugeEchecs, m.Jauge);
  JaugeEchecs->SetArriveVisible(m.LibellesJaugeVisibles);
  JaugeEchecs->SetProgressVisible(m.LibellesJaugeVisibles);
  LabelPasse->SetCaption(resRencTexte(m.LabelPasse));
  LabelTemps->SetCaption(resRencTexte(m.LabelTemps));
  Label1->SetCaption(resRencTexte(m.Label1));
  Label1->setVisible(m.Label1Visible);
  Label2->SetCaption(resRencTexte(m.Label2));
  Label2->setVisible(m.Label2Visible);
  LabelHelpSauvegarde->setVisible(m.LabelHelpSauvegardeVisible);
  BtnLancer->SetEnabled(m.BtnLancerActif);
  BtnInterrompre->SetEnabled(m.BtnInterrompreActif);
  BtnFermer->SetEnabled(m.BtnFermerActif);
  Timer1.SetEnabled(m.MinuterieActive);
  // repaint() draws at once, where update() would wait for the event loop. This matters when the
  // redraw is asked for in the middle of a long step.
  repaint();
}

bool TFicheResoluteurRencontres::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFicheResoluteurRencontres::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  // Qt can send several show events in a window's life, but the model's Montrer must run once. The
  // flag is set before that call, so a show event nested in it stops here too.
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  // Has to precede the focus choice, which reads the enabled states set by this call.
  Afficher();
  // The launch takes the focus when it may run, otherwise the interrupt button.
  if (BtnLancer->isEnabled())
    BtnLancer->setFocus();
  else if (BtnInterrompre->isEnabled())
    BtnInterrompre->setFocus();
}

void TFicheResoluteurRencontres::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Corps is still null when Dessiner sets the client size, which can already bring a resize
  // event.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

bool ExecuterFicheResoluteurRencontres(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFicheResoluteurRencontres(application, application.Contexte(), application.NumeroBasePrincipale(),
                                           skin);
}

bool ExecuterFicheResoluteurRencontres(TApplicationClientServeur& application, TContexteApplication& contexte,
                                       std::int32_t numeroBase, TBVbsSkinData* skin) {
  // The sources and the services are locals that the window works on by reference, so they are
  // declared before the call that runs it. The services use the sources and are therefore
  // destroyed first.
  const std::unique_ptr<ISourcesRencontres> sources = SourcesRencontres(contexte, numeroBase);
  if (!sources) return false;
  TApplicationResoluteurRencontresProgramme services(application, contexte, numeroBase, *sources);
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    return TFicheResoluteurRencontres::Creer(contexte, numeroBase, services, sources->Rencontres(),
                                             sources->Analyseurs(), skin);
  });
  // True means that the sources existed and the window was run; the window's own result is
  // dropped.
  return true;
}

}  // namespace brevanor
