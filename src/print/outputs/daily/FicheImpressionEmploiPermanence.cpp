/*
 * Builds and runs the dialog that prints a study-hall grid: the model holds the options, the
 * frames edit them and the report prints them. Ouvrir reads the property bag, connects the frames
 * and fills the controls; later changes go into the model, and MontrerApercu redraws the preview
 * from it. Two flags steer this: montre_ mutes the click handlers while code fills the controls,
 * and pret_ holds back frame callbacks until Initialiser is done. ApercuOuImprimer runs the
 * report, and a registration function makes the dialog by class name.
 */
#include "print/outputs/daily/FicheImpressionEmploiPermanence.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <algorithm>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/windows/DialogueCouleur.h"

namespace brevanor {

namespace {

QString traduitPermanence(std::string_view cle) { return TraduitCadreImpression(cle); }
}  // namespace

// The order matters: the model and the targets take the report by reference, so the report is made
// first, and Construire comes last because it reads the window title from the model. Contexte is
// dereferenced here and must be set; Base and Fabrique are handed on as pointers.
TFicheImpressionEmploiPermanence::TFicheImpressionEmploiPermanence(const TEnvironnementFichePermanence& environnement,
                                                                   QWidget* parent)
    : TFicheImpressionGrille(parent), environnement_(environnement) {
  Proprietes = environnement_.Sac;
  rapport_ = CreerPossede<TRapportGrilleEmploi>(*environnement_.Contexte);
  modele_ = std::make_unique<TModeleImpressionPermanence>(environnement_.Base, *rapport_, environnement_.Affichage,
                                                          environnement_.Reglages, environnement_.Fabrique);
  MessageImpressionImpossible = modele_->TexteRefus();
  cibles_ = CreerCiblesFicheGrille(*rapport_, environnement_.Services);
  source_ = std::make_unique<TSourceCadresGrilleBase>(environnement_.Base);
  // The colour is both the starting value and the result; when the dialog is cancelled it is left
  // as it was and false is returned.
  DialogueCouleur = [this](TColor& c) {
    TBVbsSkinColorDialog dialogue;
    dialogue.Color = c;
    if (!dialogue.Executer(GetBVSkinData())) return false;
    c = dialogue.Color;
    return true;
  };
  Construire();
}

// The body runs before the members are destroyed, so LibererCadres is called while the model and
// the report given to the frames still exist.
TFicheImpressionEmploiPermanence::~TFicheImpressionEmploiPermanence() {
  LibererCadres();
  PageControl = nullptr;
}

void TFicheImpressionEmploiPermanence::Construire() {
  resize(767, 555);
  setWindowTitle(QString::fromStdString(modele_->TitreFenetre()));

  const TOngletsFicheGrille onglets = CreerOnglets(512);
  PageControl = onglets.Onglets;
  QWidget *page = onglets.Page, *contenu = onglets.Contenu, *disposition = onglets.Disposition,
          *presentation = onglets.Presentation;
  Visualisation1->SetTypeDessin(TTypeDessin::EmploiDuTemps);

  // ---- Page: the printer (the target frame) and the page frame
  GroupBoxImprimante = GroupeCadreImpression(page, "FicImpressionEmploiImprimante", 4, 4, 528, 172);
  FrameCible = new TFrameImpGrilleCible(GroupBoxImprimante);
  FrameCible->setGeometry(0, 16, 528, 154);
  FramePage = new TFrameImpGrillePage(page);
  FramePage->setGeometry(4, 180, 528, 250);

  // ---- Content: the comment after the title
  GroupBoxTitre = GroupeCadreImpression(contenu, "FicImpressionEmploiTitre", 4, 4, 528, 46);
  LabelCommentaireAccoleAuTitre = TexteCadreImpression(
      GroupBoxTitre, traduitPermanence("FicImpressionEmploiCommentaireAccoleAuTitre") + " :", 8, 18, 180);
  MemoCommentaireAccoleAuTitre =
      CreerSaisie(GroupBoxTitre, 190, 16, 330, 100, [this](const std::string& t) { modele_->SaisirCommentaire(t); });

  // ---- Layout: the layout frame, the ranges without study hall and the grid footer
  FrameDisposition = new TFrameImpGrilleDisposition(disposition);
  FrameDisposition->setGeometry(4, 4, 528, 290);
  GroupBoxPlageAImprimer = GroupeCadreImpression(disposition, "FicImpressionEmploiPlagesAImprimer", 4, 298, 528, 70);
  CheckBoxPlagesUtiles = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxPlageAImprimer, traduitPermanence("FicImpressionEmploiPlagesSansPermanence"), 8, 18, 400);
  CheckBoxPlagesUtiles->OnClick = [this](QWidget*) {
    if (!montre_) modele_->CocherPlagesUtiles(CheckBoxPlagesUtiles->Checked());
  };
  LabelPiedGrille = TexteCadreImpression(GroupBoxPlageAImprimer, traduitPermanence("FicImpressionEmploiPiedGrille") + " :",
                                         8, 44, 100);
  EditPiedGrille =
      CreerSaisie(GroupBoxPlageAImprimer, 110, 42, 410, 80, [this](const std::string& t) { modele_->SaisirPiedGrille(t); });

