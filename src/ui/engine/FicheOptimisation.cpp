/*
 * Puts the optimisation window, its advanced parameters dialog and a smaller priority frame on
 * screen, and answers their models from the application's context and a base. The window holds no
 * rules of its own: a click goes through Transmettre to the model, and Afficher then copies the
 * model's state back into the controls. Priority rows and criterion curves are shared parts: the
 * rows report a choice through SurChoix, and the curves need rows that already exist. A timer,
 * switched by the model, polls it during a run. Showing and hiding the window bracket the model's
 * Montrer and Fermer, so these must stay paired.
 */
#include "ui/engine/FicheOptimisation.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>

#include "core/objects/Traduction.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/MoteurFenetres.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Graphe.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// These texts reach the controls through optGenTexte, whose fromStdString reads UTF-8, so the
// accented literals need a source file kept in UTF-8.
constexpr TChaineDeRessource RS_PreferencesTitre{"FicPreferencesOptim_RS_Titre", "Paramètres avancés de l'optimisation"};
constexpr TChaineDeRessource RS_PreferencesProfs{"FicPreferencesOptim_RS_Profs", "Professeurs"};
constexpr TChaineDeRessource RS_PreferencesClasses{"FicPreferencesOptim_RS_Classes", "Classes"};
constexpr TChaineDeRessource RS_PreferencesEquite{"FicPreferencesOptim_RS_IgnorerEquite", "Ignorer l'équité"};
constexpr TChaineDeRessource RS_PreferencesMinimDJ{"FicPreferencesOptim_RS_MinimiserDJ",
                                                   "Minimiser les 1/2 journées libres"};
constexpr TChaineDeRessource RS_PreferencesUnJour{"FicPreferencesOptim_RS_UnJourMax", "Une journée libre au plus"};
constexpr TChaineDeRessource RS_PreferencesOK{"FicPreferencesOptim_RS_OK", "OK"};
constexpr TChaineDeRessource RS_PreferencesAnnuler{"FicPreferencesOptim_RS_Annuler", "Annuler"};

// The base's setting that spreads the courses over the days: boolean setting 4.

QString optGenTexte(const std::string& texte) { return QString::fromStdString(texte); }

TBVbsSkinButton* optGenBouton(QWidget* parent, const char* nom, QRect zone) {
  return CreerControleNomme<TBVbsSkinButton>(parent, nom, zone);
}

// Copies text, enabled state and visibility together, so a button never shows a new caption with
// an old state. ButtonParams does not use it, because its "..." caption is fixed and not the
// model's.
void optGenBoutonModele(TBVbsSkinButton& b, const TControleFenetre& c) {
  b.SetCaption(optGenTexte(c.Texte));
  b.SetEnabled(c.Active);
  b.setVisible(c.Visible);
}

// Serves check boxes and radio buttons alike through their common base. The ticked state is a
// separate argument because the model keeps it outside TControleFenetre, for example one boolean
// for the two radio buttons.
void optGenCaseModele(TBVCustomCBRB& b, const TControleFenetre& c, bool coche) {
  b.SetCaption(optGenTexte(c.Texte));
  b.setEnabled(c.Active);
  b.setVisible(c.Visible);
  b.SetCoche(coche);
}

}  // namespace

// --- The parts ---------------------------------------------------------------------------------

QRect TDispositionPriorites::Ligne(std::uint32_t rang) const {
  // Ranks start at 1, and the subtraction is done unsigned before the cast, so a rank of 0 is not
  // meant to come here. With the frame's values (top 22, height 34, gap 4), rank 1 starts at 22,
  // rank 2 at 60 and rank 3 at 98.
  return {0, static_cast<int>(rang - 1) * (HauteurLigne + EcartLigne) + HautLigne, LargeurLigne, HauteurLigne};
}

// Builds three rows in one of two shapes. With a panel name each row gets its own panel and its
// contents are placed relative to it; with a null name the label and box sit directly on the
// parent, shifted by the row's origin. Names get the suffix 1 to 3.
void TLignesPrioritesFiche::Creer(QWidget* parent, const TDispositionPriorites& d, const char* panneau,
                                  const char* libelle, const char* boite) {
  for (std::uint32_t r = 1; r <= 3; ++r) {
    const std::string suffixe = std::to_string(r);
    QWidget* ligne = parent;
    QPoint origine(0, 0);
    if (panneau != nullptr) {
      auto* p = CreerControleNomme<TBVSkinPanel>(parent, (panneau + suffixe).c_str(), d.Ligne(r));
      ligne = p;
    } else {
      origine = d.Ligne(r).topLeft();
    }
    // Without panels all three entries point to the same parent. Curves move from row to row by
    // changing parent, so they need the shape with panels.
    Lignes[r - 1] = ligne;
    Libelles[r - 1] = CreerLibelleFiche(ligne, (libelle + suffixe).c_str(),
                                        {origine + QPoint(d.GaucheLibelle, d.HautLibelle), QSize(d.LargeurBoite, 18)});
    TBVbsSkinComboBox* b = CreerControleNomme<TBVbsSkinComboBox>(
        ligne, (boite + suffixe).c_str(), {origine + QPoint(d.GaucheBoite, d.HautBoite), QSize(d.LargeurBoite, 20)});
    Boites[r - 1] = b;
    // The box is the connection's context, so the link ends with the box. The handler also
    // captures this object's address, so the object must not be copied or moved elsewhere once its
    // rows are created.
    QObject::connect(b, &QComboBox::activated, b, [this, b, r](int indice) {
      // The criterion comes from the item's data and not from its position, since the model
      // decides which choices each row offers and in what order. An index without data gives an
      // invalid QVariant and is ignored.
      const QVariant critere = b->itemData(indice);
      if (SurChoix && critere.isValid()) SurChoix(r, static_cast<std::uint8_t>(critere.toInt()));
    });
  }
}

