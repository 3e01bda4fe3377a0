#pragma once
// The e-mail target: laid out like the printer, through the printer options of the printer
// target given to it, with e-mail options of its own, the ones its node of a bag holds.
#include <memory>

#include "print/framework/EnvoiRapportMail.h"
#include "print/sorties/CibleImprimante.h"

namespace brevanor {

class TCibleRapportMailImprimante : public TCibleRapportImprimante {
  BV_CLASSE(TCibleRapportMailImprimante)

 public:
  using TCibleRapportImprimante::TCibleRapportImprimante;
  IEnvoiRapportMail* Envoi = nullptr;  // not owned; none: nothing is sent

  // The printer target's construction, then the e-mail options.
  void Construire() override;
  // The mail subsystem's own options.
  virtual TPossede<TOptionsCibleEmail> CreerOptionsEmail() { return CreerPossede<TOptionsCibleEmail>(); }
  // From now on the printer options of that target (shared with it); a target whose options
  // are not printer options changes nothing.
  void SetOptionsImprimante(const TCibleRapport& imprimante);
  TOptionsCibleEmail& GetOptionsEmail() const { return *optionsEmail_; }
  TOptionsCibleEmail* OptionsEmail() const override { return optionsEmail_.get(); }
  void LireOptions(TProprietes& sac) override { optionsEmail_->LireProprietes(sac); }
  void EcrireOptions(TProprietes& sac) override { optionsEmail_->EcrireProprietes(sac); }
  // Lays the report out when it has no page yet and hands it with its documents to the mail
  // subsystem: whether it was sent. The run ends in every case.
  bool Executer() override;

 private:
  TPossede<TOptionsCibleEmail> optionsEmail_;
};

}  // namespace brevanor
