/*
 * Shows and runs the identity sheets' print dialog. The constructor settles the data source, the
 * people and any refusal text; the first show builds the services, the panel, the report and its
 * printable, then reads the saved options. A click on the panel goes through
 * ExecuterImpressionIdentite to Imprimer, which gives the chosen people to the sheets and starts
 * the report. Closing writes the options back once, from the close event or, failing that, from
 * the destructor.
 */
#include "print/sorties/FicheImpFicheIdentite.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/sorties/PanneauReglagesImpressionForme.h"
#include "print/sorties/RapportListeZOK.h"
#include "print/sorties/ServicesImpression.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// Wraps a print run and turns its outcome into messages. The result is that of imprimer, or false
// once an exception has been shown; an exception the print handler does not take goes on to the
// caller.
bool ExecuterImpressionIdentite(const std::function<bool()>& imprimer, const TImprimableFicheRenseignement* fiches,
                                const TAfficherMessageImp& afficher) {
  const TAfficherMessageImp montrer = afficher ? afficher : [](const std::string& texte, const std::string& titre) {
    (void)AfficherMessage(false, texte, titre, 0, MDBOk);  // a notice: no answer
  };
  // A function and not a string, because the omitted sheets are to be read after the run; without
  // a printable the text is empty.
  const auto omises = [fiches] { return fiches != nullptr ? fiches->TexteFichesOmises() : std::string(); };
  try {
    const bool ok = imprimer();
    if (const std::string o = omises(); !o.empty()) montrer(o, std::string());
    return ok;
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    // The omitted sheets are added on a line of their own, so a run where nothing was left to
    // print gives one message and not two.
    std::string texte = e.what();
    if (const std::string o = omises(); !o.empty()) texte += "\r\n" + o;
    montrer(texte, std::string());
    return false;
  } catch (const std::exception&) {
    // Must stay inside the catch block: the bare throw passes on the exception being handled, with
    // its own type.
    if (!TGestionnaireExceptionImpression().Traiter(montrer)) throw;
    return false;
  }
}

