/*
 * Prints a planning whose bands are weeks, from one dialog that hosts the timetable print frames
 * and moves some of their panels into its own tabs. The registered maker builds the report, its
 * targets and the environment; Creer makes the window, Dessiner lays out its controls, and the
 * first show runs Afficher, which binds the frames to the report's options and fills them. User
 * choices go to Modele first and come back to the controls from it, with enCours_ raised while the
 * code itself sets them. Lancer runs the preview or the print through Modele, and closing writes
 * the options back.
 */
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/lists/ArbreOptions.h"
#include "print/outputs/FicheImpressionPlanningParSemaineForme.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>
#include <QLabel>
#include <algorithm>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "core/objects/Calendrier.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/FicheImpressionPlanning.h"
#include "print/outputs/RapportListeZOK.h"
#include "netbase/NetBase.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "print/outputs/SelectionPeriodesForme.h"
#include "print/timetables/CommentaireEquipePedagogique.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

namespace {
QString fpsTraduit(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// Pixel heights of the bands stacked in Dessiner. From the top of the contents: frames at 8, weeks
// at 8 + 130 + 4 = 142, tabs at 142 + 70 + 4 = 216, buttons at 216 + 380 + 6 = 602, which leaves
// 68 of the 670 for them. Raising one height pushes down what follows, so the total has to grow
// with it.
constexpr int fpsLargeur = 767, fpsHauteur = 670, fpsHauteurHaut = 130, fpsHauteurSemaines = 70, fpsHauteurPages = 380;

TBVSkinGroupBox* fpsGroupe(QWidget* parent, const std::string& cle, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setFont(PoliceKit("Arial", 8));
  g->SetCaption(" " + fpsTraduit(cle) + " ");
  g->setGeometry(x, y, l, h);
  return g;
}

// A widget of the options frame moved into another tab.
void fpsDeplacer(QWidget* w, QWidget* parent, int x, int y, int l = 0, int h = 0) {
  if (w == nullptr) return;
  // Qt hides a widget whose parent changes, so without the show() below the panel would stay
  // invisible in its new tab. A width or height of 0 keeps the present one.
  w->setParent(parent);
  w->setGeometry(x, y, l > 0 ? l : w->width(), h > 0 ? h : w->height());
  w->show();
}

// Keeps a moved panel where this dialog put it when the frame that made it places it again.
class fpsGeometrieFixe : public QObject {
 public:
  // The filter is a child of the widget it watches, so Qt frees it with that widget and the
  // callers can drop the pointer that new returns.
  fpsGeometrieFixe(QWidget* w, QRect r) : QObject(w), w_(w), r_(r) {
    w->setGeometry(r);
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // setGeometry sends new move and resize events that come back here; the comparison with r_
    // ends that loop, since the second pass finds the geometry already right. The answer is false
    // so that the widget still handles its own event.
    if (o == w_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && w_->geometry() != r_)
      w_->setGeometry(r_);
    return false;
  }

 private:
  QWidget* w_;
  QRect r_;
};

// The check boxes of a group shown in two columns, in the order they stand.
void fpsDeuxColonnes(QWidget* groupe, int premiere, int seconde) {
  std::vector<QWidget*> cases;
  // isHidden tells whether the box itself was hidden, whereas isVisible would be false for all of
  // them as long as the dialog is not yet on screen, which is the case when Afficher calls this.
  for (QWidget* c : groupe->findChildren<TBVSkinCheckBox*>(Qt::FindDirectChildrenOnly))
    if (!c->isHidden()) cases.push_back(c);
  // The order comes from the present heights, so this must run before the boxes are moved; boxes
  // at the same height keep their order as children.
  std::ranges::stable_sort(cases, [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  // Even positions go left, odd ones right, 22 pixels per row. With columns of 160 and 196: box 0
  // at (8, 20) 152 wide, box 1 at (168, 20) 188 wide, box 2 at (8, 42).
  for (std::size_t i = 0; i < cases.size(); ++i)
    cases[i]->setGeometry(i % 2 == 0 ? 8 : 8 + premiere, 20 + static_cast<int>(i / 2) * 22,
                          (i % 2 == 0 ? premiere : seconde) - 8, cases[i]->height());
}
}  // namespace

TFicheImpressionPlanningParSemaine::TFicheImpressionPlanningParSemaine(TModeleFichePlanningParSemaine modele,
                                                                       TEnvironnementPlanningParSemaine environnement,
                                                                       QWidget* owner)
    : TBVSkinFormImpression(owner), Modele(std::move(modele)), Environnement(std::move(environnement)) {
  // Reads the members, not the parameters, which were moved from just above. Without sources no
  // refusal text is worked out.
  if (Environnement.Sources != nullptr) MessageImpressionImpossible = Modele.Emploi.TexteRefus(*Environnement.Sources);
}

// Qt would delete these child widgets in the base class destructor, which runs after the members
// are gone, including Environnement and the Possessions that can own the report and targets.
// Deleting them by hand here keeps the frames from outliving what they point to. The report then
// lets go of its target while both still exist.
TFicheImpressionPlanningParSemaine::~TFicheImpressionPlanningParSemaine() {
  // The frames hold the report's options and the targets: they go first.
  delete Pages;
  delete ChoixDonnees;
  delete Cible;
  Pages = nullptr, ChoixDonnees = nullptr, Cible = nullptr;
  if (Environnement.Rapport != nullptr) Environnement.Rapport->SetCible(nullptr, 0);
}

std::unique_ptr<TFicheImpressionPlanningParSemaine> TFicheImpressionPlanningParSemaine::Creer(
    TModeleFichePlanningParSemaine modele, TEnvironnementPlanningParSemaine environnement) {
  // The design function is registered under the class name before the window is created, so that
  // it can be found then; repeating it on each call just names the same function again. The caller
  // owns the window, whose controls stay unfilled until Afficher.
  EnregistrerConstructeurFenetreArrondie("TFicheImpressionPlanningParSemaine", &TFicheImpressionPlanningParSemaine::Concevoir);
  return std::unique_ptr<TFicheImpressionPlanningParSemaine>(
      CreerFenetreArrondie<TFicheImpressionPlanningParSemaine>(std::move(modele), std::move(environnement)));
}

void TFicheImpressionPlanningParSemaine::Concevoir(TBVCustomFormArrondie* fenetre) {
  if (auto* f = dynamic_cast<TFicheImpressionPlanningParSemaine*>(fenetre)) f->Dessiner();
}

// Places everything from contentsRect, so the window's frame is left free. The handlers set at the
// end can fire as soon as a control changes, which is why those that write to Modele test enCours_
// first.
void TFicheImpressionPlanningParSemaine::Dessiner() {
  resize(fpsLargeur, fpsHauteur);
  QWidget* corps = this;
  const int x0 = contentsRect().left(), y0 = contentsRect().top();
  // ---- The weeks
  const int ys = y0 + 8 + fpsHauteurHaut + 4;
  GroupeSemaines = fpsGroupe(corps, "FicImpressionEmploiDefinitionPeriode", x0 + 8, ys, fpsLargeur - 16, fpsHauteurSemaines);
  DomaineImpression = new TObjetDomaine(GroupeSemaines);
  DomaineImpression->SetOptionDomaine(OdSansBouton);
  DomaineImpression->SetNombreDomaines(1);
  DomaineImpression->SetSemainesCalendaires(true);
  DomaineImpression->SetCellHint(true);
  QFont nombres = PoliceKit("Arial", 8);
  nombres.setBold(true);
  DomaineImpression->SetFontNombres(nombres);
  DomaineImpression->setGeometry(8, 16, 560, 48);
  LabelPeriodes = TexteCadreImpression(GroupeSemaines, fpsTraduit("FicImpressionEmploiPeriodes") + " :", 576, 18, 120);
  BtnPeriode = new TBVbsSkinButton(GroupeSemaines);
  BtnPeriode->SetCaption("...");
  BtnPeriode->setToolTip("Sélection des périodes sur lesquelles vous souhaitez imprimer");
  BtnPeriode->setGeometry(700, 16, 40, 22);
  LabelSelPeriode = TexteCadreImpression(GroupeSemaines, {}, 576, 44, 164);
  // ---- The frames and tabs
  CreerCadres(corps, QRect(x0 + 8, y0 + 8, 236, fpsHauteurHaut),
              QRect(x0 + 248, y0 + 8, fpsLargeur - 256, fpsHauteurHaut),
              QRect(x0 + 8, ys + fpsHauteurSemaines + 4, fpsLargeur - 16, fpsHauteurPages));
  // The weeks per grid, the weeks without course and the maximised bands, with the preview.
  GroupeTranches = fpsGroupe(OngletDisposition, "WinConstSemaines", 4, 158, 360, 96);
  LabelNombreSemaines =
      TexteCadreImpression(GroupeTranches, fpsTraduit("FicImpressionPlanningParSemaineNombreSemaineParPage") + " :", 8, 20, 280);
  ComboBoxNombreGrilleParPage = new TBVbsSkinComboBox(GroupeTranches);
  ComboBoxNombreGrilleParPage->setGeometry(292, 18, 56, 21);
  for (const std::string& n : TModeleFichePlanningParSemaine::ElementsSemainesParGrille())
    ComboBoxNombreGrilleParPage->addItem(QString::fromStdString(n));
  CheckBoxSemaineSansCours = CaseCadreImpression<TBVSkinCheckBox>(
      GroupeTranches, fpsTraduit("FicImpressionPlanningParSemaineIgnorerSemainesSansCours"), 8, 46, 344);
  // Made without a caption: MontrerTranches gives it one, as the text depends on the model's
  // state.
  CheckBoxMaximiserTranche = CaseCadreImpression<TBVSkinCheckBox>(GroupeTranches, {}, 8, 70, 344);
  // Starts at x 648, just right of the layout frame, which Afficher places at x 4 with a width of
  // 640 and so ends at 644.
  Visualisation = new TBVSkinImpressionPrevi(OngletDisposition);
  Visualisation->SetTypeDessin(TTypeDessin::Planning);
  Visualisation->setGeometry(648, 4, 96, 150);
  // ---- The buttons
  CreerBoutons(corps, ys + fpsHauteurSemaines + 4 + fpsHauteurPages + 6, fpsLargeur, 120,
               [this](bool apercu) { ProtegerGestionnaire([this, apercu] { (void)Lancer(apercu); }); });
  BtnPeriode->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { ChoisirPeriodes(); }); };
  // ChoisirSemaines sets the selection of this same domain again; the test on enCours_ keeps that
  // from coming back here as a new user choice. Domains are counted from 1 and there is a single
  // one.
  DomaineImpression->SurPostModificationDomaine = [this](QWidget*, int) {
    if (enCours_) return;
    if (TCustomDomaine* d = DomaineImpression->GetDomaine(1)) ChoisirSemaines(d->DomaineSelection());
  };
  // Connected after the list was filled: adding the first item to an empty combo box moves its
  // index from -1 to 0, which would otherwise reach the model as a choice of one week.
  QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (enCours_ || i < 0) return;
    // Index 0 stands for one week per grid, index 3 for four; MontrerTranches does the reverse.
    // The index -1, no choice, was turned away above.
    Modele.ChoisirSemainesParGrille(i + 1);
    MontrerTranches();
  });
  CheckBoxSemaineSansCours->OnClick = [this](QWidget*) {
    if (!enCours_) Modele.CocherSemainesSansCours(CheckBoxSemaineSansCours->Checked());
  };
  CheckBoxMaximiserTranche->OnClick = [this](QWidget*) {
    if (!enCours_) Modele.CocherMaximiserTranche(CheckBoxMaximiserTranche->Checked());
  };
}