  // ---- Presentation: the presentation frame, its colours replaced by none or a uniform background
  FramePresentation = new TFrameImpGrillePresentation(presentation);
  FramePresentation->setGeometry(4, 4, 528, 440);
  if (FramePresentation->GroupeCouleurs != nullptr) FramePresentation->GroupeCouleurs->hide();
  // Under the lines group, in the frame's column of the hours and lines.
  const QRect lignes = FramePresentation->GroupeLignes != nullptr ? FramePresentation->GroupeLignes->geometry()
                                                                  : QRect(312, 150, 160, 100);
  // Placed from the lines group's geometry. With the fallback rectangle the group lands at x 312,
  // y 150 + 100 + 6 = 256, and its radio buttons get a width of 160 - 16 = 144.
  GroupBoxCouleurs = GroupeCadreImpression(FramePresentation, "FicImpressionEmploiCouleurDesCours", lignes.x(),
                                      lignes.y() + lignes.height() + 6, lignes.width(), 90);
  RadioButtonCouleurAucune = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxCouleurs, traduitPermanence("FicImpressionEmploiAucune"), 8, 18, GroupBoxCouleurs->width() - 16);
  RadioButtonFondCouleur = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxCouleurs, traduitPermanence("FicImpressionEmploiCouleurFond"), 8, 40, GroupBoxCouleurs->width() - 16);
  PanelCouleurFondUni = new TPastilleCouleurGrille(GroupBoxCouleurs);
  PanelCouleurFondUni->setObjectName("PanelCouleurFondUni");
  PanelCouleurFondUni->setGeometry(26, 62, 40, 20);
  RadioButtonCouleurAucune->OnClick = [this](QWidget*) {
    if (montre_) return;
    modele_->ChoisirCouleurAucune();
    MontrerCouleurs();
  };
  RadioButtonFondCouleur->OnClick = [this](QWidget*) {
    if (montre_) return;
    modele_->ChoisirFondCouleur(RadioButtonFondCouleur->Checked());
    MontrerCouleurs();
  };
  PanelCouleurFondUni->OnClick = [this] {
    // The swatch answers only while the uniform background is chosen; a missing chooser or a
    // cancelled choice leaves the model's colour alone.
    if (!modele_->SwatchActif()) return;
    TColor c = modele_->CouleurSwatch();
    if (!DialogueCouleur || !DialogueCouleur(c)) return;
    modele_->ChoisirCouleurFond(c);
    MontrerCouleurs();
  };

  // ---- Buttons
  const TBoutonsDialogueGrille boutons = CreerBoutonsDialogueGrille(*this, 524, [this](bool apercu) { ApercuOuImprimer(apercu); });
  ButtonFermer = boutons.Fermer, ButtonApercu = boutons.Apercu, ButtonImprimer = boutons.Imprimer;
}

// The model reads its options first, because Initialiser hands them to the frames and Montrer
// copies them into the controls. The result is the tab number the model holds.
std::int32_t TFicheImpressionEmploiPermanence::Ouvrir() {
  if (Proprietes != nullptr) {
    modele_->Montrer(*Proprietes);
  } else {
    TPossede<TProprietes> vide = CreerPossede<TProprietes>();
    modele_->Montrer(*vide);
  }
  Initialiser();
  Montrer();
  MontrerApercu();
  return modele_->NumeroOngletFiche;
}

