/*
 * Runs the window of the placement calculation: shows what its model holds, hands the user's
 * clicks to that model, and answers the model's questions about the program. ExecuterFicheCalcul
 * puts the service object and the launcher on its stack, then opens the form over them. Creer
 * draws the controls once; from then on a click goes through Transmettre to the model, and
 * Afficher copies the model's state back to the controls. Montree pairs the model's Montrer with
 * its Cacher, whichever way the window goes away. Afficher needs the controls of Dessiner, and
 * returns at once while Corps is null.
 */
#include "ui/engine/FicheCalcul.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <algorithm>
#include <limits>

#include "app/windows/ApplicationZOK.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/models/MoteurFenetres.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/EtatCalcul.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"

namespace brevanor {

// --- The program's answers -------------------------------------------------------------------

namespace {
// The two preferences shared with the courses-not-placed window.
constexpr std::string_view ficheCalculPreferences = "PreferencesPlacement";
// valeur starts as defaut and its address goes into the setting, so the default comes back unless
// the reading stores something else there. limite travels with it: 1 for the yes/no preference,
// the largest 32-bit value for the number of passes.
std::int32_t ficheCalculLirePreference(std::string_view nom, std::int32_t defaut, std::int64_t limite) {
  std::int32_t valeur = defaut;
  const TReglageFenetre reglage{nom, &valeur, limite};
  LireReglagesFenetre(ficheCalculPreferences, {&reglage, 1});
  return valeur;
}
// The setting points to the parameter itself, a local copy, so it is only good until this call
// returns.
void ficheCalculEcrirePreference(std::string_view nom, std::int32_t valeur) {
  const TReglageFenetre reglage{nom, &valeur, std::numeric_limits<std::int32_t>::max()};
  EcrireReglagesFenetre(ficheCalculPreferences, {&reglage, 1});
}
}  // namespace

// Qt keeps override cursors on a stack for the whole application. A cursor still pushed when the
// services go away would stay on screen after the window, so it is popped here.
TApplicationCalculPlacementProgramme::~TApplicationCalculPlacementProgramme() {
  if (CurseurPose) QGuiApplication::restoreOverrideCursor();
}

// Kept as a number: 0, also the default, means go on after a failure, and another value means
// stop.
bool TApplicationCalculPlacementProgramme::ArretPremierEchec() {
  return ficheCalculLirePreference("ArretPremierEchec", 0, 1) != 0;
}
void TApplicationCalculPlacementProgramme::DefinirArretPremierEchec(bool arret) {
  ficheCalculEcrirePreference("ArretPremierEchec", arret ? 1 : 0);
}
// Two passes when the preference gives no other number.
std::int32_t TApplicationCalculPlacementProgramme::PassesResoluteurIntegre() {
  return ficheCalculLirePreference("PassesResoluteur", 2, std::numeric_limits<std::int32_t>::max());
}
void TApplicationCalculPlacementProgramme::DefinirPassesResoluteurIntegre(std::int32_t passes) {
  ficheCalculEcrirePreference("PassesResoluteur", passes);
}

// Debug comes from the program's own option, the delays and the passes from the evaluation state
// of the base. Without an evaluation context those three keep the initial values of
// TOptionsDebugCalcul.
TOptionsDebugCalcul TApplicationCalculPlacementProgramme::OptionsDebug() {
  TOptionsDebugCalcul options;
  options.Debug = brevanor::OptionDebug();
  if (TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero)) {
    const TOptionsDebug& lues = evaluation->Etat().OptionsDebug;
    options.DelaiPlacement = lues.TimeoutPlacement;
    options.DelaiResoluteur = lues.TimeoutResoluteur;
    options.PassesResoluteur = lues.PassesResoluteur;
  }
  return options;
}

namespace {
// Points into the evaluation context, which keeps ownership. Null when the base has no such
// context; the three questions below then answer false.
const TParametresGrilleMoteur* ficheCalculParametres(TContexteApplication& contexte, std::int32_t numero) {
  const TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numero);
  return evaluation != nullptr ? &evaluation->Parametres() : nullptr;
}
}  // namespace

