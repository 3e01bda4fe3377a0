#pragma once
// The student lists' e-mail target: one message per class, part or group and chosen recipient
// kind (the teachers of its teaching team, the other recipients), its pages as pictures; the
// date and page number of the page header are left out of the mailed pages and put back after.
// In mail modes 1 and 2 the paper copies follow on the dialog's printer target: each
// resource's list once for each teacher of its team without an address (mode 1) or for every
// one of them (mode 2), addressed to him when the paper text is set. The report of the sending
// names the teachers no message reached.
#include <functional>
#include <string>

#include "print/lists/ImpRessourceCours.h"
#include "print/outputs/CibleMail.h"

namespace brevanor {

class TImprimableElevesParRessource;

class TCibleMailImprimanteElevesParRessource : public TCibleImprimanteMailEmploi {
  BV_CLASSE(TCibleMailImprimanteElevesParRessource)

 public:
  using TCibleImprimanteMailEmploi::TCibleImprimanteMailEmploi;
  TCibleRapport* Imprimante = nullptr;  // not owned: the paper copies' target; none: no copy
  // The report of the sending (none: not shown).
  std::function<void(const TBilanEmailCours&)> AfficherBilan;
  TBilanEmailCours Bilan;  // of the last run

  // Sends the messages, then prints the paper copies of modes 1 and 2 and shows the report:
  // whether either did something. The run ends in every case.
  bool Executer() override;
  // The first resource of the student list printed on the page.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;

 private:
  TImprimableElevesParRessource* Eleves() const;
  bool ImprimerCopiesPapier(TImprimableElevesParRessource& eleves);
};

}  // namespace brevanor
