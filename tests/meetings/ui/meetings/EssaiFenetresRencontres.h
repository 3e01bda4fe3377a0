#pragma once
// The meeting windows' fixture: the product base of EssaiRencontres with the kit's context and
// an application, and the selections of the people's genres set and emptied.
#include <memory>
#include <vector>

#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor::test {

class EssaiFenetresRencontres : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    Fermer();
    for (std::uint8_t g : {2, 4, 17}) SelectionsParGenre()[g].Selection.Liberer();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiRencontres::TearDown();
  }
  // The windows a test opened, freed before the kit.
  virtual void Fermer() {}
  static void Selectionner(std::uint8_t genre, const std::vector<std::uint32_t>& elements) {
    TypeTableauIndices& s = SelectionsParGenre()[genre].Selection;
    s.Liberer();
    for (std::uint32_t e : elements) s.Ajouter(e);
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
};

}  // namespace brevanor::test