// Rebuilds each box from the model's choices at every display, because a change in one row can
// alter what the others offer. Rows never created are skipped, so an unbuilt object may be shown
// without harm.
void TLignesPrioritesFiche::Montrer(const std::array<TLignePriorite, 3>& lignes) {
  for (std::size_t r = 0; r < 3; ++r) {
    if (Boites[r] == nullptr) continue;
    Libelles[r]->SetCaption(optGenTexte(lignes[r].Libelle));
    TBVbsSkinComboBox& b = *Boites[r];
    // Emptying and refilling moves the current index several times; blocking the signals keeps
    // listeners from taking these moves for choices.
    const QSignalBlocker bloque(&b);
    b.Vider();
    for (const TChoixCritere& c : lignes[r].Boite.Choix) b.addItem(optGenTexte(c.Texte), QVariant(int{c.Critere}));
    b.setCurrentIndex(lignes[r].Boite.Selection);
  }
}

// Greys the label with its box. The null test on the box covers both, since Creer makes them
// together.
void TLignesPrioritesFiche::Activer(bool actif) {
  for (std::size_t r = 0; r < 3; ++r)
    if (Boites[r] != nullptr) {
      Boites[r]->setEnabled(actif);
      Libelles[r]->setEnabled(actif);
    }
}

// Creates one chart per criterion, all on the first row at first; Montrer later moves each to the
// row that holds its criterion. The rows must have been created before, as Lignes[0] is used as
// the parent.
void TCourbesCriteresFiche::Creer(const TLignesPrioritesFiche& lignes, const TDispositionPriorites& d,
                                  const std::array<const char*, 3>& noms) {
  // Kept because Montrer applies the same chart geometry again at each display, after a possible
  // change of parent.
  Disposition = d;
  for (std::size_t c = 0; c < 3; ++c) {
    auto* g = CreerControleNomme<TVCLGraphe>(lignes.Lignes[0], noms[c],
                                            {d.GaucheGraphe, d.HautGraphe, d.LargeurGraphe, d.HauteurGraphe});
    g->setProperty("Tag", static_cast<int>(c));
    g->SetPasMin(2);
    g->SetLegende(true);
    Graphes[c] = g;
  }
}

// Places each criterion's chart on the row of its current rank and brings its points up to date,
// adding only what is missing when it can.
void TCourbesCriteresFiche::Montrer(const std::array<TCourbeCritere, 3>& courbes, const TLignesPrioritesFiche& lignes) {
  for (std::size_t c = 0; c < 3; ++c) {
    TVCLGraphe* g = Graphes[c];
    if (g == nullptr) continue;
    const TCourbeCritere& m = courbes[c];
    // Rangee counts from 1, so a criterion at rank 2 goes to Lignes[1]. A value outside 1 to 3
    // falls back to the first row, which keeps the index within the array.
    QWidget* ligne = m.Rangee >= 1 && m.Rangee <= 3 ? lignes.Lignes[m.Rangee - 1] : lignes.Lignes[0];
    // Qt hides a widget when its parent changes, hence the explicit show. Doing this only on a
    // real change avoids hiding and showing the chart at every display.
    if (g->parentWidget() != ligne) {
      g->setParent(ligne);
      g->show();
    }
    g->setGeometry(Disposition.GaucheGraphe, Disposition.HautGraphe, Disposition.LargeurGraphe, Disposition.HauteurGraphe);
    g->SetTextLegende(m.Legende);
    g->SetActive(m.Utilisee);
    g->SetModePassif(!m.Active);
    // The model's points: the chart's are kept while they begin the model's series.
    const TVCLGrapheDataList& montres = g->Donnees();
    // A chart longer than the model's series cannot be its beginning. With 3 points shown and 5 in
    // the model whose first 3 match, the chart is kept; with 3 shown and 1 in the model, as after
    // a restart, it is emptied.
    bool debut = montres.size() <= m.Points.size();
    for (std::size_t i = 0; debut && i < montres.size(); ++i)
      debut = montres[i].Mesure == m.Points[i].Valeur && montres[i].Texte == m.Points[i].Libelle;
    if (!debut) g->Vider();
    // Starts from the chart's present size: 3 matching points out of 5 lead to two additions, and
    // an emptied chart is refilled from index 0.
    for (std::size_t i = g->Donnees().size(); i < m.Points.size(); ++i)
      g->AjouterPoint({m.Points[i].Valeur, m.Points[i].Libelle});
  }
}

// --- The program's answers -----------------------------------------------------------------------

TDonneesOptimisationProgramme::TDonneesOptimisationProgramme(TApplicationClientServeur& application,
                                                             TContexteApplication& contexte, std::int32_t numeroBase)
    : Services(application, contexte, numeroBase) {
  // Runs before any window reads the parameters, so the models find the initial weights in place.
  // The parameters are written back only when InstallerPoidsInitiaux returns true. Services must
  // be built first, as both the reading and the writing go through it.
  TParametresOptimisation parametres = LireParametres();
  if (InstallerPoidsInitiaux(parametres, Priorites())) EcrireParametres(parametres);
}

// Returns a reference into a state reached by the context alone, without the base number. The
// priorities are therefore shared by everything that uses this context, and a change through the
// reference is seen there at once.
TPrioritesCriteres& TDonneesOptimisationProgramme::Priorites() {
  return EtatOptimisationProgramme(Services.Contexte).Priorites;
}

// The spreading setting of the base is read afresh and passed along at each call, so a change made
// by DefinirEtalerCours counts from the next reading on.
TParametresOptimisation TDonneesOptimisationProgramme::LireParametres() {
  return EtatCalcul(Services.Contexte, Services.Numero).Statistiques.LireCriteresOptimisation(EtalerCours());
}