bool TApplicationCalculPlacementProgramme::DemiPensionActive() {
  const auto* p = ficheCalculParametres(Services.Contexte, Services.Numero);
  return p != nullptr && p->AvecDemiPension;
}
bool TApplicationCalculPlacementProgramme::MaximaDemiPension() {
  const auto* p = ficheCalculParametres(Services.Contexte, Services.Numero);
  return p != nullptr && p->Regles.ComptageMaximaServices;
}
// Either of the two entries is enough.
bool TApplicationCalculPlacementProgramme::AvecRecreations() {
  const auto* p = ficheCalculParametres(Services.Contexte, Services.Numero);
  return p != nullptr && (p->Regles.AvecInterClasse[0] || p->Regles.AvecInterClasse[1]);
}
bool TApplicationCalculPlacementProgramme::SitesGeres() { return SitesGeresBase(Services.Contexte, Services.Numero); }

// With an application of another class the cast gives null and the answer is simply false.
bool TApplicationCalculPlacementProgramme::AffichageListeCours() {
  const auto* zok = dynamic_cast<const TApplicationClientServeurGraphiqueZOK*>(&Services.Application);
  return zok != nullptr &&
         (zok->EstAffichageCourant("ZOK", "COURS", "ZOK") || zok->EstAffichageCourant("ZOKANNUEL", "COURS", "ZOK"));
}

void TApplicationCalculPlacementProgramme::MontrerCoursDansFiche(std::uint32_t) {
  // The course card window is not part of the program yet: the course display is refreshed.
  Services.ActualiserAffichages();
}

// Lists the teachers, classes and rooms of a course, in the order of the visit and without
// duplicates. Resources of another kind are left out. The list is empty when there is no base.
std::vector<TRessourceSuivie> TApplicationCalculPlacementProgramme::RessourcesDuCours(std::uint32_t cours) {
  std::vector<TRessourceSuivie> ressources;
  TNetBase* base = Services.Base();
  if (base == nullptr) return ressources;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCours(
      base, cours, DomaineAffiche(Services.Contexte, Services.Numero).Domaine, 0, [&](const TVisiteRessource& v) {
        // A part of a class is replaced by its class before the filter below, which would
        // otherwise drop it. For example parts 11 and 12 of class 5 both become {GenreClasse, 5}:
        // the first is added, the second is found by the search and skipped.
        TRessourceSuivie r{v.Genre, v.Ressource};
        if (v.Genre == GenrePartieDeClasse) r = {GenreClasse, TAccesPartiesDeClasse::GetClasse(base, v.Ressource)};
        // A class met again through one of its parts is followed once.
        if ((r.Genre == GenreProfesseur || r.Genre == GenreClasse || r.Genre == GenreSalle) &&
            std::find(ressources.begin(), ressources.end(), r) == ressources.end())
          ressources.push_back(r);
        return false;  // every resource of the course
      });
  return ressources;
}

// The evaluator is made on first use. The result of EvaluationCours is dropped: it is called for
// its effect on the engine context, whose Evaluateur the last line then uses.
std::uint32_t TApplicationCalculPlacementProgramme::NombrePlacesCours(std::uint32_t cours) {
  TContexteMoteur& moteur = ContexteMoteur(Services.Contexte, Services.Numero);
  if (!moteur.Evaluateur) (void)EvaluationCours(Services.Contexte, Services.Numero);
  return moteur.Evaluateur->CalculerNombrePlacesCours(cours);
}

void TApplicationCalculPlacementProgramme::SuivreRessource(const TRessourceSuivie&) {
  // The displays that follow a resource are not part of the program yet: the list is refreshed.
  Services.ActualiserAffichages();
}

// No override cursor reads as the arrow. DefinirCurseurEcran takes the arrow to mean no override,
// so a value read here can be handed back there later.
std::int32_t TApplicationCalculPlacementProgramme::CurseurEcran() {
  const QCursor* curseur = QGuiApplication::overrideCursor();
  return curseur != nullptr ? static_cast<std::int32_t>(curseur->shape()) : static_cast<std::int32_t>(Qt::ArrowCursor);
}

// Keeps at most one cursor of this object on Qt's stack: the former one is popped before another
// is pushed. Wait, then busy, then arrow gives a push, a pop and a push, then a pop, and the stack
// is back as it was found.
void TApplicationCalculPlacementProgramme::DefinirCurseurEcran(std::int32_t curseur) {
  if (CurseurPose) QGuiApplication::restoreOverrideCursor();
  CurseurPose = curseur != static_cast<std::int32_t>(Qt::ArrowCursor);
  if (CurseurPose) QGuiApplication::setOverrideCursor(QCursor(static_cast<Qt::CursorShape>(curseur)));
}

