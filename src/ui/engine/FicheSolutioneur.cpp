/*
 * Runs the solver window of one base: TModeleSolveur holds the state and the controls mirror it. A
 * control's event normally goes through Transmettre, which calls the model and then Afficher, so
 * the screen is filled from the model and not from the click. The model questions the program
 * through TApplicationSolveurProgramme, which reads the base's settings, strategies and engine,
 * and changes the placement options through an order. The controls must exist before the first
 * show; showEvent then opens the model's session, and hideEvent, or failing that the destructor,
 * closes it. ExecuterFicheSolutioneur builds these objects in dependency order and keeps the
 * services and the launcher on its stack while the window runs.
 */
#include "ui/engine/FicheSolutioneur.h"

#include <QComboBox>
#include <QHideEvent>
#include <QShowEvent>
#include <algorithm>
#include <array>

#include "app/windows/ApplicationZOK.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/OrdresViolations.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/MoteurFenetres.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/orders/OrdresParametres.h"
#include "model/reference/year/Periodes.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/ReserveOrdres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheAssouplissements.h"

namespace brevanor {

// --- The program's answers -------------------------------------------------------------------

namespace {
// OptionsPlacement is the base's set of genre 2: eight bytes, cause k at bit k % 8 of byte k / 8.
constexpr std::int32_t solutioneurGenreOptionsPlacement = 2;

// Turns both failures, no strategies for this base or strategies of another class, into null, so
// callers have a single case to test.
TStrategiesPlacement* solutioneurStrategies(TContexteApplication& contexte, std::int32_t numero) {
  try {
    return dynamic_cast<TStrategiesPlacement*>(&StrategiesPlacement(contexte, numero));
  } catch (const EStrategiesAbsentes&) {
    return nullptr;
  }
}
}  // namespace

// Unpacks the eight stored bytes into a set of causes. Cause 13, for instance, is bit 5 of byte 1,
// since 13 / 8 = 1 and 13 % 8 = 5. Without a base of the expected class the answer is the empty
// set.
TypeDiagnostics TApplicationSolveurProgramme::OptionsPlacement() {
  TypeDiagnostics options;
  auto* base = dynamic_cast<TNetBaseZoK*>(Services.Base());
  if (base == nullptr) return options;
  const auto& octets = base->Infos().Ensembles[solutioneurGenreOptionsPlacement];
  // The bound is 8 bytes of 8 bits; k / 8 therefore stops at 7, the last byte.
  for (std::uint32_t k = 0; k < 64; ++k)
    if ((octets[k / 8] >> (k % 8) & 1) != 0) options.Inclure(k);
  return options;
}

// The reverse of OptionsPlacement, and it must keep the same bit layout. The eight bytes start at
// zero and replace the whole set, so a cause absent from options is cleared. Causes 0 and 13 give
// byte 0 = 1 and byte 1 = 32.
void TApplicationSolveurProgramme::ModifierOptionsPlacement(const TypeDiagnostics& options) {
  std::array<std::uint8_t, 8> octets{};
  for (std::uint32_t k = 0; k < 64; ++k)
    if (options.Contient(k)) octets[k / 8] = static_cast<std::uint8_t>(octets[k / 8] | 1u << (k % 8));
  // The record is not written directly: the order carries the bytes and makes the change. The
  // order may come back null, in which case nothing is changed; what Executer returns is released
  // at once.
  TPossede<TOrdreParametre> ordre(
      CreerOrdreParametreSetOfDeGenre(&Services.Contexte, octets, solutioneurGenreOptionsPlacement));
  if (ordre) Liberer(ordre->Executer());
}

bool TApplicationSolveurProgramme::PlusieursPeriodes() {
  TNetBase* base = Services.Base();
  return base != nullptr && TPeriode::Nombre(base) > 1;
}

// A base without strategies answers false, the same as a switch that is off.
bool TApplicationSolveurProgramme::AutoriserDeplacementCoursFixes() {
  const TStrategiesPlacement* strategies = solutioneurStrategies(Services.Contexte, Services.Numero);
  return strategies != nullptr && strategies->ChangementPlaceCoursFixes;
}

// Writes into the strategies object itself, so the other readers of that object see the change at
// once. Without strategies the request is dropped silently.
void TApplicationSolveurProgramme::DefinirAutoriserDeplacementCoursFixes(bool autoriser) {
  if (TStrategiesPlacement* strategies = solutioneurStrategies(Services.Contexte, Services.Numero))
    strategies->ChangementPlaceCoursFixes = autoriser;
}

TSauvegardeAuto TApplicationSolveurProgramme::SauvegardeAuto() { return Services.SauvegardeAuto(); }

// Has an effect only when the application is the graphical ZOK client; for another application
// class the cast gives null and the call does nothing.
void TApplicationSolveurProgramme::ModifierParametreSauvegardeAuto() {
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Services.Application))
    zok->ModifierParametre(0, "PREF", "SAUVARCH");
}

