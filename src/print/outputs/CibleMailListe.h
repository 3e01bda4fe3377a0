#pragma once
// The e-mail target of the list print family: one message per resource and chosen recipient
// kind with the resource's pages as pictures, then, in mail modes 1 and 2, the paper copies on
// the dialog's printer target, and the report of the sending. What differs from one member to
// the next (the resource of a page, what is laid out for the messages, the paper copies, who
// got no message) is asked of the member through IMembreMailListe.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/lists/ImpRessourceCours.h"
#include "print/outputs/CibleMail.h"

namespace brevanor {

// What a member of the list print family gives its e-mail target.
class IMembreMailListe {
 public:
  // The resource a page shows, its print kind and its name; false when none.
  virtual bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) = 0;
  // The report laid out for the messages (by default as the run laid it out); false: nothing
  // to send.
  virtual bool PreparerEnvoi() { return true; }
  // The paper part of mail modes 1 and 2: how many copies (the member keeps what it changes
  // for them), copy k laid out on the report, and the member's state given back after the last
  // one, on every path.
  virtual std::size_t CopiesPapier() = 0;
  virtual void MettreEnPageCopie(std::size_t copie) = 0;
  virtual void ApresCopies() {}
  // The recipients no message reached, by name, for the report of the sending.
  virtual std::vector<std::string> SansAdresse() = 0;

 protected:
  ~IMembreMailListe() = default;
};

class TCibleMailImprimanteListe : public TCibleImprimanteMailEmploi {
  BV_CLASSE(TCibleMailImprimanteListe)

 public:
  using TCibleImprimanteMailEmploi::TCibleImprimanteMailEmploi;
  IMembreMailListe* Membre = nullptr;  // not owned; none: nothing is sent
  TCibleRapport* Imprimante = nullptr;  // not owned: the paper copies' target; none: no copy
  // The page header's date and page number left out of the mailed pages (put back after).
  bool EnTeteSansDateNiPage = false;
  // The report of the sending (none: not shown).
  std::function<void(const TBilanEmailCours&)> AfficherBilan;
  TBilanEmailCours Bilan;  // of the last run

  // Sends the messages, then prints the paper copies of modes 1 and 2 and shows the report:
  // whether either did something. The run ends in every case.
  bool Executer() override;
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;

 private:
  bool EnvoyerMessages();
  bool ImprimerCopiesPapier();
};

}  // namespace brevanor