std::int32_t TApplicationCalculPlacementProgramme::CurseurDemarrage() {
  return static_cast<std::int32_t>(Qt::ArrowCursor);
}

// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int ficheLargeur = 560, ficheMarge = 8, ficheHauteurLigne = 20;
// Blocks are 8 pixels apart: the pages end at 32 + 150 = 182 and the options start at 190; the
// results end at 304 + 126 = 430 and the placement starts at 438. The options end at 266, which
// leaves room above the results for CheckBoxFamilleCoursDeplaces, from 272 to 292. Moving one
// block means moving those below it.
constexpr int ficheHautPages = 32, ficheHauteurPages = 150;
constexpr int ficheHautOptions = 190, ficheHauteurOptions = 76;
constexpr int ficheHautResultats = 304, ficheHauteurResultats = 126;
constexpr int ficheHautPlacement = 438, ficheHautBoutons = 572;
constexpr int ficheHautDebug = 606, ficheHauteurDebug = 52;
// The two count columns, measured from the left of PanelResultats.
constexpr int ficheColonneExtraits = 230, ficheColonneTous = 350, ficheLargeurCompte = 100;

QString ficheTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVSkinCheckBox* ficheCase(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVSkinCheckBox>(parent, nom, zone);
}

TBVbsSkinButton* ficheBouton(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVbsSkinButton>(parent, nom, zone);
}

}  // namespace

// The base class receives a callback that redraws the window from the model. The model is built on
// the same application and launcher references, so both must outlive the window.
TFicheCalcul::TFicheCalcul(TContexteApplication& contexte, std::int32_t numeroBase,
                           IApplicationCalculPlacement& application, ILanceurCalcul& lanceur)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(CreerPossede<TModeleCalculPlacement>(contexte, application, lanceur)) {}

TFicheCalcul::~TFicheCalcul() {
  // A window freed while shown still gives the fixed courses back to the extraction.
  if (Montree) {
    // Cleared before the call, as in hideEvent, so that one Montrer gets one Cacher. It cannot be
    // left to hideEvent: once the base destructors run, the override of this class is no longer
    // called.
    Montree = false;
    ModeleFenetre->Cacher();
  }
}

// Dessiner is passed as the drawing step, apart from the constructor, which makes no control.
TFicheCalcul* TFicheCalcul::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                  IApplicationCalculPlacement& application, ILanceurCalcul& lanceur,
                                  TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheCalcul, &TFicheCalcul::Dessiner>("TFicheCalcul", skin, contexte, numeroBase,
                                                                   application, lanceur);
}

// The one way from a click to the model. The event may change anything in the model, so the whole
// window is redrawn after it rather than the control that was clicked.
template <class F>
void TFicheCalcul::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
  // The model cannot close the window itself: it sets Fermee and the form acts on it here. The
  // visibility test keeps a window already hidden from being closed again. ModalResult is set
  // before hide(), which leads to hideEvent and so to the model's Cacher.
  if (ModeleFenetre->Fermee && isVisible()) {
    ModalResult = 2;
    hide();
  }
}

