#pragma once
// The product's layers of the application object: the product (work groups, print
// definitions, parameter groups, the mail folders), the graphical client (the screen size,
// the news feed) and the single-user edition, whose start-up and end are the program's.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/application/DefinitionImpression.h"
#include "app/application/OptionsDebugApplication.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "app/windows/Impression.h"
#include "app/windows/ServicesShell.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

class TApplicationClientServeurGraphiqueZOK : public TApplicationClientServeurGraphique, public IApplicationImpression {
  BV_CLASSE(TApplicationClientServeurGraphiqueZOK)

 public:
  // The application's name becomes the short version text ("ZOK - be").
  explicit TApplicationClientServeurGraphiqueZOK(
      std::unique_ptr<IMinuterie> minuterie = std::make_unique<TMinuterieManuelle>(), THorloge horloge = {});
  ~TApplicationClientServeurGraphiqueZOK() override;

  // The work groups made first, then the parent's, then the mail folders, the print
  // definitions and the parameter groups.
  void Initialiser() override;
  // The work groups, print definitions and parameter groups freed; then the parent's.
  void Terminer() override;
  std::string CodeProduit() const override { return "ZOK"; }

  // What the start-up asks of later subsystems.
  TServicesShell& Shell() { return *Services; }
  IConnexionApplication* Connexion() const override { return Services->Connexion.get(); }
  const std::string& DossierCourrier() const { return Courrier; }
  const std::string& DossierCourrierEnvoye() const { return CourrierEnvoye; }

  // The one application object as this class; raises std::bad_cast for another.
  static TApplicationClientServeurGraphiqueZOK& ApplicationGraphiqueZOK();

  // The set of work groups (from Initialiser to Terminer; nil otherwise) and the parameter
  // groups of the parameters window.
  TGroupesDeTravailZOK* GroupesDeTravail() const { return Groupes.get(); }
  TGroupesParametres* GroupesParametres() const { return Parametres.get(); }
  // What the work groups' conditions read of this application and its current base.
  const IContexteAffichages& ContexteAffichagesApplication() const { return *ContexteConditions; }
  // The debug options read by the work groups' conditions and by printing.
  TOptionsDebugApplication OptionsDebug;
  // The features of the current base by key, as the program's state answers them from the
  // base's feature settings (a test may give its own).
  std::function<bool(std::string_view cle)> FonctionnalitesBase;

  // The translations of the older layout (unchanged without a work-group set).
  std::uint8_t TypeGroupeDeTravail(std::uint8_t type, const std::string& onglet, const std::string& affichage) const;
  std::string CleGroupeDeTravail(const std::string& cle, const std::string& onglet, const std::string& affichage) const;
  std::uint8_t TypeDeLAffichageCourant() const;
  bool EstGroupeDeTravailCourant(const std::string& groupe) const;
  bool EstOngletCourant(const std::string& groupe, const std::string& onglet) const;
  bool EstAffichageCourant(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
  void ActualiserAffichageCourant(std::uint8_t option);
  void ReplacerAffichageCourant();
  // The current display built again under the same keys.
  void ReactiverAffichageCourant();
  // The current display window is told that the user changed the range of dates.
  void SignalerChangementDates() { brevanor::SignalerChangementDates(Groupes.get()); }

  bool ActiverAffichage(const std::string& groupe, const std::string& onglet, bool forcer, const std::string& affichage);
  // An empty key stands for CleAffichageParDefaut.
  bool ActiverAffichageParCle(const std::string& cle, bool forcer);
  bool AffichageDisponibleParCle(const std::string& cle) const;
  TAffichageApp* AffichageCourant() const;
  TFormAffichageZOK* FicheAffichageCourante() const;
  // The full key of the current display; without one, the key kept in the display preferences
  // (through FiltrerCleAffichageMemorisee).
  std::string CleAffichageCourant() const;
  void ModifierParametre(int page, const std::string& groupe, const std::string& onglet);

  // What printing reads of the application: its consultation mode, the rights of the session
  // in consultation (the ones the work groups' conditions read too), the full key of the
  // current display (false without one) and the debug options.
  bool EnConsultation() const override { return TApplicationClientServeur::EnConsultation(); }
  DroitsConsultation Droits() const override;
  bool CleAffichageCourant(std::string& cle) const override;
  bool OptionDebug(std::string_view nom) const override { return OptionsDebug.Active(nom); }

  // The print-definition registry, made on first use through ClasseDefinitionImpression;
  // declared at start-up, freed at the end.
  TDefinitionImpression& DefinitionImpression() { return Impressions->DefinitionImpression(); }
  TImpressionsApplication& ImpressionsApplication() { return *Impressions; }
  TFenetresImpressionKit& FenetresImpression() { return Fenetres; }
  // The main window's print button: in test form whether the current display can be printed
  // (no window, no message); else its print window opened.
  [[nodiscard]] bool ImprimerAffichageCourant(bool testSeulement) {
    return Impressions->ImprimerAffichageCourant(testSeulement);
  }
  // The class of the registry; this layer gives TDefinitionImpression.
  virtual const TClasse& ClasseDefinitionImpression() const;

  // The full key of the display shown when none is named (empty here).
  virtual std::string CleAffichageParDefaut() const { return {}; }
  // May clear the display key kept in the display preferences before it is used.
  virtual void FiltrerCleAffichageMemorisee(std::string& cle) const { (void)cle; }

 protected:
  std::string NomFichierSkin() const override { return "ZOKSkin2008.skn"; }
  std::string NomFichierConfiguration() const override { return "ZOK2008.xcfg"; }
  // The work groups' colour sets under "GROUPESDETRAVAIL", after the parent's options; a
  // fault there leaves the default colours.
  void LireParametresXML(const platform::TElementXml& racine, const TVersionLogiciel& version,
                         TOptionsConfiguration& options) override;
  void EcrireParametresXML(platform::TElementXml& racine) override;
  TJeuxCouleurs JeuxCouleursParDefaut() const override;
  virtual std::unique_ptr<TGroupesDeTravailZOK> ClasseGroupesDeTravail();
  virtual std::unique_ptr<TGroupesParametres> ClasseGroupesParametres();

 private:
  std::unique_ptr<TServicesShell> Services;
  std::unique_ptr<IContexteAffichages> ContexteConditions;
  std::unique_ptr<TGroupesDeTravailZOK> Groupes;
  std::unique_ptr<TGroupesParametres> Parametres;
  TFenetresImpressionKit Fenetres;
  std::unique_ptr<TImpressionsApplication> Impressions;
  std::string Courrier, CourrierEnvoye;
  bool GroupesFaits = false;
};

class TApplicationClientGraphiqueZOK : public TApplicationClientServeurGraphiqueZOK {
  BV_CLASSE(TApplicationClientGraphiqueZOK)