// Fills the dialog in an order that matters: defaults, then the saved values, then what the
// display imposes, then the frames that read these options, then the moved panels, and last the
// weeks and the preview. A step moved earlier can be overwritten by a later one.
void TFicheImpressionPlanningParSemaine::Afficher() {
  TEnvironnementPlanningParSemaine& e = Environnement;
  // If one of these five is missing, nothing is filled and affiche_ stays false, so Lancer answers
  // Echec and Enregistrer writes nothing. Once it is true, later shows leave the user's choices
  // alone.
  if (affiche_ || e.Rapport == nullptr || e.Imprimable == nullptr || e.Cibles == nullptr || e.Sources == nullptr ||
      e.SourceCadres == nullptr)
    return;
  affiche_ = true;
  TRapport& rapport = *e.Rapport;
  TOptionsImprimableEmploi& options = e.Imprimable->GetOptionsEmploi();
  // The model works on the options frame's rules, the ones its controls edit.
  Modele.LierCadre(&Options->Modele);
  LierOptions(rapport, options, [this] { MontrerApercu(); });
  TCadreOptionsEmploi& m = Options->Modele;
  // A period of 0 in the environment means none was given, and the options' own is taken: 0 with
  // an option of 3 gives 3, while 2 with an option of 3 gives 2.
  Modele.OptionsCreation(Modele.Emploi.Semaines, e.Periode != 0 ? e.Periode : options.Periode);
  // Must come before the property bag is read below, or the defaults would replace the saved
  // values.
  Modele.ValeursParDefaut();
  PreparerEnTeteEmail(*e.Cibles, Modele.Emploi);
  if (Proprietes != nullptr) LirePartiesFicheEmploi(*Proprietes, {rapport, *e.Cibles, Modele.Emploi, *EnTeteEmail});
  // A saved target this dialog was not given (the e-mail one without a sender): the printer.
  if (e.Cibles->GetCible(Modele.Emploi.Cible) == nullptr) Modele.Emploi.Cible = CibleGrilleImprimante;
  // The weeks are the display's, whatever was saved.
  options.Semaines = Modele.Emploi.Semaines;
  // Set after the bag was read, so that saved options from elsewhere cannot turn off the layout by
  // weeks that this dialog is built on.
  options.ParSemaine = options.SemainesEnTranches = true;
  EnTeteEmail->Initialiser();
  Cible->Initialiser(*e.Cibles, [this] { CibleChangee(); }, [this] { Page->AppliquerMargesCible(); });
  Cible->SetCible(Modele.Emploi.Cible);
  Page->Initialiser(rapport, Visualisation, false, [this] { MontrerApercu(); });
  Cible->Modele.SurChangementImprimante = [this] { Page->MargesMinimales(); };
  Disposition->Initialiser(rapport.Options(), options, *e.SourceCadres, Visualisation, [this] { MontrerApercu(); });
  Disposition->setGeometry(4, 4, 640, 150);
  Disposition->CompacterPlages();
  Contenu->Initialiser(options, options.Rendu(), static_cast<std::uint8_t>(Modele.Emploi.DrapeauxContenu()), [this] {
    Options->ActualiserComposantes();
  });
  Contenu->setGeometry(4, 4, 378, 330);
  Presentation->Initialiser(rapport, *e.SourceCadres, Visualisation,
                            [this] { Options->AppliquerLibellesHoraires(Presentation, Disposition); });
  Presentation->setGeometry(4, 4, 740, 360);
  Disposition->RemplirHoraires();
  Page->setGeometry(4, 4, 740, 360);
  // The saved data choice goes into the frame's model before the frame starts; Enregistrer copies
  // it the other way.
  ChoixDonnees->Modele.Choix = Modele.Emploi.ChoixDonnees;
  ChoixDonnees->Initialiser(*e.Sources, Modele.Emploi.Genre, false, nullptr, [this] { Options->Modele.AppliquerFiltreCours(); });
  ChoixDonnees->ActualiserNombres();
  // The options frame: the timetable dialog's title, courses, information and footnotes; the
  // footer and useful hours and the footnotes in the layout tab; no arrangement nor periods.
  m.GenreImp = Modele.Emploi.GenreImp();
  // Never below 1, even with an empty period list: 0 periods give 1, 3 give 3. Both this and
  // GenreImp are set before Options->Initialiser so that it starts from them.
  m.NombrePeriodes = static_cast<std::uint32_t>(std::max<std::size_t>(1, Modele.Emploi.Periodes.size()));
  Options->Initialiser();
  // The content tab: the title, the courses printed and the information tree on the left, the
  // course contents and the grid marks on the right; the layout tab: the weeks, the footnotes,
  // the grid footer and the useful hours. The rest of the options frame is not this dialog's.
  const bool classes = Modele.Emploi.GenreImp() == GenreImpClasse;
  // The two heights go together so that the left column stays within the tab. For classes the
  // courses take 110 and the information group runs from 162 + 110 = 272 to 272 + 78 = 350, level
  // with the grid marks (218 + 132). Otherwise it runs from 206 to 306.
  const int hauteurCours = classes ? 110 : 44;
  fpsDeplacer(Options->GroupBoxTitre, OngletContenu, 4, 4, 370, 150);
  fpsDeplacer(Options->GroupBoxCoursAImprimer, OngletContenu, 4, 158, 370, hauteurCours);
  const int hauteurInfos = classes ? 78 : 100;
  fpsDeplacer(Options->GroupBoxInfosComplementaires, OngletContenu, 4, 162 + hauteurCours);
  // The options frame can lay out this group and its tree again after the move; the two filters
  // put them back at the places chosen here.
  new fpsGeometrieFixe(Options->GroupBoxInfosComplementaires, QRect(4, 162 + hauteurCours, 370, hauteurInfos));
  new fpsGeometrieFixe(Options->TreeControlInfosComplementaires, QRect(8, 18, 354, hauteurInfos - 26));
  fpsDeplacer(Contenu->GroupeArbre, OngletContenu, 380, 4, 364, 210);
  if (Contenu->TreeControlRenduCours != nullptr) Contenu->TreeControlRenduCours->setGeometry(8, 18, 348, 184);
  fpsDeplacer(Contenu->GroupeMarques, OngletContenu, 380, 218, 364, 132);
  fpsDeuxColonnes(Contenu->GroupeMarques, 160, 196);
  fpsDeplacer(Options->GroupBoxRenvois, OngletDisposition, 370, 158, 374, 110);
  fpsDeplacer(Options->PanneauPlages, OngletDisposition, 4, 258);
  // The moved panels now belong to the tabs, so hiding the two frames leaves them on show. The
  // frames themselves must stay alive, as their models still drive those panels.
  Options->hide();
  Contenu->hide();
  Modele.AfficherOptions();
  // No per-block footnotes nor priority group here: the grid marks hold the priorities.
  m.RenvoisParBloc.Visible = false;
  m.GroupePrioriteVisible = false;
  Options->Montrer();
  Contenu->RemplirArbre();
  Cible->AfficherCible();
  CibleChangee();
  Options->AppliquerLibellesHoraires(Presentation, Disposition);
  // The bands of this planning are weeks, so the captions that would speak of resources or days
  // are replaced by the weeks' own wording.
  Disposition->SetLibelleRessources(TraduireOuCle("WinConstSemaines"));
  Presentation->SetLibelleCadreJours(TraduireOuCle("FicImpressionPlanningParSemaineEncadrerSemaines"));
  // The weeks' selector and the period choice shown only with two periods or more.
  enCours_ = true;
  DomaineImpression->SetPremierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", e.PremierJour)));
  DomaineImpression->SetDernierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", e.DernierJour)));
  DomaineImpression->SetAvecCouleursParametrables(true);
  if (TCustomDomaine* d = DomaineImpression->GetDomaine(1)) {
    // enCours_ was raised just above: setting the selection below may otherwise return through
    // SurPostModificationDomaine and be taken for a change by the user. The active weeks are the
    // year's, the selection the weeks to print.
    d->SetDomaineActif(Modele.Emploi.SemainesAnnee);
    d->SurCouleurCelluleActive = [this](QWidget*, int semaine) -> TColor {
      return CouleurSemaine(Environnement.Quinzaines, semaine);
    };
    // The captured d is the very object that holds this callback, so it is valid whenever the
    // callback runs.
    d->SurCouleurCelluleInerte = [this, d](QWidget*, int semaine) -> TColor {
      return CouleurSemaineInerte(Environnement.Quinzaines, d->DomaineActif(), semaine);
    };
    d->SetDomaineSelection(Modele.Emploi.Semaines);
    // DebutSemaine is an optional function; calling an empty one would throw, so the hint is set
    // up when there is one.
    if (e.DebutSemaine)
      d->SurAccederInfoFantome = [this](QWidget*, int semaine) {
        return QString::fromStdString(Environnement.DebutSemaine(semaine));
      };
  }
  const bool periodes = Modele.Emploi.ChoixPeriodesVisible();
  LabelPeriodes->setVisible(periodes);
  BtnPeriode->setVisible(periodes);
  LabelSelPeriode->setVisible(periodes);
  // With the period label and button hidden, the selector spreads over their place: from 560 to
  // 620 wide, past the x 576 where they began.
  if (!periodes) DomaineImpression->resize(DomaineImpression->width() + 60, DomaineImpression->height());
  enCours_ = false;
  MontrerSemaines();
  MontrerTranches();
  // The saved tab number may not fit the present tabs: with four pages, 7 becomes 3 and -1 becomes
  // 0. There must be at least one page, since std::clamp needs its upper bound not to be below its
  // lower one.
  Pages->SetActivePage(Pages->Page(std::clamp(Modele.Emploi.NumeroOnglet, 0, Pages->PageCount() - 1)));
  BoutonImprimer->setFocus();
}

