// The print dialog of the absences with their courses not held, opened headless over a display
// of the tests: its refusal without rows, the columns it offers, its landscape runs read back
// with pdftotext and pdfinfo (the reasons left out without the right, the status as text in
// black and white, the column titles at the top of every page) and its saved columns.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxCoursNonAssuresImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpAbsencesCoursNonAssures.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/TransfertColonnesSkin.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// The display and the property bag are fixture members that the dialogs reach through plain
// pointers, so they must outlive them. Since one bag serves successive dialogs, what is stored in
// it can be prepared before a dialog opens and read after it is gone.
class FicheImpAbsencesCoursNonAssures : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-absences-cna", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "absences-cna.pdf";
    // The total comes first, then a teacher's group and its two courses. 3h00 stands on the total
    // and group rows, not on a reason, so it can still be searched for when the reasons are
    // hidden.
    Affichage.LignesAffichage = {
        GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure::Total, TexteCnaProfesseur, "", "3h00"),
        GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure::Groupe1, TexteCnaProfesseur, "DUPONT", "3h00"),
        CoursNonAssureEssai("DUPONT", "FRANCAIS", "05/01/26", "Stage", 1),
        CoursNonAssureEssai("DUPONT", "HISTOIRE", "06/01/26", "Maladie", 2)};
  }
  // A null display means the fixture's own, not a missing one; a test that wants no rows passes an
  // empty display.
  std::unique_ptr<TFicheImpAbsencesCoursNonAssures> Dialogue(bool voirMotifs = true,
                                                             const IAffichageCoursNonAssuresImp* a = nullptr) {
    TEnvironnementAbsencesCoursNonAssures e;
    e.Impression = EnvironnementImpression();
    e.Affichage = a != nullptr ? a : &Affichage;
    e.VoirMotifs = voirMotifs;
    e.Couleurs = JeuCouleursPredefini(0);
    auto d = std::unique_ptr<TFicheImpAbsencesCoursNonAssures>(TFicheImpAbsencesCoursNonAssures::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  std::string ImprimerEnPDF(TFicheImpAbsencesCoursNonAssures& d) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    // The options belong to the PDF target, reached through the panel's model. The cast is checked
    // with EXPECT and an if because ASSERT cannot be used in a function that returns a value.
    auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
    EXPECT_NE(pdf, nullptr);
    // A single document for the whole run, as the method returns the one path Fichier.
    if (pdf != nullptr) pdf->OptionsPDF().UnDocumentParRessource = false;
    // A test may print more than once into the same path; removing the earlier file keeps it from
    // being read as this run's result. With the error code, an absent file raises nothing.
    std::error_code e;
    fs::remove(Fichier, e);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    return Fichier.string();
  }
  // Black and white is the printer's: the run to the printer stand-in (its PDF file).
  std::string ImprimerSurImprimante(TFicheImpAbsencesCoursNonAssures& d, bool noirEtBlanc) {
    TBVSkinImprimanteListe& panneau = *d.QRVCLImprimante1;
    panneau.SetCible(CibleImpImprimante);
    panneau.SetNoirEtBlanc(noirEtBlanc);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    return Imprimante.FichierPdf;
  }
  // Page 0 reads the whole document; page 2 adds " -f 2 -l 2", first and last page alike. The
  // final "-" sends the text to standard output, which Commande returns.
  static std::string Texte(const std::string& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return essai::Commande("pdftotext -layout" + pages + " '" + pdf + "' -");
  }

  TFauxAffichageCoursNonAssures Affichage;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpAbsencesCoursNonAssures, AnEmptyOrMissingDisplayIsRefused) {
  // Declared before the dialog, so that it is destroyed after the dialog that points to it.
  TFauxAffichageCoursNonAssures vide;
  const auto d = Dialogue(true, &vide);
  EXPECT_EQ(d->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_TRUE(Dialogue()->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpAbsencesCoursNonAssures, WithoutTheRightTheReasonsAreNeitherOfferedNorPrintedEvenWhenSaved) {
  const std::uint8_t imprimee = BitColonneImprimeeImp | BitColonneOfferteImp;
  // Stored before the dialog exists, as if an earlier use had left both columns printed and
  // offered. The missing right then has to win over the saved choice.
  for (const char* n : {"ColAbsMotif", "ColAbsStatut"})
    Sac->AjouterEnsemble(std::string("ColonnesAbs.") + n + ".Attributs", &imprimee, 1);
  auto d = Dialogue(false);
  d->show();
  EXPECT_EQ(d->width(), 553);
  EXPECT_EQ(d->height(), 429);
  // Neither the site (no sites here) nor the reason and status columns in the lists.
  ASSERT_NE(d->Transfert(), nullptr);
  std::vector<std::string> offertes;
  // Ranks start at 1, and a rank past the last row gives empty captions, which ends the loop.
  for (int i = 1; !d->Transfert()->Textes(true, i).second.empty(); ++i) offertes.push_back(d->Transfert()->Textes(true, i).second);
  EXPECT_EQ(offertes.size(), 10u);
  // The columns page, as the user sees it.
  d->QRVCLImprimante1->Pages()->SetActivePage(d->QRVCLImprimante1->Page(1));
  (void)Rendu(*d, "impression-absences-cours-non-assures-colonnes");
  // The withheld columns are still found in the catalogue, where their titles are read; it is the
  // list that must not show them.
  for (const std::string& t : offertes)
    EXPECT_TRUE(t != d->Catalogue().Trouver("ColAbsMotif")->Titre && t != d->Catalogue().Trouver("ColAbsStatut")->Titre &&
                t != d->Catalogue().Trouver("ColAbsSite")->Titre)
        << t;
  const std::string pdf = ImprimerEnPDF(*d);
  const std::string texte = Texte(pdf);
  EXPECT_NE(texte.find(TextePeriodeCoursNonAssures(Affichage.Premiere, Affichage.Derniere)), std::string::npos) << texte;
  EXPECT_NE(texte.find("FRANCAIS"), std::string::npos) << texte;
  EXPECT_NE(texte.find("3h00"), std::string::npos) << texte;
  // Both the cells and the captions are searched for: the two reasons, the reason column's title
  // and the status text.
  for (const std::string& cache : {std::string("Stage"), std::string("Maladie"), TraduireOuCle("FicrsabsMotif"),
                                   TraduireOuCle("FicImpAbsencesCoursNonAssuresStAdmin")})
    EXPECT_EQ(texte.find(cache), std::string::npos) << cache;
  // Landscape.
  const std::string info = essai::Commande("pdfinfo '" + pdf + "'");
  double l = 0, h = 0;
  const auto p = info.find("Page size:");
  ASSERT_NE(p, std::string::npos);
  // A blank in the format matches any run of spaces, so pdfinfo's alignment does not matter. The
  // result 2 means that both width and height were read.
  ASSERT_EQ(std::sscanf(info.c_str() + p, "Page size: %lf x %lf", &l, &h), 2);
  EXPECT_GT(l, h);
  // The columns are saved at closing, the withdrawn ones with their printed bit as read.
  d.reset();
  // Read with 0 as the default, so 1 proves that the rank was really written.
  EXPECT_EQ(Sac->LireCardinal("ColonnesAbs.ColAbsMois.Rang", 0), 1u);
  std::uint8_t octet = 0;
  ASSERT_TRUE(Sac->LireEnsemble("ColonnesAbs.ColAbsMotif.Attributs", &octet, 1));
  // The byte went in with two bits and comes back with the printed one alone: the column is no
  // longer offered, yet the choice to print it is not lost.
  EXPECT_EQ(octet, BitColonneImprimeeImp);
}

TEST_F(FicheImpAbsencesCoursNonAssures, InBlackAndWhiteTheStatusPrintsAsTextAndTitlesOpenEveryPage) {
  // Eighty more courses push the table past one page, which the checks on page 2 depend on.
  for (int i = 0; i < 80; ++i)
    Affichage.LignesAffichage.push_back(CoursNonAssureEssai("MARTIN", "COURS" + std::to_string(i), "07/01/26", "Stage", 1));
  for (const bool nb : {false, true}) {
    SCOPED_TRACE(nb ? "black and white" : "colour");
    auto d = Dialogue();
    d->show();
    const std::string pdf = ImprimerSurImprimante(*d, nb);
    // Shortened to fit its narrow column.
    const std::string statut = TraduireOuCle("FicImpAbsencesCoursNonAssuresStAdmin").substr(0, 3);
    const std::string page1 = Texte(pdf, 1);
    // Comparing with nb tests both directions: the status text must be there in black and white
    // and absent in colour.
    EXPECT_EQ(page1.find(statut) != std::string::npos, nb) << page1;
    EXPECT_NE(page1.find("Stage"), std::string::npos);
    const std::string pages = essai::Commande("pdfinfo '" + pdf + "'");
    // The newline closes the number, so a count such as 12 does not match.
    ASSERT_EQ(pages.find("Pages:          1\n"), std::string::npos) << "more than one page expected";
    if (nb) {
      (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + (Dossier / "page1").string() + "'");
      // Both passes write the same page1.png, so the image is stored under its own name before the
      // next pass replaces it.
      Enregistrer(QImage((Dossier / "page1.png").string().c_str()), "impression-absences-cours-non-assures-nb");
    } else {
      (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + (Dossier / "page1").string() + "'");
      Enregistrer(QImage((Dossier / "page1.png").string().c_str()), "impression-absences-cours-non-assures-couleur");
    }
    const std::string page2 = Texte(pdf, 2);
    // The subject title and the period are looked for on page 2 alone, where they can come only
    // from a repeated heading.
    EXPECT_NE(page2.find(TraduireOuCle("WinConstMatiere")), std::string::npos) << page2;
    EXPECT_NE(page2.find(TextePeriodeCoursNonAssures(Affichage.Premiere, Affichage.Derniere)), std::string::npos);
    d.reset();
  }
}

}  // namespace brevanor::test
