/*
 * Builds the tabbed print dialog for unavailability grids around a single model that holds the
 * options and decides which controls apply. The constructor makes the report, its targets, the
 * model and the widgets; Ouvrir then loads the saved state, wires the frames and fills the
 * controls, in that order. Afterwards handlers pass each change to the model, and
 * MontrerDisposition and MontrerApercu show the outcome. Two flags keep this in order: pret_ holds
 * back refreshes until the frames are wired, and montre_ silences handlers while the controls are
 * filled.
 */
#include "print/outputs/FicheImpressionIndisponibilite.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "netbase/NetBase.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"

namespace brevanor {

namespace {

QString traduitIndispo(std::string_view cle) { return TraduitCadreImpression(cle); }
// Gives a label followed by a space and a colon, so a translation "Titre" is shown as "Titre :".
QString deuxPointsIndispo(std::string_view cle) { return traduitIndispo(cle) + " :"; }

// Owned by its Qt parent; the pointer returned is for placing children and must not be deleted.
TBVSkinGroupBox* groupeIndispo(QWidget* parent, std::string_view cle, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->SetCaption(" " + traduitIndispo(cle) + " ");
  g->setGeometry(x, y, l, h);
  return g;
}

// Shared by Construire and MontrerDisposition, which both set the size of the layout buttons and
// must agree on it.
constexpr int indispoLargeurBouton = 36, indispoHauteurBouton = 28;

}  // namespace

// The order is fixed by what each object needs: the targets are built on the report, the model on
// both, and Construire reads the model's Description. Contexte is dereferenced at once, so it
// cannot be null here, whereas Services and Sources are tested before they are used.
TFicheImpressionIndisponibilite::TFicheImpressionIndisponibilite(const TEnvironnementFichePlanning& environnement,
                                                                 QWidget* parent)
    : TFicheImpressionGrille(parent), environnement_(environnement) {
  Proprietes = environnement_.Sac;
  rapport_ = CreerPossede<TRapportGrilleEmploi>(*environnement_.Contexte);
  cibles_ = CreerCiblesFicheGrille(*rapport_, environnement_.Services);
  modele_ = std::make_unique<TModeleImpressionIndisponibilite>(environnement_.Base, *rapport_, *cibles_,
                                                               environnement_.Genre, environnement_.AvecSousRessources,
                                                               environnement_.Sources, environnement_.Reglages);
  modele_->AfficherMessage = environnement_.Contexte->AfficherMessage;
  MessageImpressionImpossible = modele_->TexteRefus();
  source_ = std::make_unique<TSourceCadresGrilleBase>(environnement_.Base);
  Construire();
}

// The frames work on the report, the options and the source, so they are let go in this body,
// while those objects still exist. PageControl is cleared so that no pointer to the pages is left
// behind.
TFicheImpressionIndisponibilite::~TFicheImpressionIndisponibilite() {
  LibererCadres();
  PageControl = nullptr;
}

// Creates the widgets without any values. What varies with the kind of resource (title, visible
// boxes, positions) is taken from the model's Description, so one layout serves several kinds.
void TFicheImpressionIndisponibilite::Construire() {
  resize(767, 618);
  setWindowTitle(traduitIndispo(modele_->Description.CleTitre));
  const TOngletsFicheGrille onglets = CreerOnglets(574);
  PageControl = onglets.Onglets;
  QWidget *page = onglets.Page, *contenu = onglets.Contenu, *disposition = onglets.Disposition,
          *presentation = onglets.Presentation;
  Visualisation1->SetTypeDessin(TTypeDessin::EmploiDuTemps);

  // ---- Page: target, page, resources to print
  FrameCible = new TFrameImpGrilleCible(page);
  FrameCible->setGeometry(4, 4, 528, 150);
  FramePage = new TFrameImpGrillePage(page);
  FramePage->setGeometry(4, 158, 528, 250);
  auto* choix = groupeIndispo(page, "FicImpressionEmploiRessourcesAImprimer", 4, 412, 528, 100);
  FrameChoixDonnees = new TFrameImpGrilleChoixDonnees(choix);
  FrameChoixDonnees->setGeometry(4, 16, 520, 80);

  // ---- Content: the title and the grid's information
  const TGenreFicheIndisponibilite& d = modele_->Description;
  GroupBoxTitre = groupeIndispo(contenu, "FicImpressionEmploiTitre", 4, 4, 528, 90);
  CheckBoxTitreCivilite = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitIndispo("WinConstCivilite"), 8, 18, 70);
  CheckBoxTitrePrenom = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitIndispo("WinConstPrenom"), 80, 18, 68);
  // Same place as the civility box: the Description flags below choose what is visible, and a kind
  // that turned on both would draw one over the other.
  CheckBoxTitreCapacite = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitIndispo("FicImpressionEmploiCapacite"), 8, 18, 70);
  // The position comes from the Description, so the pair can sit right after whichever boxes the
  // kind shows. With a value of 150, the period would be at 150 and the dates at 220.
  CheckBoxTitrePeriode = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitIndispo("FicImpressionEmploiPeriode"), d.GauchePeriode, 18, 68);
  CheckBoxTitreDate = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduitIndispo("FicImpressionEmploiDates"), d.GauchePeriode + 70, 18, 68);
  CheckBoxTitreCivilite->setVisible(d.Civilite);
  CheckBoxTitrePrenom->setVisible(d.Prenom);
  CheckBoxTitreCapacite->setVisible(d.Capacite);
  // The handler keeps its own copies of the box and the bit, as it outlives this call. It passes
  // the bit constant itself; Montrer turns the same constant into a mask with BitImp to read the
  // option back.
  const auto complement = [this](TBVSkinCheckBox* c, std::uint8_t bit) {
    c->OnClick = [this, c, bit](QWidget*) {
      if (!montre_) modele_->CocherComplementTitre(bit, c->Checked());
    };
  };
  complement(CheckBoxTitreCivilite, impComplementCivilite);
  complement(CheckBoxTitrePrenom, impComplementPrenom);
  complement(CheckBoxTitreCapacite, impComplementCapacite);
  // The period and its dates belong to ContenuTitre, a separate set from the ComplementTitre bits
  // handled above, hence the other model call.
  CheckBoxTitrePeriode->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherContenuTitre(impTitreNomPeriode, CheckBoxTitrePeriode->Checked());
  };
  CheckBoxTitreDate->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherContenuTitre(impTitreDatesPeriode, CheckBoxTitreDate->Checked());
  };
  LabelCommentaireAccoleAuTitre =
      TexteCadreImpression(GroupBoxTitre, deuxPointsIndispo("FicImpressionEmploiCommentaireAccoleAuTitre"), 8, 42, 300);
  MemoCommentaireAccoleAuTitre =
      CreerSaisie(GroupBoxTitre, 8, 60, 512, 100, [this](const std::string& t) { modele_->SaisirCommentaire(t); });

  GroupBoxIndisponibilites = groupeIndispo(contenu, "FicImpressionIndisponibilitesInfosGrille", 4, 98, 528, 150);
  FrameContenu = new TFrameImpGrilleContenu(GroupBoxIndisponibilites);
  FrameContenu->setGeometry(4, 16, 252, 130);
  // Only the marks part of this shared frame is used here: it is moved to the corner and the tree
  // is hidden, which leaves room on the right for the box that starts at 270.
  FrameContenu->GroupeMarques->setGeometry(0, 0, 250, 130);
  FrameContenu->GroupeArbre->hide();
  FrameContenu->PrioritesVisibles = false;
  CheckBoxProfesseursLibres = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxIndisponibilites, "Professeurs libres", 270, 36, 130);
  CheckBoxProfesseursLibres->setVisible(d.ProfesseursLibres);
  CheckBoxProfesseursLibres->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherProfesseursLibres(CheckBoxProfesseursLibres->Checked());
  };

  // ---- Layout: the grid footer, the layout frame, the grids on a page and the periods
  LabelPiedGrille = TexteCadreImpression(disposition, deuxPointsIndispo("FicImpressionEmploiPiedGrille"), 8, 8, 100);
  EditPiedGrille = CreerSaisie(disposition, 110, 6, 420, 80, [this](const std::string& t) { modele_->SaisirPiedGrille(t); });
  FrameDisposition = new TFrameImpGrilleDisposition(disposition);
  FrameDisposition->setGeometry(4, 32, 528, 130);
  GroupBoxDispoBlocs = groupeIndispo(disposition, "FicImpressionEmploiAgencementZOK", 4, 166, 528, 200);
  LabelNombreParPage = TexteCadreImpression(GroupBoxDispoBlocs, deuxPointsIndispo("FicImpressionEmploiNbreGrillesParPage"), 8, 18, 300);
  // Buttons are 46 pixels apart for a width of 36, which leaves gaps of 10: x is 8, 54, 100 and so
  // on. The table of names is read with the same index, so it needs an entry for each button.
  for (std::size_t i = 0; i < BoutonsDisposition.size(); ++i) {
    auto* b = new TBVFlatBoutonImage(GroupBoxDispoBlocs);
    b->setObjectName(QString::fromLatin1(BoutonsDispositionIndisponibilite[i].Nom));
    b->SetGroupIndex(1);
    b->setGeometry(8 + 46 * static_cast<int>(i), 38, indispoLargeurBouton, indispoHauteurBouton);
    // The model is changed first, because the two refreshes that follow read the pressed button,
    // the enabled boxes and the grid counts back from it.
    b->OnClick = [this, i] {
      if (montre_) return;
      modele_->ChoisirDisposition(i);
      MontrerDisposition();
      MontrerApercu();
    };
    BoutonsDisposition[i] = b;
  }
  CheckBoxSautPageChaqueRessource = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduitIndispo("FicImpressionEmploiSautPageChaqueRessource"), 8, 74, 260);
  CheckBoxMaximiserGrille = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduitIndispo("FicImpressionEmploiMaximiserTailleGrilles"), 8, 94, 260);
  CheckBoxRepeterMemeGrille = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduitIndispo("FicImpressionEmploiRepeterMemeGrille"), 8, 114, 260);
  CheckBoxSautPageChaqueRessource->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherSautPage(CheckBoxSautPageChaqueRessource->Checked());
  };
  CheckBoxMaximiserGrille->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherMaximiser(CheckBoxMaximiserGrille->Checked());
  };
  // Of the three check boxes in this group, this is the one whose handler calls
  // MontrerDisposition, so the enabled states are read again as soon as repetition changes.
  CheckBoxRepeterMemeGrille->OnClick = [this](QWidget*) {
    if (montre_) return;
    modele_->CocherRepeter(CheckBoxRepeterMemeGrille->Checked());
    MontrerDisposition();
  };
  PanelSeparation = new QWidget(GroupBoxDispoBlocs);
  PanelSeparation->setGeometry(8, 140, 512, 1);
  PanelSeparation->setAutoFillBackground(true);
  PanelSeparation->setStyleSheet("background-color: #808080;");
  LabelPeriodes = TexteCadreImpression(GroupBoxDispoBlocs, deuxPointsIndispo("FicImpressionEmploiPeriodes"), 8, 150, 300);
  RadioButtonGrilleAnnee = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxDispoBlocs, traduitIndispo("FicImpressionEmploiGrilleAnnee"), 8, 170, 250);
  RadioButtonGrillePeriode = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxDispoBlocs, traduitIndispo("FicImpressionEmploiUneGrilleParPeriode"), 262, 170, 250);
  // b is captured by value, so each handler knows its own button. The pair is set explicitly on a
  // click, then the choice is stored as 1 for a grid per period and 0 for the year, the values
  // Montrer reads back.
  for (TBVSkinRadioButton* b : {RadioButtonGrilleAnnee, RadioButtonGrillePeriode})
    b->OnClick = [this, b](QWidget*) {
      if (montre_) return;
      CocherRadiosCadreImpression({RadioButtonGrilleAnnee, RadioButtonGrillePeriode}, b);
      modele_->ChoisirGrilleAImprimer(b == RadioButtonGrillePeriode ? 1 : 0);
      MontrerDisposition();
      MontrerApercu();
    };

  // ---- Presentation: hours, lines and font
  FramePresentation = new TFrameImpGrillePresentation(presentation);
  FramePresentation->setGeometry(4, 4, 528, 440);

  // ---- Buttons
  const TBoutonsDialogueGrille boutons = CreerBoutonsDialogueGrille(*this, 586, [this](bool apercu) { ApercuOuImprimer(apercu); });
  ButtonFermer = boutons.Fermer, ButtonApercu = boutons.Apercu, ButtonImprimer = boutons.Imprimer;
}