// Needs the evaluation context, its softening set and its violation manager together; if one is
// missing, no order is created.
void TApplicationSolveurProgramme::AppliquerAssouplissements() {
  TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero);
  if (evaluation == nullptr || evaluation->Assouplissements() == nullptr || evaluation->GestionViolations() == nullptr)
    return;
  // Action 0 switches the manager on, 1 off; an order that finds it so already does nothing.
  const std::uint8_t action = evaluation->Assouplissements()->AvecAssouplissement ? 0 : 1;
  TPossede<TOrdreActiverViolations> ordre(CreerOrdre<TOrdreActiverViolations>(
      ReserveOrdres(&Services.Contexte), &Services.Contexte, static_cast<std::uint32_t>(Services.Numero), action));
  Liberer(ordre->Executer());
}

void TApplicationSolveurProgramme::CreerAnnulationsAbsences() {
  AppelerCrochetMoteur(ContexteMoteur(Services.Contexte, Services.Numero).CreerAnnulationsAbsences);
}

// The sort mode is worked out from the same engine state just before the hook is called, so it
// matches the calculation that has just ended.
void TApplicationSolveurProgramme::TrierListeCours() {
  TContexteMoteur& moteur = ContexteMoteur(Services.Contexte, Services.Numero);
  AppelerCrochetMoteur(moteur.TrierListeCours, ModeTriListeCoursApresCalcul(moteur));
}

// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int solutLargeur = 620, solutMarge = 8, solutLigne = 20;
// 620 - 2 * 8 = 604, the width left between the two side margins.
constexpr int solutLargeurDroite = solutLargeur - 2 * solutMarge;
// (604 - 8) / 2 = 298: two group boxes with one margin between them fill the 604 pixels exactly.
constexpr int solutDemi = (solutLargeurDroite - solutMarge) / 2;
constexpr int solutHauteurGroupes = 154, solutHautDeplacer = solutHauteurGroupes + 6, solutHauteurVisu = 206;
constexpr int solutHauteurBoutons = 33, solutLargeurBouton = 112, solutEcartBoutons = 6;
constexpr int solutIntervalleMinuterie = 2000;
// In councils mode the buttons lie 25 pixels below the counts, in a row 15 pixels wider than
// them, and the window ends 5 pixels below it.
constexpr int solutConseilsEcartBoutons = 25, solutConseilsElargir = 15, solutConseilsFin = 5;

// fromStdString reads the bytes as UTF-8, so the model's texts must be in that encoding.
QString solutTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVSkinCheckBox* solutCase(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVSkinCheckBox>(parent, nom, zone);
}

TBVbsSkinButton* solutBouton(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVbsSkinButton>(parent, nom, zone);
}

TBVSkinPanel* solutPanneau(QWidget* parent, const char* nom, QRect zone, TBevel bord) {
  auto* p = CreerControleNomme<TBVSkinPanel>(parent, nom, zone);
  p->SetBevelOuter(bord);
  return p;
}

// Afficher runs after every event and timer tick, so an unchanged count returns early and costs no
// repaint.
void solutCompte(TBVSkinPanel& panneau, std::uint32_t valeur) {
  const QString texte = QString::number(valeur);
  if (panneau.Caption == texte) return;
  panneau.Caption = texte;
  panneau.update();
}

// Tests isHidden and not isVisible: a child of a window that is not shown yet is never "visible"
// in Qt, whatever its own setting, and the comparison would be wrong during construction. The two
// values being equal means that the wanted state differs from the present one.
void solutMontrer(QWidget* w, bool visible) {
  if (w->isHidden() == visible) w->setVisible(visible);
}
}  // namespace

// Creates no control: Dessiner does that later. The refresh callback given to the base class can
// therefore run early, and Afficher then returns at once because Corps is still null.
TFicheSolutioneur::TFicheSolutioneur(TContexteApplication& contexte, std::int32_t numeroBase,
                                     IApplicationSolveur& application, ILanceurSolveur& lanceur,
                                     TNiveauDeResolutionOptimisation& niveaux, bool conseils)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      Minuterie(std::make_unique<TMinuterie>()),
      ModeleFenetre(CreerPossede<TModeleSolveur>(contexte, application, lanceur, niveaux, conseils)) {
  Minuterie->SetEnabled(false);
  Minuterie->SetInterval(solutIntervalleMinuterie);
  Minuterie->OnTimer = [this] { Transmettre([](TModeleSolveur& m) { m.SurMinuterie(); }); };
  // Set while the window has not been shown: in Qt, changing window flags hides a window that is
  // already visible.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// The timer is unhooked first, so that no tick reaches a model being closed or destroyed. The
// session is closed here because a hide that happens later, in the base destructors, no longer
// reaches this class's hideEvent. The place on the desktop is not written on this path.
TFicheSolutioneur::~TFicheSolutioneur() {
  Minuterie->OnTimer = nullptr;
  Minuterie->SetEnabled(false);
  // A window freed while shown still gives the engine back its state.
  if (Montree) {
    // Cleared before Fermer, as in hideEvent, so that one showing closes the model once.
    Montree = false;
    ModeleFenetre->Fermer();
  }
}

// Dessiner is passed as the building step and is called from nowhere else in this class, so a
// window constructed directly has no controls.
TFicheSolutioneur* TFicheSolutioneur::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                            IApplicationSolveur& application, ILanceurSolveur& lanceur,
                                            TNiveauDeResolutionOptimisation& niveaux, bool conseils,
                                            TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheSolutioneur, &TFicheSolutioneur::Dessiner>(
      "TFicheSolutioneur", skin, contexte, numeroBase, application, lanceur, niveaux, conseils);
}

