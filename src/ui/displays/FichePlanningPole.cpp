/*
 * Shows the timetables of the teachers of the selected pole, one grid row per teacher over a range
 * of open days, and holds the small dialog that edits that range. Actualiser does the whole
 * rebuild: it computes EtatPole from the base, the poles and the second day set, then pushes
 * titles, rows and sizes into the grid. PanelPlanningPreResize only places the controls and runs
 * both at the end of a rebuild and on each resize. The configuration button goes through the
 * application to the dialog, stores the accepted indices in Reglages.Jours2 and rebuilds. The
 * teachers' button writes through the pole rules, then leaves the refresh to the application.
 */
#include "ui/displays/FichePlanningPole.h"

#include <algorithm>
#include <memory>

#include "containers/TableauDomaine.h"
#include "kernel/Traduire.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Texte.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {
namespace {

constexpr int fppBord = 1;
constexpr int fppHauteurTitre = 20;

QString fppTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// --- The day configuration -------------------------------------------------------------------

TFicheConfigPlanningPole* TFicheConfigPlanningPole::Creer(TNetBase* base) {
  // The design step is registered under the class name, so the window must be created through here
  // for Dessiner to be known to the window kit.
  EnregistrerConstructeurFenetreArrondie("TFicheConfigPlanningPole", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheConfigPlanningPole*>(fenetre)) f->Dessiner();
  });
  auto f = std::make_unique<TFicheConfigPlanningPole>();
  // Set before Initialiser, because Dessiner reads the open days from Base to fill the three
  // combos.
  f->Base = base;
  f->Initialiser();
  // Ownership passes to the caller; ConfigurerJoursPole takes it straight into a unique_ptr.
  return f.release();
}

void TFicheConfigPlanningPole::Dessiner() {
  setObjectName("FicheConfigPlanningPole");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fppTexte("FicCfGplTitreFiche"));
  SetClientWidth(245);
  SetClientHeight(150);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  JourAAfficher = new TBVSkinGroupBox(Corps);
  JourAAfficher->setObjectName("JourAAfficher");
  JourAAfficher->SetCaption(fppTexte("FicCfGplJourAAFFicher"));
  JourAAfficher->setGeometry(8, 4, 229, 56);
  Label22 = new TBVLabel(JourAAfficher);
  Label22->SetCaption(fppTexte("FicCfGplLabel22"));
  Label22->setGeometry(10, 24, 22, 17);
  PremierJour = new TBVbsSkinComboBox(JourAAfficher);
  PremierJour->setObjectName("PremierJour");
  PremierJour->setGeometry(34, 24, 80, 17);
  Label21 = new TBVLabel(JourAAfficher);
  Label21->SetCaption(fppTexte("FicCfGplLabel21"));
  Label21->setGeometry(120, 24, 20, 17);
  DernierJour = new TBVbsSkinComboBox(JourAAfficher);
  DernierJour->setObjectName("DernierJour");
  DernierJour->setGeometry(142, 24, 80, 17);
  GroupBox1 = new TBVSkinGroupBox(Corps);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->SetCaption(fppTexte("FicCfGplNbreJours"));
  GroupBox1->setGeometry(8, 64, 229, 48);
  NombreJours = new TBVbsSkinComboBox(GroupBox1);
  NombreJours->setObjectName("NombreJours");
  NombreJours->setGeometry(10, 22, 60, 17);
  // Without a base the dialog still opens, on a default week.
  const TGrilleSemaine semaine = Base != nullptr ? GrilleDeBase(Base) : TGrilleSemaine{};
  const std::uint32_t ouverts = NombreJoursOuvres(semaine, 7);
  // Items are ranks among the open days, not weekday numbers. In NombreJours item j reads j + 1,
  // so with five open days the items run from 0 to 4 and the choice of 5 days is index 4.
  for (std::uint32_t j = 0; j < ouverts; ++j) {
    const QString nom = QString::fromStdString(platform::MajusculeInitiale(
        TJoursOuvres::NomJourSelonPremierJour(semaine.PremierJourSemaine, JourOuvreNumero(semaine, j), true)));
    PremierJour->addItem(nom);
    DernierJour->addItem(nom);
    NombreJours->addItem(QString::number(j + 1));
  }
  // Starts on the full range; ConfigurerJoursPole then replaces the three indices with the
  // caller's.
  PremierJour->setCurrentIndex(0);
  DernierJour->setCurrentIndex(static_cast<int>(ouverts) - 1);
  NombreJours->setCurrentIndex(static_cast<int>(ouverts) - 1);
  // activated is emitted for a user's choice only, so the setCurrentIndex calls made in the two
  // handlers and in ConfigurerJoursPole do not trigger the opposite handler.
  QObject::connect(PremierJour, QOverload<int>::of(&QComboBox::activated), PremierJour,
                   [this](int) { ProtegerGestionnaire([this] { PremierJourChange(); }); });
  QObject::connect(DernierJour, QOverload<int>::of(&QComboBox::activated), DernierJour,
                   [this](int) { ProtegerGestionnaire([this] { DernierJourChange(); }); });
  BoutonFermer = new TBVbsSkinButton(Corps);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->UseSkinSize = false;
  BoutonFermer->SetCaption(fppTexte("FicCfgPlanningPoleFermer"));
  // The left edge is 245 - 8 - 90 = 147, which puts the right edge at 237, level with the two
  // group boxes (8 + 229).
  BoutonFermer->setGeometry(245 - 8 - 90, 118, 90, 25);
  BoutonFermer->OnClick = [this](QWidget*) {
    // 1 is the value ConfigurerJoursPole tests for acceptance, so this button confirms the
    // choices.
    ModalResult = 1;
    hide();
  };
}