// The model loads the bag first, since Initialiser needs the saved target and data choice. Montrer
// comes last because it returns at once until Initialiser has set pret_. The result is the number
// of the tab saved with the options.
std::int32_t TFicheImpressionIndisponibilite::Ouvrir() {
  modele_->Montrer(Proprietes, environnement_.Periode);
  Initialiser();
  Montrer();
  return modele_->Etat.NumeroOnglet;
}

// Hands the frames the objects they edit and the callbacks to run on a change. A callback may fire
// while frames are still being set up; the tests on pret_ make it return instead of reaching a
// frame that is not yet ready.
void TFicheImpressionIndisponibilite::Initialiser() {
  TOptionsImprimableIndisponibilites& o = modele_->Options();
  FrameCible->Modele.AvecUnDocumentParRessource = 1;
  FrameCible->Initialiser(*cibles_, [this] { MontrerApercu(); }, [this] { MontrerCible(); });
  // Another printer can have another unprintable border, so the page frame checks its minimum
  // margins again.
  FrameCible->Modele.SurChangementImprimante = [this] { FramePage->MargesMinimales(); };
  FrameCible->SetCible(modele_->Etat.Cible);
  FramePage->Initialiser(*rapport_, Visualisation1, false, {});
  // After a layout change the margins are applied first, then the preview and the buttons are
  // refreshed, so the drawing is made with the margins in force.
  FrameDisposition->Initialiser(rapport_->Options(), o, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FramePage->AppliquerMargesCible();
    MontrerApercu();
    MontrerDisposition();
  });
  FrameDisposition->CompacterPlages();
  FrameContenu->SetOptions(o);
  FrameContenu->SetOccupationVisible(true);
  FrameContenu->SetLibelleOccupation(modele_->Description.LibelleOccupation);
  // A change of the displayed hours also concerns the layout frame, whose hour lists are filled
  // again before the preview is redrawn.
  FramePresentation->Initialiser(*rapport_, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FrameDisposition->RemplirHoraires();
    MontrerApercu();
    MontrerLibellesHoraires(modele_->Options().HorairesAffiches, true);
  });
  FramePresentation->SetHorairesDansCoursVisible(false);
  // Without sources the frame for choosing the data is left as built, and ApercuOuImprimer will
  // refuse to start.
  if (environnement_.Sources != nullptr) {
    FrameChoixDonnees->Initialiser(*environnement_.Sources, environnement_.Genre, environnement_.AvecSousRessources, {},
                                   [this] { modele_->Etat.ChoixDonnees = FrameChoixDonnees->Modele.Choix; });
    // The limit is tested before the value is used as an index. A saved choice of 5, or one that
    // is not active here, is dropped and the frame keeps its own.
    if (modele_->Etat.ChoixDonnees <= 2 && FrameChoixDonnees->Modele.ChoixActifs[modele_->Etat.ChoixDonnees])
      FrameChoixDonnees->Modele.Choix = modele_->Etat.ChoixDonnees;
    // Copied back in both cases, so the state agrees with what the frame displays even when the
    // saved choice was dropped.
    modele_->Etat.ChoixDonnees = FrameChoixDonnees->Modele.Choix;
  }
  FrameCible->AfficherCible();
  MontrerLibellesHoraires(o.HorairesAffiches, true);
  // Raised only now that every frame is wired; MontrerCible just below would do nothing without
  // it.
  pret_ = true;
  MontrerCible();
}