// Both texts are computed from the model, so this has to follow a change of weeks there.
void TFicheImpressionPlanningParSemaine::MontrerSemaines() {
  SetCaption(QString::fromStdString(Modele.TitreFenetre()));
  LabelSelPeriode->setText(QString::fromStdString(Modele.LibelleSemaines()));
}

// Raises enCours_ because setCurrentIndex fires the combo box's handler, which calls this method
// again. It ends by setting the flag to false, not to its former value, so it must not be called
// from within another guarded stretch; Afficher lowers the flag first. The preview is redrawn
// last, from the settled model.
void TFicheImpressionPlanningParSemaine::MontrerTranches() {
  enCours_ = true;
  ComboBoxNombreGrilleParPage->setCurrentIndex(Modele.SemainesParGrille - 1);
  CheckBoxSemaineSansCours->SetCoche(Modele.SemainesSansCours.Coche);
  CheckBoxMaximiserTranche->SetCaption(fpsTraduit(Modele.CleMaximiserTranche()));
  CheckBoxMaximiserTranche->SetCoche(Modele.MaximiserTranche.Coche);
  CheckBoxMaximiserTranche->setEnabled(Modele.MaximiserTranche.Actif);
  enCours_ = false;
  MontrerApercu();
}

void TFicheImpressionPlanningParSemaine::MontrerApercu() {
  if (Visualisation == nullptr || Environnement.Rapport == nullptr || Environnement.Imprimable == nullptr) return;
  const TRapport& r = *Environnement.Rapport;
  MontrerApercuFicheEmploi(*Visualisation, r, Environnement.Imprimable->GetOptionsEmploi());
  // These calls come after the common timetable drawing so that they have the last word: the bands
  // are weeks, so the weeks per grid are given as the number of resources.
  Visualisation->SetNombreRessources(Modele.SemainesParGrille);
  Visualisation->SetItems1(Modele.LibellesTranchesApercu());
  // A footer that is switched on but has no lines is not drawn.
  Visualisation->SetPiedDePage(r.Options().AvecPied && !r.Options().LignesPied.empty());
  Visualisation->SetAfficheLaDate(r.Options().EnteteDate);
}

