/*
 * Runs the dialog that optimises the timetable of one teacher or class, and reads from the base
 * what its model asks for. TDonneesOptimisationRessourceProgramme gives those answers: names,
 * courses, extraction marks and statistics. In the form, user actions go to the model, mostly
 * through Transmettre, and Afficher then copies the model's state back to the controls; the model
 * can also call Afficher itself through Repeindre. ExecuterFicheMinOptimisation creates the data,
 * holds back publication and runs the window, so what the form refers to lives until it has
 * closed. OptimisationRessourcePossible uses the same data to tell beforehand whether the resource
 * has a course to work on.
 */
#include "ui/engine/FicheMinOptimisation.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "app/windows/ApplicationZOK.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "engine/models/MoteurFenetres.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

// --- The program's answers -------------------------------------------------------------------

namespace {
// The one kind NomRessource reads as a class; any other value is looked up among the teachers.
constexpr std::uint8_t minOpClasse = 2;
constexpr std::int32_t minOpFormatNom = 3;

// Null when the application is not the graphical one; the callers test for it and fall back to a
// default or do nothing.
TApplicationClientServeurGraphiqueZOK* minOpApplicationZOK(TApplicationClientServeur& application) {
  return dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&application);
}

// A normal teaching course that is not a child course.
bool minOpCoursNormal(const TypeCours& c) {
  return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils;
}
}  // namespace

TDonneesOptimisationRessourceProgramme::TDonneesOptimisationRessourceProgramme(TApplicationClientServeur& application,
                                                                               TContexteApplication& contexte,
                                                                               std::int32_t numeroBase)
    : Generales(application, contexte, numeroBase) {}

// The graphical application's own option wins; the general OptionDebug() is asked when there is no
// such application.
bool TDonneesOptimisationRessourceProgramme::ModeDebug() {
  const auto* zok = minOpApplicationZOK(Generales.Services.Application);
  return zok != nullptr ? zok->OptionDebug("debug") : OptionDebug();
}

// Gives 0 when the application is not the graphical one or has no work groups.
std::uint8_t TDonneesOptimisationRessourceProgramme::GenreOngletActif() {
  const auto* zok = minOpApplicationZOK(Generales.Services.Application);
  const TGroupesDeTravailZOK* groupes = zok != nullptr ? zok->GroupesDeTravail() : nullptr;
  return groupes != nullptr ? groupes->Valeurs.GenreOngletCourant : 0;
}

void TDonneesOptimisationRessourceProgramme::RemettreCriteresAZero() {
  EtatCalcul(Generales.Services.Contexte, Generales.Services.Numero).Statistiques.RemettreCriteresAZero();
}

// The name is empty when the base is not there.
std::string TDonneesOptimisationRessourceProgramme::NomRessource(std::uint8_t genre, std::uint32_t numero) {
  TNetBase* base = Generales.Services.Base();
  if (base == nullptr) return {};
  return genre == minOpClasse ? TAccesClasses::GetNom(base, numero)
                              : TAccesProfesseurs::GetNomFormate(base, numero, minOpFormatNom);
}

// Parent courses are kept and child courses left out, so a split course appears once, under its
// parent. CoursDeRessource does the reverse.
std::vector<std::uint32_t> TDonneesOptimisationRessourceProgramme::CoursExtraits() {
  std::vector<std::uint32_t> cours;
  ParcourirCoursIndex0(Generales.Services.Base(), [&](std::uint32_t n, const TypeCours& c) {
    if (minOpCoursNormal(c) && c.EstExtrait != 0) cours.push_back(n);
  });
  return cours;
}

// Reads the course first and writes back that same article with only the mark changed, so the
// other fields keep the values just read.
void TDonneesOptimisationRessourceProgramme::MarquerExtrait(std::uint32_t cours, bool extrait) {
  TNetBase* base = Generales.Services.Base();
  TypeCours article;
  // Nothing is written when the base is missing, the course cannot be read or the mark already has
  // the wanted value. Marking a course that is already extracted therefore costs a read and no
  // write.
  if (base == nullptr || !TCours::Lire(base, cours, article) || (article.EstExtrait != 0) == extrait) return;
  article.EstExtrait = extrait ? 1 : 0;
  EcrireChampsTravailCours(base, cours, article);
}

