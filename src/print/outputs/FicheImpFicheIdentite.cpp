/*
 * Shows the identity print dialog and carries a click on its panel through to a printed run. The
 * first show builds the panel, a TSortieFichesIdentite that owns the report and its services, and
 * the sheet printable inside that report. A click gathers the people of the data choice, runs the
 * report inside ExecuterImpressionIdentite, and closes the dialog when the run returns true.
 * Options are read on the first show and written back once, on close or destruction. The report
 * and the panel point at each other, so the order in which they are bound and released matters.
 */
#include "print/outputs/FicheImpFicheIdentite.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// Returns what imprimer returned, or false once a failure has been told to the user. The texts of
// omitted sheets are asked for after the run, because the run decides which sheets are left out.
bool ExecuterImpressionIdentite(const std::function<bool()>& imprimer, const TImprimableFicheRenseignement* fiches,
                                const TAfficherMessageImp& afficher) {
  const TAfficherMessageImp montrer = afficher ? afficher : [](const std::string& texte, const std::string& titre) {
    (void)AfficherMessage(false, texte, titre, 0, MDBOk);  // a notice: no answer
  };
  // The pointer may be null, as it is when the guardians print as a list; nothing is then reported
  // as omitted.
  const auto omises = [fiches] { return fiches != nullptr ? fiches->TexteFichesOmises() : std::string(); };
  try {
    const bool ok = imprimer();
    // Shown whatever the result is, so a successful run can still bring up a message about the
    // sheets it skipped.
    if (const std::string o = omises(); !o.empty()) montrer(o, std::string());
    return ok;
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    std::string texte = e.what();
    // Both reasons go into one message: "A" from the exception and "B" from the omitted sheets
    // give "A\r\nB", not two boxes.
    if (const std::string o = omises(); !o.empty()) texte += "\r\n" + o;
    montrer(texte, std::string());
    return false;
  } catch (const std::exception&) {
    // Traiter runs inside the handler, while the exception is still the current one. When it
    // returns false, the same exception goes on to the caller.
    if (!TGestionnaireExceptionImpression().Traiter(montrer)) throw;
    return false;
  }
}

// ---- What the dialogs print with

TSortieFichesIdentite::TSortieFichesIdentite(const TEnvironnementImpressionListes& environnement, QWidget& dialogue,
                                             TBVSkinImprimanteListe& panneau)
    : Environnement(environnement), Panneau(panneau) {
  // The environment's printer wins; without one, the application-wide printer of the kit is used.
  TZoKPrinter& imprimante = Environnement.Imprimante != nullptr ? *Environnement.Imprimante : ImprimanteZoK();
  Services = std::make_unique<TServicesRapportListeZOK>(
      imprimante, Environnement.Communes,
      Environnement.Preferences ? Environnement.Preferences() : TPreferencesImpression{});
  Services->Proprietaire = &dialogue;
  if (Environnement.PreparerServices) Environnement.PreparerServices(*Services);
  // Set after the PreparerServices hook, so it replaces a SurCopies the hook may have set. The
  // callback holds this object's address, which is why Services must not outlive it.
  Services->SurCopies = [this](std::int32_t copies) { Panneau.SetNombreCopies(copies); };
}

// The panel drops its targets and its report pointer before the report is freed, and the report
// goes before the services it was created with. Another order would leave one of them pointing at
// a destroyed object.
TSortieFichesIdentite::~TSortieFichesIdentite() {
  Panneau.Modele().ViderCibles();
  Panneau.Modele().Rapport = nullptr;
  RapportCourant.reset();
  Services.reset();
}

namespace {
template <class R>
TPossede<R> fidNouveauRapport(const TEnvironnementImpressionListes& e, TServicesRapportListeZOK& services) {
  // Static because the report is handed a reference to it and lives on after this function
  // returns.
  static TContexteImpression contexteVide;
  return CreerPossede<R>(e.Contexte != nullptr ? *e.Contexte : contexteVide,
                         e.TextesEnTete ? e.TextesEnTete() : TTextesEnTeteRapport{}, services);
}
}  // namespace

// The new report is bound to the panel before the old one is freed, so the panel is not left on a
// destroyed report in between. The typed reference is taken first, since RapportCourant keeps only
// the base type; the move changes the owner, not the object's address.
TRapportOldListeZOK& TSortieFichesIdentite::NouveauRapportColonnes() {
  TPossede<TRapportOldListeZOK> nouveau = fidNouveauRapport<TRapportOldListeZOK>(Environnement, *Services);
  TRapportOldListeZOK& r = *nouveau;
  r.AssocierImprimanteListe(Panneau.Modele());
  if (RapportCourant) RapportCourant->Panneau = nullptr;
  RapportCourant = std::move(nouveau);
  return r;
}

TRapportListeZOK& TSortieFichesIdentite::NouveauRapport() {
  TPossede<TRapportListeZOK> nouveau = fidNouveauRapport<TRapportListeZOK>(Environnement, *Services);
  nouveau->AssocierImprimanteListe(Panneau.Modele());
  // Cuts the old report's link to the panel, so that its destruction on the next line cannot act
  // on a panel that now serves the new report.
  if (RapportCourant) RapportCourant->Panneau = nullptr;
  RapportCourant = std::move(nouveau);
  return *RapportCourant;
}

// Loads a picture on its first request and keeps it for the life of this object. The pointer stays
// valid while other pictures are added, because the map holds each one through its own unique_ptr.
const IImageImp* TSortieFichesIdentite::Image(std::string_view nom) {
  auto it = Images.find(nom);
  if (it == Images.end())
    it = Images.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
  return it->second.get();
}

TAfficherMessageImp TSortieFichesIdentite::Afficheur() const {
  return Environnement.Contexte != nullptr ? Environnement.Contexte->AfficherMessage : TAfficherMessageImp{};
}