void TDonneesOptimisationProgramme::EcrireParametres(const TParametresOptimisation& parametres) {
  EtatCalcul(Services.Contexte, Services.Numero).Statistiques.EcrireCriteresOptimisation(parametres);
}

void TDonneesOptimisationProgramme::RafraichirAffichageCourant() { Services.ActualiserAffichages(); }

// Starts from the defaults of TOptionsFenetreOptimisation and replaces two of them when the base
// has an evaluation context; without one the window still gets usable options.
TOptionsFenetreOptimisation TDonneesOptimisationProgramme::Options() {
  TOptionsFenetreOptimisation options;
  if (TContexteEvaluation* evaluation = ContexteEvaluation(Services.Contexte, Services.Numero)) {
    const TOptionsDebug& lues = evaluation->Etat().OptionsDebug;
    options.DureeMaxOptimisation = lues.DureeMaxOptimisation;
    options.PeriodeEvaluationOptimisation = lues.PeriodeEvaluationOptimisation;
  }
  return options;
}

// A null base, or one of another type than TNetBaseZoK, makes the cast give null and is answered
// as not spread.
bool TDonneesOptimisationProgramme::EtalerCours() {
  auto* base = dynamic_cast<TNetBaseZoK*>(Services.Base());
  return base != nullptr && base->Infos().EtalerCours() != 0;
}

void TDonneesOptimisationProgramme::DefinirEtalerCours(bool valeur) {
  auto* base = dynamic_cast<TNetBaseZoK*>(Services.Base());
  if (base == nullptr) return;
  // Must remain a named local: it has to last until SetEtalerCours has returned, whereas an
  // unnamed temporary would end on this very line.
  const TBaseCouranteTemporaire courante(&Services.Contexte, Services.Numero);
  // A refusal leaves the setting as it was.
  (void)SetEtalerCours(Services.Contexte, base->Infos(), valeur);
}

// Like the priorities, this permission is kept by context and not by base number; the setter below
// writes the same field.
bool TDonneesOptimisationProgramme::AutoriserDeplacementCoursFixes() {
  return EtatOptimisationProgramme(Services.Contexte).AutoriserDeplacementCoursFixes;
}

void TDonneesOptimisationProgramme::DefinirAutoriserDeplacementCoursFixes(bool valeur) {
  EtatOptimisationProgramme(Services.Contexte).AutoriserDeplacementCoursFixes = valeur;
}

std::uint32_t TDonneesOptimisationProgramme::NombrePeriodes() { return TPeriode::Nombre(Services.Base()); }

TypeDomaineHebdomadaire TDonneesOptimisationProgramme::SemainesPeriodeActive() {
  return DomaineAffiche(Services.Contexte, Services.Numero).Domaine;
}

// Counts by walking the courses of index 0 at each call, so the cost grows with the base; a caller
// in a loop should keep the result.
std::uint32_t TDonneesOptimisationProgramme::NombreCours() {
  std::uint32_t n = 0;
  ParcourirCoursIndex0(Services.Base(), [&n](std::uint32_t, const TypeCours&) { ++n; });
  return n;
}

void TDonneesOptimisationProgramme::CreerAnnulationsManquantes() {
  AppelerCrochetMoteur(ContexteMoteur(Services.Contexte, Services.Numero).CreerAnnulationsAbsences);
}

// The sort mode is asked of the engine at each call, and 0 means that no sort is to be done: the
// hook is then not called at all.
void TDonneesOptimisationProgramme::TrierListeCoursSurColonne7() {
  TContexteMoteur& moteur = ContexteMoteur(Services.Contexte, Services.Numero);
  if (const std::uint8_t tri = ModeTriListeCoursApresCalcul(moteur); tri != 0)
    AppelerCrochetMoteur(moteur.TrierListeCours, tri);
}

// --- The advanced parameters dialog ------------------------------------------------------------

namespace {
constexpr int optGenPrefLargeur = 520, optGenPrefMarge = 8, optGenPrefColonne = 252, optGenPrefHauteurGroupe = 214;
}  // namespace

// Only a reference to the model is kept, so the model must outlive the dialog. The main window
// ensures it by creating and destroying the dialog inside the model's own callback.
TFichePreferenceOptim::TFichePreferenceOptim(TModelePreferencesOptim& modele) : Modele(modele) {}

TFichePreferenceOptim* TFichePreferenceOptim::Creer(TModelePreferencesOptim& modele, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFichePreferenceOptim, &TFichePreferenceOptim::Dessiner>("TFichePreferenceOptim", skin,
                                                                                     modele);
}