// Common end of both ways of choosing weeks, the selector and the period choice. The model comes
// first, then the selector under the guard, then the texts that read the model. When the selector
// itself is the source, its selection is simply set again to the same weeks.
void TFicheImpressionPlanningParSemaine::ChoisirSemaines(const TypeDomaineHebdomadaire& semaines) {
  Modele.ModifierSemaines(semaines);
  enCours_ = true;
  if (TCustomDomaine* d = DomaineImpression->GetDomaine(1)) d->SetDomaineSelection(semaines);
  enCours_ = false;
  MontrerSemaines();
}

void TFicheImpressionPlanningParSemaine::ChoisirPeriodes() {
  TModeleSelectionPeriodes periodes(Modele.Emploi.Periodes, Modele.Emploi.SemainesAnnee, Modele.Emploi.Semaines);
  // A period chooser given by the environment takes the place of the built-in window. On a refusal
  // the weeks stay as they were, since the result is read when ok is true.
  const bool ok = Environnement.ChoisirPeriodes
                      ? Environnement.ChoisirPeriodes(periodes)
                      : ExecuterSelectionPeriodes(periodes, Environnement.PremierJour, Environnement.DernierJour, this);
  if (ok) ChoisirSemaines(periodes.Semaines());
}

// Carries the target frame's choice to the model, the report, the margins, the print button's
// caption and the e-mail tab. Afficher also calls it once directly, so that all of them agree
// before the user touches anything.
void TFicheImpressionPlanningParSemaine::CibleChangee() {
  Modele.Emploi.Cible = Cible->Modele.Cible;
  if (Environnement.Rapport != nullptr) Environnement.Rapport->SetCible(Cible->Modele.CibleCourante(), Modele.Emploi.Cible);
  Page->AppliquerMargesCible();
  BoutonImprimer->SetCaption(fpsTraduit(TModeleFicheImpressionEmploi::CleBoutonImprimer(Modele.Emploi.Cible)));
  // The tab needs both the e-mail target and header options to edit; with another target, or
  // without options, it is taken away.
  OngletEmail->SetTabVisible(Modele.Emploi.Cible == CibleGrilleEmail && EnTeteEmail->Modele.Options() != nullptr);
}

