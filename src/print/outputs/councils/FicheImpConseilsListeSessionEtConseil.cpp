/*
 * Runs a print dialog for a session's councils in three layouts (list, table and convocations),
 * each with its own saved options. The first show builds the controls, reads the saved layout,
 * makes the report and sets a column manager over the transfer lists and the organiser. The
 * controls' handlers write into OptionsCourantes, and DisposerControles copies it back to the
 * controls with the Disposition flag raised, so that the handlers stay quiet. Changing the layout
 * saves the old options before the new ones are read. A run passes the options, the display and
 * the data choice to the current layout's printing function.
 */
#include "print/outputs/councils/FicheImpConseilsListeSessionEtConseil.h"

#include <QEvent>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/lists/councils/ColonnesConseilsImp.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Indexed by GenreCourant, so the order must stay that of the layout radio buttons: 0 the list, 1
// the table, 2 the convocations.
constexpr const char* fcsTitres[] = {"FicImpConseilsListeSessionEtConseilListeDesConseils",
                                     "FicImpConseilsListeSessionEtConseilTableauDesConseils",
                                     "FicImpConseilsListeSessionEtConseilConseilDeClasse"};
// The mode group above the panel.
constexpr int fcsHautPanneau = 567 - 449;

// The organiser below the page setup's groups of the panel's first page, whenever the page
// is resized.
class TSuiviPageFcs : public QObject {
 public:
  // Being a child of the page, the tracker is deleted with it and needs no owner elsewhere.
  TSuiviPageFcs(QWidget& page, QWidget& organisateur) : QObject(&page), Page(page), Organisateur(organisateur) {
    Page.installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == &Page && e->type() == QEvent::Resize) Disposer();
    return false;
  }
  // Also called once right after construction, so that the organiser has its place before any
  // resize.
  void Disposer() {
    // With a band of 100, haut is 4 + 100 + 4 + 96 + 8 = 212, and a page 500 high leaves the
    // organiser 500 - 212 - 4 = 284. A page too small gives 0, not a negative size.
    constexpr int haut = 4 + TBVSkinImprimanteListe::HauteurBandeMiseEnPage + 4 + 96 + 8;
    Organisateur.setGeometry(4, haut, std::max(0, Page.width() - 8), std::max(0, Page.height() - haut - 4));
  }

 private:
  QWidget& Page;
  QWidget& Organisateur;
};

QString fcsTexte(const std::string& t) { return QString::fromStdString(t); }
QString fcsTraduit(const char* cle) { return fcsTexte(TraduireOuCle(cle)); }
QString fcsCadre(const char* cle) { return fcsTexte(" " + TraduireOuCle(cle) + " "); }

// The parent may be null: the option groups are made loose, then handed to the panel's areas at
// the end of CreerControles.
TBVSkinGroupBox* fcsGroupe(QWidget* parent, const char* nom, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setObjectName(QString::fromLatin1(nom));
  g->resize(l, h);
  return g;
}

template <class T>
T* fcsCase(QWidget* parent, const char* nom, int x, int y, int l) {
  auto* c = new T(parent);
  c->setObjectName(QString::fromLatin1(nom));
  c->setGeometry(x, y, l, 18);
  return c;
}

}  // namespace

TFicheImpConseilsListeSessionEtConseil::TFicheImpConseilsListeSessionEtConseil(
    TEnvironnementConseilsSession environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // Two reasons not to print: no session or display, or a session without councils. FormShow
  // builds nothing while a message is set.
  if (Environnement.Session == nullptr || Environnement.Affichage == nullptr)
    MessageImpressionImpossible = TraduireOuCle("FicAffCoursGenantSessionMessage");
  else if (Environnement.Session->ConseilsSession().empty())
    MessageImpressionImpossible = TraduireOuCle("FicImpConseilsListeSessionEtConseilAucunConseilSession");
}

TFicheImpConseilsListeSessionEtConseil::~TFicheImpConseilsListeSessionEtConseil() {
  // The options are saved while the report still exists. The panel then lets go of the column
  // manager, and the objects go from user to used: the wrapper, the manager, the transfer adapter.
  // The output holds the report, whose printable points to ListeOrganisateur, so the organiser's
  // list goes last.
  BVSkinFormImpressionClose();
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->SetGestionnaireColonnes(nullptr);
  GestionnairePanneau.reset();
  GestionnaireColonnes.reset();
  TransfertColonnes.reset();
  ImprimableCourant = nullptr;
  RapportColonnes = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
  ListeOrganisateur.reset();
}

