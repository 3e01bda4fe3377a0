// The services print of MEF opened headless with the program's printing side: one list per MEF
// printed to a PDF (each MEF's label and its services), and "Une liste par MEF" unticked
// unticking and disabling "Un MEF par page".
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "model/courses/Mef.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Checks first how the two list options act on each other, then what the print really writes. The
// fixture prepares the base and the output path, and its helper gives each MEF one subject so that
// each list has a service to show. The test clicks the boxes on the shown dialogue, prints to PDF
// through the settings panel and searches the extracted text for labels and subject codes in their
// order.
class ImpressionServicesMEFDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-services-mef", essai::DescriptionEcoleSimple(2, 4, 4, 1, 1), 8);
    Fichier = Dossier / "services-mef.pdf";
  }
  // Creates the MEF, then the subject, then the relation joining them, reading each number from
  // its table's cursor just after the creation. The subject's code also serves as its label.
  // Failures are EXPECT, not ASSERT, because a helper that returns a value cannot use gtest's
  // fatal assertions.
  std::uint32_t Mef(const std::string& code, const std::string& libelle, const std::string& matiere) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerMEF(Base, code, "", "", libelle, true, &r));
    const std::uint32_t mef = TypeQo::ArticleCourant(TMEF::Table(Base)->Curseur());
    EXPECT_TRUE(CreerMatiere(TMatiere::Table(Base), matiere, matiere, &r));
    const std::uint32_t m = TypeQo::ArticleCourant(TMatiere::Table(Base)->Curseur());
    EXPECT_TRUE(CreerRelationMatiereMEF(Base, 0, m, mef, false, 0, &r));
    return mef;
  }
};

TEST_F(ImpressionServicesMEFDialogue, OneListPerMEFPrintsToPDF) {
  (void)Mef("M1", "Seconde generale", "ANGL");
  (void)Mef("M2", "Terminale generale", "PHYS");
  std::unique_ptr<TFicheImpStructureMEFServices> dialogue(
      TFicheImpStructureMEFServices::Creer(Base, EnvironnementImpression()));
  TPossede<TProprietes> options = CreerPossede<TProprietes>();
  dialogue->Proprietes = options.get();
  dialogue->show();
  ASSERT_NE(dialogue->CheckBoxUneListeParMEF, nullptr);
  // Ticked first, so that the untick caused by the other box is a visible change and not just the
  // starting state.
  QTest::mouseClick(dialogue->CheckBoxUnMEFParPage, Qt::LeftButton);
  EXPECT_TRUE(dialogue->Options.UnMEFParPage);
  QTest::mouseClick(dialogue->CheckBoxUneListeParMEF, Qt::LeftButton);
  EXPECT_FALSE(dialogue->Options.UnMEFParPage);
  EXPECT_FALSE(dialogue->CheckBoxUnMEFParPage->Checked());
  EXPECT_FALSE(dialogue->CheckBoxUnMEFParPage->isEnabled());
  // Ticking again gives back one list per MEF, which the print below needs, and makes the page box
  // usable again.
  QTest::mouseClick(dialogue->CheckBoxUneListeParMEF, Qt::LeftButton);
  EXPECT_TRUE(dialogue->CheckBoxUnMEFParPage->isEnabled());

  TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
  EXPECT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpExtraction);  // no detail shown: every MEF
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(Fichier));
  // Two MEF on a single page: the page break per MEF cleared above did not come back when its box
  // was enabled again.
  EXPECT_EQ(essai::ChampInfo(essai::Commande("pdfinfo '" + Fichier.string() + "'"), "Pages"), "1");
  const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  const auto seconde = texte.find("Seconde generale"), terminale = texte.find("Terminale generale");
  ASSERT_NE(seconde, std::string::npos) << texte;
  ASSERT_NE(terminale, std::string::npos) << texte;
  EXPECT_LT(seconde, terminale);
  // Searched from the MEF's own label onwards, so a match printed before that heading does not
  // count. Three letters are enough, which leaves room for a code shortened by its column.
  EXPECT_NE(texte.find("ANG", seconde), std::string::npos) << texte;
  EXPECT_NE(texte.find("PHY", terminale), std::string::npos) << texte;
}

}  // namespace
}  // namespace brevanor::test
