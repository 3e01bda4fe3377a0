// The services print of forecast classes opened headless with the program's printing side on a
// school built by the orders: the selected classes printed to a PDF, a class without services
// with its heading and the no-service line, a service by its subject; the options' boxes.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "forecast/windows/models/ListeClassesPrev.h"
#include "kernel/Traduire.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/reference/ProceduresMatiere.h"
#include "model/reference/Matieres.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class ImpressionServicesClassesPrevDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-services-prev", essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), 15);
    Fichier = Dossier / "services.pdf";
  }
  std::uint32_t ClassePrev(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerClassePrev(Base, nom, &r));
    return NumeroCourantTable(TClassePrev::Table(Base));
  }
};

TEST_F(ImpressionServicesClassesPrevDialogue, TheChosenClassesPrintToPDF) {
  const std::uint32_t vide = ClassePrev("2A"), pleine = ClassePrev("2B");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMatiere(TMatiere::Table(Base), "PHILO", "PHILO", &r));
  const std::uint32_t philo = NumeroCourantTable(TMatiere::Table(Base));
  ASSERT_TRUE(CreerServiceClassePrev(Base, 0, pleine, philo, 0, &r));
  InfosAffichageClassePrev(Base).Selection = {vide, pleine};
  std::unique_ptr<TFicheImpStructureClassesPRVServices> dialogue(
      TFicheImpStructureClassesPRVServices::Creer(Base, EnvironnementImpression()));
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  EXPECT_EQ(dialogue->NomClasse(), ClasseFicheImpServicesClassesPrev);
  ASSERT_NE(dialogue->QRVCLImprimante1, nullptr);
  ASSERT_NE(dialogue->CheckBoxAvecModalite, nullptr);
  EXPECT_TRUE(dialogue->CheckBoxAvecModalite->Checked());
  QTest::mouseClick(dialogue->CheckBoxAvecModalite, Qt::LeftButton);
  EXPECT_FALSE(dialogue->Options.AvecModalite);
  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  panneau.Modele().SetChoixDonnees(ChoixImpSelection);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + Fichier.string() + "'"), "Pages"), "1");
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  const auto a = texte.find("2A - "), b = texte.find("2B - ");
  ASSERT_NE(a, std::string::npos) << texte;
  ASSERT_NE(b, std::string::npos) << texte;
  const auto aucun = texte.find(TraduireOuCle("FicImpStructureClassesPRVServicesAuncunService"));
  ASSERT_NE(aucun, std::string::npos) << texte;
  EXPECT_LT(a, aucun);
  EXPECT_LT(aucun, b);
  // The subject's column is sized on the longest code, shortened with "." when it is wider.
  EXPECT_NE(texte.find("PHI", b), std::string::npos) << texte;
  dialogue.reset();
  EXPECT_FALSE(options->LireBooleen("AvecModalite", true));  // the option kept
}

}  // namespace
}  // namespace brevanor::test