// Gives the course numbers of the resource in increasing order and without repeats. Parent courses
// are dropped and their children kept, because the children are what gets placed separately; the
// result is empty without a base.
std::vector<std::uint32_t> TDonneesOptimisationRessourceProgramme::CoursDeRessource(std::uint8_t genre,
                                                                                    std::uint32_t numero) {
  TNetBase* base = Generales.Services.Base();
  std::vector<std::uint32_t> cours;
  if (base == nullptr) return cours;
  // The weeks of the resource's calendar (those of the resources without one for a teacher).
  TypeDomaineHebdomadaire semaines = SemainesSansCalendrier();
  const TServicesApplicationCalcul& services = Generales.Services;
  if (ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(services.Contexte, services.Numero).Calendriers) {
    // Number 0 means that the resource has no calendar, in which case the default weeks set above
    // stay in use.
    if (const std::uint32_t calendrier = TCalendrier::DeRessource(base, genre, numero); calendrier != 0)
      semaines = calendriers->DomaineDeRang(calendriers->GetRang(calendrier));
  }
  for (const TVisiteCours& v :
       TRelationCoursRessource::CollecterCoursDeRessource(base, genre, numero, {SC_EnseignementNormal}, semaines, 0)) {
    TypeCours c;
    // The visit gives a number only, so the course is read to learn its parentage; one that cannot
    // be read is skipped.
    if (TCours::Lire(base, v.Cours, c) && c.Parente != PC_CoursPere) cours.push_back(v.Cours);
  }
  // unique removes neighbours only, so the sort has to come first: 7, 3, 7 becomes 3, 7, 7 and
  // then 3, 7.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

std::uint32_t TDonneesOptimisationRessourceProgramme::NombreCoursExtraitsPlaces() {
  std::uint32_t n = 0;
  ParcourirCoursIndex0(Generales.Services.Base(), [&](std::uint32_t, const TypeCours& c) {
    // The condition adds 1 when it holds and 0 when it does not. A course counts if it is one
    // CoursExtraits would list, lies in the domain and is in one of the two placed states.
    n += minOpCoursNormal(c) && c.EstExtrait != 0 && c.DansDomaine != 0 &&
         (c.Etat == EC_ToujoursPose || c.Etat == EC_Pose);
  });
  return n;
}

// The weeks used for a resource without a calendar are those of rank 0, or the entire year when
// the base has no calendar service.
TypeDomaineHebdomadaire TDonneesOptimisationRessourceProgramme::SemainesSansCalendrier() {
  const TServicesApplicationCalcul& services = Generales.Services;
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(services.Contexte, services.Numero).Calendriers;
  return calendriers != nullptr ? calendriers->DomaineDeRang(0) : TypeDomaineHebdomadaire::AnneeEntiere();
}

void TDonneesOptimisationRessourceProgramme::ReinitialiserStatistiques() {
  // The namespace is needed: the method has the same name as the free function and would hide it.
  brevanor::ReinitialiserStatistiques(Generales.Services.Contexte, Generales.Services.Numero);
}

void TDonneesOptimisationRessourceProgramme::ModifierParametre(const std::string& groupe, const std::string& page) {
  // Without the graphical application there is no settings window to open, and the call does
  // nothing.
  if (auto* zok = minOpApplicationZOK(Generales.Services.Application)) zok->ModifierParametre(0, groupe, page);
}

// --- The form --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates.
constexpr int minOpLargeur = 400, minOpMarge = 8, minOpLigne = 28;
// On a tolerance row the text runs from 146 for 318 - 146 - 4 = 168 pixels and stops 4 short of
// the edit. The percent sign starts at 318 + 40 + 4 = 362 and ends at 382, just inside the row's
// 384, so widening the edit means moving these columns.
constexpr int minOpColonnePour = 146, minOpColonneEdit = 318, minOpLargeurEdit = 40;
constexpr int minOpLargeurBouton = 110, minOpHauteurBouton = 25;
// The two limits go together: three characters cannot hold more than 999. Raising the maximum
// needs more characters too.
constexpr int minOpQualiteMax = 999, minOpChiffresMax = 3;

QString minOpTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVbsSkinNumericEdit* minOpEdit(QWidget* parent, const char* nom) {
  auto* e = CreerControleNomme<TBVbsSkinNumericEdit>(parent, nom, {minOpColonneEdit, 3, minOpLargeurEdit, 20});
  e->ValueType = vtInteger;
  e->MinValue = 0;
  e->MaxValue = minOpQualiteMax;
  e->setMaxLength(minOpChiffresMax);
  e->setText(QStringLiteral("0"));
  return e;
}

}  // namespace

