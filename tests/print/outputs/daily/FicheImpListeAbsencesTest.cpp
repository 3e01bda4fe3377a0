// The absences list print dialog opened headless over absences displays of the tests: the
// enabling of its detail options, the move to all details when leaving the selection, its
// refusal without an absences display, and its runs read back with pdftotext and pdftoppm (a
// resource without absence, a page break inside an absence's courses, black and white, the
// columns of each kind), each mode's options kept in its own node of the bag.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxAbsencesImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpListeAbsences.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

constexpr TColor fiaMotif = 0x0000FF, fiaSombre = 0x804000;

// Teachers 1 and 2 (classes 1 and 2), the first one selected.
class TSourcesAbsences : public ISourcesRessourcesImp {
 public:
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    const std::uint8_t g = genre == ChoixListeImpClasses ? GenreImpClasse : GenreImpProfesseur;
    if (choix == ChoixImpSelection) return {{1, g, 0}};
    return {{1, g, 0}, {2, g, 0}};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FicheImpListeAbsences : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-liste-absences", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "absences.pdf";
    Liste.ReglagesModele.PremiereDate = 46027;
    Liste.ReglagesModele.DerniereDate = 46031;
  }
  std::unique_ptr<TFicheImpListeAbsences> Dialogue(std::uint8_t genre, bool grille, bool avecAffichage = true) {
    TEnvironnementListeAbsences e;
    e.Impression = EnvironnementImpression();
    e.Sources = &Sources;
    e.GenreAffichage = genre;
    e.Grille = grille;
    if (avecAffichage) e.Affichages = {&Liste, &Grille};
    e.Couleurs.Sombre = fiaSombre;
    auto d = std::unique_ptr<TFicheImpListeAbsences>(TFicheImpListeAbsences::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  // The run to the printer stand-in (its PDF file), in black and white or not.
  std::string ImprimerSurImprimante(TFicheImpListeAbsences& d, bool noirEtBlanc) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    panneau.SetCible(CibleImpImprimante);
    panneau.SetNoirEtBlanc(noirEtBlanc);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    return Imprimante.FichierPdf;
  }
  std::string ImprimerEnPDF(TFicheImpListeAbsences& d) {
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
  static std::string Texte(const std::string& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return essai::Commande("pdftotext -layout" + pages + " '" + pdf + "' -");
  }
  QImage Page(const std::string& pdf, int page, const std::string& nom) {
    const fs::path base = Dossier / nom;
    (void)essai::Commande("pdftoppm -r 50 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                          " -singlefile -png '" + pdf + "' '" + base.string() + "'");
    return QImage((base.string() + ".png").c_str());
  }
  // Pixels close to a colour (0x00BBGGRR).
  static int Pixels(const QImage& image, TColor couleur) {
    const QColor c(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (std::abs(p.red() - c.red()) < 24 && std::abs(p.green() - c.green()) < 24 && std::abs(p.blue() - c.blue()) < 24)
          ++n;
      }
    return n;
  }

  TSourcesAbsences Sources;
  TFausseListeAbsences Liste;
  TFausseTableGrille Grille;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpListeAbsences, WithoutDetailsTheirChoicesAreDisabledAndOnlyAbsencesPrint) {
  Liste.ParRessource[{0, 1}] = AbsenceEssai("DUPONT", 1, 1, {11, 12}, {0, 1});
  for (const bool grille : {false, true}) {
    SCOPED_TRACE(grille ? "grid" : "list");
    Grille.Enregistrements = {{true, true, 1, "DUPONT", "Stage", fiaMotif, "05/01 de 8h00", 2, "1h00", "", "MATHS"},
                              {false, false, 1, "", "", fiaMotif, "COURS ONZE", 2, "1h00", "", "MATHS"}};
    auto d = Dialogue(GenreAbsencesProfesseurs, grille);
    ASSERT_TRUE(d->MessageImpressionImpossible.empty());
    d->show();
    EXPECT_EQ(d->width(), 553);
    EXPECT_EQ(d->height(), grille ? 515 : 535);
    EXPECT_EQ(d->CBAvecSeances->isHidden(), grille);
    EXPECT_TRUE(d->RBIdentique->isEnabled());
    QTest::mouseClick(d->CBAvecDetails, Qt::LeftButton);
    ASSERT_FALSE(d->CBAvecDetails->Checked());
    EXPECT_FALSE(d->RBTousDetails->isEnabled());
    EXPECT_FALSE(d->RBIdentique->isEnabled());
    EXPECT_FALSE(d->CBAvecSeances->isEnabled());
    // All details were saved: without details they do not print.
    d->Imprimable()->OptionsAbsences().Details.AvecTousDetails = true;
    d->Imprimable()->OptionsAbsences().Details.IdentiqueAffichage = false;
    std::error_code e;
    fs::remove(Fichier, e);
    const std::string texte = Texte(ImprimerEnPDF(*d));
    EXPECT_NE(texte.find("DUPONT"), std::string::npos) << texte;
    EXPECT_EQ(texte.find(grille ? "COURS ONZE" : "cours 11"), std::string::npos) << texte;
    d.reset();
  }
  // Each mode wrote its options in its own node.
  ASSERT_TRUE(Sac->Existe("Liste"));
  ASSERT_TRUE(Sac->Existe("Grille"));
  EXPECT_TRUE(Sac->Lire("Liste").Proprietes()->Existe("Imprimable1"));
  EXPECT_TRUE(Sac->Lire("Grille").Proprietes()->Existe("Imprimable1"));
}

TEST_F(FicheImpListeAbsences, LeavingTheSelectionSwitchesToAllDetails) {
  auto d = Dialogue(GenreAbsencesProfesseurs, false);
  d->show();
  ASSERT_TRUE(d->RBIdentique->Checked());
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpExtraction), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpExtraction);
  EXPECT_FALSE(d->RBIdentique->Checked());
  EXPECT_TRUE(d->RBTousDetails->Checked());
  EXPECT_FALSE(d->RBIdentique->isEnabled());
  EXPECT_TRUE(d->Imprimable()->OptionsAbsences().Details.AvecTousDetails);
  EXPECT_FALSE(d->Imprimable()->OptionsAbsences().Details.IdentiqueAffichage);
  // The options page with the group of the details, as the user sees it.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  (void)Rendu(*d, "impression-liste-absences-options");
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpSelection), Qt::LeftButton);
  EXPECT_TRUE(d->RBIdentique->isEnabled());
  EXPECT_FALSE(d->RBIdentique->Checked());
}