// Applies the target to the frames and the print button, and keeps the target that
// AppliquerCibleGrille returns, so the state holds the one in force.
void TFicheImpressionIndisponibilite::MontrerCible() {
  if (!pret_) return;
  modele_->Etat.Cible =
      AppliquerCibleGrille(*FrameCible, *FramePage, *FrameDisposition, *cibles_, *rapport_, *ButtonImprimer);
  MontrerDisposition();
  MontrerApercu();
}

// Copies the options and the model's own flags into the controls. The handlers are mute meanwhile,
// otherwise setting one box could write to the model before the next had been read.
void TFicheImpressionIndisponibilite::Montrer() {
  if (!pret_) return;
  montre_ = true;
  const TOptionsImprimableIndisponibilites& o = modele_->Options();
  CheckBoxTitrePeriode->SetCoche((modele_->ContenuTitre & BitImp(impTitreNomPeriode)) != 0);
  CheckBoxTitreDate->SetCoche((modele_->ContenuTitre & BitImp(impTitreDatesPeriode)) != 0);
  CheckBoxTitreCivilite->SetCoche((o.ComplementTitre & BitImp(impComplementCivilite)) != 0);
  CheckBoxTitrePrenom->SetCoche((o.ComplementTitre & BitImp(impComplementPrenom)) != 0);
  CheckBoxTitreCapacite->SetCoche((o.ComplementTitre & BitImp(impComplementCapacite)) != 0);
  MemoCommentaireAccoleAuTitre->setText(QString::fromStdString(o.CommentaireTitre));
  CheckBoxProfesseursLibres->SetCoche(o.AvecProfesseursLibres);
  EditPiedGrille->setText(QString::fromStdString(o.PiedGrilles));
  // Any stored value other than 1 selects the yearly grid, so one of the two buttons is always
  // checked.
  CocherRadiosCadreImpression({RadioButtonGrilleAnnee, RadioButtonGrillePeriode},
                              o.GrilleAImprimer == 1 ? RadioButtonGrillePeriode : RadioButtonGrilleAnnee);
  CheckBoxSautPageChaqueRessource->SetCoche(modele_->SautPage);
  CheckBoxMaximiserGrille->SetCoche(modele_->Maximiser);
  CheckBoxRepeterMemeGrille->SetCoche(modele_->Repeter);
  FrameContenu->Montrer();
  // Lowered before the refreshes, which only read the model; a return added above this line would
  // leave the handlers mute for good.
  montre_ = false;
  MontrerDisposition();
  MontrerApercu();
}