// The callback given to the base class may be called before the controls exist; Afficher returns
// at once as long as Corps is null.
TFicheMinOptimisation::TFicheMinOptimisation(TContexteApplication& contexte, std::int32_t numeroBase,
                                             IDonneesOptimisationRessource& donnees,
                                             IGrilleOptimisationRessource* grille, TFabriqueOptimiseur fabrique,
                                             std::uint8_t genre, std::uint32_t numero)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(std::make_unique<TModeleOptimisationRessource>(contexte, donnees, grille, std::move(fabrique),
                                                                   genre, numero)) {
  // Lets the model show its progress by itself, since Transmettre refreshes the window only after
  // the event has returned.
  ModeleFenetre->Repeindre = [this] { Afficher(); };
}

// The members are destroyed after this body, so a redraw asked for by the model on its way out
// would reach a window already half gone.
TFicheMinOptimisation::~TFicheMinOptimisation() { ModeleFenetre->Repeindre = nullptr; }

TFicheMinOptimisation* TFicheMinOptimisation::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                    IDonneesOptimisationRessource& donnees,
                                                    IGrilleOptimisationRessource* grille, TFabriqueOptimiseur fabrique,
                                                    std::uint8_t genre, std::uint32_t numero, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheMinOptimisation, &TFicheMinOptimisation::Dessiner>(
      "TFicheMinOptimisation", skin, contexte, numeroBase, donnees, grille, std::move(fabrique), genre, numero);
}

// The common path of the controls' events: the model changes first, then the window shows the
// result. Handlers that went straight to the model would leave the controls out of date.
template <class F>
void TFicheMinOptimisation::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