// Fills the controls once from the model and reads them back only on OK; in between, moving a
// slider or ticking a box leaves the model untouched.
void TFichePreferenceOptim::Dessiner() {
  setObjectName("FichePreferenceOptim");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(optGenTexte(TexteRessource(RS_PreferencesTitre)));
  SetClientWidth(optGenPrefLargeur);
  // The buttons start below the groups: 8 + 214 + 8 = 230, which gives a client height of 230 + 25
  // + 8 = 263.
  const int hautBoutons = optGenPrefMarge + optGenPrefHauteurGroupe + optGenPrefMarge;
  SetClientHeight(hautBoutons + 25 + optGenPrefMarge);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  const TModelePreferencesOptim& m = Modele;
  const TChaineDeRessource* titres[] = {&RS_PreferencesProfs, &RS_PreferencesClasses};
  // The order of the names, of the values below and of the criterion numbers 0 to 2 given to
  // LibelleCritere must agree; changing one alone would put a label over another criterion's
  // slider.
  const char* noms[2][3] = {{"TrackBarDJ", "TrackBarTrous", "TrackBarIsoles"},
                            {"TrackBarDJClasses", "TrackBarTrousClasses", "TrackBarIsolesClasses"}};
  for (std::size_t k = 0; k < 2; ++k) {
    auto* groupe = new TBVSkinGroupBox(Corps);
    groupe->setObjectName(k == 0 ? "GroupBoxProfs" : "GroupBoxClasses");
    groupe->setGeometry(optGenPrefMarge + static_cast<int>(k) * (optGenPrefColonne + optGenPrefMarge), optGenPrefMarge, optGenPrefColonne,
                        optGenPrefHauteurGroupe);
    groupe->SetCaption(optGenTexte(TexteRessource(*titres[k])));
    std::array<TBVbsSkinSlider*, 3> curseurs{};
    const std::int32_t valeurs[] = {m.CurseurDJ[k], m.CurseurTrous[k], m.CurseurIsoles[k]};
    for (std::uint8_t c = 0; c < 3; ++c) {
      CreerLibelleFiche(groupe, (std::string(noms[k][c]) + "Libelle").c_str(), {10, 22 + c * 40, 150, 16})
          ->SetCaption(optGenTexte(LibelleCritere(c, false)));
      curseurs[c] = CreerControleNomme<TBVbsSkinSlider>(groupe, noms[k][c], {10, 38 + c * 40, optGenPrefColonne - 20, 20});
      // The bounds are set before the value, so that the value is given to a slider that already
      // has its final range of 0 to 10.
      curseurs[c]->MinValue = 0;
      curseurs[c]->MaxValue = 10;
      curseurs[c]->SetValue(valeurs[c]);
    }
    // The sliders are kept by kind, 0 for teachers and 1 for classes, which is the index the OK
    // handler uses to write the model.
    TrackBarDJ[k] = curseurs[0];
    TrackBarTrous[k] = curseurs[1];
    TrackBarIsoles[k] = curseurs[2];
    auto* equite = CreerControleNomme<TBVSkinCheckBox>(
        groupe, k == 0 ? "CheckBoxIgnEquiteProfs" : "CheckBoxIgnEquiteClasses", {10, 146, optGenPrefColonne - 20, 18});
    equite->SetCaption(optGenTexte(TexteRessource(RS_PreferencesEquite)));
    equite->SetCoche(m.IgnorerEquite[k]);
    auto* minim = CreerControleNomme<TBVSkinCheckBox>(
        groupe, k == 0 ? "CheckBoxMinimDJProfs" : "CheckBoxMinimDJClasses", {10, 166, optGenPrefColonne - 20, 18});
    minim->SetCaption(optGenTexte(TexteRessource(RS_PreferencesMinimDJ)));
    minim->SetCoche(m.MinimiserDJ[k]);
    (k == 0 ? CheckBoxIgnEquiteProfs : CheckBoxIgnEquiteClasses) = equite;
    (k == 0 ? CheckBoxMinimDJProfs : CheckBoxMinimDJClasses) = minim;
    // The limit of one free day exists for the teachers alone, so the box is created in the first
    // group only and has no counterpart for the classes.
    if (k == 0) {
      CheckBoxUnJourMax = CreerControleNomme<TBVSkinCheckBox>(groupe, "CheckBoxUnJourMax", {10, 186, optGenPrefColonne - 20, 18});
      CheckBoxUnJourMax->SetCaption(optGenTexte(TexteRessource(RS_PreferencesUnJour)));
      CheckBoxUnJourMax->SetCoche(m.UnJourMax);
    }
  }
  ButtonOK = optGenBouton(Corps, "ButtonOK", {optGenPrefLargeur - optGenPrefMarge - 2 * 100 - 8, hautBoutons, 100, 25});
  ButtonOK->SetCaption(optGenTexte(TexteRessource(RS_PreferencesOK)));
  ButtonOK->SetEnabled(m.OKPermis);
  // Copies all the controls into the model before Valider, which works on the values just written.
  // The result is set before hiding, so that it is already there when the modal run ends.
  ButtonOK->OnClick = [this](QWidget*) {
    TModelePreferencesOptim& d = Modele;
    for (std::size_t k = 0; k < 2; ++k) {
      d.CurseurDJ[k] = TrackBarDJ[k]->Value();
      d.CurseurTrous[k] = TrackBarTrous[k]->Value();
      d.CurseurIsoles[k] = TrackBarIsoles[k]->Value();
    }
    d.IgnorerEquite = {CheckBoxIgnEquiteProfs->Checked(), CheckBoxIgnEquiteClasses->Checked()};
    d.MinimiserDJ = {CheckBoxMinimDJProfs->Checked(), CheckBoxMinimDJClasses->Checked()};
    d.UnJourMax = CheckBoxUnJourMax->Checked();
    d.Valider();
    ModalResult = 1;
    hide();
  };
  ButtonCancel = optGenBouton(Corps, "ButtonCancel", {optGenPrefLargeur - optGenPrefMarge - 100, hautBoutons, 100, 25});
  ButtonCancel->SetCaption(optGenTexte(TexteRessource(RS_PreferencesAnnuler)));
  ButtonCancel->Cancel = true;
  // Leaves the edited controls aside and only tells the model; the results 1 and 2 tell OK from
  // cancel.
  ButtonCancel->OnClick = [this](QWidget*) {
    Modele.Annuler();
    ModalResult = 2;
    hide();
  };
}

void TFichePreferenceOptim::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // SetClientWidth and SetClientHeight run before the body is created, so a resize can arrive
  // while Corps is still null.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// --- The priority preference frame -------------------------------------------------------------