// Afficher runs even when the model refuses the event, which puts the control back: a box ticked
// by the user but left false in the model is unticked again. Calls can nest, since an interrupt
// click may arrive while the launch click is still running its search; an event must therefore not
// assume that the model is idle.
template <class F>
void TFicheSolutioneur::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

void TFicheSolutioneur::Dessiner() {
  setObjectName("FicheSolutioneur");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleSolveur& m = *ModeleFenetre;
  // Must come before the lines below: the title, the captions and the visibility flag that shapes
  // the layout are read from the model here.
  m.Creer();
  // The control names double as keys into the model's captions, so renaming a control means
  // renaming its key as well.
  const auto libelle = [&m](const char* controle) { return solutTexte(m.Libelles[controle]); };
  SetCaption(solutTexte(m.Titre));
  SetClientWidth(solutLargeur);

  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  // The right part: options, methods and the counts; the softenings' button takes the place of
  // the fixed courses' box when the base has one period only.
  const int hautAssouplir = solutHautDeplacer + (m.CheckDeplacerCoursFixeVisible ? 26 : 0);
  // With the fixed courses' box the button lies at 160 + 26 = 186, the counts at 219 and the right
  // part is 219 + 206 = 425 high; without it the figures are 160, 193 and 399. The layout is
  // computed once, from the flag's value at this moment.
  const int hautVisu = hautAssouplir + 33, hauteurDroite = hautVisu + solutHauteurVisu;
  PanelDroite = solutPanneau(Corps, "PanelDroite", {solutMarge, solutMarge, solutLargeurDroite, hauteurDroite}, bvNone);
  GroupBoxOptions =
      CreerControleNomme<TBVSkinGroupBox>(PanelDroite, "GroupBoxOptions", {0, 0, solutDemi, solutHauteurGroupes});
  GroupBoxOptions->SetCaption(libelle("GroupBoxOptions"));
  LabelSurIndisp = CreerLibelleFiche(GroupBoxOptions, "LabelSurIndisp", {10, 20, solutDemi - 20, 18});
  LabelSurIndisp->SetCaption(libelle("LabelSurIndisp"));
  // One row ties a control's name, the member that receives it, the model's option and its place.
  // Adding an option here also needs a line in Afficher, which does not use this table.
  const struct {
    const char* Nom;
    TBVSkinCheckBox** Champ;
    TOptionSolveur Option;
    QRect Zone;
  } options[] = {
      {"CheckSurIndispSalle", &CheckSurIndispSalle, TOptionSolveur::IndispSalle, {22, 38, solutDemi - 32, 18}},
      {"CheckSurIndispCours", &CheckSurIndispCours, TOptionSolveur::IndispCours, {22, 56, solutDemi - 32, 18}},
      {"CheckSurIndispProf", &CheckSurIndispProf, TOptionSolveur::IndispProf, {22, 74, solutDemi - 32, 18}},
      {"CheckSurIndispClasse", &CheckSurIndispClasse, TOptionSolveur::IndispClasse, {22, 92, solutDemi - 32, 18}},
      {"CheckSurIgnorerRecreation",
       &CheckSurIgnorerRecreation,
       TOptionSolveur::IgnorerRecreation,
       {10, 126, solutDemi - 20, 18}},
  };
  for (const auto& o : options) {
    TBVSkinCheckBox* c = *o.Champ = solutCase(GroupBoxOptions, o.Nom, o.Zone);
    c->SetCaption(libelle(o.Nom));
    // Copied out of the row because the table is local and gone when the click comes; the handler
    // keeps its own value.
    const TOptionSolveur option = o.Option;
    c->OnClick = [this, c, option](QWidget*) {
      // Read before Transmettre, because the refresh that follows rewrites the box from the model.
      const bool coche = c->Checked();
      Transmettre([option, coche](TModeleSolveur& x) { x.CliquerOption(option, coche); });
    };
  }

  GroupBoxMethode = CreerControleNomme<TBVSkinGroupBox>(PanelDroite, "GroupBoxMethode",
                                                        {solutDemi + solutMarge, 0, solutDemi, solutHauteurGroupes});
  GroupBoxMethode->SetCaption(libelle("GroupBoxMethode"));
  RadioBtnMethodeStandard =
      CreerControleNomme<TBVSkinRadioButton>(GroupBoxMethode, "RadioBtnMethodeStandard", {10, 20, solutDemi - 20, 18});
  RadioBtnMethodeStandard->SetCaption(libelle("RadioBtnMethodeStandard"));
  LabelHelp2 = CreerLibelleFiche(GroupBoxMethode, "LabelHelp2", {28, 38, solutDemi - 38, 30});
  LabelHelp2->setWordWrap(true);
  LabelHelp2->SetCaption(libelle("LabelHelp2"));
  RadioBtnMethodeAvancee =
      CreerControleNomme<TBVSkinRadioButton>(GroupBoxMethode, "RadioBtnMethodeAvancee", {10, 72, solutDemi - 20, 18});
  RadioBtnMethodeAvancee->SetCaption(libelle("RadioBtnMethodeAvancee"));
  LabelHelp3 = CreerLibelleFiche(GroupBoxMethode, "LabelHelp3", {28, 90, solutDemi - 38, 30});
  LabelHelp3->setWordWrap(true);
  LabelHelp3->SetCaption(libelle("LabelHelp3"));
  LabelNiveauMethodeAvancee = CreerLibelleFiche(GroupBoxMethode, "LabelNiveauMethodeAvancee", {28, 128, 130, 18});
  LabelNiveauMethodeAvancee->SetCaption(libelle("LabelNiveauMethodeAvancee"));
  ComboBoxNiveauMethodeAvancee = CreerControleNomme<TBVbsSkinComboBox>(GroupBoxMethode, "ComboBoxNiveauMethodeAvancee",
                                                                       {162, 126, solutDemi - 172, 20});
  // The position in the list is the level number passed to ChoisirNiveau and compared with
  // ItemNiveau, so the order of these items matters.
  for (const char* item :
       {"ComboBoxNiveauMethodeAvancee0", "ComboBoxNiveauMethodeAvancee1", "ComboBoxNiveauMethodeAvancee2"})
    ComboBoxNiveauMethodeAvancee->addItem(libelle(item));
  // activated is emitted for a choice by the user and not for setCurrentIndex, so the refresh in
  // Afficher cannot come back here as a new choice.
  QObject::connect(ComboBoxNiveauMethodeAvancee, &QComboBox::activated, ComboBoxNiveauMethodeAvancee, [this](int i) {
    if (i >= 0) Transmettre([i](TModeleSolveur& x) { x.ChoisirNiveau(static_cast<std::uint32_t>(i)); });
  });
  // The test lets through the click that selects this method and ignores one that leaves the
  // button unchecked.
  RadioBtnMethodeStandard->OnClick = [this](QWidget*) {
    if (RadioBtnMethodeStandard->Checked()) Transmettre([](TModeleSolveur& x) { x.CliquerMethode(false); });
  };
  RadioBtnMethodeAvancee->OnClick = [this](QWidget*) {
    if (RadioBtnMethodeAvancee->Checked()) Transmettre([](TModeleSolveur& x) { x.CliquerMethode(true); });
  };

  CheckBoxDeplacerCoursFixe =
      solutCase(PanelDroite, "CheckBoxDeplacerCoursFixe", {4, solutHautDeplacer, solutLargeurDroite - 8, 20});
  CheckBoxDeplacerCoursFixe->SetCaption(libelle("CheckBoxDeplacerCoursFixe"));
  CheckBoxDeplacerCoursFixe->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxDeplacerCoursFixe->Checked();
    Transmettre([coche](TModeleSolveur& x) { x.CliquerDeplacerCoursFixe(coche); });
  };
  BtnAssouplissements = solutBouton(PanelDroite, "BtnAssouplissements", {4, hautAssouplir, 240, 25});
  BtnAssouplissements->SetCaption(libelle("BtnAssouplissements"));
  // The function is looked up at click time, so it may be assigned after the controls are built,
  // as ExecuterFicheSolutioneur does. No model event is involved, hence the direct call to
  // Afficher.
  BtnAssouplissements->OnClick = [this](QWidget*) {
    if (OuvrirAssouplissements) OuvrirAssouplissements();
    Afficher();
  };

  // The counts, the pass, the time and the messages.
  PanelVisu = solutPanneau(PanelDroite, "PanelVisu", {0, hautVisu, solutLargeurDroite, solutHauteurVisu}, bvLowered);
  const int colonneCompte = 200, largeurCompte = 64, colonneDroite = 290;
  const struct {
    const char* Libelle;
    TBVLabel** ChampLibelle;
    const char* Compte;
    TBVSkinPanel** ChampCompte;
  } comptes[] = {{"LabelEchecs", &LabelEchecs, "PanelEchecs", &PanelEchecs},
                 {"LabelSolution", &LabelSolution, "PanelSolution", &PanelSolution},
                 {"LabelSansSolution", &LabelSansSolution, "PanelSansSolution", &PanelSansSolution}};
  // The rows start at 12, 40 and 68; the last panel, 22 high, ends at 90, clear of Label1 at 104.
  // The captions sit 2 pixels lower to line up with the figures.
  int y = 12;
  for (const auto& c : comptes) {
    *c.ChampLibelle = CreerLibelleFiche(PanelVisu, c.Libelle, {12, y + 2, colonneCompte - 16, 18});
    (*c.ChampLibelle)->SetCaption(libelle(c.Libelle));
    *c.ChampCompte = solutPanneau(PanelVisu, c.Compte, {colonneCompte, y, largeurCompte, 22}, bvLowered);
    (*c.ChampCompte)->SetColor(clWindow);
    y += 28;
  }
  // 604 - 290 - 12 = 302 pixels. The two captions in this column are granted at most half of it,
  // 151, so a long text still leaves room for the value beside it.
  const int largeurDroite = solutLargeurDroite - colonneDroite - 12;
  LabelCoursTraites = CreerLibelleFiche(PanelVisu, "LabelCoursTraites", {colonneDroite, 14, 110, 18});
  LabelCoursTraites->SetCaption(libelle("LabelCoursTraites"));
  // The pass follows the caption.
  const int passe = std::min(LabelCoursTraites->sizeHint().width() + 4, largeurDroite / 2);
  LabelPasse = CreerLibelleFiche(PanelVisu, "LabelPasse", {colonneDroite + passe, 14, largeurDroite - passe, 18});
  JaugeEchecs = CreerJaugeFiche(PanelVisu, "JaugeEchecs", {colonneDroite, 36, largeurDroite, 34});
  JaugeEchecs->SetCouleurGauche(CouleurModeleVertJauge);
  LibelleTemps = CreerLibelleFiche(PanelVisu, "LibelleTemps", {colonneDroite, 80, 150, 18});
  LibelleTemps->SetCaption(libelle("LibelleTemps"));
  // sizeHint depends on the text, so the caption has to be set before this measure.
  const int temps = std::min(LibelleTemps->sizeHint().width() + 6, largeurDroite / 2);
  LabelTemps = CreerLibelleFiche(PanelVisu, "LabelTemps", {colonneDroite + temps, 80, largeurDroite - temps, 18});
  const int large = solutLargeurDroite - 24;
  Label1 = CreerLibelleFiche(PanelVisu, "Label1", {12, 104, large, 18});
  Label2 = CreerLibelleFiche(PanelVisu, "Label2", {12, 122, large, 18});
  // A copy of the label's own font with only the weight changed, so family and size stay those the
  // label already had.
  QFont gras = Label1->font();
  gras.setBold(true);
  Label1->setFont(gras);
  // 580 - 120 = 460 pixels wide, so the text ends at 472, 10 pixels short of the button that
  // starts at 12 + 580 - 110 = 482.
  LabelHelp5 = CreerLibelleFiche(PanelVisu, "LabelHelp5", {12, 142, large - 120, 34});
  LabelHelp5->setWordWrap(true);
  BtnModifierSauvegardeAuto = solutBouton(PanelVisu, "BtnModifierSauvegardeAuto", {12 + large - 110, 152, 110, 25});
  BtnModifierSauvegardeAuto->SetCaption(libelle("BtnModifierSauvegardeAuto"));
  LabelHelpSauve = CreerLibelleFiche(PanelVisu, "LabelHelpSauve", {12, 180, large, 18});
  LabelHelpSauve->SetCaption(libelle("LabelHelpSauve"));
  BtnModifierSauvegardeAuto->OnClick = [this](QWidget*) {
    Transmettre([](TModeleSolveur& x) { x.CliquerModifierSauvegardeAuto(); });
  };

  // The left part and the buttons.
  const int hautBas = solutMarge + hauteurDroite + solutMarge;
  PanelGauche = solutPanneau(Corps, "PanelGauche", {solutMarge, hautBas, solutLargeurDroite, 22}, bvNone);
  CheckInit = solutCase(PanelGauche, "CheckInit", {4, 2, solutLargeurDroite - 8, 18});
  CheckInit->SetCaption(libelle("CheckInit"));
  CheckInit->OnClick = [this](QWidget*) {
    const bool coche = CheckInit->Checked();
    // The model keeps this choice in a plain field, so it is assigned directly; going through
    // Transmettre still refreshes the other controls.
    Transmettre([coche](TModeleSolveur& x) { x.CheckInit = coche; });
  };
  PanelBoutons =
      solutPanneau(Corps, "PanelBoutons", {solutMarge, hautBas + 24, solutLargeurDroite, solutHauteurBoutons}, bvNone);
  const struct {
    const char* Nom;
    TBVbsSkinButton** Champ;
  } boutons[] = {{"BtnLancer", &BtnLancer},
                 {"BtnReprendre", &BtnReprendre},
                 {"BtnInterrompre", &BtnInterrompre},
                 {"BtnFermer", &BtnFermer}};
  // The buttons are all created at x = 0; AlignerBoutons, reached through the final Afficher,
  // spreads them out.
  for (const auto& b : boutons) *b.Champ = solutBouton(PanelBoutons, b.Nom, {0, 4, solutLargeurBouton, 25});
  // BtnReprendre gets no caption here because its text varies with the model's state: Afficher
  // sets it from TexteBtnReprendre.
  BtnLancer->SetCaption(libelle("BtnLancer"));
  BtnInterrompre->SetCaption(libelle("BtnInterrompre"));
  BtnFermer->SetCaption(libelle("BtnFermer"));
  // The flag separates a new launch (false) from a resumed one (true); the two buttons share the
  // model's method.
  BtnLancer->OnClick = [this](QWidget*) { Transmettre([](TModeleSolveur& x) { x.CliquerLancer(false); }); };
  BtnReprendre->OnClick = [this](QWidget*) { Transmettre([](TModeleSolveur& x) { x.CliquerLancer(true); }); };
  // During a search the engine's polls bring this click: it only asks and sets the flag.
  BtnInterrompre->OnClick = [this](QWidget*) { Transmettre([](TModeleSolveur& x) { x.CliquerInterrompre(); }); };
  // Does not go through the model: closing hides the window, and hideEvent ends the session, the
  // same path as for a window closed by other means.
  BtnFermer->OnClick = [this](QWidget*) { close(); };

  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the fixed courses'
  // box the buttons start at 465 and the height is 465 + 33 + 8 = 506. Councils mode works out its
  // own size instead.
  if (m.Conseils)
    DisposerConseils();
  else
    SetClientHeight(PanelBoutons->geometry().bottom() + 1 + solutMarge);
  // Comes last because it touches nearly all the controls created above.
  Afficher();
}

