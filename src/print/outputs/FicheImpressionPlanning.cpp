/*
 * Builds and runs the planning print dialog, its subject-pole variant, and the base class that
 * grid print dialogs share. The constructor creates the report with its printable, then the
 * targets, then the model, and lays out the controls last because they read the model. The first
 * show calls Ouvrir, which reads the property bag, wires the frames and copies the options into
 * the controls; closing writes them back. Handlers send a change to the model, then Montrer or
 * MontrerEtats redisplays the result, with the flags pret_ and montre_ muting callbacks during
 * setup and refresh. The free functions at the end assemble a dialog's environment and register
 * the window classes with the kit.
 */
#include "print/outputs/FicheImpressionPlanning.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionRapport.h"
#include "netbase/NetBase.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/timetables/models/FichesImpressionGrille.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/ImprimablePlanningPole.h"
#include "print/timetables/models/ModeleImpressionPlanningPole.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_PoleActivites{"FicImpressionPlanningPoleDisciplinaire_RS_PoleActivites",
                                              "Pôle d'activités"};

// No resource to list: the subject-pole planning lists its teachers itself.
struct TSourcesRessourcesVides : ISourcesRessourcesImp {
  // An empty list and two false answers let the pole planning go through the same launch call as
  // the other plannings, which wants an ISourcesRessourcesImp reference.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override { return {}; }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

QString traduitPlanning(std::string_view cle) { return TraduitCadreImpression(cle); }
// French typography puts a space before the colon, so the suffix is " :" and not ":".
QString avecDeuxPoints(std::string_view cle) { return traduitPlanning(cle) + " :"; }

}  // namespace

// The order of the body matters: the model keeps working on the report and the targets it is given
// here, and Construire reads captions, day names and label boxes from the model. The environment's
// Contexte is dereferenced without a test, so a caller must supply one; the registration below
// takes the class out when there is none. Options are not read here but at the first show, in
// Ouvrir.
TFicheImpressionPlanning::TFicheImpressionPlanning(const TEnvironnementFichePlanning& environnement, QWidget* parent)
    : TFicheImpressionGrille(parent), environnement_(environnement) {
  // The base class writes to this bag when the dialog closes, and Ouvrir reads the same one. A
  // null bag means that nothing is read or saved.
  Proprietes = environnement_.Sac;
  const TGenreFichePlanning d = GenreFichePlanning(environnement_.Genre);
  if (EstPole()) {
    // A pole planning is laid out by teacher whatever genre the environment came with, so the
    // genre is forced before the model and the frames use it. Poles is dereferenced wherever
    // EstPole() holds; the registration below supplies a stand-by object when its factory yields
    // none.
    environnement_.Genre = AffichagePlanningProfesseurs;
    MessageImpressionImpossible = RefusImpressionPlanningPole(environnement_.Base, *environnement_.Poles, environnement_.Pole);
  } else {
    // Without resource sources there is nothing to examine, so the refusal is directly the "no
    // data to print" text.
    MessageImpressionImpossible =
        environnement_.Sources != nullptr
            ? RefusImpressionPlanning(*environnement_.Sources, environnement_.Genre, environnement_.AvecSousRessources)
            : TraduitCadreImpression("WinImpressionAucuneDonneeAImprimer").toStdString();
  }
  // The report must exist before the printable, which is created inside it, and before the
  // targets, which are created for it. Both kinds of planning differ here by their printable and
  // day grids: the pole passes its poles and the teachers' planning kind, the other passes the
  // kind found for its genre.
  rapport_ = CreerPossede<TRapportGrilleZOK>(*environnement_.Contexte);
  if (EstPole())
    (void)brevanor::Creer<TImprimablePlanningPoleDisciplinaire>(
        *rapport_, CreerPossede<TJoursGrilles>(environnement_.Base, PlanningProfesseurs), *environnement_.Poles,
        environnement_.Reglages);
  else
    (void)brevanor::Creer<TImprimablePlanning>(*rapport_, CreerPossede<TJoursGrilles>(environnement_.Base, d.GenrePlanning),
                                               environnement_.Reglages);
  cibles_ = CreerCiblesFicheGrille(*rapport_, environnement_.Services);
  // The type chosen here is what makes the cast in ModelePole() valid, so this test and the ones
  // guarding that cast must stay the same.
  if (EstPole())
    modele_ = std::make_unique<TModeleImpressionPlanningPole>(*rapport_, *cibles_, environnement_.Base,
                                                              *environnement_.Poles, environnement_.Pole,
                                                              environnement_.Semaines, environnement_.Periode);
  else
    modele_ = std::make_unique<TModeleImpressionPlanning>(*rapport_, *cibles_, environnement_.Base, environnement_.Genre,
                                                          environnement_.Semaines, environnement_.Periode);
  modele_->AfficherMessage = environnement_.Contexte->AfficherMessage;
  modele_->SurApercu = [this] { MontrerApercu(); };
  source_ = std::make_unique<TSourceCadresGrilleBase>(environnement_.Base);
  Construire();
}

// The frames were initialised with references to the options and to source_, and this class's
// members are destroyed before the base destructor runs. Freeing the frames here, while modele_
// and source_ are still alive, keeps them from outliving what they refer to. The base destructor
// calls LibererCadres again, which then finds null pointers and does nothing harmful.
TFicheImpressionPlanning::~TFicheImpressionPlanning() {
  LibererCadres();
  PageControl1 = nullptr;
}

