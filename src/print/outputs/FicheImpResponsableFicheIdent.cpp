/*
 * Runs the guardians' print dialog, which switches between a column list and one sheet per
 * guardian. The mode in ModesImpression decides which printable the report gets, which options are
 * read and which controls show. Both the first show and a mode change therefore go through
 * CreerRapport, LireOptionsMode and AppliquerMode in that order. The column manager exists in list
 * mode only and must be released before the report it works with is replaced. A click gathers the
 * guardians, runs the report and closes the dialog on success.
 */
#include "print/outputs/FicheImpResponsableFicheIdent.h"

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
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor {

namespace {

// The mode group's height and the gaps between the dialog's three areas.
constexpr int friHauteurGroupe = 44, friEcart = 4;

}  // namespace

TFicheImpResponsableFicheIdent::TFicheImpResponsableFicheIdent(TEnvironnementFicheResponsable environnement,
                                                               QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  TEnvironnementFicheIdentite& e = Environnement.Identite;
  // The fallback goes into the dialog's own environment, so CreerRapport can dereference Donnees
  // without a test.
  if (e.Donnees == nullptr) {
    DonneesPropres = std::make_unique<TDonneesFicheRenseignementBase>(e.Base);
    e.Donnees = DonneesPropres.get();
  }
  if (e.Sources != nullptr) {
    Personnes = std::make_unique<TPersonnesFicheIdentite>(DeclarationFicheIdentiteResponsable, *e.Sources);
    NombresChoix = Personnes->Comptes();
    MessageImpressionImpossible = Personnes->TexteRefus();
  } else {
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  }
}

// Options are saved first, while the report still exists. The manager goes before the column
// transfer it was built on, and the printables are only forgotten here, since the report inside
// Sortie owns them.
TFicheImpResponsableFicheIdent::~TFicheImpResponsableFicheIdent() {
  BVSkinFormImpressionClose();
  LibererGestionnaire();
  TransfertColonnes.reset();
  ImprimableFiches = nullptr;
  ImprimableListe = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpResponsableFicheIdent* TFicheImpResponsableFicheIdent::Creer(TEnvironnementFicheResponsable environnement) {
  EnregistrerConstructeurFenetreArrondie(DeclarationFicheIdentiteResponsable.ClasseDialogue,
                                         &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpResponsableFicheIdent>(std::move(environnement));
}

// Gives the saved options when the dialog has them, otherwise a private bag made on first use.
// With the private bag, options still survive a switch from one mode to the other, but not the
// dialog itself.
TProprietes& TFicheImpResponsableFicheIdent::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

void TFicheImpResponsableFicheIdent::FormShow() {
  if (Affiche) return;
  Affiche = true;
  const TDeclarationFicheIdentite& d = DeclarationFicheIdentiteResponsable;
  resize(d.Largeur, d.Hauteur);
  SetCaption(QString::fromStdString(TraduireOuCle(d.CleTitreFenetre)));
  // The mode's group and its two buttons.
  GBChoixImpression = new TBVSkinGroupBox(this);
  GBChoixImpression->setObjectName(QStringLiteral("GBChoixImpression"));
  GBChoixImpression->SetCaption(
      QString::fromStdString(" " + TraduireOuCle("WinImpressionChoisissezVotreImpression") + " "));
  RBChoixListe = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixListe->setObjectName(QStringLiteral("RBChoixListe"));
  RBChoixListe->SetCaption(QString::fromStdString(TraduireOuCle("WinConstListe")));
  RBChoixListe->setGeometry(16, 18, 160, 17);
  RBChoixListe->OnClick = [this](QWidget*) {
    // Acts only for the button that ends up checked, so a click notice from a button being
    // unchecked does not change the mode.
    if (RBChoixListe->Checked()) RBChoixListeClick();
  };
  RBChoixFiche = new TBVSkinRadioButton(GBChoixImpression);
  RBChoixFiche->setObjectName(QStringLiteral("RBChoixFiche"));
  RBChoixFiche->SetCaption(QString::fromStdString(TraduireOuCle("WinGroupeDeTravilDonneeCoordonnesPersonnelle")));
  RBChoixFiche->setGeometry(200, 18, 300, 17);
  RBChoixFiche->OnClick = [this](QWidget*) {
    if (RBChoixFiche->Checked()) RBChoixFicheClick();
  };
  // The organiser of the list's columns: one title row, two sort levels, rows of 24 pixels and
  // 0.8 of its width for the printed zone.
  Liste = new TBVSkinListeParametrable(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->SetNombreLignesTitre(1);
  Liste->SetNombreTris(2);
  Liste->SetHauteurLigneListe(24);
  Liste->Modele().SetRapportPositionHorsZone(0.8);
  if (IServicesColonnesImprimees* colonnes = Environnement.Colonnes) {
    const std::uint8_t mode = Environnement.Mode;
    // Captures the services pointer and a copy of the mode, not the dialog. A column the catalogue
    // does not know is titled with its own identifier, and one without a long title gets its short
    // one.
    Liste->TitreColonne = [colonnes, mode](const std::string& identifiant) {
      std::uint32_t numero = 0;
      if (!TrouverColonneImprimee(colonnes->Catalogue(), mode, ListeImpResponsables, identifiant, numero))
        return identifiant;
      const TLigneCatalogueColonne l = colonnes->Catalogue().Lire(numero);
      return l.TitreLong.empty() ? l.TitreCourt : l.TitreLong;
    };
  }
  Liste->Charger();
  ListeOrganisateur = std::make_unique<TListeParametrableOrganisateur>(Liste->Modele());
  // The panel, aligned to the bottom.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->SetTailleFontMin(d.TailleMin);
  QRVCLImprimante1->SetTailleFontMax(d.TailleMax);
  QRVCLImprimante1->SetListeParametrable(Liste);
  QRVCLImprimante1->Charger();
  // Built on the panel's transfer, so it comes after the panel and must go before it.
  TransfertColonnes = std::make_unique<TTransfertColonnesSkin>(*QRVCLImprimante1->Transfert());
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Identite.Impression, *this, *QRVCLImprimante1);
  // The mode, its report and its options.
  ModesImpression.LireMode(Sac());
  CreerRapport();
  LireOptionsMode();
  QRVCLImprimante1->Modele().OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  const bool liste = ModesImpression.ChoixImp == TModesFicheResponsable::ModeListe;
  // ChoixImp already holds this mode, so if ticking a button raises its click, ChangerMode returns
  // at once.
  RBChoixListe->SetCoche(liste);
  RBChoixFiche->SetCoche(!liste);
  AppliquerMode();
  GBChoixImpression->show();
  QRVCLImprimante1->show();
}

void TFicheImpResponsableFicheIdent::CreerRapport() {
  // The printables of the report that goes are forgotten before it is freed.
  ImprimableFiches = nullptr;
  ImprimableListe = nullptr;
  // Frees the former report together with its printables, which is why both pointers were cleared
  // above.
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  IDonneesFicheRenseignement& donnees = *Environnement.Identite.Donnees;
  TNetBase* base = Environnement.Identite.Base;
  const auto image = [this](std::string_view nom) { return Sortie->Image(nom); };
  // List mode needs the column catalogue; without it the report gets the sheet printable and
  // ImprimableListe stays null, which AppliquerMode and Imprimer test.
  if (ModesImpression.ChoixImp == TModesFicheResponsable::ModeFiche || Environnement.Colonnes == nullptr) {
    ImprimableFiches = brevanor::Creer<TImprimableFicheRenseignement>(rapport, base, donnees);
    ImprimableFiches->Image = image;
    return;
  }
  ImprimableListe = brevanor::Creer<TImprimableListeResponsable>(rapport, base, *ListeOrganisateur,
                                                                Environnement.Colonnes->Catalogue(), Environnement.Mode);
  ImprimableListe->Image = image;
  // The captured reference leads to the object behind Donnees, not to a local variable, so these
  // callbacks stay valid after this method returns. That object has to outlive the report.
  ImprimableListe->Civilite = [&donnees](std::uint32_t n) { return donnees.LibelleCivilite(n); };
  ImprimableListe->Ville = [&donnees](std::uint32_t n) { return donnees.LibelleVille(n); };
  ImprimableListe->Pays = [&donnees](std::uint32_t n) { return donnees.NomPays(n); };
}

void TFicheImpResponsableFicheIdent::LireOptionsMode() {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr) return;
  ModesImpression.LireOptionsMode(Sac(), *rapport);
  // Clears a title that the options just read may have brought back, so this must follow
  // LireOptionsMode of the modes object.
  if (ModesImpression.ChoixImp == TModesFicheResponsable::ModeFiche) {
    QRVCLImprimante1->SetTitre(std::string());
    QRVCLImprimante1->SetAvecTitre(false);
  }
  // The counts again: a saved choice that holds nobody gives way to one that does.
  QRVCLImprimante1->SetNombreSelection(NombresChoix[0], true);
  QRVCLImprimante1->SetNombreExtraction(NombresChoix[1], true);
  QRVCLImprimante1->SetNombreTout(NombresChoix[2], true);
}

// The panel lets go of its manager first. GestionnairePanneau is then freed before
// GestionnaireListe, which it holds on to. Calling this with nothing to release is harmless, and
// several paths do so.
void TFicheImpResponsableFicheIdent::LibererGestionnaire() {
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->SetGestionnaireColonnes(nullptr);
  GestionnairePanneau.reset();
  GestionnaireListe.reset();
}

// Brings the controls in line with the mode. Visibility is set before Disposer, which reserves
// room for the organiser only when it is visible, and the manager is created after the layout.
void TFicheImpResponsableFicheIdent::AppliquerMode() {
  LibererGestionnaire();
  const bool liste = ModesImpression.ChoixImp == TModesFicheResponsable::ModeListe && ImprimableListe != nullptr;
  Liste->setVisible(liste);
  QRVCLImprimante1->Contenu_Affichage = liste;
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = !liste;
  QRVCLImprimante1->SetTitreActif(liste);
  // The organiser laid out first: its columns take their widths from its ruler.
  Disposer();
  if (liste) {
    // Colonnes can be dereferenced here because a non-null ImprimableListe means CreerRapport
    // found it.
    GestionnaireListe = std::make_unique<TGestionnaireColonnes>(*Environnement.Colonnes, *TransfertColonnes,
                                                                ListeImpResponsables, Environnement.Mode,
                                                                ListeOrganisateur.get());
    GestionnaireListe->Initialiser(nullptr);
    GestionnairePanneau = std::make_unique<TGestionnaireColonnesImp>(*GestionnaireListe);
    QRVCLImprimante1->SetGestionnaireColonnes(GestionnairePanneau.get());
  }
  QRVCLImprimante1->ActualiserControles();
}

void TFicheImpResponsableFicheIdent::ChangerMode(std::int32_t mode) {
  // Ignored before the first show, after closing, and when the mode is already the current one, so
  // a repeated click does not rebuild the report.
  if (!Affiche || Ferme || mode == ModesImpression.ChoixImp) return;
  // Saved while ChoixImp still names the mode being left and its report still exists. Going from
  // list to sheets, for example, stores the list's options, then reads the sheets' own.
  if (TRapportListeZOK* rapport = Rapport()) ModesImpression.EnregistrerMode(Sac(), *rapport);
  // The manager of the list goes before the report it printed with.
  LibererGestionnaire();
  ModesImpression.ChoixImp = mode;
  CreerRapport();
  LireOptionsMode();
  AppliquerMode();
}

void TFicheImpResponsableFicheIdent::RBChoixListeClick() { ChangerMode(TModesFicheResponsable::ModeListe); }
void TFicheImpResponsableFicheIdent::RBChoixFicheClick() { ChangerMode(TModesFicheResponsable::ModeFiche); }

bool TFicheImpResponsableFicheIdent::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Personnes == nullptr) return false;
  // Ends the processing on every return and on an exception. Being declared before the table, it
  // acts after the table has been destroyed.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() { Rapport.TerminerTraitement(); }
  } garde{*rapport};
  rapport->DebuterTraitement();
  const std::int32_t choix = QRVCLImprimante1->Modele().ChoixDonnees();
  // The table lives until the run has ended.
  TTableRessourcesImp table(16);
  if (ImprimableListe != nullptr) {
    // With a display sort, the guardians are gathered in the order of the print sort columns;
    // without one, they come as Personnes gives them.
    table = Environnement.Tri != nullptr
                ? ResponsablesTriImpression(*Personnes, choix, *Environnement.Tri, *Environnement.Colonnes)
                : Personnes->Personnes(choix);
    ImprimableListe->Ressources = &table;
    // The printable holds only the address of a local table. This guard is declared after the
    // table, so it clears that address before the table goes, even when Lancer throws.
    struct TOubli {
      TImprimableListeResponsable* Imprimable;
      ~TOubli() {
        if (Imprimable != nullptr) Imprimable->Ressources = nullptr;
      }
    } oubli{ImprimableListe};
    return rapport->Lancer(bouton == 1);
  }
  // Reached in sheet mode, or in list mode without a catalogue.
  if (ImprimableFiches == nullptr) return false;
  table = Personnes->Personnes(choix);
  ImprimableFiches->DefinirRessources(table);
  return rapport->Lancer(bouton == 1);
}