// Connects the frames to the options, the report and the preview. The target, layout and
// presentation callbacks test pret_, so what they signal while the frames are being filled is
// dropped; MontrerCible, called once the flag is up, then does the whole update.
void TFicheImpressionEmploiPermanence::Initialiser() {
  TOptionsImprimablePermanence& o = modele_->Options();
  FrameCible->Modele.AvecUnDocumentParRessource = 0;
  FrameCible->Initialiser(*cibles_, [this] { MontrerCible(); }, [this] { MontrerApercu(); });
  FrameCible->Modele.SurChangementImprimante = [this] { FramePage->MargesMinimales(); };
  FrameCible->SetCible(static_cast<std::uint8_t>(modele_->CibleCourante));
  FramePage->Initialiser(*rapport_, Visualisation1, false, {});
  FrameDisposition->Initialiser(rapport_->Options(), o, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FramePage->AppliquerMargesCible();
    MontrerApercu();
  });
  FrameDisposition->CompacterPlages();
  FramePresentation->Initialiser(*rapport_, *source_, Visualisation1, [this] {
    if (!pret_) return;
    FrameDisposition->RemplirHoraires();
    MontrerApercu();
    MontrerLibellesHoraires(modele_->Options().HorairesAffiches, true);
  });
  if (FramePresentation->GroupeCouleurs != nullptr) FramePresentation->GroupeCouleurs->hide();
  MontrerLibellesHoraires(o.HorairesAffiches, true);
  FrameCible->AfficherCible();
  pret_ = true;
  MontrerCible();
}

void TFicheImpressionEmploiPermanence::Montrer() {
  montre_ = true;
  const TOptionsImprimablePermanence& o = modele_->Options();
  MemoCommentaireAccoleAuTitre->setText(QString::fromStdString(o.CommentaireTitre));
  EditPiedGrille->setText(QString::fromStdString(o.PiedGrilles));
  CheckBoxPlagesUtiles->SetCoche(modele_->PlagesUtiles);
  // Lowered before MontrerCouleurs, which raises and lowers the same flag itself: there is no
  // counting, so a nested call would end the muting early.
  montre_ = false;
  MontrerCouleurs();
}

// SwatchActif alone decides both radio buttons and the swatch, so exactly one of the two choices
// is ticked. The colour handlers end here too, hence the preview redraw once the controls are set.
void TFicheImpressionEmploiPermanence::MontrerCouleurs() {
  montre_ = true;
  const bool fond = modele_->SwatchActif();
  RadioButtonCouleurAucune->SetCoche(!fond);
  RadioButtonFondCouleur->SetCoche(fond);
  PanelCouleurFondUni->setEnabled(fond);
  PanelCouleurFondUni->Relief = fond;
  PanelCouleurFondUni->Couleur = modele_->CouleurSwatch();
  PanelCouleurFondUni->update();
  montre_ = false;
  MontrerApercu();
}

// Copies the target picked in the frame to the model, where ApercuOuImprimer looks it up, then has
// the helper apply it to the frames, the report and the print button.
void TFicheImpressionEmploiPermanence::MontrerCible() {
  if (!pret_) return;
  modele_->CibleCourante = FrameCible->Modele.Cible;
  AppliquerCibleGrille(*FrameCible, *FramePage, *FrameDisposition, *cibles_, *rapport_, *ButtonImprimer);
  MontrerApercu();
}

void TFicheImpressionEmploiPermanence::MontrerApercu() {
  if (Visualisation1 == nullptr || modele_ == nullptr) return;
  const TOptionsImprimablePermanence& o = modele_->Options();
  Visualisation1->SetTypeDessin(TTypeDessin::EmploiDuTemps);
  MontrerPageApercu();
  Visualisation1->SetNombreX(o.NombreGrilleX());
  Visualisation1->SetNombreY(o.NombreGrilleY());
  // Two cases are passed on: impCouleurSans gives a preview without colour, another value the
  // uniform background, whose colour is set below.
  Visualisation1->SetCouleurCoursTemoin(o.CouleurCours == impCouleurSans ? TypeCouleurCoursPrevi::PreviCouleurSans
                                                                          : TypeCouleurCoursPrevi::PreviCouleurFondUni);
  Visualisation1->SetCouleurFondUni(o.RenduGrille->CouleurCoursUni);
}