// Creates the controls at fixed positions and attaches their handlers, without showing any option
// value yet: Montrer does that once Ouvrir has read the bag. Several groups are placed at the same
// spot or hidden later, according to the kind of planning.
void TFicheImpressionPlanning::Construire() {
  resize(768, EstPole() ? 577 : 633);
  const TGenreFichePlanning& d = modele_->Description;
  if (EstPole())
    setWindowTitle(traduitPlanning(TModeleImpressionPlanningPole::CleTitreFenetre));
  else if (!d.CleTitre.empty())
    setWindowTitle(traduitPlanning(d.CleTitre));

  const TOngletsFicheGrille onglets = CreerOnglets(590);
  PageControl1 = onglets.Onglets;
  QWidget *pageSheet = onglets.Page, *contenu = onglets.Contenu, *disposition = onglets.Disposition,
          *presentation = onglets.Presentation;
  Visualisation1->SetTypeDessin(TTypeDessin::Planning);

  // ---- Page: target, page, resources
  FrameCible = new TFrameImpGrilleCible(pageSheet);
  FrameCible->setGeometry(4, 4, 528, 150);
  FramePage = new TFrameImpGrillePage(pageSheet);
  FramePage->setGeometry(4, 158, 528, 250);
  FrameChoixDonnees = new TFrameImpGrilleChoixDonnees(pageSheet);
  FrameChoixDonnees->setGeometry(4, 412, 528, 80);

  // ---- Content: the kind list, the title, the teacher labels, the courses, the content frame
  PanelSelectionGenre = new QWidget(contenu);
  PanelSelectionGenre->setGeometry(4, 4, 260, 24);
  ComboBoxChoixGenreRess = new TBVbsSkinComboBox(PanelSelectionGenre);
  ComboBoxChoixGenreRess->setGeometry(0, 0, 200, 21);
  for (const char* cle : {"WinConstProfesseurs", "WinConstClasses", "WinConstSalles"})
    ComboBoxChoixGenreRess->addItem(traduitPlanning(cle));
  // The items are added before the signal is connected. QComboBox moves its index from -1 to 0 on
  // the first insertion, which would otherwise call ChoisirGenre while the content, layout and
  // presentation frames do not exist yet.
  QObject::connect(ComboBoxChoixGenreRess, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!montre_ && i >= 0) ChoisirGenre(i);
  });

  GroupBoxTitre = GroupeCadreImpression(contenu, "FicImpressionEmploiTitre", 4, 30, 528, 62);
  (void)TexteCadreImpression(GroupBoxTitre, avecDeuxPoints("FicImpressionEmploiTitre"), 8, 16, 60);
  MemoCommentaireAccoleAuTitre =
      CreerSaisie(GroupBoxTitre, 70, 14, 450, 100, [this](const std::string& t) { modele_->SaisirCommentaire(t); });
  CheckBoxTitrePeriode = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitPlanning("FicImpressionEmploiPeriode"), 8, 40, 150);
  CheckBoxTitreDate = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitPlanning("FicImpressionEmploiDates"), 170, 40, 150);
  CheckBoxTitrePeriode->OnClick = [this](QWidget*) { modele_->CocherTitre(impTitrePeriodePlanning, CheckBoxTitrePeriode->Checked()); };
  CheckBoxTitreDate->OnClick = [this](QWidget*) { modele_->CocherTitre(impTitreDatesPlanning, CheckBoxTitreDate->Checked()); };
  // CheckBoxTitrePole stays null for the other plannings, which is why Montrer tests it before
  // use.
  if (EstPole()) {
    CheckBoxTitrePole = CaseCadreImpression<TBVSkinCheckBox>(
        GroupBoxTitre, QString::fromStdString(TexteRessource(RS_PoleActivites)), 330, 40, 190);
    CheckBoxTitrePole->OnClick = [this](QWidget*) { ModelePole().CocherTitrePole(CheckBoxTitrePole->Checked()); };
  }

  GroupBoxIdentRessources = GroupeCadreImpression(contenu, "FicImpressionPlanningIdentificationProfesseurs", 4, 96, 260, 112);
  // Left offsets that draw the boxes as a tree, a deeper offset marking a box that depends on one
  // above. It needs one entry for each element of CasesLibelles. For i = 4 the box goes to x = 48
  // and y = 16 + 18 * 4 = 88.
  const int retraits[] = {8, 8, 28, 28, 48};
  for (std::size_t i = 0; i < CasesLibelles.size(); ++i) {
    CasesLibelles[i] = CaseCadreImpression<TBVSkinCheckBox>(
        GroupBoxIdentRessources, traduitPlanning(modele_->LibellesProfesseurs[i].Cle), retraits[i],
        16 + 18 * static_cast<int>(i), 200);
    CasesLibelles[i]->OnClick = [this, i](QWidget*) {
      // Ticking one label can change which others make sense, so the enabled states are asked
      // again from the model through LibelleActif. The ticks themselves are not reloaded.
      modele_->CocherLibelle(i, CasesLibelles[i]->Checked());
      MontrerEtats();
    };
  }

  // Shown in the teacher labels' place: only one of them is ever visible.
  GroupBoxCoursAImprimer = GroupeCadreImpression(contenu, "FicImpressionEmploiCoursAImprimer", 4, 96, 528, 112);
  (void)TexteCadreImpression(GroupBoxCoursAImprimer, traduitPlanning("FicImpressionEmploiPourClasse"), 8, 16, 240);
  (void)TexteCadreImpression(GroupBoxCoursAImprimer, traduitPlanning("FicImpressionEmploiPourPartie"), 8, 60, 240);
  // Four captions for a two by two table, read row by row: i = 0 and 1 go to y = 34 under the
  // class heading, i = 2 and 3 to y = 78 under the part heading, with even indexes at x = 16 and
  // odd ones at x = 260. The first caption is repeated on purpose in the second row.
  const char* filtres[] = {"FicImpressionEmploiCoursClasse", "FicImpressionEmploiCoursPartie",
                           "FicImpressionEmploiCoursClasse", "FicImpressionEmploiCoursPartieLiee"};
  for (std::size_t i = 0; i < CasesFiltreCours.size(); ++i) {
    CasesFiltreCours[i] = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxCoursAImprimer, traduitPlanning(filtres[i]),
                                                               i % 2 == 0 ? 16 : 260, i < 2 ? 34 : 78, 240);
    // The filter is sent as a whole, not box by box, so one handler serves the four boxes and the
    // two course radio buttons.
    CasesFiltreCours[i]->OnClick = [this](QWidget*) { LireFiltreCours(); };
  }
  RadioButtonCoursAnnuel = CaseCadreImpression<TBVSkinRadioButton>(contenu, traduitPlanning("FicImpressionEmploiCoursAnnuel"), 8, 212, 200);
  RadioButtonTousLesCours = CaseCadreImpression<TBVSkinRadioButton>(contenu, traduitPlanning("FicImpressionEmploiTousLesCours"), 220, 212, 200);
  for (TBVSkinRadioButton* b : {RadioButtonCoursAnnuel, RadioButtonTousLesCours})
    b->OnClick = [this, b](QWidget*) {
      // The pair must be updated before LireFiltreCours, which reads the checked state of
      // RadioButtonCoursAnnuel back from the control.
      CocherRadiosCadreImpression({RadioButtonCoursAnnuel, RadioButtonTousLesCours}, b);
      LireFiltreCours();
    };
  FrameContenu = new TFrameImpGrilleContenu(contenu);
  FrameContenu->setGeometry(4, 232, 528, 330);

  // ---- Layout: periods, days, the layout of the days, lines per grid, footer; the layout frame
  GroupBoxPeriodes = GroupeCadreImpression(disposition, "FicImpressionEmploiPeriodes", 4, 4, 528, 40);
  RadioButtonGrilleAnnee = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxPeriodes, traduitPlanning("FicImpressionPlanningGrilleAnnee"), 8, 16, 240);
  RadioButtonGrillePeriode = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxPeriodes, traduitPlanning("FicImpressionPlanningPlanningParPeriode"), 260, 16, 240);
  for (TBVSkinRadioButton* b : {RadioButtonGrilleAnnee, RadioButtonGrillePeriode})
    b->OnClick = [this, b](QWidget*) {
      CocherRadiosCadreImpression({RadioButtonGrilleAnnee, RadioButtonGrillePeriode}, b);
      // Choosing by period can change states elsewhere in the dialog, hence the refresh of the
      // states after the model has taken the choice.
      modele_->ChoisirGrillePeriode(b == RadioButtonGrillePeriode);
      MontrerEtats();
    };

  GroupBoxPlageAImprimer = GroupeCadreImpression(disposition, "FicImpressionEmploiPlagesAImprimer", 4, 48, 528, 62);
  for (std::size_t i = 0; i < CheckBoxPlageJour.size(); ++i) {
    // Boxes are 72 wide on a step of 74: i = 6 starts at 8 + 74 * 6 = 452 and ends at 524, inside
    // the group's width of 528. Index i is also the day number given to the model, in the order of
    // NomsJours.
    CheckBoxPlageJour[i] = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxPlageAImprimer,
                                                                QString::fromStdString(modele_->NomsJours[i]),
                                                                8 + 74 * static_cast<int>(i), 16, 72);
    CheckBoxPlageJour[i]->OnClick = [this, i](QWidget*) {
      modele_->CocherJour(static_cast<std::int32_t>(i), CheckBoxPlageJour[i]->Checked());
      // A full Montrer, not just the states, because the ticks are reloaded from JoursCoches: the
      // box ends up showing what the model accepted, whatever was clicked.
      Montrer();
    };
  }
  CheckBoxPlagesUtiles = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxPlageAImprimer, traduitPlanning("FicImpressionEmploiPlagesSansCours"), 8, 38, 300);
  CheckBoxPlagesUtiles->OnClick = [this](QWidget*) { modele_->Options().RenduGrille->SeulementHorairesUtiles = CheckBoxPlagesUtiles->Checked(); };

  GroupBoxDispoBlocs = GroupeCadreImpression(disposition, "WinImpressionPlanningAgencement", 4, 114, 528, 62);
  // This group holds two independent pairs of radio buttons. Days in sequence or a number of grids
  // per page is GrilleAImprimer, 0 or 1; single grid or one grid per day is
  // SansEnchainementDesJours. The handlers don't tick the buttons themselves: Montrer checks each
  // pair again from the options.
  RadioButtonJoursMemePage = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, traduitPlanning("WinImpressionPlanningJoursEnchaines"), 8, 16, 170);
  RadioButtonNbGrillesParPage = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, avecDeuxPoints("FicImpressionEmploiNbrePlanningsParPage"), 8, 38, 210);
  ComboBoxNombreGrillesParPage = new TBVbsSkinComboBox(GroupBoxDispoBlocs);
  ComboBoxNombreGrillesParPage->setGeometry(222, 36, 50, 21);
  // The texts are the values: the handler converts the chosen text to a number and Montrer finds
  // the entry by its text. An entry that isn't a plain number would break both directions.
  for (const char* n : {"1", "2", "3", "4", "6"}) ComboBoxNombreGrillesParPage->addItem(QString::fromLatin1(n));
  RadioButtonGrilleUnique = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, traduitPlanning("EcrImpressionPlanningGrilleUnique"), 190, 16, 150);
  RadioButtonUneGrilleParJour = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, traduitPlanning("EcrImpressionPlanningUneGrilleParJour"), 350, 16, 170);
  RadioButtonJoursMemePage->OnClick = [this](QWidget*) {
    modele_->ChoisirGrilleAImprimer(0);
    Montrer();
  };
  RadioButtonNbGrillesParPage->OnClick = [this](QWidget*) {
    modele_->ChoisirGrilleAImprimer(1);
    FramePresentation->AfficherHoraires();
    Montrer();
  };
  RadioButtonGrilleUnique->OnClick = [this](QWidget*) {
    modele_->ChoisirSansEnchainement(false);
    Montrer();
  };
  RadioButtonUneGrilleParJour->OnClick = [this](QWidget*) {
    modele_->ChoisirSansEnchainement(true);
    FramePresentation->AfficherHoraires();
    Montrer();
  };
  QObject::connect(ComboBoxNombreGrillesParPage, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Index -1 arrives when Montrer finds no entry for the stored number; it must not be turned
    // into a choice.
    if (montre_ || i < 0) return;
    modele_->ChoisirNombreGrillesParPage(ComboBoxNombreGrillesParPage->itemText(i).toInt());
    Montrer();
  });

  LabelNombreRessourcesParGrille = TexteCadreImpression(disposition, traduitPlanning(modele_->Textes().NombreParGrille), 8, 182, 220);
  ComboBoxNombreRessourcesParGrille = new TBVbsSkinSpinEdit(disposition);
  ComboBoxNombreRessourcesParGrille->setGeometry(232, 180, 60, 21);
  // The range is set before the signal is connected: a spin box resting at 0 is moved up to 1 by
  // this call and emits valueChanged, which would overwrite the model's number.
  ComboBoxNombreRessourcesParGrille->setRange(1, 999);
  QObject::connect(ComboBoxNombreRessourcesParGrille, &QSpinBox::valueChanged, this, [this](int v) {
    if (!montre_) modele_->SaisirNombreParGrille(v);
  });
  CheckBoxRessourcesSansCours = CaseCadreImpression<TBVSkinCheckBox>(disposition, traduitPlanning(modele_->Textes().SansCours), 8, 204, 260);
  CheckBoxSautPageChaqueRessource = CaseCadreImpression<TBVSkinCheckBox>(disposition, traduitPlanning(modele_->Textes().SautPage), 270, 204, 260);
  CheckBoxMaximiserGrille = CaseCadreImpression<TBVSkinCheckBox>(disposition, traduitPlanning("FicImpressionEmploiMaximiserTailleGrilles"), 8, 224, 260);
  CheckBoxMaximiserTranche = CaseCadreImpression<TBVSkinCheckBox>(disposition, traduitPlanning(modele_->CleMaximiserTranche()), 270, 224, 260);
  // These four boxes write straight into the options and refresh nothing, as no other control is
  // recalculated from the click.
  CheckBoxRessourcesSansCours->OnClick = [this](QWidget*) { modele_->Options().RenduGrille->SeulementTranchesUtiles = CheckBoxRessourcesSansCours->Checked(); };
  CheckBoxSautPageChaqueRessource->OnClick = [this](QWidget*) { modele_->Options().AutoriserSautPageAnticipe = CheckBoxSautPageChaqueRessource->Checked(); };
  CheckBoxMaximiserGrille->OnClick = [this](QWidget*) { modele_->Options().OptimiserNbGrillesParPage = CheckBoxMaximiserGrille->Checked(); };
  CheckBoxMaximiserTranche->OnClick = [this](QWidget*) { modele_->Options().OptimiserNbLignesParPage = CheckBoxMaximiserTranche->Checked(); };
  (void)TexteCadreImpression(disposition, avecDeuxPoints("FicImpressionEmploiPiedGrille"), 8, 248, 100);
  EditPiedGrille = CreerSaisie(disposition, 110, 246, 420, 80, [this](const std::string& t) { modele_->SaisirPied(t); });
  FrameDisposition = new TFrameImpGrilleDisposition(disposition);
  FrameDisposition->setGeometry(4, 274, 528, 290);

  // ---- Presentation: the presentation frame and the footnotes
  FramePresentation = new TFrameImpGrillePresentation(presentation);
  FramePresentation->setGeometry(4, 4, 528, 440);
  GroupBoxRenvois = GroupeCadreImpression(presentation, "FicImpressionEmploiRenvois", 4, 448, 528, 66);
  const char* renvois[] = {"FicImpressionEmploiRenvoisAucun", "FicImpressionEmploiRenvoisSousGrille",
                           "FicImpressionEmploiRenvoisApresPage", "FicImpressionEmploiRenvoisALaFin"};
  // The index of the button is the footnote mode sent to the model, so the order of the captions
  // must follow the model's numbering. The columns are 128 apart, which puts button 1 at x = 136,
  // right above the label that gives its line information.
  for (std::size_t i = 0; i < BoutonsRenvois.size(); ++i) {
    BoutonsRenvois[i] = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxRenvois, traduitPlanning(renvois[i]),
                                                                8 + 128 * static_cast<int>(i), 16, 124);
    BoutonsRenvois[i]->OnClick = [this, i](QWidget*) {
      modele_->ChoisirRenvois(static_cast<std::uint8_t>(i));
      MontrerEtats();
    };
  }
  CheckBoxRenvoisParBloc = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxRenvois, traduitPlanning("FicImpressionEmploiRenvoisBloc"), 8, 40, 150);
  CheckBoxRenvoisParBloc->OnClick = [this](QWidget*) {
    modele_->CocherRenvoisParBloc(CheckBoxRenvoisParBloc->Checked());
    MontrerEtats();
  };
  LabelInfoNbLignesSousGrille = TexteCadreImpression(GroupBoxRenvois, {}, 136, 40, 200);

  // ---- Buttons
  const TBoutonsDialogueGrille boutons = CreerBoutonsDialogueGrille(*this, 600, [this](bool apercu) { ApercuOuImprimer(apercu); });
  // ButtonImprimer is needed later by MontrerCible, which passes it along when the target changes,
  // and by the base class, which gives it the focus on opening.
  ButtonFermer = boutons.Fermer, ButtonApercu = boutons.Apercu, ButtonImprimer = boutons.Imprimer;
}