TFicheImpConseilsListeSessionEtConseil* TFicheImpConseilsListeSessionEtConseil::Creer(
    TEnvironnementConseilsSession environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpConseilsListeSessionEtConseil,
                                         &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpConseilsListeSessionEtConseil>(std::move(environnement));
}

TProprietes& TFicheImpConseilsListeSessionEtConseil::Sac() {
  // The window's own bag comes first; without one, a private bag is made at first need and kept
  // for later calls.
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

TProprietes& TFicheImpConseilsListeSessionEtConseil::SacGenre(std::int32_t genre) {
  return SacGenreConseils(Sac(), genre);
}

// ---- Options

void TFicheImpConseilsListeSessionEtConseil::LireGenreImpression() { GenreCourant = LireGenreConseils(Sac()); }

void TFicheImpConseilsListeSessionEtConseil::LireOptionsConseils() {
  if (RapportColonnes == nullptr) return;
  // The layout's default title is set before the options are read, so that a saved one can take
  // its place.
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle(fcsTitres[GenreCourant]);
  TProprietes& sac = SacGenre(GenreCourant);
  RapportColonnes->LireOptions(sac);
  // The namespace is needed: inside the class, the member of the same name would hide the free
  // function.
  OptionsCourantes = brevanor::LireOptionsConseils(sac);
}

void TFicheImpConseilsListeSessionEtConseil::EcrireOptionsConseils() {
  if (RapportColonnes == nullptr) return;
  // The layout number goes into the common bag, where the dialog looks for it at its next showing;
  // the options go into the bag of that layout.
  Sac().Modifier("GenreImpressionConseil", ValeurPropEntier(GenreCourant));
  TProprietes& sac = SacGenre(GenreCourant);
  // Emptied before both writers, which share this bag: entries they no longer write would
  // otherwise linger, and emptying it between them would lose the report's options.
  sac.Vider();
  (void)RapportColonnes->EcrireOptions(sac);
  brevanor::EcrireOptionsConseils(sac, OptionsCourantes);
}

void TFicheImpConseilsListeSessionEtConseil::CreerRapport() {
  // The previous report's printable is replaced along with it, so the two pointers must change
  // together. The options are not set here; Imprimer copies them in at each run.
  RapportColonnes = &Sortie->NouveauRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableConseilsSession>(*RapportColonnes, Colonnes);
  ImprimableCourant->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  ImprimableCourant->Liste = ListeOrganisateur.get();
  ImprimableCourant->Session = Environnement.Session;
}

// ---- Controls

void TFicheImpConseilsListeSessionEtConseil::CreerControles() {
  // The panel with the data choice, its column transfer lists and the column organiser.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->AvecChoixDonnees = true;
  QRVCLImprimante1->SetTailleFontMin(5);
  QRVCLImprimante1->SetTailleFontMax(20);
  BVSkinListeParametrable = new TBVSkinListeParametrable(QRVCLImprimante1->Page(0));
  BVSkinListeParametrable->setObjectName(QStringLiteral("BVSkinListeParametrable"));
  BVSkinListeParametrable->SetNombreLignesTitre(1);
  BVSkinListeParametrable->SetNombreTris(1);
  BVSkinListeParametrable->SetHauteurLigneListe(24);
  BVSkinListeParametrable->Modele().SetRapportPositionHorsZone(0.8);
  // The title is looked up in Colonnes at each call, so it follows the catalogue as it then
  // stands; an unknown identifier serves as its own title.
  BVSkinListeParametrable->TitreColonne = [this](const std::string& identifiant) {
    const TColonneCatalogueImp* c = Colonnes.Trouver(identifiant);
    return c != nullptr ? c->Titre : identifiant;
  };
  QRVCLImprimante1->SetListeParametrable(BVSkinListeParametrable);
  (new TSuiviPageFcs(*QRVCLImprimante1->Page(0), *BVSkinListeParametrable))->Disposer();
  BVSkinListeParametrable->Charger();
  QRVCLImprimante1->Charger();
  ListeOrganisateur = std::make_unique<TListeParametrableOrganisateur>(BVSkinListeParametrable->Modele());
  TransfertColonnes = std::make_unique<TTransfertColonnesSkin>(*QRVCLImprimante1->Transfert());
  // The output takes the panel by reference, so it is made after it, and CreerRapport can run only
  // from here on.
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);

  // The layout's choice above the panel.
  GroupBoxModeImpression = fcsGroupe(this, "GroupBoxModeImpression", 569, 48);
  // The panel starts at 567 - 449 = 118, so the group sits at 62 and, being 48 high, ends at 110,
  // 8 above the panel.
  GroupBoxModeImpression->move(8, fcsHautPanneau - 56);
  GroupBoxModeImpression->show();  // made once the window shows
  RBChoixImpListe = fcsCase<TBVSkinRadioButton>(GroupBoxModeImpression, "RBChoixImpListe", 16, 20, 170);
  RBChoixImpTableau = fcsCase<TBVSkinRadioButton>(GroupBoxModeImpression, "RBChoixImpTableau", 196, 20, 170);
  RBChoixImpConvoc = fcsCase<TBVSkinRadioButton>(GroupBoxModeImpression, "RBChoixImpConvoc", 376, 20, 180);
  const std::array<TBVSkinRadioButton*, 3> genres{RBChoixImpListe, RBChoixImpTableau, RBChoixImpConvoc};
  for (TBVSkinRadioButton* b : genres) b->show();
  for (std::int32_t g = 0; g < 3; ++g)
    genres[static_cast<std::size_t>(g)]->OnClick = [this, g, b = genres[static_cast<std::size_t>(g)]](QWidget*) {
      // Ignores the ticks set by DisposerControles, a click that leaves the button unticked, and
      // the layout already shown.
      if (Disposition || !b->Checked() || g == GenreCourant) return;
      ChoisirGenre(g);
    };

  // The list's layout.
  GroupBoxListeConseil = fcsGroupe(nullptr, "GroupBoxListeConseil", 500, 44);
  CheckBoxUneListeParProf = fcsCase<TBVSkinCheckBox>(GroupBoxListeConseil, "CheckBoxUneListeParProf", 12, 18, 470);
  CheckBoxUneListeParProf->OnClick = [this](QWidget*) {
    if (!Disposition) OptionsCourantes.UneListeParProf = CheckBoxUneListeParProf->Checked();
  };
  // The table's layout.
  GroupBoxTableauConseil = fcsGroupe(nullptr, "GroupBoxTableauConseil", 500, 44);
  LabelNbrePresidentParPage = new QLabel(GroupBoxTableauConseil);
  LabelNbrePresidentParPage->setObjectName(QStringLiteral("LabelNbrePresidentParPage"));
  LabelNbrePresidentParPage->setGeometry(12, 18, 380, 18);
  ComboBoxNbrePresidentParPage = new TBVbsSkinComboBox(GroupBoxTableauConseil);
  ComboBoxNbrePresidentParPage->setObjectName(QStringLiteral("ComboBoxNbrePresidentParPage"));
  ComboBoxNbrePresidentParPage->setGeometry(400, 17, 60, 18);
  for (int i = 1; i <= MaxPresidentsConseil; ++i) ComboBoxNbrePresidentParPage->addItem(QString::number(i));
  // Connected after the items are added: the first item moves the index from -1 to 0, which would
  // otherwise write 1 into the options. Index i stands for i + 1 presidents, and -1, no current
  // item, is ignored.
  QObject::connect(ComboBoxNbrePresidentParPage, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    if (!Disposition && i >= 0) OptionsCourantes.PresidentsParPage = i + 1;
  });
  // The convocations' content and the teachers' name format.
  GroupBoxConvocationConseil = fcsGroupe(nullptr, "GroupBoxConvocationConseil", 547, 44);
  CheckBoxImprimerMatiereProf =
      fcsCase<TBVSkinCheckBox>(GroupBoxConvocationConseil, "CheckBoxImprimerMatiereProf", 12, 18, 520);
  CheckBoxImprimerMatiereProf->OnClick = [this](QWidget*) {
    if (!Disposition) OptionsCourantes.ImprimerMatieres = CheckBoxImprimerMatiereProf->Checked();
  };
  GroupBoxFormatNomProfesseur = fcsGroupe(nullptr, "GroupBoxFormatNomProfesseur", 547, 70);
  RBCivNom = fcsCase<TBVSkinRadioButton>(GroupBoxFormatNomProfesseur, "RBCivNom", 12, 18, 520);
  RBCivPrenomNom = fcsCase<TBVSkinRadioButton>(GroupBoxFormatNomProfesseur, "RBCivPrenomNom", 12, 34, 520);
  RBCivNomInitial = fcsCase<TBVSkinRadioButton>(GroupBoxFormatNomProfesseur, "RBCivNomInitial", 12, 50, 520);
  // Pairs each button with the code stored in the options: 7 is title and name, 9 title, first
  // name and name, 6 title, name and initial. The button and the code are copied into the handler,
  // since the loop's variables end with each turn.
  for (auto [bouton, format] : {std::pair{RBCivNom, std::uint8_t{7}}, std::pair{RBCivPrenomNom, std::uint8_t{9}},
                                std::pair{RBCivNomInitial, std::uint8_t{6}}})
    bouton->OnClick = [this, b = bouton, f = format](QWidget*) {
      if (!Disposition && b->Checked()) OptionsCourantes.FormatProfesseur = f;
    };
  // The dates, in every layout.
  GroupBoxFormatDate = fcsGroupe(nullptr, "GroupBoxFormatDate", 547, 60);
  RadioButtonDateChiffree = fcsCase<TBVSkinRadioButton>(GroupBoxFormatDate, "RadioButtonDateChiffree", 12, 18, 250);
  RadioButtonDateLettree = fcsCase<TBVSkinRadioButton>(GroupBoxFormatDate, "RadioButtonDateLettree", 270, 18, 250);
  CheckBoxDateAvecLibelleDuJour =
      fcsCase<TBVSkinCheckBox>(GroupBoxFormatDate, "CheckBoxDateAvecLibelleDuJour", 12, 38, 500);
  RadioButtonDateChiffree->OnClick = [this](QWidget*) {
    if (!Disposition) OptionsCourantes.DateChiffree = RadioButtonDateChiffree->Checked();
  };
  // Writes the same flag as the button above, seen from the other side, so the two cannot store
  // different answers.
  RadioButtonDateLettree->OnClick = [this](QWidget*) {
    if (!Disposition) OptionsCourantes.DateChiffree = !RadioButtonDateLettree->Checked();
  };
  CheckBoxDateAvecLibelleDuJour->OnClick = [this](QWidget*) {
    if (!Disposition) OptionsCourantes.DateAvecJour = CheckBoxDateAvecLibelleDuJour->Checked();
  };
  // The list and table groups go to the panel's options area, the other three to its content area.
  // The positions given in DisposerControles are chosen for these areas.
  QRVCLImprimante1->PlacerDansOptions(GroupBoxListeConseil);
  QRVCLImprimante1->PlacerDansOptions(GroupBoxTableauConseil);
  QRVCLImprimante1->PlacerDansContenu(GroupBoxConvocationConseil);
  QRVCLImprimante1->PlacerDansContenu(GroupBoxFormatNomProfesseur);
  QRVCLImprimante1->PlacerDansContenu(GroupBoxFormatDate);
  QRVCLImprimante1->Options_Affichage = true;
}

