/*
 * Builds and runs the dialog that prints study halls as a planning of classes by day. Ouvrir
 * readies the model, reads the saved options, connects the frames and fills the controls. A click
 * on a day or a radio button changes the model, then Montrer copies the model back into the
 * controls, so they show what it now holds. montre_ mutes the handlers during that copy, and pret_
 * holds back the callbacks until Initialiser is done. The run itself is left to the model's
 * Lancer, and a registration function makes the dialog by class name.
 */
#include "print/outputs/daily/FicheImpressionPermanenceJournaliere.h"

#include <QLabel>

#include "core/objects/Traduction.h"
#include "netbase/NetBase.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

// Each constant pairs a resource key with a French text, and pjRessource turns the pair into a
// caption. The other translated captions come from a key alone, through pjTraduit.
constexpr TChaineDeRessource RS_TitreFenetrePermanenceJournaliere{"FicheImpZOK_PermanenceJournaliere_RS_TitreFenetre", "Impression des permanences journalières"};
constexpr TChaineDeRessource RS_PlagesSansPermanence{"FicheImpZOK_PermanenceJournaliere_RS_PlagesSansPermanence", "Ignorer les plages sans permanences"};
constexpr TChaineDeRessource RS_ClassesSansPermanences{"FicheImpZOK_PermanenceJournaliere_RS_ClassesSansPermanences", "Ignorer les classes sans permanences"};
constexpr TChaineDeRessource RS_FondCouleur{"FicheImpZOK_PermanenceJournaliere_RS_FondCouleur", "Fond des permanences en couleur"};
constexpr TChaineDeRessource RS_CouleursPermanences{"FicheImpZOK_PermanenceJournaliere_RS_CouleursPermanences", "Couleurs des permanences"};

QString pjTraduit(std::string_view cle) { return TraduitCadreImpression(cle); }
QString pjRessource(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

}  // namespace

// Report, then targets, then model: each later one is given the earlier ones by reference. The
// model also receives the message function and a preview callback, so it can show a message or ask
// for a redraw without knowing the dialog. Contexte is dereferenced here and must not be null.
TFicheImpressionPermanenceJournaliere::TFicheImpressionPermanenceJournaliere(
    const TEnvironnementFichePermanenceJournaliere& environnement, QWidget* parent)
    : TFicheImpressionGrille(parent), environnement_(environnement) {
  Proprietes = environnement_.Sac;
  rapport_ = CreerPossede<TRapportGrilleZOK>(*environnement_.Contexte);
  cibles_ = CreerCiblesFicheGrille(*rapport_, environnement_.Services);
  modele_ = std::make_unique<TModeleImpressionPermanenceJournaliere>(*rapport_, *cibles_, environnement_.Base,
                                                                      environnement_.Affichage, environnement_.Couleurs,
                                                                      environnement_.Reglages);
  MessageImpressionImpossible = modele_->TexteRefus();
  modele_->AfficherMessage = environnement_.Contexte->AfficherMessage;
  modele_->SurApercu = [this] { MontrerApercu(); };
  source_ = std::make_unique<TSourceCadresGrilleBase>(environnement_.Base);
  Construire();
}

TFicheImpressionPermanenceJournaliere::~TFicheImpressionPermanenceJournaliere() {
  LibererCadres();
  PageControl = nullptr;
}