void TFicheImpressionEmploiPermanence::Ecrire(TProprietes& sac, std::int32_t onglet) { modele_->Fermer(sac, onglet); }

// Does nothing without services. The report's target is replaced when the list has the current
// one; otherwise the target it already had is used, and with none at all the method returns before
// anything is changed.
void TFicheImpressionEmploiPermanence::ApercuOuImprimer(bool apercu) {
  if (environnement_.Services == nullptr) return;
  if (TCibleRapport* c = cibles_->GetCible(static_cast<std::uint8_t>(modele_->CibleCourante)))
    rapport_->SetCible(c, static_cast<std::uint8_t>(modele_->CibleCourante));
  if (rapport_->GetCible() == nullptr) return;
  bool fermer = false;
  {
    // What the run changes (the ranges, the place shift) is put back on every exit.
    TModeleImpressionPermanence::TGardeExecution garde(*modele_);
    // Declared after garde, so it is undone first. Both are undone at the end of this block,
    // before close() below: closing writes the options, and the run's temporary values must not be
    // what gets stored.
    struct TDecalage {
      TFrameImpGrilleDisposition& Cadre;
      explicit TDecalage(TFrameImpGrilleDisposition& c) : Cadre(c) { Cadre.DecalerSequences(true); }
      ~TDecalage() { Cadre.DecalerSequences(false); }
    } decalage(*FrameDisposition);
    try {
      fermer = ApercuOuImpressionRapport(*rapport_, static_cast<std::uint8_t>(modele_->CibleCourante), apercu,
                                         *environnement_.Services);
    } catch (const std::exception&) {
      // When Traiter returns false the same exception goes on to the caller, and the guards
      // restore their state as it leaves the block. When it is handled, fermer is still false and
      // the dialog stays open.
      if (!TGestionnaireExceptionImpression().Traiter(environnement_.Contexte->AfficherMessage)) throw;
    }
  }
  if (apercu) FrameCible->Modele.SynchroniserCopies();
  if (fermer) close();
}

// The maker is copied into the registered function and its callbacks are called at each creation,
// so a new dialog gets the base, display and preferences of that moment; a missing callback gives
// null or a default. Contexte is kept as a bare pointer and has to outlive the registration.
void EnregistrerFicheImpressionEmploiPermanence(TFabriqueFichePermanence fabrique) {
  static constexpr const char* classe = "TFicheImpressionEmploiPermanence";
  if (fabrique.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  EnregistrerClasseFiche(classe, [fabrique]() -> QWidget* {
    TEnvironnementFichePermanence e;
    e.Base = fabrique.Base ? fabrique.Base() : nullptr;
    e.Contexte = fabrique.Contexte;
    // Without a study-hall display there is nothing to print: the dialog refuses to open.
    if (const std::optional<TAffichagePermanence> a = fabrique.Affichage ? fabrique.Affichage() : std::nullopt) e.Affichage = *a;
    e.Fabrique = fabrique.Permanences ? fabrique.Permanences() : nullptr;
    if (e.Base != nullptr && e.Base->Contexte() != nullptr) e.Reglages = ReglagesGrilleEcole(*e.Base->Contexte());
    // The dialog needs the services in its environment and the services need the dialog as
    // Proprietaire. They are therefore made first, lent by pointer, and given to the dialog to own
    // once it exists; until then the unique_ptr frees them if the constructor throws.
    auto services = std::make_unique<TServicesRapportListeZOK>(
        ImprimanteZoK(), fabrique.Communes ? fabrique.Communes() : nullptr,
        fabrique.Preferences ? fabrique.Preferences() : TPreferencesImpression{});
    e.Services = services.get();
    auto* fiche = new TFicheImpressionEmploiPermanence(e);
    services->Proprietaire = fiche;
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

}  // namespace brevanor