void TFicheCalcul::Dessiner() {
  setObjectName("FicheCalcul");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleCalculPlacement& m = *ModeleFenetre;
  // Comes before the first text is read: the captions below are taken from the model's Libelles
  // and Titre.
  m.Creer();
  // The key of a caption is the object name of its control, so renaming a control here also means
  // renaming its text in the model. MemoInfo is the exception, with two texts joined by a line
  // break.
  const auto libelle = [&m](const char* controle) { return ficheTexte(m.Libelles[controle]); };
  SetCaption(ficheTexte(m.Titre));
  SetClientWidth(ficheLargeur);
  // 606 + 52 + 8 = 666 pixels, with the developer box. showEvent shortens the window when that box
  // is hidden.
  SetClientHeight(ficheHautDebug + ficheHauteurDebug + ficheMarge);

  // Once Corps is set, Afficher no longer returns early and uses controls made further down.
  // Nothing between here and the last line of this method may therefore call it.
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const int large = ficheLargeur - 2 * ficheMarge;
  LabelTitre = CreerLibelleFiche(Corps, "LabelTitre", {ficheMarge, ficheMarge, large, ficheHauteurLigne});
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);

  PageControlReglages = new TBVbsSkinPageControl(Corps);
  PageControlReglages->setObjectName("PageControlReglages");
  PageControlReglages->setGeometry(ficheMarge, ficheHautPages, large, ficheHauteurPages);
  TabSheetInfo = new TBVbsSkinTabSheet(PageControlReglages, libelle("TabSheetInfo"));
  TabSheetInfo->setObjectName("TabSheetInfo");
  TabSheetPreferences = new TBVbsSkinTabSheet(PageControlReglages, libelle("TabSheetPreferences"));
  TabSheetPreferences->setObjectName("TabSheetPreferences");
  TabSheetCriteres = new TBVbsSkinTabSheet(PageControlReglages, libelle("TabSheetCriteres"));
  TabSheetCriteres->setObjectName("TabSheetCriteres");
  PanelMemo = new TBVSkinPanel(TabSheetInfo);
  PanelMemo->setObjectName("PanelMemo");
  PanelMemo->setGeometry(4, 4, large - 16, ficheHauteurPages - 70);
  // Disabling the panel disables the memo inside it, so its text can be neither edited nor
  // focused. The button below belongs to the tab sheet and stays usable.
  PanelMemo->setEnabled(false);
  MemoInfo = new TBVSkinMemo(PanelMemo);
  MemoInfo->setObjectName("MemoInfo");
  MemoInfo->setGeometry(0, 0, large - 16, ficheHauteurPages - 70);
  MemoInfo->setPlainText(libelle("MemoInfo0") + "\n" + libelle("MemoInfo1"));
  BtnPersonnaliserCriteres = ficheBouton(TabSheetInfo, "BtnPersonnaliserCriteres",
                                         {large - 16 - 180, ficheHauteurPages - 60, 180, 25});
  BtnPersonnaliserCriteres->SetCaption(libelle("BtnPersonnaliserCriteres"));
  BtnPersonnaliserCriteres->OnClick = [this](QWidget*) {
    Transmettre([](TModeleCalculPlacement& x) { x.CliquerPersonnaliserCriteres(); });
  };

  // large is 560 - 16 = 544, so each half is (544 - 8) / 2 = 268. The right-hand box starts at 16
  // + 268 = 284 and ends at 552, one margin from the edge.
  const int demi = (large - ficheMarge) / 2;
  GroupBoxOptions = new TBVSkinGroupBox(Corps);
  GroupBoxOptions->setObjectName("GroupBoxOptions");
  GroupBoxOptions->setGeometry(ficheMarge, ficheHautOptions, demi, ficheHauteurOptions);
  GroupBoxOptions->SetCaption(libelle("GroupBoxOptions"));
  CheckBoxArretSur1Echec = ficheCase(GroupBoxOptions, "CheckBoxArretSur1Echec", {10, 22, demi - 20, 20});
  CheckBoxArretSur1Echec->SetCaption(libelle("CheckBoxArretSur1Echec"));
  CheckBoxArretSur1Echec->OnClick = [this](QWidget*) {
    // Read before Transmettre, because Afficher then sets the box from the model. If the model
    // keeps another value, the box goes back to it.
    const bool coche = CheckBoxArretSur1Echec->Checked();
    Transmettre([coche](TModeleCalculPlacement& x) { x.CliquerArretSur1Echec(coche); });
  };
  CheckBoxResoluteurIntegre = ficheCase(GroupBoxOptions, "CheckBoxResoluteurIntegre", {10, 46, demi - 20, 20});
  CheckBoxResoluteurIntegre->SetCaption(libelle("CheckBoxResoluteurIntegre"));
  CheckBoxResoluteurIntegre->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxResoluteurIntegre->Checked();
    Transmettre([coche](TModeleCalculPlacement& x) { x.CliquerResoluteurIntegre(coche); });
  };

  GroupBoxParametres = new TBVSkinGroupBox(Corps);
  GroupBoxParametres->setObjectName("GroupBoxParametres");
  GroupBoxParametres->setGeometry(2 * ficheMarge + demi, ficheHautOptions, demi, ficheHautResultats - ficheHautOptions - ficheMarge);
  GroupBoxParametres->SetCaption(libelle("GroupBoxParametres"));
  const char* rappels[] = {"LabelParamDemiPension", "LabelParamMaximaDemiPension", "LabelParamRecreations",
                           "LabelParamSites"};
  // Paired by position with the names above: both arrays must keep the same order, or a field
  // would point to the label of another reminder.
  TBVLabel** champsRappels[] = {&LabelParamDemiPension, &LabelParamMaximaDemiPension, &LabelParamRecreations,
                                &LabelParamSites};
  for (int i = 0; i < 4; ++i) {
    *champsRappels[i] = CreerLibelleFiche(GroupBoxParametres, rappels[i], {10, 20 + i * ficheHauteurLigne, demi - 20, 18});
    (*champsRappels[i])->SetCaption(libelle(rappels[i]));
  }
  CheckBoxFamilleCoursDeplaces = ficheCase(Corps, "CheckBoxFamilleCoursDeplaces",
                                           {ficheMarge, ficheHautOptions + ficheHauteurOptions + 6, demi, 20});
  CheckBoxFamilleCoursDeplaces->SetCaption(libelle("CheckBoxFamilleCoursDeplaces"));
  CheckBoxFamilleCoursDeplaces->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxFamilleCoursDeplaces->Checked();
    Transmettre([coche](TModeleCalculPlacement& x) { x.CliquerFamilleCoursDeplaces(coche); });
  };

  PanelResultats = new TBVSkinGroupBox(Corps);
  PanelResultats->setObjectName("PanelResultats");
  PanelResultats->setGeometry(ficheMarge, ficheHautResultats, large, ficheHauteurResultats);
  PanelResultats->SetCaption(libelle("PanelResultats"));
  LabelCours = CreerLibelleFiche(PanelResultats, "LabelCours", {10, 20, ficheColonneExtraits - 20, 18});
  LabelCours->SetCaption(libelle("LabelCours"));
  LabelCoursExtraits = CreerLibelleFiche(PanelResultats, "LabelCoursExtraits", {ficheColonneExtraits, 20, ficheLargeurCompte, 18});
  LabelCoursExtraits->SetCaption(libelle("LabelCoursExtraits"));
  LabelCoursTous = CreerLibelleFiche(PanelResultats, "LabelCoursTous", {ficheColonneTous, 20, large - ficheColonneTous - 10, 18});
  const char* lignes[] = {"LabelCoursEchecs", "LabelCoursVerrous", "LabelCoursPlaces", "LabelCoursNonPlaces"};
  TBVLabel** champsLignes[] = {&LabelCoursEchecs, &LabelCoursVerrous, &LabelCoursPlaces, &LabelCoursNonPlaces};
  for (int i = 0; i < 4; ++i) {
    *champsLignes[i] = CreerLibelleFiche(PanelResultats, lignes[i], {24, 42 + i * ficheHauteurLigne, ficheColonneExtraits - 34, 18});
    (*champsLignes[i])->SetCaption(libelle(lignes[i]));
  }
  PanelCompteurs = new TBVSkinPanel(PanelResultats);
  PanelCompteurs->setObjectName("PanelCompteurs");
  // Starts at the height of the first row label, 42, and uses the same step of 20, so each pair of
  // counts stands level with its label.
  PanelCompteurs->setGeometry(ficheColonneExtraits, 42, large - ficheColonneExtraits - 10, 4 * ficheHauteurLigne);
  const char* comptes[] = {"LabEchecsExt", "LabEchecsTot", "LabVerrousExt", "LabVerrousTot",
                           "LabPosesExt",  "LabPosesTot",  "LabResteExt",   "LabResteTot"};
  TBVLabel** champsComptes[] = {&LabEchecsExt, &LabEchecsTot, &LabVerrousExt, &LabVerrousTot,
                                &LabPosesExt,  &LabPosesTot,  &LabResteExt,   &LabResteTot};
  for (int i = 0; i < 8; ++i) {
    // Even entries are the extraction column, odd ones the total, and i / 2 is the row. Entry 5,
    // LabPosesTot, gets x = 350 - 230 = 120 and y = 2 * 20 = 40, which is 350 and 82 in
    // PanelResultats, level with LabelCoursPlaces.
    const int x = i % 2 == 0 ? 0 : ficheColonneTous - ficheColonneExtraits;
    *champsComptes[i] = CreerLibelleFiche(PanelCompteurs, comptes[i], {x, (i / 2) * ficheHauteurLigne, ficheLargeurCompte, 18});
  }

  LabelPlacement = CreerLibelleFiche(Corps, "LabelPlacement", {ficheMarge, ficheHautPlacement, large, 18});
  GaugeCalculateur = CreerJaugeFiche(Corps, "GaugeCalculateur", {ficheMarge, ficheHautPlacement + 20, large, 22});
  Panel2 = new TBVSkinPanel(Corps);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(ficheMarge, ficheHautPlacement + 46, large, ficheHauteurLigne);
  LabelReclassement = CreerLibelleFiche(Panel2, "LabelReclassement", {0, 1, large / 2, 18});
  LabelAReclasser = CreerLibelleFiche(Panel2, "LabelAReclasser", {large / 2, 1, large / 2, 18});
  LabelResolution = CreerLibelleFiche(Corps, "LabelResolution", {ficheMarge, ficheHautPlacement + 70, large, 18});
  JaugeResolution = CreerJaugeFiche(Corps, "JaugeResolution", {ficheMarge, ficheHautPlacement + 90, large, 16});

  BoutonLancerCalcul = ficheBouton(Corps, "BoutonLancerCalcul", {ficheLargeur - ficheMarge - 2 * 120 - 8, ficheHautBoutons, 120, 25});
  BoutonLancerCalcul->OnClick = [this](QWidget*) { Transmettre([](TModeleCalculPlacement& x) { x.CliquerLancer(); }); };
  BoutonAnnuler = ficheBouton(Corps, "BoutonAnnuler", {ficheLargeur - ficheMarge - 120, ficheHautBoutons, 120, 25});
  BoutonAnnuler->OnClick = [this](QWidget*) { Transmettre([](TModeleCalculPlacement& x) { x.CliquerAnnuler(); }); };

  GroupBoxDebug = new TBVSkinGroupBox(Corps);
  GroupBoxDebug->setObjectName("GroupBoxDebug");
  GroupBoxDebug->setGeometry(ficheMarge, ficheHautDebug, large, ficheHauteurDebug);
  // One row for each follow button: object name, caption, field to fill and the value sent to the
  // model. These captions are fixed here and do not come from Libelles.
  const struct {
    const char* Nom;
    const char* Texte;
    TBVbsSkinButton** Champ;
    TBoutonSuivi Bouton;
  } suivis[] = {{"ButtonSuiviClasse", "c", &ButtonSuiviClasse, TBoutonSuivi::Classe},
                {"ButtonSuiviProf", "p", &ButtonSuiviProf, TBoutonSuivi::Professeur},
                {"ButtonSuiviSalle", "s", &ButtonSuiviSalle, TBoutonSuivi::Salle}};
  int x = 10;
  for (const auto& s : suivis) {
    *s.Champ = ficheBouton(GroupBoxDebug, s.Nom, {x, 18, 24, 24});
    (*s.Champ)->SetCaption(QString::fromUtf8(s.Texte));
    // Copied so that the handler holds its own value: s refers to an entry of a local array that
    // is gone when the user clicks.
    const TBoutonSuivi bouton = s.Bouton;
    (*s.Champ)->OnClick = [this, bouton](QWidget*) {
      Transmettre([bouton](TModeleCalculPlacement& m2) { m2.CliquerSuivi(bouton); });
    };
    // 24 pixels of button and 4 of gap: the buttons stand at 10, 38 and 66, and x ends at 94,
    // which puts the edit at 100.
    x += 28;
  }
  EditPasAPas = new TBVbsSkinEdit(GroupBoxDebug);
  EditPasAPas->setObjectName("EditPasAPas");
  EditPasAPas->setGeometry(x + 6, 18, 220, 24);
  EditPasAPas->setReadOnly(true);
  CheckBoxPasAPas = ficheCase(GroupBoxDebug, "CheckBoxPasAPas", {large - 120, 20, 110, 20});
  CheckBoxPasAPas->SetCaption(QStringLiteral("pas à pas"));
  CheckBoxPasAPas->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxPasAPas->Checked();
    Transmettre([coche](TModeleCalculPlacement& x2) { x2.CocherPasAPas(coche); });
  };
  // First filling, now that the controls exist. Those drawn without a caption, such as the gauge
  // labels and the two main buttons, get their text here.
  Afficher();
}

