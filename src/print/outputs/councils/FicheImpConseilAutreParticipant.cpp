/*
 * Runs a print dialog that offers the same people in two layouts, a column list or one sheet per
 * person, over one settings panel. The first show builds the controls, the report and, for the
 * list, the column managers. Changing the layout saves the current options, frees the managers,
 * makes a new report and lays the window out again. A run collects the people according to the
 * panel's data choice and launches the report, and the window closes once that succeeds. The
 * report owns the printables, so the raw pointers to them are dropped whenever it is replaced.
 */
#include "print/outputs/councils/FicheImpConseilAutreParticipant.h"

#include <QShowEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

// The choice's group height and the gaps between the dialog's three areas.
constexpr int fcpHauteurGroupe = 44, fcpEcart = 4;

}  // namespace

TFicheImpConseilAutreParticipant::TFicheImpConseilAutreParticipant(TEnvironnementFicheParticipants environnement,
                                                                   QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // When no data source is given, the dialog makes and owns one on the base. Environnement.Donnees
  // then points to it, so the later code need not tell the two cases apart.
  if (Environnement.Donnees == nullptr) {
    DonneesPropres = std::make_unique<TDonneesFicheRenseignementBase>(Environnement.Base);
    Environnement.Donnees = DonneesPropres.get();
  }
  if (Environnement.Participants == nullptr || Environnement.Participants->Lignes().empty())
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpConseilAutreParticipant::~TFicheImpConseilAutreParticipant() {
  // The options are saved first, while the report still exists. The managers go before the
  // transfer adapter they work on, and the printable pointers are cleared before the output that
  // holds their report. After a normal close the first call does nothing, because Ferme is already
  // set.
  BVSkinFormImpressionClose();
  LibererGestionnaire();
  TransfertColonnes.reset();
  ImprimableFiches = nullptr;
  ImprimableListe = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpConseilAutreParticipant* TFicheImpConseilAutreParticipant::Creer(TEnvironnementFicheParticipants environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpConseilAutreParticipant, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpConseilAutreParticipant>(std::move(environnement));
}

TProprietes& TFicheImpConseilAutreParticipant::Sac() {
  // The window's own bag comes first; without one, a private bag is made at first need and reused
  // by later calls.
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpConseilAutreParticipant::FormShow() {
  // Qt sends a show event each time the window appears, so Affiche keeps the controls from being
  // built twice. Without participants it stays false, and then ChangerChoix and
  // BVSkinFormImpressionClose do nothing either.
  if (Affiche || Environnement.Participants == nullptr) return;
  Affiche = true;
  // This can bring a resizeEvent before the controls exist; Disposer returns as long as the panel
  // is null.
  resize(Largeur, Hauteur);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpConseilAutreParticipantTitreFenetre")));
  GBChoixImpression = new TBVSkinGroupBox(this);
  GBChoixImpression->setObjectName(QStringLiteral("GBChoixImpression"));
  GBChoixImpression->SetCaption(
      QString::fromStdString(" " + TraduireOuCle("WinImpressionChoisissezVotreImpression") + " "));
  RBChoixListe = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixListe->setObjectName(QStringLiteral("RBChoixListe"));
  RBChoixListe->SetCaption(QString::fromStdString(TraduireOuCle("WinConstListe")));
  RBChoixListe->setGeometry(16, 18, 160, 17);
  RBChoixListe->OnClick = [this](QWidget*) {
    if (RBChoixListe->Checked()) RBChoixListeClick();
  };
  RBChoixFiche = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixFiche->setObjectName(QStringLiteral("RBChoixFiche"));
  RBChoixFiche->SetCaption(QString::fromStdString(TraduireOuCle("WinGroupeDeTravilDonneeCoordonnesPersonnelle")));
  RBChoixFiche->setGeometry(200, 18, 300, 17);
  RBChoixFiche->OnClick = [this](QWidget*) {
    if (RBChoixFiche->Checked()) RBChoixFicheClick();
  };
  // The organiser of the list's columns: one title row, one sort level.
  Liste = new TBVSkinListeParametrable(this);
  Liste->setObjectName(QStringLiteral("BVSkinListeParametrable"));
  Liste->SetNombreLignesTitre(1);
  Liste->SetNombreTris(1);
  Liste->SetHauteurLigneListe(24);
  Liste->Modele().SetRapportPositionHorsZone(0.8);
  const std::uint8_t liste = ListeImpParticipants(Environnement.Participants->GenreAffichage());
  if (IServicesColonnesImprimees* colonnes = Environnement.Colonnes) {
    const std::uint8_t mode = Environnement.Mode;
    Liste->TitreColonne = [colonnes, mode, liste](const std::string& identifiant) {
      std::uint32_t numero = 0;
      // An identifier not found in the catalogue serves as its own title, and a column with an
      // empty long title shows its short one.
      if (!TrouverColonneImprimee(colonnes->Catalogue(), mode, liste, identifiant, numero)) return identifiant;
      const TLigneCatalogueColonne l = colonnes->Catalogue().Lire(numero);
      return l.TitreLong.empty() ? l.TitreCourt : l.TitreLong;
    };
  }
  Liste->Charger();
  ListeOrganisateur = std::make_unique<TListeParametrableOrganisateur>(Liste->Modele());
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->SetListeParametrable(Liste);
  QRVCLImprimante1->Charger();
  TransfertColonnes = std::make_unique<TTransfertColonnesSkin>(*QRVCLImprimante1->Transfert());
  // The output takes the panel by reference, so it comes after it, and before CreerRapport, which
  // asks it for a report.
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  // The saved choice is read before the report is made, since CreerRapport picks the printable
  // from it.
  Modes.LireMode(Sac());
  CreerRapport();
  Titres();
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  RBChoixListe->SetCoche(Modes.ChoixImp == 0);
  RBChoixFiche->SetCoche(Modes.ChoixImp == 1);
  DisposerParticipants();
  GBChoixImpression->show();
  QRVCLImprimante1->show();
}

void TFicheImpConseilAutreParticipant::CreerRapport() {
  // The old printables belong to the previous report, so their pointers are dropped before a new
  // one is asked for.
  ImprimableFiches = nullptr;
  ImprimableListe = nullptr;
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  const auto image = [this](std::string_view nom) { return Sortie->Image(nom); };
  // The list needs the column services; without them the sheets are made even when ChoixImp is 0.
  // That is why DisposerParticipants tests ImprimableListe as well as the choice.
  if (Modes.ChoixImp == 1 || Environnement.Colonnes == nullptr) {
    ImprimableFiches = brevanor::Creer<TImprimableFicheParticipants>(rapport, Environnement.Base, *Environnement.Donnees);
    ImprimableFiches->Image = image;
    return;
  }
  ImprimableListe = brevanor::Creer<TImprimableListeParticipants>(
      rapport, *ListeOrganisateur, Environnement.Colonnes->Catalogue(), Environnement.Mode,
      ListeImpParticipants(Environnement.Participants->GenreAffichage()));
  ImprimableListe->Image = image;
}

void TFicheImpConseilAutreParticipant::Titres() {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr) return;
  TOptionsImprimableListe& o = rapport->GetOptionsListe();
  if (Modes.ChoixImp == 0) {
    // Set before the options are read, so that a saved title can take its place.
    o.Titre = TraduireOuCle("FicImpConseilAutreParticipantListe");
    Modes.LireOptionsMode(Sac(), *rapport);
  } else {
    const auto sansTitre = [&] {
      o.AvecTitre = false;
      o.Titre.clear();
      rapport->Options().TitreRapport = TraduireOuCle("WinGroupeDeTravilDonneeCoordonnesPersonnelle");
    };
    // Applied before and after the reading: the sheets carry no list title, and the saved options
    // could bring one back. The panel's own title is cleared next for the same reason.
    sansTitre();
    Modes.LireOptionsMode(Sac(), *rapport);
    sansTitre();
    QRVCLImprimante1->SetTitre(std::string());
    QRVCLImprimante1->SetAvecTitre(false);
  }
  // The display's selection and its rows; no choice of all.
  IParticipantsConseilImp& infos = *Environnement.Participants;
  QRVCLImprimante1->SetNombreSelection(static_cast<std::int32_t>(infos.PositionsSelectionnees().size()), true);
  QRVCLImprimante1->SetNombreExtraction(static_cast<std::int32_t>(infos.Lignes().size()), true);
  QRVCLImprimante1->SetNombreTout(0, true);
  // Choice "all" is not offered here, so if the panel stands on it, it is moved to 1, the
  // display's rows.
  if (QRVCLImprimante1->Modele().ChoixDonnees() == ChoixImpTout) QRVCLImprimante1->Modele().SetChoixDonnees(1);
}

void TFicheImpConseilAutreParticipant::LibererGestionnaire() {
  // The panel lets go of the manager before it is destroyed. GestionnairePanneau wraps
  // GestionnaireListe, so the wrapper goes first. The null test serves a dialog destroyed before
  // it was ever shown.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->SetGestionnaireColonnes(nullptr);
  GestionnairePanneau.reset();
  GestionnaireListe.reset();
}

void TFicheImpConseilAutreParticipant::DisposerParticipants() {
  LibererGestionnaire();
  const bool liste = Modes.ChoixImp == 0 && ImprimableListe != nullptr;
  Liste->setVisible(liste);
  QRVCLImprimante1->Contenu_Affichage = liste;
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = !liste;
  QRVCLImprimante1->SetTitreActif(liste);
  // Comes after setVisible, because Disposer reserves the organiser's height only when it is
  // visible.
  Disposer();
  if (liste) {
    IParticipantsConseilImp& infos = *Environnement.Participants;
    const std::uint8_t genre = infos.GenreAffichage();
    PreparerColonnesParticipants(Environnement.Colonnes->Catalogue(), Environnement.Mode, genre,
                                 infos.CivilitesUtilisees());
    GestionnaireListe = std::make_unique<TGestionnaireColonnesListeConseils>(
        *Environnement.Colonnes, *TransfertColonnes, ListeImpParticipants(genre), Environnement.Mode,
        ListeOrganisateur.get(), infos.ColonneTri());
    GestionnaireListe->Initialiser(nullptr);
    GestionnairePanneau = std::make_unique<TGestionnaireColonnesImp>(*GestionnaireListe);
    QRVCLImprimante1->SetGestionnaireColonnes(GestionnairePanneau.get());
  }
  QRVCLImprimante1->ActualiserControles();
  // Hidden after the refresh, which could otherwise show it again.
  QRVCLImprimante1->ChoixDonnee(ChoixImpTout)->hide();
}

void TFicheImpConseilAutreParticipant::ChangerChoix(std::int32_t choix) {
  if (!Affiche || Ferme || choix == Modes.ChoixImp) return;
  // Saved while ChoixImp still names the old layout; after the change the options would go under
  // the wrong one.
  if (TRapportListeZOK* rapport = Rapport()) Modes.EnregistrerMode(Sac(), *rapport);
  LibererGestionnaire();
  Modes.ChoixImp = choix;
  CreerRapport();
  Titres();
  DisposerParticipants();
}

void TFicheImpConseilAutreParticipant::RBChoixListeClick() { ChangerChoix(0); }
void TFicheImpConseilAutreParticipant::RBChoixFicheClick() { ChangerChoix(1); }

bool TFicheImpConseilAutreParticipant::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Environnement.Participants == nullptr) return false;
  IParticipantsConseilImp& infos = *Environnement.Participants;
  // Its destructor runs on each way out, exceptions included: it clears the list printable's
  // pointer to the display and ends the treatment. It is declared before the sort holder, so the
  // display's sort is given back first.
  struct TGarde {
    TRapportListeZOK& Rapport;
    TImprimableListeParticipants* Liste;
    ~TGarde() {
      if (Liste != nullptr) Liste->Infos = nullptr;
      Rapport.TerminerTraitement();
    }
  } garde{*rapport, ImprimableListe};
  rapport->DebuterTraitement(false);
  // The display's sort given back after the run, also when it fails.
  TPorteeTriParticipants tri(infos);
  // 0 is the selection; any other value counts as 1, the display's rows.
  const std::int32_t choix = QRVCLImprimante1->Modele().ChoixDonnees() == 0 ? 0 : 1;
  if (ImprimableListe != nullptr) {
    // The list follows the sort column held by the column manager, or the display's own when there
    // is no manager.
    const std::int32_t colonne = GestionnaireListe != nullptr ? GestionnaireListe->ColonneTri : infos.ColonneTri();
    ImprimableListe->Participants = CollecterParticipants(infos, choix, colonne);
    ImprimableListe->Infos = &infos;
  } else if (ImprimableFiches != nullptr) {
    ImprimableFiches->Initialiser(infos, CollecterParticipants(infos, choix, -1));
  } else {
    return false;
  }
  return rapport->Lancer(bouton == 1);
}