TFicheImpFicheIdentite::TFicheImpFicheIdentite(const TDeclarationFicheIdentite& declaration,
                                               TEnvironnementFicheIdentite environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Declaration(declaration), Environnement(std::move(environnement)) {
  // Without a data source from the caller the dialog makes and owns one, then points the
  // environment at it, so the later code reads a single pointer.
  if (Environnement.Donnees == nullptr) {
    DonneesPropres = std::make_unique<TDonneesFicheRenseignementBase>(Environnement.Base);
    Environnement.Donnees = DonneesPropres.get();
  }
  // Without sources Personnes stays null, which makes Imprimer return false; with them the counts
  // and the refusal text come from the same object.
  if (Environnement.Sources != nullptr) {
    Personnes = std::make_unique<TPersonnesFicheIdentite>(Declaration, *Environnement.Sources, Environnement.Rencontres);
    NombresChoix = Personnes->Comptes();
    MessageImpressionImpossible = Personnes->TexteRefus();
  } else {
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  }
}

TFicheImpFicheIdentite::~TFicheImpFicheIdentite() {
  // Writes the options if no close event has done so; after a normal close the Ferme flag makes
  // this call do nothing.
  BVSkinFormImpressionClose();
  // The panel's targets go with the panel; the report first, while they still stand.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->Modele().Rapport = nullptr;
  RapportFiches.reset();
}

TFicheImpFicheIdentite* TFicheImpFicheIdentite::Creer(const TDeclarationFicheIdentite& declaration,
                                                      TEnvironnementFicheIdentite environnement) {
  // The design function is registered under the declaration's class name before the window is
  // made.
  EnregistrerConstructeurFenetreArrondie(declaration.ClasseDialogue, [](TBVCustomFormArrondie* f) {
    f->SetCaption(QString::fromUtf8("Impression"));
    f->SetFermer(true);
    f->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  });
  return CreerFenetreArrondie<TFicheImpFicheIdentite>(declaration, std::move(environnement));
}

// Builds the dialog on its first show. Affiche is set at once, so a later show event, for instance
// after the window was hidden, does not make a second panel and report.
void TFicheImpFicheIdentite::FormShow() {
  if (Affiche) return;
  Affiche = true;
  const TEnvironnementImpressionListes& ei = Environnement.Impression;
  TZoKPrinter& imprimante = ei.Imprimante != nullptr ? *ei.Imprimante : ImprimanteZoK();
  ServicesRapport = std::make_unique<TServicesRapportListeZOK>(imprimante, ei.Communes,
                                                               ei.Preferences ? ei.Preferences() : TPreferencesImpression{});
  ServicesRapport->Proprietaire = this;
  if (ei.PreparerServices) ei.PreparerServices(*ServicesRapport);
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
  // Static, so that it outlives the dialog and whatever reference the report keeps to it.
  static TContexteImpression contexteVide;
  RapportFiches = CreerPossede<TRapportListeZOK>(ei.Contexte != nullptr ? *ei.Contexte : contexteVide,
                                                 ei.TextesEnTete ? ei.TextesEnTete() : TTextesEnTeteRapport{},
                                                 *ServicesRapport);
  Fiches = brevanor::Creer<TImprimableFicheRenseignement>(*RapportFiches, Environnement.Base, *Environnement.Donnees);
  // Each picture is loaded at its first request and kept by name. The map owns it through a
  // pointer, so the address given out stays good when other pictures are added.
  Fiches->Image = [this](std::string_view nom) -> const IImageImp* {
    auto it = Images.find(nom);
    if (it == Images.end())
      it = Images.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
    return it->second.get();
  };
  ServicesRapport->SurCopies = [this](std::int32_t copies) { QRVCLImprimante1->SetNombreCopies(copies); };
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  RapportFiches->AssocierImprimanteListe(panneau);
  // 3. No page title, before and after the saved options.
  TProprietes* sac = Proprietes;
  // With no options set from outside, a private one takes its place; the closing code makes the
  // same choice between the two.
  if (sac == nullptr) {
    ProprietesPropres = CreerPossede<TProprietes>();
    sac = ProprietesPropres.get();
  }
  PreparerOptionsFichesIdentite(*RapportFiches, Declaration);
  RapportFiches->LireOptions(*sac);
  // Repeated because the options just read may have replaced what the first call set.
  PreparerOptionsFichesIdentite(*RapportFiches, Declaration);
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
  if (RapportFiches == nullptr || Fiches == nullptr || Personnes == nullptr) return false;
  // Placed before DebuterTraitement, so TerminerTraitement runs on every way out, an exception
  // from the start itself included.
  struct TGarde {
    TRapportListeZOK& Rapport;
    ~TGarde() { Rapport.TerminerTraitement(); }
  } garde{*RapportFiches};
  RapportFiches->DebuterTraitement();
  {
    // The data choice is read from the panel at the time of the click; the table is gone before
    // the report starts, its block ending here.
    const TTableRessourcesImp table = Personnes->Personnes(QRVCLImprimante1->Modele().ChoixDonnees());
    Fiches->DefinirRessources(table);
  }
  // Button 1 gives true, any other number false.
  return RapportFiches->Lancer(bouton == 1);
}

// A false result leaves the dialog open for another try. On success close() leads to closeEvent,
// which writes the options.
void TFicheImpFicheIdentite::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  const TEnvironnementImpressionListes& ei = Environnement.Impression;
  if (!ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, Fiches,
                                  ei.Contexte != nullptr ? ei.Contexte->AfficherMessage : TAfficherMessageImp{}))
    return;
  ModalResult = 1;
  close();
}

void TFicheImpFicheIdentite::BVSkinFormImpressionClose() {
  // A dialog that was never shown has read nothing, so it must not empty the saved set.
  if (Ferme || !Affiche || RapportFiches == nullptr) return;
  Ferme = true;
  TProprietes* sac = Proprietes != nullptr ? Proprietes : ProprietesPropres.get();
  if (sac == nullptr) return;
  // Emptied first, so that no key from an earlier save stays beside the new ones.
  sac->Vider();
  (void)RapportFiches->EcrireOptions(*sac);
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
  // The panel is still null when FormShow sets the window's size, so a resize can arrive before
  // there is anything to place.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