// Called once by the base class, at the first show. Preparer comes before Lire so that the bag is
// applied on a prepared model, and Initialiser comes after Lire because it hands the read options,
// target and data choice to the frames. Montrer has an effect only once Initialiser has set pret_.
// The value returned is the tab to open, which the base class brings into range.
std::int32_t TFicheImpressionPlanning::Ouvrir() {
  modele_->Preparer();
  if (Proprietes != nullptr) modele_->Lire(*Proprietes);
  Initialiser();
  modele_->AppliquerAffichage();
  Montrer();
  MontrerApercu();
  return modele_->NumeroOnglet;
}

// Connects the frames to the report, the options and the targets. The frames may call back while
// they are being filled, when others are not initialised yet; pret_ is still false then, and the
// callbacks that touch other frames or the controls return at once or skip that work.
void TFicheImpressionPlanning::Initialiser() {
  TOptionsImprimablePlanning& o = modele_->Options();
  const bool general = EstFichePlanningGenerale(environnement_.Genre);
  FrameCible->Modele.AvecUnDocumentParRessource = 0;
  FrameCible->Initialiser(*cibles_, [this] { MontrerCible(); }, [this] { MontrerApercu(); });
  // Another printer can have other minimum margins, so the page frame takes them again.
  FrameCible->Modele.SurChangementImprimante = [this] { FramePage->MargesMinimales(); };
  FrameCible->SetCible(modele_->Cible);
  FramePage->Initialiser(*rapport_, Visualisation1, false, [this] {
    // The maximum slot width is checked again after a page change only when the hours are not in
    // rows.
    if (pret_ && !modele_->Options().RenduGrille->HorairesEnLignes) FramePresentation->ValiderLargeurMaxTranche();
  });
  // A layout change can alter the wording of the maximise box, the margins, the options shown and
  // the preview, so all four are refreshed. The caption is taken again from the model because it
  // depends on the current layout, not just on the language.
  FrameDisposition->Initialiser(rapport_->Options(), o, *source_, Visualisation1, [this] {
    if (!pret_) return;
    CheckBoxMaximiserTranche->SetCaption(traduitPlanning(modele_->CleMaximiserTranche()));
    FramePage->AppliquerMargesCible();
    Montrer();
    MontrerApercu();
  });
  FrameDisposition->SetLibelleRessources(traduitPlanning(modele_->Description.CleRessource).toStdString());
  const std::uint8_t indexRendu = RenduDeIndexGenre(modele_->GenreContenu());
  // A kind without its own course rendering falls back on the general one, so the content frame
  // gets a valid reference in both cases.
  TRenduCoursZOK* rendu = o.GetRenduCours(indexRendu);
  FrameContenu->Initialiser(o, rendu != nullptr ? *rendu : o.Rendu(),
                            EstPole() ? TModeleImpressionPlanningPole::DrapeauxContenu()
                                      : DrapeauxContenuPlanning(environnement_.Genre, modele_->GenreContenu()),
                            nullptr);
  // Here the layout frame is refilled because its hours depend on the presentation choices. The
  // last call passes false so that it changes the wording of the hour frame box and leaves the
  // label in the layout frame alone.
  FramePresentation->Initialiser(*rapport_, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FrameDisposition->RemplirHoraires();
    MontrerApercu();
    MontrerLibellesHoraires(modele_->Options().HorairesAffiches, false);
  });
  if (o.EstPlanningMatieres) FramePresentation->SupprimerCouleurAucune();
  FramePresentation->SetPoliceTranchesVisible(true);
  FramePresentation->SetLibelleTailleTranche(traduitPlanning(modele_->Description.ClePoliceTranches).toStdString());
  FramePresentation->SetLibelleCadreJours(traduitPlanning(modele_->Textes().Cadrer).toStdString());
  if (environnement_.Sources != nullptr && !EstPole()) {
    FrameChoixDonnees->Initialiser(*environnement_.Sources, environnement_.Genre, environnement_.AvecSousRessources,
                                   [this](void*) { LireFiltreCours(); }, [this] { modele_->ChoixDonnees = FrameChoixDonnees->Modele.Choix; });
    // The choice read from the bag may no longer be possible with the present resources. It is
    // accepted if it is at most 2, the last index tested, and active; otherwise the frame keeps
    // its own. With 2 saved but ChoixActifs[2] false, the model takes the frame's choice on the
    // next statement, so the two agree either way.
    if (modele_->ChoixDonnees <= 2 && FrameChoixDonnees->Modele.ChoixActifs[modele_->ChoixDonnees])
      FrameChoixDonnees->Modele.Choix = modele_->ChoixDonnees;
    modele_->ChoixDonnees = FrameChoixDonnees->Modele.Choix;
  }
  // The general planning replaces the data choice by its list of kinds, and the pole shows
  // neither, since it prints its own teachers.
  FrameChoixDonnees->setVisible(!general && !EstPole());
  PanelSelectionGenre->setVisible(general);
  FrameCible->AfficherCible();
  FrameContenu->RemplirArbre();
  // From here on the callbacks act. MontrerCible must come after this line, as it returns at once
  // while pret_ is false.
  pret_ = true;
  MontrerCible();
}