// The controls are hidden, not destroyed, so their pointers stay valid. Afficher skips this group
// in councils mode; otherwise it could make BtnReprendre visible again.
void TFicheSolutioneur::DisposerConseils() {
  for (QWidget* w : std::initializer_list<QWidget*>{PanelGauche, GroupBoxOptions, GroupBoxMethode,
                                                    CheckBoxDeplacerCoursFixe, BtnAssouplissements, BtnReprendre})
    w->hide();
  // The counts take the top of the window; the buttons lie below them, right-aligned.
  PanelDroite->setGeometry(solutMarge, solutMarge, solutLargeurDroite, solutHauteurVisu);
  PanelVisu->move(0, 0);
  // Brought into Corps coordinates, since PanelBoutons is a child of Corps while PanelVisu lies
  // inside PanelDroite. The result is (8, 8) with a size of 604 by 206.
  const QRect visu(PanelVisu->mapTo(Corps, QPoint(0, 0)), PanelVisu->size());
  // The row starts at y = 8 + 206 + 25 = 239 and is 604 + 15 = 619 wide.
  PanelBoutons->setGeometry(visu.x(), visu.y() + visu.height() + solutConseilsEcartBoutons,
                            visu.width() + solutConseilsElargir, solutHauteurBoutons);
  // 8 + 619 + 8 = 635, more than the designed 620, so the window widens to hold the longer row;
  // its height becomes 239 + 33 + 5 = 277.
  SetClientWidth(std::max(solutLargeur, PanelBoutons->geometry().x() + PanelBoutons->width() + solutMarge));
  SetClientHeight(PanelBoutons->geometry().y() + PanelBoutons->height() + solutConseilsFin);
}

