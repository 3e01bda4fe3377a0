// The DEP statistics print dialog opened headless over DEP statistics of the tests: its
// refusal without them, and its runs read back with pdftotext (the months and the total of
// a September-to-July year, half-days in the general format, the number of half-days, the
// four header rows on a second page).
#include <gtest/gtest.h>

#include <QTest>
#include <sstream>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "print/daily/FauxCalculDEP.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpStatDEP.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

// Counts occurrences that do not overlap, as each search restarts after the last hit: "aa" is
// found twice in "aaaa". The word must hold at least one character, because the search moves on by
// its length.
std::size_t sdOccurrences(const std::string& texte, const std::string& mot) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + mot.size())) ++n;
  return n;
}

class FicheImpStatDEP : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-statistiques-dep", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "dep.pdf";
    // Only two months have figures, keyed by year and month. The others have no entry and are
    // expected to print as zeros. The values are chosen to show halves and to give totals that can
    // be worked out by hand.
    Calcul.ParMois[{2025, 9}] = {2.5, {1, 0, 0}};
    Calcul.ParMois[{2026, 3}] = {0, {0.5, 2, 4}};
  }
  std::unique_ptr<TFicheImpStatDEP> Dialogue(double premiere, double derniere, bool avecCalcul = true) {
    TEnvironnementStatistiquesDEP e;
    e.Impression = EnvironnementImpression();
    if (avecCalcul) e.Calcul = &Calcul;
    e.PremiereDate = premiere;
    e.DerniereDate = derniere;
    // Unlike the monthly figures this number is handed over directly, and the test expects it
    // unchanged on the half-days line.
    e.DemiJournees = 9;
    e.Couleurs.Foncee = 0x804000;
    auto d = std::unique_ptr<TFicheImpStatDEP>(TFicheImpStatDEP::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // Returns the path of the first PDF, or an empty string if none was written. As it returns a
  // value it cannot use ASSERT_NE, which explains the null test before the options are changed.
  std::string ImprimerEnPDF(TFicheImpStatDEP& d) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    EXPECT_NE(pdf, nullptr);
    if (pdf != nullptr) pdf->OptionsPDF().UnDocumentParRessource = false;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    const auto fichiers = FichiersPDF();
    return fichiers.empty() ? std::string() : fichiers.front().string();
  }
  // Page 0 reads the whole document. Another number limits the reading to that page: 2 gives " -f
  // 2 -l 2".
  static std::string Texte(const std::string& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return essai::Commande("pdftotext -layout" + pages + " '" + pdf + "' -");
  }
  // Returns the first line holding the word, or an empty string, in which a later search finds
  // nothing. It relies on the -layout option of Texte to keep a table row on one line.
  static std::string Ligne(const std::string& texte, const std::string& mot) {
    std::istringstream f(texte);
    for (std::string l; std::getline(f, l);)
      if (l.find(mot) != std::string::npos) return l;
    return {};
  }

  TFauxCalculDEP Calcul;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpStatDEP, RefusesWithoutTheDEPStatistics) {
  EXPECT_EQ(Dialogue(0, 0, false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpStatDEP, ASeptemberToJulyYearPrintsElevenMonthsThenTheTotal) {
  auto d = Dialogue(platform::EncoderDate(2025, 9, 1), platform::EncoderDate(2026, 7, 4));
  d->show();
  EXPECT_EQ(d->width(), 550);
  EXPECT_EQ(d->height(), 390);
  const std::string texte = Texte(ImprimerEnPDF(*d));
  // The month names come from the same regional settings as the application, indexed from 0, so
  // September is mois[8].
  const auto& mois = platform::ParametresRegionaux()->MoisLongs;
  std::size_t position = 0;
  // Each search starts where the previous month was found, so the names must appear in school-year
  // order. September to December and January to July make 4 + 7 = 11 months.
  for (int m : {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7}) {
    const std::size_t p = texte.find(mois[static_cast<std::size_t>(m - 1)], position);
    ASSERT_NE(p, std::string::npos) << m << "\n" << texte;
    position = p;
  }
  EXPECT_EQ(texte.find(mois[7]), std::string::npos);  // no August
  EXPECT_GT(texte.find(TraduireOuCle("FicAffStatDEPTotal")), position);
  EXPECT_NE(Ligne(texte, mois[8]).find("2,5"), std::string::npos) << texte;
  // A month without closing or absence: 0 in its four value columns.
  EXPECT_EQ(sdOccurrences(Ligne(texte, mois[9]), " 0"), 4u) << Ligne(texte, mois[9]);
  // The total: the sums of the months.
  const std::string total = Ligne(texte, TraduireOuCle("FicAffStatDEPTotal"));
  // The first column adds 2.5 for September and 0 for March, giving 2,5. The next adds 1 and 0.5,
  // giving 1,5, a figure that neither month has by itself.
  EXPECT_NE(total.find("2,5"), std::string::npos) << total;
  EXPECT_NE(total.find("1,5"), std::string::npos) << total;
  EXPECT_NE(Ligne(texte, TraduireOuCle("FicAffStatDEPNbDemiJournees")).find(" 9"), std::string::npos) << texte;
  EXPECT_NE(texte.find(TraduireOuCle("FicImpStatDEPTitre")), std::string::npos);
  EXPECT_NE(texte.find(TraduireOuCle("FicAffStatDEPFormation").substr(0, 12)), std::string::npos);  // maybe shortened
}

TEST_F(FicheImpStatDEP, TheFourHeaderRowsRepeatOnPageTwo) {
  // September 2018 to July 2026 gives 4 + 7 x 12 + 7 = 95 month rows, enough to run over onto a
  // second page.
  auto d = Dialogue(platform::EncoderDate(2018, 9, 1), platform::EncoderDate(2026, 7, 4));
  d->show();
  const std::string pdf = ImprimerEnPDF(*d);
  const std::string page2 = Texte(pdf, 2);
  // Finding January first proves that page 2 holds month rows, so the headers checked next are
  // repeated above real data.
  ASSERT_NE(page2.find(platform::ParametresRegionaux()->MoisLongs[0]), std::string::npos) << page2;
  // Only the first 12 bytes of each label are searched, because a narrow cell may shorten it. A
  // shorter label is used whole.
  for (const char* cle : {"FicAffStatDEPNbDemiJournees", "FicAffStatDEPMois", "FicAffStatDEPJoursDAbsence",
                          "FicAffStatDEPSystEduc"})
    EXPECT_NE(page2.find(TraduireOuCle(cle).substr(0, 12)), std::string::npos) << cle << "\n" << page2;
  // The first header line must come before the first January of the page, so the headers are at
  // the top and not merely somewhere on it.
  EXPECT_LT(page2.find(TraduireOuCle("FicAffStatDEPNbDemiJournees")),
            page2.find(platform::ParametresRegionaux()->MoisLongs[0]));
}

}  // namespace brevanor::test