// Switches the general planning between teachers, classes and rooms. The rendering being edited is
// stored first, while the content frame still points to the old kind; changing the model before
// that would save it under the wrong moment. Then the frame receives the new rendering and marks,
// and its tree is rebuilt from them.
void TFicheImpressionPlanning::ChoisirGenre(std::int32_t index) {
  TOptionsImprimablePlanning& o = modele_->Options();
  FrameContenu->Modele.MemoriserRendu();
  modele_->ChoisirIndexGenre(index);
  const std::int32_t k = modele_->GenreContenu();
  if (TRenduCoursZOK* r = o.GetRenduCours(RenduDeIndexGenre(k))) FrameContenu->Modele.SetRenduCours(*r);
  FrameContenu->Modele.SetDrapeaux(DrapeauxContenuPlanning(environnement_.Genre, k));
  FrameContenu->RemplirArbre();
  // The environment's genre remains the general one, so the captions come from the description of
  // the chosen kind: 1 gives classes, 2 rooms, anything else teachers.
  const TGenreFichePlanning d = GenreFichePlanning(k == 1 ? AffichagePlanningClasses
                                                   : k == 2 ? AffichagePlanningSalles
                                                            : AffichagePlanningProfesseurs);
  FrameDisposition->SetLibelleRessources(traduitPlanning(d.CleRessource).toStdString());
  FramePresentation->SetLibelleTailleTranche(traduitPlanning(d.ClePoliceTranches).toStdString());
  Montrer();
}