// Copies the whole state of the model to the screen, without keeping track of what changed. Being
// called so often, it compares before the costlier updates.
void TFicheSolutioneur::Afficher() {
  // Corps stands for "the controls are built". Dessiner sets it before creating the others, so
  // nothing there may trigger a refresh before its last line.
  if (Corps == nullptr) return;
  TModeleSolveur& m = *ModeleFenetre;
  LibellerSiChange(*this, solutTexte(m.Titre));

  if (!m.Conseils) {
    DonnerSiChange(*GroupBoxOptions, &QWidget::isEnabled, &TBVSkinGroupBox::SetEnabled, m.GroupBoxOptionsActif);
    CheckSurIgnorerRecreation->SetCoche(m.CheckIgnorerRecreation);
    CheckSurIndispClasse->SetCoche(m.CheckIndispClasse);
    CheckSurIndispProf->SetCoche(m.CheckIndispProf);
    CheckSurIndispSalle->SetCoche(m.CheckIndispSalle);
    CheckSurIndispCours->SetCoche(m.CheckIndispCours);
    DonnerSiChange(*GroupBoxMethode, &QWidget::isEnabled, &TBVSkinGroupBox::SetEnabled, m.GroupBoxMethodeActif);
    // Two flags work separately: the group box can stay active while the method buttons inside it
    // are disabled.
    RadioBtnMethodeStandard->setEnabled(m.ControlesMethodeActifs);
    RadioBtnMethodeAvancee->setEnabled(m.ControlesMethodeActifs);
    // Both buttons are set from the same boolean, so the model can never show two methods chosen,
    // or none.
    RadioBtnMethodeStandard->SetCoche(!m.MethodeAvancee);
    RadioBtnMethodeAvancee->SetCoche(m.MethodeAvancee);
    LabelNiveauMethodeAvancee->setEnabled(m.NiveauActif);
    ComboBoxNiveauMethodeAvancee->setEnabled(m.NiveauActif);
    if (ComboBoxNiveauMethodeAvancee->currentIndex() != static_cast<int>(m.ItemNiveau))
      ComboBoxNiveauMethodeAvancee->setCurrentIndex(static_cast<int>(m.ItemNiveau));
    // Only shows or hides the box; the controls below it keep the places Dessiner gave them.
    solutMontrer(CheckBoxDeplacerCoursFixe, m.CheckDeplacerCoursFixeVisible);
    CheckBoxDeplacerCoursFixe->setEnabled(m.CheckDeplacerCoursFixeActif);
    CheckBoxDeplacerCoursFixe->SetCoche(m.CheckDeplacerCoursFixe);
    DonnerSiChange(*BtnAssouplissements, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.AssouplissementsActifs);
    CheckInit->setEnabled(m.CheckInitActif);
    CheckInit->SetCoche(m.CheckInit);
    solutMontrer(BtnReprendre, m.BtnReprendreVisible);
    LibellerSiChange(*BtnReprendre, solutTexte(m.TexteBtnReprendre));
    DonnerSiChange(*BtnReprendre, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.BtnReprendreActif);
  }

  solutCompte(*PanelEchecs, m.PanelEchecs);
  solutCompte(*PanelSolution, m.PanelSolution);
  solutCompte(*PanelSansSolution, m.PanelSansSolution);
  // A single flag drives the three texts of the gauge, so they appear and vanish together.
  DonnerSiChange(*JaugeEchecs, &TJauge::GetDepartVisible, &TJauge::SetDepartVisible, m.LibellesJaugeVisibles);
  DonnerSiChange(*JaugeEchecs, &TJauge::GetArriveVisible, &TJauge::SetArriveVisible, m.LibellesJaugeVisibles);
  DonnerSiChange(*JaugeEchecs, &TJauge::GetProgressVisible, &TJauge::SetProgressVisible, m.LibellesJaugeVisibles);
  MontrerJaugeModele(*JaugeEchecs, m.Jauge);
  LibellerSiChange(*LabelPasse, solutTexte(m.LabelPasse));
  LibellerSiChange(*LabelTemps, solutTexte(m.LabelTemps));
  LibellerSiChange(*Label1, solutTexte(m.Label1));
  solutMontrer(Label1, m.Label1Visible);
  LibellerSiChange(*Label2, solutTexte(m.Label2));
  solutMontrer(Label2, m.Label2Visible);
  LibellerSiChange(*LabelHelp5, solutTexte(m.LabelHelp5));
  solutMontrer(LabelHelp5, m.LabelHelp5Visible);
  solutMontrer(BtnModifierSauvegardeAuto, m.BtnModifierSauvegardeVisible);

  DonnerSiChange(*BtnLancer, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.BtnLancerActif);
  DonnerSiChange(*BtnInterrompre, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.BtnInterrompreActif);
  DonnerSiChange(*BtnFermer, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.BtnFermerActif);
  // The model decides when the timer runs. The comparison leaves a running timer alone, even when
  // this refresh comes from its own tick.
  if (Minuterie->GetEnabled() != m.MinuterieActive) Minuterie->SetEnabled(m.MinuterieActive);
  // Last, because a button shown or hidden above changes the places of those to its left.
  AlignerBoutons();
}