void TFicheImpressionPermanenceJournaliere::Construire() {
  resize(768, 578);
  setWindowTitle(pjRessource(RS_TitreFenetrePermanenceJournaliere));
  const TOngletsFicheGrille onglets = CreerOnglets(530);
  PageControl = onglets.Onglets;
  QWidget *page = onglets.Page, *contenu = onglets.Contenu, *disposition = onglets.Disposition,
          *presentation = onglets.Presentation;
  Visualisation1->SetTypeDessin(TTypeDessin::Planning);

  // ---- Page: the target and the page
  GroupBoxCible = GroupeCadreImpression(page, "FicImpressionEmploiImprimante", 4, 4, 528, 172);
  FrameCible = new TFrameImpGrilleCible(GroupBoxCible);
  FrameCible->setGeometry(0, 16, 528, 154);
  FramePage = new TFrameImpGrillePage(page);
  FramePage->setGeometry(4, 180, 528, 250);

  // ---- Content: the title, the unavailabilities of the content frame
  GroupBoxTitre = GroupeCadreImpression(contenu, "FicImpressionEmploiTitre", 4, 4, 528, 62);
  (void)TexteCadreImpression(GroupBoxTitre, pjTraduit("FicImpressionEmploiCommentaireAccoleAuTitre") + " :", 8, 18, 180);
  MemoCommentaireAccoleAuTitre =
      CreerSaisie(GroupBoxTitre, 190, 16, 330, 100, [this](const std::string& t) { modele_->SaisirCommentaire(t); });
  CheckBoxTitreDate = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, pjTraduit("FicImpressionEmploiDates"), 8, 40, 200);
  CheckBoxTitreDate->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherTitreDate(CheckBoxTitreDate->Checked());
  };
  GroupBoxIndisponibilites = GroupeCadreImpression(contenu, "FicImpressionEmploiIndisponibilites", 4, 70, 528, 420);
  FrameContenu = new TFrameImpGrilleContenu(GroupBoxIndisponibilites);
  FrameContenu->setGeometry(0, 16, 528, 400);
  FrameContenu->PrioritesVisibles = false;

  // ---- Layout: the days, the layout of the days, the bands per grid, the footer; the layout frame
  GroupBoxPlageAImprimer = GroupeCadreImpression(disposition, "FicImpressionEmploiPlagesAImprimer", 4, 4, 528, 62);
  // The boxes stand 74 apart and are 72 wide, so the third one (i = 2) covers 156 to 228.
  // NomsJours is indexed in step and needs an entry for each box.
  for (std::size_t i = 0; i < CheckBoxPlageJour.size(); ++i) {
    CheckBoxPlageJour[i] = CaseCadreImpression<TBVSkinCheckBox>(
        GroupBoxPlageAImprimer, QString::fromStdString(modele_->NomsJours[i]), 8 + 74 * static_cast<int>(i), 16, 72);
    // The index is captured by value, so each handler keeps its own day after the loop ends.
    // Montrer runs once the model has taken the click, and shows all the days as the model then
    // holds them.
    CheckBoxPlageJour[i]->OnClick = [this, i](QWidget*) {
      if (montre_) return;
      modele_->CocherJour(static_cast<std::int32_t>(i), CheckBoxPlageJour[i]->Checked());
      Montrer();
    };
  }
  CheckBoxPlagesUtiles = CaseCadreImpression<TBVSkinCheckBox>(GroupBoxPlageAImprimer, pjRessource(RS_PlagesSansPermanence), 8, 38, 300);
  CheckBoxPlagesUtiles->OnClick = [this](QWidget*) {
    if (montre_) return;
    modele_->Options().RenduGrille->SeulementHorairesUtiles = CheckBoxPlagesUtiles->Checked();
    MontrerApercu();
  };

  GroupBoxDispoBlocs = GroupeCadreImpression(disposition, "WinImpressionPlanningAgencement", 4, 70, 528, 62);
  RadioButtonJoursMemePage = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, pjTraduit("WinImpressionPlanningJoursEnchaines"), 8, 16, 170);
  RadioButtonNbGrillesParPage = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxDispoBlocs, pjTraduit("FicImpressionEmploiNbrePlanningsParPage") + " :", 8, 38, 210);
  ComboBoxNombreGrillesParPage = new TBVbsSkinComboBox(GroupBoxDispoBlocs);
  ComboBoxNombreGrillesParPage->setGeometry(222, 36, 50, 21);
  // The number is later read from the item's text, not from its index: the fifth entry means 6
  // grids. The list is filled before the signal is connected further down, so the selection of a
  // first item during the filling does not reach the model.
  for (const char* n : {"1", "2", "3", "4", "6"}) ComboBoxNombreGrillesParPage->addItem(QString::fromLatin1(n));
  RadioButtonGrilleUnique = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, pjTraduit("EcrImpressionPlanningGrilleUnique"), 190, 16, 150);
  RadioButtonUneGrilleParJour = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxDispoBlocs, pjTraduit("EcrImpressionPlanningUneGrilleParJour"), 350, 16, 170);
  // Wraps an action as a click handler: ignored while Montrer fills the controls, otherwise the
  // action followed by a full Montrer, since a choice can change what else is ticked or enabled.
  // The returned handler holds its own copy of f, so it does not depend on the local choix.
  // FramePresentation, created further down, is looked up at the click, when it exists.
  const auto choix = [this](const std::function<void()>& f) {
    return [this, f](QWidget*) {
      if (montre_) return;
      f();
      Montrer();
    };
  };
  RadioButtonJoursMemePage->OnClick = choix([this] { modele_->ChoisirGrilleAImprimer(0); });
  RadioButtonNbGrillesParPage->OnClick = choix([this] {
    modele_->ChoisirGrilleAImprimer(1);
    FramePresentation->AfficherHoraires();
  });
  RadioButtonGrilleUnique->OnClick = choix([this] { modele_->ChoisirSansEnchainement(false); });
  RadioButtonUneGrilleParJour->OnClick = choix([this] {
    modele_->ChoisirSansEnchainement(true);
    FramePresentation->AfficherHoraires();
  });
  QObject::connect(ComboBoxNombreGrillesParPage, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (montre_ || i < 0) return;
    modele_->ChoisirNombreGrillesParPage(ComboBoxNombreGrillesParPage->itemText(i).toInt());
    Montrer();
  });

  (void)TexteCadreImpression(disposition, pjTraduit("FicImpressionPlanningNombreClassesParGrille"), 8, 140, 220);
  ComboBoxNombreRessourcesParGrille = new TBVbsSkinSpinEdit(disposition);
  ComboBoxNombreRessourcesParGrille->setGeometry(232, 138, 60, 21);
  ComboBoxNombreRessourcesParGrille->setRange(1, 999);
  QObject::connect(ComboBoxNombreRessourcesParGrille, &QSpinBox::valueChanged, this, [this](int v) {
    if (!montre_) modele_->SaisirNombreParGrille(v);
  });
  CheckBoxRessourcesSansCours = CaseCadreImpression<TBVSkinCheckBox>(disposition, pjRessource(RS_ClassesSansPermanences), 8, 162, 260);
  CheckBoxMaximiserGrille = CaseCadreImpression<TBVSkinCheckBox>(disposition, pjTraduit("FicImpressionEmploiMaximiserTailleGrilles"), 8, 182, 260);
  CheckBoxMaximiserTranche = CaseCadreImpression<TBVSkinCheckBox>(disposition, pjTraduit(modele_->CleMaximiserTranche()), 270, 182, 260);
  // These three boxes write the options directly and do not redraw the preview. The flag still has
  // to be tested, so that a state set by Montrer is not taken for a user's choice.
  CheckBoxRessourcesSansCours->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Options().RenduGrille->SeulementTranchesUtiles = CheckBoxRessourcesSansCours->Checked();
  };
  CheckBoxMaximiserGrille->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Options().OptimiserNbGrillesParPage = CheckBoxMaximiserGrille->Checked();
  };
  CheckBoxMaximiserTranche->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Options().OptimiserNbLignesParPage = CheckBoxMaximiserTranche->Checked();
  };
  (void)TexteCadreImpression(disposition, pjTraduit("FicImpressionEmploiPiedGrille") + " :", 8, 206, 100);
  EditPiedGrille = CreerSaisie(disposition, 110, 204, 420, 80, [this](const std::string& t) { modele_->SaisirPied(t); });
  FrameDisposition = new TFrameImpGrilleDisposition(disposition);
  FrameDisposition->setGeometry(4, 232, 528, 290);

  // ---- Presentation: the presentation frame, its colours replaced by none or a plain background
  FramePresentation = new TFrameImpGrillePresentation(presentation);
  FramePresentation->setGeometry(4, 4, 528, 440);
  const QRect lignes = FramePresentation->GroupeLignes != nullptr ? FramePresentation->GroupeLignes->geometry()
                                                                  : QRect(312, 150, 160, 100);
  // This group stands in for the frame's own colours, which Initialiser hides. With the fallback
  // rectangle it is placed at y 150 + 100 + 6 = 256, and its buttons are 160 - 16 = 144 wide.
  GroupBoxCouleurs = new TBVSkinGroupBox(FramePresentation);
  GroupBoxCouleurs->SetCaption(" " + pjRessource(RS_CouleursPermanences) + " ");
  GroupBoxCouleurs->setGeometry(lignes.x(), lignes.y() + lignes.height() + 6, lignes.width(), 70);
  RadioButtonCouleurAucune = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxCouleurs, pjTraduit("FicImpressionEmploiAucune"), 8, 18,
                                                                     GroupBoxCouleurs->width() - 16);
  RBCouleurPerm = CaseCadreImpression<TBVSkinRadioButton>(GroupBoxCouleurs, pjRessource(RS_FondCouleur), 8, 40,
                                                          GroupBoxCouleurs->width() - 16);
  RadioButtonCouleurAucune->OnClick = choix([this] { modele_->ChoisirCouleurFond(false); });
  RBCouleurPerm->OnClick = choix([this] { modele_->ChoisirCouleurFond(true); });

  // ---- Buttons
  const TBoutonsDialogueGrille boutons =
      CreerBoutonsDialogueGrille(*this, 544, [this](bool apercu) { ApercuOuImprimer(apercu); });
  ButtonFermer = boutons.Fermer, ButtonApercu = boutons.Apercu, ButtonImprimer = boutons.Imprimer;
}