namespace {
constexpr int optGenCadreLargeur = 460, optGenCadreMarge = 8, optGenCadreHautGroupe = 32, optGenCadreHauteurGroupe = 142;
TDispositionPriorites optGenCadreDisposition() {
  TDispositionPriorites d;
  d.HautLigne = 22;
  d.HauteurLigne = 34;
  d.EcartLigne = 4;
  // The width left inside a group: 460 - 16 - 20 = 424. The third row ends at 98 + 34 = 132,
  // within the group's height of 142.
  d.LargeurLigne = optGenCadreLargeur - 2 * optGenCadreMarge - 20;
  d.HautLibelle = 10;
  d.GaucheLibelle = 10;
  d.HautBoite = 8;
  d.GaucheBoite = 40;
  d.LargeurBoite = 240;
  return d;
}
}  // namespace

// Shows the two groups of priority rows without charts, over its own model. The data service is
// handed to that model by reference from the caller, who must keep it alive as long as the frame.
TFicheParametreOptimZOK::TFicheParametreOptimZOK(IDonneesOptimisation& donnees, bool consultation, QWidget* parent)
    : QWidget(parent), ModeleCadre(donnees, consultation) {
  setObjectName("FicheParametreOptimZOK");
  // The height covers the title and both groups with their margins: 32 + 2 * (142 + 8) = 332. The
  // panel takes rect(), so the size must be set first.
  resize(optGenCadreLargeur, optGenCadreHautGroupe + 2 * (optGenCadreHauteurGroupe + optGenCadreMarge));
  PanelPlacement = CreerControleNomme<TBVSkinPanel>(this, "PanelPlacement", rect());
  PanelTitre = CreerLibelleFiche(PanelPlacement, "PanelTitre", {optGenCadreMarge, optGenCadreMarge, optGenCadreLargeur - 2 * optGenCadreMarge, 18});
  QFont gras = PanelTitre->font();
  gras.setBold(true);
  PanelTitre->setFont(gras);
  const TDispositionPriorites d = optGenCadreDisposition();
  // Pointers to the two members let the loop store each group it creates under its own name.
  TBVSkinGroupBox** groupes[] = {&GroupBoxPourProfs, &GroupBoxPourClasses};
  for (std::uint8_t k = 0; k < 2; ++k) {
    auto* g = CreerControleNomme<TBVSkinGroupBox>(
        PanelPlacement, k == 0 ? "GroupBoxPourProfs" : "GroupBoxPourClasses",
        {optGenCadreMarge, optGenCadreHautGroupe + k * (optGenCadreHauteurGroupe + optGenCadreMarge), optGenCadreLargeur - 2 * optGenCadreMarge,
         optGenCadreHauteurGroupe});
    g->setProperty("Tag", int{k});
    *groupes[k] = g;
    // The null panel name puts the rows straight on the group box.
    Lignes[k].Creer(g, d, nullptr, k == 0 ? "LabelPrioriteProf" : "LabelPrioriteClasse",
                    k == 0 ? "ComboBoxProf" : "ComboBoxClasse");
    // A choice can rearrange the other rows, so the whole frame is displayed again after the model
    // has taken it.
    Lignes[k].SurChoix = [this, k](std::uint32_t rang, std::uint8_t critere) {
      ModeleCadre.ComboChangePrio(k, rang, critere);
      Afficher();
    };
  }
  Afficher();
}

TFicheParametreOptimZOK::~TFicheParametreOptimZOK() = default;

// Boxes and rows are enabled from the same flag, GroupesActifs, so both kinds are always open or
// closed together.
void TFicheParametreOptimZOK::Afficher() {
  PanelTitre->SetCaption(optGenTexte(ModeleCadre.Titre));
  GroupBoxPourProfs->SetCaption(optGenTexte(ModeleCadre.TitreProfs));
  GroupBoxPourClasses->SetCaption(optGenTexte(ModeleCadre.TitreClasses));
  for (std::size_t k = 0; k < 2; ++k) {
    Lignes[k].Montrer(ModeleCadre.LignesPriorites[k]);
    Lignes[k].Activer(ModeleCadre.GroupesActifs);
  }
  GroupBoxPourProfs->setEnabled(ModeleCadre.GroupesActifs);
  GroupBoxPourClasses->setEnabled(ModeleCadre.GroupesActifs);
}

// --- The window --------------------------------------------------------------------------------

namespace {
// The designed layout, in client coordinates: the two kinds side by side, their rows and the
// loss of the other kind below them, then the options, the run's texts, the gauge and the buttons.
constexpr int optGenMarge = 8, optGenColonne = 420;
// Two columns and three margins: 24 + 840 = 864. Downwards, the options start at 32 + 376 + 8 =
// 416, the gauge at 508 and the buttons at 540.
constexpr int optGenLargeur = 3 * optGenMarge + 2 * optGenColonne;
constexpr int optGenHautPanneaux = 32, optGenHauteurPanneaux = 376;
constexpr int optGenHautOptions = optGenHautPanneaux + optGenHauteurPanneaux + optGenMarge;
constexpr int optGenHautJauge = optGenHautOptions + 92, optGenHautBoutons = optGenHautJauge + 32;
}  // namespace

// Builds the model and sets up the timer without starting it. The base class receives a callback
// to Afficher, which does nothing until Dessiner has created the body. The data service must
// outlive the window, since the model works through it.
TFicheOptimisation::TFicheOptimisation(TContexteApplication& contexte, std::int32_t numeroBase,
                                       IDonneesOptimisation& donnees, const TFabriqueOptimiseur& fabrique,
                                       std::uint8_t genre)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      ModeleFenetre(std::make_unique<TModeleOptimisation>(
          contexte, donnees, EtatCalcul(contexte, numeroBase).NiveauxDeResolution(), fabrique, genre)) {
  Minuterie.SetEnabled(false);
  Minuterie.SetInterval(2000);
  // Each tick goes through Transmettre, so the progress the model picks up is displayed at once.
  // The interval is fixed here; Afficher alone starts the timer.
  Minuterie.OnTimer = [this] { Transmettre([](TModeleOptimisation& m) { m.ActualiserSurTimer(); }); };
}

