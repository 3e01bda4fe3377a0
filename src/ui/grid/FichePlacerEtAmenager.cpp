/*
 * Joins the place-and-arrange model to the running program: one class answers the model from the
 * base, the engine context and the grid context, another runs the search, and the form shows the
 * model's state. A control's event goes through Transmettre to the model, then Afficher copies the
 * model back into the controls. Showing and hiding the form open and close the model, with Montree
 * keeping the two paired. ExecuterPlacerEtAmenager ties it together for the current course and
 * keeps the services alive around the modal dialog.
 */
#include "ui/grid/FichePlacerEtAmenager.h"

#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/StrategiesPlacement.h"
#include "engine/search/StrategiesRecherche.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/kit/Skin.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

// --- The program's answers ---------------------------------------------------------------------

TypeDiagnostics TApplicationPlacerEtAmenagerProgramme::CausesTolerees() {
  return ContexteMoteur(Services.Contexte, Services.Numero).CausesTolerees;
}

// The value is written into the engine context held for this base, not into this object, so it
// outlasts the dialog and its services.
void TApplicationPlacerEtAmenagerProgramme::DefinirCausesTolerees(TypeDiagnostics causes) {
  ContexteMoteur(Services.Contexte, Services.Numero).CausesTolerees = causes;
}

std::uint32_t TApplicationPlacerEtAmenagerProgramme::NombrePeriodes() { return TPeriode::Nombre(Services.Base()); }

// Without a grid context the option reads as false and the setter below drops its value, so a
// choice made then cannot be read back.
bool TApplicationPlacerEtAmenagerProgramme::DeplacerCoursFixesPeriodeActive() {
  TContexteGrilles* g = ContexteGrilles();
  return g != nullptr && g->DeplacerCoursFixesPeriodeActive;
}

void TApplicationPlacerEtAmenagerProgramme::DefinirDeplacerCoursFixesPeriodeActive(bool deplacer) {
  if (TContexteGrilles* g = ContexteGrilles()) g->DeplacerCoursFixesPeriodeActive = deplacer;
}

TypeDomaineHebdomadaire TApplicationPlacerEtAmenagerProgramme::SemainesDeLAnnee(std::uint32_t cours) {
  return TCours::GetSemainesDeLAnnee(Services.Base(), cours);
}

bool TApplicationPlacerEtAmenagerProgramme::ExisteSubstitutsSur(const TypeDomaineHebdomadaire& semaines) {
  return Services.ExisteSubstitutsSur(semaines);
}

void TApplicationPlacerEtAmenagerProgramme::SupprimerSubstitutsSur(const TypeDomaineHebdomadaire& semaines) {
  Services.SupprimerSubstitutsSur(semaines);
}

// The creation goes through a hook stored in the engine context, so this code does not depend
// directly on whoever carries it out.
void TApplicationPlacerEtAmenagerProgramme::CreerAnnulationsManquantes() {
  AppelerCrochetMoteur(ContexteMoteur(Services.Contexte, Services.Numero).CreerAnnulationsAbsences);
}

bool TApplicationPlacerEtAmenagerProgramme::FicheCoursVisible() {
  TContexteGrilles* g = ContexteGrilles();
  return g != nullptr && g->GetFenetreFicheCours().EstVisible();
}

// Does nothing without a grid context. FicheCoursVisible answers false in that same case, so
// saving the visibility and restoring it later stays consistent.
void TApplicationPlacerEtAmenagerProgramme::AfficherFicheCours(bool visible) {
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  if (visible)
    g->GetFenetreFicheCours().Afficher();
  else
    g->GetFenetreFicheCours().Masquer();
}

// The engine part comes first and does not depend on the grids: the statistics are reset and the
// course selection is emptied even when there is no grid context to display the course in.
void TApplicationPlacerEtAmenagerProgramme::MontrerCoursPlace(std::uint32_t cours) {
  TContexteMoteur& moteur = ContexteMoteur(Services.Contexte, Services.Numero);
  ReinitialiserStatistiques(Services.Contexte, Services.Numero);
  AppelerCrochetMoteur(moteur.ViderSelectionGenre, GenreAffichageCours);
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  // The course alone in the global course sheet, with the active weeks.
  g->FicheCours.Vider();
  // The sheet gets both its course and its weeks before the refreshes at the end run; refreshing
  // earlier would show the new course with the weeks of the previous content.
  TTableauIndices un;
  un.Inserer(cours);
  MontrerCoursDansFicheGlobale(un, g->FicheCours);
  g->FicheCours.Domaine = DomaineAffiche(Services.Contexte, Services.Numero).Domaine;
  g->GetAffichages().ActualiserListeAffichageCours();
  ActualiserAffichages();
  g->GetFenetreFicheCours().Rafraichir();
}

