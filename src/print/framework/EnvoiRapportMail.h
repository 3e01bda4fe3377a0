#pragma once
// What becomes of a report sent by e-mail belongs to the mail subsystem: the pages as pictures
// or PDF, the recipients, one message per resource. The e-mail target hands it the laid-out
// report, the documents of the run and the e-mail options through this interface.
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionOptions.h"

namespace brevanor {

class TRapport;

class IEnvoiRapportMail {
 public:
  // Whether the report was sent.
  virtual bool EnvoyerRapport(TRapport& rapport, const TListeDocuments& documents, TOptionsCibleEmail& options) = 0;

 protected:
  ~IEnvoiRapportMail() = default;
};

}  // namespace brevanor
