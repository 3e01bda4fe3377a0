// The handlers of the File menu.
#include "app/windows/CommandesFichier.h"

#include <QApplication>
#include <QUrl>
#include <utility>

#include "app/application/menus/CommandesCommunes.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/InstanceApplication.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/APropos.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/CadreQt.h"
#include "app/windows/FenetrePrincipale.h"
#include "app/windows/FicheGlobale.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MessagesRiches.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_AdresseCommandeSMSInvalide{"FicMenus_RS_AdresseCommandeSMSInvalide", "L'adresse de la page de commande des SMS n'est pas une adresse https valide : %s"};

// The open dialog of the data module, then the main window opens the file chosen (the base
// routines when there is no main window): true when a base was opened.
bool fichierOuvrirBase(bool enregistrerApres) {
  auto* application = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante());
  TFicheGlobale* globale = application != nullptr ? application->FicheGlobale() : nullptr;
  std::string nom;
  if (globale == nullptr || !globale->ChoisirFichierBase(nom)) return false;
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) return fenetre->OuvrirBase(nom, enregistrerApres);
  return OuvrirFichierBase(nom, enregistrerApres);
}

// Leaving a list's editing for the menu: the in-place entries asked to close, the selection
// windows shown hidden (a hidden one closes).
void fichierSortieEdition() {
  (void)TerminerSaisieEnCours(false);
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (auto* selection = dynamic_cast<TBVSelec*>(fenetre); selection != nullptr && selection->isVisible())
      selection->hide();
}

// The print of the current display: with an in-place entry open, the entry is closed and
// nothing is printed; else the display's print window, the automatic tasks suspended
// meanwhile (resumed also on a failure).
void fichierImprimer() {
  if (TesterSaisieEnCours()) {
    (void)TerminerSaisieEnCours(false);
    return;
  }
  auto* application = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante());
  if (application == nullptr) return;
  struct TSuspension {
    explicit TSuspension(TApplicationClientServeur& a) : Application(a) { Application.SuspendreTachesAutomatiques(true); }
    ~TSuspension() { Application.SuspendreTachesAutomatiques(false); }
    TApplicationClientServeur& Application;
  } suspension(*application);
  (void)application->ImprimerAffichageCourant(false);  // nothing to print is no fault
}

// The order page of the SMS module, only as an https address, through the rich messages'
// service (the system's handler of the address when none is given).
void fichierCommandeSMS() {
  const TypeInfosBrevanor infos = InfosBrevanor();
  const std::string adresse = AdresseCommandeSMSSure(infos);
  const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
  if (adresse.empty() || !url.isValid()) {
    (void)AfficherMessageDonnees(&ApplicationClientServeur().Contexte(),
                                 Formater(TexteRessource(RS_AdresseCommandeSMSInvalide), {AdresseCommandeSMS(infos)}));
    return;
  }
  OuvrirAdresseRiche(url);
}

// The application ends through the main window's close (at once when there is none); a
// window that refuses to close keeps the application running.
void fichierQuitter() {
  if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme(); fenetre != nullptr && !fenetre->close()) return;
  if (auto* app = dynamic_cast<TApplicationBrevanor*>(ApplicationExistante()); app != nullptr && app->Cadre() != nullptr)
    app->Cadre()->DemanderTerminaison();
}

}  // namespace

void DeclarerCommandesFichier(TGestionnairesMenus& gestionnaires, IHoteCommandes& hote) {
  IHoteCommandes* h = &hote;
  DeclarerCommandesSousSystemes(gestionnaires, {[h] { h->ViderCoursConserves(); }, [] { ActualiserAffichages(); }});
  auto definir = [&gestionnaires](const char* nom, TGestionnaireMenu g) { gestionnaires.Definir(nom, std::move(g)); };
  auto siAbsent = [&gestionnaires](const char* nom, TGestionnaireMenu g) {
    if (gestionnaires.Trouver(nom) == nullptr) gestionnaires.Definir(nom, std::move(g));
  };

  siAbsent("SortieEditionListe", [](const TElementMenu&) { fichierSortieEdition(); });
  siAbsent("Assistance1Click", [](const TElementMenu&) {});
  definir("CmdChargerBaseClick", [h](const TElementMenu& e) {
    if (h->DifererSiSaisie("CmdChargerBaseClick", e)) return;
    (void)fichierOuvrirBase(true);
    h->ViderCoursConserves();
  });
  definir("CmdNouvelleBaseApartirduneanciennebaseClick", [h](const TElementMenu& e) {
    if (h->DifererSiSaisie("CmdNouvelleBaseApartirduneanciennebaseClick", e)) return;
    if (fichierOuvrirBase(false))
      (void)CommandesApplication(ApplicationClientServeur()).Communes->NouvelleAnneeScolaire(TCommandeMenu{e});
    h->ViderCoursConserves();
  });
  definir("CmdEnregistrerClick", [h](const TElementMenu& e) {
    if (h->DifererSiSaisie("CmdEnregistrerClick", e)) return;
    (void)EnregistrerBaseEtActualiser();
  });
  definir("CmdEnregistrerSousClick", [](const TElementMenu&) { (void)EnregistrerBaseSous(std::string(), true); });
  definir("CmdCreerVersionConsultableClick",
          [](const TElementMenu&) { (void)EnregistrerVersionConsultable(ApplicationClientServeur()); });
  // The single-user application has one timetable, one connection and one operating mode.
  definir("CmdChangerEmploiDuTempsClick", [](const TElementMenu&) {});
  definir("CmdChangerDeConnexionClick", [](const TElementMenu&) {});
  definir("BtnModeFonctionnementClick", [](const TElementMenu&) { (void)TerminerSaisieEnCours(false); });
  definir("CmdImpressionContexteClick", [](const TElementMenu&) { fichierImprimer(); });
  definir("CmdImprimerCommandeSMSClick", [](const TElementMenu&) { fichierCommandeSMS(); });
  definir("CmdExportICALClick", [](const TElementMenu& e) {
    const std::string mot = MotExportCalendrier(GenreAffichageCourant());
    if (!mot.empty()) (void)CommandesApplication(ApplicationClientServeur()).Echanges->ExporterCalendriers(TCommandeMenu{e}, mot);
  });
  definir("AproposClick", [](const TElementMenu&) { AfficherAPropos(TAboutBox::ModeProgramme); });
  definir("CmdQuitterClick", [](const TElementMenu&) { fichierQuitter(); });
}

}  // namespace brevanor
