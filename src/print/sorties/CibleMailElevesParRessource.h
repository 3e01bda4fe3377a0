#pragma once
// The student lists' e-mail target: one message per class, part or group and chosen recipient
// kind (the teachers of its teaching team, the other recipients), its pages as pictures; the
// date and page number of the page header are left out of the mailed pages and put back after.
#include <string>

#include "print/sorties/CibleMail.h"

namespace brevanor {

class TCibleMailImprimanteElevesParRessource : public TCibleImprimanteMailEmploi {
  BV_CLASSE(TCibleMailImprimanteElevesParRessource)

 public:
  using TCibleImprimanteMailEmploi::TCibleImprimanteMailEmploi;
  bool Executer() override;
  // The first resource of the student list printed on the page.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;
};

}  // namespace brevanor
