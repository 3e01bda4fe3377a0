/*
 * Drives the print dialog of the council plannings, general or per participant, towards paper, PDF
 * files, e-mail or HTML pages. Ouvrir creates the rules model, the report, its printable and the
 * targets, then the controls, and reads the stored values before showing them. State lives in two
 * places: some values wait in modele_->Valeurs, while other controls write straight into the
 * printable's options. MontrerEtats copies both back to the controls with montre_ raised, which
 * keeps the handlers quiet. For a run, AppliquerValeurs moves the model's values to the printable,
 * and a scope object holds temporary run values on its options. The closing functions register the
 * window's class with the environment it needs.
 */
#include "meetings/ui/councils/FicheImpressionEmploiConseils.h"

#include <cmath>

#include "app/windows/Impression.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/CibleMailConseils.h"
#include "meetings/ui/councils/FicheImpressionEmploiConseilsProgramme.h"
#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CiblePublicationHTML.h"
#include "print/outputs/FicheHTML.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/ImprimableConseils.h"
#include "print/timetables/PublicationHTML.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "print/timetables/models/FichesImpressionGrille.h"
#include "print/timetables/models/SourceCadresGrille.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

QString traduit(std::string_view cle) { return TraduitCadreImpression(cle); }

// The caption of the window: the general planning's, or a participant kind's appended.
QString titreFenetre(bool general, std::uint8_t genre) {
  QString t = traduit("FicImpressionEmploiConseilsTitreFenetreZok");
  if (general) return t;
  // Kinds other than 4, 17 and 18 fall to the teachers' caption, so a new kind needs its own
  // branch here.
  const char* cle = genre == 4    ? "FicImpressionEmploiConseilsElevesDelegues"
                    : genre == 17 ? "FicImpressionEmploiConseilsResponsablesDelegues"
                    : genre == 18 ? "FicImpressionEmploiConseilsDuPersonnel"
                                  : "FicImpressionEmploiConseilsDesProfesseurs";
  return t + " " + traduit(cle);
}

// Both the start and the end of a run go through this function, so a run value added here is set
// and put back together.
void appliquerValeursRun(TOptionsImprimableConseils& o, const TValeursExecutionPlanning& v) {
  o.AutoriserRepetitionGrilles = v.AutoriserRepetitionGrilles;
  o.AutoriserSautPageAnticipe = v.AutoriserSautPageAnticipe;
  o.OptimiserNbGrillesParPage = v.OptimiserNbGrillesParPage;
  o.NbGrillesMaxParPage = v.NbGrillesMaxParPage;
  o.NombreJoursParGrille = v.NombreJoursParGrille;
}

// The run values on the printable's options while a run lasts, the user's back on every exit.
struct TValeursRunConseils {
  // References, not copies: the options and the model must both outlive this object.
  TOptionsImprimableConseils& Options;
  const TModeleImpressionPlanningConseils& Modele;
  TValeursRunConseils(TOptionsImprimableConseils& o, const TModeleImpressionPlanningConseils& m) : Options(o), Modele(m) {
    // The day-optimising option is passed in because its box writes it directly to the options and
    // the model does not receive it from there. It is not among the five values changed for a run,
    // so it needs no restoring.
    appliquerValeursRun(Options, Modele.Preparer(Options.OptimiserJoursSurPage));
  }
  // What is put back comes from the model, not from a copy of the options taken at the start; a
  // value set on these five options by other means does not survive a run.
  ~TValeursRunConseils() { appliquerValeursRun(Options, Modele.Restaurer()); }
  TValeursRunConseils(const TValeursRunConseils&) = delete;
  TValeursRunConseils& operator=(const TValeursRunConseils&) = delete;
};

}  // namespace

TFicheImpressionEmploiConseils::TFicheImpressionEmploiConseils(TEnvironnementImpressionConseils environnement,
                                                               QWidget* parent)
    : TFicheImpressionGrille(parent), environnement_(std::move(environnement)) {
  // The definition is not known yet at this point, so the refusal below is asked of a temporary
  // model with fixed flags; the lasting model is made in Ouvrir.
  Proprietes = environnement_.Grille.Sac;
  // Whatever the definition, nothing is printed without a current session.
  const std::string refus =
      TModeleImpressionPlanningConseils(environnement_.Grille.Base, true, false).Refus();
  // A refusal is a translation key, and an empty one means that printing is possible.
  if (!refus.empty()) MessageImpressionImpossible = traduit(refus).toStdString();
}

// The call belongs in this body: the model, the printable and the targets are members, still alive
// here but destroyed before the base class's destructor runs, and the frames were initialised with
// references to them.
TFicheImpressionEmploiConseils::~TFicheImpressionEmploiConseils() { LibererCadres(); }