bool TLanceurPlacerEtAmenagerBase::PlacerEtAmenager(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                                    const TypeDomaineHebdomadaire& semaines,
                                                    IProgressionOptimiseur* progression, bool deplacerCoursFixes) {
  // A missing base, a missing table or a course that the table does not hold all end in false
  // here, before the strategies are touched. AllerA also positions the table on the course, which
  // matters because PlacerEtAmenagerCours is given no course number.
  TNetBase* base = Contexte.BaseExistante(Numero);
  TNetGenre* table = base != nullptr ? TCours::Table(base) : nullptr;
  if (table == nullptr || !table->AllerA(cours)) return false;
  IStrategiesPlacement& strategies = StrategiesPlacement(Contexte, Numero);
  // The fixed-course choice is a field of the concrete class, not of the interface, so another
  // implementation runs without receiving it. It is written on each call, which keeps the choice
  // of an earlier run from lingering.
  if (auto* s = dynamic_cast<TStrategiesPlacement*>(&strategies)) s->ChangementPlaceCoursFixesAmenager = deplacerCoursFixes;
  return strategies.PlacerEtAmenagerCours(place, periode, MotDe(semaines), progression);
}

// --- The form ------------------------------------------------------------------------------------

namespace {
constexpr int placerLargeur = 458, placerHauteur = 282;
QString placerTexte(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

// The callback handed to the base class leads to Afficher, which returns at once while Corps is
// null, so a refresh requested before Dessiner has run has no effect.
TFichePlacerEtAmenager::TFichePlacerEtAmenager(TContexteApplication& contexte, std::int32_t numeroBase,
                                               IApplicationPlacerEtAmenager& application,
                                               ILanceurPlacerEtAmenager& lanceur, std::uint32_t cours,
                                               std::uint32_t place, std::uint8_t periode)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(CreerPossede<TModelePlacerEtAmenager>(contexte, application, lanceur, cours, place, periode)) {}

// Covers a form destroyed while it still shows. Once this destructor has finished, a hide event
// would no longer reach this class's hideEvent, so the model has to be closed here.
TFichePlacerEtAmenager::~TFichePlacerEtAmenager() {
  if (Montree) {
    Montree = false;
    ModeleFenetre->Fermer();
  }
}

// The constructor builds no control. Dessiner is handed to the factory as a template argument,
// together with the skin, so that the drawing is done on a fully constructed form.
TFichePlacerEtAmenager* TFichePlacerEtAmenager::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                      IApplicationPlacerEtAmenager& application,
                                                      ILanceurPlacerEtAmenager& lanceur, std::uint32_t cours,
                                                      std::uint32_t place, std::uint8_t periode, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFichePlacerEtAmenager, &TFichePlacerEtAmenager::Dessiner>(
      "TFichePlacerEtAmenager", skin, contexte, numeroBase, application, lanceur, cours, place, periode);
}

// Path of the user's events: the model handles the event, the form redisplays it, and then the
// form hides if the model has closed itself. ModalResult is set before hide() so that it is
// already in place when the hide event runs: 1 for a positive result, 2 otherwise.
template <class F>
void TFichePlacerEtAmenager::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
  if (ModeleFenetre->Fermee && isVisible()) {
    ModalResult = ModeleFenetre->Resultat ? 1 : 2;
    hide();
  }
}