// Copies the model to the controls and decides nothing itself. It may be called at any time and
// repeatedly. The model is written to only to clear its one-time requests, the change of tab and
// the focus.
void TFicheCalcul::Afficher() {
  if (Corps == nullptr) return;
  TModeleCalculPlacement& m = *ModeleFenetre;
  LibellerSiChange(*this, ficheTexte(m.Titre));
  LibellerSiChange(*LabelTitre, ficheTexte(m.LabelTitre));
  LibellerSiChange(*LabelCoursTous, ficheTexte(m.LabelCoursTous));
  LibellerSiChange(*BoutonAnnuler, ficheTexte(m.TexteBoutonAnnuler));
  LibellerSiChange(*BoutonLancerCalcul, ficheTexte(m.TexteBoutonLancer));
  DonnerSiChange(*BoutonLancerCalcul, &QWidget::isEnabled, &TBVbsSkinButton::SetEnabled, m.BoutonLancerActif);
  PageControlReglages->setEnabled(m.ReglagesActifs);
  TabSheetCriteres->SetTabVisible(m.OngletCriteresVisible);
  if (m.OngletCriteresActif && PageControlReglages->ActivePage() != TabSheetCriteres) {
    PageControlReglages->SetActivePage(TabSheetCriteres);
    m.OngletCriteresActif = false;
  }
  DonnerSiChange(*GroupBoxOptions, &QWidget::isEnabled, &TBVSkinGroupBox::SetEnabled, m.ReglagesActifs);
  CheckBoxArretSur1Echec->SetCoche(m.CheckBoxArretSur1Echec);
  CheckBoxResoluteurIntegre->SetCoche(m.CheckBoxResoluteurIntegre);
  CheckBoxFamilleCoursDeplaces->setEnabled(m.ReglagesActifs);
  CheckBoxFamilleCoursDeplaces->SetCoche(m.CheckBoxFamilleCoursDeplaces);
  CheckBoxPasAPas->setEnabled(m.CheckBoxPasAPasActif);
  CheckBoxPasAPas->SetCoche(m.CheckBoxPasAPas);
  // Three reminders keep their place and are greyed when their flag is false; the one about the
  // maxima disappears instead.
  LabelParamDemiPension->setEnabled(m.RappelDemiPension);
  LabelParamMaximaDemiPension->setVisible(m.RappelMaximaDemiPension);
  LabelParamRecreations->setEnabled(m.RappelRecreations);
  LabelParamSites->setEnabled(m.RappelSites);

  const TCompteursModele& c = m.Compteurs;
  const std::pair<TBVLabel*, std::uint32_t> comptes[] = {
      {LabEchecsExt, c.EchecsExt}, {LabEchecsTot, c.EchecsTot}, {LabVerrousExt, c.VerrousExt},
      {LabVerrousTot, c.VerrousTot}, {LabPosesExt, c.PosesExt}, {LabPosesTot, c.PosesTot},
      {LabResteExt, c.ResteExt}, {LabResteTot, c.ResteTot}};
  for (const auto& [label, valeur] : comptes) LibellerSiChange(*label, QString::number(valeur));

  LibellerSiChange(*LabelPlacement, ficheTexte(m.LabelPlacement));
  DonnerSiChange(*GaugeCalculateur, &TJauge::GetCouleurGauche, &TJauge::SetCouleurGauche, m.CouleurGauge);
  MontrerJaugeModele(*GaugeCalculateur, m.GaugeCalculateur);
  LibellerSiChange(*LabelReclassement, ficheTexte(m.LabelReclassement));
  DonnerSiChange(*LabelReclassement, &TBVLabel::CouleurPolice, &TBVLabel::SetCouleurPolice, m.CouleurReclassement);
  LibellerSiChange(*LabelAReclasser, ficheTexte(m.LabelAReclasser));
  // A lime or button-face colour is the label's face (reclassification); red or black its text
  // (integrated resolver).
  const bool fond = m.CouleurAReclasser == CouleurModeleVert || m.CouleurAReclasser == clBtnFace;
  // Green gives a green face of its own with black text. The button-face colour gives the parent's
  // face with black text. Red is no face colour, so the label takes the parent's face and red
  // text. The three properties are set in each case, so nothing remains of the colour shown
  // before.
  DonnerSiChange(*LabelAReclasser, &TBVLabel::ParentColor, &TBVLabel::SetParentColor,
                 !fond || m.CouleurAReclasser == clBtnFace);
  DonnerSiChange(*LabelAReclasser, &TBVLabel::Color, &TBVLabel::SetColor, fond ? m.CouleurAReclasser : clBtnFace);
  DonnerSiChange(*LabelAReclasser, &TBVLabel::CouleurPolice, &TBVLabel::SetCouleurPolice,
                 fond ? CouleurModeleNoir : m.CouleurAReclasser);
  LibellerSiChange(*LabelResolution, ficheTexte(m.LabelResolution));
  // The text and its gauge follow the same flag, so one is not shown without the other.
  LabelResolution->setVisible(m.JaugeResolutionVisible);
  JaugeResolution->setVisible(m.JaugeResolutionVisible);
  DonnerSiChange(*JaugeResolution, &TJauge::GetCouleurGauche, &TJauge::SetCouleurGauche, TColor{CouleurModeleBleu});
  MontrerJauge(*JaugeResolution, 0, static_cast<std::int64_t>(m.JaugeResolution.Maximum()),
                    static_cast<std::int64_t>(m.JaugeResolution.Position()));

  // The flags of the buttons and of the edit only count while the box itself is shown, since Qt
  // hides children with their parent. CheckBoxPasAPas has no visibility flag: it follows the box
  // and is only enabled or disabled.
  GroupBoxDebug->setVisible(m.GroupBoxDebugVisible);
  for (TBVbsSkinButton* b : {ButtonSuiviClasse, ButtonSuiviProf, ButtonSuiviSalle}) b->setVisible(m.BoutonsSuiviVisibles);
  ButtonSuiviClasse->SetEnabled(m.SuiviClasseActif);
  ButtonSuiviProf->SetEnabled(m.SuiviProfActif);
  ButtonSuiviSalle->SetEnabled(m.SuiviSalleActif);
  EditPasAPas->setVisible(m.EditPasAPasVisible);
  EditPasAPas->setText(ficheTexte(m.EditPasAPas));
  // A one-time request, cleared first so that later redraws do not take the focus from the user.
  // If the button is disabled at this moment the request is dropped, not kept. The button's state
  // was updated near the top of this method, so the test sees the new one.
  if (m.FocusLancer) {
    m.FocusLancer = false;
    if (BoutonLancerCalcul->isEnabled()) BoutonLancerCalcul->setFocus();
  }
}