// The order matters throughout: flags, model, printable, targets, controls, stored values, then
// the frames that display them. The returned number is the tab kept in the model's values.
std::int32_t TFicheImpressionEmploiConseils::Ouvrir() {
  TEnvironnementFichePlanning& g = environnement_.Grille;
  // Without a definition the two flags keep the values given by the environment.
  if (TDefFormImpression* d = DefinitionDeFiche(*this)) {
    // rfind with position 0 can only match at the start, so this is a prefix test: a key that
    // continues after "ConseilsPlanningGeneral" counts as general too.
    environnement_.General = d->CleProprietes.rfind("ConseilsPlanningGeneral", 0) == 0;
    environnement_.Html = d->ContientPartie("PUBLIHTML");
  }
  modele_ = std::make_unique<TModeleImpressionPlanningConseils>(g.Base, environnement_.General, environnement_.Html);
  rapport_ = CreerPossede<TRapportGrilleZOK>(*g.Contexte);
  imprimable_ = brevanor::Creer<TImprimableConseils>(
      *rapport_, CreerPossede<TRessourcesGrillesConseils>(g.Base, environnement_.General));
  // Number 0 means no current session. session_ then stays null, and ApercuOuImprimer does
  // nothing.
  const std::uint32_t session = ContexteSessionsConseil(g.Base).SessionConseilCourante;
  if (environnement_.Session && session != 0) session_ = environnement_.Session(g.Base, session);
  // The options are handed the bare pointer, while session_ remains the owner and must live as
  // long as the printable uses it.
  imprimable_->OptionsConseils().Session = session_.get();
  imprimable_->OptionsConseils().Participants = environnement_.Participants;
  // The HTML definition publishes only; the others print on paper or to PDF files.
  cibles_ = environnement_.Html ? std::make_unique<TListeCibleRapport>() : CreerCiblesFicheGrille(*rapport_, g.Services);
  // Both targets are created before Construire, which makes the e-mail tab only if the e-mail
  // target exists, and before the stored options of the targets are read.
  CreerCibleMail();
  CreerCiblePublication();
  source_ = std::make_unique<TSourceCadresGrilleBase>(g.Base);
  rapport_->Options().TitreRapport = TraduireOuCle("WinEmailEmploi_RS_PlanningConseil");
  // The controls come before the stored values because the e-mail header frame, created in here,
  // reads its own part of the bag below.
  Construire();
  if (Proprietes != nullptr) {
    // The report's and the targets' options, then the dialog's values, each on its own.
    TEtatFicheGrille etat;
    (void)LireFicheGrille(*Proprietes, *rapport_, *imprimable_, *cibles_, etat, false);
    modele_->Lire(*Proprietes);
    if (FrameEnTeteEmail != nullptr) {
      // A bag that lacks an e-mail property raises this exception. It is absorbed here so that the
      // values already read stay in place and the window still opens.
      try {
        FrameEnTeteEmail->Modele.LireProprietes(*Proprietes);
      } catch (const EExceptionProprieteInexistante&) {
      }
    }
  }
  if (FrameEnTeteEmail != nullptr) FrameEnTeteEmail->Initialiser();
  modele_->Ouvrir(static_cast<std::uint32_t>(environnement_.LignesSelectionnees.size()),
                  static_cast<std::uint32_t>(environnement_.Participants.size()));

  FrameCible->Modele.AvecUnDocumentParRessource = environnement_.General ? 0 : 1;
  // The stored target first: the frame checks its button.
  FrameCible->SetCible(static_cast<std::uint8_t>(modele_->Valeurs.CibleCourante));
  FrameCible->Initialiser(*cibles_, [this] { MontrerCible(); }, [this] { MontrerApercu(); });
  FrameCible->Modele.SurChangementImprimante = [this] { FramePage->MargesMinimales(); };
  FramePage->Initialiser(*rapport_, Visualisation1, environnement_.Html, [] {});
  FrameDisposition->Initialiser(rapport_->Options(), imprimable_->OptionsConseils(), *source_, Visualisation1,
                                [this] { MontrerApercu(); });
  TOptionsImprimableConseils& oc = imprimable_->OptionsConseils();
  if (oc.HorairesAffiches == 2) oc.HorairesAffiches = 0;  // no sequences on a council planning
  FramePresentation->Initialiser(*rapport_, *source_, Visualisation1, [this] { MontrerApercu(); });
  FramePresentation->SetHorairesSequenceVisible(false);
  // No half-board lines on a council planning: the two frame boxes move up in its place.
  auto& cases = FramePresentation->CasesLignes;
  // All three boxes are tested before one is moved, since the shift uses the positions of two of
  // them.
  if (cases[LigneDemiPension] != nullptr && cases[LigneCadreJours] != nullptr && cases[LigneCadreHoraires] != nullptr) {
    cases[LigneDemiPension]->hide();
    // The hours box must move first: it takes the days box's place before that one leaves for the
    // half-board place. In the other order both would end at the same spot.
    cases[LigneCadreHoraires]->move(cases[LigneCadreJours]->pos());
    cases[LigneCadreJours]->move(cases[LigneDemiPension]->pos());
  }
  if (TBVSkinGroupBox* couleurs = FramePresentation->GroupeCouleurs) {
    couleurs->SetCaption(" " + traduit("FicImpressionEmploiConseilsCouleurDesCours") + " ");
    // Under the lines group, inside the tab.
    if (const TBVSkinGroupBox* lignes = FramePresentation->GroupeLignes)
      couleurs->move(lignes->x(), lignes->y() + lignes->height() + 6);
  }
  FrameCible->AfficherCible();
  // Until this point MontrerCible returns at once, so a target callback fired while the frames
  // were being initialised had no effect. The call below does that work once, on complete frames.
  pret_ = true;
  montre_ = true;
  MontrerEtats();
  montre_ = false;
  MontrerCible();
  return modele_->Valeurs.NumeroOngletFiche;
}