 public:
  static constexpr int LargeurMinimale = 1024, HauteurMinimale = 720;
  using TApplicationClientServeurGraphiqueZOK::TApplicationClientServeurGraphiqueZOK;
  // The parent's, then the screen: narrower than 1024 or lower than 720 pixels, the message
  // "ZOK32ResolutionTropFaible" and the start-up fails with "Résolution trop faible".
  void Initialiser() override;
  // The news feed stopped; then the parent's.
  void Terminer() override;
  void DemarrerInfosDynamiques(const std::string& produit, const std::string& categorie);
  // The news shown in the skinned browser window, freed afterwards. With no category every
  // message, without the user's key; with categories only when the feed holds something new
  // for them, whose markers are then stored.
  void AfficherInfosDynamiques(const TCategoriesInfos& categories, bool forcer);
  void AfficherToutesInfosDynamiques() { AfficherInfosDynamiques({}, true); }
  // What the news feed knows of the logged-in user: the user's key and kind.
  std::string CleUtilisateurInfos;
  std::uint8_t TypeUtilisateurInfos = 5;
  // The product's registry, which declares the print catalogue's definitions.
  const TClasse& ClasseDefinitionImpression() const override;
  // In consultation the classes' timetables ("CLA", "ZOK"), otherwise the subjects list
  // ("MAT", "LISTE"), in the work group CleGroupeDeTravail gives for "ZOK".
  std::string CleAffichageParDefaut() const override;
  // A remembered key whose tab part is "REPAR" is emptied: the service-distribution tab is
  // never reopened at start-up.
  void FiltrerCleAffichageMemorisee(std::string& cle) const override;

 private:
  bool InfosDemarrees = false;
};

class TFicheGlobale;

class TApplicationVedaderirZOK : public TApplicationClientGraphiqueZOK {
  BV_CLASSE(TApplicationVedaderirZOK)

 public:
  using TApplicationClientGraphiqueZOK::TApplicationClientGraphiqueZOK;
  ~TApplicationVedaderirZOK() override;

  // The program's start-up, in this order: the product's message and waiting procedures in
  // the kit's hooks, the data layers' messages through the kit's (a hook a test set stays); the registry root from this build's version
  // ("NombreBasesMemorisees" 5 when missing); the layers (work groups, root, common,
  // client-server, graphical, product, client); the display preferences; the program's
  // icon; a second instance refused ("Deuxième ZOK"); the update check (an update being
  // installed ends the program there); "Chemin Executable"; the user base; the resident
  // forms under the waiting window; the login ("WinConst/PasDeConnection", then "Pas de
  // connexion"); the news feed; the main window shown; the tables' positions kept around the
  // messages handled during long work; the parameter groups to the menu; the base named on
  // the command line.
  void Initialiser() override;
  // The automatic tasks, their settings receiver, the recovery offer and the access mode
  // query taken back, the resident forms freed (in the reverse order), the kit's hooks given
  // back; then the parent's.
  void Terminer() override;
  std::string NomProduit() const override;
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
  // The name of the single-instance check: the long version text with the country and the
  // year, then the country code.
  std::string NomInstance() const;

  // The data module first, the automatic tasks, then the resident forms; freed in the
  // reverse order.
  void CreerFiches();
  void LibererFiches();
  // The data module while the resident forms live; nil otherwise.
  TFicheGlobale* FicheGlobale() const { return Globale.get(); }

 protected:
  // The single-user base object (its session and open modes) for every number.
  TNetBase* CreerBase(std::int32_t numero) override;

 private:
  void RendreCrochets();

  std::unique_ptr<TFicheGlobale> Globale;

  int FichesCreees = 0;
  bool CrochetsPris = false;
  bool MessagesDonneesPris = false;  // the data layers' message hook set by the start-up
  bool InstanceTenue = false;
  // Puts back the kit's hooks as they were before the start-up.
  std::function<void()> CrochetsPrecedents;
};

// The program's application class: the single-user edition.
void DefinirClasseApplicationDuProgramme();
// The window kit's timer behind the timer interface: the period timer of the program with
// windows and the automatic tasks' timers.
std::unique_ptr<IMinuterie> CreerMinuterieKitZOK();

// A feature of the current base of the application object that exists, as it answers them
// (off without an application of this kind).
bool FonctionnaliteBaseCourante(std::string_view cle);

}  // namespace brevanor