// Valid only when the constructor created the pole model, that is when EstPole() holds; callers
// test that, or a control that exists only in that case.
TModeleImpressionPlanningPole& TFicheImpressionPlanning::ModelePole() {
  return static_cast<TModeleImpressionPlanningPole&>(*modele_);
}

// Reads the filter from the controls and not from the click, so the controls must be up to date
// when it is called. For a pole, the annual choice alone counts, and the four class and part boxes
// are ignored. Otherwise the flags go in the order of CasesFiltreCours, the same order in which
// Montrer reads the filter bits.
void TFicheImpressionPlanning::LireFiltreCours() {
  if (EstPole()) {
    ModelePole().ChoisirCoursAnnuels(RadioButtonCoursAnnuel->Checked());
    return;
  }
  modele_->SetFiltreCours(RadioButtonCoursAnnuel->Checked(),
                          {CasesFiltreCours[0]->Checked(), CasesFiltreCours[1]->Checked(), CasesFiltreCours[2]->Checked(),
                           CasesFiltreCours[3]->Checked()});
}

// Applies the selected target to the page frame, the layout frame, the report and the print
// button, and keeps the resulting target in the model so that it is used again. The preview
// follows, since the page can change with the target.
void TFicheImpressionPlanning::MontrerCible() {
  if (!pret_) return;
  modele_->Cible = AppliquerCibleGrille(*FrameCible, *FramePage, *FrameDisposition, *cibles_, *rapport_, *ButtonImprimer);
  MontrerApercu();
}