void TFicheImpConseilsListeSessionEtConseil::DisposerControles() {
  // While raised, the handlers leave OptionsCourantes alone, so that ticking one control does not
  // overwrite an option not yet shown. It also makes resizeEvent leave the panel alone. The guard
  // lowers it on each way out, exceptions included.
  Disposition = true;
  struct TFin {
    bool& Drapeau;
    ~TFin() { Drapeau = false; }
  } fin{Disposition};
  const bool liste = GenreCourant == GenreListeConseil, tableau = GenreCourant == GenreTableauConseil,
             convocation = GenreCourant == GenreImpressionConvocationsConseil;
  // 740 - 622 and 567 - 449 both give 118, so the panel's top and the layout group above it do not
  // move when the layout changes.
  const int hauteurPanneau = liste ? 622 : 449;
  resize(585, liste ? 740 : 567);
  RBChoixImpListe->SetCoche(liste);
  RBChoixImpTableau->SetCoche(tableau);
  RBChoixImpConvoc->SetCoche(convocation);
  GroupBoxListeConseil->setVisible(liste);
  BVSkinListeParametrable->setVisible(liste);
  // The content area holds the date group of every layout; its column transfer lists show
  // only for the list.
  QRVCLImprimante1->Contenu_Affichage = true;
  // The transfer's parent is hidden rather than the transfer, which takes away the whole area
  // around the lists.
  if (QWidget* colonnes = QRVCLImprimante1->Transfert()->parentWidget()) colonnes->setVisible(liste);
  QRVCLImprimante1->SetHauteurContenu(liste ? 300 : 0);
  GroupBoxTableauConseil->setVisible(tableau);
  GroupBoxConvocationConseil->setVisible(convocation);
  GroupBoxFormatNomProfesseur->setVisible(convocation);
  RadioButtonDateChiffree->SetCoche(OptionsCourantes.DateChiffree);
  RadioButtonDateLettree->SetCoche(!OptionsCourantes.DateChiffree);
  CheckBoxDateAvecLibelleDuJour->SetCoche(OptionsCourantes.DateAvecJour);
  // Each layout's groups in the panel's areas, one under the other.
  if (liste) {
    GroupBoxListeConseil->move(8, 8);
    // Below the 300 given to the content area for the list layout, with a gap of 8.
    GroupBoxFormatDate->move(4, 308);
    CheckBoxUneListeParProf->SetCoche(OptionsCourantes.UneListeParProf);
  } else if (tableau) {
    GroupBoxTableauConseil->move(8, 8);
    GroupBoxFormatDate->move(4, 4);
    // A count of 3 selects index 2; without a positive count the box keeps its current item.
    if (OptionsCourantes.PresidentsParPage > 0)
      ComboBoxNbrePresidentParPage->setCurrentIndex(OptionsCourantes.PresidentsParPage - 1);
  } else {
    // Stacked one under the other: 4 + 70 ends at 74, the content group takes 78 to 122, and the
    // dates start at 125.
    GroupBoxFormatNomProfesseur->move(0, 4);
    GroupBoxConvocationConseil->move(0, 78);
    GroupBoxFormatDate->setGeometry(0, 125, 547, GroupBoxFormatDate->height());
    CheckBoxImprimerMatiereProf->SetCoche(OptionsCourantes.ImprimerMatieres);
    // A code none of the three buttons stands for becomes 9, since otherwise no button would be
    // ticked. The option itself changes, so 9 is what gets printed and saved.
    if (OptionsCourantes.FormatProfesseur != 6 && OptionsCourantes.FormatProfesseur != 7 &&
        OptionsCourantes.FormatProfesseur != 9)
      OptionsCourantes.FormatProfesseur = 9;
    RBCivNom->SetCoche(OptionsCourantes.FormatProfesseur == 7);
    RBCivPrenomNom->SetCoche(OptionsCourantes.FormatProfesseur == 9);
    RBCivNomInitial->SetCoche(OptionsCourantes.FormatProfesseur == 6);
  }
  // Every caption from its key.
  SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilImpressionConseils"));
  GroupBoxModeImpression->SetCaption(fcsCadre("WinImpressionChoisissezVotreImpression"));
  RBChoixImpListe->SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilListe"));
  RBChoixImpTableau->SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilTableau"));
  RBChoixImpConvoc->SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilConvocation"));
  GroupBoxListeConseil->SetCaption(fcsCadre("FicImpConseilsListeSessionEtConseilDisposition"));
  CheckBoxUneListeParProf->SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilUneListeParProfesseur"));
  GroupBoxTableauConseil->SetCaption(fcsCadre("FicImpConseilsListeSessionEtConseilDisposition"));
  LabelNbrePresidentParPage->setText(fcsTraduit("FicImpConseilsListeSessionEtConseilNombrePresidentMaxparPage"));
  GroupBoxConvocationConseil->SetCaption(fcsCadre("FicImpConseilsListeSessionEtConseilContenu"));
  CheckBoxImprimerMatiereProf->SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilImprimerLesMatieresEnseignees"));
  GroupBoxFormatNomProfesseur->SetCaption(fcsCadre("FicImpConseilsListeSessionEtConseilGBFormatNomProf"));
  const std::string civ = TraduireOuCle("WinConstCiviliteC"), nom = TraduireOuCle("WinConstNom");
  RBCivNom->SetCaption(fcsTexte(civ + " + " + nom));
  RBCivPrenomNom->SetCaption(fcsTexte(civ + " + " + TraduireOuCle("WinConstPrenom") + " + " + nom));
  RBCivNomInitial->SetCaption(
      fcsTexte(civ + " + " + nom + " + " + TraduireOuCle("FicImpConseilsListeSessionEtConseilInitialDePrenom")));
  GroupBoxFormatDate->SetCaption(fcsCadre("FicImpRessourceCoursListeGBFormatDate"));
  RadioButtonDateChiffree->SetCaption(fcsTraduit("FicImpRessourceCoursListeDateChiffree"));
  RadioButtonDateLettree->SetCaption(fcsTraduit("FicImpRessourceCoursListeDateLettree"));
  CheckBoxDateAvecLibelleDuJour->SetCaption(fcsTraduit("FicImpRessourceCoursListeDateAvecLibJour"));
  // Placed here because resizeEvent skipped it while Disposition was raised; height() already has
  // the new size.
  QRVCLImprimante1->setGeometry(0, height() - hauteurPanneau, width(), hauteurPanneau);
  QRVCLImprimante1->ActualiserControles();
}