// The sequence is fixed: Preparer, then the saved options if there is a bag, then the display,
// which has the last word on an option that both of them set. Initialiser and Montrer follow
// because they take their values from the finished options.
std::int32_t TFicheImpressionPermanenceJournaliere::Ouvrir() {
  modele_->Preparer();
  if (Proprietes != nullptr) modele_->Lire(*Proprietes);
  modele_->AppliquerAffichage();
  Initialiser();
  Montrer();
  MontrerApercu();
  return modele_->NumeroOnglet;
}

// Gives the frames the options, the report and the preview. Until pret_ is raised near the end,
// the target, layout and presentation callbacks return at once, so the frames can be filled in
// turn without updates that need the others to be ready.
void TFicheImpressionPermanenceJournaliere::Initialiser() {
  TOptionsImprimablePlanning& o = modele_->Options();
  FrameCible->Modele.AvecUnDocumentParRessource = 0;
  FrameCible->Initialiser(*cibles_, [this] { MontrerCible(); }, [this] { MontrerApercu(); });
  FrameCible->Modele.SurChangementImprimante = [this] { FramePage->MargesMinimales(); };
  FrameCible->SetCible(modele_->Cible);
  FramePage->Initialiser(*rapport_, Visualisation1, false, {});
  FrameDisposition->Initialiser(rapport_->Options(), o, *source_, Visualisation1, [this] {
    if (!pret_) return;
    // The wording of this box is chosen by the model and can change with the layout, hence the new
    // caption before the margins and the preview.
    CheckBoxMaximiserTranche->SetCaption(pjTraduit(modele_->CleMaximiserTranche()));
    FramePage->AppliquerMargesCible();
    MontrerApercu();
  });
  // The bands of this planning are classes, so the frame's resource label is set to the class
  // wording, as are two presentation labels below.
  FrameDisposition->SetLibelleRessources(pjTraduit("WinConstClasse").toStdString());
  FrameContenu->Initialiser(o, o.Rendu(), DrapeauxContenuPlanning(AffichagePlanningClasses, 1), nullptr);
  if (FrameContenu->GroupeArbre != nullptr) FrameContenu->GroupeArbre->hide();
  FramePresentation->Initialiser(*rapport_, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FrameDisposition->RemplirHoraires();
    MontrerApercu();
    MontrerLibellesHoraires(modele_->Options().HorairesAffiches, true);
  });
  if (FramePresentation->GroupeCouleurs != nullptr) FramePresentation->GroupeCouleurs->hide();
  FramePresentation->SetPoliceTranchesVisible(true);
  FramePresentation->SetLibelleTailleTranche(pjTraduit("WinImpressionTaillePoliceClasses").toStdString());
  FramePresentation->SetLibelleCadreJours(pjTraduit("FicImpressionPlanningCadrerClasses").toStdString());
  MontrerLibellesHoraires(o.HorairesAffiches, true);
  FrameCible->AfficherCible();
  // From here on the callbacks act. The direct call below makes the update that was held back
  // during the set-up.
  pret_ = true;
  MontrerCible();
}

