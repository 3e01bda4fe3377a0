#pragma once
// The council plannings' e-mail target: each participant's planning is laid out as its own
// document, its pages become PNG pictures named after the participant (in an owner-only folder
// of the run, under the attachments' folder, removed when the run ends), and the mails of the
// run (one per participant with an address for each recipient kind chosen, or one per
// participant for the other recipients) go to the sender with those pictures; the send mode
// then prints the plannings on paper (1: those not mailed, 2: all, 0: none). When no mail was
// sent the run says so.
#include <functional>
#include <string>
#include <vector>

#include "meetings/ui/councils/models/CourriersPlanningConseils.h"
#include "print/outputs/CibleMail.h"

namespace brevanor {

class TOptionsImprimableConseils;

class TCibleImprimanteMailConseils : public TCibleImprimanteMailEmploi {
  BV_CLASSE(TCibleImprimanteMailConseils)

 public:
  using TCibleImprimanteMailEmploi::TCibleImprimanteMailEmploi;
  // The participants of the run's resource table, by their index in it (Numero), with their
  // names and safe addresses.
  std::vector<TParticipantCourrier> Participants;
  // The paper copies' target (not owned; none: no copy) and the layout of the plannings of
  // those participants on it.
  TCibleRapport* CibleCopies = nullptr;
  std::function<void(const std::vector<std::uint32_t>& participants)> MettreEnPageCopies;
  // Shows the text of a run that sent nothing; none: not shown.
  std::function<void(const std::string&)> AfficherMessage;
  // What the last run did.
  TExecutionCourriers Bilan;

 private:
  // The council printable's options; none: the report holds no council printable.
  TOptionsImprimableConseils* OptionsConseils() const;

  // Lays the report out when it has no page yet, writes the pictures, hands the mails to the
  // sender, then prints the paper copies the mode asks for: whether anything was sent or
  // printed. The run ends in every case.
  bool Executer() override;
  // The preview through this target: each participant's planning on pages of its own, as
  // mailed; the user's choice back after.
  void Debuter() override;
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;
};

}  // namespace brevanor
