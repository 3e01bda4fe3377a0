#pragma once
// The GEP windows' tests: the GEP school of the exchange tests with the window kit's context.
#include <memory>

#include "exchange/gep/OutilsEcoleGEP.h"
#include "ui/kit/Kit.h"

namespace brevanor::essai {

class TFenetresGEPEssai : public TEcoleGEPEssai {
 protected:
  void SetUp() override {
    Kit = std::make_unique<TContexteKit>();
    TEcoleGEPEssai::SetUp();
  }
  void TearDown() override {
    TEcoleGEPEssai::TearDown();
    Kit.reset();
  }
  std::unique_ptr<TContexteKit> Kit;
};

}  // namespace brevanor::essai
