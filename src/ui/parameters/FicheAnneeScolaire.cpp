/*
 * Builds the school-year page of the parameters window and answers the requests its model makes
 * for dialogs, messages and refreshes. User actions go from the controls to ModelePage, which does
 * the work; the page then copies the model's texts, lists and dates back into the controls.
 * ActualiserAnneeScolaire recomputes the model and reloads the whole page, while ActualiserListe
 * and ActualiserDomaine reload one part from the model as it stands. The day grid, the holiday
 * list and the week calendar keep no copy of their content: their callbacks read the model at each
 * paint. Creer is the entry point, and it needs an open base.
 */
#include "ui/parameters/FicheAnneeScolaire.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <tuple>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheGlobale.h"
#include "kernel/Traduire.h"
#include "model/reference/year/VacancesAcademie.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/DialogueCouleur.h"
#include "ui/parameters/FicheChangementDate.h"
#include "ui/parameters/FicheChoixDatesAcademie.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

// Pixel measures, which Disposer adds up from top to bottom: a height changed here moves what lies
// under it.
constexpr int fasTitre = 24, fasMarge = 8, fasLibelle = 17, fasBouton = 24, fasOnglets = 20;
constexpr int fasHautAnnee = 82, fasLargeurAnnee = 330, fasLargeurColonneListe = 70, fasHauteurDomaine = 66;
constexpr int fasFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

QString fasTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fasQ(const std::string& t) { return QString::fromStdString(t); }

TBVLabel* fasLibelleCree(QWidget* parent, const char* nom, const QString& texte) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  l->SetCaption(texte);
  l->SetTransparent(true);
  return l;
}

// The action is captured by value because the button keeps it long after this call has returned.
TBVbsSkinButton* fasBoutonCree(QWidget* parent, const char* nom, const char* cle, std::function<void()> action) {
  auto* b = new TBVbsSkinButton(parent);
  b->setObjectName(nom);
  b->SetCaption(fasTexte(cle));
  b->OnClick = [action](QWidget*) { ProtegerGestionnaire(action); };
  return b;
}

// Answers false when there is no kit or no application, so the day cells then fall back to the
// smaller font.
bool fasGrandesPolices() {
  if (!ContexteKit()) return false;
  const IApplicationKit* a = EtatAffichages().Application;
  return a != nullptr && a->GrandesPolices();
}

}  // namespace

// --- The month tabs --------------------------------------------------------------------------

TOngletsMoisAnnee::TOngletsMoisAnnee(QWidget* parent) : QWidget(parent) {}

// Sets the current tab without calling OnChange: the page calls this while refreshing from the
// model, and a notification would send the same choice back to it.
void TOngletsMoisAnnee::SetOnglets(const std::vector<std::string>& onglets, int courant) {
  Textes.clear();
  for (const std::string& t : onglets) Textes.push_back(fasQ(t));
  Index = courant;
  update();
}

// Whole pixels per tab: a strip 336 wide with 10 tabs gives 335 / 10 = 33, so tab 3 starts at 99
// and the last one ends at 330, the remainder staying empty on the right. An index out of range
// gives an empty rectangle, which contains no point.
QRect TOngletsMoisAnnee::RectangleOnglet(int i) const {
  if (i < 0 || i >= Nombre()) return {};
  // The tabs share the strip's width.
  const int largeur = std::max(1, (width() - 1) / std::max(1, Nombre()));
  return {i * largeur, 0, largeur, height()};
}

void TOngletsMoisAnnee::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(PoliceKit("Arial", 8));
  for (int i = 0; i < Nombre(); ++i) {
    const QRect r = RectangleOnglet(i);
    const bool choisi = i == Index;
    p.fillRect(r, VersQColor(choisi ? CouleurSelection : CouleurAutres));
    p.setPen(VersQColor(0x808080));
    // A one-pixel pen draws the right and bottom edges of a QRect one pixel outside it, hence the
    // shrinking that keeps the border within the tab.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    // Bold is set or cleared for each tab, since the painter still holds the font of the previous
    // one.
    QFont f = p.font();
    f.setBold(choisi);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, Textes[static_cast<std::size_t>(i)]);
  }
}

