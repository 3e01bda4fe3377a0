#pragma once
// Shared by the tests of the list module in the application: the program's application object
// over the product's test bases, started while the resource displays' module runs.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <span>
#include <string>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/ModulesRessourcesUI.h"

namespace brevanor::essai {

// The program's application object whose bases are the product's test bases; it can also be
// the kit's application (the windows made by class name).
class TApplicationListesEssai : public TApplicationClientServeur, public IApplicationKit {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
  QWidget* CreerFiche(const std::string& classe) override { return ConstruireFiche(classe); }
  int NumeroBaseCourante() const override { return 0; }
  using TApplicationClientServeur::BaseChargee;
  bool BaseChargee() const override { return true; }
  bool ModeConsultation() const override { return false; }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return nullptr; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return CreerBaseProduitEssai(Contexte(), numero); }
};

// The resource displays' module started, then the application with its list-module context.
class ApplicationListesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationListesEssai>();
    Programme->Initialiser();
    Contexte = ContexteListesDe(*Programme);
    ASSERT_NE(Contexte, nullptr);
  }
  void TearDown() override {
    InstallerApplicationKit(nullptr);
    if (Programme) Programme->Terminer();
    Programme.reset();
    TModules::ArreterJusqua(Avant);
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::size_t Avant = 0;
  std::unique_ptr<TApplicationListesEssai> Programme;
  TContexteListes* Contexte = nullptr;
};

}  // namespace brevanor::essai
