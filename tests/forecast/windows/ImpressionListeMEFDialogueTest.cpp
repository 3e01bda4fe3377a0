// The MEF list print dialog opened headless with the program's printing side on a school built
// by the orders: printed to a PDF from its panel, the MEF in label order on one page, a
// headcount per class of 0 printed as "0".
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "forecast/windows/models/ImpressionListeMEF.h"
#include "model/courses/Mef.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/resources/models/ListeMEF.h"

namespace brevanor::test {
namespace {

class ImpressionListeMEFDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-mef", essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), 8);
    Fichier = Dossier / "mef.pdf";
  }
  void TearDown() override {
    LibererTableListeMEF();
    EssaiDialoguesListes::TearDown();
  }
  void Mef(const std::string& code, const std::string& libelle, std::uint32_t effectifParClasse) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMEF(Base, code, "", "", libelle, true, &r));
    ASSERT_TRUE(ModifierEffectifParClasseMEF(Base, effectifParClasse, &r));
  }
};

TEST_F(ImpressionListeMEFDialogue, TheMEFListPrintsToOnePDFPageInLabelOrder) {
  Mef("T1", "Terminale generale", 28);
  Mef("S1", "Seconde generale", 0);
  std::unique_ptr<TFicheImpStructureListe> dialogue(TFicheImpStructureListe::Creer(
      DialogueImpressionMEF, std::make_unique<TContenuImpressionMEF>(Base), Colonnes, TypeGroupeZOK, "", false));
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  EXPECT_EQ(dialogue->NomClasse(), ClasseImpressionMEF);
  auto* sortie = dynamic_cast<TImpressionDialogueListeZOK*>(dialogue->Impression());
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + Fichier.string() + "'"), "Pages"), "1");
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  // The labels shortened to their column, the codes whole: the second first.
  const auto seconde = texte.find(" S1 "), terminale = texte.find(" T1 ");
  ASSERT_NE(seconde, std::string::npos) << texte;
  ASSERT_NE(terminale, std::string::npos) << texte;
  EXPECT_LT(seconde, terminale);
  // The headcount per class printed on the second's line, "0" at its end.
  const auto debut = texte.rfind('\n', seconde) + 1;
  std::string ligne = texte.substr(debut, texte.find('\n', seconde) - debut);
  ligne.erase(ligne.find_last_not_of(' ') + 1);
  EXPECT_EQ(ligne.substr(0, 7), "Seconde") << ligne;
  EXPECT_EQ(ligne.back(), '0') << ligne;
}

}  // namespace
}  // namespace brevanor::test