void TOngletsMoisAnnee::mousePressEvent(QMouseEvent* e) {
  for (int i = 0; i < Nombre(); ++i)
    if (RectangleOnglet(i).contains(e->position().toPoint()) && i != Index) {
      // The index changes before OnChange runs, so a handler sees the new tab as current. A press
      // on the tab already chosen never gets here and notifies nobody.
      Index = i;
      update();
      if (OnChange) ProtegerGestionnaire([&] { OnChange(i); });
      break;
    }
  // Accepted even when no tab was hit, so that the press does not go on to the parent page.
  e->accept();
}

void TPanneauCouleurQuinzaine::mouseDoubleClickEvent(QMouseEvent* e) {
  // The tag goes with the call, which lets the same handler serve both colour panels.
  if (SurDoubleClic) ProtegerGestionnaire([&] { SurDoubleClic(Tag); });
  e->accept();
}

// --- The page --------------------------------------------------------------------------------

TFicheAnneeScolaire::TFicheAnneeScolaire(QWidget* owner, TContexteApplication& application,
                                         TContexteParametres& parametres, IServicesFenetreParametres* fenetre,
                                         bool consultation, bool gestionAcademie)
    : TBVSkinFrame(owner),
      Application(application),
      Fenetre(fenetre),
      ModelePage(std::make_unique<TModelePageAnneeScolaire>(
          application, parametres, static_cast<IServicesPageAnneeScolaire&>(*this), consultation)) {
  setObjectName("FicheAnneeScolaire");
  resize(744, 500);
  // The order counts: the refresh writes into the controls made here, and the layout that follows
  // reads the refreshed model and the width the list needs.
  Construire(gestionAcademie);
  // FormLoaded.
  ActualiserAnneeScolaire();
  Disposer();
}

TFicheAnneeScolaire::~TFicheAnneeScolaire() = default;

// Returns null when there is no application or no current base, as the page has nothing to edit
// then; the caller must test for it.
TBVSkinFrame* TFicheAnneeScolaire::Creer(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  if (application == nullptr || application->BaseCourante() == nullptr) return nullptr;
  auto* page = new TFicheAnneeScolaire(demande.Proprietaire, *application, demande.Groupes.Contexte,
                                       &demande.Groupes.Services, demande.Groupes.Conditions.SessionEnConsultation(),
                                       demande.Groupes.Conditions.Fonctionnalite("GestionAcademie"));
  // Called once construction is over, with the skin hook already installed by Construire.
  page->Initialiser();
  return page;
}