// Creates the controls and connects them. The handlers use modele_ and imprimable_, and the lists
// are filled from the model, so both must exist first.
void TFicheImpressionEmploiConseils::Construire() {
  const bool general = environnement_.General, html = environnement_.Html;
  // Participant plannings have the data choice above the tabs, which takes 62 pixels: the window
  // is 622 high instead of 560 and what lies below moves down by as much. The general planning
  // hides that group.
  const int haut = general ? 0 : 62;
  resize(768, 560 + haut);
  setWindowTitle(titreFenetre(general, environnement_.GenreAffichage));

  GroupBoxChoixDonnees = GroupeCadreImpression(
      this, html ? "FicImpressionEmploHTMLiRessourcesAImprimer" : "FicImpressionEmploiRessourcesAImprimer", 4, 4, 540,
      56);
  RadioButtonSelection = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxChoixDonnees,
      traduit("FicImpressionEmploiSelection") + " (" + QString::number(environnement_.LignesSelectionnees.size()) + ")",
      12, 22, 200);
  RadioButtonTout = CaseCadreImpression<TBVSkinRadioButton>(
      GroupBoxChoixDonnees,
      traduit("FicImpressionEmploiTout") + " (" + QString::number(environnement_.Participants.size()) + ")", 240, 22,
      200);
  // The stored choice is 0 for the selection and 2 for everything; MontrerEtats shows a value
  // other than 0 as everything.
  RadioButtonSelection->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Valeurs.ChoixDonnees = 0;
  };
  RadioButtonTout->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Valeurs.ChoixDonnees = 2;
  };
  GroupBoxChoixDonnees->setVisible(!general);

  const TOngletsFicheGrille onglets = CreerOnglets(500);
  onglets.Onglets->move(4, 4 + haut);
  CreerOngletEmail(onglets.Onglets);
  Visualisation1->move(552, 28 + haut);
  Visualisation1->SetTypeDessin(TTypeDessin::Planning);

  FrameCible = new TFrameImpGrilleCible(onglets.Page);
  FrameCible->setGeometry(4, 4, 528, 150);
  FramePage = new TFrameImpGrillePage(onglets.Page);
  FramePage->setGeometry(4, 158, 528, 250);

  // The title: the participant's civility, the session's dates and the comment after it.
  GroupBoxTitre = GroupeCadreImpression(onglets.Contenu, "FicImpressionEmploiTitre", 4, 4, 528, 74);
  CheckBoxTitreCivilite =
      CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduit("WinConstCivilite"), 8, 20, 150);
  CheckBoxTitreDate =
      CaseCadreImpression<TBVSkinCheckBox>(GroupBoxTitre, traduit("FicImpressionEmploiDates"), general ? 8 : 170, 20, 150);
  CheckBoxTitreCivilite->setVisible(!general);
  // The option is a set of bits: one bit is switched on or off and the others keep their state.
  // The operators work on int, hence the cast back to a byte.
  CheckBoxTitreCivilite->OnClick = [this](QWidget*) {
    if (montre_) return;
    std::uint8_t& c = imprimable_->OptionsConseils().ComplementTitre;
    c = static_cast<std::uint8_t>(CheckBoxTitreCivilite->Checked() ? c | BitImp(impComplementCivilite)
                                                                   : c & ~BitImp(impComplementCivilite));
  };
  CheckBoxTitreDate->OnClick = [this](QWidget*) {
    if (montre_) return;
    std::uint8_t& c = imprimable_->OptionsConseils().ContenuTitre;
    c = static_cast<std::uint8_t>(CheckBoxTitreDate->Checked() ? c | BitImp(impTitreDatesPeriode)
                                                               : c & ~BitImp(impTitreDatesPeriode));
  };
  MemoCommentaireAccoleAuTitre =
      CreerSaisie(GroupBoxTitre, 150, 44, 370, 100, [this](const std::string& t) { modele_->Valeurs.CommentaireTitre = t; });
  (void)TexteCadreImpression(GroupBoxTitre, traduit("FicImpressionEmploiCommentaireAccoleAuTitre") + " :", 8, 46, 140);
  EditPiedGrille = CreerSaisie(onglets.Contenu, 150, 84, 370, 80, [this](const std::string& t) { modele_->Valeurs.PiedGrilles = t; });
  (void)TexteCadreImpression(onglets.Contenu, traduit("FicImpressionEmploiPiedGrille") + " :", 8, 86, 140);

  GroupBoxPlageAImprimer = GroupeCadreImpression(onglets.Contenu, "FicImpressionEmploiPlagesAImprimer", 4, 112, 528, 124);
  (void)TexteCadreImpression(GroupBoxPlageAImprimer, traduit("WinConstDu"), 8, 22, 30);
  ComboBoxJourDebut = new TBVbsSkinComboBox(GroupBoxPlageAImprimer);
  ComboBoxJourDebut->setGeometry(40, 20, 120, 21);
  (void)TexteCadreImpression(GroupBoxPlageAImprimer, traduit("WinConstAu"), 180, 22, 30);
  ComboBoxJourFin = new TBVbsSkinComboBox(GroupBoxPlageAImprimer);
  ComboBoxJourFin->setGeometry(212, 20, 120, 21);
  // The date of entry 0 in both day lists. It stays fixed while the user changes the first date,
  // because the handlers and MontrerEtats convert between date and index with it.
  premierJour_ = modele_->PremiereDate;
  // At most 400 days are listed, offsets 0 to 399, however long the period is. The lists are
  // filled before their signals are connected, because adding the first entry to an empty combo
  // box already changes its current index.
  for (double d = modele_->PremiereDate; d <= modele_->DerniereDate && d - premierJour_ < 400; d += 1)
    for (TBVbsSkinComboBox* c : {ComboBoxJourDebut, ComboBoxJourFin}) c->addItem(QString::fromStdString(periodes::TexteDateCourte(d)));
  // The index is -1 when the list has no current entry, and such a change is ignored. Otherwise
  // both ends are shown again from the model after the new date is given to it.
  QObject::connect(ComboBoxJourDebut, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (montre_ || i < 0) return;
    modele_->DefinirPremiereDate(premierJour_ + i);
    MontrerEtats();
  });
  QObject::connect(ComboBoxJourFin, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (montre_ || i < 0) return;
    modele_->DefinirDerniereDate(premierJour_ + i);
    MontrerEtats();
  });
  (void)TexteCadreImpression(GroupBoxPlageAImprimer, traduit("WinImpressionDe"), 8, 48, 30);
  ComboBoxHeureDebut = new TBVbsSkinComboBox(GroupBoxPlageAImprimer);
  ComboBoxHeureDebut->setGeometry(40, 46, 120, 21);
  (void)TexteCadreImpression(GroupBoxPlageAImprimer, traduit("WinConstA"), 180, 48, 30);
  ComboBoxHeureFin = new TBVbsSkinComboBox(GroupBoxPlageAImprimer);
  ComboBoxHeureFin->setGeometry(212, 46, 120, 21);
  // The two lists carry different labels, for the start and the end of the slots, but in both the
  // index of an entry is the slot number passed to the model.
  for (const std::string& l : modele_->LibellesCreneaux(false)) ComboBoxHeureDebut->addItem(QString::fromStdString(l));
  for (const std::string& l : modele_->LibellesCreneaux(true)) ComboBoxHeureFin->addItem(QString::fromStdString(l));
  QObject::connect(ComboBoxHeureDebut, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (montre_ || i < 0) return;
    modele_->DefinirPremierCreneau(i);
    MontrerEtats();
  });
  QObject::connect(ComboBoxHeureFin, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (montre_ || i < 0) return;
    modele_->DefinirDernierCreneau(i);
    MontrerEtats();
  });

  CheckBoxPlagesUtiles = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxPlageAImprimer, traduit("FicImpressionEmploiConseilsPlagesSansCours"), 8, 74, 400);
  // The two options are kept equal, which lets MontrerEtats read just one of them. The refresh is
  // needed because the box for maximising the days is enabled only while this one is ticked.
  CheckBoxPlagesUtiles->OnClick = [this](QWidget*) {
    if (montre_) return;
    TRenduGrille& r = *imprimable_->OptionsConseils().RenduGrille;
    r.SeulementHorairesUtiles = r.SeulementTranchesUtiles = CheckBoxPlagesUtiles->Checked();
    MontrerEtats();
  };
  CBMaximiserJours = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxPlageAImprimer, traduit("FicImpressionEmploiConseilsMaximiserJours"), 8, 98, 400);
  CBMaximiserJours->OnClick = [this](QWidget*) {
    if (!montre_) imprimable_->OptionsConseils().OptimiserJoursSurPage = CBMaximiserJours->Checked();
  };
  GBLegende = GroupeCadreImpression(onglets.Contenu, "FicImpressionEmploiConseilsLegende", 4, 240, 528, 50);
  MemoLegende = CreerSaisie(GBLegende, 8, 20, 510, 32767,
                            [this](const std::string& t) { imprimable_->OptionsConseils().LegendeDate = t; });
  // What the councils show: their closing date of the marks.
  GBContenu = GroupeCadreImpression(onglets.Contenu, {}, 4, 294, 528, 46);
  GBContenu->SetCaption(QString::fromUtf8(" Information dans les conseils de classe "));
  CBDateCloture = CaseCadreImpression<TBVSkinCheckBox>(GBContenu, QString::fromUtf8("Date de clôture des notes"), 8, 20, 400);
  // The closing date belongs to TRenduCoursZOK; with a renderer of another class the click changes
  // no option.
  CBDateCloture->OnClick = [this](QWidget*) {
    if (montre_) return;
    if (auto* r = dynamic_cast<TRenduCoursZOK*>(imprimable_->OptionsConseils().RenduCours.get()))
      r->DateClotureNotation.Actif = CBDateCloture->Checked();
  };

  FrameDisposition = new TFrameImpGrilleDisposition(onglets.Disposition);
  FrameDisposition->setGeometry(4, 156, 528, 300);
  GroupBoxDispoBlocs = GroupeCadreImpression(onglets.Disposition, "FicImpressionEmploiAgencementZOK", 4, 4, 528, 148);
  (void)TexteCadreImpression(GroupBoxDispoBlocs, traduit("FicImpressionEmploiNombrePlanningParPage") + " :", 8, 20, 180);
  ComboBoxDisposition = new TBVbsSkinComboBox(GroupBoxDispoBlocs);
  ComboBoxDisposition->setGeometry(190, 18, 80, 21);
  // Entries follow the order of Dispositions(), and ChoisirDisposition uses the index to find the
  // pair again, so the list must not be sorted or filtered here.
  for (const auto& [x, y] : modele_->Dispositions())
    ComboBoxDisposition->addItem(QString::number(x) + " x " + QString::number(y));
  QObject::connect(ComboBoxDisposition, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!montre_ && i >= 0) ChoisirDisposition(i);
  });
  (void)TexteCadreImpression(GroupBoxDispoBlocs, traduit("FicImpressionEmploiNombreJourParGrille") + " :", 290, 20, 150);
  ComboBoxNombreJoursParGrille = new TBVbsSkinComboBox(GroupBoxDispoBlocs);
  ComboBoxNombreJoursParGrille->setGeometry(450, 18, 60, 21);
  for (int j = 1; j <= 31; ++j) ComboBoxNombreJoursParGrille->addItem(QString::number(j));
  // The list starts at one day, so index 2 stands for 3 days; MontrerEtats subtracts the 1 again.
  QObject::connect(ComboBoxNombreJoursParGrille, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!montre_ && i >= 0) modele_->Valeurs.NombreJoursParGrille = i + 1;
  });
  CheckBoxRepeterMemeGrille =
      CaseCadreImpression<TBVSkinCheckBox>(GroupBoxDispoBlocs, traduit("FicImpressionEmploiRepeterMemeGrille"), 8, 50, 400);
  CheckBoxSautPageChaqueRessource = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduit("FicImpressionEmploiSautPageChaqueRessource"), 8, 74, 400);
  CheckBoxMaximiserGrille = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduit("FicImpressionEmploiMaximiserTailleGrilles"), 8, 98, 400);
  // The refresh lets the model decide again which of the repeat, page-break and maximise boxes are
  // active.
  CheckBoxRepeterMemeGrille->OnClick = [this](QWidget*) {
    if (montre_) return;
    modele_->Valeurs.Repeter = CheckBoxRepeterMemeGrille->Checked();
    MontrerEtats();
  };
  CheckBoxSautPageChaqueRessource->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Valeurs.SautPage = CheckBoxSautPageChaqueRessource->Checked();
  };
  CheckBoxMaximiserGrille->OnClick = [this](QWidget*) {
    if (!montre_) modele_->Valeurs.Maximiser = CheckBoxMaximiserGrille->Checked();
  };
  // When publishing, the boxes are hidden rather than left out, because MontrerEtats sets all
  // three without testing for null.
  for (TBVSkinCheckBox* c : {CheckBoxRepeterMemeGrille, CheckBoxSautPageChaqueRessource, CheckBoxMaximiserGrille})
    c->setVisible(!html);
  // Published, it takes the place of the hidden repeat box.
  CheckBoxGrillesSansCours = CaseCadreImpression<TBVSkinCheckBox>(
      GroupBoxDispoBlocs, traduit("FicImpressionEmploiConseilsIgnorerGrillesSansCours"), 8, html ? 50 : 122, 400);
  CheckBoxGrillesSansCours->OnClick = [this](QWidget*) {
    if (!montre_) imprimable_->OptionsConseils().IgnorerGrillesVides = CheckBoxGrillesSansCours->Checked();
  };

  // The fonts, hours, lines and course colours of the grids.
  FramePresentation = new TFrameImpGrillePresentation(onglets.Presentation);
  FramePresentation->setGeometry(4, 4, 528, 470);

  // One callback serves both buttons: its argument is true for the preview and false for printing.
  const TBoutonsDialogueGrille boutons =
      CreerBoutonsDialogueGrille(*this, 530 + haut, [this](bool apercu) { ApercuOuImprimer(apercu); });
  ButtonFermer = boutons.Fermer, ButtonApercu = boutons.Apercu, ButtonImprimer = boutons.Imprimer;
  if (html) ButtonApercu->SetCaption(traduit("FicImpressionEmploHTMLApercuAvantImpression"));
  // Made at the first showing: the window's own children are shown with it.
  for (QWidget* w : std::initializer_list<QWidget*>{onglets.Onglets, Visualisation1, ButtonFermer, ButtonApercu, ButtonImprimer})
    if (w != nullptr) w->show();
}