// Copies the options into the controls, then lets MontrerEtats set what is enabled or visible. It
// reads the model and never changes it, so a handler can call it after any change.
void TFicheImpressionPlanning::Montrer() {
  if (!pret_) return;
  // Setting a text, an index or a spin value emits the same Qt signals as a user's action. While
  // this flag is up, their handlers ignore them; without it, a refresh would write back into the
  // options it is reading.
  montre_ = true;
  const TOptionsImprimablePlanning& o = modele_->Options();
  const std::int32_t k = modele_->GenreContenu();
  // Both groups occupy the same place. Kind 0 shows the teacher labels, kind 1 the class filters,
  // and kind 2 neither.
  GroupBoxIdentRessources->setVisible(k == 0);
  GroupBoxCoursAImprimer->setVisible(k == 1);
  // The replacement priorities are the teachers' only.
  for (QWidget* w : {static_cast<QWidget*>(FrameContenu->CBPriorite1), static_cast<QWidget*>(FrameContenu->CBPriorite2),
                     static_cast<QWidget*>(FrameContenu->CBPrioriteLegende)})
    if (w != nullptr) w->setVisible(k == 0);
  for (std::size_t i = 0; i < CheckBoxPlageJour.size(); ++i) {
    CheckBoxPlageJour[i]->setEnabled(modele_->JoursActifs[i]);
    CheckBoxPlageJour[i]->SetCoche(modele_->JoursCoches[i]);
  }
  MemoCommentaireAccoleAuTitre->setText(QString::fromStdString(o.CommentaireTitre));
  CheckBoxTitrePeriode->SetCoche((o.ContenuTitre & BitImp(impTitrePeriodePlanning)) != 0);
  CheckBoxTitreDate->SetCoche((o.ContenuTitre & BitImp(impTitreDatesPlanning)) != 0);
  if (CheckBoxTitrePole != nullptr) CheckBoxTitrePole->SetCoche(ModelePole().TitrePole());
  for (std::size_t i = 0; i < CasesLibelles.size(); ++i) CasesLibelles[i]->SetCoche(modele_->LibellesProfesseurs[i].Coche);
  // The four filter bits are consecutive from impAvecClassePourClasse, so box i shows bit number
  // impAvecClassePourClasse + i. Reordering either the boxes or the enumeration would tick the
  // wrong ones.
  for (std::size_t i = 0; i < CasesFiltreCours.size(); ++i)
    CasesFiltreCours[i]->SetCoche((o.FiltreCours & BitImp(static_cast<std::uint8_t>(impAvecClassePourClasse + i))) != 0);
  CocherRadiosCadreImpression({RadioButtonCoursAnnuel, RadioButtonTousLesCours},
                              (o.FiltreCours & BitImp(impQueCoursDuDomaine)) != 0 ? RadioButtonCoursAnnuel
                                                                                  : RadioButtonTousLesCours);
  CocherRadiosCadreImpression({RadioButtonGrilleAnnee, RadioButtonGrillePeriode},
                              o.EstPlanningParPeriode ? RadioButtonGrillePeriode : RadioButtonGrilleAnnee);
  CheckBoxPlagesUtiles->SetCoche(o.RenduGrille->SeulementHorairesUtiles);
  CocherRadiosCadreImpression({RadioButtonJoursMemePage, RadioButtonNbGrillesParPage},
                              o.GrilleAImprimer == 1 ? RadioButtonNbGrillesParPage : RadioButtonJoursMemePage);
  CocherRadiosCadreImpression({RadioButtonGrilleUnique, RadioButtonUneGrilleParJour},
                              o.SansEnchainementDesJours ? RadioButtonUneGrilleParJour : RadioButtonGrilleUnique);
  // A number missing from the list, such as 5, gives -1 and leaves the list without a selection.
  // The stored option is kept, because the handler ignores both negative indexes and changes made
  // during a refresh.
  const int index = ComboBoxNombreGrillesParPage->findText(QString::number(o.NbGrillesMaxParPage));
  ComboBoxNombreGrillesParPage->setCurrentIndex(index);
  // The spin box limits what it displays to 1..999. A stored 0 would show as 1 while the option
  // stays 0 until the user edits it.
  ComboBoxNombreRessourcesParGrille->setValue(o.NbTranchesParGrille);
  const TTextesGenrePlanning& t = TextesGenrePlanning(EstFichePlanningGenerale(environnement_.Genre)
                                                          ? static_cast<std::uint8_t>(PlanningGeneral)
                                                          : modele_->Description.GenrePlanning);
  LabelNombreRessourcesParGrille->setText(traduitPlanning(t.NombreParGrille));
  CheckBoxRessourcesSansCours->SetCoche(o.RenduGrille->SeulementTranchesUtiles);
  CheckBoxSautPageChaqueRessource->SetCoche(o.AutoriserSautPageAnticipe);
  CheckBoxMaximiserGrille->SetCoche(o.OptimiserNbGrillesParPage);
  CheckBoxMaximiserTranche->SetCoche(o.OptimiserNbLignesParPage);
  EditPiedGrille->setText(QString::fromStdString(o.PiedGrilles));
  CheckBoxRenvoisParBloc->SetCoche(o.EstRenvoisParBloc);
  montre_ = false;
  MontrerEtats();
}

// Asks the model for the states in one go and applies them; the rules themselves are not repeated
// here. Handlers whose click affects only availability call this directly, while those that may
// alter other values go through Montrer.
void TFicheImpressionPlanning::MontrerEtats() {
  const TEtatsFichePlanning e = modele_->Etats();
  ComboBoxNombreGrillesParPage->setEnabled(e.NombreGrillesActif);
  RadioButtonGrilleUnique->setEnabled(e.GrilleUniqueActif);
  RadioButtonUneGrilleParJour->setEnabled(e.GrilleUniqueActif);
  CheckBoxMaximiserGrille->setEnabled(e.MaximiserGrilleActif);
  FramePresentation->ActiverLargeurMaxTranche(e.LargeurMaxTrancheActive);
  FramePresentation->SetCadreHorairesVisible(e.CadreHorairesVisible);
  GroupBoxPeriodes->setVisible(e.PeriodesVisibles);
  CheckBoxTitrePeriode->setVisible(e.PeriodesVisibles);
  RadioButtonCoursAnnuel->setVisible(e.PeriodesVisibles);
  RadioButtonTousLesCours->setVisible(e.PeriodesVisibles);
  RadioButtonCoursAnnuel->setEnabled(e.CoursActifs);
  RadioButtonTousLesCours->setEnabled(e.CoursActifs);
  // When the periods group is hidden, the days group moves up from 48 to 4 to take its place.
  GroupBoxPlageAImprimer->move(4, e.PeriodesVisibles ? 48 : 4);
  BoutonsRenvois[1]->setEnabled(e.RenvoisGrilleActif);
  LabelInfoNbLignesSousGrille->setEnabled(e.RenvoisGrilleActif);
  LabelInfoNbLignesSousGrille->setText(QString::fromStdString(e.InfoRenvois));
  CheckBoxRenvoisParBloc->setEnabled(e.RenvoisParBlocActif);
  BoutonsRenvois[3]->setEnabled(e.RenvoisCumulesActif);
  // BoutonRenvois is used as an index, so the model must give a value from 0 to 3. The button
  // checked is the one the model decides on.
  CocherRadiosCadreImpression({BoutonsRenvois[0], BoutonsRenvois[1], BoutonsRenvois[2], BoutonsRenvois[3]},
                              BoutonsRenvois[e.BoutonRenvois]);
  for (std::size_t i = 0; i < CasesLibelles.size(); ++i) CasesLibelles[i]->setEnabled(modele_->LibelleActif(i));
}