void TFicheImpResponsableFicheIdent::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  // ImprimableFiches is null in list mode, so no omitted sheets are reported there. A false result
  // leaves the dialog open.
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, ImprimableFiches, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpResponsableFicheIdent::BVSkinFormImpressionClose() {
  // Called by closeEvent and by the destructor, but saves once. Setting Ferme also makes
  // ChangerMode refuse later clicks.
  if (Ferme || !Affiche) return;
  Ferme = true;
  if (TRapportListeZOK* rapport = Rapport()) ModesImpression.EnregistrerMode(Sac(), *rapport);
  // Comes after the save, so the manager is still in place while the options are written.
  LibererGestionnaire();
}

void TFicheImpResponsableFicheIdent::Disposer() {
  // The panel is created last of the three areas, so once it exists the group box and the
  // organiser do too. Earlier resize events are ignored.
  if (QRVCLImprimante1 == nullptr) return;
  const QRect r = contentsRect();
  GBChoixImpression->setGeometry(r.left() + 8, r.top() + friEcart, std::max(0, r.width() - 16), friHauteurGroupe);
  // With a content area 500 high starting at 0, this gives 4 + 44 + 4 = 52. In list mode the
  // organiser takes 170 + 4 more, so the panel starts at 226 and is 274 high; in sheet mode it
  // starts at 52 and is 448 high.
  int haut = r.top() + friEcart + friHauteurGroupe + friEcart;
  // Asks whether the organiser would show within the dialog, which gives the right answer even
  // while the dialog itself is not yet on screen.
  if (Liste->isVisibleTo(this)) {
    Liste->setGeometry(r.left() + 4, haut, std::max(0, r.width() - 8), HauteurListe);
    haut += HauteurListe + friEcart;
  }
  // The height is held at zero when the dialog is too small for the areas above the panel.
  QRVCLImprimante1->setGeometry(r.left(), haut, r.width(), std::max(0, r.top() + r.height() - haut));
}

void TFicheImpResponsableFicheIdent::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  // Runs on each show; FormShow returns at once after the first.
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpResponsableFicheIdent::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpResponsableFicheIdent::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