// Covers a window destroyed while still shown: once this destructor has run, a hide event would no
// longer reach this class's hideEvent, and the model would miss its Fermer. Montree prevents a
// second call after a normal hide.
TFicheOptimisation::~TFicheOptimisation() {
  Minuterie.SetEnabled(false);
  if (Montree) {
    Montree = false;
    ModeleFenetre->Fermer();
  }
}

TFicheOptimisation* TFicheOptimisation::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                              IDonneesOptimisation& donnees, const TFabriqueOptimiseur& fabrique,
                                              std::uint8_t genre, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheOptimisation, &TFicheOptimisation::Dessiner>("TFicheOptimisation", skin, contexte, numeroBase, donnees, fabrique, genre);
}

template <class F>
void TFicheOptimisation::Transmettre(F&& evenement) {
  // Shown also when the event raises: a run that failed leaves its buttons as the model put them back.
  const TALaSortie afficher([this] { Afficher(); });
  // The display is tied to the end of the scope, so it follows the event on a normal return as
  // well as on an exception, which still goes on to the caller.
  evenement(*ModeleFenetre);
}

// Creates the controls and links each to a model event. Creer runs it once, before the window is
// shown.
void TFicheOptimisation::Dessiner() {
  setObjectName("FicheOptimisation");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(optGenLargeur);
  SetClientHeight(optGenHautBoutons + 25 + optGenMarge);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  RBtProf = CreerControleNomme<TBVSkinRadioButton>(Corps, "RBtProf", {optGenMarge, optGenMarge, optGenColonne, 20});
  RBtProf->OnClick = [this](QWidget*) {
    // Only the button that ends up ticked selects its kind, so a click that leaves it unticked
    // does not reach the model.
    if (RBtProf->Checked()) Transmettre([](TModeleOptimisation& m) { m.ChoisirGenre(GenreOptimiseProfesseurs); });
  };
  RBtClasse = CreerControleNomme<TBVSkinRadioButton>(
      Corps, "RBtClasse", {2 * optGenMarge + optGenColonne, optGenMarge, optGenColonne, 20});
  RBtClasse->OnClick = [this](QWidget*) {
    if (RBtClasse->Checked()) Transmettre([](TModeleOptimisation& m) { m.ChoisirGenre(GenreOptimiseClasses); });
  };

  const TDispositionPriorites d;
  const char* panneaux[] = {"PanelProfs", "PanelClasses"};
  const char* lignes[] = {"PanelProfPrio", "PanelClassePrio"};
  const char* libelles[] = {"LabelPrioriteProf", "LabelPrioriteClasse"};
  const char* boites[] = {"ComboBoxProf", "ComboBoxClasse"};
  const std::array<const char*, 3> graphes[] = {{"GrapheDJLibres", "GrapheTrous", "GrapheIsoles"},
                                                {"GrapheDJLibres2", "GrapheTrous2", "GrapheIsoles2"}};
  // The names are crossed on purpose: the teachers' panel, index 0, holds the loss accepted for
  // the classes, and the classes' panel the loss accepted for the teachers.
  const char* pertes[] = {"PerteQualiteClasse", "PerteQualiteProfs"};
  const char* libellesPertes[] = {"LabelPerteQualiteClasse", "LabelPerteQualiteProfs"};
  const char* pourcents[] = {"LabelPourcentQualiteClasses", "LabelPourcentQualiteProfs"};
  for (std::uint8_t k = 0; k < 2; ++k) {
    auto* panneau = CreerControleNomme<TBVSkinPanel>(
        Corps, panneaux[k], {optGenMarge + k * (optGenColonne + optGenMarge), optGenHautPanneaux, optGenColonne,
                             optGenHauteurPanneaux});
    panneau->setProperty("Tag", int{k});
    Panels[k] = panneau;
    Lignes[k].Creer(panneau, d, lignes[k], libelles[k], boites[k]);
    Lignes[k].SurChoix = [this, k](std::uint32_t rang, std::uint8_t critere) {
      Transmettre([k, rang, critere](TModeleOptimisation& m) { m.ComboChangePrio(k, rang, critere); });
    };
    // Must follow the creation of the rows, whose first panel becomes the parent of the three
    // charts.
    Courbes[k].Creer(Lignes[k], d, graphes[k]);
    // QRect::bottom is the last row of pixels inside the rectangle, hence the + 1: a row of top 98
    // and height 34 has its bottom at 131 and ends at 132. The 8 is the gap before the loss field.
    const int haut = d.Ligne(3).bottom() + 1 + 8;
    LabelPerteQualite[k] = CreerLibelleFiche(panneau, libellesPertes[k], {4, haut + 2, 300, 18});
    PerteQualite[k] = CreerControleNomme<TBVbsSkinEdit>(panneau, pertes[k], {308, haut, 40, 20});
    PerteQualite[k]->setMaxLength(4);
    LabelPourcent[k] = CreerLibelleFiche(panneau, pourcents[k], {352, haut + 2, 30, 18});
    const std::size_t indice = k;
    // editingFinished comes on Enter and also when the field loses the focus, so ValiderPerte has
    // to accept repeated calls for one entry.
    QObject::connect(PerteQualite[k], &QLineEdit::editingFinished, PerteQualite[k], [this, indice] { ValiderPerte(indice); });
  }

  CheckBoxEtalerCours = CreerControleNomme<TBVSkinCheckBox>(Corps, "CheckBoxEtalerCours",
                                                            {optGenMarge, optGenHautOptions, optGenColonne, 20});
  CheckBoxEtalerCours->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxEtalerCours->Checked();
    Transmettre([coche](TModeleOptimisation& m) { m.CocherEtalerCours(coche); });
  };
  // The box of the fixed courses last: it is hidden with a single period.
  CheckBoxDeplacerCoursFixe = CreerControleNomme<TBVSkinCheckBox>(
      Corps, "CheckBoxDeplacerCoursFixe", {optGenMarge, optGenHautOptions + 44, optGenColonne, 20});
  CheckBoxDeplacerCoursFixe->OnClick = [this](QWidget*) {
    const bool coche = CheckBoxDeplacerCoursFixe->Checked();
    Transmettre([coche](TModeleOptimisation& m) { m.CocherDeplacerCoursFixes(coche); });
  };
  CheckInit = CreerControleNomme<TBVSkinCheckBox>(Corps, "CheckInit", {optGenMarge, optGenHautOptions + 22, optGenColonne, 20});
  CheckInit->OnClick = [this](QWidget*) {
    const bool coche = CheckInit->Checked();
    Transmettre([coche](TModeleOptimisation& m) { m.CocherReinitialiser(coche); });
  };
  const int droite = 2 * optGenMarge + optGenColonne;
  LabelPasse = CreerLibelleFiche(Corps, "LabelPasse", {droite, optGenHautOptions, optGenColonne, 18});
  LibelleTemps = CreerLibelleFiche(Corps, "LibelleTemps", {droite, optGenHautOptions + 22, 120, 18});
  LabelTemps = CreerLibelleFiche(Corps, "LabelTemps", {droite + 124, optGenHautOptions + 22, optGenColonne - 124, 18});
  LabelInfosGenerales = CreerLibelleFiche(Corps, "LabelInfosGenerales",
                                          {optGenMarge, optGenHautOptions + 68, optGenLargeur - 2 * optGenMarge, 18});
  Jauge1 = CreerJaugeFiche(Corps, "Jauge1", {optGenMarge, optGenHautJauge, optGenLargeur - 2 * optGenMarge, 22});
  Jauge1->SetCouleurGauche(CouleurModeleVertJauge);

  ButtonParams = optGenBouton(Corps, "ButtonParams", {optGenMarge, optGenHautBoutons, 30, 25});
  ButtonParams->SetCaption(QStringLiteral("..."));
  ButtonParams->OnClick = [this](QWidget*) {
    Transmettre([this](TModeleOptimisation& m) {
      // The model supplies the dialog's data and calls back to have it shown, so the dialog lives
      // only for that call. MontrerParametres, when set, takes the place of the modal run and must
      // leave the dialog to its owner here.
      m.OuvrirParametresAvances([this](TModelePreferencesOptim& d) {
        const std::unique_ptr<TFichePreferenceOptim> dialogue(TFichePreferenceOptim::Creer(d, GetBVSkinData()));
        if (MontrerParametres)
          MontrerParametres(*dialogue);
        else
          (void)dialogue->Executer();  // the model reads its answer
      });
    });
  };
  // The buttons are laid from right to left, each call moving x by the width and a gap of 8:
  // BtnFermer takes 766 to 856, BtnInterrompre 648 to 758, BtnReprendre 410 to 640 and BtnLancer
  // 242 to 402. Changing the order of the calls changes the order on screen.
  int x = optGenLargeur - optGenMarge;
  const auto bouton = [&](const char* nom, int largeur) {
    x -= largeur;
    TBVbsSkinButton* b = optGenBouton(Corps, nom, {x, optGenHautBoutons, largeur, 25});
    x -= 8;
    return b;
  };
  BtnFermer = bouton("BtnFermer", 90);
  BtnFermer->OnClick = [this](QWidget*) { close(); };
  BtnInterrompre = bouton("BtnInterrompre", 110);
  BtnInterrompre->OnClick = [this](QWidget*) { Transmettre([](TModeleOptimisation& m) { m.Interrompre(); }); };
  BtnReprendre = bouton("BtnReprendre", 230);
  // Resuming and starting are the same model call; only the boolean tells them apart.
  BtnReprendre->OnClick = [this](QWidget*) { Transmettre([](TModeleOptimisation& m) { m.Lancer(true); }); };
  BtnLancer = bouton("BtnLancer", 160);
  BtnLancer->OnClick = [this](QWidget*) { Transmettre([](TModeleOptimisation& m) { m.Lancer(false); }); };
  // Has to stay last: Afficher tests only Corps and then uses every control without checking it.
  Afficher();
}