// Copies the model into the controls, and does nothing before Initialiser is done. montre_ covers
// the whole copy: setting a spin value or a combo index emits the same signal as a user's entry,
// and without the flag the handlers would write to the model in the middle of the copy.
void TFicheImpressionPermanenceJournaliere::Montrer() {
  if (!pret_) return;
  montre_ = true;
  const TOptionsImprimablePlanning& o = modele_->Options();
  for (std::size_t i = 0; i < CheckBoxPlageJour.size(); ++i) {
    CheckBoxPlageJour[i]->setEnabled(modele_->JoursActifs[i]);
    CheckBoxPlageJour[i]->SetCoche(modele_->JoursCoches[i]);
  }
  MemoCommentaireAccoleAuTitre->setText(QString::fromStdString(o.CommentaireTitre));
  CheckBoxTitreDate->SetCoche((o.ContenuTitre & BitImp(impTitreDatesPlanning)) != 0);
  CheckBoxPlagesUtiles->SetCoche(o.RenduGrille->SeulementHorairesUtiles);
  // Four radio buttons share one group box but answer two questions, so each pair is ticked by its
  // own call. A GrilleAImprimer other than 1 shows the first choice.
  CocherRadiosCadreImpression({RadioButtonJoursMemePage, RadioButtonNbGrillesParPage},
                              o.GrilleAImprimer == 1 ? RadioButtonNbGrillesParPage : RadioButtonJoursMemePage);
  CocherRadiosCadreImpression({RadioButtonGrilleUnique, RadioButtonUneGrilleParJour},
                              o.SansEnchainementDesJours ? RadioButtonUneGrilleParJour : RadioButtonGrilleUnique);
  // findText gives -1 for a count that is not in the list, such as 5; the box then shows no
  // selection and the option keeps its value.
  ComboBoxNombreGrillesParPage->setCurrentIndex(ComboBoxNombreGrillesParPage->findText(QString::number(o.NbGrillesMaxParPage)));
  ComboBoxNombreRessourcesParGrille->setValue(o.NbTranchesParGrille);
  CheckBoxRessourcesSansCours->SetCoche(o.RenduGrille->SeulementTranchesUtiles);
  CheckBoxMaximiserGrille->SetCoche(o.OptimiserNbGrillesParPage);
  CheckBoxMaximiserTranche->SetCoche(o.OptimiserNbLignesParPage);
  EditPiedGrille->setText(QString::fromStdString(o.PiedGrilles));
  CocherRadiosCadreImpression({RadioButtonCouleurAucune, RBCouleurPerm},
                              o.CouleurCours == impCouleurSans ? RadioButtonCouleurAucune : RBCouleurPerm);
  montre_ = false;
  MontrerEtats();
  MontrerApercu();
}