TIssueRunFicheEmploi TFicheImpressionPlanningParSemaine::Lancer(bool apercu) {
  // Before Afficher has succeeded, the report and the other pieces used below may be null.
  if (!affiche_) return TIssueRunFicheEmploi::Echec;
  TActionsRunFicheEmploi a =
      ActionsRunFicheEmploi(this, Environnement, Modele.Emploi.Genre, *ChoixDonnees, *Cible, apercu, Environnement.Services);
  a.ChoisirDestinataires = [this] {
    return ChoisirDestinatairesFicheEmploi(this, Environnement, Modele.Emploi, ChoixDonnees->Modele.Choix, *Cible,
                                           Environnement.Imprimable->GetOptionsEmploi().FiltreCours);
  };
  TIssueRunFicheEmploi issue;
  {
    // The inner block makes fin end before close() is reached, and also if Modele.Lancer throws,
    // so its closing work does not run after the window has been closed.
    TFinPatienceFicheEmploi fin{*Environnement.Rapport, Environnement.Services};
    issue = Modele.Lancer(apercu, a);
  }
  // Any other issue leaves the dialog open with its choices, so that the user can try again.
  if (issue == TIssueRunFicheEmploi::Reussi) close();
  return issue;
}

void TFicheImpressionPlanningParSemaine::Enregistrer() {
  if (!affiche_) return;
  // The tab and the data choice live in the controls until now; they must be copied into the model
  // before it is saved. Without a property bag the model still records its options, but nothing
  // goes into a bag.
  Modele.Emploi.NumeroOnglet = Pages->TabIndex();
  Modele.Emploi.ChoixDonnees = ChoixDonnees->Modele.Choix;
  Modele.EnregistrerOptions();
  if (Proprietes != nullptr)
    EcrirePartiesFicheEmploi(*Proprietes, {*Environnement.Rapport, *Environnement.Cibles, Modele.Emploi, *EnTeteEmail});
}