// Creates the controls and connects them to the model; positions are left to Disposer. The
// handlers read the member pointers when they run, not when they are installed, so one may use a
// control created further down, as the calendar's double click does with
// CheckBoxRepercuterQuinzaine.
void TFicheAnneeScolaire::Construire(bool gestionAcademie) {
  TModelePageAnneeScolaire& m = *ModelePage;
  OnPostInitSkinData = [this](TBVbsSkinData* d) {
    // PanelAnneeScolairePostInitSkinData and PanelQuinzainePostInitSkinData.
    const TJeuxCouleurs jeu = d->SkinJeuxCouleurs();
    // The tabs paint themselves from these two colours and have to be updated by hand after a
    // change.
    TabSetAnneeScolaire->CouleurSelection = jeu.Foncee;
    TabSetAnneeScolaire->CouleurAutres = jeu.Legere;
    TabSetAnneeScolaire->update();
    // This background is also the colour given to a week for which the model has none.
    CustomDomaineQuinzaine->SetCouleurFond(jeu.Light);
    CustomDomaineQuinzaine->SetCouleurFondMois(jeu.Light);
    CustomDomaineQuinzaine->SetCouleurInerte(jeu.Light);
  };

  PanelTitreAnneeScolaire = new TBVSkinPanelTitre(this);
  PanelTitreAnneeScolaire->setObjectName("PanelTitreAnneeScolaire");
  PanelTitreAnneeScolaire->SetCaption(fasTexte("FicParametreEtablissementAnneeScolaireDefinition"));
  PanelTitreAnneeScolaire->SetBoutonAide(true);
  PanelTitreAnneeScolaire->SetIdentifiantAide("MFicheDatesDeDebutEtDeFin");

  PanelAnneeScolaireEnCours = new TBVSkinGroupBox(this);
  PanelAnneeScolaireEnCours->setObjectName("PanelAnneeScolaireEnCours");
  LabelDebutAnneeScolaire = fasLibelleCree(PanelAnneeScolaireEnCours, "LabelDebutAnneeScolaire",
                                           fasTexte("FicParametreEtablissementAnneeScolaireDebut"));
  LabelDateDebut = fasLibelleCree(PanelAnneeScolaireEnCours, "LabelDateDebut", {});
  LabelFinAnneeScolaire = fasLibelleCree(PanelAnneeScolaireEnCours, "LabelFinAnneeScolaire",
                                         fasTexte("FicParametreEtablissementAnneeScolaireFin"));
  LabelDateFin = fasLibelleCree(PanelAnneeScolaireEnCours, "LabelDateFin", {});
  // The three date buttons share this: the page is reloaded only if the model reports that
  // something was done, so a refusal leaves the display alone.
  const auto apres = [this](bool fait) {
    if (fait) ActualiserAnneeScolaire();
  };
  BtnModifPremiereDate = fasBoutonCree(PanelAnneeScolaireEnCours, "BtnModifPremiereDate",
                                       "FicParametreEtablissementAnneeScolaireModifierDebut",
                                       [this, apres] { apres(ModelePage->ModifierPremiereDate()); });
  BtnModifDerniereDate = fasBoutonCree(PanelAnneeScolaireEnCours, "BtnModifDerniereDate",
                                       "FicParametreEtablissementAnneeScolaireModifierFin",
                                       [this, apres] { apres(ModelePage->ModifierDerniereDate()); });
  BtnChangerAnnee = fasBoutonCree(this, "BtnChangerAnnee", "FicParametreEtablissementAnneeScolaireChanger",
                                  [this, apres] { apres(ModelePage->ChangerAnnee()); });
  BtnCalculVacances = fasBoutonCree(this, "BtnCalculVacances", "FicParametreEtablissementAnneeScolaireCalculFeries",
                                    [this] {
                                      // No result is looked at here, so the page is reloaded in
                                      // every case.
                                      ModelePage->CalculerVacances();
                                      ActualiserAnneeScolaire();
                                    });
  // Without academy management the button is hidden; consultation, handled at the end of this
  // method, only disables it.
  BtnCalculVacances->setVisible(gestionAcademie);
  BtnImprimerCalendrier = fasBoutonCree(this, "BtnImprimerCalendrier", "FicEtatBtnImprimer",
                                        [this] { ModelePage->Imprimer(); });

  TabSetAnneeScolaire = new TOngletsMoisAnnee(this);
  TabSetAnneeScolaire->setObjectName("TabSetAnneeScolaire");
  TabSetAnneeScolaire->OnChange = [this](int onglet) {
    // The cells are painted from the model, so changing its month and repainting the surface is
    // enough; the column titles stay the same.
    ModelePage->ChoisirOnglet(onglet);
    GrilleSaisieQuinzaine->Surface()->update();
  };

  GrilleSaisieQuinzaine = TBVCustomGrille::Creer<TBVCustomGrille>(this);
  GrilleSaisieQuinzaine->setObjectName("GrilleSaisieQuinzaine");
  GrilleSaisieQuinzaine->SetCellulesParLigne(1);
  GrilleSaisieQuinzaine->SetCellulesParColonne(1);
  // Seven days by six weeks. Five rows would not do for every month: 31 days starting in the last
  // column take 6 + 31 = 37 cells, and five rows hold 35.
  GrilleSaisieQuinzaine->SetColCount(7);
  GrilleSaisieQuinzaine->SetRowCount(6);
  GrilleSaisieQuinzaine->SetVisibleCol(7);
  GrilleSaisieQuinzaine->SetVisibleRow(6);
  GrilleSaisieQuinzaine->SetEpaisseurTitreLignes(0);
  GrilleSaisieQuinzaine->SetEpaisseurTitreColonnes(18);
  GrilleSaisieQuinzaine->ForceLinesColor = true;
  GrilleSaisieQuinzaine->OnDrawCell = [this](QWidget*, QPainter& p, int c, int r, const TRect& rect) {
    DessinerJour(p, c, r, rect);
  };
  GrilleSaisieQuinzaine->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton b, TEtatSouris, int, int,
                                                     const TCoordonneeGrille& c) {
    // A negative column or row names no day cell, and IndiceCase must not be given one.
    if (b != Qt::LeftButton || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      ModelePage->Appuyer(IndiceCase(c.X, c.Y));
      // The list's selection is dropped because the days now being marked on the grid no longer
      // correspond to a chosen holiday.
      if (ListeJoursFeries != nullptr) ListeJoursFeries->ViderSelection();
      GrilleSaisieQuinzaine->Surface()->update();
    });
  };
  GrilleSaisieQuinzaine->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // Moves count only between a press and its release, while the model has Glissement set.
    if (!ModelePage->Glissement || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      // The model returns the first and last cells whose look has changed, so a drag repaints a
      // few rows rather than the whole grid.
      const auto [de, a] = ModelePage->Deplacer(IndiceCase(c.X, c.Y));
      RepeindreCases(de, a);
    });
  };
  GrilleSaisieQuinzaine->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton b, TEtatSouris, int, int,
                                                   const TCoordonneeGrille&) {
    // The position is not tested, unlike in the press and the move: a release outside the cells
    // must still end the drag, with the range the model has kept.
    if (b != Qt::LeftButton || !ModelePage->Glissement) return;
    ProtegerGestionnaire([&] {
      (void)ModelePage->Relacher();
      // Reloaded whatever Relacher answers, which also clears the marks of the drag from the
      // display.
      ActualiserAnneeScolaire();
    });
  };

  ListeJoursFeries = new TBVSkinListe(this);
  ListeJoursFeries->setObjectName("ListeJoursFeries");
  // In consultation the list loses its deletion option, so holidays can be looked at but not
  // removed from here.
  ListeJoursFeries->SetZoKOptions(m.Consultation ? TZoKOptions{0} : TZoKOptions(AvecSuppression));
  ListeJoursFeries->SupprimerColonnes();
  ListeJoursFeries->SetFixedRows(1);
  ListeJoursFeries->SetFixedCols(0);
  const auto cellule = [this](TZoKCustomList* liste, int c, int r, TListZoKDrawState, TRect& rect) {
    QPainter* p = liste->Canevas();
    // Row 0 holds the titles, so row r shows Feries[r - 1]. With three holidays, rows 1 to 3 are
    // drawn and a row 4 would give n = 3, which the test turns away.
    const int n = r - 1;
    if (p == nullptr || n < 0 || n >= static_cast<int>(ModelePage->Feries.size())) return;
    // Every other row is tinted, starting with the first holiday; the others keep the list's own
    // background.
    if (n % 2 == 0) p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
    const TypeJourFerie& j = ModelePage->Feries[static_cast<std::size_t>(n)].second;
    // One function draws both columns: the first shows the start of the holiday, the second its
    // end.
    const double date = c == 0 ? j.DateDebut : j.DateFin;
    DessinerTexteCelluleSansFond(*p, rect, 4, 0, fasQ(platform::FormaterDate("ddddd", date)), fasFormat);
  };
  const auto titre = [](TZoKCustomList* liste, int c, int, TListZoKDrawState, TRect& rect) {
    QPainter* p = liste->Canevas();
    if (p == nullptr) return;
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    DessinerTexteCelluleSansFond(*p, rect, 4, 0, fasTexte(c == 0 ? "WinEtatFerieDu" : "WinEtatAu1"), fasFormat);
  };
  ListeJoursFeries->AjouterColonne("Du", fasLargeurColonneListe, {}, {}, cellule, {}, titre);
  ListeJoursFeries->AjouterColonne("Au", fasLargeurColonneListe, {}, {}, cellule, {}, titre);
  ListeJoursFeries->SurAccederInfoFantome = [this](QWidget*, int, int r) {
    const int n = r - 1;
    if (n < 0 || n >= static_cast<int>(ModelePage->Feries.size())) return QString();
    return fasQ(platform::FormaterDate("ddddd", ModelePage->Feries[static_cast<std::size_t>(n)].second.DateDebut));
  };
  // The request is granted at once; the removal itself takes place in SurSuppression.
  ListeJoursFeries->SurRequeteSuppression = [](QWidget*, TListCoord) { return true; };
  ListeJoursFeries->SurSuppression = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      // LigneSelectionnee(0) may be read only when a line is selected. It counts the title row,
      // hence the - 1 that turns it into an index in Feries.
      if (ListeJoursFeries->NombreLignesSelectionnees() == 0) return;
      (void)ModelePage->SupprimerFerie(static_cast<std::int32_t>(ListeJoursFeries->LigneSelectionnee(0)) - 1);
      // The selection is cleared before the reload, because its line number refers to the list as
      // it was before the removal.
      ListeJoursFeries->ViderSelection();
      ActualiserAnneeScolaire();
    });
  };
  ListeJoursFeries->SurSelection = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      if (ListeJoursFeries->NombreLignesSelectionnees() == 0) return;
      ModelePage->SelectionnerFerie(static_cast<std::int32_t>(ListeJoursFeries->LigneSelectionnee(0)) - 1);
      // Choosing a holiday can move the model to another month, so the tabs are set again along
      // with the grid. SetOnglets does not notify, so ChoisirOnglet is not called in return.
      TabSetAnneeScolaire->SetOnglets(ModelePage->Onglets, ModelePage->OngletCourant());
      GrilleSaisieQuinzaine->Surface()->update();
    });
  };

  PanelCheckBoxQuinzaine = new TBVSkinPanelTitre(this);
  PanelCheckBoxQuinzaine->setObjectName("PanelCheckBoxQuinzaine");
  PanelCheckBoxQuinzaine->SetCaption(fasTexte("FicParametreEtablissementAnneeScolaireDefinitionSemaines"));

  CustomDomaineQuinzaine = new TCustomDomaine(this);
  CustomDomaineQuinzaine->setObjectName("CustomDomaineQuinzaine");
  CustomDomaineQuinzaine->SetModeEdition(meFrequence);
  CustomDomaineQuinzaine->SetOptions(Ocd_Nombres | Ocd_Rect3d);
  CustomDomaineQuinzaine->SetInfosMois(true);
  CustomDomaineQuinzaine->SetCellHint(true);
  CustomDomaineQuinzaine->SetValeurMinimale(1);
  CustomDomaineQuinzaine->SetValeurMaximale(52);
  CustomDomaineQuinzaine->SurAccederValeurCellule = [this](QWidget*, int n) {
    return fasQ(ModelePage->ValeurSemaine(n));
  };
  CustomDomaineQuinzaine->SurAccederCouleurPeriode = [this](QWidget*, int n) {
    // A negative value means that the model has no colour for the week; it must not be converted
    // to a TColor.
    const std::int32_t c = ModelePage->CouleurSemaine(n);
    return c < 0 ? CustomDomaineQuinzaine->CouleurFond() : static_cast<TColor>(c);
  };
  CustomDomaineQuinzaine->SurAccederNomPeriode = [this](QWidget*, int n) {
    return fasQ(ModelePage->NomPeriodeSemaine(n));
  };
  CustomDomaineQuinzaine->SurAccederInfoFantome = [this](QWidget*, int n) { return fasQ(ModelePage->InfoSemaine(n)); };
  CustomDomaineQuinzaine->OnDblClick = [this](QWidget*, int n) {
    if (ModelePage->DoubleClicSemaine(n, CheckBoxRepercuterQuinzaine->Checked())) ActualiserDomaine();
  };

  // The tag ties a panel to its colour: panel 21 shows CouleurFrequence(2, 1) and panel 22 shows
  // CouleurFrequence(2, 2). It is also what ChoisirCouleur receives, so the two must stay in step.
  for (const int tag : {21, 22}) {
    auto* panneau = new TPanneauCouleurQuinzaine(this, tag);
    panneau->setObjectName(tag == 21 ? "PanelCouleurQz1" : "PanelCouleurQz2");
    panneau->SetBevelOuter(bvLowered);
    panneau->SurDoubleClic = [this](int t) {
      if (ModelePage->ChoisirCouleur(t)) ActualiserDomaine();
    };
    (tag == 21 ? PanelCouleurQz1 : PanelCouleurQz2) = panneau;
  }
  LabelQz1 = fasLibelleCree(this, "LabelQz1", {});
  LabelQz2 = fasLibelleCree(this, "LabelQz2", {});
  CheckBoxRepercuterQuinzaine = new TBVSkinCheckBox(this);
  CheckBoxRepercuterQuinzaine->setObjectName("CheckBoxRepercuterQuinzaine");
  CheckBoxRepercuterQuinzaine->SetCaption(fasTexte("FicAffFrequenceRepercuterModification"));
  CheckBoxRepercuterQuinzaine->SetTransparent(true);
  ButtonReinitialiserQuinzaine = fasBoutonCree(this, "ButtonReinitialiserQuinzaine", "FicAffFrequenceReinitialiser",
                                               [this] {
                                                 if (ModelePage->ReinitialiserQuinzaines()) ActualiserDomaine();
                                               });

  // Consultation disables the controls in this list; printing and the month tabs are not in it and
  // remain usable.
  const bool actif = !m.Consultation;
  for (QWidget* w : std::initializer_list<QWidget*>{BtnModifPremiereDate, BtnModifDerniereDate, BtnChangerAnnee,
                                                    BtnCalculVacances, CheckBoxRepercuterQuinzaine,
                                                    ButtonReinitialiserQuinzaine})
    DefinirActivation(w, actif);
}