// Hands a typed loss to the model and shows what the model kept. A disabled field, or a text equal
// to the model's, is left alone, so merely passing through the field changes nothing.
void TFicheOptimisation::ValiderPerte(std::size_t k) {
  if (EnSaisie || !PerteQualite[k]->isEnabled()) return;
  const std::string texte = PerteQualite[k]->text().toStdString();
  if (texte == ModeleFenetre->PerteQualite[k].Texte) return;
  // Moving the focus below can make the field emit editingFinished again; the flag stops that
  // nested call. It also lets Afficher rewrite the field although it still has the focus.
  EnSaisie = true;
  const bool valide = ModeleFenetre->EditerPerteQualite(texte);
  Afficher();
  if (valide) {
    BtnLancer->setFocus();
  } else {
    PerteQualite[k]->setFocus();  // the old value stays
  }
  EnSaisie = false;
}

// Copies the whole state of the model into the controls and changes nothing in the model, so it
// may be called at any time and as often as needed, even before the controls exist.
void TFicheOptimisation::Afficher() {
  if (Corps == nullptr) return;
  TModeleOptimisation& m = *ModeleFenetre;
  SetCaption(optGenTexte(m.Titre));
  LabelPasse->SetCaption(optGenTexte(m.LabelPasse));
  LibelleTemps->SetCaption(optGenTexte(m.LibelleTemps));
  LabelTemps->SetCaption(optGenTexte(m.LabelTemps));
  LabelInfosGenerales->SetCaption(optGenTexte(m.LabelInfosGenerales));
  optGenBoutonModele(*BtnLancer, m.BtnLancer);
  optGenBoutonModele(*BtnReprendre, m.BtnReprendre);
  optGenBoutonModele(*BtnInterrompre, m.BtnInterrompre);
  optGenBoutonModele(*BtnFermer, m.BtnFermer);
  ButtonParams->SetEnabled(m.ButtonParams.Active);
  ButtonParams->setVisible(m.ButtonParams.Visible);
  optGenCaseModele(*CheckInit, m.CheckInit, m.CocheInit);
  optGenCaseModele(*CheckBoxEtalerCours, m.CheckBoxEtalerCours, m.CocheEtalerCours);
  optGenCaseModele(*CheckBoxDeplacerCoursFixe, m.CheckBoxDeplacerCoursFixe, m.CocheDeplacerCoursFixe);
  optGenCaseModele(*RBtProf, m.RBtProf, m.BoutonRadioProf);
  // The model has one boolean for the two radio buttons; negating it here keeps exactly one of
  // them ticked.
  optGenCaseModele(*RBtClasse, m.RBtClasse, !m.BoutonRadioProf);
  const TControleFenetre* panneaux[] = {&m.PanelProfs, &m.PanelClasses};
  for (std::size_t k = 0; k < 2; ++k) {
    Panels[k]->setEnabled(panneaux[k]->Active);
    // The rows come before the curves, which are then attached to the row of their criterion's
    // rank.
    Lignes[k].Montrer(m.LignesPriorites[k]);
    Courbes[k].Montrer(m.Courbes[k], Lignes[k]);
    LabelPerteQualite[k]->SetCaption(optGenTexte(m.LabelPerteQualite[k].Texte));
    LabelPerteQualite[k]->setEnabled(m.LabelPerteQualite[k].Active);
    LabelPourcent[k]->SetCaption(optGenTexte(m.LabelPourcent[k].Texte));
    LabelPourcent[k]->setEnabled(m.LabelPourcent[k].Active);
    if (m.PourcentNoirs) LabelPourcent[k]->SetCouleurPolice(CouleurModeleNoir);
    PerteQualite[k]->setEnabled(m.PerteQualite[k].Active);
    if (EnSaisie || !PerteQualite[k]->hasFocus()) {  // never under the user's typing
      const QSignalBlocker bloque(PerteQualite[k]);
      PerteQualite[k]->setText(optGenTexte(m.PerteQualite[k].Texte));
    }
  }
  MontrerJauge(*Jauge1, m.Jauge.Minimum, m.Jauge.Maximum, m.Jauge.Valeur);
  // The timer is touched only when its state differs, so a display asked by a tick does not set a
  // running timer again.
  if (m.MinuterieActive != Minuterie.GetEnabled()) Minuterie.SetEnabled(m.MinuterieActive);
  update();
}