void TFichePlacerEtAmenager::Dessiner() {
  setObjectName("FichePlacerEtAmenager");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  TModelePlacerEtAmenager& m = *ModeleFenetre;
  // The model is prepared before its title and labels are read below.
  m.Creer();
  // A control's name is also the key of its label in the model, so renaming a control here changes
  // the text that is looked up.
  const auto libelle = [&m](const char* controle) { return placerTexte(m.Libelles[controle]); };
  SetCaption(placerTexte(m.Titre));
  SetClientWidth(placerLargeur);
  SetClientHeight(placerHauteur);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  QFont gras = PoliceKit("Arial", 8);
  gras.setBold(true);
  Corps->setFont(gras);

  GroupBoxOptions = CreerControleNomme<TBVSkinGroupBox>(Corps, "GroupBoxOptions", {9, 5, 440, 140});
  GroupBoxOptions->SetCaption(libelle("GroupBoxOptions"));
  LabelSurIndisp = CreerLibelleFiche(GroupBoxOptions, "LabelSurIndisp", {10, 18, 420, 30});
  LabelSurIndisp->setWordWrap(true);
  LabelSurIndisp->SetCaption(libelle("LabelSurIndisp"));
  // The pointer to member ties a box to one boolean of the model. A new option needs a call here
  // and an entry in the table of Afficher, otherwise its box would not follow the model.
  const auto caseOption = [&](const char* nom, QRect zone, bool TModelePlacerEtAmenager::*champ) {
    auto* c = CreerControleNomme<TBVSkinCheckBox>(GroupBoxOptions, nom, zone);
    c->SetCaption(libelle(nom));
    c->OnClick = [this, c, champ](QWidget*) {
      // Afficher sets the boxes itself. Without this test, a click event raised during that update
      // would go back to the model as a user's choice and start another display.
      if (EnAffichage) return;
      const bool coche = c->Checked();
      Transmettre([champ, coche](TModelePlacerEtAmenager& x) { x.*champ = coche; });
    };
    return c;
  };
  CheckSurIndispClasse = caseOption("CheckSurIndispClasse", {24, 50, 190, 20}, &TModelePlacerEtAmenager::CheckSurIndispClasse);
  CheckSurIndispCours = caseOption("CheckSurIndispCours", {224, 50, 190, 20}, &TModelePlacerEtAmenager::CheckSurIndispCours);
  CheckSurIndispProf = caseOption("CheckSurIndispProf", {24, 72, 190, 20}, &TModelePlacerEtAmenager::CheckSurIndispProf);
  CheckSurIndispSalle = caseOption("CheckSurIndispSalle", {224, 72, 190, 20}, &TModelePlacerEtAmenager::CheckSurIndispSalle);
  CheckInit = caseOption("CheckInit", {10, 96, 420, 20}, &TModelePlacerEtAmenager::CheckInit);
  CheckBoxDeplacerCoursFixe = caseOption("CheckBoxDeplacerCoursFixe", {10, 116, 420, 20},
                                         &TModelePlacerEtAmenager::CheckDeplacerCoursFixe);
  CheckBoxDeplacerCoursFixe->hide();

  LabelInfos = CreerLibelleFiche(Corps, "LabelInfos", {8, 153, 442, 46});
  LabelInfos->setWordWrap(true);
  LabelInfos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelInfos->hide();
  // The outcome in the darkest colour of the skin's colour set (the kit's first set without a skin).
  LabelInfos->SetCouleurPolice(JeuCouleursPredefini(0).Sombre);
  // The skin data may come after the controls are built, so the colour is taken again at that
  // point; null data leaves the colour set above.
  OnPostInitSkinData = [this](TBVbsSkinData* d) {
    if (d != nullptr && LabelInfos != nullptr) LabelInfos->SetCouleurPolice(d->SkinJeuxCouleurs().Sombre);
  };
  LabelPasse = CreerLibelleFiche(Corps, "LabelPasse", {0, 206, placerLargeur, 16});
  LabelPasse->setAlignment(Qt::AlignCenter);
  Jauge1 = CreerJaugeFiche(Corps, "Jauge1", {9, 223, 440, 17});
  // Placed from the right edge: 458 - 9 - 110 puts this button at 339, and the launch button, 170
  // wide with a gap of 8, lands at 161.
  BtnAnnuler = CreerControleNomme<TBVbsSkinButton>(Corps, "BtnAnnuler", {placerLargeur - 9 - 110, 248, 110, 25});
  BtnAnnuler->OnClick = [this](QWidget*) { Transmettre([](TModelePlacerEtAmenager& x) { x.CliquerAnnuler(); }); };
  BtnLancer = CreerControleNomme<TBVbsSkinButton>(Corps, "BtnLancer", {placerLargeur - 9 - 110 - 8 - 170, 248, 170, 25});
  BtnLancer->OnClick = [this](QWidget*) { Transmettre([](TModelePlacerEtAmenager& x) { x.CliquerLancer(); }); };
  Afficher();
}