void TFicheImpConseilsListeSessionEtConseil::DonnerNombres(bool afficher) {
  // Both sources are needed: the selection and extraction counts come from the display, the total
  // from the session.
  if (Environnement.Affichage == nullptr || Environnement.Session == nullptr) return;
  QRVCLImprimante1->SetNombreSelection(static_cast<std::int32_t>(Environnement.Affichage->PositionsSelectionnees().size()),
                                       afficher);
  QRVCLImprimante1->SetNombreExtraction(Environnement.Affichage->NombreConseilsExtraits(), afficher);
  QRVCLImprimante1->SetNombreTout(static_cast<std::int32_t>(Environnement.Session->ConseilsSession().size()), afficher);
}

void TFicheImpConseilsListeSessionEtConseil::ActualiserDisposition() {
  DisposerControles();
  DonnerNombres(false);
}

void TFicheImpConseilsListeSessionEtConseil::ChoisirGenre(std::int32_t genre) {
  if (!Affiche || genre < 0 || genre > 2) return;
  // Must come before GenreCourant changes, because that number chooses the bag the options are
  // written to.
  EcrireOptionsConseils();
  GenreCourant = genre;
  // The new report is made before the options are read, since LireOptionsConseils reads them into
  // it.
  CreerRapport();
  LireOptionsConseils();
  ActualiserDisposition();
  // The columns show in the list layout alone, so they are filled again on coming back to it,
  // provided the manager already exists.
  if (genre == GenreListeConseil && GestionnaireColonnes) InitialiserColonnes();
}