// Unlike Montrer, it doesn't wait for pret_: it depends on the model, the report and the preview
// control, not on the frames. The sheet is set before the resources, labels and the numbers of
// columns and rows drawn on it.
void TFicheImpressionPlanning::MontrerApercu() {
  if (Visualisation1 == nullptr || modele_ == nullptr) return;
  const TApercuFichePlanning a = modele_->ValeursApercu();
  Visualisation1->SetTypeDessin(TTypeDessin::Planning);
  MontrerPageApercu();
  Visualisation1->SetNombreRessources(a.NombreRessources);
  Visualisation1->SetItems1(a.LibellesTranches);
  Visualisation1->SetItems2(a.LibellesHoraires);
  Visualisation1->SetAvecGrillesAccolees(a.GrillesJointes);
  Visualisation1->SetAfficheContourHoraires(a.HorairesEncadres);
  Visualisation1->SetNombreX(a.Colonnes);
  Visualisation1->SetNombreY(a.Lignes);
}

void TFicheImpressionPlanning::Ecrire(TProprietes& sac, std::int32_t onglet) {
  // The tab must be in the model before it writes itself to the bag; it comes from the base class,
  // which knows the page control.
  modele_->NumeroOnglet = onglet;
  modele_->Ecrire(sac);
}

// Used by both buttons: true previews, false prints. Without services or resource sources it
// returns with nothing done. The model launches the job with the content and layout frames'
// models, and its answer decides whether the dialog closes.
void TFicheImpressionPlanning::ApercuOuImprimer(bool apercu) {
  // The pole's lines are its teachers: no display selection is listed.
  static TSourcesRessourcesVides aucune;
  ISourcesRessourcesImp* sources = EstPole() ? &aucune : environnement_.Sources;
  if (environnement_.Services == nullptr || sources == nullptr) return;
  bool fermer = false;
  fermer = modele_->Lancer(apercu, *environnement_.Services, *sources, &FrameContenu->Modele,
                           &FrameDisposition->Modele);
  LireFiltreCours();
  if (apercu) FrameCible->Modele.SynchroniserCopies();
  // Closing goes through closeEvent, so the options are saved on this path as well.
  if (fermer) close();
}

TFicheImpressionPlanningPoleDisciplinaire::TFicheImpressionPlanningPoleDisciplinaire(
    const TEnvironnementFichePlanning& environnement, QWidget* parent)
    : TFicheImpressionPlanning(environnement, parent) {}

namespace {

// No pole: every pole without name nor teacher (the dialog refuses to open).
struct TPolesAbsents : IPolesImpression {
  std::string NomPole(std::uint32_t) override { return {}; }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t) override { return {}; }
};