void TFicheImpConseilAutreParticipant::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, ImprimableFiches, Sortie->Afficheur()))
    return;
  // A failed run returns above and leaves the dialog open. On success, close() leads to
  // closeEvent, which saves the options.
  ModalResult = 1;
  close();
}

void TFicheImpConseilAutreParticipant::BVSkinFormImpressionClose() {
  // Reached from both closeEvent and the destructor: Ferme lets the options be saved once, and a
  // dialog that was never built saves nothing.
  if (Ferme || !Affiche) return;
  Ferme = true;
  if (TRapportListeZOK* rapport = Rapport()) Modes.EnregistrerMode(Sac(), *rapport);
  LibererGestionnaire();
}

void TFicheImpConseilAutreParticipant::Disposer() {
  if (QRVCLImprimante1 == nullptr) return;
  const QRect r = contentsRect();
  GBChoixImpression->setGeometry(r.left() + 8, r.top() + fcpEcart, std::max(0, r.width() - 16), fcpHauteurGroupe);
  // In an area starting at 0 and 676 high, haut is 4 + 44 + 4 = 52. With the organiser it moves on
  // by 170 + 4 to 226, leaving 450 for the panel; without it the panel gets 624.
  int haut = r.top() + fcpEcart + fcpHauteurGroupe + fcpEcart;
  // isVisibleTo tells whether the organiser would show along with the dialog, so the answer is
  // right even while the dialog itself is not on screen.
  if (Liste->isVisibleTo(this)) {
    Liste->setGeometry(r.left() + 4, haut, std::max(0, r.width() - 8), HauteurListe);
    haut += HauteurListe + fcpEcart;
  }
  QRVCLImprimante1->setGeometry(r.left(), haut, r.width(), std::max(0, r.top() + r.height() - haut));
}

void TFicheImpConseilAutreParticipant::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpConseilAutreParticipant::closeEvent(QCloseEvent* e) {
  // The options are saved before the base class handles the close.
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpConseilAutreParticipant::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