// With a 604 pixel panel and four buttons 112 wide, close lands at 492, interrupt at 374, resume
// at 256 and launch at 138. When resume is hidden, launch moves up to 256.
void TFicheSolutioneur::AlignerBoutons() {
  // Right-aligned one after the other, in the order launch, resume, interrupt, close; each
  // button as wide as its caption needs.
  int x = PanelBoutons->width();
  // Walked from the right edge, hence the reverse of the order seen on screen.
  for (TBVbsSkinButton* b : {BtnFermer, BtnInterrompre, BtnReprendre, BtnLancer}) {
    // A hidden button takes neither width nor gap. isHidden also answers correctly before the
    // window is first shown.
    if (b->isHidden()) continue;
    x -= b->width();
    if (b->x() != x) b->move(x, 4);
    x -= solutEcartBoutons;
  }
}

bool TFicheSolutioneur::PeutFermer() { return ModeleFenetre->PeutFermer(); }

// On a desktop 1920 wide, a window 620 wide is centred at 650, and its left edge may go up to
// 1300. The window must have its final size by now, since both figures depend on it.
void TFicheSolutioneur::LirePlace() {
  const QSize bureau = TailleBureau();
  // Centred on the desktop until a place was kept; a kept place that would leave the desktop
  // is forgotten.
  std::int32_t gauche = std::max(0, (bureau.width() - width()) / 2);
  std::int32_t haut = std::max(0, (bureau.height() - height()) / 2);
  // Copies are needed because the reading below writes through the pointers to gauche and haut.
  const std::int32_t centreGauche = gauche, centreHaut = haut;
  const TReglageFenetre reglages[] = {{"Left", &gauche, std::max(0, bureau.width() - width())},
                                      {"Top", &haut, std::max(0, bureau.height() - height())}};
  LireReglagesFenetre(NomClasse(), reglages);
  // The pair (0, 0) stands for "no kept place", so a window left exactly in the top left corner
  // opens centred next time.
  if (gauche == 0 && haut == 0) {
    gauche = centreGauche;
    haut = centreHaut;
  }
  move(gauche, haut);
}