TEST_F(FicheImpListeAbsences, NoAbsencesDisplayNothingToPrint) {
  auto d = Dialogue(GenreAbsencesProfesseurs, false, false);
  EXPECT_EQ(d->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(d->Comptes()[ChoixImpTout], 2);
}

TEST_F(FicheImpListeAbsences, AResourceWithoutAbsencePrintsThePeriodTheHeaderAndEmptyTotals) {
  auto d = Dialogue(GenreAbsencesProfesseurs, false);
  d->show();
  const std::string texte = Texte(ImprimerEnPDF(*d));
  EXPECT_NE(texte.find(TextePeriodeListe(46027, 46031)), std::string::npos) << texte;
  for (const char* cle : {"FicLsAbsAbsNom", "FicLsAbsAbsDate", "FicLsAbsADonneLieuA"})
    EXPECT_NE(texte.find(TraduireOuCle(cle)), std::string::npos) << cle << texte;
  const auto totaux = texte.find(TraduireOuCle("FicLsAbsTotaux") + " -");
  ASSERT_NE(totaux, std::string::npos) << texte;
  const std::string ligne = texte.substr(totaux, texte.find('\n', totaux) - totaux);
  EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '-'), 1 + 4) << ligne;
}

TEST_F(FicheImpListeAbsences, EachKindPrintsItsHourColumns) {
  Liste.ParRessource[{0, 1}] = AbsenceEssai("DUPONT", 1, 1, {11}, {0, 1});
  Liste.ParRessource[{2, 1}] = AbsenceEssai("6A", 4, 4, {11}, {2, 1});
  // Teachers: administrative, accompanying and personal; classes: the class absence only.
  for (const auto& [genre, colonnes] : {std::pair{GenreAbsencesProfesseurs, 3}, std::pair{GenreAbsencesClasses, 1}}) {
    auto d = Dialogue(genre, false);
    d->show();
    std::error_code e;
    fs::remove(Fichier, e);
    const std::string texte = Texte(ImprimerEnPDF(*d));
    const std::string h = TraduireOuCle("FicLsAbsAbsHeureP");
    std::int32_t n = 0;
    for (auto p = texte.find(h + " "); p != std::string::npos; p = texte.find(h + " ", p + 1)) ++n;
    EXPECT_EQ(n, colonnes) << texte;
    EXPECT_NE(texte.find(genre == GenreAbsencesClasses ? "6A" : "DUPONT"), std::string::npos) << texte;
  }
}