void TFicheAnneeScolaire::ActualiserAnneeScolaire() {
  TModelePageAnneeScolaire& m = *ModelePage;
  // Must come first: the captions, tabs, rows and dates copied below are read from what this call
  // computes.
  m.Actualiser();
  BtnCalculVacances->SetCaption(fasQ(TraduireOuCle(m.CleBoutonCalcul)));
  PanelAnneeScolaireEnCours->SetCaption(fasQ(m.TexteAnnee));
  LabelDateDebut->SetCaption(fasQ(m.TexteDebut));
  LabelDateFin->SetCaption(fasQ(m.TexteFin));
  QStringList titres;
  for (const std::string& t : m.TitresColonnes) titres << fasQ(t);
  GrilleSaisieQuinzaine->SetTitreColonnes(titres);
  TabSetAnneeScolaire->SetOnglets(m.Onglets, m.OngletCourant());
  ActualiserListe();
  ActualiserDomaine();
  GrilleSaisieQuinzaine->Surface()->update();
}

void TFicheAnneeScolaire::ActualiserListe() {
  // One row more than the holidays, for the titles: three holidays make four rows, and none leaves
  // the titles alone.
  ListeJoursFeries->SetRowCount(1 + static_cast<int>(ModelePage->Feries.size()));
  ListeJoursFeries->Invalidate();
}