void TFicheMinOptimisation::Dessiner() {
  setObjectName("FicheMinOptimisation");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  TModeleOptimisationRessource& m = *ModeleFenetre;
  SetCaption(minOpTexte(m.Titre));
  const int large = minOpLargeur - 2 * minOpMarge;

  // Once Corps is set, Afficher uses all the other controls, so nothing may ask for a redraw from
  // here until they have been made.
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  PanelTitre2 = CreerControleNomme<TZoKPanel>(Corps, "PanelTitre2", {minOpMarge, minOpMarge, large, 24});
  PanelTitre2->BevelOuter = bvLowered;
  QFont gras = PanelTitre2->font();
  gras.setBold(true);
  PanelTitre2->setFont(gras);
  ButtonVoirPrefOptim = CreerControleNomme<TBVbsSkinButton>(Corps, "ButtonVoirPrefOptim",
                                                            {minOpMarge, 40, 200, minOpHauteurBouton});
  ButtonVoirPrefOptim->SetCaption(minOpTexte(m.TexteVoirPreferences));
  ButtonVoirPrefOptim->OnClick = [this](QWidget*) {
    Transmettre([](TModeleOptimisationRessource& x) { x.VoirPreferences(); });
  };

  // The tolerated losses: of the resource's own kind, then (debug mode) of the other kind.
  int y = 72;
  // A row is 26 high and y advances by 28, which leaves 2 pixels between rows.
  const auto rangee = [&](const char* nom) {
    auto* p = CreerControleNomme<TBVSkinPanel>(Corps, nom, {minOpMarge, y, large, 26});
    y += minOpLigne;
    return p;
  };
  PanelQualiteSame = rangee("PanelQualiteSame");
  LabelQualite1 = CreerLibelleFiche(PanelQualiteSame, "LabelQualite1", {0, 4, minOpColonnePour, 18});
  LabelQualite1->SetCaption(minOpTexte(m.LabelQualite1));
  LabelPourRessource =
      CreerLibelleFiche(PanelQualiteSame, "LabelPourRessource",
                        {minOpColonnePour, 4, minOpColonneEdit - minOpColonnePour - 4, 18});
  LabelPourRessource->SetCaption(minOpTexte(m.LabelPourRessource));
  EditQualiteMeme = minOpEdit(PanelQualiteSame, "EditQualiteMeme");
  Label8 = CreerLibelleFiche(PanelQualiteSame, "Label8", {minOpColonneEdit + minOpLargeurEdit + 4, 4, 20, 18});
  Label8->SetCaption(QStringLiteral("%"));
  // This row does not use rangee because y must advance only when the row is visible. Its controls
  // are made even when hidden, so Afficher can fill them without a test.
  PanelQualiteOther = CreerControleNomme<TBVSkinPanel>(Corps, "PanelQualiteOther", {minOpMarge, y, large, 26});
  PanelQualiteOther->setVisible(m.PanelQualiteOtherVisible);
  // After the first row y is 100. It stays there when this row is hidden, which puts the check box
  // at 104, and goes to 128 when it is shown, which puts the box at 132.
  if (m.PanelQualiteOtherVisible) y += minOpLigne;
  LabelAutreRessource = CreerLibelleFiche(PanelQualiteOther, "LabelAutreRessource",
                                          {minOpColonnePour, 4, minOpColonneEdit - minOpColonnePour - 4, 18});
  LabelAutreRessource->SetCaption(minOpTexte(m.LabelAutreRessource));
  EditQualiteAutre = minOpEdit(PanelQualiteOther, "EditQualiteAutre");
  LabelPourcent =
      CreerLibelleFiche(PanelQualiteOther, "LabelPourcent", {minOpColonneEdit + minOpLargeurEdit + 4, 4, 20, 18});
  LabelPourcent->SetCaption(QStringLiteral("%"));
  // textEdited is sent for the user's typing and not for setText, so the refresh in Afficher does
  // not come back here as a new edit. An empty field or a text that is not a number gives the
  // model 0.
  QObject::connect(EditQualiteMeme, &QLineEdit::textEdited, EditQualiteMeme, [this](const QString& texte) {
    const std::int32_t valeur = texte.toInt();
    Transmettre([valeur](TModeleOptimisationRessource& x) { x.EditerQualiteMeme(valeur); });
  });
  QObject::connect(EditQualiteAutre, &QLineEdit::textEdited, EditQualiteAutre, [this](const QString& texte) {
    const std::int32_t valeur = texte.toInt();
    Transmettre([valeur](TModeleOptimisationRessource& x) { x.EditerQualiteAutre(valeur); });
  });

  CheckInit = CreerControleNomme<TBVSkinCheckBox>(Corps, "CheckInit", {minOpMarge, y + 4, large, 20});
  CheckInit->SetCaption(minOpTexte(m.TexteCheckInit));
  CheckInit->OnClick = [this](QWidget*) {
    const bool coche = CheckInit->Checked();
    Transmettre([coche](TModeleOptimisationRessource& x) { x.CheckInit = coche; });
  };
  y += minOpLigne + 4;
  LabelPasse = CreerLibelleFiche(Corps, "LabelPasse", {minOpMarge, y, large, 18});
  JaugeOptim = CreerControleNomme<TBVbsSkinGauge>(Corps, "JaugeOptim", {minOpMarge, y + 20, large, 20});
  y += 52;

  PanelButtons = CreerControleNomme<TBVSkinPanel>(Corps, "PanelButtons", {minOpMarge, y, large, minOpHauteurBouton});
  ButtonParametres = CreerControleNomme<TBVbsSkinButton>(PanelButtons, "ButtonParametres",
                                                         {0, 0, 150, minOpHauteurBouton});
  ButtonParametres->SetCaption(minOpTexte(m.TexteParametres));
  ButtonParametres->setVisible(m.ButtonParametresVisible);
  ButtonParametres->OnClick = [this](QWidget*) {
    // The model decides when the dialog is needed and hands over its state; the dialog is freed as
    // soon as the callback returns. When MontrerParametres is set, it takes the place of the modal
    // run.
    Transmettre([this](TModeleOptimisationRessource& x) {
      x.ParametresAvances([this](TModelePreferencesOptim& d) {
        const std::unique_ptr<TFichePreferenceOptim> dialogue(TFichePreferenceOptim::Creer(d, GetBVSkinData()));
        if (MontrerParametres)
          MontrerParametres(*dialogue);
        else
          (void)dialogue->Executer();  // the model reads its answer
      });
    });
  };
  // In a row of 384 this button starts at 384 - 220 - 8 = 156, just 6 pixels after the settings
  // button, which ends at 150. A wider settings button would run into it.
  BtnOptimiser = CreerControleNomme<TBVbsSkinButton>(
      PanelButtons, "BtnOptimiser",
      {large - 2 * minOpLargeurBouton - minOpMarge, 0, minOpLargeurBouton, minOpHauteurBouton});
  BtnOptimiser->SetCaption(minOpTexte(m.TexteOptimiser));
  BtnOptimiser->OnClick = [this](QWidget*) {
    // The run takes place inside this click, so the lines after it wait until it has finished or
    // been stopped.
    Transmettre([](TModeleOptimisationRessource& x) { x.Optimiser(); });
    // Once the run is over the window takes the focus back, on Fermer.
    activateWindow();
    BtnFermer->setFocus();
  };
  // No caption is set here, because it changes with the model's state and Afficher keeps it up to
  // date.
  BtnFermer = CreerControleNomme<TBVbsSkinButton>(
      PanelButtons, "BtnFermer", {large - minOpLargeurBouton, 0, minOpLargeurBouton, minOpHauteurBouton});
  BtnFermer->OnClick = [this](QWidget*) {
    // During the run this only stops it; otherwise the window closes.
    if (!ModeleFenetre->FermerClick()) return;
    // The result is set before close() so that it is already there when the window ends.
    ModalResult = 2;
    close();
  };
  SetClientWidth(minOpLargeur);
  // With the second row hidden the buttons are at y = 184 and the height is 184 + 25 + 8 = 217;
  // with it shown, 245.
  SetClientHeight(y + minOpHauteurBouton + minOpMarge);

  // Enter in either edit moves on to the launch; the other keys keep the window's handling.
  const TToucheEnfoncee clavier = OnKeyDown;
  OnKeyDown = [this, clavier](int& touche, Qt::KeyboardModifiers modificateurs) {
    QWidget* focus = focusWidget();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    if (entree && (focus == EditQualiteMeme || focus == EditQualiteAutre)) {
      BtnOptimiser->setFocus();
      // Setting the key to 0 marks it as used, so Enter does not go on to act elsewhere.
      touche = 0;
      return;
    }
    if (clavier) clavier(touche, modificateurs);
  };
  // Centred on the screen.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    // Uses the area left free by task bars, and its origin, which need not be 0. In a zone 1920
    // wide starting at 0, a window 400 wide goes to x = 760.
    const QRect zone = ecran->availableGeometry();
    move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
  }
  Afficher();
}

