// The column import's preview frame, headless, on a school built through the orders: the
// heads, the corrected cell in red, the refused line in red, read in its painting at the
// cells' computed places; the saved base left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "exchange/EssaisEchange.h"
#include "exchange/columns/CiblesImportBase.h"
#include "exchange/columns/ImportsRessources.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/fenetres/FrameVisuImportation.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class FrameVisuImportationEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-visu-fenetre-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 2, 1, 1, 1), ecole))
        << ecole.Erreur;
    cibles = std::make_unique<TCiblesImportBase>(base);
  }
  void TearDown() override {
    cibles.reset();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // The red pixels of a cell, in the frame's coordinates.
  static int Rouges(const QImage& image, TFrameVisuImportationEnColonnes& f, int c, int r) {
    const QRect cellule = VersQRect(f.AffListe->RectangleDeCellule(c, r))
                              .translated(f.AffListe->ListeInterne()->mapTo(&f, QPoint(0, 0)));
    int n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        n += p.red() > 180 && p.green() < 90 && p.blue() < 90 ? 1 : 0;
      }
    return n;
  }
  static int Encre(const QImage& image, TFrameVisuImportationEnColonnes& f, int c, int r) {
    const QRect cellule = VersQRect(f.AffListe->RectangleDeCellule(c, r))
                              .translated(f.AffListe->ListeInterne()->mapTo(&f, QPoint(0, 0)))
                              .adjusted(2, 2, -2, -2);
    int n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x) n += qGray(image.pixel(x, y)) < 170 ? 1 : 0;
    return n;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TCiblesImportBase> cibles;
};

TEST_F(FrameVisuImportationEssai, TetesCelluleCorrigeeEtLigneRefusee) {
  TImportEnColonnesMatiere import(cibles.get());
  auto flux = essai::FluxDe("PHYSIQUE;12;Physique\r\nHIST;rouge;Histoire\r\nX;1;\r\n");
  TSourceImportTxt source(&flux, ';', 0);
  source.Colonnes = {"1", "2", "3"};
  TCorrespondanceImport correspondance;
  correspondance.Associer("1", import.ChampParNom("CODE"));
  correspondance.Associer("2", import.ChampParNom("COULEUR"));
  correspondance.Associer("3", import.ChampParNom("LIBELLE"));
  const std::string avant = essai::OctetsEnregistres(base, Dossier / "ecole.ZOK");

  TFrameVisuImportationEnColonnes f;
  f.resize(520, 200);
  f.show();
  f.Visualiser(&source, &correspondance, &import);
  QApplication::processEvents();
  EXPECT_EQ(essai::OctetsEnregistres(base, Dossier / "ecole.ZOK"), avant);
  ASSERT_EQ(f.AffListe->RowCount(), 4);
  const int largeur = f.AffListe->LargeurColonneGrille(2);
  const QImage image = KitTest::Rendu(f, "exchange-visu-importation");
  // The heads are written, in black.
  for (int c = 0; c < 3; ++c) {
    EXPECT_GT(Encre(image, f, c, 0), 0) << c;
    EXPECT_EQ(Rouges(image, f, c, 0), 0) << c;
  }
  // The corrected code is red, the sound label of the same line is not.
  EXPECT_GT(Rouges(image, f, 0, 1), 0);
  EXPECT_EQ(Rouges(image, f, 2, 1), 0);
  EXPECT_GT(Encre(image, f, 2, 1), 0);
  // The refused line is red in every cell, its empty label named.
  for (int c = 0; c < 3; ++c) EXPECT_GT(Rouges(image, f, c, 3), 0) << c;
  EXPECT_TRUE(f.LabelMessageErreur->text().isEmpty());

  // Taking the label away: the count of missing fields below, the widths kept.
  ASSERT_TRUE(f.Modele().CliquerEntete("3"));
  f.Choisir(nullptr);
  EXPECT_FALSE(f.LabelMessageErreur->text().isEmpty());
  EXPECT_EQ(f.AffListe->LargeurColonneGrille(2), largeur);
}

}  // namespace
}  // namespace brevanor