// Must use the same class name and keys as LirePlace. x() and y() include the window frame, as
// move() does, so the window does not drift from one opening to the next.
void TFicheSolutioneur::EcrirePlace() {
  std::int32_t gauche = x(), haut = y();
  const TReglageFenetre reglages[] = {{"Left", &gauche, 0}, {"Top", &haut, 0}};
  EcrireReglagesFenetre(NomClasse(), reglages);
}

// Montree lets a repeated show event pass without opening a second session. The order matters:
// Montrer may change the state, Afficher then carries it to the controls, and only after that does
// BtnLancer's enabled state tell whether it can take the focus.
void TFicheSolutioneur::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (Montree) return;
  Montree = true;
  LirePlace();
  ModeleFenetre->Montrer();
  Afficher();
  if (BtnLancer->isEnabled()) BtnLancer->setFocus();
}

// The counterpart of showEvent. With Montree cleared here, a later destruction does not close the
// model a second time.
void TFicheSolutioneur::hideEvent(QHideEvent* e) {
  if (Montree) {
    Montree = false;
    EcrirePlace();
    ModeleFenetre->Fermer();
  }
  TFenetreCalcul::hideEvent(e);
}

// Only Corps follows the window; the controls inside keep their fixed coordinates. A resize can
// come before Dessiner has created Corps, hence the test.
void TFicheSolutioneur::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