void TFicheConfigPlanningPole::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // A resize can come before Dessiner has created Corps.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// The rule takes both indices by reference and may move the last day to suit the new first day;
// only the last day's combo is written back, as the user has just set the other.
void TFicheConfigPlanningPole::PremierJourChange() {
  int premier = PremierJour->currentIndex(), dernier = DernierJour->currentIndex();
  PremierJourPoleChange(premier, dernier);
  DernierJour->setCurrentIndex(dernier);
}

void TFicheConfigPlanningPole::DernierJourChange() {
  int premier = PremierJour->currentIndex(), dernier = DernierJour->currentIndex();
  DernierJourPoleChange(premier, dernier);
  PremierJour->setCurrentIndex(premier);
}

// The three values are combo indices from 0, including indiceNombre, which is the number of days
// minus 1. They are written only on acceptance, so a caller that gets false keeps what it passed
// in.
bool ConfigurerJoursPole(TNetBase* base, int& premier, int& dernier, int& indiceNombre) {
  const std::unique_ptr<TFicheConfigPlanningPole> d(TFicheConfigPlanningPole::Creer(base));
  d->PremierJour->setCurrentIndex(premier);
  d->DernierJour->setCurrentIndex(dernier);
  d->NombreJours->setCurrentIndex(indiceNombre);
  if (d->Executer() != 1) return false;
  premier = d->PremierJour->currentIndex();
  dernier = d->DernierJour->currentIndex();
  indiceNombre = d->NombreJours->currentIndex();
  return true;
}

bool IApplicationPlanningPole::ConfigurerJours(int& premier, int& dernier, int& indiceNombre) {
  TContexteGrilles* ctx = ContexteGrilles();
  // A missing grid context gives a null base, which the dialog accepts.
  return ConfigurerJoursPole(ctx != nullptr ? ctx->Base : nullptr, premier, dernier, indiceNombre);
}

// --- The window --------------------------------------------------------------------------------

TFichePlanningPole::TFichePlanningPole(TReglagesPlanning& reglages, IApplicationPlanningPole& application,
                                       QWidget* parent)
    : TFormAffichageZOK(parent), Reglages(reglages), Application(application) {
  // The panel is a child of the window and the other controls are children of the panel, so Qt
  // destroys them and the destructor has nothing to free.
  PanelPlanning = new TBVSkinPanel(this);
  PanelPlanning->setObjectName("PanelPlanning");
  PanelPlanning->BevelInner = bvNone;
  PanelPlanning->BevelOuter = bvNone;
  TitrePlanning = new TBVSkinPanelTitre(PanelPlanning);
  TitrePlanning->setObjectName("TitrePlanning");
  TitrePlanning->SetTypeTitre(TT_Principal);
  TitrePlanning->SetCaption(fppTexte("FicAffPlanningPoleDisciplinaireTitre"));
  TitrePlanning->SetBoutonConfiguration(true);
  TitrePlanning->SetHintConfiguration(fppTexte("FicAffPlanningPoleDisciplinaireHintBtnConfiguration"));
  TitrePlanning->OnConfigurationClick = [this] { ProtegerGestionnaire([this] { BtnConfigurerClick(); }); };
  BtnProfesseur = new TBVbsSkinButton(PanelPlanning);
  BtnProfesseur->setObjectName("BtnProfesseur");
  BtnProfesseur->UseSkinSize = false;
  BtnProfesseur->SetCaption(fppTexte("FicAffPlanningPoleDisciplinaireAjoutProf"));
  // Width follows the translated caption plus 16 pixels, with a floor of 40: a 60-pixel caption
  // gives 76, a 20-pixel one gives 40.
  BtnProfesseur->resize(std::max(40, BtnProfesseur->fontMetrics().horizontalAdvance(BtnProfesseur->Caption()) + 16), 23);
  BtnProfesseur->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BtnProfesseurClick(); }); };

  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(PanelPlanning);
  Grille->setObjectName("Grille");
  // Stays hidden until Actualiser has a pole and a layout to show.
  Grille->hide();
  Grille->SetCellulesParLigne(1);
  Grille->SetCadrePrioritaire(ssHorizontal);
  Grille->MasquerBlocFlottant();
  Grille->SetSeparateurTitreColonne(sp_Onglet);
  Grille->SetHorzCadreAdjust(caBarre);
  Grille->SetVertCadreAdjust(caCenter);
  Grille->SetCell3D(false);
  Grille->UneSeuleInfo = true;
  Grille->SetLinesColor(0);
  Grille->SetLinesColorCadre(0);
  Grille->SetGrilleOption(go_RowSelection);
  Grille->SetLigneSelectionnee(-1);
  Grille->SetColonneSelectionnee(-1);
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(100);
  Grille->SetTitreLignesTransparent(false);
  Grille->SetTitreColonnesTransparent(true);
}