void TFicheImpConseilsListeSessionEtConseil::FormShow() {
  // Later show events find Affiche set and build nothing more. With a message set it stays false,
  // so closing saves nothing either.
  if (Affiche || !MessageImpressionImpossible.empty()) return;
  Affiche = true;
  // The catalogue is rebuilt before the controls, whose column titles are looked up in it, and
  // before Lire brings in the saved columns.
  Colonnes.Recreer();
  CreerControles();
  SetCaption(fcsTraduit("FicImpConseilsListeSessionEtConseilImpressionConseils"));
  // The order matters: the layout number picks the options bag, the report must exist to receive
  // the options, and the options give the sort passed to the column manager below.
  LireGenreImpression();
  CreerRapport();
  Colonnes.Lire(Sac());
  LireOptionsConseils();
  DonnerNombres(true);
  // The column manager over the transfer lists and the organiser; its sort is the option's.
  GestionnaireColonnes = std::make_unique<TGestionnaireCatalogueColonnes>(Colonnes, *TransfertColonnes,
                                                                          ListeOrganisateur.get());
  GestionnaireColonnes->PositionTri = OptionsCourantes.ChampTri;
  // Keeps the option in step with the manager's sort, so that printing and saving see the column
  // last chosen.
  GestionnaireColonnes->SurTri = [this](std::int32_t position) { OptionsCourantes.ChampTri = position; };
  GestionnaireColonnes->Informer = [this](const std::string& titre, const std::string& texte) {
    // The output's own message function is preferred when there is one; otherwise the kit's
    // message box is used.
    if (const TAfficherMessageImp montrer = Sortie->Afficheur())
      montrer(texte, titre);
    else
      (void)AfficherMessage(false, texte, titre, 0, MDBOk);
  };
  GestionnairePanneau = std::make_unique<TGestionnaireColonnesImp>(*GestionnaireColonnes);
  QRVCLImprimante1->SetGestionnaireColonnes(GestionnairePanneau.get());
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  // Switching black and white changes the columns in the catalogue, so the lists are filled again
  // to show the result.
  QRVCLImprimante1->Modele().NoirEtBlancOnClickButton = [this] {
    ColonnesConseilsNoirEtBlanc(Colonnes, QRVCLImprimante1->Modele().NoirEtBlanc());
    InitialiserColonnes();
  };
  DisposerControles();
  QRVCLImprimante1->show();
  // The organiser laid out first: its columns take their widths on its ruler.
  InitialiserColonnes();
}