// ---- The teachers' and students' dialogs

TFicheImpFicheIdentite::TFicheImpFicheIdentite(const TDeclarationFicheIdentite& declaration,
                                               TEnvironnementFicheIdentite environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Declaration(declaration), Environnement(std::move(environnement)) {
  // Only this dialog's copy of the environment is changed; the caller's stays as it was. FormShow
  // can then dereference Donnees without a test.
  if (Environnement.Donnees == nullptr) {
    DonneesPropres = std::make_unique<TDonneesFicheRenseignementBase>(Environnement.Base);
    Environnement.Donnees = DonneesPropres.get();
  }
  if (Environnement.Sources != nullptr) {
    Personnes = std::make_unique<TPersonnesFicheIdentite>(Declaration, *Environnement.Sources, Environnement.Rencontres);
    // Counted once here and given to the panel in FormShow; they are not refreshed while the
    // dialog is open.
    NombresChoix = Personnes->Comptes();
    MessageImpressionImpossible = Personnes->TexteRefus();
  } else {
    // Without sources Personnes stays null, and Imprimer then returns false without starting a
    // run.
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  }
}

TFicheImpFicheIdentite::~TFicheImpFicheIdentite() {
  BVSkinFormImpressionClose();
  Sortie.reset();  // while the panel and its targets still stand
}

void TFicheImpFicheIdentite::Concevoir(TBVCustomFormArrondie* f) {
  f->SetCaption(QString::fromUtf8("Impression"));
  f->SetFermer(true);
  f->setFont(PoliceKit(QStringLiteral("Arial"), 8));
}

TFicheImpFicheIdentite* TFicheImpFicheIdentite::Creer(const TDeclarationFicheIdentite& declaration,
                                                      TEnvironnementFicheIdentite environnement) {
  // The design must be registered under the class name before the window is created on the next
  // line.
  EnregistrerConstructeurFenetreArrondie(declaration.ClasseDialogue, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpFicheIdentite>(declaration, std::move(environnement));
}

void TFicheImpFicheIdentite::FormShow() {
  // showEvent comes again each time the dialog is shown, so the flag keeps the panel and report
  // from being built twice.
  if (Affiche) return;
  Affiche = true;
  // 1. Size and caption.
  resize(Declaration.Largeur, Declaration.Hauteur);
  SetCaption(QString::fromStdString(TraduireOuCle(Declaration.CleTitreFenetre)));
  // 2. The panel, the report and its sheets; printer and PDF, no e-mail.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->SetTailleFontMin(Declaration.TailleMin);
  QRVCLImprimante1->SetTailleFontMax(Declaration.TailleMax);
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = true;
  QRVCLImprimante1->Charger();
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  TRapportListeZOK& rapport = Sortie->NouveauRapport();
  // The namespace is spelled out because the static member Creer would otherwise hide the free
  // function.
  Fiches = brevanor::Creer<TImprimableFicheRenseignement>(rapport, Environnement.Base, *Environnement.Donnees);
  Fiches->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  // 3. No page title, before and after the saved options.
  TProprietes* sac = Proprietes;
  if (sac == nullptr) {
    ProprietesPropres = CreerPossede<TProprietes>();
    sac = ProprietesPropres.get();
  }
  // Applied again after LireOptions, since saved options may carry values that these dialogs do
  // not allow, such as a title.
  PreparerOptionsFichesIdentite(rapport, Declaration);
  rapport.LireOptions(*sac);
  PreparerOptionsFichesIdentite(rapport, Declaration);
  QRVCLImprimante1->SetTitre(std::string());
  QRVCLImprimante1->SetAvecTitre(false);
  QRVCLImprimante1->SetTitreActif(false);
  // 4. The panel fills the dialog; the counts of the data choices.
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->SetNombreSelection(NombresChoix[0], true);
  QRVCLImprimante1->SetNombreExtraction(NombresChoix[1], true);
  QRVCLImprimante1->SetNombreTout(NombresChoix[2], true);
  panneau.OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->ActualiserControles();
}

bool TFicheImpFicheIdentite::Imprimer(std::int32_t bouton) {
  TRapportListeZOK* rapport = Rapport();
  if (rapport == nullptr || Fiches == nullptr || Personnes == nullptr) return false;
  // The destructor ends the processing on every way out, including an exception thrown while
  // gathering people or printing.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() { Rapport.TerminerTraitement(); }
  } garde{*rapport};
  rapport->DebuterTraitement();
  {
    const TTableRessourcesImp table = Personnes->Personnes(QRVCLImprimante1->Modele().ChoixDonnees());
    // The table ends with this block, before Lancer starts, unlike the guardians' list, whose
    // table is kept through the run.
    Fiches->DefinirRessources(table);
  }
  return rapport->Lancer(bouton == 1);
}

void TFicheImpFicheIdentite::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  // On false the dialog stays open so the user can choose again. On true it closes, after a
  // preview (button 1) as well as after a print.
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, Fiches, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpFicheIdentite::BVSkinFormImpressionClose() {
  // Reached from closeEvent and again from the destructor; Ferme makes the second call do nothing.
  // A dialog that was not shown writes nothing, so it leaves the saved options alone.
  if (Ferme || !Affiche || Rapport() == nullptr) return;
  Ferme = true;
  TProprietes* sac = Proprietes != nullptr ? Proprietes : ProprietesPropres.get();
  if (sac == nullptr) return;
  // Emptied first so that no entry from an earlier save remains beside the new ones.
  sac->Vider();
  (void)Rapport()->EcrireOptions(*sac);
}

void TFicheImpFicheIdentite::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpFicheIdentite::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpFicheIdentite::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // A resize can arrive before FormShow has created the panel.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
