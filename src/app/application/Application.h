#pragma once
// The application object: what the program keeps from its start to its end, built by a chain
// of layers each adding one concern. This root holds the application's name, the idle switch,
// the service object, the initialisation depth and the chained idle handler, and runs the
// program: Executer is Initialiser in a guard, the message loop, then Terminer in every case.
// It also owns the period timer of the persistent base, the only one of the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application/Cadre.h"
#include "app/application/ServiceBrevanor.h"
#include "core/objects/Version.h"
#include "core/services/ObjetEvent.h"
#include "netbase/PeriodeBase.h"

namespace brevanor {

// A start-up step that failed: its text says why.
class EEchecDemarrage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TApplicationBrevanor : public TObjetAbonne, public IApplicationService {
  BV_CLASSE(TApplicationBrevanor)

 public:
  // Built with the timer that the window kit gives (a hand-driven one without windows) and
  // the clock (the system's when none is given). The timer is stopped. The service object
  // exists from here on; the construction step gives it its name (ConfigurerServiceNT) and
  // reads the service switch from the command line.
  explicit TApplicationBrevanor(std::unique_ptr<IMinuterie> minuterie = std::make_unique<TMinuterieManuelle>(),
                                THorloge horloge = {});
  // Ends the application when Terminer was not called.
  ~TApplicationBrevanor() override;
  TApplicationBrevanor(const TApplicationBrevanor&) = delete;
  TApplicationBrevanor& operator=(const TApplicationBrevanor&) = delete;
  void Construire() override;

  // The period timer of the persistent base.
  TPeriodeBasePersistante& PeriodeBase() { return Periode; }

  // The whole life of the program: Initialiser in a guard (a failure sets the framework's
  // terminate flag), the message loop, then Terminer in every case. 0 when the start-up
  // went through, 1 when it failed (EchecDemarrage gives its text).
  int Executer();
  const std::string& EchecDemarrage() const { return TexteEchec; }
  // Counted: only the first call starts (the idle event hooked, the service started when in
  // service mode, the framework initialised), and only without a framework nothing is hooked.
  virtual void Initialiser();
  // Counted: only the call that brings the depth from 1 to 0 releases the framework; the end
  // stops the period timer (once).
  virtual void Terminer();
  // The loop: the main form shown, then until the terminate flag, one idle pass of group 0 of
  // the application's services whenever the queue is empty and one message; an exception of
  // a turn goes to the framework. After the loop one more pass of group 0, then every service
  // is stopped.
  void BoucleMessages();
  bool EstTerminee() const { return Terminee; }
  int ProfondeurInitialisation() const { return Profondeur; }

  // The framework; nil: none (nothing is hooked, the loop does not run).
  ICadreApplication* Cadre() const { return CadreApplication.get(); }
  void DefinirCadre(std::unique_ptr<ICadreApplication> cadre) { CadreApplication = std::move(cadre); }

  // The program file's name without folder (the product's layers give their version text).
  const std::string& NomApplication() const { return Nom; }
  // The idle switch: the idle event works only while it is on (on from creation).
  bool GetInactiviteActive() const { return InactiviteActive; }
  void SetInactiviteActive(bool active) { InactiviteActive = active; }
  // Called first by the idle event; empty at creation.
  void DefinirGestionnaireInactiviteChaine(std::function<void()> gestionnaire) { InactiviteChainee = std::move(gestionnaire); }
  // The framework's idle event: when the switch is on, the chained handler, then one idle
  // pass of group 1 of the application's services.
  void SurInactivite();

  // The service object and the system's dispatcher it runs on (none on this platform: the
  // dispatcher refuses to run; tests give theirs, not owned).
  TServiceNTBrevanor& ServiceNT() { return *Service; }
  void DefinirRepartiteurServices(IRepartiteurServices* repartiteur);
  // Posts the quit message to the loop's thread (from the dispatcher's thread).
  void PosterQuitterAuThreadPrincipal() override;

  // The user's data folder of the program: the platform's user data folder, then the
  // application's name and its major version number as one folder ("ZOK - be14"), created
  // when missing; it ends with "/". Raises EEchecDemarrage when the platform knows no user
  // data folder.
  std::string RepertoireDonneesUtilisateur() const;

  // Notices to the user: a plain message on the standard error here.
  virtual void AfficherInformation(const std::string& titre, const std::string& texte);
  virtual void AfficherErreur(const std::string& titre, const std::string& texte);
  // The translation editor of a form and a form's title: nothing here.
  virtual void EditerTraductions(const std::string& nomFiche) { (void)nomFiche; }
  virtual std::string TitreFiche(const std::string& nomFiche) { return (void)nomFiche, std::string(); }

  // The version of the program: all zero here, the defaults of this build in the layers
  // that serve bases.
  virtual void GetVersion(TVersionLogiciel& version) const { version = TVersionLogiciel{}; }
  // The short product code ("ZOK") and the long product name ("ZOK Vedaderir"), which the
  // version texts start with: empty here, given by the product's layers.
  virtual std::string CodeProduit() const { return {}; }
  virtual std::string NomProduit() const { return {}; }
  // A version's text with its first N numbers.
  virtual std::string FormaterVersion(const TVersionLogiciel& version, int nombres, const std::string& nomProduit) const;

 protected:
  // Gives the service object its name; empty in every layer of this edition.
  virtual void ConfigurerServiceNT() {}
  // The arguments of the command line after the program's name.
  virtual std::vector<std::string> ArgumentsProgramme() const;
  // The platform's user data folder of the program (empty when it knows none).
  virtual std::string DossierDonneesPlateforme() const;
  void DefinirNomApplication(std::string nom) { Nom = std::move(nom); }

 private:
  class TRepartiteurDeLApplication;

  TPeriodeBasePersistante Periode;
  std::string Nom;
  bool InactiviteActive = true;
  int Profondeur = 0;
  bool Terminee = false;
  bool QuitterDemande = false;  // the quit message came without a framework
  std::string TexteEchec;
  std::function<void()> InactiviteChainee;
  std::unique_ptr<ICadreApplication> CadreApplication;
  std::unique_ptr<TRepartiteurDeLApplication> Repartiteur;
  TPossede<TServiceNTBrevanor> Service;  // last: it refers to the dispatcher
};

}  // namespace brevanor