void TFichePlacerEtAmenager::Afficher() {
  if (Corps == nullptr) return;
  EnAffichage = true;
  TModelePlacerEtAmenager& m = *ModeleFenetre;
  SetCaption(placerTexte(m.Titre));
  BtnAnnuler->SetCaption(placerTexte(m.TexteBoutonAnnuler));
  BtnLancer->SetCaption(placerTexte(m.TexteBoutonLancer));
  BtnLancer->SetEnabled(m.BoutonLancerActif);
  const std::pair<TBVSkinCheckBox*, bool> cases[] = {
      {CheckSurIndispClasse, m.CheckSurIndispClasse}, {CheckSurIndispCours, m.CheckSurIndispCours},
      {CheckSurIndispProf, m.CheckSurIndispProf},     {CheckSurIndispSalle, m.CheckSurIndispSalle},
      {CheckInit, m.CheckInit},                       {CheckBoxDeplacerCoursFixe, m.CheckDeplacerCoursFixe}};
  for (const auto& [c, coche] : cases) {
    c->SetCoche(coche);
    c->setEnabled(m.OptionsActives);
  }
  CheckBoxDeplacerCoursFixe->setVisible(m.CheckDeplacerCoursFixeVisible);
  LabelSurIndisp->setEnabled(m.OptionsActives);
  LabelInfos->SetCaption(placerTexte(m.LabelInfos));
  LabelInfos->setVisible(m.LabelInfosVisible);
  LabelPasse->SetCaption(placerTexte(m.LabelPasse));
  MontrerJaugeModele(*Jauge1, m.Jauge);
  // The focus request serves once. It is cleared even when the button is disabled, so later
  // refreshes do not pull the focus back. The test relies on SetEnabled having been called above.
  if (m.FocusLancer) {
    m.FocusLancer = false;
    if (BtnLancer->isEnabled()) BtnLancer->setFocus();
  }
  EnAffichage = false;
  update();
}

bool TFichePlacerEtAmenager::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFichePlacerEtAmenager::paintEvent(QPaintEvent* e) {
  TFenetreCalcul::paintEvent(e);
  // A model that refuses to close is taken as the sign of a running search. Repaints, such as the
  // one asked for at the end of Afficher, give the occasion to check.
  if (!ModeleFenetre->PeutFermer()) (void)AmenerDevantSiPrincipaleReduite(this);
}

// Montree lets the model open once per showing, even if further show events arrive before a hide.
// Montrer can change the model's state, hence the display after it.
void TFichePlacerEtAmenager::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  if (Montree) return;
  Montree = true;
  ModeleFenetre->Montrer();
  Afficher();
}

// Clearing Montree before Fermer means that the destructor finds nothing left to close after a
// normal hide.
void TFichePlacerEtAmenager::hideEvent(QHideEvent* e) {
  if (Montree) {
    Montree = false;
    ModeleFenetre->Fermer();
  }
  TFenetreCalcul::hideEvent(e);
}

void TFichePlacerEtAmenager::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // Dessiner sets the client size before it creates Corps, so a resize can arrive while the
  // pointer is still null.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

int ExecuterPlacerEtAmenager(TApplicationClientServeur& application, std::uint32_t place, std::uint8_t quinzaine,
                             TBVbsSkinData* skin) {
  TContexteApplication& contexte = application.Contexte();
  const std::int32_t numero = application.NumeroBasePrincipale();
  // The course is read once, before the window exists, so the dialog keeps it even if the table's
  // current record moves during the search. The factory below captures these locals by reference,
  // which holds because they live until ExecuterFenetreCalcul returns.
  const std::uint32_t cours = TCours::Courant(contexte.BaseExistante(numero));
  if (cours == 0) return 0;
  TApplicationPlacerEtAmenagerProgramme services(application, contexte, numero);
  TLanceurPlacerEtAmenagerBase lanceur(contexte, numero);
  return ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    return TFichePlacerEtAmenager::Creer(contexte, numero, services, lanceur, cours, place, quinzaine, skin);
  });
}

}  // namespace brevanor