// The e-mail target of the participant plannings over the printer's options: the participants
// with their safe addresses, the paper copies on the printer, the recipient kind of the display.
void TFicheImpressionEmploiConseils::CreerCibleMail() {
  const TEnvironnementImpressionConseils& e = environnement_;
  // In these cases no e-mail target is installed, so CreerOngletEmail makes no tab and the tests
  // on FrameEnTeteEmail and ParametresEmail skip the e-mail steps.
  if (e.General || e.Html || e.Envoi == nullptr || e.Imprimante == nullptr) return;
  auto mail = CreerPossede<TCibleImprimanteMailConseils>(rapport_.get(), *e.Imprimante);
  // The bare pointer is taken before ownership goes to cibles_ at the end of this method. The
  // e-mail tab and the choice of recipients use it, so the target must stay in cibles_.
  cibleMail_ = mail.get();
  TCibleRapport* imprimante = cibles_->GetCible(CiblePlanningImprimante);
  // The list may have no printer target; the e-mail target then keeps its own printer options and
  // has no target for paper copies.
  if (imprimante != nullptr) mail->SetOptionsImprimante(*imprimante);
  mail->CibleCopies = imprimante;
  mail->EnvoiEmploi = e.Envoi;
  for (std::size_t i = 0; i < e.Participants.size(); ++i) {
    const TParticipantListeConseil& p = e.Participants[i];
    // The name is the first name, a space and the surname, or the surname alone so that it does
    // not begin with a space.
    std::string nom = p.Prenom.empty() ? p.Nom : p.Prenom + " " + p.Nom;
    // The first value is the participant's index in the list, the same rank that AppliquerValeurs
    // passes to the model; reordering one list without the other would pair addresses with the
    // wrong plannings.
    mail->Participants.push_back(
        {static_cast<std::uint32_t>(i), std::move(nom), AdresseParticipant(e.Grille.Base, p.Genre, p.Ressource)});
  }
  // Narrows the printable to the given participants and lays the report out again. The printable
  // keeps that narrowed list afterwards, until the next AppliquerValeurs sets the full table.
  mail->MettreEnPageCopies = [this](const std::vector<std::uint32_t>& participants) {
    TTableRessourcesImp table;
    for (const std::uint32_t p : participants) table.Ajouter(p, ConseilImp);
    imprimable_->SourcesConseils().SetRessources(table);
    rapport_->Calculer();
  };
  // The environment's own message function comes first, then the context's; with neither, the text
  // is dropped.
  mail->AfficherMessage = [this](const std::string& texte) {
    if (environnement_.Message) environnement_.Message(texte);
    else if (environnement_.Grille.Contexte != nullptr && environnement_.Grille.Contexte->AfficherMessage)
      environnement_.Grille.Contexte->AfficherMessage(texte, {});
  };
  const TEmailParticipantsPlanning d = EmailParticipantsPlanning(e.GenreAffichage);
  TOptionsCibleEmailZOK& o = mail->OptionsEmailEmploi();
  // The kind is capped at destPersonnels, so a greater value is treated as staff instead of
  // running past that entry of the enumeration.
  const auto genre = static_cast<TGenreDestinataireImp>(std::min<std::uint8_t>(d.Genre, destPersonnels));
  // The user is offered the displayed kind and the other recipients, but only the displayed kind
  // is ticked to begin with.
  o.SetProposes(static_cast<std::uint8_t>(BitDestinataire(genre) | BitDestinataire(destAutres)));
  o.SetDestinataires(BitDestinataire(genre));
  // The texts of the participants and of the others, which name the participant by its tag.
  const std::string propos = *d.CleTexte != '\0' ? TraduireOuCle(d.CleTexte) + " " + TexteBaliseConseil(d.Balise) : std::string();
  o.SetTextes(genre, "Votre planning des conseils de classe",
              std::string("Veuillez trouver votre planning des conseils de classe") + ".",
              "Votre planning des conseils de classe");
  const std::string objetAutres = TraduireOuCle("FicImpressionEmploiConseilsEMailObjetAutres") + " " + propos;
  o.SetTextes(destAutres, objetAutres,
              TraduireOuCle("FicImpressionEmploiConseilsEMailIntroductionAutres") + " " + propos + ".", objetAutres);
  cibles_->SetCible(std::move(mail), CiblePlanningEmail);
}

