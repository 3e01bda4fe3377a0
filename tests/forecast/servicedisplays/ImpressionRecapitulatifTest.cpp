// The print of the class service summary: its lines (two header lines a page, the subject
// lines, blank lines filling every page but the last), the kinds a class prints, then the
// dialog opened headless over the preparation services of classes without level and its run
// to PDF read back with pdftotext, with and without the switched-off services.
#include "forecast/servicedisplays/FicheImpPreparationRecapitulatifServiceClasse.h"

#include <gtest/gtest.h>

#include <QTest>

#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "model/orders/ProceduresGenres.h"
#include "print/outputs/OutilsDialoguesListes.h"
#include "print/outputs/OutilsPDF.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {

// Two slices of classes, 30 subjects, 22 lines a page: lines 1 to 20 of each slice, then 21 to
// 30 of each, every page opening on its two header lines; the third page is filled to its end.
TEST(ImpressionRecapitulatif, EveryPageOpensOnItsHeadersAndEverySliceOnAPage) {
  const std::vector<std::uint8_t> genres(4, 0b011);  // 4 classes of 2 kinds; 4 kind columns a page
  const TImpressionRecapitulatif mise = MettreEnPageRecapitulatif(genres, 30, 4, 22);
  ASSERT_EQ(mise.Tranches, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {2, 2}}));
  ASSERT_EQ(mise.Lignes.size(), 22u * 3 + 12);
  using G = TGenreLigneImpRecapitulatif;
  struct TCas {
    std::size_t Ligne;
    G Genre;
    std::size_t Tranche, Matiere;
  };
  for (const TCas& c : {TCas{0, G::Titre, 0, 0}, TCas{1, G::Genres, 0, 0}, TCas{2, G::Matiere, 0, 0},
                        TCas{21, G::Matiere, 0, 19}, TCas{22, G::Titre, 1, 0}, TCas{24, G::Matiere, 1, 0},
                        TCas{44, G::Titre, 0, 0}, TCas{46, G::Matiere, 0, 20}, TCas{55, G::Matiere, 0, 29},
                        TCas{56, G::Blanche, 0, 0}, TCas{65, G::Blanche, 0, 0}, TCas{66, G::Titre, 1, 0},
                        TCas{77, G::Matiere, 1, 29}}) {
    const TLigneImpRecapitulatif& l = mise.Lignes[c.Ligne];
    EXPECT_EQ(l.Genre, c.Genre) << c.Ligne;
    EXPECT_EQ(l.Tranche, c.Tranche) << c.Ligne;
    if (c.Genre == G::Matiere) {
      EXPECT_EQ(l.Matiere, c.Matiere) << c.Ligne;
    }
  }
  // The kinds in the order whole class, reduced, split; one empty column without any.
  EXPECT_EQ(GenresImprimesDeClasse(0b111), (std::vector<std::int8_t>{0, 2, 1}));
  EXPECT_EQ(GenresImprimesDeClasse(0b010), (std::vector<std::int8_t>{1}));
  EXPECT_EQ(GenresImprimesDeClasse(0), (std::vector<std::int8_t>{-1}));
}

class ImpressionRecapitulatifDialogue : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-impression-recapitulatif", essai::DescriptionEcoleSimple(0, 2, 1, 2, 1), 3);
    Fichier = Dossier / "recapitulatif.pdf";
  }
  void Service(std::uint32_t classe, std::uint32_t matiere, double heures, double dedoublees, bool desactive) {
    TypeServicePrevisionnel s;
    ArticleParDefautServicePrevisionnel(Base, s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = heures / 24;
    s.DureeDedoublee = dedoublees / 24;
    s.Desactive = desactive ? 1 : 0;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerSurModeleGenre(GenreServicePrevisionnel, Base, "TOrdreCreerServicePrevisionnelSurModele", &s, &r, 0));
  }
  std::string Imprimer(bool avecInactifs) {
    std::unique_ptr<TFicheImpPreparationRecapitulatifServiceClasse> dialogue(
        TFicheImpPreparationRecapitulatifServiceClasse::Creer(Base, EnvironnementImpression()));
    EXPECT_TRUE(dialogue->MessageImpressionImpossible.empty());
    TPossede<TProprietes> options = CreerPossede<TProprietes>();
    dialogue->Proprietes = options.get();
    dialogue->show();
    EXPECT_TRUE(dialogue->CBServiceInactif->Checked());  // ticked by default
    if (!avecInactifs) QTest::mouseClick(dialogue->CBServiceInactif, Qt::LeftButton);
    EXPECT_EQ(dialogue->AvecServiceInactif, avecInactifs);
    TBVSkinImprimanteListe& panneau = *dialogue->QRVCLImprimante1;
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(Fichier));
    const std::string texte = essai::Commande("pdftotext -layout '" + Fichier.string() + "' -");
    dialogue.reset();
    EXPECT_EQ(options->LireBooleen("AvecServiceInactif", !avecInactifs), avecInactifs);  // the option kept
    return texte;
  }
};

TEST_F(ImpressionRecapitulatifDialogue, TheSummaryOfTheLevelShownPrintsToPDF) {
  {
    std::unique_ptr<TFicheImpPreparationRecapitulatifServiceClasse> sans(
        TFicheImpPreparationRecapitulatifServiceClasse::Creer(Base, EnvironnementImpression()));
    EXPECT_EQ(sans->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  }
  // Classes without level (the level the summary shows): the first 3 h and 1 h split of the
  // first subject, the second a switched-off 2 h 30 of the second subject.
  SessionPrevision(Base).NiveauPreparation = 0;
  Service(Ecole.Classes[0], Ecole.Matieres[0], 3, 1, false);
  Service(Ecole.Classes[1], Ecole.Matieres[1], 2.5, 0, true);
  const std::string texte = Imprimer(true);
  for (const std::string& attendu :
       {TraduireOuCle("FicImpPreparationRecapitulatifServiceClasseTitrePage"),
        TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseTitreListe"),
        TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseClasse"),
        std::string("3h00"), std::string("1h00"),
        std::string("2h30")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  const std::string png = (Dossier / "page").string();
  (void)essai::Commande("pdftoppm -r 70 -f 1 -l 1 -singlefile -png '" + Fichier.string() + "' '" + png + "'");
  Enregistrer(QImage((png + ".png").c_str()), "impression-recapitulatif-page");
  // Unticked, the switched-off service's hours are left out.
  std::filesystem::remove(Fichier);
  const std::string sansInactifs = Imprimer(false);
  EXPECT_NE(sansInactifs.find("3h00"), std::string::npos) << sansInactifs;
  EXPECT_EQ(sansInactifs.find("2h30"), std::string::npos) << sansInactifs;
}

}  // namespace brevanor::test