// Copies the model as it stands without recomputing it, so the model's methods must have updated
// their data before answering true to a handler that calls this.
void TFicheAnneeScolaire::ActualiserDomaine() {
  TModelePageAnneeScolaire& m = *ModelePage;
  TCustomDomaine* d = CustomDomaineQuinzaine;
  d->SetInfosPeriodes(m.AvecBandesPeriodes);
  d->SetDomainePeriodes({});
  d->SetDomainePeriodes(m.DebutsPeriodes);
  d->SetPremierJourDate(m.Premier);
  d->SetDernierJourDate(m.Dernier);
  d->SetDomaineFeries(m.SemainesVacances);
  d->SetDomaineHachure({});
  // The week count is asked of the calendar itself, after its first and last days have been set;
  // keep that order.
  d->SetDomaineActif(TypeDomaineHebdomadaire::Intervalle(1, d->NombreSemaines()));
  d->Invalidate();
  LabelQz1->SetCaption(fasQ(m.TexteQz1));
  LabelQz2->SetCaption(fasQ(m.TexteQz2));
  // Without the base's information the two panels keep the colours they had.
  if (const TypeInfosBase* infos = InfosBases(Application, -1)) {
    PanelCouleurQz1->SetColor(static_cast<TColor>(CouleurFrequence(*infos, 2, 1)));
    PanelCouleurQz2->SetColor(static_cast<TColor>(CouleurFrequence(*infos, 2, 2)));
  }
}

