#pragma once
// The rules of the connection screen and of the password dialogs, without a window: which mode
// buttons and panels are enabled, what the screen writes into the login, the refusals it takes
// (at most 5 per showing, the pause before the next try doubling from 1 s), and the length rules
// of the passwords chosen or changed (at most 12 characters; at least 6 for a teacher's own, 8
// for any other; a teacher's new login at least 5 characters).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/MotDePasseSaisi.h"

namespace brevanor {

enum class ModeEcranConnexion : std::uint8_t { Aucun, Administrateur, Administratif, Enseignant };
enum class IssueConnexion : std::uint8_t {
  MotDePasseObligatoire,  // nothing typed: the message, nothing else
  Refusee,                // a beep, another try after the pause
  Acceptee,               // closes with OK
  Abandon,                // too many refusals: closes as cancelled
  EnPause,                // a try during the pause: ignored
};

class TModeleEcranConnexion {
 public:
  static constexpr std::int32_t RefusMax = 5;
  static constexpr std::int32_t PauseInitiale = 1000;  // ms

  explicit TModeleEcranConnexion(bool avecEnseignant) : AvecEnseignant(avecEnseignant) {}

  // The showing on that login (the information copied, the buttons set); false without a
  // login: the screen closes as cancelled.
  bool Montrer(IEcranConnexion* login);
  // A mode button clicked (ignored while the screen changes its own buttons).
  void ChoisirMode(ModeEcranConnexion mode);
  // An accepted edit of the code panel (upper-cased, at most 3 characters, 30 for a teacher's
  // login) and of the password panel.
  void SaisirCode(std::string_view texte);
  void SaisirMotDePasse(std::string_view texte) { MotDePasse.Definir(texte); }
  // "Valider": the information written into the login and its Connecter asked. A refusal is
  // traced with the code only; the fifth closes the screen as cancelled (the login's Annuler).
  IssueConnexion Valider();
  // "Annuler": the login's Annuler.
  void Annuler();
  // The pause before the next try (ms, 0 when none) and its end.
  std::int32_t Pause() const { return PauseEnCours; }
  void FinPause() { PauseEnCours = 0; }
  std::int32_t Refus() const { return NombreRefus; }

  // What the screen shows.
  ModeEcranConnexion Mode() const { return ModeCoche; }
  bool ModeActif(ModeEcranConnexion mode) const;
  bool EnseignantVisible() const { return AvecEnseignant; }
  bool CodeActif() const { return PanneauCodeActif; }
  bool MotDePasseActif() const { return true; }
  bool GroupeModeActif() const;
  bool Modification() const { return AvecModification; }
  void DefinirModification(bool modification) { AvecModification = modification; }
  const std::string& Code() const { return TexteCode; }
  std::size_t LongueurCode() const { return ModeCoche == ModeEcranConnexion::Enseignant ? 30 : 3; }
  std::string Etoiles() const { return std::string(MotDePasse.NombreCaracteres(), '*'); }
  // The label key of the code panel, of the administrator button (the application's or the base's).
  std::string_view CleLibelleCode() const;
  std::string_view CleAdministrateur() const;
  const TypeInfosLoginUtilisateur& Infos() const { return InfosEcran; }

  std::function<void(std::string_view)> Trace;

 private:
  void Actualiser();
  IEcranConnexion* Login = nullptr;
  TypeInfosLoginUtilisateur InfosEcran;
  TMotDePasseSaisi MotDePasse;
  bool AvecEnseignant = false;
  bool ChangementInterne = false;
  bool ChoixLibre = true;
  ModeEcranConnexion ModeCoche = ModeEcranConnexion::Administrateur;
  bool PanneauCodeActif = false;
  bool AvecModification = true;
  std::string TexteCode;
  std::int32_t NombreRefus = 0;
  std::int32_t PauseEnCours = 0;
};

// The password dialog's rules: 1 choose a first password, 2 change it, 3 type a consultation
// password, 4 change a teacher's login. The checks and the stores are the caller's.
enum class ChampMotDePasse : std::uint8_t { Aucun, Actuel, Nouveau, Confirmation, Identifiant };

struct TIssueMotDePasse {
  bool Fermer = false;  // closes with OK
  std::string Message;  // shown when not empty (the dialog stays)
  ChampMotDePasse Focus = ChampMotDePasse::Aucun;
};

class TModeleMotDePasse {
 public:
  TModeleMotDePasse(std::int32_t mode, std::int32_t slot, bool enseignant)
      : Mode(mode), Slot(slot), Enseignant(enseignant) {}

  std::int32_t Mode, Slot;
  bool Enseignant;
  bool AvecActuel = false;  // modes 2 and 4: the user has a password
  std::string LoginEnseignant;

  // The current password typed is the stored one (a user without one: only the empty text).
  std::function<bool(std::string_view)> VerifierActuel;
  // The new password or login stored; true when it succeeded.
  std::function<bool(std::string_view)> Enregistrer;
  // Mode 3: the consultation mode the typed password opens (1, 2, -1).
  std::function<std::int32_t(std::string_view)> ModeConsultation;

  std::size_t LongueurMinimale() const { return Enseignant ? 6 : 8; }
  bool OkActif(std::string_view nouveau) const;
  bool IdentifiantValide(std::string_view identifiant) const;
  // "Le mot de passe doit contenir 8 caractères" (the minimum of this dialog).
  std::string MessageTropCourt() const;
  // The caption and the labels by mode.
  std::string Titre() const;
  std::string LibelleActuel() const;
  // Enter in the new password and in the current one.
  TIssueMotDePasse EntreeNouveau(std::string_view nouveau) const;
  TIssueMotDePasse EntreeActuel(std::string_view actuel) const;
  // The OK button.
  TIssueMotDePasse Valider(std::string_view actuel, std::string_view nouveau, std::string_view confirmation,
                           std::string_view identifiant);
  // Mode 3's answer: -1 until a password matched.
  std::int32_t Reponse = -1;
};

}  // namespace brevanor