// The enabled states are asked from the model after each copy. One flag governs both the single
// grid and the grid per day, as they are the two answers to one question.
void TFicheImpressionPermanenceJournaliere::MontrerEtats() {
  const TEtatsFichePermanenceJournaliere e = modele_->Etats();
  ComboBoxNombreGrillesParPage->setEnabled(e.NombreGrillesActif);
  RadioButtonGrilleUnique->setEnabled(e.GrilleUniqueActif);
  RadioButtonUneGrilleParJour->setEnabled(e.GrilleUniqueActif);
  CheckBoxMaximiserGrille->setEnabled(e.MaximiserGrilleActif);
}

// The helper applies the target chosen in the frame to the frames, the report and the print
// button; what it returns becomes the model's target, so the two stay in step.
void TFicheImpressionPermanenceJournaliere::MontrerCible() {
  if (!pret_) return;
  modele_->Cible = AppliquerCibleGrille(*FrameCible, *FramePage, *FrameDisposition, *cibles_, *rapport_, *ButtonImprimer);
  MontrerApercu();
}

void TFicheImpressionPermanenceJournaliere::MontrerApercu() {
  if (Visualisation1 == nullptr || modele_ == nullptr) return;
  // The model works out the preview's figures and labels in one go, and they are then copied one
  // by one, after the drawing type has been set.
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
  Visualisation1->SetCouleurCoursTemoin(modele_->Options().CouleurCours == impCouleurSans
                                            ? TypeCouleurCoursPrevi::PreviCouleurSans
                                            : TypeCouleurCoursPrevi::PreviCouleurFondUni);
  // The background is the Moyen1 of the colour set given at opening; this dialog has no swatch to
  // choose another.
  Visualisation1->SetCouleurFondUni(environnement_.Couleurs.Moyen1);
}

