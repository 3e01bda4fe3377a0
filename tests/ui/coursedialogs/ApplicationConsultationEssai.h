#pragma once
// An application seen from the kit that runs in consultation mode, installed for a test's scope.
#include "ui/kit/ApplicationKit.h"

namespace brevanor::essai {

class TApplicationConsultation : public IApplicationKit {
 public:
  TApplicationConsultation() { EtatAffichages().Application = this; }
  ~TApplicationConsultation() override { EtatAffichages().Application = nullptr; }
  QWidget* CreerFiche(const std::string&) override { return nullptr; }
  int NumeroBaseCourante() const override { return 0; }
  bool BaseChargee() const override { return true; }
  bool ModeConsultation() const override { return true; }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return nullptr; }
};

}  // namespace brevanor::essai