// Brings the controls in line with the state the model works out: what is visible, what is
// enabled, which layout button is down. No option is changed here, so it can be called after any
// edit.
void TFicheImpressionIndisponibilite::MontrerDisposition() {
  const TEtatsFicheIndisponibilite e = modele_->Etats();
  for (QWidget* w : {static_cast<QWidget*>(CheckBoxTitrePeriode), static_cast<QWidget*>(CheckBoxTitreDate),
                     PanelSeparation, static_cast<QWidget*>(LabelPeriodes), static_cast<QWidget*>(RadioButtonGrilleAnnee),
                     static_cast<QWidget*>(RadioButtonGrillePeriode)})
    w->setVisible(e.PeriodesVisibles);
  CheckBoxRepeterMemeGrille->setEnabled(e.RepeterActif);
  CheckBoxMaximiserGrille->setEnabled(e.MaximiserActif);
  CheckBoxSautPageChaqueRessource->setEnabled(e.SautPageActif);
  // Kept signed and compared with each index: a value that matches none, such as -1, leaves all
  // the buttons up.
  const std::int32_t enfonce = modele_->BoutonEnfonce();
  for (std::size_t i = 0; i < BoutonsDisposition.size(); ++i) {
    const QImage image = ImageParNom(modele_->ImageBouton(i));
    BoutonsDisposition[i]->SetImage(&image, true);
    // The size is set again after the picture, so the button keeps its 36 by 28 pixels whatever
    // the size of the image.
    BoutonsDisposition[i]->resize(indispoLargeurBouton, indispoHauteurBouton);
    BoutonsDisposition[i]->SetEnfonce(static_cast<std::int32_t>(i) == enfonce);
  }
}

