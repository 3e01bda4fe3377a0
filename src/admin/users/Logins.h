#pragma once
// The logins of this program: who connects to a user base, through which kind of connection,
// with which requested mode and which resulting state; and the operations the application
// shell calls at start-up, when a base is opened and in its protection commands.
//
// A login never holds a password: the typed one goes from the screen's wiped buffer straight
// to Connecter, which checks it against the user's hash.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "admin/users/BasesUtilisateurs.h"

namespace brevanor {

class TNetBaseZoK;

// What the logins ask of the windows and of the application, installed in the container by the
// program (TBasesUtilisateurs::DefinirServicesConnexion). Without it no window shows (every
// question is refused as if given up) and the application is told nothing.
class IServicesConnexion {
 public:
  virtual ~IServicesConnexion() = default;
  // The connection screen on that login, modal: true when it closed with OK.
  virtual bool OuvrirEcranConnexion(IEcranConnexion& login) = 0;
  // The password check dialog: true when a password the verifier accepts was typed within the
  // attempts (at least one).
  virtual bool VerifierMotDePasse(const std::string& titre, const std::function<bool(std::string_view)>& verifier,
                                  std::int32_t tentatives) = 0;
  // The consultation password entry of the base of that slot: 1 or 2 for the password of that
  // mode, -1 when given up.
  virtual std::int32_t SaisirMotDePasseConsultation(std::int32_t slot) = 0;
  // The login applied: the application is told it.
  virtual void LoginApplique(const TLoginUtilisateur& login) = 0;
  // The current base's features rebuilt, modifications allowed or not.
  virtual void ReconstruireMasqueFonctionnalites(bool modification) = 0;
  // The current base's features of a consultation mode (0 by default, 1 and 2 the base's
  // masks, 3 without password).
  virtual void AppliquerMasqueConsultation(std::int32_t mode) = 0;
  // A debug option of the application ("dev.AvecLoginEnseignant").
  virtual bool OptionDebug(std::string_view nom) const = 0;
};

// The state a connected user reaches by requested mode and usage-profile level; 6 refused.
std::uint8_t EtatSelonNiveau(std::uint8_t modeDemande, std::uint8_t niveau);

// The product's login: applied each time it is attached.
class TLoginUtilisateurZOK : public TLoginUtilisateur {
 public:
  using TLoginUtilisateur::TLoginUtilisateur;
  // When attached to the application's slot, the features rebuilt (modification while
  // connected outside consultation); in every case the application told.
  void Appliquer() override;
  void ApresAttache() override { Appliquer(); }
};

// The login the connection screen fills: its Connecter checks the user's password (or the
// teacher's) and sets the state by the requested mode and the user's level.
class TLoginUtilisateurLocalZOK : public TLoginUtilisateurZOK {
 public:
  TLoginUtilisateurLocalZOK(const TBaseUtilisateur* base, const TypeInfosLoginUtilisateur& infos, bool choixModeFixe)
      : TLoginUtilisateurZOK(base, infos), ChoixModeFixe(choixModeFixe) {}
  bool ChoixModeLibre() const override { return !ChoixModeFixe; }
  bool Connecter(std::string_view motDePasse) override;

 private:
  bool ChoixModeFixe = false;
};

// A consultation login: applied, the base's features of its consultation mode.
class TLoginUtilisateurAccesConsultZOK : public TLoginUtilisateurZOK {
 public:
  TLoginUtilisateurAccesConsultZOK(const TBaseUtilisateur* base, const TypeInfosLoginUtilisateur& infos,
                                   std::int32_t mode)
      : TLoginUtilisateurZOK(base, infos), ModeConsultation(mode) {
    Protegee = false;
  }
  std::int32_t Mode() const { return ModeConsultation; }
  void Appliquer() override;

 private:
  std::int32_t ModeConsultation = 0;
};

// A product login of the user base from the information by default kind with that state
// (TLoginUtilisateurZOK), attached (activated when asked) and applied.
TLoginUtilisateur& CreerLoginZOK(TBaseUtilisateur& base, std::int32_t genre, bool activer, std::uint8_t etat);
TLoginUtilisateur& CreerLoginDepuisInfos(TBaseUtilisateur& base, const TypeInfosLoginUtilisateur& infos, bool activer);

// The application's supervisor (state 2 and mode 5 in consultation, else 0); LoginDefaut
// without an application user base.
TLoginUtilisateur& LoginSuperviseurApplication(TBasesUtilisateurs& bases, bool consultation);
// The supervisor of the user base: checked by his password when the user base is protected
// (the application's always is), 3 attempts, unless sansControle. With garderCourant no login
// is made: LoginDefaut when refused, else the current one.
TLoginUtilisateur& LoginAdministrateur(TBaseUtilisateur& base, bool garderCourant, const std::string& titre,
                                       bool sansControle);
// The login of a base's slot: an unprotected base is entered as its supervisor; the main base,
// protected, through the connection screen; another protected base through its supervisor's
// password. LoginDefaut for a slot above 3 or an empty one.
TLoginUtilisateur& LoginBase(TBasesUtilisateurs& bases, std::int32_t slot, const std::string& titre = {});
// The consultation login of a base's slot (state 2): mode 3 when no password is asked, else the
// consultation password entered (1 or 2; 0 when the base has none); refused (state 6) when given
// up.
TLoginUtilisateur& LoginConsultation(TBasesUtilisateurs& bases, std::int32_t slot, bool sansMotDePasse);
// The login of a slot (above 4: the active one); LoginDefaut when it has none.
TLoginUtilisateur& LoginCourant(TBasesUtilisateurs& bases, std::int32_t slot);
// The level of the current login's user on "Bidon" in the slot's user base; 1 without a user
// base, code, user or usage profile.
std::uint8_t NiveauProfilCourant(const TBasesUtilisateurs& bases, std::int32_t slot);

// The consultation passwords of the base of a slot: whether mode 1 or 2 has one.
bool BaseAMotDePasseConsultation(TNetBaseZoK* base, std::int32_t mode);
// The consultation mode the typed password opens: 1 for the first password (an empty text
// when the first has none), 2 for the second (never empty); -1 otherwise.
std::int32_t ModeDuMotDePasseConsultation(TNetBaseZoK* base, std::string_view tape);
// The consultation mode of a base's slot: 0 when the base has neither password, else the
// entry's answer.
std::int32_t MotDePasseConsultationDeBase(TBasesUtilisateurs& bases, std::int32_t slot);

}  // namespace brevanor