void TFicheImpressionPlanningParSemaine::showEvent(QShowEvent* e) {
  // Filled before the base class handles the show, so that the window does not first appear with
  // empty controls.
  Afficher();
  TBVSkinFormImpression::showEvent(e);
}

void TFicheImpressionPlanningParSemaine::closeEvent(QCloseEvent* e) {
  // A window can receive several close events, for instance from Lancer and then from the user.
  // The flag goes up before the writing, so a second event does not write again.
  if (!enregistre_) enregistre_ = true, Enregistrer();
  TBVSkinFormImpression::closeEvent(e);
}

namespace {

// What the program makes for one dialog, freed with it.
struct fpsPossessions {
  // C++ destroys members in reverse order: the addresses and the frame source first, these
  // services last, after the report and the targets that were made with them.
  std::unique_ptr<TServicesRapportListeZOK> Services;
  TPossede<TRapport> Rapport;
  TListeCibleRapport Cibles;
  std::unique_ptr<TSourceCadresGrilleBase> Source;
  std::unique_ptr<TAdressesEmailEmploiBase> Adresses;
  // Runs while all the members still exist: the report drops its target, then the targets are
  // emptied, before the addresses given to the e-mail one are destroyed.
  ~fpsPossessions() {
    if (Rapport) Rapport->SetCible(nullptr, 0);
    Cibles.Vider();
  }
};

// Stands in when the program gives no resource lists. Being an object and not a null pointer, it
// lets the constructor work out the refusal text and Afficher pass its test; it lists nothing and
// answers false.
struct fpsSourcesVides : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

}  // namespace

