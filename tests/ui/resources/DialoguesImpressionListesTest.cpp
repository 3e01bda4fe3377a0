// The subject and teacher print dialogs as the program makes them by class name: over the
// application's list-module context and current base, while the resource displays' module
// runs; without the printing layer's maker they show no panel.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "engine/OutilsBaseProduit.h"
#include "kernel/Traduire.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/ModulesRessourcesUI.h"

using namespace brevanor;

namespace {

// The program's application object, also the kit's application, whose bases are the product's
// test bases.
class TApplicationDialoguesImpressionEssai : public TApplicationClientServeur, public IApplicationKit {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
  QWidget* CreerFiche(const std::string& classe) override { return ConstruireFiche(classe); }
  int NumeroBaseCourante() const override { return 0; }
  bool BaseChargee() const override { return true; }
  bool ModeConsultation() const override { return false; }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return nullptr; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class DialoguesImpressionListesProgramme : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
    TModules::Demarrer(modules);
    Programme = std::make_unique<TApplicationDialoguesImpressionEssai>();
    Programme->Initialiser();
    InstallerApplicationKit(Programme.get());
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
  std::unique_ptr<TApplicationDialoguesImpressionEssai> Programme;
};

}  // namespace

TEST_F(DialoguesImpressionListesProgramme, MadeByClassNameOverTheCurrentBase) {
  // No base open: the window cannot be made.
  EXPECT_THROW((void)ApplicationKit().CreerFiche(ClasseImpressionMatieres), std::runtime_error);
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(Programme->Contexte(), Dossier.filePath("ecole.ZOK").toStdString());
  Programme->ModuleListes()->BaseOuverte(*base);
  const std::string rien = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  for (const char* classe : {ClasseImpressionMatieres, ClasseImpressionProfesseurs}) {
    std::unique_ptr<QWidget> fiche(ApplicationKit().CreerFiche(classe));
    auto* dialogue = dynamic_cast<TFicheImpStructureListe*>(fiche.get());
    ASSERT_NE(dialogue, nullptr) << classe;
    EXPECT_EQ(dialogue->NomClasse(), classe);
    // A new base holds only the empty subject and the two special teachers.
    EXPECT_EQ(dialogue->MessageImpressionImpossible, rien) << classe;
    // Without the printing layer's maker: no panel, nothing to write back.
    InstallerFabriqueImpressionListes(nullptr);
    EXPECT_FALSE(dialogue->Afficher());
    EXPECT_EQ(dialogue->Impression(), nullptr);
  }
}