// The e-mail tab of the participant plannings: the header frame over the e-mail target's
// options, its boxes captioned for the plannings, the participant's name insertable into the
// texts of the other recipients.
void TFicheImpressionEmploiConseils::CreerOngletEmail(QWidget* onglets) {
  auto* pages = dynamic_cast<TBVbsSkinPageControl*>(onglets);
  // Leaving here keeps the tab and its frame uncreated, which the other methods allow for by
  // testing them for null.
  if (cibleMail_ == nullptr || pages == nullptr) return;
  ParametresEmail = new TBVbsSkinTabSheet(pages, traduit("FicImpressionEmploi_RS_OngletEMail"));
  ParametresEmail->setObjectName("ParametresEmail");
  FrameEnTeteEmail = new TFrameEnTeteEmail(ParametresEmail);
  FrameEnTeteEmail->move(8, 8);
  TCadreEnTeteEmail& m = FrameEnTeteEmail->Modele;
  m.LibelleAjuster = "Ajuster le planning dans l'éditeur de mail du destinataire s'il le permet";
  m.LibelleImage = "Planning des conseils de classe (*.png) dans le mail";
  m.Balises[destAutres] = EmailParticipantsPlanning(environnement_.GenreAffichage).Masque;
  m.SetOptionsEmail(&cibleMail_->OptionsEmailEmploi());
}