bool ExecuterFicheSolutioneur(TApplicationClientServeur& application, TContexteApplication& contexte,
                              std::int32_t numeroBase, bool conseils, TCalculConseils* calcul, TBVbsSkinData* skin,
                              std::function<void()> ouvrirAssouplissements) {
  // Checked before anything is built, because the objects below rely on an existing base. The
  // negative number is ruled out first, so BaseExistante is not asked about it.
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr || (conseils && calcul == nullptr)) return false;
  // The window holds references to services, lanceur and niveaux. The first two are locals
  // declared before the modal call, so they last until it returns.
  TApplicationSolveurProgramme services(application, contexte, numeroBase);
  TLanceurSolveurBase lanceur(contexte, numeroBase, calcul);
  TNiveauDeResolutionOptimisation& niveaux = EtatCalcul(contexte, numeroBase).NiveauxDeResolution();
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    TFicheSolutioneur* f = TFicheSolutioneur::Creer(contexte, numeroBase, services, lanceur, niveaux, conseils, skin);
    // The caller's function wins; otherwise a default opens the softening window on the same base.
    // That default captures application and contexte by reference, which is sound because the
    // window lives only during this call.
    if (ouvrirAssouplissements)
      f->OuvrirAssouplissements = ouvrirAssouplissements;
    else
      f->OuvrirAssouplissements = [&application, &contexte, numeroBase, skin] {
        (void)ExecuterFicheAssouplissements(application, contexte, numeroBase, skin);
      };
    return f;
  });
  // True means that the window was run, not that a search was launched or succeeded: the modal
  // result is discarded.
  return true;
}

}  // namespace brevanor
