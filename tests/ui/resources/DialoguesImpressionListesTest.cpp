// The subject and teacher print dialogs as the program makes them by class name: over the
// application's list-module context and current base, while the resource displays' module
// runs; without the printing layer's maker they show no panel.
#include <gtest/gtest.h>

#include <memory>

#include "OutilsApplicationListes.h"
#include "kernel/Traduire.h"
#include "netbase/NetBaseZoK.h"
#include "ui/resources/DialoguesImpressionListes.h"

using namespace brevanor;

namespace {

class DialoguesImpressionListesProgramme : public essai::ApplicationListesTest {
 protected:
  void SetUp() override {
    essai::ApplicationListesTest::SetUp();
    InstallerApplicationKit(Programme.get());
  }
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