// Returns false when the choice is cancelled. cibleMail_ is dereferenced without a test, so the
// caller checks it first, as ApercuOuImprimer does.
bool TFicheImpressionEmploiConseils::ChoisirDestinataires() {
  TOptionsCibleEmailZOK& o = cibleMail_->OptionsEmailEmploi();
  // A chooser supplied by the environment replaces the dialog altogether and works on the same
  // options.
  if (environnement_.ChoisirDestinataires) return environnement_.ChoisirDestinataires(o);
  TModeleDestinatairesEmail modele(o, true, false);
  return ExecuterDestinatairesEmail(modele, this, [](TBVCustomBoiteDeDialogue& d) {
    d.SetCaption("Envoi aux participants des conseils de classe");
    auto* cadre = static_cast<TFrameDestinatairesEmail*>(d.Cadre());
    const char* modes[] = {"Mailer aux participants ayant une adresse e-mail",
                           "Mailer aux participants ayant une adresse e-mail et imprimer pour les autres",
                           "Tout imprimer et mailer un double aux participants ayant une adresse e-mail"};
    // Captions are matched to the mode buttons by position, so the frame may have no more buttons
    // than the three texts above.
    for (std::size_t k = 0; k < cadre->BoutonsMode.size(); ++k) cadre->BoutonsMode[k]->SetCaption(QString::fromUtf8(modes[k]));
  });
}

// The HTML definition's publication target: the session's pages in the councils' folder of the
// base's site.
void TFicheImpressionEmploiConseils::CreerCiblePublication() {
  const TEnvironnementImpressionConseils& e = environnement_;
  // Publishing needs a function that gives the folder; without it the list gets no HTML target
  // from here.
  if (!e.Html || !e.DossierPublication) return;
  // Kept as a member because the target is constructed with a reference to it.
  noms_ = std::make_unique<TNomsPublicationBase>(e.Grille.Base);
  // Only the session opened with this window has a name here; another number, or no session at
  // all, gives no name.
  noms_->NomSession = [this](std::uint32_t ident) -> std::optional<std::string> {
    if (session_ == nullptr || session_->Valeur() != ident) return std::nullopt;
    return session_->Nom();
  };
  // The folder and the index name are read once, when the target is created; without an index
  // function the page is "index.html".
  auto cible = CreerPossede<TCiblePublicationHTMLEmploi>(
      rapport_.get(), PublicationConseils,
      TDossierPublication(e.DossierPublication(), e.IndexPublication ? e.IndexPublication() : std::string("index.html")),
      *noms_);
  cible->DossierCourant = TConvertisseurGenre::DossierDeGenreSite(TConvertisseurGenre::GenreSiteDeGenreImp(ConseilImp));
  cible->Construire();
  cibles_->SetCible(std::move(cible), CiblePlanningHTML);
}

void TFicheImpressionEmploiConseils::ChoisirDisposition(int index) {
  const auto d = modele_->Dispositions();
  // The index is checked against a freshly read list, and the negative test comes first because
  // the cast would turn -1 into a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= d.size()) return;
  modele_->ChoisirDisposition(d[static_cast<std::size_t>(index)].first, d[static_cast<std::size_t>(index)].second);
  MontrerEtats();
  MontrerApercu();
}