void TFicheAnneeScolaire::DessinerJour(QPainter& p, int c, int r, const TRect& rect) {
  const TModelePageAnneeScolaire& m = *ModelePage;
  const int i = IndiceCase(c, r);
  const TAspectJourAnnee aspect = m.Aspect(i);
  // Defaults for a working day: the grid's background and black text. A day outside the year
  // changes only the text, a holiday or a non-working day only the background.
  TColor fond = GrilleSaisieQuinzaine->GrilleColor(), texte = 0;
  switch (aspect) {
    case TAspectJourAnnee::HorsAnnee: texte = CouleurJourHorsAnnee; break;
    case TAspectJourAnnee::Ferie: fond = CouleurJourFerieAnnee; break;
    case TAspectJourAnnee::NonOuvre: fond = CouleurJourNonOuvreAnnee; break;
    case TAspectJourAnnee::Ouvre: break;
  }
  p.fillRect(VersQRect(rect), VersQColor(fond));
  p.setPen(VersQColor(texte));
  p.setFont(PoliceKit("Arial", fasGrandesPolices() ? 8 : 6));
  const QRect q = VersQRect(rect);
  // The bottom half takes what the division leaves, so no pixel is lost: a cell 25 high gives 12
  // for the day and 13 for the month.
  const QRect haut(q.left(), q.top(), q.width(), q.height() / 2), bas(q.left(), q.top() + q.height() / 2, q.width(),
                                                                      q.height() - q.height() / 2);
  p.drawText(haut, Qt::AlignCenter, fasQ(m.TexteJour(i)));
  p.drawText(bas, Qt::AlignCenter, fasQ(m.TexteMois(i)));
}

