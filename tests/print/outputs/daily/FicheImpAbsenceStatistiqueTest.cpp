// The absence statistics print dialog opened headless over a statistics display of the tests:
// its refusal without the display, its columns kept in the bag, and its runs read back with
// pdftotext (the rates, a day with nothing not held, a group of days without absence, the
// label column alone across the width, the days header on a new page, the reasons left out
// without the right to see them).
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <sstream>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxStatistiquesAbsences.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpAbsenceStatistique.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

std::size_t fasOccurrences(const std::string& texte, const std::string& mot) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + mot.size())) ++n;
  return n;
}

class FicheImpAbsenceStatistique : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-statistiques-absences", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "statistiques.pdf";
    // Monday: 1 of 3 not held; Tuesday: 2 of 3, 1 replaced; Wednesday: 1 of 4 of an
    // administrative reason; Thursday: nothing not held; then two days without absence.
    Statistiques.ParMotif = true;
    Statistiques.Prevus = 14;
    Statistiques.Comptes = {4, 1, 1, 0};
    Statistiques.ListeMotifs = {{"Formation rectorale", 1, {1, 0, 1, 0}}, {"Maladie", 2, {3, 1, 0, 0}}};
    Statistiques.ListeJours = {{46027, false, 0, 3, {1, 0, 0, 0}},
                               {46028, false, 0, 3, {2, 1, 0, 0}},
                               {46029, false, 0, 4, {1, 0, 1, 0}},
                               {46030, false, 0, 4, {}},
                               {0, true, 2, 8, {}}};
  }
  std::unique_ptr<TFicheImpAbsenceStatistique> Dialogue(bool avecAffichage = true, bool voirMotifs = true) {
    TEnvironnementStatistiquesAbsences e;
    e.Impression = EnvironnementImpression();
    if (avecAffichage) e.Statistiques = &Statistiques;
    e.VoirMotifs = voirMotifs;
    e.Couleurs.Claire = 0xFFE0C0;
    e.Duree = [](std::int64_t pas) { return std::to_string(pas) + "h00"; };
    auto d = std::unique_ptr<TFicheImpAbsenceStatistique>(TFicheImpAbsenceStatistique::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  std::string ImprimerEnPDF(TFicheImpAbsenceStatistique& d) {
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
  static std::string Texte(const std::string& pdf, int page = 0, const std::string& options = "-layout") {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return essai::Commande("pdftotext " + options + pages + " '" + pdf + "' -");
  }
  // The line of the layout holding the text.
  static std::string Ligne(const std::string& texte, const std::string& mot) {
    std::istringstream f(texte);
    for (std::string l; std::getline(f, l);)
      if (l.find(mot) != std::string::npos) return l;
    return {};
  }

  TFaussesStatistiquesAbsences Statistiques;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpAbsenceStatistique, RefusesWithoutTheStatisticsDisplay) {
  EXPECT_EQ(Dialogue(false)->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_TRUE(Dialogue()->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpAbsenceStatistique, RatesDaysAndReasonsReachThePage) {
  auto d = Dialogue();
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 460);
  for (TBVSkinCheckBox* c : d->Cases) EXPECT_TRUE(c->Checked());
  const std::string texte = Texte(ImprimerEnPDF(*d));
  EXPECT_NE(texte.find("05/01/2026"), std::string::npos) << texte;
  EXPECT_NE(Ligne(texte, "lundi").find("33,33%"), std::string::npos) << texte;
  EXPECT_NE(Ligne(texte, "mardi").find("66,66%"), std::string::npos) << texte;
  EXPECT_NE(Ligne(texte, "mercredi").find(" 25% "), std::string::npos) << texte;
  // Thursday: "-" under not held, replaced and hours, "0,00%" under the four rates.
  const std::string jeudi = Ligne(texte, "jeudi");
  EXPECT_EQ(fasOccurrences(jeudi, " - "), 3u) << jeudi;
  EXPECT_EQ(fasOccurrences(jeudi, "0,00%"), 4u) << jeudi;
  // The days without absence: their count and one merged cell.
  const std::string sansAbsence = TraduireOuCle("FicStAbsJoursSansAbsence");
  const std::string groupe = Ligne(texte, "2 " + TraduireOuCle("FicStAbsJours"));
  EXPECT_EQ(fasOccurrences(groupe, sansAbsence), 1u) << texte;
  // The reason of kind 1: its real rate is none.
  const std::string formation = Ligne(texte, "Formation rectorale");
  ASSERT_FALSE(formation.empty()) << texte;
  EXPECT_EQ(formation.substr(formation.rfind('%') - 4, 5), "0,00%") << formation;
}

TEST_F(FicheImpAbsenceStatistique, WithoutTheRightToSeeReasonsNoReasonLine) {
  auto d = Dialogue(true, false);
  d->show();
  const std::string texte = Texte(ImprimerEnPDF(*d));
  EXPECT_EQ(texte.find("Formation rectorale"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("Maladie"), std::string::npos);
  EXPECT_EQ(texte.find(TraduireOuCle("FicStAbsDetailParMotif")), std::string::npos);
  EXPECT_NE(texte.find(TraduireOuCle("WinConstTotal")), std::string::npos);
}

TEST_F(FicheImpAbsenceStatistique, EveryColumnOffLeavesTheLabelColumnAcrossTheWidth) {
  auto d = Dialogue();
  d->show();
  for (TBVSkinCheckBox* c : d->Cases) QTest::mouseClick(c, Qt::LeftButton);
  for (bool c : d->Imprimable()->Colonnes) EXPECT_FALSE(c);
  const std::string pdf = ImprimerEnPDF(*d);
  const std::string texte = Texte(pdf);
  EXPECT_EQ(texte.find('%'), std::string::npos) << texte;
  EXPECT_EQ(texte.find(TraduireOuCle("FicStAbsCrsPrevu")), std::string::npos);
  // The date, right-aligned in the label cell, ends near the page's right margin.
  const std::string boites = Texte(pdf, 1, "-bbox");
  const std::size_t mot = boites.rfind(">05/01/2026<");  // after the title's
  ASSERT_NE(mot, std::string::npos) << boites;
  const std::size_t debut = boites.rfind("<word", mot);
  const std::string balise = boites.substr(debut, mot - debut);
  const double xMax = std::stod(balise.substr(balise.find("xMax=\"") + 6));
  const std::size_t page = boites.find("<page width=\"");
  const double largeur = std::stod(boites.substr(page + 13));
  EXPECT_GT(xMax, 0.8 * largeur) << balise;
}

TEST_F(FicheImpAbsenceStatistique, TheDaysHeaderRepeatsOnANewPageWithoutTheSectionTitle) {
  Statistiques.ListeJours.assign(90, {46027, false, 0, 3, {1, 0, 0, 0}});
  auto d = Dialogue();
  d->show();
  const std::string pdf = ImprimerEnPDF(*d);
  const std::string page2 = Texte(pdf, 2);
  ASSERT_FALSE(page2.empty());
  const std::string titreBas = TraduireOuCle("FicStAbsTitreBas");
  EXPECT_NE(Texte(pdf, 1).find(titreBas), std::string::npos);
  EXPECT_EQ(page2.find(titreBas), std::string::npos) << page2;
  // The header comes before the page's first day.
  const std::size_t entete = page2.find(TraduireOuCle("FicStAbsJour") + " ");
  ASSERT_NE(entete, std::string::npos) << page2;
  EXPECT_LT(entete, page2.find("lundi"));
  EXPECT_EQ(Ligne(page2, TraduireOuCle("FicStAbsJour") + " ").find("lundi"), std::string::npos);
}

TEST_F(FicheImpAbsenceStatistique, ColumnsAreKeptInTheBagNextToTheReportsOptions) {
  {
    auto d = Dialogue();
    d->show();
    QTest::mouseClick(d->Cases[1], Qt::LeftButton);
    QTest::mouseClick(d->Cases[6], Qt::LeftButton);
    d->close();
  }
  EXPECT_FALSE(Sac->LireBooleen("OnImprimeNonAssures", true));
  EXPECT_FALSE(Sac->LireBooleen("OnImprimeHeures", true));
  EXPECT_TRUE(Sac->LireBooleen("OnImprimeReel", false));
  EXPECT_GT(Sac->Nombre(), 8);  // the report's own options as well
  auto d = Dialogue();
  d->show();
  EXPECT_FALSE(d->Cases[1]->Checked());
  EXPECT_FALSE(d->Cases[6]->Checked());
  EXPECT_TRUE(d->Cases[0]->Checked());
  EXPECT_FALSE(d->Imprimable()->Colonnes[1]);
}

}  // namespace brevanor::test