// The controls from the model's values and rules, without firing their handlers.
void TFicheImpressionEmploiConseils::MontrerEtats() {
  // The previous state is put back at the end instead of false, so a call made while montre_ is
  // already raised, as in Ouvrir, does not lower it too early.
  const bool avant = montre_;
  montre_ = true;
  const TValeursPlanningConseils& v = modele_->Valeurs;
  RadioButtonSelection->setEnabled(modele_->SelectionPossible());
  RadioButtonTout->setEnabled(modele_->ToutPossible());
  CocherRadiosCadreImpression({RadioButtonSelection, RadioButtonTout},
                              v.ChoixDonnees == 0 ? RadioButtonSelection : RadioButtonTout);
  // If no layout equals the stored pair, the list keeps its present entry while the model keeps
  // its values.
  const auto d = modele_->Dispositions();
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i] == std::pair(v.X, v.Y)) ComboBoxDisposition->setCurrentIndex(static_cast<int>(i));
  ComboBoxNombreJoursParGrille->setCurrentIndex(v.NombreJoursParGrille - 1);
  // Indexes are distances from the first listed day: with premierJour_ at 45000 and a first date
  // of 45002, entry 2 is selected.
  ComboBoxJourDebut->setCurrentIndex(static_cast<int>(modele_->PremiereDate - premierJour_));
  ComboBoxJourFin->setCurrentIndex(static_cast<int>(modele_->DerniereDate - premierJour_));
  ComboBoxHeureDebut->setCurrentIndex(modele_->PremierCreneau);
  ComboBoxHeureFin->setCurrentIndex(modele_->DernierCreneau);
  CheckBoxRepeterMemeGrille->SetCoche(v.Repeter);
  CheckBoxSautPageChaqueRessource->SetCoche(v.SautPage);
  CheckBoxMaximiserGrille->SetCoche(v.Maximiser);
  CheckBoxRepeterMemeGrille->setEnabled(modele_->RepeterActif());
  CheckBoxSautPageChaqueRessource->setEnabled(modele_->SautEtMaximiserActifs());
  CheckBoxMaximiserGrille->setEnabled(modele_->SautEtMaximiserActifs());
  // Text is written only when it differs, because setText would send the cursor to the end of the
  // line while the user is typing in the middle. The same holds for the footer and the legend.
  if (MemoCommentaireAccoleAuTitre->text().toStdString() != v.CommentaireTitre)
    MemoCommentaireAccoleAuTitre->setText(QString::fromStdString(v.CommentaireTitre));
  if (EditPiedGrille->text().toStdString() != v.PiedGrilles) EditPiedGrille->setText(QString::fromStdString(v.PiedGrilles));
  const TOptionsImprimableConseils& o = imprimable_->OptionsConseils();
  CheckBoxPlagesUtiles->SetCoche(o.RenduGrille->SeulementHorairesUtiles);
  CBMaximiserJours->SetCoche(o.OptimiserJoursSurPage);
  // Maximising the days is offered only while the printing is limited to the useful hours.
  CBMaximiserJours->setEnabled(o.RenduGrille->SeulementHorairesUtiles);
  CheckBoxGrillesSansCours->SetCoche(o.IgnorerGrillesVides);
  CheckBoxTitreCivilite->SetCoche((o.ComplementTitre & BitImp(impComplementCivilite)) != 0);
  CheckBoxTitreDate->SetCoche((o.ContenuTitre & BitImp(impTitreDatesPeriode)) != 0);
  if (const auto* r = dynamic_cast<const TRenduCoursZOK*>(o.RenduCours.get())) CBDateCloture->SetCoche(r->DateClotureNotation.Actif);
  if (MemoLegende->text().toStdString() != o.LegendeDate) MemoLegende->setText(QString::fromStdString(o.LegendeDate));
  montre_ = avant;
}

void TFicheImpressionEmploiConseils::MontrerCible() {
  if (!pret_) return;
  // The helper applies the chosen target to the frames, the report and the print button, and the
  // target it returns becomes the model's current one. ApercuOuImprimer and the e-mail tab below
  // rely on that value.
  modele_->Valeurs.CibleCourante =
      AppliquerCibleGrille(*FrameCible, *FramePage, *FrameDisposition, *cibles_, *rapport_, *ButtonImprimer);
  if (ParametresEmail != nullptr) ParametresEmail->SetTabVisible(modele_->Valeurs.CibleCourante == CiblePlanningEmail);
  MontrerApercu();
}

void TFicheImpressionEmploiConseils::MontrerApercu() {
  // The frames receive this method as a callback, so it tolerates being called before the preview
  // or the model exists.
  if (Visualisation1 == nullptr || modele_ == nullptr) return;
  MontrerPageApercu();
  Visualisation1->SetNombreX(modele_->Valeurs.X);
  Visualisation1->SetNombreY(modele_->Valeurs.Y);
}

// The dialog's values on the printable: the dates, days and slots printed, the days per grid, the
// comment and the footer.
void TFicheImpressionEmploiConseils::AppliquerValeurs() {
  // Runs before each preview or printing, because these values wait in the model until then; the
  // options written directly by the handlers are already in place.
  TOptionsImprimableConseils& o = imprimable_->OptionsConseils();
  const TValeursPlanningConseils& v = modele_->Valeurs;
  o.NombreJoursParGrille = v.NombreJoursParGrille;
  o.CommentaireTitre = v.CommentaireTitre;
  o.PiedGrilles = v.PiedGrilles;
  o.RenduGrille->JoursUtiles = modele_->JoursAImprimer();
  o.RenduGrille->HeureDebut = static_cast<std::uint32_t>(modele_->PremierCreneau);
  o.RenduGrille->HeureFin = static_cast<std::uint32_t>(modele_->DernierCreneau);
  // The time of day is dropped, so weeks are counted from the start of the year's first day.
  const double debutAnnee = std::floor(GrilleDeBase(environnement_.Grille.Base).DebutAnnee);
  const auto semaine = [debutAnnee](double date) {
    // Weeks count from 1: a date 6 days after the start gives 0 + 1 = 1, 7 days gives 2 and 10
    // days gives 2. Dates outside the year are brought back to week 1 or 52.
    return std::clamp(static_cast<std::int32_t>(std::floor((date - debutAnnee) / 7)) + 1, 1, 52);
  };
  o.Semaines = TypeDomaineHebdomadaire::Intervalle(semaine(modele_->PremiereDate), semaine(modele_->DerniereDate));
  // Participants are identified by their rank in the list, 0 to n - 1, not by their number in the
  // base.
  std::vector<std::uint32_t> rangs(environnement_.Participants.size());
  for (std::size_t i = 0; i < rangs.size(); ++i) rangs[i] = static_cast<std::uint32_t>(i);
  TTableRessourcesImp table;
  // The general planning prints the session itself, so the session's number replaces the one from
  // the model; without a session the model's number stays. Participant plannings keep their ranks.
  for (const auto& [numero, genre] : modele_->Ressources(rangs, environnement_.LignesSelectionnees))
    table.Ajouter(environnement_.General ? (session_ ? session_->Valeur() : numero) : numero, genre);
  imprimable_->SourcesConseils().SetRessources(table);
}

