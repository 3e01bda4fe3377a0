#pragma once
// A target of the grid print frames' tests: an A4 sheet that lays out nothing.
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ImpressionUnites.h"

namespace brevanor::essai {

// A target on an A4 sheet of the options kind O; its border is 0.5 cm, written parameters counted.
template <class O>
class TCibleCadreEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  std::int32_t Ecritures = 0;
  bool PapierChange = false;
  TPossede<TOptionsCible> CreerOptions() override {
    auto o = CreerPossede<O>();
    o->MargesPeripherique = TMarges(0.5, 0.5, 0.5, 0.5);
    return o;
  }
  TTailleImp GetTaillePage() override { return {2100, 2970}; }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {2100, 2970}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(96, 96);
  }
  TPossede<TPageEnregistree> CreerPage() override { return nullptr; }
  bool LireParametres() override { return PapierChange; }
  void EcrireParametres() override {
    ++Ecritures;
    Rapport->TaillePapierX = 2970, Rapport->TaillePapierY = 2100;
  }
  bool Executer() override { return true; }
};

}  // namespace brevanor::essai