// Copies the model's state to the controls and changes nothing in the model, so it can be called
// at any moment, even in the middle of a run.
void TFicheMinOptimisation::Afficher() {
  if (Corps == nullptr) return;
  const TModeleOptimisationRessource& m = *ModeleFenetre;
  PanelTitre2->Caption = minOpTexte(m.PanelTitre2);
  // Caption is a plain field here, and assigning it does not redraw the panel.
  PanelTitre2->update();
  const QString meme = minOpTexte(m.EditQualiteMeme.Texte), autre = minOpTexte(m.EditQualiteAutre.Texte);
  // setText moves the cursor to the end, so the text is replaced only when it differs; otherwise
  // typing in the middle of a number would throw the cursor out at each key.
  if (EditQualiteMeme->text() != meme) EditQualiteMeme->setText(meme);
  if (EditQualiteAutre->text() != autre) EditQualiteAutre->setText(autre);
  EditQualiteMeme->setEnabled(m.EditQualiteMeme.Active);
  EditQualiteAutre->setEnabled(m.EditQualiteAutre.Active);
  CheckInit->SetCoche(m.CheckInit);
  CheckInit->setEnabled(m.CheckInitActif);
  LabelPasse->SetCaption(minOpTexte(m.LabelPasse));
  JaugeOptim->DefinirBornes(m.Jauge.Minimum, m.Jauge.Maximum, m.Jauge.Valeur);
  BtnOptimiser->SetEnabled(m.BtnOptimiserActif);
  BtnFermer->SetCaption(minOpTexte(m.BtnFermer));
  // No control is active during the run (the window keeps the focus); Fermer is once it is over.
  if (!m.BtnFermerModal && focusWidget() != this) setFocus();
  // repaint() draws at once, while update() would wait for the event loop, which a run in progress
  // may not reach for some time.
  repaint();
}