// May be called by a frame's callback, so the drawing and the model are both tested first. The
// page is set up before the days and the grid counts that are placed on it.
void TFicheImpressionIndisponibilite::MontrerApercu() {
  if (Visualisation1 == nullptr || modele_ == nullptr) return;
  const TApercuFicheIndisponibilite a = modele_->ValeursApercu();
  Visualisation1->SetTypeDessin(TTypeDessin::EmploiDuTemps);
  MontrerPageApercu();
  Visualisation1->SetItems1(a.Jours);
  Visualisation1->SetNombreX(a.X);
  Visualisation1->SetNombreY(a.Y);
  Visualisation1->SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurSans);
}

// Writes to the bag it is given, with the current tab, which is the number Ouvrir returns the next
// time.
void TFicheImpressionIndisponibilite::Ecrire(TProprietes& sac, std::int32_t onglet) { modele_->Fermer(sac, onglet); }

// Does nothing, and leaves the window open, when the services or the sources are absent. The
// layout frame's model is passed along because the run needs the settings held there as well as
// the options.
void TFicheImpressionIndisponibilite::ApercuOuImprimer(bool apercu) {
  if (environnement_.Services == nullptr || environnement_.Sources == nullptr) return;
  const bool fermer =
      modele_->Lancer(apercu, *environnement_.Services, *environnement_.Sources, &FrameDisposition->Modele);
  // After a preview the number of copies is brought into line in the target frame; the window then
  // closes only if Lancer asked for it.
  if (apercu) FrameCible->Modele.SynchroniserCopies();
  if (fermer) close();
}

// A maker without a context takes the class out of the register. Otherwise the maker is copied
// into the function that builds the window, so it can be used for any number of dialogs.
void EnregistrerFicheImpressionIndisponibilite(TFabriqueFichePlanning fabrique) {
  constexpr const char* classe = "TFicheImpressionIndisponibilite";
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  EnregistrerClasseFiche(classe, [fabrique]() -> QWidget* {
    // Filled by EnvironnementFicheGrille and dereferenced just after, so it must not come back
    // empty. The dialog is made first, becomes the services' owner window, and then takes
    // ownership of them, so both live equally long.
    std::unique_ptr<TServicesRapportListeZOK> services;
    TEnvironnementFichePlanning e = EnvironnementFicheGrille(fabrique, services);
    auto* fiche = new TFicheImpressionIndisponibilite(e);
    services->Proprietaire = fiche;
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

}  // namespace brevanor