void EnregistrerFicheImpressionPlanningParSemaine(TFabriqueFichePlanning fabrique, IEnvoiEmailEmploi* envoi) {
  constexpr const char* classe = "TFicheImpressionPlanningParSemaine";
  // Without a print context the class is taken out of the kit, so an empty maker undoes an earlier
  // registration.
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  // The maker is copied into the function, but envoi and the pointers inside the maker are not
  // owned: they must stay valid as long as the class is registered.
  EnregistrerClasseFiche(classe, [fabrique, envoi]() -> QWidget* {
    // Static because e.Sources keeps its address after this function has returned.
    static fpsSourcesVides aucune;
    TNetBase* base = fabrique.Base ? fabrique.Base() : nullptr;
    const std::uint8_t genre = fabrique.Genre ? fabrique.Genre() : 2;
    TModeleFichePlanningParSemaine m;
    // Kept when it is 3 or 6, otherwise replaced by 2: a display genre of 5 gives 2. Set before
    // the year is filled in and the resources are made, which both work from it.
    m.Emploi.Genre = genre == 3 || genre == 6 ? genre : 2;
    const TAnneeFicheEmploi annee = RemplirAnneeFicheEmploi(base, m.Emploi);
    m.Emploi.Semaines = TGlobalesAffichage::GetSemaines(base);
    // Shared with the dialog through e.Possessions below. When this function returns, the dialog's
    // hold is what keeps the report, targets and services alive.
    auto p = std::make_shared<fpsPossessions>();
    p->Services = std::make_unique<TServicesRapportListeZOK>(
        fabrique.Imprimante != nullptr ? *fabrique.Imprimante : ImprimanteZoK(),
        fabrique.Communes ? fabrique.Communes() : nullptr, fabrique.Preferences ? fabrique.Preferences() : TPreferencesImpression{});
    p->Rapport = CreerPossede<TRapportGrilleEmploi>(*fabrique.Contexte);
    TReglagesGrilleEcole reglages;
    // Both the base and its context may be null; the settings then keep their default values.
    if (base != nullptr && base->Contexte() != nullptr) reglages = ReglagesGrilleEcole(*base->Contexte());
    auto* imprimable =
        Creer<TImprimableEmploi>(*p->Rapport, CreerPossede<TRessourcesGrilles>(base, m.Emploi.GenreImp()), reglages);
    p->Adresses = std::make_unique<TAdressesEmailEmploiBase>(base);
    RemplirCiblesEmploi(m.Emploi, *p->Rapport, p->Cibles, *p->Services,
                        fabrique.Imprimante != nullptr ? *fabrique.Imprimante : ImprimanteZoK(), envoi, p->Adresses.get());
    p->Source = std::make_unique<TSourceCadresGrilleBase>(base);
    TEnvironnementPlanningParSemaine e;
    e.Rapport = p->Rapport.get();
    e.Imprimable = imprimable;
    e.Cibles = &p->Cibles;
    ISourcesRessourcesImp* sources = fabrique.Sources ? fabrique.Sources() : nullptr;
    e.Sources = sources != nullptr ? sources : &aucune;
    e.SourceCadres = p->Source.get();
    e.Periode = TGlobalesAffichage::GetPeriode(base);
    e.PremierJour = annee.PremierJour;
    e.DernierJour = annee.DernierJour;
    e.Quinzaines = annee.Quinzaines;
    // The first day is captured by value, since annee is gone once this function returns while the
    // dialog goes on asking for the starts of weeks.
    e.DebutSemaine = [debut = annee.PremierJour](int semaine) { return TMethodesCalendrier::DebutSemaineEnTexte(semaine, debut); };
    TServicesRapportListeZOK* services = p->Services.get();
    e.Services = services;
    e.Possessions = p;
    auto fiche = TFicheImpressionPlanningParSemaine::Creer(std::move(m), std::move(e));
    TFicheImpressionPlanningParSemaine* f = fiche.get();
    // The owner and the preview function need the finished window, so they are set after Creer.
    // The preview reads the target when it is called and so follows the user's last choice; it is
    // stored in f itself, which keeps the captured f valid.
    services->Proprietaire = f;
    f->Environnement.Apercu = [f, services](TRapport& r) { return services->Apercu(r, f->Modele.Emploi.Cible, {}); };
    // Ownership passes to the caller as a plain pointer, and freeing the window also lets go of
    // the Possessions.
    return fiche.release();
  });
}

}  // namespace brevanor