TFichePlanningPole::~TFichePlanningPole() = default;

TNetBase* TFichePlanningPole::Base() const {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

int TFichePlanningPole::PasParJour() const {
  TNetBase* base = Base();
  // At least 1, also without a base or when the grid gives 0 steps, so the layout rules never
  // receive an empty day.
  return base != nullptr ? static_cast<int>(std::max<std::uint32_t>(1, GrilleDeBase(base).PasParJour)) : 1;
}

void TFichePlanningPole::Entrer() {
  // Cleared first because Actualiser returns early without a base, and Etat() would otherwise
  // still give the previous pole's teachers.
  EtatPole = {};
  Grille->MasquerBlocFlottant();
  Actualiser(0);
}

void TFichePlanningPole::Sortir() { EtatPole = {}; }

// Claims no width of its own and leaves the height as the caller set it.
void TFichePlanningPole::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) { taille.setWidth(0); }

// The option is ignored: each call rebuilds everything. Without a base the window is left as it
// stands.
void TFichePlanningPole::Actualiser(std::uint8_t) {
  TNetBase* base = Base();
  if (base == nullptr) return;
  const int d = PasParJour();
  const TGrilleSemaine semaine = GrilleDeBase(base);
  const std::uint32_t ouverts = NombreJoursOuvres(semaine, 7);
  // The stored range may not fit the base's open days, so a bounded copy is used for this refresh
  // and the settings themselves are not rewritten.
  const TJoursRessourcesChoisies jours = BornerJoursRessourcesChoisies(
      {Reglages.Jours2.PremierJour, Reglages.Jours2.DernierJour, Reglages.Jours2.NombreJours, d,
       static_cast<int>(ouverts)});
  // The layout uses the grid's height as it is now; PanelPlanningPreResize computes the visible
  // rows again at the end, once the grid has its final height.
  EtatPole = EtatPlanningPole(base, Application.Poles(), jours, std::max(0, Grille->height()),
                              Application.ModeConsultation());
  BtnProfesseur->setVisible(EtatPole.BoutonProfesseur);
  BtnProfesseur->setEnabled(EtatPole.BoutonProfesseur);
  // Pole 0 means that none is selected: the panel's own caption asks for one, and the title and
  // grid are hidden so that it can be read.
  if (EtatPole.Pole == 0) {
    PanelPlanning->Caption = QString::fromStdString(TraduireOuCle("FicAffPlanningPoleDisciplinaire_RS_SelectionnerPole"));
    PanelPlanning->update();
    TitrePlanning->hide();
    Grille->hide();
    return;
  }
  // Removes the prompt left by an earlier refresh without a pole.
  PanelPlanning->Caption.clear();
  PanelPlanning->update();
  TitrePlanning->show();
  TitrePlanning->SetCaption(QString::fromStdString(Application.Poles().NomPole(EtatPole.Pole)) + QStringLiteral(" - ") +
                            fppTexte("FicAffPlanningPoleDisciplinaireTitre"));
  // Hidden while its rows and titles are replaced; the layout's GrilleVisible decides below
  // whether it comes back.
  Grille->hide();
  const TDispositionRessourcesChoisies& g = EtatPole.Disposition;
  Grille->SetColCount(g.Colonnes);
  Grille->SetRowCount(g.Lignes);
  Grille->PreparerJournees(g.Lignes);
  Grille->SetVisibleCol(g.ColonnesVisibles);
  Grille->SetVisibleRow(g.LignesVisibles);
  Grille->SetLigneSelectionnee(-1);
  Grille->SetColonneSelectionnee(-1);
  QStringList colonnes;
  for (int c = 0; c < g.Colonnes; ++c) {
    const std::optional<int> j = JourTitreColonneRessourcesChoisies(c, jours);
    // A column with no day, or with a rank beyond the open days, gets an empty title rather than
    // being skipped, so that titles stay aligned with column indices.
    colonnes << (j && *j >= 0 && static_cast<std::uint32_t>(*j) < ouverts
                     ? QString::fromStdString(platform::MajusculeInitiale(TJoursOuvres::NomJourSelonPremierJour(
                           semaine.PremierJourSemaine, JourOuvreNumero(semaine, static_cast<std::uint32_t>(*j)), true)))
                     : QString());
  }
  Grille->SetTitreColonnes(colonnes);
  QStringList lignes;
  TLibellesRessources libelles(base);
  // Title i and grid row i must describe the same teacher, hence the single loop. Genre 0 is the
  // teacher genre, translated to the grid's own numbering for the row.
  for (std::size_t i = 0; i < EtatPole.Professeurs.size(); ++i) {
    const std::uint32_t p = EtatPole.Professeurs[i].Professeur;
    lignes << QString::fromStdString(libelles.LibelleRessource(0, p, 0, 2));
    const int k = static_cast<int>(i);
    Grille->SetGenreJournee(k, GenreRessourceVersGenreGrille(0));
    Grille->SetRessourceJournee(k, p);
    // The same first slot for each row keeps a column on the same step for all the teachers.
    Grille->SetPremierePlaceJournee(k, g.PremierePlace);
  }
  Grille->SetTitreLignes(lignes);
  Grille->setVisible(g.GrilleVisible);
  Grille->ActualiserJournees();
  PanelPlanningPreResize();
}

