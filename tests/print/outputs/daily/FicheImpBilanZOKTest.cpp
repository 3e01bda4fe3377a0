// The timetable balance print dialog opened headless over a balance of the tests: its refusal
// without the display or a shown row, and a run to PDF read back with pdftotext: the title,
// the period, the rows shown, and the totals with the difference held less planned.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <sstream>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpBilanZOK.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Durations count in days, hence the division by 1440 (24 × 60): 1200 minutes give 0.8333 and
// print as 20h00, 1110 print as 18h30 and -90 as -1h30, the texts looked for in the PDF.
TDuree fbHeures(int minutes) { return TDuree(minutes / 1440.0); }

class TBilanEssai : public IInfosAffichageBilanZOK {
 public:
  std::uint8_t Mode() const override { return 2; }
  // These two days are passed again to TextePeriodeListe in the PDF test, so both places change
  // together.
  double PremiereDate() const override { return 46027; }
  double DerniereDate() const override { return 46031; }
  std::int32_t Profondeur() const override { return 2; }
  // The totals are fixed and not summed from Lignes: changing the rows leaves them as they are.
  // Held less planned is 1110 - 1200 = -90 minutes, the -1h30 expected on the totals line.
  TDuree TotalPrevu() const override { return fbHeures(1200); }
  TDuree TotalAssure() const override { return fbHeures(1110); }
  std::int32_t NombreLignesVisibles() const override { return static_cast<std::int32_t>(Lignes.size()); }
  // Rows are numbered from 1, so n = 1 reads Lignes[0]. Zero, a negative number or one past the
  // count returns false and leaves ligne untouched.
  bool Ligne(std::int32_t n, TLigneBilan& ligne) const override {
    if (n < 1 || n > NombreLignesVisibles()) return false;
    ligne = Lignes[static_cast<std::size_t>(n - 1)];
    return true;
  }
  std::vector<TLigneBilan> Lignes;
};

class FicheImpBilanZOK : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-bilan", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "bilan.pdf";
    // Both rows carry the same durations as the totals, so 18h30 alone does not tell the lines
    // apart: the tests find the second row by ALLEMAND and the totals by their place after the
    // rows.
    Bilan.Lignes = {{2, 1, {"", "", "", "", "DUPONT Jean"}, fbHeures(1200), fbHeures(1110), fbHeures(-90)},
                    {0, 2, {"ALLEMAND", "", "", "", "DUPONT Jean"}, fbHeures(1200), fbHeures(1110), fbHeures(-90)}};
  }
  // The dialog receives plain pointers to Bilan and Sac, which the fixture owns, so it must be
  // destroyed before the fixture; a local or temporary unique_ptr in each test sees to that. With
  // avecBilan false, Infos keeps its default value.
  std::unique_ptr<TFicheImpBilanZOK> Dialogue(bool avecBilan = true) {
    TEnvironnementBilan e;
    e.Impression = EnvironnementImpression();
    if (avecBilan) e.Infos = &Bilan;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xD9B48C;
    e.Couleurs.Sombre = 0x6E4614;
    auto d = std::unique_ptr<TFicheImpBilanZOK>(TFicheImpBilanZOK::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  TBilanEssai Bilan;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

// Returns the first line holding the word, or an empty string when there is none, on which the
// caller's searches then fail as ordinary expectations.
std::string fbLigne(const std::string& texte, const std::string& mot) {
  std::istringstream f(texte);
  for (std::string l; std::getline(f, l);)
    if (l.find(mot) != std::string::npos) return l;
  return {};
}

}  // namespace

// Neither dialog is shown: the message must already be there once Dialogue() returns. The second
// case passes a balance, but one with zero rows.
TEST_F(FicheImpBilanZOK, RefusesWithoutTheDisplayOrAShownRow) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  Bilan.Lignes.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpBilanZOK, APDFRunPrintsTheRowsAndTheTotalsDifferenceHeldLessPlanned) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 395);
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  // With one document per resource switched off, the run must leave exactly one file, which the
  // size check below relies on.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  // The -layout option keeps the cells of a printed row on one text line; the searches by line
  // below depend on it.
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers.front().string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpBilanZOKTitre")), std::string::npos) << texte;
  EXPECT_NE(texte.find(TextePeriodeListe(46027, 46031)), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("WinAffBilanZOKProfesseur")), std::string::npos) << texte;
  EXPECT_NE(texte.find("DUPONT Jean"), std::string::npos) << texte;
  // The durations whole in their columns; the totals' difference is held less planned.
  const std::string allemand = fbLigne(texte, "ALLEMAND");
  EXPECT_NE(allemand.find("20h00"), std::string::npos) << allemand;
  EXPECT_NE(allemand.find("18h30"), std::string::npos) << allemand;
  std::string totaux;  // the last line with the held hours, without its spaces
  std::istringstream f(texte);
  // Each match replaces the one before, so the line kept is the last one with 18h30, printed below
  // the rows.
  for (std::string l; std::getline(f, l);)
    if (l.find("18h30") != std::string::npos) totaux = l;
  EXPECT_EQ(totaux.find("DUPONT"), std::string::npos) << totaux;
  // Without spaces the three cells touch whatever the column widths: "20h00  18h30  -1h30" becomes
  // "20h0018h30-1h30". One search then checks the order planned, held, difference, and the minus
  // sign.
  std::erase(totaux, ' ');
  EXPECT_NE(totaux.find("20h0018h30-1h30"), std::string::npos) << texte;
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + fichiers.front().string() + "' '" +
                        (Dossier / "page").string() + "'");
  // With -singlefile, pdftoppm adds .png to the base name and no page number, which gives the name
  // read here.
  Enregistrer(QImage((Dossier / "page.png").string().c_str()), "impression-bilan-page");
}

}  // namespace brevanor::test