bool TFicheOptimisation::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFicheOptimisation::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  // A further show event without a hide between must not open the model twice nor move the window
  // back to its saved place.
  if (Montree) return;
  Montree = true;
  // The place kept from the last window, when it lies on the desktop.
  const QSize bureau = TailleBureau();
  // The present position serves as the starting value for the settings. The bounds are the last
  // pixel of the desktop, so a width of 1920 gives 1919, and max keeps them from going below 0.
  Gauche = x();
  Haut = y();
  const TReglageFenetre reglages[] = {{"Left", &Gauche, std::max(0, bureau.width() - 1)},
                                      {"Top", &Haut, std::max(0, bureau.height() - 1)}};
  LireReglagesFenetre(NomClasse(), reglages);
  // A place of 0, 0 counts as no place, and the window then stays where it was put.
  if (Gauche != 0 || Haut != 0) move(Gauche, Haut);
  // The model is opened before the display, so that the first visible state is the one it has just
  // prepared.
  ModeleFenetre->Montrer();
  Afficher();
  BtnLancer->setFocus();
}

// Ends what showEvent began: the timer stops first, so no tick reaches the model while it closes,
// then the position is saved and the model told. Montree makes this happen once for each showing.
void TFicheOptimisation::hideEvent(QHideEvent* e) {
  if (Montree) {
    Montree = false;
    Minuterie.SetEnabled(false);
    Gauche = x();
    Haut = y();
    const TReglageFenetre reglages[] = {{"Left", &Gauche, 0}, {"Top", &Haut, 0}};
    EcrireReglagesFenetre(NomClasse(), reglages);
    ModeleFenetre->Fermer();
  }
  TFenetreCalcul::hideEvent(e);
}

void TFicheOptimisation::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// Returns false without opening anything for a negative number, a missing base or an unknown kind;
// true means that the window was run, not that an optimisation took place.
bool ExecuterFicheOptimisation(TApplicationClientServeur& application, TContexteApplication& contexte,
                               std::int32_t numeroBase, std::uint8_t genre, TBVbsSkinData* skin) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  if (genre != GenreOptimiseProfesseurs && genre != GenreOptimiseClasses) return false;
  // The service and the factory are locals of this function: the window uses the service by
  // reference and must be gone before they are, which holds because ExecuterFenetreCalcul runs it
  // to its end before returning.
  TDonneesOptimisationProgramme donnees(application, contexte, numeroBase);
  const TFabriqueOptimiseur fabrique = FabriqueOptimiseurBase(contexte, numeroBase);
  (void)ExecuterFenetreCalcul([&]() -> TFenetreCalcul* {
    return TFicheOptimisation::Creer(contexte, numeroBase, donnees, fabrique, genre, skin);
  });
  return true;
}

}  // namespace brevanor