void TFichePlanningPole::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  PanelPlanning->setGeometry(0, 0, width(), height());
  PanelPlanningPreResize();
}

void TFichePlanningPole::PanelPlanningPreResize() {
  const int w = PanelPlanning->width(), h = PanelPlanning->height();
  TNetBase* base = Base();
  // The minimum cell sizes are left unchanged without a base or when the width level yields none.
  if (base != nullptr)
    if (const auto t = TaillesMinimalesRessourcesChoisies(Disposition.NiveauLargeur,
                                                          static_cast<int>(GrilleDeBase(base).PasParHeure))) {
      Grille->SetMinColWidth(t->LargeurColonne);
      Grille->SetMinRowHeight(t->HauteurLigne);
    }
  TitrePlanning->setGeometry(fppBord, fppBord, std::max(0, w - 2 * fppBord), fppHauteurTitre);
  BtnProfesseur->move(fppBord, fppBord + fppHauteurTitre + 3);
  // With a border of 1, a title of 20 and a button of 23, the button sits at 24 and the grid
  // starts at 24 + 23 + 3 = 50. A panel 500 high then leaves the grid 448. The button's space is
  // kept even when it is hidden.
  const int haut = BtnProfesseur->y() + BtnProfesseur->height() + 3;
  Grille->setGeometry(1, haut, std::max(0, w - 3), std::max(0, h - haut - 2));
  // Must follow setGeometry, since it reads the grid's new height.
  Grille->SetVisibleRow(LignesVisiblesRessourcesChoisies(Grille->RowCount(), Grille->height()));
}

void TFichePlanningPole::BtnProfesseurClick() {
  const std::uint32_t pole = Application.Poles().PoleCourant();
  // The pole and the consultation mode are asked for again at the click instead of being taken
  // from the last refresh.
  if (pole == 0 || Application.ModeConsultation()) return;
  const std::optional<std::vector<std::uint32_t>> choisis = Application.ChoisirProfesseurs(Application.Poles().ProfesseursPole(pole));
  bool retire = false;
  // No value means the dialog was cancelled; an accepted but empty list is a real choice and is
  // applied.
  if (choisis) {
    const TResultatChoixPole r = AppliquerChoixProfesseursPole(Base(), Application.Poles(), pole, *choisis);
    if (!r.Ecrit && !r.Refus.empty()) Application.AfficherRefus(r.Refus);
    retire = r.CoordinateurRetire;
  }
  // Runs after a cancel or a refusal too; retire is then true only if the result says the
  // coordinator was cleared.
  Application.ActualiserAffichages(retire);
}

void TFichePlanningPole::BtnConfigurerClick() {
  int premier = Reglages.Jours2.PremierJour, dernier = Reglages.Jours2.DernierJour,
      nombre = Reglages.Jours2.NombreJours - 1;
  if (!Application.ConfigurerJours(premier, dernier, nombre)) return;
  // The grid is rebuilt only when StockerJoursPole returns true.
  if (StockerJoursPole(Reglages.Jours2, premier, dernier, nombre)) Actualiser(0);
}

}  // namespace brevanor