// A factory without context takes the class out of the kit instead of registering it. Otherwise
// the maker keeps its own copy of the factory and calls its functions for each dialog, so each one
// opens on the state of that moment: database, resources, genre, pole.
void enregistrerFichePlanning(const char* classe, TFabriqueFichePlanning fabrique, bool pole) {
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  EnregistrerClasseFiche(classe, [fabrique, pole]() -> QWidget* {
    std::unique_ptr<TServicesRapportListeZOK> services;
    TEnvironnementFichePlanning e = EnvironnementFicheGrille(fabrique, services);
    if (pole) {
      static TPolesAbsents absents;
      e.Poles = fabrique.Poles ? fabrique.Poles() : nullptr;
      // The stand-by object is static because the dialog keeps a pointer to it for its whole life.
      // With it the pole has no teacher, and the references taken to Poles stay valid.
      if (e.Poles == nullptr) e.Poles = &absents;
      e.Pole = fabrique.PoleCourant ? fabrique.PoleCourant() : 0;
    }
    TFicheImpressionPlanning* fiche =
        pole ? new TFicheImpressionPlanningPoleDisciplinaire(e) : new TFicheImpressionPlanning(e);
    // The services have to exist before the dialog, whose constructor creates its targets with
    // them, yet must live as long as it does. So their ownership passes to the dialog afterwards;
    // moving the unique_ptr doesn't move the object, and the pointer already held in the
    // environment stays good.
    services->Proprietaire = fiche;
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

}  // namespace

TFicheImpressionGrille::TFicheImpressionGrille(QWidget* parent) : TBVSkinFormImpression(parent) {}

TFicheImpressionGrille::~TFicheImpressionGrille() { LibererCadres(); }

// Releases in order of dependency: first the pages with their frames, which use the report and the
// targets, then the report's link to its target, then the targets. Clearing onglets_ lets it run
// twice, from a derived destructor and then from the base one. A derived dialog whose frames refer
// to its own members must call it in its destructor.
void TFicheImpressionGrille::LibererCadres() {
  delete onglets_;
  onglets_ = nullptr;
  if (rapport_) rapport_->SetCible(nullptr, 0);
  cibles_.reset();
}

void TFicheImpressionGrille::showEvent(QShowEvent* e) {
  // The content is filled before the base class handles the event, so the window appears with its
  // values.
  Afficher();
  TBVSkinFormImpression::showEvent(e);
}

void TFicheImpressionGrille::closeEvent(QCloseEvent* e) {
  // Saved before the base class handles the closing, while the controls and the current tab are
  // still there to be read.
  EcrireOptions();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpressionGrille::Afficher() {
  // Qt sends a show event each time the window is shown, after being hidden for example. The flag
  // keeps a later one from reading the bag again over the user's changes.
  if (affiche_) return;
  affiche_ = true;
  const std::int32_t onglet = Ouvrir();
  // The saved tab can be out of range: with four pages, 7 becomes 3 and -1 becomes 0.
  if (onglets_ != nullptr) onglets_->SetTabIndex(std::clamp(onglet, 0, onglets_->PageCount() - 1));
  if (ButtonImprimer != nullptr) ButtonImprimer->setFocus();
}

void TFicheImpressionGrille::EcrireOptions() {
  // affiche_ matters here: a dialog that was never shown hasn't read its bag, and writing it would
  // replace the saved options with unread ones.
  if (Proprietes != nullptr && affiche_) Ecrire(*Proprietes, onglets_ != nullptr ? onglets_->TabIndex() : 0);
}

void TFicheImpressionGrille::MontrerPageApercu() {
  if (Visualisation1 != nullptr && rapport_) MontrerPageApercuGrille(*Visualisation1, *rapport_);
}

TFicheImpressionGrille::TOngletsFicheGrille TFicheImpressionGrille::CreerOnglets(int hauteur) {
  auto* onglets = new TBVbsSkinPageControl(this);
  onglets->setGeometry(4, 4, 540, hauteur);
  onglets_ = onglets;
  TOngletsFicheGrille o{onglets, nullptr, nullptr, nullptr, nullptr};
  // Each entry holds a reference to a field of o, so assigning page in the loop fills the
  // structure that is returned. The second part serves both as the object name and as the end of
  // the caption key: "Page" gives "FicImpressionEmploiPage".
  const std::pair<QWidget*&, const char*> pages[] = {{o.Page, "Page"},
                                                     {o.Contenu, "Contenu"},
                                                     {o.Disposition, "Disposition"},
                                                     {o.Presentation, "Presentation"}};
  for (const auto& [page, nom] : pages) {
    page = new TBVbsSkinTabSheet(onglets, TraduitCadreImpression(std::string("FicImpressionEmploi") + nom));
    page->setObjectName(nom);
  }
  Visualisation1 = new TBVSkinImpressionPrevi(this);
  Visualisation1->setObjectName("Visualisation1");
  Visualisation1->setGeometry(552, 28, 208, 280);
  return o;
}

// The value 2 stands for sequences and switches the wording; any other value uses hours. axe tells
// whether the layout frame's hour label follows too. Either frame may be absent.
void TFicheImpressionGrille::MontrerLibellesHoraires(std::uint8_t horairesAffiches, bool axe) {
  const bool sequences = horairesAffiches == 2;
  if (FramePresentation != nullptr)
    FramePresentation->SetLibelleCadreHoraires(
        TraduitCadreImpression(sequences ? "FicImpressionEmploiEncadrerSequences" : "FicImpressionEmploiEncadrerHoraires")
            .toStdString());
  if (axe && FrameDisposition != nullptr)
    FrameDisposition->SetLibelleHoraires(TraduitCadreImpression(sequences ? "WinConstSequencesM" : "WinConstHeuresM").toStdString());
}

TBVbsSkinEdit* TFicheImpressionGrille::CreerSaisie(QWidget* parent, int x, int y, int largeur, int longueur,
                                                   std::function<void(const std::string&)> saisir) {
  auto* saisie = new TBVbsSkinEdit(parent);
  saisie->setGeometry(x, y, largeur, 21);
  saisie->setMaxLength(longueur);
  // textChanged fires on each keystroke and also on setText, hence the test of montre_. A stored
  // text longer than longueur is displayed cut, but as the refresh is muted the option keeps its
  // full text until the user types.
  QObject::connect(saisie, &QLineEdit::textChanged, this, [this, saisir = std::move(saisir)](const QString& t) {
    if (!montre_) saisir(t.toStdString());
  });
  return saisie;
}

void MontrerPageApercuGrille(TBVSkinImpressionPrevi& apercu, const TRapport& rapport) {
  bool paysage = false;
  double largeur = 0, hauteur = 0;
  PageApercuFicheGrille(rapport, paysage, largeur, hauteur);
  // The preview takes the sheet by its shorter and longer sides and lays the longer one across
  // itself in landscape.
  const double court = std::min(largeur, hauteur), long_ = std::max(largeur, hauteur);
  // A page without size leaves the preview's previous dimensions in place and updates the
  // orientation alone. A landscape sheet reported as 297 by 210 gives width 210, height 297 and
  // Paysage; fractions are dropped, so 215.9 becomes 215.
  if (court > 0) {
    apercu.SetLargeurPage(static_cast<int>(court));
    apercu.SetHauteurPage(static_cast<int>(long_));
  }
  apercu.SetFormat(paysage ? TFormat::Paysage : TFormat::Portrait);
}

// Each target is stored at a fixed index, printer or PDF, by which it is found again. Without
// services the list comes back empty but not null, so callers can dereference it.
std::unique_ptr<TListeCibleRapport> CreerCiblesFicheGrille(TRapport& rapport, IServicesRapportListe* services) {
  auto cibles = std::make_unique<TListeCibleRapport>();
  if (services != nullptr) {
    cibles->SetCible(services->CreerCibleImprimante(rapport), CibleGrilleImprimante);
    cibles->SetCible(services->CreerCiblePDF(rapport), CibleGrillePDF);
  }
  return cibles;
}

// Each function of the factory is optional and has a fallback: null for the database and the
// sources, teachers for the genre, default preferences, the kit's printer. The services are handed
// back through the second parameter while the environment keeps a plain pointer to them, so the
// caller must keep them alive as long as the environment is used.
TEnvironnementFichePlanning EnvironnementFicheGrille(const TFabriqueFichePlanning& fabrique,
                                                     std::unique_ptr<TServicesRapportListeZOK>& services) {
  TEnvironnementFichePlanning e;
  e.Base = fabrique.Base ? fabrique.Base() : nullptr;
  e.Contexte = fabrique.Contexte;
  e.Sources = fabrique.Sources ? fabrique.Sources() : nullptr;
  e.Genre = fabrique.Genre ? fabrique.Genre() : AffichagePlanningProfesseurs;
  e.Semaines = TGlobalesAffichage::GetSemaines(e.Base);
  e.Periode = TGlobalesAffichage::GetPeriode(e.Base);
  e.AvecSousRessources = TGlobalesAffichage::GetAvecSousRessources(e.Base);
  // The school's grid settings need a database with a context; otherwise the settings keep their
  // default values.
  if (e.Base != nullptr && e.Base->Contexte() != nullptr) e.Reglages = ReglagesGrilleEcole(*e.Base->Contexte());
  services = std::make_unique<TServicesRapportListeZOK>(
      fabrique.Imprimante != nullptr ? *fabrique.Imprimante : ImprimanteZoK(),
      fabrique.Communes ? fabrique.Communes() : nullptr,
      fabrique.Preferences ? fabrique.Preferences() : TPreferencesImpression{});
  e.Services = services.get();
  return e;
}

// The name is the key under which the kit finds the window class, so it must match what callers
// ask for. Passing a factory without context undoes the registration.
void EnregistrerFicheImpressionPlanning(TFabriqueFichePlanning fabrique) {
  enregistrerFichePlanning("TFicheImpressionPlanning", std::move(fabrique), false);
}

void EnregistrerFicheImpressionPlanningPole(TFabriqueFichePlanning fabrique) {
  enregistrerFichePlanning("TFicheImpressionPlanningPoleDisciplinaire", std::move(fabrique), true);
}

}  // namespace brevanor
