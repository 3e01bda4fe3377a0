// The study-hall students print dialog offscreen over a faked display list (invented students):
// refused without the display's list, printed to a PDF file read back with pdftotext, its name
// column widened by a long name for the later runs of the same dialog, and its columns shrunk
// together to the page.
#include "print/daily/PermanenceElevesImp.h"

#include <gtest/gtest.h>

#include <QTest>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "kernel/Traduire.h"

namespace brevanor {
namespace {

// An in-memory display list: a test fills the rows directly and the dialog reads them through the
// interface, so rows added or removed between two runs are seen by the next one.
class ListeElevesPermanenceEssai : public IInfosElevesPermanence {
 public:
  std::vector<TLigneElevesPermanence> Lignes;
  std::int32_t NombreLignes() const override { return static_cast<std::int32_t>(Lignes.size()); }
  // Rows are numbered from 1, so row 1 is Lignes[0]. at() throws for 0 or a number past the end
  // instead of reading outside the vector.
  TLigneElevesPermanence Ligne(std::int32_t i) const override { return Lignes.at(static_cast<std::size_t>(i - 1)); }
  static TLigneElevesPermanence Classe(std::string nom, std::int32_t n) { return {false, std::move(nom), n}; }
  static TLigneElevesPermanence Eleve(std::string nom, std::string prenom) {
    return {true, {}, 0, std::move(nom), std::move(prenom), "Demi-pensionnaire", "R3"};
  }
};

// Each test opens the dialog through Ouvrir and prints through Imprimer. The list and the property
// bag are members, so they outlive the dialogs that the test bodies hold.
class FicheImpPermanenceEleve : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-permanence-eleves", essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), 4);
    Fichier = Dossier / "permanence.pdf";
    using L = ListeElevesPermanenceEssai;
    // Two students follow 6A, matching its count of 2, while 6B has a count of 0 and no rows,
    // which brings out the text for nobody concerned.
    liste.Lignes = {L::Classe("6A", 2), L::Eleve("Arnaud", "Lise"), L::Eleve("Berthier", "Paul"), L::Classe("6B", 0)};
  }
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const IInfosElevesPermanence* infos) {
    auto c = std::make_unique<TContenuPermanenceElevesImp>(Base, infos, JeuCouleursPredefini(0));
    // The plain pointer is taken before the move leaves c empty. It lets a test read the column
    // lengths later, while the dialog is alive, and the next Ouvrir replaces it.
    contenu = c.get();
    auto d = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(DeclarationPermanenceEleves, std::move(c), Colonnes, TypeGroupeZOK, Base));
    d->Proprietes = Sac.get();
    d->show();
    return d;
  }
  std::string Imprimer(TFicheImpRessourceListe& d) {
    // Deleting the previous output first makes the existence check below prove that this run wrote
    // the file.
    std::filesystem::remove(Fichier);
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(Fichier));
    return essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
  }
  ListeElevesPermanenceEssai liste;
  TContenuPermanenceElevesImp* contenu = nullptr;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpPermanenceEleve, RefusedWithoutTheDisplaysList) {
  auto d = Ouvrir(nullptr);
  EXPECT_EQ(d->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // The same bag and base with a list give an empty message, so the refusal above comes from the
  // null list alone.
  EXPECT_TRUE(Ouvrir(&liste)->MessageImpressionImpossible.empty());
}

TEST_F(FicheImpPermanenceEleve, ClassesThenTheirStudentsAndALongNameWidensItsColumnForLaterRuns) {
  auto d = Ouvrir(&liste);
  EXPECT_EQ(d->windowTitle().toStdString(), TraduireOuCle("FicImpPermanenceEleveTitreFenetre"));
  const std::string texte = Imprimer(*d);
  for (const std::string& t : {TraduireOuCle("FicAffPermanenceEleveRechercheNom"), std::string("6A"),
                               TexteConcernesPermanence(2), std::string("Arnaud Lise"), std::string("Demi-pensionnaire"),
                               std::string("R3"), TraduireOuCle("WinPermanenceEleveAucunConcerne")})
    EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
  // One student has a text of its own; from two on the number is part of the text, hence different
  // results for 2 and 3.
  EXPECT_EQ(TexteConcernesPermanence(1), TraduireOuCle("WinPermanenceEleve1Concerne"));
  EXPECT_NE(TexteConcernesPermanence(2), TexteConcernesPermanence(3));
  // The third length is that of "Demi-pensionnaire", 17 characters. The longest name row, two
  // spaces and "Berthier Paul", takes 15 and leaves the first at 25.
  EXPECT_EQ(contenu->Longueurs(), (std::array<std::int32_t, 3>{25, 5, 17}));

  // A name of 30 characters: "  " and 31 with the first name; kept by the next runs.
  liste.Lignes.push_back(ListeElevesPermanenceEssai::Eleve("Montgolfier-Delacroix-Sainte", "Jo"));
  (void)Imprimer(*d);
  // The surname's 28 characters, a space and "Jo" make 31, and the two leading spaces bring the
  // column to 33.
  EXPECT_EQ(contenu->Longueurs()[0], 33);
  // With the long row gone a fresh measure would fall back to 25; staying at 33 shows that the
  // length is kept between runs of one dialog.
  liste.Lignes.pop_back();
  (void)Imprimer(*d);
  EXPECT_EQ(contenu->Longueurs()[0], 33);
}

TEST_F(FicheImpPermanenceEleve, ColumnsWiderThanThePageShrinkInProportion) {
  auto d = Ouvrir(&liste);
  (void)Imprimer(*d);
  // The printable is reached after a print because its measured "W" width is checked just below.
  auto* imprimable = dynamic_cast<TImprimablePermanenceEleves*>(&d->SortieZOK()->RapportListe().GetImprimable());
  ASSERT_NE(imprimable, nullptr);
  ASSERT_GT(imprimable->LargeurW, 0) << "measured at the run";
  using I = TImprimablePermanenceEleves;
  // 25, 5 and 15 "W" of 30 hundredths at 0.7, within a page of 1900.
  EXPECT_EQ(I::Largeurs({25, 5, 15}, 30, 1900), (std::array<std::int32_t, 3>{525, 105, 315}));
  // At 21 hundredths a character the columns want 4200, 1050 and 3150, 8400 in all. Scaled by
  // 1900/8400 they come to 950, 237.5 and 712.5.
  const std::array<std::int32_t, 3> r = I::Largeurs({200, 50, 150}, 30, 1900);
  EXPECT_LE(r[0] + r[1] + r[2], 1900);
  // Three columns that each lose less than one unit to rounding down stay above 1897, so the page
  // is filled and not merely respected.
  EXPECT_GE(r[0] + r[1] + r[2], 1897);
  EXPECT_NEAR(static_cast<double>(r[0]) / r[1], 4.0, 0.01);
  EXPECT_NEAR(static_cast<double>(r[2]) / r[1], 3.0, 0.01);
}

}  // namespace brevanor
