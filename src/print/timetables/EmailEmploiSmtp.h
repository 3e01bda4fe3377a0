#pragma once
// The sender of the prints' e-mails over the program's mail services (platform/Courrier.h):
// the stored settings are read for each run, and settings that cannot be used send nothing and
// make the run fail with the text asking to complete them; each message becomes one HTML mail
// (a plain-text body escaped, every character beyond US-ASCII as its entity) to its direct,
// copy and blind-copy recipients, with its pictures in the body, its attachments and its
// printable version.
#include <string>
#include <vector>

#include "platform/Courrier.h"
#include "print/timetables/EmailEmploi.h"

namespace brevanor {

// The mail of one message, as the mail services send it.
platform::TCourrier CourrierDeMessageEmail(const TMessageEmailImp& message);

class TEnvoiEmailEmploiSmtp : public IEnvoiEmailEmploi {
 public:
  // Every message tried in turn: whether all were sent.
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override;
  // The refusal of the settings, or the messages not sent with the first error.
  std::string Erreur() const override { return erreur_; }
  std::size_t Envoyes() const override { return envoyes_; }

 private:
  std::string erreur_;
  std::size_t envoyes_ = 0;
};

// The program's sender, installed for every print dialog that mails.
TEnvoiEmailEmploiSmtp& EnvoiEmailEmploiProgramme();

}  // namespace brevanor
