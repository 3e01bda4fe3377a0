#pragma once
// The meeting session dialog's rules: creation (mode 0, the blank record) or the change of the
// current session (modes 1 start, 2 length, 3 meeting length, on a copy of the stored record:
// a cancelled dialog leaves nothing behind). The name is unique, the day an open school day
// that is no holiday; the start is kept on 5 minutes down, the length on 5 minutes up, within
// the day; a meeting lasts 3 to 30 minutes. A validated change runs its orders in one base
// transaction: on any refusal nothing changed and the refusal is shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "meetings/ui/meetings/models/ContexteRencontres.h"

namespace brevanor {

// The error bits of the dialog.
inline constexpr std::uint8_t ErreurNomPris = 1, ErreurJourFerme = 2, ErreurJourFerie = 4;

class TModeleDialogueSessionRencontre {
 public:
  TModeleDialogueSessionRencontre(TNetBase* base, IServicesRencontres* services, std::uint8_t mode);

  std::uint8_t Mode() const { return ModeDialogue; }
  bool Creation() const { return ModeDialogue == 0; }
  const TypeSessionRencontre& Fiche() const { return Edite; }
  std::string Nom() const { return NomEdite; }
  std::uint8_t Erreurs() const { return Bits; }
  // The keys of the caption and of the validation button.
  const char* CleTitre() const;
  const char* CleValider() const;

  void SaisirNom(const std::string& texte);
  void ChoisirJour(double date);
  void ChoisirPeriode(std::uint32_t periode) { Edite.Periode = periode; }
  // The periods offered (number, text) in the order of weeks and name.
  std::vector<std::pair<std::uint32_t, std::string>> Periodes() const;
  // Start and length in minutes; the meeting length (false, with its message, outside 3..30).
  void SaisirDebut(std::int32_t minutes);
  void SaisirDuree(std::int32_t minutes);
  bool SaisirDureeRencontre(std::int32_t minutes);
  // The bounds the editors offer.
  std::int32_t DebutMax() const { return MinutesParJour - Edite.Duree; }
  std::int32_t DureeMax() const { return MinutesParJour - Edite.DebutSession; }
  bool DureeActive() const { return MinutesParJour - Edite.DebutSession > 30; }
  bool DebutActif() const { return Edite.Duree != MinutesParJour; }
  bool ValiderActif() const { return !NomEdite.empty(); }
  std::string TexteDebut() const { return TexteMinutes(Edite.DebutSession); }
  std::string TexteDuree() const { return TexteMinutes(Edite.Duree); }
  std::string TexteDureeRencontre() const { return std::to_string(Edite.DureeRencontre) + " mn"; }
  static std::string TexteMinutes(std::int32_t minutes);

  // OK: an error bit shows its message and keeps the dialog open (false); else the session is
  // created or changed (false when refused or, on a risky change, not confirmed).
  bool Valider();
  std::uint32_t SessionCreee() const { return Creee; }
  // The user answered No to the question before un-placing meetings: the dialog closes, nothing
  // changed.
  bool Abandonnee() const { return NonConfirmee; }

 private:
  bool Appliquer();
  IServicesRencontres& Servir() { return Services != nullptr ? *Services : Defaut; }

  TNetBase* Base;
  IServicesRencontres* Services;
  IServicesRencontres Defaut;
  std::uint8_t ModeDialogue;
  std::uint32_t Session = 0;
  TypeSessionRencontre Edite{};
  std::string NomEdite;
  std::uint8_t Bits = 0;
  std::uint32_t Creee = 0;
  bool NonConfirmee = false;
};

}  // namespace brevanor