TEST_F(FicheImpListeAbsences, APageBreakInsideAnAbsenceClosesThePageAndRepeatsTheHeader) {
  std::vector<std::uint32_t> cours;
  for (std::uint32_t c = 1; c <= 120; ++c) cours.push_back(c);
  Liste.ParRessource[{0, 1}] = AbsenceEssai("DUPONT", 1, 1, cours, {0, 1});
  auto d = Dialogue(GenreAbsencesProfesseurs, false);
  d->show();
  QTest::mouseClick(d->RBTousDetails, Qt::LeftButton);
  ASSERT_TRUE(d->Imprimable()->OptionsAbsences().Details.AvecTousDetails);
  const std::string pdf = ImprimerEnPDF(*d);
  const std::string un = Texte(pdf, 1), deux = Texte(pdf, 2);
  ASSERT_FALSE(deux.empty());
  EXPECT_NE(un.find("DUPONT"), std::string::npos);
  // The next page: the period line, then the header, then courses with an empty name cell.
  const auto periode = deux.find(TextePeriodeListe(46027, 46031));
  const auto entete = deux.find(TraduireOuCle("FicLsAbsAbsNom"));
  ASSERT_NE(periode, std::string::npos) << deux;
  ASSERT_NE(entete, std::string::npos) << deux;
  EXPECT_LT(periode, entete);
  // (the courses' reason cells name the absence's reason, "Motif DUPONT")
  const auto compter = [&deux](const std::string& t) {
    std::int32_t n = 0;
    for (auto p = deux.find(t); p != std::string::npos; p = deux.find(t, p + 1)) ++n;
    return n;
  };
  EXPECT_GT(compter("Motif DUPONT"), 0);
  EXPECT_EQ(compter("DUPONT"), compter("Motif DUPONT")) << deux;
  EXPECT_NE(deux.find("cours"), std::string::npos) << deux;
  // Page one ends with a line across the name cells (which have no bottom border of their own):
  // the lowest dark pixels inside the name column form a horizontal line in its lower half.
  const QImage page = Page(pdf, 1, "saut");
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-liste-absences-saut-page");
  const int x = static_cast<int>(1.5 * 50 / 2.54);  // 1.5 cm: inside the name column
  int bas = -1;
  for (int y = page.height() - 1; y >= 0 && bas < 0; --y)
    if (qGray(page.pixel(x, y)) < 128) bas = y;
  ASSERT_GT(bas, page.height() / 2);
  for (int dx = -5; dx <= 5; ++dx) EXPECT_LT(qGray(page.pixel(x + dx, bas)), 160) << dx;
}

TEST_F(FicheImpListeAbsences, InBlackAndWhiteNoColourSquareAndBlackTotals) {
  Liste.ParRessource[{0, 1}] = AbsenceEssai("DUPONT", 1, 1, {11, 12}, {0, 1});
  for (const bool noirEtBlanc : {false, true}) {
    auto d = Dialogue(GenreAbsencesProfesseurs, false);
    d->show();
    const QImage page = Page(ImprimerSurImprimante(*d, noirEtBlanc), 1, noirEtBlanc ? "nb" : "couleur");
    ASSERT_FALSE(page.isNull());
    Enregistrer(page, noirEtBlanc ? "impression-liste-absences-noir-et-blanc" : "impression-liste-absences-couleur");
    EXPECT_EQ(Pixels(page, fiaMotif) > 0, !noirEtBlanc);
    EXPECT_EQ(Pixels(page, fiaSombre) > 0, !noirEtBlanc);
    // The totals' administrative hours (the last "2h00" of the page, DUPONT's row holding the
    // first): their cell, from the word's box in points, is dark behind white text, or white
    // behind black text.
    const std::string boites = essai::Commande("pdftotext -bbox -f 1 -l 1 '" + Imprimante.FichierPdf + "' -");
    const auto mot = boites.rfind(">2h00<");
    ASSERT_NE(mot, std::string::npos) << boites;
    const auto debut = boites.rfind("<word", mot);
    const auto nombre = [&](const char* attribut) {
      const auto p = boites.find(attribut, debut);
      return std::stod(boites.substr(p + std::strlen(attribut)));
    };
    const double pt = 50.0 / 72.0;
    const int x0 = static_cast<int>(nombre("xMin=\"") * pt), x1 = static_cast<int>(nombre("xMax=\"") * pt);
    const int y = static_cast<int>((nombre("yMin=\"") + nombre("yMax=\"")) / 2 * pt);
    // Left of the word, inside the cell: the background.
    const QColor fond = page.pixelColor(std::max(0, x0 - 3), y);
    if (noirEtBlanc)
      EXPECT_GT(qGray(fond.rgb()), 230);
    else
      EXPECT_LT(qGray(fond.rgb()), 128);
    // The darkest and lightest pixels of the word: black text on white, or white on dark.
    int sombre = 255, clair = 0;
    for (int x = x0; x <= x1; ++x) {
      sombre = std::min(sombre, qGray(page.pixel(x, y)));
      clair = std::max(clair, qGray(page.pixel(x, y)));
    }
    if (noirEtBlanc)
      EXPECT_LT(sombre, 110);
    else
      EXPECT_GT(clair, 150);
  }
}

}  // namespace brevanor::test