void TFicheImpressionEmploiConseils::ApercuOuImprimer(bool apercu) {
  // Without a session there is nothing to lay out, so neither button has an effect.
  if (environnement_.Grille.Services == nullptr || session_ == nullptr) return;
  // The recipients first; cancelled, nothing is printed or sent.
  if (!apercu && modele_->Valeurs.CibleCourante == CiblePlanningEmail && cibleMail_ != nullptr && !ChoisirDestinataires())
    return;
  // The values are applied after the recipients are accepted, so a cancelled choice leaves the
  // printable as it was.
  AppliquerValeurs();
  const bool fermer = LancerRapportGrille(
      *rapport_, *cibles_, static_cast<std::uint8_t>(modele_->Valeurs.CibleCourante), apercu,
      *environnement_.Grille.Services, environnement_.Grille.Contexte->AfficherMessage,
      [this](const std::function<bool()>& run) {
        // The run values are set inside this wrapper, so they last exactly as long as the run and
        // are put back even if it throws. An empty run counts as failed.
        const TValeursRunConseils valeurs(imprimable_->OptionsConseils(), *modele_);
        return run ? run() : false;
      });
  if (apercu) FrameCible->Modele.SynchroniserCopies();
  // The launcher decides whether the window closes; a false result leaves it open with the user's
  // values.
  if (fermer) close();
}

void TFicheImpressionEmploiConseils::Ecrire(TProprietes& sac, std::int32_t onglet) {
  // Before Ouvrir there is no model to save, and leaving here, ahead of Vider, keeps the stored
  // bag intact.
  if (!modele_) return;
  // Set before the model is written, since this is the number Ouvrir returns as the tab to show.
  modele_->Valeurs.NumeroOngletFiche = onglet;
  // The bag is emptied once, before the first writer: the report, the targets, the model and the
  // e-mail header then each add their own part to it.
  sac.Vider();
  (void)rapport_->EcrireOptions(sac);  // what could not be written stays out of the bag
  cibles_->EcrireOptions(sac);
  modele_->Ecrire(sac);
  if (FrameEnTeteEmail != nullptr) FrameEnTeteEmail->Modele.EcrireProprietes(sac);
}

void EnregistrerFicheImpressionEmploiConseils(TFabriqueImpressionConseils fabrique) {
  const char* classe = "TFicheImpressionEmploiConseils";
  // A factory without a context means removal: RetirerFicheImpressionEmploiConseils relies on this
  // by passing an empty one.
  if (fabrique.Grille.Contexte == nullptr) {
    RetirerClasseFiche(classe);
    return;
  }
  // The factory is captured by copy, because windows are created long after this function has
  // returned. Each creation reads the context again, so the participants and the selected lines
  // are those of that moment.
  EnregistrerClasseFiche(classe, [fabrique]() -> QWidget* {
    std::unique_ptr<TServicesRapportListeZOK> services;
    TEnvironnementImpressionConseils e;
    // The call receives services by reference and fills it; the lines below dereference it, so
    // this must come first.
    e.Grille = EnvironnementFicheGrille(fabrique.Grille, services);
    e.GenreAffichage = e.Grille.Genre;
    e.Session = fabrique.Session;
    // Without a base both lists stay empty and the window is still created.
    if (e.Grille.Base != nullptr) {
      const TContexteSessionsConseil& c = ContexteSessionsConseil(e.Grille.Base);
      e.Participants = c.ParticipantsListe;
      e.LignesSelectionnees = c.LignesParticipantsChoisies;
    }
    e.Envoi = fabrique.Envoi ? fabrique.Envoi() : nullptr;
    // The address points inside the heap object held by services. It stays valid when that pointer
    // moves to the window below, because the object itself does not move.
    e.Imprimante = &services->Imprimante;
    if (fabrique.DossierPublication) {
      TNetBase* base = e.Grille.Base;
      // The base and the function are captured by value: e is moved away and the factory's local
      // copy must not be referred to later.
      e.DossierPublication = [base, f = fabrique.DossierPublication] { return f(base); };
      if (fabrique.IndexPublication) e.IndexPublication = [base, f = fabrique.IndexPublication] { return f(base); };
    }
    auto* fiche = new TFicheImpressionEmploiConseils(std::move(e));
    // The owner is set before the services are moved into the window, as the local pointer is null
    // afterwards. The window then owns them, which keeps the printer pointer alive for as long as
    // it needs it.
    services->Proprietaire = fiche;
    fiche->ServicesPropres = std::move(services);
    return fiche;
  });
}

void InstallerFicheImpressionEmploiConseils(TLecteurSessionConseilsImp session, IEnvoiEmailEmploi* envoi) {
  TFabriqueImpressionConseils f;
  f.Grille = FabriqueFicheGrilleProgramme();
  f.Session = std::move(session);
  // The folder and the index are asked for at the time of the call, so they follow the base's
  // current publication settings instead of those at installation.
  f.DossierPublication = [](TNetBase* base) { return EnvironnementFicheHTMLCourant(base).Dossier; };
  f.IndexPublication = [](TNetBase* base) { return EnvironnementFicheHTMLCourant(base).Index; };
  // A null sender leaves the function unset, the environment then receives a null sender, and
  // CreerCibleMail installs no e-mail target. Otherwise the bare pointer is captured, so the
  // sender must outlive the registration.
  if (envoi != nullptr) f.Envoi = [envoi] { return envoi; };
  EnregistrerFicheImpressionEmploiConseils(std::move(f));
}

void RetirerFicheImpressionEmploiConseils() { EnregistrerFicheImpressionEmploiConseils({}); }

}  // namespace brevanor
