// The timetable modifications print dialog opened headless over a modifications model of the
// tests: its refusals, the data choices offered only with a resource kind, landscape, and a run
// to PDF read back with pdftotext for the resources of the chosen data.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "kernel/Traduire.h"
#include "print/daily/FauxQuotidiensImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/daily/FicheImpModificationZOK.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// The first page of a PDF as a picture.
QImage PremierePageModif(const std::string& pdf, const std::filesystem::path& base) {
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + base.string() + "'");
  // pdftoppm adds the .png itself, so base comes without an extension. If the conversion fails,
  // the picture returned is null.
  return QImage((base.string() + ".png").c_str());
}

// Teachers 1 and 2, the first one selected.
class TSourcesModifications : public ISourcesRessourcesImp {
 public:
  // The selection holds teacher 1 alone and any other choice holds both, so a test can tell from
  // the result which data choice was used. Another kind, or Vide set, gives an empty list.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    if (genre != ChoixListeImpProfesseurs || Vide) return {};
    if (choix == ChoixImpSelection) return {{1, GenreImpProfesseur, 0}};
    return {{1, GenreImpProfesseur, 0}, {2, GenreImpProfesseur, 0}};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
  bool Vide = false;
};

class FicheImpModificationZOK : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-modifications", essai::DescriptionEcoleSimple(1, 1, 1, 1, 1), 2);
    Fichier = Dossier / "modifications.pdf";
    Modele.ReglagesModele = {1, 3, 46027, 46031};
    Modele.CoursModele[1] = {"05/01 de 08h00 à 09h00", "1h00", "ALLEMAND", {"3A"}, {"DUPONT"}, {"S1"}};
    TLigneModification l;
    // The line has no initial course, only a held one, numbered 1 as in CoursModele above; the PDF
    // test expects it printed as "Cours exceptionnel".
    l.CoursInitial = -1;
    l.CoursAssure = 1;
    // The line goes into both lists, and the refusal test empties LignesModele alone: the refusal
    // must come even while LignesCalculees still holds it.
    Modele.LignesCalculees = {l};
    Modele.LignesModele = {l};
  }
  // Modele, Sources and Sac are passed by address and stay owned by the fixture, so the dialog
  // must not outlive it. Changes a test makes to Modele or Sources before the call are seen by the
  // new dialog.
  std::unique_ptr<TFicheImpModificationZOK> Dialogue() {
    TEnvironnementModifications e;
    e.Impression = EnvironnementImpression();
    e.Affichage = &Modele;
    e.Sources = &Sources;
    e.Couleurs.Claire = 0xF5E6D2;
    e.Couleurs.Moyen2 = 0xD9B48C;
    e.Couleurs.Sombre = 0x6E4614;
    auto d = std::unique_ptr<TFicheImpModificationZOK>(TFicheImpModificationZOK::Creer(std::move(e)));
    d->Proprietes = Sac.get();
    return d;
  }
  TFaussesModifications Modele;
  TSourcesModifications Sources;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FicheImpModificationZOK, NothingToPrintRefusesToOpen) {
  // With a resource kind, the sources decide: the model still has its line here, yet the dialog
  // must refuse.
  Sources.Vide = true;
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  // All courses: the display's lines decide.
  Modele.ReglagesModele.Genre = 0;
  {
    // Every course of the period: no data choice.
    auto d = Dialogue();
    // Sources.Vide is still true, so opening here shows that the empty resource lists no longer
    // count.
    EXPECT_TRUE(d->MessageImpressionImpossible.empty());
    d->show();
    EXPECT_EQ(d->height(), 400);
    // In Qt a child is not visible until its window is shown, so this check means something only
    // after show().
    EXPECT_FALSE(d->QRVCLImprimante1->ChoixDonnee(ChoixImpTout)->isVisible());
  }
  Modele.LignesModele.clear();
  EXPECT_EQ(Dialogue()->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicheImpModificationZOK, TeachersInLandscapeTheSelectionsTeacherPrinted) {
  auto d = Dialogue();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  // The count covers both teachers of the full list, though the run below prints only one.
  EXPECT_EQ(d->Comptes()[ChoixImpTout], 2);
  d->show();
  EXPECT_EQ(d->width(), 555);
  EXPECT_EQ(d->height(), 440);
  EXPECT_FALSE(d->QRVCLImprimante1->EstPortrait());
  TBVSkinImprimanteListe& panneau = *d->QRVCLImprimante1;
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Modele().Cibles.GetCible(CibleImpPDF));
  ASSERT_NE(pdf, nullptr);
  pdf->OptionsPDF().UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(d->ModalResult, 1);
  ASSERT_FALSE(Modele.Demandes->empty());
  // No data choice was clicked, so the run must use the selection: a single pair, for teacher 1.
  // With the full list the set would hold teacher 2 as well. The check above comes first because
  // back() on an empty list is undefined.
  EXPECT_EQ(Modele.Demandes->back().first, (std::set<std::pair<std::uint8_t, std::uint32_t>>{{0, 1}}));
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext '" + fichiers.front().string() + "' -");
  // The text stops before the apostrophe, so the search does not depend on which apostrophe
  // character pdftotext returns.
  EXPECT_NE(texte.find("Modifications de l"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Cours exceptionnel"), std::string::npos) << texte;
  // The sources give only numbers; this name comes from the course in CoursModele.
  EXPECT_NE(texte.find("DUPONT"), std::string::npos) << texte;
  Enregistrer(PremierePageModif(fichiers.front().string(), Dossier / "page"), "impression-modifications-page");
}

}  // namespace brevanor::test