// Asking is not neutral: during a run FermerClick stops it and answers false, so the window stays
// open and a second request is needed to close it.
bool TFicheMinOptimisation::PeutFermer() { return ModeleFenetre->FermerClick(); }

// A window can receive several show events, for instance after being hidden; Montree makes the
// model's Montrer run for the first one only.
void TFicheMinOptimisation::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  Afficher();
  BtnFermer->setFocus();
}

// The model's Fermeture runs once, and only for a close the base class has accepted; a refused
// close leaves the window usable.
void TFicheMinOptimisation::closeEvent(QCloseEvent* e) {
  TFenetreCalcul::closeEvent(e);
  if (!e->isAccepted() || Fermee) return;
  Fermee = true;
  ModeleFenetre->Fermeture();
}

void TFicheMinOptimisation::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// Works on the application's main base and names no optimiser maker, leaving that choice to the
// overload below.
bool ExecuterFicheMinOptimisation(TApplicationClientServeur& application, IGrilleOptimisationRessource* grille,
                                  std::uint8_t genre, std::uint32_t numero, TBVbsSkinData* skin) {
  return ExecuterFicheMinOptimisation(application, application.Contexte(), application.NumeroBasePrincipale(), grille,
                                      genre, numero, skin);
}

// Returns false when the base does not exist and true once the window has been run, whatever the
// user did in it; true does not mean that anything was optimised.
bool ExecuterFicheMinOptimisation(TApplicationClientServeur& application, TContexteApplication& contexte,
                                  std::int32_t numeroBase, IGrilleOptimisationRessource* grille, std::uint8_t genre,
                                  std::uint32_t numero, TBVbsSkinData* skin, TFabriqueOptimiseur fabrique) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  // A caller may supply its own maker; an empty one is replaced by the maker of the base.
  if (!fabrique) fabrique = FabriqueOptimiseurBase(contexte, numeroBase);
  // The form keeps a reference to this object, so it must stay declared outside the call that runs
  // the window.
  TDonneesOptimisationRessourceProgramme donnees(application, contexte, numeroBase);
  // The base's publisher is held while the window is open.
  TServicesApplicationCalcul publication(application, contexte, numeroBase);
  publication.DebuterLotPublication();
  // Ending the batch in a destructor covers an exception as well as the normal return; a batch
  // left open would keep the base's publications held back. It is declared after publication and
  // so destroyed before it.
  struct TFinPublication {
    TServicesApplicationCalcul& P;
    ~TFinPublication() { P.TerminerLotPublication(); }
  } const fin{publication};
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    // The maker is copied here and not moved, because the lambda holds it by reference.
    return TFicheMinOptimisation::Creer(contexte, numeroBase, donnees, grille, fabrique, genre, numero, skin);
  });
  return true;
}

// Tells whether the resource has at least one course that is neither failed nor unplaced and that
// touches the given weeks, and stops at the first one found. Kinds other than teacher and class
// are refused, as is a missing base.
bool OptimisationRessourcePossible(TApplicationClientServeur& application, std::uint8_t genre, std::uint32_t numero,
                                   const TypeDomaineHebdomadaire& semaines) {
  TContexteApplication& contexte = application.Contexte();
  const std::int32_t numeroBase = application.NumeroBasePrincipale();
  if (genre != GenreProfesseur && genre != GenreClasse) return false;
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TDonneesOptimisationRessourceProgramme donnees(application, contexte, numeroBase);
  for (const std::uint32_t cours : donnees.CoursDeRessource(genre, numero)) {
    TypeCours c;
    // The & keeps the weeks common to both domains. A course in weeks 3 to 5 is accepted for weeks
    // 5 to 8, through week 5, and passed over for weeks 6 to 8.
    if (TCours::Lire(base, cours, c) && c.Etat != EC_EnEchec && c.Etat != EC_NonPlace &&
        !(c.DomaineCours & semaines).EstVide())
      return true;
  }
  return false;
}

}  // namespace brevanor