// The tab number travels through the model because its Ecrire takes just the bag; set after that
// call, it would be missing from this saving.
void TFicheImpressionPermanenceJournaliere::Ecrire(TProprietes& sac, std::int32_t onglet) {
  modele_->NumeroOnglet = onglet;
  modele_->Ecrire(sac);
}

// Returns at once without services. The model does the run with the targets it was given at
// construction and answers whether to close. The copies are synchronised, after a preview, and the
// window closed once the block has ended and the shift is undone; an exception from Lancer also
// undoes the shift, but skips both.
void TFicheImpressionPermanenceJournaliere::ApercuOuImprimer(bool apercu) {
  if (environnement_.Services == nullptr) return;
  bool fermer = false;
  {
    // The layout frame's place shift is the run's only.
    struct TDecalage {
      TFrameImpGrilleDisposition& Cadre;
      explicit TDecalage(TFrameImpGrilleDisposition& c) : Cadre(c) { Cadre.DecalerSequences(true); }
      ~TDecalage() { Cadre.DecalerSequences(false); }
    } decalage(*FrameDisposition);
    fermer = modele_->Lancer(apercu, *environnement_.Services);
  }
  if (apercu) FrameCible->Modele.SynchroniserCopies();
  if (fermer) close();
}

// A maker without a context takes the class out. Otherwise the maker is copied into the registered
// function and its callbacks are called at each creation, so a dialog gets the current base,
// display, colours and preferences; a missing callback leaves null or the default. Contexte is
// kept as a bare pointer and must outlive the registration.
void EnregistrerFicheImpressionPermanenceJournaliere(TFabriqueFichePermanenceJournaliere fabrique) {
  static constexpr const char* classe = "TFicheImpressionPermanenceJournaliere";
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  EnregistrerClasseFiche(classe, [fabrique]() -> QWidget* {
    TEnvironnementFichePermanenceJournaliere e;
    e.Base = fabrique.Base ? fabrique.Base() : nullptr;
    e.Contexte = fabrique.Contexte;
    e.Affichage = fabrique.Affichage ? fabrique.Affichage() : nullptr;
    if (fabrique.Couleurs) e.Couleurs = fabrique.Couleurs();
    if (e.Base != nullptr && e.Base->Contexte() != nullptr) e.Reglages = ReglagesGrilleEcole(*e.Base->Contexte());
    // Made before the dialog, which receives them by pointer in its environment, and owned by it
    // afterwards through ServicesPropres. Proprietaire can be set only once the dialog exists.
    auto services = std::make_unique<TServicesRapportListeZOK>(
        ImprimanteZoK(), fabrique.Communes ? fabrique.Communes() : nullptr,
        fabrique.Preferences ? fabrique.Preferences() : TPreferencesImpression{});
    e.Services = services.get();
    auto* fiche = new TFicheImpressionPermanenceJournaliere(e);
    services->Proprietaire = fiche;
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

}  // namespace brevanor
