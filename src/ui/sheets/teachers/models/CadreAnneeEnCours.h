#pragma once
// The teacher current-year frame without its window: a copy of the teacher's administrative
// record with its modified flag, the login and password entries, and the classes the teacher
// heads. The login is kept scrambled in the copy; a password is never shown, decoded or kept:
// the frame shows "*****" when one is set (stored, or typed in this dialog) and nothing
// otherwise, whoever is signed in, its editor opens empty, and a new password is hashed at once
// (trimmed, upper-cased, at least 6 characters); only its hash is kept, then sent to the
// passwords' kind by the dialog's orders. Loading creates nothing: a teacher without record
// gets a new record's copy, created by the orders only when it was changed.
#include <cstdint>
#include <string>
#include <vector>

#include "model/people/InfosProfesseurs.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

// What the frame hands back.
struct TCopieAnneeEnCours {
  std::uint32_t NumeroProfesseur = 0;
  TypeInfosProfesseur Infos;
  bool InfosModifiees = false;
  // The hash of the password typed in this dialog; empty: the password is left as it is.
  std::string HachageMotDePasse;
};

class TModeleAnneeEnCours {
 public:
  // The editors' limits in characters.
  static constexpr int LongueurSaisieLogin = 32, LongueurSaisieMotDePasse = 12;
  static constexpr std::size_t LoginMinimum = 5, MotDePasseMinimum = 6;
  static constexpr const char* MotDePasseMasque = "*****";

  // professeurConnecte: the teacher signed in to the base (0: the user is no teacher).
  TModeleAnneeEnCours(TNetBase* base, std::uint32_t professeurConnecte);

  void Charger(std::uint32_t professeur);

  TCopieAnneeEnCours Copie;
  TEtatValidation Validation;

  // The login as typed (unscrambled) and the password's text ("*****" or empty).
  std::string LoginAffiche() const;
  std::string MotDePasseAffiche() const;
  // A text validated in the login editor: trimmed, upper-cased; shorter than 5 characters it
  // is refused and the answer is the message key to show; else stored scrambled (the flag set
  // when it differs from the stored login), Validate enabled, and the answer is empty.
  std::string SaisirLogin(const std::string& texte);
  // A text validated in the password editor (which opens empty): trimmed, upper-cased; empty
  // leaves the password; shorter than 6 characters the answer is the message key; else its
  // hash kept, the mask flag set when a teacher signed in typed it, the flag set, Validate
  // enabled.
  std::string SaisirMotDePasse(const std::string& texte);

  // The names of the classes the teacher heads (first or second), in the classes' name order.
  std::vector<std::string> ClassesPrincipal() const;

  // "Information sur l'année en cours", followed by " de " and the teacher's name (format 5).
  std::string Titre() const;

 private:
  TNetBase* Base;
  std::uint32_t Connecte;
  bool MotDePasseStocke = false;
};

// The orders that store the copy: the administrative record (created when it does not exist
// yet) when it changed, then the password's hash when one was typed.
TEnvoisCadre EnvoisAnneeEnCours(TNetBase* base, const TCopieAnneeEnCours& copie);

}  // namespace brevanor