// Turns a range of cells into whole rows of seven: cells 5 to 9 repaint rows 0 and 1, that is 14
// cells. A first cell after the last means that nothing has changed.
void TFicheAnneeScolaire::RepeindreCases(int de, int a) {
  if (de > a) return;
  // The rows concerned.
  for (int r = de / 7; r <= a / 7; ++r)
    GrilleSaisieQuinzaine->InvaliderCases(TBlocGrille{0, r, 6, r});
}

void TFicheAnneeScolaire::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheAnneeScolaire::Disposer() {
  // A resize can arrive before Construire has created the controls; there is nothing to place
  // then.
  if (PanelTitreAnneeScolaire == nullptr) return;
  const int w = width(), h = height();
  PanelTitreAnneeScolaire->setGeometry(0, 0, w, fasTitre);
  int y = fasTitre + fasMarge;
  PanelAnneeScolaireEnCours->setGeometry(fasMarge, y, fasLargeurAnnee, fasHautAnnee);
  // The labels and the two date buttons are children of this panel, so their positions are
  // relative to it and not to the page.
  const QRect zone = PanelAnneeScolaireEnCours->contentsRect();
  const int x0 = zone.left() + 4, y0 = zone.top() + 4;
  LabelDebutAnneeScolaire->setGeometry(x0, y0 + 3, 90, fasLibelle);
  LabelDateDebut->setGeometry(x0 + 92, y0 + 3, 80, fasLibelle);
  BtnModifPremiereDate->setGeometry(x0 + 176, y0, 130, fasBouton - 2);
  LabelFinAnneeScolaire->setGeometry(x0, y0 + 31, 90, fasLibelle);
  LabelDateFin->setGeometry(x0 + 92, y0 + 31, 80, fasLibelle);
  BtnModifDerniereDate->setGeometry(x0 + 176, y0 + 28, 130, fasBouton - 2);
  const int xb = fasMarge * 2 + fasLargeurAnnee;
  BtnChangerAnnee->setGeometry(xb, y + 6, 200, fasBouton);
  BtnCalculVacances->setGeometry(xb, y + 6 + fasBouton + 4, 200, fasBouton);
  BtnImprimerCalendrier->setGeometry(xb + 210, y + 6, 110, fasBouton);
  y += fasHautAnnee + fasMarge;
  // The bottom: the fortnights.
  const int hautQuinzaines = fasTitre + fasHauteurDomaine + 2 * fasBouton + 3 * fasMarge;
  // The fortnights hold to the bottom and the middle takes the rest. At 500 high, y is 122 and the
  // block needs 162, so it starts at max(242, 338) = 338. At 300 high it starts at 242: the grid
  // keeps its room and the block runs past the bottom edge.
  const int yQuinzaines = std::max(y + 120, h - hautQuinzaines);
  // The holiday list against the right edge, the month grid taking the rest minus 8 pixels.
  const int largeurListe = std::max(60, ListeJoursFeries->LargeurNecessaire() - 6);
  const int xListe = w - fasMarge - largeurListe;
  ListeJoursFeries->setGeometry(xListe, y, largeurListe, yQuinzaines - fasMarge - y);
  // On a page 744 wide with a list of 140, the list starts at 744 - 8 - 140 = 596 and the grid
  // gets 596 - 8 - 8 = 580. The lower bound keeps the width positive on a narrow page.
  const int largeurGrille = std::max(70, xListe - 8 - fasMarge);
  TabSetAnneeScolaire->setGeometry(fasMarge, y, largeurGrille, fasOnglets);
  GrilleSaisieQuinzaine->setGeometry(fasMarge, y + fasOnglets, largeurGrille, yQuinzaines - fasMarge - y - fasOnglets);
  PanelCheckBoxQuinzaine->setGeometry(0, yQuinzaines, w, fasTitre);
  int yd = yQuinzaines + fasTitre + 4;
  // Without the period bands the calendar is 12 pixels lower in height, 54 instead of 66, and the
  // row beneath moves up with it through yd.
  const int hd = fasHauteurDomaine - (ModelePage->AvecBandesPeriodes ? 0 : 12);
  CustomDomaineQuinzaine->setGeometry(fasMarge, yd, w - 2 * fasMarge, hd);
  yd += hd + 4;
  for (auto [panneau, libelle, x] : {std::tuple{PanelCouleurQz1, LabelQz1, fasMarge},
                                     std::tuple{PanelCouleurQz2, LabelQz2, fasMarge + 180}}) {
    panneau->setGeometry(x, yd + 2, 16, 16);
    libelle->setGeometry(x + 20, yd + 2, 180 - 20 - 4, fasLibelle);
  }
  CheckBoxRepercuterQuinzaine->setGeometry(fasMarge + 370, yd + 2, 220, fasLibelle);
  ButtonReinitialiserQuinzaine->setGeometry(w - fasMarge - 150, yd, 150, fasBouton);
}

