// The mail archive print dialog opened headless over an archive display of the tests with
// invented recipients: its refusal without the display or a line, and a grouped students' list
// run to PDF read back with pdftotext (the heading, the period, the groups and the letters).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/SourcesListesImp.h"
#include "print/daily/FauxArchiveCourrier.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpArchiveCourrier.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class FicheImpArchiveCourrier : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-archive-courrier", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "archive.pdf";
    Archive.Element = 0;
    Archive.Niveau = 2;
    Archive.Lignes = {{1, "", "", 0, "", true, "", "3A", 2}, {2, "MARTIN", "Léa", 0, "", true, "", "3A", 2},
                      TFauxArchiveCourrier::Lettre("MARTIN", "Convocation"),
                      TFauxArchiveCourrier::Lettre("MARTIN", "Ancien modèle", false)};
  }
  std::unique_ptr<TFicheImpArchiveCourrier> Dialogue(bool avecAffichage = true) {
    TEnvironnementArchiveCourrier e;
    e.Impression = EnvironnementImpression();
    if (avecAffichage) e.Archive = &Archive;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xA06E3C;
    auto d = std::unique_ptr<TFicheImpArchiveCourrier>(TFicheImpArchiveCourrier::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  TFauxArchiveCourrier Archive;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpArchiveCourrier, RefusesWithoutTheDisplayOrALine) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  Archive.Lignes.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpArchiveCourrier, AGroupedStudentsListPrintsItsHeadingPeriodGroupsAndLetters) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  EXPECT_EQ(d->width(), 555);
  EXPECT_EQ(d->height(), 390);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  for (const std::string& attendu :
       {TraduireOuCle("FicImpArchiveCourrierTitrePage"),
        TraduireOuCle("FicImpArchiveCourrierEnTete") + " " + TraduireOuCle("WinConstElevesMin"),
        TraduireOuCle("WinConstPeriode") + " : " + TextePeriodeListe(46027, 46031), std::string("MARTIN Léa"),
        std::string("Convocation"), std::string("Ancien modèle"), TraduireOuCle("FicAffArchiveCourrierCumul")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" +
                        (Dossier / "page").string() + "'");
  Enregistrer(QImage((Dossier / "page.png").string().c_str()), "impression-archive-courrier-page");
}

}  // namespace brevanor::test