void TFicheImpConseilsListeSessionEtConseil::InitialiserColonnes() {
  // Needs the column manager to exist, which FormShow and ChoisirGenre see to before calling. The
  // widths come afterwards. The adapter keeps the 45 but not the 175: it works the second width
  // out from the list's own.
  GestionnaireColonnes->InitialiserControles();
  TransfertColonnes->LargeursColonnes(45, 175);
}

bool TFicheImpConseilsListeSessionEtConseil::Imprimer(std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr) return false;
  // Ends the treatment on each way out, including the early returns in the switch and an
  // exception.
  struct TAttente {
    TRapportOldListeZOK& Rapport;
    ~TAttente() { Rapport.TerminerTraitement(); }
  } attente{*RapportColonnes};
  RapportColonnes->DebuterTraitement(false);
  // The handlers change only the dialog's copy, so the printable gets the current options here, at
  // each run.
  ImprimableCourant->Options = OptionsCourantes;
  ImprimableCourant->Liste = ListeOrganisateur.get();
  TDonneesImpressionConseils donnees;
  donnees.Session = Environnement.Session;
  donnees.Affichage = Environnement.Affichage;
  donnees.ChoixDonnees = QRVCLImprimante1->Modele().ChoixDonnees();
  donnees.Regional = Environnement.Regional;
  const bool apercu = bouton == 1;
  switch (GenreCourant) {
    case GenreListeConseil: return ImprimerListeConseils(*RapportColonnes, *ImprimableCourant, donnees, apercu);
    case GenreTableauConseil: {
      // Cleared so that a result left by an earlier run cannot bring up the message below.
      ResultatTableau = {};
      if (ImprimerTableauConseils(*RapportColonnes, *ImprimableCourant, donnees, apercu, &ResultatTableau)) return true;
      // The user is told here only when no council could be placed; other failures just return
      // false.
      if (ResultatTableau.AucunPlace) {
        const std::string texte = TraduireOuCle("FicImpConseilsListeSessionEtConseilMsgConseilsNonPlaces");
        const std::string titre = TraduireOuCle("WinImpressionImpressionImpossible");
        if (const TAfficherMessageImp montrer = Sortie->Afficheur())
          montrer(texte, titre);
        else
          (void)AfficherMessage(false, texte, titre, 0, MDBOk);
      }
      return false;
    }
    // Layout 2, the convocations, ends up here; ChoisirGenre accepts only 0 to 2.
    default: return ImprimerConvocationsConseils(*RapportColonnes, *ImprimableCourant, donnees, apercu);
  }
}

void TFicheImpConseilsListeSessionEtConseil::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  // The null stands where the sheet dialogs pass their printable; there is none here. A failed run
  // leaves the dialog open.
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpConseilsListeSessionEtConseil::BVSkinFormImpressionClose() {
  // Called by closeEvent and again by the destructor; Ferme lets the saving happen once.
  if (Ferme || !Affiche || RapportColonnes == nullptr) return;
  Ferme = true;
  EcrireOptionsConseils();
  // The columns are shared by the layouts and written only at closing, whereas the options are
  // also saved at each layout change.
  Colonnes.Ecrire(Sac());
}

void TFicheImpConseilsListeSessionEtConseil::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpConseilsListeSessionEtConseil::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpConseilsListeSessionEtConseil::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // The panel is null until FormShow has made it, and DisposerControles places it itself.
  if (QRVCLImprimante1 != nullptr && !Disposition) {
    const int h = GenreCourant == GenreListeConseil ? 622 : 449;
    // Keeps the panel against the bottom edge at a fixed height: a list window grown to 800 puts
    // its top at 800 - 622 = 178.
    QRVCLImprimante1->setGeometry(0, height() - h, width(), h);
  }
}

}  // namespace brevanor