// --- What the page opens ---------------------------------------------------------------------

int TFicheAnneeScolaire::ChoisirDate(TypeChangementDate& demande, bool premiere) {
  const TBVbsSkinButton* b = premiere ? BtnModifPremiereDate : BtnModifDerniereDate;
  // The dialog opens under the button that was pressed, at its bottom left corner in screen
  // coordinates. The namespace is spelled out because the member of the same name hides the
  // function.
  return brevanor::ChoisirDate(b->mapToGlobal(QPoint(0, b->height())), demande);
}

bool TFicheAnneeScolaire::ProposerEnregistrement() {
  const TDialoguesAnneeScolaire& d = DialoguesAnneeScolaire(Application);
  // With no dialog installed the answer is yes, and the operation goes on without asking.
  return !d.ProposerEnregistrement || d.ProposerEnregistrement();
}

int TFicheAnneeScolaire::ChoisirChangementAnneeScolaire(TypeChangementAnneeScolaire& changement) {
  const TDialoguesAnneeScolaire& d = DialoguesAnneeScolaire(Application);
  // Without an installed dialog the user gets a message, the caller gets 2, and the change is left
  // as it was received.
  if (d.ChangementAnnee) return d.ChangementAnnee(changement);
  (void)AfficherMessageDonnees(&Application,
                               TraduireOuCle("FicParametreEtablissementAnneeScolaireChangementIndisponible"));
  return 2;
}

bool TFicheAnneeScolaire::ChoisirDatesAcademie() { return brevanor::ChoisirDatesAcademie(Application); }

bool TFicheAnneeScolaire::AnneeAcademieDisponible() { return brevanor::AnneeAcademieDisponible(Application); }

bool TFicheAnneeScolaire::ChoisirCouleur(std::int32_t& couleur) {
  TBVbsSkinColorDialog dialogue;
  dialogue.Color = static_cast<TColor>(couleur);
  // The colour passed in is the one proposed first; it is overwritten only if the dialog is
  // accepted.
  if (!dialogue.Executer(nullptr)) return false;
  couleur = static_cast<std::int32_t>(dialogue.Color);
  return true;
}

void TFicheAnneeScolaire::ImprimerCalendrier() {
  const TDialoguesAnneeScolaire& d = DialoguesAnneeScolaire(Application);
  if (d.ImprimerCalendrier) return d.ImprimerCalendrier();
  (void)AfficherMessageDonnees(&Application,
                               TraduireOuCle("FicParametreEtablissementAnneeScolaireImpressionIndisponible"));
}

void TFicheAnneeScolaire::SignalerModification() {
  // Does nothing when the running application is of another type or has no global form.
  if (auto* a = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante()))
    if (TFicheGlobale* g = a->FicheGlobale()) g->SignalerModification();
}

void TFicheAnneeScolaire::ActualiserFicheAffichageCourante() {
  // The display state is consulted only once the kit has a context, as in fasGrandesPolices.
  if (!ContexteKit()) return;
  if (TGroupesDeTravailApp* groupes = EtatAffichages().Groupes)
    if (TFormAffichageZOK* fiche = groupes->FicheAffichageCourante()) fiche->RafraichirGrilles();
}

void TFicheAnneeScolaire::ActualiserAffichages() {
  if (Fenetre != nullptr) Fenetre->ActualiserAffichages(1, 1, 1, 1);
}

void TFicheAnneeScolaire::RafraichirFenetreParametres() {
  // Searched from the top-level window: a page hosted in another window finds no categories to
  // refresh and does nothing.
  if (auto* f = dynamic_cast<TFicheParametresPrincipale*>(window())) f->RafraichirCategories();
}

}  // namespace brevanor
