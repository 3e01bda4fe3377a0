// The sent SMS list print dialog opened headless over a sent-SMS display of the tests with
// invented recipients: its refusal without the display or a line, and a grouped list run to PDF
// read back with pdftotext (the period, the group lines, the SMS and the total cost).
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxSMSEnvoyes.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpSMSEnvoyes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class FicheImpSMSEnvoyes : public essai::EssaiDialoguesListes {
 protected:
  // The display is filled by hand and nothing here adds it up, so the figures have to agree with
  // each other: two SMS at 0.07 make the 0.14 of the total and of each group line.
  void SetUp() override {
    Preparer("brevanor-sms-envoyes", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "sms.pdf";
    Affichage.NiveauAffiche = 4;
    Affichage.Periode = "Janvier";
    Affichage.Total = 0.14;
    // The first field is the level of a group line, from 1 for the month's total down to 3 for the
    // recipient. Each group repeats the count of 2 because all of them cover the same two SMS,
    // which follow their groups.
    Affichage.Lignes = {{1, "Cumul de janvier 2026", "", "", "", "", "", 2, 0.14},
                        {2, "janvier 2026", "3A", "", "", "", "", 2, 0.14},
                        {3, "janvier 2026", "3A", "MARTIN Léa", "", "", "", 2, 0.14},
                        TFauxSMSEnvoyes::SMS("MARTIN Léa", "Absence de votre enfant", 0.07),
                        TFauxSMSEnvoyes::SMS("MARTIN Léa", "Retard", 0.07)};
  }
  // Passing false leaves the Infos pointer unset, which is the case of a dialog opened without a
  // display.
  std::unique_ptr<TFicheImpSMSEnvoyes> Dialogue(bool avecAffichage = true) {
    TEnvironnementSMSEnvoyes e;
    e.Impression = EnvironnementImpression();
    if (avecAffichage) e.Infos = &Affichage;
    e.Couleurs.Light = 0xFAF0E6;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xD9B48C;
    e.Couleurs.Foncee = 0x804000;
    auto d = std::unique_ptr<TFicheImpSMSEnvoyes>(TFicheImpSMSEnvoyes::Creer(std::move(e)));
    // The bag stays owned by the fixture and the dialog gets a plain pointer, so Sac must outlive
    // the dialog.
    d->Proprietes = Sac.get();
    return d;
  }
  TFauxSMSEnvoyes Affichage;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpSMSEnvoyes, RefusesWithoutTheDisplayOrALine) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The second dialog does get a display, but one whose level, period and total remain set. Only
  // the absence of lines can cause this refusal.
  Affichage.Lignes.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpSMSEnvoyes, AGroupedListPrintsItsGroupsItsSMSAndTheTotalCost) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  EXPECT_EQ(d->width(), 555);
  EXPECT_EQ(d->height(), 390);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  // The target is chosen before its options are changed and before printing, in the order a user
  // would follow.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // The list has to come out as one document, since only the first file is read back below.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  // The elements must all be std::string for the braced list to have a single type, hence the
  // explicit conversions of the literals. Costs are expected with a decimal comma and three
  // decimals: 0.07 prints as 0,070 and 0.14 as 0,140. A failure names the missing text before the
  // whole page.
  for (const std::string& attendu :
       {TraduireOuCle("FicImpSMSEnvoyesTitrePage"), TraduireOuCle("WinConstPeriode") + " : Janvier",
        std::string("Cumul de janvier 2026"), std::string("MARTIN Léa"), std::string("Absence de votre enfant"),
        std::string("0,070"), TraduireOuCle("FicAffSMSEnvoyesCoutTotal"), std::string("0,140")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" +
                        (Dossier / "page").string() + "'");
  // The page.png name comes from the base given to pdftoppm, which adds the extension. The picture
  // is stored after the text checks and is not itself compared with anything here.
  Enregistrer(QImage((Dossier / "page.png").string().c_str()), "impression-sms-envoyes-page");
}

}  // namespace brevanor::test
