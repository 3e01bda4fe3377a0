#pragma once
// The program's connection: the user bases of the application object (their container, the
// application's user base in memory, the user base of each open base), the logins asked at
// start-up and when a base opens, and the windows those logins show.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "admin/users/Logins.h"
#include "app/application/ApplicationClientServeur.h"

namespace brevanor {

class TContexteApplication;
struct TModule;

class TConnexionProgramme : public IConnexionApplication, public IServicesConnexion {
 public:
  explicit TConnexionProgramme(TContexteApplication& contexte);
  ~TConnexionProgramme() override;
  TConnexionProgramme(const TConnexionProgramme&) = delete;
  TConnexionProgramme& operator=(const TConnexionProgramme&) = delete;

  // The container (nil before CreerBaseUtilisateur).
  TBasesUtilisateurs* Bases() const { return Conteneur.get(); }

  // What the application gives (unset: a consultation session is never asked, nothing is told,
  // no debug option is set).
  std::function<bool()> EnConsultation;
  std::function<void(const std::string& login)> ApresConnexion;
  std::function<bool(std::string_view nom)> OptionDebugApplication;
  // The windows (the kit's by default; tests replace them).
  std::function<bool(IEcranConnexion& login, bool avecEnseignant)> Ecran;
  std::function<bool(const std::string&, const std::function<bool(std::string_view)>&, std::int32_t)> Verification;
  std::function<std::int32_t(TBasesUtilisateurs& bases, std::int32_t slot)> Consultation;

  // IConnexionApplication: the container with the application's user base, active on slot 4;
  // the application's supervisor; a base's user base registered when the base object is made
  // (entered as its supervisor while it has no tables), its login asked again after the
  // reading, freed when it closes.
  void CreerBaseUtilisateur() override;
  [[nodiscard]] bool Connecter() override;
  [[nodiscard]] bool ControlerConnexionBase(std::int32_t numeroBase) override;
  [[nodiscard]] int ConnecterConsultation(std::int32_t numeroBase) override;
  [[nodiscard]] int NiveauConnexion(std::int32_t numeroBase) override;
  void BaseCreee(std::int32_t numeroBase) override;
  void BaseFermee(std::int32_t numeroBase) override;

  // IServicesConnexion.
  bool OuvrirEcranConnexion(IEcranConnexion& login) override;
  bool VerifierMotDePasse(const std::string& titre, const std::function<bool(std::string_view)>& verifier,
                          std::int32_t tentatives) override;
  std::int32_t SaisirMotDePasseConsultation(std::int32_t slot) override;
  void LoginApplique(const TLoginUtilisateur& login) override;
  // The features of a base are not masked by login in this program: its consultation mode is
  // the session's (NiveauConnexion), so there is nothing more to rebuild.
  void ReconstruireMasqueFonctionnalites(bool) override {}
  void AppliquerMasqueConsultation(std::int32_t) override {}
  bool OptionDebug(std::string_view nom) const override { return OptionDebugApplication && OptionDebugApplication(nom); }

 private:
  TContexteApplication& Contexte;
  std::unique_ptr<TBasesUtilisateurs> Conteneur;
};

// The connection of the application object (its context, consultation, debug options, login
// notice).
std::unique_ptr<IConnexionApplication> CreerConnexionProgramme(TApplicationClientServeur& application);

// The module of the users' windows: while it runs, the application objects make their
// connection with CreerConnexionProgramme.
std::span<const TModule> ModulesAdminUI();

}  // namespace brevanor