// The model has the say. Transmettre does not ask this question: it hides the window once the
// model has set Fermee.
bool TFicheCalcul::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFicheCalcul::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  // A further show event with no hide in between stops here, so Montrer and the return to the
  // first tab happen once for each showing.
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  PageControlReglages->SetActivePage(TabSheetInfo);
  // Comes after Montrer, to show the state the model has just prepared. For the height set below,
  // QRect::bottom() is top + height - 1, hence the + 1: a button at 572 and 25 high gives 596 + 1
  // + 8 = 605 pixels instead of 666.
  Afficher();
  // Without the developer box the window ends 8 pixels below the cancel button.
  if (!ModeleFenetre->GroupBoxDebugVisible) SetClientHeight(BoutonAnnuler->geometry().bottom() + 1 + ficheMarge);
}

void TFicheCalcul::hideEvent(QHideEvent* e) {
  if (Montree) {
    // With the flag cleared, a second hide event or the destructor does not call Cacher again.
    Montree = false;
    ModeleFenetre->Cacher();
  }
  TFenetreCalcul::hideEvent(e);
}

void TFicheCalcul::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Corps is still null when Dessiner sets the client size, which can already cause a resize.
  // contentsRect leaves out the window's margins, so the coordinates used in Dessiner count from
  // inside them.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// The same window over the application's own context and its main base.
bool ExecuterFicheCalcul(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFicheCalcul(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
}

// Returns whether the window could be opened, not what the calculation gave: the result of the
// modal run is dropped. False means that the base number is negative or that the context has no
// such base.
bool ExecuterFicheCalcul(TApplicationClientServeur& application, TContexteApplication& contexte,
                         std::int32_t numeroBase, TBVbsSkinData* skin) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  // Both stay on this stack frame until the modal call has returned, because the window and its
  // model work through references to them. services is destroyed last and takes away a waiting
  // cursor still in place.
  TApplicationCalculPlacementProgramme services(application, contexte, numeroBase);
  TLanceurCalculBase lanceur(contexte, numeroBase);
  (void)ExecuterFenetreCalcul(
      [&]() -> TFenetreCalcul* { return TFicheCalcul::Creer(contexte, numeroBase, services, lanceur, skin); });
  return true;
}

}  // namespace brevanor
